#pragma once

#include "engine/ui/image.h"
#include "game/chapters/ch2/gem_boards.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The garden door: two boards of gems, four by four. Tapping a row of the left board and then another swaps them, as
/// columns of the right board do; the slide button then pushes the boards together, and they hold when every place
/// shows a gem on one of them. The rules are `GemBoards`.
class M2SPWRDoorLock : public LockBase {
public:
    static void Describe(Type<M2SPWRDoorLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// A skip shows the left board full of gems where the boards meet.
    void LockOpen() override;
    /// Back to the start, unless a swap or a slide is under way.
    void LockReset() override;

    /// Slides the boards together, and back apart unless they hold.
    void OnClickMove();

    GemBoards Board() const;
    bool IsComplete() const { return Board().IsComplete(); }

private:
    void CloseInit() override;
    void InitGem();
    void SetChoose(int index);
    void InitChoose();
    void ChangeAction(int line);
    void SetBusy(bool busy);

    std::vector<int> m_MyKey, m_InitKey;  ///< the left board's cells, then the right's; 1 shows a gem
    std::vector<Image*> m_GemImage;
    int m_MaxCount = GemBoards::kCells;
    int m_Row = GemBoards::kSide;
    std::vector<Image*> m_ChooseImage;  ///< the left board's row marker, the right board's column marker
    int m_ChooseIndex = -1, m_ChooseType = -1;
    std::vector<Node*> m_bgMoveTrans;  ///< the left board, the right board, where they meet
    std::vector<Vec2> m_bgMovePoint;
    bool m_IsBusy = false;
};

}  // namespace Hollowmere
