// The measuring half of the text-table generator (make_tables.py): each text is drawn with the app's
// own fonts and shaping at the sizes a size factor would give it, and the largest factor at which it
// still fits its box is written out.
//
// stdin, one request a line, tab-separated:
//   face  emPixels  wrapPixels  lineSpacing  boxWidth  boxHeight  maxFactor  arabic  text
// face is a FontFace number; emPixels and wrapPixels are the text's pixels per em and wrap width at
// factor 1 (a wrap of 0 breaks only at "\n"), as the renderer computes them before rounding; arabic is
// 1 for a text that goes through ShapeArabic as the app's tables do; "\n" in text is a line break.
// stdout, one line a request: the largest factor in hundredths, at most maxFactor, at which the text
// fits, or 0.00 when it does not fit even at 0.01. A malformed request ends the run with status 2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

namespace {

using namespace tinta;

struct Request {
    FontFace face = FontFace::Latin;
    double emPixels = 0;
    double wrapPixels = 0;
    float lineSpacing = 1;
    int boxWidth = 0;
    int boxHeight = 0;
    int maxHundredths = 100;
    std::string text;
};

std::vector<std::string> Fields(const std::string& line, size_t count) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() + 1 < count) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string::npos) break;
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));  // the text may hold tabs of its own
    return fields;
}

std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool Parse(const std::string& line, Request& request) {
    const std::vector<std::string> f = Fields(line, 9);
    if (f.size() != 9) return false;
    try {
        const int face = std::stoi(f[0]);
        if (face < 0 || face >= FontFaceCount) return false;
        request.face = static_cast<FontFace>(face);
        request.emPixels = std::stod(f[1]);
        request.wrapPixels = std::stod(f[2]);
        request.lineSpacing = std::stof(f[3]);
        request.boxWidth = std::stoi(f[4]);
        request.boxHeight = std::stoi(f[5]);
        request.maxHundredths = static_cast<int>(std::lround(std::stod(f[6]) * 100));
    } catch (const std::exception&) {
        return false;
    }
    if (!(request.emPixels > 0) || request.wrapPixels < 0 || request.maxHundredths < 1) return false;
    request.text = Unescaped(f[8]);
    if (f[7] == "1") request.text = ShapeArabic(request.text);
    return true;
}

// The renderer rounds the scaled sizes to whole pixels the same way.
TextStyle StyleAt(const Request& request, double factor) {
    TextStyle style;
    style.face = request.face;
    style.pixelSize = static_cast<int>(std::clamp<long>(std::lround(request.emPixels * factor), 1, 1024));
    style.wrapWidth = request.wrapPixels > 0 ? static_cast<int>(std::lround(request.wrapPixels * factor)) : 0;
    style.lineSpacing = request.lineSpacing;
    return style;
}

// Counted down rather than halved: a wrapped text's lines change with its size, so fitting need not
// be monotonic, and the first fit from the top is the largest.
int LargestFittingHundredths(TextRasterizer& rasterizer, const Request& request) {
    for (int hundredths = request.maxHundredths; hundredths >= 1; --hundredths) {
        const TextImage image = rasterizer.Render(request.text, StyleAt(request, hundredths / 100.0));
        if (FitsBox(image, request.boxWidth, request.boxHeight)) return hundredths;
    }
    return 0;
}

}  // namespace

int main() {
    SetLogEnabled(false);
    FontLibrary fonts;
    TextRasterizer rasterizer(fonts);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        Request request;
        if (!Parse(line, request)) {
            std::cerr << "measure_texts: line " << number << ": malformed request\n";
            return 2;
        }
        const int hundredths = LargestFittingHundredths(rasterizer, request);
        std::printf("%d.%02d\n", hundredths / 100, hundredths % 100);
    }
    return 0;
}
