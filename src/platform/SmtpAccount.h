#pragma once

#include <QString>

/// How to reach a mail server. The connection is always encrypted, and the server's certificate and name are
/// always verified.
struct SmtpAccount
{
    enum class Mode { StartTls, ImplicitTls };
    enum class Tls { Negotiated, V10, V11, V12 };

    QString host;    ///< A name or an address, never a URL.
    qint64 port = 0; ///< 0 stands for 25.
    Mode mode = Mode::StartTls;
    Tls minimumTls = Tls::Negotiated;
    QString caFile; ///< A certificate to trust beside the system's.

    QString user; ///< Empty for no login.
    QString password;
    QString sender;
};
