// The roof's stars: a teapot joined in one stroke of the finger, each segment once.

#include <cmath>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/one_stroke.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// Checks a figure of seven dots and ten segments twice over: as bare numbers from the layout
// tables, and as a lock built from those tables and drawn on by a simulated finger. StarsBench
// writes the tables into a JSON layout before a test runs and keeps a pointer to the lock it
// opens. Stroke leaves the finger down, so what a test reads before Lift is a stroke in progress,
// and what it reads after is what the release left behind.
Vec2 Dot(int dot) {
    return {static_cast<float>(Layouts::kStarDots[dot][0]), static_cast<float>(Layouts::kStarDots[dot][1])};
}

class StarsBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        std::vector<std::string> dots, lines, segments;
        for (int dot = 0; dot < 7; ++dot) {
            dots.push_back(fmt::format(R"({{"name": "Dot{}", "size": 24, "pos": [{}, {}], "Image": {{"alpha": 0}}}})",
                                       dot, Dot(dot).x, Dot(dot).y));
        }
        for (int segment = 0; segment < 10; ++segment) {
            lines.push_back(fmt::format(R"({{"name": "Line{}", "size": 4, "Image": {{"alpha": 0}}}})", segment));
            // The index ties the lists together: Line3 is the image of kStarSegments[3], and Drawn
            // reports segments by the same index.
            segments.push_back(fmt::format("[{}]", fmt::join(Layouts::kStarSegments[segment], ", ")));
        }
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [700, 520], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6PDrawLineLock": {{ "m_OpreationName": "Stars", "m_Trans": "Area", "m_LightImage": "Area/Dot*",
                "m_LinesImage": "Area/Line*", "m_MoveArray": [{}] }},
            "children": [ {{ "name": "Area", "size": [500, 400], "Image": {{}}, "children": [{}, {}] }} ] }})",
                             fmt::join(segments, ", "), fmt::join(dots, ", "), fmt::join(lines, ", ")));
        lock = game.Get<C6PDrawLineLock>("Lock");
    }
    Vec2 At(int dot) const { return game.Find(fmt::format("Lock/Area/Dot{}", dot))->CanvasPosition(); }
    /// Puts the finger down on the first dot and runs along the others, without lifting it.
    void Stroke(const std::vector<int>& dots) {
        game.Press(At(dots[0]));
        game.MoveBy({10, 0}, 2);
        game.MoveTo(At(dots[0]), 2);
        for (std::size_t i = 1; i < dots.size(); ++i) game.MoveTo(At(dots[i]), 6);
    }
    void Lift() {
        game.Release();
        // Leaves the fades time to end, so that an alpha read after a lift has settled.
        game.Wait(0.6s);
    }
    float Lit(const std::string& image) const { return game.Get<Image>("Lock/Area/" + image)->Alpha(); }

    C6PDrawLineLock* lock = nullptr;
};

TEST(StarsLayout, DotsStandApartAndNoSegmentRunsThroughAnotherDotsReach) {
    for (int a = 0; a < 7; ++a) {
        for (int b = a + 1; b < 7; ++b) {
            const Vec2 apart = Dot(a) - Dot(b);
            // More than 40 on either axis keeps the squares reaching 20 each way from two dots
            // apart: an offset of (45, 10) passes, (30, 30) fails.
            EXPECT_TRUE(std::abs(apart.x) > 40 || std::abs(apart.y) > 40) << a << " and " << b;
        }
    }
    for (const auto& [p, q] : Layouts::kStarSegments) {
        for (int dot = 0; dot < 7; ++dot) {
            if (dot == p || dot == q) continue;
            // Walks the segment in hundredths, so one 300 long is sampled every 3, far finer than
            // the reach of 20. Rounding may drop the sample at t = 1, but that end is a dot, which
            // the pair check above already keeps clear of the others.
            for (float t = 0; t <= 1; t += 0.01f) {
                const Vec2 on = Dot(p) + (Dot(q) - Dot(p)) * t - Dot(dot);
                EXPECT_FALSE(std::abs(on.x) < 20 && std::abs(on.y) < 20)
                    << "segment " << p << "-" << q << ", dot " << dot;
            }
        }
    }
}

