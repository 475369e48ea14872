#include "tools/packer/wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Packer {
namespace {

/// Leaves room for the encoder's overshoot and for clips that sound together.
constexpr float kCeiling = .7f;
/// The highest that a packed clip may reach once decoded. A sharp crack of noise can overshoot the ceiling by more
/// than the room left for it, and would then clip when it sounds over the music.
constexpr float kMostPacked = .89f;
/// The furthest that peaks are pressed down; a clip with sharper ones stays a little quieter instead.
constexpr float kMostLimiting = 2;
constexpr double kLimiterSeconds = .02;
constexpr float kInaudible = .002f;
constexpr double kFadeSeconds = .01;

using Arguments = std::vector<std::string>;

Arguments operator+(Arguments first, const Arguments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Repeatable noise, no dither, and only errors printed.
const Arguments kSox = {"sox", "-R", "-D", "-V1"};

Arguments RawFile(const std::string& path, int channels) {
    return {"-t", "f32", "-r", std::to_string(Wave::kRate), "-c", std::to_string(channels), path};
}

Arguments Saved(const Wave& wave, const std::string& path) {
    WriteFile(path, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    return RawFile(path, wave.channels);
}

/// Lowers the gain smoothly before and after each sample that is over the ceiling.
void Limit(Wave& wave) {
    std::vector<float> gains;
    for (const float sample : wave.samples) gains.push_back(kCeiling / std::max(kCeiling, std::abs(sample)));
    const float step = 1.f / static_cast<float>(wave.IndexAt(kLimiterSeconds));
    for (std::size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + step);
    for (std::size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] + step);
    for (std::size_t i = 0; i < gains.size(); ++i) wave.samples[i] *= gains[i];
}

}  // namespace

Wave Wave::Read(const fs::path& path, int channels) {
    const std::string bytes = ReadFile(path);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty()) Fail("it is silent");
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

Wave Wave::Synthesised(const std::vector<std::string>& effects) {
    const TemporaryFolder folder;
    RunProgram(kSox + Arguments{"-r", std::to_string(kRate), "-n"} + RawFile(folder / "out", 1) + effects);
    return Read(folder / "out", 1);
}

std::size_t Wave::IndexAt(double seconds) const {
    return static_cast<std::size_t>(seconds * kRate + .5) * channels;
}

Wave Wave::Processed(const std::vector<std::string>& soxEffects) const {
    if (soxEffects.empty()) return *this;
    const TemporaryFolder folder;
    // sox clips at full level, so it works on a quieter copy.
    constexpr float kHeadroom = 16;
    Wave wave = *this;
    wave.Amplify(1 / kHeadroom);
    RunProgram(kSox + Saved(wave, folder / "in") + RawFile(folder / "out", channels) + soxEffects);
    wave = Read(folder / "out", channels);
    wave.Amplify(kHeadroom);
    return wave;
}

Wave Wave::Mono() const {
    Wave mono{1, std::vector<float>(samples.size() / channels)};
    for (std::size_t i = 0; i < mono.samples.size() * channels; ++i) mono.samples[i / channels] += samples[i];
    mono.Amplify(1.f / static_cast<float>(channels));
    return mono;
}

std::string Wave::ToOgg() const {
    const TemporaryFolder folder;
    Wave wave = *this;
    constexpr int kAttempts = 4;
    for (int attempt = 1;; ++attempt) {
        RunProgram(kSox + Saved(wave, folder / "in") + Arguments{"-C", "4", "--comment", "", folder / "out.ogg"});
        RunProgram(kSox + Arguments{folder / "out.ogg"} + RawFile(folder / "decoded", channels));
        const float peak = Read(folder / "decoded", channels).Peak();
        if (peak <= kMostPacked || attempt == kAttempts) return ReadFile(folder / "out.ogg");
        // The encoder's overshoot grows with the level, so a little more is taken off than it went over by.
        wave.Amplify(.98f * kMostPacked / peak);
    }
}

void Wave::MixIn(const Wave& other, double atSeconds) {
    const std::size_t start = IndexAt(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::WrapAround(double seconds) {
    const std::size_t length = IndexAt(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::TrimEnd() {
    const float floor = Peak() * kInaudible;
    while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
    samples.resize((samples.size() + channels - 1) / channels * channels);
    const std::size_t fade = std::min(IndexAt(kFadeSeconds), samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Level(double seconds) const {
    const std::size_t window = IndexAt(seconds);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

void Wave::Amplify(float factor) {
    for (float& sample : samples) sample *= factor;
}

void Wave::SetLoudness(float decibels, double seconds) {
    if (Peak() == 0) Fail("it is silent");
    Amplify(std::min(std::pow(10.f, decibels / 20) / Level(seconds), kMostLimiting * kCeiling / Peak()));
    Limit(*this);
}

}  // namespace Packer
