/*
 * Plays a row of cards that flip and swap until two target rows have each been shown. CardRow
 * holds the rules without a scene; the lock keeps the live state in its items and in saved colour
 * keys, and Board() builds a CardRow from them when the row is to be read or judged. A tap sets
 * m_IsMove, changes an index or two slots at once and animates the change; the last tween clears
 * the flag and calls Evaluate, which saves a matched colour and opens the lock once both are
 * earned. CloseInit must deal first, as it fills the state that LockReset returns to.
 */
#include "game/chapters/ch3/card_door.h"

#include <algorithm>
#include <random>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kFlipSeconds = 0.3f;
constexpr float kNarrow = 0.1f;
constexpr float kSwapSeconds = 0.5f;
constexpr float kLampSeconds = 0.5f;
constexpr char kSwapSound[] = "Move";
constexpr char kRowSound[] = "SwipeCard";
constexpr int kDeals = 32;

}  // namespace

REGISTER_COMPONENT(M3Lighthouse2RedDoorItem);
REGISTER_COMPONENT(M3Lighthouse2RedDoorLock);
REGISTER_BOARD(M3Lighthouse2RedDoorLock);

std::vector<CardRow::Card> CardRow::Deal(const std::vector<std::vector<int>>& pictures, const Draw& draw,
                                         int& redeals) {
    const int count = Count(pictures);
    std::vector<Card> cards;
    while (true) {
        cards.clear();
        for (const std::vector<int>& own : pictures) {
            Card card{.cycle = own};
            // A Fisher-Yates shuffle: draw(0, i + 1) picks from 0 to i, so with three pictures
            // position 2 trades with one of 0 to 2, then position 1 with 0 or 1.
            for (int i = Count(card.cycle) - 1; i > 0; --i) std::swap(card.cycle[i], card.cycle[draw(0, i + 1)]);
            card.index = draw(0, Count(card.cycle));
            cards.push_back(std::move(card));
        }
        // With four cards, pictures 0 to 3 are group 0 and 4 to 7 group 1, so a start of 4, 6, 5,
        // 7 is dealt again while 4, 6, 1, 7 stands. There must be a first card, which Check sees
        // to by asking for two.
        const int group = cards.front().Picture() / count;
        const bool isOneGroup =
            std::ranges::all_of(cards, [&](const Card& card) { return card.Picture() / count == group; });
        // redeals carries on from the caller's count; at 100 a one-group deal is returned too, so
        // the loop ends even where the pictures allow nothing else.
        if (!isOneGroup || redeals >= kMostRedeals) return cards;
        ++redeals;
    }
}

std::vector<CardRow::Move> CardRow::Moves() const {
    std::vector<Move> moves;
    for (int card = 0; card < Count(cards); ++card) moves.push_back({false, card});
    for (int slot = 0; slot + 1 < Count(slots); ++slot) moves.push_back({true, slot});
    return moves;
}

void CardRow::Change(const Move& move) {
    if (move.isSwap) {
        // Only the slots trade. The cards keep their places in the list, so a flip's index means
        // the same card before and after a swap.
        std::swap(slots[move.index], slots[move.index + 1]);
        return;
    }
    Card& card = cards[move.index];
    card.index = (card.index + 1) % Count(card.cycle);
}

void CardRow::Play(const Move& move) {
    Change(move);
    Earn();
}

// A row already earned matches again and returns true again. The order of the two tests does not
// matter as long as the rows differ, which Check asks for.
bool CardRow::Earn() {
    const std::vector<int> row = Row();
    if (row == yellow) return isYellow = true;
    if (row == green) return isGreen = true;
    return false;
}

std::vector<int> CardRow::Row() const {
    std::vector<int> row;
    for (const int card : slots) row.push_back(cards[card].Picture());
    return row;
}

void M3Lighthouse2RedDoorItem::Describe(Type<M3Lighthouse2RedDoorItem>& type) {
    using Item = M3Lighthouse2RedDoorItem;
    type.Field<&Item::m_Key>().Field<&Item::m_Image>().Field<&Item::m_bgImage>();
}

void M3Lighthouse2RedDoorItem::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_Key, 1).Set(m_Image);
}

void M3Lighthouse2RedDoorLock::Describe(Type<M3Lighthouse2RedDoorLock>& type) {
    using Lock = M3Lighthouse2RedDoorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Items>()
        .Field<&Lock::m_Spirte>()
        .Field<&Lock::m_KeyYellow>()
        .Field<&Lock::m_KeyGreen>()
        .Field<&Lock::m_LightImage>()
        .Operation("ChangeButton", &Lock::ChangeButton);
}

