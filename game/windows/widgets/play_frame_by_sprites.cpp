/*
 * Plays a list of sprites on an image by a routine that waits, shows a frame, waits its length and
 * steps on. Play starts the routine, from OnEnable or by a call, and Stop drops it. Only a loop
 * that runs out by itself reaches End, which applies the end type and then tells the listeners.
 * Public fields are read while it plays, so a changed list or frame length takes effect from the
 * next frame.
 */
#include "game/windows/widgets/play_frame_by_sprites.h"

#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kShortestRandomDelay = 0.1f;
constexpr float kLongestRandomDelay = 1;

}  // namespace

REGISTER_COMPONENT(PlayFrameBySprites);

void PlayFrameBySprites::Describe(Type<PlayFrameBySprites>& type) {
    using Self = PlayFrameBySprites;
    type.Field<&Self::m_MyImage>()
        .Field<&Self::m_SpriteList>()
        .Field<&Self::m_PlayType>()
        .Field<&Self::m_EndType>()
        .Field<&Self::m_PlaySpd>()
        .Field<&Self::m_PlayOnEnable>()
        .Field<&Self::m_Delay>()
        .Field<&Self::m_RepeatTime>()
        .Field<&Self::m_BeginCallEvent>()
        .Field<&Self::m_EndCallEvent>()
        .Field<&Self::m_IsRandomDelay>()
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("ShowLastImage", &Self::ShowLastImage)
        .Operation("SetEnabled", &Self::SetEnabled)
        .Operation("Show", &Self::Show)
        .Operation("Hide", &Self::Hide);
}

Image* PlayFrameBySprites::GetImage() {
    // Looked up on first use and then kept; a node without an image gets one.
    if (!m_MyImage) m_MyImage = GetNode()->GetOrAdd<Image>();
    return m_MyImage;
}

void PlayFrameBySprites::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::Play() {
    // Overwrites the delay set in the data, with a new one for each Play.
    if (m_IsRandomDelay) m_Delay = Random::Range(kShortestRandomDelay, kLongestRandomDelay);
    StartRoutine(this, Frames());
    // Fires with the call to Play, not after the delay.
    m_BeginCallEvent.Invoke();
}

void PlayFrameBySprites::Stop() {
    StopRoutines(this);
}

void PlayFrameBySprites::ShowLastImage() {
    // Taking the last element of an empty list would be undefined.
    if (!m_SpriteList.empty()) GetImage()->SetSprite(m_SpriteList.back());
}

void PlayFrameBySprites::SetEnabled(bool enabled) {
    GetImage()->SetEnabled(enabled);
}
void PlayFrameBySprites::Show() {
    Extension::Show(GetImage());
}
void PlayFrameBySprites::Hide() {
    Extension::Hide(GetImage());
}

Routine PlayFrameBySprites::Frames() {
    // The delay comes once, before the first pass, and not between passes.
    if (m_Delay > 0) co_await Wait::Seconds(m_Delay);
    int index = 0, direction = 1;
    // The list is measured afresh for each frame, since code swaps it while it plays.
    for (int left = m_RepeatTime; left != 0 && !m_SpriteList.empty();) {
        // The list may have become shorter during the wait: at index 6 of a list swapped for one
        // of 3, the frame shown is 2.
        index = std::clamp(index, 0, static_cast<int>(m_SpriteList.size()) - 1);
        {
            // An endless loop goes on by itself: its next frame may wait, up to its own length, for the next picture.
            const SlowChanges slow(m_RepeatTime < 0 && m_PlaySpd > 0 ? 1 / m_PlaySpd : 0);
            GetImage()->SetSprite(m_SpriteList[index]);
        }
        co_await Wait::Seconds(m_PlaySpd);
        index += direction;
        if (index >= 0 && index < std::ssize(m_SpriteList)) continue;
        if (m_PlayType == PlayFrameType::PingPong) {
            direction = -direction;
            // Takes back the step past the end and makes one the other way, so the end frame isn't
            // shown twice. With 3 sprites the index goes 0, 1, 2, then 3 becomes 1, then 0. With a
            // single sprite it lands outside the list, and the clamp brings it back to 0.
            index += 2 * direction;
        } else {
            index = 0;
        }
        // A negative count is left alone and so never reaches 0. In a ping-pong each turn costs
        // one, so there and back takes 2.
        if (left > 0) --left;
    }
    // Also reached at once when the repeat count is 0 or the list is empty.
    End();
}

void PlayFrameBySprites::End() {
    switch (m_EndType) {
        case PlayFrameEndType::Disable: SetActive(false); break;
        case PlayFrameEndType::Destroy: Destroy(GetNode()); break;
        case PlayFrameEndType::Hide: Hide(); break;
        case PlayFrameEndType::ShowLast: ShowLastImage(); break;
        case PlayFrameEndType::None: break;
    }
    // The end state comes first, so that listeners can change it, for instance by playing again.
    m_EndCallEvent.Invoke();
    Run(m_EndCall);
}

}  // namespace Hollowmere
