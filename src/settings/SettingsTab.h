#pragma once

#include <QWidget>

class Form;
class QButtonGroup;
class QComboBox;

/// A page of the settings window. It shows the settings as they are when it is made.
class SettingsTab : public QWidget
{
public:
    /// Does what "Save" means on this page, and gives the notice that confirms it, if there is one.
    virtual QString save() = 0;

protected:
    /// Radio buttons one under another, from `topLeft` down. Each has its index as its id.
    QButtonGroup* addRadioButtons(Form& form, QPoint topLeft, const QStringList& captions);

    /// Puts a label to the left of a control. The form must count from its own widget's corner.
    template <class Control>
    static Control* captioned(Form& form, const QString& caption, Control* control)
    {
        addCaption(form, caption, *control);
        return control;
    }

    // A stored number that the control has no entry for chooses the first entry.
    static void choose(QButtonGroup& radioButtons, qint64 index);
    static void choose(QComboBox& popup, qint64 index);

private:
    static void addCaption(Form& form, const QString& caption, QWidget& control);
};
