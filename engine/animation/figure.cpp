/*
 * Builds the figure's pose as one number for each channel and passes on those that changed. Play,
 * Queue and Step only move playheads and entries; what is seen comes from ShowPose, which layers
 * rest, skin and tracks and then blends. m_Shown and m_BlendFrom run parallel to m_Channels, and
 * m_Shown gets its size in OnLoaded, before which ShowPose shows nothing.
 */
#include "engine/animation/figure.h"

#include <algorithm>

#include "engine/animation/clip_reader.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

bool IsTrack(int track) {
    return track >= 0 && track < Figure::kTracks;
}

}  // namespace

REGISTER_COMPONENT(Figure);

void Figure::Describe(Type<Figure>& type) {
    type.Extends<Animator>()
        .Field(
            "skins", +[](Figure& self, const SceneValue& value) { ReadClips(value, self.m_Skins, self.m_Channels); })
        .Field("skin", &Figure::m_SkinName)
        .Field("tint", &Figure::m_Tint)
        .Field("blend", &Figure::m_BlendSeconds)
        .Operation("PlayOnce", &Figure::PlayOnce)
        .Operation("PlayLooping", &Figure::PlayLooping)
        .Operation("SetSkin", &Figure::SetSkin);
}

void Figure::Check(DataCheck& check) const {
    Animator::Check(check);
    check.Require(m_SkinName.empty() || FindClip(m_Skins, m_SkinName), "'skin' names no skin");
}

void Figure::OnLoaded() {
    // Must come first: it notes the rest values that m_Shown is filled with.
    Animator::OnLoaded();
    for (const Channel& channel : m_Channels) m_Shown.push_back(channel.Rest());
    if (m_Tint != kWhite) SetTint(m_Tint);
    if (const Clip* clip = FindClip(m_Clips, m_DefaultClip)) m_Tracks[0].head.Start(clip, true);
}

// Shows the present pose outright, dropping a blend that was cut short when the figure was hidden.
void Figure::OnEnable() {
    m_HasStepped = false;
    m_BlendLeft = 0;
    ShowPose();
}

void Figure::Play(int track, std::string_view name, bool loop, Action onEnd) {
    const Clip* clip = RequireClip(name);
    if (!clip || !IsTrack(track)) {
        // The callback still runs, a frame later, so that a caller waiting for the end isn't left
        // hanging. What the track was playing goes on.
        if (onEnd) DelayFrames(1, std::move(onEnd));
        return;
    }
    m_Tracks[track].queue.clear();
    Start(m_Tracks[track], {clip, loop, 0, std::move(onEnd)});
}

void Figure::Queue(int track, std::string_view name, bool loop, float delay, Action onEnd) {
    // A track that has never played starts at once, without the delay. One whose clip is over
    // still has it in its head, so the entry is queued and judged by Step.
    if (!IsTrack(track) || !m_Tracks[track].head.clip) return Play(track, name, loop, std::move(onEnd));
    if (const Clip* clip = RequireClip(name)) m_Tracks[track].queue.push_back({clip, loop, delay, std::move(onEnd)});
}

std::string_view Figure::CurrentClip(int track) const {
    return IsTrack(track) && m_Tracks[track].head.clip ? m_Tracks[track].head.clip->name : std::string_view();
}

void Figure::SetSkin(std::string_view name) {
    if (!name.empty() && !FindClip(m_Skins, name)) return LogError("{} has no skin '{}'", GetNode()->Path(), name);
    m_SkinName = name;
    ShowPose();
}

// Reaches the graphics that are below the node at the time of the call.
void Figure::SetTint(Color tint) {
    m_Tint = tint;
    for (Graphic* part : GetNode()->GetAllInChildren<Graphic>()) part->SetTint(tint);
}

void Figure::Start(Track& track, Entry entry) {
    track.head.Start(entry.clip, entry.loops);
    track.age = 0;
    track.onEnd = std::move(entry.onEnd);
    // A pose that nobody has seen yet is not blended from.
    m_BlendLeft = m_HasStepped && IsRunning() ? m_BlendSeconds : 0;
    // Copied before ShowPose overwrites it. A start in the middle of a blend thus goes on from the
    // mixed pose on screen, without a jump.
    m_BlendFrom = m_Shown;
    ShowPose();
}

bool Figure::IsMoving() const {
    return !m_HasStepped || m_BlendLeft > 0 || std::ranges::any_of(m_Tracks, [](const Track& track) {
        return track.head.IsPlaying() || !track.queue.empty();
    });
}

void Figure::Step(float seconds) {
    m_HasStepped = true;
    if (m_BlendLeft > 0) {
        m_BlendLeft = std::max(m_BlendLeft - seconds, 0.f);
        // Needed besides Advance, which isn't called for a clip that is over and may hold back the
        // pose of a slow one.
        ShowPose();
    }
    for (Track& track : m_Tracks) {
        const int serial = track.head.serial;
        track.age += seconds;
        const bool hasEnded = track.head.IsPlaying() && Advance(track.head, seconds);
        if (hasEnded) Run(track.onEnd);
        // A changed serial means that an event or onEnd has started something else, which the
        // queue must not replace in the same step.
        if (track.head.serial != serial || track.queue.empty()) continue;
        const float delay = track.queue.front().delay;
        // A delay counts from the start of the present clip: 0.5 cuts in after half a second, even
        // in the middle of a pass. Without one, the entry waits for the end of a pass, also of a
        // looping clip; isOver covers a clip that ended before the entry was queued.
        if (delay > 0 ? track.age + Time::kTolerance >= delay : hasEnded || track.head.isOver) {
            Entry next = std::move(track.queue.front());
            track.queue.pop_front();
            Start(track, std::move(next));
        }
    }
}

void Figure::ShowPose() {
    std::vector<float> pose;
    pose.reserve(m_Shown.size());
    // Starting from rest each time is what returns a channel to rest once no clip names it.
    for (const Channel& channel : m_Channels) pose.push_back(channel.Rest());
    const auto overlay = [&](const Clip* clip, double time) {
        if (!clip) return;
        for (const Clip::Track& track : clip->tracks)
            pose[track.channel] = track.ValueAt(static_cast<float>(time), m_Channels[track.channel]);
    };
    overlay(FindClip(m_Skins, m_SkinName), 0);
    for (const Track& track : m_Tracks) overlay(track.head.clip, track.head.time);

    for (std::size_t i = 0; i < m_Shown.size(); ++i) {
        // The old pose's share shrinks to 0: with 0.05 of 0.15 seconds left it is a third, so
        // going from 30 to 0 shows 10. Stepped channels switch at once, since a value between two
        // picture indexes would pick an unrelated sprite.
        if (m_BlendLeft > 0 && !m_Channels[i].IsStepped())
            pose[i] = Lerp(pose[i], m_BlendFrom[i], m_BlendLeft / m_BlendSeconds);
        // Unchanged values are skipped, so a node that other code has altered keeps that until the
        // channel's value next changes.
        if (std::exchange(m_Shown[i], pose[i]) != pose[i]) m_Channels[i].Show(pose[i]);
    }
}

}  // namespace Engine