void M3Lighthouse2RedDoorLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int cards = Count(m_Items);
    data.AtLeast(m_Items, 2)
        .Length(m_Triggers, cards)
        .Length(m_KeyYellow, cards)
        .Length(m_KeyGreen, cards)
        .Below(m_KeyYellow, Count(m_Spirte))
        .Below(m_KeyGreen, Count(m_Spirte));
    data.That(m_LightImage, !m_LightImage.empty() && Count(m_LightImage) % 2 == 0,
              "needs as many green lamps as yellow");
    // The loop below reads through the item pointers, so it waits for the checks above to pass.
    if (!data) return;
    data.That(m_KeyGreen, m_KeyGreen != m_KeyYellow, "must differ from m_KeyYellow");
    for (const M3Lighthouse2RedDoorItem* item : m_Items) {
        for (const int picture : item->m_Key) {
            data.That(m_Items, picture >= 0 && picture < Count(m_Spirte), "show pictures that m_Spirte has");
        }
    }
}

void M3Lighthouse2RedDoorLock::CloseInit() {
    std::vector<std::vector<int>> pictures;
    for (const M3Lighthouse2RedDoorItem* item : m_Items) pictures.push_back(item->m_Key);
    const auto cards = CardRow::Deal(
        pictures, [](int first, int end) { return Random::Range(first, end); }, m_initCount);
    for (int i = 0; i < Count(m_Items); ++i) {
        M3Lighthouse2RedDoorItem& item = *m_Items[i];
        // Card i starts in slot i. The start values are kept for LockReset; the shuffled cycle
        // needs no second copy, since play moves only the index in it.
        item.m_ID = item.m_InitID = i;
        item.m_InitPoint = item.GetNode()->LocalPosition();
        item.m_MyKey = cards[i].cycle;
        item.m_Index = item.m_InitIndex = cards[i].index;
        ShowCard(item);
    }
    m_MyKey = Board().Row();
    LockBase::CloseInit();
    for (const bool isGreen : {false, true}) {
        if (IsDo(ColourKey(isGreen))) LightLamps(isGreen, 0);
    }
}

void M3Lighthouse2RedDoorLock::OpenInit() {
    LockBase::OpenInit();
    for (Image* lamp : m_LightImage) lamp->SetAlpha(1);
}

void M3Lighthouse2RedDoorLock::ShowCard(const M3Lighthouse2RedDoorItem& card) const {
    card.m_Image->SetSprite(m_Spirte[card.m_MyKey[card.m_Index]]);
}

void M3Lighthouse2RedDoorLock::LightLamps(bool isGreen, float seconds) const {
    // With six lamps half is 3: yellow runs over lamps 0 to 2, green over 3 to 5.
    const int half = Count(m_LightImage) / 2;
    for (int lamp = isGreen ? half : 0; lamp < (isGreen ? 2 * half : half); ++lamp) {
        if (seconds == 0) {
            m_LightImage[lamp]->SetAlpha(1);
        } else {
            Tweens::Fade(m_LightImage[lamp], 1, seconds);
        }
    }
}

CardRow M3Lighthouse2RedDoorLock::Board() const {
    CardRow row{.slots = std::vector<int>(m_Items.size()),
                .yellow = m_KeyYellow,
                .green = m_KeyGreen,
                .isYellow = IsDo(ColourKey(false)),
                .isGreen = IsDo(ColourKey(true))};
    for (int i = 0; i < Count(m_Items); ++i) {
        const M3Lighthouse2RedDoorItem& item = *m_Items[i];
        row.cards.push_back({item.m_MyKey, item.m_Index});
        // Turns each card's slot into each slot's card: of three cards, once the first two have
        // swapped, the m_ID values 1, 0, 2 give slots {1, 0, 2}.
        if (InRange(row.slots, item.m_ID)) row.slots[item.m_ID] = i;
    }
    return row;
}

std::vector<std::pair<std::string, CardRow>> M3Lighthouse2RedDoorLock::Deals() const {
    std::vector<std::vector<int>> pictures;
    for (const M3Lighthouse2RedDoorItem* item : m_Items) pictures.push_back(item->m_Key);
    // The fixed seed makes each call give the same deals, so a result for one of them can be
    // repeated.
    std::mt19937 draws(4);
    const auto draw = [&draws](int first, int end) { return std::uniform_int_distribution(first, end - 1)(draws); };
    std::vector<std::pair<std::string, CardRow>> deals;
    for (int deal = 0; deal < kDeals; ++deal) {
        int redeals = 0;
        CardRow row{.cards = CardRow::Deal(pictures, draw, redeals), .yellow = m_KeyYellow, .green = m_KeyGreen};
        for (int slot = 0; slot < Count(m_Items); ++slot) row.slots.push_back(slot);
        deals.emplace_back("deal " + std::to_string(deal), std::move(row));
    }
    return deals;
}

