/*
 * Drives a dialogue from paragraph to paragraph and leaves the look of it to the virtual methods.
 * Begin sets the paragraph and, a frame later, Advance shows its first line; each further click
 * finishes the typing or advances. When the lines run out, Advance follows the break, offers the
 * answers or ends the dialogue. A chosen answer passes through Btn_Answer to ContinueWith, which
 * begins the next paragraph or calls End. A non-null m_Paragraph means that a dialogue is playing,
 * and m_Turn tells whether another paragraph has begun meanwhile.
 */
#include "game/windows/chat/dialogue_window.h"

#include "engine/animation/figure.h"
#include "engine/assets/assets.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/flow/sound_manager.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/extension.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

constexpr char kEndOfDialogue[] = "0";
constexpr int kShockedFace = 1;
constexpr float kTalkSeconds = 2;

// Gives none past the end, so the optional lists of a paragraph may be shorter than its list of
// answers.
template <class T>
std::optional<T> EntryOf(const std::vector<T>& list, int index) {
    return InRange(list, index) ? std::optional(list[index]) : std::nullopt;
}

}  // namespace

// The lists of a paragraph run in parallel, and `i` counts skipped answers too, so a malformed one
// does not shift the locks of those after it. For example "T1:P2" with the lock "S_5:30" gives the
// text T1, the next paragraph P2, the condition S_5 and the price 30.
std::vector<ChatAnswer> ChatAnswer::Of(const ChatDataInfo& paragraph) {
    std::vector<ChatAnswer> answers;
    for (int i = 0; i < Count(paragraph.OverChoose); ++i) {
        const Strings parts = Split(paragraph.OverChoose[i], ':');
        if (parts.size() < 2 || Count(answers) == kMost) {
            LogError("{}: the answer '{}' is malformed or one too many", paragraph.ID, paragraph.OverChoose[i]);
            continue;
        }
        const std::string lock = EntryOf(paragraph.UnlockCondition, i).value_or("");
        const Strings terms = Split(lock, ':');
        ChatAnswer answer{.textId = parts[0],
                          .nextId = parts[1],
                          .condition = terms[0],
                          .hasLock = !lock.empty(),
                          .hasPrice = terms.size() > 1,
                          .scoreChange = EntryOf(paragraph.SuccessRate, i),
                          .bagChange = EntryOf(paragraph.ChooseGetSetItem, i).value_or(""),
                          .tipId = EntryOf(paragraph.ChooseLeftTipText, i)};
        if (answer.hasPrice) {
            // A negative or unreadable price stays empty while hasPrice remains true; PayFor then
            // refuses the purchase.
            if (const auto price = ParseInt(terms[1]); price && *price >= 0) answer.price = price;
            if (!answer.price) LogError("{}: '{}' is no price", paragraph.ID, terms[1]);
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

void DialogueWindow::Describe(Type<DialogueWindow>& type) {
    using Talk = DialogueWindow;
    type.Extends<WindowBase>()
        .Field<&Talk::m_PerWordSpeed>()
        .Field<&Talk::m_ContentText>()
        .Field<&Talk::m_CursorTrans>()
        .Field<&Talk::m_AnswerObj>()
        .Field<&Talk::answerMask>()
        .Field<&Talk::m_AnswerBtns>()
        .Field<&Talk::m_AnswerUnlockBtns>()
        .Field<&Talk::m_BuyUnlockBtns>()
        .Field<&Talk::m_LeftTopText>()
        .Operation("Btn_ContentClick", &Talk::Btn_ContentClick)
        .Operation("Btn_Answer", &Talk::Btn_Answer);
}

void DialogueWindow::Check(DataCheck& check) const {
    // The same answer index is used for all three lists, so their lengths must agree.
    for (const int count : {Count(m_AnswerBtns), Count(m_AnswerUnlockBtns), Count(m_BuyUnlockBtns)}) {
        check.Require(count == ChatAnswer::kMost, "needs three answer buttons, lock covers and buy buttons");
    }
}

// A paragraph without lines counts as missing. An empty id gives null without the warning.
const ChatDataInfo* DialogueWindow::FindParagraph(std::string_view id) {
    const ChatDataInfo* paragraph = GameDataManager::ConfigChatData().GetChatDataInfoById(id);
    if (paragraph && !paragraph->ChatIDS.empty()) return paragraph;
    if (!id.empty()) LogWarning("=====没有对话ID=====:{}", id);
    return nullptr;
}

std::string DialogueWindow::SpeakerName(const ChatText& line) {
    return line.RoleID.size() < 3 ? "" : GameDataManager::ConfigRoleData().GetRoleNameById(line.RoleID);
}

Node* DialogueWindow::MakeFigure(const std::string& roleId, Node* holder) {
    Extension::RemoveAllChild(holder);
    Node* figure = Instantiate(Assets::FindScene(roleId), holder);
    if (figure) figure->SetLocalPosition(Vec2(0));
    return figure;
}

// Talk gives way to a looping Idle after kTalkSeconds, while Shock has nothing queued behind it
// and loops on.
void DialogueWindow::PlayFace(int face, const Node* figure) {
    Figure* puppet = figure ? figure->Find<Figure>("Role") : nullptr;
    if (!puppet) return;
    puppet->Play(0, face == kShockedFace ? "Shock" : "Talk", true);
    if (face != kShockedFace) puppet->Queue(0, "Idle", true, kTalkSeconds);
}

// "G_12;S_7" gives item 12 and takes item 7. Two characters or fewer cannot hold a prefix and an
// id, and entries with neither prefix are passed over.
void DialogueWindow::GetSetItem(std::string_view changes) {
    if (changes.size() <= 2) return;
    for (const std::string& change : Split(changes, ';')) {
        const bool gives = change.starts_with("G_");
        if (!gives && !change.starts_with("S_")) continue;
        Window_Bag* bag = Window_Bag::OpenWindow();
        if (!bag) {
            LogError("There is no bag for the change '{}'", change);
        } else if (gives) {
            bag->GetItemId(change.substr(2));
        } else {
            bag->DeleteItem(change.substr(2));
        }
    }
}

// Wraps the earlier callback and the new one in a single function, which runs them in the order
// they were added.
void DialogueWindow::SetFinishCallBack(ChatCallback FinishedCallBack) {
    m_FinishedCallBack = [first = std::move(m_FinishedCallBack),
                          second = std::move(FinishedCallBack)](const ChatEndItem& report) {
        Run(first, report);
        Run(second, report);
    };
}

void DialogueWindow::Begin(const ChatDataInfo& paragraph) {
    m_Paragraph = &paragraph;
    m_ParagraphId = paragraph.ID;
    m_NowIndex = 0;
    // Clicks are ignored until the delayed step below has set this again.
    m_IsBegin = false;
    HideAnswers();
    OnParagraphBegun();
    // The step keeps the turn it was made for. If Begin runs twice within the frame, as turns 4
    // and 5, the first step finds 5 in m_Turn and does nothing; it also does nothing if the
    // dialogue has ended by then.
    DelayFrames(1, [this, turn = ++m_Turn] {
        if (turn != m_Turn || !IsPlaying() || IsDestroyed()) return;
        m_IsBegin = true;
        Advance();
    });
}

bool DialogueWindow::SetContentText() {
    const ChatText* line = nullptr;
    // The index moves on even when an id has no text, so a missing line is skipped and false means
    // that the paragraph is used up.
    while (!line && m_NowIndex < Count(m_Paragraph->ChatIDS)) {
        const std::string& id = m_Paragraph->ChatIDS[m_NowIndex++];
        line = GameDataManager::ConfigChatText().GetChatTextById(id);
        if (!line) LogWarning("=====没有对话分类ID=====:{}", id);
    }
    if (!line) return false;

    StageLine(*line);
    // The typing of the previous line must stop before the text is emptied, or it would go on
    // writing into the new line.
    Tweens::Kill(m_ContentText);
    m_ContentText->SetText("");
    m_IsTypeWord = true;
    // The time grows with the characters, not the bytes: 20 characters at 0.05 seconds each take
    // one second.
    Tweens::TypeText(m_ContentText, line->GetText(), m_PerWordSpeed * CharCount(line->GetText())).OnComplete([this] {
        m_IsTypeWord = false;
    });
    if (line->Shake > 0) DoShake();
    if (line->SoundName.size() > 1) PlayEffect(line->SoundName);
    return true;
}

void DialogueWindow::Btn_ContentClick() {
    if (!m_IsBegin || !AcceptsContentClick()) return;
    // A click during typing only completes the line; it takes another to move on.
    if (m_IsTypeWord) return Tweens::Complete(m_ContentText);
    Advance();
    SoundManager::Instance().PlayButtonEffect();
}

void DialogueWindow::Advance() {
    // While answers are on show a click must not advance, as only Btn_Answer may leave the
    // paragraph.
    if (AreAnswersShown() || SetContentText()) return;
    // An id of a single character, such as "0", counts as no break.
    if (m_Paragraph->BreakID.size() > 1) {
        // Noted now, because Begin overwrites m_ParagraphId with the next one.
        m_SaveChatIDs.push_back(m_ParagraphId);
        return ContinueWith(m_Paragraph->BreakID, true);
    }
    m_Answers = ChatAnswer::Of(*m_Paragraph);
    // Every answer starts locked; OfferAnswers has to open those that are free.
    m_IsUnlockBtns = {};
    m_Answers.empty() ? ChatClose() : OfferAnswers();
}

void DialogueWindow::ContinueWith(const std::string& paragraphId, bool byBreak) {
    // A refused paragraph and one that cannot be found both end the dialogue at the present one.
    const ChatDataInfo* next = MayContinueWith(paragraphId) ? FindParagraph(paragraphId) : nullptr;
    // An answer that leads on has applied the paragraph's bag change already.
    if (!next) return End({.ChatId = m_ParagraphId}, byBreak);
    OnContinue(byBreak);
    Begin(*next);
}

void DialogueWindow::HideAnswers() {
    m_AnswerObj->SetActive(false);
}

void DialogueWindow::Btn_Answer(int index) {
    SoundManager::Instance().PlayButtonEffect();
    if (!IsPlaying() || !AreAnswersShown() || !InRange(m_Answers, index)) return;
    if (!m_IsUnlockBtns[index]) return OnLockedAnswer();

    // Copied, because the callback below may begin another dialogue and so replace m_Answers and
    // m_ParagraphId.
    const ChatAnswer answer = m_Answers[index];
    const ChatEndItem report{m_ParagraphId, answer.textId, answer.nextId};
    if (answer.tipId && !answer.tipId->empty()) {
        Extension::SetText(m_LeftTopText, *answer.tipId);
        m_LeftTopText->SetActive(true);
    }
    m_SaveChatIDs.push_back(m_ParagraphId);
    OnAnswer(answer);
    if (answer.nextId == kEndOfDialogue) return CloseChat(report);

    GetSetItem(answer.bagChange);
    GetSetItem(m_Paragraph->EndGetSetBagItem);
    const int turn = m_Turn;
    // The callback stays in place here, so it hears of each answer that leads on and again at the
    // end. If it begins or ends a dialogue itself, the check after it leaves that one alone.
    Run(m_FinishedCallBack, report);
    if (turn == m_Turn && IsPlaying()) ContinueWith(answer.nextId, false);
}

bool DialogueWindow::PayFor(int index) const {
    if (!InRange(m_Answers, index) || m_IsUnlockBtns[index]) return false;
    const std::optional<int> price = m_Answers[index].price;
    // Payment is tried last, so an answer that is already open or has no price costs nothing.
    return price && Window_CW::TryPay(*price);
}

void DialogueWindow::CloseChat(std::optional<ChatEndItem> endItem) {
    if (IsPlaying()) End(endItem.value_or(ChatEndItem{.ChatId = m_ParagraphId}), true);
}

void DialogueWindow::End(ChatEndItem report, bool changesBag) {
    // Cleared first, so that a CloseChat made from the steps below finds nothing playing and does
    // not end the dialogue twice.
    const ChatDataInfo* last = std::exchange(m_Paragraph, nullptr);
    // A break or an answer may have noted this paragraph already.
    if (!Has(m_SaveChatIDs, m_ParagraphId)) m_SaveChatIDs.push_back(m_ParagraphId);
    m_IsBegin = m_IsTypeWord = false;
    Tweens::Kill(m_ContentText);
    m_CursorTrans->SetActive(false);
    m_LeftTopText->SetActive(false);
    HideAnswers();
    OnEnd();
    if (changesBag) GetSetItem(last->EndGetSetBagItem);
    // The exchange empties the list, so the next dialogue starts with none of these ids.
    for (const std::string& id : std::exchange(m_SaveChatIDs, {})) SaveSeen(id);

    // Taken first: a callback may start the next dialogue, which must then be left alone.
    const ChatCallback reporting = std::exchange(m_FinishedCallBack, nullptr);
    const Action plain = std::exchange(m_FinishedCallBack2, nullptr);
    report.IsLast = true;
    Run(reporting, report);
    Run(plain);
    // A callback that began a new dialogue has made IsPlaying true again, and the window then
    // stays open for it.
    if (!IsPlaying() && !IsDestroyed()) Close();
}

// Runs no callback and saves nothing; End does both before it comes here. The null paragraph also
// stops a step that Begin left pending.
void DialogueWindow::Close() {
    m_Paragraph = nullptr;
    m_IsBegin = m_IsTypeWord = false;
    Tweens::Kill(m_ContentText);
    m_ContentText->SetText("");
    WindowBase::Close();
}

}  // namespace Hollowmere
