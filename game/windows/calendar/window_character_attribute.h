#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/windows/window_base.h"

namespace Engine {
class AnimationPlayer;
}

namespace Hollowmere {

/// The doctor's four attributes, and the doctor herself, who has something to say when tapped.
class Window_CharacterAttribute : public Window<Window_CharacterAttribute, WindowName::Window_CharacterAttributes> {
public:
    static void Describe(Type<Window_CharacterAttribute>& type);

    void Open() override;
    /// It hides only when its animation has ended.
    void Close() override;
    void Check(DataCheck& check) const override;

private:
    void OpenEnd();
    void CloseEnd();
    void OnClickPlayer();
    void CloseChat();

    std::vector<Text*> m_AttributeText;
    Node* m_CloseButton = nullptr;
    Strings m_ChatId{"Z_007", "Z_008", "Z_009", "Z_010", "Z_011", "Z_012"};
    AnimationPlayer* m_Animator = nullptr;
    Image* m_ChatBg = nullptr;
    Text* m_ChatText = nullptr;
    Tween m_ChatSeq;
};

}  // namespace Hollowmere
