// The cut scenes that open and close chapter 3's first part, each over the room where it plays.

#include <gtest/gtest.h>

#include "game/framework/panel_base.h"
#include "game/framework/scenes/cut_scene.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// One row per cut scene. The same test body runs over the rows, so whatever differs between the
// two scenes has to be a field here.
struct Scene {
    const char* part;
    const char* name;
    const char* seenKey;
    const char* music;
    const char* firstWords;  ///< empty when the room's words are not the scene's
    std::chrono::milliseconds length;
};
constexpr Scene kScenes[] = {{"part1/opening", "StreetOpening", "M3StreetCG", "P3_1", "D3_101", 20400ms},
                             {"part2/road_end", "ShoreArrival", "M3ShoreCG", "P3_2", "", 11200ms}};

class CutSceneBench : public Chapter3Bench {
protected:
    // The keys go into the save before the room opens, so that the room finds them there when it
    // decides whether to play. The room's open-complete call is set to the scene's own Play, which
    // is what starts it.
    void Open(const Scene& scene, const GameHarness::Values& keys = {}) {
        game.PrepareSave("Hollowmere_Mission3", keys);
        OpenRoom(
            fmt::format(R"("MPanelBase": {{"m_CompleteMPanelBase": {{"m_CompletesCall": "{}.Play"}}}})", scene.name),
            fmt::format(R"({{"use": "chapters/ch3/{}"}})", scene.part));
        game.Wait(0.5s);
    }
};

TEST_F(CutSceneBench, EachPlaysOverItsRoomOnceAndTheRoomsFirstWordsWaitForIt) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        Open(scene);
        EXPECT_TRUE(game.IsShown(scene.name));
        EXPECT_FALSE(game.IsShown("Window_Common")) << "the HUD is put away";
        EXPECT_FALSE(IsTalking(game));

        game.Wait(scene.length);
        // These 0.2 s fall after the picture has gone but before the fade back ends, so the scene
        // is hidden while its key is still unsaved.
        game.Wait(0.2s);
        EXPECT_FALSE(game.IsShown(scene.name));
        EXPECT_FALSE(game.IsDone(scene.seenKey)) << "saved once the fade back is over";
        game.Wait(1.2s);
        EXPECT_TRUE(game.IsDone(scene.seenKey));
        EXPECT_TRUE(game.IsShown("Window_Common"));
        EXPECT_EQ(GameHarness::Music(), scene.music);
        EXPECT_EQ(Stage::Current().IsChatPlaying(scene.firstWords), *scene.firstWords != '\0');
        ReadOn(game);

        MPanelBase* room = game.Get<MPanelBase>("Room");
        // Closing and opening the room without a restart keeps the save, so the seen key alone
        // must hold back the scene and the words.
        room->Close();
        room->Open();
        game.Wait(0.5s);
        EXPECT_FALSE(game.IsShown(scene.name)) << "it plays once";
        EXPECT_FALSE(IsTalking(game)) << "and so do the words";
        game.Restart();
    }
}

TEST_F(CutSceneBench, AQuitDuringTheSceneShowsItAgainAndOneDuringTheWordsGivesOnlyTheWords) {
    const Scene& opening = kScenes[0];
    Open(opening);
    // About 10 s into a scene of 20.4 s, its seen key is not saved yet.
    game.Wait(10s);
    game.Reload();
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown(opening.name));

    game.Restart();
    // The key set beforehand stands for a quit after the scene had ended but before its words were
    // read.
    Open(opening, {{opening.seenKey, "1"}});
    EXPECT_FALSE(game.IsShown(opening.name));
    EXPECT_TRUE(Stage::Current().IsChatPlaying(opening.firstWords));
    EXPECT_TRUE(game.IsShown("Window_Common"));
}

TEST_F(CutSceneBench, ARoomThatKeepsEntryWordsOfItsOwnIsRefused) {
    OpenRoom(R"("MPanelBase": {"m_OpenChatID": "D3_101"})", R"({"use": "chapters/ch3/part1/opening"})");
    EXPECT_TRUE(game.HasLogged("first words"));
    EXPECT_TRUE(game.Get<CutScene>("StreetOpening")->HasBadData());
    // The refusal is expected, so its entry is dropped once it has been checked.
    game.ClearLog();
}

}  // namespace
}  // namespace Hollowmere
