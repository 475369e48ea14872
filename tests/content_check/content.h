#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/scene/blueprint.h"
#include "game/data/config_tables.h"
#include "tests/content_check/keys.h"
#include "tests/support/game_harness.h"

namespace pugi {
class xml_node;
}

namespace ContentCheck {

enum class Kind { Text, Paragraph, Sound, Item, Clue };

/// A name that some file uses, and which must therefore exist.
struct Mention {
    Kind kind;
    std::string name;
    std::string file;
    std::string field;
};

struct LockEntry {
    std::string key, file, node;
    bool canBeSkipped = false, saysHowToPlay = false;
    int chapter = -1;
};

/// Each lock needs a skip price and a hint, and each skip price a lock of its chapter that is there.
std::vector<std::string> LockRowProblems(const std::vector<LockEntry>& locks, const Engine::Json& skipRows,
                                         const Engine::Json& hintRows, const std::set<int>& chapters);

/// The chapter of each bag item, by the chapter folder under `data` whose tables define it. An item's name may carry
/// another chapter's digit, so the name alone does not say where it belongs.
std::map<std::string, int> ItemChapters(const std::filesystem::path& data);
/// The chapter that an item belongs to: the one whose tables define it, else the digit its name carries; -1 if none.
int ItemChapter(const std::map<std::string, int>& chapterOf, const std::string& name);

/// Items that are never granted, or, being of the normal type, never used. The items of a chapter that is not there
/// yet wait for its scenes.
std::vector<std::string> ItemProblems(const std::vector<Hollowmere::Config_BagInfo>& items,
                                      const std::map<std::string, int>& chapterOf, const std::set<std::string>& granted,
                                      const std::set<std::string>& used, const std::set<int>& chapters);

/// What is wrong with the punctuation of a text: half-width marks beside wide characters, or straight quotes in a
/// Latin text. Empty when all is well.
std::string PunctuationProblem(std::string_view words, bool isWide);

/// Whether text drawn in a picture holds a word: two Latin letters in a row, or any kana or ideograph.
bool IsDrawnWord(std::string_view text);

/// The layers of a drawing that set a transform-origin, which the packer's renderer ignores, so that what they
/// scale or turn lands elsewhere.
std::vector<std::string> UnrenderedTransforms(const pugi::xml_node& drawing);

/// Things that hide themselves once done, such as a pick-up once taken, which a lock, hotspot or room set up after
/// them shows again as it takes on its done look: after a reload the thing is back, and a tap on it does nothing.
std::vector<std::string> ShownAgainOnceDone(const Engine::Node& top);

/// The shipped game's data, loaded by the game itself, and what is found wrong with it.
class Content {
public:
    Content();

    /// Builds every template, noting what it mentions. The other checks need this to have run.
    void LoadScenes();
    void NoteCode();
    void NoteTables();
    void NoteCharts();

    void CheckMentions();
    void CheckWords();
    void CheckBoxes();
    /// The banner's title and line, with every name that fills it, fit its ribbon.
    void CheckBanners();
    void CheckDialogues();
    void CheckItems();
    void CheckLocks();
    void CheckKeys();
    void CheckTouchAreas();
    void CheckShownAgain();
    /// No drawing writes a word the player would read, unless it draws the word once for each language.
    void CheckDrawnWords();
    void CheckTransforms();

    /// The lock and hotspot classes that stand in no scene.
    std::vector<std::string> UnplacedClasses() const;
    const std::set<std::string>& Problems() const { return m_Problems; }

private:
    void Report(std::string_view file, std::string_view problem);
    void TakeLoggedErrors();
    /// Built, and never shown.
    Engine::Node* Build(const Engine::SceneRef& scene);
    /// Calls `visit` with the archive's chapter loaded beside the base archives, or with -1 for those alone.
    /// A chapter counts once its mission is there.
    void ForEachArchive(const std::function<void(Engine::Archive& archive, int chapter)>& visit);
    /// The digits of the chapters that are there, that is, that have their scenes.
    std::string ChaptersThere();
    std::vector<Engine::SceneRef> Templates(Engine::Archive& archive) const;
    /// `file` and `path` say where the node is, in the scene that names it rather than in a shared part.
    void NoteBlueprint(const Engine::Blueprint& plan, int chapter, const std::string& file, const std::string& path);
    void NoteDistantHelper(std::string_view type, const std::string& lockNode);
    void NoteValue(const std::string& file, const std::string& field, const Engine::Json& value, const Place& place);
    void CheckPictures(int chapter);
    void CheckFit(Engine::Node* box, const std::string& words, const std::string& id);
    /// In Chinese and Japanese, where a line may break between any two characters, a wrapped answer must not leave a
    /// few of them alone on its last line.
    void CheckLastLine(Engine::Node* box, const std::string& words, const std::string& id);
    Engine::Json Rows(std::string_view table) const;
    /// Each drawing under data, by its path from the source folder.
    void ForEachDrawing(const std::function<void(const std::string& file, const pugi::xml_node& svg)>& visit);
    /// Builds each template of every archive in turn, with the scene file of each node named in it.
    void ForEachBuiltTemplate(
        const std::function<void(Engine::Node& top, const std::map<std::string, std::string>& fileOf)>& visit);

    Testing::GameHarness m_Game{{.withFixtures = false}};
    Engine::Node* m_Shelf = nullptr;
    std::vector<Mention> m_Mentions;
    std::vector<LockEntry> m_Locks;
    std::set<std::string, std::less<>> m_PlacedClasses;
    std::set<std::string> m_Problems;
    KeyLedger m_Keys;
    std::set<int> m_Chapters;
    std::map<std::string, int> m_ItemChapters;
};

}  // namespace ContentCheck
