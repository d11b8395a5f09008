// Turns a drawing, a scan or a photo into clean line art: black strokes on white paper, the kind of
// picture the paint engine prepares and fills. The only place that uses OpenCV.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/io/Png.h"

namespace tinta {

// One byte of grey per pixel, rows in the order of the image they came from.
struct GreyImage {
    int width = 0;                // pixels
    int height = 0;               // pixels
    std::vector<uint8_t> pixels;  // width * height, 0 black … 255 white
};

enum class LineArtSource {
    Drawing,  // pen or print on paper, scanned or photographed: its dark strokes are kept
    Photo,    // a photograph: the edges between its areas become the strokes
};

struct LineArtSettings {
    LineArtSource source = LineArtSource::Drawing;  // how strokes are found
    float thickness = 1.0f / 3;  // 0 … 1: the strokes as found … 6 px thicker at 1024²
};

// The picture in grey over white, scaled so its longer side is `edge` and centred on an edge² square.
GreyImage GreySquare(const DecodedImage& image, int edge);

// Photo when a good part of the picture is in clear colour (ink and paper are grey, or tinted a little
// by the light) or when little of it is paper once its uneven light is evened out; else Drawing.
LineArtSource GuessLineArtSource(const DecodedImage& image);

// Line art of the same size: 0 on strokes, 255 elsewhere; specks of ink and pin-holes of paper too
// small to see or to tap are gone.
GreyImage ExtractLineArt(const GreyImage& picture, const LineArtSettings& settings);

}  // namespace tinta
