#include "mail/EmailSpotPDF.h"

#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "mail/MailAccounts.h"
#include "mail/SpotMailing.h"
#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "platform/Text.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"
#include "ui/common/SpotGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Inclusion
{
    const char* caption;
    bool characterList;
    bool sceneList;
};

constexpr std::array inclusions{
    Inclusion{"Spots Only", false, false},
    Inclusion{"Character list", true, false},
    Inclusion{"Scene list", false, true},
    Inclusion{"All", true, true},
};

// The window opens even without the row, and then offers no format.
PDFLists currentVersion(const Shows& show)
{
    PDFLists version;
    attempt([&] {
        std::ignore = version.ReadPDFlistByVersion(show.ID, show.CueVersion, DataBaseModule::MyDB());
    });
    return version;
}

} // namespace

void EmailSpotPDF::open(const MailRun::Watch& watch)
{
    const Shows& show = Globals::CurrentShow.value();
    if (show.CueVersion == 0)
        throw Problem("No Cue PDF's defined for this show, nothing to email");
    if (Globals::GetSpotsCommon(show.ID, DataBaseModule::MyDB()).empty())
        throw Problem("No Spots defined for this show, nothing to email");

    QDir().mkpath(PdfFiles::versionFolder(show.ID, show.CueVersion));
    EmailSpotPDF(watch).showModal();
}

EmailSpotPDF::EmailSpotPDF(const MailRun::Watch& watch)
    : Window(
        {.title = "Email Spot PDF files", .size = {464, 450}, .minimumSize = {464, 427}, .ignoreSaved = true})
    , m_show(Globals::CurrentShow.value())
{
    Form form(*this);
    form.label("PDF Version: (" + QString::number(m_show.CueVersion) + ") " + m_show.CueVersionDesc,
               {20, 4, 424, 30}, {.multiline = true});
    m_run = form.add<MailRun>(MailRun::area, watch);
    m_formats.add(form, {20, 200}, currentVersion(m_show));

    MasterCheckBox = form.checkBox("Send to a single Address", {214, 242, 230, 20});
    form.label("Include:", {20, 268, 50, 22});
    OptionMenu = form.popupMenu({74, 268, 120, 22}, {});
    for (const Inclusion& inclusion : inclusions)
        OptionMenu->addItem(inclusion.caption);
    SpecificEmail = form.textField({214, 268, 230, 22});
    SpecificEmail->setToolTip(
        "Enter a vaild email address that will received all the specified PDF documents");

    SpotGroup = SpotGrid::InitSelectSpots(
        form,
        {.group = {138, 310, 306, 118}, .deselectAll = {20, 314, 90, 20}, .selectAll = {20, 342, 90, 20}});
    ContinueButton = form.button("Send Email", {20, 374, 90, 20}, [this] { DoJob(); });
    CancelButton = form.button("Cancel", {20, 402, 90, 20}, [this] { close(); });
    setButtons(ContinueButton, nullptr);

    connect(m_run, &MailRun::refused, this, &EmailSpotPDF::tellInTurn);
    connect(m_run, &MailRun::summedUp, this, [this](const QString& summary) {
        setSending(false);
        tellInTurn(summary);
    });
}

void EmailSpotPDF::Event_Close()
{
    m_run->QuitEmails();
}

MailingChoice EmailSpotPDF::choice() const
{
    const Inclusion& inclusion = inclusions.at(OptionMenu->currentIndex());
    return {
        .spots = SpotGroup->ticks(),
        .formats = m_formats.ticked(),
        .singleAddress = MasterCheckBox->isChecked() ? std::optional(SpecificEmail->text()) : std::nullopt,
        .characterList = inclusion.characterList,
        .sceneList = inclusion.sceneList,
    };
}

void EmailSpotPDF::DoJob()
{
    const std::optional<SmtpAccount> account = MailAccounts::chosenBy(Globals::EMailConfig);
    const MailingChoice chosen = choice();

    QString objections = account ? "" : MailAccounts::noProvider + u'\n';
    const QString single = chosen.singleAddress.value_or("");
    if (!single.isEmpty() && !(Globals::CheckEmail(single) && envelopeAddress(single)))
        objections += "The alternative email address for all the PDF's doesn't look valid";
    if (!objections.isEmpty())
        throw Problem(objections);

    SpotMailing mailing = composeMailing(m_show, SpotGroup->spots(), chosen);
    if (mailing.messages.empty())
        throw Problem(mailing.notes.isEmpty() ? "Nothing to send...." : mailing.notes);

    m_run->start(*account, std::move(mailing.messages), mailing.notes);
    setSending(true);
}

void EmailSpotPDF::setSending(bool sending)
{
    // The focus would pass to "Abort send", where the next tap on the space bar ends the run.
    if (ContinueButton->hasFocus())
        ContinueButton->clearFocus();
    ContinueButton->setEnabled(!sending);
    CancelButton->setText(sending ? "Abort send" : "Cancel");
}

// The run goes on under a message box. Its next message waits, so that the summary is read last.
void EmailSpotPDF::tellInTurn(const QString& text)
{
    m_unread << text;
    if (m_unread.size() > 1)
        return;
    for (; !m_unread.isEmpty(); m_unread.removeFirst())
        attempt([next = m_unread.first()] { Dialogs::tell(next); });
}
