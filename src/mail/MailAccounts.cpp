#include "mail/MailAccounts.h"

#include "platform/SiteSettings.h"
#include "platform/Text.h"

namespace {

SmtpAccount::Tls minimumTls(EC_Config::TlsVersion type)
{
    switch (type) {
    case EC_Config::TlsVersion::TLSv1:
        return SmtpAccount::Tls::V10;
    case EC_Config::TlsVersion::TLSv11:
        return SmtpAccount::Tls::V11;
    case EC_Config::TlsVersion::TLSv12:
        return SmtpAccount::Tls::V12;
    default:
        return SmtpAccount::Tls::Negotiated;
    }
}

} // namespace

std::optional<SmtpAccount> MailAccounts::provider()
{
    const SiteSettings site = SiteSettings::read();
    const qint64 port = Text::toInteger(site.mailPort);
    if (site.mailHost.isEmpty() || port == 0 || site.mailUser.isEmpty() || site.mailPassword.isEmpty())
        return std::nullopt;
    return SmtpAccount{
        .host = site.mailHost,
        .port = port,
        .mode = SmtpAccount::Mode::ImplicitTls,
        .minimumTls = SmtpAccount::Tls::V12,
        .caFile = site.mailCaFile,
        .user = site.mailUser,
        .password = site.mailPassword,
        .sender = site.mailUser,
    };
}

std::optional<SmtpAccount> MailAccounts::chosenBy(const EC_Config& settings)
{
    if (settings.Provider != EC_Config::Account::OwnServer)
        return provider();
    return SmtpAccount{
        .host = settings.Server,
        .port = settings.Port,
        .mode = settings.Mode == EC_Config::TlsMode::Implicit ? SmtpAccount::Mode::ImplicitTls
                                                              : SmtpAccount::Mode::StartTls,
        .minimumTls = minimumTls(settings.Type),
        .caFile = SiteSettings::read().mailCaFile,
        .user = settings.Secure ? settings.User : QString(),
        .password = settings.Secure ? settings.Password : QString(),
        .sender = settings.User,
    };
}
