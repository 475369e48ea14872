/*
 * Runs the phone as a small state machine: taps start tweens that open or close app screens and
 * pages, and `m_State` tells a back tap where to lead. `Init` records where the icons lie and how
 * small the screens start, and the app screens later shrink back to exactly that, so it must run
 * before an app opens. Each move goes through `Moving`, which holds input until the tween ends.
 * The handlers return early on bad data, which lets them use the scene's fields without null
 * tests.
 */
#include "game/chapters/ch5/phone.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/time/date.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kMonthMark[] = "605";
constexpr char kDayMark[] = "606";
// Added to `Weekday()` to form the text's number: a weekday of 3 looks up "610".
constexpr int kSunday = 607;
// Indices into `m_windowImage`, so they must follow the order of the pages in the scene.
constexpr int kAppraisePage = 1, kRecordPage = 3, kHistoryPage = 4;
constexpr Vec2 kOpenAppPoint{1, 1};

}  // namespace

REGISTER_COMPONENT(M5CFonixPop);

void M5CFonixPop::Describe(Type<M5CFonixPop>& type) {
    using Pop = M5CFonixPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_TimesText>()
        .Field<&Pop::m_DayText>()
        .Field<&Pop::m_windowImage>()
        .Field<&Pop::m_AppImage>()
        .Field<&Pop::m_AppSceneImage>()
        .Field<&Pop::m_Field>()
        .Field<&Pop::m_Key>()
        .Field<&Pop::m_Number>()
        .Operation("OnClickApp", &Pop::OnClickApp)
        .Operation("OnClickHome", &Pop::OnClickHome)
        .Operation("OnClickShow", &Pop::OnClickShow)
        .Operation("OnClickBack", &Pop::OnClickBack)
        .Operation("OnClickAppraise", &Pop::OnClickAppraise)
        .Operation("OnClickEnter", &Pop::OnClickEnter)
        .Operation("OnClickHistory", &Pop::OnClickHistory)
        .Operation("ShowMessage", &Pop::ShowMessage)
        .Operation("HideMessage", &Pop::HideMessage);
}

void M5CFonixPop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // The history page has the highest index, 4, so the list needs at least five entries.
    data.Set(m_TimesText).Set(m_DayText).Set(m_Field).Set(m_Number).AtLeast(m_windowImage, kHistoryPage + 1);
    data.AtLeast(m_AppImage, 2).Length(m_AppSceneImage, Count(m_AppImage));
    data.That(m_Key, !m_Key.empty(), "needs the weight app's password");
    // A short list is reported above but does not end the check, so each index is tested again
    // before it is used.
    for (const int page : {kAppraisePage, kRecordPage, kHistoryPage}) {
        const Image* image = InRange(m_windowImage, page) ? m_windowImage[page] : nullptr;
        data.That(m_windowImage, image && image->GetNode()->Get<CanvasGroup>(),
                  "needs pages 1, 3 and 4, each with a CanvasGroup");
    }
}

void M5CFonixPop::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    if (HasBadData()) return;
    const DateTime now = DateTime::LocalNow();
    m_TimesText->SetText(fmt::format("{:02}:{:02}", now.hour, now.minute));
    m_DayText->SetText(
        fmt::format("{}{}{}{}", now.month, Extension::ToLanguage(kMonthMark), now.day,
                    Extension::ToLanguage(kDayMark) + Extension::ToLanguage(std::to_string(kSunday + now.Weekday()))));
    // Emptied first, so that a second set-up does not append to the old lists and shift the
    // indices.
    m_AppPoint.clear();
    m_AppScale.clear();
    for (const Image* icon : m_AppImage) m_AppPoint.push_back(icon->GetNode()->AnchoredPosition());
    for (const Image* screen : m_AppSceneImage) m_AppScale.push_back(screen->GetNode()->Scale());
}

void M5CFonixPop::Open() {
    BagPopBase::Open();
    if (!HasBadData() && IsDo(kAppraiseKey)) m_Number->GetNode()->SetActive(false);
}

// Input comes back before `moved` runs, so an action that starts another move can block it again
// without being undone here.
void M5CFonixPop::Moving(Tween tween, Action moved) const {
    SetCanUITouch(false);
    tween.OnComplete([moved = std::move(moved)] {
        SetCanUITouch(true);
        Run(moved);
    });
}

