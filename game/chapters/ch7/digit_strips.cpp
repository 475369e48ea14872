/*
 * Draws the codes of four strip locks and shows the clues that give them away. Three locks draw
 * through `DrawnStripLock::Init`, which calls the lock's own `RandomKey` before the base sets the
 * strips. The door draws after its base, and draws two numbers from which `SetNumbers` works out
 * the code. Where a lock has clue images here, they are set in the same step as `m_Key`, so clue
 * and code agree. The `Check` methods hold the lengths and ranges that the draws index by, and bad
 * data stops a draw.
 */
#include "game/chapters/ch7/digit_strips.h"

#include <array>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

// Both the count of digit values, so that `Range(0, kDecimal)` gives 0 to 9, and the base in which
// the door's sum is split.
constexpr int kDecimal = 10;
using Ch7Layouts::kDoorLastDigits;
using Ch7Layouts::kDoorPool;

void ShowDigits(const std::vector<Image*>& images, const std::vector<int>& digits,
                const std::vector<SpriteRef>& sprites) {
    // Stops at the shorter list. A null image is skipped, and a digit without a picture leaves its
    // image as it was.
    for (int i = 0; i < Count(images) && i < Count(digits); ++i) {
        if (images[i] && InRange(sprites, digits[i])) images[i]->SetSprite(sprites[digits[i]]);
    }
}

}  // namespace

REGISTER_COMPONENT(M7MRPasswordLock);
REGISTER_COMPONENT(M7PPasswordLock);
REGISTER_COMPONENT(M7SMagicRoomLock);
REGISTER_COMPONENT(C7TDoorPasswordLock);
REGISTER_BOARD(M7MRPasswordLock);
REGISTER_BOARD(M7PPasswordLock);
REGISTER_BOARD(M7SMagicRoomLock);
REGISTER_BOARD(C7TDoorPasswordLock);

void DrawnStripLock::Init(const Strings& itemName) {
    // The exchange runs first, so the flag is set even when bad data prevents the draw, and a
    // second `Init` on the same object keeps the code it has.
    if (!std::exchange(m_IsDrawn, true) && !HasBadData()) RandomKey();
    LockSliderText::Init(itemName);
}

void M7MRPasswordLock::Describe(Type<M7MRPasswordLock>& type) {
    type.Extends<LockSliderText>();
}

void M7MRPasswordLock::RandomKey() {
    for (int& digit : m_Key) digit = Random::Range(0, kDecimal);
}

void M7PPasswordLock::Describe(Type<M7PPasswordLock>& type) {
    type.Extends<LockSliderText>().Field<&M7PPasswordLock::m_RandomKey>().Field<&M7PPasswordLock::m_XImage>();
}

void M7PPasswordLock::Check(DataCheck& check) const {
    // `ShowX` finds its images by position and mark, so a code of six digits needs 30 of them.
    FieldCheck(check, *this).AtLeast(m_RandomKey, 1).Length(m_XImage, kMarks * Count(m_Key));
    LockSliderText::Check(check);
}

bool M7PPasswordLock::IsCrossed(int digit, int mark) {
    // Upper left, upper right, middle, lower left, lower right.
    static constexpr std::array<std::array<bool, kMarks>, kDecimal> kCrossed{{
        {false, false, true, false, false},  // 0
        {},
        {true, false, false, false, true},  // 2
        {true, false, false, true, false},  // 3
        {},
        {false, true, false, true, false},   // 5
        {false, true, false, false, false},  // 6
        {},
        {},                                  // 8
        {false, false, false, true, false},  // 9
    }};
    // The ranges are tested before the table is read. Rows 1, 4 and 7 are empty as well as row 8,
    // so those digits would show no mark at all.
    return digit >= 0 && digit < kDecimal && mark >= 0 && mark < kMarks && kCrossed[digit][mark];
}

