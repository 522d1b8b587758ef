/*
 * Sets up a show that looks printed without running the print job: the constructor loads it,
 * renumbers its spots in the database and writes small files under the sheet names that pdf()
 * turns into paths. The other two helpers change only database rows.
 */
#include "PrintedShowTest.h"

#include "data/Finders.h"
#include "platform/Paths.h"
#include "state/Globals.h"

PrintedShowTest::PrintedShowTest()
{
    Shows& show = loadSampleShow({.spots = 5, .cues = 0, .title = "Hamlet"});
    show.CueVersion = 7;
    show.CueVersionDesc = "Dress <b>rehearsal";
    // Spots 3, 4 and 5 become 5, 6 and 7, so from here a spot's number is not its position.
    db().execute("UPDATE Spots SET SpotNum = SpotNum + 2 WHERE SpotNum > 2");

    // The explicit length of 11 keeps the zero byte and the one after it; the appended name makes
    // each file's content differ.
    for (const QString name :
         {"Spot1_Cues_v7", "Spot2_Cues_v7", "Spot5_Cues_v7", "Spot6_Cues_v7", "Spot7_Cues_v7",
          "Spot1_multi2_Cues_v7", "Spot5_multi2_Cues_v7", "Spot7_multi2_Cues_v7", "Spot1_multi4_Cheat_v7",
          "Spot7_multi4_Cheat_v7", "CharacterList", "SceneList"})
        writeFile(pdf(name), QByteArray("%PDF\r\n.\r\n\0\xff", 11) + name.toUtf8());
}

RowId PrintedShowTest::storeVersion(qint64 formats)
{
    PDFLists version{.ShowID = Globals::CurrentShow->ID, .CueVersion = 7, .Cueformat = formats};
    version.UpdatePDFListDB(db());
    return version.ID;
}

// In the database only: the cue screen's list of spots may be out of date.
void PrintedShowTest::setAddresses(const QStringList& addresses)
{
    std::vector<Spot> spots = Globals::GetSpotsCommon(Globals::CurrentShow->ID, db());
    for (qsizetype position = 0; position < addresses.size(); ++position) {
        spots[position].Email = addresses[position];
        spots[position].UpdateSpotDB(db());
    }
}

QString PrintedShowTest::pdf(const QString& name)
{
    const QString folder = name.endsWith("List") ? "VereRovPDFs/Show1/" : "VereRovPDFs/Show1/V7/";
    return Paths::inProgramFolder(folder + "Show1_" + name + ".pdf");
}
