#include "game/chapters/ch4/wall_star.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kOpenBaffle = 90;

}  // namespace

REGISTER_COMPONENT(C4WallStarLock);

void C4WallStarLock::Describe(Type<C4WallStarLock>& type) {
    using Lock = C4WallStarLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_RotateTans>()
        .Field<&Lock::m_BlockTrans>()
        .Field<&Lock::m_BafflingTans>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_SolvedBlock>();
}

void C4WallStarLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_RotateTans).AtLeast(m_BlockTrans, 1).Length(m_Triggers, 2);
    data.That(m_MaxKey >= 1, "m_MaxKey must be 1 or more");
    data.That(m_SolvedBlock, m_SolvedBlock.size() <= m_BlockTrans.size(),
              "has more places than m_BlockTrans has blocks");
    for (const Node* block : m_BlockTrans) {
        data.That(m_BlockTrans, !block || (block->Get<Body>() && block->Get<BoxCollider>()),
                  "needs a Body and a BoxCollider on every block");
        data.That(m_BlockTrans, !block || block->Parent() == m_RotateTans, "must be children of m_RotateTans");
    }
}

void C4WallStarLock::SetGravityScale(bool isOn) {
    m_IsFalling = isOn;
    for (Node* block : m_BlockTrans) {
        Body* body = block->Get<Body>();
        body->SetGravityScale(isOn ? 1.0f : 0.0f);
        // Without gravity a block must also stop, or what was falling drifts on through the frame.
        if (!isOn) body->Halt();
        block->Get<BoxCollider>()->SetTrigger(!isOn);
    }
}

void C4WallStarLock::CloseInit() {
    LockBase::CloseInit();
    m_Power = m_MaxKey == 0 ? 0 : -360 / m_MaxKey;
    SetGravityScale(false);
    m_InitBlock.clear();
    for (const Node* block : m_BlockTrans) m_InitBlock.push_back(block->AnchoredPosition());
}

void C4WallStarLock::OpenInit() {
    LockBase::OpenInit();
    // Solved from the save, nothing falls: the frame stands upright with the blocks where they came to rest.
    SetGravityScale(false);
    m_RotateTans->SetRotation(0);
    for (std::size_t block = 0; block < m_BlockTrans.size() && block < m_SolvedBlock.size(); ++block)
        m_BlockTrans[block]->SetAnchoredPosition(m_SolvedBlock[block]);
}

void C4WallStarLock::LockOpen() {
    if (!CanOpen()) return;
    SetGravityScale(false);
    LockBase::LockOpen();
}

void C4WallStarLock::Close() {
    LockBase::Close();
    SetGravityScale(false);
}

void C4WallStarLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || m_MaxKey <= 0 || (index != 0 && index != 1)) return;
    const bool isForward = index == 1;
    m_MyKey = isForward ? (m_MyKey + 1) % m_MaxKey : (m_MyKey + m_MaxKey - 1) % m_MaxKey;
    Tweens::RotateBy(m_RotateTans, static_cast<float>(isForward ? m_Power : -m_Power), kTurnSeconds).OnComplete([this] {
        // A turn that ends after the close-up has gone, or after the lock has opened, leaves the blocks where they are.
        if (IsShown() && IsPlayable()) SetGravityScale(true);
    });
    const float baffle = m_MyKey == 1 || m_MyKey == 2 ? kOpenBaffle : 0;
    for (const Node* piece : m_BafflingTans) Tweens::Rotate(piece, baffle, kTurnSeconds);
}

void C4WallStarLock::LockReset() {
    LockBase::LockReset();
    m_MyKey = 0;
    // A turn under way would end on a frame out of step with the orientation, and switch gravity back on.
    StopPiece(m_RotateTans);
    StopPieces(m_BafflingTans);
    for (Node* piece : m_BafflingTans) piece->SetRotation(0);
    m_RotateTans->SetRotation(0);
    for (std::size_t block = 0; block < m_BlockTrans.size() && block < m_InitBlock.size(); ++block)
        m_BlockTrans[block]->SetAnchoredPosition(m_InitBlock[block]);
    SetGravityScale(false);
}

}  // namespace Hollowmere
