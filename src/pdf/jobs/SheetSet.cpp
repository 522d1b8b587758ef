#include "pdf/jobs/SheetSet.h"

#include "cues/model/CueModel.h"
#include "pdf/writers/CheatPDFWriter.h"
#include "pdf/writers/CuePDFWriter.h"
#include "platform/Folders.h"
#include "platform/SideBySide.h"
#include "platform/WholeFile.h"
#include "state/Globals.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>
#include <system_error>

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

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Empty when the folder is gone, or was never there; else why not.
std::optional<QString> removeFolder(const QString& folder)
{
    const int error = ExtendRoutines::DeleteEntireFolder(folder, true, true);
    if (error == 0)
        return std::nullopt;
    return QString::fromStdString(std::system_category().message(error));
}

QString withAftermath(const QString& failure, const QString& aftermath)
{
    return aftermath.isEmpty() ? failure : failure + "\n\n" + aftermath;
}

} // namespace

SheetSet::SheetSet(Shows show, const CueModel& model, std::function<void()> breathe)
    : m_show(std::move(show))
    , m_unfinished(PdfFiles::unfinishedFolder(m_show.ID))
    , m_version(PdfFiles::versionFolder(m_show.ID, m_show.CueVersion))
    , m_spots(model.spots())
    , m_rows(resolveSheetRows(model, Globals::charDict))
    , m_breathe(std::move(breathe))
{
}

SheetSet::~SheetSet()
{
    if (!m_kept)
        discard();
}

void SheetSet::CreatePDFs(SheetFormat format)
{
    if (format != SheetFormat::CheatSheet)
        m_pictures[std::size_t(format)] = CuePDFWriter::frontPicture(m_show, format);

    for (std::size_t first = 0; first < m_spots.size(); first += spotsPerSheet(format)) {
        const std::span<const Spot> spots = PdfFiles::groupOf(m_spots, first, format);
        const QString path =
            m_unfinished + u'/'
            + QFileInfo(PdfFiles::sheet(m_show.ID, m_show.CueVersion, m_spots, first, format)).fileName();
        // Otherwise one sheet would replace the other, and go to both operators.
        if (std::ranges::any_of(m_sheets, [&path](const Sheet& sheet) { return sheet.path == path; }))
            throw Problem(QString("Two spots have the number %1, so their sheets cannot be told apart")
                              .arg(spots.front().SpotNum));
        m_sheets.push_back({format, first, spots.size(), path, sheetTitle(spots, format)});
    }
}

void SheetSet::write(int threads)
{
    // No row has this version yet, so whatever its folder holds was left by a run that did not finish.
    for (const QString& leftover : {m_unfinished, m_version}) {
        if (const std::optional<QString> problem = removeFolder(leftover))
            throw Problem(
                QString("Unable to remove the unfinished sheets in %1: %2").arg(native(leftover), *problem));
    }
    if (!m_sheets.empty() && !QDir().mkpath(m_unfinished))
        throw PDFNotWritten(
            "Unable to write " + native(m_unfinished) + ": "
            + WholeFile::reason(PdfFiles::OurPDFShowBaseDir(m_show.ID), 1, "Its folder cannot be made"));

    // The longest first, so that no core is left with a long sheet when the others are done.
    std::vector<std::size_t> order(m_sheets.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [this](std::size_t index) {
        return weight(m_sheets[index].format, m_sheets[index].count);
    });

    SideBySide crew(m_breathe, threads);
    try {
        crew.run(order.size(), [&](std::size_t index) { writeSheet(m_sheets[order[index]], crew); });
    } catch (const PDFNotWritten& failure) {
        throw PDFNotWritten(withAftermath(failure.text(), discard()));
    } catch (const PDFStopped&) {
        if (const QString aftermath = discard(); !aftermath.isEmpty())
            throw Problem(aftermath);
        throw;
    }
}

void SheetSet::place()
{
    if (m_sheets.empty())
        return; // Nothing was written, and there is no folder to move.

    std::error_code error;
    std::filesystem::rename(m_unfinished.toStdU16String(), m_version.toStdU16String(), error);
    if (error)
        throw PDFNotWritten(
            withAftermath(QString("Unable to move the sheets to %1: %2")
                              .arg(native(m_version), QString::fromStdString(error.message())),
                          discard()));
    m_placed = true;
}

QString SheetSet::discard()
{
    const QString& folder = m_placed ? m_version : m_unfinished;
    if (const std::optional<QString> problem = removeFolder(folder))
        return QString("The sheets written so far could not be removed from %1: %2. The next Create PDF "
                       "removes them.")
            .arg(native(folder), *problem);
    return {};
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
    writer->askThrough([this, &crew](const Dialogs::Message& question) {
        Dialogs::Answer answer = Dialogs::Answer::Cancel;
        // Once a sheet has failed or the user has cancelled, the set is stopping. A question that waited
        // meanwhile is not put, so that one failure makes one message.
        const bool served = crew.onCaller([&] {
            if (!m_cancelled && !crew.stopped())
                answer = Dialogs::ask(question);
            if (answer == Dialogs::Answer::Cancel)
                m_cancelled = true;
        });
        if (!served)
            throw PDFStopped();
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
}
