// The sea door: its wheel of stacks and its two holders, dealt at random and solved by taps and turns.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "game/chapters/ch3/sea_door_lock.h"
#include "game/data/language_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch3_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using Board = SeaDoorBoard;

// Six stacks round a hub, stack 0 on the left facing the left holder; each token rests 38 below the one above.
std::string SeaDoor() {
    std::vector<std::string> stacks, names;
    for (int token = 0; token < Board::kTokens; ++token) names.push_back(fmt::format(R"("Token{}")", token));
    for (int stack = 0; stack < Board::kStacks; ++stack) {
        std::vector<std::string> tokens;
        for (int level = 0; level < Board::kLevels; ++level) {
            tokens.push_back(fmt::format(
                R"({{"name": "Token{}", "size": 30, "pos": [0, {}], "Image": {{}}, "Button": {{}},
                    "M3SeaboardDoorItemInfo": {{"m_ChunkID": {}, "m_ChunkSize": {}}},
                    "children": [{{"name": "leftNumber", "size": 10, "Image": {{}}}},
                                 {{"name": "rightNumber", "size": 10, "Image": {{}}}}]}})",
                stack * 3 + level, -38 * level, stack, level));
        }
        const double angle = (180 - 60 * stack) * 3.14159265 / 180;
        stacks.push_back(fmt::format(R"({{"name": "Stack{}", "size": 10, "pos": [{}, {}], "children": [{}]}})", stack,
                                     static_cast<int>(200 * std::cos(angle)), static_cast<int>(200 * std::sin(angle)),
                                     fmt::join(tokens, ", ")));
    }
    return fmt::format(
        R"({{"name": "Lock", "size": [760, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M3SeaboardDoorLock": {{ "m_OpreationName": "Solved", "m_Triggers": [{0}], "m_Info": [{0}],
            "m_ChunkTrans": "Stack*", "m_LeftChunkTrans": "Left", "m_RightChunkTrans": "Right", "m_BigRotateTrans": "Hub",
            "m_NumberSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"],
            "m_NumberLightSprite": ["marks/g", "marks/h", "marks/i", "marks/g", "marks/h", "marks/i"] }},
        "children": [
          {{ "name": "Hub", "size": 10, "children": [{1}] }},
          {{ "name": "Left", "size": 10, "pos": [-330, 120] }}, {{ "name": "Right", "size": 10, "pos": [330, 120] }},
          {{ "name": "TurnLeft", "size": 40, "pos": [-330, -200], "Image": {{}}, "Button": {{ "onClick": "Lock.Btn_RoateLeftClick" }} }},
          {{ "name": "TurnRight", "size": 40, "pos": [330, -200], "Image": {{}}, "Button": {{ "onClick": "Lock.Btn_RoateRightClick" }} }} ] }})",
        fmt::join(names, ", "), fmt::join(stacks, ", "));
}

class SeaDoorBench : public Chapter3Bench {
protected:
    void SetUp() override {
        OpenLock(SeaDoor());
        lock = game.Get<M3SeaboardDoorLock>("Lock");
        deal = lock->Board();
    }
    void Play(Board::Move move, Seconds wait = 0.55s) {
        if (move == Board::kTurnLeft || move == Board::kTurnRight) {
            game.Tap(move == Board::kTurnLeft ? "Lock/TurnLeft" : "Lock/TurnRight");
            game.Wait(0.35s);
            return;
        }
        game.Tap(fmt::format("Lock/Token{}", move));
        game.Wait(wait);
    }
    void PlayAll(const std::vector<Board::Move>& moves) {
        for (const Board::Move move : moves) Play(move);
    }
    /// A token that a tap sends into the left holder: the top of the stack facing it.
    int LeftTop() const { return lock->Board().At(lock->Board().facing, 0); }

    M3SeaboardDoorLock* lock = nullptr;
    Board deal;
};

