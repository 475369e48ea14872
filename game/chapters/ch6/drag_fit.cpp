/*
 * Runs two drag puzzles whose pieces must be laid on their target spots. A piece knows its own
 * target and, when dropped, calls ChargeCorrect on the lock that set it up, which asks whether the
 * pieces in play are all placed. C6PRuneLock has one set of pieces and opens when that is done;
 * C6BTangramLock goes through its sets stage by stage, with m_LightIndex as the current stage, and
 * opens after the last.
 */
#include "game/chapters/ch6/drag_fit.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kHitAlpha = 0.1f;
/// What a position can be off by in float arithmetic alone, so that a piece laid at the limit counts as in place.
constexpr float kFitSlack = 0.001f;

}  // namespace

REGISTER_COMPONENT(C6BTangram);
REGISTER_COMPONENT(C6PRune);
REGISTER_COMPONENT(C6BTangramLock);
REGISTER_COMPONENT(C6PRuneLock);

void DragFitPiece::Describe(Type<DragFitPiece>& type) {
    type.Extends<DragBase>().Field<&DragFitPiece::m_RegionPos>().Field<&DragFitPiece::m_MistakeValue>();
}

void C6BTangram::Describe(Type<C6BTangram>& type) {
    type.Extends<DragFitPiece>();
}

void C6PRune::Describe(Type<C6PRune>& type) {
    type.Extends<DragFitPiece>();
}

void DragFitPiece::InitC6BTangram(DragFitLock* controller) {
    m_Controller = controller;
    // The scene holds the piece at its solved position, so that is read as the target before the
    // piece moves to its start; the other way round, the start would become the target.
    m_KeyPos = Position();
    SetPosition(m_RegionPos);
    if (Image* picture = Picture()) picture->SetHitAlpha(kHitAlpha);
    DragBase::Init();
}

const LockBase* DragFitPiece::Owner() const {
    return m_Controller;
}

void DragFitPiece::OnPointerDown(const PointerEvent&) {
    if (!m_Controller || !m_Controller->IsPlayable()) return;
    // The tint lasts until Drop calls InitColor.
    if (Image* picture = Picture()) picture->SetColor(kHeldTint);
    GetNode()->MoveToFront();
}

void DragFitPiece::Drop() {
    InitColor();
    m_Controller->ChargeCorrect();
}

bool DragFitPiece::ChargeCorrect() const {
    // Each axis is judged apart, so the fit area is a square: with m_MistakeValue 10, an offset of
    // 10, -10 is in place and 11, 0 is not.
    const Vec2 off = Position() - m_KeyPos;
    const float limit = m_MistakeValue + kFitSlack;
    return std::abs(off.x) <= limit && std::abs(off.y) <= limit;
}

void DragFitPiece::SetComplete() {
    Tweens::Move(GetNode(), m_KeyPos, kCompleteSeconds);
    // Goes to the other end of the sibling order from a held piece, so that it does not cover the
    // loose ones.
    GetNode()->SetSiblingIndex(0);
    m_Complete = true;
}

void DragFitPiece::initPoint() {
    // The flag drops at once, before the piece has travelled back.
    m_Complete = false;
    Tweens::Move(GetNode(), m_RegionPos, ReturnSeconds());
    GetNode()->SetSiblingIndex(0);
}

void DragFitPiece::InitColor() const {
    if (Image* picture = Picture()) picture->SetColor(kWhite);
}

void DragFitLock::Describe(Type<DragFitLock>& type) {
    type.Extends<LockBase>();
}

void C6BTangramLock::Describe(Type<C6BTangramLock>& type) {
    using Lock = C6BTangramLock;
    type.Extends<DragFitLock>()
        .Field<&Lock::m_Parts1>()
        .Field<&Lock::m_Parts2>()
        .Field<&Lock::m_Parts3>()
        .Field<&Lock::m_Tangrams>()
        .Field<&Lock::m_LightImage>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_MoveVaule>();
}

void C6BTangramLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Parts1, 1).AtLeast(m_Parts2, 1).AtLeast(m_Parts3, 1);
    data.Length(m_Tangrams, kStages).Length(m_LightImage, kStages).Set(m_MoveTrans);
}

const std::vector<C6BTangram*>& C6BTangramLock::GetTangramForIndex(int stage) const {
    if (stage == 0) return m_Parts1;
    if (stage == 1) return m_Parts2;
    return m_Parts3;
}

void C6BTangramLock::CloseInit() {
    // All stages are set up now, since NextStage only switches the next one on and its pieces need
    // their targets and owner by then.
    for (int stage = 0; stage < kStages; ++stage) SetUpPieces(GetTangramForIndex(stage));
    LockBase::CloseInit();
}

void C6BTangramLock::ChargeCorrect() {
    PlayEffect(kDropSound);
    if (!IsPlayable() || !AllPlaced(GetTangramForIndex(m_LightIndex))) return;
    if (m_LightIndex >= kStages - 1) return LockOpen();
    // No touches until NextStage, so that no drop can start a second change of stage during the
    // tweens.
    SetCanTouch(false);
    const int stage = m_LightIndex;
    Tweens::Fade(m_LightImage[stage], 1, kStageSeconds).OnComplete([this, stage] {
        for (C6BTangram* piece : GetTangramForIndex(stage)) piece->initPoint();
        // The distance is counted from stage 0: with m_MoveVaule 100 the target is 100 after stage
        // 0 and 200 after stage 1.
        Tweens::MoveLocalY(m_MoveTrans, m_MoveVaule * static_cast<float>(stage + 1), kStageSeconds).OnComplete([this] {
            NextStage();
        });
    });
}

void C6BTangramLock::NextStage() {
    SetCanTouch(true);
    m_Tangrams[m_LightIndex]->SetActive(false);
    // ChargeCorrect starts this only before the last stage, so the index is still in range after
    // the step.
    ++m_LightIndex;
    m_Tangrams[m_LightIndex]->SetActive(true);
}

void C6BTangramLock::LockOpen() {
    if (!CanOpen()) return;
    // Covers all the lamps, because ChargeCorrect lights none for the last stage, nor for stages
    // that a skip passes over.
    for (Image* light : m_LightImage) Tweens::Fade(light, 1, kOpenSeconds);
    LockBase::LockOpen();
}

void C6BTangramLock::LockReset() {
    LockBase::LockReset();
    // Only the current stage's pieces go back; the stage reached is kept.
    if (IsPlayable()) PutBack(GetTangramForIndex(m_LightIndex));
}

void C6PRuneLock::Describe(Type<C6PRuneLock>& type) {
    type.Extends<DragFitLock>().Field<&C6PRuneLock::m_Parts>();
}

void C6PRuneLock::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_Parts, 1);
}

void C6PRuneLock::CloseInit() {
    SetUpPieces(m_Parts);
    LockBase::CloseInit();
}

void C6PRuneLock::ChargeCorrect() {
    PlayEffect(kDropSound);
    if (AllPlaced(m_Parts)) LockOpen();
}

void C6PRuneLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // A skip has to lay the pieces itself. Tweens already running are stopped first, so that
        // they do not pull against the move to the target.
        StopPieces(m_Parts);
        for (C6PRune* piece : m_Parts) piece->SetComplete();
    }
    LockBase::LockOpen();
}

void C6PRuneLock::LockReset() {
    LockBase::LockReset();
    if (IsPlayable()) PutBack(m_Parts);
}

}  // namespace Hollowmere
