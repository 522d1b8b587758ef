#pragma once

#include "data/PdfFiles.h"
#include "pdf/jobs/SheetRows.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <functional>
#include <mutex>

class SideBySide;

/// The files of one version of a show's cue sheets. Like a transaction it is a scope: leaving it without
/// keep() removes what it has written.
class SheetSet
{
public:
    /// `show` carries the version. All is taken from the model now, so whatever `breathe` lets happen
    /// while the sheets are written cannot change them.
    SheetSet(Shows show, const CueModel& model, std::function<void()> breathe);
    ~SheetSet();
    Q_DISABLE_COPY_MOVE(SheetSet)

    /// Takes on the sheets of one format for all spots, hidden or not. Throws a Problem.
    void CreatePDFs(SheetFormat format);
    /// Writes the sheets taken on, side by side on the machine's cores, while the calling thread breathes
    /// and asks the user what the writers need to ask. The first sheet that fails stops the others.
    /// Throws PDFStopped or a Problem.
    void write(int threads = 0);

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

    Shows m_show;
    std::vector<Spot> m_spots;
    std::vector<SheetRow> m_rows;
    std::function<void()> m_breathe;
    std::array<QImage, sheetFormats.size()> m_pictures;
    std::vector<Sheet> m_sheets;
    std::mutex m_writing;
    QStringList m_written;
    bool m_kept = false;
};
