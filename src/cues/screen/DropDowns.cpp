#include "cues/screen/DropDowns.h"

#include "platform/Failure.h"
#include "platform/Text.h"
#include "ui/common/Toolbars.h"

#include <QMenu>

void offerChoices(ToolButton& button, std::function<QStringList()> entries,
                  std::function<void(int, const QString&)> choose)
{
    QMenu* menu = &button.dropDown();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, entries = std::move(entries)] {
        menu->clear();
        attempt([&] {
            for (const QString& text : entries())
                menu->addAction(Text::forMenu(text))->setData(text);
        });
    });
    QObject::connect(menu, &QMenu::triggered, menu, [menu, choose = std::move(choose)](QAction* entry) {
        attempt([&] { choose(int(menu->actions().indexOf(entry)), entry->data().toString()); });
    });
}
