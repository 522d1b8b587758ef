#include "settings/ShowControlTab.h"

#include "data/DataBaseModule.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

using Console = xSC_Config::Console;
using Protocol = xSC_Config::Protocol;
using Transport = xSC_Config::Transport;

template <class Choice>
bool shows(const QComboBox* popup, Choice choice)
{
    return popup->currentIndex() == int(choice);
}

} // namespace

ShowControlTab::ShowControlTab()
{
    Form form(*this);
    addLinkSettings(*form.add<QGroupBox>({14, 8, 570, 170}, "OSC/MSC Config"));
    addLinkTest(*form.add<QGroupBox>({14, 186, 570, 140}));

    connect(SC_ConsoleTypePopup, &QComboBox::currentIndexChanged, this,
            &ShowControlTab::SC_ConsoleTypePopup_Change);
    connect(SC_ProtocolPopup, &QComboBox::currentIndexChanged, this,
            &ShowControlTab::SC_ProtocolPopup_Change);
    connect(SC_IPProtPopup, &QComboBox::currentIndexChanged, this, &ShowControlTab::SC_IPProtPopup_Change);
    connect(SC_NetworksPopup, &QComboBox::currentIndexChanged, this,
            &ShowControlTab::SC_NetworksPopup_Change);
    for (const QLineEdit* field : {SC_ConsoleNameText, SC_ConsolePortText, SC_OurUDPPortText})
        connect(field, &QLineEdit::textChanged, this, &ShowControlTab::FixTestButton);
    connect(SC_CueIDText, &QLineEdit::textChanged, this, [this] { SC_TestButton->setEnabled(namesADesk()); });
    connect(&m_linkTester, &LinkTester::logged, this, &ShowControlTab::log);

    SC_SetControls(Globals::OSCConfig);
    SC_NetworksPopup_Change();
    FixTestButton();
}

void ShowControlTab::addLinkSettings(QWidget& group)
{
    QStringList networks;
    for (const NetworkInterface& network : m_networks)
        networks << network.hardwareAddress + " (" + network.address.toString() + ")";

    Form form(group);
    SC_ConsoleTypePopup =
        captioned(form, "Console Device", form.popupMenu({116, 30, 100, 22}, {"EOS", "grandMA2"}));
    SC_IPProtPopup = captioned(form, "IP Protocol", form.popupMenu({298, 30, 64, 22}, {"TCP", "UDP"}));
    SC_CueIDText = captioned(form, "Cue/Seq List", form.textField({458, 30, 104, 22}));
    form.separator({10, 60, 552, 4});

    SC_ProtocolPopup =
        captioned(form, "SC protocol",
                  form.popupMenu({116, 72, 226, 22}, {"OSC 1.0", "OSC 1.1 (SLIP)", "MSC (Midi over UDP)"}));
    SC_OurIPText = captioned(form, "Your IP Address", form.textField({458, 72, 104, 22}));
    SC_OurIPText->setReadOnly(true);
    SC_ConsoleNameText = captioned(form, "Console Name/IP", form.textField({116, 104, 226, 22}));
    SC_OurUDPPortText = captioned(form, "LVN RX UDP Port", form.textField({458, 104, 104, 22}));
    SC_NetworksPopup = captioned(form, "Select Network", form.popupMenu({116, 136, 226, 22}, networks));
    SC_ConsolePortText = captioned(form, "RX Console Port", form.textField({458, 136, 104, 22}));
}

void ShowControlTab::addLinkTest(QWidget& group)
{
    Form form(group);
    SC_TestText = form.textArea({10, 12, 460, 118});
    SC_TestText->setReadOnly(true);
    SC_TestText->setUndoRedoEnabled(false);
    SC_TestText->setFrameShape(QFrame::NoFrame);
    SC_TestText->setLineWrapMode(QPlainTextEdit::NoWrap);

    SC_TestButton =
        form.button("Test OSC", {482, 110, 80, 20}, [this] { m_linkTester.start(SC_ReadControls()); });
    SC_TestButton->setToolTip("Sends test commands to ping the OSC server and obtain version information.");
}

