/*
 * Opens zip archives and turns their entries into assets when they are first asked for. A request
 * goes from Load, which lets an override answer first, to LoadOwn, which follows an alias, looks
 * in m_Loaded, and otherwise reads the entry through Zip and decodes it. Zip guards its one libzip
 * handle with a lock, because the pictures and clips of a file archive share it and may read from
 * other threads. They hold it by shared pointer, so it stays open after Close until the last of
 * them is gone.
 */
#include "engine/assets/archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr std::array kAllKinds = {AssetKind::Text, AssetKind::Sprite, AssetKind::Scene, AssetKind::Clip};

/// `reread` reads the entry again, when it can.
SpriteRef DecodeSprite(std::string name, std::string bytes, const EncodedPicture::Source& reread) {
    const auto lineEnd = bytes.find('\n');
    std::vector<float> numbers;
    for (const std::string& piece : Split(std::string_view(bytes).substr(0, lineEnd), ' ')) {
        if (const auto number = ParseFloat(piece)) numbers.push_back(*number);
    }
    // Pieces that are no numbers are skipped, so the count of ten decides: "64 32 0 0 0.5 0.5 0 0
    // 0 0" is 64 by 32 units with a centred pivot and no border.
    if (lineEnd == bytes.npos || numbers.size() != 10) return nullptr;
    bytes.erase(0, lineEnd + 1);
    EncodedPicture::Source picture;
    if (reread) {
        // A fresh read brings the whole entry, header line included, so the same number of bytes
        // is cut off again before the WebP data.
        picture = [reread, header = lineEnd + 1] {
            std::optional<std::string> entry = reread();
            if (entry) entry->erase(0, std::min(header, entry->size()));
            return entry;
        };
    }

    // isZone is settled before the bytes are moved into the texture below. Nothing after the
    // header means a zone, which needs no texture, while a picture that fails to decode gives
    // null.
    Sprite sprite{.name = std::move(name),
                  .size = {numbers[0], numbers[1]},
                  .place = {numbers[2], numbers[3]},
                  .pivot = {numbers[4], numbers[5]},
                  .border = {numbers[6], numbers[7], numbers[8], numbers[9]},
                  .isZone = bytes.empty()};
    if (!sprite.isZone)
        sprite.texture = Texture::FromWebP(std::move(bytes), ArchiveFormat::kPixelsPerUnit, std::move(picture));
    return sprite.isZone || sprite.texture ? std::make_shared<Sprite>(std::move(sprite)) : nullptr;
}

template <class T>
AnyAsset OrNone(std::shared_ptr<const T> asset) {
    // A variant that holds a null pointer would not count as none for IsNone, so null becomes the
    // empty alternative here.
    return asset ? AnyAsset(std::move(asset)) : AnyAsset();
}

/// `reread` and `readAt` read the entry again, when they can.
AnyAsset Decode(AssetKind kind, std::string name, std::string bytes, const EncodedPicture::Source& reread,
                const AudioClip::ReadAt& readAt) {
    switch (kind) {
        case AssetKind::Text: return std::make_shared<const TextAsset>(TextAsset{std::move(name), std::move(bytes)});
        case AssetKind::Sprite: return OrNone(DecodeSprite(std::move(name), std::move(bytes), reread));
        case AssetKind::Scene: return OrNone(ParseScene(std::move(name), bytes));
        case AssetKind::Clip: return OrNone(AudioClip::FromOgg(std::move(name), std::move(bytes), readAt));
    }
    return {};
}

}  // namespace

class Archive::Zip {
public:
    ~Zip() {
        if (m_Zip) zip_discard(m_Zip);
    }

    bool OpenFile(const std::string& path) {
        m_IsFile = true;
        return (m_Zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    }

    bool OpenBytes(std::string bytes) {
        m_Bytes = std::move(bytes);
        // The 0 leaves the buffer with m_Bytes, which libzip reads in place, so the bytes must
        // stay unchanged until the handle is closed.
        zip_source_t* source = zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr);
        if (source && !m_Bytes.empty()) m_Zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
        // A successful open hands the source over to the archive handle; after a failed one it is
        // still ours to free.
        if (!m_Zip) zip_source_free(source);
        return m_Zip;
    }

    /// Whether its entries can be read again at any time without holding the whole archive in memory.
    bool IsFile() const { return m_IsFile; }

    bool Has(const std::string& entry) const {
        const std::lock_guard lock(m_Mutex);
        return zip_name_locate(m_Zip, entry.c_str(), 0) >= 0;
    }

