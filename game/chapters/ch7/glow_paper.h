#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The night-glow paper from the peg box, a bag close-up: at every opening its four digits glow with the record
/// chest's code, as the chapter root's chest has drawn it, each at its picture's own size and turned by a whole number
/// of degrees drawn afresh. Outside such a chapter it shows what the scene gives it, and still opens.
///
/// Scene: `m_Image` the four digits' images, `m_Sprite` the pictures of 0 to 9. Each picture carries a bar under its
/// foot, so that a 6 turned round is never read as a 9.
class QNW_7LF_PapperNightBright : public BagPopBase {
public:
    static constexpr int kDigits = 10;
    static constexpr int kFullTurn = 360;

    static void Describe(Type<QNW_7LF_PapperNightBright>& type);

    void Check(DataCheck& check) const override;
    void Open() override;

    std::vector<Image*> m_Image;
    std::vector<SpriteRef> m_Sprite;
};

}  // namespace Hollowmere
