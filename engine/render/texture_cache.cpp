#include "engine/render/texture_cache.h"

#include <malloc.h>

#include <limits>
#include <span>
#include <utility>

#include "engine/global.h"
#include "engine/host.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

/// For a window of the stage's size; it grows with the window's area. A room draws 5 to 8 MiB of it.
constexpr float kBudgetBytes = 12 << 20;
/// Decoding ahead leaves the rest of the budget to what turns out to be needed.
constexpr float kShareForWishes = 0.75f;
constexpr std::size_t kMostWishes = 1024;
constexpr int kMostJobsAhead = 6;
/// What is decoded for a room about to be shown counts as drawn for this many frames of the game, so that nothing else
/// pushes it out; a still room, which draws no pictures, lets it go as soon.
constexpr std::int64_t kDueFrames = 90;
/// While a fade goes from one room to another, both are in the cache for a moment.
constexpr float kDueShareOfBudget = 1.5f;
/// A picture drawn in one of this many pictures before, and within this many frames of the game, as a light that
/// flickers or a sprite that blinks, is in use: what is drawn now does not push it out, though the budget is then
/// exceeded (by half of it at most) until it has been left undrawn that long.
constexpr std::int64_t kPicturesInUse = 8;
constexpr std::int64_t kTicksInUse = 30;
/// Pictures that finish together are taken in over several frames, once this much has gone in one.
constexpr std::size_t kMostUploadBytes = 1 << 20;

/// A picture is kept at full resolution while it is enlarged this much. A backdrop costs too much to be so eager.
constexpr float kZoomOfSmall = 1.15f, kZoomOfLarge = 1.6f;
/// A zoom held is asked for with its motion's last few rounding errors.
constexpr float kZoomTolerance = 1.01f;
constexpr int kLargePixels = 1 << 20;
/// Drawn this many pictures, or for this many frames of the game, no longer enlarged (as after a room's zoom as the
/// player moves on), it goes back to the window's size. A picture that grows and shrinks by turns keeps its full size.
/// A room drawn a few times a second would otherwise keep its enlarged copies for many seconds.
constexpr std::int64_t kFramesBeforeShrinking = 60;
/// Frames of the game that a picture shown at the window's size stays enlarged before it is decoded at full size:
/// longer than a close-up's zoom (0.7 s) or a fade out of a room (0.5 s).
constexpr std::int64_t kTicksBeforeEnlarging = 48;

struct CurrentCache {
    TextureCache* cache = nullptr;
};

std::size_t BytesOf(Int2 size) {
    return sizeof(Pixel) * size.x * size.y;
}

