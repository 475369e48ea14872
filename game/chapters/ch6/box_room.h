#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

class LockHuaRongDaoGame;

/// Keeps the box room as the dummy's way out left it. The board forgets its pieces whenever the chapter is set up, so
/// as it opens each trunk, chest and hatbox is saved where it stands, and once solved it is set there again the first
/// time the close-up is shown after a reload.
class C6BoxRoomStay : public GameBase {
public:
    static void Describe(Type<C6BoxRoomStay>& type);

    void OnCreate() override;
    /// Saves the pieces' cells. The lock calls it as it opens.
    void Keep() const;

    LockHuaRongDaoGame* m_Lock = nullptr;

private:
    std::string Key() const;
};

}  // namespace Hollowmere
