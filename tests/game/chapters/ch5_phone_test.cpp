// Mina's phone: the lock screen's clock and date, the two apps, the password and the pages that save keys.

#include "engine/ui/canvas.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/phone.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Pop = M5CFonixPop;

// Each app screen starts small over its icon; its pages wait below it, faded out.
constexpr char kPhone[] =
    R"#({"name": "Opener", "size": 50, "pos": [-450, 200], "Button": {"onClick": "Phone.Btn_Open"}},
  {"name": "Phone", "size": [400, 600],
    "M5CFonixPop": { "m_TimesText": "Time", "m_DayText": "Day", "m_windowImage": ["Blank", "App0/Appraisal", "Blank", "App1/Record", "App1/History"],
        "m_AppImage": ["Icon0", "Icon1"], "m_AppSceneImage": ["App0", "App1"], "m_Field": "App1/Password", "m_Key": "1109",
        "m_Number": "Icon0/Badge" },
    "children": [
      { "name": "Time", "size": [200, 40], "pos": [0, 220], "Text": {} },
      { "name": "Day", "size": [200, 30], "pos": [0, 180], "Text": {} },
      { "name": "Blank", "size": 4, "pos": [0, -280], "Image": {} },
      { "name": "Icon0", "size": 60, "pos": [-80, 0], "Image": {}, "Button": { "onClick": "Phone.OnClickApp(0)" },
        "children": [ { "name": "Badge", "size": 16, "pos": [25, 25], "Image": {} } ] },
      { "name": "Icon1", "size": 60, "pos": [80, 0], "Image": {}, "Button": { "onClick": "Phone.OnClickApp(1)" } },
      { "name": "Back", "size": 40, "pos": [0, -270], "Image": {}, "Button": { "onClick": "Phone.OnClickBack(0)" } },
      { "name": "App0", "size": [380, 500], "pos": [-80, 0], "scale": 0.2, "active": false, "Image": {}, "children": [
        { "name": "Appraise", "size": 60, "pos": [0, 100], "Image": {}, "Button": { "onClick": "Phone.OnClickAppraise" } },
        { "name": "Appraisal", "size": [360, 400], "pos": [0, -590], "Image": {}, "CanvasGroup": { "alpha": 0 } } ] },
      { "name": "App1", "size": [380, 500], "pos": [80, 0], "scale": 0.2, "active": false, "Image": {}, "children": [
        { "name": "Password", "size": [200, 40], "pos": [0, 100], "Image": {}, "InputField": {}, "children": [
          { "name": "Text", "stretch": true, "Text": {} } ] },
        { "name": "Enter", "size": 60, "pos": [0, 20], "Image": {}, "Button": { "onClick": "Phone.OnClickEnter" } },
        { "name": "Record", "size": [360, 400], "pos": [0, -590], "Image": {}, "CanvasGroup": { "alpha": 0 }, "children": [
          { "name": "ToHistory", "size": 60, "pos": [0, 0], "Image": {}, "Button": { "onClick": "Phone.OnClickHistory" } } ] },
        { "name": "History", "size": [360, 400], "pos": [0, -590], "Image": {}, "CanvasGroup": { "alpha": 0 } } ] } ] })#";

// Drives the phone by taps on its own buttons and reads back its state, its pages and the saved
// keys. The waits in the helpers let a screen or page finish moving, so the positions checked are
// where it comes to rest.
class MinasPhone : public Testing::Chapter5Bench {
protected:
    // The clock is set before the room opens, so the phone already finds the chosen time when it
    // is first shown.
    void Open(std::int64_t unixTime = 1798362300) {  // Sunday 27 December 2026, 09:05
        game.host.SetUnixTime(unixTime);
        OpenRoom(R"("MPanelBase": {})", kPhone);
        game.Wait(1.5s);
        Reopen();
        phone = game.Get<Pop>("Phone");
    }
    // This leaves the phone pointer as Open set it. After a reload, look things up by path
    // instead.
    void Reopen() {
        game.TapWhenReady("Room/Opener");
        game.Wait(1.2s);
    }
    void Tap(const std::string& path) {
        game.Tap("Phone/" + path);
        game.Wait(0.4s);
    }
    void Back() { Tap("Back"); }
    // A page rests at -590, below its app's screen, and stands at -24 when shown.
    float PageY(const std::string& path) const { return game.Find("Phone/" + path)->AnchoredPosition().y; }
    float PageAlpha(const std::string& path) const { return game.Get<CanvasGroup>("Phone/" + path)->Alpha(); }
    // Replaces the field's whole text in one go, so nothing has to be cleared between two
    // attempts.
    void Type(std::string_view text) const { game.Get<InputField>("Phone/App1/Password")->SetText(text); }

    Pop* phone = nullptr;
};

