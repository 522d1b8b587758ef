/*
 * Remembers where windows of a class were last placed and puts new ones there. A place travels as
 * a GeometryRecord, which toText and fromText turn into colon-separated text and back. That text
 * sits in WinLocDict and, while a database is open, in a configuration row too. WindowMoveResize
 * only writes; placeWindow reads and, where no record fits the opening screen, works out a place
 * with centredContent instead.
 */
#include "ui/common/Placement.h"

#include "data/DataBaseModule.h"
#include "data/Records.h"
#include "platform/Database.h"
#include "platform/Text.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

const QString rowType = QStringLiteral("WINLOCCFG");

// A subclass without its own Q_OBJECT shares the entry of its base, since className() then names
// the base.
QString classKey(const QWidget& window)
{
    return QString::fromLatin1(window.metaObject()->className()).toLower();
}

QString storedText(const QString& windowClass)
{
    Configs row;
    try {
        if (DataBaseModule::isOpen())
            row.ReadConfigByName(windowClass, rowType, DataBaseModule::MyDB());
    } catch (const Problem&) {
        // Not worth a message: the window opens by its rule.
    }
    return row.Value;
}

// The window manager tells the size of a frame only once it is on screen, so ask a window that is.
QSize frameSize()
{
    // With no window on screen yet the frame counts as zero. Otherwise the largest width and
    // height win, perhaps from different windows.
    QSize frame(0, 0);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            frame = frame.expandedTo(window->frameSize() - window->size());
    }
    return frame;
}

QScreen* openingScreen()
{
    const QWidget* active = QApplication::activeWindow();
    return active ? active->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QString GeometryRecord::toText() const
{
    // Top comes before left. Content at left 100, top 40, sized 800 by 600, on screen 0 and not
    // maximised, gives "x:40:100:800:600:0:0:".
    QString text = "x:";
    for (const int field :
         {content.top(), content.left(), content.width(), content.height(), screen, int(maximised)})
        text += QString::number(field) + u':';
    return text;
}

std::optional<GeometryRecord> GeometryRecord::fromText(const QString& text)
{
    const QStringList fields = text.split(u':');
    if (fields.size() < 7)
        return std::nullopt;
    // Clamped while still 64 bits wide, so that neither the narrowing to int nor the sums inside
    // QRect can overflow on absurd stored numbers.
    const auto field = [&fields](int index) {
        return int(std::clamp<qint64>(Text::toInteger(fields[index]), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    };

    const QRect content(field(2), field(1), field(3), field(4));
    if (content.isEmpty())
        return std::nullopt;
    return GeometryRecord{content, field(5), field(6) >= 1};
}

namespace ExtendRoutines {

std::optional<GeometryRecord> winpos(const QString& windowClass)
{
    // A text written in this run wins over the database, so a place survives in memory even when
    // saving it failed.
    const auto cached = Globals::WinLocDict.constFind(windowClass);
    return GeometryRecord::fromText(cached != Globals::WinLocDict.cend() ? *cached : storedText(windowClass));
}

void winpos(const QString& windowClass, const GeometryRecord& record)
{
    Configs row{.Type = rowType, .Name = windowClass, .Value = record.toText()};
    Globals::WinLocDict.insert(windowClass, row.Value);
    // A window that has not moved is no reason to wait for the disk.
    if (!DataBaseModule::isOpen() || storedText(windowClass) == row.Value)
        return;
    Database& db = DataBaseModule::MyDB();
    try {
        row.UpdateConfigDB(db);
    } catch (const WriteProblem& problem) {
        // The place is not worth the program, nor the cues on screen. Inside a batch, the batch decides.
        if (db.MultiTransaction())
            throw;
        static bool told = false;
        if (!std::exchange(told, true))
            qWarning("Window places are not being saved: %s", qUtf8Printable(problem.text()));
    }
}

int IsInScreen(QPoint corner)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int index = 0; index < screens.size(); ++index) {
        // contains() already counts the last pixel; the extra 1 admits the far edge as well. A
        // screen 1920 wide from 0 accepts x from 0 to 1920, and the lowest matching index is
        // returned.
        if (screens[index]->geometry().adjusted(0, 0, 1, 1).contains(corner))
            return index;
    }
    return -1;
}

void WindowMoveResize(const QWidget& window)
{
    // A maximised window keeps the size that it goes back to, unless that lies on another screen.
    const int screen = IsInScreen(window.geometry().topLeft());
    const QRect normal = window.normalGeometry();
    const bool keepNormal =
        window.isMaximized() && normal.isValid() && IsInScreen(normal.topLeft()) == screen;
    winpos(classKey(window), {keepNormal ? normal : window.geometry(), screen, window.isMaximized()});
}

void placeWindow(QWidget& window, Placement rule, bool ignoreSaved)
{
    QScreen* screen = openingScreen();
    const int index = int(QGuiApplication::screens().indexOf(screen));

    std::optional<GeometryRecord> record = ignoreSaved ? std::nullopt : winpos(classKey(window));
    // The corner is checked afresh because screens may have been rearranged since the record was
    // written. A record with screen -1 is turned down here too.
    if (!record || record->screen != index || IsInScreen(record->content.topLeft()) != index) {
        if (rule == Placement::NoAction)
            return;
        record = {
            centredContent(window.size(), window.minimumSize(), frameSize(), screen->availableGeometry()),
            index, rule == Placement::Maximum};
        if (!ignoreSaved)
            winpos(classKey(window), *record);
    }

    // The geometry goes in before the maximised state, so that the window has a size to return to.
    window.setGeometry(record->content);
    if (record->maximised)
        window.setWindowState(Qt::WindowMaximized);
}

QRect centredContent(QSize content, QSize minimum, QSize frame, const QRect& available)
{
    // Shrinks only if the minimum still fits: length 900 in room 800 becomes 800 with a minimum of
    // 600, but stays 900 with one of 850.
    const auto fitted = [](int length, int least, int room) {
        return room < length && least <= room ? room : length;
    };
    const int width = fitted(content.width(), minimum.width(), available.width() - frame.width());
    const int height = fitted(content.height(), minimum.height(), available.height() - frame.height());
    // For content of 800 by 600, a frame of 16 by 40 and an area of 1920 by 1040 from 0, x is 560
    // + 8 = 568 and y is 88 + 40 = 128.
    return {int((available.width() - width) / 2.0 + available.left() + frame.width() / 2.0),
            int((available.height() - height) / 5.0 + available.top() + frame.height()), width, height};
}

} // namespace ExtendRoutines
