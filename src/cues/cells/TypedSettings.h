#pragma once

#include "cues/editing/CueEditor.h"

#include <QRect>

/// A setting of a cue detail that the user types: its control, and the way between record and text.
struct TypedSetting
{
    DetailField field;
    const char* name;
    QRect box;
    int textSize = 14;
    QStringList choices; ///< With none, the control is a plain text field.
    int limit = 0;
    QString toolTip;
    QString placeholder; ///< Stands in the field as real text while the setting is empty.

    QString (*toText)(const CueDetail& detail);
    void (*fromText)(CueDetail& detail, const QString& text);

    QString shownFor(const CueDetail& detail) const;
    void read(const QString& typed, CueDetail& detail) const;
};

/// In the order of the Tab key.
const std::vector<TypedSetting>& typedSettings();