QString ShowControlTab::save()
{
    Globals::OSCConfig = SC_ReadControls();
    Globals::OSCConfig.WriteProps(DataBaseModule::MyDB());
    return "Saved SC config  ";
}

void ShowControlTab::SC_SetControls(const xSC_Config& config)
{
    // Where the stored choices do not go together, the later one wins.
    choose(*SC_ProtocolPopup, qint64(config.OSCProtocol));
    choose(*SC_ConsoleTypePopup, qint64(config.ConsoleType));
    choose(*SC_IPProtPopup, qint64(config.IPProtocol));

    choose(*SC_NetworksPopup, config.OurUDPNIC);
    SC_ConsoleNameText->setText(config.ConsoleNameIP);
    SC_ConsolePortText->setText(config.ConsolePort);
    SC_CueIDText->setText(config.CueListID);
    SC_OurUDPPortText->setText(config.OurUDPPort);
}

xSC_Config ShowControlTab::SC_ReadControls() const
{
    return {
        .ConsoleNameIP = SC_ConsoleNameText->text(),
        .ConsolePort = SC_ConsolePortText->text(),
        .ConsoleType = Console(SC_ConsoleTypePopup->currentIndex()),
        .OSCProtocol = Protocol(SC_ProtocolPopup->currentIndex()),
        .CueListID = SC_CueIDText->text(),
        .OurUDPPort = SC_OurUDPPortText->text(),
        .IPProtocol = Transport(SC_IPProtPopup->currentIndex()),
        .OurUDPNIC = std::max(SC_NetworksPopup->currentIndex(), 0),
    };
}

// The next three keep to one rule: grandMA2 goes with MSC, and MSC needs UDP. They call each other until it
// holds, since choosing the row that is shown already is no change.

void ShowControlTab::SC_ConsoleTypePopup_Change()
{
    if (shows(SC_ConsoleTypePopup, Console::GrandMa2))
        SC_ProtocolPopup->setCurrentIndex(int(Protocol::Msc));
    else if (shows(SC_ProtocolPopup, Protocol::Msc))
        SC_ProtocolPopup->setCurrentIndex(int(Protocol::Osc10));
}

void ShowControlTab::SC_ProtocolPopup_Change()
{
    const bool msc = shows(SC_ProtocolPopup, Protocol::Msc);
    if (msc)
        SC_IPProtPopup->setCurrentIndex(int(Transport::Udp));
    SC_ConsoleTypePopup->setCurrentIndex(int(msc ? Console::GrandMa2 : Console::Eos));
}

void ShowControlTab::SC_IPProtPopup_Change()
{
    if (shows(SC_IPProtPopup, Transport::Tcp))
        SC_ConsoleTypePopup->setCurrentIndex(int(Console::Eos));
    FixTestButton();
}

void ShowControlTab::SC_NetworksPopup_Change()
{
    SC_OurIPText->setText(m_networks.value(SC_NetworksPopup->currentIndex()).address.toString());
}

bool ShowControlTab::namesADesk() const
{
    return !SC_ConsoleNameText->text().isEmpty() && !SC_ConsolePortText->text().isEmpty();
}

void ShowControlTab::FixTestButton()
{
    const bool canListen = shows(SC_IPProtPopup, Transport::Tcp) || !SC_OurUDPPortText->text().isEmpty();
    SC_TestButton->setEnabled(namesADesk() && canListen);
}

void ShowControlTab::log(const QString& text)
{
    // The view follows new lines unless the user has scrolled up to read.
    QScrollBar& bar = *SC_TestText->verticalScrollBar();
    const bool atEnd = bar.value() == bar.maximum();

    QTextCursor end(SC_TestText->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    if (atEnd)
        bar.setValue(bar.maximum());
}
