// The music room's piano: the hymn book's tune played on its keys, wherever it begins, and played back on opening.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/piano.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Builds the lock around the same tune constant the tests play, so the two cannot drift apart.
// Doubled braces come out single, and fmt writes the bool as true or false, which JSON takes as it
// is.
std::string Piano(bool closesWhenSolved) {
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}},
        "M5MRPianoLock": {{"m_OpreationName": "C5PianoLock", "m_Key": "{}", "m_Triggers": "Key*",
            "m_SoundName": ["N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7"], "m_CompleteClose": {}}},
        "children": [
          {{"name": "Key", "size": [50, 160], "pos": [-210, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 8, "step": [60, 0]}}}},
          {{"name": "Start", "size": 40, "pos": [0, -150], "Image": {{}},
            "Button": {{"onClick": "Lock.Btn_StartClick"}}}}]}})",
                       Ch5Layouts::kPianoTune, closesWhenSolved);
}

// Besides the lock, these tests read the stage's list of requests, such as "sound N3" or "touch
// off". Reading the list with Asked() also empties it, so each call returns only what came since
// the last one.
class PianoLock : public Testing::Chapter5Talk {
protected:
    void Open(bool closesWhenSolved = false) {
        OpenLock(Piano(closesWhenSolved));
        lock = game.Get<M5MRPianoLock>("Lock");
        // Throws away what opening the lock asked for, so a test's list starts with its own first
        // key.
        stage->Asked();
    }
    // Takes digits from 0 to 7, one tap for each; the fixture has no other keys.
    void Play(std::string_view keys) {
        for (const char key : keys) game.Tap(fmt::format("Lock/Key{}", key));
    }

    /// The keys drawn down, by their digits.
    std::string KeysDown() {
        // A key counts as down when its colour is anything but white. The digits come out in
        // rising order, so keys 5 and 3 together give "35".
        std::string down;
        for (int key = 0; key < 8; ++key) {
            if (game.Get<Image>(fmt::format("Lock/Key{}", key))->GetColor() != kWhite) down += std::to_string(key);
        }
        return down;
    }

    M5MRPianoLock* lock = nullptr;
};

TEST_F(PianoLock, AKeyIsDrawnDownWhileItSoundsOnATapAndInTheReplay) {
    Open();
    game.Tap("Lock/Key3");
    EXPECT_EQ(KeysDown(), "3");
    game.Wait(0.5s);
    EXPECT_EQ(KeysDown(), "") << "it rises once its note has rung";

    Play(Ch5Layouts::kPianoTune);
    // The tune's last tap begins the replay; each note of it is checked in the frame that sounds it.
    std::vector<std::string> asked = stage->Asked();
    // The taps sound the same notes as the replay does. Cutting the list at "touch off", which
    // begins the replay, keeps the player's own notes out of the count.
    asked.erase(asked.begin(), std::ranges::find(asked, "touch off"));
    std::string pressed;
    // At 60 frames a second this allows ten seconds, so a replay that never ends fails the last
    // check instead of hanging the test.
    for (int frame = 0; frame < 600; ++frame) {
        for (const std::string& said : asked) {
            if (!said.starts_with("sound N")) continue;
            const char key = said.back();
            pressed += key;
            // The keys of the tune just played may still be rising as the replay begins.
            if (pressed.size() == 1)
                EXPECT_NE(KeysDown().find(key), std::string::npos);
            else
                EXPECT_EQ(KeysDown(), std::string(1, key)) << "as note " << pressed.size() << " of the replay sounds";
        }
        if (openings > 0) break;
        game.Step();
        asked = stage->Asked();
    }
    EXPECT_EQ(pressed, Ch5Layouts::kPianoTune);
}

