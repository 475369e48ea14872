#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

/// Toggles an alpha between opaque and nearly clear, `blinks` times in `duration` seconds.
/// Hiding the node ends it with no end callback.
class Blinker : public Component {
public:
    static void Describe(Type<Blinker>& type);

    /// Restores the alpha and reports the end.
    void Stop();
    void OnDisable() override { Interrupt(); }

    float duration = 0;
    int blinks = 0;

protected:
    void Begin(bool isEndless);

    /// Of the node's image, unless overridden.
    virtual float Alpha() const;
    virtual void SetAlpha(float alpha);
    virtual void ReportEnd() = 0;

private:
    Routine Cycles(bool isEndless);
    void Interrupt();

    float start_a = 1;
    bool m_IsBlinking = false;
};

/// A blink that code starts.
class Blink : public Blinker {
public:
    void StartBlink(float seconds, int count, Action onEndAction);
    void StartBlink(Action onEndAction);

    Action OnEndAction;

private:
    void ReportEnd() override { Run(OnEndAction); }
};

/// A blink set up in scene data. With `blinks` of 0 or less it goes on for ever, once every `duration`.
class ImageBlink : public Blinker {
public:
    static void Describe(Type<ImageBlink>& type);

    void Play() { Begin(blinks <= 0); }
    void OnEnable() override;

    EventTrigger m_EndCallEvent;
    bool m_PlayOnEnable = true;

private:
    void ReportEnd() override { m_EndCallEvent.Invoke(); }
};

/// The same for the node's canvas group.
class CanvasGroupBlink : public ImageBlink {
private:
    float Alpha() const override;
    void SetAlpha(float alpha) override;
};

}  // namespace Hollowmere
