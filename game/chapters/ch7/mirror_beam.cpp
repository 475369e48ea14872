/*
 * Traces a light beam from mirror to mirror and opens the lock once it has lit every mirror and
 * ended on the destination. BeamBoard is the plain model, which follows the beam and searches for
 * solutions. M7LightReflectLock draws one of two arrangements in CloseInit, copies its lists into
 * the current ones and keeps the mirrors' directions in m_MyKey. A tap, a reset or a skip changes
 * m_MyKey; InitLight then starts the line afresh and ShowLight traces, draws and tests it.
 * InitLight has to come first, because ShowLight appends its points.
 */
#include "game/chapters/ch7/mirror_beam.h"

#include <algorithm>
#include <functional>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

// Arrangements and CloseInit name the two sets of lists by hand, so a third would need changes
// there as well.
constexpr int kArrangements = 2;

}  // namespace

REGISTER_COMPONENT(M7LightReflectLock);
REGISTER_BOARD(M7LightReflectLock);

// Follows next[mirror][direction] until it leads out of range, which means that the beam has left
// the mirrors. An origin out of range gives an empty trace.
BeamBoard::Trace BeamBoard::Run() const {
    Trace trace;
    std::vector<bool> lit(next.size(), false);
    for (int at = origin; InRange(next, at);) {
        // Without this stop a closed path would go round forever. The mirror met again is not
        // listed twice: 0 to 1 to 2 and back to 1 gives lit 0, 1, 2 with isLoop set.
        if (lit[at]) {
            trace.isLoop = true;
            break;
        }
        lit[at] = true;
        trace.lit.push_back(at);
        const int direction = directions[at];
        at = InRange(next[at], direction) ? next[at][direction] : -1;
    }
    return trace;
}

// Reaching the destination early is not enough: with six mirrors all six must be lit, the
// destination last. The loop test still matters then, as the last mirror may send the beam back
// into its own path.
bool BeamBoard::IsSolved() const {
    const Trace trace = Run();
    return !trace.isLoop && Count(trace.lit) == Count(next) && trace.lit.back() == destination;
}

std::vector<BeamBoard::Move> BeamBoard::Moves() const {
    std::vector<Move> moves(next.size());
    for (int mirror = 0; mirror < Count(moves); ++mirror) moves[mirror] = mirror;
    return moves;
}

// Searches depth first along paths that light no mirror twice, and undoes each choice on the way
// back. Of the starting directions, only the origin's limits the search, since its side stays
// fixed.
std::vector<std::vector<int>> BeamBoard::Solutions() const {
    std::vector<std::vector<int>> found;
    std::vector<int> turned = directions;
    std::vector<bool> lit(next.size(), false);
    // Each mirror is reached once, so its side can be chosen as the beam gets there.
    const std::function<void(int, int)> reach = [&](int mirror, int passed) {
        lit[mirror] = true;
        const bool isOrigin = mirror == origin;
        for (int side = 0; side < maxKey; ++side) {
            if (isOrigin && side != directions[origin]) continue;
            turned[mirror] = side;
            const int onward = InRange(next[mirror], side) ? next[mirror][side] : -1;
            // passed counts the mirrors lit before this one, hence the + 1. A destination with two
            // sides that lead out yields two solutions for the same path.
            if (onward < 0) {
                if (mirror == destination && passed + 1 == Count(next)) found.push_back(turned);
            } else if (!lit[onward]) {
                reach(onward, passed + 1);
            }
        }
        // Unlit again, so that other branches can reach this mirror by another way.
        lit[mirror] = false;
        turned[mirror] = directions[mirror];
    };
    if (InRange(next, origin)) reach(origin, 0);
    return found;
}