// The scale and the move run side by side for the same time, and the move alone reports the end.
// The state changes only then; app 0 gives the centre state and every other index the weight
// state.
void M5CFonixPop::OnClickApp(int app) {
    if (HasBadData() || !InRange(m_AppSceneImage, app)) return;
    Node* screen = m_AppSceneImage[app]->GetNode();
    screen->SetActive(true);
    Tweens::Scale(screen, 1, kMoveSeconds);
    Moving(Tweens::Move(screen, kOpenAppPoint, kMoveSeconds),
           [this, app] { m_State = app == 0 ? FonixAppStateCentre : FonixAppStateWeight; });
}

// Shrinks the screen to its icon's recorded place and its own first scale. It is switched off at
// the end of the move, since doing so earlier would hide the shrinking.
void M5CFonixPop::OnClickHome(int app) {
    if (HasBadData() || !InRange(m_AppSceneImage, app) || !InRange(m_AppPoint, app)) return;
    Node* screen = m_AppSceneImage[app]->GetNode();
    Tweens::Scale(screen, m_AppScale[app], kMoveSeconds);
    // The pages inside stay as they are, to be found again when the app opens.
    Moving(Tweens::Move(screen, m_AppPoint[app], kMoveSeconds), [this, screen] {
        screen->SetActive(false);
        m_State = FonixAppStateHome;
    });
}

// Leaves `m_State` alone: a caller for which the page is a step of its own sets the state after
// this returns, while input is still blocked. A page without a CanvasGroup just slides.
void M5CFonixPop::OnClickShow(int page) {
    if (HasBadData() || !InRange(m_windowImage, page)) return;
    Node* node = m_windowImage[page]->GetNode();
    node->SetActive(true);
    if (CanvasGroup* group = node->Get<CanvasGroup>()) Tweens::Fade(group, 1, kMoveSeconds);
    Moving(Tweens::MoveY(node, kShownY, kMoveSeconds));
}

// Does not test `page`, so pass only pages that `Check` requires. The state becomes `then` once
// the page is down.
void M5CFonixPop::HidePage(int page, FonixAppState then) {
    Node* node = m_windowImage[page]->GetNode();
    if (CanvasGroup* group = node->Get<CanvasGroup>()) Tweens::Fade(group, 0, kMoveSeconds);
    Moving(Tweens::MoveLocalY(node, kHiddenY, kMoveSeconds), [this, then] { m_State = then; });
}

void M5CFonixPop::OnClickAppraise() {
    if (HasBadData()) return;
    OnClickShow(kAppraisePage);
    m_State = FonixAppStateAppraise;
    SaveDo(kAppraiseKey);
    m_Number->GetNode()->SetActive(false);
}

// The text must match exactly; a wrong entry empties the field and saves nothing. An empty entry
// cannot pass, as `Check` demands a password that is not empty.
void M5CFonixPop::OnClickEnter() {
    if (HasBadData()) return;
    if (m_Field->GetText() != m_Key) return m_Field->SetText("");
    SaveDo(kPasswordKey);
    OnClickShow(kRecordPage);
    m_State = FonixAppStateWeightRecord;
}

void M5CFonixPop::OnClickHistory() {
    if (HasBadData()) return;
    SaveDo(kHistoryKey);
    OnClickShow(kHistoryPage);
    m_State = FonixAppStateWeightHistory;
}

// The argument is ignored, because the state alone picks the way back. From the history, one tap
// leads to the record page and a second one home.
void M5CFonixPop::OnClickBack(int) {
    if (HasBadData()) return;
    switch (m_State) {
        case FonixAppStateHome: return;
        case FonixAppStateCentre: return OnClickHome(0);
        case FonixAppStateAppraise: return HidePage(kAppraisePage, FonixAppStateCentre);
        // The record page has no step back to the password: both states close the whole app and
        // leave the page as it is.
        case FonixAppStateWeight:
        case FonixAppStateWeightRecord: return OnClickHome(1);
        case FonixAppStateWeightHistory: return HidePage(kHistoryPage, FonixAppStateWeightRecord);
    }
}

}  // namespace Hollowmere
