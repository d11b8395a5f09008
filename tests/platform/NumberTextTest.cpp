/*
 * Checks that ParseNumber accepts a text only when the whole of it is a number of the requested
 * type, and gives nullopt otherwise. A table of texts and expected optionals covers double, and
 * single checks then cover the ranges and forms of float and int.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace tinta {
namespace {

struct DoubleCase {
    std::string_view text;
    std::optional<double> value;
};

TEST(NumberText, ReadsWholeDecimalTextOnly) {
    const DoubleCase cases[] = {
        {"0", 0.0},
        {"1.5", 1.5},
        {"-2.25", -2.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"1e+2", 100.0},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5x", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {"1-2", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(ParseNumber<double>(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, FloatRangeAndIntegersFollowTheirType) {
    EXPECT_EQ(ParseNumber<float>("0.1"), 0.1f);
    // 1e39 would fit a double but exceeds the largest float, about 3.4e38, so the range that
    // counts is that of the requested type.
    EXPECT_EQ(ParseNumber<float>("1e39"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>("-42"), -42);
    EXPECT_EQ(ParseNumber<int>("4.2"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>("99999999999"), std::nullopt);
}

}  // namespace
}  // namespace tinta