// Uses the first solution found, which need not have the fewest taps. A tap turns one step in one
// direction: with maxKey 4, getting from 3 to 1 passes 0 and takes two taps.
std::optional<std::vector<BeamBoard::Move>> BeamBoard::Solve() const {
    const std::vector<std::vector<int>> solutions = Solutions();
    if (solutions.empty()) return std::nullopt;
    std::vector<Move> taps;
    for (int mirror = 0; mirror < Count(next); ++mirror) {
        for (int at = directions[mirror]; at != solutions[0][mirror]; at = (at + 1) % maxKey) taps.push_back(mirror);
    }
    return taps;
}

void M7LightReflectLock::Describe(Type<M7LightReflectLock>& type) {
    using Lock = M7LightReflectLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_ArrangeObejct>()
        .Field<&Lock::m_LightOut>()
        .Field<&Lock::m_moveTrans1>()
        .Field<&Lock::m_moveTrans2>()
        .Field<&Lock::m_MoveIndex>()
        .Field<&Lock::m_MoveIndex2>()
        .Field<&Lock::m_Triggers1>()
        .Field<&Lock::m_Triggers2>()
        .Field<&Lock::m_Key1>()
        .Field<&Lock::m_Key2>()
        .Field<&Lock::m_LightIn>()
        .Field<&Lock::m_OriginIndex>()
        .Field<&Lock::m_DestinationIndex>()
        .Field<&Lock::m_LightLeftUp>()
        .Field<&Lock::m_LightRightDown>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_Line>()
        .Field<&Lock::m_LightObject>();
}

void M7LightReflectLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_ArrangeObejct, kArrangements)
        .Length(m_LightOut, kArrangements)
        .Length(m_LightIn, kArrangements)
        .Length(m_OriginIndex, kArrangements)
        .Length(m_DestinationIndex, kArrangements)
        .Length(m_moveTrans1, Count(m_Key1))
        .Length(m_MoveIndex, Count(m_Key1))
        .Length(m_Triggers1, Count(m_Key1))
        .Length(m_moveTrans2, Count(m_Key2))
        .Length(m_MoveIndex2, Count(m_Key2))
        .Length(m_Triggers2, Count(m_Key2))
        .Below(m_Key1, m_MaxKey)
        .Below(m_Key2, m_MaxKey)
        .That(m_Line, m_Line != nullptr, "is missing")
        .That(m_LightLeftUp, m_LightLeftUp && m_LightRightDown, "needs both edge markers");
    // Entries 0 and 1 are read next, so the index lists must have passed their length test.
    if (!data) return;
    // The one-element spans test each index against the mirror count of its own arrangement, as
    // the two counts may differ.
    data.Below(m_OriginIndex, std::span<const int>(&m_OriginIndex[0], 1), Count(m_Key1))
        .Below(m_DestinationIndex, std::span<const int>(&m_DestinationIndex[0], 1), Count(m_Key1))
        .Below(m_OriginIndex, std::span<const int>(&m_OriginIndex[1], 1), Count(m_Key2))
        .Below(m_DestinationIndex, std::span<const int>(&m_DestinationIndex[1], 1), Count(m_Key2));
}

// Built from the scene's data alone, whatever arrangement is in play. The origin's direction of 0
// is the one that RandomKey gives it too.
std::vector<BeamBoard> M7LightReflectLock::Arrangements() const {
    std::vector<BeamBoard> boards;
    const std::vector<CustomArrays>* tables[] = {&m_MoveIndex, &m_MoveIndex2};
    for (int at = 0; at < kArrangements && at < Count(m_OriginIndex) && at < Count(m_DestinationIndex); ++at) {
        BeamBoard board;
        for (const CustomArrays& entry : *tables[at]) board.next.push_back(entry.Array);
        board.directions.assign(board.next.size(), 0);
        board.origin = m_OriginIndex[at];
        board.destination = m_DestinationIndex[at];
        // Kept at 1 or more because Solve divides by it.
        board.maxKey = std::max(m_MaxKey, 1);
        boards.push_back(std::move(board));
    }
    return boards;
}

