/*
 * Holds references that turn null when a pop-up is destroyed, and has its readers go through All,
 * which leaves those out.
 */
#include "game/flow/pop_stack.h"

#include "game/framework/pop_base.h"

namespace Hollowmere {

std::vector<PopBase*> PopStack::All() const {
    std::vector<PopBase*> pops;
    for (PopBase* pop : m_Pops) {
        if (pop) pops.push_back(pop);
    }
    return pops;
}

PopBase* PopStack::Top() const {
    const std::vector<PopBase*> pops = All();
    return pops.empty() ? nullptr : pops.back();
}

PopBase* PopStack::Find(std::string_view name) const {
    for (PopBase* pop : All()) {
        if (pop->Name() == name) return pop;
    }
    return nullptr;
}

// Does not check for a namesake; the caller must look with Find first.
void PopStack::Push(PopBase* pop) {
    m_Pops.emplace_back(pop);
}

void PopStack::Remove(const PopBase* pop) {
    std::erase_if(m_Pops, [pop](const PopBase* entry) { return !entry || entry == pop; });
}

void PopStack::CloseAll() {
    // All returns a separate list, so a Close that calls Remove does not disturb the loop.
    for (PopBase* pop : All()) pop->Close();
    m_Pops.clear();
}

void PopStack::DestroyAll() {
    for (PopBase* pop : All()) Destroy(pop->GetNode());
    m_Pops.clear();
}

}  // namespace Hollowmere
