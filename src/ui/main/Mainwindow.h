#pragma once

#include "ui/common/DocumentWindow.h"
#include "ui/main/TabCommands.h"

class CharsListbox;
class QLabel;
class QTabWidget;
class ScenesListbox;
class ShowsListbox;
class ShowPanel;
class SpotsListbox;
class PDFsListbox;

/// The hub: lists the shows, loads one of them, and opens every other window for that one.
/// Each tab's list holds the commands on its records.
class Mainwindow : public DocumentWindow
{
    Q_OBJECT

public:
    Mainwindow();

private:
    explicit Mainwindow(Toolbarmain* toolbar);

    void layOut();
    void connectLists();
    void connectCommands();

    void Event_Open() override;
    bool Event_CancelClose() override;
    void TabPanelMain_Change();

    /// Loads the selected row's show. Without one it changes nothing and gives false.
    bool LoadCurrentShow();
    void unloadShow();
    /// Brings everything in the window in line with Globals::CurrentShow.
    void displayCurrentShow();

    void loadAndOpenShow();
    void manageCues();
    void openCueScreen();
    void cueScreenClosed();
    void importDeskFile();
    void editEmailList();

    void notify(const QString& text);

    Toolbarmain* MainToolbar;
    TabCommands m_commands;
    QLabel* ShowTitleLabel;
    QTabWidget* TabPanelMain;
    ShowsListbox* ShowsList;
    SpotsListbox* SpotsList;
    CharsListbox* CharsList;
    ScenesListbox* ScenesList;
    PDFsListbox* PDFsList;
    ShowPanel* Rectangle1;
};
