// Line art of a grid of square cells, journals made on it, the decoders of the exported files, and the
// whole app on the main scene for sessions that make a journal.
#pragma once

#include <gif_lib.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/ShellAppFixture.h"
#include "core/StoredKeys.h"
#include "paint/FillJournal.h"
#include "paint/LineArt.h"
#include "paint/RegionFill.h"
#include "platform/render/SoftwareRenderer.h"

namespace tinta::testing {

// White, with black lines every `cell` pixels (rows and columns 0, cell, 2 cell …).
inline LineArt GridArt(int edge, int cell) {
    // Starts with all four channels at 255. The lines below overwrite three of them, so black
    // pixels stay opaque.
    std::vector<uint8_t> rgba(static_cast<size_t>(edge) * edge * 4, 255);
    // Lines lie at multiples of the cell size, which leaves cells one pixel smaller inside: a cell
    // of 16 has 15 free pixels, and its point (8, 8) is the middle. With an edge of 64 the last
    // line is at 48, and the page border closes the last cells.
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x)
            if (x % cell == 0 || y % cell == 0)
                std::fill_n(rgba.begin() + (static_cast<size_t>(y) * edge + x) * 4, 3, 0);
    return LineArt(edge, edge, std::move(rgba));
}

// Coordinates are narrowed to 16 bits, so they must lie between 0 and 65535. Pattern and shading
// keep the record's defaults; tests set them afterwards.
inline JournalRecord Fill(int x, int y, Color32 colour) {
    return {.kind = JournalStep::Fill, .x = uint16_t(x), .y = uint16_t(y), .colour = colour};
}
// The value depends on the kind: for an undo or redo it is the number of steps.
inline JournalRecord Step(JournalStep kind, uint32_t value = 0) {
    return {.kind = kind, .value = value};
}

// Zero frames with no pixels is what the decoders return when the data cannot be opened.
struct DecodedAnimation {
    int frames = 0;
    std::vector<uint8_t> last;  // RGBA8, rows bottom-up
};

inline DecodedAnimation DecodeWebP(const std::vector<uint8_t>& bytes) {
    DecodedAnimation decoded;
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    const WebPData data{bytes.data(), bytes.size()};
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) return decoded;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    const size_t row = static_cast<size_t>(info.canvas_width) * 4;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        int ms = 0;
        // A frame that fails to decode ends the loop, so the count covers the frames before it.
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &ms)) break;
        ++decoded.frames;
        decoded.last.resize(row * info.canvas_height);
        // The decoder gives rows from the top and owns the buffer, which the next frame reuses.
        // The rows are therefore copied at once and in reverse: with a height of 4, row 0 takes
        // source row 3.
        for (uint32_t y = 0; y < info.canvas_height; ++y)
            std::copy_n(pixels + row * (info.canvas_height - 1 - y), row, decoded.last.begin() + row * y);
    }
    WebPAnimDecoderDelete(decoder);
    return decoded;
}

inline DecodedAnimation DecodeGif(const std::vector<uint8_t>& bytes) {
    struct Reader {
        const std::vector<uint8_t>* bytes;
        size_t at = 0;
    } reader{&bytes};
    // The GIF library pulls its input through this callback. The count is clamped to what is left,
    // so truncated data produces a short read instead of a read past the end.
    auto read = [](GifFileType* gif, GifByteType* to, int count) {
        auto* r = static_cast<Reader*>(gif->UserData);
        const int n = static_cast<int>(std::min<size_t>(count, r->bytes->size() - r->at));
        std::copy_n(r->bytes->begin() + r->at, n, to);
        r->at += n;
        return n;
    };
    DecodedAnimation decoded;
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, read, &error);
    if (!gif) return decoded;
    // Colours are looked up in the palette shared by the whole file; a file without one yields
    // zero frames.
    if (DGifSlurp(gif) == GIF_OK && gif->SColorMap) {
        const int w = gif->SWidth, h = gif->SHeight;
        // One canvas serves all images, since a later image may cover just a part and the rest has
        // to keep what was drawn before.
        std::vector<uint8_t> canvas(static_cast<size_t>(w) * h * 4, 0);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            const GifImageDesc& d = image.ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    const GifColorType c = gif->SColorMap->Colors[image.RasterBits[y * d.Width + x]];
                    // Places the pixel by the image's own offset and turns the rows over, so the
                    // top row lands in the last row of the canvas.
                    uint8_t* p =
                        canvas.data() + (static_cast<size_t>(h - 1 - (d.Top + y)) * w + d.Left + x) * 4;
                    p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
                }
        }
        decoded.frames = gif->ImageCount;
        decoded.last = std::move(canvas);
    }
    DGifCloseFile(gif, &error);
    return decoded;
}

class TimeLapseSession : public ShellAppTest {
protected:
    // The app has to be running before its preferences can be reached, and the marker has to be
    // set before the main scene opens so that the tutorial does not get in the way.
    void SetUp() override {
        StartApp();
        engine->Prefs().SetString(keys::ShowTutorial, keys::Marker);  // the tutorial has been seen
        ToMainScene();
        InstallSoftwareRenderer(*engine);
    }
};

}  // namespace tinta::testing
