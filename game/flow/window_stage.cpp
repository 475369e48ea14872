/*
 * Turns what game logic asks of the screen into calls on the UI root, the open windows, the sound
 * manager and the guide, so that callers need to know only Stage. Windows are looked up anew on
 * each call and no pointer to them is kept, so they may open and close between calls. While there
 * is no bag, a question about it answers false, zero, empty or null, and an order to it does
 * nothing. Requests to the UI root mostly go straight through, so it has to exist by then.
 */
#include "game/flow/window_stage.h"

#include "engine/ui/image.h"

#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/flow/window_manager.h"
#include "game/framework/stage.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/chat/window_consciousness.h"
#include "game/windows/chat/window_negotiate.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/guide/guide.h"
#include "game/windows/hints/window_already_buy_tip.h"
#include "game/windows/hud/window_common.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

/// The UI root and the HUD each have a skip and a reset button, under the same names.
template <class Use>
void WithButtons(bool onRoot, Use use) {
    // The two owners are unrelated types here, so the callers pass generic lambdas that are
    // compiled once for each. If the chosen owner does not exist, the lambda is not run and the
    // request is dropped.
    if (onRoot) {
        if (UIRoot::Exists()) use(UIRoot::Instance());
    } else if (Window_Common* hud = Window_Common::FindWindow()) {
        use(*hud);
    }
}

class WindowStage : public Stage {
public:
    bool IsBagOpen() const override { return Window_Bag::FindWindow() != nullptr; }
    bool IsSelected(std::string_view item) const override {
        const Window_Bag* bag = Window_Bag::FindWindow();
        return bag && bag->IsSelect(item);
    }
    bool HasSelection() const override {
        const Window_Bag* bag = Window_Bag::FindWindow();
        return bag && bag->IsSelectItem();
    }
    std::string SelectedItem() const override {
        const Window_Bag* bag = Window_Bag::FindWindow();
        // The order matters: m_SelectedItem is followed only after IsSelectItem has confirmed a
        // selection, and m_Info only after it is known to be set. An empty result therefore covers
        // no bag, no selection and a selection without info.
        if (!bag || !bag->IsSelectItem() || !bag->m_SelectedItem->m_Info) return {};
        return bag->m_SelectedItem->m_Info->m_ItemName;
    }
    int CountOf(std::string_view item) const override {
        const Window_Bag* bag = Window_Bag::FindWindow();
        // Zero also means that there is no bag, so a caller that must tell the two apart has to
        // ask IsBagOpen first.
        return bag ? bag->CountOf(item) : 0;
    }
    bool GiveItem(std::string_view item, Node* from) override {
        Window_Bag* bag = Window_Bag::FindWindow();
        // False without a bag: the item has then not been handed over, and nothing is queued for
        // later.
        return bag && bag->GetItem(item, from);
    }
    bool TakeItem(std::string_view item) override {
        Window_Bag* bag = Window_Bag::FindWindow();
        return bag && bag->DeleteItem(item);
    }
    void UseSelected() override {
        if (Window_Bag* bag = Window_Bag::FindWindow()) bag->UseItem();
    }
    void Deselect() override {
        if (Window_Bag* bag = Window_Bag::FindWindow()) bag->CancelUnSelect();
    }
    void PutBack(std::string_view item) override {
        if (Window_Bag* bag = Window_Bag::FindWindow()) bag->CloseBagPop(item);
    }

