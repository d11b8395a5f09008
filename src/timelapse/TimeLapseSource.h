// What a picture's time-lapse is made from: its prepared line art, the image its journal starts from
// and the journal's records, read from the data folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "paint/FillJournal.h"
#include "paint/LineArt.h"

namespace tinta {

class DataFolder;

struct TimeLapseSource {
    std::unique_ptr<LineArt> art;        // null when there is nothing to replay
    std::vector<uint8_t> start;          // RGBA8 at the line art's size
    std::vector<JournalRecord> records;  // the journal's valid records
    bool damaged = false;                // the journal had bytes after them that did not read
    std::string problem;                 // why there is no art, in a sentence
};

TimeLapseSource LoadTimeLapseSource(const DataFolder& data, int picture);

}  // namespace tinta