TEST_F(PianoLock, WrongNotesBeforeTheTuneDoNotMatterAndTheReplayPausesAfterTheFirstLine) {
    Open();
    Play("75");
    Play(Ch5Layouts::kPianoTune);
    std::vector<std::string> notes;
    for (const char key : std::string("75") + std::string(Ch5Layouts::kPianoTune))
        notes.push_back(fmt::format("sound N{}", key));
    // The tune, once heard, begins the replay at once: frames from then to each of its notes.
    std::vector<std::string> asked = stage->Asked();
    // Two stray notes and the tune's nine make eleven, then come "touch off" and the replay's
    // first note. With fewer than these thirteen, the indexes below would run past the end.
    ASSERT_GE(asked.size(), notes.size() + 2);
    EXPECT_EQ(std::vector(asked.begin(), asked.begin() + 11), notes) << "a key sounds its note and no button sound";
    EXPECT_EQ(asked[11], "touch off");
    std::vector<std::string> replay(asked.begin() + 12, asked.end());
    // Notes already asked for by the last tap count as heard in frame 0; later ones get the frame
    // that brought them.
    std::vector<int> heard(replay.size(), 0);
    for (int frame = 1; frame < 600 && openings == 0; ++frame) {
        game.Step();
        for (const std::string& more : stage->Asked()) {
            replay.push_back(more);
            heard.push_back(frame);
        }
    }
    ASSERT_EQ(openings, 1);
    // The list of frames is not shortened along with this one, so the two match only while "touch
    // on" comes after the ninth note.
    std::erase(replay, "touch on");
    ASSERT_EQ(replay.size(), 10u);
    EXPECT_EQ(std::vector(replay.begin(), replay.begin() + 9), std::vector(notes.begin() + 2, notes.end()));
    for (int note = 1; note < 9; ++note) {
        const float gap = static_cast<float>(heard[note] - heard[note - 1]) / 60;
        // Notes follow each other after 0.4 s, and the eighth waits 0.8 s because the first line
        // has seven notes. The tolerance is three frames.
        EXPECT_NEAR(gap, note == 7 ? 0.8f : 0.4f, 0.05f) << "before note " << note + 1;
    }
    EXPECT_TRUE(game.IsDone("C5PianoLock"));
}

TEST_F(PianoLock, StartWithAWrongOrPartTuneForgetsWhatWasPlayed) {
    Open();
    for (const std::string_view played : {std::string_view("4203"), Ch5Layouts::kPianoTune.substr(0, 8)}) {
        Play(played);
        game.Tap("Lock/Start");
        EXPECT_EQ(lock->Played(), "");
    }
    // Only the ninth note is played here. Had the eight before it been kept, it would complete the
    // tune and open the lock.
    Play(Ch5Layouts::kPianoTune.substr(8));
    game.Wait(5s);
    EXPECT_EQ(openings, 0) << "what came before the start was forgotten";
}

TEST_F(PianoLock, SolvedItsStartButtonNeitherPlaysTheTuneAgainNorClosesAnything) {
    Open();
    Play(Ch5Layouts::kPianoTune);
    game.Wait(5s);
    ASSERT_EQ(openings, 1);
    // The finished tune is still held, so Start finds the right notes here; only the lock's being
    // solved keeps it from playing them again.
    ASSERT_EQ(lock->Played(), Ch5Layouts::kPianoTune);
    stage->Asked();
    lock->Btn_StartClick();
    game.Wait(5s);
    EXPECT_EQ(stage->Asked(), std::vector<std::string>{});
    EXPECT_TRUE(lock->IsShown());
    EXPECT_FALSE(game.CanTap("Lock/Key0"));
}

TEST_F(PianoLock, ASkipDuringTheReplayPlaysItOnceAndOpensOnce) {
    Open(true);
    Play(Ch5Layouts::kPianoTune);
    // The whole replay spans 7 × 0.4 + 0.8 = 3.6 s from first note to last, so after one second
    // the skip lands in the middle of it.
    game.Wait(1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(6s);
    EXPECT_EQ(openings, 1);
    std::vector<std::string> asked = stage->Asked();
    // One "touch off" means one replay began, and one "touch on" means touch came back exactly
    // once.
    EXPECT_EQ(std::ranges::count(asked, "touch off"), 1);
    EXPECT_EQ(std::ranges::count(asked, "touch on"), 1);
    EXPECT_FALSE(lock->IsShown()) << "it closes once solved";
}

}  // namespace
}  // namespace Hollowmere
