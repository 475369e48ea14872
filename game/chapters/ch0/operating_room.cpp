/*
 * Leads the player through a chain of steps, each of which shows a spotlight or a dialogue and
 * hands over the next step as a callback. The chain stops where the player must solve something
 * alone, and is taken up from outside through `PickUpHalfHandle`, `PickUpGetHalfHandle2` and
 * `PickUpCompoundConfirm`. No member records the current step; it lives in the pending callback
 * alone. Apart from the chain, `OnUpdate` slows or stops the room's animations while a close-up
 * covers them.
 */
#include "game/chapters/ch0/operating_room.h"

#include "engine/animation/animation_player.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

// Looked up in the bag by `PointAtSlot`; a name that matches no slot ends the chain there.
constexpr char kKey[] = "QNW_0SSS_Key";
constexpr char kHalfHandle1[] = "QNW_0SSS_HalfHandle1";
constexpr char kHalfHandle2[] = "QNW_0SSS_HalfHandle2";

// Where the guide points when the scene names no target.
constexpr Vec2 kRecorderPoint{-95, 44};
constexpr Vec2 kKeyPoint{131, 133};

/// The monitor, dimmed under a close-up, needs few pictures; the close-ups' own motion moves at 10 a second, whose
/// pictures it shares.
constexpr float kCoveredDraws = 5;
/// Under the close-up's veil the lamp's breath changes what shows of the room by a few levels of colour at most, and
/// each of its pictures draws all of that again: about one a second is enough.
constexpr float kCoveredGlowDraws = 1.25f;

// Lengths for `Pause`, which blocks input, so the dialogue that follows waits for what the player
// has just set off.
constexpr float kCabinetOpensSeconds = 2;
constexpr float kItemArrivesSeconds = 1;

}  // namespace

REGISTER_COMPONENT(QNWC0OperatingRoom);

QNWC0OperatingRoom::QNWC0OperatingRoom() : TutorialRoom(GameDataManager::NoviceGuide) {}

void QNWC0OperatingRoom::Describe(Type<QNWC0OperatingRoom>& type) {
    using Room = QNWC0OperatingRoom;
    // Names `MPanelBase`, since `TutorialRoom` in between describes no fields of its own. The
    // scene calls the operations by these strings, so renaming a method must leave them as they
    // are.
    type.Extends<MPanelBase>()
        .Field<&Room::m_RecorderTrans>()
        .Field<&Room::m_KeyTrans>()
        .Field<&Room::m_CabinetTrans>()
        .Field<&Room::m_UseKeyTrans>()
        .Field<&Room::m_HalfHandleTrans>()
        .Field<&Room::m_DisplayTrans>()
        .Field<&Room::m_BoxTrans>()
        .Field<&Room::m_HalfHandle2Trans>()
        .Field<&Room::m_Glow>()
        .Field<&Room::m_Drip>()
        .Operation("TouchText", &Room::TouchText)
        .Operation("PickUpHalfHandle", &Room::PickUpHalfHandle)
        .Operation("PickUpGetHalfHandle2", &Room::PickUpGetHalfHandle2);
}

// The first paragraph starts the chain. When the room opens again that paragraph has been seen, so
// the chain does not start a second time.
void QNWC0OperatingRoom::Open() {
    MPanelBase::Open();
    SayOnce("D0_001", [this] { PickupHint(); });
}

void QNWC0OperatingRoom::OnUpdate() {
    const bool isCovered = PopMgr::Instance().GetTopPop() != nullptr;
    if (auto* idle = GetNode()->Get<AnimationPlayer>()) idle->SetSlowRate(isCovered ? kCoveredDraws : 0);
    if (m_Glow) m_Glow->SetSlowRate(isCovered ? kCoveredGlowDraws : 0);
    // The two are equal only when the drip is in the wrong state: playing while covered, or still
    // while uncovered. So `Stop` and `Play` are called on a change, not at each update.
    if (m_Drip && isCovered == m_Drip->IsPlaying()) isCovered ? m_Drip->Stop() : m_Drip->Play();
}

double QNWC0OperatingRoom::SecondsUntilDue() const {
    return Time::kNeverDue;
}

void QNWC0OperatingRoom::PickupHint() {
    PointAtHintButton([this] { SayOnce("D0_002", [this] { PickupCloseHint(); }); });
}

void QNWC0OperatingRoom::PickupCloseHint() {
    PointAtHintClose([this] { SayOnce("D0_003", [this] { Pause([this] { PickUpOpenRecorderPop(); }); }); });
}

// Without a target from the scene the spotlight falls on a fixed point, so the chain goes on
// either way; the log tells which case it was. `PickUpGetKey` does the same.
void QNWC0OperatingRoom::PickUpOpenRecorderPop() {
    const Action next = [this] { Pause([this] { PickUpGetKey(); }); };
    if (m_RecorderTrans) return PointAt(m_RecorderTrans, "0_003", "PickUpOpenRecorderPop", next);
    Screen().PointAt("0_003", kRecorderPoint, kSpotRadius, "PickUpOpenRecorderPop", next);
    LogInfo("== m_RecorderTrans is NULL");
}

void QNWC0OperatingRoom::PickUpGetKey() {
    const Action next = [this] { SayOnce("D0_004", [this] { PickUpCloseRecorderPop(); }); };
    if (m_KeyTrans) return PointAt(m_KeyTrans, "0_004", "PickUpGetKey", next);
    LogInfo("m_KeyTrans == NULL");
    Screen().PointAt("0_004", kKeyPoint, kSpotRadius, "PickUpGetKey", next);
}

