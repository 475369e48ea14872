/*
 * Turns four linked rings by drags and opens the lock when a drag ends with all of them near the
 * target angle. The ring nodes' rotations are the state in play: Board() copies them into a
 * LinkedRings value, and the rules for turning and solving work on such copies. M4SF2CircleItem
 * passes its drags with its ID to the lock, where OnDrag turns movement into CircleRotate calls
 * and OnEndDrag tests for the solution. RandomKey picks a preset and InitRotate applies it, in
 * that order.
 */
#include "game/chapters/ch4/linked_rings.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kTurnSound[] = "Push";

}  // namespace

REGISTER_COMPONENT(M4SF2CircleItem);
REGISTER_COMPONENT(M4SF2CircleRotateLock);
REGISTER_BOARD(M4SF2CircleRotateLock);

// The rules.

const std::vector<int>& LinkedRings::Linked(int ring) {
    // Ring 2 turns all four, ring 0 turns 1 and 3 as well, ring 3 turns 1 as well, and ring 1
    // turns alone. The order of rings in Solve rests on this.
    static const std::vector<int> kLinks[kRings] = {{0, 1, 3}, {1}, {2, 0, 1, 3}, {3, 1}};
    return kLinks[ring];
}

float LinkedRings::Normalized(float degrees) {
    // std::fmod keeps the sign of its input, so -56 stays -56 here and the next line makes it 304.
    const float angle = std::fmod(degrees, 360.f);
    return angle < 0 ? angle + 360 : angle;
}

bool LinkedRings::CanTurn(int ring, float degrees) const {
    return std::ranges::none_of(Linked(ring), [&](int linked) {
        const float to = angles[linked] + degrees;
        // Strict comparisons let a ring stop exactly on a bound, and a range with equal bounds
        // blocks nothing.
        return blocked[linked].first < to && to < blocked[linked].second;
    });
}

bool LinkedRings::Turn(int ring, float degrees) {
    // Tested for all linked rings before any angle changes, so a refused turn leaves the board as
    // it was.
    if (!CanTurn(ring, degrees)) return false;
    for (int linked : Linked(ring)) angles[linked] = Normalized(angles[linked] + degrees);
    return true;
}

bool LinkedRings::IsSolved() const {
    return std::ranges::all_of(angles, [&](float angle) { return std::abs(target - angle) <= tolerance; });
}

std::optional<std::vector<LinkedRings::Move>> LinkedRings::Solve() const {
    LinkedRings board = *this;
    std::vector<Move> moves;
    // A later ring in this order never moves an earlier one, so each stays at the target once it
    // is there.
    for (int ring : {2, 0, 3, 1}) {
        float left = target - board.angles[ring];
        // The margin absorbs rounding from the repeated subtraction. Turning 246 to 180 leaves
        // -66, which becomes six turns of -10 and one of -6.
        while (std::abs(left) > 0.001f) {
            const float by = std::clamp(left, -kLargestTurn, kLargestTurn);
            if (!board.Turn(ring, by)) return std::nullopt;
            moves.emplace_back(ring, by);
            left -= by;
        }
    }
    if (!board.IsSolved()) return std::nullopt;
    return moves;
}

// A ring.

void M4SF2CircleItem::Describe(Type<M4SF2CircleItem>& type) {
    type.Extends<GameBase>().Field<&M4SF2CircleItem::ID>().Field<&M4SF2CircleItem::m_Lock>();
}

void M4SF2CircleItem::OnBeginDrag(const PointerEvent& event) {
    if (m_Lock) m_Lock->OnBeginDrag(ID, event);
}

void M4SF2CircleItem::OnDrag(const PointerEvent& event) {
    if (m_Lock) m_Lock->OnDrag(ID, event);
}

void M4SF2CircleItem::OnEndDrag(const PointerEvent& event) {
    if (m_Lock) m_Lock->OnEndDrag(ID, event);
}

// The lock.

void M4SF2CircleRotateLock::Describe(Type<M4SF2CircleRotateLock>& type) {
    using Lock = M4SF2CircleRotateLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_moveTrans>()
        .Field<&Lock::m_Restrictio>()
        .Field<&Lock::m_Angle>()
        .Field<&Lock::m_Excursion>();
}

void M4SF2CircleRotateLock::Check(DataCheck& check) const {
    check.Require(Count(m_moveTrans) == LinkedRings::kRings && !Has(m_moveTrans, nullptr), "needs its four rings");
    check.Require(Count(m_Restrictio) == LinkedRings::kRings, "m_Restrictio needs a blocked range for each ring");
    check.Require(m_Excursion >= 0, "m_Excursion must not be negative");
    check.Require(Count(m_moveTrans) != LinkedRings::kRings || !Has(m_moveTrans, nullptr) || m_moveTrans[2]->Parent(),
                  "ring 2 needs a parent at the rings' centre");
}

