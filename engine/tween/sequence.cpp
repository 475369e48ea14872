/*
 * Plays tweens and callbacks at set times on one shared timeline. The Sequence handles turn their
 * calls into Place, which keeps the items sorted by start and stretches the pass to cover them.
 * When the base timeline shows a moment of the pass, ShowPass walks the items, forward with
 * Advance or from the last with Retreat, and moves the nested tweens with the same seek.
 */
#include <algorithm>

#include "engine/global.h"
#include "engine/runtime.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

class SequenceTimeline final : public Timeline {
public:
    // The owner is also the target. Linear leaves the timing to the items' own eases.
    explicit SequenceTimeline(const Object* owner) : Timeline(owner, owner) { ease = Ease::Linear; }

    double End() const { return m_PassSeconds; }

    /// With neither a tween nor a callback, it only makes the sequence last until `start`.
    void Place(double start, std::shared_ptr<Timeline> tween, Action callback = {}) {
        // A tween belongs to one sequence at most, so a second placement is ignored, as is a
        // sequence placed in itself.
        if (tween && (tween->isNested || tween.get() == this)) return;
        if (tween) {
            tween->isNested = true;
            // An endless tween would make the pass infinite, and nothing could be appended after
            // it.
            if (tween->IsEndless()) tween->loops = 1;
        }
        // The duration is read now; a delay or loop count changed later does not shift what
        // follows.
        m_PassSeconds = std::max(m_PassSeconds, start + (tween ? tween->Duration() : 0));
        if (!tween && !callback) return;
        // Items that start together, within the tolerance, keep the order in which they were
        // placed.
        const auto after = std::ranges::upper_bound(m_Items, start + Time::kTolerance, {}, &Item::start);
        m_Items.insert(after, {start, std::move(tween), std::move(callback)});
    }

    double lastAppendedAt = 0;

private:
    struct Item {
        double start;
        std::shared_ptr<Timeline> tween;
        Action callback;
        /// Whether play has reached it, and not gone back over its start since.
        bool isReached = false;
    };

    void ShowPass(int, double time, const Seek& seek) override {
        if (ease != Ease::Linear && m_PassSeconds > 0)
            time = m_PassSeconds * Eased(ease, static_cast<float>(time / m_PassSeconds));
        // A callback may kill the sequence or move it elsewhere; the remaining items must then not
        // be shown for the old time.
        for (std::size_t i = 0; i < m_Items.size() && IsAlive() && !seek.IsInterrupted(); ++i) {
            if (seek.isBackward) {
                Retreat(m_Items[m_Items.size() - 1 - i], time, seek);
            } else {
                Advance(m_Items[i], time, seek);
            }
        }
    }

    static void Advance(Item& item, double time, const Seek& seek) {
        if (time + Time::kTolerance < item.start) return;
        // Marked in any mode but run only in Play, so a callback jumped over by Complete does not
        // run later.
        const bool wasReached = std::exchange(item.isReached, true);
        if (!item.tween) {
            if (!wasReached && seek.mode == Seek::Mode::Play) Run(item.callback);
        } else if (item.tween->IsAlive() && !item.tween->IsComplete()) {
            const SlowChanges slow(item.tween->drawRate);
            item.tween->MoveTo(std::max(time - item.start, 0.), seek);
        }
    }

    // Undoes Advance. For a tween from 1 to 3 s, time 4 leaves it at its end, time 2 moves it to 1
    // s, and time 0.5 takes it back to its start once and marks it as not reached.
    static void Retreat(Item& item, double time, const Seek& seek) {
        if (!item.isReached) return;
        item.isReached = time > item.start + Time::kTolerance;
        if (!item.tween) {
            if (!item.isReached && seek.mode == Seek::Mode::Play) Run(item.callback);
        } else if (item.tween->IsAlive() && (!item.isReached || time < item.start + item.tween->Duration())) {
            const SlowChanges slow(item.tween->drawRate);
            item.tween->MoveTo(time - item.start, seek);
        }
    }

    std::vector<Item> m_Items;
};

SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
    return static_cast<SequenceTimeline*>(timeline.get());
}

}  // namespace

Sequence Sequence::Create(const Object* owner) {
    const auto timeline = std::make_shared<SequenceTimeline>(owner);
    Global<TweenSystem>().Add(timeline);
    return Sequence(timeline);
}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval sets the append point to the current end, and Join places the tween
    // there. After 2 s of content, Append and a following Join both start at 2 s.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (SequenceTimeline* self = AsSequence(Lock())) self->Place(self->lastAppendedAt, tween.Lock());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (SequenceTimeline* self = AsSequence(Lock())) self->Place(std::max(time, 0.f), tween.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceTimeline* self = AsSequence(Lock())) {
        // Taken before Place moves the end, so a Join after the interval starts together with it,
        // not after it.
        self->lastAppendedAt = self->End();
        self->Place(self->End() + seconds, nullptr);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    if (SequenceTimeline* self = AsSequence(Lock())) {
        self->lastAppendedAt = self->End();
        self->Place(self->End(), nullptr, std::move(callback));
    }
    return *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    if (SequenceTimeline* self = AsSequence(Lock())) self->Place(std::max(time, 0.f), nullptr, std::move(callback));
    return *this;
}

}  // namespace Engine
