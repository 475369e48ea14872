/*
 * Loads archives by file name, at once or over several frames, and serves assets from those it
 * holds. An asynchronous load waits in the request map until OnUpdate sees it done and moves it to
 * the loaded map; a synchronous load goes there directly. Both paths end in Enter, which records
 * failures too. Asset lookups go through Find, so they see loaded archives and not pending ones.
 * Init has to run before loads by text can bring in dependencies.
 */
#include "core/assets/asset_bundle_manager.h"

#include "core/scene/scene_objects.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/time/time.h"

using Engine::Assets;

AssetBundleManager& AssetBundleManager::Instance() {
    auto& manager = Engine::Global<Engine::Ref<AssetBundleManager>>();
    if (!manager) manager = SceneObjects::GameRoot()->Add<AssetBundleManager>();
    return *manager.Get();
}

void AssetBundleManager::Init() {
    const std::string path = Assets::PathOf(Engine::ArchiveFormat::kPlatform);
    if (const Engine::ArchiveRef archive = Assets::LoadArchive(path)) {
        // Has to be read before the unload, since it comes out of the open archive.
        m_AssetBundleManifest = Engine::ArchiveManifest::From(*archive);
        Assets::Unload(archive);
    }
    if (!m_AssetBundleManifest) Engine::LogError("Cannot read the manifest of the archives from {}", path);
}

Engine::ArchiveRequestRef AssetBundleManager::LoadAssetBundleAsync(AssetBundleNames name) {
    const std::string file = NameOf(name);
    // Null tells the caller there is nothing to wait for. That includes an archive whose load
    // failed, as Enter records it as well.
    if (Find(file)) return nullptr;
    // The subscript makes an empty slot for a new name, so a second call before the load ends
    // returns the first request and starts no other.
    Engine::ArchiveRequestRef& request = m_AssetBundleRequests[file];
    if (!request) request = Assets::LoadArchiveAsync(Assets::PathOf(file));
    return request;
}

void AssetBundleManager::LoadAssetBundleName(const std::string& name) {
    if (!IsLoadedOrPending(name)) Enter(name, Assets::LoadArchive(Assets::PathOf(name)));
}

// Loads this one archive alone; only the overload that takes text looks up dependencies.
void AssetBundleManager::LoadAssetBundle(AssetBundleNames name) {
    LoadAssetBundleName(NameOf(name));
}

void AssetBundleManager::LoadAssetBundle(std::string_view name) {
    // The maps compare names exactly, so "HM_Sounds" has to become "hm_sounds" to meet the key
    // that NameOf gives.
    const std::string file = Engine::ToLower(name);
    if (m_AssetBundleManifest) {
        for (const std::string& dependency : m_AssetBundleManifest->DependenciesOf(file))
            LoadAssetBundleName(dependency);
    }
    LoadAssetBundleName(file);
}

bool AssetBundleManager::GetLoadedAssetBundle(const std::string& AssetBundleName, LoadedAssetBundle& entry) const {
    const LoadedAssetBundle* found = Find(AssetBundleName);
    // An unknown name clears whatever the caller left in the entry. A true result can still carry
    // a null archive, when its load failed.
    entry = found ? *found : LoadedAssetBundle{};
    return found != nullptr;
}

Engine::ClipRef AssetBundleManager::GetAudioClip(std::string_view soundName) {
    return Instance().LoadAsset<Engine::AudioClip>(AssetBundleNames::hm_sounds, soundName);
}
Engine::SceneRef AssetBundleManager::GetPrefabs(std::string_view prefabsName) {
    return Instance().LoadAsset<Engine::SceneData>(AssetBundleNames::hm_prefabs, prefabsName);
}
Engine::SpriteRef AssetBundleManager::GetSprite(std::string_view spriteName) {
    return Instance().LoadAsset<Engine::Sprite>(AssetBundleNames::hm_textures, spriteName);
}

void AssetBundleManager::UnloadMission() {
    UnloadContaining("chapter");
}
void AssetBundleManager::UnloadForce() {
    UnloadContaining("");
}

double AssetBundleManager::SecondsUntilDue() const {
    return Engine::Time::DueWhile(!m_AssetBundleRequests.empty());
}

void AssetBundleManager::OnUpdate() {
    // Enter changes only the map of loaded archives, so it can run while this one is swept.
    // Entering and dropping happen in one step, so IsLoadedOrPending has no gap for the name.
    std::erase_if(m_AssetBundleRequests, [this](const auto& entry) {
        const auto& [name, request] = entry;
        if (request->isDone) Enter(name, request->archive);
        return request->isDone;
    });
}

std::string AssetBundleManager::NameOf(AssetBundleNames archive) {
    return std::string(Engine::EnumName(archive));
}

bool AssetBundleManager::IsLoadedOrPending(const std::string& name) const {
    return Find(name) || m_AssetBundleRequests.contains(name);
}

// The pointer leads into the map and holds until UnloadContaining erases the entry. It is not null
// for a failed load, so users must test the archive inside.
const LoadedAssetBundle* AssetBundleManager::Find(const std::string& name) const {
    const auto found = m_LoadedAssetBundles.find(name);
    return found == m_LoadedAssetBundles.end() ? nullptr : &found->second;
}

const LoadedAssetBundle* AssetBundleManager::FindOrReport(std::string_view archive, std::string_view assetName,
                                                          Engine::LogLevel level) const {
    const std::string name = Engine::ToLower(archive);
    const LoadedAssetBundle* entry = Find(name);
    if (!entry)
        Engine::WriteLog(level,
                         fmt::format("There is no asset with name \"{}\" in loadedAssetBundle {}", assetName, name));
    return entry;
}

Engine::AnyAsset AssetBundleManager::Load(std::string_view archive, Engine::AssetKind kind, std::string_view assetName,
                                          Engine::LogLevel level) const {
    const LoadedAssetBundle* entry = FindOrReport(archive, assetName, level);
    // An archive that is not loaded was reported above. One recorded as failed gives an empty
    // asset without a second log, as Enter has logged it.
    return entry && entry->m_AssetBundle ? entry->m_AssetBundle->Load(kind, assetName) : Engine::AnyAsset{};
}

void AssetBundleManager::LoadLater(std::string_view archive, Engine::AssetKind kind, std::string assetName,
                                   LoadFinishCallBack done) const {
    const LoadedAssetBundle* entry = FindOrReport(archive, assetName, Engine::LogLevel::Info);
    if (!entry) return done({});
    const auto operation =
        std::make_shared<LoadAssetOperation>(entry->m_AssetBundle, kind, std::move(assetName), std::move(done));
    // The operation was made in this frame, so its first IsDown answers false and the callback
    // waits for a later one.
    Engine::StartRoutine(this, LoadOperationBase::Run(operation));
}

void AssetBundleManager::Enter(const std::string& name, Engine::ArchiveRef archive) {
    if (!archive) Engine::LogError("Cannot load the archive {}", name);
    // A null archive is stored too. Its name then counts as loaded, so further loads do not try
    // again until an unload erases the entry.
    m_LoadedAssetBundles[name] = {std::move(archive)};
}

void AssetBundleManager::UnloadContaining(std::string_view part) {
    std::erase_if(m_LoadedAssetBundles, [&](const auto& entry) {
        const auto& [name, loaded] = entry;
        // The part may stand anywhere: "chapter" takes both "chapter_2" and "old_chapter" but
        // leaves "hm_sounds".
        if (!Engine::Contains(name, part)) return false;
        Assets::Unload(loaded.m_AssetBundle);
        return true;
    });
}
