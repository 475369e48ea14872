#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/io/json_fields.h"

/// Another of the maker's apps, to be shown in this one.
struct Promotion {
    std::string AppName, ImageUrl, DownUrl;
};

struct SelfADInfo {
    std::string systemLanguage, AppName, ImageUrl;
    JSON_FIELDS(systemLanguage, AppName, ImageUrl)
};

struct SelfADCfg {
    /// For the system's language, else the first, else null.
    const SelfADInfo* GetInfo() const;

    std::string ID;
    std::string packageName;  ///< the apps that show it, separated by ","
    std::string DownUrl;
    std::vector<SelfADInfo> I18N;
    JSON_FIELDS(ID, packageName, DownUrl, I18N)
};

struct SelfADCfgs {
    /// The last entry that names this app counts.
    Promotion GetInfo() const;

    std::vector<SelfADCfg> data;
    JSON_FIELDS(data)
};

/// Loads the promotion and has it shown.
namespace SelfADRequest {

/// From the remote configuration on the international channels, and from the maker's web host on the others.
void Init();
void UrlRequest();
void FirebaseRequest();

}  // namespace SelfADRequest
