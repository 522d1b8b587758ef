/*
 * Checks the CSV and XML readers on whole samples, on single awkward lines and on randomly damaged
 * files. read() turns a reader's entries, or the text of the Problem it throws, into one string,
 * so that each expectation is a plain comparison. The last test feeds thousands of mutated samples
 * through the same path.
 */
#include "transfer/DeskFiles.h"

#include "DeskSamples.h"
#include "support/AppTest.h"

#include <QBuffer>

#include <random>

using DeskFiles::readXml;

namespace {

// As the desk link's setting is at first.
std::vector<DeskEntry> readCsv(QIODevice& file)
{
    return DeskFiles::readCsv(file, "1");
}

// The entries on one line with the scenes in brackets, or the refusal.
template <class Reader>
QString read(const Reader& reader, QByteArray content)
{
    // QBuffer works on the caller's bytes without owning them, which is why content is a parameter
    // by value that lives as long as the buffer.
    QBuffer file(&content);
    file.open(QIODevice::ReadOnly);
    try {
        QStringList texts;
        // A scene "Prologue" followed by cue 1 reads "[Prologue]|1". No entries at all give an
        // empty string, which differs from every refusal.
        for (const auto& [kind, text] : reader(file))
            texts << (kind == DeskEntry::Kind::Scene ? '[' + text + ']' : text);
        return texts.join(u'|');
    } catch (const Problem& problem) {
        return problem.text();
    }
}

TEST(DeskCsv, GivesScenesAndCuesInOrderWhateverEndsTheLines)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"})
        EXPECT_EQ(read(readCsv, QByteArray(deskCsv).replace("\r\n", lineEnd)),
                  "0.5|[Prologue]|1|2|[Café]|10");
}

TEST(DeskCsv, CutsLinesIntoFields)
{
    // The names are in mixed case and inside longer words, yet must be found. Two columns contain
    // TARGET_ID and the later one counts: the 9 that starts each line never shows up in the
    // results.
    const QByteArray head = "xstart_target\nTARGET_ID,my scene_text,Target_Type_As_Text,TARGET_ID2\n";
    const std::pair<const char*, const char*> cases[]{
        {"9, Act 1 ,\t cue , 1 ", "[ Act 1 ]| 1 "},
        {"9,A,Cue,1\n\n9,A,Cue,2", "[A]|1|[A]|2"},
        {"9,A,Cuelist,1", ""},
        {"9,A,Cue", "[A]|"},
        {R"(9,"Run, ""Jo"", run","Cue","1")", R"([Run, "Jo", run]|1)"},
        {R"(9,"",Cue,1)", "1"},
        {R"(9,"So, long" reprise,Cue,1)", "[So, long reprise]|1"},
        {R"(9,The 12" single,Cue,1,")", R"([The 12" single]|1)"},
        {"9,\"Open,Cue,1\r\n9,Shut\",Cue,2", "[Open,Cue,1\r\n9,Shut]|2"},
        {"9,\"Open,Cue,1\n9,Shut,Cue,2", R"(["Open]|1|[Shut]|2)"},
    };
    // The first case shows that the type is compared without its blanks and case, while scene and
    // number keep their blanks. A quote that is never closed is ordinary text, so the line break
    // after it still ends the line.
    for (const auto& [lines, entries] : cases)
        EXPECT_EQ(read(readCsv, head + lines), entries) << lines;
}

TEST(DeskCsv, RefusesWhatIsNoCueList)
{
    for (const char* content : {"", "START_LEVELS\r\n1,Cue,1,1\r\nEND_LEVELS\r\n"})
        EXPECT_EQ(read(readCsv, content), "Invalid file format - no START_TARGET");
    for (const char* content :
         {"START_TARGETS\n", "\nSTART_TARGETS", "START_TARGETS\nTARGET_ID,SCENE_TEXT\n"})
        EXPECT_EQ(read(readCsv, content), "Invalid file format - Expected Headers missing");
}

