/*
 * Plays music and effects through two audio sources that OnCreate adds to the node, so it must run
 * before anything else here. Clips are fetched by name through Clip, which keeps them.
 */
#include "game/flow/sound_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "game/data/game_data_manager.h"
#include "game/flow/root_component.h"
#include "services/publisher/ads/ad_manager.h"

namespace Hollowmere {

SoundManager& SoundManager::Instance() {
    return RootComponent<SoundManager>();
}

void SoundManager::OnCreate() {
    m_ASBGM = GetNode()->Add<AudioSource>();
    m_ASBGM->SetLoop(true);
    m_ASEffect = GetNode()->Add<AudioSource>();
}

void SoundManager::Init() {
    // Goes through PlayBGM, so an advert does not start music that the player has turned off.
    AdManager::OnAdClose() = [this] {
        LogInfo("广告关闭了 播放背景音乐");
        PlayBGM();
    };
}

// The returned reference outlives later additions, since a std::map does not move its entries.
const ClipRef& SoundManager::Clip(std::string_view name) {
    const auto kept = m_SoundDic.find(name);
    if (kept != m_SoundDic.end()) return kept->second;
    return m_SoundDic.emplace(name, AssetBundleManager::GetAudioClip(name)).first->second;
}

void SoundManager::PlayEffect(std::string_view name) {
    // The setting is tested first, so with sound off no clip is fetched.
    if (!name.empty() && GameDataManager::IsOpenSound()) m_ASEffect->PlayOneShot(Clip(name));
}

void SoundManager::PlayEffect(SoundName name) {
    PlayEffect(EnumName(name));
}

void SoundManager::PlayEffectNoSuccession(std::string_view name) {
    if (!EffectIsPlay()) PlayEffect(name);
}

void SoundManager::PlayEffectNoSuccession(SoundName name) {
    PlayEffectNoSuccession(EnumName(name));
}

bool SoundManager::EffectIsPlay() const {
    return m_ASEffect->IsPlaying();
}

void SoundManager::StopEffect() {
    m_ASEffect->Stop();
}

void SoundManager::PlayBGM(std::string_view name) {
    const ClipRef& clip = Clip(name);
    // Read before the clip is changed, as it decides below whether the new piece starts. Music
    // that is sounding passes to the new piece without asking the setting; paused or silent music
    // asks it.
    const bool wasPlaying = m_ASBGM->IsPlaying();
    if (wasPlaying && m_ASBGM->Clip() == clip) return;
    m_ASBGM->SetClip(clip);
    if (wasPlaying || GameDataManager::IsOpenBgSound()) m_ASBGM->Play();
}

void SoundManager::PlayBGM(SoundName name) {
    PlayBGM(EnumName(name));
}

void SoundManager::PlayBGM() {
    if (GameDataManager::IsOpenBgSound() && !m_ASBGM->IsPlaying()) m_ASBGM->Play();
}

void SoundManager::PauseBGM() {
    m_ASBGM->Pause();
}

}  // namespace Hollowmere
