/*
 * Connects the numbers in clips to the nodes they drive, and works out a track's value at a given
 * time. A Channel looks up its component once, when constructed; NoteRest then records the state
 * that Show adds to or multiplies, so it has to run before the first Show. ValueAt needs the
 * channel too, because stepped channels treat the time before and between keys differently.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scene_value.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

template <class T>
T* Require(Node* node, std::string_view what) {
    if (T* found = node->Get<T>()) return found;
    throw SceneError(fmt::format("node '{}' has no {}", node->Name(), what));
}

// Anything but Red and Green gives blue, so callers pass colour kinds only.
float Color::*PartOf(Channel::Kind kind) {
    return kind == Channel::Kind::Red ? &Color::r : kind == Channel::Kind::Green ? &Color::g : &Color::b;
}

}  // namespace

Channel::Channel(Node* node, Kind kind) : m_Node(node), m_Kind(kind) {
    switch (kind) {
        case Kind::Alpha:
            m_Graphic = node->Get<Graphic>();
            // A group that is already there takes precedence over the graphic's own alpha. A node
            // without a graphic is given a group, so one of the two pointers is set for NoteRest
            // and Show to use.
            m_Group = m_Graphic ? node->Get<CanvasGroup>() : node->GetOrAdd<CanvasGroup>();
            break;
        case Kind::Red:
        case Kind::Green:
        case Kind::Blue: m_Graphic = Require<Graphic>(node, "image or text"); break;
        case Kind::Fill:
        case Kind::Picture: m_Image = Require<Image>(node, "image"); break;
        default: break;
    }
}

float Channel::AddPicture(std::shared_ptr<const Sprite> sprite) {
    m_Pictures.push_back(std::move(sprite));
    // Slot 0 is kept for the rest picture, so the first sprite added gets 1 and the second 2.
    return static_cast<float>(m_Pictures.size() - 1);
}

void Channel::NoteRest() {
    m_RestPose = m_Node->GetPose();
    switch (m_Kind) {
        case Kind::ScaleX:
        // Show multiplies scales but adds to the other pose values, so rest is 1 here and stays 0
        // for those.
        case Kind::ScaleY: m_Rest = 1; break;
        case Kind::Alpha: m_Rest = m_Group ? m_Group->Alpha() : m_Graphic->Alpha(); break;
        case Kind::Red:
        case Kind::Green:
        case Kind::Blue: m_Rest = m_Graphic->GetColor().*PartOf(m_Kind); break;
        case Kind::Fill: m_Rest = m_Image->FillAmount(); break;
        case Kind::Active: m_Rest = m_Node->IsActive(); break;
        // m_Rest stays 0, which is the index of this slot.
        case Kind::Picture: m_Pictures.front() = m_Image->GetSprite(); break;
        default: break;
    }
}

void Channel::Show(float value) const {
    Node* node = m_Node;
    if (!node) return;
    // Read afresh on each call, so that setting one part keeps what other channels have set on the
    // same node.
    Pose pose = node->GetPose();
    switch (m_Kind) {
        case Kind::X: pose.position.x = m_RestPose.position.x + value; break;
        case Kind::Y: pose.position.y = m_RestPose.position.y + value; break;
        case Kind::Rotation: pose.rotation = m_RestPose.rotation + value; break;
        case Kind::ScaleX: pose.scale.x = m_RestPose.scale.x * value; break;
        case Kind::ScaleY: pose.scale.y = m_RestPose.scale.y * value; break;
        case Kind::Width: pose.size.x = m_RestPose.size.x + value; break;
        case Kind::Height: pose.size.y = m_RestPose.size.y + value; break;
        case Kind::Alpha: return m_Group ? m_Group->SetAlpha(value) : m_Graphic->SetAlpha(Clamp01(value));
        case Kind::Red:
        case Kind::Green:
        case Kind::Blue: {
            Color color = m_Graphic->GetColor();
            color.*PartOf(m_Kind) = Clamp01(value);
            return m_Graphic->SetColor(color);
        }
        case Kind::Fill: return m_Image->SetFillAmount(value);
        case Kind::Active: return node->SetActive(value != 0);
        case Kind::Picture: return m_Image->SetSprite(m_Pictures[static_cast<std::size_t>(value)]);
    }
    node->SetPose(pose);
}

// Finds the first key after the time and eases from the key before it; keys must be in time order.
// With linear keys of 10 at 0 s and 20 at 1 s, 0.5 s gives 15. Of two keys at the same time the
// later one wins, which makes a jump, and the division below never sees equal times.
float Clip::Track::ValueAt(float time, const Channel& target) const {
    const auto next = std::ranges::upper_bound(keys, time + static_cast<float>(Time::kTolerance), {}, &Key::time);
    // Before its first key a stepped channel is at rest, while others already hold that key's
    // value.
    if (next == keys.begin()) return target.IsStepped() ? target.Rest() : next->value;
    const Key& last = next[-1];
    if (next == keys.end() || target.IsStepped()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// The pointer leads into the vector. Playheads keep such pointers, so a list of clips must not
// grow or move while one of them is in use.
const Clip* FindClip(const std::vector<Clip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace Engine
