#pragma once

#include "engine/scene/scene_data.h"
#include "game/windows/bag/bag_item.h"
#include "game/windows/window_base.h"

namespace Engine {
class ScrollView;
}

namespace Hollowmere {

/// A recipe of the enlarged view: two items into others, or one item taken apart.
struct CSInfo {
    static void Describe(Type<CSInfo>& type);

    std::string m_Part1Name;
    bool m_Destroy1 = true;
    std::string m_Part2Name;  ///< empty for a split
    bool m_Destroy2 = true;
    Strings m_CombiName;
};

/// A panel that wants to hear when a compound's result is on show. The tutorial's room is one.
class CompoundWatcher {
public:
    virtual void PickUpCompoundConfirm() = 0;

protected:
    ~CompoundWatcher() = default;
};

/// What the player carries in this chapter, kept in step with the bag store. Items are known by name.
class Window_Bag : public Window<Window_Bag, WindowName::Window_Bag> {
public:
    /// Slots in view, and never fewer.
    static constexpr int ItemCount = 6;

    static void Describe(Type<Window_Bag>& type);
    /// Null while the HUD is switched off.
    static Window_Bag* OpenWindow();

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Open() override;
    void InitBag();
    /// Fills the slots again from the bag store.
    void ResetBagInfo();
    void RestLanguage();

    /// A floating item flies in from `initPoint`, or else from the pointer.
    BagItem* GetItem(const ItemInfo& info, Node* initPoint = nullptr, bool Floating = true, bool SaveData = true);
    /// These two give null for a name that the bag table lacks; `GetItemId` also logs it.
    BagItem* GetItem(std::string_view itemName, Node* initPoint = nullptr);
    BagItem* GetItemId(std::string_view itemName, bool Floating = true, bool SaveData = true);
    /// False when it is not in the bag.
    bool DeleteItem(std::string_view name);
    /// Prefers the selected slot when several hold the item.
    void RemoveItemForName(std::string_view name);
    /// Unselects the selected item, and with `Destroy` removes it.
    void UseItem(bool Destroy = true);

    BagItem* GetItemByName(std::string_view name) const;
    BagItem* GetChooseItemForName(std::string_view name) const { return GetItemByName(name); }
    bool GetItem(std::string_view name, BagItem*& item) const { return (item = GetItemByName(name)) != nullptr; }
    bool HasItem(std::string_view name) const { return GetItemByName(name) != nullptr; }
    bool IsContain(std::string_view name) const { return HasItem(name); }
    int CountOf(std::string_view name) const;

    bool IsSelectItem() const { return m_SelectedItem != nullptr; }
    bool IsSelect(std::string_view name) const { return m_SelectedItem && m_SelectedItem->Holds(name); }
    /// What a tap on a slot does.
    void SelectItem(BagItem* item);
    void SetChooseItem(std::string_view name) { SelectItem(GetItemByName(name)); }
    void CancelUnSelect();
    /// The item's close-up has closed.
    void CloseBagPop(std::string_view ItemName);

    void Btn_CloseBig();
    void Btn_BigIconClick();
    void OnClickSetting();
    /// The bag's own message, for three seconds.
    void ShowTop(std::string_view textId);

    void OpenCompound(const ItemInfo& host);
    void CloseCompound();
    /// Empties the upper (0) or lower (1) part place.
    void DeleteCompoundItem(int index);
    void CompoundButton();
    void CloseCompoundComplete();
    bool ContaionCombiInfo(const ItemInfo& last, const ItemInfo& now) const {
        return FindCombiInfo(last, now) != nullptr;
    }

    std::vector<BagItem*> m_ItemList;
    BagItem* m_SelectedItem = nullptr;
    std::vector<CSInfo> m_CombiInfos, m_SplitInfos;
    /// Where the tutorial points.
    Image* m_compoundButton = nullptr;
    Image* m_compoundCompleteCloseButton = nullptr;

private:
    BagItem* AddSlot();
    BagItem* FreeSlot();
    void Sort();
    void ScrollToEnd();
    void FloatingImage(BagItem* item, const std::string& name, Vec2 start);
    void RemoveItem(BagItem* item);
    void Clear();
    static void Spin(Image* light);
    void Select(BagItem* item);
    void SetTopShown(bool shown);

    bool IsBigShown() const;
    void OpenBig(const ItemInfo& info);
    void HideBig();
    void CloseBig();
    const CSInfo* FindCombiInfo(const ItemInfo& last, const ItemInfo& now) const;

    void SelectInCompound(BagItem* item);
    bool ChoosePart(const ItemInfo& part);
    void ShowPlace(int index, const ItemInfo* part);
    void ClearParts();
    void PlayCompound(const ItemInfo& host);
    void OpenCompoundComplete();
    void HideCompoundComplete();
    Node* Place(int index) const { return index == 0 ? m_secondaryCompoundUpIcon : m_secondaryCompoundDownIcon; }

    ScrollView* m_ScroolRect = nullptr;
    Node* m_VerticalTrans = nullptr;
    SceneRef m_BagItemPrefab;
    Image* m_CSBg = nullptr;
    Image* m_CSIcon = nullptr;
    Text* m_TopText = nullptr;
    Image* m_TopMaskBg = nullptr;
    Image* m_lightImage = nullptr;
    int m_ItemCount = 0;
    int m_ItemSpacing = 0;
    std::vector<Image*> m_FloatingImageStack;

    Node* m_compoundObject = nullptr;
    Node* m_hostCompoundIcon = nullptr;
    Node* m_secondaryCompoundUpIcon = nullptr;
    Node* m_secondaryCompoundDownIcon = nullptr;
    Text* m_CompoundInstructions = nullptr;
    Text* m_compoundBtnText = nullptr;
    Node* m_compoundCompleteObject = nullptr;
    Image* m_compoundCompleteIcon = nullptr;
    Text* m_CCompleteText = nullptr;
    Text* m_CCompleteInstruct = nullptr;
    Image* m_compoundLightImage = nullptr;
    Image* m_maskImage = nullptr;
    Image* m_compoundOverMaskImage = nullptr;
    BagItem* m_LastItemSelect = nullptr;  ///< the host
    bool m_isCompound = false;
    Strings m_AddCompound;             ///< a part's name, or nothing, for each place
    std::optional<ItemInfo> m_Joined;  ///< the host whose result is on show
};

}  // namespace Hollowmere
