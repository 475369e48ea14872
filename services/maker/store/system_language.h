#pragma once

#include <string_view>

/// The system's language as the maker's configuration names it: "English", "ChineseSimplified", ... or "Unknown".
std::string_view SystemLanguageName();
