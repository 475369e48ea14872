// The bag's two ways of making items from items: the compound panel, and the recipes of the enlarged view.

#include "core/util/notification_center.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/mission_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/framework/mission_base.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

// These are text ids for the two refusals and the prompt: ShowTop gets them as they are, and
// RestLanguage uses the prompt for the panel's instructions as well.
constexpr char kPlacesAreFull[] = "584";
constexpr char kChooseTheParts[] = "585";
constexpr char kPartsDoNotFit[] = "586";
constexpr char kCombinedKeyPrefix[] = "Combine_";
constexpr int kPlaces = 2;
constexpr float kPlaceFadeSeconds = 0.5f;

// Callers use the result unchecked, so the host's node and both places must have a child called
// "icon".
Image* IconOf(const Node* place) {
    return place->Find<Image>("icon");
}

/// Logs the first name that the bag table lacks.
bool AreKnownItems(const Strings& names) {
    const auto unknown =
        std::ranges::find_if(names, [](const std::string& name) { return !GameDataManager::GetItemInfo(name); });
    if (unknown != names.end()) LogError("===没有此道具:{}", *unknown);
    return unknown == names.end();
}

}  // namespace

void CSInfo::Describe(Type<CSInfo>& type) {
    type.Field<&CSInfo::m_Part1Name>()
        .Field<&CSInfo::m_Destroy1>()
        .Field<&CSInfo::m_Part2Name>()
        .Field<&CSInfo::m_Destroy2>()
        .Field<&CSInfo::m_CombiName>();
}

void Window_Bag::RestLanguage() {
    Extension::SetText(m_compoundBtnText, "588");
    Extension::SetText(m_CCompleteText, "202");
    Extension::SetText(m_CCompleteInstruct, "587");
    Extension::SetText(m_CompoundInstructions, kChooseTheParts);
}

// m_AddCompound gets one vacant entry for each part the host needs, and its length decides whether
// the lower place shows. Two parts give {"", ""} and both places; one part gives {""} and the
// upper place alone.
void Window_Bag::OpenCompound(const ItemInfo& host) {
    ClearParts();
    m_AddCompound.assign(host.m_SecondaryCompound.size(), "");
    m_isCompound = true;
    m_maskImage->SetActive(true);
    m_compoundObject->SetActive(true);
    Tweens::Scale(m_compoundObject, 1.f, 0.1f);
    IconOf(m_hostCompoundIcon)->SetSprite(host.m_Sprite);
    Extension::Visiable(IconOf(m_hostCompoundIcon));
    Place(0)->SetActive(true);
    Place(1)->SetActive(m_AddCompound.size() > 1);
}

// The panel goes inactive before ClearParts, so ShowPlace picks a duration of zero and the icons
// vanish at once instead of fading.
void Window_Bag::CloseCompound() {
    m_maskImage->SetActive(false);
    m_isCompound = false;
    m_compoundObject->SetActive(false);
    ClearParts();
    CancelUnSelect();
}

// Entries are emptied but the list keeps its length. Both places are cleared even when the host
// needs one part, since the lower may still show a part of the host before.
void Window_Bag::ClearParts() {
    for (std::string& part : m_AddCompound) part.clear();
    for (int i = 0; i < kPlaces; ++i) ShowPlace(i, nullptr);
    for (BagItem* slot : m_ItemList) Extension::InVisiable(slot->m_chooseCompoundItem, false);
}

// Without a part the old sprite stays on the icon, so there is still a picture to fade out. The
// delete button takes touches only while the place is filled.
void Window_Bag::ShowPlace(int index, const ItemInfo* part) {
    const Node* place = Place(index);
    if (part) IconOf(place)->SetSprite(part->m_Sprite);
    for (Image* image : {IconOf(place), place->Find<Image>("deleteIcon")}) {
        Extension::ShowAlpha(image, m_compoundObject->IsActive() ? kPlaceFadeSeconds : 0, part ? 1 : 0);
    }
    place->Find<Image>("deleteButton")->SetTakesTouches(part != nullptr);
}

// A second tap on the selected slot undoes the first: a host closes the panel, a placed part
// leaves its place, anything else is just unselected. A tap on another slot makes a Combi item the
// new host, and offers any other item to ChoosePart.
void Window_Bag::SelectInCompound(BagItem* item) {
    const ItemInfo info = *item->m_Info;
    if (item == m_SelectedItem) {
        if (item->Holds(ItemType::Combi)) return CloseCompound();
        if (Has(m_AddCompound, info.m_ItemName)) DeleteCompoundItem(IndexOf(m_AddCompound, info.m_ItemName));
        return CancelUnSelect();
    }
    if (item->Holds(ItemType::Combi)) {
        CancelUnSelect();
        OpenCompound(info);
        m_LastItemSelect = item;
    } else {
        // False means that the tap was used up: the part was taken back out, or there was no room
        // for it.
        if (!ChoosePart(info)) return;
        CancelUnSelect();
        item->ChooseChooseCompound();
    }
    Select(item);
}

