// Reading a picture the user brings: PNG, JPEG or SVG, told apart by their first bytes, decoded into
// RGBA rows bottom-up with white under any transparency, so line art keeps its paper.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/io/Png.h"

namespace tinta {

enum class ImageFileError {
    None,
    Unreadable,   // the path names no readable file
    NotAnImage,   // not a PNG, JPEG or SVG
    TooBig,       // larger than MaxImportEdge, or a file larger than MaxImportFileBytes
    Undecodable,  // looks like one of them but does not decode
};

inline constexpr int MaxImportEdge = MaxPngEdge;                // pixels of a raster picture
inline constexpr size_t MaxImportFileBytes = size_t{64} << 20;  // bytes of any file
inline constexpr int SvgRenderEdge = 1024;                      // pixels of an SVG's longer side

struct ImageFileResult {
    std::optional<DecodedImage> image;  // four channels when present
    ImageFileError error = ImageFileError::None;
};

ImageFileResult DecodeImageFile(std::span<const uint8_t> file);
ImageFileResult ReadImageFile(const std::string& path);

}  // namespace tinta
