/*
 * Plays a negotiation: two figures trade places as the speaker changes, and the answers given move
 * a score. StageLine stages each line and calls ShowLeftChat or ShowRightChat only when nowChID
 * changes. OfferAnswers moves the figures back and then fills the answer rows, where a lock opens
 * by a met condition or by payment. OnAnswer only stores the score change, and ApplyChoice adds it
 * when the opponent next takes the word. OnEnd saves the score and resets it for the next talk.
 * Movements block touch for the whole UI, so each path that turns it off has a matching step that
 * turns it on.
 */
#include "game/windows/chat/window_negotiate.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/data/mission_name.h"
#include "game/flow/ui_root.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/chat/answer_condition.h"
#include "game/windows/chat/window_consciousness.h"
#include "game/windows/extension.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

constexpr float kStageSeconds = 0.5f;
constexpr Vec2 kAnswerSize{610, 80};
/// A locked answer is taller, so that its words keep the size and the lines of an open one above what it needs.
constexpr float kLockedAnswerHeight = 108;
constexpr float kDissolvePerFrame = 0.03f;
/// The layer `stage` of a chapter's `art/negotiation.svg`.
constexpr std::string_view kChapterStage = "negotiation/stage";

// UnlockActionEnd saves this key and ShowAnswer looks it up, so an opened lock stays open. It is
// built from the text id alone, so answers with the same text share one lock.
std::string UnlockKey(const ChatAnswer& answer) {
    return answer.textId + "_Unlock";
}

/// A talk held somewhere else: the layer `stage_` and its first paragraph, in whichever of the chapter's drawings
/// shows that place.
SpriteRef OwnStageOf(const std::string& archive, std::string_view paragraphId) {
    LoadedAssetBundle loaded;
    if (!AssetBundleManager::Instance().GetLoadedAssetBundle(archive, loaded) || !loaded.m_AssetBundle) return nullptr;
    // For paragraph "P7" this matches a name ending in "/stage_P7". The slash makes the match
    // cover the whole last part of the name.
    const std::string layer = fmt::format("/stage_{}", paragraphId);
    for (const std::string& name : loaded.m_AssetBundle->Names(AssetKind::Sprite)) {
        if (name.ends_with(layer)) return loaded.m_AssetBundle->Load<Sprite>(name);
    }
    return nullptr;
}

void StepTo(Node* figure, Vec2 scale, Vec2 point) {
    // The opponent has no figure before the first line of their own, so null is an ordinary case
    // here.
    if (!figure) return;
    Tweens::Scale(figure, scale, kStageSeconds);
    Tweens::Move(figure, point, kStageSeconds);
}

}  // namespace

REGISTER_COMPONENT(AnswerItem);
REGISTER_COMPONENT(Window_Negotiate);

void AnswerItem::Describe(Type<AnswerItem>& type) {
    type.Field<&AnswerItem::m_GoldText>()
        .Field<&AnswerItem::m_TitleText>()
        .Field<&AnswerItem::m_NeedText>()
        .Field<&AnswerItem::m_PiceGroup>()
        .Field<&AnswerItem::m_BuyCall>()
        .Operation("OnClickBuy", &AnswerItem::OnClickBuy);
}

void AnswerItem::SetPrice(int gold) {
    Window_CW::ShowPrice(m_GoldText, gold);
}
void AnswerItem::SetTitleText(std::string_view text) {
    m_TitleText->SetText(text);
}
void AnswerItem::SetNeedText(std::string_view text) {
    if (m_NeedText) m_NeedText->SetText(text);
}
void AnswerItem::SetPiceGroup(float alpha) {
    m_PiceGroup->SetAlpha(alpha);
}
void AnswerItem::SetState(std::string_view name, bool value) {
    Get<AnimationPlayer>()->SetBool(name, value);
}

