/*
 * Stages a dialogue between the main role on the left and everyone else on the right. The public
 * starters decide whether a paragraph may play and hand it to Start, which reuses or opens the
 * window and calls Begin; the base class then calls back for each paragraph, line and set of
 * answers. Figures stand on the stage, or appear as small portraits when other content is open,
 * and GetSide hides that difference from the rest. Unlocking an answer is animated with touch
 * blocked, so every way out of the answers goes through StopUnlocking to release it.
 */
#include "game/windows/chat/window_chat.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/flow/window_manager.h"
#include "game/framework/pop_base.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/extension.h"
#include "game/windows/home/window_start.h"
#include "game/windows/settings/window_setting.h"

namespace Hollowmere {
namespace {

/// The remark at a lock's tap limit, which plays however often it was seen.
constexpr std::string_view kAlwaysPlays = "D1_001";
/// The tape recorder, which has no face to move.
constexpr std::string_view kFacelessRole = "Role07";
constexpr float kLineBackingY = -200;
constexpr float kUnlockStepSeconds = 0.5f;
/// At most this much of a figure, from the top of its drawing, shows in a portrait: a person's head and shoulders.
constexpr float kPortraitDepth = 230;
constexpr float kPortraitMargin = 6;

bool AreTutorialsDone() {
    return DataMgr::IsGuide() && DataMgr::IsGuide2();
}

/// Scales and moves the figure's holder so that the top of the drawing fills the view that clips it.
void FrameInPortrait(Node* holder) {
    // The holder is reset first, so that the bounds are measured without the framing of an earlier
    // figure.
    holder->SetScale(1);
    holder->SetLocalPosition(Vec2(0));
    Rect drawn;
    bool any = false;
    for (const Image* image : holder->GetAllInChildren<Image>()) {
        // Hidden pieces would enlarge the bounds without being seen.
        if (!image->GetNode()->IsActiveInTree()) continue;
        const Rect bounds = image->GetNode()->CanvasBounds();
        drawn = any ? drawn.Including(bounds.min).Including(bounds.max) : bounds;
        any = true;
    }
    if (!any) return;
    const Vec2 origin = holder->CanvasPosition();
    const Vec2 view = holder->Parent()->Size();
    // In a view 236 high, 230 are left under the margin. A drawing 400 high is cut to its top 230
    // and keeps the scale 1, while one 115 high is doubled.
    const float scale = (view.y - kPortraitMargin) / std::min(drawn.Size().y, kPortraitDepth);
    holder->SetScale(scale);
    // Centres the drawing sideways and puts its top one margin below the view's upper edge. With a
    // view 236 high, the scale 1 and a top 200 above the origin, y is 118 - 6 - 200 = -88, which
    // brings the top to 112.
    holder->SetLocalPosition(
        {(origin.x - drawn.Center().x) * scale, view.y / 2 - kPortraitMargin - (drawn.max.y - origin.y) * scale});
}

void ClosePlate(Node* plate) {
    // A widening still under way would open the plate again.
    Tweens::Kill(plate);
    plate->SetSize({0, plate->Size().y});
}

}  // namespace

REGISTER_COMPONENT(Window_Chat);

void Window_Chat::Describe(Type<Window_Chat>& type) {
    using Chat = Window_Chat;
    type.Extends<DialogueWindow>()
        .Field<&Chat::m_MainRoleID>()
        .Field<&Chat::m_LeftImage>()
        .Field<&Chat::m_RightImage>()
        .Field<&Chat::m_ShadowImage>()
        .Field<&Chat::m_LeftPortrait>()
        .Field<&Chat::m_RightPortrait>()
        .Field<&Chat::m_LeftPortraitFigure>()
        .Field<&Chat::m_RightPortraitFigure>()
        .Field<&Chat::m_ChNameLeftText>()
        .Field<&Chat::m_ChNameRightText>()
        .Field<&Chat::m_ChNameBgLeftTrans>()
        .Field<&Chat::m_ChNameBgRightTrans>()
        .Field<&Chat::m_ContentBg>()
        .Field<&Chat::m_TextColor>()
        .Field<&Chat::m_ManObject>()
        .Field<&Chat::m_NameObject>()
        .Field<&Chat::m_AnswerTexts>()
        .Field<&Chat::m_ChatTopCanvas>()
        .Field<&Chat::m_SettingsButton>()
        .Operation("BuyUnlockBtn", &Chat::BuyUnlockBtn)
        .Operation("OnClickSetting", &Chat::OnClickSetting);
}

// With IsSave, a paragraph that was seen before is not played, and the callback does not run for
// it.
Window_Chat* Window_Chat::StartChat(std::string_view ParagraphId, ChatCallback FinishedCallBack, bool IsSave,
                                    bool IsPureText) {
    return IsSave && IsChat(ParagraphId) ? nullptr
                                         : Start(ParagraphId, std::move(FinishedCallBack), {}, IsSave, IsPureText);
}

// Plays whether or not the paragraph was seen, and SaveSeen then records nothing.
Window_Chat* Window_Chat::StartChatNoSave(std::string_view ParagraphId, ChatCallback FinishedCallBack,
                                          bool IsPureText) {
    return StartChat(ParagraphId, std::move(FinishedCallBack), false, IsPureText);
}

// Skips what was seen as StartChat does, except for kAlwaysPlays, and takes a callback that needs
// no report.
Window_Chat* Window_Chat::StartChat1(std::string_view ParagraphId, Action FinishedCallBack, bool IsSave,
                                     bool IsPureText) {
    if (IsSave && IsChat(ParagraphId) && ParagraphId != kAlwaysPlays) return nullptr;
    return Start(ParagraphId, {}, std::move(FinishedCallBack), IsSave, IsPureText);
}

// Unlike StartChat, refuses a seen paragraph even when IsSave is false.
Window_Chat* Window_Chat::CanStart(std::string_view ParagraphId, ChatCallback FinishedCallBack, bool IsSave) {
    return IsChat(ParagraphId) ? nullptr : StartChat(ParagraphId, std::move(FinishedCallBack), IsSave);
}

Window_Chat* Window_Chat::Start(std::string_view paragraphId, ChatCallback report, Action finished, bool isSave,
                                bool isPureText) {
    const ChatDataInfo* paragraph = FindParagraph(paragraphId);
    Window_Chat* window = FindWindow();
    // The window opens only for a paragraph that exists, so an unknown id does not bring up an
    // empty one.
    if (paragraph && !(window && window->IsOpen)) window = OpenWindow();
    if (!paragraph || !window) {
        // A start that fails still counts as an end, so that a caller waiting for either callback
        // goes on.
        Run(report, ChatEndItem{.ChatId = std::string(paragraphId)});
        Run(finished);
        return nullptr;
    }
    // Starting the paragraph that is already on show lets it run on instead of returning to its
    // first line.
    if (window->IsPlaying() && window->m_ParagraphId == paragraphId) return window;

    window->m_FinishedCallBack = std::move(report);
    // Whoever waits for a dialogue that is being replaced may be blocking input, so it is still told of the end.
    window->m_FinishedCallBack2 = [earlier = std::move(window->m_FinishedCallBack2), finished = std::move(finished)] {
        Run(earlier);
        Run(finished);
    };
    window->m_IsSave = isSave;
    window->m_ContentText->SetText("");
    // Must come before Begin, whose OnParagraphBegun reads m_IsPureText.
    window->SetPureText(isPureText);
    window->Begin(*paragraph);
    return window;
}

void Window_Chat::SetPureText(bool isPureText) {
    m_IsPureText = isPureText;
    // Reads the flag set just above, since pure text has neither stage nor portraits.
    ArrangeStage();
    m_NameObject->SetActive(!isPureText);
    m_ContentBg->GetNode()->SetAnchoredPosition({0, isPureText ? 0 : kLineBackingY});
    Extension::SetAlpha(m_ContentBg, isPureText ? 0 : 1);
    if (Node* plate = m_ContentBg->GetNode()->Find("Narration")) plate->SetActive(isPureText);
    // The list needs at least one colour; with a single one both modes share it.
    m_ContentText->SetColor(isPureText ? m_TextColor.back() : m_TextColor.front());
}

void Window_Chat::OnParagraphBegun() {
    if (m_ChatTopCanvas) m_ChatTopCanvas->SetEnabled(true);
    // The dialogue covers the gear of the chapter's bag or of the clinic: it shows its own in its place, where the
    // bag's stands, or over the smaller one on the dossier's cover.
    if (m_SettingsButton) {
        const Node* clinicGear = IsAtClinic() ? ClinicGear() : nullptr;
        m_SettingsButton->SetActive(IsInChapter() || clinicGear);
        // The button's own place is noted once, before it is first moved. Each paragraph starts
        // from it again, so the scaling below does not add up from one paragraph to the next.
        if (!m_SettingsPlace) m_SettingsPlace = {m_SettingsButton->AnchoredPosition(), m_SettingsButton->Scale()};
        m_SettingsButton->SetAnchoredPosition(m_SettingsPlace->first);
        m_SettingsButton->SetScale(m_SettingsPlace->second);
        if (clinicGear) {
            const Rect theirs = clinicGear->CanvasBounds(), ours = m_SettingsButton->CanvasBounds();
            // A gear 60 wide over a button 80 wide gives 0.75. The lower bound of 1 keeps a button
            // without width from causing a division by zero.
            const float size = (theirs.max.x - theirs.min.x) / std::max(ours.max.x - ours.min.x, 1.0f);
            m_SettingsButton->SetScale(m_SettingsPlace->second * size);
            // The bounds are taken anew after the scaling, which may have moved the button's
            // centre.
            m_SettingsButton->SetCanvasPosition(m_SettingsButton->CanvasPosition() + theirs.Center() -
                                                m_SettingsButton->CanvasBounds().Center());
        }
    }
    m_CursorTrans->SetActive(!m_IsPureText);
    // A paragraph of a single line gets no break button, nor does any paragraph before both
    // tutorials are done.
    if (AreTutorialsDone() && m_Paragraph->ChatIDS.size() >= 2)
        UIRoot::Instance().ShowChatBreak(Guard([this] { ChatClose(); }));
}

void Window_Chat::OnClickSetting() {
    PlayEffect("TouchButton");
    if (IsInChapter())
        Window_Setting::OpenWithHomeButton();
    else
        Window_Setting::OpenWithoutHomeButton();
}

bool Window_Chat::IsInChapter() {
    const Window_Bag* bag = Window_Bag::FindWindow();
    // An open bag may still be hidden by a parent, so both are asked.
    return bag && bag->IsOpen && bag->GetNode()->IsActiveInTree();
}

bool Window_Chat::IsAtClinic() {
    const auto* clinic = WindowManager::Instance().FindWindow<Window_Start>(WindowName::Window_Start);
    return clinic && clinic->IsOpen && clinic->m_Window_Dossier && clinic->m_Window_Dossier->ShowsSettings();
}

const Node* Window_Chat::ClinicGear() {
    const auto* clinic = WindowManager::Instance().FindWindow<Window_Start>(WindowName::Window_Start);
    return clinic && clinic->m_Window_Dossier ? clinic->m_Window_Dossier->SettingsGear() : nullptr;
}

// The role id and figure of a Side refer to the window's own members, so writing through a const
// Side changes the window. The holder depends on m_InPortraits at the time of the call, so a Side
// taken before ArrangeStage may name the wrong one.
Window_Chat::Side Window_Chat::GetSide(bool left) {
    return left ? Side{m_InPortraits ? m_LeftPortraitFigure : m_LeftImage,
                       m_LeftPortrait,
                       m_ChNameLeftText,
                       m_ChNameBgLeftTrans,
                       nowLeftChID,
                       nowLeftRoleGo}
                : Side{m_InPortraits ? m_RightPortraitFigure : m_RightImage,
                       m_RightPortrait,
                       m_ChNameRightText,
                       m_ChNameBgRightTrans,
                       nowRightChID,
                       nowRightRoleGo};
}

bool Window_Chat::IsOverContent() const {
    for (const PopBase* pop : {PopMgr::Instance().GetTopPop(), BagPopMgr::Instance().GetTopPop()}) {
        if (pop && pop->GetNode()->IsActiveInTree()) return true;
    }
    for (const Depth depth : {Depth::Mid, Depth::Top}) {
        for (const Node* window : UIRoot::Instance().GetLayer(depth)->Children()) {
            // This window lies in a layer too and must not count as content beneath itself.
            if (window != GetNode() && window->IsActive()) return true;
        }
    }
    // The clinic itself lies beneath every dialogue there, but its dossier is read like a window.
    const auto* clinic = WindowManager::Instance().FindWindow<Window_Start>(WindowName::Window_Start);
    return clinic && clinic->IsOpen && clinic->m_DossierMaskImage &&
           clinic->m_DossierMaskImage->GetNode()->IsActiveInTree();
}

void Window_Chat::ArrangeStage() {
    const bool inPortraits = !m_IsPureText && IsOverContent();
    if (inPortraits != m_InPortraits) {
        // The figures hang on the holders of the old mode. Clearing the role ids with them makes
        // StageLine build the next speaker's figure in the new holder.
        ClearFigures();
        m_InPortraits = inPortraits;
    }
    m_ManObject->SetActive(!m_IsPureText && !inPortraits);
    // Both portraits go and the line gets its full width back; StageLine then shows the speaker's.
    ShowPortrait(std::nullopt);
}

void Window_Chat::ShowPortrait(std::optional<bool> onLeft) {
    // The line's full place is noted before the first change, and each later layout is worked out
    // from it, not from the line as last narrowed.
    if (m_LineRect.IsEmpty()) {
        const Node* line = m_ContentText->GetNode();
        m_LineRect = Rect::Around(line->AnchoredPosition(), line->Size());
    }
    // True means left, false right and none neither, so the value is compared and not merely
    // tested for presence.
    m_LeftPortrait->SetActive(onLeft == true);
    m_RightPortrait->SetActive(onLeft == false);
    // The line gives way to the portrait.
    Node* line = m_ContentText->GetNode();
    const float room = onLeft ? kPortraitRoom : 0;
    line->SetSize(m_LineRect.Size() - Vec2(room, 0));
    line->SetAnchoredPosition(m_LineRect.Center() + Vec2(onLeft.value_or(false) ? room / 2 : -room / 2, 0));
}

void Window_Chat::StageLine(const ChatText& line) {
    const bool isLeft = line.RoleID == m_MainRoleID;
    ArrangeStage();
    // Shown before the figure is made, which is framed by what it shows.
    if (m_InPortraits) ShowPortrait(isLeft);
    // Taken after ArrangeStage, which may have switched the holders.
    const Side speaker = GetSide(isLeft), listener = GetSide(!isLeft);
    // A figure is made only when the role on this side changes, so consecutive lines of one
    // speaker keep the same puppet.
    if (std::exchange(speaker.roleId, line.RoleID) != line.RoleID) {
        speaker.figure = MakeFigure(line.RoleID, speaker.holder);
        // Figures on the right are mirrored.
        if (speaker.figure) speaker.figure->SetScale({isLeft ? 1 : -1, 1});
        // Framing measures the drawing on the canvas, so it has to follow the mirroring.
        if (m_InPortraits) FrameInPortrait(speaker.holder);
    }
    // A speaker with no figure has no portrait either.
    if (m_InPortraits && !speaker.figure) ShowPortrait(std::nullopt);

    const std::string name = SpeakerName(line);
    speaker.name->SetText(name);
    ClosePlate(listener.plate);
    // A name of one character is treated as no name and leaves the plate closed.
    if (CharCount(name) > 1) {
        Tweens::Kill(speaker.plate);
        Tweens::Size(speaker.plate, {speaker.name->PreferredWidth() + (isLeft ? 100 : 120), speaker.plate->Size().y},
                     0.25f);
    } else {
        ClosePlate(speaker.plate);
    }
    // Each move goes above the one before: the listener ends up at the back, the shadow over it
    // and the speaker in front of both.
    for (Node* node : {listener.holder, m_ShadowImage, speaker.holder}) node->MoveToFront();
    if (isLeft || line.RoleID != kFacelessRole) PlayFace(line.FaceType, speaker.figure);
}

void Window_Chat::OfferAnswers() {
    m_AnswerObj->SetActive(true);
    answerMask->SetActive(true);
    m_LeftTopText->SetActive(false);
    // Runs over all the buttons, not just the answers, so that those left from a longer set are
    // hidden.
    for (int i = 0; i < ChatAnswer::kMost; ++i) {
        m_AnswerBtns[i]->SetActive(InRange(m_Answers, i));
        m_AnswerUnlockBtns[i]->SetActive(false);
        m_BuyUnlockBtns[i]->SetActive(false);
        if (!InRange(m_Answers, i)) continue;

        const ChatAnswer& answer = m_Answers[i];
        Extension::SetText(m_AnswerTexts[i], answer.textId);
        // An answer without a lock is open at once. One whose clue is done, or whose condition
        // does not start with "S_", opens through the animation. The rest stay covered, with a buy
        // button if they have a valid price.
        if (!answer.hasLock) {
            m_IsUnlockBtns[i] = true;
        } else if (!answer.condition.starts_with("S_") || IsDo(answer.condition.substr(2))) {
            UnlockAction(i);
        } else {
            m_AnswerUnlockBtns[i]->SetActive(true);
            m_BuyUnlockBtns[i]->SetActive(answer.price.has_value());
            m_BuyUnlockBtns[i]->GetNode()->Find<Text>("Text")->SetText(std::to_string(answer.price.value_or(0)));
        }
    }
}

// Several answers may unlock at once. Only the first notes whether touch was allowed, since the
// later ones would find it blocked by the first.
void Window_Chat::UnlockAction(int index) {
    Node* cover = m_AnswerUnlockBtns[index];
    Node* padlock = cover->Find("bg/bgImage");
    cover->SetActive(true);
    padlock->SetActive(true);
    // A hotspot that waits for this dialogue has blocked touch itself, and is the one to release it.
    if (m_Unlocking++ == 0) m_BlocksTouch = CanTouch();
    SetCanTouch(false);
    // Tied to m_AnswerObj, so that StopUnlocking can kill all the sequences together. The padlock
    // goes at 0.5 seconds, returns at 1 and at 1.5 the cover lifts; only then can the answer be
    // chosen.
    Sequence::Create(m_AnswerObj)
        .InsertCallback(kUnlockStepSeconds, [padlock] { padlock->SetActive(false); })
        .InsertCallback(2 * kUnlockStepSeconds, [padlock] { padlock->SetActive(true); })
        .InsertCallback(3 * kUnlockStepSeconds, [this, cover, index] {
            cover->SetActive(false);
            m_IsUnlockBtns[index] = true;
            // The last sequence to finish releases touch, so a shorter wait on one answer does not
            // free the others early.
            if (--m_Unlocking == 0) StopUnlocking();
        });
}

void Window_Chat::StopUnlocking() {
    Tweens::Kill(m_AnswerObj);
    m_Unlocking = 0;
    // Touch is given back only if this window took it, and the exchange makes a second call do
    // nothing.
    if (std::exchange(m_BlocksTouch, false)) SetCanTouch(true);
}

void Window_Chat::BuyUnlockBtn(int index) {
    if (!PayFor(index)) return;
    // The answer counts as locked until the animation ends, so PayFor would accept a second
    // payment; hiding the button prevents that.
    m_BuyUnlockBtns[index]->SetActive(false);
    UnlockAction(index);
}

void Window_Chat::HideAnswers() {
    DialogueWindow::HideAnswers();
    answerMask->SetActive(false);
    // Leaving in the middle of an unlocking would otherwise keep touch blocked, as the killed
    // sequence no longer releases it.
    StopUnlocking();
}

void Window_Chat::OnLockedAnswer() {
    LogInfo("未解锁====");
}

void Window_Chat::OnAnswer(const ChatAnswer& answer) {
    // The id of the chosen text is saved along with the paragraph's, so the choice can be looked
    // up later.
    m_SaveChatIDs.push_back(answer.textId);
}

void Window_Chat::SaveSeen(const std::string& id) const {
    // The base class collects ids for every dialogue; those started without saving are dropped
    // here.
    if (!m_IsSave) return;
    LogInfo("保存对话{}", id);
    SaveDo(id);
}

void Window_Chat::ClearFigures() {
    // Empties the holders of both modes, whichever is in use.
    for (Node* holder : {m_LeftImage, m_RightImage, m_LeftPortraitFigure, m_RightPortraitFigure})
        Extension::RemoveAllChild(holder);
    for (const Side& side : {GetSide(true), GetSide(false)}) {
        // An empty id makes StageLine build the figure again even if the same role speaks next,
        // and the pointer must not outlive the child just removed.
        side.roleId.clear();
        side.figure = nullptr;
    }
}

void Window_Chat::ClearStage() {
    ClearFigures();
    for (const Side& side : {GetSide(true), GetSide(false)}) ClosePlate(side.plate);
    if (AreTutorialsDone()) UIRoot::Instance().CloseBreakButton();
}

// End reaches this override too, so the stage is cleared whether the dialogue runs out or the
// window is closed from outside.
void Window_Chat::Close() {
    ClearStage();
    HideAnswers();
    DialogueWindow::Close();
}

// Joins the line's backing with the name plates in view, so the result grows as a plate opens.
Rect Window_Chat::PageBounds() const {
    Rect bounds = m_ContentBg->GetNode()->CanvasBounds();
    for (const Node* plate : {m_ChNameBgLeftTrans, m_ChNameBgRightTrans}) {
        if (plate && plate->IsActiveInTree())
            bounds = bounds.Including(plate->CanvasBounds().min).Including(plate->CanvasBounds().max);
    }
    return bounds;
}

std::vector<Rect> Window_Chat::TakenBounds() const {
    std::vector<Rect> taken;
    // Passes over what is null or hidden, so the callers below need not check.
    const auto add = [&](const Node* node) {
        if (node && node->IsActiveInTree()) taken.push_back(node->CanvasBounds());
    };
    if (m_ManObject->IsActiveInTree()) {
        // A figure's holder has no size of its own: its drawing is the pieces of the puppet.
        for (const Node* holder : {m_LeftImage, m_RightImage}) {
            for (const Image* piece : holder->GetAllInChildren<Image>()) {
                // A piece can be disabled while its node is active, which `add` alone would not
                // notice.
                if (piece->IsEnabled()) add(piece->GetNode());
            }
        }
    }
    if (AreAnswersShown()) {
        for (const Node* answer : m_AnswerBtns) add(answer);
    }
    add(m_SettingsButton);
    add(m_LeftTopText->GetNode());
    return taken;
}

}  // namespace Hollowmere
