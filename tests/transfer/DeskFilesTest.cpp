#include "transfer/DeskFiles.h"

#include "DeskSamples.h"
#include "support/AppTest.h"

#include <QBuffer>

#include <random>

using DeskFiles::readCsv;
using DeskFiles::readXml;

namespace {

// The entries on one line with the scenes in brackets, or the refusal.
QString read(std::vector<DeskEntry> (*reader)(QIODevice&), QByteArray content)
{
    QBuffer file(&content);
    file.open(QIODevice::ReadOnly);
    try {
        QStringList texts;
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
        {"9,\"Open,Cue,1\n9,Shut\",Cue,2", R"(["Open]|1|[Shut"]|2)"},
    };
    for (const auto& [lines, entries] : cases)
        EXPECT_EQ(read(readCsv, head + lines), entries) << lines;
}

TEST(DeskCsv, RefusesWhatIsNoCueList)
{
    for (const char* content : {"", "\nSTART_TARGETS"})
        EXPECT_EQ(read(readCsv, content), "Invalid file format - no START_TARGET");
    for (const char* content : {"START_TARGETS\n", "START_TARGETS\nTARGET_ID,SCENE_TEXT\n"})
        EXPECT_EQ(read(readCsv, content), "Invalid file format - Expected Headers missing");
}

TEST(DeskXml, TakesTheNumbersOfTheThirdLevelFromAWellFormedFile)
{
    EXPECT_EQ(read(readXml, deskXml), "5.0|12.500|7.");
    for (const QByteArray& content : {QByteArray(), deskXml.chopped(5), deskXml + "<More/>", deskCsv})
        EXPECT_EQ(read(readXml, content), "Invalid XML file");
}

TEST(DeskXml, ReadsNoOtherFile)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("other"), R"(<Number number="1"/>)");
    const QByteArray address = QUrl::fromLocalFile(folder.filePath("other")).toEncoded();
    EXPECT_EQ(read(readXml, "<!DOCTYPE a [<!ENTITY e SYSTEM '" + address + "'>]><a><b><c>&e;</c></b></a>"),
              "");
}

TEST(DeskReaders, SurviveMutations)
{
    const QByteArray telling("\",\r\n<>&/=\0\xFF", 11);
    std::mt19937 random(2026);
    const auto below = [&](qsizetype end) { return qsizetype(random() % std::size_t(end)); };

    for (const auto& [reader, sample] : {std::pair(&readCsv, deskCsv), std::pair(&readXml, deskXml)}) {
        QSet<QString> outcomes;
        for (int round = 0; round < 2000; ++round) {
            QByteArray content = sample;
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
