/*
 * Carries announcements from the data layer to the screen and the sound. Most are passed straight
 * on to a manager, while those about gold, the bag and achievements look for the window concerned
 * and do nothing when it is not found. Save troubles stay with FileManager until ShowSaveNotices
 * takes them.
 */
#include "game/flow/screen_announcer.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/data/announcer.h"
#include "game/data/file_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/flow/window_manager.h"
#include "game/windows/bag/window_bag.h"

namespace Hollowmere {
namespace {

class ScreenAnnouncer : public Announcer {
public:
    void ShowBanner(const std::string& title, const std::string& content) override {
        UIRoot::Instance().ShowAchievement(title, content);
    }
    void ShowToast(const std::string& text) override { UIRoot::Instance().ShowFloatingText(text); }
    void ShowCloseUp(const std::string& name) override { PopMgr::Instance().OpenBagPop(name); }
    void LanguageChanged() override { UIRoot::Instance().RefreshLanguage(); }
    // The music comes back through the advert-closed handler that SoundManager::Init sets.
    void AdvertStarting() override { SoundManager::Instance().PauseBGM(); }

    // Before the Running stage nothing is taken from FileManager, so the troubles wait for a
    // direct call of ShowSaveNotices.
    void SavesInTrouble() override {
        if (GameManager::Instance().GetStage() == GameManager::Stage::Running) ShowSaveNotices();
    }

    void GoldChanged() override {
        using enum WindowName;
        for (const WindowName name : {Window_AlreadyBuyTip, Window_Common, Window_Start}) {
            if (WindowBase* window = WindowManager::Instance().FindWindow(name)) window->RefreshTotalGold();
        }
    }

    void BagCleared() override {
        if (Window_Bag* bag = Window_Bag::FindWindow()) bag->ResetBagInfo();
    }

    void AchievementEarned() override {
        if (WindowBase* home = WindowManager::Instance().FindWindow(WindowName::Window_Start)) home->UpDatePeople();
    }
};

}  // namespace

void InstallScreenAnnouncer() {
    SetAnnouncer(std::make_unique<ScreenAnnouncer>());
}

void ShowSaveNotices() {
    std::vector<std::string> lines;
    for (const FileManager::Trouble trouble : FileManager::TakeTroubles()) {
        using enum FileManager::Trouble;
        // Whatever is neither SetAside nor Unreadable reads as a failed write, so a new kind of
        // trouble needs its own branch here.
        lines.push_back(LanguageManager::GetText(trouble == SetAside     ? "SaveSetAside"
                                                 : trouble == Unreadable ? "SaveUnreadable"
                                                                         : "SaveCannotWrite"));
    }
    // Without this, a call with nothing to report would show an empty notice.
    if (lines.empty()) return;
    const std::string notice = Join(lines, "\n");
    // An error, as what it tells of is one, and so that it is seen on the console too.
    LogError("The player is told: {}", notice);
    UIRoot::Instance().ShowNotice(notice);
}

}  // namespace Hollowmere
