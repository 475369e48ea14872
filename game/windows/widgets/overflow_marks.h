#pragma once

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// Shows a mark at each end of an upright list beyond which there is more to scroll to.
class OverflowMarks : public Component {
public:
    static void Describe(Type<OverflowMarks>& type);

    void Check(DataCheck& check) const override;

protected:
    void OnUpdate() override;

private:
    Node* m_View = nullptr;
    Node* m_Content = nullptr;
    Node* m_Above = nullptr;
    Node* m_Below = nullptr;
};

}  // namespace Hollowmere
