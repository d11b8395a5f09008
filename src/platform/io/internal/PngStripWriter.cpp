/*
 * Builds a complete PNG in memory from bottom-up pixel rows, deflating strips of rows in parallel.
 * WritePngInStrips divides the rows, runs Compress once per strip on helper threads and the
 * calling thread, then joins the pieces in order between a zlib header and a combined checksum.
 * The threads share the job and the row view read-only and each call writes just its own Strip, so
 * no locks are needed; the results are read only after the joins.
 */
#include "platform/io/internal/PngStripWriter.h"

#include <zlib.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace tinta {

namespace {

constexpr size_t Window = 32 * 1024;  // deflate's history: what a strip may refer back to

// The file's uncompressed stream: each row top-down, after its filter byte (0: none).
class FilteredRows {
public:
    explicit FilteredRows(const PngStripJob& job)
        : job(job), rowBytes(static_cast<size_t>(job.width) * job.channels) {}

    size_t RowSize() const { return rowBytes + 1; }
    const uint8_t* Row(int topDown) const {
        // Top-down row 0 of a 10-row image is stored row 9.
        return job.bytes.data() + static_cast<size_t>(job.height - 1 - topDown) * rowBytes;
    }
    // The last `count` bytes of the stream before row `first`, into `out`.
    void Tail(int first, size_t count, std::vector<uint8_t>& out) const {
        // Rounds up to whole rows, then cuts the surplus from the front. With 401-byte rows, 32768
        // bytes take 82 rows or 32882 bytes, of which the first 114 are dropped.
        const int from = std::max(0, first - static_cast<int>((count + RowSize() - 1) / RowSize()));
        out.clear();
        for (int row = from; row < first; ++row) {
            out.push_back(0);
            out.insert(out.end(), Row(row), Row(row) + rowBytes);
        }
        if (out.size() > count) out.erase(out.begin(), out.end() - static_cast<ptrdiff_t>(count));
    }

private:
    const PngStripJob& job;
    size_t rowBytes;
};

struct Strip {
    int first = 0;  // top-down rows [first, last)
    int last = 0;
    std::vector<uint8_t> deflated;  // raw deflate data
    uLong adler = 1;                // of the strip's uncompressed bytes
    bool ok = false;
};

// Raw deflate of the strip, primed with the stream before it; all but the last strip end with a sync
// flush, which leaves an open, byte-aligned stream the next strip continues.
void Compress(const PngStripJob& job, const FilteredRows& rows, Strip& strip, bool lastStrip) {
    z_stream z{};
    // Negative window bits select raw deflate without header or trailer, since WritePngInStrips
    // writes those once for the whole stream. On failure strip.ok stays false and the final result
    // is empty.
    if (deflateInit2(&z, std::clamp(job.compressionLevel, 0, 9), Z_DEFLATED, -15, 8,
                     job.runLengthStrategy ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    if (strip.first > 0) {
        std::vector<uint8_t> history;
        rows.Tail(strip.first, Window, history);
        // The history is uncompressed input, so no strip has to wait for the one before it. A
        // decoder already holds the same bytes when it gets here.
        deflateSetDictionary(&z, history.data(), static_cast<uInt>(history.size()));
    }
    const size_t input = rows.RowSize() * (strip.last - strip.first);
    // Sized up front because the loop doesn't grow the buffer. The extra bytes are for the empty
    // block that a sync flush appends.
    strip.deflated.resize(deflateBound(&z, input) + 16);
    z.next_out = strip.deflated.data();
    z.avail_out = static_cast<uInt>(strip.deflated.size());
    static const Bytef none = 0;
    bool ok = true;
    for (int row = strip.first; row < strip.last && ok; ++row) {
        const bool end = row + 1 == strip.last;
        // The filter byte isn't in the pixel data, so it goes in as an input of its own ahead of
        // each row.
        z.next_in = const_cast<Bytef*>(&none);
        z.avail_in = 1;
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
        z.next_in = const_cast<Bytef*>(rows.Row(row));
        z.avail_in = static_cast<uInt>(rows.RowSize() - 1);
        // Z_FINISH marks the final block, where a decoder stops reading, so only the last strip
        // may use it.
        const int flush = !end ? Z_NO_FLUSH : lastStrip ? Z_FINISH : Z_SYNC_FLUSH;
        const int result = ok ? deflate(&z, flush) : Z_STREAM_ERROR;
        // A finished stream reports Z_STREAM_END, the other flush modes Z_OK. Input left over
        // counts as failure too.
        ok = result == (flush == Z_FINISH ? Z_STREAM_END : Z_OK) && z.avail_in == 0;
        strip.adler = adler32(strip.adler, &none, 1);
        strip.adler = adler32(strip.adler, rows.Row(row), static_cast<uInt>(rows.RowSize() - 1));
    }
    strip.deflated.resize(z.total_out);
    deflateEnd(&z);
    strip.ok = ok;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    // Taken after the length field, because the CRC covers the type and data but not the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out,
                 static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::vector<uint8_t> WritePngInStrips(const PngStripJob& job) {
    const FilteredRows rows(job);
    // At most one strip per row, so with a positive height no strip is empty. Compress relies on
    // this: it flushes on a strip's last row.
    const int count = std::clamp(job.strips, 1, std::max(1, job.height));
    std::vector<Strip> strips(count);
    for (int i = 0; i < count; ++i) {
        // One strip's end is the next one's start, by the same formula: 10 rows in 3 strips give
        // 0–3, 3–6 and 6–10.
        strips[i].first = job.height * i / count;
        strips[i].last = job.height * (i + 1) / count;
    }
    std::vector<std::thread> helpers;
    for (int i = 1; i < count; ++i) {
        auto work = [&, i] { Compress(job, rows, strips[i], i + 1 == count); };
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            work();  // no thread to be had: this one compresses the strip
        }
    }
    Compress(job, rows, strips[0], count == 1);
    for (std::thread& helper : helpers) helper.join();

    // zlib's header for the level's class (RFC 1950), the strips, the Adler-32 of the whole stream.
    const int level = std::clamp(job.compressionLevel, 0, 9);
    // Read as one big-endian number, the two bytes must be a multiple of 31: 0x785e is 30814, or
    // 31 * 994.
    std::vector<uint8_t> zlib = {0x78, static_cast<uint8_t>(level < 2    ? 0x01
                                                            : level < 6  ? 0x5e
                                                            : level == 6 ? 0x9c
                                                                         : 0xda)};
    uLong adler = 1;
    for (const Strip& strip : strips) {
        if (!strip.ok) return {};
        zlib.insert(zlib.end(), strip.deflated.begin(), strip.deflated.end());
        // Combining needs the uncompressed length of the part being appended, filter bytes
        // included, and the strips in stream order.
        adler = adler32_combine(adler, strip.adler,
                                static_cast<z_off_t>(rows.RowSize() * (strip.last - strip.first)));
    }
    PutBigEndian(zlib, static_cast<uint32_t>(adler));

    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(job.width));
    PutBigEndian(header, static_cast<uint32_t>(job.height));
    header.insert(header.end(), {8, static_cast<uint8_t>(job.channels == 4 ? 6 : 2), 0, 0, 0});
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", zlib);
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace tinta
