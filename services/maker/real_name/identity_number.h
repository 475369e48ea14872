#pragma once

#include <string>
#include <string_view>

/// The 18-character resident identity number: region, birth date, sequence number and check character.
namespace IdentityNumber {

inline constexpr int kLength = 18;
inline constexpr int kAdultAge = 18;

bool CheckChinaIDCardNumberFormat(std::string_view idCardNumber);
/// Whole years by the device's date; 0 for an ill-formed number.
int CalculateAge(std::string_view idNumber);
/// Every character after `startIndex` becomes "*".
std::string GetxxxString(std::string_view input, int startIndex);
/// The form in which a number may be shown or logged.
inline std::string Masked(std::string_view idNumber) {
    return GetxxxString(idNumber, 3);
}

}  // namespace IdentityNumber
