#pragma once

#include <array>
#include <optional>

#include "tools/packer/support.h"

namespace Packer {

/// A rectangle in a drawing's coordinates, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A top-level element of a drawing.
struct Layer {
    std::string id;
    /// An <svg> element that holds this layer and only the definitions and style rules it uses. Empty for a zone.
    std::string svg;
    Box page;  ///< the drawing's viewBox
    std::optional<Box> box;
    std::optional<std::array<double, 2>> pivot;
    std::array<double, 4> border{};
    bool isHiddenInPreview = false;

    bool IsZone() const { return svg.empty(); }
};

struct Drawing {
    bool isSheet = false;
    std::vector<Layer> layers;
};

/// `sharedSvg` gives definitions and styles to the drawing, and may be empty.
Drawing ParseDrawing(std::string_view svg, std::string_view sharedSvg);

}  // namespace Packer
