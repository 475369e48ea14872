#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// Turns a draw list into OpenGL calls.
class ListPainter {
public:
    /// Where the stage is drawn: a part of the window, or of a texture.
    struct Surface {
        GpuTexture* texture = nullptr;
        Viewport viewport;
    };

    explicit ListPainter(TextureCache& textures);

    /// Draws over what the surface holds.
    void Draw(const DrawList& list, const Surface& surface, float seconds);
    /// Draws afresh only the parts of the surface in which this list looks different from the one that it last drew
    /// there by this call, and gives those parts. The first time, or on another surface, that is the whole stage.
    /// With `mayHold`, while a picture of the list has nothing decoded to show, it draws nothing and gives no parts.
    const std::vector<Rect>& DrawChanges(const DrawList& list, const Surface& surface, float seconds,
                                         bool mayHold = false);
    /// Whether the last `DrawChanges` drew nothing, to wait for a picture.
    bool IsHeld() const { return m_IsHeld; }
    /// Has the next `DrawChanges` draw everything.
    void ForgetDrawn() { m_Drawn.viewport = {}; }
    void Clear(const Surface& surface);
    /// What the painter has asked of the device since it was made.
    const PaintTally& Tallied() const { return m_Tally; }

private:
    /// A command, with its material boiled down to what the device has to do.
    struct Batch {
        const DrawList::Command* command = nullptr;
        TextureRef texture;
        GpuTexture* copy = nullptr;
        Shader shader = Shader::Plain;
        Rect clip;
        bool isOpaque = false;
        /// Drawn plainly in opaque colours, so that it is opaque wherever its picture is.
        bool isSolid = false;
        Sampling sampling = Sampling::Smooth;
        /// Where it is known to be painted: shapes in `m_Painted`, in canvas units.
        bool hasPainted = false;
        std::size_t firstPainted = 0, paintedCount = 0;
        /// Where it is clear throughout, in `m_Clears`.
        std::size_t firstClear = 0, clearCount = 0;
        /// Of the texture's copy and of the material, for telling what has changed.
        std::uint64_t textureVersion = 0, materialRevision = 0;
    };
    /// A part of the stage in which a batch hides all beneath it, or in which it shows nothing.
    struct Hider {
        std::size_t batch = 0;
        Rect area;
    };
    /// What was drawn by `DrawChanges`.
    struct Drawn {
        DrawList list;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> versions;  ///< by command
        GpuTexture* target = nullptr;
        Viewport viewport;
    };
    struct Mask {
        GpuTexture* coverage = nullptr;
        Rect bounds;
        bool isBeingShaped = true;
    };
    /// The first commands of the list, drawn once over the whole stage into a picture of their own. While they stand
    /// as they were, a change is drawn again from a copy of it, and only what lies above them is drawn: in a room where
    /// a lamp glows, the room beneath the lamp is drawn once and not at each change.
    struct Under {
        std::unique_ptr<GpuTexture> picture;
        /// How many commands it holds; none while it holds nothing.
        std::size_t count = 0;
        /// Pictures in a row drawn in parts without it, and the first command that changed in any of them.
        int misses = 0;
        std::size_t lowest = 0;
        /// Pictures in a row that used it while the changes lay well above all it holds.
        int shortRun = 0;
        /// Where changes that something hides have left it out of date.
        Rect stale;
    };

    /// A command of the list drawn before (`before`) and of this one (`now`) that differ, or one that went or came
    /// (the other `kNone`); `at` is where it stands, or would, in this list.
    struct Edit {
        std::size_t before = 0, now = 0, at = 0;
    };
    static constexpr std::size_t kNone = SIZE_MAX;

