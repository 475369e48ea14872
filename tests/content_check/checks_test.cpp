// Each fault that the content check looks for, shown on a small scene or table that has it.

#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/type.h"
#include "game/framework/panel_base.h"
#include "tests/content_check/content.h"
#include "tests/content_check/touch.h"
#include "tests/support/harness.h"

namespace ContentCheck {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Walks a scene plan from the top down and tells the ledger of each component. The pair names the
// scene and the node, which is how a problem text comes to begin with "box: Waiting:".
void Note(KeyLedger& keys, const Blueprint& plan) {
    for (const Blueprint::Part& part : plan.components)
        keys.NoteComponent(*part.type, *part.fields, {"box", plan.name});
    for (const auto& child : plan.children) Note(keys, *child);
}

// A lock, a hotspot and a room, which between them save BoxLock, GetKey, C1Hall and OpenC1Hall.
constexpr char kSavers[] = R"({ "name": "Hall", "MPanelBase": { "m_OperationName": "C1Hall" }, "children": [
    { "name": "Box", "LockTextBase": { "m_OpreationName": "BoxLock", "m_Key": [1], "m_Texts": "Digit", "m_Triggers": "Digit" },
      "children": [ { "name": "Digit", "Text": {}, "Button": {} } ] },
    { "name": "Key", "OperationItem": { "m_OperationName": "GetKey" } },
    { "name": "Waiting", $waiting } ] })";

// Puts one waiting component after another into the same scene and expects either silence or one
// problem that names the missing key.
TEST(ContentCheck, KnowsKeysThatNothingSaves) {
    Testing::Harness game;
    struct Case {
        const char *waiting, *problem;
    };
    // A null problem means that the key is saved. A list such as "GetKey,BoxLok" is split at the
    // comma, and only the part that nothing saves is reported. "BoxLockUseSkip" passes because the
    // lock "BoxLock" is there, and "OpenC1Hall" because the panel saves "C1Hall".
    const Case cases[] = {
        {R"("ComponentSkip": { "m_NeedPreOperation": "BoxLock" })", nullptr},
        {R"("ComponentSkip": { "m_NeedPreOperation": "BoxLok" })", "m_NeedPreOperation waits for 'BoxLok'"},
        {R"("ComponentSkip": { "m_NeedPreOperation": "GetKey,BoxLok" })", "m_NeedPreOperation waits for 'BoxLok'"},
        {R"("ComponentSkip": { "m_NeedPreOperation": "BoxLockUseSkip" })", nullptr},
        {R"("PopBase": { "m_Precondition": ["OpenC1Hall", "C1Hall"] })", nullptr},
        {R"("PopBase": { "m_Precondition": ["OpenC1Hal"] })", "m_Precondition waits for 'OpenC1Hal'"},
        {R"("OperationItem": { "m_LastCompleteItem": [ { "m_LastCompletesName": "GetKy" } ] })",
         "m_LastCompletesName waits for 'GetKy'"},
        // A step of a hint list waits for its key, and saves nothing.
        {R"("OperationDo": { "m_Items": [ { "m_OperationName": "GetKy", "m_Tip": "D1_001" } ] })",
         "m_OperationName waits for 'GetKy'"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.waiting);
        KeyLedger keys;
        // The case's component takes the place of `$waiting` before the text is parsed, so each
        // case runs through the same parsing and planning as a whole scene.
        Note(keys, *PlanScene(*ParseScene("box", ReplaceAll(kSavers, "$waiting", test.waiting))));
        // The predicate says which chapters are there; here all of them are, so no row may be left
        // waiting.
        const std::vector<std::string> problems = keys.Problems([](int) { return true; });
        if (test.problem) {
            EXPECT_THAT(problems, ElementsAre(std::string("box: Waiting: ") + test.problem + ", which nothing saves"));
        } else {
            EXPECT_THAT(problems, IsEmpty());
        }
    }
}

