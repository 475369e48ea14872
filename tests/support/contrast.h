#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Testing {

/// A text on the stage, as it was drawn.
struct DrawnText {
    std::string path, words;
    /// Between the glyphs as drawn and what lies behind them, from 1 to 21.
    double contrast = 21;
};

/// Draws the stage twice, with its texts and without, and measures each text that shows: the colour of its glyphs'
/// cores against that of the same pixels with no text. Texts that leave no mark (hidden, covered, faded out) are left
/// out, and so are those fading in or out, and those under a shade that darkens the whole stage, such as a modal
/// window's or the tutorial's, unless they lie within what the shade holds up (its spotlight, its own words).
std::vector<DrawnText> MeasureTexts();

/// The contrast of two colours by their relative luminance, as the usual guidelines for legibility define it.
double ContrastOf(Engine::Color one, Engine::Color other);

}  // namespace Testing
