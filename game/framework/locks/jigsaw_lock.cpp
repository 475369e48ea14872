/*
 * Lets pieces be laid from the bag, dragged and fitted, and opens the lock when all of them are
 * fitted. The lock hands itself to each piece in `Init`, and the piece then reads its own saved
 * state. When a piece is dropped it tests its own place first, then asks the lock whether it
 * covers another's, saves where it stays and, unless refused, has the lock look at the whole
 * picture. `Open` looks again, for a picture finished while `CanOpen` was still false.
 */
#include "game/framework/locks/jigsaw_lock.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kFitSeconds = 0.1f;
constexpr float kRefuseSeconds = 0.25f;
constexpr char kRefusedSound[] = "Error";

}  // namespace

REGISTER_COMPONENT(LockJigsawBase);
REGISTER_COMPONENT(JigsawPart);

void LockJigsawBase::Describe(Type<LockJigsawBase>& type) {
    using Lock = LockJigsawBase;
    type.Extends<LockBase>().Field<&Lock::m_Parts>().Field<&Lock::m_PartName>().Field<&Lock::m_NeedSetAll>().Operation(
        "Btn_SetPart", &Lock::Btn_SetPart);
}

void LockJigsawBase::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Parts, 1).That(m_PartName, !m_NeedSetAll || !m_PartName.empty(), "is empty");
    for (int i = 0; data && i < Count(m_Parts); ++i) {
        const JigsawPart& part = *m_Parts[i];
        // Names must differ because a piece's save keys are built from its name: two alike would
        // share one position and one state.
        data.That(part.Get<Image>() && std::ranges::count(m_Parts, part.Name(), &Component::Name) == 1,
                  "m_Parts must be images with different names")
            .That(Rect{part.m_Min, part.m_Max}.Contains(part.m_RegionPos),
                  "m_RegionPos lies outside a piece's m_Min and m_Max");
        FieldCheck(check, part).Positive(part.m_MistakeValue);
    }
}

void LockJigsawBase::Init(const Strings& itemName) {
    for (int i = 0; !HasBadData() && i < Count(m_Parts); ++i) {
        // Comes before the piece's `Init`, which builds its keys from the controller's name.
        m_Parts[i]->m_Controller = this;
        m_Parts[i]->Init();
    }
    LockBase::Init(itemName);
}

// A picture that was finished before the lock could open has no piece left to move.
void LockJigsawBase::Open() {
    LockBase::Open();
    if (IsShown()) ChargeCorrect();
}

void LockJigsawBase::Btn_SetPart() {
    if (!IsPlayable()) return;
    if (!m_PartName.empty() && Screen().IsSelected(m_PartName)) {
        const auto off = std::ranges::find_if(m_Parts, [](const JigsawPart* part) { return !part->IsOnBoard(); });
        // With every piece already laid, the item is used up without placing anything.
        if (off == m_Parts.end()) return Screen().UseSelected();
        (*off)->PutOnBoard();
        if (std::ranges::all_of(m_Parts, &JigsawPart::IsOnBoard)) Screen().UseSelected();
        return;
    }
    for (int i = 0; i < Count(m_Parts); ++i) {
        // Item numbers start at 1 and indices at 0: with `m_PartName` "Shard", the item "Shard1"
        // lays `m_Parts[0]`.
        if (!Screen().IsSelected(m_PartName + std::to_string(i + 1))) continue;
        m_Parts[i]->PutOnBoard();
        return Screen().UseSelected();
    }
}

// A piece counts as complete from the drop, so the lock can open while the last one is still
// sliding into place.
void LockJigsawBase::ChargeCorrect() {
    if (CanOpen() && std::ranges::all_of(m_Parts, &JigsawPart::IsComplete)) LockOpen();
}

// Over a place means covering most of it: within a quarter of the piece's size, on both axes.
bool LockJigsawBase::IsOtherPlace(const JigsawPart& piece, Vec2 position) const {
    // For a piece of 200 by 120 the reach is 50 by 30 to either side of a place. The dragged
    // piece's size is used for every place, whatever the size of the piece that belongs there.
    const Vec2 reach = piece.GetNode()->Size() / 4.0f;
    const auto covers = [&](const JigsawPart* other) {
        return Rect::Around(other->m_RegionPos, 2.0f * reach).Contains(position);
    };
    return !covers(&piece) &&
           std::ranges::any_of(m_Parts, [&](const JigsawPart* other) { return other != &piece && covers(other); });
}

void JigsawPart::Describe(Type<JigsawPart>& type) {
    type.Extends<DragBase>()
        .Field<&JigsawPart::m_Controller>()
        .Field<&JigsawPart::m_RegionPos>()
        .Field<&JigsawPart::m_MistakeValue>();
}

// A fitted piece comes back where it was dropped, not where it then slid to.
void JigsawPart::Init() {
    LockPiece::Init();
    m_KeyName = m_Controller->Name() + Name();
    // Must be read before `IsOnBoard`, which counts a complete piece as on the board.
    m_Complete = DataMgr::IsDo(m_KeyName + "Complete");
    const bool isOnBoard = IsOnBoard();
    Get<Image>()->SetTakesTouches(isOnBoard && !m_Complete);
    if (!isOnBoard) return;
    Extension::Visiable(Get<Image>());
    // The current position is the fallback, so a piece that was never dropped stays where the
    // scene has it.
    SetPosition(
        {DataMgr::GetFloat(m_KeyName + "PosX", Position().x), DataMgr::GetFloat(m_KeyName + "PosY", Position().y)});
}

bool JigsawPart::IsOnBoard() const {
    return m_Complete || !m_Controller->m_NeedSetAll || DataMgr::IsDo("Set" + m_KeyName);
}

// Once the flag is saved `IsOnBoard` is true, and `Btn_SetPart` relies on that when it looks for
// pieces still off.
void JigsawPart::PutOnBoard() {
    DataMgr::SaveDo("Set" + m_KeyName);
    Extension::Show(Get<Image>(), !m_Complete);
    GetNode()->MoveToFront();
}

void JigsawPart::Carry(const PointerEvent& eventData) {
    LockPiece::Carry(eventData);
    GetNode()->MoveToFront();
}

// A piece left over another's place would make a wrong card look whole: it slides back to where it was lifted.
void JigsawPart::Drop() {
    // The piece's own place is tried first, so a fit is never refused for lying near a neighbour's
    // place.
    const bool refused = !ChargeCorrect() && m_Controller->IsOtherPlace(*this, Position());
    const Vec2 stays = refused ? m_GrabbedAt : Position();
    // A refused piece saves the spot it was lifted from before it slides there, so leaving during
    // the slide does not bring it back over the wrong place.
    DataMgr::SaveFloat(m_KeyName + "PosX", stays.x);
    DataMgr::SaveFloat(m_KeyName + "PosY", stays.y);
    if (refused) {
        m_Controller->PlayEffect(kRefusedSound);
        Tweens::Move(this, stays, kRefuseSeconds);
        return;
    }
    m_Controller->ChargeCorrect();
}

bool JigsawPart::ChargeCorrect() {
    // The tolerance is a square, not a circle: with `m_MistakeValue` 10 and a place at (100, 50),
    // a drop at (108, 43) fits and one at (112, 50) does not.
    if (!Rect::Around(m_RegionPos, Vec2(2 * m_MistakeValue)).Contains(Position())) return false;
    DataMgr::SaveDo(m_KeyName + "Complete");
    Get<Image>()->SetTakesTouches(false);
    Tweens::Move(this, m_RegionPos, kFitSeconds);
    m_Complete = true;
    return true;
}

}  // namespace Hollowmere
