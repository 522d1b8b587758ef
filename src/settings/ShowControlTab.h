#pragma once

#include "platform/NetworkInterfaces.h"
#include "settings/LinkTester.h"
#include "settings/SettingsTab.h"

class QLineEdit;
class QPushButton;
class TextArea;

/// The link to the lighting desk, with a test that uses the addresses as the tab shows them.
class ShowControlTab : public SettingsTab
{
public:
    ShowControlTab();

    QString save() override;

    void endLinkTest() { m_linkTester.stop(); }

private:
    void addLinkSettings(QWidget& group);
    void addLinkTest(QWidget& group);

    void SC_SetControls(const xSC_Config& config);
    xSC_Config SC_ReadControls() const;

    void SC_ConsoleTypePopup_Change();
    void SC_ProtocolPopup_Change();
    void SC_IPProtPopup_Change();
    void SC_NetworksPopup_Change();
    bool namesADesk() const;
    void FixTestButton();
    void log(const QString& text);

    QComboBox* SC_ConsoleTypePopup;
    QComboBox* SC_IPProtPopup;
    QLineEdit* SC_CueIDText;
    QComboBox* SC_ProtocolPopup;
    QLineEdit* SC_OurIPText;
    QLineEdit* SC_ConsoleNameText;
    QLineEdit* SC_OurUDPPortText;
    QComboBox* SC_NetworksPopup;
    QLineEdit* SC_ConsolePortText;
    TextArea* SC_TestText;
    QPushButton* SC_TestButton;

    const QList<NetworkInterface> m_networks = networkInterfaces();
    LinkTester m_linkTester;
};
