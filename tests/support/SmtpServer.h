#pragma once

#include "data/Settings.h"
#include "platform/SmtpAccount.h"

#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <sys/types.h>

/// A message as the server has decoded it.
struct ReceivedMail
{
    QString sender;
    QStringList recipients;
    QMap<QString, QString> headers;
    QString plain;
    QString html;
    QStringList fileNames;
    QStringList fileTypes;
    QByteArrayList files;
};

/// A real mail server on loopback, with a certificate of its own. smtp_server.py tells which recipients
/// it makes trouble for.
class SmtpServer
{
public:
    enum class Security { StartTls, ImplicitTls, None };

    static inline const QString user = QStringLiteral("crew@theatre.example");
    static inline const QString password = QStringLiteral("open; sesame");

    /// Returns when the server is listening.
    explicit SmtpServer(Security security = Security::StartTls);
    ~SmtpServer();
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;

    /// From now on nobody listens at its port.
    void stop();

    /// What reaches this server, logs in and trusts it.
    SmtpAccount account() const;
    /// The same as the user's own server. The trust comes from siteSettings().
    EC_Config ownServerSettings() const;
    /// A lumivane.ini that trusts this server and makes it the provider, for which it needs ImplicitTls.
    QByteArray siteSettings() const;

    // What the server has seen so far.
    std::vector<ReceivedMail> messages() const;
    qsizetype connections() const { return events("connected").size(); }
    qsizetype closedConnections() const { return events("closed").size(); }
    /// How often it was given a password, right or wrong.
    qsizetype logins() const { return events("login").size(); }

private:
    QList<QJsonObject> events(const QString& kind) const;

    Security m_security;
    QTemporaryDir m_folder;
    pid_t m_process = -1;
    int m_input = -1; ///< The server runs until it is closed, so that it ends with this program.
    int m_port = 0;
};
