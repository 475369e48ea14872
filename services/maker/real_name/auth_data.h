#pragma once

#include <cstdint>
#include <string>

/// What the real-name flow keeps in the stored settings. The name, number and token are kept enciphered.
namespace AuthData {

/// Whether this channel leaves the real-name check to the game.
bool IsUseAuthUser();

void SaveAgreement(const std::string& status);
bool IsAgreement();

/// Marks the player as agreed and verified, and lets the analytics start.
void SaveAuthentication(const std::string& name, const std::string& idNumber);
/// The same with a placeholder adult, for a player whom somebody else has checked.
void SaveAuthentication();
void SaveAuthenticationSuc();
bool IsAuthenticationSuc();
/// The token that the verification service gave for this player.
void SavePi(const std::string& pi);

std::string GetName();
std::string GetIDNumber();
std::string GetPi();
/// 0 without a valid stored number.
int CalculateAge();
std::int64_t GetServerTime();

bool IsGetCosUser();
void SaveGetCosUserState();

}  // namespace AuthData
