#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/data_mgr.h"
#include "game/framework/stage.h"
#include "tests/support/game_lock_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what a lock asks of the screen. Its bag is open and takes anything; no dialogue starts.
class RecordingStage : public Stage {
public:
    explicit RecordingStage(std::vector<std::string>& asked) : m_Asked(asked) {}

    bool IsBagOpen() const override { return true; }
    bool GiveItem(std::string_view item, Node*) override { return Note("give", item); }
    bool TakeItem(std::string_view item) override { return Note("take", item); }
    bool StartChat(std::string_view paragraph, Action, bool) override { return !Note("chat", paragraph); }
    void ShowTop(std::string_view textId) override { Note("top", textId); }
    void PlayEffect(std::string_view id) override { Note("sound", id); }
    void HideLockButtons() override { Note("hide buttons", ""); }

private:
    bool Note(std::string_view what, std::string_view detail) {
        m_Asked.push_back(detail.empty() ? std::string(what) : fmt::format("{} {}", what, detail));
        return true;
    }

    std::vector<std::string>& m_Asked;
};

TEST(Stage, ALockTouchesTheGameOnlyThroughTheStage) {
    LockBench game("LockClickBase", R"("m_DeleteItemNames": "Shed_Oil", "m_completeLastOpreationNameTouch": "Power",
                                     "m_TouchFailChatId": "Shed_Stuck", "m_TouchFailTipsId": "Stiff")");
    std::vector<std::string> asked;
    Stage::Install(std::make_unique<RecordingStage>(asked));

    // A refused tap falls back on its tip when the dialogue does not start.
    game.Poke("0");
    EXPECT_THAT(asked, ElementsAre("chat Shed_Stuck", "top Stiff", "sound TouchButton"));
    EXPECT_FALSE(game.IsSolved());

    asked.clear();
    DataMgr::SaveDo("Power");
    game.Play("2 0 1");
    EXPECT_TRUE(game.IsSolved());
    EXPECT_THAT(asked, ElementsAre("sound TouchButton", "sound TouchButton", "sound TouchButton", "take Shed_Oil",
                                   "give Shed_Key", "sound Unlocking", "hide buttons"));
    // The game's own bag was never reached.
    EXPECT_THAT(game.BagItems(), IsEmpty());
}

}  // namespace
}  // namespace Hollowmere
