/*
 * Lists the open chapter's bag items as clickable entries and hands the chosen name to the bag
 * window. Open filters the item table and AddEntry fills one entry per match, while a click
 * travels from the entry's OnClickAction to Btn_GetItem3, where a typed name also arrives. Entries
 * are kept and reused, so the size of `options` tells how many of them are in use.
 */
#include "game/windows/developer/window_get_bag_item.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/flow/mission_manager.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/extension.h"

namespace Hollowmere {

REGISTER_COMPONENT(DebugGetBagItem);
REGISTER_COMPONENT(Window_GetBagItem);

void DebugGetBagItem::Describe(Type<DebugGetBagItem>& type) {
    type.Operation("Btn_OnClick", &DebugGetBagItem::Btn_OnClick);
}

void DebugGetBagItem::Btn_OnClick() {
    // An entry that was never filled has no action, and calling an empty std::function would
    // throw.
    if (OnClickAction) OnClickAction(m_ItemName);
}

void Window_GetBagItem::Describe(Type<Window_GetBagItem>& type) {
    using Items = Window_GetBagItem;
    type.Extends<WindowBase>()
        .Field<&Items::m_InputField>()
        .Field<&Items::m_item>()
        .Field<&Items::m_Content>()
        .Operation("Btn_GetItem", &Items::Btn_GetItem)
        .Operation("Btn_GetItem2", &Items::Btn_GetItem2)
        .Operation("Btn_GetItem3", &Items::Btn_GetItem3);
}

void Window_GetBagItem::Open() {
    WindowBase::Open();
    options.clear();
    // Entries left from a longer list stay hidden unless AddEntry takes them again.
    for (const DebugGetBagItem* entry : listItems) entry->SetActive(false);

    // For chapter 3 this is "QNW_3", looked for anywhere in the row's name.
    const std::string chapterMark = "QNW_" + std::to_string(GameDataManager::LastMission());
    for (const Config_BagInfo& row : GameDataManager::ConfigBagData().bagItem) {
        if (Contains(row.Name, chapterMark)) AddEntry(row.Name);
    }
}

void Window_GetBagItem::AddEntry(const std::string& itemName) {
    // The next free entry is the one at index options.size(), so the name may be added only after
    // the entry is picked. With five entries kept and two names listed, entry 2 is reused; a clone
    // is made once all five are taken.
    if (listItems.size() == options.size()) listItems.push_back(Clone(m_item, m_Content));
    DebugGetBagItem* entry = listItems[options.size()];
    options.push_back(itemName);

    entry->SetActive(true);
    entry->m_ItemName = itemName;
    entry->OnClickAction = [this](const std::string& name) { Btn_GetItem3(name); };
    const SpriteRef icon =
        AssetBundleManager::Instance().LoadAsset<Sprite>(MissionManager::LoadNowTexturesAsset(), itemName);
    entry->GetNode()->Find<Image>("Image")->SetSprite(icon);
    Extension::SetText(entry->GetNode()->Find<Text>("Text"), itemName);
}

void Window_GetBagItem::Btn_GetItem2() {
    Btn_GetItem3(m_InputField->GetText());
}

void Window_GetBagItem::Btn_GetItem3(const std::string& str) {
    if (Window_Bag* bag = Window_Bag::FindWindow()) bag->GetItemId(str, true, true);
}

}  // namespace Hollowmere
