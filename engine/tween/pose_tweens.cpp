/*
 * Builds the tweens that move, turn, tilt, scale and resize a node. PoseTween finds the node and
 * hands StartTween a function that runs when the tween first plays; it reads the start values and
 * returns the applier that is then called with the progress. Most tweens write start plus a share
 * of the way, which overrides other movers of the same value. Shake and RotateBy add only the
 * change since their last step, so they can run along with others.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

constexpr int kSamplesPerLeg = 16;

/// Rounds to a multiple of 1/256. Such numbers add up in a float without drift.
float Grained(float value) {
    // 0.3 becomes 77/256 = 0.30078125. Sums of such multiples are exact in a float up to 65536,
    // where 24 bits no longer hold the steps of 1/256.
    return std::round(value * 256) / 256;
}

/// `begin` takes the node and gives the applier.
template <class Begin>
Tween PoseTween(const Object* object, float seconds, Begin begin) {
    Node* node = object ? object->GetNode() : nullptr;
    // Without a node the tween still has its duration, but shows nothing, because an empty begin
    // gives no applier.
    if (!node) return StartTween(nullptr, nullptr, seconds, nullptr);
    // The target is kept as a plain address and compared as such, so the cast settles on the
    // address of the Object part, which may differ from that of the Node.
    return StartTween(node, static_cast<const Object*>(node), seconds, [=]() -> Applier { return begin(node); });
}

template <class Get, class Set, class Value>
Tween PropertyTween(const Object* object, Get get, Set set, Value to, float seconds) {
    return PoseTween(object, seconds, [=](Node* node) {
        // The start value is read when the tween begins, not when it is made, so a tween later in
        // a sequence starts from where the earlier ones left the node.
        return [=, from = std::invoke(get, node)](float t) { std::invoke(set, node, Between(from, to, t)); };
    });
}

/// Changes one coordinate and leaves the other to whoever else moves it.
template <class Get, class Set>
Tween AxisTween(const Object* object, Get get, Set set, int axis, float to, float seconds) {
    const auto getAxis = [=](Node* node) { return std::invoke(get, node)[axis]; };
    const auto setAxis = [=](Node* node, float value) {
        // Both coordinates are read anew at each step; a pair captured at the start would undo
        // what a MoveY does beside a MoveX.
        Vec2 both = std::invoke(get, node);
        both[axis] = value;
        std::invoke(set, node, both);
    };
    return PropertyTween(object, getAxis, setAxis, to, seconds);
}

struct PositionAccess {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

// Pairs the getter and setter of one space, so that the start is read in the same space as the
// steps are written. A value without a case of its own counts as anchored.
PositionAccess AccessIn(Space space) {
    switch (space) {
        case Space::Local: return {&Node::LocalPosition, &Node::SetLocalPosition};
        case Space::Canvas: return {&Node::CanvasPosition, &Node::SetCanvasPosition};
        case Space::World: return {&Node::WorldPosition, &Node::SetWorldPosition};
        default: return {&Node::AnchoredPosition, &Node::SetAnchoredPosition};
    }
}

constexpr void (Node::*kSetScale)(Vec2) = &Node::SetScale;

/// A Catmull-Rom curve, sampled so that it can be walked by distance.
class Curve {
public:
    // Needs at least one point. With a single one there are no legs, and At gives that point for
    // any fraction.
    explicit Curve(const std::vector<Vec2>& points) : m_Samples{points.front()}, m_Distances{0} {
        for (std::size_t leg = 0; leg + 1 < points.size(); ++leg) {
            const Vec2 b = points[leg], c = points[leg + 1];
            // The first and last legs lack a neighbour, so one is mirrored from the leg itself.
            // For two points at 0 and 10 this gives -10 and 20, and the curve becomes a straight
            // line.
            const Vec2 a = leg > 0 ? points[leg - 1] : 2.f * b - c;
            const Vec2 d = leg + 2 < points.size() ? points[leg + 2] : 2.f * c - b;
            for (int i = 1; i < kSamplesPerLeg; ++i) {
                const float t = static_cast<float>(i) / kSamplesPerLeg;
                Add(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
            }
            // The end of the leg is added as given instead of computed at t = 1, so the curve
            // passes exactly through the points.
            Add(c);
        }
    }

    // Walks by distance, so that equal steps of the fraction cover equal lengths however far apart
    // the points lie. Fractions below 0 stay at the start and those above 1 at the end, so an
    // overshooting ease does not leave the curve.
    Vec2 At(float fraction) const {
        const float distance = std::max(fraction, 0.f) * m_Distances.back();
        // Finds the first sample beyond the distance. The first entry is 0 and the distance is not
        // negative, so next is at least 1; the entry found is strictly larger than the one before
        // it, so repeated points cause no division by zero. With distances 0, 4, 10 and a distance
        // of 7, next is 2 and the share is (7 - 4) / 6 = 0.5.
        const std::size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
        if (next == m_Samples.size()) return m_Samples.back();
        const float before = m_Distances[next - 1];
        return Lerp(m_Samples[next - 1], m_Samples[next], (distance - before) / (m_Distances[next] - before));
    }

private:
    void Add(Vec2 point) {
        // Must come before the sample is pushed, while the back is still the previous point. The
        // two vectors keep equal lengths, since At uses one index for both.
        m_Distances.push_back(m_Distances.back() + Distance(m_Samples.back(), point));
        m_Samples.push_back(point);
    }

    std::vector<Vec2> m_Samples;
    std::vector<float> m_Distances;
};

/// The first and the last are zero.
std::vector<Vec2> ShakeOffsets(float seconds, const ShakeStyle& style) {
    // A vibrato of 10 over 0.5 s gives 5 swings and 6 offsets; if it fades, the four inner ones
    // have shares 1, 0.8, 0.6 and 0.4. At least 2 swings are needed for one offset that is not
    // zero.
    const int swings = std::max(2, static_cast<int>(style.vibrato * seconds));
    std::vector<Vec2> offsets(swings + 1, Vec2(0));
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        const float share = style.fadesOut ? 1 - static_cast<float>(i - 1) / swings : 1;
        offsets[i] = Rotated({share, 0}, angle) * style.strength;
        // Half a turn sends the next offset to the other side; randomness bends it by up to that
        // many degrees either way.
        angle += 180 + Random::Range(-style.randomness, style.randomness);
    }
    return offsets;
}

}  // namespace

Tween Tweens::Move(const Object* node, Vec2 anchored, float seconds) {
    return PropertyTween(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchored, seconds);
}
Tween Tweens::MoveX(const Object* node, float anchoredX, float seconds) {
    return AxisTween(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, anchoredX, seconds);
}
Tween Tweens::MoveY(const Object* node, float anchoredY, float seconds) {
    return AxisTween(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, anchoredY, seconds);
}
Tween Tweens::MoveLocal(const Object* node, Vec2 to, float seconds) {
    return PropertyTween(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}
Tween Tweens::MoveLocalX(const Object* node, float x, float seconds) {
    return AxisTween(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}
Tween Tweens::MoveLocalY(const Object* node, float y, float seconds) {
    return AxisTween(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Tweens::MoveBy(const Object* object, Vec2 offset, float seconds) {
    return PoseTween(object, seconds, [=](Node* node) {
        // Progress beyond 1 goes on past the offset, so incremental passes add up: 2.5 stands two
        // and a half offsets from the start.
        return [=, from = node->AnchoredPosition()](float t) { node->SetAnchoredPosition(from + offset * t); };
    });
}

Tween Tweens::Jump(const Object* object, Vec2 to, float height, float seconds, Space space) {
    const PositionAccess position = AccessIn(space);
    return PoseTween(object, seconds, [=](Node* node) {
        // The arc is 0 at both ends and reaches the full height at t = 0.5. For a height of 8, t =
        // 0.25 lifts by 4 * 8 * 0.25 * 0.75 = 6.
        return [=, from = (node->*position.get)()](float t) {
            (node->*position.set)(Between(from, to, t) + Vec2(0, 4 * height * t * (1 - t)));
        };
    });
}

Tween Tweens::Path(const Object* object, std::vector<Vec2> points, float seconds, Space space) {
    const PositionAccess position = AccessIn(space);
    return PoseTween(object, seconds, [=](Node* node) {
        std::vector<Vec2> all = points;
        // The curve must start where the node stands, or it would jump at the first step. A first
        // point equal to that place is not doubled.
        if (const Vec2 start = (node->*position.get)(); all.empty() || all.front() != start)
            all.insert(all.begin(), start);
        return [=, curve = Curve(all)](float t) { (node->*position.set)(curve.At(t)); };
    });
}

Tween Tweens::Shake(const Object* object, float seconds, const ShakeStyle& style) {
    const auto begin = [=](Node* node) {
        // Only the change in offset is applied, so that shakes that overlap still end where the first began.
        return [node, offsets = ShakeOffsets(seconds, style), shown = Vec2(0)](float t) mutable {
            // With 6 offsets, t = 0.5 gives place 2.5, halfway between offsets 2 and 3. At t = 1
            // the place is 5, so the swing is held at 4 to keep its successor in range, and the
            // last zero offset is reached exactly.
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            const std::size_t swing = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const Vec2 exact = Between(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing));
            // Differences between rounded offsets are exact, so over a whole shake they cancel
            // out; unrounded ones could leave the node slightly off.
            const Vec2 offset(Grained(exact.x), Grained(exact.y));
            node->SetAnchoredPosition(node->AnchoredPosition() + (offset - std::exchange(shown, offset)));
        };
    };
    // Even pace for the swings; the default ease would crowd them at the start.
    return PoseTween(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::Rotate(const Object* object, float degrees, float seconds) {
    return PoseTween(object, seconds, [=](Node* node) {
        const float from = node->Rotation(), turn = DeltaDegrees(from, degrees);
        // At the end the asked angle itself is set, because from + turn may miss it by rounding.
        return [=](float t) { node->SetRotation(t == 1 ? degrees : from + turn * t); };
    });
}

Tween Tweens::RotateWorld(const Object* object, float degrees, float seconds) {
    return PoseTween(object, seconds, [=](Node* node) {
        const float from = node->WorldRotation(), turn = DeltaDegrees(from, degrees);
        return [=](float t) { node->SetWorldRotation(t == 1 ? degrees : from + turn * t); };
    });
}

Tween Tweens::RotateFull(const Object* node, float degrees, float seconds) {
    // Blends the plain numbers without DeltaDegrees: from 350 to 10 it turns back through 340
    // degrees, and a target of 720 gives whole turns.
    return PropertyTween(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tweens::RotateBy(const Object* object, float degrees, float seconds) {
    return PoseTween(object, seconds, [=](Node* node) {
        return [=, added = 0.f](float t) mutable {
            // Steps in between are rounded so that their differences add up cleanly; the last one
            // brings the total to exactly the asked degrees.
            const float total = t == 1 ? degrees : Grained(degrees * t);
            node->SetRotation(node->Rotation() + (total - std::exchange(added, total)));
        };
    });
}

Tween Tweens::Tilt(const Object* node, Vec2 degrees, float seconds) {
    return PropertyTween(node, &Node::Tilt, &Node::SetTilt, degrees, seconds);
}

Tween Tweens::TiltBy(const Object* object, Vec2 degrees, float seconds) {
    return PoseTween(object, seconds, [=](Node* node) {
        return [=, from = node->Tilt()](float t) { node->SetTilt(from + degrees * t); };
    });
}

Tween Tweens::Scale(const Object* node, Vec2 to, float seconds) {
    return PropertyTween(node, &Node::Scale, kSetScale, to, seconds);
}
Tween Tweens::Scale(const Object* node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}
Tween Tweens::ScaleX(const Object* node, float to, float seconds) {
    return AxisTween(node, &Node::Scale, kSetScale, 0, to, seconds);
}
Tween Tweens::ScaleY(const Object* node, float to, float seconds) {
    return AxisTween(node, &Node::Scale, kSetScale, 1, to, seconds);
}

Tween Tweens::Size(const Object* object, Vec2 to, float seconds) {
    const auto get = [](Node* node) { return node->GetPose().size; };
    const auto set = [](Node* node, Vec2 size) {
        // The pose is read anew at each step, so its other fields keep what was set meanwhile.
        Pose pose = node->GetPose();
        pose.size = size;
        node->SetPose(pose);
    };
    return PropertyTween(object, get, set, to, seconds);
}

}  // namespace Engine
