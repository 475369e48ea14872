// Linnie's tablet: the lock screen's time and the password it asks for, the three rounds of find-the-girl, the skip,
// closing in the middle of a round, and Linnie's bubble, played on the close-up as the nursery gives it.

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/audio/mixer.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/global.h"
#include "game/chapters/ch8/tablet.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "tests/game/chapters/ch8_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Lock = C8PadLock;

/// The tablet's close-up, as the nursery's scene gives it. The app grows out of its icon's place; the password panel
/// lies over the baize until the password is taken.
constexpr char kTablet[] = R"#({ "name": "Lock", "art": "tablet.svg", "size": [760, 500],
  "C8PadLock": { "m_OpreationName": "C8PadLock", "m_TimesText": "Screen/Time", "m_DayText": "Screen/Day",
    "m_Field": "Screen/App/Password/Field", "m_AppPassword": "Screen/App/Password", "m_AppTrans": "Screen/App",
    "m_AppInit": "Screen/IconPlace", "m_Cads": "Screen/App/Card*", "m_Triggers": "Screen/App/Card*",
    "m_CadSprite": ["card0", "card1", "card2", "card3", "card_back"],
    "m_Arrange3": "Screen/App/Row*", "m_Arrange4": "Screen/App/Square*",
    "m_ChatBg": "Screen/Bubble", "m_ChatText": "Screen/Bubble/Words", "m_BlackObject": "Screen/App/Tip",
    "m_ObjActiveTrue": "Screen/App/Photo" },
  "children": [
    { "sprite": "bed", "Image": { "touch": false } },
    { "sprite": "tablet", "Image": { "touch": false } },
    { "name": "Home", "sprite": "home", "Button": { "onClick": "OnClickHome" } },
    { "name": "Screen", "zone": "wallpaper", "RectMask": {}, "children": [
      { "sprite": "wallpaper", "Image": { "touch": false } },
      { "name": "Time", "zone": "time_zone",
        "Text": { "color": "#f4eedc", "bold": true, "bestFit": true, "minSize": 24, "maxSize": 44, "wrap": false } },
      { "name": "Day", "zone": "day_zone",
        "Text": { "color": "#f4eedc", "bestFit": true, "minSize": 11, "maxSize": 19, "wrap": false } },
      { "name": "Icon", "sprite": "icon", "Button": { "onClick": "OnClickApp" }, "children": [
        { "name": "Label", "zone": "icon_label_zone", "SetTextId": { "textId": "8_323" },
          "Text": { "color": "#17222a", "bold": true, "bestFit": true, "minSize": 10, "maxSize": 17, "wrap": false } } ] },
      { "name": "IconPlace", "pos": [-228, 118], "scale": 0.14 },
      { "name": "Linnie", "sprite": "linnie", "Button": { "onClick": "ShowTextTips" } },
      { "name": "Bubble", "sprite": "bubble", "scale": 0, "Button": { "onClick": "CloseTextTips", "pressedTint": "#fff" },
        "children": [ { "name": "Words", "zone": "bubble_zone",
          "Text": { "color": "#17222a", "italic": true, "bestFit": true, "minSize": 11, "maxSize": 20 } } ] },
      { "name": "App", "sprite": "app", "pos": [-228, 118], "scale": 0.14, "active": false, "CanvasGroup": { "alpha": 0 },
        "Image": { "touch": true }, "children": [
        { "name": "Title", "zone": "title_zone", "SetTextId": { "textId": "8_323" },
          "Text": { "color": "#f4eedc", "bold": true, "bestFit": true, "minSize": 14, "maxSize": 24, "wrap": false } },
        { "name": "TipButton", "sprite": "tip_button", "Button": { "onClick": "ShowTip" } },
        { "name": "Row", "sprite": "slot", "pos": [-100, -20], "active": false, "Image": { "touch": false },
          "grid": { "count": 3, "step": [130, 0] } },
        { "name": "Square", "sprite": "slot", "pos": [-35, 55], "active": false, "Image": { "touch": false },
          "grid": { "count": 4, "columns": 2, "step": [130, -150] } },
        { "name": "Card", "sprite": "card_back", "Button": { "pressedTint": "#fff" }, "grid": { "count": 4 } },
        { "name": "Photo", "sprite": "tag", "pos": [0, -22], "scale": 0.85, "active": false, "Button": { "onClick": "Lock.ShowClue('C8PadLock')" } },
        { "name": "Password", "sprite": "password_panel", "CanvasGroup": {}, "Image": { "touch": true }, "children": [
          { "name": "Title", "zone": "password_title_zone", "SetTextId": { "textId": "8_322" },
            "Text": { "color": "#2b2622", "bold": true, "bestFit": true, "minSize": 14, "maxSize": 26, "wrap": false } },
          { "name": "Field", "sprite": "field", "InputField": { "content": "Digits", "limit": 4 }, "children": [
            { "name": "Text", "zone": "field_zone",
              "Text": { "color": "#17222a", "bold": true, "size": 34, "wrap": false } } ] },
          { "name": "Note", "sprite": "note", "Image": { "touch": false }, "children": [
            { "name": "Hint", "zone": "hint_zone", "SetTextId": { "textId": "8_320" },
              "Text": { "color": "#a8433e", "italic": true, "bestFit": true, "minSize": 12, "maxSize": 24 } } ] },
          { "name": "Key$value", "sprite": "key", "Button": { "onClick": "OnClickKey($value)" },
            "grid": { "each": ["1", "2", "3", "4", "5", "6", "7", "8", "9"], "columns": 3, "step": [78, -64] }, "children": [
            { "name": "Digit", "Text": { "text": "$value", "size": 30, "bold": true, "color": "#17222a" } } ] },
          { "name": "Key0", "sprite": "key", "pos": [148, -77], "Button": { "onClick": "OnClickKey(0)" }, "children": [
            { "name": "Digit", "Text": { "text": "0", "size": 30, "bold": true, "color": "#17222a" } } ] },
          { "name": "Delete", "sprite": "key_delete", "Button": { "onClick": "OnClickDelete" } },
          { "name": "Enter", "sprite": "key_enter", "Button": { "onClick": "OnClickEnter" } } ] },
        { "name": "Tip", "sprite": "tip_overlay", "active": false, "Button": { "onClick": "Tip.SetActive(false)", "pressedTint": "#fff" },
          "children": [ { "name": "Words", "zone": "tip_zone", "SetTextId": { "textId": "8_424" },
            "Text": { "color": "#f4eedc", "bestFit": true, "minSize": 14, "maxSize": 30 } } ] } ] } ] } ] })#";

