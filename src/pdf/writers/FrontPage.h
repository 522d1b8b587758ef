#pragma once

#include "data/Records.h"
#include "platform/PDFTable.h"

#include <span>

/// The first page of a cue sheet, which presents the show, the sheet's spots and the creative team.
struct FrontPage
{
    static constexpr int pictureHeight = 290;

    const Shows& show;
    std::span<const Spot> spots;
    std::size_t positions = 1; ///< The spots that the sheet has room for.
    qreal width = 0;
    QImage picture;
    QString versionLine;

    PDFTable table() const;
};
