/*
 * Runs a Python mail server as a child process and reads back what it reports. The child writes
 * one JSON object a line to the file "events" in a temporary folder, and every question about
 * mails, connections or logins parses that file anew through events(). The constructor waits for
 * the "listening" event, which carries the port that the account and the settings then hand out.
 */
#include "support/SmtpServer.h"

#include "support/AppTest.h"
#include "support/Spawn.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

// Indexed by Security, so the order must stay that of the enum: StartTls, ImplicitTls, None.
constexpr const char* modes[]{"starttls", "implicit", "plain"};

// A missing field becomes an empty string or list. The three lists about files grow together, so
// one index fits them all.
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
    QFile output(m_folder.filePath("events"));
    std::array<int, 2> input{};
    if (!output.open(QIODevice::WriteOnly) || ::pipe2(input.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("no room for the mail server's input and output");
    // Debian's own Python has aiosmtpd; the first on the path may not.
    m_process = spawn(
        "/usr/bin/python3",
        {QCoreApplication::applicationDirPath() + "/smtp_server.py", modes[int(security)], m_folder.path()},
        {{input[0], STDIN_FILENO}, {output.handle(), STDOUT_FILENO}});
    // Kept at once, since the close that follows may overwrite errno.
    const int reason = errno;
    ::close(input[0]);
    // This end is closed on exec, so no child holds a copy, and the server's input ends when this
    // program does.
    m_input = input[1];
    if (m_process == -1) {
        // A constructor that throws gets no destructor call, so the pipe and the child have to be
        // released here.
        stop();
        throw std::runtime_error(std::string("the mail server did not start: ") + std::strerror(reason));
    }
    if (!waitUntil([this] { return !events("listening").isEmpty(); }, 60000)) {
        stop();
        throw std::runtime_error("the mail server did not start");
    }
    m_port = events("listening").first().value("port").toInt();
}

SmtpServer::~SmtpServer()
{
    stop();
}

// Can be called again, as the destructor does after a test's own call: both members go to -1 once
// released. Waiting for the killed child means that it is gone when this returns.
void SmtpServer::stop()
{
    if (m_process != -1) {
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
        m_process = -1;
    }
    if (m_input != -1) {
        ::close(m_input);
        m_input = -1;
    }
}

// Only ImplicitTls is told apart, so a server with Security::None is also addressed with StartTls.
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
        // A line that is empty or only half written parses to an empty object, which matches no
        // kind and is passed over.
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event["event"] == kind)
            found << event;
    }
    return found;
}
