/*
 * Runs a phone that opens when the right pattern is drawn over nine dots and is then paged by
 * dragging sideways. The same drag handlers serve both, and `Value()` at the start of a drag
 * chooses between them. While the phone is locked, `DotUnder` turns the pointer into a dot,
 * `DotStroke` turns each joined pair of dots into a letter, and the release compares the letters
 * with `m_Key`. `m_Stroke`, `m_LastDot` and `m_Segments` describe one stroke and must change
 * together.
 */
#include "game/chapters/ch3/phone_pattern.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/host.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/flow/app_const.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kLightSeconds = 1;
constexpr float kSkipLightSeconds = 0.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kTitleSeconds = 2;
constexpr float kPageSeconds = 0.2f;
constexpr float kMessageSeconds = 0.3f;
constexpr float kMessageHiddenY = -477;
constexpr float kLineWidth = 8;
constexpr char kTitle[] = "3_117";
constexpr char kWrongTitle[] = "3_137";
constexpr char kMonthMark[] = "605";
constexpr char kDayMark[] = "606";
// The weekday texts are numbered on from here in the order of `tm_wday`, so Wednesday, 3, is 610.
constexpr int kSunday = 607;
constexpr char kPagedKey[] = "PhoneSmallGame";
constexpr char kStarRemark[] = "3_402";

/// Which of -1, 0 and 1 a coordinate falls on, within `size` of `interval` times it.
std::optional<int> Axis(float at, float interval, float size) {
    for (const int step : {-1, 0, 1}) {
        // With an interval of 100 and a size of 30, 85 falls on 1 and 50 on nothing. The bands
        // must not overlap, or the lower step would win; `Check` sees to that.
        if (std::abs(at - interval * step) < size) return step;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(M3Lighthouse2DrawSpell);

std::optional<Int2> DotStroke::DotAt(Vec2 point, Vec2 interval, float dotSize) {
    const auto column = Axis(point.x, interval.x, dotSize);
    const auto row = Axis(point.y, interval.y, dotSize);
    if (!column || !row) return std::nullopt;
    return Int2{*column, *row};
}

std::optional<char> DotStroke::Letter(int from, int to) {
    // By the product of the two numbers; four products that two pairs share are told apart.
    static const std::map<int, char> kLetters = {
        {2, 'a'},  {4, 'b'},  {5, 'c'},  {8, 'd'},  {10, 'e'}, {12, 'f'},  {6, 'g'},   {15, 'h'}, {18, 'i'}, {28, 'j'},
        {32, 'k'}, {20, 'l'}, {35, 'm'}, {40, 'n'}, {45, 'o'}, {30, 'p'},  {48, 'q'},  {54, 'r'}, {56, 's'}, {72, 't'},
        {24, 'u'}, {36, 'v'}, {42, 'x'}, {14, 'y'}, {80, 'z'}, {180, 'I'}, {120, 'F'}, {60, 'G'}};
    // Sorting the pair makes the direction irrelevant: 1 to 4 and 4 to 1 are both 'b'.
    const int low = std::min(from, to), high = std::max(from, to);
    int key = low * high;
    // These keys lie outside the real products, whose highest is 72. Thus 2 and 3 keep 6 for 'g',
    // while 1 and 6 move to 60 for 'G'.
    if (low == 1 && high == 6) key = 60;
    if (low == 1 && high == 8) key = 80;
    if (low == 2 && high == 9) key = 180;
    if (low == 3 && high == 4) key = 120;
    const auto found = kLetters.find(key);
    // Some pairs have no letter, such as 1 and 3 or 1 and 9, and cannot be joined directly.
    if (found == kLetters.end()) return std::nullopt;
    return found->second;
}

void DotStroke::Begin(int dot) {
    letters.clear();
    last = dot;
    isStarted = true;
}

bool DotStroke::Reach(int dot) {
    // Staying on a dot has to be ruled out before the lookup, since 2 with itself gives 4, the
    // product of 1 and 4.
    if (!isStarted || dot == last) return false;
    const auto letter = Letter(last, dot);
    // A segment counts once, in whichever direction. On a refusal `last` stays, so the stroke goes
    // on from the last dot it accepted; a dot may be visited again by a new segment.
    if (!letter || letters.find(*letter) != std::string::npos) return false;
    letters += *letter;
    last = dot;
    return true;
}

// Order does not matter: "bl" matches "lb". `Reach` admits no letter twice, so for an answer
// without repeats equal length and membership mean the same set of segments.
bool DotStroke::Matches(std::string_view answer) const {
    if (letters.empty() || letters.size() != answer.size()) return false;
    return std::ranges::all_of(letters, [answer](char letter) { return answer.find(letter) != std::string::npos; });
}

void M3Lighthouse2DrawSpell::Describe(Type<M3Lighthouse2DrawSpell>& type) {
    using Lock = M3Lighthouse2DrawSpell;
    type.Extends<LockBase>()
        .Field<&Lock::m_Trans>()
        .Field<&Lock::m_Interval>()
        .Field<&Lock::m_DotSize>()
        .Field<&Lock::m_LightImage>()
        .Field<&Lock::m_Line>()
        .Field<&Lock::m_LineTrans>()
        .Field<&Lock::m_LineOver>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_TitleText>()
        .Field<&Lock::m_TimesText>()
        .Field<&Lock::m_DayText>()
        .Field<&Lock::m_PhoneBgImage>()
        .Field<&Lock::m_PhoneWidth>()
        .Field<&Lock::m_IntervalX>()
        .Field<&Lock::m_IsRight>()
        .Field<&Lock::m_MessageImage>()
        .Operation("ShowMessage", &Lock::ShowMessage)
        .Operation("HideMessage", &Lock::HideMessage)
        .Operation("Btn_Like", &Lock::Btn_Like);
}

void M3Lighthouse2DrawSpell::Check(DataCheck& check) const {
    // `m_LineTrans`, `m_TimesText`, `m_DayText` and `m_MessageImage` are not asked for here, and
    // the code tests them before use.
    FieldCheck(check, *this)
        .Set(m_Trans)
        .Set(m_Line)
        .Set(m_LineOver)
        .Set(m_TitleText)
        .Set(m_PhoneBgImage)
        .Length(m_LightImage, 9)
        .Positive(m_DotSize)
        .That(m_Interval, m_Interval.x > 2 * m_DotSize && m_Interval.y > 2 * m_DotSize,
              "must keep the dots' squares apart, at more than twice m_DotSize")
        .That(m_Key, !m_Key.empty(), "needs an answer");
}

void M3Lighthouse2DrawSpell::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData()) return;
    // The line is a template that `AddSegment` clones, so it stays hidden itself.
    m_Line->GetNode()->SetActive(false);
    // The clock is read once here, so the time shown does not advance while the phone is open.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (m_TimesText) m_TimesText->SetText(fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min));
    if (m_DayText) {
        // `tm_mon` counts from 0 and `tm_mday` from 1, hence the single correction.
        m_DayText->SetText(fmt::format(
            "{}{}{}{}", local.tm_mon + 1, Extension::ToLanguage(kMonthMark), local.tm_mday,
            Extension::ToLanguage(kDayMark) + Extension::ToLanguage(std::to_string(kSunday + local.tm_wday))));
    }
}

