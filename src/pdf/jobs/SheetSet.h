#pragma once

#include "data/PdfFiles.h"
#include "pdf/jobs/SheetRows.h"

#include <QStringList>

#include <functional>

class SpotSheetWriter;

/// The files of one version of a show's cue sheets. Like a transaction it is a scope: leaving it without
/// keep() removes what it has written.
class SheetSet
{
public:
    /// `show` carries the version. All is taken from the model now, so whatever `breathe` lets happen
    /// between two rows cannot change the sheets.
    SheetSet(Shows show, const CueModel& model, std::function<void()> breathe);
    ~SheetSet();
    Q_DISABLE_COPY_MOVE(SheetSet)

    /// Writes the sheets of one format for all spots, hidden or not. Throws PDFStopped or a Problem.
    void CreatePDFs(SheetFormat format);

    void keep() { m_kept = true; }

private:
    void writeSheet(SpotSheetWriter&& writer, std::size_t firstSpot, std::size_t spotCount);

    Shows m_show;
    std::vector<Spot> m_spots;
    std::vector<SheetRow> m_rows;
    std::function<void()> m_breathe;
    QStringList m_written;
    bool m_kept = false;
};
