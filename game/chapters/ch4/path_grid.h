#pragma once

#include <array>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Six colours, each with two end cells, joined by paths drawn through neighbouring cells of a grid. A path drawn
/// across another colour's path cuts that one short. Cells count along a row of `width` cells, then down.
struct ColourPaths {
    static constexpr int kColours = 6;

    /// The cell's neighbours inside the grid, in the order that a drawn step looks for them.
    static std::vector<int> Neighbours(int cell, int width, int height);

    /// A press: on an end cell, that colour starts afresh from it; on a path, the stroke goes on from there.
    void Press(int cell);
    /// The pointer reached a cell. True when it joined a pair and every pair is joined.
    bool Enter(int cell);
    void Release();
    void Clear(int colour);
    /// Cuts a path back at `cell`, with it or after it; to its start where the cell is not on it.
    void Cut(int colour, int cell, bool withCell);
    bool IsConnected() const;
    bool IsDrawing() const { return isDown; }

    int width = 0, height = 0;
    std::vector<int> ends;  ///< the colour whose end a cell is, else 0
    std::vector<int> key;   ///< the colour whose path holds a cell, else 0
    std::array<std::vector<int>, kColours> paths;
    std::array<int, kColours> startEnd{-1, -1, -1, -1, -1, -1};
    int last = -1;
    int colour = -1;  ///< of the stroke; 0 or -1 draws nothing
    bool isDown = false;
};

/// One cell of a grid, which knows its neighbours.
class M4LockMoveBlank : public GameBase {
public:
    static void Describe(Type<M4LockMoveBlank>& type);

    void InitGrid(int SetIndex, int SetRow, int SetColumn);
    /// Adds the cell's neighbours to `m_AdjacentIndex`, which it does not empty first.
    void ResetInfo();

    int m_Index = 0;
    int m_Row = 0;     ///< cells in a row
    int m_Column = 0;  ///< rows
    std::vector<int> m_AdjacentIndex;
};

class PathGridLock;

/// A cell of a path grid, which reports presses and the pointer coming over it to its lock.
class PathGridButton : public M4LockMoveBlank, public PointerDownHandler, public PointerEnterHandler {
public:
    static void Describe(Type<PathGridButton>& type);

    void Init(PathGridLock* lock) { m_Lock = lock; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    PathGridLock* m_Lock = nullptr;
    int m_BlankType = 0;  ///< the colour whose end this is, else 0
};

/// A cell of the chapter's path grid.
class M4LimitButton : public PathGridButton {
public:
    static void Describe(Type<M4LimitButton>& type);
};

/// A drawn segment of a path.
class M4APSPLimitLine : public GameBase {
public:
    static void Describe(Type<M4APSPLimitLine>& type);

    Image* m_image = nullptr;
};

/// Pairs of coloured ends on a grid of cells, joined by paths dragged from end to end: the cells, the strokes, and
/// the drawing of each path's segments and of the cells it fills. What opens it is the lock's own.
class PathGridLock : public LockBase {
public:
    static void Describe(Type<PathGridLock>& type);

    void OnUpdate() override;
    /// Only while a stroke is being drawn.
    double SecondsUntilDue() const override;
    /// Clears every path. The tap count and its sound stay as they were.
    void LockReset() override;

    void KeyDown(int cell);
    void KeyEnter(int cell);

    const ColourPaths& Paths() const { return m_Paths; }
    /// The segments drawn for a colour, from 1.
    int Segments(int colour) const { return static_cast<int>(m_Lines[colour - 1].size()); }

    int m_Row = 0, m_Column = 0;
    std::vector<Color> m_ItemColor;
    std::vector<SpriteRef> m_Sprites;
    Image* m_LineObject = nullptr;
    Node* m_Parent = nullptr;
    Image* m_BlockImage = nullptr;
    Node* m_BlockParent = nullptr;
    Node* m_HeadBlockTrans = nullptr;

protected:
    /// What every grid's data needs: its size, a cell for each trigger and the templates.
    void CheckGrid(DataCheck& check) const;
    /// After the base set-up: each cell learns its place and neighbours and gets its hidden fill, and each colour's
    /// end cells, by colour from 1, get an end marker with that colour's sprite (`m_Heads`, in order).
    void SetUpGrid(const std::vector<const std::vector<int>*>& ends);
    Image* Copy(const Image* original, Node* parent, int cell) const;
    /// A segment from `from` toward `to`, in that colour.
    Node* Segment(int colour, int from, int to) const;
    /// Draws every path's segments and fills the cells it holds.
    virtual void Redraw();
    /// Whether the stroke that has just entered a cell opens the lock; `isEveryPairJoined` when it joined a pair and
    /// every pair is joined.
    virtual bool IsOpenedByStroke(bool isEveryPairJoined) const = 0;

    ColourPaths m_Paths;
    std::vector<Image*> m_BlockOrange;  ///< the fill of each cell
    std::vector<Image*> m_Heads;        ///< the end markers, two a colour
    std::array<std::vector<Node*>, ColourPaths::kColours> m_Lines;

private:
    std::vector<PathGridButton*> m_LimitButton;
};

/// The path grid: six pairs of coloured ends, joined by dragging paths from end to end. It opens once every pair is
/// joined, whether or not every cell is used.
class M4LockDragNoCross : public PathGridLock {
public:
    static void Describe(Type<M4LockDragNoCross>& type);

    void Check(DataCheck& check) const override;
    void LockOpen() override;

    std::vector<int> InitPointRed, InitPointOrange, InitPointGreen, InitPointYellow, InitPointLblue, InitPointGrey;
    std::vector<int> m_LineRedKey, m_LineOrangeKey, m_LineGreenKey, m_LineYellowKey, m_LineBlueKey, m_LineGreyKey;

private:
    void CloseInit() override;
    bool IsOpenedByStroke(bool isEveryPairJoined) const override { return isEveryPairJoined; }
    std::array<const std::vector<int>*, ColourPaths::kColours> Ends() const;
    std::array<const std::vector<int>*, ColourPaths::kColours> Solutions() const;

    std::vector<Node*> m_SkipLines;
};

}  // namespace Hollowmere