void M3Lighthouse2DrawSpell::Open() {
    LockBase::Open();
    if (!HasBadData()) SetTitle(kTitle);
}

void M3Lighthouse2DrawSpell::SetTitle(std::string_view textId) const {
    m_TitleText->SetText(Extension::ToLanguage(textId));
}

std::optional<Int2> M3Lighthouse2DrawSpell::DotUnder(const PointerEvent& event) const {
    return DotStroke::DotAt(event.LocalPosition(m_Trans), m_Interval, static_cast<float>(m_DotSize));
}

void M3Lighthouse2DrawSpell::OnBeginDrag(const PointerEvent& event) {
    if (HasBadData()) return;
    if (Value()) {
        // An open message blocks paging. The starting position is kept because `OnEndDrag` judges
        // the page turn by the distance from it.
        m_IsPaging = !m_IsShowMessage;
        if (m_IsPaging) m_BeginPoint = m_PhoneBgImage->GetNode()->LocalPosition();
        return;
    }
    const auto dot = DotUnder(event);
    // A stroke has to start on a dot; a drag from between them draws nothing.
    if (!IsPlayable() || !dot) return;
    Wipe();
    m_Stroke.Begin(DotStroke::Number(*dot));
    m_LastDot = *dot;
    if (m_LineTrans) m_LineTrans->SetLocalPosition(DotPoint(*dot));
    // Dots are numbered from 1 and lights from 0.
    Tweens::Fade(m_LightImage[m_Stroke.last - 1], 1, kLightSeconds);
}

