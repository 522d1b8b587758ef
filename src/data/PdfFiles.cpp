/*
 * Derives the folders and file names of a show's PDF files from its id, a version number and a
 * spot's position, keeping no state between calls. Paths nest: base folder, show folder, version
 * folder, sheet. Two functions go the other way: versionOfFolder() undoes versionFolder(), and
 * isExportedSheet() recognises the names that sheet() leads to, so each pair must change together.
 */
#include "data/PdfFiles.h"

#include "platform/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace PdfFiles {

QString OurPDFBaseDir()
{
    return Paths::inProgramFolder("VereRovPDFs");
}

QString OurPDFShowDirName(RowId showID)
{
    return "Show" + QString::number(showID);
}

QString OurPDFShowBaseDir(RowId showID)
{
    return OurPDFBaseDir() + u'/' + OurPDFShowDirName(showID);
}

QString versionFolder(RowId showID, qint64 version)
{
    return OurPDFShowBaseDir(showID) + "/V" + QString::number(version);
}

std::optional<qint64> versionOfFolder(const QString& name)
{
    bool isNumber = false;
    // A name without the V never reaches toLongLong(), so isNumber stays false; text that is no
    // number or overflows leaves it false too.
    const qint64 version = name.startsWith(u'V') ? name.mid(1).toLongLong(&isNumber) : 0;
    // "V03" or "V 3" is nobody's version, though it reads as one.
    if (!isNumber || "V" + QString::number(version) != name)
        return std::nullopt;
    return version;
}

QString unfinishedFolder(RowId showID)
{
    return OurPDFShowBaseDir(showID) + "/unfinished";
}

QString characterList(RowId showID)
{
    return OurPDFShowBaseDir(showID) + u'/' + OurPDFShowDirName(showID) + "_CharacterList.pdf";
}

QString sceneList(RowId showID)
{
    return OurPDFShowBaseDir(showID) + u'/' + OurPDFShowDirName(showID) + "_SceneList.pdf";
}

// For the export name "Gala" this accepts "Gala_Spot3_multi2_v7.pdf". The name is escaped, so that
// a dot or bracket in a title matches only itself.
bool isExportedSheet(const QString& fileName, const QString& exportName)
{
    // As sheet() names them, with the title for the id and without "Cues_".
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(exportName) + R"(_Spot-?\d+(_multi[2-4])?(_Cheat)?_v\d+\.pdf)"));
    return !exportName.isEmpty() && pattern.match(fileName).hasMatch();
}

std::span<const Spot> groupOf(std::span<const Spot> spots, std::size_t position, SheetFormat format)
{
    // With five spots on sheets of three, position 4 gives first = 4 - 1 = 3 and a last group of
    // two. The position must lie within the spots: past the end, the subtraction could wrap
    // around.
    const std::size_t size = spotsPerSheet(format);
    const std::size_t first = position - position % size;
    return spots.subspan(first, std::min(size, spots.size() - first));
}

QString sheet(RowId showID, qint64 version, std::span<const Spot> spots, std::size_t position,
              SheetFormat format)
{
    // For show 12, version 3 and spots numbered 1, 2, 5 and 7, position 3 on two-spot sheets gives
    // "Show12_Spot5_multi2_Cues_v3.pdf".
    QString name = OurPDFShowDirName(showID) + "_Spot"
                   + QString::number(groupOf(spots, position, format).front().SpotNum);
    if (format != SheetFormat::OneSpot)
        name += "_multi" + QString::number(spotsPerSheet(format));
    name += format == SheetFormat::CheatSheet ? "_Cheat_v" : "_Cues_v";
    return versionFolder(showID, version) + u'/' + name + QString::number(version) + ".pdf";
}

} // namespace PdfFiles
