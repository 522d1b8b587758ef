/*
 * Frames the pages of a sheet and keeps the vertical position, m_Linecoord, at which the next
 * block is drawn. drawBlock() moves it down, and needRoom() finishes the page and starts another
 * when a height no longer fits. A footer is drawn when its page is left, by needRoom(), by
 * my_PDFclose() or by a front page itself, so each page that is started must be finished once.
 * Troubles go through Event_Error(), which returns to let the sheet go on or throws PDFStopped to
 * abandon it.
 */
#include "pdf/writers/LVNPDFWriter.h"

#include "platform/Dialogs.h"
#include "platform/Product.h"
#include "ui/common/Pictures.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr qreal topMargin = 10;
constexpr qreal footerClearance = 4;

PDFStyle italic(int size, Qt::Alignment align)
{
    return {.font = {size, PDFFont::Face::Italic}, .align = align};
}

PDFTable headerTable(qreal width, const QString& title, const QString& showTitle, const QString& version)
{
    const PDFStyle outer = italic(10, Qt::AlignLeft);
    PDFStyle between = italic(10, Qt::AlignHCenter);
    between.padding = {6, 0, 6, 0};

    // A tenth of an A4 page would part "Cheat Sheet 5" from its number.
    const qreal titleWidth = std::max(0.1 * width, outer.font.widthFor(title));
    // The first two widths always add up to 0.65 of the page, so a longer title takes its room
    // from the show's name and the version keeps its place. At a width of 1000, a title of 150
    // leaves 500 for the name.
    return PDFTable(width, {titleWidth, 0.65 * width - titleWidth})
        .AddRow(1, {{title, outer}, {showTitle, between}, {version, outer}});
}

} // namespace

// m_show and m_setup must stay declared before m_headTableAll, since ourwidth() and versionText()
// read them while the header is built. It is built once and reused, so later changes to the show
// do not reach it.
LVNPDFWriter::LVNPDFWriter(const Shows& show, const Setup& setup)
    : PDFDocument(setup.pageSize, {.author = Product::name,
                                   .creator = Product::name + u'-' + Globals::Version,
                                   .producer = Product::name,
                                   .subject = setup.subject,
                                   .title = setup.title})
    , m_show(show)
    , m_setup(setup)
    , m_headTableAll(headerTable(ourwidth(), setup.title, show.Title, versionText()))
    , m_logo(Pictures::logogold32p.path())
{
}

void LVNPDFWriter::my_PDFInit()
{
    // If the user chooses Continue, the sheet is made with the null logo.
    if (m_logo.isNull())
        Event_Error(Trouble::LogoMissing,
                    "Unable to read " + QDir::toNativeSeparators(Pictures::logogold32p.path()));
    my_FrontPage();
    my_NewPage();
}

void LVNPDFWriter::my_PDFclose()
{
    my_PageFooter();
    try {
        CloseFile(m_setup.path);
    } catch (const PDFWriteError& error) {
        // Told by the job, which knows what became of the rest: a job that writes many files tells once.
        throw PDFNotWritten("Unable to write " + QDir::toNativeSeparators(m_setup.path) + ": "
                            + error.text());
    }
}

// Static, because the job's writer has already been destroyed when the exception reaches the
// window.
void LVNPDFWriter::tellNotWritten(const PDFNotWritten& failure)
{
    Dialogs::ask({.text = "An error occurred while processing your PDF code.",
                  .explanation = QString::number(int(Trouble::FileNotWritten)) + ": " + failure.text(),
                  .icon = Dialogs::Icon::Caution});
}