// Feeds the ledger from tables, a chart and source text together, so that a key saved in one place
// can satisfy a wait in another.
TEST(ContentCheck, FollowsKeysThroughTablesChartsAndCode) {
    KeyLedger keys;
    // "D1_001" is saved by the chat row of that ID, and "M3P2Over" by the code further down.
    // "D1_01" and "M0P2Ovr" are misspelt on purpose. The achievements' conditions carry a prefix,
    // "ISC_0_" or "CXS_1_", which is not part of the key: the problem names just 'M0P2Ovr'.
    const Json tables = Json::parse(R"({
        "ChatData": [ { "ID": "D1_001" } ],
        "TipConfig": [ { "ID": "1_1", "Condition": "D1_001,M3P2Over" }, { "ID": "1_2", "Condition": "D1_01" },
                       { "ID": "2_1", "Condition": "C2BellLock" } ],
        "ClueData": [ { "ID": 21, "Name": "C2_Bell", "CompleteName": "GetC2_Bell", "InSection": 2 } ],
        "AchievementData": [ { "ID": 1, "Title": "Award", "Complete": "ISC_0_M0P2Ovr" },
                             { "ID": 2, "Title": "Award2", "Complete": "CXS_1_ClueAll" } ] })");
    // The ledger asks for tables by name, and one that is not in the sample comes back as an empty
    // list.
    keys.NoteTables([&](std::string_view table) { return tables.value(std::string(table), Json::array()); });
    // "!Award" and "game:Award2" refer to the achievements' titles, with a negation or a prefix in
    // front. "needs" may be a list or a single text, as in the second step, whose "Awrd" matches
    // nothing.
    keys.NoteChart(Json::parse(R"({ "steps": [ { "done": "a", "needs": ["!Award", "game:Award2", "item:Key", "won"] },
                                             { "done": "b", "needs": "Awrd" } ] })"),
                   "chart.json");
    // Source text is searched for saving calls. The pattern "M{}P2Over" stands for any number, so
    // it covers "M3P2Over", and the constant `kAll` has to be resolved to "ClueAll" before the
    // second achievement is satisfied.
    keys.NoteCode({{"game/over.cpp",
                    "constexpr char kAll[] = \"ClueAll\";\n"
                    "void Over(int n) { SaveDo(fmt::format(\"M{}P2Over\", n)); }\n"
                    "void All() { AchievementComplete(kAll); }\n"}});
    // The rows of a chapter that is not there yet, by a hint's id or a clue's section, wait for its scenes.
    EXPECT_THAT(keys.Problems([](int chapter) { return chapter != 2; }),
                UnorderedElementsAre("TipConfig: \"1_2\": Condition waits for 'D1_01', which nothing saves",
                                     "AchievementData: 1: Complete waits for 'M0P2Ovr', which nothing saves",
                                     "chart.json: the step \"b\": needs waits for 'Awrd', which nothing saves"));
    // With only chapter 0 there, the hint "1_2" waits as well, while the achievement and the chart
    // step are still reported.
    EXPECT_THAT(keys.Problems([](int chapter) { return chapter == 0; }),
                UnorderedElementsAre("AchievementData: 1: Complete waits for 'M0P2Ovr', which nothing saves",
                                     "chart.json: the step \"b\": needs waits for 'Awrd', which nothing saves"));
}

// Both files call their constant `kOver`. A ledger that kept one value for each name would lose
// "FirstOver" or "SecondOver" and report the chart's wait for it, so each call has to be resolved
// within its own file.
TEST(ContentCheck, ConstantsOfTheSameNameInTwoFilesAreEachSaved) {
    KeyLedger keys;
    keys.NoteChart(Json::parse(R"({ "steps": [ { "done": "a", "needs": ["FirstOver", "SecondOver"] } ] })"),
                   "chart.json");
    keys.NoteCode({{"game/one.cpp", "constexpr char kOver[] = \"FirstOver\";\nvoid A() { SaveDo(kOver); }\n"},
                   {"game/two.cpp", "constexpr char kOver[] = \"SecondOver\";\nvoid B() { SaveDo(kOver); }\n"}});
    EXPECT_THAT(keys.Problems([](int) { return true; }), testing::IsEmpty());
}

