#pragma once

#include "cues/model/CueModel.h"
#include "cues/screen/CueGrid.h"
#include "cues/screen/ShowHeader.h"
#include "desklink/DeskFollower.h"
#include "ui/common/DocumentWindow.h"
#include "ui/common/Form.h"

#include <memory>

class QTimer;
class ToolbarCue;
struct OpenShow;

/// The cue screen: the current show's scenes and cues against its spots. It owns the cues while it is open,
/// and nothing reaches the database until they are stored.
///
/// The window opens empty and loads the show a second later. Until then, whatever needs the cues does
/// nothing.
class CallerInfo : public DocumentWindow
{
    Q_OBJECT

public:
    CallerInfo();
    ~CallerInfo() override;

    /// Null until the show is loaded.
    const CueModel* model() const;
    CueGrid& grid() { return m_grid; }

    /// Brings the first cue with that number to the top. Without one the grid stays where it is.
    void GoToCue(const QString& number);
    /// Marks the cue that the desk has fired, and goes to it. An empty number only clears the mark.
    void showLiveCue(const QString& number);
    void ForceListRefresh() { m_grid.ForceListRefresh(); }

signals:
    void mainWindowWanted();
    /// A backup has been added to the shows.
    void showsChanged();
    /// The show's PDF versions are not what they were.
    void pdfsChanged();

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;
    void Event_Close() override;

private:
    explicit CallerInfo(ToolbarCue* toolbar);

    void addSpotsBox();
    void Timer1_Action();
    void OpenInit();
    void CloseWindows();
    /// False when nothing was stored.
    bool SaveCues();
    Progress progress();

    // The commands, in CallerInfoCommands.cpp.
    void connectToolbar();
    void connectDropDowns();
    void connectMenus();
    void connectDeskLink();
    /// Makes `action` a command: the open pop-up is closed before it, so that it sees what was being typed.
    std::function<void()> command(std::function<void()> action);
    /// The same for one that does nothing until the show is loaded.
    std::function<void()> cueCommand(void (CallerInfo::*action)());
    void StoreButton_Action();
    void BackupButton_Action();
    void CreatePDF_Action();
    void SwapSpot_Action();
    void SpotsManageButton_Action();
    void EditUndo_Action();

    ToolbarCue& CueToolbar;
    Form m_form;
    ShowHeader m_header;
    std::unique_ptr<OpenShow> m_show;
    CueGrid m_grid;
    DeskFollower m_desk;
    QTimer* Timer1;
    QTimer* Timer15;
};
