#pragma once

#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// The lantern frame's colours as they stand, with the presses that change them, for a search of the frame's rules: a
/// move presses button 0 to 6; solved when every lamp has its colour in `key`.
struct LanternBoard {
    using Move = int;
    std::vector<Move> Moves() const;
    void Play(Move button);
    bool IsSolved() const { return colours == key; }
    /// Presses that take these colours to the key, searched from both ends at once: the frame has about a
    /// million colourings within reach, too many for a search from one end, and each press undoes itself, so a way
    /// back from the key is a way there. Nothing when the key cannot be reached.
    std::optional<std::vector<Move>> Solve() const;
    bool operator<(const LanternBoard& other) const { return colours < other.colours; }

    std::vector<int> colours, key;
    const std::vector<CustomArrays>* lists = nullptr;
};

/// The fair's lantern frame: nineteen lamps in three colours, seven of them buttons. A press recolours the button's
/// lamps by the button's own colour: a lamp of that colour stays, any other takes the third colour, so that a second
/// press undoes the first. The frame starts scrambled from its solved colours by presses, and opens once every lamp
/// is back. Each lamp has a second copy on the fair's panel; both show their colour number in a child "Text".
class M7GFChangeColorLock : public LockBase {
public:
    enum ColorType { ColorTypeBlue = 0, ColorTypeRed = 1, ColorTypeWhite = 2 };
    static constexpr float kFadeSeconds = 0.3f;

    static void Describe(Type<M7GFChangeColorLock>& type);

    /// What a lamp of colour `cell` becomes when a button of colour `button` is pressed.
    static int SetColor(int button, int cell) { return button == cell ? cell : 3 - button - cell; }
    /// One press of button `button` on the colours `key`.
    static void ChangeKey(std::vector<int>& key, const std::vector<CustomArrays>& lists, int button);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int button) override;
    /// A skip lights every lamp in its solved colour.
    void LockOpen() override;
    /// Ends a press where it stands and goes back to the scramble.
    void LockReset() override;

    bool IsAction() const { return m_IsAction; }
    /// The colours as they stand, and the presses that change them.
    LanternBoard Board() const { return {m_MyKey, m_Key, &m_MoveArray}; }

    std::vector<CustomArrays> m_MoveArray;
    std::vector<Image*> m_ColorImage, m_MainColorImage;
    std::vector<SpriteRef> m_ColorSprite, m_ColorButtonSprite;
    std::vector<int> m_Key, m_MoveIndex, m_MyKey;

protected:
    void CloseInit() override;

private:
    void InitKey();
    bool IsButton(int cell) const;
    void ShowCell(int cell);
    void ShowImage();
    void EndPress();

    std::vector<int> m_InitKey;
    bool m_IsAction = false;
};

}  // namespace Hollowmere