    Batch Resolve(const DrawList::Command& command) const;
    /// Gives false, having asked for every picture but taken none, when `mayHold` and one of them has nothing
    /// decoded to show.
    bool Prepare(const DrawList& list, bool mayHold = false);
    /// The last command that veils all the stage beneath it, or 0 for none.
    std::size_t LastVeil(const DrawList& list) const;
    /// Draws the prepared list within that part of the stage, its commands from `first` up to `end`; when `isCulled`,
    /// what is hidden there is skipped.
    void DrawWithin(const Rect& area, bool isCulled, std::size_t first = 0, std::size_t end = SIZE_MAX);
    void FindChanges(const DrawList& list, bool isEmpty);
    /// Matches the commands between the ends that stand, `head` up to `oldEnd` drawn before and `newEnd` now; marks
    /// in `isSame` those of this list that stand as they were, and gives the rest.
    template <typename Same>
    static std::vector<Edit> Align(std::size_t head, std::size_t oldEnd, std::size_t newEnd, const Same& same,
                                   std::vector<bool>& isSame);
    /// Joins the parts that lie so close that one rectangle holds them with little to spare: a part drawn again costs
    /// a draw of each command in it, whatever its size.
    void JoinNeighbours();
    /// Draws the marked parts again, over a copy of the under picture where that holds `under` commands and shows.
    void DrawParts(std::size_t under);
    /// Makes sure, where it pays, that the under picture holds the commands that stand beneath this list's changes;
    /// gives how many it holds.
    std::size_t KeepUnder(std::size_t end);
    /// Draws the first `count` commands over the whole stage into the under picture.
    /// Whether holding the commands up to `count` saves, in the parts of this picture, a share of the stage.
    bool IsWorthGrowing(std::size_t count) const;
    void DrawUnder(std::size_t count);
    /// Notes where the changes that nothing shows leave the under picture out of date, which is only where none of
    /// the commands that it holds hides them; false when a part to be drawn again touches such a place.
    bool NoteHiddenChanges();
    /// Copies the under picture within the scissor.
    void CopyUnder();
    /// Marks the bounds of the command `batch`, less what opaque commands that stand unchanged from `above` on hide of
    /// them; tells whether any of it shows.
    bool AddChange(const Rect& bounds, std::size_t above, std::size_t batch);
    /// Marks what a command draws: where `painted` tells, only where its picture is painted; else its shapes one by one
    /// where they lie apart, else its bounds.
    bool AddChanges(const DrawList& list, const DrawList::Command& command, const Rect& clip, std::size_t above,
                    std::size_t batch, const Batch* painted);
    /// Where a command of up to `mostQuads` upright quads shows the blocks of `batch`'s picture that have anything in
    /// them; false when that is not known.
    bool PaintedShapes(const DrawList& list, const DrawList::Command& command, const Batch& batch,
                       std::vector<Rect>& shapes, int mostQuads) const;
    /// Adds a part to be drawn again, cut around those already marked.
    void AddArea(const Rect& area);
    /// Adds a part to be drawn again, joined with every one that it overlaps.
    void Absorb(const Rect& area);
    void FindHiders(const DrawList& list);
    /// A rectangle that holds all that the batch can change within that part of the stage: within its clip, where
    /// its picture is painted and not clear, and outside what opaque commands above it hide. Empty when it changes
    /// nothing there.
    Rect ShownWithin(std::size_t batch, const Rect& area);
    /// How far a picture moved onto the pixel grid may reach outside its shapes, in canvas units.
    float SnapMargin() const;
    void KeepDrawn(const DrawList& list, bool isEmpty);
    void AddVertices(const DrawList& list, Batch& batch);
    /// The lowest command that shows within that part of the stage, counting only what hides it below `end`: a
    /// picture of the commands beneath `end` must hold them even where a command above hides them all.
    std::size_t FirstVisibleBatch(const Rect& area, std::size_t end = SIZE_MAX) const;

    void BeginMask(std::size_t batch);
    void BindTarget();
    void Scissor(const Rect& rect) const;
    /// Counts a draw or copy over that part of the stage.
    void Tally(const Rect& covered);
    void DrawBatch(const Batch& batch, const Rect& within = kStageRect);
    void UseProgram(const Batch& batch, bool isMasked);

    TextureCache& m_Textures;
    TextureRef m_White;
    GpuMesh m_Mesh;
    std::unique_ptr<GpuMesh> m_StageQuad;
    std::map<std::pair<Shader, bool>, GpuProgram> m_Programs;
    /// By depth of nesting.
    std::vector<TextureRef> m_MaskTextures;

    // The list being drawn.
    Surface m_Surface;
    Viewport m_Viewport;
    float m_Seconds = 0;
    bool m_IsHeld = false;
    std::vector<Batch> m_Batches;
    std::vector<GpuMesh::Vertex> m_Vertices;
    std::vector<Mask> m_Masks;
    Rect m_Area = kStageRect;

    /// In the order of their batches, and the same with the largest first.
    std::vector<Hider> m_Hiders, m_HidersBySize;
    /// Where the batches are painted, and what `ShownWithin` works on.
    std::vector<Rect> m_Painted, m_Pieces;
    /// Parts of the stage in which a batch's picture is clear, by batch.
    std::vector<Hider> m_Clears;
    /// Those whose batches stand as they were drawn last, which hide changes beneath them; the largest first.
    std::vector<Hider> m_StillHiders;

    Drawn m_Drawn;
    std::vector<Rect> m_Changes;
    /// Of each part being drawn again, the first command drawn in it.
    std::vector<std::pair<std::size_t, std::size_t>> m_FirstInPart;
    std::vector<Rect> m_Shapes;
    /// The first command that differs from the list drawn before where it shows, and those that changed unseen.
    std::size_t m_FirstChanged = 0;
    std::vector<std::pair<std::size_t, Rect>> m_HiddenChanges;
    std::vector<Edit> m_Edits;
    Under m_Under;
    PaintTally m_Tally;
};

}  // namespace Engine
