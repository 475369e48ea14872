#pragma once

#include "game/framework/conditions.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

class OperationItem;
class OverturnBase;

/// A negotiation held in a room, and what winning it gives.
struct NegotiationPrize {
    std::string paragraph;           ///< where it starts
    std::string won;                 ///< the ending that wins it
    OperationItem* prize = nullptr;  ///< completed and saved once it is won
    std::string handOver;            ///< told between the win and the prize, when set
    Action afterPrize;               ///< runs once the prize is given
};

/// A full-screen view, as the panel manager needs it.
class PanelBase : public GameBase {
public:
    static void Describe(Type<PanelBase>& type);

    void Init() override;
    virtual void Btn_OpenNoAnim(Action action);
    virtual void Btn_Open(Action action);
    virtual void Btn_Close(Action action);
    /// What a door is bound to.
    virtual void Btn_Open();
    virtual void Btn_Close();
    virtual void SetActiveTrue() { SetActive(true); }
    /// For the panel manager.
    virtual void Open();
    virtual void Close();
    /// Has the pictures that opening it shows decoded now, as a fade brings it in; its close-ups are left out.
    /// `isShownNow`: it shows in this frame, and the decoding starts at once, beside the rest of the frame's work.
    void PrefetchPictures(bool isShownNow = false) const;
    /// Has the pictures that its own close-ups show as they open decoded, as far as they find room beside what is
    /// shown, so that a close-up's first frame waits on no decoding. Once the room is in, since it needs the room
    /// first.
    void PrefetchCloseUps() const;

    void ShowTopTip(std::string_view textId) const { ShowTop(textId); }

    std::vector<bool> m_IsDrakOpenClose{false, false};  ///< fades through black when it opens, and when it closes
    Strings m_Precondition;                             ///< its door no longer opens once all of these are done
    bool IsOpen = false;
    bool m_IsMoveScene = true;

    void OnLoaded() override;

private:
    Ref<Node> m_InitTransform;
};

/// A room of a chapter: it has a dialogue for the first visit, is where the chapter resumes, and may be turned over.
class MPanelBase : public PanelBase {
public:
    enum class EnterSoundName {
        EnterSoundNone,
        EnterSoundIndoor,
        EnterSoundOutdoor,
        EnterSoundSnowfield,
        EnterSoundStairs
    };

    static void Describe(Type<MPanelBase>& type);
    /// The open panel, if it is a room.
    static MPanelBase* Current();

    void Init() override;
    void Open() override;
    /// The look after the entry dialogue.
    virtual void Complete();
    virtual void ChatEnd();
    virtual void AddOperation(const std::string& /*OperationName*/) {}

    /// "1" once the entry dialogue has been seen.
    std::string Value() const { return GetString(m_OperationName); }
    void SetValue(std::string_view value) const { SaveString(m_OperationName, value); }
    bool IsHandstand() const { return GetBool(m_OperationName + "_Handstand"); }
    void SetIsHandstand(bool value) const { SaveBool(m_OperationName + "_Handstand", value); }
    /// While true, the screen's cover takes the touches and the panel gets none.
    static bool CanClick();
    /// Whether a picture that turns about its pivot lies wholly outside the stage, whichever way it stands, as a fan
    /// or a wheel does that the room has slid or zoomed away: it may then turn on unseen.
    static bool IsTurningOffStage(const Node* turning);
    static void SetCanClick(bool value);

    /// At once, and not saved.
    void ShowChat(const std::string& chatId);
    void ShowTopTipOnce(const std::string& textId);
    /// Holds the negotiation. Won, it tells the hand-over and then gives the prize; any other ending leaves it to be
    /// held again. The window has no memory of a finished negotiation, so a player who leaves before the prize is
    /// given can win it once more.
    void Negotiate(NegotiationPrize negotiation) const;

    std::string m_ShowPanelName;
    std::string m_OperationName;
    std::vector<Node*> m_ObjActiveTrue, m_ObjActiveFalse;
    Strings m_OpenChatID;
    bool isSaveChat = true;
    bool isExitSave = true;  ///< the chapter may resume here
    Image* m_BgImage = nullptr;
    bool m_IsShowHandstand = false;
    OverturnBase* m_OverturnBase = nullptr;
    EnterSoundName m_EnterSound = EnterSoundName::EnterSoundIndoor;
    CompleteMPanelBase m_CompleteMPanelBase;

private:
    void SaveAsResumePoint() const;
};

}  // namespace Hollowmere