// A lock whose class saves its own key with a number after it, as a clock saves each stage, saves those keys for the
// locks of that class alone.
TEST(ContentCheck, KnowsTheNumberedKeysThatALockOfItsClassSaves) {
    Testing::Harness game;
    KeyLedger keys;
    // The class name in front of `Stage` ties the numbered keys to `LockTextBase`, even though the
    // save sits inside a lambda.
    keys.NoteCode({{"game/text_lock.cpp",
                    "void LockTextBase::Stage(int index) {\n"
                    "    Later([this, index] { SaveDo(m_OpreationName + std::to_string(index)); });\n"
                    "}\n"}});
    // "BoxLock" belongs to a lock of that class, so "BoxLock2" counts as saved. "GetKey" belongs
    // to an `OperationItem`, so "GetKey1" has to be reported although it has the same form.
    Note(keys,
         *PlanScene(*ParseScene(
             "box", ReplaceAll(kSavers, "$waiting", R"("PopBase": { "m_Precondition": ["BoxLock2", "GetKey1"] })"))));
    EXPECT_THAT(keys.Problems([](int) { return true; }),
                ElementsAre("box: Waiting: m_Precondition waits for 'GetKey1', which nothing saves"));
}

TEST(ContentCheck, AChartOfAChapterThatIsNotThereYetWaitsWithIt) {
    KeyLedger keys;
    // The rows of this chart carry no chapter of their own; the "ch2" in the file's name is what
    // ties them to chapter 2.
    keys.NoteChart(Json::parse(R"({ "steps": [ { "done": "c", "needs": "Later" } ] })"), "charts/ch2_garden.json");
    // Without chapter 2 the unsaved key is passed over, and with it the same ledger reports the
    // key. The chapters are thus weighed when the problems are asked for, not when the chart is
    // noted.
    EXPECT_THAT(keys.Problems([](int chapter) { return chapter != 2; }), testing::IsEmpty());
    EXPECT_THAT(keys.Problems([](int) { return true; }),
                ElementsAre("charts/ch2_garden.json: the step \"c\": needs waits for 'Later', which nothing saves"));
}

// Checks both directions: each lock needs a skip row and a hint, and each skip row of a chapter
// that is there needs a lock.
TEST(ContentCheck, WantsASkipPriceAndAHintForEachLock) {
    struct Case {
        const char *skips, *hints, *problem;
    };
    // A hint counts if the lock's key is one of the keys in its condition, as in "GetKey,BoxLock".
    // The match is on the whole key, so "BoxLockOpen" is no hint for "BoxLock".
    const Case cases[] = {
        {R"([{"ID": 1, "lockName": "BoxLock", "InSection": 1}])", R"([{"Condition": "GetKey,BoxLock"}])", nullptr},
        {"[]", R"([{"Condition": "BoxLock"}])", "box: Box: BoxLock has no skip row"},
        {R"([{"ID": 1, "lockName": "BoxLock", "InSection": 1}])", R"([{"Condition": "BoxLockOpen"}])",
         "box: Box: BoxLock has no hint"},
        {R"([{"ID": 1, "lockName": "BoxLock", "InSection": 1}, {"ID": 2, "lockName": "BoxLok", "InSection": 1}])",
         R"([{"Condition": "BoxLock"}])", "SkipConsume: the row 2 prices 'BoxLok', which is no lock"},
        // Chapter 2 is not there yet.
        {R"([{"ID": 1, "lockName": "BoxLock", "InSection": 1}, {"ID": 2, "lockName": "BellLock", "InSection": 2}])",
         R"([{"Condition": "BoxLock"}])", nullptr},
    };
    // The one lock that all cases share, on the node "Box" of the scene "box", as the problem
    // texts show.
    const std::vector<LockEntry> locks = {{"BoxLock", "box", "Box", true, true, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.problem ? test.problem : "none");
        const std::vector<std::string> problems =
            LockRowProblems(locks, Json::parse(test.skips), Json::parse(test.hints), {0, 1});
        if (test.problem) {
            EXPECT_THAT(problems, ElementsAre(test.problem));
        } else {
            EXPECT_THAT(problems, IsEmpty());
        }
    }
}

