/*
 * Carries single records between memory and their tables, and holds the few rules that go beyond
 * plain storing. Each method hands its work to the matching table in Schema, and most reads pass
 * their result through take(), which tells the user about a missing row. Characters get a picture
 * before they are stored, and settings look up their row by name. The remaining methods prepare
 * copies and empty cue details in memory, and nothing they change reaches the database before an
 * update.
 */
#include "data/Records.h"

#include "data/PdfFiles.h"
#include "data/Schema.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Images.h"

namespace {

// Replaces the whole record even when nothing was found, so no field of an earlier row survives.
// The ID is then 0, and storing the record would insert a new row.
template <class Record>
bool take(Record& record, const std::optional<Record>& found, const char* notFound)
{
    record = found.value_or(Record());
    if (!found)
        Dialogs::tell(notFound);
    return found.has_value();
}

constexpr auto noSuchVersion = "Unable to find PDFList, setting a default";

} // namespace

bool Shows::ReadShowByID(RowId id, Database& db)
{
    return take(*this, Schema::shows.find(id, db), "Unable to find Show, setting a default");
}

void Shows::UpdateShowDB(Database& db)
{
    Schema::shows.store(*this, db);
}

void Shows::RemoveShowDB(Database& db) const
{
    Schema::shows.remove(ID, db);
}

// ID and CueCount are copied in either case. Until the caller sets the ID to 0, storing the copy
// rewrites the original's row.
Shows Shows::clone(bool resetVersion) const
{
    Shows show = *this;
    if (resetVersion) {
        show.CueVersion = 0;
        show.CueVersionDate.clear();
        show.CueVersionDesc.clear();
        show.SaveDate.clear();
    }
    return show;
}

bool Spot::ReadSpotByID(RowId id, Database& db)
{
    return take(*this, Schema::spots.find(id, db), "Unable to find Spot, setting a default");
}

void Spot::UpdateSpotDB(Database& db)
{
    Schema::spots.store(*this, db);
}

void Spot::RemoveSpotDB(Database& db) const
{
    Schema::spots.remove(ID, db);
}

bool Scenes::ReadSceneByID(RowId id, Database& db)
{
    return take(*this, Schema::scenes.find(id, db), "Unable to find Scene, setting a default");
}

void Scenes::UpdateSceneDB(Database& db)
{
    Schema::scenes.store(*this, db);
}

void Scenes::RemoveSceneDB(Database& db) const
{
    Schema::scenes.remove(ID, db);
}

bool Character::ReadCharacterByID(RowId id, Database& db)
{
    return take(*this, Schema::characters.find(id, db), "Unable to find Character, setting default");
}

void Character::UpdateCharacterDB(Database& db)
{
    // The placeholder is encoded once, at the first need, and reused after that. It also goes into
    // this record, not just into the row, so the caller sees the picture afterwards.
    if (Image.isEmpty()) {
        static const QByteArray placeholder = Png::encode(Globals::DummyPicture());
        Image = placeholder;
    }
    Schema::characters.store(*this, db);
}

void Character::RemoveCharacterDB(Database& db) const
{
    Schema::characters.remove(ID, db);
}

void CueHeader::UpdateCueHeaderDB(Database& db)
{
    Schema::cueHeaders.store(*this, db);
}

void CueHeader::RemoveCueHeaderDB(Database& db) const
{
    Schema::cueHeaders.remove(ID, db);
}

void CueDetail::UpdateCueDetailDB(Database& db)
{
    Schema::cueDetails.store(*this, db);
}

void CueDetail::RemoveCueDetailDB(Database& db) const
{
    Schema::cueDetails.remove(ID, db);
}

// With resetID the next store inserts a new row; without it the stored row is rewritten with the
// defaults. The screen id is cleared either way. The result differs from a newly constructed
// detail, which has empty texts and SpotFrame 0.
void CueDetail::SetDefault(RowId cueID, RowId sceneID, RowId showID, RowId spotID, bool resetID,
                           bool clearNotes)
{
    if (resetID)
        ID = 0;
    CueID = cueID;
    SceneID = sceneID;
    ShowID = showID;
    SpotID = spotID;
    SCID = 0;

    CueType = CueState::NotActive;
    CharID = 0;
    Intensity = Size = QStringLiteral("OFF");
    Time = timeOff;
    SpotFrame = 1;
    Location.clear();
    if (clearNotes)
        Notes.clear();
}

// The direction is from this detail into the target. CharID is taken over unchanged, so it still
// names the same character row.
void CueDetail::copy(CueDetail& target) const
{
    target.CueType = CueType;
    target.CharID = CharID;
    target.Actions = Actions;
    target.Intensity = Intensity;
    target.Size = Size;
    target.Time = Time;
    target.SpotFrame = SpotFrame;
    target.Location = Location;
    target.Notes = Notes;
}

LiveObjects::Properties CueDetail::idProperties() const
{
    return {{"ID", ID},         {"CueID", CueID},   {"SceneID", SceneID}, {"ShowID", ShowID},
            {"SpotID", SpotID}, {"CharID", CharID}, {"SCID", SCID}};
}

bool PDFLists::ReadPDFlistByID(RowId id, Database& db)
{
    return take(*this, Schema::pdfLists.find(id, db), noSuchVersion);
}

bool PDFLists::ReadPDFlistByVersion(RowId showID, qint64 version, Database& db)
{
    // The highest row id comes first and only the first row is taken: if rows 4 and 9 both hold
    // version 3, row 9 is read.
    constexpr auto clauses = "WHERE ShowID = ? AND CueVersion = ? ORDER BY PDFList_id DESC";
    return take(*this, Schema::pdfLists.selectFirst(db, clauses, showID, version), noSuchVersion);
}

void PDFLists::UpdatePDFListDB(Database& db)
{
    Schema::pdfLists.store(*this, db);
}

void PDFLists::RemovePDFListDB(Database& db) const
{
    Schema::pdfLists.remove(ID, db);
}

void PDFLists::RemovePDFListFolder() const
{
    // The folder follows from ShowID and CueVersion, so both must be filled in. The row stays;
    // RemovePDFListDB() deletes that.
    ExtendRoutines::DeleteEntireFolder(PdfFiles::versionFolder(ShowID, CueVersion), true, true);
}

bool Configs::ReadConfigByName(const QString& name, const QString& type, Database& db)
{
    *this = Schema::configs.selectFirst(db, "WHERE Name = ? AND Type = ?", name, type).value_or(Configs());
    // Stored rows have an ID other than 0, so 0 here means that no row has both this name and this
    // type.
    return ID != 0;
}

void Configs::UpdateConfigDB(Database& db)
{
    // The lookup and the store belong to one change, so that the ID found is still the right one
    // when the row is written.
    Schema::configs.change("saving", db, [&] {
        {
            // The type is left out because names are unique over all types. Whatever ID the record
            // had is replaced, so a caller may pass a fresh record, and an existing row takes on
            // the type given here. The inner block ends the query before the store begins.
            Statement row = db.query("SELECT id FROM Config WHERE Name = ?", Name);
            ID = row.next() ? row.integer(0) : 0;
        }
        Schema::configs.store(*this, db);
    });
}
