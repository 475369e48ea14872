#pragma once

#include "engine/ui/image.h"
#include "game/chapters/ch1/token_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// A box whose tokens slide, when their place is tapped, to the first empty place beside it.
/// A solved box is not dealt again, so the scene shows the tokens in the target arrangement.
class M1LRoundBoxLock : public LockBase {
public:
    static void Describe(Type<M1LRoundBoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    void LockReset() override;
    void InstallGrimace();

    int GetMoveIndex(int place) const { return m_Board.FreeNeighbour(place); }
    /// Which token object shows that token: the place it started on.
    int GetkeyForIndex(int token) const;
    const TokenBoard& Board() const { return m_Board; }

private:
    void CloseInit() override;
    /// The one or two pictures of a token object.
    std::vector<Node*> Layers(int object) const;
    /// Puts each token object on its own place, with the picture that `tokens` has there.
    void LayOut(const std::vector<int>& tokens);

    TokenBoard m_Board;
    std::vector<int> m_initKey;
    std::vector<Node*> m_moveTrigger, m_mainMoveTrigger;
    std::vector<Vec2> m_initPoint;
    std::vector<SpriteRef> m_buttonSprite;
    std::vector<OperationItem*> m_useOperationItem;
};

}  // namespace Hollowmere
