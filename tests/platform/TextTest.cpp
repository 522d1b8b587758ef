/*
 * Pins down how text becomes whole numbers, when two numbers written differently count as equal,
 * how text is padded or cut to a width, and which address is taken out of a line.
 */
#include "platform/Text.h"

#include "support/AppTest.h"

TEST(Text, NumbersAreReadFromTheStart)
{
    // Reading stops at the first character that does not fit, so "1,000" gives 1, and text that
    // starts with no number gives 0. Fractions are cut towards zero, and a number too large for 64
    // bits ends at INT64_MAX.
    const std::pair<QString, qint64> cases[]{{"7.9", 7},
                                             {"-3.5", -3},
                                             {" 12abc", 12},
                                             {"1,000", 1},
                                             {".5", 0},
                                             {"5.", 5},
                                             {"+4", 4},
                                             {"abc", 0},
                                             {"-", 0},
                                             {"", 0},
                                             {"100000000000000000000", INT64_MAX}};
    for (const auto& [text, integer] : cases)
        EXPECT_EQ(Text::toInteger(text), integer) << qPrintable(text);
}

TEST(Text, DecimalNumbersAreTheSameWhateverTheirZeros)
{
    // Text that is no number is compared without regard to case, but its zeros count: "1a" equals
    // "1A" and not "1.0a".
    const std::tuple<const char*, const char*, bool> cases[]{
        {"2.5", "2.50", true}, {"2.5", "2.500", true}, {"1", "1.0", true},     {"007", " 7 ", true},
        {".5", "0.5", true},   {"12.", "12", true},    {"3.05", "3.5", false}, {"2.5", "25", false},
        {"1a", "1A", true},    {"1a", "1.0a", false},  {"", "0", false},       {".", "0", false},
        {"1,5", "1.5", false}, {"-1", "1", false},     {"١", "1", false},
    };
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(Text::sameNumber(QString(a), QString(b)), same) << a << " " << b;
        EXPECT_EQ(Text::sameNumber(QString(b), QString(a)), same) << b << " " << a;
    }
}

TEST(Text, StringSizedCountsCharacters)
{
    EXPECT_EQ(Globals::StringSized("Zoë", 5), "Zoë  ");
    // Each mask takes two UTF-16 units in a QString, so counting units would leave one mask
    // instead of two.
    EXPECT_EQ(Globals::StringSized("🎭🎭🎭", 2), "🎭🎭");
}

TEST(Text, AnAddressIsFoundAnywhereButNotBesideAControlCharacter)
{
    EXPECT_EQ(Globals::CheckEmail("Ann <ANN@Example.org>"), "ANN@Example.org");
    EXPECT_EQ(Globals::CheckEmail("a..b@example.org"), "b@example.org");
    for (const char* invalid : {"", "ann@example", "ann@example.org\r\nBcc: x@example.org"})
        EXPECT_FALSE(Globals::CheckEmail(invalid)) << invalid;
}