    void OpenHud() override {
        // The lookup comes first so that a HUD which is already there is not opened a second time.
        if (!Window_Common::FindWindow()) Window_Common::OpenWindow();
    }
    void RestartHintTimer() override { Window_Common::RestartHintTimer(); }
    void ShowSkip(bool onRoot, int price, Action skip) override {
        // Capturing by reference is enough, because WithButtons runs the lambda before it returns.
        // The action is passed on as it is, not moved.
        WithButtons(onRoot, [&](auto& owner) { owner.ShowSkipBtn(price, skip); });
    }
    void HideSkip(bool onRoot) override {
        WithButtons(onRoot, [](auto& owner) { owner.HideSkipBtn(); });
    }
    void ShowReset(bool onRoot, Action reset) override {
        WithButtons(onRoot, [&](auto& owner) { owner.ShowResetBtn(reset); });
    }
    void HideReset(bool onRoot) override {
        WithButtons(onRoot, [](auto& owner) { owner.HideReset(); });
    }
    void ShowHowToPlay(std::string_view info) override {
        if (Window_Common* hud = Window_Common::FindWindow()) hud->ShowGamesArePlayed(info);
    }
    void HideHowToPlay() override {
        if (Window_Common* hud = Window_Common::FindWindow()) hud->HideGamesArePlayed();
    }
    void HideLockButtons() override {
        // No flag says which owner shows the buttons, so both are cleared. The how-to-play hint
        // exists on the HUD side alone.
        if (Window_Common* hud = Window_Common::FindWindow()) {
            hud->HideSkipBtn();
            hud->HideReset();
            hud->HideGamesArePlayed();
        }
        UIRoot::Instance().HideReset();
        UIRoot::Instance().HideSkipBtn();
    }
    void ShowUI(bool shown) override { shown ? UIRoot::Instance().ShowUI() : UIRoot::Instance().HideUI(); }
    void ShowBag(bool shown) override { shown ? UIRoot::Instance().ShowBagUI() : UIRoot::Instance().HideBagUI(); }
    void CloseBreakButton() override { UIRoot::Instance().CloseBreakButton(); }

    bool StartChat(std::string_view paragraph, Action finished, bool isSave) override {
        // True when a chat window came back. The action is moved away either way, so the caller's
        // callback cannot be reused from this parameter after a failure.
        return Window_Chat::StartChat1(paragraph, std::move(finished), isSave) != nullptr;
    }
    bool StartChatReporting(std::string_view paragraph, ChatCallback report, bool isSave) override {
        return Window_Chat::StartChat(paragraph, std::move(report), isSave) != nullptr;
    }
    void StartNegotiation(std::string_view paragraph, ChatCallback report, bool isSave) override {
        // Unlike the two chat starters, this reports no result, so a caller learns the outcome
        // only through the callback.
        Window_Negotiate::StartChat(paragraph, std::move(report), isSave);
    }
    bool IsChatPlaying(std::string_view paragraph) const override {
        const Window_Chat* chat = Window_Chat::FindWindow();
        // An empty paragraph asks whether any chat is playing; otherwise the id has to match too.
        // With "A" playing, an empty query and "A" give true, while "B" gives false.
        return chat && chat->IsPlaying() && (paragraph.empty() || chat->m_ParagraphId == paragraph);
    }

    void ShowTop(std::string_view textId) override { UIRoot::Instance().ShowTop(textId); }
    void ShowTopText(std::string_view text) override { UIRoot::Instance().ShowTopText(text); }
    void HideTop() override { UIRoot::Instance().HideTopText(); }
    void ShowPage(std::string text) override { UIRoot::Instance().ShowGameText(std::move(text)); }

    void PlayEffect(std::string_view id) override { SoundManager::Instance().PlayEffect(id); }
    void PlayEffectNoSuccession(std::string_view id) override { SoundManager::Instance().PlayEffectNoSuccession(id); }
    void StopEffect() override { SoundManager::Instance().StopEffect(); }
    void PlayButtonEffect() override { SoundManager::Instance().PlayButtonEffect(); }
    void PlayBGM(std::string_view id) override { SoundManager::Instance().PlayBGM(id); }

    void ShowBlack(float seconds, Action whenBlack) override {
        UIRoot::Instance().ShowBlack(seconds, std::move(whenBlack));
    }
    void HideBlack(float seconds, Action done) override { UIRoot::Instance().HideBlack(seconds, std::move(done)); }
    void HideBlackEx(float seconds) override { UIRoot::Instance().HideBlackEx(seconds); }
    void Shake(float seconds) override { UIRoot::Instance().DoShake(seconds); }
    void Vibrate() override { UIRoot::Instance().Vibrate(); }
    bool Pay(int price) override { return Window_CW::TryPay(price); }
    void Wobble(bool on) override { on ? UIRoot::Instance().ShowDrunk() : UIRoot::Instance().HideDrunk(); }
    float PointerScale() const override { return UIRoot::Instance().m_screenMovescale; }

