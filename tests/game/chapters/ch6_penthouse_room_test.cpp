// The penthouse as it ships, under chapter 6's root, with its roof's stars and cake stand and a stand-in for the
// landing: the telescope flicked along the route map, the desk drawer read off the blotter's square, the doll posed as
// the photograph and the room turned over by Tumble, the place cards read from below, and the four dolls at the tea
// table, after which Augusta sits down to talk.

#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch6/letter_square.h"
#include "game/data/language_manager.h"
#include "game/framework/panel_base.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kRoom[] = "C6Penthouse";
constexpr std::string_view kSquare = "ABCDEFGHIJKLMNOPQRSTUVWXY";
constexpr const char* kDolls[] = {"QNW_6P_DollPostman", "QNW_6P_DollVicar", "QNW_6P_DollYellow", "QNW_6P_DollMilkman"};

class Penthouse : public testing::Test {
protected:
    void SetUp() override { Enter({}); }
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    void Enter(GameHarness::Values keys) {
        keys.emplace_back("ExitPanelName6", kRoom);
        // Tumble came along from the nursery, which she turned over first.
        keys.insert(keys.end(), {{"GetQnWChild", "1"}, {"D6_107", "1"}});
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        game.PrepareSave("Hollowmere_Mission6", keys);
        game.OpenFixture(R"({"Mission6": {}, "children": [
            {"use": "chapters/ch6/part2/penthouse"},
            {"name": "C6SecondFloor", "stretch": true, "MPanelBase": {"m_OperationName": "C6SecondFloor"}},
            {"use": "chapters/ch6/part2/roof_stars"}, {"use": "chapters/ch6/part2/cake_stand"},
            {"use": "chapters/ch6/part2/tumble_pattern"}]})",
                         6);
        game.Wait(1.5s);
        ReadOn(game);
        game.Wait(0.5s);
    }
    void Tap(const std::string& what, Seconds settle = 0.3s) {
        game.TapWhenReady(what);
        game.Wait(settle);
    }
    // Solved, the room and the table show the four seated together, not that over the dolls seated one by one.
    void ExpectEachDollDrawnOnce() {
        EXPECT_TRUE(game.IsShown("C6Penthouse/Room/DollsSeated"));
        EXPECT_FALSE(game.IsShown("C6Penthouse/Room/SeatedOneByOne"));
        game.OpenCloseUp("C6Penthouse/Room/TeaTable");
        EXPECT_TRUE(game.IsShown("C6TeaTable/AllSeated"));
        EXPECT_FALSE(game.IsShown("C6TeaTable/SeatsOneByOne"));
        game.CloseCloseUp();
    }
    bool IsTurnedOver() const { return game.Get<MPanelBase>(kRoom)->IsHandstand(); }

    GameHarness game{{.withFixtures = false}};
};

TEST_F(Penthouse, OpensWithItsWordsAndLeadsBackToTheLanding) {
    EXPECT_EQ(game.CurrentPanel(), kRoom);
    EXPECT_TRUE(game.IsDone("D6_202"));
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/AugustaBy")) << "she watches from the window";
    EXPECT_FALSE(game.IsShown("Turnable/TurnOver")) << "the room is not turned before the doll is posed";
    Tap("C6Penthouse/ToC6SecondFloor", 2s);
    EXPECT_EQ(game.CurrentPanel(), "C6SecondFloor");
}

// Up, left, up, right, as the map's arrows go: the case falls open on the milkman, in the close-up and in the room.
TEST_F(Penthouse, TheRouteMapsArrowsOnTheJoystickOpenTheCaseOnTheMilkman) {
    game.OpenCloseUp("C6Penthouse/Room/Telescope");
    constexpr Vec2 kWays[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
    for (const char digit : std::string_view("21314")) {
        game.DragBy("C6Telescope/Knob", kWays[digit - '1'], 4);
        game.Wait(0.8s);
    }
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6TelescopeLock")) << "the code anywhere in the flicks";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_327"));
    Tap("C6Telescope/CaseOpen/Milkman", 1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6P_DollMilkman"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/CaseOpened"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/CaseOpened"));
    EXPECT_FALSE(game.Find("C6Telescope/CaseOpen/Milkman")->IsActive()) << "the doll does not come back";
}