void QNWC0OperatingRoom::PickUpCloseRecorderPop() {
    PointAtPopClose([this] { PickUpOpenCabinetPop(); });
}

// The pause lets the close-up arrive before the dialogue starts, and the bag slot is pointed at
// only after that.
void QNWC0OperatingRoom::PickUpOpenCabinetPop() {
    PointAt(m_CabinetTrans, "0_006", "PickUpOpenCabinetPop",
            [this] { Pause([this] { SayOnce("D0_005", [this] { PickUpChooseKey(); }); }); });
}

void QNWC0OperatingRoom::PickUpChooseKey() {
    PointAtSlot(kKey, "0_007", [this] { PickUpUseKey(); });
}

// The chain ends with this paragraph. It goes on at `PickUpHalfHandle`, once the box of gloves has
// been moved.
void QNWC0OperatingRoom::PickUpUseKey() {
    PointAt(m_UseKeyTrans, "0_008", "PickUpUseKey", [this] { Pause([] { SayOnce("D0_006"); }, kCabinetOpensSeconds); });
}

void QNWC0OperatingRoom::PickUpHalfHandle() {
    PointAt(m_HalfHandleTrans, "0_009", "PickUpHalfHandle",
            [this] { SayOnce("D0_007", [this] { PickUpCloseCabinetPop(); }); });
}

void QNWC0OperatingRoom::PickUpCloseCabinetPop() {
    PointAtPopClose([this] { PickUpShowDisplayPop(); });
}

void QNWC0OperatingRoom::PickUpShowDisplayPop() {
    PointAt(m_DisplayTrans, "0_010", "PickUpShowDisplayPop", [this] { Pause([this] { PickUpShowBoxPop(); }); });
}

void QNWC0OperatingRoom::PickUpShowBoxPop() {
    PointAt(m_BoxTrans, "0_011", "PickUpShowBoxPop", [this] { SayOnce("D0_008", [this] { PickupHint2(); }); });
}

// Same spotlight, title and step name as the first hint; only what follows differs.
void QNWC0OperatingRoom::PickupHint2() {
    PointAtHintButton([this] { PickUpNextHint(); });
}

// The pause comes first here, because the button to point at belongs to the hint window that the
// tap before has just opened.
void QNWC0OperatingRoom::PickUpNextHint() {
    Pause([this] {
        PointAt(Screen().Find(Stage::Landmark::NextHint), "0_012", "PickUpNextHint",
                [this] { SayOnce("D0_009", [this] { PickupCloseHint2(); }); });
    });
}

// The empty action ends the chain until the code box is open.
void QNWC0OperatingRoom::PickupCloseHint2() {
    PointAtHintClose({});
}

void QNWC0OperatingRoom::PickUpGetHalfHandle2() {
    PointAt(m_HalfHandle2Trans, "0_015", "PickUpGetHalfHandle2", [this] {
        Pause([this] { SayOnce("D0_010", [this] { PickUpChooseHalfHandle2(); }); }, kItemArrivesSeconds);
    });
}

// The second half is chosen first, then the first half, and only then does the spotlight move to
// the button that combines them.
void QNWC0OperatingRoom::PickUpChooseHalfHandle2() {
    PointAtSlot(kHalfHandle2, "0_013", [this] { PickUpChooseHalfHandle(); });
}

void QNWC0OperatingRoom::PickUpChooseHalfHandle() {
    SayOnce("D0_011", [this] { PointAtSlot(kHalfHandle1, "0_014", [this] { PickUpCompound(); }); });
}

// No follow-up is given: the bag calls `PickUpCompoundConfirm` when the handle is whole.
void QNWC0OperatingRoom::PickUpCompound() {
    SayOnce("D0_012", [this] { PointAt(Screen().Find(Stage::Landmark::Compound), "0_016", "PickUpCompound"); });
}

void QNWC0OperatingRoom::PickUpCompoundConfirm() {
    PointAt(Screen().Find(Stage::Landmark::CompoundConfirm), "0_017", "PickUpCompoundConfirm", [] {
        LogInfo("完成引导");
        // This is the flag given to the constructor, so from here on `PointAt` shows nothing and
        // runs no follow-up. `SayOnce` does not pass that flag on, so the last paragraph can still
        // play.
        DataMgr::SaveDoGame(GameDataManager::NoviceGuide);
        Screen().CloseBreakButton();
        SayOnce("D0_013");
    });
}

void QNWC0OperatingRoom::PointAtHintButton(Action next) const {
    PointAt(Screen().Find(Stage::Landmark::HintButton), "0_001", "PickupHint", std::move(next));
}

void QNWC0OperatingRoom::PointAtHintClose(Action next) const {
    PointAt(Screen().Find(Stage::Landmark::HintClose), "0_002", "PickupCloseHint", std::move(next));
}

// Serves both the recorder and the cabinet, under one step name. `next` must not be empty, because
// `Pause` calls it without a check; `PointAtHintClose` can take an empty one, as it hands it
// straight to `PointAt`.
void QNWC0OperatingRoom::PointAtPopClose(Action next) const {
    PointAt(Screen().Find(Stage::Landmark::PopClose), "0_005", "PickUpClosePop",
            [this, next = std::move(next)] { Pause(next); });
}

void QNWC0OperatingRoom::PointAtSlot(std::string_view item, std::string_view title, Action next) const {
    if (const Object* slot = Screen().FindBagSlot(item)) PointAt(slot, title, "PickUpChooseItem", std::move(next));
}

}  // namespace Hollowmere