TEST(DeskCsv, TakesTheCuesOfOneListFromTheTargetsOfAFullExport)
{
    const QString listOne = "[Act One]|1|2|2.5|[Act Two]|3";
    // The lambda makes a reader for the given list, with the one parameter that read() passes.
    const auto following = [](const char* list) {
        return [list](QIODevice& file) { return DeskFiles::readCsv(file, list); };
    };
    for (const char* lineEnd : {"\r\n", "\n", "\r"})
        EXPECT_EQ(read(readCsv, QByteArray(fullDeskCsv).replace("\r\n", lineEnd)), listOne) << lineEnd;

    // " 02 " means list 2. What is no whole number, such as "Main" or "2.0", falls back to the
    // lowest list, but a number that the file lacks is refused.
    const std::pair<const char*, QString> lists[]{
        {" 02 ", "[Backstage]|1|7"},
        {"", listOne},
        {"Main", listOne},
        {"2.0", listOne},
        {"3", "This file has no cue list 3 for the desk link to follow. Its cue lists: 1, 2"},
    };
    for (const auto& [list, entries] : lists)
        EXPECT_EQ(read(following(list), fullDeskCsv), entries) << list;

    // The block ends where its marker says, or with the file.
    EXPECT_EQ(read(readCsv, fullDeskCsv.chopped(13)), listOne);
    EXPECT_EQ(read(readCsv, fullDeskCsv + "START_LEVELS\r\n1,Cue,1,8,,,1,Intensity,0\r\n"), listOne);

    const QByteArray lowest = "START_TARGETS\nTARGET_TYPE_AS_TEXT,TARGET_LIST_NUMBER,TARGET_ID,SCENE_TEXT\n"
                              "Cue,10,1,\nCue,9,2,\nCue,,3,\nCue,10,4,\nCue,09,5,";
    // List numbers compare as numbers: 9 comes before 10, and 09 is the same list as 9. Cue 3
    // names no list and is left out.
    EXPECT_EQ(read(following("Main"), lowest), "2|5");
}

TEST(DeskXml, TakesTheNumbersOfTheThirdLevelFromAWellFormedFile)
{
    EXPECT_EQ(read(readXml, sequenceXml), "1|2.5|3.05|10.125");
    EXPECT_EQ(read(readXml, deskXml), "5|12.5|7");
    // The part after the point counts thousandths, so 5 becomes .005, not .5.
    EXPECT_EQ(read(readXml, R"(<a><b><c><Number number="12" sub_number="5"/></c></b></a>)"), "12.005");
    for (const QByteArray& content : {QByteArray(), deskXml.chopped(5), deskXml + "<More/>", deskCsv})
        EXPECT_EQ(read(readXml, content), "Invalid XML file");
}

TEST(DeskXml, ReadsNoOtherFile)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("other"), R"(<Number number="1"/>)");
    const QByteArray address = QUrl::fromLocalFile(folder.filePath("other")).toEncoded();
    // The entity would bring in cue 1 if it were followed. The empty result says that the file is
    // accepted without it.
    EXPECT_EQ(read(readXml, "<!DOCTYPE a [<!ENTITY e SYSTEM '" + address + "'>]><a><b><c>&e;</c></b></a>"),
              "");
}

TEST(DeskReaders, SurviveMutations)
{
    // The length is given because the bytes include a zero, which would otherwise end the string
    // early.
    const QByteArray telling("\",\r\n<>&/=\0\xFF", 11);
    // A fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    std::mt19937 random(2026);
    const auto below = [&](qsizetype end) { return qsizetype(random() % std::size_t(end)); };

    for (const auto& [reader, sample] : {std::pair(&readCsv, deskCsv), std::pair(&readCsv, fullDeskCsv),
                                         std::pair(&readXml, deskXml), std::pair(&readXml, sequenceXml)}) {
        QSet<QString> outcomes;
        for (int round = 0; round < 2000; ++round) {
            QByteArray content = sample;
            // One to four edits, each replacing up to 7 bytes with nothing, one telling byte, or
            // up to 39 bytes of the sample itself.
            for (qsizetype edits = 1 + below(4); edits > 0; --edits) {
                const QByteArray pieces[]{
                    {}, telling.mid(below(telling.size()), 1), sample.mid(below(sample.size()), below(40))};
                content.replace(below(content.size()), below(8), pieces[below(3)]);
            }
            outcomes << read(reader, content);
        }
        // Otherwise the mutations never got past the first check.
        EXPECT_GT(outcomes.size(), 10);
    }
}

} // namespace