// An item waits with the chapter whose tables define it, though its name may carry another chapter's digit: the
// wrench of chapter 8 is named for chapter 7. An item of no chapter is always checked.
TEST(ContentCheck, AnItemWaitsWithTheChapterThatDefinesItNotTheDigitInItsName) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        fmt::format("item_chapters_{}", ::testing::UnitTest::GetInstance()->random_seed());
    // Writes a table file for one chapter under the folder layout that `ItemChapters` reads.
    // `ReplaceFile` must give a false result for the write to count as done.
    const auto write = [&](int chapter, const char* rows) {
        ASSERT_FALSE(ReplaceFile((data / fmt::format("chapters/ch{}/tables/part1.json", chapter)).string(),
                                 fmt::format(R"({{ "BagItem": [ {} ] }})", rows)));
    };
    // The item's key is the part before " = "; the names shown to players follow it and must not
    // end up in the map.
    write(7, R"({ "Name": "QNW_7S_Coin = Penny | 便士 | ペニー" })");
    write(8, R"({ "Name": "QNW_7GJZ_Wrenches2 = Wrench | 扳手 | レンチ" }, { "Name": "QNW_8N_DoorKey" })");
    const std::map<std::string, int> chapterOf = ItemChapters(data);
    // The files are needed only for building the map, so they go before anything is compared.
    std::filesystem::remove_all(data);
    // The wrench maps to 8, the folder it was written to, although its name carries a 7.
    EXPECT_EQ(chapterOf,
              (std::map<std::string, int>{{"QNW_7GJZ_Wrenches2", 8}, {"QNW_7S_Coin", 7}, {"QNW_8N_DoorKey", 8}}));

    std::vector<Hollowmere::Config_BagInfo> items;
    // "Stray" is in no chapter's table and therefore has no entry in the map.
    for (const char* name : {"QNW_7S_Coin", "QNW_7GJZ_Wrenches2", "QNW_8N_DoorKey", "Stray"})
        items.emplace_back().Name = name;
    // Nothing is granted or used here, so each item that is checked gives two problems. Only
    // chapters 0 and 7 are there: the coin and the stray item are reported, and both items of
    // chapter 8 wait.
    EXPECT_THAT(ItemProblems(items, chapterOf, {}, {}, {0, 7}),
                UnorderedElementsAre("QNW_7S_Coin is never granted", "QNW_7S_Coin is never used",
                                     "Stray is never granted", "Stray is never used"));
    // The first set holds the items that are granted, the second those that are used. The coin is
    // in both and goes unreported, the wrench lacks only a use, and the stray item is checked once
    // more without a chapter.
    EXPECT_THAT(ItemProblems(items, chapterOf, {"QNW_7S_Coin", "QNW_7GJZ_Wrenches2"}, {"QNW_7S_Coin"}, {7, 8}),
                UnorderedElementsAre("QNW_7GJZ_Wrenches2 is never used", "QNW_8N_DoorKey is never granted",
                                     "QNW_8N_DoorKey is never used", "Stray is never granted", "Stray is never used"));
}

