/*
 * Drives the settings menu: three on/off switches, the choice of language, the way home and the
 * outside links. GameDataManager holds the settings themselves; the window reads them in Init, and
 * each switch handler stores the new value before it moves the knob. A language change is also
 * stored first, then passed to the labels here, to the other windows that can be found and to the
 * UI root. Init must run before a switch can slide, as it builds the tween that Slide plays.
 */
#include "game/windows/settings/window_setting.h"

#include "core/sdk/channel.h"
#include "engine/host.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/extension.h"
#include "game/windows/home/window_start.h"
#include "game/windows/hud/window_common.h"
#include "game/windows/hud/window_cw.h"
#include "game/windows/outside_links.h"

namespace Hollowmere {
namespace {

using V_SDK::ChannelID;

constexpr float kKnobOffX = 34;
constexpr float kKnobSeconds = 0.25f;
constexpr int kLanguageCount = 4;
constexpr char kTapSound[] = "TouchButton";

/// Two stores want the support address kept from new players.
bool OffersSupport() {
    // The exception ends once LastMaxMission is above 1: on Xiaomi or HuaWei a value of 1 hides
    // the entry and 2 shows it. On other channels the first test is already true, and the mission
    // is not looked at.
    const ChannelID channel = V_SDK::Tools::GetChannelID();
    return (channel != ChannelID::Xiaomi && channel != ChannelID::HuaWei) || GameDataManager::LastMaxMission() > 1;
}

}  // namespace

void SettingSwitch::Describe(Type<SettingSwitch>& type) {
    type.Field<&SettingSwitch::trigger>().Field<&SettingSwitch::knob>().Field<&SettingSwitch::text>();
}

void SettingSwitch::Init(bool isOn) {
    const Action release = [area = trigger] { area->SetTakesTouches(true); };
    // One paused tween, leading from the "on" place to the "off" place, serves every later slide:
    // forward switches off, backward switches on. The release is attached to both ends, because a
    // forward run finishes at completion and a backward run at the rewind.
    tweener = Tweens::MoveX(knob, kKnobOffX, kKnobSeconds).Keep().Pause().OnComplete(release).OnRewind(release);
    text->SetText(isOn ? "ON" : "OFF");
    // The knob already stands at "on", so only a switch that starts off has to jump to the far end
    // of the tween.
    if (!isOn) tweener.Complete();
}

void SettingSwitch::Slide(bool isOn) const {
    // Touches are refused until the tween reaches either end, where the release made in Init
    // accepts them again. Without this, a tap could reverse the knob halfway.
    trigger->SetTakesTouches(false);
    text->SetText(isOn ? "ON" : "OFF");
    isOn ? tweener.PlayBackward() : tweener.PlayForward();
}

REGISTER_COMPONENT(Window_Setting);

void Window_Setting::Describe(Type<Window_Setting>& type) {
    using Menu = Window_Setting;
    type.Extends<WindowBase>()
        .Field<&Menu::m_Sound>()
        .Field<&Menu::m_SoundBg>()
        .Field<&Menu::m_Shake>()
        .Field<&Menu::m_TitleText>()
        .Field<&Menu::m_LanguageTitleText>()
        .Field<&Menu::m_LanguageText>()
        .Field<&Menu::m_SoundTitleText>()
        .Field<&Menu::m_SoundMusicText>()
        .Field<&Menu::m_SoundBgTitleText>()
        .Field<&Menu::m_ShakeText2>()
        .Field<&Menu::m_BackText>()
        .Field<&Menu::m_MoreGameText>()
        .Field<&Menu::m_LikeText>()
        .Field<&Menu::m_PolicyText>()
        .Field<&Menu::m_AgreementText>()
        .Field<&Menu::m_CustomerSupportText>()
        .Field<&Menu::m_MaskTrans>()
        .Field<&Menu::m_HomeGo>()
        .Field<&Menu::m_LikeObject>()
        .Field<&Menu::m_PolicyObject>()
        .Field<&Menu::m_AgreementObject>()
        .Field<&Menu::m_CustomerSupportObject>()
        .Operation("Btn_SoundClick", &Menu::Btn_SoundClick)
        .Operation("Btn_SoundBgClick", &Menu::Btn_SoundBgClick)
        .Operation("Btn_ShakeClick", &Menu::Btn_ShakeClick)
        .Operation("Btn_LanguageClick", &Menu::Btn_LanguageClick)
        .Operation("Btn_LanguageReduct", &Menu::Btn_LanguageReduct)
        .Operation("Btn_Home", &Menu::Btn_Home)
        .Operation("Btn_Like", &Menu::Btn_Like)
        .Operation("Btn_MoreGame", &Menu::Btn_MoreGame)
        .Operation("Btn_Policy", &Menu::Btn_Policy)
        .Operation("Btn_Agreement", &Menu::Btn_Agreement)
        .Operation("Btn_CustomerSupport", &Menu::Btn_CustomerSupport);
}

void Window_Setting::OpenShowingHome(bool isShown) {
    // The home button is set on each opening, so a window that is used again doesn't keep the
    // state from its last caller.
    if (Window_Setting* window = OpenWindow()) window->m_HomeGo->SetActive(isShown);
}

void Window_Setting::Init(WindowName name) {
    WindowBase::Init(name);
    m_MaskTrans->SetSize(UIRoot::Instance().m_FullScreenSize);
    m_Sound.Init(GameDataManager::IsOpenSound());
    m_SoundBg.Init(GameDataManager::IsOpenBgSound());
    m_Shake.Init(GameDataManager::IsOpenShake());
    m_LikeObject->SetActive(false);
    m_PolicyObject->SetActive(true);
    m_AgreementObject->SetActive(true);
    m_CustomerSupportObject->SetActive(OffersSupport());
}

void Window_Setting::Open() {
    // Opened during a dialogue, the settings stand over it rather than behind it.
    const WindowBase* chat = WindowManager::Instance().FindWindow(WindowName::Window_Chat);
    Node* layer = UIRoot::Instance().GetLayer(chat && chat->IsOpen ? Depth::Chat : m_Depth);
    // The node changes parent only when the layer differs, for example after a dialogue has closed
    // since the last opening.
    if (GetNode()->Parent() != layer) GetNode()->SetParent(layer, Keep::LocalPose);
    // The count is read after the move, so it includes this node and the index is that of the last
    // child.
    GetNode()->SetSiblingIndex(layer->ChildCount() - 1);
    // Opening also picks up a language that was changed while this window was closed.
    RefreshLanguage();
    WindowBase::Open();
}

void Window_Setting::RefreshLanguage() {
    // Skips the work when the labels are up to date. m_NowLanguage starts at 0, which is outside
    // the codes 1 to 4 used below, so the first call fills in the labels.
    if (m_NowLanguage == GameDataManager::Language()) return;
    m_NowLanguage = GameDataManager::Language();

    const std::pair<Text*, std::string_view> labels[] = {
        {m_TitleText, "101"},           {m_LanguageTitleText, "119"},
        {m_LanguageText, "100"},        {m_SoundTitleText, "121"},
        {m_SoundBgTitleText, "121"},    {m_SoundMusicText, "120"},
        {m_ShakeText2, "136"},          {m_BackText, "602"},
        {m_MoreGameText, "122"},        {m_LikeText, "123"},
        {m_PolicyText, "650"},          {m_AgreementText, "651"},
        {m_CustomerSupportText, "655"},
    };
    for (const auto& [label, id] : labels) Extension::SetText(label, id);

    // Each of these windows may not exist at the moment, and one that isn't found is passed over.
    if (Window_Start* home = Window_Start::FindWindow()) home->RefreshLanguage();
    if (Window_Common* hud = Window_Common::FindWindow()) hud->RefreshLanguageText();
    if (Window_Bag* bag = Window_Bag::FindWindow()) bag->RestLanguage();
}

// The click comes last, so that turning the effects off is silent and turning them on is heard.
void Window_Setting::Btn_SoundClick() {
    const bool isOn = !GameDataManager::IsOpenSound();
    GameDataManager::SetIsOpenSound(isOn);
    m_Sound.Slide(isOn);
    PlayEffect(kTapSound);
}

void Window_Setting::Btn_SoundBgClick() {
    const bool isOn = !GameDataManager::IsOpenBgSound();
    GameDataManager::SetIsOpenBgSound(isOn);
    m_SoundBg.Slide(isOn);
    // The music has to be started or paused here, since storing the setting is a separate step
    // from playback.
    isOn ? SoundManager::Instance().PlayBGM() : SoundManager::Instance().PauseBGM();
    PlayEffect(kTapSound);
}

void Window_Setting::Btn_ShakeClick() {
    const bool isOn = !GameDataManager::IsOpenShake();
    GameDataManager::SetIsOpenShake(isOn);
    m_Shake.Slide(isOn);
    // Vibrates only when switched on, as a sample of what the setting does.
    if (isOn) GetHost().Vibrate();
    PlayEffect(kTapSound);
}

void Window_Setting::Btn_LanguageClick() {
    PlayEffect(kTapSound);
    // Codes run from 1 to 4, and taking the remainder before adding 1 keeps them there: 3 gives 4,
    // and 4 gives 0 + 1 = 1. On the KWZ channel the tap makes its sound and leaves the language
    // alone.
    if (V_SDK::Tools::Channel() != ChannelID::KWZ) ChangeLanguage(GameDataManager::Language() % kLanguageCount + 1);
}

void Window_Setting::Btn_LanguageReduct() {
    PlayEffect(kTapSound);
    const int previous = GameDataManager::Language() - 1;
    // Steps back through the same ring: 3 gives 2, while 1 gives 0, which is replaced by 4.
    ChangeLanguage(previous > 0 ? previous : kLanguageCount);
}

void Window_Setting::ChangeLanguage(int code) {
    // Must come before the refreshes: RefreshLanguage compares the stored language with the last
    // one shown and would return early on the old value.
    GameDataManager::SetLanguage(code);
    RefreshLanguage();
    UIRoot::Instance().RefreshLanguage();
}

void Window_Setting::Btn_Home() {
    PlayEffect(kTapSound);
    // The return to the start, the closing of this window and the lifting of the black all happen
    // in the callback, in that order, so the black is lifted only after the scene change has been
    // asked for.
    UIRoot::Instance().ShowBlack(1, [this] {
        GameManager::Instance().BackToStart();
        Close();
        UIRoot::Instance().HideBlack(1);
    });
}

void Window_Setting::Btn_Like() {
    PlayEffect(kTapSound);
    OutsideLinks::OpenRating();
}

void Window_Setting::Btn_MoreGame() {
    PlayEffect(kTapSound);
    OutsideLinks::OpenMoreGames();
}

void Window_Setting::Btn_Policy() {
    PlayEffect(kTapSound);
    OutsideLinks::Open("privacyPolicy");
}

void Window_Setting::Btn_Agreement() {
    PlayEffect(kTapSound);
    OutsideLinks::Open("userAgreement");
}

void Window_Setting::Btn_CustomerSupport() {
    if (Window_CW* dialog = Window_CW::OpenWindow()) dialog->ShowCustomerSupport();
}

}  // namespace Hollowmere