void M3Lighthouse2RedDoorLock::Btn_TriggerClick(int index) {
    if (m_IsMove || !InRange(m_Items, index)) return;
    LockBase::Btn_TriggerClick(index);
    M3Lighthouse2RedDoorItem& card = *m_Items[index];
    m_IsMove = true;
    // The new index counts at once, but its picture is put on only when the card is at a tenth of
    // its width, 0.3 seconds in; the row is judged when the card is wide again, at 0.6.
    card.m_Index = (card.m_Index + 1) % Count(card.m_MyKey);
    Node* picture = card.m_Image->GetNode();
    Tweens::ScaleX(picture, kNarrow, kFlipSeconds).OnComplete([this, &card, picture] {
        ShowCard(card);
        Tweens::ScaleX(picture, 1, kFlipSeconds).OnComplete([this] {
            m_IsMove = false;
            Evaluate();
        });
    });
}

void M3Lighthouse2RedDoorLock::ChangeButton(int index) {
    // The swaps are buttons of their own, so they ask themselves whether the door still plays.
    if (m_IsMove || !IsPlayable()) return;
    const auto standing = [this](int slot) {
        const auto found = std::ranges::find_if(m_Items, [slot](const auto* item) { return item->m_ID == slot; });
        return found == m_Items.end() ? nullptr : *found;
    };
    M3Lighthouse2RedDoorItem* left = standing(index);
    M3Lighthouse2RedDoorItem* right = standing(index + 1);
    if (!left || !right) {
        LogWarning("No card stands in slot {} or {}", index, index + 1);
        return;
    }
    PlayEffect(kSwapSound);
    m_IsMove = true;
    std::swap(left->m_ID, right->m_ID);
    Node* a = left->GetNode();
    Node* b = right->GetNode();
    // Both places are read before either tween starts, since each card's target is where the other
    // stood.
    const float ax = a->LocalPosition().x, bx = b->LocalPosition().x;
    Tweens::MoveLocalX(a, bx, kSwapSeconds);
    Tweens::MoveLocalX(b, ax, kSwapSeconds).OnComplete([this] {
        m_IsMove = false;
        Evaluate();
    });
}

void M3Lighthouse2RedDoorLock::Evaluate() {
    // Board() takes the earned colours from the saved keys; Earn then marks a new one in this
    // copy, so IsSolved below sees it without a second read.
    CardRow row = Board();
    m_MyKey = row.Row();
    if (row.Earn()) {
        const bool isGreen = m_MyKey != m_KeyYellow;
        LightLamps(isGreen, kLampSeconds);
        SaveDo(ColourKey(isGreen));
        PlayEffect(kRowSound);
    }
    if (!row.IsSolved()) return;
    // A row played out must not take the skip branch of LockOpen, which would reset the cards.
    m_IsSkip = false;
    LockOpen();
}

void M3Lighthouse2RedDoorLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // The reset puts card i back in slot i, which is what lets card i take picture i of the
        // green row below.
        LockReset();
        LightLamps(false, kLampSeconds);
        LightLamps(true, kLampSeconds);
        for (int i = 0; i < Count(m_Items); ++i) m_Items[i]->m_Image->SetSprite(m_Spirte[m_KeyGreen[i]]);
    }
    LockBase::LockOpen();
}

// Goes back to the cards as CloseInit dealt them; nothing is shuffled anew.
void M3Lighthouse2RedDoorLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    // Cut short, a flip or a swap neither finishes nor judges the row.
    m_IsMove = false;
    for (M3Lighthouse2RedDoorItem* item : m_Items) {
        StopPiece(item);
        StopPiece(item->m_Image);
        // A flip stopped midway would otherwise leave the picture narrow.
        item->m_Image->GetNode()->SetScale(1);
        item->m_ID = item->m_InitID;
        item->m_Index = item->m_InitIndex;
        item->GetNode()->SetLocalPosition(item->m_InitPoint);
        ShowCard(*item);
    }
    m_MyKey = Board().Row();
}

}  // namespace Hollowmere
