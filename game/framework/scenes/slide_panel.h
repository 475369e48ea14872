#pragma once

#include "game/framework/panel_base.h"

namespace Engine {
class ScrollView;
}

namespace Hollowmere {

class CorridorScrollView;
class OperationItem;

/// A room wider than the stage, which scrolls sideways and remembers how far.
class MSlidePanelBase : public MPanelBase {
public:
    static void Describe(Type<MSlidePanelBase>& type);

    void Open() override;
    void Close() override;
    /// x runs from 0 at the left end to 1 at the right.
    void OnValueChanged(Vec2 position);
    /// Glides half a screen to the right (1) or the left (-1), as far as the room goes.
    void SlideBy(int direction);

    OperationItem* m_handeItem = nullptr;  ///< completed by the first scroll
    CorridorScrollView* m_ScrollRect = nullptr;
    /// Shown at the screen's edges while more of the room lies that way.
    Node* m_LeftCue = nullptr;
    Node* m_RightCue = nullptr;

private:
    Node* Content() const;
    void ShowCues() const;
};

/// Follows a sliding room's scroll view: moves the foreground a little faster, and tells the room.
class CorridorScrollView : public GameBase {
public:
    static void Describe(Type<CorridorScrollView>& type);

    void OnLoaded() override;
    void OnValueChanged(Vec2 position);

    ScrollView* scrollRect = nullptr;
    Node* m_FgGroup = nullptr;
    MSlidePanelBase* m_Base = nullptr;
};

}  // namespace Hollowmere
