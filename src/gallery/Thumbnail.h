// Picture files shown small in the galleries: decoded and reduced, so thirty boxes neither hold
// thirty full-size pages nor shimmer when drawn at a quarter of their size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace tinta {

class Texture;

inline constexpr int ThumbnailEdge = 256;  // pixels; about the size a box covers on a 1080-wide screen

// The PNG file decoded and averaged down by a whole factor until no edge exceeds maxEdge, or nullptr
// when the file does not decode.
std::unique_ptr<Texture> LoadThumbnail(std::span<const uint8_t> png, int maxEdge = ThumbnailEdge);
// The texture averaged down by a whole factor until no edge exceeds maxEdge (a copy when it fits).
std::unique_ptr<Texture> ReduceTexture(const Texture& source, int maxEdge = ThumbnailEdge);

}  // namespace tinta
