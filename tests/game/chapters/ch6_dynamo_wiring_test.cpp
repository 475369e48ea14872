// The plug board and the stag's head that shows where each plug goes.

#include <cmath>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "game/chapters/ch6/dynamo_wiring.h"
#include "game/chapters/ch6/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// The index of a picture in this list is the number of the socket it stands for. The stag's head
// gets the list in the same order, so ReadHead can turn a sprite's name back into a socket.
constexpr const char* kPictures[] = {"marks/a", "marks/b", "marks/c", "marks/d"};

Vec2 Socket(int socket) {
    return {static_cast<float>(Layouts::kPlugSockets[socket][0]), static_cast<float>(Layouts::kPlugSockets[socket][1])};
}
// Plugs 0 to 3 start at x -150, -50, 50 and 150 on one row, the places to which a reset returns
// them.
Vec2 Start(int plug) {
    return {-150.f + 100.f * plug, 0};
}

class PlugBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        std::vector<std::string> nodes, heads;
        for (int i = 0; i < 4; ++i) {
            nodes.push_back(fmt::format(R"({{"name": "Socket{}", "size": 30, "pos": [{}, {}], "Image": {{}}}})", i,
                                        Socket(i).x, Socket(i).y));
            heads.push_back(
                fmt::format(R"({{"name": "Mark{}", "size": 40, "pos": [{}, 0], "Image": {{}}}})", i, -120 + 80 * i));
        }
        for (int i = 0; i < 4; ++i) {
            nodes.push_back(fmt::format(R"({{"name": "Plug{}", "size": 30, "pos": [{}, {}], "Image": {{}},
                "C6GDynamoItem": {{}} }})",
                                        i, Start(i).x, Start(i).y));
        }
        nodes.push_back(R"({"name": "Post", "size": 4, "pos": [0, -220]})");
        nodes.push_back(R"({"name": "Lead", "C6GDynamoDrawLine": {"Point1": "Lock/Post", "Point2": "Lock/Plug0",
            "Line": "Lock/Lead/Wire"}, "children": [{"name": "Wire", "size": 10, "Image": {}}]})");
        // Both close-ups stand in one room, as the head is tied to the lock that its m_Lock names.
        OpenRoom(
            R"("MPanelBase": {})",
            fmt::format(
                R"({{"name": "ToBoard", "size": 50, "pos": [-100, 300], "Button": {{"onClick": "Lock.Btn_Open"}}}},
            {{"name": "ToHead", "size": 50, "pos": [100, 300], "Button": {{"onClick": "Stag.Btn_Open"}}}},
            {{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
              "C6GDynamoLineLock": {{ "m_OpreationName": "PlugBoard", "m_Items": "Plug*", "m_ConnectTrans": "Socket*",
                  "m_Scope": {} }}, "children": [{}] }},
            {{"name": "Stag", "size": [400, 300], "M6LRHirschPop": {{ "m_Lock": "Lock", "m_Image": "Mark*",
                "m_Sprite": ["{}"] }}, "children": [{}] }})",
                Layouts::kPlugScope, fmt::join(nodes, ", "), fmt::join(kPictures, R"(", ")"), fmt::join(heads, ", ")));
        lock = game.Get<C6GDynamoLineLock>("Lock");
        // The room is opened with OpenRoom and not OpenLock, so the count of openings is hooked up
        // here.
        lock->m_CompleteCall.Add([this] { ++openings; });
    }
    /// The socket that the stag's head pictures for each plug, as the player reads it.
    std::vector<int> ReadHead() {
        game.TapWhenReady("ToHead");
        game.Wait(1.2s);
        std::vector<int> sockets;
        for (int i = 0; i < 4; ++i) {
            const std::string shown = game.Get<Image>(fmt::format("Stag/Mark{}", i))->GetSprite()->name;
            // The list's C strings are compared with a std::string, so by content. A sprite that
            // is not in the list gives 4, which is no socket and fails the comparison with the
            // key.
            sockets.push_back(static_cast<int>(std::ranges::find(kPictures, shown) - std::begin(kPictures)));
        }
        // Closed again and waited out, so that the button to the board can be reached next.
        game.Get<PopBase>("Stag")->Btn_Close();
        game.Wait(1s);
        return sockets;
    }
    void OpenBoard() {
        game.TapWhenReady("ToBoard");
        game.Wait(1.2s);
    }
    void Plug(int plug, Vec2 to) {
        game.DragBy(fmt::format("Lock/Plug{}", plug), to - Place(plug), 8);
        game.Wait(0.2s);
    }
    Vec2 Place(int plug) const { return game.Find(fmt::format("Lock/Plug{}", plug))->AnchoredPosition(); }

    C6GDynamoLineLock* lock = nullptr;
};

