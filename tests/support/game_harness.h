#pragma once

#include <map>
#include <utility>

#include "tests/support/harness.h"

namespace Testing {

struct GameOptions {
    std::uint64_t seed = 1;
    std::string language = "en_GB";
    /// Whether the game also sees the rows, templates, pictures and sounds of tests/data.
    bool withFixtures = true;
};

/// The whole game, on a machine of its own. It has not started yet: prepare what the test needs, then call `Boot`,
/// `OpenChapter` or `OpenFixture`.
///
///     GameHarness game;
///     game.OpenFixture(R"({"MissionBase": {}, "children": [...]})");
///     game.Tap("Lantern/Switch2");
///     game.Wait(1s);
///     EXPECT_TRUE(game.IsDone("LanternLock"));
class GameHarness : public Harness {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    explicit GameHarness(const GameOptions& options = {});

    // Save files, by bare name. The game reads most of them only when it starts.

    /// Writes a key-value store: `PrepareSave("Hollowmere_Setting", {{"Gold", "5"}})`.
    void PrepareSave(std::string_view file, const Values& values);
    void WriteSave(std::string_view file, std::string_view bytes);
    /// Nothing when there is no such file.
    std::optional<std::string> ReadSave(std::string_view file) const;

    // Content. It holds from the next start on.

    /// Replaces a table's text; nothing makes the table missing.
    void SetTable(const std::string& table, std::optional<std::string> json);
    /// Appends rows, given as a JSON list in the packed form, to a table.
    void AddRows(const std::string& table, std::string rows);
    /// Adds or replaces a template: a window, a bag close-up or a chapter.
    void SetTemplate(const std::string& name, std::string json);

    /// Starts the game, unless it runs, and plays on until the start window has opened or the start has failed.
    void Boot();
    /// Closes the game, as a player would at any moment, and boots it again.
    void Restart() override;

    // These boot if need be, clear the log, and enter the chapter with no fade.

    /// Any chapter but the first is entered with both tutorials finished.
    void OpenChapter(int chapter);
    /// Plays the scene as that chapter, with both tutorials finished.
    void OpenFixture(std::string json, int chapter = 1);
    /// Restarts, and enters the same chapter again.
    void Reload();
    void FinishTutorials();

    /// A flag of the open chapter, and one of the game store.
    bool IsDone(std::string_view key) const;
    bool IsDoneInGame(std::string_view key) const;
    /// The names in the open chapter's bag store.
    std::vector<std::string> BagItems() const;
    // The bag, as a room's tests play it.

    /// Puts the item in the open chapter's bag as a find does, without the flight to the bag.
    void Give(std::string_view item);
    bool HasItem(std::string_view item) const;
    /// Selects the item, giving it first if the bag lacks it and leaving it selected if it is, then taps `where` with
    /// it once `where` takes taps, and lets the result settle.
    void UseItem(std::string_view item, const Target& where, Seconds settle = 1.5s);
    /// Taps `opener` once it takes taps and waits for the close-up's opening.
    void OpenCloseUp(const Target& opener, Seconds settle = 1.5s);
    /// Closes the close-up on top, as its close button does, and waits for it to go.
    void CloseCloseUp(Seconds settle = 1s);

    /// The name of the panel that the player is in; empty outside a chapter.
    std::string CurrentPanel() const;
    /// What the top message bar says; empty while it is hidden.
    std::string TopText() const;
    /// The name of the tune that plays; empty while none does.
    static std::string Music();
    /// Whether a fade or one of the two blockers swallows input.
    bool IsInputBlocked() const;
    void WaitForInput(Seconds limit = 10s);

private:
    void LinkArchives();
    void InstallContent() const;
    void Enter(int chapter);

    bool m_WithFixtures;
    bool m_IsBooted = false;
    int m_Chapter = 0;
    std::map<std::string, std::optional<std::string>> m_Tables;
    std::multimap<std::string, std::string> m_ExtraRows;
    std::map<std::string, std::string> m_Templates;
};

}  // namespace Testing
