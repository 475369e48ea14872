// The pavilion as it ships, under the chapter's root, with bare rooms for the church behind it and the memorial room
// across the churchyard: its first words, the fountain filled as its rims show and the matchsticks it throws up, the
// bench's figures mended with them and the match box set in the order of their marks, the six eights read off their
// lid, the fountain that is for a moment the causeway, and the memorial room's door that takes the key from the box.

#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/chapters/ch7/ceiling.h"
#include "game/chapters/ch7/decorations.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/fountain.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/matchsticks.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/stage.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

constexpr char kPavilion[] = "C7Pavilion";

class PavilionRoom : public Chapter7Bench {
protected:
    PavilionRoom() : Chapter7Bench({.withFixtures = false}) {}

    /// Opens the chapter in the pavilion, past the church's door, with these keys saved; its first words are read
    /// unless `read` is false.
    void Open(GameHarness::Values keys = {}, bool read = true) {
        game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
        keys.insert(keys.end(), {{"ExitPanelName7", kPavilion}, {"OpenC7Church", "1"}, {"C7ChurchDoorLock", "1"}});
        game.PrepareSave("Hollowmere_Mission7", keys);
        game.OpenFixture(
            R"({"Mission7": {"m_P1Panel": ["M7Square"]}, "children": [
            {"use": "chapters/ch7/part2/pavilion"},
            {"name": "M7Square", "MPanelBase": {"m_OperationName": "C7Square"}},
            {"name": "M7CChurch", "MPanelBase": {"m_OperationName": "C7Church"}},
            {"name": "C7MemorialRoom", "MPanelBase": {"m_OperationName": "C7MemorialRoom"}, "children": [
              {"name": "Back", "size": 50, "Image": {}, "Button": {"onClick": "C7Pavilion.Btn_Open"}}]}]})",
            7);
        game.Wait(1.5s);
        if (read) ReadOn(game);
    }
    static std::string In(const std::string& path) { return fmt::format("{}/{}", kPavilion, path); }
    /// The bottle whose tint a swatch shows, as a player matches the rim to the bottles.
    int BottleOf(const std::string& swatch) const {
        const Color shown = game.Get<Image>(swatch)->GetColor();
        for (int bottle = 0; bottle < 3; ++bottle) {
            if (shown == *Color::Parse(Ch7Layouts::kFountainTints[bottle])) return bottle;
        }
        ADD_FAILURE() << swatch << " shows no bottle's tint";
        return 0;
    }
    /// Pours into every basin the two bottles its rim in the room shows.
    void FillTheFountain() {
        for (const char* bottle : {"QNW_7P_RedWater", "QNW_7P_BlueWater", "QNW_7P_YellowWater"}) game.Give(bottle);
        game.OpenCloseUp(In("Fountain"));
        ASSERT_TRUE(game.IsShown("C7Fountain"));
        for (int basin = 0; basin < C7PFountainLock::kBasins; ++basin) {
            for (const char* rim : {"RimA", "RimB"}) {
                const int bottle = BottleOf(In(fmt::format("{}{}", rim, basin)));
                game.UseItem(Ch7Layouts::kFountainBottles[bottle], fmt::format("C7Fountain/Basin{}", basin), 0.1s);
                game.Wait(std::chrono::duration<float>(C7PFountainLock::kPourSeconds + 0.2f));
            }
        }
        game.Wait(2s);
    }

    /// Turns each strip of a close-up's six on to its figure, from 0.
    void SetStrips(const std::string& lock, const std::vector<int>& figures) {
        for (int strip = 0; strip < static_cast<int>(figures.size()); ++strip) {
            for (int tap = 0; tap < figures[strip]; ++tap) {
                game.Tap(fmt::format("{}/Window{}", lock, strip));
                game.Wait(0.15s);
            }
        }
        game.Wait(2s);
    }
    /// Lays the bundle on the bench and drags each loose stick into a gap, as the dusty outlines show them.
    void MendTheFigures() {
        game.Give("QNW_7P_Matchsticks");
        game.UseItem("QNW_7P_Matchsticks", In("BenchSeat"));
        game.Wait(1s);
        ASSERT_TRUE(game.IsShown("C7Matchsticks"));
        const auto& sticks = game.Get<M7PMatchTipsLock>("C7Matchsticks")->Sticks();
        for (int stick = 0; stick < static_cast<int>(sticks.size()); ++stick) {
            const std::string path = fmt::format("C7Matchsticks/Stick{}", stick);
            game.DragBy(path, sticks[stick]->m_GapPos - game.Find(path)->AnchoredPosition(), 8);
            game.Wait(0.2s);
        }
        game.Wait(1.5s);
    }
    /// The six figures in the order of the marks under them, one pip to six, as the bench and the lid show them.
    std::vector<int> FiguresByTheirMarks() const {
        const std::vector<std::string> marks{"C7Matchsticks/Mark0", "C7Matchsticks/Mark1", "C7Matchsticks/Mark2",
                                             "C7MatchCode/Pips0",   "C7MatchCode/Pips1",   "C7MatchCode/Pips2"};
        std::vector<int> code(marks.size(), -1);
        for (int figure = 0; figure < static_cast<int>(marks.size()); ++figure) {
            const Image* mark = game.Get<Image>(marks[figure]);
            EXPECT_EQ(mark->Alpha(), 1.f) << marks[figure];
            const int pips = mark->GetSprite()->name.back() - '0';
            code.at(pips - 1) = Ch7Layouts::kMatchDigits[figure];
        }
        return code;
    }
    /// What each 8 on the eights' lid reads with its crossed strokes taken away.
    std::vector<int> EightsAsCrossed() const {
        std::vector<int> code;
        for (int position = 0; position < 6; ++position) {
            int read = -1;
            for (const int digit : Ch7Layouts::kEightsPool) {
                bool matches = true;
                for (int mark = 0; mark < M7PPasswordLock::kMarks; ++mark) {
                    const bool crossed =
                        game.Get<Image>(fmt::format("C7Eights/Mark{}", M7PPasswordLock::kMarks * position + mark))
                            ->Alpha() > 0.5f;
                    matches = matches && crossed == M7PPasswordLock::IsCrossed(digit, mark);
                }
                if (matches) read = digit;
            }
            EXPECT_NE(read, -1) << "position " << position;
            code.push_back(read);
        }
        return code;
    }

    /// The value a decoration's picture shows: its kind, and upside down or not.
    static int ValueShown(const Image& image, const std::vector<SpriteRef>& kinds) {
        const int kind = image.GetSprite() == kinds[1] ? 1 : 0;
        const float turn = std::fmod(std::fmod(image.GetNode()->Rotation(), 360.f) + 360.f, 360.f);
        return 2 * kind + (std::abs(turn - 180.f) < 1.f ? 1 : 0);
    }
    /// Hangs each decoration as its shadow shows: a swap for the kind, then two taps to turn it over.
    void HangAsTheShadows() {
        const auto* lock = game.Get<M7PHangDecorationsLock>("C7Decorations");
        const auto shown = [&](const char* what, int piece) {
            const auto& kinds = std::string_view(what) == "Shadow" ? lock->m_TipsSprite : lock->m_Sprites;
            return ValueShown(*game.Get<Image>(fmt::format("C7Decorations/{}{}", what, piece)), kinds);
        };
        const auto tap = [&](int piece) {
            game.Tap(fmt::format("C7Decorations/Piece{}", piece));
            game.Wait(0.5s);
        };
        for (int piece = 0; piece < 4; ++piece) {
            const int wanted = shown("Shadow", piece);
            if (shown("Piece", piece) / 2 != wanted / 2) {
                int other = piece + 1;
                while (other < 4 && shown("Piece", other) / 2 != wanted / 2) ++other;
                ASSERT_LT(other, 4) << "no piece of the kind for " << piece;
                tap(piece);
                tap(other);
            }
            if (shown("Piece", piece) != wanted) {
                tap(piece);
                tap(piece);
                game.Tap("C7Decorations/Back");
                game.Wait(0.2s);
            }
        }
        game.Wait(2s);
    }
    /// Sets each switch to the shade painted over it.
    void SwitchAsTheShades() {
        const auto* lock = game.Get<M7PCeilingSwitchLock>("C7Ceiling");
        for (int at = 0; at < Ch7Layouts::kCeilingSwitches; ++at) {
            const SpriteRef& shade = game.Get<Image>(fmt::format("C7Ceiling/Board/Shade{}", at))->GetSprite();
            const int wanted =
                static_cast<int>(std::ranges::find(lock->m_TipsSprite, shade) - lock->m_TipsSprite.begin());
            ASSERT_LT(wanted, Ch7Layouts::kCeilingStates);
            const int taps = (wanted - lock->m_MyKey[at] + Ch7Layouts::kCeilingStates) % Ch7Layouts::kCeilingStates;
            for (int tap = 0; tap < taps; ++tap) {
                game.Tap(fmt::format("C7Ceiling/Switch{}", at));
                game.Wait(0.2s);
            }
        }
        game.Wait(2s);
    }
};

