/*
 * Draws one clue in one of three states, found, tip owned or locked, and decides what a click does
 * in that state. Both the drawing and the click read the state afresh from the saved flags, so a
 * purchase saves its flag and then redraws. The picture arrives later, and a refresh counter
 * decides whether it is still wanted.
 */
#include "game/windows/dossier/clue_item.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/clue_manager.h"
#include "game/data/mission_name.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {
namespace {

// Black at 80 of 255, about 31 percent opaque.
constexpr Color kNotFound = Color::FromBytes(0, 0, 0, 80);

}  // namespace

REGISTER_COMPONENT(ClueItem);

void ClueItem::Describe(Type<ClueItem>& type) {
    type.Field<&ClueItem::m_TitleText>()
        .Field<&ClueItem::m_MagnifyingGlassImage>()
        .Field<&ClueItem::m_LockImage>()
        .Field<&ClueItem::m_ItemBgImage>()
        .Field<&ClueItem::m_ClueImage>()
        .Field<&ClueItem::m_LockImageObj>()
        .Operation("OnClickBuy", &ClueItem::OnClickBuy);
}

void ClueItem::Check(DataCheck& check) const {
    // UpdateClueInfo uses the parts without testing them for null.
    check.Require(
        m_TitleText && m_MagnifyingGlassImage && m_LockImage && m_ItemBgImage && m_ClueImage && m_LockImageObj,
        "needs all of its parts");
}

void ClueItem::Init(const ClueInfo& info, ClueAction showTip, ClueAction showClue) {
    // The address is kept and not a copy, so the clue's data must outlive this item or its next
    // Init.
    m_info = &info;
    m_callback = std::move(showTip);
    m_callback2 = std::move(showClue);
    UpdateClueInfo();
}

void ClueItem::UpdateClueInfo() {
    const bool isFound = DataMgr::IsDo(m_info->CompleteName);
    const bool hasTip = DataMgr::IsDo(m_info->UnlockName);
    m_TitleText->SetText(ClueManager::Instance().GetClueWord(m_info->Name));
    m_TitleText->SetActive(isFound);
    // The glass and the lock exclude each other, and a found clue shows neither, even if its tip
    // was also bought.
    m_MagnifyingGlassImage->SetActive(!isFound && hasTip);
    m_LockImage->SetActive(!isFound && !hasTip);
    m_LockImageObj->SetActive(!isFound);
    m_ItemBgImage->SetAlpha(isFound ? 1 : 0);
    // Entries are reused, and must not keep the outline of another case's clue.
    m_ClueImage->SetSprite(nullptr);
    m_ClueImage->SetColor(isFound ? kClear : kNotFound);
    clueImageName = isFound ? m_info->ImageName : "";
    // Counted before the early return, so a refresh to "not found" also cancels a picture still on
    // its way. If request 1 answers after refresh 2, 1 differs from 2 and the picture is dropped.
    const int request = ++m_Refreshes;
    if (!isFound) return;

    const auto show = [this, request](const SpriteRef& picture) {
        // A request that a later refresh overtook finds its archive unloaded.
        if (request != m_Refreshes || !GetNode()->IsActive()) return;
        if (!picture) return LogError("The clue picture \"{}\" does not exist", clueImageName);
        m_ClueImage->SetSprite(picture);
        // Until this moment a found clue's picture stays at kClear; it remains so if the picture
        // is missing.
        m_ClueImage->SetColor(kWhite);
    };
    AssetBundleManager::Instance().LoadAssetAsync<Sprite>(Guard(show), ChapterTextureArchive(m_info->InSection),
                                                          clueImageName);
}

void ClueItem::OnClickBuy() {
    if (DataMgr::IsDo(m_info->CompleteName)) {
        m_callback2(*m_info);
    } else if (DataMgr::IsDo(m_info->UnlockName)) {
        LogInfo("完成解锁");
        m_callback(*m_info);
    } else if (Window_CW* dialog = Window_CW::OpenWindow()) {
        const auto buy = [this] {
            // A failed payment leaves everything as it was. After a good one the flag is saved
            // first, because UpdateClueInfo reads it to swap the lock for the glass.
            if (!Window_CW::TryPay(m_info->UseGold)) return;
            DataMgr::SaveDo(m_info->UnlockName);
            UpdateClueInfo();
            m_callback(*m_info);
        };
        dialog->BuyClueConfirm(m_info->UseGold, Guard(buy));
    }
}

}  // namespace Hollowmere
