// Turns the user guide's Markdown into the PDF file that Help opens: render-guide SOURCE TARGET

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

// The document is laid out in screen pixels, and scaled to the page when it is printed.
constexpr int dotsPerInch = 96;
// In the same pixels as the layout, and the widest that a picture may become.
constexpr qreal textWidth = 600;

// Gives each picture of the block its full path and a size that fits the text. A picture that
// cannot be read ends the program, before the target has been replaced.
void fitPictures(const QTextBlock& block, const QString& folder)
{
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        QTextImageFormat picture = range.format.toImageFormat();
        if (!picture.isValid())
            continue;
        // The guide names its pictures relative to its own folder, while Qt would look from the
        // current directory.
        picture.setName(folder + u'/' + picture.name());
        const QImage image(picture.name());
        if (image.isNull())
            qFatal("The picture %s is missing", qPrintable(picture.name()));
        // Pictures are shown at 70 percent, or smaller if they would still be too wide: one of 400
        // pixels becomes 280, and one of 1000 becomes 600 at a scale of 0.6.
        const qreal scale = std::min(0.7, textWidth / image.width());
        picture.setWidth(image.width() * scale);
        picture.setHeight(image.height() * scale);

        QTextCursor cursor(block);
        // A picture takes up one character in the document, so selecting that character is enough
        // to replace its format.
        cursor.setPosition(block.position() + range.start);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture);
    }
}

void spaceOut(const QTextBlock& block)
{
    QTextCursor cursor(block);
    // Text in table cells keeps its margins; ruleTables gives the cells their padding.
    if (cursor.currentTable())
        return;
    QTextBlockFormat format = block.blockFormat();
    // List items and the lines of a code block are blocks of their own, and a small gap keeps them
    // together.
    const int gap = block.textList() || format.hasProperty(QTextFormat::BlockCodeFence) ? 3 : 9;
    format.setTopMargin(format.headingLevel() > 0 ? 20 : gap);
    format.setBottomMargin(gap);
    // Each chapter begins a page, which also keeps its heading with its text.
    if (format.headingLevel() == 2)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
}

// Reaches only the tables that lie directly in the document, not one inside another frame.
void ruleTables(const QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            // This is a copy, which takes effect only when it is set on the table again.
            QTextTableFormat format = table->format();
            format.setBorder(0.5);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::lightGray);
            format.setCellSpacing(0);
            format.setCellPadding(4);
            format.setTopMargin(8);
            format.setBottomMargin(12);
            table->setFormat(format);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts and text layout in Qt need the application object, so it comes before the document.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QFile source(arguments.value(1));
    // Writes to a temporary file until commit(), so a failed run leaves the previous guide in
    // place. For a missing argument, value() gives an empty name, and the opening fails.
    QSaveFile target(arguments.value(2));
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        qFatal("Usage: render-guide SOURCE TARGET");

    QTextDocument document;
    document.setDefaultFont(QFont("Arial", 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    // Only formats change in this loop, and no block is added or removed, so next() still leads
    // through the whole document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        fitPictures(block, QFileInfo(source).absolutePath());
        spaceOut(block);
    }
    ruleTables(document);

    QPdfWriter pdf(&target);
    // The title is the guide's first line, so the Markdown should begin with its main heading.
    pdf.setTitle(document.firstBlock().text());
    pdf.setPageSize(QPageSize::A4);
    pdf.setPageMargins({});
    pdf.setResolution(dotsPerInch);
    document.print(&pdf); // Adds its own margins, and the page numbers.
    // Puts the finished file in the target's place; the exit code is 1 if that fails.
    return target.commit() ? 0 : 1;
}
