#include "services/maker/real_name/identity_number.h"

#include <algorithm>
#include <array>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/time/date.h"

namespace IdentityNumber {
namespace {

using namespace Engine;

constexpr std::array kProvinces = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                   44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
// ISO 7064 MOD 11-2.
constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

int Field(std::string_view number, int first, int digits) {
    return ParseInt(number.substr(first, digits)).value_or(0);
}

DateTime BirthDate(std::string_view number) {
    return {Field(number, 6, 4), Field(number, 10, 2), Field(number, 12, 2)};
}

bool IsWellFormed(std::string_view number) {
    if (number.size() != kLength) return false;
    const std::string_view digits = number.substr(0, kWeights.size());
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (!Has(kProvinces, Field(number, 0, 2)) || !BirthDate(number).IsValid()) return false;
    int sum = 0;
    for (int i = 0; i < Count(digits); ++i) sum += (digits[i] - '0') * kWeights[i];
    return kCheckCharacters[sum % 11] == ToLower(number).back();
}

}  // namespace

bool CheckChinaIDCardNumberFormat(std::string_view idCardNumber) {
    if (IsWellFormed(idCardNumber)) return true;
    LogInfo("CheckChinaIDCardNumber 身份证校验失败  号码:{}", Masked(idCardNumber));
    return false;
}

int CalculateAge(std::string_view idNumber) {
    if (idNumber.empty() || !CheckChinaIDCardNumberFormat(idNumber)) return 0;
    const DateTime born = BirthDate(idNumber), today = DateTime::LocalNow();
    const bool isBirthdayAhead = std::pair(today.month, today.day) < std::pair(born.month, born.day);
    return today.year - born.year - (isBirthdayAhead ? 1 : 0);
}

std::string GetxxxString(std::string_view input, int startIndex) {
    const int kept = startIndex + 1;
    return CharRange(input, 0, kept) + std::string(std::max(CharCount(input) - kept, 0), '*');
}

}  // namespace IdentityNumber
