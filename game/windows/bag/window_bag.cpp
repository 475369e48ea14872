/*
 * Runs the bag: a column of slots filled from the save, the selection, the enlarged picture of an
 * item and the message at the top. A gained item goes into a free slot, the column is sorted, and
 * a picture may fly to the icon. A tap on a slot arrives in SelectItem, which closes or opens what
 * belongs to the item and then marks it. m_ItemCount must match the number of filled slots, since
 * it decides when the column scrolls and when an emptied slot is hidden.
 */
#include "game/windows/bag/window_bag.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/data/save_stores.h"
#include "game/flow/pop_mgr.h"
#include "game/windows/extension.h"
#include "game/windows/settings/window_setting.h"

namespace Hollowmere {
namespace {

constexpr float kFlightSeconds = 0.4f;
constexpr float kScrollSeconds = 0.1f;
constexpr float kMessageSeconds = 3;
constexpr char kMessageTimer[] = "BagFloatingText";

}  // namespace

REGISTER_COMPONENT(Window_Bag);

void Window_Bag::Describe(Type<Window_Bag>& type) {
    using Bag = Window_Bag;
    type.Extends<WindowBase>()
        .Field<&Bag::m_ScroolRect>()
        .Field<&Bag::m_VerticalTrans>()
        .Field<&Bag::m_BagItemPrefab>()
        .Field<&Bag::m_CSBg>()
        .Field<&Bag::m_CSIcon>()
        .Field<&Bag::m_TopText>()
        .Field<&Bag::m_TopMaskBg>()
        .Field<&Bag::m_lightImage>()
        .Field<&Bag::m_CombiInfos>()
        .Field<&Bag::m_SplitInfos>()
        .Field<&Bag::m_compoundObject>()
        .Field<&Bag::m_hostCompoundIcon>()
        .Field<&Bag::m_secondaryCompoundUpIcon>()
        .Field<&Bag::m_secondaryCompoundDownIcon>()
        .Field<&Bag::m_CompoundInstructions>()
        .Field<&Bag::m_compoundButton>()
        .Field<&Bag::m_compoundBtnText>()
        .Field<&Bag::m_compoundCompleteObject>()
        .Field<&Bag::m_compoundCompleteIcon>()
        .Field<&Bag::m_compoundCompleteCloseButton>()
        .Field<&Bag::m_CCompleteText>()
        .Field<&Bag::m_CCompleteInstruct>()
        .Field<&Bag::m_compoundLightImage>()
        .Field<&Bag::m_maskImage>()
        .Field<&Bag::m_compoundOverMaskImage>()
        .Operation("Btn_CloseBig", &Bag::Btn_CloseBig)
        .Operation("Btn_BigIconClick", &Bag::Btn_BigIconClick)
        .Operation("OnClickSetting", &Bag::OnClickSetting)
        .Operation("DeleteCompoundItem", &Bag::DeleteCompoundItem)
        .Operation("CompoundButton", &Bag::CompoundButton)
        .Operation("CloseCompoundComplete", &Bag::CloseCompoundComplete);
}

Window_Bag* Window_Bag::OpenWindow() {
    // Callers must expect null while the UI is hidden.
    return GameDataManager::IsHideUI() ? nullptr : Window::OpenWindow();
}

void Window_Bag::Init(WindowName name) {
    WindowBase::Init(name);
    for (int i = 0; i < ItemCount; ++i) AddSlot();
    // One row's pitch: a slot's height plus the layout's gap. It is measured on the first slot, so
    // the slots have to exist by now.
    m_ItemSpacing =
        static_cast<int>(m_ItemList.front()->GetNode()->Size().y + m_VerticalTrans->Get<VerticalLayout>()->Spacing());
    InitBag();
}

void Window_Bag::Open() {
    RestLanguage();
    WindowBase::Open();
}

void Window_Bag::InitBag() {
    ResetBagInfo();
    // InitBag may run again, and a second endless turn on top of the first would spin the glow
    // faster.
    Tweens::Kill(m_lightImage->GetNode());
    Spin(m_lightImage);
}

void Window_Bag::Spin(Image* light) {
    // The glow turns slowly behind the bag and needs few pictures.
    Tweens::RotateBy(light, 360, 5).SetEase(Ease::Linear).SetLoops(kEndless).SetDrawRate(15);
}

void Window_Bag::ResetBagInfo() {
    Clear();
    const Save_BagData* store = GameDataManager::BagData();
    for (const std::string& name : store ? store->GetBagItems() : Strings{}) {
        // Names without item data are skipped. Nothing flies and nothing is saved, since these
        // items come from the save already.
        if (const auto info = GameDataManager::GetItemInfo(name)) GetItem(*info, nullptr, false, false);
    }
}

void Window_Bag::Clear() {
    // Drops the selection too, so that m_SelectedItem does not go on pointing at an emptied slot.
    CloseBig();
    for (BagItem* slot : m_ItemList) slot->Clear();
    m_ItemCount = 0;
    CloseCompound();
    HideCompoundComplete();
}

BagItem* Window_Bag::AddSlot() {
    BagItem* slot = Instantiate(m_BagItemPrefab, m_VerticalTrans)->Get<BagItem>();
    slot->Init(this);
    slot->Clear();
    return m_ItemList.emplace_back(slot);
}

BagItem* Window_Bag::FreeSlot() {
    // The first pass takes an empty slot that is on show, the second one that RemoveItem has
    // hidden; only when both find nothing does the column grow.
    for (const bool mustBeShown : {true, false}) {
        for (BagItem* slot : m_ItemList) {
            if (!slot->m_Info && (slot->GetNode()->IsActive() || !mustBeShown)) return slot;
        }
    }
    return AddSlot();
}

BagItem* Window_Bag::GetItem(const ItemInfo& info, Node* initPoint, bool Floating, bool SaveData) {
    if (SaveData) GameDataManager::SaveGetBagData(info.m_ItemName);
    ++m_ItemCount;
    BagItem* slot = FreeSlot();
    slot->Refresh(info);
    Sort();
    if (m_ItemCount > ItemCount) ScrollToEnd();
    // With a flight the icon stays off until the picture lands, so the item is not seen twice.
    slot->m_Icon->SetEnabled(!Floating);
    if (Floating) {
        PlayEffect("Pickup");
        // The start is read now, because the pointer may have moved by the time the delayed call
        // runs.
        const Vec2 start = initPoint ? initPoint->CanvasPosition() : Input::PointerCanvasPosition();
        Delay(0, [this, slot, name = info.m_ItemName, start] { FloatingImage(slot, name, start); });
        GameBase::ShowTop(info.m_ItemName);
    }
    return slot;
}

BagItem* Window_Bag::GetItem(std::string_view itemName, Node* initPoint) {
    const auto info = GameDataManager::GetItemInfo(itemName);
    return info ? GetItem(*info, initPoint) : nullptr;
}

BagItem* Window_Bag::GetItemId(std::string_view itemName, bool Floating, bool SaveData) {
    const auto info = GameDataManager::GetItemInfo(itemName);
    // Unlike the lookup by name above, an unknown item is logged here; both return null for it.
    if (!info) LogError("===没有此道具:{}", itemName);
    return info ? GetItem(*info, nullptr, Floating, SaveData) : nullptr;
}

void Window_Bag::FloatingImage(BagItem* item, const std::string& name, Vec2 start) {
    // The slot may have been emptied or given another item since the flight was asked for, which
    // is why the name travels along.
    if (!item->Holds(name)) return;
    // Landed pictures are kept for reuse. Each flight takes one off the stack, so several items
    // can fly at once, and a new picture is made only when none is left.
    if (m_FloatingImageStack.empty()) m_FloatingImageStack.push_back(Node::Create("Floating", GetNode())->Add<Image>());
    Image* flyer = m_FloatingImageStack.back();
    m_FloatingImageStack.pop_back();
    flyer->SetSprite(item->m_Info->m_Sprite);
    flyer->SetKeepsAspect(true);
    flyer->SetEnabled(true);
    flyer->GetNode()->SetSize(item->m_Icon->GetNode()->Size());
    flyer->GetNode()->SetCanvasPosition(start);
    // The slot may still be scrolling or changing place, so the flight follows it.
    Tweens::Value(flyer, 0, 1, kFlightSeconds, [flyer, item, start](float t) {
        flyer->GetNode()->SetCanvasPosition(Lerp(start, item->m_Icon->GetNode()->CanvasPosition(), t));
    }).OnComplete([this, flyer, item, name] {
        // Checked again on landing: an item used during the flight must not switch on the icon of
        // an emptied slot.
        if (item->Holds(name)) item->m_Icon->SetEnabled(true);
        flyer->SetEnabled(false);
        m_FloatingImageStack.push_back(flyer);
    });
}

// Only empty slots are moved, so filled ones keep their order among themselves. m_ItemList itself
// is not reordered, so its order can differ from the one on screen.
void Window_Bag::Sort() {
    for (BagItem* slot : m_ItemList) {
        if (!slot->m_Info) slot->GetNode()->MoveToFront();
    }
}

void Window_Bag::ScrollToEnd() {
    m_ScroolRect->SetMovement(ScrollView::Movement::Clamped);
    // An earlier scroll is dropped first, so that two do not pull at the column.
    Tweens::Kill(m_VerticalTrans);
    // Scrolls by the rows beyond ItemCount: with two items too many and a pitch of 110, the column
    // goes to 220. With exactly ItemCount items it goes to 0.
    Tweens::MoveY(m_VerticalTrans, static_cast<float>(m_ItemSpacing * (m_ItemCount - ItemCount)), kScrollSeconds)
        .OnComplete([this] { m_ScroolRect->SetMovement(ScrollView::Movement::Elastic); });
}

void Window_Bag::RemoveItem(BagItem* item) {
    if (item == m_SelectedItem) CancelUnSelect();
    // The name has to be read before Clear, which empties m_Info. The slot must therefore hold an
    // item when this is called.
    GameDataManager::SaveUseBagData(item->m_Info->m_ItemName);
    item->Clear();
    // A surplus slot is hidden and the column moves back: going from ItemCount + 1 items to
    // ItemCount hides one slot and scrolls to 0. Below that the empty slot stays in view as a free
    // place.
    if (--m_ItemCount >= ItemCount) {
        item->SetActive(false);
        ScrollToEnd();
    }
    Sort();
}

bool Window_Bag::DeleteItem(std::string_view name) {
    BagItem* slot = GetItemByName(name);
    if (slot) RemoveItem(slot);
    return slot != nullptr;
}

void Window_Bag::RemoveItemForName(std::string_view name) {
    // When the bag holds two of the same name, the selected one is handled rather than the first
    // that GetItemByName would find.
    IsSelect(name) ? UseItem() : void(DeleteItem(name));
}

void Window_Bag::UseItem(bool Destroy) {
    // Without Destroy the item stays in the bag and only loses its selection; with nothing
    // selected, nothing happens.
    if (m_SelectedItem) Destroy ? RemoveItem(m_SelectedItem) : CancelUnSelect();
}

BagItem* Window_Bag::GetItemByName(std::string_view name) const {
    const auto found = std::ranges::find_if(m_ItemList, [name](const BagItem* slot) { return slot->Holds(name); });
    return found == m_ItemList.end() ? nullptr : *found;
}

int Window_Bag::CountOf(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(m_ItemList, [name](const BagItem* slot) { return slot->Holds(name); }));
}

