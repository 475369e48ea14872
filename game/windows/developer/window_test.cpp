/*
 * Gives developers one window for moving through chapters and days, granting progress and trying
 * out adverts, chats and the ending. The dropdowns act as soon as a choice is made, while the
 * numbered buttons go through OnClickButton, which lets RunBatch read the fields and then
 * refreshes the home window. Lasting changes go to GameDataManager and DataMgr, partly by way of
 * ProgressEdits. Open fills the fields from the saved state, and the list of rooms comes from a
 * hidden trial build of the chapter.
 */
#include "game/windows/developer/window_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/data/config_tables.h"
#include "game/data/game_analysis.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/mission_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/panel_base.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/chat/window_consciousness.h"
#include "game/windows/developer/progress_edits.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/ending/window_end.h"
#include "game/windows/extension.h"
#include "game/windows/home/window_start.h"
#include "game/windows/hud/window_cw.h"
#include "services/publisher/ads/ad_manager.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

constexpr int kGoldGift = 50;
constexpr int kTrialScore = 20;

void Say(const std::string& text) {
    UIRoot::Instance().ShowFloatingText(text);
}

/// The day as the player counts it.
std::string DayNumber() {
    // Days are stored from 0, so stored day 0 reads "1". RunBatch takes the 1 off again when it
    // reads the field.
    return std::to_string(Data::GetCurrentDay() + 1);
}

// Gives nothing when the text is no number; otherwise the nearest existing chapter, so "-3" means
// chapter 0.
std::optional<int> ChapterIn(const InputField* field) {
    const std::optional<int> number = ParseInt(field->GetText());
    return number ? std::optional(std::clamp(*number, 0, kLastChapter)) : std::nullopt;
}

/// Builds the chapter under a hidden node, where none of it runs, to see which rooms it has.
Strings RoomsOf(int chapter) {
    AssetBundleManager& archives = AssetBundleManager::Instance();
    // Both archives are loaded before the chapter's scene is asked for and built.
    archives.LoadAssetBundleName(ChapterTemplateArchive(chapter));
    archives.LoadAssetBundleName(ChapterTextureArchive(chapter));
    const SceneRef scene =
        archives.LoadAsset<SceneData>(ChapterTemplateArchive(chapter), fmt::format("Mission{}", chapter));

    Node* holder = Node::Create("ChapterPreview");
    // The holder has to be inactive before the chapter is built under it, or the rooms would start
    // running.
    holder->SetActive(false);
    Realm preview;
    Instantiate(scene, holder, &preview);
    Strings rooms;
    // The names are copied out because the rooms are destroyed together with the holder.
    for (const MPanelBase* room : holder->GetAllInChildren<MPanelBase>()) rooms.push_back(room->Name());
    preview.End();
    Destroy(holder);
    return rooms;
}

void TryInterstitial() {
    // When no advert is ready, the attempt is counted as a failure and nothing is shown.
    if (!AdManager::Instance()->IsInterAdOk()) {
        GameAnalysis::Umeng_Event("Number_of_AD_failures");
        return LogInfo("未准备好~~~~~~~~~");
    }
    AdManager::Instance()->ShowInterstitialAd();
    LogInfo("播放插页~~~~~~~~~~");
    GameAnalysis::Umeng_Event("Fullscreen_video_advertising_display");
}

}  // namespace

REGISTER_COMPONENT(Window_Test);

void Window_Test::Describe(Type<Window_Test>& type) {
    using Bench = Window_Test;
    type.Extends<WindowBase>()
        .Field<&Bench::m_ChapterDropdown>()
        .Field<&Bench::m_SceneDropdown>()
        .Field<&Bench::m_ItemDropdown>()
        .Field<&Bench::m_DayText>()
        .Field<&Bench::m_DayField>()
        .Field<&Bench::m_MissionField>()
        .Field<&Bench::m_TransformationField>()
        .Field<&Bench::m_ClueField>()
        .Field<&Bench::m_SayField>()
        .Field<&Bench::m_PlayerField>()
        .Field<&Bench::m_ConsciousnessField>()
        .Operation("OnClickButton", &Bench::OnClickButton)
        .Operation("Btn_TestClose", &Bench::Btn_TestClose)
        .Operation("Btn_AddGlobal", &Bench::Btn_AddGlobal)
        .Operation("Btn_DL", &Bench::Btn_DL)
        .Operation("Btn_GoMission", &Bench::Btn_GoMission)
        .Operation("Btn_BreakHands", &Bench::Btn_BreakHands)
        .Operation("HideUi", &Bench::HideUi)
        .Operation("GOMission", &Bench::GOMission)
        .Operation("AddDay", &Bench::AddDay)
        .Operation("JianDay", &Bench::JianDay)
        .Operation("OnClickArrange", &Bench::OnClickArrange)
        .Operation("OnClickNegotiate", &Bench::OnClickNegotiate)
        .Operation("AddConsciousness", &Bench::AddConsciousness)
        .Operation("DeleteConsciousness", &Bench::DeleteConsciousness)
        .Operation("DeleteAllConsciousness", &Bench::DeleteAllConsciousness)
        .Operation("Btn_End", &Bench::Btn_End)
        .Operation("Btn_DeleteInfos", Overload<>(&Bench::Btn_DeleteInfos))
        .Operation("Btn_DeleteInfos", Overload<int>(&Bench::Btn_DeleteInfos));
    // These names stay bound to a method that does nothing.
    for (const char* retired : {"Btn_UnlockAll", "Btn_DebugShow", "Btn_MediationDebugger", "TouchBeginNewYearTime"})
        type.Operation(retired, &Bench::Ignore);
}

