// The wall by the lake, whose lower pictures lie over the higher ones.

#include <gtest/gtest.h>
#include "game/chapters/ch4/lake_wall.h"

#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Three pictures on the wall, the first two at the same height.
constexpr char kWall[] = R"j({"name": "Opener", "size": 50, "pos": [0, 250], "Button": {"onClick": "Wall.Btn_Open"}},
    {"name": "Wall", "size": [700, 440], "C4LakeWallPop": {"m_Move": ["Ice", "Rope", "Boot"]}, "children": [
      {"name": "Ice", "size": 80, "pos": [-200, 1], "Image": {},
       "M2StreetItemMove": {"m_ItemMoveName": "Ice", "minX": -300, "maxX": 300, "minY": -150, "maxY": 150,
                            "m_IsAlpha": false, "m_EndDragCall": "Wall.UpdateItemMove"}},
      {"name": "Rope", "size": 80, "pos": [0, 1], "Image": {},
       "M2StreetItemMove": {"m_ItemMoveName": "Rope", "minX": -300, "maxX": 300, "minY": -150, "maxY": 150,
                            "m_IsAlpha": false, "m_EndDragCall": "Wall.UpdateItemMove"}},
      {"name": "Boot", "size": 80, "pos": [200, 2], "Image": {},
       "M2StreetItemMove": {"m_ItemMoveName": "Boot", "minX": -300, "maxX": 300, "minY": -150, "maxY": 150,
                            "m_IsAlpha": false, "m_EndDragCall": "Wall.UpdateItemMove"}}]})j";

using LakeWall = Chapter4Bench;

TEST_F(LakeWall, DrawsItsLowerPicturesOverTheHigherOnesAfterEachDrag) {
    OpenRoom(R"("MPanelBase": {})", kWall);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    const auto drawOrder = [&] {
        std::vector<std::string> names;
        for (const Node* child : game.Find("Wall")->Children()) names.push_back(child->Name());
        return names;
    };
    // The exchanges swap the first with the highest, so the two of the same height change places.
    game.Get<C4LakeWallPop>("Wall")->UpdateItemMove();
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"Boot", "Rope", "Ice"}));
    game.DragBy("Rope", {0, -100});
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"Boot", "Ice", "Rope"}));
}

}  // namespace
}  // namespace Hollowmere
