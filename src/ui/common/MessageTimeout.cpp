#include "ui/common/MessageTimeout.h"

#include "platform/Failure.h"
#include "ui/common/Form.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

#include <deque>

namespace {

struct Pending
{
    QString text;
    QPoint topLeft;
    std::chrono::milliseconds time;
};

// Those that came while another was showing, oldest first.
std::deque<Pending> waiting;

// What a notice of one line takes beside its text.
constexpr int padding = 15;
constexpr int oneLine = 18;

// The time a caller gives is enough for the short notices that they all post; each character past these
// keeps a longer one up for another fifteenth of a second, as a crew member reads in the dark.
constexpr qsizetype readAtOnce = 40;
constexpr int charactersEachSecond = 15;

std::chrono::milliseconds readingTime(const QString& text, std::chrono::milliseconds time)
{
    const qsizetype more = std::max<qsizetype>(0, text.trimmed().size() - readAtOnce);
    return time + std::chrono::milliseconds(more * 1000 / charactersEachSecond);
}

QRect screenAt(QPoint place)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The text in lines no wider than that, broken between words, and anywhere in a run too long for a line.
// Each line keeps the blanks at its end, so that the lines together are the text.
QStringList linesOf(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// A notice of one line is as wide as its text and stands where its caller put it. One that would not end on
// that screen moves left, and one wider than the screen is broken into lines; neither leaves the screen.
struct Shape
{
    QRect place;
    QString lines;
};

Shape shapeFor(const QString& text, QPoint topLeft)
{
    const QFont font = Appearance::font();
    Shape shape{{topLeft, QSize(int(QFontMetricsF(font).horizontalAdvance(text) + padding), oneLine)}, text};
    const QRect screen = screenAt(topLeft);
    if (screen.isEmpty())
        return shape;

    if (shape.place.width() > screen.width()) {
        const QStringList lines = linesOf(text, font, screen.width() - padding);
        shape.lines = lines.join(u'\n');
        const int height =
            int(lines.size()) * QFontMetrics(font).lineSpacing() + oneLine - QFontMetrics(font).lineSpacing();
        shape.place.setSize({screen.width(), std::min(height, screen.height())});
    }
    shape.place.moveRight(std::min(shape.place.right(), screen.right()));
    shape.place.moveLeft(std::max(shape.place.left(), screen.left()));
    shape.place.moveBottom(std::min(shape.place.bottom(), screen.bottom()));
    shape.place.moveTop(std::max(shape.place.top(), screen.top()));
    return shape;
}

} // namespace

void MessageTimeout::open(const QString& text, QPoint topLeft, std::chrono::milliseconds time)
{
    const Shape shape = shapeFor(text, topLeft);
    (new MessageTimeout(text, shape.place, shape.lines, readingTime(text, time)))->show();
}

void MessageTimeout::post(const QString& text, QPoint topLeft, std::chrono::milliseconds time)
{
    if (text.isEmpty())
        return;
    if (findWindow<MessageTimeout>())
        waiting.push_back({text, topLeft, time});
    else
        open(text, topLeft, time);
}

MessageTimeout::MessageTimeout(const QString& text, const QRect& place, const QString& lines,
                               std::chrono::milliseconds time)
    : Window({.size = place.size(), .placement = Placement::NoAction, .ignoreSaved = true})
    , m_text(text)
{
    setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(place);

    Form form(*this);
    form.add<QFrame>(rect())->setFrameShape(QFrame::Box);
    if (lines == text)
        form.label(text, rect(), {.align = Qt::AlignHCenter});
    else
        form.label(lines, rect().adjusted(padding / 2, 0, -padding / 2, 0), {.align = Qt::AlignLeft});

    auto* MTimer = new QTimer(this);
    MTimer->setObjectName("MTimer");
    MTimer->setSingleShot(true);
    MTimer->setInterval(time);
    connect(MTimer, &QTimer::timeout, this, &QWidget::close);
    MTimer->start();

    connect(this, &Window::closed, [] {
        // An ending program has no one left to read them.
        if (Globals::ForceQuit)
            waiting.clear();
        if (waiting.empty())
            return;
        const Pending next = waiting.front();
        waiting.pop_front();
        open(next.text, next.topLeft, next.time);
    });
}
