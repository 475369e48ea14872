/*
 * Runs a table of lock families through the same two tests, then feeds families unusable data. A
 * table row holds wrong moves, whether a reset follows, the right moves and the look expected
 * after a reload. The fixture opens a fresh bench for the row; PlayWrong brings the lock to the
 * point where the right moves apply, and ExpectSpent checks that a solved lock ignores those moves
 * and has paid once. Moves are read from the live lock when a test needs them, because some
 * answers depend on its random state.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "game/framework/locks/code_locks.h"
#include "game/framework/locks/order_locks.h"
#include "game/framework/locks/selection_locks.h"
#include "tests/support/game_lock_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Fixed moves, or those that a lock's random state calls for.
struct Moves {
    // Keeps only the pointer, so the text must outlive the table, as string literals do. Not being
    // explicit lets a row hold a plain literal.
    Moves(const char* moves) : read([moves](const LockBench&) { return moves; }) {}
    // Takes the lock type from the solver's parameter and looks that component up on each read, so
    // the answer fits the lock's state at that moment.
    template <class Lock>
    Moves(std::string (*solve)(const Lock&))
        : read([solve](const LockBench& game) { return solve(*game.Get<Lock>("Lock")); }) {}

    std::function<std::string(const LockBench&)> read;
};

// The braces build the string from single characters: a key of "ab" gives the moves "a b".
std::string Word(const LockEnglishWordBase& lock) {
    return {lock.m_Key[0], ' ', lock.m_Key[1]};
}
std::string AllLamps(const LockRandomSpriteBase& lock) {
    return fmt::format("{} {} {}", lock.m_Key[0], lock.m_Key[1], lock.m_Key[2]);
}
// Starts with the second lamp of the key, so it is wrong only while the first two entries differ.
// A key of 2, 0, 1 gives "0 2".
std::string WrongLampThenFirst(const LockRandomSpriteBase& lock) {
    return fmt::format("{} {}", lock.m_Key[1], lock.m_Key[0]);
}

// Swapping 0 and 1 would solve the order 1, 0, 2, so that one case swaps 1 and 2 instead. The
// third tap has no partner, which leaves a half-made swap for the reset to clear.
std::string WrongSwap(const ChooseExchangeLock& lock) {
    return lock.m_MyKey == std::vector{1, 0, 2} ? "1 2 0" : "0 1 2";
}
// Brings each value home in turn on a copy of the lock's order. From 2, 0, 1 it swaps 0 with 1,
// giving 0, 2, 1, then 1 with 2, so the moves are "0 1 1 2". The order must hold 0, 1 and 2 once
// each, or the search would run past the end.
std::string SortingSwaps(const ChooseExchangeLock& lock) {
    std::vector<int> order = lock.m_MyKey;
    Strings moves;
    for (int place = 0; place < 3; ++place) {
        const int from = static_cast<int>(std::ranges::find(order, place) - order.begin());
        if (from != place) moves.push_back(fmt::format("{} {}", place, from));
        std::swap(order[place], order[from]);
    }
    return Join(moves, " ");
}

// With No, the right moves carry on from whatever the wrong ones left behind, so a row's two move
// lists must be changed together.
enum class Reset { No, Yes };

struct Family {
    std::string name;
    Moves wrong;
    Reset reset;
    Moves right;             ///< after the wrong moves and the reset, if there is one
    std::string solvedLook;  ///< a pattern, for after a reload
};
// Found by GoogleTest through the namespace of Family. The text becomes part of the test name, so
// names in the table must be unique and hold only letters, digits or underscores.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

// In the moves, "+" puts an item in the bag, "@" selects it and "Part0>100,0" drags a part by that
// offset. The jigsaw row shows how the lists join: the wrong moves leave Part0 at 91 and Part1 at
// 89, which does not open; 11 more takes Part1 to 100, and Part0 is accepted at 91.
const Family kFamilies[] = {
    {"LockInputBase", "10 3 7 5", Reset::No, "1 11 3 8 10 7 12 4", ""},
    {"LockTextPassWordBase", "0 1 2 1", Reset::No, "0 2 Delete 1 2 0", ""},
    {"LockSpritePassWordBase", "1 2", Reset::No, "0 Delete 2 1", "c b"},
    {"PasswordTextLock", "a a B", Reset::No, "Delete B", "Ab"},
    {"LockEnglishWordBase", "t t", Reset::No, &Word, "[turefkxas]{2}"},
    {"LockPhoneBase", "0 1 0", Reset::Yes, "0 0 0 1", "0,0"},
    {"LockClickBase", "2 1 0", Reset::No, "2 0 1", ""},
    {"LockSequenceBase", "1 Start 2", Reset::No, "0 1 2", ""},
    {"LockRandomSpriteBase", &WrongLampThenFirst, Reset::Yes, &AllLamps, "b b b"},
    {"LockSequeseSpriteBase", "0 2 2 1", Reset::Yes, "2 0 2", "d b f"},
    {"LockRockerBase", "Part0>100,0 Part0>0,100 Part0>-100,0", Reset::No,
     "Part0>14,0 Part0>16,0 Part0>30,-300 Part0>-60,0", "0,0"},
    {"LockTextBase", "0 0 0 1", Reset::No, "0 0", "2 1 2"},
    {"LockSpriteBase", "0 0 1", Reset::Yes, "0 1", "a c"},
    {"LockEnglishDifferentBase", "1 0", Reset::No, "0", "星 x"},
    {"LockRotateBase", "0 0 1", Reset::Yes, "0 1", "0,0@-180 40,0"},
    {"LockSliderText", "0 0 0 1 1", Reset::No, "0", "0,50 40,100"},
    {"LockMoveBase", "0 0 0 1 1", Reset::No, "0", "0,30 40,60"},
    {"LockMoveBackBase", "0 0 0 1", Reset::No, "0", "0,60 40,30"},
    {"LockSelectBase", "1 2 3", Reset::No, "2", ""},
    {"LockSwapBase", "0 0 1 2", Reset::No, "1 2 0 1", "2~ 1~ 3~"},
    {"LockExchangeBrick", "0 1 2", Reset::Yes, "0 2 1 2", "a b c"},
    {"ChooseExchangeLock", &WrongSwap, Reset::Yes, &SortingSwaps, "a b c"},
    {"LockSetItemBase", "+Shard1 +Shard2 @Shard1 1 @Shard2 0", Reset::No, "0 1 @Shard1 0 @Shard2 1", "b c"},
    {"ToggleLightLockBase", "1", Reset::Yes, "0 2", "a a a"},
    {"LockRotateCircle", "0 2 1", Reset::Yes, "2 0 1", "b( a){8} c( a){12}"},
    {"LockKlotskiBase", "Part0>100,0 Part1>0,-9", Reset::No, "Part1>0,-200 Part0>60,0", "-50,50 25,25 -75,-50"},
    {"LockHuaRongDaoGame", "Part0>0,-48", Reset::No, "Part1>-30,0 Part0>0,-200 Part0>0,-30", "0,24 -24,-48"},
    {"LockChessMoveBase", "2 3 0", Reset::No, "1 2", "40,0 0,0"},
    {"LockMazeBase", "+Shard1 @Shard1 Place 0 1 2 3 2", Reset::Yes, "3 1 2", "0,-40"},
    {"LockHanoiTowerBase", "Part1>75,0 Part1>300,0 Part0>300,0", Reset::No,
     "Part0>-150,0 Part1>-300,0 Part0>150,0 Part1>300,0", "150,-40 150,0"},
    {"LockJigsawBase", "+Shard1 +Shard2 @Shard1 Place @Shard2 Place Part0>0,91 Part1>0,89", Reset::No, "Part1>0,11",
     "-100,91 100,100"},
};

class LockFamily : public testing::TestWithParam<Family> {
protected:
    void PlayWrong() {
        const std::string start = game.Look();
        game.Play(family.wrong.read(game));
        // Stops here so that the leftovers of the wrong attempt stay in the lock for the right
        // moves to deal with.
        if (family.reset == Reset::No) return;
        game.Tap("RootReset");
        game.Wait(1.1s);
        // The maze's marker has been put in since, and stays.
        EXPECT_EQ(game.Look(), family.name == "LockMazeBase" ? "0,0" : start);
    }

    // Replays the answer on a solved lock, where a second reward, a changed look, blocked input or
    // a logged error would each fail.
    void ExpectSpent(const std::string& moves) {
        const std::string look = game.Look();
        game.Poke(moves);
        EXPECT_EQ(game.Look(), look);
        EXPECT_TRUE(game.IsSolved());
        EXPECT_EQ(game.Rewards(), 1);
        EXPECT_FALSE(game.IsInputBlocked());
        EXPECT_THAT(game.Errors(), IsEmpty());
    }

    // Must stay declared before the bench, whose initialiser reads the family's name.
    const Family& family = GetParam();
    LockBench game{family.name};
};

TEST_P(LockFamily, OpensOnlyToItsAnswerPaysOnceAndStaysSolved) {
    PlayWrong();
    // Asserts rather than expects: if the wrong moves had opened the lock, the checks after this
    // would say nothing about the right ones.
    ASSERT_FALSE(game.IsSolved());
    // Read after the wrong moves and the reset, since both can change the state that the answer is
    // worked out from. The same text serves again after the reload.
    const std::string right = family.right.read(game);
    game.Play(right);
    ExpectSpent(right);

    game.ReloadAndOpen();
    EXPECT_THAT(game.Look(), MatchesRegex(family.solvedLook));
    ExpectSpent(right);
}

TEST_P(LockFamily, ASkipPaysOnceThoughTheAnswerFollows) {
    PlayWrong();
    // Read before the skip, because a solver run on a solved lock may find nothing to do:
    // SortingSwaps returns no moves for an order already sorted.
    const std::string right = family.right.read(game);
    game.Tap("RootSkip");
    game.Wait(2.1s);
    EXPECT_TRUE(game.IsDone("SolvedUseSkip"));
    ExpectSpent(right);
}

// The empty prefix leaves the suite name bare, and each test ends in the family name that PrintTo
// writes.
INSTANTIATE_TEST_SUITE_P(, LockFamily, testing::ValuesIn(kFamilies), testing::PrintToStringParamName());

TEST(LockData, WhatAFamilyCannotUseIsNamedAndTheLockIsInert) {
    // The fields replace part of the bench's data for that family, and the report need only be
    // contained in one of the logged errors. Several values sit just past a limit, such as the 3
    // where 0 to 2 is allowed.
    const struct {
        const char *family, *fields, *report;
    } cases[] = {
        {"LockInputBase", R"("needString": "3x")", "needString must be digits"},
        {"LockTextPassWordBase", R"("m_CorrentText": null)", "m_CorrentText is not set"},
        {"LockSpritePassWordBase", R"("m_Sprite": "marks/a")", "m_Sprite has 1 entries"},
        {"PasswordTextLock", R"("m_ContentText": null)", "m_ContentText is not set"},
        {"PasswordTextLock", R"("m_maxKey": 1)", "m_Key is longer than m_maxKey"},
        {"LockEnglishWordBase", R"("m_TipsSprite": [])", "m_TipsSprite has 0 entries"},
        {"LockPhoneBase", R"("m_rotation": [])", "m_rotation has 0 entries"},
        {"LockClickBase", R"("m_Key": "3")", "m_Key must be digits from 0 to 2"},
        {"LockSequenceBase", R"("m_Key": "")", "m_Key must be digits"},
        {"LockRandomSpriteBase", R"("m_MaxCount": 4)", "m_ChooseImage has 3 entries"},
        {"LockSequeseSpriteBase", R"("m_ChooseSprites": [])", "m_ChooseSprites has 0 entries"},
        {"LockRockerBase", R"("m_Key": "53")", "m_Key is no walk"},
        {"LockTextBase", R"("m_MaxKey": 0)", "m_MaxKey must be above 0"},
        {"LockSpriteBase", R"("m_MyKey": [0, 2])", "m_Key equals the start"},
        {"LockEnglishDifferentBase", R"("m_contentStr": ["abc", ""])", "m_contentStr has an empty alphabet"},
        {"LockRotateBase", R"("m_MaxKey": 0, "m_initKey": [])", "m_initKey has 0 entries"},
        {"LockSliderText", R"("m_Key": [0, 0])", "m_Key equals the start"},
        {"LockMoveBase", R"("m_Key": [1, 3])", "m_Key must stay within 0 to 2"},
        {"LockMoveBackBase", R"("m_MoveTrans": ["Part0", null])", "m_MoveTrans has a gap"},
        {"LockSelectBase", R"("m_Key": [1, 1])", "m_Key names a trigger twice"},
        {"LockSwapBase", R"("m_Keys": "213")", "m_Keys holds the start"},
        {"LockExchangeBrick", R"("TrueKey": [0, 1, 7])", "TrueKey is no rearrangement"},
        {"ChooseExchangeLock", R"("m_Key": [1, 1, 1])", "m_Key needs two different values"},
        {"LockSetItemBase", R"("m_ItemNames": "Shard1")", "m_ItemNames has 1 entries"},
        {"ToggleLightLockBase", R"("m_meterBoxInfo": [[1], [3], []])", "m_meterBoxInfo must stay within 0 to 2"},
        {"LockRotateCircle", R"("circleDot1": [0, 1, 2, 3, 4, 5, 6, 7])", "circleDot1 must be the dots of"},
        {"LockKlotskiBase", R"("m_SizeY": 2)", "outside m_SizeX by m_SizeY"},
        {"LockHuaRongDaoGame", R"("m_CaoCaoHero": null)", "m_CaoCaoHero must be a big piece"},
        {"LockChessMoveBase", R"("m_ColCount": 0)", "m_ColCount must be at least 2"},
        {"LockMazeBase", R"("m_MazeInfos": ["R", "L", "R", "L"])", "m_MazeInfos has no path"},
        {"LockHanoiTowerBase", R"("m_Parts": "Part0")", "m_MyKey must hold each disc once"},
        {"LockJigsawBase", R"("m_Parts": ["Part0", null])", "m_Parts has a gap"},
    };
    for (const auto& [name, fields, report] : cases) {
        SCOPED_TRACE(name);
        LockBench game(name, fields);
        EXPECT_THAT(game.Errors(), Contains(HasSubstr(report)));
        // Walks a copy of the child list, so a tap or drag that alters the children cannot disturb
        // the loop.
        for (const Node* node : std::vector(game.Find("Lock")->Children())) {
            game.Tap(node->CanvasPosition());
            game.DragBy(node->CanvasPosition(), {50, -50});
        }
        // Calls the lock directly as well, since opening or resetting it with unusable data must
        // not solve it either.
        LockBase& lock = *game.Get<LockBase>("Lock");
        lock.LockReset();
        lock.LockOpen();
        lock.Btn_Close();
        // Gives any delayed opening time to happen before the lock is checked as unsolved.
        game.Wait(2s);
        EXPECT_FALSE(game.IsSolved());
    }
}

}  // namespace
}  // namespace Hollowmere
