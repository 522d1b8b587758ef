#pragma once

#include <QStringList>

#include <functional>

class ToolButton;

/// Has a toolbar button's menu filled each time it opens, so that it is never stale.
/// `choose` is given the position and the text of the entry that the user picks. Both run inside attempt().
void offerChoices(ToolButton& button, std::function<QStringList()> entries,
                  std::function<void(int index, const QString& text)> choose);
