#pragma once

#include "platform/LiveObjects.h"

#include <QColor>
#include <QString>

class Database;

// Three groups of Config rows. ReadProps() sets the defaults and lays the stored rows over them;
// WriteProps() stores every field in one transaction. An enumeration is stored as its number, which is
// also its row in the settings window, and a file may hold a number that has no name here.

/// How cue sheets are mailed.
struct EC_Config : Counted<EC_Config>
{
    static constexpr auto className = "EC_Config";

    enum class Account : qint64 { Provider, OwnServer };
    enum class TlsVersion : qint64 { SSLv23, TLSv1, TLSv11, TLSv12 };
    enum class TlsMode : qint64 { StartTls, Implicit };

    Account Provider = Account::Provider;
    QString Server;
    qint64 Port = 0;
    QString User; ///< Also the sender's address.
    QString Password;
    TlsVersion Type = TlsVersion::SSLv23;
    TlsMode Mode = TlsMode::StartTls;
    bool Secure = true;   ///< Log in with user name and password.
    bool FndInDB = false; ///< The last ReadProps() found a row.

    void ReadProps(Database& db);
    void WriteProps(Database& db) const;

    LiveObjects::Properties idProperties() const { return {{"Provider", qint64(Provider)}}; }
    bool operator==(const EC_Config&) const = default;
};

/// Cue colours, the store reminder, and how many PDF versions are kept.
struct INT_Config : Counted<INT_Config>
{
    static constexpr auto className = "INT_Config";

    enum class Colours : qint64 { Default, Monochrome, Custom };
    enum class Reminder : qint64 { On, Off };
    enum class Versions : qint64 { KeepAll, KeepNewest };

    static constexpr QColor monochromeColour{0xD4, 0xD4, 0xD4};

    Colours CueColourOption = Colours::Default;
    QColor CueNotActiveColour{0xD8, 0xD2, 0xD2};
    QColor CueActiveColour{0x9D, 0xDB, 0xFE};
    QColor CueContinuationColour{0xFE, 0xFE, 0xFE};
    QColor CueNotActiveColourDM{0x83, 0x83, 0x83};
    QColor CueActiveColourDM{0x1B, 0x7F, 0xFE};
    QColor CueContinuationColourDM{0xB2, 0xB3, 0xB3};

    Reminder SaveShow15 = Reminder::On;
    Reminder SaveShow15Session = Reminder::On; ///< What holds until the program ends; never stored.

    Versions MaxPDFOpt = Versions::KeepAll;
    qint64 MaxPDFcount = 10;

    void ReadProps(Database& db);
    void WriteProps(Database& db) const;

    bool operator==(const INT_Config&) const = default;
};

/// Which lighting desk the cue screen follows, and how.
struct xSC_Config : Counted<xSC_Config>
{
    static constexpr auto className = "xSC_Config";

    enum class Console : qint64 { Eos, GrandMa2 };
    enum class Protocol : qint64 { Osc10, Osc11Slip, Msc };
    enum class Transport : qint64 { Tcp, Udp }; ///< Whatever is not Tcp counts as Udp.

    QString ConsoleNameIP;
    QString ConsolePort;
    Console ConsoleType = Console::Eos;
    Protocol OSCProtocol = Protocol::Osc10;
    QString CueListID = QStringLiteral("1");
    QString OurUDPPort = QStringLiteral("8002");
    Transport IPProtocol = Transport::Tcp;
    qint64 OurUDPNIC = 0; ///< An index into the machine's network interfaces.

    void ReadProps(Database& db);
    void WriteProps(Database& db) const;

    LiveObjects::Properties idProperties() const { return {{"CueListID", CueListID}}; }
    bool operator==(const xSC_Config&) const = default;
};

namespace ExtendRoutines {

/// The colour that "#RRGGBB" stands for, or an invalid one.
QColor ToColor(const QString& text);

} // namespace ExtendRoutines
