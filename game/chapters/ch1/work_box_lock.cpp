#include "game/chapters/ch1/work_box_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using enum MoveWorkBoxInfo::Way;

constexpr Color kHeldTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kLeastDrag = 5;
constexpr float kLeastLead = 20;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(M1CCWorkBoxLock);
REGISTER_COMPONENT(M1CCWorkBoxItem);

void MoveWorkBoxInfo::Describe(Type<MoveWorkBoxInfo>& type) {
    type.Field("m_CanMove", &MoveWorkBoxInfo::m_CanMove);
}

void M1CCWorkBoxLock::Describe(Type<M1CCWorkBoxLock>& type) {
    using Box = M1CCWorkBoxLock;
    type.Extends<LockBase>()
        .Field("m_MyKey", &Box::m_MyKey)
        .Field("m_Key", &Box::m_Key)
        .Field("M_BoxInfo", &Box::M_BoxInfo)
        .Field("m_PointTrans", &Box::m_PointTrans)
        .Field("m_Row", &Box::m_Row);
}

void M1CCWorkBoxLock::Check(DataCheck& check) const {
    const int cells = Count(M_BoxInfo);
    FieldCheck fields(check);
    fields.Length("m_PointTrans", m_PointTrans, cells)
        .Length("m_MyKey", m_MyKey, Count(m_Key))
        .Length("m_Triggers", m_Triggers, Count(m_Key))
        .Below("m_MyKey", m_MyKey, cells)
        .Below("m_Key", m_Key, cells)
        .Unsolved("m_Key", m_Key, m_MyKey);
    for (int cell = 0; fields && cell < cells; ++cell) {
        if (!fields.Length("m_CanMove", M_BoxInfo[cell].m_CanMove, kWays)) return;
        fields.That(Neighbour(cell, kDown) < cells && Neighbour(cell, kRight) < cells,
                    "M_BoxInfo has a move past the last cell");
    }
}

void M1CCWorkBoxLock::CloseInit() {
    LockBase::CloseInit();
    m_InitKey = m_MyKey;
    InitKey();
}

void M1CCWorkBoxLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitKey();
}

void M1CCWorkBoxLock::InitKey() {
    StopPieces(m_Triggers);
    m_IsMove = false;
    m_MyKey = m_InitKey;
    for (int i = 0; i < Count(m_Triggers); ++i) {
        SetHeld(i, false);
        m_Triggers[i]->GetNode()->SetAnchoredPosition(m_PointTrans[m_MyKey[i]]->AnchoredPosition());
    }
}

void M1CCWorkBoxLock::SetHeld(int index, bool isHeld) const {
    if (!HasBadData()) m_Triggers[index]->SetColor(isHeld && IsPlayable() ? kHeldTint : kWhite);
}

bool M1CCWorkBoxLock::IsHaveKey(int cell) const {
    return Has(m_MyKey, cell);
}

int M1CCWorkBoxLock::Neighbour(int cell, MoveWorkBoxInfo::Way way) const {
    const int steps[] = {-m_Row, m_Row, -1, 1};
    return M_BoxInfo[cell].m_CanMove[way] ? std::max(cell + steps[way], -1) : -1;
}

void M1CCWorkBoxLock::OnDrag(int index, Vec2 delta, Vec2 lead) {
    if (m_IsMove || !IsPlayable()) return;
    const int cell = m_MyKey[index];
    const float pulls[] = {delta.y, -delta.y, -delta.x, delta.x};
    const float leads[] = {lead.y, -lead.y, -lead.x, lead.x};
    int target = -1;
    // An open way sideways wins over one up or down.
    for (const MoveWorkBoxInfo::Way way : {kUp, kDown, kLeft, kRight}) {
        if (pulls[way] < kLeastDrag || leads[way] < kLeastLead) continue;
        if (M_BoxInfo[cell].m_CanMove[way]) target = Neighbour(cell, way);
    }
    if (target < 0 || IsHaveKey(target)) return;

    PlayEffect("Puzzlewood");
    m_IsMove = true;
    m_MyKey[index] = target;
    Tweens::Move(m_Triggers[index], m_PointTrans[target]->AnchoredPosition(), kMoveSeconds).OnComplete([this] {
        m_IsMove = false;
        if (m_MyKey == m_Key) LockOpen();
    });
}

void M1CCWorkBoxItem::Describe(Type<M1CCWorkBoxItem>& type) {
    type.Field("m_Index", &M1CCWorkBoxItem::m_Index).Field("m_Lock", &M1CCWorkBoxItem::m_Lock);
}

void M1CCWorkBoxItem::Check(DataCheck& check) const {
    check.Require(m_Lock && InRange(m_Lock->m_Key, m_Index), "names no block of a box");
}

void M1CCWorkBoxItem::SetHeld(bool isHeld) const {
    if (!HasBadData()) m_Lock->SetHeld(m_Index, isHeld);
}

void M1CCWorkBoxItem::OnPointerDown(const PointerEvent&) {
    if (HasBadData()) return;
    m_PressedCell = m_Lock->CellPosition(m_Index);
    SetHeld(true);
}

void M1CCWorkBoxItem::OnDrag(const PointerEvent& event) {
    if (HasBadData()) return;
    const Vec2 pointerTravel = event.CanvasPosition() - event.CanvasPressPosition();
    const Vec2 blockTravel = m_Lock->CellPosition(m_Index) - m_PressedCell;
    m_Lock->OnDrag(m_Index, event.delta, pointerTravel - blockTravel);
}

}  // namespace Hollowmere
