/*
 * Runs locks that are solved by tapping places: one toggles triggers until the right set is
 * chosen, the others exchange the contents of two places until an accepted order is reached. The
 * exchanging locks share `Pick`, which remembers the first tap in `m_NowSelect` and swaps on the
 * second; each then redraws from its own values and compares them with the answer. A selection
 * must be dropped before a reset or an opening, or its place would stay grey and the next tap
 * would count as the second.
 */
#include "game/framework/locks/selection_locks.h"

#include <set>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

// Light enough that dark words on a chosen tile still read.
constexpr Color kSelected{.72f, .72f, .72f, 1};

// A set keeps one of each value, so {1, 1, 2} counts 2.
int CountDistinct(const std::vector<int>& values) {
    return Count(std::set(values.begin(), values.end()));
}

}  // namespace

REGISTER_COMPONENT(LockSelectBase);
REGISTER_COMPONENT(LockSwapBase);
REGISTER_COMPONENT(LockExchangeBrick);
REGISTER_COMPONENT(ChooseExchangeLock);
REGISTER_BOARD(LockSwapBase);
REGISTER_BOARD(LockExchangeBrick);
REGISTER_BOARD(ChooseExchangeLock);

void LockSelectBase::Describe(Type<LockSelectBase>& type) {
    type.Extends<LockBase>().Field<&LockSelectBase::m_Key>();
}

void LockSelectBase::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .AtLeast(m_Triggers, 1)
        .AtLeast(m_Key, 1)
        .Below(m_Key, Count(m_Triggers))
        .That(m_Key, CountDistinct(m_Key) == Count(m_Key), "names a trigger twice");
}

void LockSelectBase::OpenInit() {
    for (Image* trigger : m_Triggers) trigger->SetColor(kSelected);
    LockBase::OpenInit();
}

void LockSelectBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!InRange(m_Triggers, index)) return;
    // `erase` returns how many entries it removed, so a second tap on a trigger takes it out again
    // and `m_MyKey` never holds an index twice.
    const bool wasSelected = std::erase(m_MyKey, index) > 0;
    if (!wasSelected) m_MyKey.push_back(index);
    m_Triggers[index]->SetColor(wasSelected ? kWhite : kSelected);
    // The order of taps does not matter, but the sizes must agree. With `m_Key` {1, 4}, tapping 4
    // and then 1 opens the lock; with 2 selected as well it stays shut until 2 is tapped again.
    if (std::ranges::is_permutation(m_MyKey, m_Key)) LockOpen();
}

// `places` and `values` must run in parallel, since only `values` is checked against `index`. An
// index out of range leaves the selection as it was. A second tap on the same place swaps it with
// itself: the values stay, the grey goes, and the result is still true.
bool ExchangeLock::Pick(int index, const std::vector<Image*>& places, std::vector<int>& values) {
    if (!InRange(values, index)) return false;
    if (m_NowSelect < 0) {
        m_NowSelect = index;
        places[index]->SetColor(kSelected);
        return false;
    }
    std::swap(values[m_NowSelect], values[index]);
    Deselect(places);
    return true;
}

void ExchangeLock::Deselect(const std::vector<Image*>& places) {
    // `exchange` yields the old index and stores -1 in one step, so calling this with nothing
    // selected does nothing.
    if (m_NowSelect >= 0) places[std::exchange(m_NowSelect, -1)]->SetColor(kWhite);
}

void LockSwapBase::Describe(Type<LockSwapBase>& type) {
    type.Extends<LockBase>()
        .Field<&LockSwapBase::m_Texts>()
        .Field<&LockSwapBase::m_Keys>()
        .Field<&LockSwapBase::m_MyKey>();
}

void LockSwapBase::Check(DataCheck& check) const {
    // Swaps can neither add nor remove a number, so each answer must use exactly the characters of
    // the start. For a start of "312", "123" is allowed and "124" is not.
    const std::string start = Joined();
    const auto isRearrangement = [&](const std::string& answer) { return std::ranges::is_permutation(answer, start); };
    FieldCheck(check, *this)
        .Length(m_Triggers, Count(m_MyKey))
        .Length(m_Texts, Count(m_MyKey))
        .AtLeast(m_Keys, 1)
        .That(m_Keys, !Has(m_Keys, start), "holds the start")
        .That(m_Keys, std::ranges::all_of(m_Keys, isRearrangement),
              "holds an answer that is no rearrangement of m_MyKey");
}

std::string LockSwapBase::Joined() const {
    std::string text;
    for (const int number : m_MyKey) text += std::to_string(number);
    return text;
}

Rules::Swaps LockSwapBase::Board() const {
    Rules::Swaps board{.values = m_MyKey};
    for (const std::string& answer : m_Keys) {
        std::vector<int>& goal = board.goals.emplace_back();
        // Reads one character as one place: "312" gives {3, 1, 2}.
        for (const char digit : answer) goal.push_back(digit - '0');
    }
    return board;
}

void LockSwapBase::OpenInit() {
    LockBase::OpenInit();
    InVisiable(m_Texts);
}

void LockSwapBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // `Pick` resets `m_NowSelect` on the second tap, so the first place has to be saved before the
    // call. When `Pick` returns true, `first` is a real index.
    const int first = m_NowSelect;
    if (!Pick(index, m_Triggers, m_MyKey)) return;
    for (const int place : {first, index}) m_Texts[place]->SetText(std::to_string(m_MyKey[place]));
    if (Has(m_Keys, Joined())) LockOpen();
}

void LockSwapBase::LockOpen() {
    // Asked first, so that an opening that is refused leaves the selection and the numbers on
    // show.
    if (!CanOpen()) return;
    Deselect(m_Triggers);
    LockBase::LockOpen();
    HideText(m_Texts);
}