// The value is 32700 seconds past a UTC midnight, which is 9 hours and 5 minutes. The leading zero
// in 09:05 matters, because the tests also try the password without it.
constexpr std::int64_t kSundayAt0905 = 1798362300;  // Sunday 27 December 2026, 09:05
// 09:05 plus 14 hours and 54 minutes is 23:59 on the same Sunday, so a test that moves the clock
// two minutes on lands at 00:01 of the next day.
constexpr std::int64_t kSundayAt2359 = kSundayAt0905 + 14 * 3600 + 54 * 60;

// Drives the tablet through taps on its nodes where it can, and reads the lock object for what the
// screen does not tell: the round, the slots and whether a guess is awaited. A card's number is
// its picture, 1 being the girl, and stays the same while the card moves from slot to slot.
class Tablet : public Testing::Chapter8Bench {
protected:
    // The clock must be set before the lock opens, since the tablet takes its time, and with it
    // the password, at opening. Taking the sounds played so far lets the first call of Deals count
    // from zero.
    void Open(std::int64_t unixTime = kSundayAt0905) {
        game.host.SetUnixTime(unixTime);
        OpenLock(kTablet);
        lock = game.Get<Lock>("Lock");
        Global<Mixer>().TakePlayed();
    }
    // Opens the same close-up again from the room. The lock pointer is not fetched anew, so the
    // tests go on reading the same object and see what it kept from before it was closed.
    void Reopen() {
        game.TapWhenReady("Room/Opener");
        game.Wait(1.2s);
    }
    void OpenApp() {
        game.Tap("Lock/Screen/Icon");
        game.Wait(0.4s);
    }
    // Each digit becomes part of a key's node name, so "0905" taps Key0, Key9, Key0 and Key5. Only
    // digits have such keys.
    void Type(std::string_view digits) {
        for (const char digit : digits) game.Tap(fmt::format("Lock/Screen/App/Password/Key{}", digit));
    }
    void Confirm() { game.Tap("Lock/Screen/App/Password/Enter"); }
    std::string Typed() const { return game.Get<InputField>("Lock/Screen/App/Password/Field")->GetText(); }
    // Asks the lock for its password, so it works for whatever time the tablet was opened at. It
    // returns right after the confirm, while the panel is still to fade and the cards to be dealt,
    // so callers wait for the state they need.
    void EnterPassword() {
        OpenApp();
        Type(lock->Password());
        Confirm();
    }
    // Waits on the lock's own state and not for a fixed time, because the number of swaps in a
    // round is drawn at random.
    void AwaitGuess() {
        game.WaitUntil([this] { return lock->IsGuessing(); }, 30s, "the shuffle to end");
    }
    /// Taps card image `card` and waits for the next round's shuffle, or for the solve.
    void Guess(int card) {
        // The tap has to end the guessing state by itself. If that state were still set, the wait
        // below would be over at once and the caller would look at the old round.
        game.Tap(Card(card));
        // The second condition is for the last find, after which no further guess comes and the
        // wait would otherwise run out.
        game.WaitUntil([this] { return lock->IsGuessing() || game.IsDone("C8PadLock"); }, 40s, "the next shuffle");
    }
    static std::string Card(int card) { return fmt::format("Lock/Screen/App/Card{}", card); }
    // Counts the cards dealt since the sounds were last taken, one "Fapai" for each card. Taking
    // the sounds empties the list, so a call whose result is ignored serves to reset the count.
    static int Deals() {
        const std::vector<std::string> played = Global<Mixer>().TakePlayed();
        return static_cast<int>(std::ranges::count(played, "Fapai"));
    }
    // Takes a card's number, not its slot, so the answer does not depend on where the shuffle has
    // put the card.
    std::string FaceOf(int card) const { return lock->m_Cads[card]->GetSprite()->name; }
    /// Each slot's card stands on its slot's place, at its full width.
    void ExpectCardsOnTheirSlots() const {
        // Slots maps a slot to the card in it, and its size tells the layout: three cards lie in
        // the row, four in the square. With slots {2, 0, 1}, for example, card 2 must stand on the
        // row's first place, card 0 on the second and card 1 on the third.
        const std::vector<Node*>& places = lock->Slots().size() == 3 ? lock->m_Arrange3 : lock->m_Arrange4;
        for (int slot = 0; slot < Count(lock->Slots()); ++slot) {
            const Node* card = lock->m_Cads[lock->Slots()[slot]]->GetNode();
            EXPECT_EQ(card->AnchoredPosition(), places[slot]->AnchoredPosition()) << "slot " << slot;
            EXPECT_FLOAT_EQ(card->Size().x, Lock::kCardWidth) << "slot " << slot;
        }
    }

