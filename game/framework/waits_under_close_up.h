#pragma once

#include <vector>

#include "game/framework/game_base.h"

namespace Engine {
class Animator;
class Particles;
}  // namespace Engine

namespace Hollowmere {

/// Holds the clips of its node and of those below it where they stand, and stops their streams of particles, while an
/// open close-up hides their node's rectangle and every picture below it; once any of that is in sight again they go
/// on. Under the board nobody sees them, and each of their steps would cost a picture and keep the game awake between
/// them. What shows around a small close-up goes on.
class WaitsUnderCloseUp : public GameBase {
public:
    static void Describe(Type<WaitsUnderCloseUp>& type);

    void Check(DataCheck& check) const override;
    void OnStart() override;
    void OnUpdate() override;
    /// A close-up opens and closes in frames of its own.
    double SecondsUntilDue() const override { return Time::kNeverDue; }

    bool IsWaiting() const { return m_IsWaiting; }

private:
    struct Clip {
        Animator* animator = nullptr;
        float speed = 1;
    };

    bool IsCovered() const;
    void Hold(bool isCovered);

    std::vector<Clip> m_Clips;
    std::vector<Particles*> m_Streams;
    /// The streams that it stopped, which it lets flow again.
    std::vector<Particles*> m_Stopped;
    bool m_IsWaiting = false;
};

}  // namespace Hollowmere