void Window_Negotiate::Describe(Type<Window_Negotiate>& type) {
    using Talk = Window_Negotiate;
    type.Extends<DialogueWindow>()
        .Field<&Talk::m_RoleId>()
        .Field<&Talk::m_LeftScale>()
        .Field<&Talk::m_LeftBigScale>()
        .Field<&Talk::m_RightScale>()
        .Field<&Talk::m_RightBigScale>()
        .Field<&Talk::m_LeftPoint>()
        .Field<&Talk::m_LeftBigPoint>()
        .Field<&Talk::m_RightPoint>()
        .Field<&Talk::m_RightBigPoint>()
        .Field<&Talk::m_ChNameText>()
        .Field<&Talk::m_ChNameBgTrans>()
        .Field<&Talk::m_ChatBgImage>()
        .Field<&Talk::m_StageImage>()
        .Field<&Talk::m_LeftRoleParent>()
        .Field<&Talk::m_RightRoleParent>()
        .Field<&Talk::m_AnswerItem>()
        .Operation("BuyUnlockBtn", &Talk::BuyUnlockBtn)
        .Operation("OnClickQuestionMark", &Talk::OnClickQuestionMark)
        .Operation("UnlockActionEnd", &Talk::UnlockActionEnd);
}

Window_Negotiate* Window_Negotiate::StartChat(std::string_view ParagraphId, ChatCallback FinishedCallBack,
                                              bool IsSave) {
    const ChatDataInfo* paragraph = FindParagraph(ParagraphId);
    Window_Negotiate* window = FindWindow();
    if (paragraph && !(window && window->IsOpen)) window = OpenWindow();
    // The callback runs at once, with the requested id, when there is nothing to play or no window
    // to play it in, so a caller waiting for the end is not left hanging.
    if (!paragraph || !window) {
        Run(FinishedCallBack, ChatEndItem{.ChatId = std::string(ParagraphId)});
        return nullptr;
    }
    // Asking again for the paragraph that is playing changes nothing: it does not restart, and the
    // first callback stays in place.
    if (window->IsPlaying() && window->m_ParagraphId == ParagraphId) return window;
    window->m_FinishedCallBack = std::move(FinishedCallBack);
    window->m_IsSave = IsSave;
    window->Begin(*paragraph);
    window->ShowStage();
    return window;
}

void Window_Negotiate::Open() {
    DialogueWindow::Open();
    // The talk takes the whole screen: whatever was in hand is put down, so that the bag shows none after it.
    if (Window_Bag* bag = Window_Bag::FindWindow()) bag->CancelUnSelect();
    PlayBGM("Talk");
    Window_Consciousness::CloseWindow();  // the next count starts from a fresh window
    UIRoot::Instance().IsOrthographic(true);
}

void Window_Negotiate::ShowStage() {
    if (!m_StageImage) return;
    // The window's own picture has to be kept before the first SetSprite below replaces it, since
    // it is the last fallback for later talks.
    if (!m_AnyStage) m_AnyStage = m_StageImage->GetSprite();
    const std::string archive = ChapterTextureArchive(GameDataManager::LastMission());
    SpriteRef stage = OwnStageOf(archive, m_ParagraphId);
    if (!stage) stage = AssetBundleManager::Instance().LoadAsset<Sprite>(archive, kChapterStage);
    m_StageImage->SetSprite(stage ? stage : m_AnyStage);
}

void Window_Negotiate::Close() {
    DialogueWindow::Close();
    UIRoot::Instance().IsOrthographic(false);
}

void Window_Negotiate::OnUpdate() {
    if (!m_IsShowChatBg) return;
    // The step is per frame and not per second: from 1 to 0 takes 34 frames at 0.03 each, whatever
    // their length.
    SetDissolve(m_Dissolve - kDissolvePerFrame);
    m_IsShowChatBg = m_Dissolve > 0;
}

void Window_Negotiate::SetDissolve(float factor) {
    m_Dissolve = std::max(factor, 0.f);
    if (const MaterialRef& material = m_ChatBgImage->GetMaterial()) material->SetFloat("_Factor", m_Dissolve);
}

