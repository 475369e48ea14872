#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The waste box's lid: tokens in slots joined by paths, each token sliding along a path into a free slot. It opens
/// when slots 1 and 5 hold tokens 2 and 3, and slots 2 and 6 tokens 0 and 1, either way round; the other slots do
/// not matter.
struct WasteBoxBoard {
    struct Move {
        int from = 0, to = 0;
        auto operator<=>(const Move&) const = default;
    };

    /// Each slot's neighbours are written one digit each.
    static std::vector<std::vector<int>> Paths(const std::vector<std::string>& written);
    /// Its neighbours that are free, in the order they are written.
    std::vector<int> FreeNeighbours(int slot) const;
    bool IsSolved() const;
    std::vector<Move> Moves() const;
    void Play(const Move& move) { std::swap(tokens[move.from], tokens[move.to]); }

    auto operator<=>(const WasteBoxBoard&) const = default;

    std::vector<int> tokens;  ///< the token in each slot, -1 for none
    std::vector<std::vector<int>> paths;
};

/// The waste box on the lamp post. Its slots are the triggers, each with a child "move" that marks where the chosen
/// token may go; the token pictures, by token, each have a child "choose". A token with one way to go goes at once;
/// with several it is chosen, and a tap on a marked slot sends it there.
class M3SWasteBoxLock : public LockBase {
public:
    static void Describe(Type<M3SWasteBoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, the tokens stand as `m_Key` has them first.
    void LockOpen() override;
    /// The start arrangement again, a token still sliding included.
    void LockReset() override;

    WasteBoxBoard Board() const { return {m_MyKey, WasteBoxBoard::Paths(m_moveIndex)}; }
    int Chosen() const { return m_ChooseIndex; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void KeyComplete();
    /// Token picture `token`, and its mirror, at rest on slot `slot` with its own picture.
    void PlaceToken(int token, int slot);
    std::vector<Node*> Pictures(int token) const;
    void ChooseItem(int slot);
    void ChooseOther(int slot);
    void CancelChoose();
    void DoMove(int slot);

    std::vector<int> m_MyKey, m_Key;
    std::vector<Node*> m_moveTrigger, m_mainMoveTrigger;
    std::vector<SpriteRef> m_buttonSprite;
    std::vector<std::string> m_moveIndex;

    std::vector<int> m_initKey;
    std::vector<Vec2> m_initPoint;  ///< by token
    int m_ChooseIndex = -1;
    std::vector<int> m_ToMoveIndex;
};

}  // namespace Hollowmere
