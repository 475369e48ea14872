/*
 * Turns hands in equal steps and compares their positions, kept as whole numbers in m_MyKey, with
 * the current stage's target. A tap changes the position at once and judges the stage when the
 * turn ends; a match swings the pendulum, and the end of the swing saves the stage and goes on to
 * the next or opens the lock. Set-up reads those saves to find the stage to resume. m_Power, the
 * degrees of one step, has to be computed before the hands are placed.
 */
#include "game/chapters/ch6/porch_clock.h"

#include <string>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr float kHandSeconds = 0.1f;
constexpr float kSwingDegrees = 20;
constexpr float kSwingSeconds = 0.5f;
constexpr int kWholeTurn = 360;

}  // namespace

REGISTER_COMPONENT(M6DFClockLock);

void M6DFClockLock::Describe(Type<M6DFClockLock>& type) {
    using Lock = M6DFClockLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_moveTrans>()
        .Field<&Lock::m_MainMoveTrans>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_IsObey>()
        .Field<&Lock::m_initKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_ClockImage>()
        .Field<&Lock::m_StageTip>();
}

void M6DFClockLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_moveTrans, 1).Length(m_initKey, kStages).Length(m_Key, kStages).Set(m_ClockImage);
    // Keeps the step in whole degrees: 12 positions give 30 each, while 7 would be cut to 51 and
    // fall 3 short of a turn.
    data.That(m_MaxKey, m_MaxKey > 0 && kWholeTurn % m_MaxKey == 0, "must divide 360");
    for (const auto* table : {&m_initKey, &m_Key}) {
        for (const CustomArrays& stage : *table) {
            data.That(*table, Count(stage.Array) == Count(m_moveTrans), "needs a position for every hand")
                .Below(*table, stage.Array, m_MaxKey);
        }
    }
    if (!data) return;
    for (int stage = 0; stage < kStages; ++stage) {
        data.That(m_Key, m_Key[stage].Array != m_initKey[stage].Array, "starts a stage solved");
        // The hands stay at the old target when the next stage begins, so the same target again
        // would already be met.
        if (stage > 0) data.That(m_Key, m_Key[stage].Array != m_Key[stage - 1].Array, "repeats a stage's target");
    }
}

void M6DFClockLock::ComputePower() {
    // Twelve positions make a step of -30 degrees with m_IsObey and 30 without. Zero positions
    // give no step instead of a division by zero.
    m_Power = m_MaxKey == 0 ? 0 : (m_IsObey ? -kWholeTurn : kWholeTurn) / m_MaxKey;
}

void M6DFClockLock::SetHands(const std::vector<int>& positions) const {
    for (int hand = 0; hand < Count(m_moveTrans); ++hand) {
        WithMirror(m_moveTrans, m_MainMoveTrans, hand, [&](Node* node) {
            // Without its end, which would judge the stage on hands that are being put elsewhere.
            StopPiece(node);
            node->SetRotation(static_cast<float>(positions[hand] * m_Power));
        });
    }
}

void M6DFClockLock::InitRotate() {
    m_MyKey = m_initKey[m_Index].Array;
    SetHands(m_MyKey);
}

void M6DFClockLock::OpenInit() {
    ComputePower();
    m_Index = kStages - 1;
    SetHands(m_Key[m_Index].Array);
    LockBase::OpenInit();
}

void M6DFClockLock::CloseInit() {
    ComputePower();
    m_Index = 0;
    for (int stage = 0; stage < kStages; ++stage) {
        // The highest saved stage decides: with 0 and 1 saved, play resumes at 2. With all three
        // saved m_Index is 3, one past the tables, and is brought back below.
        if (IsDo(m_OpreationName + std::to_string(stage))) m_Index = stage + 1;
    }
    LockBase::CloseInit();
    // Every stage saved while the lock was held back: the last stage stays, solved, until the lock can open.
    if (m_Index == kStages) {
        m_Index = kStages - 1;
        m_MyKey = m_Key[m_Index].Array;
        SetHands(m_MyKey);
        return;
    }
    InitRotate();
}

void M6DFClockLock::Open() {
    LockBase::Open();
    if (IsPlayable() && !m_IsAnim && IsDo(m_OpreationName + std::to_string(kStages - 1))) LockOpen();
}

void M6DFClockLock::Btn_TriggerClick(int index) {
    if (m_IsAnim || !InRange(m_moveTrans, index)) return;
    LockBase::Btn_TriggerClick(index);
    m_MyKey[index] = (m_MyKey[index] + 1) % m_MaxKey;
    if (InRange(m_MainMoveTrans, index) && m_MainMoveTrans[index])
        Tweens::RotateBy(m_MainMoveTrans[index], static_cast<float>(m_Power), kHandSeconds);
    Tweens::RotateBy(m_moveTrans[index], static_cast<float>(m_Power), kHandSeconds).OnComplete([this] {
        // Two turns that end together both see the target; the stage swings once.
        if (IsPlayable() && !m_IsAnim && IsStageDone()) DoClockAnim(m_Index + 1);
    });
}

void M6DFClockLock::DoClockAnim(int loops) {
    m_IsAnim = true;
    SetCanTouch(false);
    const auto swing = [this](float degrees) {
        return Tweens::RotateBy(m_ClockImage, degrees, kSwingSeconds).SetEase(Ease::Linear);
    };
    // The swings add up to zero, 20 - 20 - 20 + 20, so each loop of two seconds leaves the
    // pendulum where it hung.
    Sequence::Create(this)
        .AppendCallback([this] { PlayEffect("Pendule"); })
        .Append(swing(kSwingDegrees))
        .Append(swing(-kSwingDegrees))
        .AppendCallback([this] { PlayEffect("Pendule"); })
        .Append(swing(-kSwingDegrees))
        .Append(swing(kSwingDegrees))
        .SetLoops(loops)
        .OnComplete([this] {
            PlayEffect("PenduleRingBell");
            // CloseInit looks for this same key; it has to be written before m_Index moves on.
            SaveDo(m_OpreationName + std::to_string(m_Index));
            SetCanTouch(true);
            m_IsAnim = false;
            if (m_Index + 1 < kStages) {
                // m_MyKey is left alone: the next stage goes on from where the hands stand, and
                // its own start positions come in at a reset or set-up.
                ++m_Index;
                if (!m_StageTip.empty()) ShowTop(m_StageTip);
                return;
            }
            LockOpen();
        });
}

void M6DFClockLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        m_Index = kStages - 1;
        m_MyKey = m_Key[m_Index].Array;
        SetHands(m_MyKey);
    }
    LockBase::LockOpen();
}

void M6DFClockLock::LockReset() {
    if (!IsPlayable() || m_IsAnim) return;
    LockBase::LockReset();
    InitRotate();
}

}  // namespace Hollowmere
