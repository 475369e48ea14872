// Pieces dragged from a tray onto their outline: the nursery's three pattern figures and the cake stand's plate.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/chapters/ch6/drag_fit.h"
#include "game/chapters/ch6/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

/// A piece of a figure: its answer in the scene and its tray place.
struct Piece {
    Vec2 answer, tray;
};

// Puts the node on its answer, while the tray place goes into m_RegionPos. The piece takes its
// KeyPos from where the scene has it and then waits in the tray, so a test can ask the piece
// itself for its answer.
std::string PieceNode(std::string_view name, std::string_view type, const Piece& piece) {
    return fmt::format(R"({{"name": "{}", "size": 60, "pos": [{}, {}], "Image": {{}},
        "{}": {{ "m_RegionPos": [{}, {}], "m_MistakeValue": {} }} }})",
                       name, piece.answer.x, piece.answer.y, type, piece.tray.x, piece.tray.y, Layouts::kFitTolerance);
}

class FitBench : public Testing::Chapter6Bench {
protected:
    /// Drops a piece that far off its answer.
    void Drop(const std::string& piece, Vec2 off = Vec2(0)) {
        const Vec2 answer = Get(piece)->KeyPos();
        // The drag is the way from where the piece lies now, so it works from the tray and after a
        // miss alike. The first figure's piece 0, dropped {8, -8} off, goes from (-200, -180) to
        // (-92, 92), a drag of (108, 272).
        game.DragBy(piece, answer + off - Place(piece), 8);
        game.Wait(0.1s);
    }
    DragFitPiece* Get(const std::string& piece) const { return game.Get<DragFitPiece>(piece); }
    Vec2 Place(const std::string& piece) const { return game.Find(piece)->AnchoredPosition(); }
};

// Two pieces to the dress, two to the bonnet, one to the coat.
const std::vector<std::vector<Piece>> kFigures{
    {{{-100, 100}, {-200, -180}}, {{0, 100}, {-100, -180}}},
    {{{-100, 60}, {0, -180}}, {{60, 60}, {100, -180}}},
    {{{0, 0}, {200, -180}}},
};

class PatternBench : public FitBench {
protected:
    void SetUp() override {
        std::vector<std::string> stages;
        for (int stage = 0; stage < 3; ++stage) {
            std::vector<std::string> pieces;
            for (int i = 0; i < static_cast<int>(kFigures[stage].size()); ++i)
                pieces.push_back(PieceNode(fmt::format("Piece{}", i), "C6BTangram", kFigures[stage][i]));
            stages.push_back(fmt::format(R"({{"name": "Stage{}", "size": [600, 500], "active": {}, "children": [{}]}})",
                                         stage, stage == 0, fmt::join(pieces, ", ")));
        }
        // The lock finds the figures by `Stage*` and the pieces of one by `Stage0/Piece*` and its
        // likes, so the names must match the nodes built above and the paths that Piece() makes.
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6BTangramLock": {{ "m_OpreationName": "Pattern", "m_Parts1": "Stage0/Piece*", "m_Parts2": "Stage1/Piece*",
                "m_Parts3": "Stage2/Piece*", "m_Tangrams": "Stage*", "m_LightImage": "Light*", "m_MoveTrans": "Sheet",
                "m_MoveVaule": {} }},
            "children": [ {{"name": "Sheet", "size": 40, "pos": [280, 0], "Image": {{}}}},
              {{"name": "Light", "size": 20, "pos": [-300, 200], "Image": {{"alpha": 0}}, "grid": {{"count": 3, "step": [30, 0]}}}},
              {} ] }})",
                             Layouts::kPatternSlide, fmt::join(stages, ", ")));
        lock = game.Get<C6BTangramLock>("Lock");
    }
    static std::string Piece(int stage, int piece) { return fmt::format("Lock/Stage{}/Piece{}", stage, piece); }
    /// Every piece of the figure fitted, and the slide to the next played out.
    void Fit(int stage) {
        // The drops land on the answers themselves. The 2.2 s after the last one cover the slide,
        // during which input is blocked, so that the next figure can be dragged at once.
        for (int piece = 0; piece < static_cast<int>(kFigures[stage].size()); ++piece) Drop(Piece(stage, piece));
        game.Wait(2.2s);
    }

    C6BTangramLock* lock = nullptr;
};