void Window_Bag::SelectItem(BagItem* item) {
    if (!item || !item->m_Info) return;
    if (m_isCompound) return SelectInCompound(item);
    // A second tap on the selected item closes what it had opened. CloseBig has already dropped
    // the selection, and the CancelUnSelect below then does nothing.
    if (item == m_SelectedItem) {
        if (IsBigShown()) {
            CloseBig();
        } else if (item->Holds(ItemType::BagPop)) {
            PopMgr::Instance().ClosePop();
        }
        return CancelUnSelect();
    }

    // Both are taken before CancelUnSelect and the closing of other views, which can change the
    // selection and empty the slot.
    const bool hadSelection = IsSelectItem();
    const ItemInfo info = *item->m_Info;
    CancelUnSelect();
    // A Combi item opens the compound view whatever was selected before. A Split item does so only
    // when nothing was; after another item it is shown enlarged, like a Tip.
    if (item->Holds(ItemType::Combi) || (item->Holds(ItemType::Split) && !hadSelection)) {
        OpenCompound(info);
        m_LastItemSelect = item;
    } else if (item->Holds(ItemType::Tip) || item->Holds(ItemType::Split)) {
        OpenBig(info);
    } else if (item->Holds(ItemType::BagPop)) {
        HideBig();
        PopMgr::Instance().OpenBagPop(info.m_ItemName);
    } else if (hadSelection && IsBigShown()) {
        CloseBig();
    }
    // Marking comes last, because CloseBig above drops whatever is selected.
    Select(item);
}

