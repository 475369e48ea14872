/*
 * Runs a lock of two independent parts, digit strips and gears on screws, that opens when both
 * match their keys. A strip's digit changes at the tap and its slide follows, while the gear
 * layout changes only when a glide ends; after either change IsOver compares both parts.
 * m_GearInitKey keeps the layout that a reset returns to. GearScrews restates the gear part as a
 * plain board of moves.
 */
#include "game/chapters/ch6/meter_box.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch6/glide.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr float kStripSeconds = 0.2f;
constexpr float kGearSeconds = 0.3f;
constexpr float kSpinSeconds = 3;
constexpr float kOpenDelay = 1;

// Gives the screw that holds a gear, or the empty screw when asked for -1. A value that is not
// there gives 0, a valid index only if the list is not empty.
int FirstOf(const std::vector<int>& screws, int gear) {
    const auto at = std::ranges::find(screws, gear);
    return at == screws.end() ? 0 : static_cast<int>(at - screws.begin());
}

}  // namespace

REGISTER_COMPONENT(M6DFSwitchBox);
REGISTER_BOARD(M6DFSwitchBox);

std::vector<GearScrews::Move> GearScrews::Moves() const {
    std::vector<Move> gears;
    for (const int gear : screws) {
        if (gear >= 0) gears.push_back(gear);
    }
    return gears;
}

void GearScrews::Play(Move gear) {
    // Without a screw, the fallback 0 of FirstOf would be out of range.
    if (screws.empty()) return;
    // With screws 1 -1 0, gear 0 swaps screws 2 and 1 and leaves 1 0 -1.
    std::swap(screws[FirstOf(screws, gear)], screws[FirstOf(screws, -1)]);
}

void M6DFSwitchBox::Describe(Type<M6DFSwitchBox>& type) {
    using Lock = M6DFSwitchBox;
    type.Extends<LockBase>()
        .Field<&Lock::m_ContentTrans>()
        .Field<&Lock::m_MainContentTrans>()
        .Field<&Lock::m_ItemSpace>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_GearImage>()
        .Field<&Lock::m_ScrewTrans>()
        .Field<&Lock::m_GearMyKey>()
        .Field<&Lock::m_GearKey>()
        .Field<&Lock::m_RotateGearTrans>()
        .Operation("Btn_GearClick", &Lock::Btn_GearClick);
}

void M6DFSwitchBox::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_ContentTrans, 1).Length(m_Key, Count(m_ContentTrans)).Length(m_Triggers, Count(m_ContentTrans));
    data.That(m_ItemSpace, m_ItemSpace != 0, "is 0").Positive(m_MaxKey).Below(m_Key, m_MaxKey);
    // One screw more than gears, so that one is empty.
    data.AtLeast(m_GearImage, 1).Length(m_ScrewTrans, Count(m_GearImage) + 1);
    data.Length(m_GearMyKey, Count(m_ScrewTrans)).Length(m_GearKey, Count(m_ScrewTrans));
    if (!data) return;
    // Every gear on one screw, and exactly one screw empty, in the start and the key.
    for (const auto* layout : {&m_GearMyKey, &m_GearKey}) {
        std::vector<int> sorted = *layout;
        std::ranges::sort(sorted);
        bool isEveryGear = sorted.front() == -1;
        // Sorted, a valid layout reads -1 0 1 2 and so on, so each gear must stand at its own
        // number plus 1.
        for (int gear = 0; gear < Count(m_GearImage); ++gear) isEveryGear = isEveryGear && sorted[gear + 1] == gear;
        data.That(*layout, isEveryGear, "must hold every gear once and -1 once");
    }
}

void M6DFSwitchBox::SetStrips(const std::vector<int>& digits) const {
    for (int strip = 0; strip < Count(m_ContentTrans); ++strip) {
        WithMirror(m_ContentTrans, m_MainContentTrans, strip, [&](Node* node) {
            StopPiece(node);
            node->SetAnchoredPosition({node->AnchoredPosition().x, m_ItemSpace * static_cast<float>(digits[strip])});
        });
    }
}

// Puts layout and pictures back together from m_GearInitKey, so a caller that wants another layout
// writes it there first.
void M6DFSwitchBox::SetGearPoint() {
    m_GearMyKey = m_GearInitKey;
    for (int screw = 0; screw < Count(m_ScrewTrans); ++screw) {
        const int gear = m_GearMyKey[screw];
        if (gear < 0) continue;
        StopPiece(m_GearImage[gear]);
        m_GearImage[gear]->GetNode()->SetCanvasPosition(m_ScrewTrans[screw]->CanvasPosition());
    }
}

