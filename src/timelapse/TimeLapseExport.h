// A picture's time-lapse as an animated image: lossless WebP, or a smaller GIF whose 256 colours are
// chosen from the finished work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "timelapse/TimeLapse.h"

namespace tinta {

class DataFolder;

enum class TimeLapseFormat { WebP, Gif };

struct TimeLapseExportSettings {
    int size = 512;                                  // pixels of a frame's edge: 512 or 1024
    TimeLapseFormat format = TimeLapseFormat::WebP;  // the file's kind
    int framesPerSecond = 15;                        // frames sampled from the replay per second
    float holdSeconds = 2;                           // the finished work stays this long before a loop
    TimeLapseSettings replay = {};                   // timing of the replay itself
};

struct TimeLapseExport {
    std::vector<uint8_t> bytes;  // the file; empty when there is none
    size_t fills = 0;            // fills the animation shows
    bool damaged = false;        // the journal was damaged: only the steps before the damage are in it
    std::string problem;         // why there is no file, in a sentence
};

// The format a file name asks for: ".gif" for GIF, anything else WebP.
TimeLapseFormat TimeLapseFormatOf(const std::string& path);

// The replay from its start to its end, then the finished work held; empty when encoding failed.
std::vector<uint8_t> EncodeTimeLapse(TimeLapse replay, int width, int height,
                                     const TimeLapseExportSettings& settings);

// The time-lapse of the picture's journal in the data folder.
TimeLapseExport ExportTimeLapse(const DataFolder& data, int picture, const TimeLapseExportSettings& settings);

// What to tell about an export that was made: empty when all went well.
std::string TimeLapseNote(const TimeLapseExport& result);

}  // namespace tinta