    // m_GameTouchGo blocks touch while it is active, hence the negation here and in the setter:
    // SetCanTouch(false) switches the node on, and CanTouch then answers false.
    bool CanTouch() const override { return !UIRoot::Instance().m_GameTouchGo->IsActive(); }
    // This is a plain switch, not a count. If two callers block touch, the first one to release it
    // opens it for both.
    void SetCanTouch(bool canTouch) override { UIRoot::Instance().m_GameTouchGo->SetActive(!canTouch); }
    // Uses a node of its own, so CanTouch does not reflect a block that was set here.
    void SetCanUITouch(bool canTouch) override { UIRoot::Instance().m_UITouchGo->SetActive(!canTouch); }
    // Here the sense is direct: the cover blocks while it takes touches, so nothing is negated.
    bool IsCoverBlocking() const override { return UIRoot::Instance().m_LoadingBg->TakesTouches(); }
    void SetCoverBlocking(bool blocking) override { UIRoot::Instance().m_LoadingBg->SetTakesTouches(blocking); }

    // Gives the object that a landmark stands for at this moment. Landmarks inside a window are
    // null while that window is absent, whereas the two pop-up ones come from the UI root and need
    // no window. Callers should ask again rather than keep the pointer, since closing the window
    // destroys what it points to.
    const Object* Find(Landmark landmark) const override {
        const Window_Bag* bag = Window_Bag::FindWindow();
        const Window_AlreadyBuyTip* hints = Window_AlreadyBuyTip::FindWindow();
        const Window_Common* hud = Window_Common::FindWindow();
        switch (landmark) {
            case Landmark::HintButton: return hud ? hud->m_magnifierImage : nullptr;
            case Landmark::HintClose: return hints ? hints->m_TipsPanelCloseButton : nullptr;
            case Landmark::NextHint: return hints ? hints->m_BtnNextImage : nullptr;
            case Landmark::PopClose: return UIRoot::Instance().m_PopCloseButton;
            case Landmark::ClosePop: return UIRoot::Instance().m_ClosePopTransform;
            case Landmark::Compound: return bag ? bag->m_compoundButton : nullptr;
            case Landmark::CompoundConfirm: return bag ? bag->m_compoundCompleteCloseButton : nullptr;
        }
        // Reached only by a value outside the cases above. The switch has no default, which lets a
        // compiler warn when a new landmark is left out.
        return nullptr;
    }
    const Object* FindBagSlot(std::string_view item) const override {
        const Window_Bag* bag = Window_Bag::FindWindow();
        // Null both when there is no bag and when the bag gives no slot for the item.
        const BagItem* slot = bag ? bag->GetChooseItemForName(item) : nullptr;
        return slot ? slot->m_Icon : nullptr;
    }
    void PointAt(std::string_view title, const Object* target, float radius, std::string_view stepName, Action next,
                 std::string_view finishedFlag) override {
        // Points at an object and passes on a finished flag; the overload below takes a fixed
        // point and has no flag to pass.
        Guide::Instance().InitClick(title, target, radius, stepName, std::move(next), finishedFlag);
    }
    void PointAt(std::string_view title, Vec2 point, float radius, std::string_view stepName, Action next) override {
        Guide::Instance().InitClick(title, point, radius, stepName, std::move(next));
    }

    void ShowConsciousness(int chapter) override {
        // The old window is closed before the dossier is sought, so it is gone even if no dossier
        // is found and nothing new is shown.
        Window_Consciousness::CloseWindow();
        const WindowBase* start = WindowManager::Instance().FindWindow(WindowName::Window_Start);
        // The dossier is found as a component beneath the start window's node, not through its own
        // window name. Without the start window there is thus no dossier to show the chapter.
        Window_Dossier* dossier = start ? start->GetNode()->GetInChildren<Window_Dossier>() : nullptr;
        if (dossier) dossier->ShowConsciousness(chapter);
    }
};

}  // namespace

void InstallWindowStage() {
    // Ownership passes to Stage. WindowStage looks nothing up when it is built, so it can be
    // installed before any window exists.
    Stage::Install(std::make_unique<WindowStage>());
}

}  // namespace Hollowmere
