/*
 * Maps each record type to its table: which column holds which field, what the key is called, and
 * how problems are worded. The records load and store themselves through these objects, and the
 * same descriptions serve to create, extend and check a database file. The array of tables further
 * down is what bringUpToDate() and isComplete() walk through, so a table takes part in both only
 * when it is listed there. The quoted names are those in the files: a field can be renamed freely,
 * but a changed column name would be added as a new column beside the old one.
 */
#include "data/Schema.h"

#include <algorithm>
#include <array>

namespace Schema {

// A show's id also names its PDF folder. If ids were reused, a new show could come upon the files
// of a deleted one.
const Table<Shows> shows{
    {.name = "Shows",
     .key = "Shows_id",
     .neverReuseIds = true,
     .noun = "Show",
     .readProblem = "Problem reading Show/ID : "},
    {
        field<&Shows::Title>("Title"),
        field<&Shows::Venue>("Venue"),
        field<&Shows::LD>("LD"),
        field<&Shows::AssociateLD>("AssociateLD"),
        field<&Shows::AssistantLD>("AssistantLD"),
        field<&Shows::Location>("Location"),
        field<&Shows::ProductionLX>("ProductionLX"),
        field<&Shows::Producer>("Producer"),
        field<&Shows::Programmer>("Programmer"),
        field<&Shows::ImageSquare>("ImageSquare"),
        field<&Shows::ImageLandscape>("ImageLandscape"),
        field<&Shows::CueVersion>("CueVersion"),
        field<&Shows::SaveDate>("SaveDate"),
        field<&Shows::CueVersionDate>("CueVersionDate"),
        field<&Shows::CueVersionDesc>("CueVersionDesc"),
        field<&Shows::CueCount>("CueCount"),
    },
};

// The field Order is kept in the column OrderOpt, since ORDER is a reserved word in SQL.
const Table<Spot> spots{
    {.name = "Spots", .key = "Spots_id", .noun = "Spot", .readProblem = "Problem reading Spot/ID : "},
    {
        field<&Spot::Operator>("Operator"),
        field<&Spot::Location>("Location"),
        field<&Spot::Fixture>("Fixture"),
        field<&Spot::ColFrame1>("ColFrame1"),
        field<&Spot::ColFrame2>("ColFrame2"),
        field<&Spot::ColFrame3>("ColFrame3"),
        field<&Spot::ColFrame4>("ColFrame4"),
        field<&Spot::ColFrame5>("ColFrame5"),
        field<&Spot::ColFrame6>("ColFrame6"),
        field<&Spot::Email>("Email"),
        field<&Spot::ShowID>("ShowID"),
        field<&Spot::SpotNum>("SpotNum"),
        field<&Spot::Order>("OrderOpt"),
        field<&Spot::IFrostOpt>("IFrostOpt"),
        field<&Spot::Notes>("Notes"),
    },
};

// Cue headers and cue details refer to scenes by id, and removing a scene deletes only its own
// row. An id that is never given again keeps leftover cues from turning up in a new scene.
const Table<Scenes> scenes{
    {.name = "Scenes",
     .key = "Scene_id",
     .neverReuseIds = true,
     .noun = "Scene",
     .readProblem = "Problem reading Scene/ID : "},
    {
        field<&Scenes::Name>("Name"),
        field<&Scenes::Type>("Type"),
        field<&Scenes::ShowID>("ShowID"),
        field<&Scenes::Order>("SceneOrder"),
    },
};

// The picture is kept in the row itself as PNG bytes, so reading a character also loads its image.
const Table<Character> characters{
    {.name = "Characters",
     .key = "Character_id",
     .noun = "Character",
     .readProblem = "Problem reading Character/ID : "},
    {
        field<&Character::Name>("Name"),
        field<&Character::ShowID>("ShowID"),
        field<&Character::Image>("Image"),
        field<&Character::Actor>("Actor"),
        field<&Character::Info>("Info"),
    },
};

// A header has no show column; it belongs to a show through its scene. SCID is not listed, so it
// lasts only as long as the record in memory.
const Table<CueHeader> cueHeaders{
    {.name = "CueHeader",
     .key = "cueheader_id",
     .noun = "CueHeader",
     .readProblem = "Problem reading Cue header/ID : "},
    {
        field<&CueHeader::CueNumOrder>("CueNumOrder"),
        field<&CueHeader::Info>("Info"),
        field<&CueHeader::SceneID>("cueheader_sceneid"),
        field<&CueHeader::UserNumber>("UserNumber"),
    },
};

// Scene and show are stored here as well as the cue, which lets details be found by show without
// going through the headers. Code that moves a cue must therefore keep these ids in step. The
// field Actions lies in the column Action.
const Table<CueDetail> cueDetails{
    {.name = "CueDetail",
     .key = "Cuedetail_id",
     .noun = "CueDetail",
     .readProblem = "Problem reading Cue Detail/ID : "},
    {
        field<&CueDetail::CharID>("CharID"),
        field<&CueDetail::CueID>("CueID"),
        field<&CueDetail::SceneID>("SceneID"),
        field<&CueDetail::ShowID>("ShowID"),
        field<&CueDetail::SpotID>("SpotID"),
        field<&CueDetail::SpotFrame>("SpotFrame"),
        field<&CueDetail::Intensity>("Intensity"),
        field<&CueDetail::Size>("Size"),
        field<&CueDetail::Time>("Time"),
        field<&CueDetail::Actions>("Action"),
        field<&CueDetail::Location>("Location"),
        field<&CueDetail::Notes>("Notes"),
        field<&CueDetail::CueType>("CueType"),
    },
};

// Cueformat adds up the bits of the formats: one-spot sheets (1) and cheat sheets (8) give 9.
const Table<PDFLists> pdfLists{
    {.name = "PDFLists",
     .key = "PDFList_id",
     .noun = "PDFLists",
     .readProblem = "Problem reading PDFlist/ID : "},
    {
        field<&PDFLists::Description>("Description"),
        field<&PDFLists::ShowID>("ShowID"),
        field<&PDFLists::CueVersion>("CueVersion"),
        field<&PDFLists::Cueformat>("Cueformat"),
        field<&PDFLists::CueVersionDate>("CueVersionDate"),
    },
};

// One table serves all groups of settings, with every value as text. The table name, id and Name
// are also written out in the query of Configs::UpdateConfigDB(), and must match it.
const Table<Configs> configs{
    {.name = "Config", .key = "id", .noun = "Config", .readProblem = "Problem reading Config/ID : "},
    {
        field<&Configs::Type>("Type"),
        field<&Configs::Value>("Value"),
        field<&Configs::Name>("Name"),
    },
};

namespace {

// The count is fixed: a ninth table needs a 9 here as well. A count larger than the list would
// leave a null pointer, which the loops below would follow.
const std::array<const TableShape*, 8> tables{&shows,      &spots,      &scenes,   &characters,
                                              &cueHeaders, &cueDetails, &pdfLists, &configs};

} // namespace

void bringUpToDate(Database& db)
{
    // An error on the way leaves the function before the commit, so a file is never left half
    // upgraded.
    Transaction upgrade(db);
    for (const TableShape* table : tables)
        table->bringUpToDate(db);

    // Indexes come after the tables because they need their columns to exist. IF NOT EXISTS goes
    // by the index's name alone, so changing the columns under an old name does nothing to files
    // that already have it. The unique index cannot be built when two rows of Config share a name;
    // the whole upgrade then fails.
    for (const char* index : {
             "CREATE UNIQUE INDEX IF NOT EXISTS idx_config ON Config (Name)",
             "CREATE INDEX IF NOT EXISTS idx_spots_show ON Spots (ShowID)",
             "CREATE INDEX IF NOT EXISTS idx_scenes_show ON Scenes (ShowID)",
             "CREATE INDEX IF NOT EXISTS idx_characters_show ON Characters (ShowID)",
             "CREATE INDEX IF NOT EXISTS idx_pdflists_show ON PDFLists (ShowID)",
             "CREATE INDEX IF NOT EXISTS idx_cueheader_scene ON CueHeader (cueheader_sceneid)",
             "CREATE INDEX IF NOT EXISTS idx_cuedetail_cue ON CueDetail (CueID)",
             "CREATE INDEX IF NOT EXISTS idx_cuedetail_show ON CueDetail (ShowID)",
         })
        db.execute(index);
    upgrade.commit();
}

bool isComplete(Database& db)
{
    // Stops at the first table that lacks something. Indexes are not asked about, so a file
    // without them can still count as complete.
    return std::ranges::all_of(tables, [&](const TableShape* table) { return table->isComplete(db); });
}

} // namespace Schema
