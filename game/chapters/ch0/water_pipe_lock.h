#pragma once

#include "game/chapters/ch0/pipe_grid.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// One tile of the pipe lock; it sits on the tile's trigger.
class QNWBathroomWaterpipeBlock : public Component {
public:
    static void Describe(Type<QNWBathroomWaterpipeBlock>& type);

    void Check(DataCheck& check) const override;
    void Init(const std::vector<Color>& colors);
    void Reset();
    void BlockRotate(int power);
    /// White when dry; else the lock's first colour, or its second when complete.
    void SetBlockColor() const;
    void SetCompleteRotate(int power) const;
    void LightRed() const;
    bool CanRotate() const;
    bool GetLightNumber() const { return false; }

    int m_DirTop = 0, m_DirBottom = 0, m_DirLeft = 0, m_DirRight = 0;  ///< the sides at the start
    Node* m_Trans = nullptr;                                           ///< the pipe's picture
    PipeTile m_Tile;

private:
    void Paint(Color color) const;

    float m_initRotate = 0;
    std::vector<Color> m_color;
};

/// Pipes that turn with each tap, until water from the top left tile fills them all with no open end.
class QNWBathroomWaterpipeLock : public LockBase {
public:
    static void Describe(Type<QNWBathroomWaterpipeLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    void LockOpen() override;
    /// Four turns of a wrench.
    void PlayerSound();
    PipeBoard Board() const;

    int m_MaxKey = 4;                 ///< steps to a full turn of the picture
    std::vector<Color> m_BlockColor;  ///< wet, and complete
    Node* m_CompObject = nullptr;     ///< shown when solved

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void CanConnect();

    std::vector<QNWBathroomWaterpipeBlock*> m_Items;
};

}  // namespace Hollowmere