// Each slot's letters are read as a player reads them: the column over it along the square's top, the row under it
// down the side, and the letter where the two meet in the square.
TEST_F(Penthouse, TheLettersOfTheSquareAtEachSlotsColumnAndRowOpenTheDrawer) {
    game.OpenCloseUp("C6Penthouse/Room/Desk");
    EXPECT_FALSE(game.IsShown("C6DeskDrawer/Panel")) << "the keys come up with a slot";
    const auto find = [&](const char* line, const std::string& letter) {
        for (int k = 0; k < 5; ++k) {
            if (game.TextOf(fmt::format("C6DeskDrawer/{}{}", line, k)) == letter) return k;
        }
        ADD_FAILURE() << letter << " is not along the " << line;
        return 0;
    };
    std::vector<int> letters;
    for (int slot = 0; slot < 4; ++slot) {
        const int column = find("Top", game.TextOf(fmt::format("C6DeskDrawer/Front/Column{}", slot)));
        const int row = find("Side", game.TextOf(fmt::format("C6DeskDrawer/Front/Row{}", slot)));
        const std::string letter = game.TextOf(fmt::format("C6DeskDrawer/Square{}", column + 5 * row));
        letters.push_back(static_cast<int>(kSquare.find(letter)));
    }
    EXPECT_EQ(letters, game.Get<C6PenthousePasswordLock>("C6DeskDrawer")->Answer());
    Tap("C6DeskDrawer/Front/Slot0", 0.8s);
    ASSERT_TRUE(game.IsShown("C6DeskDrawer/Panel"));
    for (const int letter : letters) Tap(fmt::format("C6DeskDrawer/Panel/Key{}", letter), 0.2s);
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("C6DeskDrawerLock"));
    EXPECT_FALSE(game.IsShown("C6DeskDrawer/Front")) << "the drawer is out, and no slot shows its answer";
    Tap("C6DeskDrawer/Open/Shards", 1.5s);
    Tap("C6DeskDrawer/Open/Vicar", 1.5s);
    EXPECT_TRUE(game.HasItem("QNW_6P_PlateShards"));
    EXPECT_TRUE(game.HasItem("QNW_6P_DollVicar"));
    game.CloseCloseUp();
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/DeskOpen"));
}

// Posed as the photograph, the doll lets Tumble turn the room over; only then can the place cards and the roof's
// stars be opened, and the room's own button turns it back.
TEST_F(Penthouse, ThePosedDollLetsTumbleTurnTheRoomOverForTheCardsAndTheStars) {
    Tap("C6Penthouse/Room/PlaceCards");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("217")) << "not from above";
    EXPECT_FALSE(game.IsShown("C6PlaceCards"));

    game.OpenCloseUp("C6Penthouse/Room/Doll");
    EXPECT_FALSE(game.IsShown("C6DollStand/Tumble"));
    const std::pair<const char*, int> taps[] = {{"Arm/Forearm/Hankie", 1}, {"Mask", 1}, {"Arm", 9}, {"Arm/Forearm", 3}};
    for (const auto& [part, count] : taps) {
        for (int tap = 0; tap < count; ++tap) Tap(fmt::format("C6DollStand/{}", part), 1.1s);
    }
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("C6DollPoseLock"));
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D6_204"));
    ASSERT_TRUE(game.IsShown("C6DollStand/Tumble"));
    EXPECT_TRUE(game.IsShown("C6DollStand/Posed"));
    Tap("C6DollStand/Tumble", 3s);
    EXPECT_TRUE(IsTurnedOver());
    EXPECT_FALSE(game.IsShown("C6DollStand"));

    game.OpenCloseUp("C6Penthouse/Room/PlaceCards");
    EXPECT_TRUE(game.IsShown("C6PlaceCards"));
    game.CloseCloseUp();
    game.OpenCloseUp("C6Penthouse/Room/RoofStars");
    EXPECT_TRUE(game.IsShown("C6RoofStars"));
    game.CloseCloseUp();

    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("Turnable/TurnOver")) << "posed, the room can be turned at will";
    Tap("Turnable/TurnOver", 3s);
    EXPECT_FALSE(IsTurnedOver());
    Tap("C6Penthouse/Room/RoofStars");
    EXPECT_FALSE(game.IsShown("C6RoofStars"));
}

