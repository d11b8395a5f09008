// The orientation a camera writes into a JPEG's EXIF data instead of turning the pixels: a phone
// held upright stores its photo sideways with a tag that says how to show it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/io/Png.h"

namespace tinta {

// The EXIF orientation 1 … 8 of the JPEG file; 1 (as stored) when it has none or it cannot be read.
int JpegOrientation(std::span<const uint8_t> file);

// The picture (rows bottom-up) turned and mirrored as that orientation asks to show it.
DecodedImage Oriented(DecodedImage image, int orientation);

}  // namespace tinta
