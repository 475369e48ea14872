/*
 * Turns scene data into clips whose tracks point at channels. ReadClips first gathers the raw data
 * by name, following references to libraries, and then gives each clip a ClipReader of its own.
 * All readers add to the same channel list, so clips that drive the same property of a node share
 * one channel. Errors pick up the track's key and the clip's name on their way out.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

using Kind = Channel::Kind;

constexpr int kMaxLibraryDepth = 8;

/// Holds clips for others. They are read by whoever uses them, since their paths start there.
class ClipLibrary : public Component {
public:
    static void Describe(Type<ClipLibrary>& type) {
        // Nothing is kept here: Gather takes the data straight from the scene's JSON.
        type.Field(
            "clips", +[](ClipLibrary&, const SceneValue&) {});
    }
};
REGISTER_COMPONENT(ClipLibrary);

/// A property drives `width` channels, of consecutive kinds.
struct Property {
    std::string_view name;
    Kind first;
    int width;
};

// A width above 1 relies on the order of Channel::Kind: "color" starts at Red and covers Red,
// Green and Blue. Reordering that enum would silently drive other properties.
constexpr Property kProperties[] = {
    {"pos", Kind::X, 2},          {"x", Kind::X, 1},           {"y", Kind::Y, 1},           {"rot", Kind::Rotation, 1},
    {"scale", Kind::ScaleX, 2},   {"scaleX", Kind::ScaleX, 1}, {"scaleY", Kind::ScaleY, 1}, {"size", Kind::Width, 2},
    {"alpha", Kind::Alpha, 1},    {"color", Kind::Red, 3},     {"fill", Kind::Fill, 1},     {"active", Kind::Active, 1},
    {"sprite", Kind::Picture, 1},
};

struct WrittenKey {
    float time;
    Ease ease;
    SceneValue value;
};

template <class T>
T ReadAs(const SceneValue& value) {
    T out{};
    Read(value, out);
    return out;
}

float ReadTime(std::string_view text) {
    const std::optional<float> time = ParseFloat(text);
    // Written as a negation so that NaN is refused along with negative numbers.
    if (!time || !(*time >= 0)) throw SceneError(fmt::format("'{}' is not a time", text));
    return *time;
}

// Reads a single clip: the length, ease and last time noted on the way belong to it, and Read
// moves the result out at the end.
class ClipReader {
public:
    explicit ClipReader(std::vector<Channel>& channels) : m_Channels(channels) {}

    Clip Read(std::string_view name, const SceneValue& value) {
        m_Clip.name = name;
        std::vector<std::pair<std::string_view, SceneValue>> tracks;
        // Settings are taken first and tracks set aside, because a track's keys may need the
        // length and the default ease, wherever those stand in the record.
        for (const auto& [key, entry] : value.AsRecord()) {
            if (!ReadSetting(key, entry)) tracks.emplace_back(key, entry);
        }
        for (const auto& [key, entry] : tracks) {
            try {
                ReadTrack(key, entry);
            } catch (const SceneError& error) {
                throw SceneError(fmt::format("'{}': {}", key, error.what()));
            }
        }
        // Without a stated length the clip ends at its last written key or event.
        m_Clip.length = m_Length.value_or(m_LastTime);
        if (m_LastTime > m_Clip.length + Time::kTolerance) throw SceneError("a key or event lies beyond its length");
        return std::move(m_Clip);
    }

private:
    bool ReadSetting(std::string_view key, const SceneValue& value) {
        if (key == "length") {
            m_Length = ReadAs<float>(value);
        } else if (key == "ease") {
            m_Ease = ReadAs<Ease>(value);
        } else if (key == "loop") {
            m_Clip.loops = value.AsBool();
        } else if (key == "drawRate") {
            m_Clip.drawRate = ReadAs<float>(value);
        } else if (key == "next") {
            m_Clip.next = value.AsText();
        } else if (key == "events") {
            for (const auto& [time, calls] : value.AsRecord())
                m_Clip.cues.push_back({NoteTime(ReadTime(time)), ReadAs<Event>(calls)});
            // Advance fires cues in sequence and stops at the first that is still to come, so they
            // must be in time order. A stable sort keeps events of the same moment in the order in
            // which they were read.
            std::ranges::stable_sort(m_Clip.cues, {}, &Clip::Cue::time);
        } else {
            return false;
        }
        return true;
    }

    // Splits the key at its last dot: "?arm.hand.alpha" is an optional track for the property
    // "alpha" at the path "arm.hand". The question mark forgives only a failed node lookup; an
    // unknown property or a bad key still throws.
    void ReadTrack(std::string_view key, const SceneValue& value) {
        const bool isOptional = key.starts_with('?');
        if (isOptional) key.remove_prefix(1);
        const std::size_t dot = key.rfind('.');
        // Without a dot, npos + 1 wraps round to 0, so the whole key is taken as the property.
        const Property* property = std::ranges::find(kProperties, key.substr(dot + 1), &Property::name);
        if (property == std::end(kProperties)) throw SceneError("unknown property");

        const Json path = dot == key.npos || dot == 0 ? "." : key.substr(0, dot);
        std::vector<Node*> nodes;
        try {
            nodes = value.With(path).AsNodes();
        } catch (const SceneError&) {
            if (!isOptional) throw;
        }
        // Read even if no node was found, so mistakes in an optional track are still reported and
        // its written times still count towards the clip's length.
        const std::vector<WrittenKey> keys = ReadKeys(value);
        for (Node* node : nodes) {
            for (int part = 0; part < property->width; ++part) AddTrack(node, *property, part, keys);
        }
    }

    // Keys come in two forms: a record whose labels hold a time and perhaps an ease after a blank,
    // or a list of values spread evenly over the clip.
    std::vector<WrittenKey> ReadKeys(const SceneValue& value) {
        std::vector<WrittenKey> keys;
        if (value.IsRecord()) {
            for (const auto& [label, entry] : value.AsRecord()) {
                const std::size_t blank = label.find(' ');
                const auto ease = blank == label.npos ? m_Ease : ParseEnum<Ease>(Trim(label.substr(blank)));
                if (!ease) throw SceneError(fmt::format("unknown ease in '{}'", label));
                keys.push_back({NoteTime(ReadTime(label.substr(0, blank))), *ease, entry});
            }
            std::ranges::stable_sort(keys, {}, &WrittenKey::time);
        } else {
            const std::vector<SceneValue> values = value.AsList();
            if (values.size() > 1 && !m_Length) throw SceneError("a list of values needs the clip's length");
            // Both ends get a value: five values over 2 seconds lie 0.5 apart, at 0, 0.5, 1, 1.5
            // and 2. A single value lies at 0 and needs no length.
            const float gap = values.size() > 1 ? *m_Length / static_cast<float>(values.size() - 1) : 0;
            for (const SceneValue& entry : values)
                keys.push_back({gap * static_cast<float>(keys.size()), m_Ease, entry});
        }
        if (keys.empty()) value.Expected("keys");
        return keys;
    }

    void AddTrack(Node* node, const Property& property, int part, const std::vector<WrittenKey>& keys) {
        const Kind kind = static_cast<Kind>(static_cast<int>(property.first) + part);
        // One channel for each node and kind lets clips and skins override one another, since they
        // then write to the same place in a pose.
        auto channel = std::ranges::find_if(m_Channels, [&](const Channel& other) { return other.Drives(node, kind); });
        if (channel == m_Channels.end()) channel = m_Channels.emplace(channel, node, kind);
        // An index, as the vector of channels may still grow and move its elements.
        Clip::Track track{static_cast<int>(channel - m_Channels.begin()), {}};
        for (const WrittenKey& key : keys)
            track.keys.push_back({key.time, ReadValue(key.value, property, part, *channel), key.ease});
        m_Clip.tracks.push_back(std::move(track));
    }

    static float ReadValue(const SceneValue& value, const Property& property, int part, Channel& channel) {
        // Goes by the property's first kind, not the part's own: all three parts of "color" come
        // to Red, where part 1 picks green.
        switch (property.first) {
            case Kind::Active: return value.AsBool();
            case Kind::Picture: return channel.AddPicture(value.AsSprite());
            case Kind::Red: {
                const auto color = ReadAs<Color>(value);
                return Vec3(color.r, color.g, color.b)[part];
            }
            // "scale" skips the check for a pair that "pos" and "size" must pass, and leaves the
            // accepted forms to ReadAs.
            case Kind::ScaleX: break;
            default:
                if (property.width == 2 && !value.IsList()) value.Expected("[x, y]");
        }
        return property.width == 2 ? ReadAs<Vec2>(value)[part] : ReadAs<float>(value);
    }

    float NoteTime(float time) {
        m_LastTime = std::max(m_LastTime, time);
        return time;
    }

    std::vector<Channel>& m_Channels;
    Clip m_Clip;
    std::optional<float> m_Length;
    float m_LastTime = 0;
    Ease m_Ease = Ease::InOutSine;
};

/// Gathers the clips' data by name, so that one which is replaced is never bound.
void Gather(const SceneValue& value, Json& clips, int depth) {
    // A cycle is noticed by depth alone. The component's own data is depth 0, so libraries may
    // nest eight deep.
    if (depth > kMaxLibraryDepth) throw SceneError("a clip library includes itself");
    for (const SceneValue& source : value.AsList()) {
        if (!source.IsText()) {
            // A later source replaces a clip of the same name from an earlier one, so a record
            // listed after a library overrides it.
            for (const auto& [name, clip] : source.AsRecord()) clips[std::string(name)] = clip.Raw();
            continue;
        }
        const SceneRef library = RequireScene(source.AsText());
        // Looked up in the scene's root itself, so the library component has to sit there and not
        // on a child.
        const Json::json_pointer place("/ClipLibrary/clips");
        if (!library->root->contains(place)) source.Expected("a scene with a ClipLibrary");
        Gather(source.With(library->root->at(place)), clips, depth + 1);
    }
}

}  // namespace

// Appends to both vectors. A figure calls this for its clips and again for its skins with the same
// channels, so the second call reuses what the first has added.
void ReadClips(const SceneValue& value, std::vector<Clip>& clips, std::vector<Channel>& channels) {
    Json gathered = Json::object();
    Gather(value, gathered, 0);
    for (const auto& [name, clip] : value.With(gathered).AsRecord()) {
        try {
            clips.push_back(ClipReader(channels).Read(name, clip));
        } catch (const SceneError& error) {
            throw SceneError(fmt::format("clip '{}': {}", name, error.what()));
        }
    }
}

}  // namespace Engine
