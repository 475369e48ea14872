#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/path_grid.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

class C6LockDragNoCross;

/// A hole of the embroidery frame, which reports presses and the pointer coming over it.
class C6LimitButton : public M4LockMoveBlank, public PointerDownHandler, public PointerEnterHandler {
public:
    static void Describe(Type<C6LimitButton>& type);

    void Init(C6LockDragNoCross* lock) { m_Lock = lock; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    C6LockDragNoCross* m_Lock = nullptr;
    int m_BlankType = 0;  ///< the colour whose end this is, else 0
};

/// The embroidery frame: pairs of thread ends joined by threads drawn through neighbouring holes, a thread drawn
/// across another cutting that one short. It opens once every pair is joined and no hole is left empty. Of its three
/// layouts the third is played.
class C6LockDragNoCross : public LockBase {
public:
    static void Describe(Type<C6LockDragNoCross>& type);

    void Check(DataCheck& check) const override;
    void OnUpdate() override;
    /// Skipped, the answer's threads replace whatever was drawn.
    void LockOpen() override;
    /// Clears every thread; the tap count and its sound stay as they were.
    void LockReset() override;

    void KeyDown(int cell);
    void KeyEnter(int cell);

    const ColourPaths& Paths() const { return m_Paths; }
    int Colours() const { return static_cast<int>(m_InitPoint3.size()); }
    /// Both of the colour's ends (from 1) on its thread.
    bool IsJoined(int colour) const;
    bool IsConnect() const;
    /// The segments drawn for a colour, from 1.
    int Segments(int colour) const { return static_cast<int>(m_Lines[colour - 1].size()); }

private:
    void CloseInit() override;
    Image* Copy(const Image* original, Node* parent, int cell) const;
    Node* CloneLine(int colour, int from, int to) const;
    void Redraw();

    int m_Row = 0, m_Column = 0;
    std::vector<CustomArrays> m_InitPoint1, m_InitPoint2, m_InitPoint3, m_LineKey1, m_LineKey2, m_LineKey3;
    std::vector<SpriteRef> m_Sprites, m_LightSprites;
    std::vector<Color> m_ItemColor;
    Image* m_LineObject = nullptr;
    Node* m_Parent = nullptr;
    Image* m_BlockImage = nullptr;
    Node* m_BlockParent = nullptr;
    Node* m_HeadBlockTrans = nullptr;

    ColourPaths m_Paths;
    std::vector<C6LimitButton*> m_LimitButton;
    std::vector<Image*> m_BlockOrange;  ///< the fill of each hole
    std::vector<Image*> m_HeadImage;    ///< two a colour
    std::vector<std::vector<Node*>> m_Lines;
};

}  // namespace Hollowmere
