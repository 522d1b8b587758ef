#pragma once

#include "cues/cells/CellButton.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CueEditor;
class Picture;

/// A live cell, laid over the painted one as a frameless child of the cue screen.
///
/// What is being typed reaches the record when its field loses the focus, on Return, before a button acts
/// and when the pop-up closes, so there is no way to discard it. Escape closes like close(); a pop-up that
/// has closed deletes itself.
class CellPopup : public QWidget
{
    Q_OBJECT

public:
    /// `corner` is in the parent's coordinates. The focus goes to the field nearest to `click`, which counts
    /// from the cell's corner.
    void open(QPoint corner, QPoint click);

signals:
    /// The record is up to date by now.
    void closed();

protected:
    CellPopup(CueEditor& editor, QSize size, QWidget* parent);

    /// Gives the record whatever has been typed since the last call.
    virtual void ReadControls() = 0;
    virtual void returnPressed() {}

    CueEditor& editor() const { return m_editor; }
    void setFace(const QColor& ground, const Picture& marker);

    /// Tab runs through the fields and buttons in the order they are added.
    void addField(QWidget& field);

    template <class Name, std::size_t count, class Action>
    void addButtons(const std::array<CellButton<Name>, count>& buttons, Action action)
    {
        for (const CellButton<Name>& button : buttons)
            addButton(button.box, button.caption, button.toolTip, std::bind_front(action, button.name));
    }

    /// Commits what has been typed, then runs the command inside attempt(). The command may show a dialog:
    /// should the pop-up be closed meanwhile, as by a jump of the desk, it lives on until the command ends.
    void act(const std::function<void()>& command);

    bool eventFilter(QObject* field, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addButton(const QRect& box, const QString& caption, const QString& toolTip,
                   std::function<void()> action);
    void commit();

    CueEditor& m_editor;
    QColor m_ground;
    const Picture* m_marker = nullptr;
    QWidgetList m_fields;
    QWidgetList m_buttons;
    QPointer<QWidget> m_focusBefore;
    bool m_isOpen = false;
    int m_runningCommands = 0;
};
