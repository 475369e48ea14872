/*
 * Checks the packer from single converters up to whole runs over a data folder. The first tests
 * feed text for tables, drawings, tunes and effects straight to their converters and compare rows,
 * boxes or samples. The PackerRun tests write source files into a temporary folder, call Pack and
 * look at the errors returned or the archives written. Cached results lie in such a folder too, so
 * no test sees those of another.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tools/packer/clips.h"
#include "tools/packer/pack.h"
#include "tools/packer/sprites.h"
#include "tools/packer/tables.h"
#include "tools/packer/tunes.h"

namespace Packer {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// The build folder links to the checkout.
std::string Schema() {
    // The path starts from the running binary, so the tests do not depend on the working
    // directory. /proc/self/exe exists on Linux.
    return ReadFile(fs::read_symlink("/proc/self/exe").parent_path() / "source/data/tables.json");
}

// The 100 by 100 view box is the canvas that layers are clipped to in the box checks below.
std::string Svg(std::string_view content) {
    return fmt::format(R"(<svg viewBox="0 0 100 100">{}</svg>)", content);
}

// Finishes the tables and gives the rows of one of them. The outer object holds the row list as
// its first value, and at() throws if no such table was produced.
Json Rows(Tables& tables, const std::string& name) {
    return Json::parse(tables.Finish().at(name)).front();
}

TEST(Packer, AScreenplayBecomesParagraphsLinesAndAnswers) {
    Tables tables(Schema());
    // Texts run English, Chinese, Japanese, and a line starting with a bar continues the one
    // above. An escaped bar stays part of the text, and the two characters \n become a real line
    // break. No Traditional Chinese is given, so 軟體 has to be derived from 软件.
    tables.AddFile("a.dialogue", R"(
        cast Nurse = Role05
        == D0_001 (counts 0)
        Nurse (shock, sound Knock): Look: a bar \| here\nnow.
            | 软件 | ほら
        give Key
        > Yes | 是 | はい
            -> D0_002 (score +20, needs clue Scarf, price 2, take Coin)
        > No | 否 | いいえ
            -> end (id Refuse, needs memory 15)
        == D0_002
        -: Rain. | 雨。 | 雨。
        -> D0_003)");
    // The screenplay asks for Scarf before this file is added, so names can be resolved only once
    // everything is in. Scarf has no ID and gets the one after Hat, 7 + 1 = 8, which shows up as
    // S_8 in the unlock condition, followed by the price 2.
    tables.AddFile("b.json", R"({"ClueData": [{"ID": 7, "Name": "Hat"}, {"Name": "Scarf"}]})");

    // The first answer has no id and gets one from its section and position, while the second
    // keeps its own, Refuse. A target of 0 stands for the end.
    EXPECT_EQ(Rows(tables, "ChatData")[0], Json::parse(R"({
        "ID": "D0_001", "ChatIDS": ["D0_001_1"], "OverChoose": ["D0_001_A1:D0_002", "Refuse:0"],
        "UnlockCondition": ["S_8:2", "M_15"], "SuccessRate": [20, 0], "BreakID": "", "ChooseLeftTipText": [],
        "ChooseGetSetItem": ["S_Coin", ""], "EndGetSetBagItem": "G_Key", "NegotiateInSection": 100})"));
    // A section that leaves without answers stores its target here, even though D0_003 is not
    // defined in this screenplay.
    EXPECT_EQ(Rows(tables, "ChatData")[1]["BreakID"], "D0_003");
    EXPECT_EQ(Rows(tables, "ChatTexts")[0], Json::parse(R"({
        "ID": "D0_001_1", "Ch": "软件", "En": "Look: a bar | here\nnow.", "Ja": "ほら", "Ch_TW": "軟體",
        "RoleID": "Role05", "Shake": 0, "SoundName": "Knock", "FaceType": 1})"));
    EXPECT_EQ(Rows(tables, "LanguageText")[1]["ID"], "Refuse");
}

TEST(Packer, RowsGetTheirDefaultsAndFileTheirWords) {
    Tables tables(Schema());
    // The name before the equals sign is the row's key, and the fourth text is an explicit
    // Traditional Chinese form that is used as written. The word Combi is stored as the string
    // "3".
    tables.AddFile("a.json", R"({
        "BagItem": {"defaults": {"Type": "Combi"}, "rows": [{"Name": "Key = Key | 钥匙 | 鍵 | 鎖匙"}]},
        "TipConfig": [{"ID": "0_1", "Condition": ["A", "B"], "Des": "Look up. | 抬头。 | 上を見て。"}]})");

    const Json item = Rows(tables, "BagItem")[0], hint = Rows(tables, "TipConfig")[0];
    EXPECT_EQ(item["PicName"], "Key");
    EXPECT_EQ(item["Type"], "3");
    EXPECT_EQ(Rows(tables, "LanguageText")[0]["Ch_TW"], "鎖匙");
    EXPECT_EQ(hint["Condition"], "A,B");
    // The hint keeps a reference: its words go to the Tipsword table and Des holds the ID of that
    // row.
    EXPECT_EQ(hint["Des"], Rows(tables, "Tipsword")[0]["ID"]);
}

TEST(Packer, ALayerIsDrawnAgainOnlyWhenWhatItUsesChanges) {
    // Only the first colour reaches the lamp, through its class and gradient. The second sits in a
    // style rule and a group that the lamp does not use.
    const auto layer = [](std::string_view usedColour, std::string_view otherColour) {
        const std::string shared = Svg(fmt::format(
            R"(<style>.used {{ fill: url(#paint) }} .other {{ fill: {1} }}</style>
               <defs><linearGradient id="paint"><stop stop-color="{0}"/></linearGradient>
                     <rect id="lamp" class="used" width="10" height="6"/><g id="unused" fill="{1}"/></defs>)",
            usedColour, otherColour));
        return ParseDrawing(Svg(R"(<use id="lamp" href="#lamp" x="95" y="20"/>)"), shared).layers.at(0);
    };
    // The layer's text must leave out shared parts it does not use. Otherwise a change to any
    // shared colour would cause every layer to be drawn again.
    EXPECT_EQ(layer("red", "blue").svg, layer("red", "green").svg);

    const TemporaryFolder folder;
    const Cache cache(folder / "cache");
    const Cutout red = CutOut(layer("red", "blue"), cache);
    // Both cut-outs go through the same cache, so a changed colour must not find the picture
    // stored for red.
    EXPECT_NE(red.webp, CutOut(layer("green", "blue"), cache).webp);
    // The lamp is 10 wide and starts at 95, so the canvas edge at 100 leaves 5 of it.
    EXPECT_THAT((std::array{red.box.x, red.box.y, red.box.width, red.box.height}), ElementsAre(95, 20, 5, 6));
}

TEST(Packer, ADropShadowIsDrawnAndKept) {
    const Drawing drawing = ParseDrawing(Svg(R"svg(
        <filter id="f" width="200%" height="200%"><feDropShadow dx="4" dy="6" stdDeviation="0"/></filter>
        <rect id="box" x="20" y="20" width="20" height="20" filter="url(#f)"/>)svg"),
                                         "");
    const TemporaryFolder folder;
    const Box box = CutOut(drawing.layers.at(0), Cache(folder / "cache")).box;
    // The box grows by the shadow's offset: 20 + 4 wide and 20 + 6 high, from the same corner.
    EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}), ElementsAre(20, 20, 24, 26));
}

TEST(Packer, ATuneLoopsAtTheEndOfItsLastBar) {
    const Performance tune = Perform("X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nC D E | [Q:1/4=60] F z2 |\n", Room::Dry);
    // Three beats at 120 a minute take 1.5 s and three at 60 take 3 s. The closing rest counts, so
    // the loop point is the end of the bar and not of the last note.
    EXPECT_NEAR(tune.secondsOfBars, 1.5 + 3, .005);

    Wave wave{.samples = std::vector<float>(Wave::kRate * 3 / 2, .25f)};
    // What lies beyond the first second is added onto the start: the extra half second raises the
    // first sample to .25 + .25 = .5, and the last sample has nothing added.
    wave.WrapAround(1);
    EXPECT_EQ(wave.samples.size(), Wave::kRate);
    EXPECT_EQ(wave.samples.front(), .5f);
    EXPECT_EQ(wave.samples.back(), .25f);
}

TEST(Packer, APackedEffectStaysBelowFullScaleEvenWhenItsRecipeWouldClip) {
    // A crack of full-band noise, a square wave driven past full level, and the two at once.
    const std::vector<Effect> effects = ParseEffects(
        "== Crack\n0 synth .05 whitenoise fade l 0 .05 .05\n"
        "== Driven\n0 synth .3 square 220 gain 12\n.3 synth .05 whitenoise\n");
    const TemporaryFolder folder;
    for (const Effect& effect : effects) {
        WriteFile(folder / "clip.ogg", PackEffect(effect, Cache(folder / "cache")));
        // The level is measured on the decoded clip, because lossy encoding can move peaks away
        // from those of the source.
        RunProgram({"sox", folder / "clip.ogg", "-t", "f32", "-c", "1", folder / "clip.raw"});
        const Wave wave = Wave::Read(folder / "clip.raw", 1);
        EXPECT_LE(wave.Peak(), .9f) << effect.name;
        // The lower bound catches an effect that stays below the limit merely because it is almost
        // silent.
        EXPECT_GT(wave.Peak(), .1f) << effect.name;
    }
}

// Gives each test its own data, output and cache folders, with the schema already in place. The
// cache lasts from one Run to the next within a test, so later runs can reuse earlier work.
class PackerRun : public testing::Test {
protected:
    PackerRun() { WriteFile(folder / "data/tables.json", Schema()); }

    // Returns the errors of a full pack. An empty list means it succeeded.
    std::vector<std::string> Run() const {
        return Pack({folder / "data", folder / "fixtures", folder / "out", Cache(folder / "cache")});
    }

    const TemporaryFolder folder;
};

TEST_F(PackerRun, BrokenDataIsReportedWithFileObjectAndReasonOnEveryRun) {
    struct Case {
        std::string file, text, object, reason;
    };
    // Each row gives a file, its faulty text, and the pieces that must appear in the message for
    // the object and the reason. A leading ":2" is the line number, which is why one text begins
    // with an empty line.
    const Case cases[] = {
        {"art/a.svg", "<svg>\n<g></svg>", "line 2", "mismatch"},
        {"art/a.svg", Svg(R"(<g id="door"/>)"), "door", "draws nothing"},
        {"art/a.svg", Svg(R"svg(<rect id="door" fill="url(#oak)"/>)svg"), "door", "\"oak\""},
        {"art/a.svg", Svg("<circle r='4'/>"), "circle", "no id"},
        {"scenes/a.json", R"({"Image": {}, "Image": {}})", "Image", "twice"},
        {"texts/a.txt", "\n1 = Yes | 是", ":2", "2 pieces"},
        {"texts/a.txt", "1 = a | b | c\n1 = a | b | c", ":2", "already defined"},
        {"texts/a.dialogue", "== D1\nNurs: a | b | c", "Nurs", "cast"},
        {"texts/a.dialogue", "== D1\n-: a | b | c\n> Go | b | c", "Go", "leads nowhere"},
        {"tables/a.json", R"({"BagItem": [{"Nmae": "Key"}]})", "BagItem row 1", "Nmae"},
        {"sounds/a.sfx", "== Thud\n0 synth 1 sine 80 wobble", "Thud", "sox failed"},
        {"music/a.abc", "X:1\nM:3/4\nL:1/4\nK:C\nCDE|CD|CDE|\n", "Bar 1", "time units"},
    };
    for (const Case& c : cases) {
        const std::string path = folder / ("data/home/" + c.file);
        WriteFile(path, c.text);
        const auto errors = Run();
        // Exactly one error may come back, and it must hold all three pieces, so a single fault
        // must not bring further messages with it.
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(c.file), HasSubstr(c.object), HasSubstr(c.reason))));
        // A failed run must not be remembered as done: the same data gives the same error again.
        EXPECT_EQ(Run(), errors);
        // The file is removed so that the next case has just its own fault, and the folder is
        // sound again for the check after the loop.
        fs::remove(path);
    }
    EXPECT_THAT(Run(), IsEmpty());
}

TEST_F(PackerRun, OnlyArchivesThatAreOutOfDateOrDamagedAreWrittenAgain) {
    WriteFile(folder / "data/chapters/ch3/scenes/room.json", R"({"name": "Before"})");
    ASSERT_THAT(Run(), IsEmpty());
    const auto writtenAt = fs::last_write_time(folder / "out/Linux/hm_prefabs");
    // The damage is done to the output while its sources stay the same, so comparing sources alone
    // would not notice it.
    WriteFile(folder / "out/Linux/hm_sounds", "damaged");

    WriteFile(folder / "data/chapters/ch3/scenes/room.json", R"({"name": "After"})");
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_THAT(ReadFile(folder / "out/Linux/hm_prefabchapter3"), HasSubstr("After"));
    // The scene belongs to chapter 3, so the general prefab archive must keep its write time.
    EXPECT_EQ(fs::last_write_time(folder / "out/Linux/hm_prefabs"), writtenAt);
    // A sound archive contains its own name, which tells it from the damaged text.
    EXPECT_THAT(ReadFile(folder / "out/Linux/hm_sounds"), HasSubstr("hm_sounds"));

    fs::remove_all(folder / "data/chapters");
    ASSERT_THAT(Run(), IsEmpty());
    // An archive whose sources are gone must go as well, or the chapter would still seem to exist.
    EXPECT_FALSE(fs::exists(folder / "out/Linux/hm_prefabchapter3"));
}

TEST_F(PackerRun, AChapterIsThereOnceItHasAScene) {
    WriteFile(folder / "data/chapters/ch5/texts/a.txt", "5_200 = Door | 门 | ドア");
    WriteFile(folder / "data/chapters/ch5/art/door.svg", Svg(R"(<rect id="door" width="10" height="20"/>)"));
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_TRUE(fs::exists(folder / "out/Linux/hm_textureschapter5"));
    // Texts and art alone give the chapter its textures but no prefab archive. That one appears
    // with the first scene.
    EXPECT_FALSE(fs::exists(folder / "out/Linux/hm_prefabchapter5"));

    WriteFile(folder / "data/chapters/ch5/scenes/room.json", R"({"name": "Room"})");
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_TRUE(fs::exists(folder / "out/Linux/hm_prefabchapter5"));
}

}  // namespace
}  // namespace Packer
