#pragma once

#include "data/Settings.h"
#include "platform/SmtpAccount.h"

#include <optional>

namespace MailAccounts {

/// What the user reads when there is no provider account.
inline const QString noProvider = QStringLiteral("Problems contacting the LVN mail system, please try again");

/// "LVN Mail", as the site settings have it now; nothing unless host, port, user and password are all there.
std::optional<SmtpAccount> provider();

/// The account that the e-mail settings choose: the user's own server, unchecked, or the provider's.
std::optional<SmtpAccount> chosenBy(const EC_Config& settings);

} // namespace MailAccounts
