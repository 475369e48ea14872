#pragma once

#include "engine/assets/sprite.h"
#include "game/windows/chat/dialogue_window.h"

namespace Engine {
class CanvasGroup;
}

namespace Hollowmere {

/// One answer button of the negotiation, with its lock and its price.
class AnswerItem : public Component {
public:
    static void Describe(Type<AnswerItem>& type);

    /// Shown beside its coin, as every price is (`Window_CW::ShowPrice`).
    void SetPrice(int gold);
    void SetTitleText(std::string_view text);
    /// What a locked answer needs, on a line of its own under the answer.
    void SetNeedText(std::string_view text);
    void SetPiceGroup(float alpha);
    void UnlockAnim() { SetState("IsUnlocking", true); }
    void UnlockAnimOver() { SetState("IsUnlocking", false); }
    void LockState() { SetState("IsLocked", true); }
    void UnlockState() { SetState("IsLocked", false); }
    void OnClickBuy() { m_BuyCall.Invoke(); }

private:
    void SetState(std::string_view name, bool value);

    Text* m_GoldText = nullptr;
    Text* m_TitleText = nullptr;
    Text* m_NeedText = nullptr;
    CanvasGroup* m_PiceGroup = nullptr;
    EventTrigger m_BuyCall;
};

/// The talk that closes a case. Answers move the patient's score, and some are locked by a clue or an attribute.
class Window_Negotiate : public Window<Window_Negotiate, WindowName::Window_Negotiate, DialogueWindow> {
public:
    static constexpr int kStartScore = 30;
    static constexpr int kTopScore = 100;

    static void Describe(Type<Window_Negotiate>& type);
    /// A negotiation always plays and is always saved. Null when the paragraph has no lines.
    static Window_Negotiate* StartChat(std::string_view ParagraphId, ChatCallback FinishedCallBack = {},
                                       bool IsSave = true);

    void Open() override;
    void Close() override;
    void OnUpdate() override;

    int GetSuccessRate() const { return m_SuccessRate; }
    void BuyUnlockBtn(int index);
    void OnClickQuestionMark(int index);
    /// The answer's unlock animation has played.
    void UnlockActionEnd(int index);

private:
    void SetName(const std::string& name);
    void ShowLeftChat();
    void ShowRightChat();
    void HideRightChatNoChat(Action arrived);
    /// Blocks input while the figures move, and then runs `arrived`.
    void AwaitFigures(Action arrived);
    void BringForward(Node* holder);
    void SetDissolve(float factor);
    /// The chapter's own place for its negotiation, else the window's.
    void ShowStage();
    void ApplyChoice();
    void ShowAnswerBtns();
    void ShowAnswer(int index);
    /// Gives answer `index` its row's height, as its lock needs.
    void FitRow(int index, float height);
    void UnlockAction(int index);

    void OnParagraphBegun() override;
    void StageLine(const ChatText& line) override;
    void OfferAnswers() override;
    bool AcceptsContentClick() const override { return !AreAnswersShown(); }
    void OnLockedAnswer() override { ShowTop("C_009"); }
    void OnAnswer(const ChatAnswer& answer) override;
    void OnContinue(bool byBreak) override;
    void OnEnd() override;
    void SaveSeen(const std::string& id) const override;

    int m_SuccessRate = kStartScore;
    /// Counts when the opponent next takes the word.
    std::optional<int> m_PendingChange;
    std::string m_RoleId = "Role01";
    std::string nowChID;
    Vec2 m_LeftScale{1.5f}, m_LeftBigScale{2}, m_RightScale{1}, m_RightBigScale{1.5f};
    Vec2 m_LeftPoint{360, 0}, m_LeftBigPoint{34, -66}, m_RightPoint{-360, 0}, m_RightBigPoint{-360, 0};
    bool m_IsOne = false;  ///< until the doctor has spoken once, the opponent does not step back
    bool m_IsShowChatBg = false;
    float m_Dissolve = 0;
    bool m_IsUnlockAnim = false;
    Ref<Node> m_LeftRoleGo, m_RightRoleGo;

    Text* m_ChNameText = nullptr;
    Node* m_ChNameBgTrans = nullptr;
    Image* m_ChatBgImage = nullptr;
    Image* m_StageImage = nullptr;
    SpriteRef m_AnyStage;  ///< drawn in the window, for a chapter without a place of its own
    Node* m_LeftRoleParent = nullptr;
    Node* m_RightRoleParent = nullptr;
    std::vector<AnswerItem*> m_AnswerItem;
};

}  // namespace Hollowmere
