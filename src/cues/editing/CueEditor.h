#pragma once

#include "cues/editing/UndoHistory.h"

/// The part of a cue detail that the user has just changed, after which its undo entry is named.
enum class DetailField { Character, Action, Time, Frame, Size, Intensity, Location, Notes };

/// A detail that stops being active keeps its settings when the grid's button was pressed. In the live cell
/// it loses all but its action and its notes.
enum class PressedIn { Grid, LiveCell };

enum class Direction { Up = -1, Down = 1 };

/// Every change to the cues on screen. Each one records its undo entry, sets Globals::Cueschanged and emits
/// changed(); nothing reaches the database before the store. Whatever is refused, it tells the user itself.
class CueEditor : public QObject
{
    Q_OBJECT

public:
    explicit CueEditor(CueModel& model);

    const CueModel& model() const { return m_model; }
    UndoHistory& history() { return m_history; }

    // Cue rows

    /// Adds an empty cue under the row of that scene or cue; false when it could not be made.
    bool NewCue(ScreenId afterId);
    /// Remembers the cue itself: a paste takes the settings that it has by then.
    void copyCue(ScreenId header) { CopySCID_AllCue = header; }
    /// Adds a cue with the remembered cue's settings under that row; false when no cue was added.
    bool PasteCue(ScreenId afterId);
    void DeleteCue(ScreenId header);
    /// Moves a cue past its neighbour in the scene and gives its new row; none at the edge of the scene.
    /// A move cannot be undone.
    std::optional<int> SwapCueRow(ScreenId header, Direction direction);

    /// The number is kept without outer blanks. Nothing happens when it is the one that the cue has.
    void setCueNumber(ScreenId header, const QString& number);

    // Cue details

    /// Gives the detail with the screen id of `edited` all its nine settings, as one undo entry.
    /// Nothing happens when it has them already.
    void editDetail(DetailField field, const CueDetail& edited);

    /// The "O", "F" and "X" buttons.
    void k_CueOff(ScreenId detail);
    void k_CueContinue(ScreenId detail, PressedIn place);
    void k_CueDel(ScreenId detail, PressedIn place);

    void copyDetail(ScreenId detail) { CopySCID_VereRov = detail; }
    /// False when nothing is remembered, or when its cue has been deleted since.
    bool pasteDetail(ScreenId detail);
    /// Copies a detail to the ticked columns of its cue, with one undo entry for each.
    void mirrorDetail(ScreenId detail, const std::vector<bool>& ticked);

    /// Exchanges two columns, counted from 0, in every cue. Does nothing unless they are two of the show's.
    void CopySpot(int columnA, int columnB);

signals:
    /// Records or rows have changed, by an edit or by an undo.
    void changed();
    /// The screen and the model no longer agree. The user has been told, and the screen should close.
    void outOfStep();

private:
    std::optional<CanvasRow> addCue(const QString& Info, ScreenId afterId);
    void leaveActive(const QString& Info, ScreenId detail, CueState state, PressedIn place);
    bool CopyCues(const QString& Info, ScreenId source, const std::vector<ScreenId>& targets);
    /// Records the detail's settings for undo, and hands it out to be changed.
    CueDetail& aboutToChange(const QString& Info, ScreenId detail);
    void markChanged();

    CueModel& m_model;
    UndoHistory m_history;
    ScreenId CopySCID_AllCue = 0;
    ScreenId CopySCID_VereRov = 0;
};
