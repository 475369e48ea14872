#pragma once

#include "tools/packer/support.h"

namespace Packer {

/// Sound as samples from -1 to 1, with the channels interleaved.
struct Wave {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    /// Reads a file of bare floats.
    static Wave Read(const fs::path& path, int channels);
    /// What a chain of sox effects makes from nothing.
    static Wave Synthesised(const std::vector<std::string>& effects);

    std::size_t IndexAt(double seconds) const;
    Wave Processed(const std::vector<std::string>& soxEffects) const;
    Wave Mono() const;
    std::string ToOgg() const;

    void MixIn(const Wave& other, double atSeconds);
    /// Cuts the wave at `seconds` and lays the rest over its beginning, so that it loops without a gap.
    void WrapAround(double seconds);
    /// Cuts off the inaudible end, and fades out so that nothing clicks.
    void TrimEnd();

    float Peak() const;
    /// The mean level of the loudest stretch of that length.
    float Level(double seconds) const;
    void Amplify(float factor);
    /// Brings `Level(seconds)` to that many decibels, easing down the peaks that would clip.
    void SetLoudness(float decibels, double seconds);
};

}  // namespace Packer
