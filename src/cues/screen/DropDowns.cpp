#include "cues/screen/DropDowns.h"

#include "cues/screen/EventHook.h"
#include "platform/Failure.h"
#include "platform/Text.h"
#include "ui/common/Toolbars.h"

#include <QMenu>

namespace {

// A menu as tall as the screen opens under the pointer, where the rest of a hasty click would choose an
// entry. There is no redo for that.
void uncover(const ToolButton& button, QMenu& menu)
{
    const QRect box(button.mapToGlobal(QPoint()), button.size());
    if (menu.geometry().intersects(box))
        menu.move(box.right() + 1, menu.y());
}

} // namespace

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
    hookEvent<QEvent>(*menu, QEvent::Show, button, [&button, menu](const QEvent&) {
        uncover(button, *menu);
        return false;
    });
    QObject::connect(menu, &QMenu::triggered, menu, [menu, choose = std::move(choose)](QAction* entry) {
        attempt([&] { choose(int(menu->actions().indexOf(entry)), entry->data().toString()); });
    });
}
