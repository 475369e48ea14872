#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

struct TipsInfo;

/// Sells the chapter's hints one at a time, in story order, and pages through those already bought.
class Window_AlreadyBuyTip : public Window<Window_AlreadyBuyTip, WindowName::Window_AlreadyBuyTip> {
public:
    static void Describe(Type<Window_AlreadyBuyTip>& type);

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Open() override;
    void Close() override;
    void OnUpdate() override;
    void RefreshTotalGold() override;

    void Btn_FirstPanelBuyTip();
    void Btn_FirstPanelClose();
    void OnBtnPreTouch();
    /// Past the last bought hint, this buys the next one without asking.
    void OnBtnNextTouch();
    /// Ticks off the shown hint and moves on to the first one that is not.
    void Btn_CompleteTips();

    // Where the tutorial points.
    Image* m_TipsPanelCloseButton = nullptr;
    Image* m_BtnNextImage = nullptr;

private:
    void ChooseContent();
    void ShowFace(const Node* face) const;
    void Offer(const TipsInfo& hint) const;
    void OnBtnBuyPuzzles();
    /// With too little gold, closes the window behind the shortage notice.
    bool Buy(const TipsInfo& hint);
    void EnterTip();
    void ShowTip(int index);
    void ShowPicture(std::string_view name) const;
    void ShowPaging() const;
    void ShowGoldText(int price) const;

    Node *tipPanel = nullptr, *firstBuyPanel = nullptr, *m_NoTipPanel = nullptr;
    Image* m_TipImage = nullptr;  ///< its parent's rectangle is the most that a picture may cover
    Text* m_TipText = nullptr;
    Node* m_CompleteObj = nullptr;
    Image* m_BtnPreImage = nullptr;
    Node* m_NextBuyImage = nullptr;
    Text* m_NextTipGold = nullptr;
    Text *firstCcontentText = nullptr, *m_firstBuyBtnText = nullptr;
    Node* m_firstBuyBtnImage = nullptr;
    Text* m_TotalGoldText = nullptr;
    // For developers.
    Text* m_PicName = nullptr;
    Image* m_SetTips = nullptr;

    Strings nowMisAreadyBuyTipIDs;
    int nowIndex = 0;
    int m_MissionId = 0;
};

}  // namespace Hollowmere
