#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

/// Decodes UTF-8, and lets short texts that keep recurring share one QString. A large table repeats a few
/// words in nearly every row, and a copy of each would cost as much memory as the rows themselves.
class TextPool
{
public:
    QString decode(std::string_view utf8)
    {
        if (utf8.size() > longestShared)
            return QString::fromUtf8(utf8);

        Recent& recent = m_recent[std::hash<std::string_view>()(utf8) % m_recent.size()];
        if (recent.utf8 != utf8) {
            recent.text = QString::fromUtf8(utf8);
            recent.utf8 = utf8;
        }
        return recent.text;
    }

private:
    static constexpr std::size_t longestShared = 32;

    struct Recent
    {
        std::string utf8;
        QString text;
    };

    std::array<Recent, 256> m_recent;
};