void LockExchangeBrick::Describe(Type<LockExchangeBrick>& type) {
    using Lock = LockExchangeBrick;
    type.Extends<LockBase>()
        .Field<&Lock::key>()
        .Field<&Lock::TrueKey>()
        .Field<&Lock::m_Image>()
        .Field<&Lock::m_Sprites>();
}

void LockExchangeBrick::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_Triggers, Count(key))
        .Length(m_Image, Count(key))
        .AtLeast(m_Sprites, 2)
        .Below(key, Count(m_Sprites))
        .Shuffled(TrueKey, key);
}

void LockExchangeBrick::ShowBricks(const std::vector<int>& order) const {
    for (int i = 0; i < Count(order); ++i) {
        m_Image[i]->SetSprite(m_Sprites[order[i]]);
        // Bricks differ in size, so without this a new sprite would be stretched to the size of
        // the one before it.
        m_Image[i]->SetNativeSize();
    }
}

void LockExchangeBrick::OpenInit() {
    ShowBricks(TrueKey);
    LockBase::OpenInit();
}

void LockExchangeBrick::CloseInit() {
    // Kept before any tap can swap `key`, which is both the start and the running state.
    ResetKey = key;
    ShowBricks(key);
    LockBase::CloseInit();
}

void LockExchangeBrick::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // The result is not needed: after a first tap `key` is unchanged, so the redraw shows the same
    // bricks.
    Pick(index, m_Image, key);
    ShowBricks(key);
    if (key == TrueKey) LockOpen();
}

void LockExchangeBrick::LockReset() {
    if (!IsPlayable()) return;
    Deselect(m_Image);
    key = ResetKey;
    ShowBricks(key);
}

void ChooseExchangeLock::Describe(Type<ChooseExchangeLock>& type) {
    using Lock = ChooseExchangeLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_chooseImage>()
        .Field<&Lock::m_MainChooseImage>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::isRandom>();
}

void ChooseExchangeLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Triggers, Count(m_Key))
        .Length(m_chooseImage, Count(m_Key))
        .That(
            m_MainChooseImage,
            m_MainChooseImage.empty() || (Count(m_MainChooseImage) == Count(m_Key) && !Has(m_MainChooseImage, nullptr)),
            "needs none or one copy a place")
        .AtLeast(m_Sprites, 2)
        .Below(m_Key, Count(m_Sprites))
        .That(m_Key, CountDistinct(m_Key) > 1, "needs two different values");
    // A random lock deals its own start, so `m_MyKey` from the scene matters only when `isRandom`
    // is off.
    if (!isRandom) data.Shuffled(m_Key, m_MyKey);
}

void ChooseExchangeLock::RandomKey() {
    m_MyKey = m_Key;
    // If all values are equal, no shuffle could differ from `m_Key` and the loop below would never
    // end. With {0, 1} it runs until it gets {1, 0}.
    if (CountDistinct(m_Key) < 2) return;
    while (m_MyKey == m_Key) Random::Shuffle(m_MyKey);
}

std::vector<std::pair<std::string, Rules::Swaps>> ChooseExchangeLock::Deals() const {
    if (!isRandom) return {{"as laid out", Board()}};
    std::vector<std::pair<std::string, Rules::Swaps>> deals;
    std::vector<int> order = m_Key;
    // `next_permutation` goes upwards and stops after the highest order, so it must start from the
    // lowest to meet them all. Equal sprites do not give repeats: {1, 0, 1} has the orders 011,
    // 101 and 110, and without the answer two deals are left.
    std::ranges::sort(order);
    do {
        // `continue` jumps to the loop's condition, which still moves on to the next order.
        if (order == m_Key) continue;
        Strings names;
        for (const int sprite : order) names.push_back(std::to_string(sprite));
        deals.emplace_back("dealt " + Join(names, " "), Rules::Swaps{order, {m_Key}});
    } while (std::ranges::next_permutation(order).found);
    return deals;
}

void ChooseExchangeLock::ShowPictures(const std::vector<int>& order) const {
    for (const auto* places : {&m_chooseImage, &m_MainChooseImage}) {
        // The second bound lets the same loop pass over `m_MainChooseImage` when the scene has no
        // copies.
        for (int i = 0; i < Count(order) && i < Count(*places); ++i) (*places)[i]->SetSprite(m_Sprites[order[i]]);
    }
}

void ChooseExchangeLock::OpenInit() {
    ShowPictures(m_Key);
    LockBase::OpenInit();
}

void ChooseExchangeLock::CloseInit() {
    if (isRandom) RandomKey();
    // Taken after the shuffle, so `LockReset` brings back this deal and does not make a new one.
    m_initKey = m_MyKey;
    ShowPictures(m_MyKey);
    LockBase::CloseInit();
}

void ChooseExchangeLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!Pick(index, m_chooseImage, m_MyKey)) return;
    ShowPictures(m_MyKey);
    if (m_MyKey == m_Key) LockOpen();
}

void ChooseExchangeLock::LockOpen() {
    if (!CanOpen()) return;
    Deselect(m_chooseImage);
    // Shows the answer even if the lock is opened without the last swap, in which case `m_MyKey`
    // still holds another order.
    ShowPictures(m_Key);
    LockBase::LockOpen();
}

void ChooseExchangeLock::LockReset() {
    if (!IsPlayable()) return;
    Deselect(m_chooseImage);
    m_MyKey = m_initKey;
    ShowPictures(m_MyKey);
    LockBase::LockReset();
}

}  // namespace Hollowmere
