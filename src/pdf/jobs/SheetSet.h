#pragma once

#include "data/PdfFiles.h"
#include "pdf/jobs/SheetRows.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <functional>

class SideBySide;

/// The files of one version of a show's cue sheets. Like a transaction it is a scope: leaving it without
/// keep() removes what it has written.
///
/// The sheets are written into a folder of their own, and moved into the version's folder in one rename once
/// all are there. So the version's folder never holds part of a set, nor what a run that was killed left.
class SheetSet
{
public:
    /// `show` carries the version, which no row records yet. All is taken from the model now, so whatever
    /// `breathe` lets happen while the sheets are written cannot change them.
    SheetSet(Shows show, const CueModel& model, std::function<void()> breathe);
    ~SheetSet();
    Q_DISABLE_COPY_MOVE(SheetSet)

    /// Takes on the sheets of one format for all spots, hidden or not. Throws a Problem.
    void CreatePDFs(SheetFormat format);
    /// Removes what an earlier run left unfinished, and writes the sheets taken on, side by side on the
    /// machine's cores, while the calling thread breathes and asks the user what the writers need to ask.
    /// The first sheet that fails stops the others, and its PDFNotWritten also says whether the sheets
    /// written so far could be removed. Throws PDFStopped, PDFNotWritten or a Problem.
    void write(int threads = 0);
    /// Moves the sheets into the version's folder, where viewer, mail and export find them. Throws
    /// PDFNotWritten.
    void place();

    void keep() { m_kept = true; }

private:
    struct Sheet
    {
        SheetFormat format;
        std::size_t first;
        std::size_t count;
        QString path;
        QString title;
    };

    void writeSheet(const Sheet& sheet, SideBySide& crew);
    /// Empty when what this set has written is gone, else a sentence that says where it stays.
    QString discard();

    Shows m_show;
    QString m_unfinished;
    QString m_version;
    std::vector<Spot> m_spots;
    std::vector<SheetRow> m_rows;
    std::function<void()> m_breathe;
    std::array<QImage, sheetFormats.size()> m_pictures;
    std::vector<Sheet> m_sheets;
    bool m_cancelled = false; ///< Only the waiting thread, which asks the user, reads and writes it.
    bool m_placed = false;
    bool m_kept = false;
};
