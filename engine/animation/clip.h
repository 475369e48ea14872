#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
struct Sprite;

/// One number of one node that clips can drive. Pose channels count from the rest pose.
class Channel {
public:
    enum class Kind { X, Y, Rotation, ScaleX, ScaleY, Width, Height, Alpha, Red, Green, Blue, Fill, Active, Picture };

    /// Throws `SceneError` when the node lacks the component that the kind needs.
    Channel(Node* node, Kind kind);

    bool Drives(const Node* node, Kind kind) const { return m_Node == node && m_Kind == kind; }
    /// Whether it jumps from value to value.
    bool IsStepped() const { return m_Kind == Kind::Active || m_Kind == Kind::Picture; }
    /// The value that stands for a sprite.
    float AddPicture(std::shared_ptr<const Sprite> sprite);

    /// Takes the node as it is now to be at rest.
    void NoteRest();
    /// The value that shows the node at rest.
    float Rest() const { return m_Rest; }
    void Show(float value) const;

private:
    Ref<Node> m_Node;
    Kind m_Kind;
    CanvasGroup* m_Group = nullptr;
    Graphic* m_Graphic = nullptr;
    Image* m_Image = nullptr;
    Pose m_RestPose;
    float m_Rest = 0;
    /// The first is the one at rest.
    std::vector<std::shared_ptr<const Sprite>> m_Pictures{nullptr};
};

/// Keyframes and events, bound to the nodes of one scene (docs/animation.md).
struct Clip {
    struct Key {
        float time;
        float value;
        Ease ease;  ///< on the way to this key
    };
    struct Track {
        int channel;
        std::vector<Key> keys;

        float ValueAt(float time, const Channel& target) const;
    };
    struct Cue {
        float time;
        Event event;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    /// Draws a second that its change needs, for slow motion; 0 draws every frame.
    float drawRate = 0;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

/// Null when there is none of that name.
const Clip* FindClip(const std::vector<Clip>& clips, std::string_view name);

}  // namespace Engine