// Places one touchable thing in a room of 1136 x 640 and compares the exact problem texts for the
// room upright and turned over.
TEST(ContentCheck, KeepsTouchAreasClearOfTheHudTheBagAndTheMessageBar) {
    Testing::Harness game;
    struct Case {
        const char* spot;  // its pose, in canvas units from the stage's centre, and what it is
        // Each text without the node's path, which is the same for all cases and is put in front
        // below.
        std::vector<std::string> problems;
        // When false, the node gets no Image, and its touch area can come only from its rectangle.
        bool hasPicture = true;
    };
    constexpr char kHotspot[] = R"("OperationItem": { "m_OperationName": "Spot" })";
    // Each position of the room is checked separately, so one thing can be reported twice, the
    // second time with this ending.
    const std::string turned = " when the room is turned over";
    // Poses count from the centre with y upwards, while the texts count from the top left corner.
    // A size of 100 at [-480, 0] covers 568 - 480 - 50 = 38 to 138 across and 320 - 50 = 270 to
    // 370 down. Turning over mirrors top and bottom only: 20 to 60 becomes 580 to 620, and the x
    // range stays.
    const Case cases[] = {
        {R"("pos": [0, 0], "size": [100, 100], $hotspot)", {}},
        {R"("pos": [-480, 0], "size": [100, 100], $hotspot)",
         {"(38, 270) to (138, 370) lies partly under the HUD",
          "(38, 270) to (138, 370) lies partly under the HUD" + turned}},
        {R"("pos": [0, 260], "size": [100, 100], $hotspot)",
         {"(518, 10) to (618, 110) lies partly under the message bar"}},
        {R"("pos": [-540, 280], "size": [40, 40], $hotspot)",
         {"(8, 20) to (48, 60) lies partly under the HUD and the message bar",
          "(8, 580) to (48, 620) lies partly under the HUD" + turned}},
        // Low in the room, it rises to the top when the room is turned over, unless it can be used upright only.
        {R"("pos": [0, -260], "size": [100, 100], $hotspot)",
         {"(518, 10) to (618, 110) lies partly under the message bar" + turned}},
        {R"("pos": [0, -260], "size": [100, 100], "OperationItem": { "m_OpenType": "OpenTypeErected" })", {}},
        {R"("pos": [0, 260], "size": [100, 100], "OperationItem": { "m_OpenType": "OpenTypeHandstand" })", {}},
        // A door is a button; a remark only talks.
        {R"("pos": [480, 0], "size": [100, 100], "Button": {})",
         {"(998, 270) to (1098, 370) lies partly under the bag",
          "(998, 270) to (1098, 370) lies partly under the bag" + turned}},
        {R"("pos": [-480, 0], "size": [100, 100], "ComponentChat": {})", {}},
        // A zone with no picture is touched all the same, by its rectangle.
        {R"("pos": [480, 0], "size": [100, 100], "OperationItem": {})",
         {"(998, 270) to (1098, 370) lies partly under the bag",
          "(998, 270) to (1098, 370) lies partly under the bag" + turned},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.spot);
        // The inner replacement completes the case's own text before the outer one puts it into
        // the scene. "Turn" is the switch that gives the room its second position; without it
        // there would be no problems for the turned room.
        Node* top = game.LoadJson(ReplaceAll(
            R"({ "name": "Hall", "MPanelBase": { "m_OverturnBase": "Turn" }, "children": [
            { "name": "Room", "size": [1136, 640], "Image": {}, "children": [ { "name": "Spot", $spot } ] },
            { "name": "Turn", "pos": [-520, -268], "size": [60, 60], "Image": {}, "Button": {},
              "OverturnBase": { "m_BgImage": "Room" } } ] })",
            "$spot", (test.hasPicture ? R"("Image": {}, )" : "") + ReplaceAll(test.spot, "$hotspot", kHotspot)));
        std::vector<std::string> expected;
        for (const std::string& problem : test.problems)
            expected.push_back("Hall/Room/Spot: its touch area " + problem);
        // Compares the whole list in order, upright before turned, so a problem reported for
        // "Turn" or the room itself would fail the case too.
        EXPECT_EQ(CoveredTouchAreas(*top->Get<Hollowmere::MPanelBase>()), expected);
        // Takes the scene away before the next case loads one with the same names.
        DestroyNow(top);
    }
}

