/*
 * Checks that entering a room gets the pictures of its close-ups decoded ahead of time. It gathers
 * the textures that a closed close-up would show, enters the room without opening it, and then
 * asks a texture cache of its own whether each has been decoded. The cache needs a graphics
 * context, so an offscreen window is made first and outlives it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/gl_window.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

/// The pictures that a close-up shows as it opens.
void CollectShown(const Node& node, std::vector<TextureRef>& textures) {
    if (const Image* image = node.Get<Image>();
        image && image->IsEnabled() && image->GetSprite() && image->GetSprite()->texture)
        textures.push_back(image->GetSprite()->texture);
    for (const Node* child : node.Children()) {
        // Inactive children are left out, and so are close-ups nested in this one, which open
        // separately. The starting node itself is not tested for either, since it is a close-up
        // that has yet to open.
        if (child->IsActive() && !child->Get<PopBase>()) CollectShown(*child, textures);
    }
}

TEST(RoomOpening, ItsCloseUpsArePicturedBeforeTheyOpen) {
    GameHarness game{{.withFixtures = false}};
    const GlWindow window{"", Int2(kStageSize), GlWindow::Kind::Offscreen};
    game.OpenChapter(1);
    // Made once the chapter stands, so that only what the rooms ask for is decoded, not what loading wished for.
    TextureCache cache;
    const auto play = [&](int frames) {
        // Stepping moves only the game's time. The short sleep gives decoding real time to finish
        // between updates of the cache.
        for (int frame = 0; frame < frames; ++frame) {
            game.Step(1);
            cache.BeginFrame(1);
            cache.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };

    PopBase* locker = MissionManagerEx::Instance().m_PopsDic.Find("LockerPop");
    ASSERT_NE(locker, nullptr);
    std::vector<TextureRef> shown;
    CollectShown(*locker->GetNode(), shown);
    // With nothing gathered the loop at the end would check nothing and pass.
    ASSERT_FALSE(shown.empty());

    PanelMgr::Instance().OpenPanel(MissionManagerEx::Instance().m_PanelDic.Find("Ward"));
    play(2 * Time::kFramesPerSecond);
    // A version of 0 means that the cache has no decoded picture yet. LockerPop itself is still
    // unopened here.
    for (const TextureRef& texture : shown) EXPECT_NE(cache.VersionOf(*texture), 0u) << "not decoded before it shows";
}

}  // namespace
}  // namespace Hollowmere
