/*
 * Keeps an image stretched between two nodes as they move, and registers a second component with a
 * hiding operation. OnStart prepares the line's node once; OnUpdate then places, sizes and turns
 * it from the points' present positions. Both stop early on bad data, because they use the node
 * pointers untested.
 */
#include "core/ui/small_components.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(DrawLineUseImage);
REGISTER_COMPONENT(HidePanel);

void DrawLineUseImage::Describe(Engine::Type<DrawLineUseImage>& type) {
    type.Field<&DrawLineUseImage::lineWidth>()
        .Field<&DrawLineUseImage::Point1>()
        .Field<&DrawLineUseImage::Point2>()
        .Field<&DrawLineUseImage::Line>()
        .Field<&DrawLineUseImage::SetParent>();
}

void DrawLineUseImage::Check(Engine::DataCheck& check) const {
    check.Require(Point1 && Point2, "a line needs Point1 and Point2");
    check.Require(Line && Line->Get<Engine::Image>(), "Line must be a node with an image");
}

void DrawLineUseImage::OnStart() {
    if (HasBadData()) return;
    // With the pivot in the middle of the left edge, the line starts at Point1 and turns about it.
    Line->SetPivot({0, .5f});
    Line->SetScale(1.f);
    Line->Get<Engine::Image>()->SetTakesTouches(false);
    if (SetParent) Line->SetParent(GetNode());
    Line->SetSize({0, 0});
}

void DrawLineUseImage::OnUpdate() {
    if (HasBadData()) return;
    Line->SetCanvasPosition(Point1->CanvasPosition());
    // Anchored positions can be compared only under one parent; place and angle use canvas
    // positions instead.
    Line->SetSize({Engine::Distance(Point1->AnchoredPosition(), Point2->AnchoredPosition()), lineWidth});
    Line->SetRotation(Engine::AngleOf(Point2->CanvasPosition() - Point1->CanvasPosition()));
}

void HidePanel::Describe(Engine::Type<HidePanel>& type) {
    type.Operation("DeActive", &HidePanel::DeActive);
}
