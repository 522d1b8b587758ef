#pragma once

#include "data/Records.h"

#include <array>
#include <optional>
#include <span>

enum class SheetFormat { OneSpot, TwoSpots, ThreeSpots, CheatSheet };

inline constexpr std::array sheetFormats{SheetFormat::OneSpot, SheetFormat::TwoSpots, SheetFormat::ThreeSpots,
                                         SheetFormat::CheatSheet};

/// The format's bit in PDFLists::Cueformat.
constexpr qint64 formatBit(SheetFormat format)
{
    return qint64(1) << int(format);
}

constexpr std::size_t spotsPerSheet(SheetFormat format)
{
    return std::size_t(format) + 1;
}

/// Where a show's PDF files lie and what they are called. Writer, viewer, mailer and export find each
/// other's files by these names alone.
namespace PdfFiles {

/// "VereRovPDFs" in the program's folder.
QString OurPDFBaseDir();
/// "Show12": the name of the show's folder, and how the name of each of its files begins.
QString OurPDFShowDirName(RowId showID);
QString OurPDFShowBaseDir(RowId showID);
QString versionFolder(RowId showID, qint64 version);
/// The version whose folder versionFolder() gives this name; none for any other name.
std::optional<qint64> versionOfFolder(const QString& name);
/// Where the sheets of a new version are written until it is recorded. Nothing takes it for a version.
QString unfinishedFolder(RowId showID);

QString characterList(RowId showID);
QString sceneList(RowId showID);

/// Whether an export that names its copies after `exportName` writes a sheet of this name, of any version
/// and format.
bool isExportedSheet(const QString& fileName, const QString& exportName);

/// The spots that share a sheet with the one at `position`. Groups are cut by position, whatever gaps
/// the spots' numbers have.
std::span<const Spot> groupOf(std::span<const Spot> spots, std::size_t position, SheetFormat format);

/// The path of the sheet that holds the spot at `position`. It is named after its group's first spot.
QString sheet(RowId showID, qint64 version, std::span<const Spot> spots, std::size_t position,
              SheetFormat format);

} // namespace PdfFiles