void Window_Test::OnCreate() {
    Strings chapters, items;
    // An option's position is its meaning: position 2 is chapter 2, and an item's position is its
    // row in the bag table. ChooseChapter and ChooseItem rely on this, so neither list may be
    // sorted or filtered here.
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) chapters.push_back(fmt::format("章节{}", chapter));
    for (const Config_BagInfo& row : Data::ConfigBagData().bagItem)
        items.push_back(fmt::format("{}({})", Extension::ToLanguage(row.Name), row.ID));
    m_ChapterDropdown->SetOptions(std::move(chapters));
    m_ItemDropdown->SetOptions(std::move(items));
    // The handlers are added after the options, so filling the lists here cannot set off a choice.
    m_ChapterDropdown->onValueChanged.Add([this] { ChooseChapter(); });
    m_SceneDropdown->onValueChanged.Add([this] { ChooseScene(); });
    m_ItemDropdown->onValueChanged.Add([this] { ChooseItem(); });
}

void Window_Test::Open() {
    WindowBase::Open();
    const int chapter = Data::LastMission();
    // A negative chapter has no option to select and no rooms to list, though the fields below
    // still show its number.
    if (chapter >= 0) {
        m_ChapterDropdown->SetValue(chapter);
        LoadSceneList(chapter);
    }
    m_DayText->SetText(DayNumber());
    m_DayField->SetText(DayNumber());
    for (InputField* field : {m_MissionField, m_TransformationField, m_ClueField, m_SayField, m_PlayerField})
        field->SetText(std::to_string(chapter));
    m_ConsciousnessField->SetText(std::to_string(Data::GetConsciousness(chapter)));
}

void Window_Test::LoadSceneList(int chapter) {
    m_SceneDropdown->SetOptions(RoomsOf(chapter));
}

void Window_Test::ChooseChapter() {
    const int chapter = m_ChapterDropdown->Value();
    // Open selects the saved chapter in the dropdown; should that raise the change event, nothing
    // is saved or announced again.
    if (chapter == Data::LastMission()) return;
    Data::SetLastMission(chapter);
    Data::SetNowChapter(MissionManager::GetNowChapter());
    LoadSceneList(chapter);
    Say(fmt::format("进入章节{}成功", chapter));
}

// Stores the room's name with the chapter's stores open, but does not start the mission; GOMission
// does that.
void Window_Test::ChooseScene() const {
    Data::GetMissionDatas(MissionManager::GetNowChapter());
    DataMgr::SetExitPanelName(m_SceneDropdown->SelectedText());
    Say(fmt::format("进入{}场景成功", m_SceneDropdown->SelectedText()));
}

void Window_Test::ChooseItem() const {
    Data::SetNowChapter(MissionManager::GetNowChapter());
    Data::GetMissionDatas();
    // The dropdown's position is used as the row number, and at() throws if the two lists ever
    // differ in length and the row is missing.
    Data::SaveGetBagData(Data::ConfigBagData().bagItem.at(m_ItemDropdown->Value()).Name);
    Say(fmt::format("获得{}道具", m_ItemDropdown->SelectedText()));
}

void Window_Test::OnClickButton(int index) {
    Window_Start* home = Window_Start::FindWindow();
    // Without the home window nothing happens at all: the edit is not made and this window stays
    // open.
    if (!home) return;
    RunBatch(index, *home);

    // Showing the case afresh also gives the dossier its own chapter's stores back.
    home->m_Window_Dossier->ChangeRole(home->m_Window_Dossier->GetChooseIndex());
    home->UpdateButton();
    home->UpdateDate();
    home->UpDatePeople();
    Btn_BreakHands();
    Close();
}