void Window_Negotiate::OnParagraphBegun() {
    m_CursorTrans->SetActive(true);
}

void Window_Negotiate::OnContinue(bool byBreak) {
    // With no current speaker, the next line is staged afresh even if the same role goes on
    // talking.
    nowChID.clear();
    m_IsOne |= byBreak;
    if (byBreak) LogInfo("下个对话");
}

void Window_Negotiate::StageLine(const ChatText& line) {
    if (!m_LeftRoleGo) {
        m_LeftRoleGo = MakeFigure(m_RoleId, m_LeftRoleParent);
        if (m_LeftRoleGo) m_LeftRoleGo->SetScale(m_LeftScale);
    }
    const bool isPlayer = line.RoleID == m_RoleId;
    // The exchange stores the new speaker and compares the old one, so further lines by the same
    // role change only the name and the face and move nobody.
    if (std::exchange(nowChID, line.RoleID) != line.RoleID) {
        if (isPlayer) {
            ShowLeftChat();
        } else {
            // The figure is made for the first opponent line and kept until OnEnd.
            if (!m_RightRoleGo) m_RightRoleGo = MakeFigure(line.RoleID, m_RightRoleParent);
            ShowRightChat();
            ApplyChoice();
        }
    }
    SetName(SpeakerName(line));
    PlayFace(line.FaceType, isPlayer ? m_LeftRoleGo : m_RightRoleGo);
}

void Window_Negotiate::SetName(const std::string& name) {
    m_ChNameText->SetText(name);
    m_ChNameBgTrans->SetActive(!name.empty());
    m_ChNameBgTrans->SetSize({m_ChNameText->PreferredWidth() + 100, m_ChNameBgTrans->Size().y});
}

void Window_Negotiate::ApplyChoice() {
    // Taking the change out as it is read makes each choice count once, however often the opponent
    // speaks afterwards.
    const int change = std::exchange(m_PendingChange, std::nullopt).value_or(0);
    if (change == 0) return;
    // The score is updated before the window is asked for, so it counts even if none opens. The
    // top is capped: 95 with a change of 10 gives 100.
    const int before = std::exchange(m_SuccessRate, std::min(m_SuccessRate + change, kTopScore));
    Window_Consciousness* score = Window_Consciousness::OpenWindow();
    if (!score) return;
    // Only a change from the starting score sets the number outright. Later ones go on from where
    // the score window's last count ended.
    if (before == kStartScore) score->SetConsciousness(kStartScore);
    score->ShowConsciousness(m_SuccessRate);
}

void Window_Negotiate::AwaitFigures(Action arrived) {
    SetCanUITouch(false);
    Delay(kStageSeconds, [this, arrived = std::move(arrived)] {
        // Touch comes back even when the talk has ended meanwhile, or the UI would stay blocked.
        // It comes back before `arrived` runs, because ShowAnswerBtns turns it off again for its
        // own animation.
        SetCanUITouch(true);
        if (IsPlaying() && !IsDestroyed()) arrived();
    });
}

void Window_Negotiate::BringForward(Node* holder) {
    // Each node in turn goes to the very front, so the order from back to front ends as the other
    // figure, the mask, then `holder`.
    for (Node* node : {holder == m_LeftRoleParent ? m_RightRoleParent : m_LeftRoleParent, answerMask, holder})
        node->MoveToFront();
}

void Window_Negotiate::ShowLeftChat() {
    Tweens::Scale(m_ChatBgImage, 1.f, kStageSeconds);
    Tweens::Move(m_ChatBgImage, {0, -178}, kStageSeconds);
    m_IsShowChatBg = true;
    Extension::Show(m_ChatBgImage, kStageSeconds);
    // The flag is set in the same step that reads it, so the doctor's first turn leaves the
    // opponent in place and later turns move them back.
    if (std::exchange(m_IsOne, true)) StepTo(m_RightRoleGo, m_RightScale, m_RightPoint);
    StepTo(m_LeftRoleGo, m_LeftScale, m_LeftPoint);
    AwaitFigures([this] { BringForward(m_LeftRoleParent); });
}

