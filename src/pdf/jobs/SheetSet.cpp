#include "pdf/jobs/SheetSet.h"

#include "cues/model/CueModel.h"
#include "pdf/writers/CheatPDFWriter.h"
#include "pdf/writers/CuePDFWriter.h"
#include "platform/SideBySide.h"
#include "state/Globals.h"

#include <QDir>

#include <algorithm>
#include <numeric>

namespace {

QString sheetTitle(std::span<const Spot> spots, SheetFormat format)
{
    const QString word = format == SheetFormat::CheatSheet ? "Cheat Sheet" : "Spot";
    if (spots.size() == 1)
        return QString("%1 %2").arg(word).arg(spots.front().SpotNum);
    return QString("%1s %2 - %3").arg(word).arg(spots.front().SpotNum).arg(spots.back().SpotNum);
}

// Roughly in proportion to the time a sheet takes: a cheat sheet prints little more than a single one.
std::size_t weight(SheetFormat format, std::size_t spotCount)
{
    return format == SheetFormat::CheatSheet ? 1 : spotCount;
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
    if (format != SheetFormat::CheatSheet)
        m_pictures[std::size_t(format)] = CuePDFWriter::frontPicture(m_show, format);

    for (std::size_t first = 0; first < m_spots.size(); first += spotsPerSheet(format)) {
        const std::span<const Spot> spots = PdfFiles::groupOf(m_spots, first, format);
        const QString path = PdfFiles::sheet(m_show.ID, m_show.CueVersion, m_spots, first, format);
        // Otherwise one sheet would replace the other, and go to both operators.
        if (std::ranges::any_of(m_sheets, [&path](const Sheet& sheet) { return sheet.path == path; }))
            throw Problem(QString("Two spots have the number %1, so their sheets cannot be told apart")
                              .arg(spots.front().SpotNum));
        m_sheets.push_back({format, first, spots.size(), path, sheetTitle(spots, format)});
    }
}

void SheetSet::write(int threads)
{
    // The longest first, so that no core is left with a long sheet when the others are done.
    std::vector<std::size_t> order(m_sheets.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [this](std::size_t index) {
        return weight(m_sheets[index].format, m_sheets[index].count);
    });

    SideBySide crew(m_breathe, threads);
    crew.run(order.size(), [&](std::size_t index) { writeSheet(m_sheets[order[index]], crew); });
}

// On a thread of its own. Everything it reads stays as it is until all sheets are written.
void SheetSet::writeSheet(const Sheet& sheet, SideBySide& crew)
{
    const SpotRun run{.path = sheet.path,
                      .title = sheet.title,
                      .spots = std::span(m_spots).subspan(sheet.first, sheet.count)};
    std::unique_ptr<SpotSheetWriter> writer;
    if (sheet.format == SheetFormat::CheatSheet)
        writer = std::make_unique<CheatPDFWriter>(m_show, run);
    else
        writer =
            std::make_unique<CuePDFWriter>(m_show, run, sheet.format, m_pictures[std::size_t(sheet.format)]);
    writer->askThrough([&crew](const Dialogs::Message& question) {
        Dialogs::Answer answer = Dialogs::Answer::Cancel;
        if (!crew.onCaller([&] { answer = Dialogs::ask(question); }))
            throw PDFStopped(); // The set is failing already, and one message says so.
        return answer;
    });

    writer->my_PDFInit();
    for (const SheetRow& row : m_rows) {
        if (crew.stopped())
            throw PDFStopped();
        if (const auto* cue = std::get_if<SheetCue>(&row)) {
            const auto lines = std::span(cue->lines).subspan(sheet.first, sheet.count);
            if (std::ranges::any_of(lines, &CueLine::printsCue))
                writer->my_WriteLine(cue->label, lines);
        } else {
            writer->my_WriteLine(std::get<Scenes>(row));
        }
    }
    writer->my_PDFclose();

    const std::scoped_lock lock(m_writing);
    m_written << sheet.path;
}