BeamBoard M7LightReflectLock::Board() const {
    BeamBoard board;
    for (const CustomArrays& entry : m_CurrMoveIndex) board.next.push_back(entry.Array);
    board.directions = m_MyKey;
    board.origin = InRange(m_OriginIndex, m_RandomIndex) ? m_OriginIndex[m_RandomIndex] : 0;
    board.destination = InRange(m_DestinationIndex, m_RandomIndex) ? m_DestinationIndex[m_RandomIndex] : 0;
    board.maxKey = std::max(m_MaxKey, 1);
    return board;
}

// Starting from all zeros is enough here: the other mirrors' directions don't limit Solutions, so
// an arrangement that can be solved from this start can be solved from any draw.
std::vector<std::pair<std::string, BeamBoard>> M7LightReflectLock::Deals() const {
    std::vector<std::pair<std::string, BeamBoard>> deals;
    for (const BeamBoard& board : Arrangements())
        deals.emplace_back("arrangement " + std::to_string(deals.size() + 1), board);
    return deals;
}

// Copies the drawn arrangement's lists, so that the tracing and turning below work on one set
// without asking which it is.
void M7LightReflectLock::CloseInit() {
    for (Node* arrangement : m_ArrangeObejct) arrangement->SetActive(false);
    for (Node* out : m_LightOut) out->SetActive(false);
    m_RandomIndex = Random::Range(0, kArrangements);
    if (InRange(m_ArrangeObejct, m_RandomIndex)) m_ArrangeObejct[m_RandomIndex]->SetActive(true);
    if (InRange(m_LightOut, m_RandomIndex)) m_LightOut[m_RandomIndex]->SetActive(true);
    const bool isFirst = m_RandomIndex == 0;
    m_Key = isFirst ? m_Key1 : m_Key2;
    m_moveTrans = isFirst ? m_moveTrans1 : m_moveTrans2;
    m_CurrMoveIndex = isFirst ? m_MoveIndex : m_MoveIndex2;
    m_Triggers = isFirst ? m_Triggers1 : m_Triggers2;
    m_MyKey.assign(m_Key.size(), 0);
    LockBase::CloseInit();
    ComputePower();
    // RandomKey and ShowLight index the scene's lists directly, so bad data has to stop here.
    if (HasBadData()) return;
    RandomKey();
    InitLight();
    ShowLight();
}

void M7LightReflectLock::OpenInit() {
    LockBase::OpenInit();
    ComputePower();
}

void M7LightReflectLock::Open() {
    PopBase::Open();
    if (IsTouch() && m_LightObject) m_LightObject->SetActive(true);
}

// The draw is kept in m_InitKey, so that LockReset goes back to this start and not to a new one.
void M7LightReflectLock::RandomKey() {
    const int origin = m_OriginIndex[m_RandomIndex];
    for (int mirror = 0; mirror < Count(m_MyKey); ++mirror)
        m_MyKey[mirror] = mirror == origin ? 0 : Random::Range(0, std::max(m_MaxKey, 1));
    m_IsLight.assign(m_MyKey.size(), false);
    m_InitKey = m_MyKey;
    InitRotate();
}

void M7LightReflectLock::InitRotate() {
    for (int mirror = 0; mirror < Count(m_moveTrans); ++mirror) {
        // A turn still under way would carry the mirror on from the angle set here.
        Tweens::Kill(m_moveTrans[mirror]);
        // The angle is the direction times the step: with a step of 90, direction 3 stands at 270.
        m_moveTrans[mirror]->SetRotation(static_cast<float>(m_Power * m_MyKey[mirror]));
    }
}

void M7LightReflectLock::InitLight() {
    m_IsLight.assign(m_MyKey.size(), false);
    m_LinePoints.clear();
    // The line begins where the light comes in, and ShowLight counts this point when it tests for
    // a solved board.
    if (InRange(m_LightIn, m_RandomIndex)) m_LinePoints.push_back(m_LightIn[m_RandomIndex]);
}

void M7LightReflectLock::AddPoint(Vec2 point) {
    m_LinePoints.push_back(point);
}

