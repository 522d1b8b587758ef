#pragma once

#include <QStringList>

/// Names whose positions are the codes that records store.
struct ValueList
{
    QStringList names;

    bool has(qint64 code) const { return code >= 0 && code < names.size(); }
    /// Empty for a code outside the list.
    QString name(qint64 code) const { return has(code) ? names[code] : QString(); }
};

namespace Globals {

extern const ValueList SceneTypes;

namespace spotdict {

extern const ValueList Orders;
extern const ValueList IFrosts;

// These only offer choices: a cue detail keeps the text that was chosen or typed.
extern const ValueList Sizes;
extern const ValueList Intensities;
extern const ValueList Times;
extern const ValueList Actions;

} // namespace spotdict
} // namespace Globals