// Tells whether the tapped item should become the selected one. With {"a", ""}, tapping b finds
// the vacancy at 1 and fills the lower place, while tapping a removes it and gives false. With a
// single place there is no such toggle, so any tap while it is filled brings the message that the
// places are full.
bool Window_Bag::ChoosePart(const ItemInfo& part) {
    if (m_AddCompound.empty()) return true;
    if (m_AddCompound.size() > 1 && Has(m_AddCompound, part.m_ItemName)) {
        DeleteCompoundItem(IndexOf(m_AddCompound, part.m_ItemName));
        return false;
    }
    const int free = IndexOf(m_AddCompound, "");
    if (free < 0) {
        ShowTop(kPlacesAreFull);
    } else if (free < kPlaces) {
        m_AddCompound[free] = part.m_ItemName;
        ShowPlace(free, &part);
    }
    return free >= 0;
}

// The index may lie outside the list, as for the lower place of a host with one part; then only
// the sound plays. The stored name is the link to the slot, so the slot is looked up before the
// entry is cleared.
void Window_Bag::DeleteCompoundItem(int index) {
    PlayEffect("TouchButton");
    BagItem* slot = InRange(m_AddCompound, index) ? GetItemByName(m_AddCompound[index]) : nullptr;
    if (!slot) return;
    slot->CancelChooseCompound();
    ShowPlace(index, nullptr);
    m_AddCompound[index].clear();
    CancelUnSelect();
}

// Parts are compared by name and their places don't matter: a host that needs a and b accepts {b,
// a}. With {a, ""} the player is asked to choose, and with {a, c} told that the parts do not fit.
// Being placed is not enough, as each part must still be in the bag.
void Window_Bag::CompoundButton() {
    if (!m_LastItemSelect || !m_LastItemSelect->m_Info) return CloseCompound();
    const ItemInfo& host = *m_LastItemSelect->m_Info;
    const auto isChosen = [this](const std::string& part) { return Has(m_AddCompound, part) && HasItem(part); };
    if (host.m_SecondaryCompound.empty() || !std::ranges::all_of(host.m_SecondaryCompound, isChosen)) {
        PlayEffect("TouchButton");
        return ShowTop(Has(m_AddCompound, "") ? kChooseTheParts : kPartsDoNotFit);
    }
    // The result is looked up before anything plays, because OpenCompoundComplete uses its table
    // row without a check.
    if (AreKnownItems({host.m_compoundName})) PlayCompound(host);
}

// Only shows the joining; the bag changes in CloseCompoundComplete. m_Joined holds a copy of the
// host, which carries the recipe through to that point.
void Window_Bag::PlayCompound(const ItemInfo& host) {
    m_Joined = host;
    SetTopShown(false);  // an earlier refusal
    PlayEffect("Combine0");
    MPanelBase::SetCanClick(true);
    // The icons move from 0 to 1 s, the light grows from 0.5 to 1 s, and the panel shrinks from 1
    // to 1.3 s. The result then opens, and the last callback runs at 1.6 s, after the result's own
    // 0.3 s growth.
    Sequence::Create(this)
        .Insert(0, Tweens::MoveLocal(IconOf(m_hostCompoundIcon), {135, -20}, 1))
        .Insert(0, Tweens::MoveLocal(IconOf(Place(0)), {-190, -105}, 1))
        .Insert(0, Tweens::MoveLocal(IconOf(Place(1)), {-120, 48}, 1))
        .Insert(0.5f, Tweens::Scale(m_compoundLightImage, 2.f, 0.5f))
        .InsertCallback(0.5f, [this] { Spin(m_compoundLightImage); })
        .Insert(1, Tweens::Scale(m_compoundObject, 0.f, 0.3f))
        .AppendCallback([this] { OpenCompoundComplete(); })
        .AppendInterval(0.3f)
        .OnComplete([] {
            MPanelBase::SetCanClick(false);
            // The cast gives null when the current panel is no watcher, which is the ordinary case
            // outside the tutorial.
            auto* watcher = dynamic_cast<CompoundWatcher*>(PanelMgr::Instance().GetCurrentPanel());
            if (watcher && MissionManager::GetNowChapter() == 0) watcher->PickUpCompoundConfirm();
        });
}

void Window_Bag::OpenCompoundComplete() {
    if (!m_Joined) return;
    // PlayCompound moved the three icons, so they go back to their resting points before the panel
    // can open again. The lower one rests at (72, 8), not at the origin.
    IconOf(m_hostCompoundIcon)->GetNode()->SetAnchoredPosition({0, 0});
    IconOf(Place(0))->GetNode()->SetAnchoredPosition({0, 0});
    IconOf(Place(1))->GetNode()->SetAnchoredPosition({72, 8});
    PlayEffect("Combine");
    m_compoundObject->SetActive(false);
    m_compoundCompleteIcon->SetSprite(GameDataManager::GetItemInfo(m_Joined->m_compoundName)->m_Sprite);
    m_compoundCompleteIcon->SetNativeSize();
    m_maskImage->SetActive(false);
    m_compoundOverMaskImage->SetActive(true);
    m_compoundCompleteObject->SetActive(true);
    Tweens::Scale(m_compoundCompleteObject, 1.f, 0.3f);
    // The kill waits until the light has shrunk to nothing, so its spin does not stop in view.
    Tweens::Scale(m_compoundLightImage, 0.f, 0.1f).OnComplete([this] {
        Tweens::Kill(m_compoundLightImage->GetNode());
    });
}

