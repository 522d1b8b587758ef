/*
 * Writes tables to PDF files and reads them back, so that layout is judged on the finished page.
 * The first test only measures text and needs no file. The others go through write(), which draws
 * at (100, 100), so expected positions count from that corner; the last also looks at what a
 * failed write leaves behind.
 */
#include "platform/PDFDocument.h"

#include "support/AppTest.h"
#include "support/PdfReader.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

namespace {

class PDFDocumentTest : public AppTest
{
protected:
    PdfReader write(const PDFTable& table)
    {
        PDFDocument document(PDFDocument::a4Portrait, {.title = "Šárka & <Co>"});
        document.Append();
        document.drawTable(table, {100, 100}, 700);
        document.CloseFile(path);
        return PdfReader(path);
    }

    const QString path = scratch("out/table.pdf");
};

TEST_F(PDFDocumentTest, TextTakesTheLinesThatItNeeds)
{
    // At width 50 and size 10 each line is 11.5 high. A \r, a \n and a \r\n each break once, which
    // makes four lines of "a\rb\nc\r\nd".
    const std::pair<QString, int> cases[]{
        {"", 1},
        {"one two", 1},
        {"one two three four", 2},
        {"0123456789012345678901", 3},
        {"a\rb\nc\r\nd", 4},
        {"a\n\nb", 3},
        {"padded" + QString(100, u' '), 1},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_DOUBLE_EQ(PDFText(text, {10}, 50, Qt::AlignLeft).size().height(), lines * 11.5)
            << qPrintable(text);

    const auto shrunk = [](const char* text) {
        return PDFText(text, {10}, 50, Qt::AlignLeft, PDFText::Fit::Shrink).size().height();
    };
    EXPECT_DOUBLE_EQ(shrunk("01234567890"), PDFFont{8}.lineHeight());
    EXPECT_DOUBLE_EQ(shrunk("01234567890123456789"), 2 * PDFFont{7}.lineHeight());
}

TEST_F(PDFDocumentTest, RowsGrowAndCellsAlignTheirContent)
{
    QImage picture(20, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PDFTable inner(40);
    inner.AddRow(20, {{"in", {.fill = Qt::blue}}});

    // The three widths leave 400 - 300 = 100 for the fourth column, and the picture stretches the
    // first row from 30 to 60.
    PDFTable table(400, {100, 100, 100});
    table.AddRow(30, {{"first", {.padding = {5, 5, 5, 5}}},
                      {"last", {.align = Qt::AlignRight | Qt::AlignBottom}},
                      {inner, {.align = Qt::AlignCenter}},
                      {picture, {.align = Qt::AlignCenter}}});
    table.AddRow(30, {{"<b>Zoë</b> Šimić's office-flat"}});
    EXPECT_EQ(table.GetTableHeight(), 60 + 30);

    const PdfReader pdf = write(table);
    pdf.expectSound();
    EXPECT_EQ(pdf.info()["Title"], "Šárka & <Co>");
    EXPECT_EQ(pdf.text(), "first last in <b>Zoë</b> Šimić's office-flat");
    EXPECT_LT((pdf.boxOf("first", 1).topLeft() - QPointF(105, 105)).manhattanLength(), 2);
    EXPECT_LT((pdf.boxOf("last", 1).bottomRight() - QPointF(300, 160)).manhattanLength(), 2);

    const QImage page = pdf.render(1);
    // Centred between 300 and 400, the inner table covers 330 to 370, so x = 368 is inside it and
    // 372 is not.
    EXPECT_EQ(page.pixelColor(368, 138), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(372, 138), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(450, 102), QColor(Qt::red));
}

TEST_F(PDFDocumentTest, AFullDiskLeavesTheOldFileAsItWas)
{
    writeFile(path, "old");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit tight{1000, unlimited.rlim_max};
    {
        // A write past the limit raises SIGXFSZ, which by default kills the process; ignored, it
        // lets the write fail instead. Only the soft limit drops, so the guard can raise it again.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &unlimited);
            std::signal(SIGXFSZ, handler);
        });
        EXPECT_THROW(write(PDFTable(100).AddRow(0, {{"new"}})), PDFWriteError);
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(QDir(scratch("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"table.pdf"});

    EXPECT_EQ(write(PDFTable(100).AddRow(0, {{"new"}})).text(), "new");
}

} // namespace