void Window_Negotiate::ShowRightChat() {
    // A fade still running from the last speaker would work against the hiding below.
    if (CanvasGroup* group = m_ChatBgImage->Get<CanvasGroup>()) Tweens::Kill(group);
    Extension::InVisiable(m_ChatBgImage);
    // HideRightChatNoChat may have left the bubble at 0.7 of its size.
    m_ChatBgImage->GetNode()->SetScale(1);
    // Holds the dissolve at 1 while the figures move. The arrival callback sets the flag again,
    // and only then does OnUpdate lower it.
    m_IsShowChatBg = false;
    SetDissolve(1);
    StepTo(m_RightRoleGo, m_RightBigScale, m_RightBigPoint);
    StepTo(m_LeftRoleGo, m_LeftBigScale, m_LeftBigPoint);
    AwaitFigures([this] {
        m_IsShowChatBg = true;
        Tweens::MoveLocal(m_ChatBgImage, {-150, 150}, kStageSeconds);
        Extension::Show(m_ChatBgImage, kStageSeconds);
        BringForward(m_RightRoleParent);
    });
}

void Window_Negotiate::HideRightChatNoChat(Action arrived) {
    // Makes the doctor the current speaker while the answers are up. The opponent's reply then
    // counts as a change of speaker, even if they also spoke last, and so reaches ApplyChoice.
    nowChID = m_RoleId;
    Tweens::MoveLocal(m_ChatBgImage, {-26, 200}, kStageSeconds);
    Tweens::Scale(m_ChatBgImage, 0.7f, kStageSeconds);
    StepTo(m_RightRoleGo, m_RightScale, m_RightPoint);
    StepTo(m_LeftRoleGo, m_LeftScale, m_LeftPoint);
    AwaitFigures(std::move(arrived));
}

void Window_Negotiate::OfferAnswers() {
    HideRightChatNoChat([this] { ShowAnswerBtns(); });
}

void Window_Negotiate::ShowAnswerBtns() {
    PlayEffect("Choice1");
    BringForward(m_LeftRoleParent);
    m_AnswerObj->SetActive(true);
    m_LeftTopText->SetActive(false);
    SetCanUITouch(false);
    // Goes over all kMost rows and not just the answers, so that rows left from an earlier
    // question are hidden. The button and item lists need at least kMost entries.
    for (int i = 0; i < ChatAnswer::kMost; ++i) {
        m_AnswerUnlockBtns[i]->SetActive(false);
        m_BuyUnlockBtns[i]->SetTakesTouches(false);
        m_AnswerItem[i]->SetActive(InRange(m_Answers, i));
        if (InRange(m_Answers, i)) ShowAnswer(i);
        // Read after ShowAnswer, which sets the row to 80 or 108 high. The button then grows from
        // no width to 610 at that height.
        const float height = m_AnswerItem[i]->GetNode()->Size().y;
        m_AnswerBtns[i]->SetSize({0, height});
        Tweens::Size(m_AnswerBtns[i], {kAnswerSize.x, height}, kStageSeconds);
    }
    Delay(1, [] { SetCanUITouch(true); });
}

