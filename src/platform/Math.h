// Small value types shared by the engine layer: vectors, colours and rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tinta {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    bool operator==(const Vec3&) const = default;
    // Component-wise product, as scales compose.
    Vec3 Scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
};

inline Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

// A colour of four floats 0 … 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    bool operator==(const Color&) const = default;
};

// An 8-bit RGBA colour.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Color32&) const = default;
};

// Rounds a 0 … 1 float channel to 8 bits the way the engine stores colours.
inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
inline float ToFloat(uint8_t v) {
    return v / 255.0f;
}
inline Color32 ToColor32(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
inline Color ToColor(const Color32& c) {
    return {ToFloat(c.r), ToFloat(c.g), ToFloat(c.b), ToFloat(c.a)};
}

// An axis-aligned rectangle; for viewports x, y, width and height are fractions of the screen.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace tinta
