// The clerk's notebook, whose rubbed page shows the answer of the square's paving as the chapter root names it.

#include <fmt/ranges.h>

#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/notebook.h"
#include "game/data/data_mgr.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kLetters = "abcd";

/// The notebook's page: nine pictures in a rubbed area 120 by 200, first all lanterns.
constexpr char kNotebook[] = R"({"name": "Notebook", "size": [400, 300], "C7GCNotebookPop": {
      "m_KeyImage": "Page/Key*", "m_ContentTrans": "Page",
      "m_KeySprite": ["marks/a", "marks/b", "marks/c", "marks/d"]},
    "children": [{"name": "Page", "size": [120, 200], "children": [
      {"name": "Key", "size": 30, "pos": [-40, 60], "Image": {"sprite": "marks/a"},
        "grid": {"count": 9, "columns": 3, "step": [40, -40]}}]}]})";

/// A chapter whose root names the paving, which lies in the square, and the notebook in the office.
std::string Chapter() {
    return fmt::format(
        R"({{"name": "Mission7", "Mission7": {{"m_P1Panel": ["Square"], "_M7ConcealedLockLock": "Paving"}},
  "children": [
    {{"name": "Square", "MPanelBase": {{}}, "children": [
      {{"name": "Paving", "size": [300, 300], "M7SConcealedLock": {{"m_OpreationName": "C7PavingLock",
          "m_Triggers": "Tile*", "m_chooseImage": "Tile*", "m_MainChooseImage": "Tile*", "m_Key": [{}],
          "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d"]}},
        "children": [{{"name": "Tile", "size": 30, "Image": {{}}, "Button": {{}},
          "grid": {{"count": 9, "columns": 3, "step": [40, -40]}}}}]}}]}},
    {{"name": "Office", "MPanelBase": {{}}, "children": [{}]}}]}})",
        fmt::join(Ch7Layouts::kPavingKey, ", "), kNotebook);
}

class Notebook : public Testing::Chapter7Bench {
protected:
    void Open(bool charcoal) {
        game.PrepareSave("Hollowmere_Mission7",
                         {{"ExitPanelName7", "Square"}, {"UseQNW_7MFW_CharcoalSticks", charcoal ? "1" : "0"}});
        game.OpenFixture(Chapter(), chapter);
        game.Wait(1s);
        page = game.Get<C7GCNotebookPop>("Notebook");
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Image* key : page->m_KeyImage) shown.push_back(key->GetSprite()->name);
        return shown;
    }
    static std::vector<std::string> Pictures(const auto& values) {
        std::vector<std::string> pictures;
        for (const int value : values) pictures.push_back(fmt::format("marks/{}", kLetters[value]));
        return pictures;
    }

    C7GCNotebookPop* page = nullptr;
};

TEST_F(Notebook, ThePageShowsThePavingsAnswerFromTheChaptersSetUp) {
    // The chapter sets its close-ups up before it is the current chapter, so the page finds the root above it.
    Open(false);
    EXPECT_EQ(Shown(), Pictures(Ch7Layouts::kPavingKey));
    EXPECT_EQ(page->m_ContentTrans->Size(), Vec2(120, 200));
}

TEST_F(Notebook, TheCharcoalWidensTheRubbedAreaFromTheNextSetUp) {
    Open(true);
    EXPECT_EQ(page->m_ContentTrans->Size(), Vec2(C7GCNotebookPop::kRubbedWidth, 200));
    game.Restart();
    SetUp();

    // Rubbed during the visit, the page widens when the hotspot reads it again.
    Open(false);
    DataMgr::SaveDo("UseQNW_7MFW_CharcoalSticks");
    EXPECT_EQ(page->m_ContentTrans->Size().x, 120);
    page->ReadPage();
    EXPECT_EQ(page->m_ContentTrans->Size(), Vec2(C7GCNotebookPop::kRubbedWidth, 200));
    EXPECT_EQ(Shown(), Pictures(Ch7Layouts::kPavingKey));
}

TEST_F(Notebook, OutsideChapterSevenThePageKeepsItsOwnPictures) {
    OpenRoom(R"("MPanelBase": {})", kNotebook);
    page = game.Get<C7GCNotebookPop>("Notebook");
    EXPECT_EQ(Shown(), std::vector<std::string>(9, "marks/a"));
}

}  // namespace
}  // namespace Hollowmere
