#include "MainTest.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "platform/Paths.h"
#include "state/Globals.h"
#include "ui/common/RecordList.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString complete = "   PDF export complete    ";
const QString cannotRemove = "   Problems Removing existing Export folder/file ";
const QString cannotCreate = "   Problems Creating Export folder ";

QStringList itemsOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

class PdfVersions : public MainTest
{
protected:
    void addVersion(qint64 number, qint64 formats, const QString& date = "20260315235959")
    {
        PDFLists{.ShowID = show.ID, .CueVersion = number, .CueVersionDate = date, .Cueformat = formats}
            .UpdatePDFListDB(db());
        for (const SheetFormat format : sheetFormats) {
            const QString path = PdfFiles::sheet(show.ID, number, spots, 0, format);
            if (formats & formatBit(format))
                writeFile(path, QFileInfo(path).fileName().toUtf8());
        }
    }

    void addLists() const
    {
        writeFile(PdfFiles::characterList(show.ID), "characters");
        writeFile(PdfFiles::sceneList(show.ID), "scenes");
    }

    /// Gives the notice.
    QString exportAs(const QString& title, const QString& folder)
    {
        Globals::CurrentShow->Title = title;
        Globals::CurrentShow->CueVersion = 7;
        user.paths = {folder};
        choose("Show", "PDF Export");
        return takeNotice();
    }

    const Shows show = openShow();
    const std::vector<Spot> spots = Globals::GetSpotsCommon(show.ID, db());
    const QString home = scratch({});
};

} // namespace

TEST_F(PdfVersions, AreListedNewestFirstAndOpenInTheViewer)
{
    addVersion(9, 8, "");
    addVersion(10, 15);
    addVersion(2, 4);
    addVersion(1, 0, "2026");
    clickTab(Tab::PDFs);
    EXPECT_THAT(columnOf(list(), 1), ElementsAre("10", "9", "2", "1"));
    EXPECT_THAT(columnOf(list(), 2), ElementsAre("15-03-2026", "--", "15-03-2026", "--2026"));
    EXPECT_THAT(columnOf(list(), 3), ElementsAre("1 2 3 C ", "Cht", "3 ", ""));

    EXPECT_TRUE(
        withModal([&] { doubleClickCell(list(), 1, 4); },
                  [](QWidget& viewer) { EXPECT_STREQ(viewer.metaObject()->className(), "ViewSpotPDF"); }));
}

TEST_F(PdfVersions, DoubleClickOnABinDeletesOneVersionWithItsFiles)
{
    for (const int number : {5, 6, 7})
        addVersion(number, 1);
    clickTab(Tab::PDFs);
    clickCell(list(), 1, 4);
    EXPECT_FALSE(withModal([&] { doubleClickCell(list(), 1, 0); }, [](QWidget&) {}));

    EXPECT_THAT(columnOf(list(), 1), ElementsAre("7", "5"));
    EXPECT_EQ(list().selectedRow(), -1);
    EXPECT_THAT(itemsOf(PdfFiles::OurPDFShowBaseDir(show.ID)), ElementsAre("V5", "V7"));
    EXPECT_EQ(DataBaseModule::FindPDFListsByShow(show.ID, db()).size(), 2);

    clickCell(list(), 0, 0);
    clickCell(list(), 0, 0);
    clickTab(Tab::Shows);
    clickTab(Tab::PDFs);
    clickCell(list(), 0, 0);
    EXPECT_THAT(columnOf(list(), 4), ElementsAre("No PDFs have been found for this show"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(PdfVersions, ExportCopiesTheCurrentVersionAndTheListsUnderTheTitle)
{
    addVersion(6, 1);
    EXPECT_EQ(exportAs("Nothing yet", home), "");
    EXPECT_EQ(user.paths.size(), 1);

    addVersion(7, 1 + 2 + 8);
    addLists();
    EXPECT_EQ(exportAs("Cancelled", {}), "");
    EXPECT_EQ(exportAs("../Zoë: 🎭 Cues 1", home), complete);

    const QString name = "___Zoe____Cues_1";
    EXPECT_THAT(itemsOf(home), ElementsAre(name, "data"));
    EXPECT_THAT(itemsOf(scratch(name)),
                ElementsAre(name + "_CharacterList.pdf", name + "_SceneList.pdf",
                            name + "_Spot1_multi2_v7.pdf", name + "_Spot1_multi4_Cheat_v7.pdf",
                            name + "_Spot1_v7.pdf"));
    EXPECT_EQ(readFile(scratch(name + '/' + name + "_Spot1_v7.pdf")), "Show1_Spot1_Cues_v7.pdf");
}

TEST_F(PdfVersions, ExportRemovesNothingButAnEarlierExport)
{
    addLists();
    for (const QString file :
         {"Documents_Spot1_v3.pdf", "Documents_notes.txt", "tax.pdf", "old/Documents_a.pdf"})
        writeFile(scratch("Documents/" + file), "mine");

    EXPECT_EQ(exportAs("Documents", home), complete);
    EXPECT_THAT(itemsOf(scratch("Documents")),
                ElementsAre("Documents_CharacterList.pdf", "Documents_SceneList.pdf", "Documents_notes.txt",
                            "old", "tax.pdf"));
    EXPECT_EQ(readFile(scratch("Documents/old/Documents_a.pdf")), "mine");
}

TEST_F(PdfVersions, ExportSaysWhatStandsInItsWay)
{
    addVersion(7, 1);
    addLists();
    writeFile(scratch("File"), "mine");
    writeFile(scratch("elsewhere/Link_a.pdf"), "mine");
    QFile::link(scratch("elsewhere"), scratch("Link"));
    QFile::link(Paths::programFolder(), scratch("shortcut"));
    QDir(home).mkpath("Blocked/Blocked_Spot1_v7.pdf");
    QDir(home).mkpath("Blocked/Blocked_SceneList.pdf");

    const struct
    {
        QString title;
        QString folder;
        QString notice;
    } cases[]{
        {"File", home, cannotRemove},
        {"Link", home, cannotRemove},
        {"", home, cannotCreate},
        {QString(300, 'x'), home, cannotCreate},
        {"Gala", scratch("missing"), cannotCreate},
        {"LVN", scratch("data"), cannotCreate},
        {"Show1", scratch("shortcut/VereRovPDFs"), cannotCreate},
        {"Blocked", home, "   Problems exporting SPOT PDF, Scene PDF   "},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(exportAs(refused.title, refused.folder), refused.notice) << qPrintable(refused.title);

    EXPECT_EQ(readFile(scratch("File")), "mine");
    EXPECT_THAT(itemsOf(scratch("elsewhere")), ElementsAre("Link_a.pdf"));
    EXPECT_EQ(readFile(scratch("Blocked/Blocked_CharacterList.pdf")), "characters");
}
