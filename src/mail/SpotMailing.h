#pragma once

#include "data/PdfFiles.h"
#include "platform/EmailMessage.h"

/// What the user has asked the spot mailer for.
struct MailingChoice
{
    std::vector<bool> spots; ///< One flag for each spot position.
    std::vector<SheetFormat> formats;
    std::optional<QString> singleAddress; ///< In place of every spot's own.
    bool characterList = false;
    bool sceneList = false;
};

/// The messages that take a show's current sheets to its operators, and notes on what had to be left out.
struct SpotMailing
{
    std::vector<EmailMessage> messages;
    QString notes;
};

/// Every operator gets each sheet that carries their spot, and no address gets a sheet twice.
SpotMailing composeMailing(const Shows& show, std::span<const Spot> spots, const MailingChoice& choice);
