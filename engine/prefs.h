#pragma once

#include <string>
#include <string_view>

/// Small stored settings, kept in one file of the save folder. Every change is written at once.
/// A key that holds another type reads as absent.
namespace Engine::Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Whether the last change could not be written, so that the file on the disk is behind.
bool IsUnwritten();
/// Writes the file again when the last change could not be written.
void WriteAgain();

}  // namespace Engine::Prefs
