/*
 * Renders effect recipes and ABC tunes to Ogg Vorbis. An effect's lines are worked through from
 * top to bottom into one mix, so an "all" line changes only what stands above it, while a tune is
 * performed whole. Both go through the cache with the version and the source text as key, and the
 * rendering is a callback that sets the loudness last because the earlier steps change the level.
 */
#include "tools/packer/clips.h"

#include "tools/packer/tunes.h"

namespace Packer {
namespace {

/// Part of every cache key: change it when the same recipe should sound otherwise.
constexpr std::string_view kVersion = "clip 3";
/// The mean level of a whole tune.
constexpr float kMusicDecibels = -23;
/// The level of an effect's loudest moment.
constexpr float kEffectDecibels = -18;
// The window for measuring an effect's level; a tune is measured over its whole length instead.
constexpr double kMomentSeconds = .1;
/// Silence given to the effects of the whole mix, for an echo to fade in.
constexpr double kTailSeconds = 3;
// In General MIDI this channel holds percussion, where the key picks the drum and not the pitch.
constexpr int kDrumChannel = 10;
/// Takes out what is too low to hear, which would only use up level.
const std::vector<std::string> kRumbleFilter = {"highpass", "30"};

/// The ABC for a MIDI key; "C" is key 60.
std::string NoteOf(int key) {
    constexpr const char* kNotes[] = {"=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"};
    // Key 59 has octave -1 and gives "=B,"; key 72 has octave 1 and gives "=c"; key 84 gives
    // "=c'".
    const int octave = key / 12 - 5;
    if (octave <= 0) return kNotes[key % 12] + std::string(-octave, ',');
    return Engine::ToLower(kNotes[key % 12]) + std::string(octave - 1, '\'');
}

// Scales the notes to a peak of 1, so that quiet and loud instruments start level. Silence must
// fail before the division by the peak.
Wave Sampled(std::string_view instrument, std::string_view notes) {
    const std::string abc = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI {}\n{}\n", instrument, notes);
    Wave wave = Perform(abc, Room::Dry).wave.Mono();
    if (wave.Peak() == 0) Fail("the instrument does not have these notes");
    wave.Amplify(1 / wave.Peak());
    wave.TrimEnd();
    return wave;
}

Wave MakeLayer(std::string_view recipe) {
    if (recipe.starts_with("synth ")) return Wave::Synthesised(Tokens(recipe));

    const auto semicolon = recipe.find(';');
    std::string_view source = recipe.substr(0, semicolon);
    const std::string kind = TakeToken(source);
    const auto number = ParseInt(TakeToken(source));
    if ((kind != "drum" && kind != "play") || !number || *number < 0 || *number > 127) {
        Fail("expected \"synth ...\", \"drum N\" or \"play N notes\"");
    }
    const Wave wave = kind == "drum" ? Sampled(fmt::format("channel {}", kDrumChannel), NoteOf(*number) + "16")
                                     : Sampled(fmt::format("program {}", *number), source);
    return semicolon == recipe.npos ? wave : wave.Processed(Tokens(recipe.substr(semicolon + 1)));
}

void AddLayer(std::string_view line, Wave& mix) {
    const std::string times = TakeToken(line);
    if (times == "all") {
        // Three seconds of silence mixed in at the very end lengthen the wave before the effects
        // run; "1." makes the division a floating-point one.
        mix.MixIn({.samples = std::vector<float>(mix.IndexAt(kTailSeconds))}, 1. * mix.samples.size() / Wave::kRate);
        mix = mix.Processed(Tokens(line));
        return;
    }
    // Rendered once and mixed in at each time: "0,0.5 drum 38" gives two hits.
    const Wave layer = MakeLayer(line);
    for (const std::string& time : Split(times, ',')) {
        const auto seconds = ParseDouble(time);
        if (!seconds || *seconds < 0) Fail("\"{}\" is not a time", time);
        mix.MixIn(layer, *seconds);
    }
}

}  // namespace

std::vector<Effect> ParseEffects(std::string_view text) {
    std::vector<Effect> effects;
    for (const SourceLine& line : SourceLines(text)) {
        if (line.text.starts_with("==")) {
            effects.push_back({.name = std::string(Trim(line.text.substr(2)))});
        } else if (effects.empty()) {
            Fail("line {}: this must follow a \"== Name\" line", line.number);
        } else {
            effects.back().layers.push_back(line);
        }
    }
    return effects;
}

std::string PackEffect(const Effect& effect, const Cache& cache) {
    std::string recipe(kVersion);
    // The effect's name and line numbers stay out of the key, so renaming or moving a recipe does
    // not change it.
    for (const SourceLine& layer : effect.layers) recipe += "\n" + layer.text;
    return cache.Get(recipe, [&] {
        Wave mix;
        for (const SourceLine& layer : effect.layers) {
            At(fmt::format("line {}", layer.number), [&] { AddLayer(layer.text, mix); });
        }
        mix = mix.Processed(kRumbleFilter);
        mix.TrimEnd();
        mix.SetLoudness(kEffectDecibels, kMomentSeconds);
        return mix.ToOgg();
    });
}

std::string PackMusic(std::string_view abc, const Cache& cache) {
    return cache.Get(std::string(kVersion).append(abc), [&] {
        auto [wave, seconds] = Perform(abc, Room::Hall);
        wave = wave.Processed(kRumbleFilter);
        wave.TrimEnd();
        wave.WrapAround(seconds);
        wave.SetLoudness(kMusicDecibels, seconds);
        return wave.ToOgg();
    });
}

}  // namespace Packer
