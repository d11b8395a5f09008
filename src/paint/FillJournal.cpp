/*
 * Keeps a picture's colouring steps in an append-only file: a 32-byte header, then 20-byte
 * records, each with its own checksum. Read parses an existing file, Start or Continue opens one
 * for appending, and Append writes a record and wakes the worker that syncs it. The caller's
 * thread alone changes the file pointer, the count and the waiting bytes; the mutex covers what
 * the worker also touches, namely the file pointer, dirty and stop.
 */
#include "paint/FillJournal.h"

#include <cstring>
#include <system_error>

#include "paint/FillPattern.h"
#include "platform/Log.h"
#include "platform/io/AppendFile.h"
#include "platform/io/DataFolder.h"

namespace tinta {

namespace {

constexpr uint8_t Magic[4] = {'T', 'J', 'N', 'L'};
constexpr uint8_t Version = 1;

// FNV-1a: enough to tell a torn or stale record from a written one; the record's index is mixed in,
// so a record left over from a longer journal at the same offset does not pass either.
uint32_t Checksum(std::span<const uint8_t> bytes, uint32_t seed) {
    uint32_t hash = 2166136261u ^ seed;
    for (uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

// The Put and Get helpers fix the byte order, low byte first, whatever the machine: 0x1234 is
// stored as 0x34, 0x12.
void Put16(uint8_t* at, uint16_t v) {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}
void Put64(uint8_t* at, uint64_t v) {
    for (int i = 0; i < 8; ++i) at[i] = uint8_t(v >> (8 * i));
}
uint16_t Get16(const uint8_t* at) {
    return uint16_t(at[0] | at[1] << 8);
}
uint32_t Get32(const uint8_t* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | at[i];
    return v;
}
uint64_t Get64(const uint8_t* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

// Relies on Open and Saved being the first and last steps; a step added after Saved would end
// parsing at its first record.
bool KnownStep(uint8_t kind) {
    return kind >= uint8_t(JournalStep::Open) && kind <= uint8_t(JournalStep::Saved);
}

}  // namespace

FillJournal::FillJournal(DataFolder& data) : data(data) {}

// The worker is joined before Close, and the mutex is released before the join, since the worker
// needs it to see stop.
FillJournal::~FillJournal() {
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
    Close();
}

uint64_t FillJournal::HashLineArt(std::span<const uint8_t> pixels) {
    // FNV-1a over 8-byte words: the whole 1024² line art in well under a millisecond.
    uint64_t hash = 14695981039346656037ull;
    size_t i = 0;
    for (; i + 8 <= pixels.size(); i += 8) {
        uint64_t word;
        // Copied rather than cast, because the pixel bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, pixels.data() + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
    }
    for (; i < pixels.size(); ++i) hash = (hash ^ pixels[i]) * 1099511628211ull;
    return hash;
}

// Bytes 6, 7 and 24 to 27 stay zero, yet the checksum over the first 28 covers them.
std::vector<uint8_t> FillJournal::EncodeHeader(const JournalHeader& header) {
    std::vector<uint8_t> bytes(HeaderSize, 0);
    std::memcpy(bytes.data(), Magic, 4);
    bytes[4] = Version;
    bytes[5] = uint8_t(header.base);
    Put32(&bytes[8], uint32_t(header.width));
    Put32(&bytes[12], uint32_t(header.height));
    Put64(&bytes[16], header.lineArtHash);
    Put32(&bytes[28], Checksum(std::span(bytes).first(28), 0));
    return bytes;
}

std::vector<uint8_t> FillJournal::EncodeRecord(const JournalRecord& record, uint32_t index) {
    std::vector<uint8_t> bytes(RecordSize, 0);
    bytes[0] = uint8_t(record.kind);
    bytes[1] = record.shading;
    bytes[6] = record.pattern;
    Put16(&bytes[2], record.x);
    Put16(&bytes[4], record.y);
    bytes[8] = record.colour.r;
    bytes[9] = record.colour.g;
    bytes[10] = record.colour.b;
    bytes[11] = record.colour.a;
    Put32(&bytes[12], record.value);
    // Seeded with index + 1, so no record shares the header's seed of 0. Parse must count the same
    // way.
    Put32(&bytes[16], Checksum(std::span(bytes).first(16), index + 1));
    return bytes;
}

std::optional<JournalContents> FillJournal::Parse(std::span<const uint8_t> bytes) {
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, 4) != 0 || bytes[4] != Version ||
        bytes[5] > uint8_t(JournalBase::Image) || Get32(&bytes[28]) != Checksum(bytes.first(28), 0))
        return std::nullopt;
    JournalContents contents;
    contents.header.base = JournalBase(bytes[5]);
    contents.header.width = int(Get32(&bytes[8]));
    contents.header.height = int(Get32(&bytes[12]));
    contents.header.lineArtHash = Get64(&bytes[16]);
    size_t at = HeaderSize;
    for (uint32_t index = 0; at + RecordSize <= bytes.size(); ++index, at += RecordSize) {
        const uint8_t* r = bytes.data() + at;
        // Reading stops at the first bad record even if good ones follow, since later undo and
        // redo counts depend on every step before them.
        if (Get32(r + 16) != Checksum(bytes.subspan(at, 16), index + 1) || !KnownStep(r[0])) break;
        contents.records.push_back({.kind = JournalStep(r[0]),
                                    .shading = r[1],
                                    .pattern = r[6] <= uint8_t(FillPattern::Rings) ? r[6] : uint8_t(0),
                                    .x = Get16(r + 2),
                                    .y = Get16(r + 4),
                                    .colour = {r[8], r[9], r[10], r[11]},
                                    .value = Get32(r + 12)});
    }
    // 99 bytes hold the header and three records (32 + 60); the 7 left over make a torn tail.
    contents.tornTail = at != bytes.size();
    return contents;
}

std::optional<JournalContents> FillJournal::Read(const std::string& path) const {
    const auto bytes = data.Read(path);
    if (!bytes) return std::nullopt;
    return Parse(*bytes);
}

bool FillJournal::Start(const std::string& journalPath, const JournalHeader& header) {
    Close();
    path = journalPath;
    // The header goes in whole by the atomic write, so the journal's first state is never torn.
    if (!data.Write(path, EncodeHeader(header))) {
        LogLine("FillJournal: could not start " + path);
        return false;
    }
    UseFile(data.OpenAppend(path, HeaderSize), 0);
    return IsOpen();
}

// The contents must come from this same path: five valid records put the append position at 132,
// and the next record gets index 5.
bool FillJournal::Continue(const std::string& journalPath, const JournalContents& contents) {
    Close();
    path = journalPath;
    if (contents.tornTail) LogLine("FillJournal: dropped the torn end of " + path);
    const auto records = uint32_t(contents.records.size());
    UseFile(data.OpenAppend(path, HeaderSize + uint64_t(records) * RecordSize), records);
    return IsOpen();
}

void FillJournal::UseFile(std::shared_ptr<AppendFile> next, uint32_t records) {
    {
        std::lock_guard lock(mutex);
        file = std::move(next);
    }
    recordCount = records;
    unwritten.clear();
    // One worker serves every journal opened in turn, so it is started only once.
    if (!file || worker.joinable() || syncsInline) return;
    try {
        worker = std::thread([this] { SyncLoop(); });
    } catch (const std::system_error&) {
        syncsInline = true;  // no thread to be had (a browser without them): Append syncs itself
    }
}

void FillJournal::Close() {
    if (file && !unwritten.empty() && !file->Append(unwritten))
        LogLine("FillJournal: the last records of " + path + " could not be written");
    unwritten.clear();
    // Only the drop of the pointer needs the lock; a sync under way holds its own reference and
    // keeps the file alive.
    std::lock_guard lock(mutex);
    file.reset();
}

bool FillJournal::Append(const JournalRecord& record) {
    if (!file) return false;
    const bool failedBefore = !unwritten.empty();
    const std::vector<uint8_t> bytes = EncodeRecord(record, recordCount);
    unwritten.insert(unwritten.end(), bytes.begin(), bytes.end());
    // Counted even if the write fails, because the waiting record keeps its place and its checksum
    // already holds that index.
    ++recordCount;
    // A failed write leaves the file at its last whole record (AppendFile cuts a part off again),
    // and the next write starts there with the waiting records, so none is skipped.
    if (!file->Append(unwritten)) {
        if (!failedBefore) LogLine("FillJournal: an append to " + path + " failed; its records wait");
        return false;
    }
    if (failedBefore) LogLine("FillJournal: the waiting records of " + path + " are written");
    unwritten.clear();
    if (syncsInline) {
        file->Sync();
        return true;
    }
    {
        std::lock_guard lock(mutex);
        dirty = true;
    }
    wake.notify_one();
    return true;
}

void FillJournal::SyncLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return dirty || stop; });
        // Stop alone ends the loop; if an append is still unsynced, it is synced first and the
        // next round returns.
        if (!dirty) return;
        // Cleared before the sync, so an append that arrives meanwhile sets it again and gets a
        // sync of its own.
        dirty = false;
        std::shared_ptr<AppendFile> syncing = file;
        // The lock is let go during the slow disk sync, so Append does not have to wait for it.
        lock.unlock();
        if (syncing) syncing->Sync();
        lock.lock();
    }
}

}  // namespace tinta
