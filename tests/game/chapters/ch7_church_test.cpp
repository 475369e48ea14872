// The church: its picture sequence, started by the scene and ended by its last frame.

#include "engine/base/lists.h"
#include "game/chapters/ch7/church.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Testing;

constexpr char kChurch[] = R"("M7CChurch": {"m_CgAnim": "Cg"})";
constexpr char kChurchThings[] = R"({"name": "Cg", "active": false, "stretch": true, "Image": {"color": "#000000"},
    "children": [{"name": "End", "size": 80, "Image": {}, "Button": {"onClick": "Room.CGEnd"}}]},
    {"name": "Window", "size": 80, "pos": [200, 0], "Image": {}, "Button": {"onClick": "Room.PlayCg"}})";

/// Notes also whether the bag and the HUD take touches.
class ChurchStage : public TalkStage {
public:
    void SetCanUITouch(bool canTouch) override { uiTouch.push_back(canTouch); }
    std::vector<bool> uiTouch;
};

class Church : public Chapter7Talk {
protected:
    void SetUp() override {
        game.Boot();
        auto owned = std::make_unique<ChurchStage>();
        church = owned.get();
        stage = owned.get();
        Stage::Install(std::move(owned));
        OpenRoom(kChurch, kChurchThings);
        game.Wait(0.5s);
        stage->Asked();
    }

    ChurchStage* church = nullptr;
};

TEST_F(Church, TheSequencePlaysInBlackWithItsTuneAndItsEndGivesBackTheRoomWithTheVicarsWordsOnce) {
    EXPECT_FALSE(game.IsShown("Cg"));
    game.Tap("Window");
    EXPECT_EQ(church->uiTouch, std::vector<bool>{false});
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "music 7P2OP", "ui off", "clear"}));
    EXPECT_TRUE(game.IsShown("Cg"));

    game.Tap("Cg/End");
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "music P7_2", "ui on", "chat D7_062"}));
    EXPECT_EQ(church->uiTouch, (std::vector<bool>{false, true}));
    EXPECT_FALSE(game.IsShown("Cg"));

    // Played again, its end gives back the tune, the HUD and touches, but not the words.
    game.Get<M7CChurch>("Room")->PlayCg();
    stage->Asked();
    game.Get<M7CChurch>("Room")->CGEnd();
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"black", "clear", "music P7_2", "ui on"}));
    EXPECT_EQ(church->uiTouch, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace Hollowmere
