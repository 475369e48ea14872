/*
 * Puts a password gate in front of a card-shuffling game, inside a device with a home view and an
 * app view. `Open` sets the password, `OnClickEnter` accepts it, and `Licensing` then builds a
 * whole round as one sequence. `Btn_TriggerClick` judges the tap and leads back to `Licensing`, or
 * to `LockOpen` after the last round. These steps share `m_MyKey`, the card in each slot, which
 * each swap updates. `seq` carries the deal and shuffle, `m_CardSseq` the turns after a tap or a
 * skip, and input is held while a round is dealt and shuffled.
 */
#include "game/chapters/ch8/tablet.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/date.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kMonthMark[] = "605";
constexpr char kDayMark[] = "606";
// The first of the weekday text keys: the weekday number is added to it, so a weekday of 3 reads
// key 610.
constexpr int kSunday = 607;
constexpr char kRules[] = "8_343";
constexpr char kHowToPlay[] = "8_424";
constexpr std::array<const char*, 3> kBubbleLines{"8_426", "8_427", "8_428"};
constexpr char kDealSound[] = "Fapai";
constexpr Vec2 kOpenAppPoint{1, 1};

// Time for each card, as the cards are dealt one after another: three take 1.5 seconds.
constexpr float kDealSeconds = 0.5f;
constexpr float kShowGirlScale = 1.5f, kShowGirlSeconds = 1;
constexpr float kTurnOverSeconds = 0.3f;
constexpr float kSwapSway = 45;  ///< how far aside from the straight line two swapped cards pass
constexpr float kRevealSeconds = 0.5f;
// `kGatherSeconds` too is spent on each card in turn.
constexpr float kGatherSeconds = 0.3f, kAfterFindSeconds = 1, kBeforeDealSeconds = 0.5f;
constexpr float kBubbleSeconds = 0.5f, kBubbleStays = 4;

}  // namespace

REGISTER_COMPONENT(C8PadLock);

void C8PadLock::Describe(Type<C8PadLock>& type) {
    using Lock = C8PadLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_TimesText>()
        .Field<&Lock::m_DayText>()
        .Field<&Lock::m_AppTimesText>()
        .Field<&Lock::m_Field>()
        .Field<&Lock::m_AppPassword>()
        .Field<&Lock::m_AppTrans>()
        .Field<&Lock::m_AppInit>()
        .Field<&Lock::m_Cads>()
        .Field<&Lock::m_CadSprite>()
        .Field<&Lock::m_Keys>()
        .Field<&Lock::m_Arrange3>()
        .Field<&Lock::m_Arrange4>()
        .Field<&Lock::m_ChatBg>()
        .Field<&Lock::m_ChatText>()
        .Field<&Lock::m_BlackObject>()
        .Operation("OnClickApp", &Lock::OnClickApp)
        .Operation("OnClickEnter", &Lock::OnClickEnter)
        .Operation("OnClickKey", &Lock::OnClickKey)
        .Operation("OnClickDelete", &Lock::OnClickDelete)
        .Operation("OnClickHome", &Lock::OnClickHome)
        .Operation("ShowTip", &Lock::ShowTip)
        .Operation("ShowTextTips", &Lock::ShowTextTips)
        .Operation("CloseTextTips", &Lock::CloseTextTips);
}

// Later methods index these lists without testing them, so their lengths are fixed here.
// `m_AppTimesText` is left out because it may be null.
void C8PadLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_TimesText)
        .Set(m_DayText)
        .Set(m_Field)
        .Set(m_AppPassword)
        .Set(m_AppTrans)
        .Set(m_AppInit)
        .Set(m_ChatBg)
        .Set(m_ChatText)
        .Set(m_BlackObject)
        .Length(m_Cads, kBack)
        .Length(m_CadSprite, kBack + 1)
        .Length(m_Triggers, kBack)
        .Length(m_Arrange3, 3)
        .Length(m_Arrange4, 4)
        .Length(m_Keys, Count(CardShuffle::kRounds));
    if (m_AppTrans) data.That(m_AppTrans, m_AppTrans->Get<CanvasGroup>() != nullptr, "needs a CanvasGroup");
    // The loops below index the lists, so they run only once the lengths are known to be right.
    if (!data) return;
    // `IsDealt` compares a card's number with the count of slots, so a round must use the lowest
    // numbers. Slots of 0, 1, 3 would make card 3 count as not dealt, since 3 is not below 3.
    for (int round = 0; round < Count(m_Keys); ++round) {
        const std::vector<int>& slots = m_Keys[round].Array;
        bool isInOrder = Count(slots) == CardShuffle::kRounds[round].cards;
        for (int slot = 0; slot < Count(slots) && isInOrder; ++slot) isInOrder = slots[slot] == slot;
        data.That(m_Keys, isInOrder, "must deal the cards 0, 1, 2 and then 0, 1, 2, 3 twice, card k to slot k");
    }
    // A tap arrives as an index into `m_Triggers` and is used as a card number, so both lists must
    // agree.
    for (int card = 0; card < Count(m_Cads) && data; ++card)
        data.That(m_Triggers, m_Triggers[card] == m_Cads[card], "must be the card images, in their order");
}