void Window_Negotiate::ShowAnswer(int index) {
    const ChatAnswer& answer = m_Answers[index];
    AnswerItem* item = m_AnswerItem[index];
    item->UnlockAnimOver();
    item->SetTitleText(Extension::ToLanguage(answer.textId));
    item->SetNeedText("");
    m_IsUnlockBtns[index] = !answer.hasLock || IsDo(UnlockKey(answer));
    FitRow(index, m_IsUnlockBtns[index] ? kAnswerSize.y : kLockedAnswerHeight);
    if (m_IsUnlockBtns[index]) return item->UnlockState();

    // A locked answer keeps its own words, with what it needs on an indented line beneath them, so that the lock
    // reads as part of this answer and not as a row of its own.
    const AnswerCondition condition(answer.condition);
    const bool showsPrices = DataMgr::IsGuide2() || DataMgr::IsNegotiate(0) || GameDataManager::LastMission() != 0;
    item->LockState();
    item->SetNeedText(answer.hasPrice ? condition.Question() : "");
    item->SetPrice(answer.price.value_or(0));
    // An answer without a price gets 0 in the line above, and the group's alpha of 0 keeps that
    // number out of sight.
    item->SetPiceGroup(answer.price && showsPrices ? 1 : 0);
    m_AnswerUnlockBtns[index]->SetActive(true);
    m_BuyUnlockBtns[index]->SetTakesTouches(answer.price.has_value());
    // A condition that is already met opens the lock without a tap. UnlockActionEnd then calls
    // this method again, which takes the open branch.
    if (condition.IsMet()) UnlockAction(index);
}

void Window_Negotiate::FitRow(int index, float height) {
    Node* row = m_AnswerItem[index]->GetNode();
    row->SetSize({row->Size().x, height});
    m_AnswerBtns[index]->SetSize({m_AnswerBtns[index]->Size().x, height});
}

void Window_Negotiate::UnlockAction(int index) {
    m_BuyUnlockBtns[index]->SetTakesTouches(false);
    SetCanUITouch(false);
    m_AnswerItem[index]->UnlockAnim();
}

void Window_Negotiate::UnlockActionEnd(int index) {
    if (!InRange(m_Answers, index)) return;
    // Must come before ShowAnswer, which looks the key up. Otherwise the row would be drawn locked
    // again, and a met condition would start the same animation over.
    SaveDo(UnlockKey(m_Answers[index]));
    m_AnswerUnlockBtns[index]->SetActive(false);
    SetCanUITouch(true);
    ShowAnswer(index);
    m_IsUnlockAnim = false;
}

void Window_Negotiate::BuyUnlockBtn(int index) {
    LogInfo("BuyUnlockBtn{}", m_IsUnlockAnim);
    // PayFor stands last so that no payment is tried while a bought lock is still opening or
    // before IsGuide2 holds.
    if (m_IsUnlockAnim || !DataMgr::IsGuide2() || !PayFor(index)) return;
    m_IsUnlockAnim = true;
    UnlockAction(index);
}

void Window_Negotiate::OnClickQuestionMark(int index) {
    if (!InRange(m_Answers, index) || !m_Answers[index].hasPrice) return;
    if (Window_CW* dialog = Window_CW::OpenWindow())
        dialog->ShowUnlockCondition(AnswerCondition(m_Answers[index].condition).Question());
}

void Window_Negotiate::OnAnswer(const ChatAnswer& answer) {
    m_IsUnlockAnim = false;
    // Only noted here; the score itself moves in ApplyChoice.
    m_PendingChange = answer.scoreChange;
}

void Window_Negotiate::OnEnd() {
    nowChID.clear();
    for (Node* holder : {m_LeftRoleParent, m_RightRoleParent}) Extension::RemoveAllChild(holder);
    // StageLine makes figures only where these are null, so clearing them gives the next talk its
    // own.
    m_LeftRoleGo = m_RightRoleGo = nullptr;
    m_ChatBgImage->GetNode()->SetAnchoredPosition({150, 150});
    Extension::InVisiable(m_ChatBgImage);
    LogInfo("累积获得m_SuccessRate {}", m_SuccessRate);
    // Saves the final score and puts the start score back in one step, so after the end
    // GetSuccessRate gives 30 and the result is found in GameDataManager.
    GameDataManager::SetNegotiateScore(GameDataManager::LastMission(), std::exchange(m_SuccessRate, kStartScore));
    // A choice that no opponent line has followed is dropped and does not leak into the next talk.
    m_PendingChange.reset();
}

void Window_Negotiate::SaveSeen(const std::string& id) const {
    SaveDo(id);
    DataMgr::SaveDoNegotiate(id);
}

}  // namespace Hollowmere
