#include "platform/Text.h"

#include "support/AppTest.h"

TEST(Text, NumbersAreReadFromTheStart)
{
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

TEST(Text, StringSizedCountsCharacters)
{
    EXPECT_EQ(Globals::StringSized("Zoë", 5), "Zoë  ");
    EXPECT_EQ(Globals::StringSized("🎭🎭🎭", 2), "🎭🎭");
}

TEST(Text, AnAddressIsFoundAnywhereButNotBesideAControlCharacter)
{
    EXPECT_EQ(Globals::CheckEmail("Ann <ANN@Example.org>"), "ANN@Example.org");
    EXPECT_EQ(Globals::CheckEmail("a..b@example.org"), "b@example.org");
    for (const char* invalid : {"", "ann@example", "ann@example.org\r\nBcc: x@example.org"})
        EXPECT_FALSE(Globals::CheckEmail(invalid)) << invalid;
}