void C8PadLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData()) return;
    // The first card's starting place serves as the deck for all of them.
    m_initPoint = m_Cads[0]->GetNode()->AnchoredPosition();
}

// The clock is read once, so the time shown and the password can't fall on different minutes: 9:05
// shows 09:05 and gives 0905. The password then stays put until the next opening, however long the
// tablet is open.
void C8PadLock::Open() {
    LockBase::Open();
    if (HasBadData() || !IsShown()) return;
    const DateTime now = DateTime::LocalNow();
    m_TimesText->SetText(fmt::format("{:02}:{:02}", now.hour, now.minute));
    if (m_AppTimesText) m_AppTimesText->SetText(m_TimesText->GetText());
    m_DayText->SetText(
        fmt::format("{}{}{}{}", now.month, Extension::ToLanguage(kMonthMark), now.day,
                    Extension::ToLanguage(kDayMark) + Extension::ToLanguage(std::to_string(kSunday + now.Weekday()))));
    m_Password = fmt::format("{:02}{:02}", now.hour, now.minute);
    // A password accepted on an earlier visit isn't asked for again.
    if (IsDo(kAppKey)) m_AppPassword->GetNode()->SetActive(false);
    if (IsPlayable()) Screen().ShowHowToPlay(kRules);
    // A round that closing called off is dealt anew.
    if (m_State == PadStateApp && !m_IsMoving && IsDo(kAppKey)) Licensing();
}

// Ending a round early also drops the callback that would have given input back, so input is
// released here.
void C8PadLock::Close() {
    if (!HasBadData()) {
        StopRound();
        m_BlackObject->SetActive(false);
        HiedSkip();
    }
    BagPopBase::Close();
    SetCanTouch(true);
}

// `m_State` changes only when the zoom ends, and `m_IsMoving` turns away both this button and the
// home button until then.
void C8PadLock::OnClickApp() {
    if (HasBadData() || m_State != PadStateHome || m_IsMoving) return;
    m_IsMoving = true;
    SetCanTouch(false);
    m_AppTrans->SetActive(true);
    Tweens::Move(m_AppTrans, kOpenAppPoint, kViewSeconds);
    Tweens::Fade(m_AppTrans->Get<CanvasGroup>(), 1, kViewSeconds);
    // The three tweens last equally long, so this one's end stands for them all. The tablet may
    // have been closed meanwhile, hence the `IsShown` test before dealing.
    Tweens::Scale(m_AppTrans, 1, kViewSeconds).OnComplete([this] {
        m_IsMoving = false;
        m_State = PadStateApp;
        SetCanTouch(true);
        if (IsDo(kAppKey) && IsShown()) Licensing();
    });
}

// In the app this goes back to the home view; on the home view it closes the tablet. `m_Index` is
// kept, so coming back deals the round that was reached.
void C8PadLock::OnClickHome() {
    if (HasBadData() || m_IsMoving) return;
    HiedSkip();
    if (m_State == PadStateHome) return Btn_Close();
    StopRound();
    m_IsMoving = true;
    SetCanTouch(false);
    Tweens::Fade(m_AppTrans->Get<CanvasGroup>(), 0, kViewSeconds);
    Tweens::Move(m_AppTrans, m_AppInit->AnchoredPosition(), kViewSeconds);
    Tweens::Scale(m_AppTrans, m_AppInit->Scale(), kViewSeconds).OnComplete([this] {
        m_AppTrans->SetActive(false);
        m_IsMoving = false;
        m_State = PadStateHome;
        SetCanTouch(true);
        if (IsPlayable() && IsShown()) Screen().ShowHowToPlay(kRules);
    });
}

void C8PadLock::OnClickKey(int digit) {
    if (HasBadData() || IsDo(kAppKey) || digit < 0 || digit > 9) return;
    Screen().PlayButtonEffect();
    const std::string typed = m_Field->GetText();
    // Digits past the fourth are dropped, though the button still sounds.
    if (Count(typed) < kPasswordLength) m_Field->SetText(typed + static_cast<char>('0' + digit));
}

