#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/windows/chat/dialogue_window.h"

namespace Hollowmere {

/// The everyday dialogue: the doctor on the left, everybody else on the right.
///
/// A start gives null when nothing plays. With `IsSave`, a paragraph that was seen before neither starts nor calls
/// back. A paragraph without lines calls back at once and leaves a running dialogue alone.
/// Leaving a chapter discards the window, so callbacks need no `Guard`.
class Window_Chat : public Window<Window_Chat, WindowName::Window_Chat, DialogueWindow> {
public:
    static void Describe(Type<Window_Chat>& type);

    /// How much narrower the line is, to leave the speaker's portrait room on the page.
    static constexpr float kPortraitRoom = 150;

    static Window_Chat* StartChat(std::string_view ParagraphId, ChatCallback FinishedCallBack = {}, bool IsSave = true,
                                  bool IsPureText = false);
    static Window_Chat* StartChatNoSave(std::string_view ParagraphId, ChatCallback FinishedCallBack = {},
                                        bool IsPureText = false);
    /// With a callback that hears only the end.
    static Window_Chat* StartChat1(std::string_view ParagraphId, Action FinishedCallBack = {}, bool IsSave = true,
                                   bool IsPureText = false);
    /// Refuses a paragraph that was seen, whatever `IsSave`.
    static Window_Chat* CanStart(std::string_view ParagraphId, ChatCallback FinishedCallBack, bool IsSave);
    static bool IsChat(std::string_view ParagraphId) { return IsDo(ParagraphId); }

    void Close() override;
    /// Where the page and the speakers' name plates lie on the canvas.
    Rect PageBounds() const;
    /// Where, besides the page, the dialogue shows something that nothing should cover: the figures standing on the
    /// stage, the answers on offer, the gear and the line at the top.
    std::vector<Rect> TakenBounds() const;
    void BuyUnlockBtn(int index);
    /// The settings gear of a chapter or of the clinic lies under the dialogue, so the dialogue has one in the same
    /// place, which opens the settings as that one would.
    void OnClickSetting();

private:
    /// One side of the stage.
    struct Side {
        Node* holder;
        Node* portrait;  ///< the frame on the page, when the figure stands in it
        Text* name;
        Node* plate;
        std::string& roleId;
        Ref<Node>& figure;
    };

    static Window_Chat* Start(std::string_view paragraphId, ChatCallback report, Action finished, bool isSave,
                              bool isPureText);
    void SetPureText(bool isPureText);
    static bool IsInChapter();
    static bool IsAtClinic();
    static const Node* ClinicGear();
    Side GetSide(bool left);
    /// Whether a close-up or a window lies beneath, which the full figures would cover.
    bool IsOverContent() const;
    /// Sets the figures full size beside the page, or, over a close-up or a window, as portraits on the page.
    void ArrangeStage();
    /// Shows the speaker's portrait on that side of the page, or none, and sets the line beside it.
    void ShowPortrait(std::optional<bool> onLeft);
    void ClearFigures();
    void ClearStage();
    void UnlockAction(int index);
    void StopUnlocking();

    void OnParagraphBegun() override;
    void StageLine(const ChatText& line) override;
    void OfferAnswers() override;
    void HideAnswers() override;
    void OnLockedAnswer() override;
    void OnAnswer(const ChatAnswer& answer) override;
    bool MayContinueWith(std::string_view paragraphId) const override { return !m_IsSave || !IsChat(paragraphId); }
    void OnContinue(bool) override { SetPureText(false); }
    void OnEnd() override { ClearStage(); }
    void SaveSeen(const std::string& id) const override;

    std::string m_MainRoleID = "Role01";
    bool m_IsPureText = false;
    bool m_InPortraits = false;
    Rect m_LineRect;      ///< the line's place and size on the page with the full figures
    int m_Unlocking = 0;  ///< answers whose lock is opening
    bool m_BlocksTouch = false;
    std::string nowLeftChID, nowRightChID;
    Ref<Node> nowLeftRoleGo, nowRightRoleGo;

    Node* m_LeftImage = nullptr;
    Node* m_RightImage = nullptr;
    Node* m_ShadowImage = nullptr;
    Node* m_LeftPortrait = nullptr;
    Node* m_RightPortrait = nullptr;
    Node* m_LeftPortraitFigure = nullptr;
    Node* m_RightPortraitFigure = nullptr;
    Text* m_ChNameLeftText = nullptr;
    Text* m_ChNameRightText = nullptr;
    Node* m_ChNameBgLeftTrans = nullptr;
    Node* m_ChNameBgRightTrans = nullptr;
    Image* m_ContentBg = nullptr;
    std::vector<Color> m_TextColor{kBlack, kWhite};  ///< speech, narration
    Node* m_ManObject = nullptr;
    Node* m_NameObject = nullptr;
    std::vector<Text*> m_AnswerTexts;
    Component* m_ChatTopCanvas = nullptr;
    Node* m_SettingsButton = nullptr;
    std::optional<std::pair<Vec2, Vec2>> m_SettingsPlace;  ///< where the gear stands over the bag's, and its size  ///<
                                                           ///< shown while the bag, and its gear, are
};

}  // namespace Hollowmere
