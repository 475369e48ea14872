/*
 * Follows a finger over dots and draws the segments between them, none of them twice. OnBeginDrag
 * opens a stroke, OnDrag starts it on the first dot touched and extends it along undrawn segments,
 * and OnEndDrag clears it. LineList holds the drawn segments and m_MoveIndex the dot reached.
 * OneStroke expresses the same rules as a board of moves, and the lock borrows its segment search.
 */
#include "game/chapters/ch6/one_stroke.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6PDrawLineLock);
REGISTER_BOARD(C6PDrawLineLock);

// A stroke not yet started has a = -1 and finds nothing. Segments have no direction: 3 and 1 find
// the one stored as 1, 3. Of several between the same dots, only the first is found.
int OneStroke::SegmentBetween(int a, int b) const {
    if (a < 0) return -1;
    for (int segment = 0; segment < Count(segments); ++segment) {
        const auto [p, q] = segments[segment];
        if ((p == a && q == b) || (p == b && q == a)) return segment;
    }
    return -1;
}

std::vector<OneStroke::Move> OneStroke::Moves() const {
    std::vector<Move> moves;
    for (int dot = 0; dot < dots; ++dot) {
        if (at < 0) {
            // Any dot may start the stroke; the start draws nothing, hence segment -1.
            moves.push_back({-1, dot});
            continue;
        }
        // A finger that comes to a dot takes the first segment to it, drawn or not.
        const int segment = SegmentBetween(at, dot);
        if (segment >= 0 && !drawn[segment]) moves.push_back({segment, dot});
    }
    return moves;
}

void OneStroke::Play(const Move& move) {
    if (move.segment >= 0) drawn[move.segment] = true;
    at = move.dot;
}

bool OneStroke::IsSolved() const {
    // all_of is true for an empty list, so a figure without segments needs its own test to count
    // as unsolved.
    return !drawn.empty() && std::ranges::all_of(drawn, [](bool isDrawn) { return isDrawn; });
}

void C6PDrawLineLock::Describe(Type<C6PDrawLineLock>& type) {
    using Lock = C6PDrawLineLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Trans>()
        .Field<&Lock::m_LightImage>()
        .Field<&Lock::m_LinesImage>()
        .Field<&Lock::m_MoveArray>()
        .Operation("ShowLight", &Lock::ShowLight)
        .Operation("HideAllLight", &Lock::HideAllLight);
}

void C6PDrawLineLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_Trans).AtLeast(m_LightImage, 2).AtLeast(m_MoveArray, 1).Length(m_LinesImage, Count(m_MoveArray));
    for (const CustomArrays& segment : m_MoveArray) {
        data.That(m_MoveArray, Count(segment.Array) == 2, "needs two dots a segment");
        // Stops before Array[0] and Array[1] are read from a segment of another length.
        if (!data) return;
        data.Below(m_MoveArray, std::span<const int>(segment.Array), Count(m_LightImage));
        data.That(m_MoveArray, segment.Array[0] != segment.Array[1], "joins a dot to itself");
    }
}

OneStroke C6PDrawLineLock::Board() const {
    OneStroke figure{.dots = Count(m_LightImage)};
    for (const CustomArrays& segment : m_MoveArray) figure.segments.push_back({segment.Array[0], segment.Array[1]});
    figure.drawn.assign(figure.segments.size(), false);
    return figure;
}

int C6PDrawLineLock::GetPosIndex(const PointerEvent& event) const {
    const Vec2 point = event.LocalPosition(m_Trans);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return -1;
    for (int dot = 0; dot < Count(m_LightImage); ++dot) {
        const Vec2 place = DotPlace(dot);
        // The bounds are exclusive: a dot at 100, 50 is touched from 119, 31 but not from 120, 50.
        // With two dots in reach, the lower index wins.
        if (std::abs(point.x - place.x) < kReach && std::abs(point.y - place.y) < kReach) return dot;
    }
    return -1;
}

int C6PDrawLineLock::IsConnectLineIndex(int a, int b) const {
    return Board().SegmentBetween(a, b);
}

void C6PDrawLineLock::ShowLight(int dot) {
    if (dot < 0 || dot >= Count(m_LightImage)) return;
    Tweens::Fade(m_LightImage[dot], 1, kShowSeconds);
}

void C6PDrawLineLock::HideAllLight() {
    for (Image* light : m_LightImage) Tweens::Fade(light, 0, kShowSeconds);
}

void C6PDrawLineLock::FadeAll(float alpha, float seconds) const {
    for (Image* light : m_LightImage) Tweens::Fade(light, alpha, seconds);
    for (Image* line : m_LinesImage) Tweens::Fade(line, alpha, seconds);
}

void C6PDrawLineLock::OnBeginDrag(const PointerEvent& event) {
    if (!IsPlayable()) return;
    if (const int dot = GetPosIndex(event); dot >= 0) Tweens::Fade(m_LightImage[dot], 1, kFadeSeconds);
    // The stroke opens even off the dots; m_MoveIndex stays -1 until OnDrag meets one.
    m_StartDraw = true;
}

void C6PDrawLineLock::OnDrag(const PointerEvent& event) {
    if (!m_StartDraw || !IsPlayable()) return;
    const int dot = GetPosIndex(event);
    if (dot < 0 || dot == m_MoveIndex) return;
    // With segments 0-1 and 1-2, dragging over dots 0, 1, 2 starts at 0, then draws segment 0 and
    // segment 1. Going from 0 straight to 2 finds no segment, and the stroke stays at 0.
    const int segment = IsConnectLineIndex(m_MoveIndex, dot);
    if (segment >= 0 && std::ranges::find(LineList, segment) == LineList.end()) {
        PlayEffect(kDrawSound);
        LineList.push_back(segment);
        m_MoveIndex = dot;
        Tweens::Fade(m_LinesImage[segment], 1, kFadeSeconds);
        Tweens::Fade(m_LightImage[dot], 1, kFadeSeconds);
        // No segment enters LineList twice, so equal counts mean the whole figure is drawn.
        if (Count(LineList) == Count(m_MoveArray)) LockOpen();
    } else if (m_MoveIndex < 0) {
        PlayEffect(kDrawSound);
        m_MoveIndex = dot;
        Tweens::Fade(m_LightImage[dot], 1, kFadeSeconds);
    }
}

// Forgets the stroke but leaves the lights as they are; the callers fade them.
void C6PDrawLineLock::EndStroke() {
    m_MoveIndex = -1;
    m_StartDraw = false;
    LineList.clear();
}

void C6PDrawLineLock::OnEndDrag(const PointerEvent&) {
    // Only a stroke ends: a drag over a solved figure wipes nothing.
    if (!m_StartDraw) return;
    EndStroke();
    FadeAll(0, kFadeSeconds);
}

void C6PDrawLineLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // A skip under the finger ends its stroke, so that lifting it leaves the figure lit.
        EndStroke();
        FadeAll(1, kFadeSeconds);
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
