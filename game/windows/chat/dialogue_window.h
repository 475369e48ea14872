#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/framework/stage.h"
#include "game/windows/window_base.h"

namespace Hollowmere {

struct ChatDataInfo;
struct ChatText;

/// One answer of a paragraph, taken apart.
struct ChatAnswer {
    static constexpr int kMost = 3;
    /// Logs and leaves out what cannot be offered.
    static std::vector<ChatAnswer> Of(const ChatDataInfo& paragraph);

    std::string textId, nextId;
    std::string condition;
    bool hasLock = false;
    bool hasPrice = false;
    std::optional<int> price;  ///< none when it cannot be bought
    std::optional<int> scoreChange;
    std::string bagChange;
    std::optional<std::string> tipId;
};

/// Plays paragraphs: types their lines, follows breaks and answers, and keeps the list of what was seen.
/// The chat and the negotiation each add their staging.
class DialogueWindow : public WindowBase {
public:
    static void Describe(Type<DialogueWindow>& type);

    void Check(DataCheck& check) const override;
    void Close() override;

    bool IsPlaying() const { return m_Paragraph != nullptr; }
    /// Adds to the running dialogue's reporting callback.
    void SetFinishCallBack(ChatCallback FinishedCallBack);
    void Btn_ContentClick();
    void Btn_Answer(int index);
    /// Ends the running dialogue at its present paragraph.
    void ChatClose() { CloseChat(std::nullopt); }
    void CloseChat(std::optional<ChatEndItem> endItem);

    std::string m_ParagraphId;
    float m_PerWordSpeed = 0.05f;

protected:
    /// Null, after a warning, when there is nothing to play.
    static const ChatDataInfo* FindParagraph(std::string_view id);
    static std::string SpeakerName(const ChatText& line);
    /// Replaces the holder's children by the role's figure; null when the role has none.
    static Node* MakeFigure(const std::string& roleId, Node* holder);
    static void PlayFace(int face, const Node* figure);
    /// Applies a list of "G_item" and "S_item".
    static void GetSetItem(std::string_view changes);

    /// Shows the paragraph from its first line, in place of whatever is showing.
    void Begin(const ChatDataInfo& paragraph);
    bool AreAnswersShown() const { return m_AnswerObj->IsActive(); }
    /// Takes the answer's price from the gold, or tells the player that it is too little.
    bool PayFor(int index) const;

    virtual void OnParagraphBegun() {}
    virtual void StageLine(const ChatText& line) = 0;
    /// `m_Answers` has been filled.
    virtual void OfferAnswers() = 0;
    virtual void HideAnswers();
    virtual bool AcceptsContentClick() const { return true; }
    virtual void OnLockedAnswer() = 0;
    virtual void OnAnswer(const ChatAnswer& answer) = 0;
    virtual bool MayContinueWith(std::string_view /*paragraphId*/) const { return true; }
    /// The dialogue goes on with a break or an answer.
    virtual void OnContinue(bool byBreak) = 0;
    virtual void OnEnd() {}
    virtual void SaveSeen(const std::string& id) const = 0;

    bool m_IsSave = false;
    ChatCallback m_FinishedCallBack;
    Action m_FinishedCallBack2;  ///< runs once, at the end
    Strings m_SaveChatIDs;
    const ChatDataInfo* m_Paragraph = nullptr;
    std::vector<ChatAnswer> m_Answers;
    std::array<bool, ChatAnswer::kMost> m_IsUnlockBtns{};

    Text* m_ContentText = nullptr;
    Node* m_CursorTrans = nullptr;
    Node* m_AnswerObj = nullptr;
    Node* answerMask = nullptr;
    std::vector<Node*> m_AnswerBtns;
    std::vector<Node*> m_AnswerUnlockBtns;  ///< the lock covers
    std::vector<Image*> m_BuyUnlockBtns;
    Text* m_LeftTopText = nullptr;

private:
    /// False when no line is left.
    bool SetContentText();
    void Advance();
    void ContinueWith(const std::string& paragraphId, bool byBreak);
    void End(ChatEndItem report, bool changesBag);

    int m_NowIndex = 0;
    bool m_IsTypeWord = false;
    bool m_IsBegin = false;
    /// Grows with every paragraph begun, which tells a pending step that it has been overtaken.
    int m_Turn = 0;
};

}  // namespace Hollowmere
