/*
 * Runs the two ways of loading archives, AssetBundleManager and the Asset service, against a data
 * folder made for each test and a local web server. A test ships or serves small zip archives that
 * hold one text, asks for them, lets frames or network traffic pass, and then compares the texts,
 * the order of the callbacks, the logged errors and the number of requests. What is shipped must
 * be in place before the load that looks for it, and the service tests call Start before they
 * expect answers.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <filesystem>

#include "core/assets/asset_bundle_manager.h"
#include "core/assets/service/asset.h"
#include "core/assets/service/asset_requests.h"
#include "core/io/file_util.h"
#include "engine/bridge.h"
#include "engine/net/network.h"
#include "engine/ui/image.h"
#include "tests/support/http_test_server.h"
#include "tests/support/network_wait.h"

namespace {

using namespace Testing;
using namespace Velmora::Asset;
using Engine::Assets;
using Engine::TextAsset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
namespace FileUtil = Velmora::Core::FileUtil;

/// A game whose data folder holds only the resources and what the test ships.
struct Archives : testing::Test, Harness {
    Archives() {
        // The path must be taken before the data folder moves, because PathOf gives the new place
        // from then on. The copy needs both, and the restart comes last so that the engine starts
        // on the new folder.
        const std::string resources = Assets::PathOf(Engine::ArchiveFormat::kResources);
        host.folders.data = host.folders.cache + "/data";
        FileUtil::CopyFile(resources, Assets::PathOf(Engine::ArchiveFormat::kResources), true);
        Restart();
    }

    /// The bytes of an archive that holds one text.
    std::string Pack(std::string_view name, std::string_view text) const {
        // Each call writes to the same path, and ZIP_TRUNCATE drops what the call before left
        // there.
        const std::string path = host.folders.cache + "/packed";
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The zip source does not copy the buffer, so the text has to live until zip_close, which
        // is what writes the file. Reading it back any earlier would miss the entry.
        zip_file_add(zip, Engine::ArchiveFormat::EntryName(Engine::AssetKind::Text, name).c_str(),
                     zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        zip_close(zip);
        return FileUtil::ReadFileByPathToByte(path).value();
    }
    // Tests that do not care about the content rely on the defaults: a text "Note" that says
    // "shipped".
    void Ship(const std::string& archive, std::string_view name = "Note", std::string_view text = "shipped") const {
        FileUtil::WriteFileToByte(Assets::PathOf(archive), Pack(name, text));
    }
    // An empty reference becomes a word, so that a missing asset can be compared like any other
    // text.
    static std::string TextOf(const Engine::TextRef& asset) { return asset ? asset->text : "none"; }
};

TEST_F(Archives, BootsWaitEndsEvenWhenAnArchiveIsMissing) {
    using enum AssetBundleNames;
    // Neither hm_sounds nor hm_others is shipped. The first is asked for and fails, the second is
    // never asked for.
    Ship("hm_gamedatas");
    AssetBundleManager& manager = AssetBundleManager::Instance();
    // A second request during the load gets the same operation as the first. Once the archive is
    // loaded, a request gets none, as checked after the wait.
    EXPECT_EQ(manager.LoadAssetBundleAsync(hm_gamedatas), manager.LoadAssetBundleAsync(hm_gamedatas));
    manager.LoadAssetBundleAsync(hm_sounds);
    WaitUntil([&] { return !manager.IsLoadAseetBundle(); });

    EXPECT_FALSE(manager.LoadAssetBundleAsync(hm_gamedatas));
    EXPECT_EQ(TextOf(manager.LoadAsset<TextAsset>("HM_GameDatas", "Note")), "shipped");
    // The name is right but the type is wrong, which yields nothing.
    EXPECT_FALSE(manager.LoadAsset<Engine::Sprite>(hm_gamedatas, "Note"));
    EXPECT_FALSE(AssetBundleManager::GetAudioClip("Tap"));
    EXPECT_FALSE(manager.LoadAsset<TextAsset>("hm_others", "Note"));
    EXPECT_FALSE(manager.LoadAsset<TextAsset>(hm_others, "Note"));
    // Exactly two errors, in this order. The two lookups in hm_others leave one between them, and
    // the lookup with the wrong type leaves none.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("hm_sounds"),
                                      "There is no asset with name \"Note\" in loadedAssetBundle hm_others"));
}

TEST_F(Archives, AChapterBringsItsDependenciesAndUnloadsAlone) {
    // The manifest maps an archive to those it depends on. The second dependency has no file here,
    // yet it must still get an entry when the chapter loads.
    Ship("Linux", "AssetBundleManifest", R"({"hm_prefabchapter2":["hm_textures","hm_textureschapter2"]})");
    Ship("hm_prefabchapter2");
    Ship("hm_textures");
    AssetBundleManager& manager = AssetBundleManager::Instance();
    manager.Init();
    manager.LoadAssetBundle("HM_PrefabChapter2");
    LoadedAssetBundle entry;
    EXPECT_TRUE(manager.GetLoadedAssetBundle("hm_textureschapter2", entry));

    // The chapter's archives go and the shared hm_textures stays, although the chapter brought it
    // in.
    manager.UnloadMission();
    EXPECT_FALSE(manager.GetLoadedAssetBundle("hm_textureschapter2", entry));
    ASSERT_THAT(Assets::LoadedArchives(), SizeIs(1));
    EXPECT_EQ(Assets::LoadedArchives()[0]->Name(), "hm_textures");
}

TEST_F(Archives, AssetsLoadedInTheBackgroundArriveLater) {
    Ship("hm_others");
    AssetBundleManager& manager = AssetBundleManager::Instance();
    manager.LoadAssetBundle(AssetBundleNames::hm_others);
    std::vector<std::string> texts;
    const auto keep = [&](const Engine::TextRef& asset) { texts.push_back(TextOf(asset)); };
    manager.LoadAssetAsync<TextAsset>(keep, "hm_others", "Note");
    manager.LoadAssetAsync<TextAsset>(keep, "hm_prefabs", "Note");
    const auto operation = manager.LoadAssetAsync<TextAsset>(AssetBundleNames::hm_others, "Note");
    // Even with the archive loaded, the asset is not there in the frame that asks for it.
    EXPECT_FALSE(operation->IsDown());
    Step(2);
    // The answer for hm_prefabs, which is not loaded, comes first although it was asked for
    // second: there is nothing to wait for.
    EXPECT_THAT(texts, ElementsAre("none", "shipped"));
    EXPECT_TRUE(operation->IsDown());
    EXPECT_EQ(TextOf(operation->GetAsset<TextAsset>()), "shipped");
}

// Adds the Asset service, its settings and a web server to the archive fixture.
struct AssetService : Archives {
    // The version list, the kind of request and the server's address must be set before Init runs.
    // The list holds entries such as "my_art_<tag>,", and an empty one gives no archive a tag.
    void Start(AssetRequestEnum kind, const std::string& versions = "") {
        Assets::OverrideText("abmd5", versions);
        AssetConfig::Get().requestType = kind;
        AssetConfig::Get().cdnUrl_AppRemote = server.Url();
        Engine::StartRoutine(nullptr, Asset::Init());
        Step(5);
    }
    // Each callback adds its letter to the trace, which then shows who was answered and in what
    // order. An 'x' marks a callback that must not run.
    Engine::Action Mark(char letter) {
        return [this, letter] { trace += letter; };
    }
    void Settle() {
        RunWithNetwork(*this, [] { return !Asset::IsAnyLoading(); });
        Step();
    }
    // Unloads first, so that each call has to load the archive again and is not answered from
    // memory.
    std::string Fetch(const std::string& archive) {
        Asset::Unload(archive, false);
        Asset::LoadABAsync(archive, {});
        Settle();
        return Asset::HasAb(archive) ? TextOf(Asset::LoadAsset<TextAsset>(archive, "Note")) : "failed";
    }
    void Serve(const std::string& file, std::string body) {
        server.Route("/StreamingAssets/Linux/" + file, {.body = std::move(body)});
    }

    // Start hands its address to the service, and its list of requests shows what was really
    // downloaded.
    HttpTestServer server;
    std::string trace;
    const std::string tag = std::string(32, 'a');
};

TEST_F(AssetService, CallersAreAnsweredInOrderAndFailuresEndEveryWait) {
    Ship("fonts");
    // Asked for before the service has started, so this callback is not answered, although the
    // archive is there.
    Asset::LoadABAsync("fonts", Mark('x'));
    Start(AssetRequestEnum::Builtin);
    Asset::LoadABAsync("Fonts", Mark('a'), Mark('x'));
    Asset::LoadABAsync("fonts", Mark('b'));
    // The second callback is the one for failure. Where there is just one, as in the next line, it
    // runs either way, so that no caller waits forever.
    Asset::LoadABAsync("missing", Mark('x'), Mark('c'));
    Asset::LoadABAsync("missing", Mark('d'));
    Asset::LoadABAsync(Asset::Names{"fonts", "", "missing"}, Mark('e'));
    Asset::LoadABAsync(Asset::Names{"fonts", "missing"}, Mark('x'), Mark('f'));
    Settle();
    Asset::LoadABAsync("fonts", Mark('g'));
    Asset::LoadABAsync(Asset::Names{}, Mark('h'));
    EXPECT_EQ(trace, "abcdefgh");
    EXPECT_THAT(Asset::GetLoadedABNames(), ElementsAre("fonts"));
    // Only "fonts" is loaded, so the text is found there although another archive was named.
    EXPECT_EQ(TextOf(Asset::LoadAsset<TextAsset>("missing", "Note")), "shipped");
    EXPECT_EQ(Find("[AssetRequest]")->ChildCount(), 0);
}

TEST_F(AssetService, WhatCannotBeHadArrivesAsNothingOrATransparentPicture) {
    Start(AssetRequestEnum::Builtin);
    auto* image = Engine::Node::Create("Picture")->Add<Engine::Image>();
    Asset::LoadAssetAsync("missing", "Face", image);
    Asset::LoadAssetAsync<TextAsset>("missing", "Note", [&](const Engine::TextRef& asset) { trace = TextOf(asset); });
    Settle();
    EXPECT_EQ(trace, "none");
    ASSERT_TRUE(image->GetSprite());
    // An image that cannot have its picture still gets a sprite, and its name tells which.
    EXPECT_THAT(image->GetSprite()->name, HasSubstr("VelmoraMask_a"));
}

TEST_F(AssetService, ADownloadIsCachedUnderItsTagOnlyOnceItOpens) {
    Start(AssetRequestEnum::Remote, "my_art_" + tag + ",");
    EXPECT_EQ(Fetch("my_art"), "failed");
    Serve("my_art_" + tag, "damaged");
    EXPECT_EQ(Fetch("my_art"), "failed");
    EXPECT_EQ(DownloadCache::TagOf("my_art"), "");

    Serve("my_art_" + tag, Pack("Note", "served"));
    EXPECT_EQ(Fetch("my_art"), "served");
    EXPECT_EQ(Fetch("my_art"), "served");
    // One request each for the missing, the damaged and the good file. The fourth fetch is
    // answered from the cache and adds none.
    EXPECT_THAT(server.Requests(), SizeIs(3));

    // Spoils the cached copy. The first fetch fails on it and the next one succeeds, so the bad
    // copy does not stay in the way.
    FileUtil::WriteFile("abRes/my_art", "rotten");
    EXPECT_EQ(Fetch("my_art"), "failed");
    EXPECT_EQ(Fetch("my_art"), "served");
}

TEST_F(AssetService, UntaggedArchivesComeFromTheShippedCopyAndNamesStayInTheirFolders) {
    Ship("local");
    FileUtil::WriteFile("outside", Pack("Note", "private"));
    // Makes the cache folder, so that "../outside" would lead from it to a real archive that
    // opens. The fetch must fail because of the name, not because the path leads nowhere.
    FileUtil::WriteFile("abRes/other", "");
    Start(AssetRequestEnum::Remote);
    EXPECT_EQ(Fetch("local"), "shipped");
    EXPECT_EQ(Fetch("../outside"), "failed");
    Asset::DeleteCacheAB("../outside", false);
    EXPECT_TRUE(std::filesystem::exists(FileUtil::PersistentPath("outside")));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(AssetService, ThreeDownloadsRunAtOnceAndTheRestQueue) {
    Start(AssetRequestEnum::Webgl);
    int started = 0;
    Asset::OnShowResLoad() = [&](bool) { ++started; };
    const Asset::Names names{"a", "b", "c", "d", "e"};
    for (const std::string& name : names) Serve(name, Pack("Note", name));
    Asset::LoadABAsync(names, Mark('!'));
    // Counted before any frame has passed: three of the five have started and two wait.
    EXPECT_EQ(started, 3);
    Settle();
    EXPECT_EQ(trace, "!");
    // Loading "e" again after an unload makes no sixth request.
    EXPECT_EQ(Fetch("e"), "e");
    EXPECT_THAT(server.Requests(), SizeIs(5));
}

TEST_F(AssetService, AnAppBundleLoadsFromItsPackOrFailsCleanly) {
    Ship("art");
    Assets::OverrideText("BuildSet", R"({"isAppBundle":true})");
    Start(AssetRequestEnum::Builtin);
    // The archive is shipped in the data folder, but an app bundle does not take it from there.
    EXPECT_EQ(Fetch("art"), "failed");

    FileUtil::WriteFile("pack/art", Pack("Note", "delivered"));
    // Answers as the platform's pack delivery would: the first argument is the file wanted, the
    // second the listener that is told its full path. It is told before the call returns, so the
    // loader must cope with an answer that comes at once.
    Engine::Bridge::Provide(AssetRequest_Builtin::kPackDeliveryClass, [](auto, const Engine::Bridge::Args& args) {
        std::get<Engine::Bridge::Proxy>(args[1])("onRetrieved",
                                                 {FileUtil::PersistentPath(std::get<std::string>(args[0]))});
        return Engine::Bridge::Value{};
    });
    Start(AssetRequestEnum::Builtin);
    EXPECT_EQ(Fetch("art"), "delivered");
}

}  // namespace