TEST_F(PavilionRoom, TheFirstVisitSaysWhatIsThereAndTheWayBackLeadsToTheChurch) {
    Open({}, false);
    EXPECT_EQ(game.CurrentPanel(), kPavilion);
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D7_203"));
    ReadOn(game);
    Say(In("BenchSeat"), "7_721");
    Reload();
    EXPECT_FALSE(Stage::Current().IsChatPlaying("D7_203")) << "said once";
    game.TapWhenReady(In("ToM7CChurch"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "M7CChurch");
}

// The basins start dry, with the close-up's swatches on their rims in the room too; poured as the rims show, the
// fountain plays in the room too and throws up the matchsticks.
TEST_F(PavilionRoom, TheBasinsFilledAsTheirRimsShowSetTheFountainPlayingAndThrowUpTheMatchsticks) {
    Open();
    for (int basin = 0; basin < C7PFountainLock::kBasins; ++basin)
        EXPECT_EQ(game.Get<Image>(In(fmt::format("BasinWater{}", basin)))->GetColor(), (Color{0, 0, 0, 0}));
    for (int basin = 0; basin < C7PFountainLock::kBasins; ++basin) {
        for (const char* side : {"A", "B"}) {
            EXPECT_EQ(game.Get<Image>(In(fmt::format("Rim{}{}", side, basin)))->GetColor(),
                      game.Get<Image>(fmt::format("C7Fountain/Swatch{}{}", side, basin))->GetColor())
                << "the room's rim shows the close-up's swatch " << side << basin;
        }
    }
    game.OpenCloseUp(In("Fountain"));
    Say("C7Fountain/Basin1", "7_515");
    game.CloseCloseUp();

    FillTheFountain();
    EXPECT_TRUE(game.IsDone("C7FountainLock"));
    EXPECT_FALSE(game.IsShown("C7Fountain")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_331"));
    EXPECT_TRUE(game.IsShown(In("Jets")));
    const auto* fountain = game.Get<C7PFountainLock>("C7Fountain");
    for (int basin = 0; basin < C7PFountainLock::kBasins; ++basin)
        EXPECT_EQ(game.Get<Image>(In(fmt::format("BasinWater{}", basin)))->GetColor(),
                  fountain->TintOf(fountain->m_Key[basin]))
            << "the room's basin " << basin << " holds its mix";
    game.TapWhenReady(In("Bundle"));
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7P_Matchsticks"));
    for (const char* bottle : {"QNW_7P_RedWater", "QNW_7P_BlueWater", "QNW_7P_YellowWater"})
        EXPECT_FALSE(game.HasItem(bottle)) << bottle << " is of no more use once the fountain plays";

    Reload();
    EXPECT_TRUE(game.IsShown(In("Jets")));
    EXPECT_FALSE(game.IsShown(In("Bundle"))) << "taken once";
    EXPECT_TRUE(game.HasItem("QNW_7P_Matchsticks"));
}

// The bundle laid on the bench, its sticks mend 8 1 9 and the marks show; set in their order, the box gives the key.
TEST_F(PavilionRoom, TheBundleMendsTheBenchsFiguresWhoseMarksOrderTheBoxThatHoldsTheMemorialRoomsKey) {
    Open();
    EXPECT_TRUE(game.IsShown(In("BenchGroup2")));
    EXPECT_FALSE(game.IsShown(In("BenchGroup0")));
    EXPECT_TRUE(game.IsShown(In("CodeBox/LidGroup1")));
    Say(In("BenchSeat"), "7_721");
    game.OpenCloseUp(In("CodeBox"));
    game.Tap("C7MatchCode/Window0");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_722")) << "no order before the figures are whole";
    EXPECT_EQ(game.Get<M7PMatchPasswordLock>("C7MatchCode")->m_MyKey[0], 0);
    game.CloseCloseUp();

    MendTheFigures();
    EXPECT_TRUE(game.IsDone("TouchQNW_7P_Matchsticks"));
    EXPECT_FALSE(game.HasItem("QNW_7P_Matchsticks")) << "laid on the bench";
    EXPECT_TRUE(game.IsDone("C7MatchSticksLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_332"));
    EXPECT_TRUE(game.IsShown(In("BenchMended")));
    game.CloseCloseUp();

    game.OpenCloseUp(In("CodeBox"));
    const std::vector<int> code = FiguresByTheirMarks();
    EXPECT_EQ(code, game.Get<M7PMatchPasswordLock>("C7MatchCode")->m_Key) << "the marks give the box's order";
    SetStrips("C7MatchCode", code);
    EXPECT_TRUE(game.IsDone("C7MatchCodeLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_333"));
    game.TapWhenReady("C7MatchCode/Key");
    game.Wait(1.5s);
    EXPECT_TRUE(game.HasItem("QNW_7MR_RoomKey"));
    game.CloseCloseUp();
    EXPECT_FALSE(game.IsShown(In("CodeBox")));
    EXPECT_TRUE(game.IsShown(In("CodeBoxOpen")));

    Reload();
    EXPECT_TRUE(game.IsShown(In("BenchMended")));
    EXPECT_TRUE(game.IsShown(In("BenchOpener")));
    EXPECT_TRUE(game.IsShown(In("CodeBoxOpen")));
    game.OpenCloseUp(In("CodeBoxOpen"));
    EXPECT_TRUE(game.IsShown("C7MatchCode/Open"));
    EXPECT_FALSE(game.IsShown("C7MatchCode/Key")) << "taken once";
    for (int mark = 0; mark < 3; ++mark)
        EXPECT_EQ(game.Get<Image>(fmt::format("C7MatchCode/Pips{}", mark))->Alpha(), 1.f) << "the marks stay";
}

TEST_F(PavilionRoom, TheEightsReadWithTheirCrossedStrokesTakenAwayOpenTheSecondBox) {
    Open();
    game.OpenCloseUp(In("EightsBox"));
    ASSERT_TRUE(game.IsShown("C7Eights"));
    const std::vector<int> code = EightsAsCrossed();
    EXPECT_EQ(code, game.Get<M7PPasswordLock>("C7Eights")->m_Key);
    SetStrips("C7Eights", code);
    EXPECT_TRUE(game.IsDone("C7EightsLock"));
    EXPECT_FALSE(game.IsShown("C7Eights")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_334"));
    EXPECT_TRUE(game.IsShown(In("EightsBoxOpen")));

    Reload();
    EXPECT_FALSE(game.IsShown(In("EightsBox")));
    EXPECT_TRUE(game.IsShown(In("EightsBoxOpen")));
}

// The decorations are tied fast until the second box is open; hung as their shadows, they open the switch box, whose
// switches set as the shades light the pavilion and show the stele's rubbing, read in the bag.
TEST_F(PavilionRoom, TheDecorationsHungAsTheirShadowsOpenTheSwitchesWhichLitShowTheRubbing) {
    Open();
    game.OpenCloseUp(In("Decoration0"));
    ASSERT_TRUE(game.IsShown("C7Decorations"));
    game.Tap("C7Decorations/Piece0");
    game.Wait(0.3s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_337"));
    EXPECT_EQ(game.Get<M7PHangDecorationsLock>("C7Decorations")->ChooseIndex(), -1);
    game.CloseCloseUp();
    Say(In("SwitchBox"), "7_338");

    Open({{"C7EightsLock", "1"}});
    game.OpenCloseUp(In("Decoration2"));
    HangAsTheShadows();
    EXPECT_TRUE(game.IsDone("C7DecorationsLock"));
    EXPECT_FALSE(game.IsShown("C7Decorations"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_335"));
    const auto* decorations = game.Get<M7PHangDecorationsLock>("C7Decorations");
    for (int piece = 0; piece < 4; ++piece)
        EXPECT_EQ(ValueShown(*game.Get<Image>(In(fmt::format("Decoration{}", piece))), decorations->m_Sprites),
                  decorations->m_Key[piece])
            << "the room's decoration " << piece << " hangs as its close-up";

    game.OpenCloseUp(In("SwitchBoxOpen"));
    ASSERT_TRUE(game.IsShown("C7Ceiling"));
    SwitchAsTheShades();
    EXPECT_TRUE(game.IsDone("C7CeilingLock"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("7_336"));
    const auto* ceiling = game.Get<M7PCeilingSwitchLock>("C7Ceiling");
    for (int at = 0; at < Ch7Layouts::kCeilingSwitches; ++at)
        EXPECT_EQ(game.Get<Image>(In(fmt::format("SwitchBoxOpen/Switch{}", at)))->GetSprite(),
                  ceiling->m_Sprites[ceiling->m_MyKey[at]])
            << at;
    EXPECT_TRUE(game.IsShown(In("Lit")));
    game.TapWhenReady(In("Screed"));
    game.Wait(1.5s);
    ASSERT_TRUE(game.HasItem("QNW_7ZT__Screed"));

    Reload();
    EXPECT_TRUE(game.IsShown(In("Lit")));
    EXPECT_TRUE(game.IsShown(In("SwitchBoxOpen")));
    EXPECT_FALSE(game.IsShown(In("Screed"))) << "taken once";
    game.Tap(GameBase::Bag()->GetItemByName("QNW_7ZT__Screed")->m_Trigger);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("QNW_7ZT__Screed(Clone)"));
}

TEST_F(PavilionRoom, TheMemorialRoomsDoorIsLockedUntilItsKeyAndThenLeadsAcross) {
    Open();
    Say(In("MemorialDoor"), "7_720");
    EXPECT_FALSE(game.IsDone("UseQNW_7MR_RoomKey"));
    game.Give("QNW_7MR_RoomKey");
    game.UseItem("QNW_7MR_RoomKey", In("MemorialDoor"));
    game.Wait(2s);
    EXPECT_TRUE(game.IsDone("UseQNW_7MR_RoomKey"));
    EXPECT_EQ(game.CurrentPanel(), "C7MemorialRoom");

    Reload();
    game.TapWhenReady("C7MemorialRoom/Back");
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown(In("MemorialDoor")));
    game.TapWhenReady(In("ToC7MemorialRoom"));
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C7MemorialRoom");
}

TEST_F(PavilionRoom, TheFountainIsForAMomentTheFloodedCauseway) {
    Open();
    const auto* spout = game.Get<OperationTransformation>(In("Spout"));
    game.WaitUntil([spout] { return spout->IsTransformed(); }, 20s, "the causeway");
    game.Tap(In("Spout"));
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C7_Fountain"));
    EXPECT_TRUE(game.IsDone("D7_206"));
}

}  // namespace
}  // namespace Hollowmere
