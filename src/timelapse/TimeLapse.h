// The colouring of a picture played again from its journal: the fills that survived, in order, each
// spreading from its tap over a short grow, fills of tiny regions batched into one moment, so that a
// replay lasts the same whatever the number of steps.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "paint/FillJournal.h"
#include "paint/LineArt.h"
#include "platform/render/PixelImage.h"

namespace tinta {

struct TimeLapseSettings {
    float seconds = 10;        // length of the replay, from the first fill to the finished work
    float growSeconds = 0.5f;  // a fill spreads from its tap over this long, at most
    float tinyShare = 0.002f;  // a region under this share of the page is batched with the next ones
    float batchShare = 0.01f;  // a batch of tiny fills holds up to this share of the page
};

class TimeLapse {
public:
    // start: the image the records apply to (RGBA8, the line art's size, else the line art is used); a
    // reset replaces it by the line art. The art must outlive the replay.
    TimeLapse(const LineArt& art, std::vector<uint8_t> start, std::span<const JournalRecord> records,
              TimeLapseSettings settings = {});

    // The fills the replay shows: those in effect after the last record, since the last reset.
    const std::vector<JournalRecord>& Fills() const { return fills; }
    // Seconds from the start to the finished work.
    float Duration() const;
    bool Finished() const { return next >= moments.size() && growing < 0; }

    // Brings the pixels to the replay at that time; times must not go back.
    void AdvanceTo(float seconds);
    // RGBA8 at the line art's size.
    const std::vector<uint8_t>& Pixels() const { return canvas; }
    // The pixels changed since the last call, if any.
    std::optional<PixelRect> TakeChanged();

private:
    // Fills that appear together: one that grows, or a batch of tiny ones that appear at once.
    struct Moment {
        size_t first = 0;  // index into fills
        size_t count = 0;  // fills in it
        bool grows = false;
    };

    void Begin(const Moment& moment);
    void Grow(float progress);
    void Mark(const PixelRect& rect);

    const LineArt& art;
    TimeLapseSettings settings;
    std::vector<JournalRecord> fills;
    std::vector<Moment> moments;
    std::vector<uint8_t> canvas;
    std::vector<uint8_t> after;  // the growing fill's region as it ends; other pixels are stale
    size_t next = 0;             // the next moment to begin
    int growing = -1;            // the region growing, or -1
    float growStart = 0;         // seconds
    float growLength = 0;        // seconds
    float growReach = 0;         // texels from the tap to the region's farthest corner
    PixelRect growBounds;
    std::optional<PixelRect> changed;
};

}  // namespace tinta
