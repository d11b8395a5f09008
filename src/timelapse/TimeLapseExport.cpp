/*
 * Samples a replay at a fixed frame rate and feeds the frames to a GIF or WebP encoder.
 * ExportTimeLapse loads the journal, builds the replay and passes it to EncodeTimeLapse, which
 * advances it frame by frame and resamples what changed. Failure to encode travels as empty bytes,
 * to which ExportTimeLapse adds a reason.
 */
#include "timelapse/TimeLapseExport.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "timelapse/GifTimeLapse.h"
#include "timelapse/TimeLapseFrames.h"
#include "timelapse/TimeLapseSource.h"
#include "timelapse/WebPTimeLapse.h"

namespace tinta {

TimeLapseFormat TimeLapseFormatOf(const std::string& path) {
    std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    // tolower needs a value in the range of unsigned char, so the lambda takes its characters as
    // that type.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".gif" ? TimeLapseFormat::Gif : TimeLapseFormat::WebP;
}

std::vector<uint8_t> EncodeTimeLapse(TimeLapse replay, int width, int height,
                                     const TimeLapseExportSettings& settings) {
    const int size = settings.size;
    std::unique_ptr<TimeLapseEncoder> encoder;
    if (settings.format == TimeLapseFormat::Gif) {
        // The palette needs the finished colours before the first frame is added, so a copy runs
        // to the end while replay stays at its start.
        TimeLapse end = replay;
        end.AdvanceTo(end.Duration() + 1);
        encoder = std::make_unique<GifTimeLapse>(size, TimeLapseFrame(end.Pixels(), width, height, size));
    } else {
        encoder = std::make_unique<WebPTimeLapse>(size);
    }
    TimeLapseFrames frames(width, height, size);
    // Ten seconds at 15 frames per second give samples 0 to 150. A replay without fills has count
    // 0 and yields just its last frame.
    const int count = static_cast<int>(std::ceil(replay.Duration() * settings.framesPerSecond));
    for (int i = 0; i <= count; ++i) {
        const float seconds = static_cast<float>(i) / static_cast<float>(settings.framesPerSecond);
        const bool last = i == count;
        replay.AdvanceTo(last ? replay.Duration() + 1 : seconds);
        const std::optional<PixelRect> changed = replay.TakeChanged();
        // A skipped sample costs nothing: the frame before it stays up until the time of the next
        // Add. The last frame goes in even when unchanged.
        if (!changed && !last) continue;
        // The last frame is resampled from the whole page, so it is the work at this size exactly.
        const std::vector<uint8_t>& frame =
            last ? frames.Whole(replay.Pixels()) : frames.Update(replay.Pixels(), *changed);
        // Whole milliseconds of the frame times, so the delays add up to the replay's length.
        if (!encoder->Add(frame, static_cast<int>(1000.0 * i / settings.framesPerSecond))) return {};
    }
    const int endMs = static_cast<int>(1000.0 * count / settings.framesPerSecond);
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
    // The replay keeps a reference to the art, so source has to live until encoding is done; its
    // start pixels can be moved out.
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