    /// Nothing when the entry is missing or fails its checksum. Safe on any thread.
    std::optional<std::string> Read(const std::string& entry) const {
        const std::lock_guard lock(m_Mutex);
        zip_file_t* file = zip_fopen(m_Zip, entry.c_str(), 0);
        if (!file) return std::nullopt;
        std::string bytes;
        // Sized once: grown by doubling, a text kept after it is read would hold up to twice its size. A damaged
        // archive may claim any size, so the claim is only believed up to a bound.
        constexpr zip_uint64_t kLargestClaim = 64 << 20;
        if (zip_stat_t stat; zip_stat(m_Zip, entry.c_str(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            bytes.reserve(std::min(stat.size, kLargestClaim));
        // An entry of 150,000 bytes takes, at best, reads of 65,536, 65,536 and 18,928 bytes, then
        // a 0 that ends the loop.
        std::array<char, 1 << 16> block;
        zip_int64_t count = 0;
        while ((count = zip_fread(file, block.data(), block.size())) > 0) bytes.append(block.data(), count);
        zip_fclose(file);
        // The checksum is compared only when the end is reached, so the bytes gathered by then are
        // dropped as a whole.
        if (count < 0) return std::nullopt;
        return bytes;
    }

    /// Up to `count` bytes from `offset` on; how many, or 0 past the end or when the entry cannot be read.
    std::size_t ReadAt(const std::string& entry, std::size_t offset, char* to, std::size_t count) const {
        const std::lock_guard lock(m_Mutex);
        zip_file_t* file = zip_fopen(m_Zip, entry.c_str(), 0);
        if (!file) return 0;
        zip_int64_t read = 0;
        // libzip can seek only in entries that are stored uncompressed; for others the seek fails
        // and the count stays 0.
        if (zip_fseek(file, static_cast<zip_int64_t>(offset), SEEK_SET) == 0) read = zip_fread(file, to, count);
        zip_fclose(file);
        return read > 0 ? static_cast<std::size_t>(read) : 0;
    }

    std::vector<std::string> NamesAfter(std::string_view prefix) const {
        const std::lock_guard lock(m_Mutex);
        std::vector<std::string> names;
        for (zip_int64_t i = 0, count = zip_get_num_entries(m_Zip, 0); i < count; ++i) {
            const char* entry = zip_get_name(m_Zip, i, 0);
            if (entry && std::string_view(entry).starts_with(prefix)) names.emplace_back(entry + prefix.size());
        }
        return names;
    }

private:
    std::string m_Bytes;
    zip_t* m_Zip = nullptr;
    bool m_IsFile = false;
    mutable std::mutex m_Mutex;
};

Archive::Archive(std::string name, std::unique_ptr<Zip> zip) : m_Name(std::move(name)), m_Zip(std::move(zip)) {}

Archive::~Archive() = default;

ArchiveRef Archive::Open(const std::string& path) {
    auto zip = std::make_unique<Zip>();
    if (!zip->OpenFile(path)) return nullptr;
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
    return ArchiveRef(new Archive(path.substr(path.rfind('/') + 1), std::move(zip)));
}

ArchiveRef Archive::Open(std::string name, std::string bytes) {
    auto zip = std::make_unique<Zip>();
    if (!zip->OpenBytes(std::move(bytes))) return nullptr;
    return ArchiveRef(new Archive(std::move(name), std::move(zip)));
}

void Archive::ForgetScenes() {
    std::erase_if(m_Loaded, [](const auto& entry) { return std::holds_alternative<SceneRef>(entry.second); });
}

void Archive::Close() {
    m_Zip.reset();
    m_Loaded.clear();
}

AnyAsset Archive::Load(AssetKind kind, std::string_view name) {
    if (!IsOpen()) return {};
    // FindOverride may itself ask the overriding archive, through LoadOwn; were that Load, the two
    // would call each other without end.
    if (auto asset = Assets::FindOverride(kind, name)) return *asset;
    return LoadOwn(kind, name);
}

AnyAsset Archive::LoadAny(std::string_view name) {
    for (const AssetKind kind : kAllKinds) {
        if (AnyAsset asset = Load(kind, name); !IsNone(asset)) return asset;
    }
    return {};
}

AnyAsset Archive::LoadOwn(AssetKind kind, std::string_view name) {
    if (!IsOpen()) return {};
    // An alias is followed once: if alias/sprite/arm holds "hero/arm", both names lead to the
    // entry sprite/hero/arm and share one asset.
    const std::string ownName = m_Zip->Read(ArchiveFormat::AliasName(kind, name)).value_or(std::string(name));
    const std::string entry = ArchiveFormat::EntryName(kind, ownName);
    // A damaged entry of any kind but text is kept as none, so it is logged once and not read
    // again.
    if (const auto found = m_Loaded.find(entry); found != m_Loaded.end()) return found->second;
    if (!m_Zip->Has(entry)) return {};

    std::optional<std::string> bytes = m_Zip->Read(entry);
    EncodedPicture::Source reread;
    AudioClip::ReadAt readAt;
    // The readers hold the Zip, not this Archive, so they work after Close. An archive in memory
    // gets none, as they would keep all its bytes alive.
    if (m_Zip->IsFile()) {
        reread = [zip = m_Zip, entry] { return zip->Read(entry); };
        readAt = [zip = m_Zip, entry](std::size_t offset, char* to, std::size_t count) {
            return zip->ReadAt(entry, offset, to, count);
        };
    }
    const AnyAsset asset = bytes ? Decode(kind, ownName, std::move(*bytes), reread, readAt) : AnyAsset();
    if (IsNone(asset)) LogError("{} is damaged in the archive {}", entry, m_Name);
    // A text is parsed once by whoever asks for it, into tables that hold what they need: kept here, the tables'
    // texts alone would stay in memory for good, a megabyte of them.
    if (kind == AssetKind::Text) return asset;
    return m_Loaded[entry] = asset;
}

std::vector<std::string> Archive::Names(AssetKind kind) const {
    if (!IsOpen()) return {};
    return m_Zip->NamesAfter(ArchiveFormat::EntryName(kind, ""));
}

std::vector<std::string> Archive::Names() const {
    std::vector<std::string> names;
    for (const AssetKind kind : kAllKinds) std::ranges::move(Names(kind), std::back_inserter(names));
    return names;
}

std::vector<std::string> Archive::Aliases(AssetKind kind) const {
    if (!IsOpen()) return {};
    return m_Zip->NamesAfter(ArchiveFormat::AliasName(kind, ""));
}

}  // namespace Engine
