/*
 * Plays one light's sequence per tap: the current light fades in, a tween sequence ticks the hand
 * through that light's angles, and a last callback puts the lights out, moves on to the next light
 * and saves. The tap sets m_IsAction and that last callback clears it, so two sequences never turn
 * the hand together.
 */
#include "game/chapters/ch6/pocket_watch.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kTick[] = "Clock1";
constexpr float kLightSeconds = 1;
constexpr float kTickSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(M6LRPocketWatch);

void M6LRPocketWatch::Describe(Type<M6LRPocketWatch>& type) {
    using Pop = M6LRPocketWatch;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_PointerTrans>()
        .Field<&Pop::m_Angle>()
        .Field<&Pop::m_MoveArrays>()
        .Field<&Pop::m_LightImage>()
        .Field<&Pop::m_LightIndex>()
        .Operation("OnClickSwitch", &Pop::OnClickSwitch);
}

void M6LRPocketWatch::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // One light per sequence, because the index wraps by the number of lights but also picks from
    // m_MoveArrays.
    data.Set(m_PointerTrans).AtLeast(m_MoveArrays, 1).Length(m_LightImage, Count(m_MoveArrays));
    if (!data) return;
    data.Below(m_LightIndex, Count(m_MoveArrays));
    for (const CustomArrays& sequence : m_MoveArrays) data.Below(m_MoveArrays, sequence.Array, Count(m_Angle));
}

void M6LRPocketWatch::OnClickSwitch() {
    if (m_IsAction || HasBadData()) return;
    m_IsAction = true;
    Tweens::Fade(m_LightImage[m_LightIndex], 1, kLightSeconds);
    const Sequence play = Sequence::Create(this);
    for (const int place : m_MoveArrays[m_LightIndex].Array) DOMove(play, m_Angle[place]);
    play.AppendCallback([this] {
        HideLight();
        // Advanced before the save, which names the light that plays next: with three lights,
        // light 2 wraps to 0.
        m_LightIndex = (m_LightIndex + 1) % Count(m_LightImage);
        // Written as a pattern, so that the content check sees the keys it saves.
        SaveDo(fmt::format("M6LRPocketWatch{}", m_LightIndex));
        m_IsAction = false;
    });
}

void M6LRPocketWatch::DOMove(const Sequence& sequence, int angle) {
    // Out and back add up to nothing, so the hand ends where it began; each angle takes two ticks
    // and one second.
    for (const int turn : {angle, -angle}) {
        sequence.AppendCallback([this] { PlayEffect(kTick); });
        sequence.Append(Tweens::RotateBy(m_PointerTrans, static_cast<float>(turn), kTickSeconds));
    }
}

void M6LRPocketWatch::HideLight() {
    for (Image* light : m_LightImage) Tweens::Fade(light, 0, kLightSeconds);
}

}  // namespace Hollowmere
