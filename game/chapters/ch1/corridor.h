#pragma once

#include "game/framework/scenes/slide_panel.h"

namespace Hollowmere {

/// The long corridor with its failing lights. Its lift is the way into the chapter's second part.
class M1CCorridorPanel : public MSlidePanelBase {
public:
    static void Describe(Type<M1CCorridorPanel>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    /// Under a close-up, the prompt to slide waves at a lower rate.
    void OnUpdate() override;
    /// The hook only answers to a close-up opening or closing, which runs frames anyway.
    double SecondsUntilDue() const override;
    /// The first time, by way of the cut scene.
    void InP2();
    void CGEnd();
    void InBooksBase();

    std::vector<Image*> m_LightImage;
    Node* m_CgAnim = nullptr;  ///< left showing; the scene data hides it again
    PanelBase* m_BooksBase = nullptr;

private:
    /// Either the middle light burns, or the outer two.
    void Flicker(bool isMiddleLit) const;
};

}  // namespace Hollowmere
