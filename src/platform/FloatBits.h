// A float's IEEE 754 bits and back, for hashing and byte-exact storage (std::bit_cast is not in
// every standard library the code builds with).
#pragma once

#include <cstdint>
#include <cstring>

namespace tinta {

inline uint32_t FloatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float FloatFromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace tinta
