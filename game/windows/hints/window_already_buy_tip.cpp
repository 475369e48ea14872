/*
 * Shows the hints already bought for the current mission and sells further ones, with at most one
 * of three panels visible. Open fixes the mission id, then ChooseContent picks the panel: bought
 * hints lead through EnterTip to ShowTip, otherwise the first available hint is offered or the
 * empty panel appears. Purchases go through Buy. The list of bought ids and nowIndex together
 * define the page on show; paging and the completion button rely on both, and Close resets them.
 */
#include "game/windows/hints/window_already_buy_tip.h"

#include <algorithm>

#include "core/assets/asset_bundle_manager.h"
#include "core/sdk/platform.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/mission_manager.h"
#include "game/windows/extension.h"
#include "game/windows/hints/hint_rules.h"
#include "game/windows/hud/window_common.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

constexpr char kTapSound[] = "TouchButton";
constexpr char kFreeTextId[] = "205";

}  // namespace

REGISTER_COMPONENT(Window_AlreadyBuyTip);

void Window_AlreadyBuyTip::Describe(Type<Window_AlreadyBuyTip>& type) {
    using Hints = Window_AlreadyBuyTip;
    type.Extends<WindowBase>()
        .Field<&Hints::m_NoTipPanel>()
        .Field<&Hints::m_TipImage>()
        .Field<&Hints::m_TipText>()
        .Field<&Hints::m_CompleteObj>()
        .Field<&Hints::m_BtnPreImage>()
        .Field<&Hints::m_BtnNextImage>()
        .Field<&Hints::m_NextBuyImage>()
        .Field<&Hints::m_NextTipGold>()
        .Field<&Hints::firstCcontentText>()
        .Field<&Hints::m_firstBuyBtnText>()
        .Field<&Hints::m_firstBuyBtnImage>()
        .Field<&Hints::m_TotalGoldText>()
        .Field<&Hints::m_PicName>()
        .Field<&Hints::m_SetTips>()
        .Field<&Hints::m_TipsPanelCloseButton>()
        .Operation("Btn_FirstPanelBuyTip", &Hints::Btn_FirstPanelBuyTip)
        .Operation("Btn_FirstPanelClose", &Hints::Btn_FirstPanelClose)
        .Operation("OnBtnPreTouch", &Hints::OnBtnPreTouch)
        .Operation("OnBtnNextTouch", &Hints::OnBtnNextTouch)
        .Operation("Btn_CompleteTips", &Hints::Btn_CompleteTips);
}

void Window_AlreadyBuyTip::Init(WindowName name) {
    WindowBase::Init(name);
    tipPanel = GetNode()->Find("bg/TipsPanel");
    firstBuyPanel = GetNode()->Find("bg/FirstBuyPanel");
    // Both panels must be found before this, since ShowFace touches all three. Null matches none
    // of them, so they all start hidden.
    ShowFace(nullptr);
}

void Window_AlreadyBuyTip::Open() {
    WindowBase::Open();
    // First, since choosing the content may close the window again, which restarts the timer.
    if (Window_Common* hud = Window_Common::FindWindow()) hud->StopTipsAnimation();
    // Set before anything else reads it: sorting, choosing and buying all work on this id.
    m_MissionId = static_cast<int>(MissionManager::Instance().GetNowMissionName());
    TipManager::Instance().SortGameTips(m_MissionId);
    ChooseContent();
    RefreshTotalGold();

    const bool isForDevelopers = GameDataManager::IsDubug() || V_SDK::Platform::IsEditor();
    m_PicName->SetActive(isForDevelopers);
    m_SetTips->SetActive(isForDevelopers);
}

void Window_AlreadyBuyTip::Close() {
    WindowBase::Close();
    nowIndex = 0;
    nowMisAreadyBuyTipIDs.clear();
    Window_Common::RestartHintTimer();
}

void Window_AlreadyBuyTip::OnUpdate() {
    if (V_SDK::Platform::IsEditor() && Input::WasKeyPressed(Key::Back)) Close();
}

void Window_AlreadyBuyTip::RefreshTotalGold() {
    m_TotalGoldText->SetText(std::to_string(GameDataManager::Gold()));
}

void Window_AlreadyBuyTip::ChooseContent() {
    if (!TipManager::Instance().GetMissionAreadyBuyTips(m_MissionId).empty()) {
        ShowFace(tipPanel);
        return EnterTip();
    }
    const TipsInfo* first = HintRules::FirstAvailable(m_MissionId);
    if (!first) return ShowFace(m_NoTipPanel);
    // The tutorial chapter does not ask.
    if (m_MissionId <= 0) return OnBtnBuyPuzzles();
    Offer(*first);
}

void Window_AlreadyBuyTip::ShowFace(const Node* face) const {
    for (Node* panel : {tipPanel, firstBuyPanel, m_NoTipPanel}) panel->SetActive(panel == face);
}

void Window_AlreadyBuyTip::Offer(const TipsInfo& hint) const {
    // A price of 30 puts "30" and the icon on the button. At 0 or below the button shows the free
    // text without the icon, and the sentence names 0.
    const bool isFree = hint.Gold() <= 0;
    const std::string price = std::to_string(std::max(hint.Gold(), 0));
    ShowFace(firstBuyPanel);
    firstCcontentText->SetText(ReplaceAll(Extension::ToLanguage("105"), "[consume]", price));
    m_firstBuyBtnText->SetText(isFree ? Extension::ToLanguage(kFreeTextId) : price);
    m_firstBuyBtnImage->SetActive(!isFree);
}

