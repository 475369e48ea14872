/*
 * Runs a swapping puzzle in which m_MyKey is the present order and m_Key the answer. Set-up picks
 * or takes a start, shows it and keeps a copy for the reset. Taps then choose a tile or swap two,
 * and the orders are compared after each accepted tap. ShowTiles draws both copies of the tiles,
 * so it must follow each change of m_MyKey.
 */
#include "game/chapters/ch7/paving.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr Color kChosen{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPlain{1, 1, 1, 1};

}  // namespace

REGISTER_COMPONENT(M7SConcealedLock);

void M7SConcealedLock::Describe(Type<M7SConcealedLock>& type) {
    using Lock = M7SConcealedLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_chooseImage>()
        .Field<&Lock::m_MainChooseImage>()
        .Field<&Lock::isRandom>();
}

void M7SConcealedLock::Check(DataCheck& check) const {
    const int tiles = Count(m_Key);
    FieldCheck data(check, *this);
    // Looks for two unequal neighbours: 1, 1, 2 passes, while 1, 1, 1 or an empty answer is
    // reported.
    data.That(m_Key, std::ranges::adjacent_find(m_Key, std::ranges::not_equal_to{}) != m_Key.end(),
              "needs two different values or more, or every order would be the answer")
        .Below(m_Key, Count(m_Sprites))
        .Length(m_chooseImage, tiles)
        .Length(m_MainChooseImage, tiles)
        .Length(m_Triggers, tiles);
    if (!isRandom) {
        data.That(m_MyKey, std::ranges::is_permutation(m_MyKey, m_Key),
                  "must hold the answer's values, or the tiles can never be laid in its order");
    }
}

void M7SConcealedLock::OpenInit() {
    ShowTiles(m_Key);
    LockBase::OpenInit();
}

void M7SConcealedLock::CloseInit() {
    chooseIndex = -1;
    if (isRandom) RandomKey();
    ShowTiles(m_MyKey);
    // Copied after the shuffle, so a reset returns to this start and not to the order in the
    // scene.
    m_initKey = m_MyKey;
    LockBase::CloseInit();
}

void M7SConcealedLock::RandomKey() {
    m_MyKey = m_Key;
    // Shuffles again while the result equals the answer; with a single repeated value this would
    // never end, which is why Check asks for two different ones.
    do {
        Random::Shuffle(m_MyKey);
    } while (m_MyKey == m_Key);
}

void M7SConcealedLock::ShowTiles(const std::vector<int>& values) const {
    for (int tile = 0; tile < Count(values); ++tile) {
        m_chooseImage[tile]->SetSprite(m_Sprites[values[tile]]);
        m_MainChooseImage[tile]->SetSprite(m_Sprites[values[tile]]);
    }
}

void M7SConcealedLock::ClearChoice() {
    // With nothing chosen the index is -1, which is out of range, so no trigger is recoloured.
    if (InRange(m_Triggers, chooseIndex)) m_Triggers[chooseIndex]->SetColor(kPlain);
    chooseIndex = -1;
}

void M7SConcealedLock::Btn_TriggerClick(int tile) {
    if (!IsPlayable() || !InRange(m_MyKey, tile)) return;
    LockBase::Btn_TriggerClick(tile);
    if (chooseIndex < 0) {
        chooseIndex = tile;
        m_Triggers[tile]->SetColor(kChosen);
    } else {
        // Kept aside because ClearChoice sets chooseIndex back to -1 before the swap needs it.
        const int chosen = chooseIndex;
        ClearChoice();
        if (chosen != tile) {
            std::swap(m_MyKey[chosen], m_MyKey[tile]);
            ShowTiles(m_MyKey);
        }
    }
    // With the answer 0, 1, 2 and the tiles at 2, 1, 0, tapping the first and then the third tile
    // swaps them and opens the lock here.
    if (m_MyKey == m_Key) LockOpen();
}

void M7SConcealedLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        ClearChoice();
        m_MyKey = m_Key;
        ShowTiles(m_Key);
    }
    LockBase::LockOpen();
}

void M7SConcealedLock::LockReset() {
    // The start is empty until CloseInit has stored one, and there is nothing to go back to before
    // that.
    if (!IsPlayable() || m_initKey.empty()) return;
    ClearChoice();
    m_MyKey = m_initKey;
    ShowTiles(m_MyKey);
    LockBase::LockReset();
}

}  // namespace Hollowmere
