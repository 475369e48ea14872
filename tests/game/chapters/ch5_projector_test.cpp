// Room 9's projector: two places on its glass for the two papers.

#include "engine/ui/image.h"
#include "game/chapters/ch5/projector.h"
#include "game/data/language_manager.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// The fixture spells out these same names, also inside its operation names, so a change here has
// to be made there too.
constexpr char kPattern[] = "QNW_5BGSA_PatternPaper";
constexpr char kDigital[] = "QNW_5BGSA_DigitalPaper";

// Each place takes its own paper, so that each paper is given back by its own place.
constexpr char kProjector[] = R"(
    {"name": "Opener", "size": 50, "pos": [0, 250], "Button": {"onClick": "Projector.Btn_Open"}},
    {"name": "Projector", "size": [600, 400],
     "C5CRPlatformPop": {"m_ItemName": ["QNW_5BGSA_PatternPaper", "QNW_5BGSA_DigitalPaper"], "m_Item": "Projector/Place*"},
     "children": [
       {"name": "Glass", "size": [300, 200], "Image": {}, "Button": {"onClick": "Projector.OnClickUseItem"}},
       {"name": "Place0", "OperationItem": {"m_OperationName": "UseQNW_5BGSA_PatternPaper1",
                                           "m_SelectItem": {"m_ItemName": "QNW_5BGSA_PatternPaper"}}},
       {"name": "Place1", "OperationItem": {"m_OperationName": "UseQNW_5BGSA_DigitalPaper1",
                                           "m_SelectItem": {"m_ItemName": "QNW_5BGSA_DigitalPaper"}}}]})";

// Opens the projector once for each test. Papers go in by way of the bag and the glass, and come
// back through the projector's own Get methods.
class Projector : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        OpenRoom(R"("MPanelBase": {})", kProjector);
        projector = game.Get<C5CRPlatformPop>("Projector");
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
    }
    /// Selects the paper in the bag and taps the glass with it.
    void Put(const char* item) {
        // The item is selected by tapping its own trigger in the bag, so a test has to give it
        // first.
        game.Tap(GameBase::Bag()->GetItemByName(item)->m_Trigger);
        game.Tap("Projector/Glass");
        game.Wait(1.5s);
    }

    C5CRPlatformPop* projector = nullptr;
};

TEST_F(Projector, EachPaperGoesToItsPlaceAndComesBackOnceItLiesThere) {
    game.Tap("Projector/Glass");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText(C5CRPlatformPop::kNothingSelected));
    // Asking for a paper before it has been placed must not hand out one that the player never
    // had.
    projector->GetQNW_5BGSA_PatternPaper();
    game.Wait(1s);
    EXPECT_FALSE(game.HasItem(kPattern)) << "nothing lies there yet";

    game.Give(kPattern);
    game.Give(kDigital);
    Put(kPattern);
    EXPECT_TRUE(game.IsDone("UseQNW_5BGSA_PatternPaper1"));
    EXPECT_FALSE(game.HasItem(kPattern));
    Put(kDigital);
    EXPECT_TRUE(game.IsDone("UseQNW_5BGSA_DigitalPaper1"));
    EXPECT_FALSE(game.HasItem(kDigital));

    projector->GetQNW_5BGSA_DigitalPaper();
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem(kDigital));
}

TEST_F(Projector, APaperThatNoFreePlaceTakesStaysInTheBag) {
    game.Give(kDigital);
    // The glass offers a paper to the first free place only. Place 0 wants the pattern paper, so
    // the digital one is refused even though place 1 is free and would take it.
    Put(kDigital);
    EXPECT_TRUE(game.HasItem(kDigital)) << "the first place wants the pattern paper";
    EXPECT_FALSE(game.IsDone("UseQNW_5BGSA_PatternPaper1"));

    game.Give(kPattern);
    // In this order each paper meets its own place: the pattern paper fills place 0, which leaves
    // place 1 next in turn for the digital one.
    Put(kPattern);
    Put(kDigital);
    ASSERT_TRUE(game.IsDone("UseQNW_5BGSA_DigitalPaper1"));
    // Taking the paper back does not free its place. Place 0 still counts as used, so the pattern
    // paper, offered again, stays in the bag.
    projector->GetQNW_5BGSA_PatternPaper();
    game.Wait(1s);
    Put(kPattern);
    EXPECT_TRUE(game.HasItem(kPattern)) << "both places are taken";
}

TEST_F(Projector, AnotherItemIsTheWrongOne) {
    // Neither place lists this item, so it is refused with a message and not used up.
    game.Give("Shed_Oil");
    Put("Shed_Oil");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("603"));
    EXPECT_TRUE(game.HasItem("Shed_Oil"));
}

}  // namespace
}  // namespace Hollowmere
