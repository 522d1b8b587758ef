#pragma once

#include "ui/common/Window.h"

class QLabel;
class QTabWidget;
class ShowControlTab;

/// The application's settings. It is not modal: open it with showWindow(). "Save" acts on the visible tab
/// only.
class SettingsWin : public Window
{
    Q_OBJECT

public:
    SettingsWin();

protected:
    void Event_Close() override;

private:
    void SettingsTabPanel_Change();
    void SaveButton_Action();

    QLabel* Title_Label;
    QTabWidget* SettingsTabPanel;
    QPushButton* SaveButton;
    ShowControlTab* m_showControl;
};
