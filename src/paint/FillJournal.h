// The fill journal of one picture: every step that changes its colouring (fill, undo, redo, reset),
// appended as a small checksummed record the moment it happens, so a kill at any point loses no fill
// the screen had shown. A worker thread syncs the file to disk soon after each append, so a power cut
// loses at most the last ~100 ms. Saving the progress image appends a mark of the records it holds.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/Math.h"

namespace tinta {

class AppendFile;
class DataFolder;

enum class JournalStep : uint8_t {
    Open = 1,  // the picture was opened (the undo history starts empty)
    Fill,      // a region was filled
    Undo,      // the last `value` fills were taken back
    Redo,      // the last `value` fills taken back were done again
    Reset,     // the colouring went back to the line art
    Saved,     // the progress image holds the first `value` records
};

struct JournalRecord {
    JournalStep kind = JournalStep::Open;
    uint8_t shading = 0;  // FillShading of a fill
    uint8_t pattern = 0;  // FillPattern of a fill (0, none, in journals written before patterns)
    uint16_t x = 0;       // texel of a fill's tap
    uint16_t y = 0;       // texel of a fill's tap, rows bottom-up
    Color32 colour{};     // the colour a fill wrote
    uint32_t value = 0;   // Undo/Redo: number of fills; Saved: number of records the image holds

    bool ChangesColouring() const {
        return kind == JournalStep::Fill || kind == JournalStep::Undo || kind == JournalStep::Redo ||
               kind == JournalStep::Reset;
    }
};

// What the records apply to: the picture's prepared line art, or an image stored beside the journal
// (a colouring that was opened without a history, such as a work from My works).
enum class JournalBase : uint8_t { LineArt = 0, Image = 1 };

struct JournalHeader {
    JournalBase base = JournalBase::LineArt;
    int width = 0;             // pixels of the line art
    int height = 0;            // pixels of the line art
    uint64_t lineArtHash = 0;  // HashLineArt of the line art the records were made on

    bool operator==(const JournalHeader&) const = default;
};

struct JournalContents {
    JournalHeader header;
    std::vector<JournalRecord> records;  // the valid records, up to the first torn or damaged one
    bool tornTail = false;               // bytes after them were dropped
};

class FillJournal {
public:
    static constexpr size_t HeaderSize = 32;  // bytes
    static constexpr size_t RecordSize = 20;  // bytes

    explicit FillJournal(DataFolder& data);
    // Ends the worker and closes the journal.
    ~FillJournal();
    FillJournal(const FillJournal&) = delete;
    FillJournal& operator=(const FillJournal&) = delete;

    static uint64_t HashLineArt(std::span<const uint8_t> pixels);
    // The journal's bytes as the header and the valid records; nothing when the header is unreadable.
    static std::optional<JournalContents> Parse(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> EncodeHeader(const JournalHeader& header);
    static std::vector<uint8_t> EncodeRecord(const JournalRecord& record, uint32_t index);

    // The journal at path, if it exists and its header reads.
    std::optional<JournalContents> Read(const std::string& path) const;
    // Replaces the journal at path by an empty one on the header and appends to it from now on.
    bool Start(const std::string& path, const JournalHeader& header);
    // Appends to the journal just read, after its valid records (a torn tail is cut off).
    bool Continue(const std::string& path, const JournalContents& contents);
    // Stops appending, after a last try to write the records still waiting.
    void Close();

    // One write call. False when the journal is closed, or when the write failed: the record then
    // waits in memory and goes in ahead of the next record whose write succeeds, so the file never
    // has a gap and keeps every record before the failure.
    bool Append(const JournalRecord& record);
    bool IsOpen() const { return file != nullptr; }
    // Records appended, those still waiting included.
    uint32_t RecordCount() const { return recordCount; }
    // Records appended but not yet written.
    bool HasUnwritten() const { return !unwritten.empty(); }

private:
    void SyncLoop();
    void UseFile(std::shared_ptr<AppendFile> next, uint32_t records);

    DataFolder& data;
    std::string path;                  // of the journal appended to
    std::shared_ptr<AppendFile> file;  // shared with the worker while it syncs
    uint32_t recordCount = 0;
    std::vector<uint8_t> unwritten;  // encoded records whose write failed, in order

    std::mutex mutex;
    std::condition_variable wake;
    bool dirty = false;  // appended since the last sync
    bool stop = false;
    std::thread worker;        // started with the first journal
    bool syncsInline = false;  // no worker could start: each append syncs before it returns
};

}  // namespace tinta
