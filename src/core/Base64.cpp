/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time, by way of a
 * 24-bit group. The decoder accepts just the text the encoder would produce for the same bytes, so
 * each byte string has one valid spelling. Empty input gives empty output in both directions, not
 * an error.
 */
#include "core/Base64.h"

#include <array>

namespace tinta {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of Alphabet: the offsets 26 and 52 must follow the order of its letter and digit runs.
// '=' gives -1, so padding in a wrong place is refused as a foreign character.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes count as zero bits, and '=' replaces the characters that would hold
        // nothing else. The single byte 0x4D makes the group 0x4D0000, with sextets 19 and 16, and
        // so "TQ==".
        const size_t left = bytes.size() - i;
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (left > 1 ? uint32_t{bytes[i + 1]} << 8 : 0) |
                               (left > 2 ? uint32_t{bytes[i + 2]} : 0);
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += left > 1 ? Alphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? Alphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::array<int, 4> sextets{};
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                ++padding;
                sextets[k] = 0;
                continue;
            }
            if (padding > 0) return std::nullopt;  // a character after padding
            sextets[k] = SextetOf(c);
            if (sextets[k] < 0) return std::nullopt;
        }
        // "TR==" makes 0x4D1000, whose low 16 bits are not zero, so it is refused although its
        // first byte equals that of "TQ==".
        const uint32_t group = (uint32_t(sextets[0]) << 18) | (uint32_t(sextets[1]) << 12) |
                               (uint32_t(sextets[2]) << 6) | uint32_t(sextets[3]);
        // Canonical text only: the bits the padding drops must be zero.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0))
            return std::nullopt;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

}  // namespace tinta
