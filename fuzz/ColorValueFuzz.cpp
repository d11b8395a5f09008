// The stored colour values and their Base64 on arbitrary text: Base64 that decodes is the canonical
// encoding of its bytes, and a decoded colour encodes to a value that decodes to the same colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Base64.h"
#include "core/ColorValue.h"
#include "platform/Log.h"

namespace {

bool SameColor(tinta::Color a, tinta::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinta::SetLogEnabled(false);
    const std::string value(reinterpret_cast<const char*>(data), size);
    if (const auto bytes = tinta::DecodeBase64(value); bytes && tinta::EncodeBase64(*bytes) != value) {
        std::abort();
    }
    const tinta::Color color = tinta::DecodeColorValue(value, "fuzz");
    if (!SameColor(tinta::DecodeColorValue(tinta::EncodeColorValue(color), "fuzz"), color)) std::abort();
    return 0;
}
