#pragma once

#include <QString>

#include <optional>

/// The rules for comparing texts and for reading numbers from them, the same in every locale.
namespace Text {

/// Equal without regard to case.
bool same(QStringView a, QStringView b);

/// A text of digits with at most one point, written without needless zeros: "02.50" is "2.5", "1.0" is
/// "1". Blanks around it are ignored. Nothing for any other text.
std::optional<QString> decimal(QStringView text);

/// Equal as numbers when both are decimal ("2.5" and "2.50"), else as texts without regard to case.
bool sameNumber(QStringView a, QStringView b);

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
