/*
 * Runs the street's cut scene and car door, the key's pop-up, and the pieces dragged about in the
 * telephone booth. The key turns when its pop-up opens, and the end of that turn calls `UseCarKey`
 * if the street is the current room. The door's state is worked out from its hotspots rather than
 * kept. Each piece saves its own place when let go, and the booth only decides which lies in
 * front.
 */
#include "game/chapters/ch2/street.h"

#include <algorithm>

#include "core/sdk/channel.h"
#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kFirstPartOver[] = "M2P1Over";
constexpr char kCutSceneSeen[] = "M2Street2CG";
/// Lets the chapter start its own music and HUD first, which the cut scene then replaces.
constexpr float kCutSceneDelay = 0.1f;
constexpr float kFadeSeconds = 1;
constexpr float kKeyTurn = 120;
constexpr float kKeyTurnSeconds = 1;
/// Below this opacity a dragged piece lets touches through.
constexpr float kPieceHitAlpha = 0.1f;

}  // namespace

REGISTER_COMPONENT(M2Street2);
REGISTER_COMPONENT(M2StreetItemMove);
REGISTER_COMPONENT(M2StreetKeyPop);
REGISTER_COMPONENT(M2StreetTelephoneBooth);

void M2Street2::Describe(Type<M2Street2>& type) {
    using Street = M2Street2;
    type.Extends<MSlidePanelBase>()
        .Field<&Street::m_CgAnim>()
        .Field<&Street::m_CarDoorImage>()
        .Field<&Street::m_CarKeyItem>()
        .Operation("SetDoorKey", &Street::SetDoorKey)
        .Operation("CGEnd", &Street::CGEnd);
}

void M2Street2::Check(DataCheck& check) const {
    MSlidePanelBase::Check(check);
    check.Require(m_CgAnim && m_CarDoorImage, "needs its cut scene and its car door");
    // `SetDoorKey` and `UseCarKey` use each hotspot without testing it for null.
    check.Require(!Has(m_CarKeyItem, nullptr), "m_CarKeyItem names a node that is no hotspot");
}

void M2Street2::Open() {
    MSlidePanelBase::Open();
    if (HasBadData()) return;
    // This channel goes without the cut scene. Both keys are saved first, so the test below finds
    // it seen, and the music and the room's follow-up, which `CGEnd` would otherwise start, are
    // started here.
    if (V_SDK::Tools::Channel() == V_SDK::ChannelID::KWZ) {
        SaveDo(kFirstPartOver);
        SaveDo(kCutSceneSeen);
        PlayBGM("P2_2");
        m_CompleteMPanelBase.RunIfDue(*this);
    }
    if (!IsDo(kCutSceneSeen)) {
        Delay(kCutSceneDelay, [this] {
            PlayBGM("AnimP2_1End");
            Screen().ShowUI(false);
        });
        m_CgAnim->SetActive(true);
        HideTopText();
    }
    // Done at every opening, since the door has no record of its own.
    SetDoorKey();
}

void M2Street2::SetDoorKey() {
    if (!m_CarDoorImage) return;
    const auto isWorked = [](const OperationItem* hotspot) { return hotspot->Value() != 0; };
    // One hotspot still at 0 keeps the door in place. An empty list counts as all worked and hides
    // it.
    if (std::ranges::all_of(m_CarKeyItem, isWorked)) m_CarDoorImage->SetActive(false);
}

void M2Street2::CGEnd() {
    if (HasBadData()) return;
    // The cut scene is switched off behind the black, and the rest waits until the black has
    // faded. A quit before then leaves the cut scene unseen, so it plays again.
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            // Both keys are saved before `RunIfDue` below, as what it starts depends on the first
            // part being over.
            SaveDo(kFirstPartOver);
            SaveDo(kCutSceneSeen);
            PlayBGM("P2_2");
            Screen().ShowUI(true);
            // What the room does once the first part is over, such as the arrival's words, starts now.
            m_CompleteMPanelBase.RunIfDue(*this);
        });
    });
}

void M2Street2::UseCarKey() {
    for (OperationItem* hotspot : m_CarKeyItem) {
        // Hotspots already worked are passed over, so using the key again does not click them a
        // second time.
        if (hotspot->Value() == 0) hotspot->OnPointerClickSave(false);
    }
    SetDoorKey();
}

void M2StreetItemMove::Describe(Type<M2StreetItemMove>& type) {
    using Piece = M2StreetItemMove;
    type.Extends<GameBase>()
        .Field<&Piece::m_ItemMoveName>()
        .Field<&Piece::minX>()
        .Field<&Piece::minY>()
        .Field<&Piece::maxX>()
        .Field<&Piece::maxY>()
        .Field<&Piece::m_EndDragCall>()
        .Field<&Piece::m_SoundName>()
        .Field<&Piece::m_IsSave>()
        .Field<&Piece::m_IsAlpha>()
        .Operation("SetAsLastSibling", &Piece::SetAsLastSibling);
}

void M2StreetItemMove::Check(DataCheck& check) const {
    // A piece named `Note` saves under `NoteX` and `NoteY`, so two pieces with one name would
    // share a place.
    FieldCheck(check, *this).That(m_ItemMoveName, !m_ItemMoveName.empty(), "names no keys to save the place under");
    // `std::clamp` in `OnDrag` is undefined when the lower bound is above the upper. Equal bounds
    // are allowed and hold the piece still on that axis.
    check.Require(minX <= maxX && minY <= maxY, "the drag bounds are empty");
}

