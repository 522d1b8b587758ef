#pragma once

#include <QString>

/// What one spot does in one cue, in the texts of its columns. Each is cut or padded to a fixed number of
/// characters; all are empty unless the spot is active.
struct CueLine
{
    QString character;
    QString action;
    QString intensity;
    QString size;
    QString frame;
    QString time;
    QString location;
    QString notes; ///< With its label, even when the label is all there is.

    bool printsCue = false; ///< The cue belongs on every sheet that holds this spot.
    bool hasNotes = false;
};
