/*
 * Builds the rows of picture buttons for the main and the cue window. A Toolbar lays out buttons,
 * separators and stretches from left to right in the order they are added. Each ToolButton picks
 * its icon in applyAppearance from the theme and its lit state, so whatever changes either must
 * lead there.
 */
#include "ui/common/Toolbars.h"

#include "platform/Failure.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>

using namespace Pictures;
using enum ToolButton::Kind;

ToolButton::ToolButton(const QString& caption, const ThemePicture& picture, Kind kind)
    : m_picture(picture)
    , m_dropDown(new QMenu(this))
{
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize({32, 32});
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setKind(kind);
    applyAppearance();
}

QSize ToolButton::sizeHint() const
{
    // Keeps buttons with short captions at least 56 wide; the height is left to Qt.
    return QToolButton::sizeHint().expandedTo({56, 0});
}

void ToolButton::setKind(Kind kind)
{
    // The menu itself stays alive for a plain push button, so the kind can be changed back later.
    // InstantPopup opens the menu on a click anywhere; MenuButtonPopup only at the arrow, leaving
    // the rest for clicked().
    setMenu(kind == Push ? nullptr : m_dropDown);
    setPopupMode(kind == SeparateDropDown ? MenuButtonPopup : InstantPopup);
}

void ToolButton::handle(std::function<void()> handler)
{
    // Each call adds a connection and replaces none, so two handlers would both run.
    connect(this, &QToolButton::clicked, this, [handler = std::move(handler)] { attempt(handler); });
}

void ToolButton::setLit(bool lit)
{
    m_lit = lit;
    applyAppearance();
}

void ToolButton::changeEvent(QEvent* event)
{
    // A change of theme arrives as a new palette, and the icon does not follow by itself.
    if (event->type() == QEvent::PaletteChange)
        applyAppearance();
    QToolButton::changeEvent(event);
}

void ToolButton::applyAppearance()
{
    // A lit button without a lit picture keeps its ordinary one.
    setIcon((m_lit && m_litPicture ? *m_litPicture : m_picture).current());
}

Toolbar::Toolbar()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(2);
}

ToolButton* Toolbar::addButton(const QString& caption, const ThemePicture& picture, ToolButton::Kind kind)
{
    auto* button = new ToolButton(caption, picture, kind);
    // Adding to the layout also makes the toolbar the button's parent, and so its owner.
    layout()->addWidget(button);
    return button;
}

void Toolbar::addSeparator()
{
    auto* line = new QFrame;
    line->setFrameStyle(int(QFrame::VLine) | QFrame::Sunken);
    layout()->addWidget(line);
}

void Toolbar::addSpace(int parts)
{
    // The cast holds because the constructor installs a QHBoxLayout; QLayout itself has no
    // addStretch().
    static_cast<QHBoxLayout*>(layout())->addStretch(parts);
}

Toolbarmain::Toolbarmain()
{
    ShowMenuButton = addButton("Show", {ColourShow, ColourShow}, DropDown);
    SpotMenuButton = addButton("Spot", {logogold48p, logogold48p}, DropDown);
    CharMenuButton = addButton("Character", {ColourCharater, ColourCharater}, DropDown);
    SceneMenuButton = addButton("Scene", {ColourScene, ColourScene}, DropDown);
    // Spare width is split by parts: of 100 pixels, 40 go here and 60 after the cue button.
    addSpace(4);
    CueButton = addButton("Manage Cues", {ColourManageCues, ColourManageCues});
    addSpace(6);
    SettingsButton = addButton("Settings", {bsettings, wsettings});

    // Show and Settings stay usable from the start; enabling these four is left to the toolbar's
    // user.
    for (ToolButton* needsShow : {SpotMenuButton, CharMenuButton, SceneMenuButton, CueButton})
        needsShow->setEnabled(false);
}

ToolbarCue::ToolbarCue()
{
    StoreButton = addButton("Store Cues", {save, save});
    BackupButton = addButton("Backup", {bbackup, wbackup});
    CreatePDF = addButton("Create PDF", {bpdf, wpdf});
    EmailCues = addButton("Email Cues", {bmail, wmail});
    addSpace(3);
    SwapSpot = addButton("Swap Spot", {bspotswap, wspotswap});
    addSeparator();
    SceneSelection = addButton("GoTo Scene", {bscene, wscene}, SeparateDropDown);
    addSeparator();
    CueSelection = addButton("Go To Cue", {bscene, wscene}, SeparateDropDown);
    addSeparator();
    MainScreenButton = addButton("Main Screen ", {bswitch, wswitch});
    addSeparator();
    UndoSelection = addButton("Undo", {brefresh, wrefresh}, SeparateDropDown);
    addSeparator();
    addSpace(3);
    OSCButton = addButton("OSC", {bpiano, wpiano});
    // Of this toolbar's buttons only OSC and MIDI get a lit picture here.
    OSCButton->setLitPicture({gbpiano, gwpiano});
    MIDIButton = addButton("MIDI", {bturnon, wturnon});
    MIDIButton->setLitPicture({gbturnon, gwturnon});
    addSpace(2);
    SettingsButton = addButton("Settings", {bsettings, wsettings});
}
