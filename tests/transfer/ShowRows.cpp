/*
 * Turns database rows into lines of text that tests can compare and print. append does the work
 * for both functions: allRows gives it whole tables, for comparing the database before and after a
 * command, and rowsOfShow gives it queries that put names in place of ids, for comparing two
 * shows.
 */
#include "ShowRows.h"

#include "platform/Database.h"

#include <QCryptographicHash>

namespace {

void append(QStringList& lines, Statement rows)
{
    while (rows.next()) {
        QStringList values;
        for (int column = 0; column < rows.columnCount(); ++column) {
            const QByteArray value = rows.bytes(column);
            // Values of 80 bytes or more are replaced by the 32 hex digits of their MD5 hash. An
            // image of 3000 bytes then still shows any difference, but a failed comparison stays
            // readable.
            values << (value.size() < 80 ? value
                                         : QCryptographicHash::hash(value, QCryptographicHash::Md5).toHex());
        }
        lines << values.join(u'|');
    }
}

} // namespace

QStringList allRows(Database& db)
{
    QStringList lines;
    // The table's name becomes the first value of each line, so equal rows of two tables can be
    // told apart.
    for (const std::string table :
         {"Shows", "Spots", "Scenes", "Characters", "PDFLists", "CueHeader", "CueDetail"})
        append(lines, db.query("SELECT '" + table + "', * FROM " + table));
    return lines;
}

QStringList rowsOfShow(RowId showID, Database& db)
{
    QStringList lines;
    // Title, version and dates are left out because a copy or an import changes them. The left
    // joins accept only rows of the same show: a reference into another show gives an empty name,
    // and the lines then differ.
    for (const char* sql : {
             "SELECT Venue, Location, LD, ImageSquare, ImageLandscape, CueCount"
             " FROM Shows WHERE Shows_id = ?",
             "SELECT SpotNum, Operator, Fixture, ColFrame6, Email FROM Spots WHERE ShowID = ? ORDER BY 1",
             "SELECT SceneOrder, Name, Type FROM Scenes WHERE ShowID = ? ORDER BY 1",
             "SELECT Name, Actor, Image FROM Characters WHERE ShowID = ? ORDER BY 1",
             "SELECT CueVersion, Description FROM PDFLists WHERE ShowID = ? ORDER BY 1, PDFList_id",
             "SELECT s.Name, CueNumOrder, UserNumber, ds.Name, p.Operator, c.Name, CueType, [Action], d.Notes"
             " FROM Scenes s JOIN CueHeader ON cueheader_sceneid = s.Scene_id"
             " LEFT JOIN CueDetail d ON CueID = cueheader_id AND d.ShowID = s.ShowID"
             " LEFT JOIN Scenes ds ON ds.Scene_id = d.SceneID AND ds.ShowID = s.ShowID"
             " LEFT JOIN Spots p ON Spots_id = SpotID AND p.ShowID = s.ShowID"
             " LEFT JOIN Characters c ON Character_id = CharID AND c.ShowID = s.ShowID"
             " WHERE s.ShowID = ? ORDER BY s.SceneOrder, CueNumOrder, Cuedetail_id",
         })
        append(lines, db.query(sql, showID));
    return lines;
}
