#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Hollowmere {

/// Sounds that scene data may choose by number. The enumerator's name is the clip's.
enum class SoundName {
    TouchButton,
    Pickup,
    ElectricBrakeSwitch,
    Electrify,
    IronGateMove,
    OpenBox,
    OpenBox2,
    OpenDoor,
    OpenDrawer,
    Unlocking,
    OpenIronDoor,
    OpenCabinet,
    P1_2,
    P1_1,
    Fire,
    Match,
    FlowingWater,
    PourWater,
    Put,
    Terror1,
    Terror2,
    Spray,
    Crowbar,
    Pry,
    Whiz,
    Bee,
    Pushbranch,
    Earthquake,
    Knock,
    Saw,
    Ballon,
    Electric,
};

/// Plays the one looping piece of music and any number of effects, as far as the player's settings allow.
class SoundManager : public Component {
public:
    static SoundManager& Instance();

    void OnCreate() override;
    /// Has the music go on after each advert.
    void Init();

    void PlayEffect(std::string_view name);
    void PlayEffect(SoundName name);
    /// Only when no effect is sounding, so that a drag or a held button does not pile up copies.
    void PlayEffectNoSuccession(std::string_view name);
    void PlayEffectNoSuccession(SoundName name);
    void PlayButtonEffect() { PlayEffect(SoundName::TouchButton); }
    bool EffectIsPlay() const;
    void StopEffect();

    /// The piece that is playing goes on undisturbed. With music off, the piece is only chosen.
    void PlayBGM(std::string_view name);
    void PlayBGM(SoundName name);
    /// Resumes the chosen piece.
    void PlayBGM();
    void PauseBGM();

    AudioSource* m_ASBGM = nullptr;
    AudioSource* m_ASEffect = nullptr;

private:
    const std::shared_ptr<const AudioClip>& Clip(std::string_view name);

    /// Also remembers the names that have no clip.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_SoundDic;
};

}  // namespace Hollowmere
