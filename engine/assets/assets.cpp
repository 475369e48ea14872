/*
 * Keeps the game's archives in one shared State and looks assets up by kind and name. Find asks
 * the overrides, then the loaded archives from the latest to the earliest, then the resources; the
 * first answer that is not none wins, except that an override of none ends the search. Background
 * loads wait in pending until FinishLoads, run in the Dispatch phase, moves them into loaded.
 * Unload closes an archive and takes it out of that list.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>
#include <algorithm>

#include <future>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/runtime.h"

namespace Engine {

struct Assets::State {
    struct PendingLoad {
        std::shared_ptr<ArchiveRequest> request;
        std::future<ArchiveRef> result;
    };

    State() {
        AddSystem(Phase::Dispatch, [this] { FinishLoads(); });
    }

    ArchiveRef Keep(ArchiveRef archive) {
        // A failed open is not listed, so the loops over loaded need no null check.
        if (archive) loaded.push_back(archive);
        return archive;
    }

    /// In the order they were asked for, which decides whose asset is found first.
    void FinishLoads() {
        while (!pending.empty()) {
            auto& [request, result] = pending.front();
            // A load still running holds back those asked for after it, even finished ones. A
            // deferred load reports deferred, not timeout, so it passes here and get() opens the
            // archive on the spot.
            if (result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
            request->archive = Keep(result.get());
            request->isDone = true;
            // Last, since request and result are references into the element that this erases.
            pending.erase(pending.begin());
        }
    }

    std::vector<ArchiveRef> loaded;
    std::vector<PendingLoad> pending;
    ArchiveRef resources = Archive::Open(PathOf(ArchiveFormat::kResources));
    std::map<std::string, AnyAsset> overrides;
    ArchiveRef overridingArchive;
};

std::string Assets::PathOf(std::string_view archiveName) {
    return fmt::format("{}/{}/{}", GetHost().GetFolders().data, ArchiveFormat::kPlatform, archiveName);
}

ArchiveRef Assets::LoadArchive(const std::string& path) {
    return Global<State>().Keep(Archive::Open(path));
}

bool Assets::ArchiveHolds(const std::string& path, AssetKind kind, std::string_view name) {
    // An override answers before the file is opened, also when it says that the asset is missing.
    if (const std::optional<AnyAsset> given = FindOverride(kind, name)) return !IsNone(*given);
    const ArchiveRef archive = Archive::Open(path);
    return archive && std::ranges::count(archive->Aliases(kind), name) > 0;
}

ArchiveRef Assets::LoadArchiveFromBytes(std::string name, std::string bytes) {
    return Global<State>().Keep(Archive::Open(std::move(name), std::move(bytes)));
}

ArchiveRequestRef Assets::LoadArchiveAsync(std::string path) {
    const auto request = std::make_shared<ArchiveRequest>();
    // On a virtual clock nothing runs until FinishLoads asks for the result, so the frame in which
    // a load ends does not depend on the speed of the machine.
    const auto policy = GetHost().IsRealTime() ? std::launch::async : std::launch::deferred;
    Global<State>().pending.push_back(
        {request, std::async(policy, [path = std::move(path)] { return Archive::Open(path); })});
    return request;
}

void Assets::Unload(const ArchiveRef& archive) {
    if (!archive) return;
    archive->Close();
    // The argument may be a reference into loaded itself, whose elements shift during the erase,
    // so a copy is compared.
    std::erase(Global<State>().loaded, ArchiveRef(archive));
}

std::vector<ArchiveRef> Assets::LoadedArchives() {
    return Global<State>().loaded;
}

void Assets::ForgetParsedScenes() {
    State& state = Global<State>();
    for (const ArchiveRef& archive : state.loaded) archive->ForgetScenes();
    if (state.resources) state.resources->ForgetScenes();
}

AnyAsset Assets::Find(AssetKind kind, std::string_view name) {
    if (auto asset = FindOverride(kind, name)) return *asset;
    const std::vector<ArchiveRef>& loaded = Global<State>().loaded;
    for (auto archive = loaded.rbegin(); archive != loaded.rend(); ++archive) {
        // LoadOwn, as the overrides have been asked. A damaged asset comes back as none too, so an
        // older archive can still supply it.
        if (AnyAsset asset = (*archive)->LoadOwn(kind, name); !IsNone(asset)) return asset;
    }
    return Resource(kind, name);
}

SpriteRef Assets::FindSprite(std::string_view name) {
    return AssetAs<Sprite>(Find(AssetKind::Sprite, name));
}

SceneRef Assets::FindScene(std::string_view idOrTemplateName) {
    return AssetAs<SceneData>(Find(AssetKind::Scene, idOrTemplateName));
}

ClipRef Assets::FindClip(std::string_view name) {
    return AssetAs<AudioClip>(Find(AssetKind::Clip, name));
}

AnyAsset Assets::Resource(AssetKind kind, std::string_view name) {
    if (auto asset = FindOverride(kind, name)) return *asset;
    const ArchiveRef resources = Resources();
    if (!resources) return {};
    const AnyAsset asset = resources->LoadOwn(kind, name);
    // For the scene "menu" the entry scene/menu is tried first, then scene/resources/menu.
    if (!IsNone(asset) || kind != AssetKind::Scene) return asset;
    // A scene's id includes its data folder.
    return resources->LoadOwn(kind, fmt::format("{}/{}", ArchiveFormat::kResources, name));
}

std::optional<std::string> Assets::ResourceText(std::string_view name) {
    const TextRef asset = AssetAs<TextAsset>(Resource(AssetKind::Text, name));
    if (!asset) return std::nullopt;
    return asset->text;
}

SceneRef Assets::ResourceScene(std::string_view name) {
    return AssetAs<SceneData>(Resource(AssetKind::Scene, name));
}

SpriteRef Assets::ResourceSprite(std::string_view name) {
    return AssetAs<Sprite>(Resource(AssetKind::Sprite, name));
}

ArchiveRef Assets::Resources() {
    return Global<State>().resources;
}

void Assets::Override(AssetKind kind, std::string_view name, AnyAsset asset) {
    // The key is the name as asked for, without following aliases: an override of "hero/arm" does
    // not answer for "arm".
    Global<State>().overrides[ArchiveFormat::EntryName(kind, name)] = std::move(asset);
}

void Assets::OverrideText(std::string_view name, std::optional<std::string> text) {
    AnyAsset asset;
    if (text) asset = std::make_shared<const TextAsset>(TextAsset{std::string(name), std::move(*text)});
    Override(AssetKind::Text, name, std::move(asset));
}

void Assets::OverrideWith(ArchiveRef archive) {
    Global<State>().overridingArchive = std::move(archive);
}

std::optional<AnyAsset> Assets::FindOverride(AssetKind kind, std::string_view name) {
    const State& state = Global<State>();
    const auto found = state.overrides.find(ArchiveFormat::EntryName(kind, name));
    // A none found here is returned as an answer, unlike nullopt, which sends the caller on to the
    // archives.
    if (found != state.overrides.end()) return found->second;
    if (state.overridingArchive) {
        if (AnyAsset asset = state.overridingArchive->LoadOwn(kind, name); !IsNone(asset)) return asset;
    }
    return std::nullopt;
}

std::optional<ArchiveManifest> ArchiveManifest::From(Archive& archive) {
    const TextRef asset = archive.Load<TextAsset>(ArchiveFormat::kManifest);
    if (!asset || !IsNestedWithin(asset->text)) return std::nullopt;
    try {
        ArchiveManifest manifest;
        // Both malformed JSON and a wrong shape, such as a string in place of a list, throw and
        // end as nothing.
        Json::parse(asset->text).get_to(manifest.m_Dependencies);
        return manifest;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> ArchiveManifest::Archives() const {
    std::vector<std::string> names;
    for (const auto& [name, dependencies] : m_Dependencies) names.push_back(name);
    return names;
}

std::vector<std::string> ArchiveManifest::DependenciesOf(const std::string& archiveName) const {
    const auto found = m_Dependencies.find(archiveName);
    // Only direct dependencies: with {"a": ["b"], "b": ["c"]}, "a" gives just "b".
    return found == m_Dependencies.end() ? std::vector<std::string>() : found->second;
}

}  // namespace Engine
