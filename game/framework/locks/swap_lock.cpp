#include "game/framework/locks/swap_lock.h"

#include "engine/base/lists.h"

namespace Hollowmere {
namespace {

constexpr Color kChosen{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPlain{1, 1, 1, 1};

}  // namespace

void SwapLock::Btn_TriggerClick(int place) {
    if (!IsPlayable() || !InRange(m_MyKey, place)) return;
    LockBase::Btn_TriggerClick(place);
    if (m_ChooseIndex < 0) {
        m_ChooseIndex = place;
        PlaceImage(place)->SetColor(kChosen);
        return;
    }
    SwapPlaces(place, m_ChooseIndex);
    PlaceImage(m_ChooseIndex)->SetColor(kPlain);
    UpdateSprite();
    m_ChooseIndex = -1;
    Swapped();
}

void SwapLock::LockReset() {
    if (!IsPlayable() || m_MyKey.empty()) return;
    LockBase::LockReset();
    m_MyKey = m_InitKey;
    ResetPlaces();
    UpdateSprite();
}

void OrderSwapLock::Swapped() {
    if (m_MyKey == m_Key) LockOpen();
}

void OrderSwapLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        m_MyKey = m_Key;
        UpdateSprite();
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
