#pragma once

#include "tools/packer/drawing.h"

namespace Packer {

/// A layer as it was cut out of its drawing.
struct Cutout {
    Box box;
    std::string webp;  ///< empty for a zone
};

Cutout CutOut(const Layer& layer, const Cache& cache);
/// The layer's entry in an archive.
std::string PackSprite(const Layer& layer, const Cache& cache);
/// Puts the sprites together again as a PNG: those named, in that order, or else all that are not hidden.
void WritePreview(const Drawing& drawing, const std::vector<std::string>& layerIds, const fs::path& png,
                  const Cache& cache);

}  // namespace Packer
