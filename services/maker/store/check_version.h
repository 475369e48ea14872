#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/io/json_fields.h"
#include "core/scene/mono_singleton.h"
#include "engine/time/routine.h"

namespace Velmora {

/// The newest version on one channel.
struct VersionInfo {
    std::string name;  ///< the channel's
    bool update = false;
    float version = 0;
    bool forced = false;
    std::string title, content, url;
    int splash = 0;
    std::int64_t expirationTime = 0;
    bool showReview = false;
    float excludeReviewVersion = 0;
    JSON_FIELDS(name, update, version, forced, title, content, url, splash, expirationTime, showReview,
                excludeReviewVersion)
};

struct VersionInfos {
    /// That of the running channel.
    std::optional<VersionInfo> GetVersionInfo() const;

    std::optional<std::vector<VersionInfo>> data;
    JSON_FIELDS(data)
};

/// Finds the running channel's version record; the caller decides what follows from it.
class CheckVersion : public ::MonoSingleton<CheckVersion> {
public:
    using Callback = std::function<void(const std::optional<VersionInfo>&)>;

    static std::optional<VersionInfo> GetCurVersionInfo(const std::string& versionStr);

    /// Calls back once, unless a later check takes its place. The international channels ignore the address and wait
    /// for the remote configuration; the hard-core ones get nothing, since their stores update the game.
    void StartCheck(Callback callback, const std::string& url);
    void RemoteFetchCallBack();

private:
    Engine::Routine AwaitRemoteConfig();
    void Answer(const std::optional<VersionInfo>& info);

    Callback action;
};

}  // namespace Velmora
