#pragma once

#include "game/framework/panel_base.h"

namespace Hollowmere {

class OperationBase;
class OperationItem;

/// The front room of the garden game. The plant that was watered has grown into a sunflower by the next time the room
/// is entered or left, and the television hisses until its aerial is up.
class M2SproutwarRoom1 : public MPanelBase {
public:
    static void Describe(Type<M2SproutwarRoom1>& type);

    void Open() override;
    void Close() override;

    void ShowSunflower();
    void PlayTVSound();

private:
    OperationBase* m_WaterFertilizerItem = nullptr;
    OperationItem* m_ShowSunflowerItem = nullptr;
};

}  // namespace Hollowmere
