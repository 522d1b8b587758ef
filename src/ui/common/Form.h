#pragma once

#include "platform/Appearance.h"

#include <QWidget>

#include <functional>
#include <utility>

class ComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextArea;

struct TextStyle
{
    int size = Appearance::defaultTextSize;
    Qt::Alignment align = Qt::AlignLeft; ///< Centred in the height unless this says otherwise.
    bool bold = false;
    bool underline = false;
    bool multiline = false;
};

/// Lays controls out on a widget at the places of a drawn design. The keyboard focus runs through them in
/// the order they are added, and a box that is too narrow for its caption is widened.
class Form
{
public:
    /// For a widget that has its designed size now.
    explicit Form(QWidget& parent);
    /// `area` is where the design has that widget, so that the controls on a tab page or in a group box
    /// can be given in the window's coordinates.
    Form(QWidget& parent, const QRect& area);

    template <class Control, class... Arguments>
    Control* add(const QRect& box, Arguments&&... arguments)
    {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        place(*control, box);
        return control;
    }

    /// Its text is never read as markup.
    QLabel* label(const QString& text, const QRect& box, const TextStyle& style = {});
    /// `action` runs inside attempt().
    QPushButton* button(const QString& caption, const QRect& box, std::function<void()> action);
    QCheckBox* checkBox(const QString& caption, const QRect& box);
    QRadioButton* radioButton(const QString& caption, const QRect& box);
    /// A limit of 0 is none.
    QLineEdit* textField(const QRect& box, int limit = 0);
    TextArea* textArea(const QRect& box, int limit = 0);
    ComboBox* popupMenu(const QRect& box, const QStringList& entries);
    /// A line along the middle of the box's longer side.
    QWidget* separator(const QRect& box);

    /// From now on the control keeps its present distance from these edges of the parent: it stretches
    /// between two opposite ones, and keeps its size otherwise.
    template <class Control>
    Control* anchor(Control* control, Qt::Edges edges)
    {
        follow(*control, edges);
        return control;
    }

    static constexpr Qt::Edges allEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

private:
    void place(QWidget& control, const QRect& box);
    void follow(QWidget& control, Qt::Edges edges);

    QWidget& m_parent;
    QRect m_area;
};

/// Widens a control whose caption has outgrown it, away from the side that it is aligned to.
void widenToFit(QWidget& control, Qt::Alignment align = Qt::AlignLeft);

namespace Globals {

/// Exchanges the places of a dialog's two buttons, keeping the outer edges of the pair. Anchor them
/// afterwards.
void SwapButtons_OK_Cancel(QWidget& ok, QWidget& cancel);

} // namespace Globals
