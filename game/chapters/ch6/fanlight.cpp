/*
 * Turns a disc by dragging and fixes lamps one after another at randomly drawn angles. The drag
 * area passes its events to the lock, where a begun drag sets a flag that the moves and the let-go
 * depend on. Each move starts a short turn, and the end of that turn previews the current lamp;
 * only letting go fixes it and steps on to the next. The index of the current lamp is also the
 * number already fixed, which is why a reset can restore the lamps from it.
 */
#include "game/chapters/ch6/fanlight.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr int kSector = 120;  // each lamp's angle is drawn from its own third of the turn
constexpr int kMostLights = 3;
constexpr float kWholeTurn = 360;

}  // namespace

REGISTER_COMPONENT(M6DFDoorHeadCircleItem);
REGISTER_COMPONENT(M6DFDoorHeadLock);

void M6DFDoorHeadCircleItem::Describe(Type<M6DFDoorHeadCircleItem>& type) {
    using Item = M6DFDoorHeadCircleItem;
    type.Extends<GameBase>().Field<&Item::ID>().Field<&Item::m_Lock>();
}

void M6DFDoorHeadCircleItem::OnBeginDrag(const PointerEvent&) {
    if (m_Lock) m_Lock->OnBeginDrag();
}

void M6DFDoorHeadCircleItem::OnDrag(const PointerEvent& event) {
    if (m_Lock) m_Lock->OnDrag(ID, event);
}

void M6DFDoorHeadCircleItem::OnEndDrag(const PointerEvent&) {
    if (m_Lock) m_Lock->OnEndDrag();
}

void M6DFDoorHeadLock::Describe(Type<M6DFDoorHeadLock>& type) {
    using Lock = M6DFDoorHeadLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_moveTrans>()
        .Field<&Lock::m_LightImages>()
        .Field<&Lock::m_MainLightImages>()
        .Field<&Lock::m_LightSprite>()
        .Field<&Lock::m_Excursion>();
}

void M6DFDoorHeadLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_moveTrans).AtLeast(m_LightImages, 1).Length(m_LightSprite, 2).Positive(m_Excursion);
    // Past three lamps the thirds of the turn run out, and a fourth angle would lie beyond a whole turn.
    data.That(m_LightImages, Count(m_LightImages) <= kMostLights, "holds more than three lamps");
}

void M6DFDoorHeadLock::Light(int light, bool isLit) const {
    WithMirror(m_LightImages, m_MainLightImages, light,
               [&](Image* image) { image->SetSprite(m_LightSprite[isLit ? 0 : 1]); });
}

// fmod keeps the sign of its input, so a disc at -30 comes out as 330, and one at 750 as 30. The
// drawn angles are never negative, so the two could not be compared otherwise.
float M6DFDoorHeadLock::DiscAngle() const {
    float angle = std::fmod(m_moveTrans->Rotation(), kWholeTurn);
    return angle < 0 ? angle + kWholeTurn : angle;
}

// The lamps draw from 0 to 120, 120 to 240 and 240 to 360 in turn, which spreads the angles round
// the disc.
void M6DFDoorHeadLock::RandomKey() {
    for (int light = 0; light < Count(m_initKey); ++light)
        m_initKey[light] = Random::Range(kSector * light, kSector * light + kSector);
}

void M6DFDoorHeadLock::InitRotate() {
    // A turn still running would carry the disc away from rest after it was set to 0.
    StopPiece(m_moveTrans);
    m_moveTrans->SetRotation(0);
    for (int light = 0; light < Count(m_LightImages); ++light) Light(light, light < m_LightIndex);
}

void M6DFDoorHeadLock::OpenInit() {
    for (int light = 0; light < Count(m_LightImages); ++light) Light(light, true);
    LockBase::OpenInit();
}

void M6DFDoorHeadLock::CloseInit() {
    // RandomKey fills only the entries that exist, so the list needs its size first.
    m_initKey.assign(m_LightImages.size(), 0);
    LockBase::CloseInit();
    RandomKey();
    InitRotate();
}

// With an angle of 130 and a tolerance of 5, the disc passes from 125 to 135, both included. Once
// every lamp is fixed the index is out of range and the answer is false.
bool M6DFDoorHeadLock::IsLightRight() const {
    // As the lamps are read, the difference does not wrap round: an angle near 0 is not reached from just below 360.
    return InRange(m_initKey, m_LightIndex) &&
           std::abs(static_cast<float>(m_initKey[m_LightIndex]) - DiscAngle()) <= static_cast<float>(m_Excursion);
}

void M6DFDoorHeadLock::OnBeginDrag() {
    if (IsPlayable()) m_IsMove = true;
}

void M6DFDoorHeadLock::OnDrag(int, const PointerEvent& event) {
    if (!m_IsMove || !IsPlayable()) return;
    // The movement is brought to the canvas's scale, so the thresholds below do not depend on the
    // screen's size.
    const Vec2 delta = event.delta / UIRoot::Instance().m_screenMovescale;
    const float dx = delta.x, dy = delta.y;
    const Vec2 at = m_moveTrans->Parent()->CanvasToLocal(event.CanvasPosition());
    // The sign flips across the disc's centre so that the rim follows the hand: a move of 5 to the
    // right turns by -5 where at.y is 0 or more, and by 5 below that. The next line does the same
    // for vertical movement, with the sides left and right of the centre.
    if ((dx > dy + 2 && dx > 0) || (dx < 0 && dx + dy < 2)) CircleRotate(at.y >= 0 ? -dx : dx);
    if ((dy > dx + 1 && dy > 0) || (dy < 0 && dx + dy < 1)) CircleRotate(at.x >= 0 ? dy : -dy);
}

void M6DFDoorHeadLock::CircleRotate(float amount) {
    PlayEffectNoSuccession("Move");
    Tweens::RotateBy(m_moveTrans, amount, kTurnSeconds).OnComplete([this] {
        // Checked again here because the lock may have opened, or the last lamp been fixed, while
        // the turn was running. The light is only a preview and leaves the index alone.
        if (IsPlayable() && m_LightIndex < Count(m_LightImages)) Light(m_LightIndex, IsLightRight());
    });
}

void M6DFDoorHeadLock::OnEndDrag() {
    if (!m_IsMove) return;
    // Cleared before the playable test, so a drag that ends after play has stopped does not leave
    // the flag set.
    m_IsMove = false;
    if (!IsPlayable()) return;
    // Every lamp fixed but the opening held back by its key: tried again at every let-go.
    if (m_LightIndex >= Count(m_LightImages)) return LockOpen();
    if (!IsLightRight()) return Light(m_LightIndex, false);
    Light(m_LightIndex, true);
    if (++m_LightIndex == Count(m_LightImages)) LockOpen();
}

void M6DFDoorHeadLock::LockOpen() {
    if (!CanOpen()) return;
    for (int light = 0; light < Count(m_LightImages); ++light) Light(light, true);
    LockBase::LockOpen();
}

void M6DFDoorHeadLock::LockReset() {
    if (!IsPlayable()) return;
    // The rest of a drag under way is ignored, and the disc stays at rest until a new drag begins.
    m_IsMove = false;
    LockBase::LockReset();
    InitRotate();
}

}  // namespace Hollowmere