TEST_F(PatternBench, APieceCountsWithinTenOnBothAxesAndEachFigureLightsSlidesOnAndTheLastOpensOnce) {
    EXPECT_EQ(Place(Piece(0, 0)), kFigures[0][0].tray) << "every piece waits in the tray";
    DragFitPiece* piece = Get(Piece(0, 1));
    // The limit holds for each axis by itself: {10, -10} is about 14.1 away in a straight line and
    // still counts, while 10.5 on one axis does not, though the other is exact.
    for (const auto& [off, isPlaced] :
         {std::pair{Vec2(10, -10), true}, {Vec2(-10, 10), true}, {Vec2(10.5f, 0), false}, {Vec2(0, -10.5f), false}}) {
        // Set without a drag, so the piece is asked about its place with no drop played.
        piece->SetPosition(piece->KeyPos() + off);
        EXPECT_EQ(piece->ChargeCorrect(), isPlaced) << off.x << ", " << off.y;
    }
    piece->SetPosition(kFigures[0][1].tray);

    Drop(Piece(0, 0), {8, -8});
    // A miss by 2 on one axis: the figure must stay unfinished although its other piece is in
    // place.
    Drop(Piece(0, 1), {12, 0});
    game.Wait(1.2s);
    EXPECT_EQ(lock->Stage(), 0);
    EXPECT_FLOAT_EQ(game.Get<Image>("Lock/Light0")->Alpha(), 0);
    EXPECT_NEAR(Place(Piece(0, 0)).x, kFigures[0][0].answer.x + 8, 0.01f) << "a placed piece does not snap";

    Drop(Piece(0, 1), {0, 4});
    game.Wait(0.5s);
    // About 0.6 s have passed since the drop here, and 2.3 s at the next check, by which time the
    // slide is over.
    EXPECT_TRUE(game.IsInputBlocked()) << "input waits for the slide";
    game.Wait(1.7s);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_EQ(lock->Stage(), 1);
    EXPECT_FLOAT_EQ(game.Get<Image>("Lock/Light0")->Alpha(), 1);
    // The sheet moves on by one slide for a finished figure and the slides add up: after the
    // second it stands at twice the value.
    EXPECT_FLOAT_EQ(game.Find("Lock/Sheet")->LocalPosition().y, Layouts::kPatternSlide);
    EXPECT_FALSE(game.Find("Lock/Stage0")->IsActive());
    EXPECT_TRUE(game.Find("Lock/Stage1")->IsActive());
    EXPECT_EQ(Place(Piece(0, 1)), kFigures[0][1].tray);

    Fit(1);
    EXPECT_EQ(lock->Stage(), 2);
    EXPECT_FLOAT_EQ(game.Find("Lock/Sheet")->LocalPosition().y, 2 * Layouts::kPatternSlide);
    Fit(2);
    EXPECT_TRUE(game.IsDone("Pattern"));
    EXPECT_EQ(openings, 1);
    for (int light = 0; light < 3; ++light)
        EXPECT_FLOAT_EQ(game.Get<Image>(fmt::format("Lock/Light{}", light))->Alpha(), 1);

    const Vec2 fitted = Place(Piece(2, 0));
    game.DragBy(Piece(2, 0), {-100, -100}, 8);
    game.Wait(0.5s);
    EXPECT_EQ(Place(Piece(2, 0)), fitted) << "a finished figure's pieces lie still";
    EXPECT_EQ(game.Get<Image>(Piece(2, 0))->GetColor().r, 1) << "and are not greyed";
    EXPECT_EQ(openings, 1);
}

TEST_F(PatternBench, AResetDuringTheSecondFigureReturnsOnlyItsPiecesMidGlideToo) {
    Fit(0);
    Drop(Piece(1, 0));
    // Moved 50 up from the tray, this piece is nowhere near its answer and so keeps the figure
    // unfinished.
    game.DragBy(Piece(1, 1), {0, 50}, 8);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    // A second reset while the pieces still glide must aim at the tray again, and not take the
    // point reached for a piece's place.
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.5s);
    EXPECT_EQ(lock->Stage(), 1);
    EXPECT_EQ(Place(Piece(1, 0)), kFigures[1][0].tray);
    EXPECT_EQ(Place(Piece(1, 1)), kFigures[1][1].tray);
    EXPECT_FLOAT_EQ(game.Get<Image>("Lock/Light0")->Alpha(), 1) << "the dress stays done";
    Fit(1);
    EXPECT_EQ(lock->Stage(), 2);
}

