// The parcel locker's keypad of digits and letters in two cases.

#include <fmt/ranges.h>

#include "engine/ui/text.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/parcel_locker.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch5Layouts;

/// The ten digits, the small letters, then the capitals.
std::vector<std::string> Labels() {
    // A label's place in this list is its value in the lock: 0 to 9 for digits, 10 to 35 for small
    // letters, 36 to 61 for capitals. So "q" is 10 + 16 = 26 and "Q" is 36 + 16 = 52.
    std::vector<std::string> labels;
    for (char c = '0'; c <= '9'; ++c) labels.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c) labels.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) labels.emplace_back(1, c);
    return labels;
}

class LockerBench : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        // The text goes through fmt::format, so its own braces are doubled and the two single
        // pairs take the labels and the code. The joining piece closes one quote and opens the
        // next, which makes each label a string of its own. There are 36 keys for 62 labels, as a
        // letter key serves both cases.
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [900, 560], "ComponentSkip": {{}},
            "C5TBODeliveryLockerPassWordLock": {{ "m_OpreationName": "C5LockerLock", "m_Triggers": "Key*",
                "m_contentStr": ["{}"], "m_Key": [{}], "m_MyKey": [0, 0, 0, 0, 0, 0], "m_text": "Typed*" }},
            "children": [
              {{ "name": "Key", "size": 40, "pos": [-400, 150], "Image": {{}}, "Button": {{}},
                 "grid": {{ "count": 36, "columns": 12, "step": [70, -60] }},
                 "children": [ {{ "name": "Text", "size": 40, "Text": {{ "text": "" }} }} ] }},
              {{ "name": "Typed", "size": 40, "pos": [-150, 230], "Text": {{ "text": "" }},
                 "grid": {{ "count": 6, "step": [60, 0] }} }},
              {{ "name": "Delete", "size": 40, "pos": [300, -150], "Image": {{}},
                 "Button": {{ "onClick": "Lock.OnClickDelete" }} }},
              {{ "name": "Case", "size": 40, "pos": [380, -150], "Image": {{}},
                 "Button": {{ "onClick": "Lock.OnClickTransform" }} }} ] }})",
                             fmt::join(Labels(), R"(", ")"), fmt::join(Layouts::kLockerCode, ", ")));
        lock = game.Get<C5TBODeliveryLockerPassWordLock>("Lock");
    }
    /// Taps "Case", "Delete" or the key that shows the character.
    void Type(std::string_view keys) {
        // The case is not changed for the caller: a capital needs '^' before it, and the case then
        // holds until the next '^'.
        for (const char c : keys) {
            if (c == '^') {
                game.Tap("Lock/Case");
            } else if (c == '<') {
                game.Tap("Lock/Delete");
            } else {
                const std::vector<std::string> labels = Labels();
                const int label = static_cast<int>(std::ranges::find(labels, std::string(1, c)) - labels.begin());
                // 'Q' is label 52, and taking off the 26 letters gives key 26, the one "q" uses
                // too. Digits and small letters are their own key numbers.
                game.Tap(fmt::format("Lock/Key{}", label < 36 ? label : label - Layouts::kLockerLetters));
            }
            game.Wait(0.05s);
        }
    }
    std::string Display() const {
        // A place not yet typed holds empty text, so the length of the result is the number of
        // characters in the row.
        std::string shown;
        for (int place = 0; place < 6; ++place) shown += game.Get<Text>(fmt::format("Lock/Typed{}", place))->GetText();
        return shown;
    }
    std::string KeyLabel(int key) const { return game.Get<Text>(fmt::format("Lock/Key{}/Text", key))->GetText(); }

    C5TBODeliveryLockerPassWordLock* lock = nullptr;
};

TEST_F(LockerBench, TheCardsCodeWithItsCapitalsOpensItAndTheSolvedPadTakesNoMoreKeys) {
    EXPECT_EQ(KeyLabel(7), "7");
    EXPECT_EQ(KeyLabel(26), "q");
    Type("^Q^b7^K^d4");
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C5LockerLock"));
    EXPECT_EQ(Display(), "Qb7Kd4");
    // Its delete and case keys are its own buttons too: the code stays shown, the labels as they were.
    Type("^<<");
    // These calls go past the buttons, so the solved lock itself has to refuse them.
    lock->OnClickDelete();
    lock->OnClickTransform();
    EXPECT_EQ(Display(), "Qb7Kd4");
    EXPECT_EQ(KeyLabel(26), "q");
    EXPECT_EQ(openings, 1);
}

TEST_F(LockerBench, TheSameLettersInTheWrongCaseBlinkAndEmptyTheRow) {
    Type("^");
    EXPECT_EQ(KeyLabel(26), "Q");
    EXPECT_EQ(KeyLabel(7), "7") << "digits have one case";
    Type("^qb7kd4");
    // Read while the row still blinks, it stands as typed; the wait below outlasts the blinks.
    EXPECT_EQ(Display(), "qb7kd4");
    game.Wait(1.2s);
    EXPECT_EQ(Display(), "");
    // The value 0 is also the digit "0", so only the empty display tells a cleared row from six
    // typed noughts.
    EXPECT_EQ(lock->Typed(), std::vector<int>(6, 0));
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(game.IsDone("C5LockerLock"));
}

TEST_F(LockerBench, ASkipDuringTheBlinksLeavesTheRowAsTyped) {
    Type("qb7kd4");
    // The wrong row is still waiting to be emptied when the skip opens the lock. That step must
    // not run afterwards, or the opened lock would lose its row.
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.2s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Display(), "qb7kd4");
    EXPECT_EQ(lock->Typed(), (std::vector<int>{26, 11, 7, 20, 13, 4}));
}

TEST_F(LockerBench, DeleteStepsBackAndStaysOnTheFirstPlace) {
    // With no '^' typed both letters come out small, so deleting the second leaves "q".
    Type("Qb<");
    EXPECT_EQ(Display(), "q");
    // The first delete empties the row and the second finds nothing to take. If it stepped back
    // past the first place, the code typed next would land wrongly and not open the lock.
    Type("<<");
    EXPECT_EQ(Display(), "");
    Type("^Q^b7^K^d4");
    EXPECT_EQ(openings, 1) << "the row starts again at the first place";
}

}  // namespace
}  // namespace Hollowmere
