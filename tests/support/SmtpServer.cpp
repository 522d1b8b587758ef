#include "support/SmtpServer.h"

#include "support/AppTest.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr const char* modes[]{"starttls", "implicit", "plain"};

ReceivedMail toMail(const QJsonObject& event)
{
    ReceivedMail mail{
        .sender = event["sender"].toString(),
        .recipients = event["recipients"].toVariant().toStringList(),
        .plain = event["plain"].toString(),
        .html = event["html"].toString(),
    };
    for (const QString& name : event["headers"].toObject().keys())
        mail.headers[name] = event["headers"][name].toString();
    for (const QJsonValue file : event["attachments"].toArray()) {
        mail.fileNames << file["name"].toString();
        mail.fileTypes << file["type"].toString();
        mail.files << QByteArray::fromBase64(file["content"].toString().toLatin1());
    }
    return mail;
}

} // namespace

SmtpServer::SmtpServer(Security security)
    : m_security(security)
{
    // Into a file, so that what the server has answered is on record without an event loop.
    m_process.setStandardOutputFile(m_folder.filePath("events"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own Python has aiosmtpd; the first on the path may not.
    m_process.start("/usr/bin/python3", {QCoreApplication::applicationDirPath() + "/smtp_server.py",
                                         modes[int(security)], m_folder.path()});
    if (!waitUntil([this] { return !events("listening").isEmpty(); }, 60000))
        throw std::runtime_error("the mail server did not start");
    m_port = events("listening").first().value("port").toInt();
}

SmtpServer::~SmtpServer()
{
    stop();
}

void SmtpServer::stop()
{
    m_process.kill();
    m_process.waitForFinished();
}

SmtpAccount SmtpServer::account() const
{
    return {
        .host = "127.0.0.1",
        .port = m_port,
        .mode = m_security == Security::ImplicitTls ? SmtpAccount::Mode::ImplicitTls
                                                    : SmtpAccount::Mode::StartTls,
        .caFile = m_folder.filePath("certificate.pem"),
        .user = user,
        .password = password,
        .sender = user,
    };
}

EC_Config SmtpServer::ownServerSettings() const
{
    EC_Config settings;
    settings.Provider = EC_Config::Account::OwnServer;
    settings.Server = account().host;
    settings.Port = m_port;
    settings.Mode =
        m_security == Security::ImplicitTls ? EC_Config::TlsMode::Implicit : EC_Config::TlsMode::StartTls;
    settings.User = user;
    settings.Password = password;
    return settings;
}

QByteArray SmtpServer::siteSettings() const
{
    return QString("[mail]\nhost = %1\nport = %2\nuser = %3\npassword = %4\nca_file = %5\n")
        .arg(account().host, QString::number(m_port), user, password, account().caFile)
        .toUtf8();
}

std::vector<ReceivedMail> SmtpServer::messages() const
{
    std::vector<ReceivedMail> mails;
    for (const QJsonObject& event : events("message"))
        mails.push_back(toMail(event));
    return mails;
}

QList<QJsonObject> SmtpServer::events(const QString& kind) const
{
    QList<QJsonObject> found;
    for (const QByteArray& line : readFile(m_folder.filePath("events")).split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event["event"] == kind)
            found << event;
    }
    return found;
}