void Window_AlreadyBuyTip::OnBtnBuyPuzzles() {
    const TipsInfo* first = HintRules::FirstAvailable(m_MissionId);
    // Chooses again only after a successful purchase, to swap the offer for the hint. Doing so
    // after a failure would loop in a chapter of 0 or below, where ChooseContent comes straight
    // back here.
    if (first && Buy(*first)) ChooseContent();
}

// Takes the payment before unlocking. False has two meanings: the payment failed and the window is
// now closed with its list cleared, or the unlock was refused and the window is still open.
// Callers should therefore stop on false and leave the list alone.
bool Window_AlreadyBuyTip::Buy(const TipsInfo& hint) {
    if (!Window_CW::TryPay(hint.Gold())) {
        Close();
        return false;
    }
    const bool isBought = TipManager::AddUnLockTip(hint.ID, m_MissionId);
    GameDataManager::RefreshGold();
    return isBought;
}

void Window_AlreadyBuyTip::EnterTip() {
    nowMisAreadyBuyTipIDs = TipManager::Instance().GetMissionAreadyBuyTips(m_MissionId);
    const Strings& bought = nowMisAreadyBuyTipIDs;
    if (bought.empty()) return Close();

    // Opens at the first unfinished hint. With three bought and only the first finished, that is
    // index 1; with all three finished the search ends at 3, and the clamp brings it back to 2,
    // the last page.
    const auto unfinished = std::ranges::find_if_not(bought, HintRules::IsFinished);
    ShowTip(std::min(static_cast<int>(unfinished - bought.begin()), Count(bought) - 1));
    GameDataManager::RefreshGold();
}

void Window_AlreadyBuyTip::ShowTip(int index) {
    // Also makes a step back from the first page do nothing.
    if (index < 0 || index >= Count(nowMisAreadyBuyTipIDs)) return;
    nowIndex = index;
    const std::string& id = nowMisAreadyBuyTipIDs[index];
    ShowPicture(TipManager::Instance().GetTipInfoByID(id)->PicName);
    m_PicName->SetText(id);
    m_TipText->SetText(TipManager::Instance().GetTipWord(id));
    m_CompleteObj->SetActive(HintRules::IsFinished(id));
    ShowPaging();
}

void Window_AlreadyBuyTip::ShowPicture(std::string_view name) const {
    const SpriteRef picture =
        AssetBundleManager::Instance().LoadAsset<Sprite>(MissionManager::LoadNowTexturesAsset(), name);
    m_TipImage->SetActive(picture != nullptr);
    if (!picture) return LogError("The hint picture \"{}\" does not exist", name);

    m_TipImage->SetSprite(picture);
    // The native size has to be set before the fit is measured, as the division uses it. An 800 by
    // 400 picture in a 400 by 300 parent gives 0.5 and 0.75, so it is scaled by 0.5; the limit of
    // 1 keeps small pictures from being enlarged.
    m_TipImage->SetNativeSize();
    Node* film = m_TipImage->GetNode();
    const Vec2 fit = film->Parent()->Size() / film->Size();
    film->SetScale(std::min({1.f, fit.x, fit.y}));
}

void Window_AlreadyBuyTip::ShowPaging() const {
    const bool isLast = nowIndex == Count(nowMisAreadyBuyTipIDs) - 1;
    // Only the last page looks for a hint to sell. There the next button buys instead of turning
    // the page, and it disappears when nothing is for sale.
    const TipsInfo* forSale = isLast ? HintRules::NextBuyable(m_MissionId) : nullptr;
    m_BtnPreImage->SetActive(nowIndex > 0);
    m_BtnNextImage->SetActive(!isLast || forSale);
    m_NextBuyImage->SetActive(forSale != nullptr);
    if (forSale) ShowGoldText(forSale->Gold());
}

void Window_AlreadyBuyTip::ShowGoldText(int price) const {
    m_NextTipGold->SetText(price > 0 ? "x " + std::to_string(price) : Extension::ToLanguage(kFreeTextId));
}

void Window_AlreadyBuyTip::Btn_FirstPanelBuyTip() {
    PlayEffect(kTapSound);
    OnBtnBuyPuzzles();
}

void Window_AlreadyBuyTip::Btn_FirstPanelClose() {
    PlayEffect(kTapSound);
    Close();
}

void Window_AlreadyBuyTip::OnBtnPreTouch() {
    PlayEffect(kTapSound);
    ShowTip(nowIndex - 1);
}

void Window_AlreadyBuyTip::OnBtnNextTouch() {
    PlayEffect(kTapSound);
    if (nowIndex + 1 >= Count(nowMisAreadyBuyTipIDs)) {
        const TipsInfo* next = HintRules::NextBuyable(m_MissionId);
        // Progress may have used up the offer since the page was drawn; redrawing the paging takes
        // the button away.
        if (!next) return ShowPaging();
        if (!Buy(*next)) return;
        // Appended here instead of reloading through EnterTip, which would jump to the first
        // unfinished hint and not to the one just bought.
        nowMisAreadyBuyTipIDs.push_back(next->ID);
    }
    ShowTip(nowIndex + 1);
}

void Window_AlreadyBuyTip::Btn_CompleteTips() {
    // With an empty list, nowIndex would point at nothing.
    if (nowMisAreadyBuyTipIDs.empty()) return;
    if (AlreadyBuyTip* record = TipManager::Instance().GetAlreadyBuyTip(nowMisAreadyBuyTipIDs[nowIndex]))
        record->IsComplete = true;
    // The tick makes IsFinished true for this hint, so the search moves on to the next unfinished
    // one, or to the last page when none is left.
    EnterTip();
}

}  // namespace Hollowmere
