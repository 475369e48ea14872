#include "game/flow/screen_announcer.h"

#include "game/data/announcer.h"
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
    void AdvertStarting() override { SoundManager::Instance().PauseBGM(); }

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

}  // namespace Hollowmere
