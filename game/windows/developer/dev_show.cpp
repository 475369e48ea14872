/*
 * Adds buttons to the developer panel that open the test window or move the saved progress to a
 * chapter's first or second part. Each chapter button calls ss, which sets the last and the
 * highest mission and, for a second part, goes on to UnlockSecondPart. That step reads its
 * condition from the dossier inside the start window, so it needs that window to exist.
 */
#include <fmt/format.h>

#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/mission_name.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/home/window_start.h"
#include "services/maker/develop/dev_register.h"

namespace Hollowmere {
namespace {

/// The game's entries in the developer panel: the test window, and a jump to each part of each chapter.
class Dev_Show : public DevelopeButtonRegister {
public:
    std::string foldRoot() const override { return {}; }
    int index() const override { return 10; }

    void Init() override {
        AddDelegateButton("打开调试界面", [] { WindowManager::Instance().OpenWindow(WindowName::Window_Test); });
        for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
            // The chapter is captured by value, because the loop variable is gone when the button
            // is pressed.
            AddDelegateButton(fmt::format("解锁第{}章", chapter), [chapter] { ss(chapter, false); });
            AddDelegateButton(fmt::format("解锁第{}章-2", chapter), [chapter] { ss(chapter, true); });
        }
    }

private:
    /// The jump. It only changes what is saved, and opens no chapter.
    static void ss(int chapter, bool isSecondPart) {
        GameDataManager::SetLastMission(chapter);
        GameDataManager::SetLastMaxMission(chapter);
        if (isSecondPart) UnlockSecondPart(chapter);
    }

    static void UnlockSecondPart(int chapter) {
        const Window_Start* start = Window_Start::FindWindow();
        const Node* folder = start ? start->GetNode()->FindDescendant("Window_Dossier") : nullptr;
        const Window_Dossier* dossier = folder ? folder->Get<Window_Dossier>() : nullptr;
        // The chapter number is itself the index, so chapter 3 needs at least four sections. On an
        // early return the mission numbers set by ss remain.
        if (!dossier || chapter >= std::ssize(dossier->m_SectionData)) return;
        const Strings& conditions = dossier->m_SectionData[chapter].UnlockCondition;
        if (conditions.empty()) return;

        DataMgr::SaveDo(conditions.front());
        switch (chapter) {
            case 3: return DataMgr::SetExitPanelP2Name("C3_海岸");
            case 5: return DataMgr::SetExitPanelP2Name("C5_教室");
            default: return DataMgr::SetExitPanelName(DataMgr::ExitPanelP2Name());
        }
    }
};

REGISTER_DEVELOPE_BUTTONS(Dev_Show);

}  // namespace
}  // namespace Hollowmere