TEST_F(StarsBench, TheTeapotIsDrawnInOneStrokeAndOpensOnItsLastSegmentBeforeTheFingerLifts) {
    const OneStroke figure = lock->Board();
    Testing::ExpectProved(figure, "the roof's stars");
    const auto moves = Rules::Solve(figure);
    ASSERT_TRUE(moves);
    std::vector<int> dots;
    for (const OneStroke::Move& move : *moves) dots.push_back(move.dot);
    // With two odd dots, a stroke using each segment once must start at one and end at the other;
    // the search may give it in either direction.
    EXPECT_TRUE((dots.front() == 2 && dots.back() == 3) || (dots.front() == 3 && dots.back() == 2))
        << "a stroke runs between the two odd dots: " << fmt::format("{}", dots);

    Stroke(dots);
    EXPECT_TRUE(game.IsDone("Stars"));
    EXPECT_EQ(lock->Drawn().size(), 10u);
    EXPECT_EQ(openings, 1);
    Lift();
    EXPECT_FLOAT_EQ(Lit("Line0"), 0) << "lifting the finger wipes the stroke";

    // A solved figure draws nothing more, and wipes nothing.
    game.Wait(1.5s);
    const float shown = Lit("Dot0");
    Stroke({2, 1, 0});
    // Read with the finger still down, so -1 means that no stroke began, not that the release
    // ended one.
    EXPECT_EQ(lock->StrokeDot(), -1);
    Lift();
    EXPECT_FLOAT_EQ(Lit("Dot0"), shown);
    EXPECT_EQ(openings, 1);
}

TEST_F(StarsBench, ADrawnSegmentOrAnUnjoinedDotIsPassedOverAndANewStrokeMayDrawEverySegmentAgain) {
    // 3 to 0 draws segment 3 and 0 to 1 draws segment 0. The way back to 0 is refused, so the
    // finger rests on 0 while the stroke stays at 1.
    Stroke({3, 0, 1, 0});
    EXPECT_EQ(lock->Drawn(), (std::vector<int>{3, 0})) << "0-1 was drawn already";
    EXPECT_EQ(lock->StrokeDot(), 1);
    game.MoveTo(At(6), 6);  // 1 and 6 are not joined
    EXPECT_EQ(lock->StrokeDot(), 1);
    game.Wait(0.6s);
    EXPECT_FLOAT_EQ(Lit("Line3"), 1);
    Lift();
    EXPECT_FLOAT_EQ(Lit("Line3"), 0);
    EXPECT_FLOAT_EQ(Lit("Dot0"), 0);

    // Fails if the lift before it kept the drawn list, since segment 0 would then be refused.
    Stroke({0, 1, 0});
    EXPECT_EQ(lock->Drawn(), (std::vector<int>{0})) << "a fresh stroke draws 0-1 again, and only once";
    Lift();
}

TEST_F(StarsBench, ASkipUnderTheFingerLeavesTheWholeFigureLitWhenItLifts) {
    Stroke({2, 1, 0});
    UIRoot::Instance().Btn_Skip();
    game.Wait(0.6s);
    EXPECT_TRUE(game.IsDone("Stars"));
    // Dot 3 is joined to 0, where the stroke stood, so a stroke that outlived the skip could go on
    // here and be wiped by the lift.
    game.MoveTo(At(3), 6);
    Lift();
    for (int segment = 0; segment < 10; ++segment) EXPECT_FLOAT_EQ(Lit(fmt::format("Line{}", segment)), 1) << segment;
    for (int dot = 0; dot < 7; ++dot) EXPECT_FLOAT_EQ(Lit(fmt::format("Dot{}", dot)), 1) << dot;
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
