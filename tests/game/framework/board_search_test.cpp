/*
 * Proves that board puzzles can be solved, first on tiny boards with known answers, then on the
 * sample scenes and on the chapters' own locks. FindBoard gives a prover for a class name, or
 * nothing if the class has no board. The prover returns a proof for each start, and ExpectProved
 * judges these and collects their names, so that each sweep can check that it proved something at
 * all.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "game/chapters/ch1/groove_board.h"
#include "game/data/mission_name.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/puzzle_rules.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_lock_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::IsEmpty;
using testing::Not;

// An empty list of moves means solved already, while no value means that it cannot be solved; the
// cases below tell the two apart.
TEST(BoardSearch, FindsTheFewestMovesOrNone) {
    // Cells 0 - 1 - 2 in a row, open both ways.
    const std::vector<GrooveBoard::Ways> line{{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 0}};
    // A move names the stud by its index and not by its cell: both moves say 0, though the second
    // starts from cell 1.
    const GrooveBoard one{.ways = line, .columns = 3, .studs = {0}, .goal = {2}};
    EXPECT_EQ(Rules::Search(one), (std::vector<GrooveBoard::Move>{{0, GrooveBoard::kRight}, {0, GrooveBoard::kRight}}));
    // Each stud has its own goal. If any stud could fill any goal, this board would count as
    // solved at the start.
    EXPECT_EQ(Rules::Search(GrooveBoard{.ways = line, .columns = 3, .studs = {0, 2}, .goal = {2, 0}}), std::nullopt)
        << "studs cannot pass each other";
    EXPECT_EQ(Rules::Search(GrooveBoard{.ways = line, .columns = 3, .studs = {1}, .goal = {1}}),
              std::vector<GrooveBoard::Move>{});

    // What wheels work out for themselves is as short as the search.
    const Rules::Wheels wheels{.positions = {1, 0, 2}, .sizes = {3, 4, 5}, .goal = {0, 3, 2}};
    const auto turns = Rules::Solve(wheels);
    ASSERT_TRUE(turns);
    // Only the lengths are compared, as turns of different wheels can be put in another order with
    // the same result. Playing the turns below shows that they do solve it.
    EXPECT_EQ(turns->size(), Rules::Search(wheels)->size());
    Rules::Wheels played = wheels;
    for (const int wheel : *turns) played.Play(wheel);
    EXPECT_TRUE(played.IsSolved());
    // A wheel of size 3 has the positions 0 to 2, so a goal of 3 is out of reach.
    EXPECT_EQ(Rules::Solve(Rules::Wheels{.positions = {0}, .sizes = {3}, .goal = {3}}), std::nullopt);
}

// Uses expectations that do not stop the test, so one run names every start that fails. A start
// without a solution is left out of the proved list.
void ExpectProved(const std::vector<BoardProof>& proofs, const std::string& lock, std::vector<std::string>& proved) {
    for (const BoardProof& proof : proofs) {
        const std::string name = lock + ", " + proof.start;
        EXPECT_FALSE(proof.isSolvedAtStart) << name;
        EXPECT_TRUE(proof.moves) << name << " cannot be solved";
        if (proof.moves) proved.push_back(name);
    }
}

// The sample of each family in tests/data/locks that has a board.
TEST(FamilyBoards, EachSampleCanBeSolvedFromEveryStartAndDoesNotStartSolved) {
    // The class name is made from the file name: a stem like "two_words" becomes "TwoWords".
    std::vector<std::string> proved;
    for (const auto& sample : std::filesystem::directory_iterator(SourceFolder() + "/tests/data/locks/scenes")) {
        std::string family;
        for (const std::string& word : Split(sample.path().stem().string(), '_'))
            family += static_cast<char>(std::toupper(word.front())) + word.substr(1);
        // Asked before the bench is built, so families without a board cost no game.
        const BoardProver prove = FindBoard(family);
        if (!prove) continue;
        LockBench game(family);
        ExpectProved(prove(*game.Get<LockBase>("Lock")), family, proved);
    }
    EXPECT_THAT(proved, Not(IsEmpty()));
}

// Every shipped chapter, with every lock whose class has a board, as its scenes lay it out.
TEST(ShippedBoards, EachCanBeSolvedFromEveryStartAndNoneStartsSolved) {
    std::vector<std::string> proved;
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
        // A new game for each chapter, so nothing saved or opened in one reaches the next.
        GameHarness game{{.withFixtures = false}};
        game.Boot();
        // Chapters whose archive is not there are skipped, but the check at the end still needs at
        // least one board from the others.
        if (!std::filesystem::exists(Engine::Assets::PathOf(ChapterTemplateArchive(chapter)))) continue;
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        game.OpenChapter(chapter);
        for (Engine::Component* component : Engine::Node::Root()->GetAllInChildren<Engine::Component>()) {
            const BoardProver prove = FindBoard(component->TypeName());
            if (!prove) continue;
            // As when it is first opened.
            if (auto* lock = dynamic_cast<LockBase*>(component)) lock->Init({});
            // Gets the component itself and not the lock, since a board may belong to a class that
            // is not a LockBase.
            ExpectProved(prove(*component), component->GetNode()->Name(), proved);
        }
    }
    EXPECT_THAT(proved, Not(IsEmpty()));
}

}  // namespace
}  // namespace Hollowmere
