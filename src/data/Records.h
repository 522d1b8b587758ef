#pragma once

#include "platform/LiveObjects.h"

#include <QByteArray>
#include <QString>

class Database;

// One plain value for each row of each table. They all work alike:
//
// - `ID` is the row id, and 0 until the record is stored.
// - Read...() fills the record from its row. When there is no such row it says so, leaves a new record
//   and gives false; when the query fails it throws a Problem.
// - Update...() inserts a new record, which takes its row id, or rewrites a stored one. Remove...() deletes
//   the row and nothing else. Both join an open Transaction or make their own, and throw a WriteProblem.
// - Pictures are PNG bytes, empty for none. Time stamps are those of Text::timeStamp().

using RowId = qint64;

/// A production.
struct Shows : Counted<Shows>
{
    static constexpr auto className = "Shows";

    RowId ID = 0;
    QString Title;
    QString Venue;
    QString Location;
    QString Producer;
    QString LD;
    QString AssociateLD;
    QString AssistantLD;
    QString Programmer;
    QString ProductionLX;
    QByteArray ImageSquare;
    QByteArray ImageLandscape;
    qint64 CueVersion = 0; ///< The newest version of the cue sheets; 0 before the first.
    QString CueVersionDate;
    QString CueVersionDesc;
    QString SaveDate; ///< Of the last store of the cues; empty before the first.
    qint64 CueCount = 0;

    [[nodiscard]] bool ReadShowByID(RowId id, Database& db);
    void UpdateShowDB(Database& db);
    void RemoveShowDB(Database& db) const;

    /// With `resetVersion` the copy has never been stored or printed.
    Shows clone(bool resetVersion) const;

    LiveObjects::Properties idProperties() const { return {{"ID", ID}}; }
    bool operator==(const Shows&) const = default;
};

/// A follow spot of a show.
struct Spot : Counted<Spot>
{
    static constexpr auto className = "Spot";

    RowId ID = 0;
    RowId ShowID = 0;
    qint64 SpotNum = 0;
    QString Operator;
    QString Fixture;
    QString Location;
    QString ColFrame1;
    QString ColFrame2;
    QString ColFrame3;
    QString ColFrame4;
    QString ColFrame5;
    QString ColFrame6;
    QString Email;
    qint64 Order = 0;     ///< A code of the list Orders.
    qint64 IFrostOpt = 0; ///< A code of the list IFrosts.
    QString Notes;

    /// The six colour frames, for whatever treats them alike.
    static constexpr QString Spot::*colourFrames[]{&Spot::ColFrame1, &Spot::ColFrame2, &Spot::ColFrame3,
                                                   &Spot::ColFrame4, &Spot::ColFrame5, &Spot::ColFrame6};

    [[nodiscard]] bool ReadSpotByID(RowId id, Database& db);
    void UpdateSpotDB(Database& db);
    void RemoveSpotDB(Database& db) const;

    LiveObjects::Properties idProperties() const { return {{"ID", ID}, {"ShowID", ShowID}}; }
    bool operator==(const Spot&) const = default;
};

/// A scene of a show.
struct Scenes : Counted<Scenes>
{
    static constexpr auto className = "Scenes";

    RowId ID = 0;
    RowId ShowID = 0;
    QString Name;
    qint64 Type = 0; ///< A code of the list SceneTypes.
    qint64 Order = 0;

    [[nodiscard]] bool ReadSceneByID(RowId id, Database& db);
    void UpdateSceneDB(Database& db);
    void RemoveSceneDB(Database& db) const;

    LiveObjects::Properties idProperties() const { return {{"ID", ID}, {"ShowID", ShowID}}; }
    bool operator==(const Scenes&) const = default;
};

/// Somebody on stage whom a spot can pick up.
struct Character : Counted<Character>
{
    static constexpr auto className = "Character";

    RowId ID = 0;
    RowId ShowID = 0;
    QString Name;
    QString Actor;
    QString Info;
    QByteArray Image; ///< A character without a picture is given the grey placeholder when it is stored.