void M2StreetItemMove::OnCreate() {
    Image* image = Get<Image>();
    if (m_IsAlpha && image) image->SetHitAlpha(kPieceHitAlpha);
    m_trans = GetNode();
    if (!m_IsSave) return;
    // The place set in the scene is the fallback for a piece that has never been saved.
    const Vec2 rest = m_trans->AnchoredPosition();
    m_trans->SetAnchoredPosition({GetFloat(m_ItemMoveName + "X", rest.x), GetFloat(m_ItemMoveName + "Y", rest.y)});
}

void M2StreetItemMove::OnBeginDrag(const PointerEvent&) {
    // Leaving here keeps `m_IsBeginTouch` false, so `OnDrag` and `OnEndDrag` ignore the rest of
    // the gesture.
    if (!m_trans || HasBadData()) return;
    SetAsLastSibling();
    m_IsBeginTouch = true;
}

void M2StreetItemMove::OnDrag(const PointerEvent& event) {
    if (!m_IsBeginTouch) return;
    // The pointer's movement comes in canvas units and the piece's place is in its parent's. Under
    // a parent scaled to 2, a movement of 10 shifts the piece by 5, which keeps it under the
    // finger.
    const Vec2 moved =
        m_trans->AnchoredPosition() + m_trans->Parent()->ToCanvas().Inverse().Vector(event.CanvasDelta());
    // Clamping at each event forgets the overshoot: with `maxX` at 100, a piece at 95 moved by 10
    // stops at 100, and moving back by 10 puts it at 90 at once.
    m_trans->SetAnchoredPosition({std::clamp<float>(moved.x, minX, maxX), std::clamp<float>(moved.y, minY, maxY)});
    if (!m_SoundName.empty()) PlayEffectNoSuccession(m_SoundName);
}

void M2StreetItemMove::OnEndDrag(const PointerEvent&) {
    // Clears the flag and reads it in one step, so an end without an accepted beginning saves
    // nothing.
    if (!std::exchange(m_IsBeginTouch, false)) return;
    const Vec2 place = m_trans->AnchoredPosition();
    SaveFloat(m_ItemMoveName + "X", place.x);
    SaveFloat(m_ItemMoveName + "Y", place.y);
    // Comes after the saves, so whatever it runs finds the new place stored.
    m_EndDragCall.Invoke();
}

void M2StreetItemMove::SetAsLastSibling() const {
    if (m_trans) m_trans->MoveToFront();
}

float M2StreetItemMove::GetPointY() const {
    // `m_trans` is set in `OnCreate`; a piece asked before that answers from its node.
    return m_trans ? m_trans->AnchoredPosition().y : GetNode()->AnchoredPosition().y;
}

void M2StreetKeyPop::Describe(Type<M2StreetKeyPop>& type) {
    type.Extends<BagPopBase>().Field<&M2StreetKeyPop::m_KeyImage>();
}

void M2StreetKeyPop::Check(DataCheck& check) const {
    FieldCheck(check, *this).Set(m_KeyImage);
}

void M2StreetKeyPop::Open() {
    BagPopBase::Open();
    // If the base did not show the pop-up, nothing turns and touch is left alone.
    if (HasBadData() || !IsShown()) return;
    // Nothing is touched while it turns, the bag included: a second opening from its slot would be taken for this one.
    Screen().SetCanUITouch(false);
    Tweens::RotateBy(m_KeyImage->GetNode(), kKeyTurn, kKeyTurnSeconds).OnComplete([] {
        Screen().SetCanUITouch(true);
        // Turned in the street, the key opens the car there.
        if (MPanelBase* room = MPanelBase::Current()) {
            // In any other room there is no street to find, and the key has only turned.
            if (auto* street = room->Get<M2Street2>()) street->UseCarKey();
        }
    });
}

void M2StreetKeyPop::Close() {
    if (HasBadData()) return BagPopBase::Close();
    Screen().SetCanUITouch(false);
    // Finishes an opening turn still under way. Cut off at 50 degrees, the turn back by 120 would
    // end at -70 instead of 0.
    Tweens::Complete(m_KeyImage->GetNode());
    Tweens::RotateBy(m_KeyImage->GetNode(), -kKeyTurn, kKeyTurnSeconds).OnComplete([this] {
        if (!m_BagItemName.empty()) Screen().PutBack(m_BagItemName);
        Screen().SetCanUITouch(true);
        // The base closes only now, so the key stays on show while it turns back. The node goes
        // last, as the steps before still use this pop-up.
        BagPopBase::Close();
        // The managers let go of it before the turn back ended.
        Destroy(GetNode());
    });
}

void M2StreetTelephoneBooth::Describe(Type<M2StreetTelephoneBooth>& type) {
    type.Extends<BagPopBase>().Field<&M2StreetTelephoneBooth::m_Move>().Operation(
        "UpdateItemMove", &M2StreetTelephoneBooth::UpdateItemMove);
}

void M2StreetTelephoneBooth::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
}

void M2StreetTelephoneBooth::UpdateItemMove() {
    // The sort calls `GetPointY` on every entry, so null ones must go first.
    std::erase(m_Move, nullptr);
    // Each piece is brought to the front in turn, so the last in the list ends on top: heights 30,
    // 80 and 50 are taken as 80, 50, 30, and the piece at 30 covers the others. Pieces of equal
    // height keep their order from the previous call.
    std::ranges::stable_sort(m_Move, std::ranges::greater{}, &M2StreetItemMove::GetPointY);
    for (const M2StreetItemMove* piece : m_Move) piece->SetAsLastSibling();
}

}  // namespace Hollowmere
