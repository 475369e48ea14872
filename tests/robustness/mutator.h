/*
 * Turns good samples into damaged ones and hands them one at a time to a reader. Each input starts
 * afresh from a sample picked at random and takes one to three edits, so damage does not build up
 * from one input to the next. The choices all come from one generator, which callers can also draw
 * on through Below, and each such draw changes the inputs that follow.
 */
#pragma once

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/robustness/soak.h"

namespace Testing {

/// Damages good inputs at random: bytes, whole runs, and the words on which parsers turn.
class Mutator {
public:
    // At least one sample is needed, since Next picks one without checking for an empty list.
    explicit Mutator(std::vector<std::string> samples) : m_Samples(std::move(samples)) {}

    /// A few hundred inputs; five minutes of them in a soak.
    void Feed(const std::function<void(const std::string&)>& reader) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + std::chrono::minutes(5);
        long count = 0;
        for (; IsSoak() ? Clock::now() < end : count < 200; ++count) reader(Next());
        if (IsSoak()) std::printf("%ld inputs\n", count);
    }

    // Zero gives 0 without a draw, so a text that edits have emptied still yields position 0,
    // which the string calls in Next accept.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : m_Chance() % count; }

private:
    std::string Next() {
        static const std::string kWords[] = {"null",
                                             "true",
                                             "[]",
                                             "{}",
                                             "\"\"",
                                             "-1",
                                             "1e999",
                                             "2147483648",
                                             "99999999999999999999",
                                             "0.5",
                                             "\\u0000",
                                             "\\ud800",
                                             "\xff\xfe",
                                             "%",
                                             "%zz",
                                             "../",
                                             "&=",
                                             "<a>",
                                             ",",
                                             ":",
                                             "\"",
                                             std::string(20000, '[')};
        std::string text = m_Samples[Below(m_Samples.size())];
        for (std::size_t edits = 1 + Below(3); edits > 0; --edits) {
            const std::size_t at = Below(text.size());
            const std::string& word = kWords[Below(std::size(kWords))];
            switch (Below(6)) {
                case 0: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
                case 1: text.erase(at, Below(4) == 0 ? text.npos : 1 + Below(8)); break;
                case 2: text.insert(at, word); break;
                case 3: text.insert(at, text.substr(Below(text.size()), Below(40))); break;
                case 4: text.replace(at, 1, std::to_string(Below(50))); break;
                default:  // a whole value, which leaves JSON well-formed more often than not
                    if (const std::size_t colon = text.find(':', at); colon != text.npos) {
                        // In {"a":1,"b":2} with the colon at 4 and the comma at 6, the one
                        // character between them is replaced. Where neither a comma nor a brace
                        // follows, the count is huge and replace stops at the end of the text.
                        text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1, word);
                    }
            }
        }
        return text;
    }

    std::vector<std::string> m_Samples;
    // The fixed seed gives the same sequence of inputs on each run, so a failure can be repeated.
    std::mt19937_64 m_Chance{7};
};

}  // namespace Testing
