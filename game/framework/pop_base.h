#pragma once

#include "game/framework/conditions.h"
#include "game/framework/game_base.h"
#include "game/framework/pop_in.h"

namespace Hollowmere {

class OperationBase;

/// A close-up over the current panel. The pop-up managers stack, frame and dim; this is the pop-up's own side.
class PopBase : public GameBase {
public:
    using OpenType = Hollowmere::OpenType;

    static void Describe(Type<PopBase>& type);

    using GameBase::Init;
    /// The chapter root passes nothing; a close-up made from the bag gets its item's name.
    virtual void Init(const Strings& paramters);
    virtual void Btn_Open();
    virtual void Btn_Close();
    /// For the managers. `Open` may refuse, which `IsShown` then tells.
    virtual void Open();
    virtual void Close();
    bool IsShown() const { return m_IsOpen; }

    void ShowTopTip(std::string_view textId) const { ShowTop(textId); }
    /// Unlike those of the base, these start at once.
    void ShowChat(const std::string& chatId);
    void ShowChat(const std::string& chatId, Action finished);
    void ShowChatOnce(const std::string& chatId) { ShowChat(chatId); }
    void ShowChatNoSave(const std::string& chatId);

    void OnLoaded() override;

    bool m_ShowFg = true;  ///< with a frame and a close button
    bool m_IsMask = true;  ///< clipped to its rectangle
    std::string OpenSoundName = "TouchButton";
    Strings m_Precondition;   ///< it no longer opens once all of these are done
    Strings m_OpenOperation;  ///< saved at every showing
    Strings m_OpenChatID;
    OpenType m_OpenType = OpenType::OpenTypeErected;
    bool m_IsBagPop = false;
    bool m_IsMoveScene = true;
    std::string m_PlaySoundName;
    float m_PlaySoundDelayed = 0;
    bool m_IsHide = true;  ///< hidden when the chapter is set up
    bool IsOpenAmin = false;
    Node* m_PopScaleTrans = nullptr;
    Image* m_Mask2dImage = nullptr;
    CompleteMPopBase m_CompletePopBase;

protected:
    /// Closes the top pop-up of this one's manager, which need not be this one.
    void CloseTopPop() const;

    bool m_IsOpen = false;

private:
    void Show();

    Ref<Node> m_InitTransform;
    PopIn m_PopIn;
    /// Once opened by its button, a pop-up leaves the closing sound to the close button.
    bool m_IsBall = false;
};

/// A close-up that stands for a bag item, which is used up when all of the close-up's hotspots are done.
class BagPopBase : public PopBase {
public:
    static void Describe(Type<BagPopBase>& type);

    using PopBase::Init;
    void Init(const Strings& paramters) override;
    void Close() override;
    /// Decides `m_IsDelete`.
    virtual void ChargeDelete();

    std::string m_BagItemName;
    std::vector<OperationBase*> m_Operations;
    bool isCheckDelete = true;

protected:
    bool m_IsDelete = false;
};

/// A close-up of something written, which can be read on a page of its own.
class ShowTextPop : public PopBase {
public:
    static void Describe(Type<ShowTextPop>& type);

    void Btn_ShowText();

    std::string m_LanguageKey;
};

/// Sits beside a pop-up and hears it open and close.
class PopComponent : public Component {
public:
    virtual void Open() {}
    virtual void Close() {}
};

}  // namespace Hollowmere
