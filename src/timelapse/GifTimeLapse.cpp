/*
 * Encodes a series of square RGBA frames as a looping GIF in memory, with one palette taken from
 * the finished picture. The constructor opens the encoder and writes the header; Add then converts
 * each frame to palette indices and holds it back until the next one arrives, since only then is
 * its delay known. Finish writes the last frame and hands over the bytes. Any failure leaves gif
 * null, after which Add returns false and Finish returns an empty vector.
 */
#include "timelapse/GifTimeLapse.h"

#include <gif_lib.h>

#include <algorithm>

namespace tinta {

namespace {

// The encoder's output callback; it appends to the vector given to EGifOpen and reports all bytes
// as written.
int WriteBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

// Keeps the top five bits of red, green and blue and ignores alpha, giving 0 to 32767. For
// example, (255, 128, 8) becomes 31, 16, 1 and so the key 32257.
int Key(const uint8_t* rgba) {
    return (rgba[0] >> 3) << 10 | (rgba[1] >> 3) << 5 | rgba[2] >> 3;
}

}  // namespace

GifTimeLapse::GifTimeLapse(int size, const std::vector<uint8_t>& finished)
    : size(size), shown(static_cast<size_t>(size) * size), pending(shown.size()) {
    nearest.fill(-1);
    const size_t pixels = static_cast<size_t>(size) * size;
    if (finished.size() != pixels * 4) return;
    std::vector<GifByteType> r(pixels), g(pixels), b(pixels), indices(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        r[i] = finished[i * 4];
        g[i] = finished[i * 4 + 1];
        b[i] = finished[i * 4 + 2];
    }
    int colours = 256;
    std::vector<GifColorType> map(256);
    if (GifQuantizeBuffer(size, size, &colours, r.data(), g.data(), b.data(), indices.data(), map.data()) ==
        GIF_ERROR)
        return;
    for (const GifColorType& c : map) palette.insert(palette.end(), {c.Red, c.Green, c.Blue});

    int error = 0;
    // The encoder keeps the address of out, so this object must stay where it is in memory while
    // gif is open.
    gif = EGifOpen(&out, WriteBytes, &error);
    if (!gif) return;
    // Selects GIF89a, the version that has the extension blocks used for looping and frame delays.
    EGifSetGifVersion(gif, true);
    ColorMapObject* colourMap = GifMakeMapObject(256, map.data());
    const bool started = colourMap && EGifPutScreenDesc(gif, size, size, 8, 0, colourMap) == GIF_OK;
    GifFreeMapObject(colourMap);
    // The application extension that makes viewers loop the animation for ever.
    static const char loopName[] = "NETSCAPE2.0";
    // Sub-block id 1, then the loop count as two bytes, low byte first; a count of 0 means no end.
    const GifByteType loopForEver[3] = {1, 0, 0};
    if (!started || EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, loopName) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, loopForEver) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        Close();
}

GifTimeLapse::~GifTimeLapse() {
    Close();
}

void GifTimeLapse::Close() {
    if (!gif) return;
    int error = 0;
    EGifCloseFile(gif, &error);
    gif = nullptr;
}

// Searches the palette once per colour cell and keeps the answer in nearest, where -1 means not
// yet looked up. A red of 255 falls in cell 31, whose centre is 252. Green differences weigh most,
// and a tie keeps the lower index.
uint8_t GifTimeLapse::IndexOf(const uint8_t* rgba) {
    const int key = Key(rgba);
    if (nearest[key] >= 0) return static_cast<uint8_t>(nearest[key]);
    // The centre of the 5-5-5 cell decides, so the answer does not depend on which pixel came first.
    const int cr = (key >> 10) << 3 | 4, cg = ((key >> 5) & 31) << 3 | 4, cb = (key & 31) << 3 | 4;
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i * 3 < static_cast<int>(palette.size()); ++i) {
        const int dr = palette[i * 3] - cr, dg = palette[i * 3 + 1] - cg, db = palette[i * 3 + 2] - cb;
        const int distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    nearest[key] = static_cast<int16_t>(best);
    return static_cast<uint8_t>(best);
}

bool GifTimeLapse::Add(const std::vector<uint8_t>& frame, int ms) {
    if (!gif || frame.size() != pending.size() * 4) return false;
    // Times are cut to hundredths before they are subtracted, so rounding does not add up. Frames
    // at 0, 45 and 90 ms become 0, 4 and 9, with delays of 4 and 5.
    if (pendingMs >= 0 && !WriteFrame(ms / 10 - pendingCs)) return false;
    for (int y = 0; y < size; ++y) {
        // Frames arrive with the bottom row first while a GIF starts at the top, so the rows are
        // read in reverse.
        const uint8_t* from = frame.data() + static_cast<size_t>(size - 1 - y) * size * 4;
        uint8_t* to = pending.data() + static_cast<size_t>(y) * size;
        for (int x = 0; x < size; ++x) to[x] = IndexOf(from + x * 4);
    }
    pendingMs = ms;
    pendingCs = ms / 10;
    return true;
}

// Writes the waiting frame as the rectangle in which it differs from the one shown before it.
bool GifTimeLapse::WriteFrame(int delayCentiseconds) {
    const bool first = !wroteFrame;
    int x0 = size, y0 = size, x1 = 0, y1 = 0;
    for (int y = 0; y < size; ++y) {
        const size_t row = static_cast<size_t>(y) * size;
        for (int x = 0; x < size; ++x) {
            // x1 and y1 lie one past the last change. Changes at (3, 5) and (6, 5) give x 3 to 7
            // and y 5 to 6, a rectangle of 4 by 1. The first frame counts every pixel as changed,
            // because nothing has been shown yet.
            if (!first && pending[row + x] == shown[row + x]) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x0 >= x1) {  // nothing changed: one pixel carries the delay
        x0 = y0 = 0;
        x1 = y1 = 1;
    }
    GraphicsControlBlock control{};
    // Leaves the earlier picture in place, which is what lets a frame hold only its changed
    // rectangle.
    control.DisposalMode = DISPOSE_DO_NOT;
    // Two frames within the same hundredth, or times that run backwards, still get a delay of 1.
    control.DelayTime = std::max(delayCentiseconds, 1);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_ERROR ||
        EGifPutImageDesc(gif, x0, y0, x1 - x0, y1 - y0, false, nullptr) == GIF_ERROR) {
        Close();
        return false;
    }
    for (int y = y0; y < y1; ++y) {
        if (EGifPutLine(gif, pending.data() + static_cast<size_t>(y) * size + x0, x1 - x0) == GIF_ERROR) {
            Close();
            return false;
        }
    }
    // The written frame becomes the one to compare with. The old contents now in pending do not
    // matter, because Add overwrites every pixel.
    shown.swap(pending);
    pendingMs = -1;
    wroteFrame = true;
    return true;
}

// endMs sets how long the last frame stays. The bytes are taken only after closing, since that
// writes the GIF's end marker into out.
std::vector<uint8_t> GifTimeLapse::Finish(int endMs) {
    if (!gif || (pendingMs >= 0 && !WriteFrame(endMs / 10 - pendingCs))) return {};
    int error = 0;
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    gif = nullptr;
    return closed ? std::move(out) : std::vector<uint8_t>();
}

}  // namespace tinta
