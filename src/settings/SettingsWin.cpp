#include "settings/SettingsWin.h"

#include "settings/BackupTab.h"
#include "settings/EmailTab.h"
#include "settings/InterfaceTab.h"
#include "settings/ShowControlTab.h"
#include "ui/common/Form.h"
#include "ui/common/MessageTimeout.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

SettingsWin::SettingsWin()
    : Window({.title = "Application Settings", .size = {642, 480}})
{
    Form form(*this);
    Title_Label = form.label({}, {136, 20, 358, 29}, {.size = 17, .align = Qt::AlignHCenter});

    SettingsTabPanel = form.add<QTabWidget>({20, 61, 602, 365});
    SettingsTabPanel->addTab(new InterfaceTab, "Interface");
    SettingsTabPanel->addTab(new EmailTab, "Email");
    SettingsTabPanel->addTab(new BackupTab, "Backup");
    m_showControl = new ShowControlTab;
    SettingsTabPanel->addTab(m_showControl, "Show Control");
    connect(SettingsTabPanel, &QTabWidget::currentChanged, this, &SettingsWin::SettingsTabPanel_Change);
    SettingsTabPanel_Change();

    SaveButton = form.button("Save", {542, 440, 80, 20}, [this] { SaveButton_Action(); });
    QPushButton* QuitButton = form.button("Cancel", {450, 440, 80, 20}, [this] { close(); });
    Globals::SwapButtons_OK_Cancel(*SaveButton, *QuitButton);
    setButtons(SaveButton, QuitButton);
}

void SettingsWin::Event_Close()
{
    m_showControl->endLinkTest();
}

void SettingsWin::SettingsTabPanel_Change()
{
    Title_Label->setText("Configure " + SettingsTabPanel->tabText(SettingsTabPanel->currentIndex())
                         + " Settings");
}

void SettingsWin::SaveButton_Action()
{
    const QPoint noticePlace = mapToGlobal(QPoint(40, SaveButton->y()));
    MessageTimeout::post(static_cast<SettingsTab*>(SettingsTabPanel->currentWidget())->save(), noticePlace);
}