    // Set by Open and null until then, so every test calls Open before it uses this or a helper
    // that reads it.
    Lock* lock = nullptr;
};

TEST_F(Tablet, ThePasswordIsTheTimeTheLockScreenShowedWhenTheTabletWasOpened) {
    Open(kSundayAt2359);
    EXPECT_EQ(game.TextOf("Lock/Screen/Time"), "23:59");
    EXPECT_EQ(game.TextOf("Lock/Screen/Day"), "12/27\u00a0Sunday");
    game.host.SetUnixTime(kSundayAt2359 + 120);  // past midnight
    OpenApp();
    Type("0001");
    Confirm();
    EXPECT_EQ(Typed(), "") << "the time now is refused, and the field emptied";
    EXPECT_FALSE(game.IsDone(Lock::kAppKey));
    // The first four digits are the right password and the fifth is dropped by the field's limit.
    // This also needs the refused 0001 to be gone, or there would be no room for the new digits.
    Type("23595");
    EXPECT_EQ(Typed(), "2359") << "the field takes four digits";
    Confirm();
    EXPECT_TRUE(game.IsDone(Lock::kAppKey));
}

TEST_F(Tablet, ThePasswordIsTakenOnceAndTheFadingPanelTakesNoMoreInput) {
    Open();
    OpenApp();
    Type("0905");
    Confirm();
    game.Wait(0.5s);
    EXPECT_FALSE(game.CanTap("Lock/Screen/App/Password/Enter"));
    // Calls the handler directly, because the fading panel no longer lets a tap through. A confirm
    // taken twice would start a second deal, which the count of three below would show.
    lock->OnClickEnter();  // a second confirm that reaches the tablet all the same
    game.Wait(0.6s);
    EXPECT_FALSE(game.IsShown("Lock/Screen/App/Password"));
    AwaitGuess();
    EXPECT_EQ(Deals(), 3) << "three cards dealt once";
    EXPECT_EQ(lock->Round(), 0);
    ExpectCardsOnTheirSlots();
}

