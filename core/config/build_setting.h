#pragma once

#include <string>

#include "core/io/json_fields.h"

namespace Velmora::Core {

/// What differs from build to build, read once from the resource "BuildSet". A missing or malformed resource gives
/// the defaults.
class BuildSetting {
public:
    static const BuildSetting& Setting();
    /// Forgets the record, so that the next use reads the resource again.
    static void ReLoad();

    static bool IsDB() { return Setting().db == kDebugMark; }
    static bool IsAppBundle() { return Setting().isAppBundle; }
    static std::string CustomArgs() { return Setting().customArgs; }
    static std::string PrivacyUrl() { return Setting().privacyUrl; }
    static std::string TermsUrl() { return Setting().termsUrl; }
    static std::string ChannelName() { return Setting().channelName; }

    /// For authoring: writes the resource's source file of the project in the working folder.
    void Save() const;

    JSON_FIELDS(db, isAppBundle, customArgs, privacyUrl, termsUrl, channelName)

    int db = 0;
    bool isAppBundle = false;
    std::string customArgs;

private:
    static constexpr int kDebugMark = 500;

    std::string privacyUrl;
    std::string termsUrl;
    std::string channelName;
};

}  // namespace Velmora::Core
