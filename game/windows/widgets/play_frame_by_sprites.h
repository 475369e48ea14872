#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

enum class PlayFrameType { Forward, PingPong };
enum class PlayFrameEndType { None, Disable, Destroy, Hide, ShowLast };

/// Shows a list of sprites on its image, one after another. Hiding the node ends it with no end callbacks.
class PlayFrameBySprites : public Component {
public:
    static void Describe(Type<PlayFrameBySprites>& type);

    /// A loop that is already running goes on beside the new one.
    void Play();
    void Stop();
    void ShowLastImage();
    /// Switches the image, not this component.
    void SetEnabled(bool enabled);
    /// Fade the image.
    void Show();
    void Hide();
    Image* GetImage();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::vector<SpriteRef> m_SpriteList;
    PlayFrameType m_PlayType = PlayFrameType::Forward;
    PlayFrameEndType m_EndType = PlayFrameEndType::None;
    /// Seconds for each frame.
    float m_PlaySpd = 0.24f;
    bool m_PlayOnEnable = true;
    float m_Delay = 0;
    /// Passes, or turns of a ping-pong; endless when negative.
    int m_RepeatTime = -1;
    Action m_EndCall;
    EventTrigger m_BeginCallEvent, m_EndCallEvent;
    bool m_IsRandomDelay = false;

private:
    Routine Frames();
    void End();

    Image* m_MyImage = nullptr;
};

}  // namespace Hollowmere
