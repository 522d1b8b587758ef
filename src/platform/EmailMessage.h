#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>
#include <vector>

struct EmailAttachment
{
    QString name;
    QByteArray content;

    /// The file as it is now; nothing when it cannot be read.
    static std::optional<EmailAttachment> fromFile(const QString& path);
};

/// A message for one recipient.
struct EmailMessage
{
    QString recipient;
    QString subject;
    QString body; ///< Sent as plain text and as HTML.
    std::vector<EmailAttachment> attachments;

    /// The header fields, without line ends. No text can start a field of its own.
    QByteArrayList headers(const QString& sender) const;
};

/// The address of "Name <address>", or else the whole text, without blanks around it. Whether there is such
/// a mailbox is for the server to say, but a second address, stray words or a control character give nothing.
std::optional<QString> envelopeAddress(const QString& mailbox);
