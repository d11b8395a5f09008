// Rebuilds a colouring from its journal. A fill's pixels depend only on the line art, the region and
// the colour, never on what the region showed before, so undoing a fill is re-doing the fill of the
// same region before it, or copying the region back from the image the journal starts from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/FillJournal.h"
#include "paint/LineArt.h"

namespace tinta {

// base: the image the records start from (RGBA8, the line art's size). Returns the colouring after
// every record.
std::vector<uint8_t> ReplayJournal(const LineArt& art, std::vector<uint8_t> base,
                                   std::span<const JournalRecord> records);

}  // namespace tinta
