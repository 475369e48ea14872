#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <utility>

#include "game/data/game_data_manager.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Testing {

/// A room of the test fixtures that sees chapter 4's archives, with one close-up in it (`OpenLock`), or several rooms
/// (`OpenRooms`).
class Chapter4Bench : public Chapter3Bench {
protected:
    explicit Chapter4Bench(const GameOptions& options = {}) : Chapter3Bench(options) { chapter = 4; }
};

/// Writes down what the rooms ask of the screen, in order. Its fades end at once. A dialogue counts as started, and a
/// saved one as seen, so that it does not start again.
class TalkStage : public Hollowmere::Stage {
public:
    bool StartChat(std::string_view paragraph, Hollowmere::Action finished, bool isSave) override {
        if (isSave && !seen.insert(std::string(paragraph)).second) return false;
        Note(isSave ? "chat" : "chat unsaved", paragraph);
        lastFinished = std::move(finished);
        return true;
    }
    void StartNegotiation(std::string_view paragraph, Hollowmere::ChatCallback report, bool isSave) override {
        Note(isSave ? "negotiation" : "negotiation unsaved", paragraph);
        negotiation = std::move(report);
    }
    void PlayBGM(std::string_view id) override { Note("music", id); }
    void PlayEffect(std::string_view id) override { Note("sound", id); }
    void ShowTop(std::string_view textId) override { Note("top", textId); }
    void ShowUI(bool shown) override { Note(shown ? "ui on" : "ui off", ""); }
    void SetCanTouch(bool canTouch) override { Note(canTouch ? "touch on" : "touch off", ""); }
    void ShowBlack(float, Hollowmere::Action whenBlack) override {
        Note("black", "");
        if (whenBlack) whenBlack();
    }
    void HideBlack(float, Hollowmere::Action done) override {
        Note("clear", "");
        if (done) done();
    }

    /// What was asked for since the last call.
    std::vector<std::string> Asked() { return std::exchange(asked, {}); }

    Hollowmere::ChatCallback negotiation;
    Hollowmere::Action lastFinished;

private:
    void Note(std::string_view what, std::string_view detail) {
        asked.push_back(detail.empty() ? std::string(what) : std::string(what) + " " + std::string(detail));
    }

    std::vector<std::string> asked;
    std::set<std::string> seen;
};

/// An ending that the negotiation's window reports, with the score it leaves, and what the root says then.
struct VerdictCase {
    const char* ending;
    int score;            ///< none stored below 0: the default applies
    const char* verdict;  ///< none when the player stays in the chapter
};

/// Rooms of chapter 4 with the screen replaced by a `TalkStage`.
class Chapter4Talk : public Chapter4Bench {
protected:
    void SetUp() override {
        game.Boot();
        auto owned = std::make_unique<TalkStage>();
        stage = owned.get();
        Hollowmere::Stage::Install(std::move(owned));
    }

    /// For each case, lets `startTalk` begin the negotiation `talk`, reports the case's ending and checks the verdict
    /// that follows, or that none does. The last verdict's end must close the chapter, whose room `room` then goes.
    void CheckVerdicts(const std::function<void()>& startTalk, const std::string& talk,
                       std::initializer_list<VerdictCase> cases, const char* room) {
        using namespace std::chrono_literals;
        for (const VerdictCase& c : cases) {
            SCOPED_TRACE(c.ending + std::string(" ") + std::to_string(c.score));
            stage->Asked();
            namespace Data = Hollowmere::GameDataManager;
            if (c.score >= 0) Data::SetNegotiateScore(Data::LastMission(), c.score);
            startTalk();
            ASSERT_EQ(stage->Asked(), std::vector<std::string>{"negotiation unsaved " + talk});
            stage->negotiation({.ChatId = c.ending});
            EXPECT_EQ(stage->Asked(), c.verdict ? std::vector<std::string>{c.verdict} : std::vector<std::string>{});
        }
        game.Wait(3s);
        EXPECT_TRUE(game.TryFind(room)) << "no verdict has finished yet";
        stage->lastFinished();
        game.Wait(3s);
        EXPECT_FALSE(game.TryFind(room)) << "the chapter has closed";
    }

    TalkStage* stage = nullptr;
};

/// Opens chapter 4 under its root, beginning in a bare wood whose button "Way" opens `room`; `scenes` are the other
/// nodes of the root, as JSON. Then goes that way and reads the room's first words.
inline void EnterFromWood(GameHarness& game, std::string_view room, std::string_view scenes) {
    using namespace std::chrono_literals;
    game.PrepareSave("Hollowmere_Setting", {{"Gold", "5"}});
    game.PrepareSave("Hollowmere_Mission4", {{"ExitPanelName4", "C4_树林"}});
    game.OpenFixture(fmt::format(R"({{"Mission4": {{}}, "children": [
        {{"name": "C4_树林", "MPanelBase": {{}}, "children": [
          {{"name": "Way", "size": 60, "Image": {{}}, "Button": {{"onClick": "{}.Btn_Open"}}}}]}}, {}]}})",
                                 room, scenes),
                     4);
    game.Wait(1.5s);
    game.TapWhenReady("C4_树林/Way");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the room's first words");
    ReadOn(game);
    game.Wait(1s);
}

}  // namespace Testing