TEST(PlugLayout, SocketsLieWithinThePlugsBoundsAndFarEnoughApartThatNoPlugReachesTwo) {
    for (int a = 0; a < 4; ++a) {
        EXPECT_LE(std::abs(Socket(a).x), 240);
        EXPECT_LE(std::abs(Socket(a).y), 200);
        for (int b = a + 1; b < 4; ++b) {
            const Vec2 apart = Socket(a) - Socket(b);
            // A plug counts up to the scope to either side, so two sockets more than twice the
            // scope apart on one axis are enough: with a scope of 30, say, 61 apart in x leaves no
            // point near both, even at the same height.
            EXPECT_TRUE(std::abs(apart.x) > 2 * Layouts::kPlugScope || std::abs(apart.y) > 2 * Layouts::kPlugScope);
        }
    }
}

TEST_F(PlugBench, ThePlugsPutWhereTheStagsHeadShowsOpenTheBoardOnceOnTheLastAndThenLieStill) {
    const std::vector<int> sockets = ReadHead();
    EXPECT_EQ(sockets, lock->Key());
    OpenBoard();
    for (int plug = 0; plug < 3; ++plug) Plug(plug, Socket(sockets[plug]) + Vec2(12, -12));
    EXPECT_FALSE(game.IsDone("PlugBoard")) << "a plug off every socket";
    // This socket is already taken by plug 0, so it is not enough for the lock to find every plug
    // on some socket: it has to be the plug's own.
    Plug(3, Socket(sockets[0]));
    EXPECT_FALSE(game.IsDone("PlugBoard")) << "a plug on another plug's socket";
    // 29 off on both axes is about 41 in a straight line, and the plug still counts as seated.
    Plug(3, Socket(sockets[3]) + Vec2(-29, 29));
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("PlugBoard"));
    EXPECT_EQ(openings, 1);

    const Vec2 plugged = Place(0);
    const Vec2 wire = game.Find("Lock/Lead/Wire")->Size();
    // The post stands at (0, -220), so a plug at the origin would give a wire 220 long.
    EXPECT_NEAR(wire.x, Distance(Vec2(0, -220), plugged), 0.01f) << "the lead runs from its post to the plug";
    EXPECT_NEAR(game.Find("Lock/Lead/Wire")->Rotation(), AngleOf(plugged - Vec2(0, -220)), 0.01f);
    Plug(0, {0, 0});
    EXPECT_EQ(Place(0), plugged) << "a plugged board's plugs stay in";
    EXPECT_EQ(openings, 1);
}

TEST_F(PlugBench, APlugStopsAtItsBoundsTheResetPullsEveryPlugAndTheSkipSeatsThem) {
    OpenBoard();
    Plug(1, {400, -300});
    // Held on each axis by itself: x 400 stops at 240 and y -300 at -200.
    EXPECT_EQ(Place(1), Vec2(240, -200));
    Plug(2, Socket(lock->Key()[2]));
    UIRoot::Instance().Btn_Reset();
    // Read with no wait after the reset, so the plugs have to be back at once.
    for (int plug = 0; plug < 4; ++plug) EXPECT_EQ(Place(plug), Start(plug));
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("PlugBoard"));
    // The skip seats the plugs on the sockets themselves, with no offset.
    for (int plug = 0; plug < 4; ++plug) EXPECT_EQ(Place(plug), Socket(lock->Key()[plug]));
}

TEST_F(PlugBench, AfterTheChapterIsOpenedAgainTheHeadShowsTheNewDrawAndThePlugsStartOver) {
    OpenBoard();
    Plug(0, {100, 100});
    game.Reload();
    // The reload builds the room anew, so the lock is fetched again and the old pointer must not
    // be used. The counter from SetUp is not hooked to this one.
    lock = game.Get<C6GDynamoLineLock>("Lock");
    // A new draw may happen to equal the old one, so the head is compared with the new key and the
    // two draws are not compared with each other.
    EXPECT_EQ(ReadHead(), lock->Key());
    EXPECT_EQ(Place(0), Start(0));
}

}  // namespace
}  // namespace Hollowmere
