#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/data/namespace.h"

namespace Hollowmere {

class PopBase;

/// Open pop-ups in the order they were opened, at most one of each name. A destroyed one counts as absent.
class PopStack {
public:
    std::vector<PopBase*> All() const;
    int Count() const { return static_cast<int>(All().size()); }
    PopBase* Top() const;
    PopBase* Find(std::string_view name) const;

    void Push(PopBase* pop);
    void Remove(const PopBase* pop);
    /// These two leave the stack empty.
    void CloseAll();
    void DestroyAll();

private:
    std::vector<Ref<PopBase>> m_Pops;
};

}  // namespace Hollowmere