// The growth tween is killed before the scale is set, or it could write over the zero from which
// the next result has to grow.
void Window_Bag::HideCompoundComplete() {
    m_Joined.reset();
    Tweens::Kill(m_compoundCompleteObject);
    m_compoundCompleteObject->SetScale(0);
    m_compoundCompleteObject->SetActive(false);
    m_compoundOverMaskImage->SetActive(false);
}

// Here the parts and the host are really exchanged for the result. HideCompoundComplete empties
// m_Joined, so a second call returns at once and cannot give the result twice; that is also why
// the host is copied first.
void Window_Bag::CloseCompoundComplete() {
    if (!m_Joined) return;
    const ItemInfo host = *m_Joined;
    HideCompoundComplete();
    PlayEffect("TouchButton");
    SaveDo(kCombinedKeyPrefix + host.m_compoundName);
    if (!host.m_ChatId.empty()) Window_Chat::StartChat(host.m_ChatId);
    if (MissionBase* mission = MissionManager::Instance().m_MissionNow) mission->BagItemCompound(host.m_compoundName);
    // Marks and selection are dropped while the slots still hold their items, before the deletions
    // below.
    CloseCompound();
    for (const std::string& part : host.m_SecondaryCompound) DeleteItem(part);
    GetItemId(host.m_compoundName);
    DeleteItem(host.m_ItemName);
    // The host has left the bag, and CompoundButton and Btn_BigIconClick would otherwise still
    // read its slot.
    m_LastItemSelect = nullptr;
    NotificationCenter::Instance().Do(NotificationName::Combi);
}

// Both pairs of names are put in order before comparing, so it makes no difference which item was
// picked first: a recipe of key and box matches box and key. The pointer leads into m_CombiInfos
// and lasts only as long as that list is unchanged.
const CSInfo* Window_Bag::FindCombiInfo(const ItemInfo& last, const ItemInfo& now) const {
    const auto found = std::ranges::find_if(m_CombiInfos, [&](const CSInfo& recipe) {
        return std::minmax(recipe.m_Part1Name, recipe.m_Part2Name) == std::minmax(last.m_ItemName, now.m_ItemName);
    });
    return found == m_CombiInfos.end() ? nullptr : &*found;
}

void Window_Bag::Btn_BigIconClick() {
    BagItem* selected = m_SelectedItem;
    if (!selected || selected->Holds(ItemType::Tip)) return;
    // With no host remembered, the selected item becomes the host and is then looked up together
    // with itself, which matches only a recipe that names it twice. A pair can match once another
    // item is selected.
    if (!m_LastItemSelect || !m_LastItemSelect->m_Info) m_LastItemSelect = selected;
    BagItem* host = m_LastItemSelect;

    const CSInfo* recipe = nullptr;
    if (selected->Holds(ItemType::Combi)) {
        recipe = FindCombiInfo(*host->m_Info, *selected->m_Info);
    } else if (selected->Holds(ItemType::Split)) {
        const auto found = std::ranges::find(m_SplitInfos, selected->m_Info->m_ItemName, &CSInfo::m_Part1Name);
        if (found != m_SplitInfos.end()) recipe = &*found;
    }
    if (!recipe || recipe->m_CombiName.empty())
        return LogWarning("不存在组合／拆解道具：{}", selected->m_Info->m_ItemName);
    // Every result must be known before anything is removed, so a bad recipe costs the player
    // nothing.
    if (!AreKnownItems(recipe->m_CombiName)) return;

    // A split always uses up its item, whatever m_Destroy1 says.
    if (recipe->m_Part2Name.empty()) {
        RemoveItem(selected);
    } else {
        // The destroy flags belong to the recipe's parts, not to the order of tapping. If part 1
        // is a key to keep and part 2 a box to destroy, with the box selected, first is the host
        // with the key and only the box goes. Host and selected may be one slot, hence the second
        // look at m_Info.
        const auto [first, second] =
            selected->Holds(recipe->m_Part1Name) ? std::pair{selected, host} : std::pair{host, selected};
        if (recipe->m_Destroy1) RemoveItem(first);
        if (recipe->m_Destroy2 && second->m_Info) RemoveItem(second);
    }
    std::vector<BagItem*> results;
    for (const std::string& name : recipe->m_CombiName) results.push_back(GetItemId(name));
    SaveDo(kCombinedKeyPrefix + recipe->m_CombiName.front());
    CloseBig();
    Select(results.front());
}

}  // namespace Hollowmere
