#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The clerk's notebook, from the bag: its page holds a rubbing of the square's paving, one picture (`m_KeyImage`) for
/// each tile of the paving lock's answer, read from the lock that the chapter root names. Once the charcoal has been
/// used on it, the page's rubbed area (`m_ContentTrans`) is 240 wide, its height unchanged.
///
/// The scene gives the pictures as `m_KeySprite`, by the tile values, and as many key images as the paving has tiles.
/// Outside a chapter root that names the paving lock the page keeps the pictures of its scene.
class C7GCNotebookPop : public BagPopBase {
public:
    static constexpr float kRubbedWidth = 240;

    static void Describe(Type<C7GCNotebookPop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& itemName) override;
    /// Reads the answer and the charcoal again, for the hotspot that rubs the page.
    void ReadPage();

    std::vector<Image*> m_KeyImage;
    std::vector<SpriteRef> m_KeySprite;
    Node* m_ContentTrans = nullptr;
};

}  // namespace Hollowmere
