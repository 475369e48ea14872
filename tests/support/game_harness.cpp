/*
 * Runs the whole game on top of the engine harness, from prepared saves and replaced content to
 * play inside a chapter. The content setters record into maps, and a boot replays those maps as
 * asset overrides before it launches the game, so the content outlives a restart. The ways into a
 * chapter boot if need be and end in Enter, which remembers the chapter for Reload. The helpers
 * after that work through the game's own singletons and therefore need a booted game.
 */
#include "tests/support/game_harness.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/save_writes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/save_stores.h"
#include "game/flow/game_manager.h"
#include "game/flow/launch.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/game_base.h"
#include "game/framework/panel_base.h"
#include "game/windows/bag/window_bag.h"
#include "platform/desktop/phone/phone.h"

namespace Testing {

using namespace Hollowmere;
namespace fs = std::filesystem;

namespace {

// Parses before overriding, so bad JSON fails here under the template's name and leaves the
// earlier content in place.
void OverrideTemplate(const std::string& name, const std::string& json) {
    const SceneRef scene = ParseScene(name, json);
    if (!scene) throw Failure("The template " + name + " is not a JSON object");
    Assets::Override(AssetKind::Scene, name, scene);
}

// In the packed form the rows are the first element of the outer list, so adding [C] to [[A, B],
// ...] gives [[A, B, C], ...].
void AppendRows(const std::string& table, const std::string& rows) {
    const ArchiveRef archive = Assets::LoadArchive(Assets::PathOf("hm_gamedatas"));
    const TextRef asset = archive ? archive->Load<TextAsset>(table) : nullptr;
    // Comes before the check, so that a missing table does not leave the archive loaded when it
    // throws.
    Assets::Unload(archive);
    if (!asset) throw Failure("There is no table " + table);

    Json json = Json::parse(asset->text);
    for (const Json& row : Json::parse(rows)) json.front().push_back(row);
    Assets::OverrideText(table, json.dump());
}

}  // namespace

GameHarness::GameHarness(const GameOptions& options)
    : Harness({.seed = options.seed, .language = options.language}), m_WithFixtures(options.withFixtures) {
    if (m_WithFixtures) LinkArchives();
}

// Fixtures are found through a chapter's archives, so a chapter that ships none is given the fixtures' own.
void GameHarness::LinkArchives() {
    const fs::path fixtures = Assets::PathOf("tests");
    const fs::path shipped = fixtures.parent_path();
    // The links go to a folder beside the cache, under the last part of the shipped folder's name.
    // With archives in "data/bundles" they land in "linked-data/bundles", and paths below the data
    // folder keep their shape.
    const fs::path data = fs::path(host.folders.cache).parent_path() / "linked-data";
    const fs::path linked = data / shipped.filename();

    fs::create_directories(linked);
    // The shipped archives must be linked first, since the next loop finds a chapter's gaps by
    // what the linked folder already holds.
    for (const fs::path& archive : fs::directory_iterator(shipped))
        fs::create_symlink(archive, linked / archive.filename());
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
        for (const std::string& archive : {ChapterTemplateArchive(chapter), ChapterTextureArchive(chapter)}) {
            // The check also covers an archive name that comes up twice, as create_symlink throws
            // where the path is taken.
            if (!fs::exists(linked / archive)) fs::create_symlink(fixtures, linked / archive);
        }
    }
    host.folders.data = data;
}

// Replaces the whole file: {{"Gold", "5"}} is written as {"data": {"Gold": {"Value": "5"}}}. Of
// two entries with one key the later wins.
void GameHarness::PrepareSave(std::string_view file, const Values& values) {
    Json store = {{"data", Json::object()}};
    for (const auto& [key, value] : values) store["data"][key]["Value"] = value;
    WriteSave(file, store.dump());
}

void GameHarness::WriteSave(std::string_view file, std::string_view bytes) {
    const fs::path path = fs::path(host.folders.saves) / file;
    const Engine::SaveWrites::Hold writes;
    // A failed write throws here, so Replaced is told only of a file that really changed.
    if (const std::error_code error = ReplaceFile(path, bytes)) throw Failure(error.message());
    writes.Replaced({path});
}

// Settles the pending writes first, or the file might still lack what the game has just saved.
std::optional<std::string> GameHarness::ReadSave(std::string_view file) const {
    Engine::SaveWrites::Settle();
    return ReadWholeFile(fs::path(host.folders.saves) / file);
}

// The last call for a table wins. An empty value is stored as an entry of its own, so that
// InstallContent passes it on as a missing table.
void GameHarness::SetTable(const std::string& table, std::optional<std::string> json) {
    m_Tables[table] = std::move(json);
}

// Calls for the same table add up, and a multimap keeps equal keys in the order of the calls.
void GameHarness::AddRows(const std::string& table, std::string rows) {
    m_ExtraRows.emplace(table, std::move(rows));
}

// A running game gets the template at once, and the recorded copy serves later boots. The override
// has to come before the move, which takes the text away. Before a boot nothing is parsed, so bad
// JSON shows only when the game starts.
void GameHarness::SetTemplate(const std::string& name, std::string json) {
    if (m_IsBooted && Runtime::Exists()) OverrideTemplate(name, json);
    m_Templates[name] = std::move(json);
}

