#include "game/framework/waits_under_close_up.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {
namespace {

/// Where the pictures on the node and below it lie on the canvas, with the node's own rectangle when `isHolder`; none
/// while nothing of it shows.
std::optional<Rect> DrawnBounds(const Node* node, bool isHolder) {
    if (!node->IsActiveInTree()) return std::nullopt;
    std::optional<Rect> drawn;
    if (const Graphic* graphic = node->Get<Graphic>(); isHolder || (graphic && graphic->IsEnabled())) {
        const Rect own = node->CanvasBounds();
        if (!own.IsEmpty()) drawn = own;
    }
    for (const Node* child : node->Children()) {
        const std::optional<Rect> below = DrawnBounds(child, false);
        if (!below) continue;
        drawn = drawn ? drawn->Including(below->min).Including(below->max) : *below;
    }
    return drawn;
}

bool Holds(const Rect& board, const Rect& drawn) {
    return board.Contains(drawn.min) && board.Contains(drawn.max);
}

}  // namespace

REGISTER_COMPONENT(WaitsUnderCloseUp);

void WaitsUnderCloseUp::Describe(Type<WaitsUnderCloseUp>& type) {
    type.Extends<GameBase>();
}

void WaitsUnderCloseUp::Check(DataCheck& check) const {
    check.Require(GetNode()->GetInChildren<Animator>() || GetNode()->GetInChildren<Particles>(),
                  "needs a clip or a stream of particles on its node or below it to hold");
}

void WaitsUnderCloseUp::OnStart() {
    for (Animator* animator : GetNode()->GetAllInChildren<Animator>()) m_Clips.push_back({animator, animator->Speed()});
    m_Streams = GetNode()->GetAllInChildren<Particles>();
}

void WaitsUnderCloseUp::OnUpdate() {
    if (m_Clips.empty() && m_Streams.empty()) return;
    const bool isCovered = IsCovered();
    if (isCovered != m_IsWaiting) Hold(isCovered);
}

bool WaitsUnderCloseUp::IsCovered() const {
    const Node* node = GetNode();
    const PopBase* framed = PopMgr::Instance().GetTopPop();
    const PopBase* bagPop = BagPopMgr::Instance().GetTopPop();
    // A clip inside the open close-up is what the player looks at.
    if (framed && node->IsWithin(framed->GetNode())) framed = nullptr;
    if (bagPop && node->IsWithin(bagPop->GetNode())) bagPop = nullptr;
    if (!framed && !bagPop) return false;
    const std::optional<Rect> drawn = DrawnBounds(node, true);
    if (!drawn) return false;
    // What the zoomed scene puts beyond the screen's edge nobody sees either.
    const Rect seen = drawn->Intersection(Rect::Around({0, 0}, UIRoot::Instance().m_FullScreenSize));
    if (seen.IsEmpty()) return true;
    // A framed close-up hides what lies within its frame; one with none, and those that the bag opens on a layer of
    // their own, hide what lies within their board.
    if (framed) {
        const std::optional<Rect> frame = PopMgr::Instance().FrameBounds();
        if (Holds(frame ? *frame : framed->GetNode()->CanvasBounds(), seen)) return true;
    }
    return bagPop && Holds(bagPop->GetNode()->CanvasBounds(), seen);
}

void WaitsUnderCloseUp::Hold(bool isCovered) {
    m_IsWaiting = isCovered;
    for (Clip& clip : m_Clips) {
        // Whatever speed the scene gave it since is the one it goes on at.
        if (isCovered) clip.speed = clip.animator->Speed();
        clip.animator->SetSpeed(isCovered ? 0 : clip.speed);
    }
    // A stream has no speed: it stops and, in sight again, falls afresh as it does when it is first shown. Only one
    // that flowed when covered comes back.
    if (!isCovered) {
        for (Particles* stream : m_Stopped) stream->SetEnabled(true);
        m_Stopped.clear();
        return;
    }
    for (Particles* stream : m_Streams) {
        if (!stream->IsEnabled() || !stream->IsPlaying()) continue;
        m_Stopped.push_back(stream);
        stream->SetEnabled(false);
    }
}

}  // namespace Hollowmere
