/*
 * Turns the ticked spots of a show into messages ready to send, and collects notes on what was
 * left out. A spot becomes a message only if it is ticked, has an address and brings at least one
 * sheet that this address has not yet been given. The chosen lists are read once and attached last
 * to every message that gets that far.
 */
#include "mail/SpotMailing.h"

#include <QFileInfo>

#include <set>

namespace {

// A list that is missing is left out without a note.
std::vector<EmailAttachment> chosenLists(RowId showID, const MailingChoice& choice)
{
    std::vector<EmailAttachment> lists;
    for (const auto& [chosen, path] : {std::pair(choice.characterList, PdfFiles::characterList(showID)),
                                       std::pair(choice.sceneList, PdfFiles::sceneList(showID))}) {
        // The file is read only when its list was chosen.
        if (const auto list = chosen ? EmailAttachment::fromFile(path) : std::nullopt)
            lists.push_back(*list);
    }
    return lists;
}

} // namespace

SpotMailing composeMailing(const Shows& show, std::span<const Spot> spots, const MailingChoice& choice)
{
    const std::vector<EmailAttachment> lists = chosenLists(show.ID, choice);
    // Lives for the whole call: if two spots share a sheet and an address, the first message takes
    // the sheet and the second goes without.
    std::set<std::pair<QString, QString>> given; // Address and sheet.

    SpotMailing mailing;
    for (std::size_t position = 0; position < spots.size(); ++position) {
        // The flags are read by position without a check, so there must be at least as many flags
        // as spots.
        if (!choice.spots[position])
            continue;

        const QString number = QString::number(position + 1);
        EmailMessage message{
            .recipient = choice.singleAddress.value_or(spots[position].Email),
            .subject = show.Title + "Spot" + number + "Cues",
            .body = "Attached is a PDF file containing the cues for Spot " + number,
        };
        // Serves only as the key for duplicates, where case makes no difference; the message keeps
        // its recipient as entered.
        const QString address = envelopeAddress(message.recipient).value_or(QString()).toCaseFolded();
        if (address.isEmpty()) {
            mailing.notes +=
                "Spot " + number + " does not have an associated email address - skipping email\n";
            mailing.notes += "Check all Spot email addresses!\n";
            continue;
        }

        for (const SheetFormat format : choice.formats) {
            const QString path = PdfFiles::sheet(show.ID, show.CueVersion, spots, position, format);
            const std::optional<EmailAttachment> sheet = EmailAttachment::fromFile(path);
            if (!sheet)
                mailing.notes += QFileInfo(path).fileName() + " not found - skipping email\n";
            else if (given.emplace(address, path).second)
                message.attachments.push_back(*sheet);
        }
        // Tested before the lists go in, so lists alone never make a message.
        if (message.attachments.empty())
            continue;

        message.attachments.insert(message.attachments.end(), lists.begin(), lists.end());
        mailing.messages.push_back(std::move(message));
    }
    return mailing;
}
