#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/render/decoder.h"
#include "engine/render/gpu.h"

namespace Engine {

/// The device's copies of textures: as large as the window shows them, and within a memory budget.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Tells the engine's cache, if it has one, of a texture that may be drawn soon. One that is `isDue` will be drawn
    /// within a second, as a room that a fade is bringing in: it is decoded before what was wished for earlier, within
    /// the whole budget, in room made by what has not been drawn for longest.
    static void Prefetch(const TextureRef& texture, bool isDue = false);
    /// Starts decoding at once what is due, rather than at the end of the frame: for a room shown in this very frame,
    /// whose pictures are then decoded beside the rest of the frame's work.
    static void DecodeDueNow();

    /// `pixelsPerUnit` is the window's scale.
    void BeginFrame(float pixelsPerUnit);
    /// Starts decoding what this frame needs. `zoom` is how much larger than its natural size it is drawn. A picture
    /// drawn `isVeiled`, dimmed to little under a veil, is not decoded again enlarged, and an enlarged copy it has goes
    /// back to the window's size as after a zoom. Asked for in one frame above a veil as well, it must be asked for
    /// there first.
    void Request(const TextureRef& texture, float zoom, bool isVeiled = false);
    /// Whether a texture requested in this frame, one large enough to have a draft, has nothing decoded to show yet,
    /// in real time: no copy, and neither its picture nor its draft finished. A small picture, which has no draft and
    /// decodes ahead of the others in a fraction of a frame, never; nor anything outside real time, where every
    /// picture is waited for.
    bool IsAwaited(const Texture& texture) const;
    /// The copy of a texture requested in this frame. Waits for it only if there is none yet and no draft, and for
    /// its draft if that is what it shows.
    GpuTexture& Get(Texture& texture);
    /// The copy of a texture that the renderer draws into, made anew when its size changes.
    GpuTexture& Target(const TextureRef& texture, Int2 size);

    /// Takes in finished pictures, drops what is dead or over the budget, and decodes ahead while there is room.
    /// Once nothing is decoding, it does nothing until a frame is drawn or a texture is wished for. Returns whether it
    /// took in the last pictures that were decoding, whose buffers are now free.
    bool Update();
    /// Whether the last `Update` left pictures decoding.
    bool IsDecoding() const { return m_WasDecoding; }
    /// Whether a texture of the last frame has been replaced by a better copy.
    bool HasImproved() const { return m_HasImproved; }
    /// Grows whenever the copy of that texture changes, and differs between textures that lived at one address.
    std::uint64_t VersionOf(const Texture& texture) const;

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::unique_ptr<GpuTexture> copy;
        std::shared_ptr<DecodeJob> job;
        /// The draft, decoded before the frame's other pictures while the picture itself is still being decoded.
        std::shared_ptr<DecodeJob> draft;
        std::int64_t lastFrame = 0;
        /// The game's frame when it was last drawn, at `lastFrame`; -1 for a picture decoded ahead and not drawn yet.
        std::int64_t drawnTick = -1;
        /// The last frame that drew it enlarged.
        std::int64_t zoomedFrame = 0;
        /// And the game's frame then.
        std::int64_t zoomedTick = 0;
        /// The game's frame since which it has been drawn enlarged, or -1.
        std::int64_t enlargedTick = -1;
        /// The game's frame until which a picture decoded for a room about to be shown counts as drawn.
        std::int64_t dueTick = 0;
        std::uint64_t version = 0;
        /// How much larger than the window's size it was last asked for.
        float zoom = 1;
        /// Kept enlarged as much as a zoom that held showed it, or, for 0, at its full size.
        float enlargement = 0;
        bool isZoomed = false;

        std::size_t Bytes() const;
    };

    Entry& EntryOf(const TextureRef& texture);
    /// As large as the window shows it, or `enlargement` times that, but never beyond its full size; 0 for full size.
    Int2 SizeToKeep(const Texture& texture, float enlargement = 1) const;
    Int2 SizeToKeep(const Texture& texture, const Entry& entry) const {
        return SizeToKeep(texture, entry.isZoomed ? entry.enlargement : 1);
    }
    void Enlarge(Entry& entry, float enlargement) const;
    void EnlargeWhatWaited();
    void StartDecoding(Entry& entry, const Texture& texture, Int2 size, bool isUrgent = false);
    void TakeResult(Entry& entry);
    void CopyPixels(Entry& entry, Texture& texture);
    /// Drawn in this frame or a few before, or due: not to be pushed out for what is drawn now.
    bool IsInUse(const Entry& entry) const;
    bool IsDrawnNowOrDue(const Entry& entry) const;
    /// Whether that many bytes more fit within the budget beside what is in use; the rest can make room.
    bool HasRoomBesideTheDrawn(std::size_t bytes) const;
    std::size_t Budget() const;
    /// What was drawn longest ago goes first; never what this frame drew or what is due, nor, `isSparingWhatIsInUse`,
    /// what is in use unless that goes beyond half the limit again. A room about to be shown takes the place of the
    /// one it follows at once.
    void Evict(std::size_t& bytes, std::size_t limit, bool isSparingWhatIsInUse);
    void DecodeAhead(std::size_t bytes, int running);
    void DecodeDue(std::size_t& bytes, int& running, int mostRunning);

    std::unordered_map<const Texture*, Entry> m_Entries;
    std::deque<std::weak_ptr<Texture>> m_Wishes, m_DueWishes;
    Decoder m_Decoder;
    float m_PixelsPerUnit = 1;
    std::int64_t m_Frame = 1;
    std::uint64_t m_Versions = 0;
    bool m_HasImproved = false;
    bool m_WasDecoding = false;
    /// Whether a picture drawn enlarged in the last frame waits to be decoded at full size.
    bool m_IsEnlargementWaiting = false;
    /// The frame of the last `Update` that left nothing decoding.
    std::int64_t m_SettledFrame = 0;
    /// The game's frame when the last picture decoded for a room about to be shown stops counting as drawn, or 0.
    std::int64_t m_DueUntilTick = 0;
    /// The game's frame when what was kept beyond the budget while in use may no longer be, or 0.
    std::int64_t m_InUseUntilTick = 0;
};

}  // namespace Engine