Bitmap Premultiplied(const Bitmap& source, Texture::Region region) {
    Bitmap block(region.end - region.min);
    Pixel* out = block.pixels.data();
    for (int y = region.min.y; y < region.end.y; ++y) {
        for (const Pixel& pixel : std::span(&source.At(region.min.x, y), block.size.x)) {
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            *out++ = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return block;
}

std::vector<std::uint8_t> CoverageBlock(const std::vector<std::uint8_t>& coverage, int width, Texture::Region region) {
    std::vector<std::uint8_t> block;
    block.reserve(static_cast<std::size_t>(region.end.x - region.min.x) * (region.end.y - region.min.y));
    for (int y = region.min.y; y < region.end.y; ++y) {
        const auto row = coverage.begin() + static_cast<std::ptrdiff_t>(y) * width;
        block.insert(block.end(), row + region.min.x, row + region.end.x);
    }
    return block;
}

}  // namespace

std::size_t TextureCache::Entry::Bytes() const {
    return (copy ? copy->Bytes() : 0) + (job ? BytesOf(job->Size()) : 0);
}

TextureCache::TextureCache() {
    Global<CurrentCache>().cache = this;
    // The device's copies and the decoded pictures come and go in blocks of hundreds of kilobytes and more. Left to
    // itself, the heap takes such blocks in among the small ones once a few have been freed, and a block freed there
    // leaves a hole that does not go back to the system; mapped on their own, each goes back as it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

TextureCache::~TextureCache() {
    Global<CurrentCache>().cache = nullptr;
}

void TextureCache::Prefetch(const TextureRef& texture, bool isDue) {
    TextureCache* cache = Global<CurrentCache>().cache;
    if (!cache || cache->m_Entries.contains(texture.get())) return;
    std::deque<std::weak_ptr<Texture>>& wishes = isDue ? cache->m_DueWishes : cache->m_Wishes;
    if (wishes.size() == kMostWishes) wishes.pop_front();
    wishes.push_back(texture);
    cache->m_SettledFrame = 0;
}

void TextureCache::BeginFrame(float pixelsPerUnit) {
    m_PixelsPerUnit = pixelsPerUnit;
    m_HasImproved = false;
    ++m_Frame;
}

void TextureCache::Request(const TextureRef& texture, float zoom, bool isVeiled) {
    Entry& entry = EntryOf(texture);
    const bool isFirstRequest = std::exchange(entry.lastFrame, m_Frame) != m_Frame;
    entry.drawnTick = Time::Frame();
    // Drawn in one frame above a veil, and asked for there first, a picture is as sharp as it shows above.
    if (isVeiled && !isFirstRequest) return;
    entry.zoom = zoom;
    if (!texture->m_Encoded) return;

    // Under a veil, as behind an open close-up, the room zoomed toward it is too dim for more pixels to show: what it
    // already has is kept, and what it has enlarged goes back to the window's size as after a zoom. What the veil finds
    // with no copy yet, as a room coming in under a fading cover, is decoded as when it shows, if that fits beside what
    // is drawn now. Otherwise it too comes at the window's size: a room's light that comes and goes behind a close-up
    // would push out its twin at full size, and be pushed out by it in turn, at every flicker.
    const bool isEnlarged = zoom > (texture->Width() * texture->Height() < kLargePixels ? kZoomOfSmall : kZoomOfLarge);
    const bool isHeldSmall =
        isVeiled &&
        (entry.copy || entry.job ||
         (isEnlarged && GetHost().IsRealTime() && !HasRoomBesideTheDrawn(BytesOf(SizeToKeep(*texture, 0)))));
    if (!isHeldSmall && isEnlarged) {
        if (entry.enlargedTick < 0) entry.enlargedTick = Time::Frame();
        // What a window already shows at its own size is decoded again only once it has stayed enlarged beyond a
        // zoom's or a fade's length (`Update` sees to a still one), and then as large as that zoom shows it: a room
        // zooming away as the player leaves it, or behind a close-up as it opens, is not decoded and taken in again in
        // its motion's dear frames. Enlarged in the middle of a motion, or beyond what a held zoom showed, a picture
        // is kept at its full size.
        const bool isShownSmall = (entry.copy || entry.job) && !entry.isZoomed;
        if (entry.isZoomed) {
            const bool isLarger = entry.enlargement > 0 && zoom > entry.enlargement * kZoomTolerance;
            Enlarge(entry, isLarger ? 0 : entry.enlargement);
        } else if (!isShownSmall || !GetHost().IsRealTime()) {
            Enlarge(entry, 0);
        } else if (Time::Frame() - entry.enlargedTick >= kTicksBeforeEnlarging) {
            Enlarge(entry, zoom);
        } else {
            m_IsEnlargementWaiting = true;
        }
    } else {
        entry.enlargedTick = -1;
        if (entry.isZoomed && (m_Frame - entry.zoomedFrame > kFramesBeforeShrinking ||
                               Time::Frame() - entry.zoomedTick > kFramesBeforeShrinking))
            entry.isZoomed = false;
    }
    // What is drawn before its picture is decoded shows its draft, which is decoded first; a picture that has none
    // goes first itself.
    const bool isDrafted = texture->m_Draft && GetHost().IsRealTime();
    const bool isUrgent = !entry.copy && !isDrafted;
    const Int2 size = SizeToKeep(*texture, entry);
    if (!entry.job) {
        if (!entry.copy || entry.copy->Size() != size) StartDecoding(entry, *texture, size, isUrgent);
    } else if (!entry.copy && isFirstRequest) {
        m_Decoder.Submit(entry.job, isUrgent);  // again, to jump the queue
    }
    if (!entry.copy && !entry.draft && isDrafted && !entry.job->IsFinished()) {
        entry.draft = std::make_shared<DecodeJob>(texture->m_Draft, texture->m_DraftSize, DecodeJob::Kind::Draft);
        m_Decoder.Submit(entry.draft, true);
    }
}

bool TextureCache::IsAwaited(const Texture& texture) const {
    const Entry& entry = m_Entries.at(&texture);
    return texture.m_Draft && !entry.copy && GetHost().IsRealTime() && !entry.job->IsFinished() &&
           !(entry.draft && entry.draft->IsFinished());
}

GpuTexture& TextureCache::Get(Texture& texture) {
    Entry& entry = m_Entries.at(&texture);
    if (!texture.m_Encoded) {
        CopyPixels(entry, texture);
    } else if (!entry.copy && !entry.job->IsFinished() && entry.draft) {
        const std::shared_ptr<DecodeJob> draft = std::move(entry.draft);
        draft->Finish();
        entry.copy = std::make_unique<GpuTexture>(draft->Size(), draft->Result().pixels.data());
        entry.version = ++m_Versions;
    } else if (!entry.copy) {
        TakeResult(entry);
    }
    return *entry.copy;
}

std::uint64_t TextureCache::VersionOf(const Texture& texture) const {
    const auto found = m_Entries.find(&texture);
    return found == m_Entries.end() ? 0 : found->second.version;
}

GpuTexture& TextureCache::Target(const TextureRef& texture, Int2 size) {
    Entry& entry = EntryOf(texture);
    entry.lastFrame = m_Frame;
    entry.drawnTick = Time::Frame();
    if (!entry.copy || entry.copy->Size() != size) {
        entry.copy = std::make_unique<GpuTexture>(size);
        entry.version = ++m_Versions;
    }
    return *entry.copy;
}

void TextureCache::Enlarge(Entry& entry, float enlargement) const {
    entry.isZoomed = true;
    entry.enlargement = enlargement;
    entry.zoomedFrame = m_Frame;
    entry.zoomedTick = Time::Frame();
}

void TextureCache::EnlargeWhatWaited() {
    m_IsEnlargementWaiting = false;
    for (auto& [address, entry] : m_Entries) {
        if (entry.isZoomed || entry.enlargedTick < 0) continue;
        const TextureRef texture = entry.texture.lock();
        // A room that has gone, as behind a fade, is not enlarged for nothing.
        if (!texture || entry.lastFrame != m_Frame) {
            entry.enlargedTick = -1;
        } else if (entry.job || Time::Frame() - entry.enlargedTick < kTicksBeforeEnlarging) {
            m_IsEnlargementWaiting = true;
        } else {
            Enlarge(entry, entry.zoom);
            StartDecoding(entry, *texture, SizeToKeep(*texture, entry));
            m_SettledFrame = 0;
        }
    }
}

bool TextureCache::Update() {
    if (m_IsEnlargementWaiting) EnlargeWhatWaited();
    // Once what was due no longer counts as drawn, what is over the budget goes, in a still room too.
    const bool isDueOver = m_DueUntilTick > 0 && Time::Frame() >= m_DueUntilTick;
    if (isDueOver) m_DueUntilTick = 0;
    // So does what was kept beyond it while in use, once it is no longer.
    const bool isUseOver = m_InUseUntilTick > 0 && Time::Frame() >= m_InUseUntilTick;
    if (isUseOver) m_InUseUntilTick = 0;
    if (m_SettledFrame == m_Frame && !m_IsEnlargementWaiting && !isDueOver && !isUseOver) return false;
    std::erase_if(m_Entries, [](const auto& item) { return item.second.texture.expired(); });
    std::size_t bytes = 0;
    std::size_t uploaded = 0;
    int running = 0;
    for (auto& [texture, entry] : m_Entries) {
        if (entry.job && entry.job->IsFinished() && uploaded < kMostUploadBytes) {
            uploaded += BytesOf(entry.job->Size());
            m_HasImproved |= entry.lastFrame == m_Frame;
            TakeResult(entry);
        }
        running += entry.job != nullptr;
        bytes += entry.Bytes();
    }
    if (bytes > Budget()) Evict(bytes, Budget(), true);
    DecodeDue(bytes, running, kMostJobsAhead);
    DecodeAhead(bytes, running);
    // With nothing decoding, what is still wished for waits for room in the budget, which only a frame can make.
    const bool isDecoding = std::ranges::any_of(m_Entries, [](const auto& item) { return item.second.job != nullptr; });
    if (!isDecoding) m_SettledFrame = m_Frame;
    return std::exchange(m_WasDecoding, isDecoding) && !isDecoding;
}

TextureCache::Entry& TextureCache::EntryOf(const TextureRef& texture) {
    Entry& entry = m_Entries[texture.get()];
    // The address may have been that of a texture which has since died.
    if (entry.texture.expired()) entry = {.texture = texture};
    return entry;
}

Int2 TextureCache::SizeToKeep(const Texture& texture, float enlargement) const {
    const float scale = m_PixelsPerUnit / texture.PixelsPerUnit() * enlargement;
    if (enlargement <= 0 || scale >= 1) return texture.Size();
    const auto scaled = [&](int pixels) { return std::max(1, static_cast<int>(std::ceil(pixels * scale - 0.01f))); };
    return {scaled(texture.Width()), scaled(texture.Height())};
}

void TextureCache::StartDecoding(Entry& entry, const Texture& texture, Int2 size, bool isUrgent) {
    entry.job = std::make_shared<DecodeJob>(texture.m_Encoded, size);
    m_Decoder.Submit(entry.job, isUrgent);
}

void TextureCache::TakeResult(Entry& entry) {
    // A draft still being decoded is let go of, not waited for.
    entry.draft.reset();
    const std::shared_ptr<DecodeJob> job = std::move(entry.job);
    job->Finish();
    entry.copy = std::make_unique<GpuTexture>(job->Size(), job->Result().pixels.data());
    entry.copy->opacity = job->GetOpacity();
    entry.copy->isOpaque = entry.copy->opacity.IsWhole();
    entry.version = ++m_Versions;
}

void TextureCache::CopyPixels(Entry& entry, Texture& texture) {
    const Texture::Region changed = std::exchange(texture.m_Changed, {});
    entry.job.reset();
    if (!entry.copy || (!changed.IsEmpty() && entry.copy->Size() != texture.Size())) {
        entry.copy = texture.IsCoverage()
                         ? std::make_unique<GpuTexture>(texture.Size(), texture.m_Alpha)
                         : std::make_unique<GpuTexture>(
                               texture.Size(), Premultiplied(texture.m_Bitmap, {{0, 0}, texture.Size()}).pixels.data());
    } else if (!changed.IsEmpty()) {
        if (texture.IsCoverage())
            entry.copy->Write(changed.min, changed.end - changed.min,
                              CoverageBlock(texture.m_Alpha, texture.Width(), changed));
        else
            entry.copy->Write(changed.min, Premultiplied(texture.m_Bitmap, changed));
        entry.copy->isOpaque = false;
        entry.copy->opacity = {};
    } else {
        return;
    }
    entry.version = ++m_Versions;
}

bool TextureCache::IsInUse(const Entry& entry) const {
    return IsDrawnNowOrDue(entry) || (entry.drawnTick >= 0 && m_Frame - entry.lastFrame < kPicturesInUse &&
                                      Time::Frame() - entry.drawnTick < kTicksInUse);
}

bool TextureCache::IsDrawnNowOrDue(const Entry& entry) const {
    return entry.lastFrame == m_Frame || entry.dueTick > Time::Frame();
}

bool TextureCache::HasRoomBesideTheDrawn(std::size_t bytes) const {
    for (const auto& [texture, entry] : m_Entries) {
        if (!entry.texture.expired() && IsInUse(entry)) bytes += entry.Bytes();
    }
    return bytes <= Budget();
}

std::size_t TextureCache::Budget() const {
    return static_cast<std::size_t>(kBudgetBytes * std::clamp(m_PixelsPerUnit * m_PixelsPerUnit, 1.f, 5.f));
}

void TextureCache::Evict(std::size_t& bytes, std::size_t limit, bool isSparingWhatIsInUse) {
    using Oldest = std::vector<std::pair<std::int64_t, const Texture*>>;
    Oldest unused, spared;
    for (const auto& [texture, entry] : m_Entries) {
        if (IsDrawnNowOrDue(entry)) continue;
        (isSparingWhatIsInUse && IsInUse(entry) ? spared : unused).emplace_back(entry.lastFrame, texture);
    }
    const auto evict = [&](Oldest& entries, std::size_t bound) {
        std::ranges::sort(entries);
        auto oldest = entries.begin();
        for (; oldest != entries.end() && bytes > bound; ++oldest)
            bytes -= m_Entries.extract(oldest->second).mapped().Bytes();
        return oldest != entries.end();
    };
    evict(unused, limit);
    // What is kept while in use goes once it is no longer, still screen or not.
    if (evict(spared, static_cast<std::size_t>(limit * kDueShareOfBudget)) && bytes > limit)
        m_InUseUntilTick = Time::Frame() + kTicksInUse;
}

void TextureCache::DecodeDueNow() {
    TextureCache* cache = Global<CurrentCache>().cache;
    if (!cache || cache->m_DueWishes.empty()) return;
    std::size_t bytes = 0;
    int running = 0;
    for (const auto& [texture, entry] : cache->m_Entries) {
        if (entry.texture.expired()) continue;
        bytes += entry.Bytes();
        running += entry.job != nullptr;
    }
    cache->DecodeDue(bytes, running, std::numeric_limits<int>::max());
}

void TextureCache::DecodeDue(std::size_t& bytes, int& running, int mostRunning) {
    for (; !m_DueWishes.empty() && running < mostRunning; m_DueWishes.pop_front()) {
        const TextureRef texture = m_DueWishes.front().lock();
        if (!texture || !texture->m_Encoded || m_Entries.contains(texture.get())) continue;
        const Int2 size = SizeToKeep(*texture);
        const auto limit = static_cast<std::size_t>(Budget() * kDueShareOfBudget);
        if (bytes + BytesOf(size) > limit) Evict(bytes, limit - std::min(limit, BytesOf(size)), false);
        // What is shown now stays; a picture that finds no room is decoded as it is drawn, as without a wish, and a
        // smaller one may still fit.
        if (bytes + BytesOf(size) > limit) continue;
        Entry& entry = EntryOf(texture);
        entry.lastFrame = m_Frame - 1;
        entry.dueTick = Time::Frame() + kDueFrames;
        m_DueUntilTick = std::max(m_DueUntilTick, entry.dueTick);
        StartDecoding(entry, *texture, size);
        bytes += entry.Bytes();
        ++running;
    }
}

void TextureCache::DecodeAhead(std::size_t bytes, int running) {
    for (; !m_Wishes.empty() && running < kMostJobsAhead && bytes < Budget() * kShareForWishes; m_Wishes.pop_front()) {
        const TextureRef texture = m_Wishes.front().lock();
        if (!texture || !texture->m_Encoded || m_Entries.contains(texture.get())) continue;
        Entry& entry = EntryOf(texture);
        entry.lastFrame = m_Frame - 1;
        StartDecoding(entry, *texture, SizeToKeep(*texture));
        bytes += entry.Bytes();
        ++running;
    }
}

}  // namespace Engine
