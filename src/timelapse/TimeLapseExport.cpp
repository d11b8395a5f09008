#include "timelapse/TimeLapseExport.h"

#include <algorithm>
#include <cctype>

#include "timelapse/GifTimeLapse.h"
#include "timelapse/TimeLapseFrame.h"
#include "timelapse/TimeLapseSource.h"
#include "timelapse/WebPTimeLapse.h"

namespace tinta {

TimeLapseFormat TimeLapseFormatOf(const std::string& path) {
    std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".gif" ? TimeLapseFormat::Gif : TimeLapseFormat::WebP;
}

std::vector<uint8_t> EncodeTimeLapse(TimeLapse replay, int width, int height,
                                     const TimeLapseExportSettings& settings) {
    const int size = settings.size;
    std::unique_ptr<TimeLapseEncoder> encoder;
    if (settings.format == TimeLapseFormat::Gif) {
        TimeLapse end = replay;
        end.AdvanceTo(end.Duration() + 1);
        encoder = std::make_unique<GifTimeLapse>(size, TimeLapseFrame(end.Pixels(), width, height, size));
    } else {
        encoder = std::make_unique<WebPTimeLapse>(size);
    }
    // Whole milliseconds of the frame times, so the delays add up to the replay's length.
    const int frames = static_cast<int>(std::ceil(replay.Duration() * settings.framesPerSecond));
    for (int i = 0; i <= frames; ++i) {
        const float seconds = static_cast<float>(i) / static_cast<float>(settings.framesPerSecond);
        replay.AdvanceTo(i == frames ? replay.Duration() + 1 : seconds);
        if (!replay.TakeChanged()) continue;
        const int ms = static_cast<int>(1000.0 * i / settings.framesPerSecond);
        if (!encoder->Add(TimeLapseFrame(replay.Pixels(), width, height, size), ms)) return {};
    }
    const int endMs = static_cast<int>(1000.0 * frames / settings.framesPerSecond);
    return encoder->Finish(endMs + static_cast<int>(settings.holdSeconds * 1000));
}

TimeLapseExport ExportTimeLapse(const DataFolder& data, int picture,
                                const TimeLapseExportSettings& settings) {
    TimeLapseExport result;
    TimeLapseSource source = LoadTimeLapseSource(data, picture);
    if (!source.art) {
        result.problem = source.problem;
        return result;
    }
    TimeLapse replay(*source.art, std::move(source.start), source.records, settings.replay);
    result.fills = replay.Fills().size();
    result.damaged = source.damaged;
    result.bytes = EncodeTimeLapse(std::move(replay), source.art->Width(), source.art->Height(), settings);
    if (result.bytes.empty()) result.problem = "the animation could not be encoded";
    return result;
}

std::string TimeLapseNote(const TimeLapseExport& result) {
    if (!result.damaged) return {};
    return "the journal is damaged after its first steps; the time-lapse shows the " +
           std::to_string(result.fills) + " fills before the damage";
}

}  // namespace tinta
