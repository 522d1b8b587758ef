/*
 * Builds a message's header fields and reads attachments from disk. The sender and the recipient
 * go through parseMailbox(), which envelopeAddress() also uses, so the headers and the envelope
 * agree on what the address is. Names, and subjects that are not short plain ASCII, become Base64
 * words, so nothing in them can end a line early.
 */
#include "platform/EmailMessage.h"

#include "platform/Product.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace {

struct Mailbox
{
    QString name;
    QString address;
};

// Of two addresses a server may take one and say nothing of the other, and stray words may make a
// stranger's address. Neither must pass for sent.
std::optional<Mailbox> parseMailbox(const QString& text)
{
    // The text after the closing bracket is dropped if it holds no "@". With one there is no
    // match, so the whole text stands as the address and fails below on its brackets.
    static const QRegularExpression withName(R"re(^\s*"?(.*?)"?\s*<([^<>]*)>[^@]*$)re");
    static const QRegularExpression strayCharacter(R"([\s<>(),;:"])");

    Mailbox mailbox{.address = text.trimmed()};
    if (const QRegularExpressionMatch match = withName.match(text); match.hasMatch())
        mailbox = {.name = match.captured(1), .address = match.captured(2).trimmed()};

    const bool namesAnother = mailbox.address.count(u'@') > 1
                              || (mailbox.name.contains(u'@') && !Text::same(mailbox.name, mailbox.address));
    if (namesAnother || mailbox.address.contains(strayCharacter) || Text::hasControlCharacter(text))
        return std::nullopt;
    return mailbox;
}

// RFC 2047: a word is at most 75 bytes long and holds whole characters.
QByteArray encodedWords(const QString& text)
{
    // 39 bytes make 52 Base64 characters, and the 12 around them bring a full word to 64.
    constexpr qsizetype bytesPerWord = 39;

    QByteArrayList words(1);
    // Goes by code point, since a QChar may be just half of a character.
    for (const char32_t code : text.toStdU32String()) {
        const QByteArray character = QString::fromUcs4(&code, 1).toUtf8();
        if (words.last().size() + character.size() > bytesPerWord)
            words.emplace_back();
        words.last() += character;
    }
    for (QByteArray& word : words)
        word = "=?UTF-8?B?" + word.toBase64() + "?=";
    // A line that starts with a blank continues the field, and readers drop the break between two
    // encoded words.
    return words.join("\r\n ");
}

QByteArray subjectField(QString subject)
{
    static const QRegularExpression controls(R"(\p{Cc}+)");
    static const QRegularExpression plain("^[ -~]{0,68}$");

    // Comes before the test, so "a\r\nb" is judged and sent as "a b". A subject holding "=?" is
    // encoded too, or a reader might decode it.
    subject.replace(controls, " ");
    return plain.match(subject).hasMatch() && !subject.contains("=?") ? subject.toLatin1()
                                                                      : encodedWords(subject);
}

QByteArray addressField(const QString& mailbox)
{
    const auto [name, address] = parseMailbox(mailbox).value_or(Mailbox());
    return name.isEmpty() ? address.toUtf8() : encodedWords(name) + " <" + address.toUtf8() + '>';
}

// Some providers turn away a message without one.
QByteArray messageID(const QString& sender)
{
    const QString domain = envelopeAddress(sender).value_or(QString()).section(u'@', 1);
    return '<' + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@'
           + (domain.isEmpty() ? "localhost" : domain.toUtf8()) + '>';
}

} // namespace

std::optional<EmailAttachment> EmailAttachment::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // readAll() gives what it got before a failure, so only error() tells a partial read from a
    // whole one.
    EmailAttachment attachment{QFileInfo(path).fileName(), file.readAll()};
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return attachment;
}

QByteArrayList EmailMessage::headers(const QString& sender) const
{
    return {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + addressField(sender),
        "To: " + addressField(recipient),
        "Subject: " + subjectField(subject),
        "Message-ID: " + messageID(sender),
        "X-Mailer: " + Product::name.toUtf8(),
    };
}

std::optional<QString> envelopeAddress(const QString& mailbox)
{
    const std::optional<Mailbox> parsed = parseMailbox(mailbox);
    return parsed ? std::optional(parsed->address) : std::nullopt;
}