void LVNPDFWriter::Event_Error(Trouble trouble, const QString& message)
{
    const bool warning = trouble == Trouble::PictureDamaged;
    // The choice to ignore warnings lasts as long as this writer. Errors are still asked about.
    if (warning && m_IgnoreWarnings)
        return;

    const Dialogs::Answer answer =
        m_ask({.text = warning ? "A warning occurred while processing your PDF code."
                               : "An error occurred while processing your PDF code.",
               .explanation = QString::number(int(trouble)) + ": " + message,
               .icon = Dialogs::Icon::Caution,
               .action = "Continue",
               .cancel = "Cancel",
               .alternate = warning ? "Ignore warnings" : ""});
    if (answer == Dialogs::Answer::Cancel)
        throw PDFStopped();
    if (answer == Dialogs::Answer::Alternate)
        m_IgnoreWarnings = true;
}

void LVNPDFWriter::needRoom(qreal height)
{
    // On a page 842 high the footer rule lies at 822. From 800 a height of 22 still fits exactly,
    // while 25 starts a new page. The check is made once, so a height greater than a whole page
    // does not cause endless page breaks.
    if (m_Linecoord + height > Footerpos()) {
        my_PageFooter();
        my_NewPage();
    }
}

void LVNPDFWriter::drawBlock(const PDFTable& table)
{
    // At the top of a page 842 high, the limit passed on is 822 - 4 - 10 = 808.
    m_Linecoord += drawTable(table, {Leftpos, m_Linecoord}, Footerpos() - footerClearance - m_Linecoord);
}

QString LVNPDFWriter::versionText() const
{
    return "Version: " + m_show.CueVersionDesc + " (" + QString::number(m_show.CueVersion) + u')';
}

QString LVNPDFWriter::creationText() const
{
    // The C locale keeps the format the same on every system. The time is taken once, when the
    // writer is made, so all places that show it agree.
    return QLocale::c().toString(m_displayDate, u"dd/MM/yy @ HH:mm");
}

void LVNPDFWriter::my_NewPage()
{
    my_NewPage_Init();
    // The number is 1 here if my_FrontPage() started no page. The sheet then opens with the large
    // title, which also carries the location and creation time; otherwise the running header is
    // enough.
    if (m_pagenum == 1)
        my_NewPage_CommonTitle();
    else
        my_NewPage_Header();
    my_NewPage_ColumnHeaders();
}

void LVNPDFWriter::my_NewPage_Init()
{
    Append();
    ++m_pagenum;
    m_Linecoord = topMargin;
}

void LVNPDFWriter::my_NewPage_CommonTitle()
{
    PDFStyle large = italic(12, Qt::AlignHCenter);
    PDFStyle lesser = italic(8, Qt::AlignHCenter);
    large.padding = lesser.padding = {4, 0, 4, 0};
    drawBlock(
        PDFTable(ourwidth(), {0.33 * ourwidth()})
            .AddRow(20, {{m_setup.title, large}, {m_show.Title, large}})
            .AddRow(10, {{m_show.Location, lesser}, {versionText() + "    " + creationText(), lesser}}));
}

void LVNPDFWriter::my_NewPage_Header()
{
    drawBlock(m_headTableAll);
    const qreal y = m_Linecoord + headerLineWidth() / 2; // Wholly below the text, clear of its descenders.
    strokeLine({Leftpos, y, Rightpos(), y}, headerLineWidth());
    m_Linecoord += headerLineWidth();
}

void LVNPDFWriter::my_PageFooter()
{
    constexpr PDFFont font{10};
    // The footer is placed from the page's bottom edge and leaves m_Linecoord alone, so it does
    // not matter how far the rows have come.
    const qreal y = Footerpos();
    const qreal creditLeft = Leftpos + 14;
    const qreal numberLeft = Rightpos() - 38;
    const QString year = QString::number(m_displayDate.date().year());

    strokeLine({Leftpos, y, Rightpos(), y}, 1);
    insertImage({Leftpos, y + 3, 10, 10}, m_logo);
    // The width given to the credit ends 10 short of the page number, which keeps a long name from
    // running into it.
    WriteText({creditLeft, y + 2}, Product::name + " © " + year + u' ' + m_show.LD, font,
              numberLeft - creditLeft - 10);
    WriteText({numberLeft, y + 2}, "Page " + QString::number(m_pagenum), font, 44);
}
