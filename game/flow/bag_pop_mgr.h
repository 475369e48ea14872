#pragma once

#include "game/flow/pop_stack.h"

namespace Hollowmere {

/// Shows the pop-ups marked `m_IsBagPop`: on a layer of their own, with no frame or dimming, behind short fades.
class BagPopMgr {
public:
    static BagPopMgr& Instance();

    void OpenBagPop(PopBase* popBase);
    void ShowPops(PopBase* popBase);
    void ClosePop(PopBase* popBase);
    /// Closes the top one.
    void ClosePop();
    /// With no fade.
    void CloseAllPop();
    /// These two destroy without closing.
    void ClearAll();
    void DestroyBagPop(std::string_view Name);
    /// These pop-ups dim nothing, so there is nothing to undo.
    void HidePopMask() {}
    /// Null when none is open.
    PopBase* GetTopPop() const { return m_OpenedPops.Top(); }

private:
    void Reveal(PopBase* popBase);

    PopStack m_OpenedPops;
};

}  // namespace Hollowmere