// Lays different things over a hotspot and checks whether a tap on its middle would still reach
// it.
TEST(ContentCheck, FindsThingsWhoseMiddleIsTakenBySomethingLyingOnThem) {
    Testing::Harness game;
    struct Case {
        const char* above;  // what lies over the terminal, a hotspot 200 x 100 at the room's centre
        bool isHidden;
    };
    // The terminal reaches from -100 to 100 across. A note 60 wide at the centre covers -30 to 30
    // and so takes the middle; moved by 60 it covers 30 to 90 and leaves the middle free. The
    // door, 240 x 140, is larger than the terminal on both sides.
    const Case cases[] = {
        // A note stuck on it answers the taps meant for the terminal.
        {R"({ "name": "Note", "size": [60, 40], "Image": {}, "ComponentChat": {} })", true},
        {R"({ "name": "Note", "size": [60, 40], "Image": {}, "Button": {} })", true},
        // A note that takes no taps, one beside the middle, one hidden at first, or a cover larger than the
        // terminal, as a door that opens, leave it alone.
        {R"({ "name": "Note", "size": [60, 40], "Image": { "touch": false }, "ComponentChat": {} })", false},
        {R"({ "name": "Note", "pos": [60, 0], "size": [60, 40], "Image": {}, "ComponentChat": {} })", false},
        {R"({ "name": "Note", "active": false, "size": [60, 40], "Image": {}, "ComponentChat": {} })", false},
        {R"({ "name": "Door", "size": [240, 140], "Image": {}, "ComponentChat": {} })", false},
        // A close-up is never tapped together with the room beneath it.
        {R"({ "name": "Pop", "size": [400, 300], "PopBase": {}, "children": [
            { "name": "Note", "size": [60, 40], "Image": {}, "ComponentChat": {} } ] })",
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.above);
        // The case's node comes after the terminal among the children, which is what puts it on
        // top.
        Node* top = game.LoadJson(std::string(R"({ "name": "Cafe", "MPanelBase": {}, "children": [
            { "name": "Terminal", "size": [200, 100], "Image": {}, "OperationItem": { "m_OperationName": "Spot" } },
            )") + test.above + "] }");
        const std::vector<std::string> expected =
            test.isHidden
                ? std::vector<std::string>{"Cafe/Terminal: its middle lies under Cafe/Note, which takes the tap"}
                : std::vector<std::string>{};
        EXPECT_EQ(HiddenTargets(*top->Get<Hollowmere::MPanelBase>()), expected);
        DestroyNow(top);
    }
}

// Loads a key that hides itself once taken, with a lock or rack before or after it, and checks
// which of them would bring it back.
TEST(ContentCheck, FindsATakenThingThatALockOrDoorSetUpAfterItShowsAgain) {
    Testing::Harness game;
    struct Case {
        const char *before, *after;  // around the key, a pick-up that hides itself once taken
        const char* shower;          // the node whose done look shows it again, if any
    };
    // Ends with a comma because it is placed in front of the next child in the list.
    constexpr char kLock[] =
        R"({ "name": "Box", "LockBase": { "m_OpreationName": "BoxLock", "m_ObjActiveTrue": ["Key"] } },)";
    // In the last case, `m_DeleteOperationName` clears "GetKey", the very operation that hides the
    // key, so showing it is what the rack is meant to do.
    const Case cases[] = {
        // A lock or a door set up after the key shows it once more as it takes on its done look.
        {"", R"({ "name": "Box", "LockBase": { "m_OpreationName": "BoxLock", "m_ObjActiveTrue": ["Key"] } })", "Box"},
        {"", R"({ "name": "Rack", "OperationItem": { "m_OperationName": "UseRackKey", "m_ObjActiveTrue": "Key" } })",
         "Rack"},
        // Set up before the key, the lock shows it and the key hides itself again; a holder shown in its place, or
        // a switch whose other position clears the key, leaves it hidden.
        {kLock, R"({ "name": "Spare" })", nullptr},
        {"", R"({ "name": "Rack", "OperationItem": { "m_OperationName": "UseRackKey", "m_ObjActiveTrue": "Shelf" } })",
         nullptr},
        {"", R"({ "name": "Rack", "OperationItem": { "m_OperationName": "UseRackKey", "m_ObjActiveTrue": "Key",
                  "m_DeleteOperationName": "GetKey" } })",
         nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.after);
        // The order of the children decides the outcome, since a later one is set up later and has
        // the last word. The key hides itself through "." in `m_ObjActiveFalse`, which names its
        // own node.
        Node* top = game.LoadJson(std::string(R"({ "name": "Hall", "MPanelBase": {}, "children": [ )") + test.before +
                                  R"({ "name": "Shelf", "children": [
                { "name": "Key", "OperationItem": { "m_OperationName": "GetKey", "m_ObjActiveFalse": "." } } ] },
            )" + test.after + "] }");
        const std::vector<std::string> problems = ShownAgainOnceDone(*top);
        if (test.shower) {
            // Only the two ends of the message are fixed: who shows the key, and which node is
            // shown.
            EXPECT_THAT(problems, ElementsAre(testing::AllOf(
                                      HasSubstr(std::string("Hall/") + test.shower + ": its done look shows "),
                                      HasSubstr("Hall/Shelf/Key, which hides itself"))));
        } else {
            EXPECT_THAT(problems, IsEmpty());
        }
        DestroyNow(top);
    }
}

