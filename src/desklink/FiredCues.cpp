#include "desklink/FiredCues.h"

#include "platform/Text.h"

#include <QRegularExpression>

namespace {

QStringList mscCues(const QStringList& lines)
{
    enum Field { Device, Format, Command, Cue };

    QStringList cues;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u':');
        if (fields.size() > Cue && Text::same(fields[Command].trimmed(), u"Goto"))
            cues << fields[Cue].trimmed();
    }
    return cues;
}

QStringList oscCues(const QStringList& lines, const QString& cueList)
{
    // The list is part of the pattern on purpose: "[12]" follows two lists.
    const QRegularExpression fire("/eos/out/event/cue/" + cueList + R"(/(?<cue>\S+)/fire)");
    if (!fire.isValid())
        return {};

    QStringList cues;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch match = fire.match(line); match.hasMatch())
            cues << match.captured(u"cue");
    }
    return cues;
}

} // namespace

QStringList firedCues(const QStringList& lines, const xSC_Config& settings)
{
    if (settings.OSCProtocol == xSC_Config::Protocol::Msc)
        return mscCues(lines);
    return settings.ConsoleType == xSC_Config::Console::Eos ? oscCues(lines, settings.CueListID)
                                                            : QStringList();
}