void Window_Bag::Select(BagItem* item) {
    if (!item->m_Info) return;  // closing another close-up may have used it up
    m_SelectedItem = item;
    item->Select();
}

void Window_Bag::CancelUnSelect() {
    // The member is null before UnSelect runs, so a repeated call finds nothing to undo.
    if (BagItem* selected = std::exchange(m_SelectedItem, nullptr)) selected->UnSelect();
}

void Window_Bag::CloseBagPop(std::string_view ItemName) {
    // Another item may have been selected meanwhile, and that selection stays.
    if (IsSelect(ItemName)) CancelUnSelect();
}

bool Window_Bag::IsBigShown() const {
    return m_CSIcon->IsEnabled();
}

void Window_Bag::OpenBig(const ItemInfo& info) {
    m_LastItemSelect = nullptr;
    // Items without a large picture show their ordinary one. The native size is set after the
    // sprite, since it depends on it.
    m_CSIcon->SetSprite(info.m_BigSprite ? info.m_BigSprite : info.m_Sprite);
    m_CSIcon->SetNativeSize();
    m_CSBg->SetEnabled(true);
    m_CSIcon->SetEnabled(true);
    CloseCompound();
}

// Leaves the selection alone, unlike CloseBig, which drops it as well.
void Window_Bag::HideBig() {
    m_CSIcon->SetSprite(nullptr);
    m_CSBg->SetEnabled(false);
    m_CSIcon->SetEnabled(false);
}

void Window_Bag::CloseBig() {
    CancelUnSelect();
    m_LastItemSelect = nullptr;
    HideBig();
}

void Window_Bag::Btn_CloseBig() {
    PlayEffect("TouchButton");
    CloseBig();
    CloseCompound();
}

void Window_Bag::OnClickSetting() {
    Window_Setting::OpenWithHomeButton();
}

void Window_Bag::ShowTop(std::string_view textId) {
    Extension::SetText(m_TopText, textId);
    // This cancels the hiding still due from an earlier message, so it must come before the new
    // call is set up. A message at 0 s followed by another at 2 s is hidden at 5 s, not at 3 s.
    SetTopShown(true);
    CallLater(this, kMessageTimer, kMessageSeconds, [this] { SetTopShown(false); });
}

void Window_Bag::SetTopShown(bool shown) {
    CancelCalls(this, kMessageTimer);
    m_TopText->SetEnabled(shown);
    m_TopMaskBg->SetEnabled(shown);
}

}  // namespace Hollowmere
