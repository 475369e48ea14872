#pragma once

#include "engine/scene/component.h"
#include "game/data/mission_name.h"

namespace Engine {
class Routine;
}

namespace Hollowmere {

/// The root of the game. It runs the start-up sequence and the daily reset, and is the way into and out of a chapter.
class GameManager : public Component {
public:
    enum class Stage {
        Services,  ///< waiting for the privacy and real-name flow
        Loading,
        Logo,     ///< everything is loaded; the logo has yet to finish
        Running,  ///< the start window has been opened
        Failed,   ///< a table could not be used, and the player has been told
    };

    static GameManager& Instance();
    /// The partner build, in which the daily advert count is reset only once its cap was reached.
    static bool IsOrlend();

    Stage GetStage() const { return m_Stage; }

    /// Fades to black, runs `blackAction`, and opens the chapter with the HUD and the bag. A chapter that cannot be
    /// opened leads back to the start window; for one that is still to come, the player is only told so.
    void StartMission(MissionName chapter, Action blackAction = {});
    void StartMission(int chapter, Action blackAction = {});
    /// The part of `StartMission` that happens in the dark.
    void EnterMission(MissionName chapter);
    /// Leaves the chapter at once, whatever is running in it, and shows the start window.
    void BackToStart();
    /// What a log-out or a change of account does.
    void BackGame() { BackToStart(); }
    /// Sets the pace of the game and the pitch of its sound.
    void GameTimeScale(float scale);

    // The steps of the start-up, in order.
    void AuthicInit();
    void ShowLogo();
    void StarGame();

    void OnCreate() override;
    void OnStart() override { AuthicInit(); }
    void OnUpdate() override { FunUpdate(); }
    /// Only a save that could not be written waits for a time; the daily reset can wait for any frame.
    double SecondsUntilDue() const override;

    bool isLogoTransComplete = false;

private:
    Routine LoadMain();
    bool LoadData();
    void GetServerTime();
    void FunUpdate();
    void RetrySaves();

    Stage m_Stage = Stage::Services;
    double m_NextSaveRetry = 0;
};

}  // namespace Hollowmere
