/*
 * Gathers a replay's inputs and refuses them unless they belong together. The journal is parsed
 * first because its header gives the size and hash the line art must match, and says which image
 * the replay starts from. Each failed check returns early with a problem text and a null art
 * pointer, which is how a caller tells failure from success.
 */
#include "timelapse/TimeLapseSource.h"

#include "core/StoredKeys.h"
#include "paint/PaintStore.h"
#include "paint/TextureFit.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Texture.h"

namespace tinta {

namespace {

// Gives nothing both when the PNG does not load and when its size differs from the one asked for,
// so callers can't tell the two apart.
std::optional<std::vector<uint8_t>> ReadRgba(const DataFolder& data, const std::string& path, int width,
                                             int height) {
    Texture image(0, 0);
    if (!LoadPngFile(data, path, image)) return std::nullopt;
    // Converting comes before the bytes are copied, so the result holds four bytes per pixel
    // whatever channels the file had.
    ConvertToRgba(image);
    if (image.Width() != width || image.Height() != height) return std::nullopt;
    return std::vector<uint8_t>(image.Bytes().begin(), image.Bytes().end());
}

}  // namespace

TimeLapseSource LoadTimeLapseSource(const DataFolder& data, int picture) {
    TimeLapseSource source;
    const std::optional<std::vector<uint8_t>> bytes = data.Read(stored::JournalPath(data, picture));
    const std::optional<JournalContents> journal =
        bytes ? FillJournal::Parse(*bytes) : std::optional<JournalContents>();
    if (!journal) {
        source.problem = "picture " + std::to_string(picture) + " has no readable journal";
        return source;
    }
    const JournalHeader& header = journal->header;
    std::optional<std::vector<uint8_t>> lineArt =
        ReadRgba(data, stored::OriginalPath(data, picture), header.width, header.height);
    if (!lineArt || FillJournal::HashLineArt(*lineArt) != header.lineArtHash) {
        source.problem = "the journal of picture " + std::to_string(picture) + " does not match its line art";
        return source;
    }
    if (header.base == JournalBase::Image) {
        std::optional<std::vector<uint8_t>> base =
            ReadRgba(data, stored::JournalBasePath(data, picture), header.width, header.height);
        if (!base) {
            source.problem =
                "the image the journal of picture " + std::to_string(picture) + " starts from does not read";
            return source;
        }
        source.start = std::move(*base);
    } else {
        // Copied, not moved: the line art itself is still needed below, where its buffer is handed
        // over to the LineArt.
        source.start = *lineArt;
    }
    source.art = std::make_unique<LineArt>(header.width, header.height, std::move(*lineArt));
    source.records = journal->records;
    // A torn tail is no failure: the art and the records before it are still returned, with this
    // flag set.
    source.damaged = journal->tornTail;
    return source;
}

}  // namespace tinta
