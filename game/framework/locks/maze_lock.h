#pragma once

#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Engine {
class SceneValue;
}

namespace Hollowmere {

/// A maze's cell. In scene data it may be the initials of its open sides, such as "DR".
struct MazePointInfo {
    static void Describe(Type<MazePointInfo>& type);

    Rules::Maze::Sides m_CanMove{};  ///< up, down, left, right
};
void Read(const SceneValue& value, MazePointInfo& out);

/// A marker that triggers 0 to 3 walk up, down, left and right. It may have to be put in from the bag first.
class LockMazeBase : public LockBase {
public:
    static void Describe(Type<LockMazeBase>& type);

    /// A lock that plays its own game on this grid overrides it, and calls `CheckGrid` alone.
    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    void Btn_SetItem();

    Rules::Maze Maze() const;
    Rules::MazeWalk Board() const { return {Maze(), m_NowIndex, m_FinishIndex}; }
    Vec2 PlaceOf(int cell) const;

    Image* m_ItemImage = nullptr;  ///< the marker
    std::vector<MazePointInfo> m_MazeInfos;
    int m_ColDount = 0;
    int m_initIndex = 0, m_FinishIndex = 0;
    Vec2 m_RegionPos{0}, m_OffsetDis{0};
    bool m_NeedToSet = false;
    Image* m_SetTrigger = nullptr;
    std::string m_SetItemName;
    std::string m_SetFloatingTextId;  ///< shown as it stands, not looked up

protected:
    /// What set-up, reset and the solved look rely on.
    void CheckGrid(DataCheck& check) const;
    void OpenInit() override;
    void CloseInit() override;
    /// At once.
    void PutMarker(int cell);

    Node* m_ItemTrans = nullptr;
    int m_NowIndex = 0;

private:
    std::string PlacedKey() const { return m_OpreationName + "SetItem"; }
};

}  // namespace Hollowmere
