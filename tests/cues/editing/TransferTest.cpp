/*
 * Runs copy, backup, export, import and the deletion of a spot over a show whose rows were
 * imported, edited and stored first. The grids are compared by names and settings, as each copy
 * has ids of its own.
 */
#include "EditingTest.h"
#include "state/Globals.h"
#include "transfer/Backup.h"
#include "transfer/CueListWriter.h"
#include "transfer/ProcessFullShow.h"
#include "transfer/ShowFiles.h"

namespace {

// Whole-show runs over a show that has been through the cue screen's editing.
class EditedShow : public EditingTest
{
protected:
    EditedShow()
    {
        open({.spots = 4, .cues = 12});
        // Imported cues are stored with the first spot's detail only.
        CueListWriter desk(model->spots().front(), db());
        desk.write({DeskEntry::Kind::Cue, "100"});
        desk.commit();
        // Loads the imported cue, for which the model fills the columns that have no stored
        // detail. The edits below then work on stored and filled details alike.
        reload();

        // Each step counts rows as the steps before it left them: the paste after row 1 moves the
        // later rows down by one.
        editor->CopySpot(0, 2);
        editor->mirrorDetail(model->row(2).detailId(1), {true, false, true, false});
        editor->CopySpot(1, 3);
        editor->copyCue(idAt(3));
        editor->PasteCue(idAt(1));
        editor->SwapCueRow(idAt(4), Direction::Up);
        editor->DeleteCue(idAt(5));
        store->SaveCues();
    }

    // What the grid of that show shows, without ids: a list of cells for each row.
    static QList<QStringList> gridOf(const Shows& show)
    {
        const CueModel grid(show.ID, db());
        const CharacterNames names(Globals::CurrentCharacters);
        QList<QStringList> rows;
        for (const CanvasRow& row : grid.rows()) {
            QStringList cells{row.isCue() ? grid.header(row).UserNumber : grid.scene(row).Name};
            for (int column = 0; column < row.detailCount; ++column) {
                CueDetail detail = grid.detail(row, column);
                // Reads the character's id and clears it in this copy of the detail, so that the
                // name stands for it and settingsOf adds a 0 for every show.
                const QString name = names.name(std::exchange(detail.CharID, 0));
                cells << grid.spots().at(column).Operator + name + settingsOf(detail);
            }
            rows << cells;
        }
        return rows;
    }
};

TEST_F(EditedShow, CopyBackupAndImportShowTheStoredGridAlsoWhenTheSourceIsGone)
{
    const Shows source = *Globals::CurrentShow;
    // Taken before the next edit, and before the check of Cueschanged, since loading a grid clears
    // that flag.
    const QList<QStringList> stored = gridOf(source);
    editor->CopySpot(0, 1); // Not stored, and so no part of a copy.

    exportShow(source, scratch("show"));
    const Shows copies[]{ProcessFullShow::copy(source, db(), db()), BackupShow(source, db()),
                         importShow(scratch("show"))};
    EXPECT_TRUE(Globals::Cueschanged);

    // Gone before the comparison, so a copy that still leaned on the source's rows would no longer
    // match.
    ProcessFullShow::deleteShow(source, db());
    for (const Shows& copy : copies)
        EXPECT_EQ(gridOf(copy), stored) << qPrintable(copy.Title);
}

TEST_F(EditedShow, DeletedSpotTakesItsColumnAndNoOther)
{
    const std::vector<Spot> spots = model->spots();
    QList<QStringList> expected = gridOf(*Globals::CurrentShow);

    // The higher column goes first, so removing it does not shift column 0 and both numbers still
    // fit the spots read at the start.
    for (const int column : {2, 0}) {
        for (QStringList& row : expected) {
            // Scene rows have only their name. In a cue row the name comes first, so column 2 is
            // cell 3.
            if (row.size() > 1)
                row.removeAt(1 + column);
        }
        ProcessFullShow::deleteSpot(spots[column], db());
        EXPECT_EQ(gridOf(*Globals::CurrentShow), expected);
    }
}

} // namespace
