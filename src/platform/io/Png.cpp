// libpng glue. A function that calls setjmp keeps only trivially destructible locals and writes into
// buffers owned by its caller, so a longjmp out of libpng never skips a destructor or leaks.
#include "platform/io/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "platform/Log.h"
#include "platform/io/internal/PngStripWriter.h"

namespace tinta {

namespace {

constexpr size_t MinPixelsForStrips = 256 * 1024;  // below this a thread costs more than it saves

[[noreturn]] void FailPng(png_structp png, png_const_charp message) {
    // libpng may pass a buffer on its own stack, so the message is used before the jump; a plain
    // array keeps this frame free of destructors.
    char line[200];
    std::snprintf(line, sizeof line, "PNG rejected: %s", message);
    LogLine(line);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Memory held by libpng while decoding

// libpng's own needs (its structs, zlib's window, two rows of at most 4096 pixels of 64 bits, the
// 8 KiB of image data it reads at a time) stay far below this. The pixels go to the caller's buffer,
// so whatever a file declares, a decode needs no more than the image's own size plus this.
constexpr size_t LibpngMemoryBudget = size_t(1) << 20;  // bytes

// A deflate stream expands at most 1032-fold, so a file shorter than its image's rows / 1032 is
// refused before the pixels are allocated: a header of a few bytes cannot claim 64 MiB.
constexpr size_t MaxDeflateRatio = 1032;

struct MemoryBudget {
    size_t used = 0;  // bytes libpng holds now
};

// Each block carries its size in front, so that freeing it gives the bytes back to the budget.
constexpr size_t BlockHeader = alignof(std::max_align_t);

png_voidp AllocateWithinBudget(png_structp png, png_alloc_size_t size) {
    auto* budget = static_cast<MemoryBudget*>(png_get_mem_ptr(png));
    if (size > LibpngMemoryBudget - budget->used) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(BlockHeader + size));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    budget->used += size;
    return block + BlockHeader;
}

void FreeWithinBudget(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - BlockHeader;
    png_alloc_size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    static_cast<MemoryBudget*>(png_get_mem_ptr(png))->used -= size;
    std::free(block);
}

// Decoding

struct MemoryReader {
    const uint8_t* data = nullptr;  // the whole file
    size_t size = 0;                // bytes
    size_t offset = 0;              // bytes consumed so far
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->offset) png_error(png, "file is truncated");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Every pixel format is expanded to 8-bit RGB, or RGBA where the file has alpha or tRNS.
bool ReadImage(png_structp png, png_infop info, DecodedImage& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    // png_set_user_limits already stops png_read_info; this keeps the bound if a libpng build lacks it.
    if (width > MaxPngEdge || height > MaxPngEdge) png_error(png, "image is larger than 4096 pixels");
    const size_t fileSize = static_cast<const MemoryReader*>(png_get_io_ptr(png))->size;
    if (size_t(height) * png_get_rowbytes(png, info) > fileSize * MaxDeflateRatio) {
        png_error(png, "file is too short to hold its image");
    }

    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int channels = png_get_channels(png, info);
    if ((channels != 3 && channels != 4) || png_get_bit_depth(png, info) != 8) {
        png_error(png, "unsupported pixel format");
    }

    size_t stride = size_t(width) * channels;
    image.width = int(width);
    image.height = int(height);
    image.channels = channels;
    image.bytes.resize(stride * height);
    rows.resize(height);
    // The file's first row is the top one; the engine stores the bottom row first.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.bytes.data() + (height - 1 - y) * stride;
    png_read_image(png, rows.data());
    // Reading to IEND also rejects a file cut off after its image data.
    png_read_end(png, nullptr);
    return true;
}

// Encoding

bool TryAppend(std::vector<uint8_t>& out, const uint8_t* data, size_t length) {
    try {
        out.insert(out.end(), data, data + length);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void AppendToVector(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    // The exception must be gone before libpng jumps, hence the separate catch.
    if (!TryAppend(*out, data, length)) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

struct WriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteStructs() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

int FilterFlags(PngFilter filter) {
    switch (filter) {
        case PngFilter::None:
            return PNG_FILTER_NONE;
        case PngFilter::Sub:
            return PNG_FILTER_SUB;
        case PngFilter::Up:
            return PNG_FILTER_UP;
        case PngFilter::Average:
            return PNG_FILTER_AVG;
        case PngFilter::Paeth:
            return PNG_FILTER_PAETH;
        case PngFilter::Adaptive:
            return PNG_ALL_FILTERS;
    }
    return PNG_FILTER_NONE;
}

struct EncodeJob {
    int width = 0;                   // pixels
    int height = 0;                  // pixels
    int channels = 4;                // 3 or 4
    std::span<const uint8_t> bytes;  // rows bottom-up
    const PngEncodeSettings* settings = nullptr;
};

bool WriteImage(png_structp png, png_infop info, const EncodeJob& job, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_IHDR(png, info, png_uint_32(job.width), png_uint_32(job.height), 8,
                 job.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, std::clamp(job.settings->compressionLevel, 0, 9));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, FilterFlags(job.settings->filter));
    if (job.settings->runLengthStrategy) png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);

    size_t stride = size_t(job.width) * job.channels;
    rows.resize(size_t(job.height));
    auto* bytes = const_cast<uint8_t*>(job.bytes.data());  // libpng only reads rows it is given
    for (int y = 0; y < job.height; ++y) rows[size_t(y)] = bytes + size_t(job.height - 1 - y) * stride;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<DecodedImage> DecodePng(std::span<const uint8_t> file) {
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;

    MemoryBudget budget;  // outlives the structs, which give their memory back to it
    ReadStructs structs;
    structs.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnoreWarning, &budget,
                                           AllocateWithinBudget, FreeWithinBudget);
    if (!structs.png) return std::nullopt;
    structs.info = png_create_info_struct(structs.png);
    if (!structs.info) return std::nullopt;

    MemoryReader reader{file.data(), file.size(), 0};
    png_set_read_fn(structs.png, &reader, ReadFromMemory);
    png_set_user_limits(structs.png, MaxPngEdge, MaxPngEdge);
    // The app reads nothing but the pixels: every ancillary chunk except tRNS (which gives alpha) is
    // skipped without being buffered, so text, profiles and private chunks cost no memory. The chunk
    // limits hold the same bound should a chunk be buffered after all; a cache limit of 1 is libpng's
    // "cache full", so no chunk is kept either.
    png_set_keep_unknown_chunks(structs.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(structs.png, LibpngMemoryBudget);
    png_set_chunk_cache_max(structs.png, 1);

    DecodedImage image;
    std::vector<png_bytep> rows;
    if (!ReadImage(structs.png, structs.info, image, rows)) return std::nullopt;
    return image;
}

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> bytes) {
    return EncodePng(width, height, channels, bytes, PngEncodeSettings{});
}

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> bytes,
                               const PngEncodeSettings& settings) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    if (bytes.size() != size_t(width) * size_t(height) * size_t(channels)) return {};
    if (settings.filter == PngFilter::None) {
        // Unfiltered rows, the setting the app writes with, go to the strip writer: a page compresses
        // on several cores at once.
        static const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        const bool large = size_t(width) * size_t(height) >= MinPixelsForStrips;
        return WritePngInStrips({width, height, channels, bytes, settings.compressionLevel,
                                 settings.runLengthStrategy, large ? cores : 1});
    }

    WriteStructs structs;
    structs.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnoreWarning);
    if (!structs.png) return {};
    structs.info = png_create_info_struct(structs.png);
    if (!structs.info) return {};

    std::vector<uint8_t> out;
    png_set_write_fn(structs.png, &out, AppendToVector, FlushNothing);
    std::vector<png_bytep> rows;
    EncodeJob job{width, height, channels, bytes, &settings};
    if (!WriteImage(structs.png, structs.info, job, rows)) return {};
    return out;
}

}  // namespace tinta
