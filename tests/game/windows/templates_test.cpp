/*
 * Opens each named window in each of the four languages and checks that it opens, that its labels
 * have words and that nothing is logged as an error. One booted game serves the whole run, so
 * windows and log are cleared between rounds.
 */
#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "game/data/game_data_manager.h"
#include "game/flow/set_text_id.h"
#include "game/windows/extension.h"
#include "game/windows/window_base.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

TEST(Windows, AllOpenFromTheirTemplatesInEveryLanguage) {
    GameHarness game({.withFixtures = false});
    game.Boot();
    game.FinishTutorials();
    game.OpenChapter(0);
    WindowManager& windows = WindowManager::Instance();

    for (int language = 1; language <= 4; ++language) {
        GameDataManager::SetLanguage(language);
        // Window_Follow serves as the last value, so a window added after it would not be visited.
        // Values without a name are gaps and are skipped below.
        for (int value = 0; value <= static_cast<int>(WindowName::Window_Follow); ++value) {
            const auto name = static_cast<WindowName>(value);
            // The dossier is a part of the start window.
            if (EnumName(name).empty() || name == WindowName::Window_Dossier) continue;
            SCOPED_TRACE(std::string(EnumName(name)) + " in language " + std::to_string(language));

            // An instance kept from earlier could still carry its old state, so the window is
            // discarded first and built again in the current language.
            windows.Discard(name);
            const WindowBase* window = windows.OpenWindow(name);
            ASSERT_NE(window, nullptr);
            game.Wait(0.6s);
            for (const SetTextId* label : window->GetNode()->GetAllInChildren<SetTextId>()) {
                if (label->textId.empty()) continue;
                const std::string words = Extension::ToLanguage(label->textId);
                // A missing text can show up as an empty string or as the id handed back, so both
                // count as failures.
                EXPECT_TRUE(!words.empty() && words != label->textId) << label->textId << " has no words";
            }
            EXPECT_EQ(game.Errors(), Strings{});
            game.ClearLog();
            windows.Discard(name);
        }
    }
}

}  // namespace
}  // namespace Hollowmere