    [[nodiscard]] bool ReadCharacterByID(RowId id, Database& db);
    void UpdateCharacterDB(Database& db);
    void RemoveCharacterDB(Database& db) const;

    LiveObjects::Properties idProperties() const { return {{"ID", ID}, {"ShowID", ShowID}}; }
    bool operator==(const Character&) const = default;
};

/// A cue of a scene.
struct CueHeader : Counted<CueHeader>
{
    static constexpr auto className = "CueHeader";

    RowId ID = 0;
    RowId SceneID = 0;
    qint64 CueNumOrder = 0;
    QString UserNumber = QStringLiteral("-"); ///< The cue's number as the user or the desk writes it.
    QString Info;
    int SCID = 0; ///< The cue screen's id for it; never stored.

    void UpdateCueHeaderDB(Database& db);
    void RemoveCueHeaderDB(Database& db) const;

    LiveObjects::Properties idProperties() const
    {
        return {{"ID", ID}, {"SceneID", SceneID}, {"SCID", SCID}};
    }
    bool operator==(const CueHeader&) const = default;
};

/// Stored as its number. A file may hold other numbers, which are kept.
enum class CueState : qint64 { NotActive = 0, Active = 3, Continuation = 6 };

/// What one spot does in one cue.
struct CueDetail : Counted<CueDetail>
{
    static constexpr auto className = "CueDetail";
    static constexpr qint64 timeOff = 0;
    static constexpr qint64 timeOn = 999;

    RowId ID = 0;
    RowId CueID = 0;
    RowId SceneID = 0;
    RowId ShowID = 0;
    RowId SpotID = 0;
    int SCID = 0; ///< The cue screen's id for it; never stored.

    CueState CueType = CueState::NotActive;
    RowId CharID = 0; ///< 0 for nobody.
    QString Actions;
    QString Intensity;
    QString Size;
    qint64 Time = 0; ///< Whole seconds, or timeOff or timeOn.
    qint64 SpotFrame = 0;
    QString Location;
    QString Notes;

    void UpdateCueDetailDB(Database& db);
    void RemoveCueDetailDB(Database& db) const;

    /// Makes this the empty detail of that cue and spot. `Actions` stays as it is.
    void SetDefault(RowId cueID, RowId sceneID, RowId showID, RowId spotID, bool resetID, bool clearNotes);

    /// Gives `target` the nine settings. It keeps its ids, and so its place in the grid.
    void copy(CueDetail& target) const;

    LiveObjects::Properties idProperties() const;
    bool operator==(const CueDetail&) const = default;
};

/// A numbered version of a show's cue sheets.
struct PDFLists : Counted<PDFLists>
{
    static constexpr auto className = "PDFLists";

    RowId ID = 0;
    RowId ShowID = 0;
    qint64 CueVersion = 0;
    QString CueVersionDate;
    QString Description;
    qint64 Cueformat = 0; ///< The formats that were made, as a set of formatBit().

    [[nodiscard]] bool ReadPDFlistByID(RowId id, Database& db);
    /// Of two rows with that version, the newer.
    [[nodiscard]] bool ReadPDFlistByVersion(RowId showID, qint64 version, Database& db);
    void UpdatePDFListDB(Database& db);
    void RemovePDFListDB(Database& db) const;

    /// Deletes the version's folder with its files, as far as that can be done.
    void RemovePDFListFolder() const;

    LiveObjects::Properties idProperties() const { return {{"ID", ID}, {"ShowID", ShowID}}; }
    bool operator==(const PDFLists&) const = default;
};

/// A setting. Its `Name` is unique over all types, and is what an update finds its row by.
struct Configs : Counted<Configs>
{
    static constexpr auto className = "Configs";

    RowId ID = 0;
    QString Type;
    QString Name;
    QString Value;

    /// A missing setting is nothing to tell the user: it only gives false and an empty record.
    bool ReadConfigByName(const QString& name, const QString& type, Database& db);
    void UpdateConfigDB(Database& db);

    LiveObjects::Properties idProperties() const { return {{"ID", ID}}; }
    bool operator==(const Configs&) const = default;
};
