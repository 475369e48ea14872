/*
 * Shows a ToothBoard as teeth that move and change colour. A tap changes the board at once and
 * starts the picture's move; when a rise ends, the sums are compared, and a balance goes to
 * SetComplete, which locks the raised teeth. Once all are locked, LockOpen raises the whole jaw,
 * waits and then opens the base lock. CloseInit sets up a jaw to be played, OpenInit one already
 * open.
 */
#include "game/chapters/ch1/tooth_lock.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

// A locked tooth is greyed, but its number still reads.
constexpr Color kLockedTint{0.74f, 0.74f, 0.74f, 1};
constexpr float kMoveSeconds = 0.3f;
constexpr float kGapeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M1CToothPop);
REGISTER_BOARD(M1CToothPop);

void M1CToothPop::Describe(Type<M1CToothPop>& type) {
    type.Extends<LockBase>()
        .Field<&M1CToothPop::m_Key>()
        .Field<&M1CToothPop::m_ToothImage>()
        .Field<&M1CToothPop::m_Move>()
        .Operation("Complete", &M1CToothPop::Complete);
}

void M1CToothPop::Check(DataCheck& check) const {
    // Upper teeth fill the first ten indices, so an eleventh is needed for the lower row to have
    // any.
    FieldCheck(check, *this)
        .AtLeast(m_Key, ToothBoard::kUpperTeeth + 1)
        .Length(m_ToothImage, Count(m_Key))
        .Length(m_Triggers, Count(m_Key));
}

void M1CToothPop::InitPoint() {
    for (const Image* tooth : m_ToothImage) m_TouchPoint.push_back(tooth->GetNode()->AnchoredPosition());
    m_Board = ToothBoard(m_Key);
}

void M1CToothPop::CloseInit() {
    LockBase::CloseInit();
    InitPoint();
}

void M1CToothPop::OpenInit() {
    LockBase::OpenInit();
    // The resting points must be read before the loop moves the teeth, since RaisedHeight measures
    // from them.
    InitPoint();
    for (int i = 0; i < Count(m_ToothImage); ++i) {
        Extension::SetY(m_ToothImage[i]->GetNode(), RaisedHeight(i));
        m_ToothImage[i]->SetColor(kLockedTint);
    }
}

float M1CToothPop::RaisedHeight(int tooth) const {
    // The rows part in opposite directions: with m_Move at 30 and a rest at 100, an upper tooth
    // goes to 130 and a lower one to 70.
    return m_TouchPoint[tooth].y + static_cast<float>(ToothBoard::IsUpper(tooth) ? m_Move : -m_Move);
}

void M1CToothPop::Lower(int tooth) const {
    Tweens::MoveY(m_ToothImage[tooth], m_TouchPoint[tooth].y, kMoveSeconds);
}

// The sums are compared only when a tooth has risen, never when one is let down.
void M1CToothPop::Btn_TriggerClick(int index) {
    if (m_IsGaping || m_Board.IsLocked(index)) return;
    LockBase::Btn_TriggerClick(index);
    if (m_Board.IsRaised(index)) {
        m_Board.Lower(index);
        return Lower(index);
    }
    // A third tooth in a row pushes out the earliest one; the board has dropped it already, and
    // its picture must follow.
    if (const std::optional<int> displaced = m_Board.Raise(index)) Lower(*displaced);
    LogInfo("Tooth {} rests at {} and moves by {}", index, m_TouchPoint[index].y,
            RaisedHeight(index) - m_TouchPoint[index].y);
    Tweens::MoveY(m_ToothImage[index], RaisedHeight(index), kMoveSeconds).OnComplete([this] {
        // Reads the board as it stands when the move ends, so teeth tapped meanwhile count too. If
        // another rise has already locked the balance, nothing is raised, the sums are 0 and
        // SetComplete does not run twice.
        if (m_Board.IsBalanced()) SetComplete();
    });
}

void M1CToothPop::SetComplete() {
    PlayEffect("Put");
    for (const int tooth : m_Board.LockRaised()) m_ToothImage[tooth]->SetColor(kLockedTint);
    if (!m_Board.IsSolved()) return;
    m_IsSkip = false;
    LockOpen();
}

void M1CToothPop::LockOpen() {
    // CanOpen comes first, so a refused call leaves m_IsGaping unset. The exchange then lets one
    // call through and turns away repeats during the wait.
    if (!CanOpen() || std::exchange(m_IsGaping, true)) return;
    SetCanTouch(false);
    // Moves still under way are stopped before every tooth, locked or not, is sent to its raised
    // height.
    StopPieces(m_ToothImage);
    for (int i = 0; i < Count(m_ToothImage); ++i) {
        Tweens::MoveY(m_ToothImage[i], RaisedHeight(i), kMoveSeconds);
        m_ToothImage[i]->SetColor(kLockedTint);
    }
    // The wait of 1 second outlasts the 0.3 second move, so the jaw is seen open before the base
    // lock takes over.
    Delay(kGapeSeconds, [this] {
        SetCanTouch(true);
        LockBase::LockOpen();
    });
}

void M1CToothPop::LockReset() {
    if (!IsPlayable() || m_IsGaping) return;
    LockBase::LockReset();
    StopPieces(m_ToothImage);
    // A new board forgets locked teeth as well as raised ones, so the loop puts every tooth back
    // at rest and in white.
    m_Board = ToothBoard(m_Key);
    for (int i = 0; i < Count(m_ToothImage); ++i) {
        m_ToothImage[i]->GetNode()->SetAnchoredPosition(m_TouchPoint[i]);
        m_ToothImage[i]->SetColor(kWhite);
    }
}

}  // namespace Hollowmere
