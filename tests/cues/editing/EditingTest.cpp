/*
 * Sets up model, editor and store for the editing tests, makes repeatable random edits and turns
 * records into text that can be compared. The editor works on the model and the store on both the
 * model and the editor's history, so the three are replaced together.
 */
#include "EditingTest.h"

#include "state/Globals.h"

void EditingTest::open(const ShowShape& shape)
{
    loadSampleShow(shape);
    reload();
}

void EditingTest::reload()
{
    // Taken down in reverse order of building, because the store and the editor refer to the model
    // that emplace destroys. Edits that were not stored are lost, and the undo history starts
    // empty.
    store.reset();
    editor.reset();
    model.emplace(Globals::CurrentShow->ID, db());
    editor.emplace(*model);
    store.emplace(*model, editor->history(), db());
}

void EditingTest::editAtRandom(std::mt19937& random, bool withMoves)
{
    // Plain remainders of mt19937 give the same run for a seed on every platform, which the
    // standard distributions do not promise. The limit must be above 0.
    const auto below = [&](std::size_t limit) { return int(random() % limit); };
    const auto anyColumn = [&] { return below(model->spotCount()); };

    const CanvasRow row = model->row(below(model->rowCount()));
    // A scene row has no details to edit, so adding a cue is all that can happen there.
    if (!row.isCue()) {
        editor->NewCue(row.id);
        return;
    }

    const ScreenId detail = row.detailId(anyColumn());
    const PressedIn place = below(2) ? PressedIn::Grid : PressedIn::LiveCell;
    const int number = 1 + below(900);
    // An accented letter and a quote would show up any fault in encoding or in the quoting of SQL.
    const QString text = QString("é'%1").arg(number);
    const auto edit = [&](DetailField field, auto member, const auto& value) {
        // Captures by value, as the lambda runs after the parameters of edit are gone. The record
        // is read only when the edit is made.
        return [=, this] {
            CueDetail edited = model->GetIDdict<CueDetail>(detail);
            edited.*member = value;
            editor->editDetail(field, edited);
        };
    };

    // The delete stands twice to balance the two entries that add a cue, which keeps the show from
    // growing steadily.
    std::vector<std::function<void()>> edits{
        [&] { editor->NewCue(row.id); },
        [&] { editor->copyCue(row.id); },
        [&] { editor->PasteCue(row.id); },
        [&] { editor->DeleteCue(row.id); },
        [&] { editor->DeleteCue(row.id); },
        [&] { editor->setCueNumber(row.id, text); },
        [&] { editor->k_CueOff(detail); },
        [&] { editor->k_CueContinue(detail, place); },
        [&] { editor->k_CueDel(detail, place); },
        [&] { editor->copyDetail(detail); },
        [&] { editor->pasteDetail(detail); },
        [&] {
            editor->mirrorDetail(detail, {below(2) == 0, true, below(2) == 0, below(2) == 0});
        },
        [&] {
            // Drawn in a statement of its own, because the order in which arguments are evaluated
            // is not fixed and a seed must give the same pair everywhere.
            const int first = anyColumn();
            editor->CopySpot(first, anyColumn());
        },
        edit(DetailField::Character, &CueDetail::CharID, number),
        edit(DetailField::Action, &CueDetail::Actions, text),
        edit(DetailField::Time, &CueDetail::Time, number),
        edit(DetailField::Frame, &CueDetail::SpotFrame, number),
        edit(DetailField::Size, &CueDetail::Size, text),
        edit(DetailField::Intensity, &CueDetail::Intensity, text),
        edit(DetailField::Location, &CueDetail::Location, text),
        edit(DetailField::Notes, &CueDetail::Notes, text),
    };
    if (withMoves) {
        edits.emplace_back([&] { editor->SwapCueRow(row.id, Direction::Up); });
        edits.emplace_back([&] { editor->SwapCueRow(row.id, Direction::Down); });
    }
    edits[below(edits.size())]();
}

// Leaves out the record's ids and its spot, so that details of different cues and columns can be
// compared. An example is "3|3|FOLLOW|80%|H+S|3|3|USC|Note c1 s1".
QString settingsOf(const CueDetail& detail)
{
    return QStringList{QString::number(qint64(detail.CueType)),
                       QString::number(detail.CharID),
                       detail.Actions,
                       detail.Intensity,
                       detail.Size,
                       QString::number(detail.Time),
                       QString::number(detail.SpotFrame),
                       detail.Location,
                       detail.Notes}
        .join('|');
}

QStringList contentOf(const CueModel& model)
{
    QStringList lines;
    for (const CanvasRow& row : model.rows()) {
        lines << (row.isCue() ? "Cue " + model.header(row).UserNumber : model.scene(row).Name);
        // Goes by the row's own count and not by the number of spots, so that surplus details are
        // included.
        for (int column = 0; column < row.detailCount; ++column) {
            const CueDetail& detail = model.detail(row, column);
            lines << QString("Spot %1 ").arg(detail.SpotID) + settingsOf(detail);
        }
    }
    return lines;
}
