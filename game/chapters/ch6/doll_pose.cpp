/*
 * Runs a puzzle in which taps step the parts of a doll through their states until all match the
 * target. A tap goes through DollPose::Play, is stored in m_MyKey, is animated on that part, and
 * is judged by GameOver when the animation ends. m_InitKey holds the start for LockReset.
 */
#include "game/chapters/ch6/doll_pose.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/overturn_base.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6PDollLock);
REGISTER_BOARD(C6PDollLock);

std::vector<DollPose::Move> DollPose::Moves() const {
    std::vector<Move> parts;
    for (int part = 0; part < Count(states); ++part) parts.push_back(part);
    return parts;
}

void DollPose::Play(Move part) {
    if (part < 0 || part >= Count(states)) return;
    // With three states, state 2 goes to 0. The count must be above 0, which C6PDollLock::Check
    // requires.
    states[part] = (states[part] + 1) % counts[part];
}

void C6PDollLock::Describe(Type<C6PDollLock>& type) {
    using Lock = C6PDollLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_Value>()
        .Operation("ChildMove", &Lock::ChildMove);
}

void C6PDollLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int parts = Count(m_Triggers);
    data.AtLeast(m_Triggers, kShownParts).Length(m_MyKey, parts).Length(m_Key, parts).Length(m_MaxKey, parts);
    if (!data) return;
    for (int part = 0; part < parts; ++part) {
        data.Positive(m_MaxKey, static_cast<float>(m_MaxKey[part]));
        // Stops at the first bad count, as the range tests that follow compare with it.
        if (!data) return;
        data.Below(m_MyKey, m_MyKey[part], m_MaxKey[part]).Below(m_Key, m_Key[part], m_MaxKey[part]);
    }
    if (data) data.Unsolved(m_Key, m_MyKey);
}

void C6PDollLock::CloseInit() {
    // Must come before InitSprite, which copies m_InitKey back over m_MyKey and would otherwise
    // empty it at the first set-up.
    m_InitKey = m_MyKey;
    InitSprite();
    LockBase::CloseInit();
}

// Goes straight to the look of each state, with no tween: at the default -10 degrees a state, a
// limb in state 3 stands at -30.
void C6PDollLock::InitSprite() {
    m_MyKey = m_InitKey;
    for (int part = 0; part < Count(m_Triggers); ++part) {
        Image* image = m_Triggers[part];
        if (part < kShownParts)
            image->SetAlpha(IsShown(part, m_MyKey[part]) ? 1 : 0);
        else
            image->GetNode()->SetRotation(AngleOf(m_MyKey[part]));
    }
}

void C6PDollLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (index < 0 || index >= Count(m_Triggers)) return;
    // The rules play on a copy, and only the states are taken back, since a move leaves target and
    // counts alone.
    DollPose pose = Board();
    pose.Play(index);
    m_MyKey = pose.states;
    Image* image = m_Triggers[index];
    // A second tap may come while the part still moves, so the old tween is stopped before one to
    // the newer state begins.
    StopPiece(image);
    const Tween move = index < kShownParts ? Tweens::Fade(image, IsShown(index, m_MyKey[index]) ? 1 : 0, kFadeSeconds)
                                           : Tweens::Rotate(image->GetNode(), AngleOf(m_MyKey[index]), kTurnSeconds);
    move.OnComplete([this] { GameOver(); });
}

void C6PDollLock::GameOver() {
    // Looks at the stored states, which step at the tap, not at the images' alpha or angle.
    if (Board().IsSolved()) LockOpen();
}

void C6PDollLock::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    // Stopped first, or a running tween would go on changing an image after InitSprite has set it.
    StopPieces(m_Triggers);
    InitSprite();
}

void C6PDollLock::ChildMove() {
    // The close-up is shut first in either case. With no current panel, or one without an overturn
    // part, the chat is all that follows.
    Btn_Close();
    const MPanelBase* room = MPanelBase::Current();
    if (!room || !room->m_OverturnBase) {
        StartChat(kCannotTurnChat, {}, true);
        return;
    }
    room->m_OverturnBase->SetHandstand();
    room->m_OverturnBase->OnClickHandstand();
}

}  // namespace Hollowmere
