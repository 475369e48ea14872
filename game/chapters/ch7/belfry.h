#pragma once

#include <compare>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// A walk over boards: from the walker's board the walker may step onto a board next to it that it has not stood on,
/// and the walk is whole when it has stood on every board and stands on the target.
struct BelfryWalk {
    using Move = int;  ///< the board stepped onto

    /// Whether `board`'s own list has the walker's board, and the walker has not stood on it.
    bool Accepts(int board) const;
    std::vector<Move> Moves() const;
    void Play(Move board);
    bool IsSolved() const;
    /// Every whole walk from here, each as the boards it stands on, this one first.
    std::vector<std::vector<int>> Walks() const;
    /// Whether every board is in the list of each board that it lists.
    static bool IsSymmetric(const std::vector<std::vector<int>>& next);
    auto operator<=>(const BelfryWalk&) const = default;

    std::vector<std::vector<int>> next;
    std::vector<bool> visited;
    int at = 0, target = 0;
};

/// The belfry's walk. Each board is a trigger; a tap on a board next to the walker's that it has not stood on walks
/// it there, and any other tap is refused with a top text. Boards one step away glow. Reaching the ladder before every
/// board has been crossed leaves only the reset.
///
/// Scene: `m_Triggers` the boards (one `Button` each), `m_MoveArrays` each board's neighbours (listed both ways),
/// `m_MyKey` the start board, `m_Key` the ladder's board, `m_MoveTrans` the walker, a sibling of the boards, and per
/// board a light (`m_LightImages`, alpha 0 unless crossed) and a glow (`m_ShowTouch`, alpha 0 unless reachable), both
/// images that take no touches. The walker is put on a board's anchored position, so the boards may be of any size;
/// the plan lays twelve in three rows of four (layouts.h).
class M7MoveLock : public LockBase {
public:
    static constexpr float kStepSeconds = 0.3f;
    static constexpr float kLightSeconds = 0.5f;
    static constexpr float kGlowSeconds = 1;

    static void Describe(Type<M7MoveLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int board) override;
    /// A skip stands the walker on the ladder with every board lit.
    void LockOpen() override;
    /// Back to the start board with only it lit; a step under way is dropped.
    void LockReset() override;

    /// Hides every glow, then fades in those of the boards next to `board` not yet crossed.
    void ShowTouchImage(int board);
    bool IsMoveAll() const;
    BelfryWalk Board() const;
    bool IsWalking() const { return m_IsWalking; }

    int m_MyKey = 0;
    int m_Key = 0;
    int m_InitKey = 0;
    std::vector<CustomArrays> m_MoveArrays;
    Node* m_MoveTrans = nullptr;
    std::vector<Image*> m_LightImages, m_ShowTouch;
    std::vector<bool> m_IsMove;

protected:
    void CloseInit() override;

private:
    void Arrive(int board);
    void StopWalk();
    void StandOn(int board) const;
    void ShowLights() const;
    void HideGlows() const;

    bool m_IsWalking = false;
};

}  // namespace Hollowmere
