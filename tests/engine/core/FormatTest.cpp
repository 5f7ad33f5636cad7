/*
 * Pins down how values become text and come back, for format patterns, dates, UTF-8, JSON and
 * Euler angles. Tables pair an input with its exact result, chosen where rounding, order or range
 * could go wrong.
 */
#include "engine/core/Format.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

TEST(FormatTest, Patterns) {
    const DateTime moment = DateTime::FromCalendar(2026, 3, 7, 15, 4, 5);
    const TimeSpan span = TimeSpan::FromMilliseconds(83'456);
    // Rounding can carry: 9960 becomes 1.0e+04, not 10.0e+03. A rounded -0.2 loses its sign, while
    // the fraction .456 of the time span is cut to 45, not rounded to 46.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:00}", 123, "123"},
        {"{0:0}", 0, "0"},
        {"{0:F2}", 9.995, "10.00"},
        {"{0:F0}", -0.2f, "0"},
        {"{0:0.0#}", 0.05f, "0.05"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:0.00}", 1e-7, "0.00"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:0.0%}", 0.256f, "25.6%"},
        {"{0:0.0e+00}", 9960, "1.0e+04"},
        {"{0:X4}", 255, "00FF"},
        {"{0}", 0.8f, "0.8"},
        {"{0}", true, "True"},
        {"{{{0,3}|{0,-3}}}", 'x', "{  x|x  }"},
        {R"({0:mm\:ss\.ff})", span, "01:23.45"},
        {"{0}", span, "00:01:23.4560000"},
        {"{0:yyyy-MM-dd HH:mm:ss}", moment, "2026-03-07 15:04:05"},
        {"{0:ddd d MMM yy, h 'o''clock' tt}", moment, "Sat 7 Mar 26, 3 oclock PM"},
    };
    for (const auto& [format, value, expected] : cases) {
        EXPECT_EQ(Format(format, value), expected) << format;
    }
    for (const char* malformed : {"{", "}", "{1}", "{x}", "{0:Q}", "{0:'0}"}) {
        EXPECT_THROW(Format(malformed, 1), FormatError) << malformed;
    }
    EXPECT_EQ(DateTime::Parse("2026-03-07T15:04:05Z"), moment);
    EXPECT_EQ(TimeSpan::Parse("0:01:23.456"), span);
    // February has no 30th day, and parsing has to give nothing instead of moving on into March.
    EXPECT_FALSE(DateTime::Parse("2026-02-30"));
}

TEST(FormatTest, MalformedUtf8BecomesReplacementMarks) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aß靴👟")), "aß靴👟");
    // The literal is split because the a would otherwise be read as a further digit of the hex
    // escape. Each byte that fits no valid sequence gives a mark of its own.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"
                         "a\xE9\x9D"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
    // The emoji lies beyond 16 bits and takes a surrogate pair, so two characters make three
    // units.
    EXPECT_EQ(ToUtf16("a👟").size(), 3U);
}

TEST(FormatTest, JsonKeepsOrderAndNumbers) {
    // The first number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one.
    const std::string text = R"({"z":9007199254740993,"a":[2.0,null,"\"é\n"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.8f).Dump(), "0.8");
    // Nesting this deep has to end in an error before recursion exhausts the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
    EXPECT_THROW(Json::Parse("1e30").AsInt(), JsonError);
}

TEST(MathTest, EulerAnglesApplyZThenXThenYAndReadBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::FORWARD, IsNear(Axis::RIGHT, 1e-5));
    // Z turns right to up, X turns up to forward, and Y turns forward to right again; another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::RIGHT, IsNear(Axis::RIGHT, 1e-5));
    // Angles read back from 0 up to 360, and X beyond 90 folds over: 120 returns as 60 with the
    // other two turned by 180.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-30, 0, -5}, {330, 0, 355}},
                                           {{120, 90, 0}, {60, 270, 180}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, readBack] : cases) {
        EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(readBack, 0.01));
    }
}

} // namespace
} // namespace Tovemark::Engine
