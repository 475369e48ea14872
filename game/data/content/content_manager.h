#pragma once

#include <string_view>

#include "core/io/json_fields.h"
#include "engine/global.h"
#include "engine/scene/node.h"
#include "game/data/table.h"

namespace Hollowmere {

/// Makes the top-level node of a content manager, with a number after its name when that is taken.
Node* MakeManagerNode(std::string_view className, bool replacesLostOne);

/// The keeper of one kind of content: a component alone on a node named `T::kName`, made at first use.
template <class T>
class ContentManager : public Component {
public:
    static T& Instance() {
        Slot& slot = Global<Slot>();
        if (!slot.m_Instance) {
            slot.m_Instance = MakeManagerNode(T::kName, slot.wasMade)->template Add<T>();
            slot.wasMade = true;
        }
        return *slot.m_Instance;
    }

private:
    struct Slot {
        Ref<T> m_Instance;
        bool wasMade = false;
    };
};

}  // namespace Hollowmere