TEST_F(SeaDoorBench, EveryDealIsSolvedByTheSearchsWayAndTheSolvedDoorIgnoresItsControls) {
    for (const BoardProof& proof : FindBoard("M3SeaboardDoorLock")(*lock)) {
        EXPECT_FALSE(proof.isSolvedAtStart) << proof.start;
        EXPECT_TRUE(proof.moves) << proof.start;
    }
    PlayAll(*Rules::Solve(deal));
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
    for (int token = 0; token < Board::kTokens; ++token) EXPECT_TRUE(lock->IsLit(token)) << token;

    const Board solved = lock->Board();
    const float hub = game.Find("Lock/Hub")->Rotation();
    // Its tokens take no touches; a tap that reaches it anyway moves nothing.
    lock->Btn_TriggerClick(LeftTop());
    Play(Board::kTurnRight);
    EXPECT_EQ(lock->Board(), solved);
    EXPECT_EQ(game.Find("Lock/Hub")->Rotation(), hub);
    EXPECT_EQ(openings, 1);
}

TEST_F(SeaDoorBench, ATokenMovesOnlyFromTheTopOfAStackThatFacesAHolder) {
    // Under the top of the facing stack: refused, with the tip.
    Play(lock->Board().At(0, 1));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_041"));
    EXPECT_EQ(lock->Board(), deal);
    // The top of a stack that faces neither holder: nothing, and no tip.
    game.Wait(3s);
    Play(lock->Board().At(1, 0));
    EXPECT_EQ(lock->Board(), deal);
    EXPECT_EQ(game.TopText(), "");
    // Level 0 in the left holder takes no level 0 from the stack after one turn.
    Play(LeftTop());
    Play(Board::kTurnLeft);
    Play(Board::kTurnRight);
    Play(Board::kTurnLeft);
    const Board held = lock->Board();
    Play(LeftTop());
    EXPECT_EQ(lock->Board(), held);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_041"));
    // Six turns one way come back to the same stack.
    for (int turn = 0; turn < 6; ++turn) Play(Board::kTurnRight);
    EXPECT_EQ(lock->Board(), held);
}

TEST_F(SeaDoorBench, TheLastTwoTokensPlacedTogetherOpenTheDoorOnceTheSecondHasLanded) {
    std::vector<Board::Move> moves = *Rules::Solve(deal);
    const int last = moves.back();
    moves.pop_back();
    PlayAll(moves);
    // The last token waits in a holder; a token of the complete stack that faces the other holder joins it there.
    const Board& board = lock->Board();
    const bool isLeft = board.place[last] == Board::kLeft;
    const int other = board.At(isLeft ? board.RightFacing() : board.facing, 0);
    Play(other);
    Play(last, 0.1s);
    Play(other, 0.45s);
    EXPECT_EQ(openings, 0) << "the door opened with a token still on its way";
    game.Wait(0.3s);
    EXPECT_TRUE(game.IsDone("Solved"));
    EXPECT_EQ(openings, 1);
}

TEST_F(SeaDoorBench, AResetOrASkipDuringAMoveLeavesTheTokensAtRestWhereTheBoardHasThem) {
    std::vector<bool> lit;
    for (int token = 0; token < Board::kTokens; ++token) lit.push_back(lock->IsLit(token));
    const int token = LeftTop();
    Node* node = game.Find(fmt::format("Lock/Token{}", token));
    const Vec2 start = node->AnchoredPosition();
    Play(token, 0.2s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.6s);
    EXPECT_EQ(lock->Board(), deal);
    EXPECT_EQ(node->Parent(), game.Find("Lock/Stack0"));
    EXPECT_EQ(node->AnchoredPosition(), start);
    for (int each = 0; each < Board::kTokens; ++each) EXPECT_EQ(lock->IsLit(each), lit[each]) << each;

    Play(LeftTop(), 0.2s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    EXPECT_FALSE(Tweens::IsTweening(node));
    game.Wait(0.6s);
    EXPECT_EQ(lock->Board(), Board::Sorted());
    EXPECT_EQ(openings, 1);
    for (int each = 0; each < Board::kTokens; ++each) EXPECT_TRUE(lock->IsLit(each)) << each;
}

}  // namespace
}  // namespace Hollowmere
