/*
 * Times the making of all PDF sheets of a show, and against it a floor that draws similar rows
 * with QPdfWriter alone. The floor first turns the resolved rows into FixedSheet values, one for
 * each format and group of spots, with fonts, heights and texts settled. Only draw runs on its
 * clock, once for each file and one file after the other. The real case removes each version
 * again, from disk and database, while the clock is stopped.
 */
#include "Bench.h"
#include "cues/model/CueModel.h"
#include "data/DataBaseModule.h"
#include "data/PdfFiles.h"
#include "pdf/jobs/SheetRows.h"
#include "pdf/jobs/Versions.h"
#include "platform/PDFText.h"
#include "state/Globals.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>

namespace {

void sheets(benchmark::State& state, const ShowShape& shape)
{
    constexpr qint64 allFormats = 15;
    Database& db = DataBaseModule::MyDB();
    Shows& show = loadShow(shape);
    // The model is loaded once, before the clock starts, so the case covers the sheets and not the
    // loading.
    const CueModel model(show.ID, db);

    const auto remove = [&db](const PDFLists& version) {
        version.RemovePDFListFolder();
        version.RemovePDFListDB(db);
    };
    warmUp([&] { remove(DoAllPDFs(show, model, "Benchmark", allFormats, db, [] {})); });
    for (auto _ : state) {
        const PDFLists version = DoAllPDFs(show, model, "Benchmark", allFormats, db, [] {});
        state.PauseTiming();
        remove(version);
        state.ResumeTiming();
    }

    // Of the whole process, so it speaks for this case only when that runs alone.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mb"] = double(usage.ru_maxrss) / 1024;
}

// One line of a sheet with everything worked out beforehand.
struct FixedRow
{
    int fontSize;
    qreal height;
    bool ruled;
    QStringList texts;
};

// Widths and heights are in points, as draw sets 72 dots to the inch.
struct FixedSheet
{
    qreal width;
    std::vector<FixedRow> rows;
};

// Takes the lines from first to first + count of each cue, one line for each spot on the sheet.
// Each cue must have at least that many lines, since subspan does not check the range.
FixedSheet fixedSheet(const std::vector<SheetRow>& rows, SheetFormat format, std::size_t first,
                      std::size_t count)
{
    const bool cheatSheet = format == SheetFormat::CheatSheet;
    // The format's value is the index, so the four widths must stay in the order of the
    // enumerators.
    FixedSheet sheet{.width = std::array{595.0, 1191.0, 1674.0, 595.0}[std::size_t(format)]};
    for (const SheetRow& row : rows) {
        if (const auto* scene = std::get_if<Scenes>(&row)) {
            sheet.rows.push_back({12, 30, true, {scene->Name}});
            continue;
        }
        const auto& cue = std::get<SheetCue>(row);
        const auto lines = std::span(cue.lines).subspan(first, count);
        // A cue that none of these spots prints takes no row on this sheet.
        if (std::ranges::none_of(lines, &CueLine::printsCue))
            continue;

        // The label and then one cell for each line on a cheat sheet, or seven on the others: four
        // lines make 5 or 29 cells.
        QStringList texts{cue.label};
        QStringList notes;
        for (const CueLine& line : lines) {
            texts << line.character;
            if (!cheatSheet)
                texts << line.action << line.intensity << line.size << line.frame << line.time
                      << line.location;
            notes << line.notes;
        }
        sheet.rows.push_back({10, cheatSheet ? 15.5 : 27, true, texts});
        // The notes get a row of their own, without borders, and only if some line has any. So no
        // row is ever without texts, which draw relies on when it divides by their number.
        if (!cheatSheet && std::ranges::any_of(lines, &CueLine::hasNotes))
            sheet.rows.push_back({8, 25, false, notes});
    }

    // Trimmed here once, so that draw need not do it on the clock.
    for (FixedRow& row : sheet.rows) {
        for (QString& text : row.texts)
            text = text.trimmed();
    }
    return sheet;
}

void draw(const FixedSheet& sheet, const QString& path)
{
    constexpr qreal top = 55;
    constexpr qreal bottom = 800;
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(sheet.width, 842), QPageSize::Point));
    // Declared after the writer, so that it is destroyed first and ends the painting while the
    // writer still exists.
    QPainter painter(&writer);
    // Until it is given a pen, the writer fills the outline of each line instead of stroking it.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));

    qreal y = top;
    for (const FixedRow& row : sheet.rows) {
        // A row that would cross the bottom moves to a new page as a whole. Of rows 27 high, 27
        // fit: the last ends at 55 + 27 * 27 = 784, and the next would end at 811.
        if (y + row.height > bottom) {
            writer.newPage();
            y = top;
        }
        painter.setFont(PDFFont{row.fontSize}.toQFont());
        // All cells of a row share the width equally: five texts on a sheet of 595 get 119 each.
        QRectF cell(0, y, sheet.width / qreal(row.texts.size()), row.height);
        for (const QString& text : row.texts) {
            // The text's baseline lies on the cell's lower edge, and a long text runs on into the
            // next cell.
            painter.drawText(cell.bottomLeft(), text);
            if (row.ruled)
                painter.drawRect(cell);
            cell.translate(cell.width(), 0);
        }
        y += row.height;
    }
}

// The same rows in as many files, with nothing measured, and without front pages, headings or footers.
void sheets_floor(benchmark::State& state, const ShowShape& shape)
{
    const CueModel model(loadShow(shape).ID, DataBaseModule::MyDB());
    // Resolved once for all formats; each file then picks its own spots from these rows.
    const std::vector<SheetRow> rows = resolveSheetRows(model, Globals::charDict);
    std::vector<FixedSheet> files;
    for (const SheetFormat format : sheetFormats) {
        // Steps through the spots one group at a time. The count is the size of the group itself,
        // not spotsPerSheet, as the spots need not divide evenly.
        for (std::size_t first = 0; first < model.spots().size(); first += spotsPerSheet(format))
            files.push_back(
                fixedSheet(rows, format, first, PdfFiles::groupOf(model.spots(), first, format).size()));
    }

    // Deletes itself with all its files at the end of the case.
    const QTemporaryDir folder;
    const auto drawAll = [&] {
        // The index is the file's name, so every round writes over the files of the round before.
        for (std::size_t index = 0; index < files.size(); ++index)
            draw(files[index], folder.filePath(QString::number(index)));
    };
    // One file fills the same caches as all of them, and an arena's take half a minute.
    warmUp([&] { draw(files.front(), folder.filePath("warm-up")); });
    for (auto _ : state)
        drawAll();
}

} // namespace

LUMIVANE_BENCHMARK(sheets, musical);
LUMIVANE_BENCHMARK(sheets_floor, musical);
// A repetition of these takes ten seconds and more, with little noise beside that.
LUMIVANE_BENCHMARK(sheets, arena)->Repetitions(3);
LUMIVANE_BENCHMARK(sheets_floor, arena)->Repetitions(3);
