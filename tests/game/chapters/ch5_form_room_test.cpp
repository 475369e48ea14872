// The form room as it ships, with the corridor a stand-in: its first words and the way back, the ribbon that turns for
// a moment into the bus's bell cord, the blackboard's dealt letters copied on its keys, which open the teacher's drawer
// on her phone and the science room's key, and the bulbs in the switch panel, which let the ceiling be played lamp by
// lamp until the last one opens the lamp cupboard on the fuse.

#include <fmt/core.h>

#include "engine/ui/input_field.h"
#include "game/chapters/ch5/ceiling_lights.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/phone.h"
#include "game/data/language_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/code_locks.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Layouts = Ch5Layouts;

class FormRoom : public Chapter5Bench {
protected:
    void SetUp() override {
        OpenRooms(R"({"use": "chapters/ch5/part1/form_room"}, {"use": "chapters/ch5/part1/phone"},
            {"use": "chapters/ch5/part1/rest_of_sentence"},
            {"name": "C5Corridor", "stretch": true, "MPanelBase": {"m_OperationName": "C5Corridor"}})");
        game.Wait(1.5s);
        ReadOn(game);
    }

    void Type(std::string_view letters) {
        for (const char letter : letters) {
            game.Tap(fmt::format("C5Blackboard/Key{}", letter));
            game.Wait(0.2s);
        }
    }
};

TEST_F(FormRoom, OpensWithItsWordsLeadsBackToTheCorridorAndItsRibbonIsForAMomentTheBellCord) {
    EXPECT_EQ(game.CurrentPanel(), "C5FormRoom");
    EXPECT_TRUE(game.IsDone("D5_104"));
    Say("C5FormRoom/Ceiling", "5_234");
    Say("C5FormRoom/LampCupboard", "5_646");
    EXPECT_EQ(game.TextOf("C5FormRoom/BoardWords"), LanguageManager::GetText("5_645"));

    const auto* ribbon = game.Get<OperationTransformation>("C5FormRoom/Ribbon");
    game.WaitUntil([ribbon] { return ribbon->IsTransformed(); }, 20s, "the bell cord");
    game.Tap("C5FormRoom/Ribbon");
    game.Wait(4s);
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("C5_Ribbon"));
    EXPECT_TRUE(game.IsDone("D5_107"));

    game.TapWhenReady("C5FormRoom/ToC5Corridor");
    game.Wait(2s);
    EXPECT_EQ(game.CurrentPanel(), "C5Corridor");
}

// The letters are dealt as the room is set up and chalked both on the board in the room and in its close-up; a wrong
// five is refused and goes with the next letter, and the dealt five, copied, open the drawer.
TEST_F(FormRoom, TheBlackboardsDealtLettersCopiedOpenTheDrawerOnHerPhoneAndTheScienceKey) {
    Say("C5FormRoom/TeachersDesk", "5_233");
    EXPECT_FALSE(game.IsShown("C5FormRoom/DrawerOpen"));
    game.OpenCloseUp("C5FormRoom/Blackboard", 1.2s);
    auto* lock = game.Get<LockEnglishWordBase>("C5Blackboard");
    const std::string word = lock->m_Key;
    ASSERT_EQ(word.size(), 5u);
    for (int tile = 0; tile < 5; ++tile) {
        const SpriteRef& letter =
            lock->m_TipsSprite[LockEnglishWordBase::kLetters.find(word[static_cast<std::size_t>(tile)])];
        EXPECT_EQ(game.Get<Image>(fmt::format("C5Blackboard/Tile{}", tile))->GetSprite(), letter) << tile;
        EXPECT_EQ(game.Get<Image>(fmt::format("C5FormRoom/Chalk{}", tile))->GetSprite(), letter) << tile;
    }

    std::string wrong = word;
    std::swap(wrong[0], wrong[1]);
    Type(wrong);
    EXPECT_FALSE(game.IsDone("C5BlackboardLock"));
    EXPECT_EQ(game.TextOf("C5Blackboard/Entry"), wrong) << "the refused word stays until the next letter";
    Type(word.substr(0, 2));
    EXPECT_EQ(game.TextOf("C5Blackboard/Entry"), word.substr(0, 2));
    game.Tap("C5Blackboard/Delete");
    game.Wait(0.2s);
    Type(word.substr(1));
    EXPECT_TRUE(game.IsDone("C5BlackboardLock"));
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C5Blackboard")) << "it closes itself";
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_236"));
    ASSERT_TRUE(game.IsShown("C5FormRoom/DrawerOpen"));

    game.TapWhenReady("C5FormRoom/Phone");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the words on her phone");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D5_108"));
    EXPECT_TRUE(game.HasItem("QNW_5C_Phone"));
    game.TapWhenReady("C5FormRoom/ScienceKey");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_5C_ScienceKey"));

    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5FormRoom/DrawerOpen"));
    EXPECT_FALSE(game.IsShown("C5FormRoom/Phone"));
    EXPECT_FALSE(game.IsShown("C5FormRoom/ScienceKey"));
}