TEST_F(MinasPhone, TheLockScreenShowsTheTimeAndTheDateWithTheWeekdaysText) {
    Open();
    EXPECT_EQ(game.TextOf("Phone/Time"), "09:05");
    // A no-break space stands between the date and the weekday, so an ordinary space here would
    // not match.
    EXPECT_EQ(game.TextOf("Phone/Day"), "12/27\u00a0Sunday");
}

TEST_F(MinasPhone, TheWeightAppTakesOnlyItsPasswordAndBackWalksFromTheHistoryToTheRecordAndOutOfTheApp) {
    Open();
    // Back is pressed with no app open, where there is nothing to leave. The input check matters
    // because a block left behind would swallow the taps that follow.
    Back();
    EXPECT_EQ(phone->State(), Pop::FonixAppStateHome);
    EXPECT_FALSE(game.IsInputBlocked()) << "back on the home screen does nothing";

    Tap("Icon1");
    EXPECT_EQ(phone->State(), Pop::FonixAppStateWeight);
    // The app's screen has grown out of its icon, from (80, 0) at a fifth of its size to full size
    // at (1, 1).
    EXPECT_EQ(game.Find("Phone/App1")->AnchoredPosition(), Vec2(1, 1));
    EXPECT_EQ(game.Find("Phone/App1")->Scale(), Vec2(1));
    // The right digits in the wrong order: a refused entry empties the field, saves no key and
    // leaves the app on its password screen.
    Type("1190");
    Tap("App1/Enter");
    EXPECT_EQ(game.Get<InputField>("Phone/App1/Password")->GetText(), "");
    EXPECT_EQ(phone->State(), Pop::FonixAppStateWeight);
    EXPECT_FALSE(game.IsDone(Pop::kPasswordKey));

    // The constant has to agree with the m_Key in the fixture above, or the record never opens.
    Type(Ch5Layouts::kPhonePassword);
    Tap("App1/Enter");
    EXPECT_TRUE(game.IsDone(Pop::kPasswordKey));
    EXPECT_EQ(phone->State(), Pop::FonixAppStateWeightRecord);
    EXPECT_FLOAT_EQ(PageY("App1/Record"), -24);
    EXPECT_FLOAT_EQ(PageAlpha("App1/Record"), 1);
    Tap("App1/Record/ToHistory");
    EXPECT_TRUE(game.IsDone(Pop::kHistoryKey));
    EXPECT_EQ(phone->State(), Pop::FonixAppStateWeightHistory);

    // Back undoes one page at a time down to the record, but from the record it leaves the app
    // altogether and does not stop at the password screen. The history page goes back below and
    // fades out on the way.
    Back();
    EXPECT_EQ(phone->State(), Pop::FonixAppStateWeightRecord);
    EXPECT_FLOAT_EQ(PageY("App1/History"), -590);
    EXPECT_FLOAT_EQ(PageAlpha("App1/History"), 0);
    Back();
    EXPECT_EQ(phone->State(), Pop::FonixAppStateHome);
    EXPECT_FALSE(game.IsShown("Phone/App1"));
    // Leaving the app shrinks its screen back onto the icon, to the very place and scale the
    // fixture gave it, so that it can grow from there again.
    EXPECT_EQ(game.Find("Phone/App1")->AnchoredPosition(), Vec2(80, 0));
    EXPECT_EQ(game.Find("Phone/App1")->Scale(), Vec2(0.2f));
    EXPECT_FALSE(game.IsInputBlocked());

    // Only the history page was put away by Back. The record page kept its place when the app
    // closed, so opening the app again shows it without the password.
    Tap("Icon1");
    EXPECT_FLOAT_EQ(PageY("App1/Record"), -24) << "a page shown before is there again";
}

TEST_F(MinasPhone, TheAppraisalPageSavesItsKeyAndPutsTheBadgeAwayForGood) {
    Open();
    EXPECT_TRUE(game.IsShown("Phone/Icon0/Badge"));
    Tap("Icon0");
    EXPECT_EQ(phone->State(), Pop::FonixAppStateCentre);
    Tap("App0/Appraise");
    EXPECT_EQ(phone->State(), Pop::FonixAppStateAppraise);
    EXPECT_TRUE(game.IsDone(Pop::kAppraiseKey));
    EXPECT_FALSE(game.IsShown("Phone/Icon0/Badge"));
    // Unlike the weight app's record, this page leads back to its app's first screen, so it takes
    // two steps to reach the home screen.
    Back();
    EXPECT_EQ(phone->State(), Pop::FonixAppStateCentre);
    Back();
    EXPECT_EQ(phone->State(), Pop::FonixAppStateHome);

    // The reload drops the running phone, so the badge can stay away only because of what was
    // saved. The phone is opened again before the check.
    game.Reload();
    game.Wait(1.5s);
    Reopen();
    EXPECT_FALSE(game.IsShown("Phone/Icon0/Badge"));
}

}  // namespace
}  // namespace Hollowmere
