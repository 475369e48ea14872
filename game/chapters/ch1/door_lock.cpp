/*
 * Turns clicks on the switches and the pointer into moves on `m_Board`, and lights the lamp of any
 * code they then spell. Both click handlers play the move, copy the board's states into `m_MyKey`,
 * redraw the piece that moved and pass the index of the spelt code to `ShowLight`. The lamp that
 * completes the set calls `LockOpen`. `m_MyKey` and `m_Board.states` must stay equal, so a reset
 * writes both.
 */
#include "game/chapters/ch1/door_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr int kStates = 3;
constexpr int kPicks = 2;
constexpr float kSwingSeconds = 0.5f;
constexpr float kLampSeconds = 1;
constexpr char kPicksMissing[] = "1_038";

}  // namespace

REGISTER_COMPONENT(M1LDoorLock);
REGISTER_BOARD(M1LDoorLock);

void M1LDoorLock::Describe(Type<M1LDoorLock>& type) {
    using Door = M1LDoorLock;
    type.Extends<LockBase>()
        .Field<&Door::m_plectrumImage>()
        .Field<&Door::m_plectrumSprite>()
        .Field<&Door::m_pointerImage>()
        .Field<&Door::m_MyKey>()
        .Field<&Door::m_Key>()
        .Field<&Door::m_lightImage>()
        .Field<&Door::m_pointerAngle>()
        .Field<&Door::m_useOperationItem>()
        .Operation("OnClickPointer", &Door::OnClickPointer)
        .Operation("InstallPick", &Door::InstallPick)
        .Operation("UsePaddleOver", &Door::UsePaddleOver);
}

void M1LDoorLock::Check(DataCheck& check) const {
    check.Require(m_plectrumImage.size() == m_Triggers.size(), "needs a switch for each trigger");
    check.Require(m_MyKey.size() == m_Triggers.size() + 1, "m_MyKey needs a state for each switch and the pointer");
    check.Require(Count(m_plectrumSprite) == kStates && Count(m_pointerAngle) == kStates && m_pointerImage,
                  "needs a pointer, three angles and three switch sprites");
    check.Require(!m_Key.empty() && m_lightImage.size() == m_Key.size(), "needs a lamp for each code");
    check.Require(Count(m_useOperationItem) == kPicks, "needs two sockets for picks");
    for (const std::string& code : m_Key) {
        // Each digit is a state that indexes the sprites or the angles, so it must stay below
        // `kStates`. With three switches a code has four digits, the last one the pointer's.
        // `Spelt` returns the first match, so the lamp of a repeated code could never be lit.
        check.Require(code.size() == m_MyKey.size() && code.find_first_not_of("012") == std::string::npos &&
                          std::ranges::count(m_Key, code) == 1,
                      "the codes must differ, and have a digit 0-2 for each entry of m_MyKey");
    }
}

void M1LDoorLock::CloseInit() {
    LockBase::CloseInit();
    m_Board = {.states = m_MyKey,
               .isReturning = std::vector<bool>(m_plectrumImage.size()),
               .codes = m_Key,
               .found = std::vector<bool>(m_Key.size())};
    m_isComplete.assign(m_Key.size(), false);
}

LeverBoard M1LDoorLock::Board() const {
    LeverBoard board = m_Board;
    // `Play` marks a code as found at once, while `m_isComplete` waits until its lamp has finished
    // fading in.
    board.found = m_isComplete;
    return board;
}

void M1LDoorLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    m_Board.Play(index);
    m_MyKey = m_Board.states;
    m_plectrumImage[index]->SetSprite(m_plectrumSprite[m_MyKey[index]]);
    ShowLight(GetEqualKeyForIndex());
}

void M1LDoorLock::OnClickPointer() {
    if (!IsPlayable()) return;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    if (!IsTouch()) return;
    ++m_TouchNumber.m_TouchCount;
    if (!IsTouch()) return;

    m_Board.Play(Count(m_MyKey) - 1);
    m_MyKey = m_Board.states;
    // Finishes a swing that is still under way, so that the new one starts from a resting angle.
    Tweens::Complete(m_pointerImage->GetNode());
    Tweens::Rotate(m_pointerImage, static_cast<float>(m_pointerAngle[m_MyKey.back()]), kSwingSeconds);
    ShowLight(GetEqualKeyForIndex());
}

void M1LDoorLock::ShowLight(int index) {
    // The index is -1 when no code is spelt, and then no lamp changes.
    if (!InRange(m_lightImage, index)) return;
    Tweens::Fade(m_lightImage[index], 1, kLampSeconds).OnComplete([this, index] {
        m_isComplete[index] = true;
        if (Has(m_isComplete, false)) return;
        // Every lamp has already faded in here, so `LockOpen` need not wait for them.
        m_IsAuto = false;
        LockOpen();
    });
}

void M1LDoorLock::LockOpen() {
    // `m_IsLightingUp` is set only once `CanOpen` agrees, and it turns away a second call made
    // during the delay below.
    if (!CanOpen() || std::exchange(m_IsLightingUp, true)) return;
    SetCanTouch(false);
    ShowImages(m_lightImage);
    const auto open = [this] {
        SetCanTouch(true);
        LockBase::LockOpen();
    };
    // When it was not solved by play, the lamps have only just been told to show, so opening waits
    // for them.
    m_IsAuto ? Delay(kLampSeconds, open) : open();
}

void M1LDoorLock::LockReset() {
    LockBase::LockReset();
    std::ranges::fill(m_MyKey, 0);
    m_Board.states = m_MyKey;
    // Levers back at 0 are on their way up again. `isPointerClockwise` and `m_isComplete` are left
    // alone on purpose.
    m_Board.isReturning.assign(m_Board.isReturning.size(), false);
    for (Image* lever : m_plectrumImage) lever->SetSprite(m_plectrumSprite[0]);
    // Stopped before it is turned, or a running swing would carry on from there.
    StopPiece(m_pointerImage);
    m_pointerImage->GetNode()->SetRotation(0);
}

void M1LDoorLock::InstallPick() {
    if (!HasBadData()) FitNextPart(m_useOperationItem, kPicksMissing);
}

}  // namespace Hollowmere