// A doll on another's chair is refused, says why and stays in the bag; a seated doll sits on its chair in the room at
// once, and after a reload. Each on its own chair, the close-up closes and Augusta takes her chair for the talk, which
// can be begun again from her.
TEST_F(Penthouse, TheDollsOnTheirPlaceCardsChairsSeatAugustaForTheTalk) {
    const auto seatedInRoom = [&] {
        std::vector<bool> seated;
        for (int chair = 0; chair < 4; ++chair)
            seated.push_back(game.Get<Image>(fmt::format("C6Penthouse/Room/SeatedOneByOne/Seated{}", chair))->Alpha() >
                             0);
        return seated;
    };
    game.OpenCloseUp("C6Penthouse/Room/TeaTable");
    Tap("C6TeaTable/Chair0");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_390"));
    game.UseItem(kDolls[1], "C6TeaTable/Chair0");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("6_392")) << "its place card names another";
    EXPECT_TRUE(game.HasItem(kDolls[1])) << "not the vicar's chair";
    EXPECT_FALSE(game.IsDone("C6TeaTableLockSet0"));
    for (int chair = 0; chair < 3; ++chair) game.UseItem(kDolls[chair], fmt::format("C6TeaTable/Chair{}", chair));
    EXPECT_FALSE(game.HasItem(kDolls[0]));
    EXPECT_EQ(seatedInRoom(), (std::vector{true, true, true, false}));
    // Taken back off its chair, a doll returns to the bag, and leaves its chair in the room.
    Tap("C6TeaTable/Chair2", 1.5s);
    EXPECT_TRUE(game.HasItem(kDolls[2]));
    EXPECT_EQ(seatedInRoom(), (std::vector{true, true, false, false}));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_EQ(seatedInRoom(), (std::vector{true, true, false, false})) << "after a reload";
    EXPECT_FALSE(game.IsShown("C6Penthouse/Room/DollsSeated"));
    game.OpenCloseUp("C6Penthouse/Room/TeaTable");
    game.UseItem(kDolls[2], "C6TeaTable/Chair2");
    EXPECT_FALSE(game.IsShown("Window_Negotiate"));
    game.UseItem(kDolls[3], "C6TeaTable/Chair3", 0s);
    game.WaitUntil([&] { return game.IsShown("Window_Negotiate"); }, 5s, "the talk");
    EXPECT_EQ(game.TopText(), "") << "the last doll's name is not left over the talk";
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("C6TeaTableLock"));
    EXPECT_TRUE(game.IsShown("Window_Negotiate")) << "the talk begins";
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/AugustaSits"));
    EXPECT_FALSE(game.IsShown("C6Penthouse/Room/AugustaBy"));
    EXPECT_FALSE(game.IsShown("C6Penthouse/Room/SeatedOneByOne"));
    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/AugustaSits"));
    ExpectEachDollDrawnOnce();
    for (const char* doll : kDolls) EXPECT_FALSE(game.HasItem(doll)) << doll;
    Tap("C6Penthouse/Room/AugustaSits/Augusta", 1.5s);
    EXPECT_TRUE(game.IsShown("Window_Negotiate"));
}

// A skip leaves no doll in the bag: all four sit, in the room and at the table, and the talk begins.
TEST_F(Penthouse, ASkippedTableTakesTheDollsFromTheBagAndSeatsThemAll) {
    for (const char* doll : kDolls) game.Give(doll);
    game.OpenCloseUp("C6Penthouse/Room/TeaTable");
    Tap("RootSkip", 3s);
    EXPECT_TRUE(game.IsDone("C6TeaTableLock"));
    for (const char* doll : kDolls) EXPECT_FALSE(game.HasItem(doll)) << doll;
    EXPECT_TRUE(game.IsShown("Window_Negotiate"));
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/DollsSeated"));
    game.Reload();
    game.Wait(1.5s);
    game.OpenCloseUp("C6Penthouse/Room/TeaTable");
    EXPECT_TRUE(game.IsShown("C6TeaTable/AllSeated"));
}

}  // namespace
}  // namespace Hollowmere