void M3Lighthouse2DrawSpell::OnDrag(const PointerEvent& event) {
    if (HasBadData()) return;
    if (m_IsPaging) {
        Node* screen = m_PhoneBgImage->GetNode();
        const float half = static_cast<float>(m_PhoneWidth / 2);
        // The screen follows the finger sideways but stops half a phone's width from the middle,
        // with its height held at 0.
        screen->SetLocalPosition({std::clamp(screen->LocalPosition().x + event.CanvasDelta().x, -half, half), 0});
        return;
    }
    if (!IsPlayable() || !m_Stroke.isStarted) return;
    const auto dot = DotUnder(event);
    // Between dots, or at a dot that `Reach` refuses, nothing is drawn and `m_LastDot` stays in
    // step with `m_Stroke.last`.
    if (!dot || !m_Stroke.Reach(DotStroke::Number(*dot))) return;
    AddSegment(m_LastDot, *dot);
    m_LastDot = *dot;
    Tweens::Fade(m_LightImage[m_Stroke.last - 1], 1, kLightSeconds);
}

void M3Lighthouse2DrawSpell::OnEndDrag(const PointerEvent&) {
    if (HasBadData()) return;
    if (std::exchange(m_IsPaging, false)) {
        Node* screen = m_PhoneBgImage->GetNode();
        // No direction is tested, since a screen resting at one end can move only toward the
        // other. A shorter drag slides back to the page it came from.
        if (std::abs(screen->LocalPosition().x - m_BeginPoint.x) > m_IntervalX) m_IsRight = !m_IsRight;
        const float half = static_cast<float>(m_PhoneWidth / 2);
        Tweens::MoveLocal(screen, {m_IsRight ? half : -half, 0}, kPageSeconds);
        if (!m_IsRight) SaveDo(kPagedKey);
        return;
    }
    if (!IsPlayable() || !m_Stroke.isStarted) return;
    // The stroke is closed before it is judged. One that never left its first dot has no letters
    // and so counts as wrong.
    m_Stroke.isStarted = false;
    if (m_Stroke.Matches(m_Key)) {
        // Cleared first, or `LockOpen` would wipe the player's own line and show the ready-made
        // one.
        m_IsSkip = false;
        return LockOpen();
    }
    Wipe();
    // All the lights are faded, as the stroke that knew which were lit has just been wiped.
    for (Image* light : m_LightImage) Tweens::Fade(light, 0, kLightSeconds);
    Screen().Shake(kShakeSeconds);
    SetTitle(kWrongTitle);
    Delay(kTitleSeconds, [this] { SetTitle(kTitle); });
}

// Lays a clone of the line between two dots: its middle halfway, its length their distance, its
// turn the angle from one to the other. From (0, 0) to (100, 100) that is (50, 50), about 141
// long, at 45 degrees.
void M3Lighthouse2DrawSpell::AddSegment(Int2 from, Int2 to) {
    const Vec2 a = DotPoint(from), b = DotPoint(to);
    Node* segment = Clone(m_Line->GetNode(), m_Trans);
    segment->SetActive(true);
    segment->SetLocalPosition((a + b) / 2.f);
    segment->SetSize({Distance(a, b), kLineWidth});
    segment->SetRotation(Degrees(std::atan2(b.y - a.y, b.x - a.x)));
    m_Segments.push_back(segment);
}

// Emptying the list along with the nodes keeps a second call from destroying them again. The
// lights are left to the caller.
void M3Lighthouse2DrawSpell::Wipe() {
    for (Node* segment : m_Segments) Destroy(segment);
    m_Segments.clear();
    m_Stroke = {};
}

void M3Lighthouse2DrawSpell::LockOpen() {
    if (!CanOpen()) return;
    // A skip has no finished stroke to show, so a ready-made line takes its place and all nine
    // lights come on. After a correct drawing the player's segments stay.
    if (m_IsSkip) {
        Wipe();
        m_LineOver->SetActive(true);
        for (Image* light : m_LightImage) Tweens::Fade(light, 1, kSkipLightSeconds);
    }
    LockBase::LockOpen();
}

void M3Lighthouse2DrawSpell::MoveMessage(bool isShown) {
    if (HasBadData() || !m_MessageImage) return;
    // Set before the panel moves, so paging is blocked or freed at once. Touch is off for the
    // length of the slide, and the fade is left out for a panel without a `CanvasGroup`.
    m_IsShowMessage = isShown;
    SetCanTouch(false);
    Node* panel = m_MessageImage->GetNode();
    Tweens::MoveLocalY(panel, isShown ? 0 : kMessageHiddenY, kMessageSeconds);
    if (auto* group = panel->Get<CanvasGroup>()) Tweens::Fade(group, isShown ? 1.f : 0.f, kMessageSeconds);
    Delay(kMessageSeconds, [] { SetCanTouch(true); });
}

void M3Lighthouse2DrawSpell::Btn_Like() {
    Screen().PlayButtonEffect();
    // With no store page set, the star still answers the tap.
    if (const std::string url = AppConst::MoreGameUrl(); !url.empty()) return GetHost().OpenLink(url);
    ShowTop(kStarRemark);
}

}  // namespace Hollowmere
