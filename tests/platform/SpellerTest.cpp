/*
 * Checks how a line is cut into words, which words pass as correct, how suggestions are ordered
 * and limited, and which dictionary is picked from a list of folders and languages. The first
 * tests on spelling share one speller over the British dictionary in the machine's own folders.
 * The later ones write tiny dictionaries into temporary folders, so their outcome does not depend
 * on what is installed.
 */
#include "platform/Speller.h"

#include "support/AppTest.h"

#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Speller& british()
{
    // Built on first use and kept for the rest of the run, so the tests that share it set it up
    // once.
    static const Speller speller(Speller::dictionaryFolders(), {"en_GB"});
    return speller;
}

// A dictionary of a few words, under each of these names.
void writeDictionaries(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        writeFile(folder + "/" + name + ".aff", "SET UTF-8\nTRY aeiou\n");
        // The first line of a .dic file gives the number of words, so the 2 has to change along
        // with the list.
        writeFile(folder + "/" + name + ".dic", "2\nlicht\nkeule\n");
    }
}

} // namespace

TEST(Speller, WordsAreLettersAndDigitsWithTheirInnerApostrophes)
{
    const auto words = [](const QString& line) {
        QStringList found;
        for (const Speller::Word& word : Speller::wordsOf(line))
            found += line.sliced(word.start, word.length);
        return found;
    };
    // An apostrophe counts only inside a word: Don't keeps its own, while 'til loses the leading
    // one. The full stop splits 2.5s into 2 and 5s.
    EXPECT_THAT(words("Don't go 'til L201, at 2.5s"),
                ElementsAre("Don't", "go", "til", "L201", "at", "2", "5s"));
    EXPECT_THAT(words("follow-spot’s cue—GO!"), ElementsAre("follow", "spot’s", "cue", "GO"));
    EXPECT_THAT(words(" ... "), IsEmpty());
}

TEST(Speller, OnlyUnknownWordsWithSmallLettersAndNoDigitsAreMisspelt)
{
    // Stops here when en_GB is not in use. Without any dictionary every word passes, and the wrong
    // spellings below would fail one by one.
    ASSERT_EQ(british().language(), "en_GB");
    const std::pair<const char*, bool> cases[]{
        {"colour", true},   {"Colour", true},   {"don't", true}, {"don’t", true}, {"color", false},
        {"recieve", false}, {"Recieve", false}, {"USC", true},   {"DSL", true},   {"GO", true},
        {"L201", true},     {"2", true},        {"5s", true},    {"xqzt", false}, {"XQZT", true},
    };
    for (const auto& [word, correct] : cases) {
        EXPECT_EQ(british().isCorrect(word), correct) << word;
        // A repeated question must get the same answer as the first one.
        EXPECT_EQ(british().isCorrect(word), correct) << word << ", asked again";
    }
}

TEST(Speller, SuggestsAtMostFiveTheLikeliestFirst)
{
    const QStringList suggestions = british().suggestions("recieve");
    // first() below needs a list that is not empty.
    ASSERT_FALSE(suggestions.isEmpty());
    EXPECT_EQ(suggestions.first(), "receive");
    EXPECT_LE(british().suggestions("thrugh").size(), 5);
    EXPECT_THAT(british().suggestions("thrugh", 1), testing::SizeIs(1));
}

TEST(Speller, TheUsersLanguageComesFirstThenBritishThenUsEnglish)
{
    QTemporaryDir empty, first, second;
    writeDictionaries(first.path(), {"de_AT", "en_US"});
    writeDictionaries(second.path(), {"de_DE", "en_GB"});
    const QStringList folders{empty.path(), first.path(), second.path()};

    // The order of languages outranks the order of folders: for fr_FR, en_GB from the second
    // folder wins although en_US lies in the first.
    const struct
    {
        QStringList languages;
        QString chosen;
    } cases[]{
        {{"de_DE", "de", "en_GB", "en_US"}, "de_DE"}, // in a later folder, but the exact region
        {{"de_CH", "de", "en_GB", "en_US"}, "de_AT"}, // the language in another region
        {{"fr_FR", "fr", "en_GB", "en_US"}, "en_GB"},
        {{"C", "C", "en_US"}, "en_US"},
    };
    for (const auto& [languages, chosen] : cases) {
        const Speller speller(folders, languages);
        EXPECT_EQ(speller.language(), chosen) << qPrintable(languages.join(' '));
        EXPECT_TRUE(speller.isCorrect("licht"));
        // This is the line that proves a loaded dictionary, because without one lucht would pass
        // too.
        EXPECT_FALSE(speller.isCorrect("lucht"));
    }
}

TEST(Speller, WithoutADictionaryEveryWordPasses)
{
    QTemporaryDir empty;
    writeFile(empty.path() + "/en_GB.aff", "SET UTF-8\n"); // no word list beside it
    const Speller speller({empty.path(), empty.path() + "/missing"}, {"en_GB", "en_US"});
    EXPECT_FALSE(speller.hasDictionary());
    EXPECT_EQ(speller.language(), "");
    EXPECT_TRUE(speller.isCorrect("recieve"));
    EXPECT_THAT(speller.suggestions("recieve"), IsEmpty());
}
