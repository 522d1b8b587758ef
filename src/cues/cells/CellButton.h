#pragma once

#include <QRect>

#include <algorithm>
#include <array>
#include <optional>

/// A button of a cell. The cell's marker picture shows it; the hit test and the pop-up both read this.
template <class Name>
struct CellButton
{
    Name name;
    QRect box;
    const char* caption;
    const char* toolTip = "";
};

template <class Name, std::size_t count>
std::optional<Name> buttonAt(const std::array<CellButton<Name>, count>& buttons, QPoint point)
{
    const auto hit =
        std::ranges::find_if(buttons, [&](const auto& button) { return button.box.contains(point); });
    return hit == buttons.end() ? std::nullopt : std::optional(hit->name);
}
