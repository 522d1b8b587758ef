#include "pdf/jobs/SheetRows.h"

#include "cues/model/CueModel.h"
#include "platform/Text.h"
#include "state/CharacterNames.h"

#include <QSet>

namespace {

QString timeText(qint64 seconds)
{
    if (seconds == CueDetail::timeOff)
        return QStringLiteral("OFF");
    if (seconds == CueDetail::timeOn)
        return QStringLiteral("ON");
    return QString::number(seconds) + u's';
}

// The lines of a large show repeat a few texts: one copy of each keeps them from taking more room than the
// rest of the show. Notes are the exception, and keep their own copies.
class SharedTexts
{
public:
    void share(CueLine& line)
    {
        for (QString* text : {&line.character, &line.action, &line.intensity, &line.size, &line.frame,
                              &line.time, &line.location})
            *text = *m_texts.insert(*text);
        if (!line.hasNotes) {
            line.notes = *m_texts.insert(line.notes);
            return;
        }
        // On its left-aligned line the blanks that pad a note show nothing, and would take most of its room.
        qsizetype length = line.notes.size();
        while (length > 0 && line.notes[length - 1] == u' ')
            --length;
        line.notes = QString(line.notes.constData(), length);
    }

private:
    QSet<QString> m_texts;
};

} // namespace

std::vector<SheetRow> resolveSheetRows(const CueModel& model, const CharacterNames& characters)
{
    std::vector<SheetRow> rows;
    rows.reserve(model.rows().size());
    SharedTexts shared;
    for (const CanvasRow& row : model.rows()) {
        if (!row.isCue()) {
            rows.emplace_back(model.scene(row));
            continue;
        }

        // Padded but never cut: what is left of a number is the number of another cue.
        SheetCue cue{.label = model.header(row).UserNumber.leftJustified(4)};
        cue.lines.reserve(model.spots().size());
        for (int column = 0; column < model.spotCount(); ++column)
            shared.share(cue.lines.emplace_back(CreatePDFCueLine(model.detail(row, column), characters)));
        rows.emplace_back(std::move(cue));
    }
    return rows;
}

CueLine CreatePDFCueLine(const CueDetail& detail, const CharacterNames& characters)
{
    // A state that has no name here gets an empty line, so that its cue does not go unnoticed.
    if (detail.CueType != CueState::Active)
        return {.printsCue =
                    detail.CueType != CueState::NotActive && detail.CueType != CueState::Continuation};

    using Globals::StringSized;
    return {.character = StringSized(characters.name(detail.CharID), 30),
            .action = StringSized(detail.Actions.isEmpty() ? QStringLiteral("OFF") : detail.Actions, 16),
            .intensity = StringSized(detail.Intensity, 4),
            .size = StringSized(detail.Size, 5),
            .frame = StringSized(QString::number(detail.SpotFrame), 1),
            .time = StringSized(timeText(detail.Time), 4),
            .location = StringSized(detail.Location, 20),
            .notes = "Notes: " + StringSized(detail.Notes, 100),
            .printsCue = true,
            .hasNotes = !detail.Notes.isEmpty()};
}
