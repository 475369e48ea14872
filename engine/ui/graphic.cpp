/*
 * Lists what a scene can set on graphics and outlines, and works out whether and where a graphic
 * takes touches.
 */
#include "engine/ui/graphic.h"

#include "engine/input/pointer.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::m_Color)
        .Field("alpha", [](Graphic& graphic, const SceneValue& value) { Read(value, graphic.m_Color.a); })
        .Field("material", &Graphic::m_Material)
        .Field("touch", &Graphic::m_TakesTouches)
        .Field("touchPadding", &Graphic::m_TouchPadding)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetTakesTouches", &Graphic::SetTakesTouches);
}

bool Graphic::TakesTouches() const {
    // A setting once made wins either way, so false holds even on a node with a handler. Until
    // then the node is asked afresh at each call.
    return m_TakesTouches ? *m_TakesTouches : HasPointerHandler(GetNode());
}

Rect Graphic::TouchRect() const {
    const Rect rect = GetNode()->LocalRect();
    // The padding counts on both sides: a rectangle of 100 by 40 with a padding of (10, 5) takes
    // touches over 120 by 50.
    return {rect.min - m_TouchPadding, rect.max + m_TouchPadding};
}

REGISTER_COMPONENT(Outline);
void Outline::Describe(Type<Outline>& type) {
    type.Field("color", &Outline::m_Color).Field("width", &Outline::m_Width);
}

}  // namespace Engine