void C8PadLock::OnClickDelete() {
    if (HasBadData() || IsDo(kAppKey)) return;
    Screen().PlayButtonEffect();
    std::string typed = m_Field->GetText();
    // `pop_back` on an empty string is undefined, so an empty field is left alone.
    if (!typed.empty()) typed.pop_back();
    m_Field->SetText(typed);
}

void C8PadLock::OnClickEnter() {
    // The password is taken once: a second confirm while the panel fades would deal the cards twice.
    if (HasBadData() || IsDo(kAppKey) || m_State != PadStateApp) return;
    // A wrong entry only empties the field; there is no limit on tries.
    if (m_Field->GetText() != m_Password) return m_Field->SetText("");
    // Saved before the fade, so that closing the tablet midway doesn't lose it. It also shuts off
    // the keypad at once.
    SaveDo(kAppKey);
    m_AppPassword->SetTakesTouches(false);
    m_AppPassword->SetInteractable(false);
    Tweens::Fade(m_AppPassword, 0, kPasswordFadeSeconds).OnComplete([this] {
        m_AppPassword->GetNode()->SetActive(false);
        // If the player has left the app by now, `Open` or `OnClickApp` starts the round on the
        // way back.
        if (IsShown() && m_State == PadStateApp && !m_IsMoving) Licensing();
    });
}

void C8PadLock::ShowTip() {
    if (!HasBadData()) m_BlackObject->SetActive(true);
}

void C8PadLock::ShowTextTips() {
    if (HasBadData()) return;
    Screen().PlayButtonEffect();
    Extension::SetText(m_ChatText, kBubbleLines[Random::Range(0, Count(kBubbleLines))]);
    // Finishing the previous bubble first leaves it at scale 0, so the new one grows from nothing.
    // Each lasts 5 seconds: half to grow, 4 to stay, half to shrink.
    m_ChatSeq.Complete();
    m_ChatSeq = Sequence::Create(this)
                    .Append(Tweens::Scale(m_ChatBg, 1, kBubbleSeconds).SetEase(Ease::OutBack))
                    .AppendInterval(kBubbleStays)
                    .Append(Tweens::Scale(m_ChatBg, 0, kBubbleSeconds).SetEase(Ease::InBack));
}

void C8PadLock::CloseTextTips() {
    Screen().PlayButtonEffect();
    m_ChatSeq.Complete();
}

// The skip flag must be set before `LockOpen`, which reads it to decide whether to turn the cards
// up.
void C8PadLock::ShowSkip() {
    Screen().ShowSkip(false, kSkipPrice, [this] {
        SetIsSkip(true);
        LockOpen();
        HiedSkip();
    });
    Screen().ShowHowToPlay(kHowToPlay);
}

void C8PadLock::HiedSkip() {
    Screen().HideSkip(false);
    Screen().HideHowToPlay();
}

// Any count other than three gets the four-card layout.
const std::vector<Node*>& C8PadLock::Arrangement(int cards) const {
    return cards == Count(m_Arrange3) ? m_Arrange3 : m_Arrange4;
}

void C8PadLock::ShowFace(Image* card, int face) const {
    card->SetSprite(m_CadSprite[face]);
}

// Fakes a flip by changing the width alone. Callers narrow a card to 0, change its picture while
// it can't be seen, then widen it again.
Tween C8PadLock::Turn(Image* card, float width, float seconds) const {
    const Node* node = card->GetNode();
    return Tweens::Size(node, Vec2(width, node->Size().y), seconds);
}

