/*
 * Gives feedback for touches and sets up touch areas. ColorButton notes the colours of its subtree
 * once at start, greys them on press and puts them back by position on release, so the nodes below
 * it must keep their order in between. ScaleButton tweens a node's size instead, and the last two
 * components adjust an image or a collider once at start.
 */
#include "game/windows/widgets/buttons.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Hollowmere {
namespace {

constexpr Color kPressedGrey{0.6f, 0.6f, 0.6f};
constexpr float kLeastTouchableAlpha = 0.1f;

/// For each node in tree order: its image, else its text, else null.
std::vector<Graphic*> Faces(const Node* node) {
    Graphic* image = node->Get<Image>();
    // A null keeps the place of a node with neither, so indices match nodes and not just the
    // coloured ones.
    std::vector<Graphic*> faces{image ? image : node->Get<Text>()};
    for (const Node* child : node->Children()) std::ranges::copy(Faces(child), std::back_inserter(faces));
    return faces;
}

void SetColorKeepingAlpha(Graphic* face, Color color) {
    // The alpha is taken from the face as it is now, so a fade that runs during the press is not
    // undone.
    if (face) face->SetColor(color.WithAlpha(face->Alpha()));
}

}  // namespace

REGISTER_COMPONENT(ColorButton);

void ColorButton::OnStart() {
    // White only fills the place of a node without a face; it is never applied while the node
    // stays without one.
    for (const Graphic* face : Faces(GetNode())) m_initColor.push_back(face ? face->GetColor() : kWhite);
}

void ColorButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    for (Graphic* face : Faces(GetNode())) SetColorKeepingAlpha(face, kPressedGrey);
}

void ColorButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    const std::vector<Graphic*> faces = Faces(GetNode());
    // The smaller size bounds the loop, since nodes may have been added or removed since the
    // start.
    for (std::size_t i = 0; i < std::min(faces.size(), m_initColor.size()); ++i)
        SetColorKeepingAlpha(faces[i], m_initColor[i]);
}

REGISTER_COMPONENT(ScaleButton);

void ScaleButton::Describe(Type<ScaleButton>& type) {
    type.Extends<Button>()
        .Field<&ScaleButton::m_Trans>()
        .Field<&ScaleButton::m_ScaleVec>()
        .Field<&ScaleButton::times>();
}

void ScaleButton::OnPointerDown(const PointerEvent& event) {
    ScaleTo(m_ScaleVec);
    Button::OnPointerDown(event);
}

void ScaleButton::OnPointerUp(const PointerEvent& event) {
    // The release goes to a scale of 1, not to the one before the press, so the node should rest
    // at 1.
    ScaleTo(Vec2(1));
    Button::OnPointerUp(event);
}

void ScaleButton::ScaleTo(Vec2 scale) const {
    const Node* node = m_Trans ? m_Trans : GetNode();
    // Finishes the earlier tween first, so that a quick tap doesn't leave the shrinking and the
    // growing at work on one node.
    Tweens::Complete(node);
    Tweens::Scale(node, scale, times);
}

REGISTER_COMPONENT(IrregularButton);

void IrregularButton::OnStart() {
    if (Image* image = Get<Image>()) image->SetHitAlpha(kLeastTouchableAlpha);
}

REGISTER_COMPONENT(ColliderAuto);

void ColliderAuto::Describe(Type<ColliderAuto>& type) {
    type.Field<&ColliderAuto::m_Excursion>();
}

void ColliderAuto::OnStart() {
    // The margin is the total for each axis: a node of 200 by 100 with an excursion of 20 by 10
    // gets a box of 180 by 90. Later changes of size are not followed.
    if (BoxCollider* box = Get<BoxCollider>()) box->SetSize(GetNode()->Size() - m_Excursion);
}

}  // namespace Hollowmere
