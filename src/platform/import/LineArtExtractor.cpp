#include "platform/import/LineArtExtractor.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace tinta {

namespace {

// Sizes are tuned at 1024² and scale with the picture's edge.
constexpr double ReferenceEdge = 1024;
constexpr double DrawingBlurSigma = 1.2;  // px: smooths scan noise and JPEG blocks before thresholding
constexpr int AdaptiveBlock = 21;         // px: the neighbourhood a stroke is darker than
constexpr double AdaptiveOffset = 8;      // grey levels darker than that neighbourhood
constexpr int PaperWindow = 15;           // px: wider than any stroke, so a max filter sees paper
constexpr int StrokeUpTo = 150;           // grey of a stroke relative to its paper (255), at most
constexpr int AlwaysStroke = 70;          // so dark against its paper that it is a stroke anyway
constexpr double PhotoFineSigma = 1.0;    // px: the two blurs whose difference finds a photo's edges
constexpr double PhotoCoarseSigma = 2.2;
constexpr int PhotoEdgeDepth = 3;          // grey levels the fine blur lies under the coarse one
constexpr int DrawingSpeck = 16;           // px²: ink smaller than this is dust or noise
constexpr int PhotoSpeck = 60;             // px²: a photo's texture gives more and larger specks
constexpr int PinHole = 24;                // px²: paper smaller than this cannot be tapped
constexpr double MaxExtraRadius = 3;       // px: the thickness slider's full stroke growth each side
constexpr int PaperLevel = 230;            // a pixel at least this bright against its paper is paper
constexpr double DrawingPaperShare = 0.6;  // a drawing is at least this much paper
constexpr int GuessEdge = 256;             // px: the guess looks at a small copy
constexpr size_t GuessSamples = 65536;     // pixels whose colour the guess looks at
constexpr int ClearColour = 60;            // max − min channel: paper under warm light stays below
constexpr double PhotoColourShare = 0.25;  // a photo has at least this much clear colour

int Scaled(double pixels, int edge) {
    return std::max(1, static_cast<int>(std::lround(pixels * edge / ReferenceEdge)));
}

int ScaledArea(double squarePixels, int edge) {
    const double scale = edge / ReferenceEdge;
    return std::max(1, static_cast<int>(std::lround(squarePixels * scale * scale)));
}

int OddScaled(double pixels, int edge) {
    return Scaled(pixels, edge) | 1;
}

cv::Mat View(const GreyImage& image) {
    return cv::Mat(image.height, image.width, CV_8U, const_cast<uint8_t*>(image.pixels.data()));
}

// The picture divided by its paper: the paper reads 255 under any light or shadow, strokes stay dark.
cv::Mat AgainstPaper(const cv::Mat& blurred) {
    const int window = Scaled(PaperWindow, blurred.cols);
    cv::Mat paper;
    cv::dilate(blurred, paper, cv::getStructuringElement(cv::MORPH_RECT, {window, window}));
    cv::blur(paper, paper, {2 * window + 1, 2 * window + 1});
    cv::Mat relative;
    cv::divide(blurred, cv::max(paper, 1), relative, 255.0);
    return relative;
}

// Removes the 8-connected parts of `mask` (255 where set) smaller than `area`.
void DropSmallParts(cv::Mat& mask, int area) {
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    std::vector<uint8_t> keep(count, 255);
    bool any = false;
    for (int i = 1; i < count; ++i)
        if (stats.at<int>(i, cv::CC_STAT_AREA) < area) keep[i] = 0, any = true;
    if (!any) return;
    for (int y = 0; y < mask.rows; ++y) {
        const int* label = labels.ptr<int>(y);
        uint8_t* row = mask.ptr<uint8_t>(y);
        for (int x = 0; x < mask.cols; ++x)
            if (row[x]) row[x] = keep[label[x]];
    }
}

cv::Mat DrawingStrokes(const cv::Mat& grey) {
    cv::Mat blurred;
    cv::GaussianBlur(grey, blurred, {0, 0}, DrawingBlurSigma * grey.cols / ReferenceEdge);
    cv::Mat local;
    cv::adaptiveThreshold(blurred, local, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV,
                          OddScaled(AdaptiveBlock, grey.cols), AdaptiveOffset);
    // The edge of a shadow is darker than its neighbourhood too, but not dark against its own paper.
    const cv::Mat relative = AgainstPaper(blurred);
    cv::Mat ink = (local & (relative < StrokeUpTo)) | (relative < AlwaysStroke);
    DropSmallParts(ink, ScaledArea(DrawingSpeck, grey.cols));
    return ink;
}

cv::Mat PhotoStrokes(const cv::Mat& grey) {
    const double scale = grey.cols / ReferenceEdge;
    cv::Mat fine, coarse;
    cv::GaussianBlur(grey, coarse, {0, 0}, PhotoCoarseSigma * scale);
    cv::GaussianBlur(grey, fine, {0, 0}, PhotoFineSigma * scale);
    // Bytes saturate at 0, which keeps only the dark side of each edge: one stroke, not two.
    cv::Mat ink = (coarse - fine) > PhotoEdgeDepth;
    DropSmallParts(ink, ScaledArea(PhotoSpeck, grey.cols));
    return ink;
}

}  // namespace

