#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// A component that has a say in how its node is drawn and touched.
class Visual : public Component {
public:
    enum class Role { Graphic, Outline, Canvas, Group, RectMask, Mask };

    Role GetRole() const { return m_Role; }

    void OnEnable() override { Redraw(); }
    void OnDisable() override;

protected:
    explicit Visual(Role role) : m_Role(role) {}

    /// Asks for a new picture, unless the node is hidden.
    void Redraw() const;
    /// Assigns, and redraws if that changed anything.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Redraw();
        return true;
    }

private:
    Role m_Role;
};

}  // namespace Engine