void M7PPasswordLock::ShowX(int position, int digit) {
    for (int mark = 0; mark < kMarks; ++mark) {
        Image* image = InRange(m_XImage, kMarks * position + mark) ? m_XImage[kMarks * position + mark] : nullptr;
        // Marks that do not apply are set to 0, so showing a new digit clears what the last one
        // left.
        if (image) image->SetAlpha(IsCrossed(digit, mark) ? 1.f : 0.f);
    }
}

void M7PPasswordLock::RandomKey() {
    for (int position = 0; position < Count(m_Key); ++position) {
        // Each position draws on its own, so digits may repeat, and a digit listed twice in
        // `m_RandomKey` comes up twice as often.
        m_Key[position] = m_RandomKey[Random::Range(0, Count(m_RandomKey))];
        ShowX(position, m_Key[position]);
    }
}

void M7SMagicRoomLock::Describe(Type<M7SMagicRoomLock>& type) {
    type.Extends<LockSliderText>().Field<&M7SMagicRoomLock::m_TipsImage>().Field<&M7SMagicRoomLock::m_TipsSprite>();
}

void M7SMagicRoomLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_TipsImage, Count(m_Key)).AtLeast(m_TipsSprite, 1).Below(m_Key, Count(m_TipsSprite));
    LockSliderText::Check(check);
}

void M7SMagicRoomLock::RandomKey() {
    // A shuffle only reorders the values, so the range that `Check` tested against the pictures
    // still holds.
    Random::Shuffle(m_Key);
    ShowDigits(m_TipsImage, m_Key, m_TipsSprite);
}

void C7TDoorPasswordLock::Describe(Type<C7TDoorPasswordLock>& type) {
    using Lock = C7TDoorPasswordLock;
    type.Extends<LockSliderText>()
        .Field<&Lock::m_NumberImage1>()
        .Field<&Lock::m_NumberImage2>()
        .Field<&Lock::m_NumberSprite>();
}

void C7TDoorPasswordLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_Key, kDigits)
        .Length(m_NumberImage1, kDigits)
        .Length(m_NumberImage2, kDigits)
        .Length(m_NumberSprite, kDecimal);
    LockSliderText::Check(check);
}

void C7TDoorPasswordLock::Init(const Strings& itemName) {
    LockSliderText::Init(itemName);
    if (!std::exchange(m_IsDrawn, true) && !HasBadData()) RadnomKey();
}

int C7TDoorPasswordLock::GetNumber(const std::vector<int>& digits) {
    int number = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // The last digit painted is read first: 1, 6, 0, 9 gives 6, 60, 609 and then 6091.
        number = number * kDecimal + (*digit == 6 ? 9 : *digit == 9 ? 6 : *digit);
    }
    return number;
}

void C7TDoorPasswordLock::SetNumbers(const std::vector<int>& first, const std::vector<int>& second) {
    m_MyKey1 = first;
    m_MyKey2 = second;
    int sum = GetNumber(first) + GetNumber(second);
    m_Key.assign(kDigits, 0);
    m_MyKey.assign(kDigits, 0);
    // Filled from the last strip, lowest digit first: 6091 + 1200 = 7291 gives 7, 2, 9, 1. A
    // smaller sum is padded with leading zeros, and a fifth digit would be lost.
    for (int position = kDigits - 1; position >= 0; --position, sum /= kDecimal) m_Key[position] = sum % kDecimal;
    ShowDigits(m_NumberImage1, m_MyKey1, m_NumberSprite);
    ShowDigits(m_NumberImage2, m_MyKey2, m_NumberSprite);
}

void C7TDoorPasswordLock::RadnomKey() {
    std::array<std::vector<int>, 2> numbers;
    for (int n = 0; n < 2; ++n) {
        numbers[n].resize(kDigits);
        for (int position = 0; position + 1 < kDigits; ++position) {
            // Position 0 leaves out the pool's first entry. Read upside down, this position is the
            // units digit.
            numbers[n][position] = kDoorPool[Random::Range(position == 0 ? 1 : 0, Count(kDoorPool))];
        }
        numbers[n][kDigits - 1] = kDoorLastDigits[n];
    }
    SetNumbers(numbers[0], numbers[1]);
}

}  // namespace Hollowmere
