/*
 * Keeps three linked dials as positions in `m_MyKey` and turns the scene's nodes to match.
 * `SafeDials` holds the rules of a press, and both the scramble and the player's taps go through
 * it, so they cannot differ. A press does not open the safe: the handle reads the board, sends the
 * pointer up, and calls `LockOpen` from the top level. The board is solved when every position is
 * 0, while `m_Key` gives the angles of the solved look.
 */
#include "game/chapters/ch5/safe.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"

namespace Hollowmere {
namespace {

constexpr int kDials = 3;
constexpr int kLevels = 5;
// Also the last index of the level lists, one above the three levels from which the pointer falls
// back.
constexpr int kTopLevel = 4;
constexpr float kTurnSeconds = 0.1f;
constexpr float kSkipSeconds = 0.5f;
/// How long the pointer takes to rise to each level, and to fall back from it.
constexpr std::array<float, kLevels> kRiseSeconds{0, 0.5f, 1, 1.5f, 1.5f};
// The last entry is not used, because at the top level the safe opens instead of letting the
// pointer fall.
constexpr std::array<float, kLevels> kFallSeconds{0, 0.5f, 1, 1.3f, 0};

}  // namespace

REGISTER_COMPONENT(M5MRSafetyBoxLock);
REGISTER_BOARD(M5MRSafetyBoxLock);

void SafeDials::Play(Move button) {
    if (button < 0 || button >= kButtons) return;
    // In C++ the remainder of a negative number is negative or zero, so `positions` is added and
    // the remainder taken again: with 4 positions, a step back from 0 gives -1, then 3.
    for (int dial = 0; dial < kDials; ++dial)
        dials[dial] = ((dials[dial] + kTurns[button][dial]) % positions + positions) % positions;
}

bool SafeDials::IsSolved() const {
    return FirstAway() == kDials;
}

// Dials at 0, 2, 0 give 1. With all at 0 the search stops at the end, which gives 3.
int SafeDials::FirstAway() const {
    return static_cast<int>(std::ranges::find_if(dials, [](int position) { return position != 0; }) - dials.begin());
}

void M5MRSafetyBoxLock::Describe(Type<M5MRSafetyBoxLock>& type) {
    using Lock = M5MRSafetyBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_moveTrans>()
        .Field<&Lock::m_MainMoveTrans>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_IsObey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_TriangleImage>()
        .Field<&Lock::m_TrianglePointY>()
        .Operation("OnClickButton", &Lock::OnClickButton);
}

void M5MRSafetyBoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // The limit for `m_Key` is held at 1 or more even when `m_MaxKey` is zero or negative; that
    // value is reported on its own below.
    data.Length(m_Key, kDials)
        .Length(m_moveTrans, kDials)
        .Length(m_Triggers, SafeDials::kButtons)
        .Length(m_TrianglePointY, kLevels)
        .Set(m_TriangleImage)
        .Below(m_Key, std::max(m_MaxKey, 1));
    // Mirrors are optional, so a list shorter than three is accepted.
    data.That(m_MainMoveTrans, Count(m_MainMoveTrans) <= kDials, "has more dials than the lock");
    // With one position the scramble could never leave the answer.
    data.That(m_MaxKey, m_MaxKey >= 2 && 360 % m_MaxKey == 0, "must be 2 or more and divide 360");
}

void M5MRSafetyBoxLock::ComputePower() {
    // Degrees for one position, where the sign sets the direction: 4 positions give -90 or 90. The
    // division is exact because `Check` asks for a divisor of 360.
    m_Power = (m_IsObey ? -360 : 360) / m_MaxKey;
}

SafeDials M5MRSafetyBoxLock::Board() const {
    SafeDials board{.positions = m_MaxKey};
    // Before the set-up `m_MyKey` can be empty; the dials not copied then stay at 0.
    std::copy_n(m_MyKey.begin(), std::min<std::size_t>(m_MyKey.size(), kDials), board.dials.begin());
    return board;
}

void M5MRSafetyBoxLock::CloseInit() {
    // The scramble must start from the solved board. Each press can be undone, as pressing the
    // same button `m_MaxKey` times in all brings its dials round again.
    m_MyKey.assign(m_Key.size(), 0);
    ComputePower();
    LockBase::CloseInit();
    RandomRoate();
    InitRotate();
}

