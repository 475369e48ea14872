#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/lights_lock.h"

namespace Hollowmere {

/// Tiles that slots flip: putting an inlay in a slot flips the slot's tiles, and taking it out flips them back.
struct InlayDoor {
    using Move = int;  ///< a slot, filled or emptied

    std::vector<Move> Moves() const;
    void Play(Move slot);
    bool IsSolved() const { return tiles == goal; }
    /// The fewest slots to fill, with no more than `inlays` filled at once.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const InlayDoor&) const = default;

    std::vector<int> tiles, goal;         ///< 1 is lit
    std::vector<std::vector<int>> flips;  ///< the tiles of each slot
    std::vector<bool> filled;
    int inlays = 0;
};

/// The secret house's door: inlays from a tray fly into its fifteen slots and back, and each one that goes in or
/// comes out flips its slot's tiles over. It opens when the tiles show the target. The start is dealt from the target
/// by flipping two slots of each group of five.
class C4SHSecretDoorLock : public LockBase {
public:
    static constexpr int kSlots = 15;
    static constexpr int kGroup = 5;

    static void Describe(Type<C4SHSecretDoorLock>& type);

    void Check(DataCheck& check) const override;
    /// Chooses the inlay in the tray, or puts it back when it was chosen.
    void OnClickInlay(int index);
    /// A slot: takes its inlay out, or puts the chosen one in.
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    void LockReset() override;

    /// The tiles and slots as they stand.
    InlayDoor Board() const;
    /// Every start that the deal can draw, from the target.
    std::vector<std::pair<std::string, InlayDoor>> Deals() const;
    const std::vector<int>& Tiles() const { return m_MyKey; }
    int Chosen() const { return m_ChooseIndex; }
    int InlayIn(int slot) const { return m_ChooseInlayIndex.at(slot); }

    std::vector<Image*> m_InlayImage;  ///< each with "gear" and "light"
    std::vector<Image*> m_ChunkImage;  ///< each with "bg", shown when lit
    std::vector<ToggleLightInfo> m_meterBoxInfo;
    std::vector<int> m_Key;
    Node* m_InlayParent = nullptr;

private:
    void OpenInit() override;
    void CloseInit() override;
    void FlipTiles(std::vector<int>& tiles, int slot) const;
    void ShowPattern() const;
    void RefreshLights() const;
    void PutIn(int slot, int inlay);
    void TakeOut(int slot, int inlay);
    /// Flies a copy of `from` to where `to` lies, then runs `landed`.
    void Fly(const Image* from, const Node* to, Action landed);
    void Overturn(int slot);
    void StopFlight();

    std::vector<int> m_MyKey, m_InitKey;
    std::vector<int> m_ChooseInlayIndex;
    int m_ChooseIndex = -1;
    Node* m_Flying = nullptr;
    Sequence m_Flight;
};

}  // namespace Hollowmere
