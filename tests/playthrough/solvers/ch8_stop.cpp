// The bus stop's destination blind as a player keys it: the terminus is the word in capitals on the mended
// timetable's last line, in whichever language the line is read, and each of its letters is the key that shows it.

#include <cctype>
#include <string>

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/framework/locks/code_locks.h"
#include "tests/playthrough/bot.h"

using namespace Hollowmere;
using namespace Playthrough;
using namespace std::chrono_literals;

namespace Playthrough {
namespace {

/// The first run of exactly `length` capital Latin letters in `line`.
std::string CapitalsIn(const std::string& line, int length) {
    std::string run;
    for (std::size_t at = 0; at <= line.size(); ++at) {
        const bool isCapital = at < line.size() && std::isupper(static_cast<unsigned char>(line[at]));
        if (isCapital) {
            run += line[at];
            continue;
        }
        if (static_cast<int>(run.size()) == length) return run;
        run.clear();
    }
    return {};
}

}  // namespace
}  // namespace Playthrough

CLOSE_UP_SOLVER(C8Blind, PasswordTextLock) {
    const std::string line = bot.Get<Engine::Text>("C8Timetable/Line/Words")->GetText();
    const std::string word = CapitalsIn(line, lock.m_MaxKey);
    if (word.empty()) throw Failure(fmt::format("the timetable's last line names no terminus: '{}'", line));
    for (int left = lock.m_MaxKey; left > 0 && !lock.m_CorrectKeys.empty(); --left) bot.Touch(Target("C8Blind/Delete"));
    for (const char letter : word) bot.Touch(Target(fmt::format("C8Blind/Key{}", letter)));
    bot.Wait(1.5s);
}