void GameHarness::InstallContent() const {
    if (m_WithFixtures) Assets::OverrideWith(Assets::LoadArchive(Assets::PathOf("tests")));
    for (const auto& [table, json] : m_Tables) Assets::OverrideText(table, json);
    for (const auto& [table, rows] : m_ExtraRows) AppendRows(table, rows);
    for (const auto& [name, json] : m_Templates) OverrideTemplate(name, json);
}

void GameHarness::Boot() {
    // After Stop there is no runtime to launch in. Restart makes one and calls Boot again, which
    // then gets past this line.
    if (!Runtime::Exists()) return Restart();
    // The flag is set before the launch, so even after a failed start another Boot returns at
    // once. Only Restart clears it.
    if (std::exchange(m_IsBooted, true)) return;
    InstallContent();
    Desktop::InstallPhone();
    Launch();
    // A stage beyond Running ends the wait as well, and Enter tells it apart from a good start.
    WaitUntil([] { return GameManager::Instance().GetStage() >= GameManager::Stage::Running; }, 20s,
              "the start window");
}

void GameHarness::Restart() {
    Harness::Restart();
    // Without this Boot would take the new runtime for a started game and launch nothing.
    m_IsBooted = false;
    Boot();
}

void GameHarness::OpenChapter(int chapter) {
    Boot();
    // Chapter 0 keeps the tutorials as the save has them.
    if (chapter > 0) FinishTutorials();
    Enter(chapter);
}

void GameHarness::OpenFixture(std::string json, int chapter) {
    // Chapter 1 is played from the template "Mission1". Setting it before Boot lets a first start
    // install it, while a game that already runs takes it at once.
    SetTemplate("Mission" + std::to_string(chapter), std::move(json));
    Boot();
    FinishTutorials();
    Enter(chapter);
}

// The chapter is the last one entered, or 0 when none has been.
void GameHarness::Reload() {
    Restart();
    Enter(m_Chapter);
}

void GameHarness::Enter(int chapter) {
    if (GameManager::Instance().GetStage() != GameManager::Stage::Running)
        throw Failure("The game did not start: " + Errors().back());
    // The loading background takes touches while it fades, so a tap made earlier would land on it.
    WaitUntil([] { return !UIRoot::Instance().m_LoadingBg->TakesTouches(); }, 10s, "the end of the fade");
    UIRoot::Instance().CloseEffect();
    // Drops the lines of the start, so that later checks of the log see only what the chapter
    // causes.
    ClearLog();

    m_Chapter = chapter;
    if (GameDataManager::LastMission() != chapter) GameDataManager::SetLastMission(chapter);
    GameManager::Instance().EnterMission(static_cast<MissionName>(chapter));
    Step();
}

// Saves only the flags that are missing, so further calls write nothing.
void GameHarness::FinishTutorials() {
    if (!DataMgr::IsGuide()) DataMgr::SaveDoGame(GameDataManager::NoviceGuide);
    if (!DataMgr::IsGuide2()) DataMgr::SaveDoGame(GameDataManager::NoviceGuide2);
}

bool GameHarness::IsDone(std::string_view key) const {
    return DataMgr::IsDo(key);
}

bool GameHarness::IsDoneInGame(std::string_view key) const {
    return DataMgr::IsDoGame(key);
}

// Without a bag store the list is empty rather than a failure.
std::vector<std::string> GameHarness::BagItems() const {
    const Save_BagData* bag = GameDataManager::BagData();
    return bag ? bag->GetBagItems() : std::vector<std::string>();
}

void GameHarness::Give(std::string_view item) {
    GameBase::Bag()->GetItemId(item, false);
    Step();
}

bool GameHarness::HasItem(std::string_view item) const {
    return GameBase::Bag()->HasItem(item);
}

void GameHarness::UseItem(std::string_view item, const Target& where, Seconds settle) {
    if (!HasItem(item)) Give(item);
    Window_Bag* bag = GameBase::Bag();
    // An item that is already selected is not tapped again, so the selection stands when `where`
    // is tapped.
    if (!bag->IsSelect(item)) Tap(bag->GetItemByName(item)->m_Trigger);
    TapWhenReady(where);
    Wait(settle);
}

void GameHarness::OpenCloseUp(const Target& opener, Seconds settle) {
    TapWhenReady(opener);
    Wait(settle);
}

void GameHarness::CloseCloseUp(Seconds settle) {
    PopMgr::Instance().ClosePop();
    Wait(settle);
}

std::string GameHarness::CurrentPanel() const {
    const PanelBase* panel = PanelMgr::Instance().GetCurrentPanel();
    return panel ? panel->Name() : std::string();
}

// A missing node throws, while a text that is there but not running gives an empty string.
std::string GameHarness::TopText() const {
    const Text* text = Get<Text>("TopBar/TopText");
    return text->IsRunning() ? text->GetText() : std::string();
}

std::string GameHarness::Music() {
    const ClipRef& clip = SoundManager::Instance().m_ASBGM->Clip();
    return clip ? clip->name : "";
}

bool GameHarness::IsInputBlocked() const {
    const UIRoot& root = UIRoot::Instance();
    return root.m_LoadingBg->TakesTouches() || root.m_GameTouchGo->IsActive() || root.m_UITouchGo->IsActive();
}

void GameHarness::WaitForInput(Seconds limit) {
    WaitUntil([this] { return !IsInputBlocked(); }, limit, "input to be let through");
}

}  // namespace Testing