// Returns without effect once the lock is solved. `m_MyKey` is a copy, so the swaps leave `m_Keys`
// in order for dealing the same round again.
void C8PadLock::Licensing() {
    if (Value() || !IsPlayable() || m_Index >= Count(CardShuffle::kRounds)) return;
    ShowSkip();
    SetCanTouch(false);
    m_IsGuessing = false;
    const CardShuffle::Round& round = CardShuffle::kRounds[m_Index];
    m_MyKey = m_Keys[m_Index].Array;
    // A card not dealt this round leaves the deck too, so that the table shows only the cards in play.
    for (int card = 0; card < Count(m_Cads); ++card) {
        m_Cads[card]->SetTakesTouches(IsDealt(card));
        m_Cads[card]->SetAlpha(IsDealt(card) ? 1 : 0);
    }
    for (int slot = 0; slot < round.cards; ++slot) ShowFace(m_Cads[m_MyKey[slot]], m_MyKey[slot]);
    for (Node* place : m_Arrange3) place->SetActive(round.cards == Count(m_Arrange3));
    for (Node* place : m_Arrange4) place->SetActive(round.cards != Count(m_Arrange3));

    seq.Kill();
    seq = Sequence::Create(this);
    const std::vector<Node*>& places = Arrangement(round.cards);
    for (int slot = 0; slot < round.cards; ++slot) {
        seq.AppendCallback([this] { PlayEffect(kDealSound); })
            .Append(Tweens::Move(m_Cads[m_MyKey[slot]], places[slot]->AnchoredPosition(), kDealSeconds));
    }
    // The girl's card takes 3 seconds: one to grow, one to stay large, one to shrink.
    const Image* girl = m_Cads[m_MyKey[CardShuffle::GirlSlot(m_MyKey)]];
    seq.Append(Tweens::Scale(girl, kShowGirlScale, kShowGirlSeconds))
        .AppendInterval(kShowGirlSeconds)
        .Append(Tweens::Scale(girl, 1, kShowGirlSeconds));
    // The first turn is appended and the rest join it, so the cards turn together. The second loop
    // appends anew and so waits until every dealt card is at width 0 and shows its back.
    for (int slot = 0; slot < round.cards; ++slot) {
        Image* card = m_Cads[m_MyKey[slot]];
        const Tween turn = Turn(card, 0, kTurnOverSeconds).OnComplete([this, card] { ShowFace(card, kBack); });
        slot == 0 ? seq.Append(turn) : seq.Join(turn);
    }
    for (int slot = 0; slot < round.cards; ++slot) {
        const Tween turn = Turn(m_Cads[m_MyKey[slot]], kCardWidth, kTurnOverSeconds);
        slot == 0 ? seq.Append(turn) : seq.Join(turn);
    }
    seq.AppendInterval(kTurnOverSeconds);
    const int swaps = CardShuffle::SwapCount(m_Index);
    for (int swap = 0; swap < swaps; ++swap) {
        // Each swap is drawn when its turn comes, because it depends on the order the one before
        // left. Its tweens run outside `seq`, so the interval holds the place for them.
        seq.AppendCallback([this, seconds = round.swapSeconds] { Swap(seconds); }).AppendInterval(round.swapSeconds);
    }
    seq.AppendCallback([this] {
        m_IsGuessing = true;
        SetCanTouch(true);
    });
}

// A negative slot means no swap this time; the interval in `seq` still passes.
void C8PadLock::Swap(float seconds) {
    const auto [from, to] = CardShuffle::DrawSwap(m_MyKey);
    if (from >= 0 && to >= 0) Exchange(from, to, seconds);
}

void C8PadLock::Exchange(int slot1, int slot2, float seconds) {
    const Node* card1 = m_Cads[m_MyKey[slot1]]->GetNode();
    const Node* card2 = m_Cads[m_MyKey[slot2]]->GetNode();
    // Finishes each card's earlier move, so that the places read below are slots and not points
    // along a path.
    Tweens::Complete(card1);
    Tweens::Complete(card2);
    const Vec2 place1 = card1->AnchoredPosition(), place2 = card2->AnchoredPosition();
    // The two pass on either side of the line between their places, so that the eye can follow the girl's card.
    const auto passing = [](Vec2 from, Vec2 to) {
        const Vec2 across = to - from;
        const float length = Length(across);
        // For places (0, 0) and (100, 0), one card passes through (50, 45) and the other, going
        // back, through (50, -45). Equal places have length 0, and the test avoids dividing by it.
        return (from + to) * 0.5f + (length > 0 ? Vec2(-across.y, across.x) * (kSwapSway / length) : Vec2(0));
    };
    Tweens::Path(card1, {passing(place1, place2), place2}, seconds, Space::Anchored);
    Tweens::Path(card2, {passing(place2, place1), place1}, seconds, Space::Anchored);
    // The slots change at once, ahead of the moving pictures: 0, 1, 2 with the outer two swapped
    // becomes 2, 1, 0. A skip in mid-swap can therefore place the cards from `m_MyKey`.
    std::swap(m_MyKey[slot1], m_MyKey[slot2]);
}

