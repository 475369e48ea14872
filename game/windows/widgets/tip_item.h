#pragma once

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "game/framework/game_base.h"

namespace Engine {
class Button;
}

namespace Hollowmere {

/// An entry with a picture, a name and perhaps a price in gold.
class TipItem : public Component {
public:
    static void Describe(Type<TipItem>& type);

    void InitTip(const SpriteRef& sprite, std::string_view NameID);
    void InitTip(const SpriteRef& sprite, std::string_view NameID, int Num);
    void RefershName();
    /// Hides the price.
    void UnLockTip() { ShowPrice(false); }

    void Check(DataCheck& check) const override;

    Image* m_Image = nullptr;
    Node* m_GoldBg = nullptr;
    Text* m_ConsumeText = nullptr;
    Text* m_NameText = nullptr;
    Button* m_Button = nullptr;
    std::string m_NameID;

private:
    void ShowPrice(bool isShown);
};

}  // namespace Hollowmere