TEST_F(Tablet, FollowingTheGirlFindsHerInThreeRoundsAndAMissDealsTheSameRoundAgain) {
    Open();
    OpenApp();
    // Three digits stay under the field's limit, so it is the comparison with 0905 that refuses
    // them.
    Type("905");
    Confirm();
    EXPECT_EQ(Typed(), "") << "the hour needs its leading zero";
    Type("0905");
    Confirm();
    // By now the three cards are dealt and face up and the girl is being shown, but they have not
    // turned yet. The wait is tied to the length of those animations and must change with them.
    game.Wait(3.6s);
    EXPECT_GT(game.Find(Card(1))->Scale().x, 1.2f) << "the girl grows face up before the cards turn";
    EXPECT_EQ(FaceOf(1), "tablet/card1");
    AwaitGuess();
    // Round 0 plays with cards 0 to 2 only. Card 3 must be neither seen nor tapped, though its
    // node is there from the start.
    EXPECT_FALSE(lock->m_Cads[3]->TakesTouches()) << "the card left on the deck";
    EXPECT_EQ(lock->m_Cads[3]->Alpha(), 0) << "is not seen, as if dealt";
    for (int card = 0; card < 3; ++card) EXPECT_EQ(FaceOf(card), "tablet/card_back");
    ExpectCardsOnTheirSlots();

    // Round 0: a miss, then the girl; round 1: a miss, then the girl; round 2: the girl.
    for (const auto& [card, round] : {std::pair{0, 0}, {1, 1}, {3, 1}, {1, 2}}) {
        // The second number of each pair is the round expected after the tap. Card 0 misses and
        // leaves round 0, card 1 moves on to round 1, card 3 misses and leaves round 1, and card 1
        // moves on to round 2.
        Guess(card);
        EXPECT_EQ(lock->Round(), round) << "after a tap on card " << card;
        ExpectCardsOnTheirSlots();
        // The fourth card comes into play from round 1 on, so it is hidden only while round 0 is
        // repeated.
        EXPECT_EQ(lock->m_Cads[3]->Alpha(), round == 0 ? 0 : 1) << "after a tap on card " << card;
    }
    EXPECT_FALSE(game.IsDone("C8PadLock"));
    // The third find completes the lock, so this wait ends on the saved key and not on another
    // guess.
    Guess(1);
    EXPECT_TRUE(game.IsDone("C8PadLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(game.CanTap(Card(1))) << "the solved cards take no more taps";

    game.Wait(2s);
    lock->Btn_Close();
    game.Wait(1s);
    // Throws away the deals of the rounds played above, so that the zero below speaks only of the
    // reopened tablet.
    Deals();
    Reopen();
    // Long enough for a deal to be heard if one began, since a fresh round has its cards face up
    // within 3.6 seconds of the password.
    game.Wait(4s);
    EXPECT_EQ(Deals(), 0) << "a solved tablet deals no more";
    EXPECT_FALSE(game.IsShown("Window_Common/Skip"));
    EXPECT_TRUE(game.IsShown("Lock/Screen/App/Photo"));
}

TEST_F(Tablet, ASkipMidShuffleTurnsEveryDealtCardUpInItsSlotAndSavesThatItWasSkipped) {
    Open();
    EnterPassword();
    AwaitGuess();
    game.Tap(Card(1));
    // The wait must end while cards are still being swapped, as a skip is hardest to settle then.
    // The two assertions after it stop the test if changed timings have moved it out of the
    // shuffle.
    game.Wait(11s);  // round 1 revealed, gathered, dealt, shown, turned, and swapping
    ASSERT_FALSE(lock->IsGuessing());
    ASSERT_TRUE(game.IsShown("Window_Common/Skip"));
    game.Tap("Window_Common/Skip");
    game.Wait(1.6s);
    EXPECT_TRUE(game.IsDone("C8PadLock"));
    EXPECT_TRUE(game.IsDone("C8PadLockUseSkip"));
    EXPECT_EQ(GameDataManager::Gold(), 2);
    EXPECT_EQ(openings, 1);
    // Four cards are checked because the find before the skip led to round 1, which deals them
    // all.
    for (int card = 0; card < 4; ++card) EXPECT_EQ(FaceOf(card), fmt::format("tablet/card{}", card));
    ExpectCardsOnTheirSlots();
    // This is a copy, so the comparison three seconds later is with the order at the skip and
    // would reveal a swap that ran on afterwards.
    const std::vector<int> slots = lock->Slots();
    game.Wait(3s);
    EXPECT_EQ(lock->Slots(), slots) << "the shuffle is over";
    ExpectCardsOnTheirSlots();
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(game.IsShown("Window_Common/Skip"));
}

TEST_F(Tablet, ClosingMidRoundGathersTheCardsAndOpeningAgainDealsThatRoundAnew) {
    Open();
    EnterPassword();
    // Six seconds after the password the round is under way but not yet won, so closing has cards
    // in play to clear up.
    game.Wait(6s);
    lock->Btn_Close();
    game.Wait(1s);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(game.IsShown("Window_Common/Skip"));
    // Gathered means that all four lie face down on one spot, which is checked by comparing each
    // with card 0, the undealt card 3 included.
    for (int card = 0; card < 4; ++card) {
        EXPECT_EQ(FaceOf(card), "tablet/card_back");
        EXPECT_EQ(game.Find(Card(card))->AnchoredPosition(), game.Find(Card(0))->AnchoredPosition());
    }
    // A step of the round left waiting on a timer would show itself in this time by blocking the
    // input of the room.
    game.Wait(3s);
    EXPECT_FALSE(game.IsInputBlocked()) << "nothing of the round goes on behind the room";

    Deals();
    Reopen();
    AwaitGuess();
    EXPECT_EQ(Deals(), 3);
    EXPECT_EQ(lock->Round(), 0);
    ExpectCardsOnTheirSlots();

    // The find counts at the tap, even when the tablet is closed during the reveal.
    game.Tap(Card(1));
    // Closes while the found card is being revealed, before any card of round 1 is dealt. The
    // count of four at the end depends on this, as cards dealt before the closing would add to it.
    game.Wait(0.3s);
    lock->Btn_Close();
    game.Wait(1s);
    Reopen();
    AwaitGuess();
    EXPECT_EQ(lock->Round(), 1);
    EXPECT_EQ(Deals(), 4);
}

TEST_F(Tablet, LinniesBubbleSaysOneOfHerLinesAndTheHomeButtonLeavesTheAppThenTheTablet) {
    Open();
    game.Tap("Lock/Screen/Linnie");
    game.Wait(0.6s);
    EXPECT_FLOAT_EQ(game.Find("Lock/Screen/Bubble")->Scale().x, 1);
    const std::string said = game.TextOf("Lock/Screen/Bubble/Words");
    // The line is picked at random, so any of the three will do.
    EXPECT_TRUE(said == LanguageManager::GetText("8_426") || said == LanguageManager::GetText("8_427") ||
                said == LanguageManager::GetText("8_428"))
        << said;
    game.Wait(4.5s);
    EXPECT_FLOAT_EQ(game.Find("Lock/Screen/Bubble")->Scale().x, 0) << "it shrinks away by itself";
    game.Tap("Lock/Screen/Linnie");
    // Taps the bubble well before it would leave by itself. Its scale is read right after the tap
    // with no wait, so closing it by hand has to take effect at once.
    game.Wait(0.3s);
    game.Tap("Lock/Screen/Bubble");
    EXPECT_FLOAT_EQ(game.Find("Lock/Screen/Bubble")->Scale().x, 0);

    OpenApp();
    EXPECT_EQ(lock->State(), Lock::PadStateApp);
    EXPECT_EQ(game.Find("Lock/Screen/App")->Scale(), Vec2(1));
    // The same button does two things by state: from the app it goes back to the home screen, and
    // from the home screen it closes the tablet.
    game.Tap("Lock/Home");
    game.Wait(0.4s);
    EXPECT_EQ(lock->State(), Lock::PadStateHome);
    EXPECT_FALSE(game.IsShown("Lock/Screen/App"));
    // The app has to return to its icon's place, because that is where it grows from the next time
    // it is opened.
    EXPECT_EQ(game.Find("Lock/Screen/App")->AnchoredPosition(), game.Find("Lock/Screen/IconPlace")->AnchoredPosition());
    game.Tap("Lock/Home");
    game.Wait(1s);
    EXPECT_FALSE(lock->IsShown());
}

// Face down, two swapped cards pass on either side of each other and of the card between them, never over one
// another, so that the girl's card can be followed by eye.
TEST_F(Tablet, SwappedCardsPassAsideOfEachOtherSoTheGirlCanBeFollowed) {
    Open();
    EnterPassword();
    // Looks at the dealt cards only. It is also true before the deal, when the cards still show
    // their backs or no slot is filled, so by itself it cannot tell that the shuffle has begun.
    const auto allFaceDown = [this] {
        return std::ranges::all_of(lock->Slots(), [this](int card) { return FaceOf(card) == "tablet/card_back"; });
    };
    // Waiting for a face first, and then for the backs, puts the start of the measurement after
    // the cards have turned. With the second wait alone the loop would begin before the deal and
    // measure cards still lying together on the deck.
    game.WaitUntil([&] { return !allFaceDown(); }, 15s, "the cards dealt face up");
    game.WaitUntil(allFaceDown, 15s, "the cards turned face down");
    float closest = 1000;
    int frames = 0;
    // Goes frame by frame so that no close pass is missed. The limit of 2000 frames keeps a
    // shuffle that never ends from hanging the test, and the assertion after the loop tells that
    // case from a finished one.
    while (!lock->IsGuessing() && frames++ < 2000) {
        game.Step();
        const std::vector<int>& dealt = lock->Slots();
        for (std::size_t a = 0; a < dealt.size(); ++a) {
            // Starting at a + 1 measures each pair once and no card against itself, which would
            // give a distance of 0. Three dealt cards make three pairs.
            for (std::size_t b = a + 1; b < dealt.size(); ++b) {
                closest = std::min(closest, Distance(lock->m_Cads[dealt[a]]->GetNode()->AnchoredPosition(),
                                                     lock->m_Cads[dealt[b]]->GetNode()->AnchoredPosition()));
            }
        }
    }
    ASSERT_TRUE(lock->IsGuessing());
    // The distance is between the cards' centres. Neighbours in the row stand 130 apart, and two
    // cards swapped along a straight line would meet at 0, so the smallest distance shows whether
    // they kept aside.
    EXPECT_GT(closest, 30) << "two cards came over one another";
}

TEST_F(Tablet, EachRoundSwapsWithinItsBoundsAndEverySwapMovesTwoDifferentCards) {
    for (int round = 0; round < 3; ++round) {
        const CardShuffle::Round& bounds = CardShuffle::kRounds[round];
        // Both start outside the expected range, so the first draw replaces them.
        int fewest = 100, most = 0;
        // The draws are random, so there must be enough of them for both the smallest and the
        // largest count to turn up, as the checks below ask for exactly these.
        for (int draw = 0; draw < 400; ++draw) {
            const int swaps = CardShuffle::SwapCount(round);
            fewest = std::min(fewest, swaps);
            most = std::max(most, swaps);
        }
        EXPECT_EQ(fewest, bounds.fewestSwaps) << "round " << round;
        // The end is exclusive. With bounds of 5 and 8, say, the counts drawn would be 5, 6 and 7.
        EXPECT_EQ(most, bounds.swapEnd - 1) << "round " << round << " never reaches its end";
    }
    std::vector<int> slots{0, 1, 2, 3};
    int girlMoves = 0;
    for (int swap = 0; swap < 400; ++swap) {
        const auto [from, to] = CardShuffle::DrawSwap(slots);
        ASSERT_NE(from, to);
        // Her slot is read before the swap is applied, since the two drawn numbers are slots in
        // the order as it stood at the draw.
        const int girl = CardShuffle::GirlSlot(slots);
        girlMoves += from == girl || to == girl;
        // Each draw works on the order left by the one before, as in a real shuffle, so the girl
        // is tried in different slots.
        std::swap(slots[from], slots[to]);
    }
    // An even choice among the six pairs of four slots would move her in three of them, about 200
    // times in 400. If half the swaps are sure to move her and the rest are even, about 300 do, so
    // the limit tells the two apart.
    EXPECT_GT(girlMoves, 200) << "half the swaps move the girl, and some of the others do too";
}

}  // namespace
}  // namespace Hollowmere
