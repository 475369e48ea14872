#pragma once

#include <memory>
#include <string>

#include "game/data/namespace.h"

namespace Hollowmere {

/// What the data layer has to tell the screen. This one is silent; the boot sequence installs one that is not.
class Announcer {
public:
    virtual ~Announcer() = default;

    virtual void ShowBanner(const std::string& /*title*/, const std::string& /*content*/) {}
    virtual void ShowToast(const std::string& /*text*/) {}
    /// Opens the close-up of that template name from the current chapter.
    virtual void ShowCloseUp(const std::string& /*name*/) {}
    virtual void GoldChanged() {}
    virtual void LanguageChanged() {}
    virtual void BagCleared() {}
    virtual void AchievementEarned() {}
    virtual void AdvertStarting() {}
    /// `FileManager::TakeTroubles` has something to tell.
    virtual void SavesInTrouble() {}
};

Announcer& GetAnnouncer();
void SetAnnouncer(std::unique_ptr<Announcer> announcer);

}  // namespace Hollowmere
