#pragma once

#include <QString>

#include <optional>

/// The rules for comparing texts and for reading numbers from them, the same in every locale.
namespace Text {

/// Equal without regard to case.
bool same(QStringView a, QStringView b);

/// The number that a text begins with, cut toward zero, or 0: "7.9" is 7, "12abc" is 12. What is too large
/// gives the largest integer.
qint64 toInteger(QStringView text);

bool hasControlCharacter(QStringView text);

/// A caption for a menu entry or a button, which would otherwise take "&" for a mnemonic.
QString forMenu(QString text);

/// The local time as records keep it: yyyymmddhhmmss.
QString timeStamp();

} // namespace Text

namespace Globals {

/// The text cut or padded with blanks to exactly `count` characters.
QString StringSized(const QString& text, qsizetype count);

/// The first e-mail address anywhere in the text. A text with a control character holds none.
std::optional<QString> CheckEmail(const QString& text);

} // namespace Globals
