#include "engine/render/list_painter.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/shaders.h"

namespace Engine {
namespace {

using Step = DrawList::Step;

constexpr int kPictureUnit = 0, kMaskUnit = 1;
/// A plain colour over the whole stage at least this dense veils what lies beneath: what shows through it is dim
/// enough that its pictures need not be sharper than the window's size, however much they are enlarged. The veil under
/// an open close-up lets a fifth of the room through.
constexpr float kVeilAlpha = 0.75f;

/// How much larger than its natural size the command's first triangle shows the texture.
float ZoomOf(const DrawList& list, const DrawList::Command& command, const Texture& texture) {
    const auto corner = [&](int i) -> const Vertex& { return list.Vertices()[list.Indices()[command.firstIndex + i]]; };
    const Vec2 naturalSize = Vec2(texture.Size()) / texture.PixelsPerUnit();
    const float shown = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    const float natural =
        Cross(corner(1).uv - corner(0).uv, corner(2).uv - corner(0).uv) * naturalSize.x * naturalSize.y;
    return natural == 0 ? 1 : std::sqrt(std::abs(shown / natural));
}

/// Whether four corners, in order, lie on an upright rectangle.
template <class Corner>
bool IsUpright(Corner corner) {
    return corner(0).y == corner(1).y && corner(1).x == corner(2).x && corner(2).y == corner(3).y &&
           corner(3).x == corner(0).x;
}

bool IsUprightQuad(std::span<const GpuMesh::Vertex> quad) {
    return quad.size() == 4 && IsUpright([&](int i) { return quad[i].position; });
}

/// A whole picture drawn upright at about its own size is moved onto the pixel grid, where it is sharp.
bool SnapToPixels(std::span<GpuMesh::Vertex> quad, Vec2 textureSize, Vec2 stagePixels) {
    if (!IsUprightQuad(quad) || quad[0].uv != kWholeTexture.min || quad[2].uv != kWholeTexture.max) return false;
    const Vec2 from = (quad[0].position + 1.f) * .5f * stagePixels, to = (quad[2].position + 1.f) * .5f * stagePixels;
    const Vec2 spare = textureSize - Vec2(std::abs(to.x - from.x), std::abs(to.y - from.y));
    if (std::min(spare.x, spare.y) < -0.1f || std::max(spare.x, spare.y) > 1.1f) return false;

    const Vec2 center = (from + to) * .5f;
    for (GpuMesh::Vertex& vertex : quad) {
        for (int axis : {0, 1}) {
            const float low = std::round(center[axis] - textureSize[axis] / 2 + 0.01f);
            const bool isHigh = (vertex.position[axis] + 1) * .5f * stagePixels[axis] > center[axis];
            vertex.position[axis] = (isHigh ? low + textureSize[axis] : low) / stagePixels[axis] * 2 - 1;
        }
    }
    return true;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Rect Union(const Rect& a, const Rect& b) {
    return a.Including(b.min).Including(b.max);
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// The corners of the quads of a command, as `AddQuad` makes them.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// A part of a picture smaller than this, in canvas units squared, is not worth looking under.
constexpr float kLeastHidingArea = 48 * 48;
/// A change is cut around what hides it into at most this many pieces.
constexpr std::size_t kMostPieces = 8;
/// A command of up to this many quads, such as a frame of nine, is drawn only where its picture is painted.
constexpr int kMostPaintedQuads = 9;

/// Calls `each` with the corners of every quad of a command made only of upright quads as `AddQuad` makes them, while
/// it returns true. False when the command holds another shape, or `each` said no.
template <class Each>
bool EachUprightQuad(const DrawList& list, const DrawList::Command& command, Each each) {
    const int quads = command.vertexCount / 4;
    if (quads < 1 || command.vertexCount != quads * 4 || command.indexCount != quads * 6) return false;
    for (int first = 0; first < command.vertexCount; first += 4) {
        for (int k = 0; k < 6; ++k) {
            if (static_cast<int>(list.Indices()[command.firstIndex + first / 4 * 6 + k]) - command.firstVertex !=
                first + kQuadIndices[k])
                return false;
        }
        const std::span<const Vertex> quad = std::span(list.Vertices()).subspan(command.firstVertex + first, 4);
        if (!IsUpright([&](int i) { return quad[i].position; }) || !each(quad)) return false;
    }
    return true;
}

/// Where an upright quad whose uv are upright too shows what `within` finds in the part of its picture that it shows
/// (uv), in canvas units; empty where that is too small to be worth looking under.
template <class Within>
Rect MarkedOf(std::span<const GpuMesh::Vertex> quad, Within within) {
    if (!IsUprightQuad(quad) || !IsUpright([&](int i) { return quad[i].uv; })) return {};
    const Vec2 from = quad[0].position * kStageRect.max, to = quad[2].position * kStageRect.max;
    const Vec2 uvFrom = quad[0].uv, uvTo = quad[2].uv;
    if (uvFrom.x == uvTo.x || uvFrom.y == uvTo.y || std::abs((to - from).x * (to - from).y) < kLeastHidingArea)
        return {};
    const Rect uv = Rect{uvFrom, uvFrom}.Including(uvTo);
    const Rect marked = within(uv);
    if (marked.IsEmpty()) return {};
    if (marked == uv) return Rect{from, from}.Including(to);
    const auto place = [&](Vec2 at) { return from + (at - uvFrom) / (uvTo - uvFrom) * (to - from); };
    const Vec2 corner = place(marked.min);
    return Rect{corner, corner}.Including(place(marked.max));
}

/// Puts the parts of `rect` that lie outside `hole` into `pieces`.
void CutAround(const Rect& rect, const Rect& hole, std::vector<Rect>& pieces) {
    const Rect cut = rect.Intersection(hole);
    if (cut.IsEmpty()) {
        pieces.push_back(rect);
        return;
    }
    if (rect.min.y < cut.min.y) pieces.push_back({rect.min, {rect.max.x, cut.min.y}});
    if (cut.max.y < rect.max.y) pieces.push_back({{rect.min.x, cut.max.y}, rect.max});
    if (rect.min.x < cut.min.x) pieces.push_back({{rect.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
    if (cut.max.x < rect.max.x) pieces.push_back({{cut.max.x, cut.min.y}, {rect.max.x, cut.max.y}});
}

/// Takes from `pieces` what the hiders that `counts` accepts hide, the largest first, so that a wide board is not
/// passed over for the small things that it covers: a piece wholly hidden goes, and one partly hidden is cut around
/// the hider while there are fewer than `kMostPieces`.
template <class Hiders, class Counts>
void CutAwayHidden(std::vector<Rect>& pieces, const Hiders& hiders, Counts counts) {
    std::vector<Rect> cut;
    for (const auto& hider : hiders) {
        if (pieces.empty()) return;
        if (!counts(hider)) continue;
        cut.clear();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (Covers(hider.area, pieces[i])) continue;
            // A cut makes at most four pieces of one.
            if (cut.size() + (pieces.size() - i) + 3 <= kMostPieces) {
                CutAround(pieces[i], hider.area, cut);
            } else {
                cut.push_back(pieces[i]);
            }
        }
        std::swap(pieces, cut);
    }
}

/// Pixels may be drawn this far outside a command's bounds, once its picture has been moved onto the grid.
constexpr float kSnapPixels = 2;
/// Changed rectangles are kept apart up to this many; more are joined, those that join best first.
constexpr std::size_t kMostChanges = 32;
/// How far down or up the list a command may have moved for a change to be found as that command coming or going.
constexpr std::size_t kMostShifted = 16;
/// Two changes, overlapping or side by side, are joined into one rectangle when that draws no more than this many
/// canvas units squared beyond them both; else the newer is cut around the older.
constexpr float kLeastCutWaste = 48 * 48;
/// Cutting a change around others gives up after this many pieces, and joins what is left.
constexpr std::size_t kMostCuttingSteps = 256;
/// A command of shapes that together cover at most this share of its bounds, such as a drift of particles, marks the
/// shapes one by one; with more of them than this, its bounds.
constexpr float kScatteredShare = .5f;
constexpr std::size_t kMostScatteredShapes = 512;
/// The under picture is drawn after this many pictures in a row that could not use it, so that a change that comes
/// once, such as a tap, does not cost the whole stage.
constexpr int kMissesBeforeUnder = 2;
/// Fewer commands beneath the changes are drawn as they are: a copy costs as much as a backdrop.
constexpr std::size_t kLeastUnder = 2;
/// Once the changes have stayed this many commands above all that the under picture holds for that many pictures in a
/// row, as a fan's do once a flash far beneath it has ended, it is drawn again to hold those commands too.
constexpr std::size_t kLeastGrowth = 4;
constexpr int kShortBeforeGrowing = 4;
/// Growing it draws the stage again, which the commands left out of each part must repay within so many pictures.
constexpr float kPicturesToRepayGrowing = 8;

/// The bounds of each of a command's shapes, where it is made of shapes that lie apart; else its bounds alone. Each
/// shape was added with vertices of its own, after those of the shape before.
void ShapesOf(const DrawList& list, const DrawList::Command& command, std::vector<Rect>& shapes) {
    shapes.clear();
    const std::span<const Vertex> vertices =
        std::span(list.Vertices()).subspan(command.firstVertex, command.vertexCount);
    const std::span<const std::uint32_t> indices =
        std::span(list.Indices()).subspan(command.firstIndex, command.indexCount);
    bool isApart = command.step == Step::Draw && command.indexCount % 3 == 0;
    float area = 0;
    // The vertices of the shape being gathered.
    int first = 0, last = -1;
    const auto addShape = [&] {
        Rect bounds{vertices[first].position, vertices[first].position};
        for (int i = first + 1; i <= last; ++i) bounds = bounds.Including(vertices[i].position);
        area += Area(bounds);
        shapes.push_back(bounds);
    };
    for (std::size_t i = 0; isApart && i < indices.size(); i += 3) {
        int least = command.vertexCount, most = -1;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const int index = static_cast<int>(indices[corner]) - command.firstVertex;
            least = std::min(least, index);
            most = std::max(most, index);
        }
        if (least > last) {
            if (last >= 0) addShape();
            first = least;
        }
        last = std::max(last, most);
        isApart = least >= first && most < command.vertexCount && shapes.size() < kMostScatteredShapes;
    }
    if (isApart && last >= 0) addShape();
    if (!isApart || shapes.size() < 2 || area > kScatteredShare * Area(command.bounds))
        shapes.assign(1, command.bounds);
}

bool IsSameAffine(const Affine& a, const Affine& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

/// Whether the command draws the same pixels in both lists.
bool IsSameCommand(const DrawList& was, const DrawList::Command& a, const DrawList& is, const DrawList::Command& b) {
    if (a.step != b.step || a.paint.texture != b.paint.texture || a.paint.material != b.paint.material ||
        a.paint.blend != b.paint.blend || !(a.paint.frame == b.paint.frame) || !IsSameAffine(a.toCanvas, b.toCanvas) ||
        !(a.clip == b.clip) || !(a.bounds == b.bounds) || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount)
        return false;
    // The snow falls by itself.
    if (a.paint.material && a.paint.material->GetShader() == Shader::Snow) return false;
    for (int i = 0; i < a.vertexCount; ++i) {
        const Vertex &u = was.Vertices()[a.firstVertex + i], &v = is.Vertices()[b.firstVertex + i];
        if (u.position != v.position || u.uv != v.uv || !(u.color == v.color)) return false;
    }
    for (int i = 0; i < a.indexCount; ++i) {
        if (was.Indices()[a.firstIndex + i] - a.firstVertex != is.Indices()[b.firstIndex + i] - b.firstVertex)
            return false;
    }
    return true;
}

}  // namespace

ListPainter::ListPainter(TextureCache& textures)
    : m_Textures(textures), m_White(Texture::FromPixels(Bitmap({2, 2}, {255, 255, 255, 255}))) {}

void ListPainter::Clear(const Surface& surface) {
    m_Surface = surface;
    BindTarget();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ListPainter::Draw(const DrawList& list, const Surface& surface, float seconds) {
    if (list.Indices().empty()) return;
    m_Surface = surface;
    m_Seconds = seconds;
    Prepare(list);
    DrawWithin(kStageRect, false);
    m_Batches.clear();
}

const std::vector<Rect>& ListPainter::DrawChanges(const DrawList& list, const Surface& surface, float seconds,
                                                  bool mayHold) {
    m_Surface = surface;
    m_Seconds = seconds;
    m_Changes.clear();
    // A list with no shapes shows nothing, whatever steps it holds.
    const bool isEmpty = list.Indices().empty();
    m_IsHeld = !isEmpty && !Prepare(list, mayHold);
    if (m_IsHeld) {
        m_Batches.clear();
        return m_Changes;
    }
    // All of it is drawn as the list says; in parts, what is hidden there is skipped.
    const bool isWhole = m_Drawn.target != surface.texture || m_Drawn.viewport != surface.viewport;
    if (isWhole) {
        m_Changes.push_back(kStageRect);
    } else {
        FindChanges(list, isEmpty);
    }
    if (isWhole || isEmpty) m_Under = {};
    const std::size_t under = m_Under.count = isWhole || isEmpty ? 0 : KeepUnder(list.Commands().size());
    if (under == 0) m_Under.picture.reset();
    KeepDrawn(list, isEmpty);
    BindTarget();
    if (isWhole || isEmpty) {
        for (const Rect& area : m_Changes) {
            glEnable(GL_SCISSOR_TEST);
            Scissor(area);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            if (!isEmpty) DrawWithin(area, false);
        }
    } else {
        DrawParts(under);
    }
    m_Batches.clear();
    return m_Changes;
}

void ListPainter::DrawParts(std::size_t under) {
    // Each part's ground first: a copy of what stands beneath, or a clear where nothing of that shows.
    m_FirstInPart.clear();
    glEnable(GL_SCISSOR_TEST);
    for (const bool isCopied : {false, true}) {
        for (std::size_t part = 0; part < m_Changes.size(); ++part) {
            const std::size_t first = FirstVisibleBatch(m_Changes[part]);
            if ((under > 0 && first < under) != isCopied) continue;
            Scissor(m_Changes[part]);
            if (isCopied) {
                CopyUnder();
                Tally(m_Changes[part]);
            } else {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            m_FirstInPart.emplace_back(part, isCopied ? under : first);
        }
    }
    // Then each command once for all the parts it shows in, which keeps the device's state from one draw to the next:
    // changing it costs the rasterizer far more than a small part's pixels. The parts do not overlap, so the order of
    // the parts within one command does not matter. A mask needs a target of its own for each part, and from the first
    // one on, the parts are drawn one by one.
    const auto firstMask =
        std::ranges::find_if(m_Batches, [](const Batch& batch) { return batch.command->step != Step::Draw; });
    const std::size_t masked = static_cast<std::size_t>(firstMask - m_Batches.begin());
    BindTarget();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t lowest = masked;
    for (const auto& [part, first] : m_FirstInPart) lowest = std::min(lowest, first);
    for (std::size_t i = lowest; i < masked; ++i) {
        for (const auto& [part, first] : m_FirstInPart) {
            if (i < first) continue;
            const Rect shown = ShownWithin(i, m_Changes[part]);
            if (shown.IsEmpty()) continue;
            m_Area = m_Changes[part];
            DrawBatch(m_Batches[i], shown);
        }
    }
    m_Area = kStageRect;
    if (masked == m_Batches.size()) return;
    for (const auto& [part, first] : m_FirstInPart) DrawWithin(m_Changes[part], true, std::max(first, masked));
}

std::size_t ListPainter::KeepUnder(std::size_t end) {
    const bool isKept = m_Under.count > 0 && m_FirstChanged >= m_Under.count && NoteHiddenChanges();
    if (isKept) {
        if (m_Changes.empty()) return m_Under.count;
        m_Under.misses = 0;
        if (m_FirstChanged >= end || m_FirstChanged < m_Under.count + kLeastGrowth) {
            m_Under.shortRun = 0;
            return m_Under.count;
        }
        m_Under.lowest = m_Under.shortRun++ == 0 ? m_FirstChanged : std::min(m_Under.lowest, m_FirstChanged);
        if (m_Under.shortRun < kShortBeforeGrowing) return m_Under.count;
    } else {
        // What it holds has changed where it shows, or it holds nothing yet.
        if (m_Changes.empty()) return 0;
        m_Under.lowest = m_Under.misses++ == 0 ? m_FirstChanged : std::min(m_Under.lowest, m_FirstChanged);
        if (m_Under.misses < kMissesBeforeUnder) return 0;
    }
    m_Under.shortRun = 0;
    // It ends where no mask is open.
    std::size_t count = 0;
    int maskDepth = 0;
    for (std::size_t i = 0; i < std::min(m_Under.lowest, end); ++i) {
        const Step step = m_Batches[i].command->step;
        maskDepth += (step == Step::BeginMask) - (step == Step::PopMask);
        if (maskDepth == 0) count = i + 1;
    }
    m_Under.misses = 0;
    // Grown, it keeps what it holds unless it can hold more, and more than a stage drawn again would cost.
    if (isKept && (count <= m_Under.count || !IsWorthGrowing(count))) return m_Under.count;
    if (count < kLeastUnder) return 0;
    DrawUnder(count);
    return count;
}

bool ListPainter::IsWorthGrowing(std::size_t count) const {
    float saved = 0;
    for (std::size_t i = m_Under.count; i < count; ++i) {
        const Rect shown = m_Batches[i].command->bounds.Intersection(m_Batches[i].clip);
        for (const Rect& part : m_Changes) saved += Area(shown.Intersection(part));
    }
    return saved * kPicturesToRepayGrowing >= Area(kStageRect);
}

bool ListPainter::NoteHiddenChanges() {
    std::vector<Rect> pieces;
    for (const auto& [batch, area] : m_HiddenChanges) {
        if (batch >= m_Under.count) continue;
        // Where a command that it holds hides the change, it looks as it should.
        pieces.assign(1, area);
        CutAwayHidden(pieces, m_StillHiders,
                      [&](const Hider& hider) { return hider.batch > batch && hider.batch < m_Under.count; });
        for (const Rect& piece : pieces) m_Under.stale = m_Under.stale.IsEmpty() ? piece : Union(m_Under.stale, piece);
    }
    return std::ranges::none_of(m_Changes, [&](const Rect& area) { return area.Overlaps(m_Under.stale); });
}

void ListPainter::DrawUnder(std::size_t count) {
    const Int2 size = m_Surface.viewport.size;
    if (!m_Under.picture || m_Under.picture->Size() != size) m_Under.picture = std::make_unique<GpuTexture>(size);
    const Surface surface = std::exchange(m_Surface, {m_Under.picture.get(), {{0, 0}, size}});
    Clear(m_Surface);
    DrawWithin(kStageRect, false, 0, count);
    m_Surface = surface;
    m_Under.stale = {};
}

void ListPainter::CopyUnder() {
    if (!m_StageQuad) {
        // Across the stage, its picture upright as the device drew it.
        m_StageQuad = std::make_unique<GpuMesh>();
        const Pixel white{255, 255, 255, 255};
        m_StageQuad->Upload(
            {{{-1, -1}, {0, 0}, white}, {{1, -1}, {1, 0}, white}, {{1, 1}, {1, 1}, white}, {{-1, 1}, {0, 1}, white}},
            {0, 1, 2, 0, 2, 3});
    }
    m_Under.picture->Bind(kPictureUnit, Sampling::Nearest);
    UseProgram({}, false);
    glDisable(GL_BLEND);
    m_StageQuad->Use();
    m_StageQuad->Draw(0, 6, 0, 3);
    m_Mesh.Use();
}

void ListPainter::FindChanges(const DrawList& list, bool isEmpty) {
    const DrawList& was = m_Drawn.list;
    const std::span<const DrawList::Command> before = was.Commands(),
                                             now = isEmpty ? std::span<const DrawList::Command>() : list.Commands();
    const auto same = [&](std::size_t i, std::size_t j) {
        return IsSameCommand(was, before[i], list, now[j]) &&
               m_Drawn.versions[i] == std::pair{m_Batches[j].textureVersion, m_Batches[j].materialRevision};
    };
    // What is the same at both ends stands.
    std::size_t head = 0;
    while (head < before.size() && head < now.size() && same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           same(before.size() - 1 - tail, now.size() - 1 - tail))
        ++tail;
    const std::size_t oldEnd = before.size() - tail, newEnd = now.size() - tail;
    m_HiddenChanges.clear();
    std::vector<bool> isSame(newEnd, false);
    const std::vector<Edit> edits = Align(head, oldEnd, newEnd, same, isSame);
    // A mask that comes or goes changes what its shapes show, wherever they are; so does one whose commands moved
    // to another's place. Then all in between is new.
    const bool isAligned = std::ranges::all_of(edits, [&](const Edit& edit) {
        return (edit.before == kNone || before[edit.before].step == Step::Draw) &&
               (edit.now == kNone || now[edit.now].step == Step::Draw);
    });
    if (!isAligned) {
        std::fill(isSame.begin(), isSame.end(), false);
        m_Edits.clear();
        for (std::size_t i = head; i < std::max(oldEnd, newEnd); ++i)
            m_Edits.push_back({i < oldEnd ? i : kNone, i < newEnd ? i : kNone, std::min(i, newEnd)});
    } else {
        m_Edits = edits;
    }
    // Below a command that came or went, or moved, what a picture of the commands beneath holds is another's.
    m_FirstChanged = SIZE_MAX;
    for (const Edit& edit : m_Edits) {
        if (edit.before == kNone || edit.now == kNone || edit.before != edit.now)
            m_FirstChanged = std::min(m_FirstChanged, edit.at);
    }
    // Where a command above stands as it was and is opaque, all beneath it looks as it did, whatever changed there.
    m_StillHiders.clear();
    for (const Hider& hider : m_Hiders) {
        if (hider.batch >= newEnd || isSame[hider.batch]) m_StillHiders.push_back(hider);
    }
    std::ranges::stable_sort(m_StillHiders, std::greater{}, [](const Hider& hider) { return Area(hider.area); });
    for (const Edit& edit : m_Edits) {
        const std::size_t i = edit.before, j = edit.now;
        // Unaligned, what changed can be hidden only by what stands above all that changed.
        const std::size_t above = !isAligned ? newEnd : j == kNone ? edit.at : j + 1;
        // A picture that only moved or changed its colour looks different only where it is painted, in both places.
        const Batch* painted =
            i != kNone && j != kNone && before[i].paint.texture && before[i].paint.texture == now[j].paint.texture &&
                    m_Batches[j].texture == now[j].paint.texture && before[i].paint.material == now[j].paint.material &&
                    m_Batches[j].shader == Shader::Plain &&
                    m_Drawn.versions[i] == std::pair{m_Batches[j].textureVersion, m_Batches[j].materialRevision}
                ? &m_Batches[j]
                : nullptr;
        bool isShown = false;
        if (i != kNone) isShown |= AddChanges(was, before[i], before[i].clip, above, edit.at, painted);
        if (j != kNone) isShown |= AddChanges(list, now[j], m_Batches[j].clip, above, edit.at, painted);
        if (isShown) m_FirstChanged = std::min(m_FirstChanged, edit.at);
    }
    JoinNeighbours();
}

template <typename Same>
std::vector<ListPainter::Edit> ListPainter::Align(std::size_t head, std::size_t oldEnd, std::size_t newEnd,
                                                  const Same& same, std::vector<bool>& isSame) {
    // The commands in between are matched in order, each with the nearest one like it: a thing that comes or goes,
    // such as one form fading into another, leaves those above it as they were. What matches nothing near is a
    // command changed in its place, or one that came or went.
    std::vector<Edit> edits;
    std::size_t i = head, j = head;
    while (i < oldEnd || j < newEnd) {
        if (i < oldEnd && j < newEnd && same(i, j)) {
            isSame[j] = true;
            ++i, ++j;
            continue;
        }
        std::size_t came = 0, went = 0;
        for (std::size_t k = 1; k <= kMostShifted && came == 0 && went == 0; ++k) {
            if (i < oldEnd && j + k < newEnd && same(i, j + k))
                came = k;
            else if (j < newEnd && i + k < oldEnd && same(i + k, j))
                went = k;
        }
        if (came > 0) {
            for (; came > 0; --came, ++j) edits.push_back({kNone, j, j});
        } else if (went > 0) {
            for (; went > 0; --went, ++i) edits.push_back({i, kNone, j});
        } else if (i < oldEnd && j < newEnd) {
            edits.push_back({i++, j, j});
            ++j;
        } else if (i < oldEnd) {
            edits.push_back({i++, kNone, j});
        } else {
            edits.push_back({kNone, j, j});
            ++j;
        }
    }
    return edits;
}

void ListPainter::JoinNeighbours() {
    for (bool isJoined = true; isJoined && m_Changes.size() > 1;) {
        isJoined = false;
        for (std::size_t a = 0; a < m_Changes.size() && !isJoined; ++a) {
            for (std::size_t b = a + 1; b < m_Changes.size() && !isJoined; ++b) {
                const Rect joined = Union(m_Changes[a], m_Changes[b]);
                if (Area(joined) - Area(m_Changes[a]) - Area(m_Changes[b]) > kLeastCutWaste) continue;
                m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(b));
                m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(a));
                Absorb(joined);
                isJoined = true;
            }
        }
    }
}

bool ListPainter::AddChanges(const DrawList& list, const DrawList::Command& command, const Rect& clip,
                             std::size_t above, std::size_t batch, const Batch* painted) {
    if (!painted || !PaintedShapes(list, command, *painted, m_Shapes, 1)) ShapesOf(list, command, m_Shapes);
    bool isShown = false;
    for (const Rect& shape : m_Shapes) isShown |= AddChange(shape.Intersection(clip), above, batch);
    return isShown;
}

bool ListPainter::PaintedShapes(const DrawList& list, const DrawList::Command& command, const Batch& batch,
                                std::vector<Rect>& shapes, int mostQuads) const {
    if (command.step != Step::Draw || command.vertexCount > mostQuads * 4 || !batch.copy) return false;
    const std::vector<Rect>& painted = batch.copy->opacity.Painted();
    if (painted.empty()) return false;
    shapes.clear();
    return EachUprightQuad(list, command, [&](std::span<const Vertex> quad) {
        if (!IsUpright([&](int i) { return quad[i].uv; })) return false;
        const Vec2 from = quad[0].position, to = quad[2].position, uvFrom = quad[0].uv, uvTo = quad[2].uv;
        if (uvFrom.x == uvTo.x || uvFrom.y == uvTo.y) return false;
        const Rect shown = Rect{uvFrom, uvFrom}.Including(uvTo);
        const auto place = [&](Vec2 uv) { return from + (uv - uvFrom) / (uvTo - uvFrom) * (to - from); };
        for (const Rect& part : painted) {
            const Rect within = part.Intersection(shown);
            if (within.IsEmpty()) continue;
            const Vec2 corner = place(within.min);
            shapes.push_back(Rect{corner, corner}.Including(place(within.max)));
        }
        return true;
    });
}

bool ListPainter::AddChange(const Rect& bounds, std::size_t above, std::size_t batch) {
    if (bounds.IsEmpty()) return false;
    const float margin = SnapMargin();
    Rect grown{bounds.min - margin, bounds.max + margin};
    grown = grown.Intersection(kStageRect);
    if (grown.IsEmpty()) return false;
    std::vector<Rect> pieces{grown};
    CutAwayHidden(pieces, m_StillHiders, [&](const Hider& hider) { return hider.batch >= above; });
    for (const Rect& piece : pieces) AddArea(piece);
    if (pieces.empty()) m_HiddenChanges.emplace_back(batch, grown);
    return !pieces.empty();
}

void ListPainter::AddArea(const Rect& area) {
    // A change that overlaps those already marked is cut around them, so that no pixel is drawn twice and none that
    // lies between changes is drawn at all; where joining them wastes little, they are joined, which saves draws.
    std::vector<Rect> pending{area};
    for (std::size_t steps = 0; !pending.empty(); ++steps) {
        const Rect piece = pending.back();
        pending.pop_back();
        if (steps > kMostCuttingSteps) {
            Absorb(piece);
            continue;
        }
        const auto other = std::ranges::find_if(m_Changes, [&](const Rect& change) { return change.Overlaps(piece); });
        if (other == m_Changes.end()) {
            m_Changes.push_back(piece);
            continue;
        }
        if (Covers(*other, piece)) continue;
        const Rect joined = Union(*other, piece);
        const float waste = Area(joined) - Area(*other) - Area(piece) + Area(other->Intersection(piece));
        if (waste <= kLeastCutWaste) {
            m_Changes.erase(other);
            pending.push_back(joined);
            continue;
        }
        // Whichever of the two makes fewer pieces is cut around the other.
        std::vector<Rect> pieces, others;
        CutAround(piece, *other, pieces);
        CutAround(*other, piece, others);
        if (others.size() < pieces.size()) {
            m_Changes.erase(other);
            m_Changes.insert(m_Changes.end(), others.begin(), others.end());
            pending.push_back(piece);
        } else {
            pending.insert(pending.end(), pieces.begin(), pieces.end());
        }
    }
    while (m_Changes.size() > kMostChanges) {
        std::size_t bestA = 0, bestB = 1;
        float leastWaste = std::numeric_limits<float>::infinity();
        for (std::size_t a = 0; a < m_Changes.size(); ++a) {
            for (std::size_t b = a + 1; b < m_Changes.size(); ++b) {
                const float waste = Area(Union(m_Changes[a], m_Changes[b])) - Area(m_Changes[a]) - Area(m_Changes[b]);
                if (waste < leastWaste) std::tie(leastWaste, bestA, bestB) = std::tuple{waste, a, b};
            }
        }
        const Rect joined = Union(m_Changes[bestA], m_Changes[bestB]);
        m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(bestB));
        m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(bestA));
        Absorb(joined);
    }
}

void ListPainter::Absorb(const Rect& area) {
    Rect grown = area;
    for (std::size_t i = 0; i < m_Changes.size();) {
        if (m_Changes[i].Overlaps(grown)) {
            grown = Union(grown, m_Changes[i]);
            m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    m_Changes.push_back(grown);
}

void ListPainter::KeepDrawn(const DrawList& list, bool isEmpty) {
    if (isEmpty) {
        m_Drawn.list.Clear();
    } else {
        m_Drawn.list = list;
    }
    m_Drawn.versions.clear();
    for (const Batch& batch : m_Batches) m_Drawn.versions.emplace_back(batch.textureVersion, batch.materialRevision);
    m_Drawn.target = m_Surface.texture;
    m_Drawn.viewport = m_Surface.viewport;
}

void ListPainter::DrawWithin(const Rect& area, bool isCulled, std::size_t first, std::size_t end) {
    m_Area = area;
    BindTarget();
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    end = std::min(end, m_Batches.size());
    for (std::size_t i = std::max(first, FirstVisibleBatch(isCulled ? area : kStageRect, end)); i < end; ++i) {
        const Step step = m_Batches[i].command->step;
        if (step == Step::Draw) {
            // What shapes a mask is never skipped: the mask reaches beyond it.
            const bool isShaping = !m_Masks.empty() && m_Masks.back().isBeingShaped;
            if (!isCulled || isShaping) {
                DrawBatch(m_Batches[i]);
            } else if (const Rect shown = ShownWithin(i, area); !shown.IsEmpty()) {
                DrawBatch(m_Batches[i], shown);
            }
        } else if (step == Step::BeginMask) {
            BeginMask(i);
        } else if (!m_Masks.empty()) {
            m_Masks.back().isBeingShaped = false;
            if (step == Step::PopMask) m_Masks.pop_back();
            BindTarget();
        }
    }
    m_Masks.clear();
    m_Area = kStageRect;
}

ListPainter::Batch ListPainter::Resolve(const DrawList::Command& command) const {
    Batch batch{
        .command = &command, .texture = command.paint.texture ? command.paint.texture : m_White, .clip = command.clip};
    const Material* material = command.paint.material.get();
    if (!material) return batch;

    switch (const Shader shader = material->GetShader()) {
        case Shader::Painted:
            if (TextureRef painted = material->GetTexture("_RendTex")) batch.texture = painted;
            break;
        case Shader::ClipBox: {
            const Vec2 min{material->GetFloat("_MinX"), material->GetFloat("_MinY")},
                max{material->GetFloat("_MaxX"), material->GetFloat("_MaxY")};
            batch.clip = batch.clip.Intersection({min * kCanvasUnitsPerWorldUnit, max * kCanvasUnitsPerWorldUnit});
            break;
        }
        case Shader::Dissolve:
        case Shader::Shine:
            // These rest at 0 most of the time, where the plain shader gives the same for less.
            if (material->GetFloat("_Factor") > 0) batch.shader = shader;
            break;
        default: batch.shader = shader;
    }
    return batch;
}

bool ListPainter::Prepare(const DrawList& list, bool mayHold) {
    for (const DrawList::Command& command : list.Commands()) m_Batches.emplace_back(Resolve(command));
    // Everything is requested before anything is waited for, so that new pictures are decoded side by side.
    // What shows above the veil is asked for first, and so is as sharp as it shows there when it lies beneath it too.
    const std::size_t veil = LastVeil(list);
    bool isAwaited = false;
    for (std::size_t n = 0; n < m_Batches.size(); ++n) {
        const std::size_t i = (veil + n) % m_Batches.size();
        const DrawList::Command& command = *m_Batches[i].command;
        if (command.step != Step::Draw) continue;
        m_Textures.Request(m_Batches[i].texture, ZoomOf(list, command, *m_Batches[i].texture), i < veil);
        isAwaited = isAwaited || (mayHold && m_Textures.IsAwaited(*m_Batches[i].texture));
    }
    if (isAwaited) return false;
    m_Vertices.clear();
    for (Batch& batch : m_Batches) {
        if (const Material* material = batch.command->paint.material.get())
            batch.materialRevision = material->Revision();
        if (batch.command->step != Step::Draw) continue;
        batch.copy = &m_Textures.Get(*batch.texture);
        batch.textureVersion = m_Textures.VersionOf(*batch.texture);
        AddVertices(list, batch);
    }
    m_Mesh.Upload(m_Vertices, list.Indices());
    FindHiders(list);
    return true;
}

std::size_t ListPainter::LastVeil(const DrawList& list) const {
    std::size_t veil = 0;
    int maskDepth = 0;
    for (std::size_t i = 0; i < m_Batches.size(); ++i) {
        const Batch& batch = m_Batches[i];
        const DrawList::Command& command = *batch.command;
        maskDepth += (command.step == Step::BeginMask) - (command.step == Step::PopMask);
        if (maskDepth > 0 || command.step != Step::Draw || batch.texture != m_White || batch.shader != Shader::Plain ||
            command.paint.blend != Blend::Normal || !Covers(command.bounds.Intersection(batch.clip), kStageRect))
            continue;
        // Plain shapes drawn one after another join into one command: one of its quads must be the veil on its own.
        EachUprightQuad(list, command, [&](std::span<const Vertex> quad) {
            const Rect area = Rect{quad[0].position, quad[0].position}.Including(quad[2].position);
            if (std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a >= kVeilAlpha; }) &&
                Covers(area.Intersection(batch.clip), kStageRect))
                veil = i;
            return true;
        });
    }
    return veil;
}

void ListPainter::AddVertices(const DrawList& list, Batch& batch) {
    const DrawList::Command& command = *batch.command;
    batch.isSolid = batch.shader == Shader::Plain && command.paint.blend == Blend::Normal;
    for (const Vertex& vertex : std::span(list.Vertices()).subspan(command.firstVertex, command.vertexCount)) {
        const float alpha = Clamp01(vertex.color.a);
        // Premultiplied colour that hides nothing is added to what lies beneath.
        const Pixel color =
            Pixel::From((vertex.color * alpha).WithAlpha(command.paint.blend == Blend::Additive ? 0 : alpha));
        batch.isSolid &= color.a == 255;
        m_Vertices.push_back({vertex.position / kStageRect.max, vertex.uv, color});
    }
    bool isOnGrid = command.vertexCount % 4 == 0;
    for (int i = 0; i + 4 <= command.vertexCount; i += 4) {
        isOnGrid &= SnapToPixels(std::span(m_Vertices).subspan(command.firstVertex + i, 4), batch.copy->Size(),
                                 m_Surface.viewport.size);
    }
    if (batch.shader == Shader::Plain && (isOnGrid || batch.texture == m_White)) batch.sampling = Sampling::Nearest;
    batch.isOpaque = batch.isSolid && (batch.copy->isOpaque || batch.texture == m_White);
}

std::size_t ListPainter::FirstVisibleBatch(const Rect& area, std::size_t end) const {
    for (auto hider = m_Hiders.rbegin(); hider != m_Hiders.rend(); ++hider) {
        if (hider->batch < end && Covers(hider->area, area)) return hider->batch;
    }
    return 0;
}

Rect ListPainter::ShownWithin(std::size_t batch, const Rect& area) {
    const Batch& drawn = m_Batches[batch];
    const Rect within = drawn.clip.Intersection(area);
    const float margin = SnapMargin();
    m_Pieces.clear();
    const auto add = [&](const Rect& shape) {
        const Rect piece = Rect{shape.min - margin, shape.max + margin}.Intersection(within);
        if (!piece.IsEmpty()) m_Pieces.push_back(piece);
    };
    if (drawn.hasPainted) {
        for (std::size_t i = drawn.firstPainted; i < drawn.firstPainted + drawn.paintedCount; ++i) add(m_Painted[i]);
    } else {
        add(drawn.command->bounds);
    }
    CutAwayHidden(m_Pieces, std::span(m_Clears).subspan(drawn.firstClear, drawn.clearCount),
                  [](const Hider&) { return true; });
    CutAwayHidden(m_Pieces, m_HidersBySize, [&](const Hider& hider) { return hider.batch > batch; });
    Rect shown;
    for (const Rect& piece : m_Pieces) shown = shown.IsEmpty() ? piece : Union(shown, piece);
    return shown;
}

float ListPainter::SnapMargin() const {
    return kSnapPixels * kStageSize.y / static_cast<float>(m_Surface.viewport.size.y);
}

void ListPainter::FindHiders(const DrawList& list) {
    m_Hiders.clear();
    m_Painted.clear();
    m_Clears.clear();
    int maskDepth = 0;
    for (std::size_t i = 0; i < m_Batches.size(); ++i) {
        Batch& batch = m_Batches[i];
        const DrawList::Command& command = *batch.command;
        // Where its picture is clear, a plain command leaves what lies beneath as it was.
        if (batch.shader == Shader::Plain && PaintedShapes(list, command, batch, m_Shapes, kMostPaintedQuads)) {
            batch.hasPainted = true;
            batch.firstPainted = m_Painted.size();
            batch.paintedCount = m_Shapes.size();
            m_Painted.insert(m_Painted.end(), m_Shapes.begin(), m_Shapes.end());
        }
        maskDepth += (command.step == Step::BeginMask) - (command.step == Step::PopMask);
        const bool isHiding = maskDepth == 0 && batch.isSolid;
        const bool isQuads =
            command.step == Step::Draw && command.vertexCount % 4 == 0 &&
            command.indexCount == command.vertexCount / 4 * 6 &&
            (isHiding || (batch.shader == Shader::Plain && command.vertexCount <= kMostPaintedQuads * 4));
        batch.firstClear = m_Clears.size();
        for (int quad = 0; isQuads && quad < command.vertexCount / 4; ++quad) {
            bool isQuad = true;
            for (int k = 0; k < 6; ++k) {
                isQuad &= static_cast<int>(list.Indices()[command.firstIndex + quad * 6 + k]) - command.firstVertex ==
                          quad * 4 + kQuadIndices[k];
            }
            if (!isQuad) continue;
            const std::span<const GpuMesh::Vertex> corners =
                std::span(m_Vertices).subspan(command.firstVertex + quad * 4, 4);
            if (batch.shader == Shader::Plain && batch.texture != m_White) {
                const Rect clear =
                    MarkedOf(corners, [&](const Rect& uv) { return batch.copy->opacity.ClearWithin(uv); });
                if (!clear.IsEmpty()) m_Clears.push_back({i, clear});
            }
            if (!isHiding) continue;
            const Rect opaque =
                MarkedOf(corners, [&](const Rect& uv) {
                    return batch.texture == m_White || batch.copy->isOpaque ? uv : batch.copy->opacity.OpaqueWithin(uv);
                }).Intersection(batch.clip);
            if (!opaque.IsEmpty()) m_Hiders.push_back({i, opaque});
        }
        batch.clearCount = m_Clears.size() - batch.firstClear;
    }
    m_HidersBySize = m_Hiders;
    std::ranges::stable_sort(m_HidersBySize, std::greater{}, [](const Hider& hider) { return Area(hider.area); });
}

void ListPainter::BeginMask(std::size_t batch) {
    std::optional<Rect> bounds;
    for (std::size_t i = batch + 1; i < m_Batches.size() && m_Batches[i].command->step == Step::Draw; ++i) {
        const Rect& shape = m_Batches[i].command->bounds;
        bounds = bounds.value_or(shape).Including(shape.min).Including(shape.max);
    }
    if (m_MaskTextures.size() == m_Masks.size()) m_MaskTextures.push_back(Texture::FromPixels({}));
    GpuTexture& coverage = m_Textures.Target(m_MaskTextures[m_Masks.size()], m_Surface.viewport.size);
    m_Masks.push_back(
        {&coverage, bounds.value_or(Rect{}).Intersection(m_Masks.empty() ? m_Area : m_Masks.back().bounds)});

    BindTarget();
    Scissor(m_Masks.back().bounds);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ListPainter::BindTarget() {
    const bool isMask = !m_Masks.empty() && m_Masks.back().isBeingShaped;
    if (GpuTexture* target = isMask ? m_Masks.back().coverage : m_Surface.texture) {
        target->BindAsTarget();
        m_Viewport = {{0, 0}, target->Size()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_Viewport = m_Surface.viewport;
    }
    glViewport(m_Viewport.origin.x, m_Viewport.origin.y, m_Viewport.size.x, m_Viewport.size.y);
}

void ListPainter::Tally(const Rect& covered) {
    const Vec2 pixels = covered.Size() * Vec2(m_Viewport.size) / kStageSize;
    ++m_Tally.draws;
    m_Tally.pixels += static_cast<std::uint64_t>(std::max(0.f, pixels.x) * std::max(0.f, pixels.y));
}

void ListPainter::Scissor(const Rect& rect) const {
    const auto toPixel = [&](Vec2 point) {
        return Int2((point / kStageSize + .5f) * Vec2(m_Viewport.size) + .5f) + m_Viewport.origin;
    };
    const Int2 min = toPixel(rect.min), size = rect.IsEmpty() ? Int2(0) : toPixel(rect.max) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

void ListPainter::DrawBatch(const Batch& batch, const Rect& within) {
    const Rect clip = batch.clip.Intersection(m_Masks.empty() ? m_Area : m_Masks.back().bounds).Intersection(within);
    if (!clip.Overlaps(batch.command->bounds)) return;
    Scissor(clip);
    Tally(clip.Intersection(batch.command->bounds));

    // A mask's own shape is cut by the mask around it.
    const std::size_t cuttingMasks = m_Masks.size() - (!m_Masks.empty() && m_Masks.back().isBeingShaped);
    if (cuttingMasks > 0) m_Masks[cuttingMasks - 1].coverage->Bind(kMaskUnit, Sampling::Nearest);
    batch.copy->Bind(kPictureUnit, batch.sampling);
    UseProgram(batch, cuttingMasks > 0);
    (batch.isOpaque && cuttingMasks == 0 ? glDisable : glEnable)(GL_BLEND);
    m_Mesh.Draw(batch.command->firstIndex, batch.command->indexCount, batch.command->firstVertex,
                batch.command->firstVertex + batch.command->vertexCount - 1);
}

void ListPainter::UseProgram(const Batch& batch, bool isMasked) {
    const std::pair key{batch.shader, isMasked};
    if (!m_Programs.contains(key)) m_Programs.try_emplace(key, VertexSource(), FragmentSource(batch.shader, isMasked));
    const GpuProgram& program = m_Programs.at(key);
    program.Use();
    if (isMasked) glUniform1i(program.Uniform("u_Mask"), kMaskUnit);
    if (batch.shader == Shader::Plain) return;

    const Paint& paint = batch.command->paint;
    const Affine toLocal = batch.command->toCanvas.Inverse() * Affine{{kStageRect.max.x, 0}, {0, kStageRect.max.y}};
    const float columns[] = {toLocal.x.x, toLocal.x.y, toLocal.y.x, toLocal.y.y, toLocal.origin.x, toLocal.origin.y};
    glUniformMatrix3x2fv(program.Uniform("u_ToLocal"), 1, GL_FALSE, columns);
    glUniform4f(program.Uniform("u_Frame"), paint.frame.min.x, paint.frame.min.y, paint.frame.max.x, paint.frame.max.y);
    glUniform1f(program.Uniform("u_Seconds"), m_Seconds);
    for (const ShaderParameter& parameter : ParametersOf(batch.shader)) {
        const Vec4 value = paint.material->GetVector(parameter.name);
        glUniform4f(program.Uniform((std::string("u") + parameter.name).c_str()), value.x, value.y, value.z, value.w);
    }
}

}  // namespace Engine