void M6DFSwitchBox::OpenInit() {
    SetStrips(m_Key);
    LockBase::OpenInit();
}

void M6DFSwitchBox::CloseInit() {
    m_MyKey.assign(m_ContentTrans.size(), 0);
    LockBase::CloseInit();
    // Saved before SetGearPoint, which copies m_GearInitKey over m_GearMyKey.
    m_GearInitKey = m_GearMyKey;
    SetGearPoint();
}

void M6DFSwitchBox::Btn_TriggerClick(int index) {
    if (!IsLive() || !InRange(m_ContentTrans, index)) return;
    LockBase::Btn_TriggerClick(index);
    // With m_MaxKey 10 a 9 becomes (9 + 1) % 10 = 0. The digit counts at once, before the slide
    // ends.
    const int digit = m_MyKey[index] = (m_MyKey[index] + 1) % m_MaxKey;
    const float y = m_ItemSpace * static_cast<float>(digit);
    WithMirror(m_ContentTrans, m_MainContentTrans, index, [&](Node* node) {
        StopPiece(node);
        // Past its last digit the strip rolls up into place from below.
        if (digit == 0 && node == m_ContentTrans[index])
            node->SetAnchoredPosition({node->AnchoredPosition().x, -m_ItemSpace});
        Tweens::MoveY(node, y, kStripSeconds);
    });
    IsOver();
}

void M6DFSwitchBox::Btn_GearClick(int gear) {
    if (!IsLive() || m_IsMove || !InRange(m_GearImage, gear)) return;
    // A gear's tap does not go through LockBase::Btn_TriggerClick, so it tests the requirement and
    // refuses here.
    if (!IsNeedComplete(m_completeLastOpreationNameTouch)) {
        return Refuse(m_TouchFailChatId, m_TouchFailedChatIsSave, m_TouchFailTipsId);
    }
    PlayEffect("Puzzlewood");
    m_IsMove = true;
    SetCanTouch(false);
    // Both screws are looked up at the tap and stay right until the glide ends, since m_IsMove
    // holds off other gears and LockReset.
    const int from = FirstOf(m_GearMyKey, gear), to = FirstOf(m_GearMyKey, -1);
    Node* node = m_GearImage[gear]->GetNode();
    node->MoveToFront();
    GlideTo(node, m_ScrewTrans[to], kGearSeconds).OnComplete([this, from, to] {
        m_IsMove = false;
        SetCanTouch(true);
        std::swap(m_GearMyKey[from], m_GearMyKey[to]);
        IsOver();
    });
}

void M6DFSwitchBox::IsOver() {
    if (m_MyKey == m_Key && m_GearMyKey == m_GearKey) LockOpen();
}

void M6DFSwitchBox::LockOpen() {
    if (!CanOpen() || m_IsSpinning) return;
    if (m_IsSkip) {
        // A gear on its way is stopped without its end, which would swap two screws of the key's layout.
        if (std::exchange(m_IsMove, false)) SetCanTouch(true);
        m_MyKey = m_Key;
        SetStrips(m_Key);
        m_GearInitKey = m_GearKey;
        SetGearPoint();
    }
    PlayEffect("GearMove");
    // The box opens after the gears start; until then it takes no more taps and opens once.
    m_IsSpinning = true;
    for (int gear = 0; gear < Count(m_RotateGearTrans); ++gear) {
        // Neighbours in the list turn opposite ways, gear 0 by 360 and gear 1 by -360.
        const float turn = gear % 2 == 0 ? 360.f : -360.f;
        Tweens::RotateBy(m_RotateGearTrans[gear], turn, kSpinSeconds).SetEase(Ease::Linear).SetLoops(kEndless);
    }
    Delay(kOpenDelay, [this] { LockBase::LockOpen(); });
}

void M6DFSwitchBox::LockReset() {
    // SetGearPoint stops a glide without its end, which would leave m_IsMove set and touches off,
    // so a reset during a glide is dropped.
    if (!IsLive() || m_IsMove) return;
    LockBase::LockReset();
    SetGearPoint();
}

}  // namespace Hollowmere
