/*
 * Builds the menu bar from one table and connects items to their handlers. The constructor creates
 * an action for each row, greyed, and files it under its MenuItem; handle() later looks it up,
 * enables it and connects it. The items that behave alike in both windows get their handlers at
 * the end of the constructor, and the windows supply others through handle().
 */
#include "ui/common/MainMenu.h"

#include "platform/Failure.h"
#include "ui/common/Aboutpage.h"
#include "ui/common/Help.h"

#include <QApplication>
#include <QLineEdit>

#include <vector>

namespace {

using enum MenuItem;

struct Item
{
    MenuItem name;
    const char* text;
    const char* shortcut = "";
    bool separatorAbove = false;
};

struct Menu
{
    const char* text;
    std::vector<Item> items;
};

// Menus and items appear in this order. Each MenuItem needs a row here, because action()
// dereferences what it finds in the map without a check.
const std::vector<Menu> menus{
    {"Edit",
     {
         {EditUndo, "Undo", "Ctrl+Z"},
         {EditCut, "Cut", "Ctrl+X", true},
         {EditCopy, "Copy", "Ctrl+C"},
         {EditPaste, "Paste", "Ctrl+V"},
     }},
    {"Show",
     {
         {ShowNewShow, "New Show", "Ctrl+Alt+Q"},
         {ShowEDIT, "Edit Show", "Ctrl+Alt+W"},
         {ShowDelete, "Delete Show", "Ctrl+Alt+E"},
         {ShowLoad, "Load Show", "Ctrl+Alt+R"},
         {ShowCopy, "Copy Show", "Ctrl+Alt+T"},
         {ShowImport, "Import Desk File", "Ctrl+Alt+Shift+D"},
         {ShowImportLVNFile, "Import LVN File", "Ctrl+Shift+I"},
         {ShowExportLVNFile, "Export LVN File", "Ctrl+Shift+E"},
         {ShowPDFEXPORT, "PDF Export", "Ctrl+Shift+P"},
     }},
    {"Spots",
     {
         {SpotsNewSpot, "New Spot", "Ctrl+Alt+A"},
         {SpotsEdit, "Edit Spot", "Ctrl+Alt+S"},
         {SpotsDelete, "Delete Spot", "Ctrl+Alt+D"},
     }},
    {"Characters",
     {
         {CharactersNewCharacter, "New Character", "Ctrl+F"},
         {CharactersEditCharacter, "Edit Character", "Ctrl+Alt+G"},
         {CharactersDeleteCharacter, "Delete Character", "Ctrl+Alt+H"},
         {CharactersRefreshList, "Refresh List", "Ctrl+Alt+B", true},
         {CharactersCreatePDF, "Create PDF"},
     }},
    {"Scenes",
     {
         {ScenesNewScene, "New Scene", "Ctrl+Alt+J"},
         {ScenesEditScene, "Edit Scene", "Ctrl+Alt+K"},
         {ScenesDeleteScene, "Delete Scene", "Ctrl+Alt+L"},
         {ScenesCreatePDF, "Create PDF", "", true},
     }},
    {"Spot Email", {{SpotEmailList, "Email List"}}},
    {"Settings", {{SettingsApp, "App Settings", "Ctrl+Shift+S"}}},
    {"Help",
     {
         {HelpAbout, "About"},
         {HelpUpdates, "Updates"},
         {HelpUserGuide, "User Guide"},
         {HelpWebsite, "Website"},
     }},
};

// A text field claims these keys before the menu sees them; this is for the mouse.
void editFocusedField(const char* slot)
{
    // A combo box that is typed into may hold the focus itself, so its inner line edit is looked
    // up. One that cannot be typed into has none, and nothing happens.
    QWidget* field = QApplication::focusWidget();
    if (field && field->inherits("QComboBox"))
        field = field->findChild<QLineEdit*>();
    // inherits() accepts derived classes too, so a TextArea counts as a QPlainTextEdit. The slot
    // is called by name because the two classes share no base that declares cut, copy and paste.
    if (field && (field->inherits("QLineEdit") || field->inherits("QPlainTextEdit")))
        QMetaObject::invokeMethod(field, slot);
}

} // namespace

MainMenu::MainMenu(QWidget* parent)
    : QMenuBar(parent)
{
    for (const Menu& entry : menus) {
        QMenu* menu = addMenu(entry.text);
        for (const Item& item : entry.items) {
            if (item.separatorAbove)
                menu->addSeparator();
            QAction* action = menu->addAction(item.text);
            action->setShortcut(QKeySequence(item.shortcut));
            // This silences the shortcut as well, since a disabled action does not react to its
            // keys.
            action->setEnabled(false);
            m_actions.insert(item.name, action);
        }
    }

    // These calls must follow the loop, which fills the map that handle() reads.
    handle(EditCut, [] { editFocusedField("cut"); });
    handle(EditCopy, [] { editFocusedField("copy"); });
    handle(EditPaste, [] { editFocusedField("paste"); });
    handle(HelpAbout, [] { showWindow<Aboutpage>(); });
    handle(HelpUpdates, Help::openUpdatesPage);
    handle(HelpUserGuide, Help::DisplayUserGuide);
}

void MainMenu::handle(MenuItem item, std::function<void()> handler)
{
    // A second call for the same item adds a handler and does not replace the first: both would
    // run.
    action(item).setEnabled(true);
    connect(&action(item), &QAction::triggered, this, [handler = std::move(handler)] { attempt(handler); });
}