class PlateBench : public FitBench {
protected:
    void SetUp() override {
        std::vector<std::string> shards;
        // Answers lie at x -80, 0 and 80 and tray places at -150, 0 and 150, on rows 240 apart, so
        // no shard starts near its answer.
        for (int i = 0; i < 3; ++i)
            shards.push_back(
                PieceNode(fmt::format("Shard{}", i), "C6PRune", {{-80.f + 80 * i, 60}, {-150.f + 150 * i, -180}}));
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6PRuneLock": {{ "m_OpreationName": "Plate", "m_Parts": "Shard*" }}, "children": [{}] }})",
                             fmt::join(shards, ", ")));
    }
    static std::string Shard(int shard) { return fmt::format("Lock/Shard{}", shard); }
};

TEST_F(PlateBench, TheShardsFittedOpenThePlateOnceAndAResetMidGlideLeavesThemInTheTray) {
    // The third shard stays in the tray, so the plate can't open before the resets.
    Drop(Shard(0));
    Drop(Shard(1), {-3, 7});
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.3s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(1.2s);
    // Compared exactly: the glide must end on the tray place itself.
    for (int shard = 0; shard < 3; ++shard) EXPECT_EQ(Place(Shard(shard)), Get(Shard(shard))->m_RegionPos);
    // Laid 5 off on both axes, within the limit. The 5 is looked for again below, to show that the
    // finished plate neither pulls a shard in nor lets it be dragged.
    for (int shard = 0; shard < 3; ++shard) Drop(Shard(shard), {5, 5});
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("Plate"));
    EXPECT_EQ(openings, 1);
    game.DragBy(Shard(2), {0, -100}, 8);
    EXPECT_NEAR(Place(Shard(2)).y, Get(Shard(2))->KeyPos().y + 5, 0.01f) << "a fitted plate's shards lie still";
}

// An answer at which the sum and difference of floats come out a little over the limit: laid exactly 10 off, the
// shard still counts.
TEST_F(FitBench, AShardLaidAtTheLimitOffAnAnswerThatFloatsCannotHoldCountsAsInPlace) {
    OpenLock(fmt::format(R"({{"name": "Lock", "size": [700, 520], "C6PRuneLock": {{ "m_OpreationName": "Plate",
        "m_Parts": "Shard*" }}, "children": [{}] }})",
                         PieceNode("Shard0", "C6PRune", {{125.1f, 61.3f}, {-150, -180}})));
    DragFitPiece* shard = Get("Lock/Shard0");
    // 10.01 off still fails, so the slack given to rounding has to stay below 0.01.
    for (const auto& [off, isPlaced] : {std::pair{Vec2(10, 10), true},
                                        {Vec2(-10, 10), true},
                                        {Vec2(10, -10), true},
                                        {Vec2(10.01f, 0), false},
                                        {Vec2(0, 10.01f), false}}) {
        shard->SetPosition(shard->KeyPos() + off);
        EXPECT_EQ(shard->ChargeCorrect(), isPlaced) << off.x << ", " << off.y;
    }
}

TEST_F(PlateBench, ASkipWhileAShardGlidesBackSetsEveryShardOnItsPlace) {
    Drop(Shard(0));
    UIRoot::Instance().Btn_Reset();
    // The shard is part of the way back when the skip comes. The checks wait another 1.5 s, so a
    // glide left running would have carried it on to the tray.
    game.Wait(0.3s);
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("Plate"));
    // Unlike a shard laid by hand, which stays as far off as it was dropped, a skipped one sits
    // exactly on its answer.
    for (int shard = 0; shard < 3; ++shard) EXPECT_EQ(Place(Shard(shard)), Get(Shard(shard))->KeyPos()) << shard;
}

}  // namespace
}  // namespace Hollowmere
