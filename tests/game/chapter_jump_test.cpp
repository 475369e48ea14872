/*
 * Presses chapter buttons of the developer panel by calling their click handlers, then reads the
 * progress they leave in GameDataManager and DataMgr. A separate case checks that the cloud save
 * setting names a file present in the save folder once the clinic has been entered.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/settings.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/windows/dossier/window_dossier.h"
#include "services/maker/develop/dev_panel.h"
#include "tests/support/game_clinic.h"

namespace Testing {
namespace {

using namespace Hollowmere;
using namespace Velmora::Develope;

// The name must belong to a child of the panel's root; casting to a reference makes a node of
// another type throw std::bad_cast.
void Press(std::string_view name) {
    dynamic_cast<BaseDevButton&>(*DevGUIRenderer::Root()->FindChild(name)).OnClick();
}

TEST(ChapterJump, OpensTheSecondPartAtItsResumePanel) {
    GameHarness game;
    EnterClinic(game, 3, 1);
    DevGUIRenderer::Init();
    ASSERT_EQ(DevGUIRenderer::Root()->GetContents().size(), 18u);

    Press("解锁第5章-2");
    EXPECT_EQ(GameDataManager::LastMaxMission(), 5);
    EXPECT_TRUE(DataMgr::IsDo(game.Get<Window_Dossier>("Window_Dossier")->m_SectionData[5].UnlockCondition[0]));
    EXPECT_EQ(DataMgr::ExitPanelP2Name(), "C5_教室");
    EXPECT_EQ(DataMgr::ExitPanelName(), "");

    Press("解锁第4章");
    // Planted between the two presses: finding it in ExitPanelName afterwards shows that the
    // second button took it from the part-two name.
    DataMgr::SetExitPanelP2Name("Cellar");
    Press("解锁第4章-2");
    EXPECT_EQ(GameDataManager::LastMaxMission(), 4);
    EXPECT_EQ(DataMgr::ExitPanelName(), "Cellar");
}

TEST(CloudSettings, NameAFileThatTheGameSaves) {
    GameHarness game;
    EnterClinic(game, 3, 1);
    EXPECT_TRUE(std::filesystem::exists(game.host.folders.saves + "/" + Settings::Text("cloud.gameSaveFile")));
}

}  // namespace
}  // namespace Testing
