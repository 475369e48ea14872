#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/flow/pop_stack.h"

namespace Hollowmere {

/// Shows a chapter's close-ups in a frame over the dimmed and zoomed scene, and creates those of bag items.
class PopMgr {
public:
    /// Seconds that the scene takes to zoom in and to return.
    static constexpr float m_PanelMoveTimes = 0.7f;

    static PopMgr& Instance();

    /// A pop-up that refuses to show leaves everything as it was.
    void OpenPop(PopBase* popBase);
    void ClosePop(PopBase* popBase);
    /// Closes the top pop-up, if `IsClosePop` allows it.
    void ClosePop();
    /// False, with a remark that says why, while the tutorial needs the top pop-up to stay open.
    bool IsClosePop() const;
    void CloseAllPop();
    /// Destroys the open pop-ups without closing them.
    void ClearAll();
    /// Null when none is open.
    PopBase* GetTopPop() const { return m_OpenedPops.Top(); }

    /// Creates and opens the close-up of that template name from the current chapter.
    void OpenBagPop(std::string_view BagPopName);
    void DestroyBagPop(std::string_view Name);

    /// Dims the scene and pops the layer in; with `MaskEnable`, frames an area of that size.
    void ShowPops(bool MaskEnable, Vec2 Size);
    void HidePopMask();
    /// Where the frame of the open close-up stands on the canvas once it has grown to its size; none while no close-up
    /// shows a frame.
    std::optional<Rect> FrameBounds() const;
    /// Zooms a layer toward the quarter of the stage that the pointer is in.
    void ScaleMoveAction(Node* panelParent);
    /// Snaps the panel layer back at once.
    void InitScaleAction(Node* panelParent = nullptr);
    /// Moves the panel layer back over `m_PanelMoveTimes`.
    void ReturnScene();

private:
    bool HasFramedPop() const;
    void SetFrame(bool isShown, Vec2 size) const;
    void ZoomTo(Node* layer, Vec2 position, float scale);

    PopStack m_OpenedPops;
    Tween m_Zoom;
};

}  // namespace Hollowmere