void M5MRSafetyBoxLock::RandomRoate() {
    // If thirty presses happen to end on the solved board, another thirty follow, so the player
    // does not start with a solved safe.
    do {
        for (int press = 0; press < kPresses; ++press) DoRotate(Random::Range(0, SafeDials::kButtons));
    } while (std::ranges::all_of(m_MyKey, [](int position) { return position == 0; }));
    m_initKey = m_MyKey;
}

// Changes the positions alone; the caller turns the nodes.
void M5MRSafetyBoxLock::DoRotate(int button) {
    SafeDials board = Board();
    board.Play(button);
    m_MyKey.assign(board.dials.begin(), board.dials.end());
}

void M5MRSafetyBoxLock::SetDials(const std::vector<int>& positions) const {
    for (int dial = 0; dial < kDials; ++dial) {
        WithMirror(m_moveTrans, m_MainMoveTrans, dial, [&](Node* node) {
            // A turn still running would go on changing the angle after it is set here.
            Tweens::Complete(node);
            node->SetRotation(static_cast<float>(positions[dial] * m_Power));
        });
    }
}

void M5MRSafetyBoxLock::InitRotate() {
    m_MyKey = m_initKey;
    SetDials(m_MyKey);
}

// Works out the angle for one position itself, since the solved look below depends on it.
void M5MRSafetyBoxLock::OpenInit() {
    ComputePower();
    // Unlike play, this adds to the angle that the scene gives a dial.
    for (int dial = 0; dial < kDials; ++dial) {
        WithMirror(m_moveTrans, m_MainMoveTrans, dial, [&](Node* node) {
            node->SetRotation(node->Rotation() + static_cast<float>(m_Key[dial] * m_Power));
        });
    }
    LockBase::OpenInit();
}

void M5MRSafetyBoxLock::Btn_TriggerClick(int button) {
    LockBase::Btn_TriggerClick(button);
    if (button < 0 || button >= SafeDials::kButtons) return;
    DoRotate(button);
    // Only the close-up's dials turn; the room's show the dials as they were laid out.
    for (int dial = 0; dial < kDials; ++dial) {
        // The turn is relative, so a dial going from position 3 to 0 moves one more step the same
        // way instead of spinning back. The first button turns dials A and C and leaves B.
        if (const int turn = SafeDials::kTurns[button][dial]; turn != 0)
            Tweens::RotateBy(m_moveTrans[dial], static_cast<float>(turn * m_Power), kTurnSeconds);
    }
}

void M5MRSafetyBoxLock::OnClickButton() {
    if (!IsPlayable() || m_IsHandle) return;
    const int away = Board().FirstAway();
    // Dials at 0, 0, 2 give 2 as the first one away, so the pointer rises to level 3. With the
    // first dial away it still rises to level 1.
    Handle(away == kDials ? kTopLevel : away + 1);
}

void M5MRSafetyBoxLock::Handle(int level) {
    // Held until the pointer is back at rest or at the top, so a second pull or a reset cannot cut
    // in.
    m_IsHandle = true;
    SetCanTouch(false);
    Tweens::MoveY(m_TriangleImage, m_TrianglePointY[level], kRiseSeconds[level]).OnComplete([this, level] {
        if (level == kTopLevel) {
            // Both are released before the lock opens, so the handle's block on input does not
            // outlast its move.
            m_IsHandle = false;
            SetCanTouch(true);
            return LockOpen();
        }
        Tweens::MoveY(m_TriangleImage, m_TrianglePointY[0], kFallSeconds[level]).OnComplete([this] {
            m_IsHandle = false;
            SetCanTouch(true);
        });
    });
}

void M5MRSafetyBoxLock::LockOpen() {
    if (!CanOpen()) return;
    // After a pull of the handle the pointer is already at the top, so only a skip has to send it
    // there.
    if (m_IsSkip) {
        // A skip while the pointer moves takes over from the handle, which would otherwise keep input blocked.
        if (std::exchange(m_IsHandle, false)) SetCanTouch(true);
        StopPiece(m_TriangleImage);
        Tweens::MoveY(m_TriangleImage, m_TrianglePointY[kTopLevel], kSkipSeconds);
    }
    // Sets the angles in the close-up and in the room alike, which brings the room's dials up to
    // date after the player's turns.
    SetDials(m_Key);
    LockBase::LockOpen();
}

void M5MRSafetyBoxLock::LockReset() {
    if (!IsPlayable() || m_IsHandle) return;
    LockBase::LockReset();
    // Restores the stored scramble rather than making a new one, so a reset gives the same puzzle
    // again.
    InitRotate();
}

}  // namespace Hollowmere
