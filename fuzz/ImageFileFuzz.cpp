// The import's file reading on arbitrary bytes (PNG, JPEG with its EXIF orientation, SVG): whatever it
// accepts is a whole opaque picture within the size limit, and whatever it refuses says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/Log.h"
#include "platform/import/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinta::SetLogEnabled(false);
    const tinta::ImageFileResult result = tinta::DecodeImageFile(std::span(data, size));
    if (!result.image) {
        if (result.error == tinta::ImageFileError::None) std::abort();
        return 0;
    }
    const tinta::DecodedImage& image = *result.image;
    const size_t pixels = size_t(image.width) * size_t(image.height);
    if (result.error != tinta::ImageFileError::None || image.width <= 0 || image.height <= 0 ||
        image.width > tinta::MaxImportEdge || image.height > tinta::MaxImportEdge || image.channels != 4 ||
        image.bytes.size() != pixels * 4)
        std::abort();
    for (size_t i = 3; i < image.bytes.size(); i += 4)
        if (image.bytes[i] != 255) std::abort();
    return 0;
}
