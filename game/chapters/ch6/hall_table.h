#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The hall table's close-up: a tap on the mirror turns its shadow to the next of three pictures, and saves the one
/// that was showing for the rest of the chapter to read.
class M6DFDeskPop : public BagPopBase {
public:
    static void Describe(Type<M6DFDeskPop>& type);

    static constexpr int kShadows = 3;

    void Check(DataCheck& check) const override;
    void TouchMirror();

    int Shown() const { return index; }

private:
    Image* m_ShadowImage = nullptr;
    std::vector<SpriteRef> m_ShadowSprite;
    int index = 0;
};

}  // namespace Hollowmere
