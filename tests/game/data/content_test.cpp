/*
 * Exercises the managers that react to saved progress: achievements, clues, hints, activities,
 * analytics and adverts. Each fixture test lays out its config tables as JSON, calls Start so that
 * a restarted game reads them, then saves keys through DataMgr and checks what the managers did in
 * response. Tables and prepared saves therefore have to be in place before Start. Banners end up
 * in a vector shared by the fixture, so a test can also tell that something was announced exactly
 * once.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/sdk/event_center.h"
#include "core/sdk/platform.h"
#include "engine/audio/audio_source.h"
#include "game/data/announcer.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/schedule_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/sound_manager.h"
#include "services/publisher/ads/ad_manager.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The saves of chapter 2, which has two locks, two clues, one transformation and two dialogues.
class Content : public ::testing::Test, public GameHarness {
protected:
    // These tables are the defaults for each test. A test that needs other rows sets the same
    // table again before Start, and the empty achievement table keeps prizes out of tests that are
    // not about them.
    Content() {
        SetTable("SkipConsume", R"({"skipConsume":[{"lockName":"A","InSection":2},{"lockName":"B","InSection":2}]})");
        SetTable("ClueData", R"({"clueData":[{"Name":"Scarf","CompleteName":"GotScarf","InSection":2},
                                             {"Name":"Note","CompleteName":"GotNote","InSection":2}]})");
        SetTable("ClueWord", R"({"clueWord":[{"ID":"Scarf","En":"Red scarf"}]})");
        SetTable("TransformationData", R"({"transformationData":[{"BeforeName":"Moth","InSection":2}]})");
        SetTable("ChatData", R"({"chatData":[{"ID":"D1","NegotiateInSection":2},{"ID":"D2","NegotiateInSection":2}]})");
        SetTable("AchievementData", "{}");
    }

    // Restarts the game on the current tables and saves, then loads chapter 2. The recorder is
    // installed after the restart and holds a reference to the fixture's vector, which a further
    // Start does not empty.
    void Start() {
        struct Recorder : Announcer {
            explicit Recorder(std::vector<std::string>& lines) : lines(lines) {}
            void ShowBanner(const std::string& title, const std::string& content) override {
                lines.push_back(title + ": " + content);
            }
            std::vector<std::string>& lines;
        };
        Restart();
        SetAnnouncer(std::make_unique<Recorder>(banners));
        GameDataManager::SetLastMission(2);
        GameDataManager::GetMissionDatas(2);
    }

    std::vector<std::string> banners;
};

// Each case is a fresh game with the single achievement Prize. The steps are played in order, and
// Prize must still be missing before every one of them, so an award that comes a step early fails
// as surely as one that never comes.
TEST_F(Content, EachKindOfAchievementIsEarnedByItsRuleAndNoSooner) {
    // "#" marks a milestone in place of a saved key. The last step earns the achievement, unless it is never earned.
    const struct {
        const char* rule;
        std::vector<std::string> steps;
        // Cases that leave this out expect the prize. The false ones hold near misses, such as a
        // skipped lock, clues of chapter 2 for a rule on chapter 3, or a rule whose last part is
        // "many" or empty.
        bool isEarned = true;
    } cases[] = {
        {"XSZ_D_10", {"A", "#XSZ"}},
        {"XSZ_S_10", {"#XSZ"}, false},
        {"BTG_0_0", {"A", "B"}},
        {"BTG_0_0", {"AUseSkip", "A", "B"}, false},
        {"TGG_0_0", {"AUseSkip", "BUseSkip"}},
        {"BST_0_0", {"A", "#Negotiated"}},
        {"ISC_7_Daze3", {"Daze", "Daze3"}},
        {"ISC_2_Patient100", {"#Awake", "Moth", "GotScarf", "GotNote", "D1", "D2"}},
        {"CXS_2_ClueAll", {"GotScarf", "GotNote"}},
        {"CXS_3_ClueAll", {"GotScarf", "GotNote"}, false},
        {"CXS_0_0", {"GotScarf", "#Negotiated"}, false},
        {"CXS_0_0", {"GotScarf", "#Negotiated", "#Browse", "BoughtTip"}, false},
        {"CBX_0_0", {"GotScarf", "#Negotiated"}},
        {"CBX_0_0", {"Moth", "#Negotiated", "#Browse", "BoughtTip"}, false},
        {"CBX_2_TransformationAll", {"Moth", "#Caught"}},
        {"CDH_2_1", {"#Negotiated", "D1"}},
        {"CDH_2_100", {"#Negotiated", "D1", "D2"}},
        {"CDH_2_many", {"#Negotiated", "D1"}, false},
        {"BTG_0_", {"A", "B"}, false},
    };
    for (const auto& [rule, steps, isEarned] : cases) {
        // The doubled braces are fmt's escape for a literal brace; only the single pair takes the
        // rule.
        SetTable("AchievementData",
                 fmt::format(R"({{"achievementData":[{{"Title":"Prize","Complete":"{}","IsShow":1}}]}})", rule));
        // Saves survive a restart, so both are emptied here; otherwise the Prize and keys of the
        // previous case would count in this one.
        PrepareSave("Hollowmere_Game", {});
        PrepareSave("Hollowmere_Mission2", {});
        Start();
        for (const std::string& step : steps) {
            EXPECT_FALSE(IsDoneInGame("Prize")) << rule << " before " << step;
            // These milestones need the game to be in a matching state first, so the state is set
            // before the milestone is reported below. "#Browse" loads chapter 1, which means the
            // "BoughtTip" after it is saved with another chapter opened.
            if (step == "#Negotiated") DataMgr::DoNegotiate(2);
            if (step == "#Browse") GameDataManager::GetMissionDatas(1);
            if (step == "#Awake") GameDataManager::SetConsciousness(2, 100);
            if (step == "#Caught") AchievementManager::Instance().ShowAchievementComplete("Moth");
            // All "#" steps come through here, including those handled just above: "#Negotiated"
            // is reported as "Negotiated".
            if (step.starts_with('#')) {
                AchievementManager::Instance().AchievementComplete(step.substr(1));
            } else {
                DataMgr::SaveDo(step);
            }
        }
        EXPECT_EQ(IsDoneInGame("Prize"), isEarned) << rule;
    }
}

// Bought (5) leads although its ID is the highest, because its Unlock key Paid is saved; Early (2)
// and Late (4) follow by ID, and Earned (1) goes last. Hidden has no IsShow and is left out, even
// with the lowest ID.
TEST_F(Content, AchievementsSortUnearnedThenBoughtThenById) {
    SetTable("AchievementData",
             R"({"achievementData":[{"ID":1,"Title":"Earned","IsShow":1},{"ID":4,"Title":"Late","IsShow":1},
        {"ID":2,"Title":"Early","IsShow":1},{"ID":5,"Title":"Bought","Unlock":"Paid","IsShow":1},{"ID":0,"Title":"Hidden"}]})");
    PrepareSave("Hollowmere_Game", {{"Earned", "1"}, {"Paid", "1"}});
    Start();
    AchievementManager::Instance().AchievementStort();

    std::vector<std::string> titles;
    for (const AchievementInfo* row : AchievementManager::Instance().GetachievementData()) titles.push_back(row->Title);
    EXPECT_THAT(titles, ElementsAre("Bought", "Early", "Late", "Earned"));
}

// The value does not matter, only that the key was saved: even "0" marks both the clue and its key
// as done. The second save must stay silent, which the single expected banner proves.
TEST_F(Content, AnySaveOfItsKeyRevealsAClueOnce) {
    Start();
    DataMgr::SaveDo("GotScarf", "0");
    EXPECT_TRUE(IsDone("Scarf") && IsDone("GotScarf"));
    DataMgr::SaveDo("GotScarf");
    EXPECT_THAT(banners, ElementsAre(HasSubstr("Red scarf")));
}

// Hint 2_3 is the one with UseGold and the one that closes others, so buying it should mark BuyTip
// and save the conditions of the hints it closes.
TEST_F(Content, BuyingHintsSavesThemAndAnswersTheHintsTheyClose) {
    SetTable("TipConfig", R"({"tipConfig":[{"ID":"2_1","Condition":"One"},{"ID":"2_2","Condition":"Two,Too"},
        {"ID":"2_3","UseGold":1,"InScene":"From,Until"},{"ID":"2_4","Condition":"Four"}]})");
    // The list mixes three situations: 2_4 is bought beforehand, 2_2 is still open, and 2_9 has no
    // row in TipConfig and has to be passed over.
    SetTable("NeedSkipTip", R"({"needSkipTip":[{"ID":"2_3","CloseTips":"2_4,2_2,2_9"}]})");
    Start();
    TipManager& hints = TipManager::Instance();

    hints.AddUnLock("2_4", 2);
    EXPECT_EQ(ReadSave("Hollowmere_TipsInfo"),
              "\xEF\xBB\xBF"
              R"([{"ID":"2_4","IsComplete":false}])");
    EXPECT_FALSE(IsDone("BuyTip"));
    hints.AddUnLock("2_3", 2);
    // The condition "Two,Too" is split at the comma, and both keys are saved. Four stays unsaved,
    // since 2_4 had already been bought.
    EXPECT_TRUE(IsDone("BuyTip") && IsDone("Two") && IsDone("Too"));
    EXPECT_FALSE(IsDone("Four"));

    // InScene "From,Until" bounds when 2_3 is listed: not before From is saved, and no longer once
    // Until is. The count at the end stays at 2, because a hint out of its scene is still a bought
    // one.
    EXPECT_THAT(hints.GetMissionAreadyBuyTips(2), ElementsAre("2_4"));
    DataMgr::SaveDo("From");
    EXPECT_THAT(hints.GetMissionAreadyBuyTips(2), ElementsAre("2_3", "2_4"));
    DataMgr::SaveDo("Until");
    EXPECT_THAT(hints.GetMissionAreadyBuyTips(2), ElementsAre("2_4"));
    EXPECT_EQ(hints.GetBuyTipsCount(2), 2);
}

TEST_F(Content, ActivitiesUnlockByGameFlagsAndRollWithinTheirTiers) {
    SetTable("scheduleData", R"({"scheduleData":[
        {"ID":0,"TitleName":"206","Property":"L_1,R_2","PlusRandom":"3,4"},
        {"ID":1,"TitleName":"129","Condition":"Met,Cured","Property":"T_0,M_3","PlusRandom":"0"}]})");
    Start();
    ScheduleManager& schedules = ScheduleManager::Instance();
    // Row 1 has two properties but a single PlusRandom number, which is logged as the tables load.
    EXPECT_TRUE(HasLogged("PlusRandom of row 1"));

    // Neither an empty key nor Cured alone may announce the activity, as Met is still missing.
    // Once Met is a game flag, saving Cured announces it, and repeating that save does not.
    DataMgr::SaveDo("");
    DataMgr::SaveDo("Cured");
    EXPECT_TRUE(banners.empty());
    DataMgr::SaveDoGame("Met");
    DataMgr::SaveDo("Cured");
    DataMgr::SaveDo("Cured");
    EXPECT_THAT(banners, ElementsAre(HasSubstr("Skip tutorial")));

    // The banner has been shown, yet the activity is not available while Cured is only a chapter
    // save; it is found after Cured becomes a game flag and the schedule data is updated.
    EXPECT_EQ(schedules.GetScheduleInfoForID(1), nullptr);
    DataMgr::SaveDoGame("Cured");
    schedules.UpdateScheduleData();
    schedules.GetScheduleData().SetPropertyRandomValue(1);
    EXPECT_THAT(schedules.GetScheduleInfoForID(1)->PropertyRandomValue, ElementsAre(5, -5));

    // The set drops repeats and sorts, so the exact match demands two things of the fifty rolls:
    // nothing outside the six values, and each of the six at least once.
    std::set<int> rolled;
    for (int day = 0; day < 50; ++day) {
        schedules.GetScheduleData().SetPropertyRandomValue(0);
        for (const int change : schedules.GetScheduleInfoForID(0)->PropertyRandomValue) rolled.insert(change);
    }
    EXPECT_THAT(rolled, ElementsAre(-3, -2, -1, 7, 8, 9));
    EXPECT_THAT(schedules.GetScheduleInfoForID(0)->PropertyState, ElementsAre(1, 3));
}

// Saving Second without First must not begin the task. With First present as a game flag, saving
// Second again begins it, so an early attempt does not spoil a later one.
TEST_F(Content, AnalyticsTaskBeginsWithTheLastOfItsKeys) {
    SetTable("StatisticsMission", R"({"statisticsMission":[{"name":"Ward","begin":"First,Second","finish":"Last"}]})");
    Start();
    DataMgr::SaveDo("Second");
    EXPECT_FALSE(DataMgr::IsDoAnalysis("Second"));

    DataMgr::SaveDoGame("First");
    DataMgr::SaveDo("Second");
    DataMgr::SaveDo("Last");
    EXPECT_TRUE(HasLogged("TDGAMission.OnBeginWard"));
    EXPECT_TRUE(DataMgr::IsDoAnalysis("Second") && DataMgr::IsDoAnalysis("Last"));
}

// The first three attempts each lack one thing: the publisher's build is still on, then the key is
// the wrong one, then no advert is ready. None may show an advert, nor use up the single showing
// that Gate gets afterwards.
TEST(AdvertTrigger, ShowsOnceWhenOneIsReadyAndNeverInThePublishersBuild) {
    struct Network : AdBase {
        bool IsInterAdReady(V_SDK::ADTYPE) override { return isReady; }
        void ShowInterstitialAd(V_SDK::ADTYPE) override { ++shown; }
        bool isReady = true;
        int shown = 0;
    };
    GameHarness game;
    game.SetTable("ShowAdData", R"({"showAdData":[{"condition":"Gate"}]})");
    game.Boot();
    GameDataManager::GetMissionDatas(2);
    auto made = AdBase::CreateObj<Network>(V_SDK::ADTYPE::A_Admob);
    // Taken before the pointer is moved into the controller, so the test can still switch
    // readiness and read the count.
    Network& network = *made;
    AdManager::Instance()->AdCtr().RegisterAd(std::move(made));
    const AudioSource& music = *SoundManager::Instance().m_ASBGM;

    DataMgr::SaveDo("Gate");
    V_SDK::Platform::SetIsKwz(false);
    DataMgr::SaveDo("Door");
    network.isReady = false;
    DataMgr::SaveDo("Gate");
    EXPECT_EQ(network.shown, 0);

    network.isReady = true;
    DataMgr::SaveDo("Gate");
    // The music stops for the advert. It is expected back only after the close event and the wait,
    // and the last Gate must not stop it again.
    EXPECT_FALSE(music.IsPlaying());
    V_SDK::EventCenter::SendEvent(V_SDK::EventCenterName::InterstitialClose);
    game.Wait(7s);
    DataMgr::SaveDo("Gate");
    EXPECT_EQ(network.shown, 1);
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace Hollowmere