GreyImage GreySquare(const DecodedImage& image, int edge) {
    GreyImage square{edge, edge, std::vector<uint8_t>(static_cast<size_t>(edge) * edge, 255)};
    if (image.width <= 0 || image.height <= 0 || edge <= 0) return square;
    const int type = image.channels == 4 ? CV_8UC4 : CV_8UC3;
    const cv::Mat source(image.height, image.width, type, const_cast<uint8_t*>(image.bytes.data()));
    cv::Mat grey;
    cv::cvtColor(source, grey, image.channels == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    const double scale = static_cast<double>(edge) / std::max(image.width, image.height);
    const int w = std::clamp(static_cast<int>(std::lround(image.width * scale)), 1, edge);
    const int h = std::clamp(static_cast<int>(std::lround(image.height * scale)), 1, edge);
    cv::Mat out = View(square);
    cv::resize(grey, out(cv::Rect((edge - w) / 2, (edge - h) / 2, w, h)), {w, h}, 0, 0,
               scale < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
    return square;
}

LineArtSource GuessLineArtSource(const DecodedImage& image) {
    if (image.width <= 0 || image.height <= 0) return LineArtSource::Drawing;
    const int channels = image.channels;
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    const size_t stride = std::max<size_t>(1, pixels / GuessSamples);
    size_t samples = 0, coloured = 0;
    for (size_t p = 0; p < pixels; p += stride, ++samples) {
        const uint8_t* rgb = &image.bytes[p * channels];
        const auto [low, high] = std::minmax({rgb[0], rgb[1], rgb[2]});
        if (high - low > ClearColour) ++coloured;
    }
    if (coloured >= PhotoColourShare * samples) return LineArtSource::Photo;
    const GreyImage small = GreySquare(image, GuessEdge);
    cv::Mat blurred;
    cv::GaussianBlur(View(small), blurred, {0, 0}, DrawingBlurSigma * GuessEdge / ReferenceEdge);
    const cv::Mat relative = AgainstPaper(blurred);
    const double paper = cv::countNonZero(relative >= PaperLevel) / static_cast<double>(relative.total());
    return paper >= DrawingPaperShare ? LineArtSource::Drawing : LineArtSource::Photo;
}

GreyImage ExtractLineArt(const GreyImage& picture, const LineArtSettings& settings) {
    GreyImage art{picture.width, picture.height, std::vector<uint8_t>(picture.pixels.size(), 255)};
    if (picture.width <= 0 || picture.height <= 0) return art;
    const cv::Mat grey = View(picture);
    cv::Mat ink = settings.source == LineArtSource::Photo ? PhotoStrokes(grey) : DrawingStrokes(grey);
    const double radius =
        std::clamp(settings.thickness, 0.0f, 1.0f) * MaxExtraRadius * picture.width / ReferenceEdge;
    if (const int r = static_cast<int>(std::lround(radius)); r > 0)
        cv::dilate(ink, ink, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * r + 1, 2 * r + 1}));
    // Paper closed in by ink too small for a finger becomes ink, so every region left can be tapped.
    cv::Mat paper = ~ink;
    DropSmallParts(paper, ScaledArea(PinHole, picture.width));
    cv::Mat out = View(art);
    paper.copyTo(out);
    return art;
}

}  // namespace tinta