// Changes the saves or opens something, and leaves the refreshing to OnClickButton. An unknown
// index changes nothing here, but the refresh still follows.
void Window_Test::RunBatch(int index, const Window_Start& home) {
    switch (index) {
        case kSetDay:
            // A typed "3" is stored as day 2. "0" and negative numbers are raised to 1 first and
            // give day 0; SetDay sees to the upper end.
            if (const auto day = ParseInt(m_DayField->GetText())) ProgressEdits::SetDay(std::max(*day, 1) - 1);
            break;
        case kGoToEnd:
            // Moves the chapter and the day without closing the cases in between, which is what
            // kFinishChapters does.
            Data::SetLastMission(kLastChapter);
            ProgressEdits::SetDay(ProgressEdits::LastDayOf(kLastChapter));
            break;
        case kFinishChapters:
            if (const auto chapter = ChapterIn(m_MissionField)) {
                ProgressEdits::FinishChaptersThrough(*chapter, home.m_Window_Dossier->m_SectionData);
                // The fields are written back to show what was really used, since ChapterIn may
                // have moved the number into range.
                m_MissionField->SetText(std::to_string(*chapter));
                m_DayField->SetText(DayNumber());
            }
            break;
        case kTransformations:
            if (const auto chapter = ChapterIn(m_TransformationField)) ProgressEdits::CatchAllTransformations(*chapter);
            break;
        case kClues:
            if (const auto chapter = ChapterIn(m_ClueField)) ProgressEdits::FindAllClues(*chapter);
            break;
        case kDialogues:
            if (const auto chapter = ChapterIn(m_SayField)) ProgressEdits::SeeAllDialogues(*chapter);
            break;
        case kScore: {
            const auto chapter = ChapterIn(m_PlayerField);
            const auto score = ParseInt(m_ConsciousnessField->GetText());
            // Both numbers are needed; if either is missing, no score is saved.
            if (chapter && score) ProgressEdits::SetScore(*chapter, *score);
            break;
        }
        case kInterstitial: TryInterstitial(); break;
        case kAdvertOffer:
            if (Window_CW* dialog = Window_CW::OpenWindow()) dialog->ShowADConfirm(1);
            break;
    }
}

void Window_Test::Btn_AddGlobal() {
    Data::SetGold(Data::Gold() + kGoldGift);
}
void Window_Test::Btn_BreakHands() {
    ProgressEdits::SkipTutorials();
}
void Window_Test::HideUi() {
    Data::SetIsHideUI(!Data::IsHideUI());
}
void Window_Test::DeleteAllConsciousness() {
    // Closes the score window that DeleteConsciousness opens; no score is erased.
    Window_Consciousness::CloseWindow();
}
void Window_Test::Btn_DeleteInfos(int Chapter) {
    ProgressEdits::WipeChapter(Chapter);
}

void Window_Test::Btn_DeleteInfos() {
    ProgressEdits::WipeAll();
    // It would go on showing the old position of the vibration switch.
    WindowManager::Instance().Discard(WindowName::Window_Setting);
}

void Window_Test::Btn_DL() {
    // The current chapter's stores must be open before the flag is saved.
    Data::GetMissionDatas(MissionManager::GetNowChapter());
    DataMgr::SaveDo(Data::GetQnWChild);
}

// Index 0 goes to the tutorial, 1 and 2 go to a room of chapter 1, and other numbers do nothing.
void Window_Test::Btn_GoMission(int index) {
    if (index == 0) return Data::SetLastMission(0);
    if (index != 1 && index != 2) return;
    Data::SetLastMission(1);
    Data::GetMissionDatas(1);
    DataMgr::SetExitPanelName(index == 1 ? "Ward" : "Library");
}

void Window_Test::GOMission() {
    // Retrospect is switched off before the start, so the chapter does not run as a replay.
    DataMgr::SetIsRetrospect(false);
    GameManager::Instance().StartMission(Data::CurrentChapter());
    Close();
}

void Window_Test::MoveDay(int days) {
    ProgressEdits::SetDay(Data::GetCurrentDay() + days);
    // The label is read back from the save and not added up here: going back from day 0 leaves it
    // at "1". The input field keeps its text.
    m_DayText->SetText(DayNumber());
}

void Window_Test::OnClickArrange() {
    Data::SetArrange(Data::GetCurrentDay());
    // The day is recorded even without a home window, which is needed just for the animation.
    if (Window_Start* home = Window_Start::FindWindow()) home->ChangeNightAnim();
    Close();
}

void Window_Test::OnClickNegotiate() {
    DataMgr::DoNegotiate(Data::LastMaxMission());
    Close();
}

void Window_Test::AddConsciousness() {
    // Despite the method's name, this starts a chat and adds nothing to the score itself.
    Window_Chat::StartChatNoSave("D1_068");
    Close();
}

void Window_Test::DeleteConsciousness() {
    // Shows a sample score without saving it through GameDataManager, and leaves this window open.
    if (Window_Consciousness* score = Window_Consciousness::OpenWindow()) score->ShowConsciousness(kTrialScore);
}

void Window_Test::Btn_End() {
    // Credits that were never rolled would have no close button.
    if (Window_End* credits = Window_End::OpenWindow()) credits->OpenTyep(0);
    Close();
}

}  // namespace Hollowmere