// Input stays held from the tap through the gathering and the next deal, except after the last
// round's find.
void C8PadLock::Btn_TriggerClick(int card) {
    // Only a tap on a dealt card, once the shuffle is over, is a guess.
    if (!IsPlayable() || !m_IsGuessing || !InRange(m_Cads, card) || !IsDealt(card)) return;
    LockBase::Btn_TriggerClick(card);
    m_IsGuessing = false;
    SetCanTouch(false);
    // `found` is the tapped card again; the slot only tells where on the table it lay.
    const int slot = CardShuffle::SlotOf(m_MyKey, card);
    const int found = m_MyKey[slot];
    Image* tapped = m_Cads[found];
    m_CardSseq.Kill();
    m_CardSseq =
        Sequence::Create(this)
            .Append(Turn(tapped, 0, kRevealSeconds).OnComplete([this, tapped, found] { ShowFace(tapped, found); }))
            .Append(Turn(tapped, kCardWidth, kRevealSeconds))
            .AppendInterval(kRevealSeconds);
    if (found == CardShuffle::kGirl) {
        LogInfo("猜对{}", slot);
        // No gathering follows the last find: the card's turn plays out while the lock opens.
        if (m_Index == Count(CardShuffle::kRounds) - 1) {
            LogInfo("完成");
            LockOpen();
            SetCanTouch(true);
            return;
        }
        // Counted before the cards are gathered, so closing the tablet during that pause keeps the
        // find.
        ++m_Index;
        m_CardSseq.AppendInterval(kAfterFindSeconds);
    } else {
        // On a miss the girl turns up after the tapped card, and `m_Index` stays, so the same
        // round is dealt again.
        Image* girl = m_Cads[CardShuffle::kGirl];
        m_CardSseq
            .Append(Turn(girl, 0, kRevealSeconds).OnComplete([this, girl] { ShowFace(girl, CardShuffle::kGirl); }))
            .Append(Turn(girl, kCardWidth, kRevealSeconds))
            .AppendInterval(kRevealSeconds);
    }
    // `m_MyKey` still belongs to the round just played, so after the first round three cards go
    // back even though `m_Index` has moved on.
    for (int dealt = 0; dealt < Count(m_MyKey); ++dealt)
        m_CardSseq.Append(Tweens::Move(m_Cads[dealt], m_initPoint, kGatherSeconds));
    m_CardSseq.AppendInterval(kBeforeDealSeconds).AppendCallback([this] { Licensing(); });
}

// Doesn't give input back: `Close` does so itself, and `OnClickHome` holds it until the app has
// shrunk away.
void C8PadLock::StopRound() {
    m_IsGuessing = false;
    if (!IsPlayable()) {
        // The last card's turn, or the skip's, shows its end.
        m_CardSseq.Complete();
        seq.Kill();
        return;
    }
    seq.Kill();
    m_CardSseq.Kill();
    // Killing the sequences isn't enough, since the tweens a swap starts belong to neither.
    StopPieces(m_Cads);
    // A card may have been stopped anywhere on the table, grown to 1.5 or narrowed to nothing, so
    // place, scale, width and picture are all reset.
    for (Image* card : m_Cads) {
        Node* node = card->GetNode();
        node->SetAnchoredPosition(m_initPoint);
        node->SetScale(1);
        node->SetSize(Vec2(kCardWidth, node->Size().y));
        ShowFace(card, kBack);
    }
}

// Both the last find and a skip end here; only the skip has cards to rearrange.
void C8PadLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // Whatever was moving stops in its slot, and every dealt card turns up its own face.
        seq.Kill();
        m_CardSseq.Kill();
        StopPieces(m_Cads);
        m_IsGuessing = false;
        const std::vector<Node*>& places = Arrangement(Count(m_MyKey));
        for (int slot = 0; slot < Count(m_MyKey) && slot < Count(places); ++slot) {
            Node* card = m_Cads[m_MyKey[slot]]->GetNode();
            card->SetAnchoredPosition(places[slot]->AnchoredPosition());
            card->SetScale(1);
        }
        m_CardSseq = Sequence::Create(this);
        // All the cards narrow together, but the next loop widens only the dealt ones, so in the
        // first round card 3 stays at width 0.
        for (int card = 0; card < Count(m_Cads); ++card) {
            Image* image = m_Cads[card];
            Tween turn = Turn(image, 0, kRevealSeconds);
            if (IsDealt(card)) turn.OnComplete([this, image, card] { ShowFace(image, card); });
            card == 0 ? m_CardSseq.Append(turn) : m_CardSseq.Join(turn);
        }
        bool isFirst = true;
        for (int card = 0; card < Count(m_Cads); ++card) {
            if (!IsDealt(card)) continue;
            const Tween turn = Turn(m_Cads[card], kCardWidth, kRevealSeconds);
            // `std::exchange` yields true just once, so the first dealt card starts a new step and
            // the others join it.
            std::exchange(isFirst, false) ? m_CardSseq.Append(turn) : m_CardSseq.Join(turn);
        }
        m_CardSseq.AppendInterval(kRevealSeconds);
        // The killed deal would have released input at its end, so the skip does it instead.
        SetCanTouch(true);
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
