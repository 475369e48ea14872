#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// Fills its node's text from a language id, whenever it is shown and after each change of language.
class SetTextId : public Component {
public:
    static void Describe(Type<SetTextId>& type);

    void RestText();
    void OnEnable() override { RestText(); }

    /// While this is empty the text is left alone.
    std::string textId;

protected:
    virtual std::string LookUp() const;
};

/// The same for a text in which ideographic spaces are written as escapes.
class SetTextIdEscape : public SetTextId {
protected:
    std::string LookUp() const override;
};

}  // namespace Hollowmere
