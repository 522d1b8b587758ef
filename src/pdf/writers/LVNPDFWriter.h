#pragma once

#include "data/Records.h"
#include "platform/Dialogs.h"
#include "platform/PDFDocument.h"

#include <QDateTime>

#include <functional>

/// A file will not be written, and the user has been told why.
class PDFStopped : public std::exception
{
};

/// A file could not be written, and the user has not been told yet. The text names it and says why.
class PDFNotWritten : public Failure
{
public:
    using Failure::Failure;
};

/// What all sheets share: the document, the frame of its pages, and the error dialog.
///
/// One writer makes one file. Its job calls my_PDFInit(), the sheet's my_WriteLine() for each row, and
/// my_PDFclose(). Any of them may throw PDFStopped, and my_PDFclose() PDFNotWritten.
class LVNPDFWriter : private PDFDocument
{
public:
    virtual ~LVNPDFWriter() = default;

    /// Whoever puts the error dialog's question to the user. It may throw PDFStopped instead of asking.
    using Asker = std::function<Dialogs::Answer(const Dialogs::Message&)>;
    /// A writer that runs beside the user-interface thread must ask through that thread.
    void askThrough(Asker asker) { m_ask = std::move(asker); }

    /// Draws the front page, where the sheet has one, and starts the first page of rows.
    void my_PDFInit();
    /// Ends the last page and writes the file.
    void my_PDFclose();

    /// The error dialog for a file that was not written. It offers no Continue: there is nothing to go on
    /// with, since a set that lacks a file must not pass for complete.
    static void tellNotWritten(const PDFNotWritten& failure);

protected:
    using PDFDocument::a3Landscape;
    using PDFDocument::a4Portrait;

    struct Setup
    {
        QString path;
        QString title;
        QString subject;
        QSizeF pageSize;
    };

    /// The number is shown in the error dialog.
    enum class Trouble { FileNotWritten = 1, LogoMissing, PictureDamaged };

    static constexpr qreal Leftpos = 10;
    static constexpr QMarginsF boxed{1, 1, 1, 1};
    /// Keeps a text that fills its cell clear of the cell's lines and of its neighbours.
    static constexpr QMarginsF breathingSpace{2, 1, 2, 1};

    /// The show must outlive the writer.
    LVNPDFWriter(const Shows& show, const Setup& setup);

    virtual void my_FrontPage() {}
    virtual void my_NewPage_ColumnHeaders() {}

    /// Starts a page with nothing on it.
    void my_NewPage_Init();
    void my_PageFooter();

    /// Goes on to the next page unless that much fits between Linecoord and the footer rule.
    void needRoom(qreal height);
    /// Draws the table at Linecoord and moves that below it. One that is too high for a page is made to fit.
    void drawBlock(const PDFTable& table);
    void leaveGap(qreal height) { m_Linecoord += height; }

    /// Asks the user, and returns if the sheet is to go on.
    void Event_Error(Trouble trouble, const QString& message);

    const Shows& pdfshow() const { return m_show; }
    qreal ourwidth() const { return m_setup.pageSize.width() - 2 * Leftpos; }
    /// The width of the line that was drawn last at the top of this page.
    qreal headerLineWidth() const { return m_pagenum > 1 ? 1.5 : 1; }

    /// As in "Version: Opening (7)" and "05/03/25 @ 14:07".
    QString versionText() const;
    QString creationText() const;

private:
    void my_NewPage();
    void my_NewPage_Header();
    void my_NewPage_CommonTitle();

    qreal Rightpos() const { return Leftpos + ourwidth(); }
    qreal Footerpos() const { return m_setup.pageSize.height() - 20; }

    const Shows& m_show;
    Setup m_setup;
    QDateTime m_displayDate = QDateTime::currentDateTime();
    PDFTable m_headTableAll;
    QImage m_logo;
    int m_pagenum = 0;
    qreal m_Linecoord = 0;
    bool m_IgnoreWarnings = false;
    Asker m_ask = &Dialogs::ask;
};