// Texts marked wide are the Chinese ones and need full-width marks; the others need curly quotes
// and apostrophes.
TEST(ContentCheck, KnowsPunctuationOfTheWrongWidth) {
    struct Case {
        const char* words;
        bool isWide, isWrong;
    };
    // Half-width marks are allowed in a wide text where they stand between Latin letters or
    // digits, as in "3.5" and "TV, radio". Markup does not shield a mark: the comma after "</i>"
    // still follows a Chinese character and is wrong. An equals sign or "#" inside a tag is no
    // punctuation of the text.
    const Case cases[] = {
        {"可她死了，那谁来还？", true, false},
        {"可她死了,那谁来还?", true, true},
        {"我不还?", true, true},
        {"菜单上写着\"五分钟\"", true, true},
        {"<i>一边有所得</i>, 另一边", true, true},
        {"版本 3.5，TV, radio", true, false},
        {"“Already mending.” It’s what she said.", false, false},
        {"\"Already mending.\"", false, true},
        {"It's what she said.", false, true},
        {"<color=#fff>Home</color>", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.words);
        // Checks only whether there is a problem, not how it is worded.
        EXPECT_EQ(!PunctuationProblem(test.words, test.isWide).empty(), test.isWrong);
    }
}

// Scaling about a point can be written in two ways, and only the one with `transform-origin` is to
// be reported.
TEST(ContentCheck, FindsLayersScaledAboutAnOriginThePackerDoesNotDraw) {
    pugi::xml_document drawing;
    // The card does the same with plain steps: its point (568, 182) moves to the origin, is scaled
    // there without moving, and lands on (568, 262). That form must pass, so only "pines" is
    // expected.
    ASSERT_TRUE(drawing.load_string(R"svg(<svg>
        <g id="pines"><use href="#pine" transform="scale(.7)" transform-origin="150 204"/></g>
        <g id="card" transform="translate(568 262) scale(.8) translate(-568 -182)"><path d="M0 0h10"/></g></svg>)svg"));
    EXPECT_THAT(UnrenderedTransforms(drawing.child("svg")), ElementsAre(HasSubstr("layer \"pines\"")));
}

// Decides which texts in a drawing are words and which are mere marks.
TEST(ContentCheck, TellsWordsFromNumbersAndMarksInDrawings) {
    // Two Latin letters are enough for a word, with or without a mark behind them, and so is a
    // single kana.
    for (const char* word : {"REED", "Th", "里德", "リ", "TR~"}) EXPECT_TRUE(IsDrawnWord(word)) << word;
    // A single Latin letter is no word, alone or beside a number, and neither are times, sums and
    // degrees.
    for (const char* mark : {"1 4", "10:05", "40°", "5 + 3 =", "A", "16+", "x 3"})
        EXPECT_FALSE(IsDrawnWord(mark)) << mark;
}

}  // namespace
}  // namespace ContentCheck
