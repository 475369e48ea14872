// Loads all shipped data and names what is wrong with it. With --scenes it only builds every template.

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "tests/content_check/content.h"

// Loads the data into one Content object, which builds the scene templates and, unless --scenes is
// given, also gathers names from tables, code and charts and checks them. Problems gather in that
// object and are printed to stderr at the end, where one is enough for exit code 1. A thrown
// Testing::Failure is printed the same way.
int main(int argc, char** argv) try {
    const bool isScenesOnly = argc == 2 && argv[1] == std::string_view("--scenes");
    if (argc > 1 && !isScenesOnly) throw Testing::Failure("usage: content-check [--scenes]");
    Engine::SetConsoleLogLevel(Engine::LogLevel::Error);

    ContentCheck::Content content;
    content.LoadScenes();
    // The Note calls come first, since the checks judge what they gather. NoteTables leads because
    // NoteCode needs its item chapters.
    if (!isScenesOnly) {
        content.NoteTables();
        content.NoteCode();
        content.NoteCharts();
        content.CheckMentions();
        content.CheckWords();
        content.CheckBoxes();
        content.CheckBanners();
        content.CheckDialogues();
        content.CheckItems();
        content.CheckLocks();
        content.CheckKeys();
        content.CheckTouchAreas();
        content.CheckShownAgain();
        content.CheckDrawnWords();
        content.CheckTransforms();
        fmt::print("In no scene yet: {}\n", Engine::Join(content.UnplacedClasses(), ", "));
    }
    for (const std::string& problem : content.Problems()) fmt::print(stderr, "error: {}\n", problem);
    return content.Problems().empty() ? 0 : 1;
} catch (const Testing::Failure& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
}
