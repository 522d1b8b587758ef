#include "pdf/jobs/SheetSet.h"

#include "cues/model/CueModel.h"
#include "pdf/writers/CheatPDFWriter.h"
#include "pdf/writers/CuePDFWriter.h"
#include "state/Globals.h"

#include <QDir>

#include <algorithm>

namespace {

QString sheetTitle(std::span<const Spot> spots, SheetFormat format)
{
    const QString word = format == SheetFormat::CheatSheet ? "Cheat Sheet" : "Spot";
    if (spots.size() == 1)
        return QString("%1 %2").arg(word).arg(spots.front().SpotNum);
    return QString("%1s %2 - %3").arg(word).arg(spots.front().SpotNum).arg(spots.back().SpotNum);
}

} // namespace

SheetSet::SheetSet(Shows show, const CueModel& model, std::function<void()> breathe)
    : m_show(std::move(show))
    , m_spots(model.spots())
    , m_rows(resolveSheetRows(model, Globals::charDict))
    , m_breathe(std::move(breathe))
{
}

SheetSet::~SheetSet()
{
    if (m_kept)
        return;
    for (const QString& path : std::as_const(m_written))
        QFile::remove(path);
    QDir().rmdir(PdfFiles::versionFolder(m_show.ID, m_show.CueVersion)); // Only when nothing else is in it.
}

void SheetSet::CreatePDFs(SheetFormat format)
{
    const bool cheatSheet = format == SheetFormat::CheatSheet;
    const QImage picture = cheatSheet ? QImage() : CuePDFWriter::frontPicture(m_show, format);

    for (std::size_t first = 0; first < m_spots.size(); first += spotsPerSheet(format)) {
        const std::span<const Spot> spots = PdfFiles::groupOf(m_spots, first, format);
        const SpotRun run{.path = PdfFiles::sheet(m_show.ID, m_show.CueVersion, m_spots, first, format),
                          .title = sheetTitle(spots, format),
                          .spots = spots};
        // Otherwise one sheet would replace the other, and go to both operators.
        if (m_written.contains(run.path))
            throw Problem(QString("Two spots have the number %1, so their sheets cannot be told apart")
                              .arg(spots.front().SpotNum));

        if (cheatSheet)
            writeSheet(CheatPDFWriter(m_show, run), first, spots.size());
        else
            writeSheet(CuePDFWriter(m_show, run, format, picture), first, spots.size());
        m_written << run.path;
    }
}

void SheetSet::writeSheet(SpotSheetWriter&& writer, std::size_t firstSpot, std::size_t spotCount)
{
    writer.my_PDFInit();
    for (const SheetRow& row : m_rows) {
        if (const auto* cue = std::get_if<SheetCue>(&row)) {
            const auto lines = std::span(cue->lines).subspan(firstSpot, spotCount);
            if (std::ranges::any_of(lines, &CueLine::printsCue))
                writer.my_WriteLine(cue->label, lines);
        } else {
            writer.my_WriteLine(std::get<Scenes>(row));
        }
        m_breathe();
    }
    writer.my_PDFclose();
}
