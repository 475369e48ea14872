#pragma once

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// Shows a mark at each end of an upright list beyond which there is more to scroll to. A mark that is tapped
/// (`ShowAbove`, `ShowBelow`) scrolls the list most of a view that way.
class OverflowMarks : public Component {
public:
    static void Describe(Type<OverflowMarks>& type);

    void Check(DataCheck& check) const override;

    void ShowAbove() { Scroll(-1); }
    void ShowBelow() { Scroll(1); }

protected:
    void OnUpdate() override;
    double SecondsUntilDue() const override;

private:
    void Scroll(float direction);

    /// Whether each mark should show: content hidden above, below.
    std::pair<bool, bool> Wanted() const;

    Node* m_View = nullptr;
    Node* m_Content = nullptr;
    Node* m_Above = nullptr;
    Node* m_Below = nullptr;
};

}  // namespace Hollowmere