// The bulbs go in after the chapter was set up, as they always do in play: the ceiling must still light its first lamp.
// It is played as the bot plays it, by tapping the newest lamp each time.
TEST_F(FormRoom, TheBulbsInThePanelLetTheCeilingBePlayedAndItsLastLampOpensTheCupboardOnTheFuse) {
    EXPECT_FALSE(game.IsShown("C5FormRoom/CeilingLamps"));
    Say("C5FormRoom/SwitchPanel", "5_234");
    game.UseItem("QNW_52LZLA_LightAll", "C5FormRoom/SwitchPanel");
    EXPECT_TRUE(game.IsDone("UseQNW_52LZLA_LightAll"));
    EXPECT_FALSE(game.HasItem("QNW_52LZLA_LightAll"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_647"));
    EXPECT_TRUE(game.IsShown("C5FormRoom/Bulbs"));
    EXPECT_FALSE(game.IsShown("C5FormRoom/Ceiling"));

    game.OpenCloseUp("C5FormRoom/CeilingLamps", 1.2s);
    auto* lock = game.Get<M5CLightLock>("C5CeilingLamps");
    ASSERT_EQ(lock->Lit().size(), 1u) << "the first lamp is lit for the bulbs put in since the room was set up";
    for (int tap = 0; tap < Layouts::kCeilingLamps; ++tap) {
        EXPECT_FALSE(game.IsDone("C5CeilingLightsLock")) << tap;
        game.Tap(lock->m_Triggers[lock->Lit().back()]);
        game.WaitUntil([lock] { return !lock->IsBusy(); }, 5s, "the lamps to settle");
        game.Wait(0.1s);
    }
    EXPECT_TRUE(game.IsDone("C5CeilingLightsLock"));
    game.Wait(2.5s);
    EXPECT_FALSE(game.IsShown("C5CeilingLamps"));
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("5_237"));
    EXPECT_TRUE(game.IsShown("C5FormRoom/LampsLit"));
    EXPECT_FALSE(game.IsShown("C5FormRoom/LampCupboard"));
    game.TapWhenReady("C5FormRoom/Fuse");
    game.Wait(1s);
    EXPECT_TRUE(game.HasItem("QNW_5C_Fuse"));

    game.Reload();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("C5FormRoom/CupboardOpen"));
    EXPECT_TRUE(game.IsShown("C5FormRoom/CeilingLamps"));
    EXPECT_FALSE(game.IsShown("C5FormRoom/Fuse"));
}

// Her phone read in the bag: the report takes the badge away, the weight app refuses a wrong password and opens on the
// one the clocks and the photo give, and its history page, read, is the clue and its words.
TEST_F(FormRoom, HerPhonesWeightAppOpensOnTheClocksTimeAndItsHistoryIsTheClue) {
    GameBase::Bag()->GetItemId("QNW_5C_Phone", false);
    game.Wait(0.5s);
    game.Tap(GameBase::Bag()->GetItemByName("QNW_5C_Phone")->m_Trigger);
    game.Wait(1.5s);
    const std::string phone = "QNW_5C_Phone(Clone)/";
    ASSERT_TRUE(game.IsShown("QNW_5C_Phone(Clone)"));
    const auto* pop = game.Get<M5CFonixPop>("QNW_5C_Phone(Clone)");
    const auto tap = [&](const std::string& path) {
        game.TapWhenReady(phone + path);
        game.Wait(0.5s);
    };
    EXPECT_TRUE(game.IsShown(phone + "Screen/Icon0/Badge"));
    tap("Screen/Icon0");
    tap("Screen/App0/Appraise");
    EXPECT_TRUE(game.IsDone(M5CFonixPop::kAppraiseKey));
    EXPECT_EQ(game.TextOf(phone + "Screen/App0/Appraisal/Words"), LanguageManager::GetText("5_266"));
    EXPECT_FALSE(game.IsShown(phone + "Screen/Icon0/Badge"));
    tap("Back");
    tap("Back");
    EXPECT_EQ(pop->State(), M5CFonixPop::FonixAppStateHome);

    tap("Screen/Icon1");
    auto* field = game.Get<InputField>(phone + "Screen/App1/Password");
    field->SetText("0911");
    tap("Screen/App1/Enter");
    EXPECT_FALSE(game.IsDone(M5CFonixPop::kPasswordKey));
    EXPECT_EQ(field->GetText(), "");
    field->SetText(Layouts::kPhonePassword);
    tap("Screen/App1/Enter");
    EXPECT_TRUE(game.IsDone(M5CFonixPop::kPasswordKey));
    EXPECT_EQ(pop->State(), M5CFonixPop::FonixAppStateWeightRecord);
    EXPECT_FALSE(game.IsDone("C5_RestOfSentence"));
    tap("Screen/App1/Record/ToHistory");
    EXPECT_TRUE(game.IsDone(M5CFonixPop::kHistoryKey));
    EXPECT_TRUE(game.IsDone("C5_RestOfSentence")) << "the clue is found with the history page";
    EXPECT_EQ(game.TextOf(phone + "Screen/App1/History/Words"), LanguageManager::GetText("5_268"));
    game.TapWhenReady(phone + "Screen/App1/History");
    game.WaitUntil([&] { return IsTalking(game); }, 5s, "the words on the history page");
    ReadOn(game);
    EXPECT_TRUE(game.IsDone("D5_109"));
}

}  // namespace
}  // namespace Hollowmere
