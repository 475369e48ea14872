/*
 * Runs the playthrough bot from the command line. ReadOptions turns the words into options, and
 * main hands them to a Bot and plays. Both happen inside one try, so a wrong option and a failed
 * run end alike: the message on stderr and exit code 1.
 */
#include <span>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "tests/playthrough/bot.h"

namespace {

constexpr char kUsage[] =
    "usage: playthrough [--chapter N] [--seed S] [--language 1..4] [--restarts] [--wander]\n"
    "                   [--shots DIR] [--contrast] [--saves DIR] [--steps N] [--verbose]";

Playthrough::Options ReadOptions(std::span<char*> words) {
    Playthrough::Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view option = *word;
        // Steps the loop's own iterator on to the value, so the loop's ++ then passes it; an
        // option with no word after it gets the usage text.
        const auto text = [&] { return ++word == words.end() ? throw Testing::Failure(kUsage) : *word; };
        const auto number = [&](int least, int most) {
            // Text that is no number becomes -1, which is refused because no option's least is
            // below 0.
            const int value = Engine::ParseInt(text()).value_or(-1);
            return value < least || value > most ? throw Testing::Failure(kUsage) : value;
        };
        if (option == "--chapter") {
            options.chapter = number(0, 8);
        } else if (option == "--seed") {
            options.seed = number(0, 1 << 30);
        } else if (option == "--language") {
            options.language = number(1, 4);
        } else if (option == "--steps") {
            options.steps = number(0, 1 << 30);
        } else if (option == "--shots") {
            options.shots = text();
        } else if (option == "--saves") {
            options.saves = text();
        } else if (option == "--restarts") {
            options.restarts = true;
        } else if (option == "--wander") {
            options.wanders = true;
        } else if (option == "--contrast") {
            options.contrast = true;
        } else if (option == "--verbose") {
            options.isVerbose = true;
        } else {
            throw Testing::Failure(kUsage);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::SetConsoleLogLevel(Engine::LogLevel::Error);
    try {
        // argv + 1 leaves out the program's name.
        Playthrough::Bot(ReadOptions({argv + 1, argv + argc})).Play();
    } catch (const Testing::Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
