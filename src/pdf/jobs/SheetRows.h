#pragma once

#include "data/Records.h"
#include "pdf/writers/CueLine.h"

#include <variant>
#include <vector>

class CharacterNames;
class CueModel;

struct SheetCue
{
    QString label;
    std::vector<CueLine> lines; ///< One for each spot of the show.
};

using SheetRow = std::variant<Scenes, SheetCue>;

/// The rows of the cue screen, stored or not, as the sheets print them. Texts that recur share one copy, and
/// notes come without the blanks that pad them.
std::vector<SheetRow> resolveSheetRows(const CueModel& model, const CharacterNames& characters);

CueLine CreatePDFCueLine(const CueDetail& detail, const CharacterNames& characters);
