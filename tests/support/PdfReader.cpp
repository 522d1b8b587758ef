/*
 * Reads a PDF by running command line tools and parsing what they print. Each query starts its
 * tool anew through run(), which turns a failed start, a bad exit or any text on the error output
 * into a test failure and still returns what was printed. expectTidyPages() combines the words'
 * boxes with a rendered picture of the page to check the layout.
 */
#include "support/PdfReader.h"

#include "support/AppTest.h"
#include "support/Spawn.h"

#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QByteArray run(const QString& tool, const QStringList& arguments)
{
    QTemporaryFile output;
    QTemporaryFile errors;
    if (!output.open() || !errors.open()) {
        ADD_FAILURE() << "No room for the output of " << qPrintable(tool);
        return {};
    }
    // The tool writes straight into the two files, so it cannot block on a full pipe while this
    // waits for it to end.
    const pid_t child =
        spawn(tool, arguments, {{output.handle(), STDOUT_FILENO}, {errors.handle(), STDERR_FILENO}});
    int status = 0;
    EXPECT_NE(child, -1) << qPrintable(tool) << ": " << std::strerror(errno);
    if (child != -1) {
        EXPECT_EQ(waitpid(child, &status, 0), child) << qPrintable(tool);
    }
    // If nothing was started, the status is still 0 and passes here, so a failed start is reported
    // once.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << qPrintable(tool + u' ' + arguments.join(u' '));
    errors.seek(0); // The tool moved the offset they share.
    output.seek(0);
    EXPECT_EQ(errors.readAll(), "");
    return output.readAll();
}

QStringList linesOf(const QByteArray& output)
{
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

// Poppler's listings begin with two lines of headings.
QStringList entriesOf(const QByteArray& listing)
{
    return linesOf(listing).mid(2);
}

} // namespace

void PdfReader::expectSound() const
{
    run("qpdf", {"--check", m_path});
    // Counted from the end, because a font's type can hold blanks, as "Type 1" does, and would
    // shift the fields counted from the front.
    constexpr qsizetype embeddedField = -5;
    for (const QString& font : entriesOf(run("pdffonts", {m_path})))
        EXPECT_EQ(font.simplified().section(u' ', embeddedField, embeddedField), "yes") << qPrintable(font);
}

QMap<QString, QString> PdfReader::info() const
{
    constexpr qsizetype valueColumn = 17;
    QMap<QString, QString> entries;
    // The key ends at the first colon and the value is taken by its column, so a value with colons
    // of its own, such as a time, stays whole.
    for (const QString& line : linesOf(run("pdfinfo", {m_path})))
        entries[line.section(u':', 0, 0)] = line.mid(valueColumn);
    return entries;
}

QStringList PdfReader::pages() const
{
    QStringList pages = QString::fromUtf8(run("pdftotext", {"-raw", m_path, "-"})).split(u'\f');
    // Each page ends with a form feed, so two pages split into three pieces, the last of them
    // empty.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QList<QList<PdfReader::Word>> PdfReader::words() const
{
    QList<QList<Word>> pages;
    for (QXmlStreamReader xml(run("pdftotext", {"-bbox", m_path, "-"})); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.emplaceBack();
        } else if (xml.name() == u"word") {
            const auto at = [&xml](const char* name) { return xml.attributes().value(name).toDouble(); };
            // The box is read before the text, since readElementText() moves on to the closing
            // tag, which has no attributes.
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            pages.last().append({xml.readElementText(), box});
        }
    }
    return pages;
}

QRectF PdfReader::boxOf(const QString& word, int page) const
{
    // A page that does not exist gives an empty list here and ends in the failure below.
    for (const Word& candidate : words().value(page - 1)) {
        if (candidate.text == word)
            return candidate.box;
    }
    ADD_FAILURE() << "no word " << qPrintable(word) << " on page " << page;
    return {};
}

QList<QSize> PdfReader::pictures(int page) const
{
    const QString number = QString::number(page);
    QList<QSize> sizes;
    for (const QString& entry : entriesOf(run("pdfimages", {"-list", "-f", number, "-l", number, m_path}))) {
        const QStringList fields = entry.split(u' ', Qt::SkipEmptyParts);
        // Masks are listed too, under another type. A row that starts "1 0 image 640 480" gives
        // 640 by 480.
        if (fields[2] == "image")
            sizes.append({fields[3].toInt(), fields[4].toInt()});
    }
    return sizes;
}

QImage PdfReader::render(int page) const
{
    const QString number = QString::number(page);
    return QImage::fromData(run("pdftoppm", {"-r", "72", "-f", number, "-l", number, m_path}));
}

void expectTidyPages(const PdfReader& sheet)
{
    const QList<QList<PdfReader::Word>> pages = sheet.words();
    ASSERT_FALSE(pages.isEmpty());

    for (int page = 1; page <= pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const QImage picture = sheet.render(page);
        const int footerRule = picture.height() - 20;
        QImage blank(picture.width(), 2, picture.format());
        blank.fill(Qt::white);
        // On a page 842 points high the footer's rule is taken to be at 822, and rows 819 and 820
        // must be white.
        EXPECT_TRUE(picture.copy(0, footerRule - 3, picture.width(), 2) == blank) << "ink above the footer";

        const QList<PdfReader::Word>& words = pages[page - 1];
        for (auto word = words.begin(); word != words.end(); ++word) {
            // Half a point off each side lets neighbours touch or overlap by a hair. Boxes in
            // points and the picture in pixels compare directly, as render() draws one pixel a
            // point.
            const QRectF box = word->box.adjusted(0.5, 0.5, -0.5, -0.5);
            EXPECT_TRUE(QRectF(picture.rect()).adjusted(10, 10, -10, -5).contains(box))
                << qPrintable(word->text);
            // Going up to the word itself compares each pair once.
            for (auto other = words.begin(); other != word; ++other) {
                if (box.intersects(other->box))
                    ADD_FAILURE() << qPrintable(word->text + " overlaps " + other->text);
            }
        }
    }
}

// The sentence is longer than 70 characters, so the copies reach at least the length asked for:
// 140 takes three, cut back to 140.
QString longText(qsizetype length)
{
    return QString("Wait WHILE the whole company moves DOWNSTAGE, then go with Émile to a mark. ")
        .repeated(length / 70 + 1)
        .first(length);
}