LinkedRings M4SF2CircleRotateLock::Board() const {
    LinkedRings board{.target = static_cast<float>(m_Angle), .tolerance = static_cast<float>(m_Excursion)};
    for (int ring = 0; ring < LinkedRings::kRings; ++ring) {
        // Node rotations can lie outside 0 to 360, as CircleRotate adds to them without wrapping
        // and some presets are negative.
        board.angles[ring] = LinkedRings::Normalized(m_moveTrans[ring]->Rotation());
        board.blocked[ring] = {m_Restrictio[ring].x, m_Restrictio[ring].y};
    }
    return board;
}

std::vector<std::pair<std::string, LinkedRings>> M4SF2CircleRotateLock::Deals() const {
    std::vector<std::pair<std::string, LinkedRings>> deals;
    for (int preset = 0; preset < kPresets; ++preset) {
        LinkedRings board = Board();
        for (int ring = 0; ring < LinkedRings::kRings; ++ring)
            board.angles[ring] = LinkedRings::Normalized(kPresetAngles[preset][ring]);
        deals.emplace_back("preset " + std::to_string(preset), board);
    }
    return deals;
}

void M4SF2CircleRotateLock::CloseInit() {
    LockBase::CloseInit();
    RandomKey();
    // The drag handlers check an index against this list's size, so they ignore drags until it is
    // filled.
    m_IsMove.assign(LinkedRings::kRings, false);
    m_MyKey.assign(m_initKey.begin(), m_initKey.end());
}

void M4SF2CircleRotateLock::OpenInit() {
    for (Node* ring : m_moveTrans) ring->SetRotation(ring->Rotation() + static_cast<float>(m_Angle));
    LockBase::OpenInit();
}

void M4SF2CircleRotateLock::Open() {
    LockBase::Open();
    // InitRotate indexes all four rings unchecked, so bad data has to stop here.
    if (HasBadData()) return;
    RandomKey();
    InitRotate();
}

void M4SF2CircleRotateLock::RandomKey() {
    m_Preset = Random::Range(0, kPresets);
    LogInfo("keyIndex{}", m_Preset);
    m_initKey = kPresetAngles[m_Preset];
}

void M4SF2CircleRotateLock::InitRotate() {
    if (Value() || m_LockOpend) return;
    m_MyKey.assign(m_initKey.begin(), m_initKey.end());
    for (int ring = 0; ring < LinkedRings::kRings; ++ring) {
        // A tween still running could otherwise overwrite the rotation set next.
        Tweens::Complete(m_moveTrans[ring]);
        m_moveTrans[ring]->SetRotation(m_initKey[ring]);
    }
}

void M4SF2CircleRotateLock::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    InitRotate();
}

void M4SF2CircleRotateLock::LockOpen() {
    if (!CanOpen()) return;
    // Only a skip moves the rings to the exact target; after a solving drag they stay where the
    // player left them, within the tolerance.
    if (m_IsSkip) {
        for (Node* ring : m_moveTrans) {
            Tweens::Complete(ring);
            ring->SetRotation(static_cast<float>(m_Angle));
        }
    }
    LockBase::LockOpen();
}

void M4SF2CircleRotateLock::CircleRotate(int index, float move) {
    move = std::clamp(move, -LinkedRings::kLargestTurn, LinkedRings::kLargestTurn);
    PlayEffectNoSuccession(kTurnSound);
    if (!Board().CanTurn(index, move)) return;
    for (int ring : LinkedRings::Linked(index)) m_moveTrans[ring]->SetRotation(m_moveTrans[ring]->Rotation() + move);
}

void M4SF2CircleRotateLock::OnBeginDrag(int index, const PointerEvent&) {
    // A solved lock's rings, or one set up solved from the save, turn no more.
    if (!IsPlayable() || index < 0 || index >= Count(m_IsMove)) return;
    m_IsMove[index] = true;
}

void M4SF2CircleRotateLock::OnDrag(int index, const PointerEvent& event) {
    if (!IsPlayable() || index < 0 || index >= Count(m_IsMove) || !m_IsMove[index]) return;
    const Vec2 moved = event.delta / Screen().PointerScale();
    const float dx = moved.x, dy = moved.y;
    // Taken in the parent's frame, which does not turn with ring 2, so the signs below depend on
    // the pointer's side of the centre.
    const Vec2 at = event.LocalPosition(m_moveTrans[2]->Parent());
    // A drag to the right by 6 turns by -6 above the centre and by 6 below it. This test and the
    // next can both pass in one event, as with dx and dy at -5, and each then makes its own turn
    // of up to 10 degrees.
    if ((dx > dy + 2 && dx > 0) || (dx < 0 && dx < 2 - dy)) CircleRotate(index, at.y >= 0 ? -dx : dx);
    if ((dy > dx + 1 && dy > 0) || (dy < 0 && dy < 1 - dx)) CircleRotate(index, at.x >= 0 ? dy : -dy);
}

void M4SF2CircleRotateLock::OnEndDrag(int index, const PointerEvent&) {
    if (!IsPlayable() || index < 0 || index >= Count(m_IsMove)) return;
    m_IsMove[index] = false;
    // Tested only when a drag ends, so passing through the target on the way opens nothing.
    if (Board().IsSolved()) {
        m_IsSkip = false;
        LockOpen();
    }
}

}  // namespace Hollowmere