void M7LightReflectLock::DrawLine() const {
    if (!m_Line) return;
    // The line keeps as many points as it was laid out with; those past the beam's end sit on its end.
    for (int at = 0; at < m_Line->PointCount(); ++at) {
        // With 5 beam points and a line of 8, points 5 to 7 repeat point 4. With no beam points
        // the line stays as it was.
        if (!m_LinePoints.empty()) m_Line->SetPoint(at, m_LinePoints[std::min(at, Count(m_LinePoints) - 1)]);
    }
}

// Adds a point for each lit mirror and one for the beam's end to the entry point left by
// InitLight.
void M7LightReflectLock::ShowLight(bool isSkip) {
    const BeamBoard board = Board();
    const BeamBoard::Trace trace = board.Run();
    for (const int mirror : trace.lit) {
        m_IsLight[mirror] = true;
        AddPoint(m_moveTrans[mirror]->AnchoredPosition());
    }
    const int last = trace.lit.empty() ? board.origin : trace.lit.back();
    const Vec2 from = m_moveTrans[last]->AnchoredPosition();
    if (trace.isLoop) {
        // The last lit mirror points at one already lit, so the line is drawn back to it. Run has
        // followed this same step, so the index is in range.
        const int direction = m_MyKey[last];
        AddPoint(m_moveTrans[board.next[last][direction]]->AnchoredPosition());
    } else if (last == board.destination) {
        // The beam stops on the destination, whose point is repeated so that this ending adds one
        // point like the others.
        AddPoint(from);
    } else {
        const Vec2 leftUp = m_LightLeftUp->AnchoredPosition(), rightDown = m_LightRightDown->AnchoredPosition();
        // The beam runs straight out to the edge and keeps one coordinate of the last mirror: from
        // (120, 40), with the left-up marker at y 200, direction 0 ends at (120, 200).
        switch (m_MyKey[last]) {
            case 0: AddPoint({from.x, leftUp.y}); break;
            case 1: AddPoint({rightDown.x, from.y}); break;
            case 2: AddPoint({from.x, rightDown.y}); break;
            case 3: AddPoint({leftUp.x, from.y}); break;
            default: AddPoint({1, 1}); break;
        }
    }
    DrawLine();
    // Entry, every mirror and the end make mirrors plus two, so six mirrors need eight points. A
    // loop through all of them has as many, hence its own test. isSkip keeps LockOpen, which calls
    // this on a skip, from being entered again.
    if (!isSkip && !trace.isLoop && last == board.destination && Count(m_LinePoints) == Count(m_MyKey) + 2) LockOpen();
}

void M7LightReflectLock::Btn_TriggerClick(int mirror) {
    if (!IsPlayable() || !InRange(m_moveTrans, mirror) || !InRange(m_MyKey, mirror)) return;
    LockBase::Btn_TriggerClick(mirror);
    // The direction changes at once and wraps, from 3 to 0 with m_MaxKey 4, but the beam is traced
    // when the turn ends. Until then the old line stays.
    m_MyKey[mirror] = (m_MyKey[mirror] + 1) % std::max(m_MaxKey, 1);
    Tweens::RotateBy(m_moveTrans[mirror], static_cast<float>(m_Power), kTurnSeconds).OnComplete([this] {
        InitLight();
        ShowLight();
    });
}

void M7LightReflectLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip jumps to the stored key so that the finished beam is shown. Otherwise the mirrors
    // already stand as the player solved them.
    if (m_IsSkip && !m_Key.empty()) {
        m_MyKey = m_Key;
        InitRotate();
        InitLight();
        ShowLight(true);
    }
    LockBase::LockOpen();
}

void M7LightReflectLock::LockReset() {
    // m_InitKey is empty until RandomKey has drawn a start, so before that there is nothing to go
    // back to.
    if (!IsPlayable() || m_InitKey.empty()) return;
    LockBase::LockReset();
    m_MyKey = m_InitKey;
    InitRotate();
    InitLight();
    ShowLight();
}

}  // namespace Hollowmere
