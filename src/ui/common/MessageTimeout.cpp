#include "ui/common/MessageTimeout.h"

#include "platform/Failure.h"
#include "ui/common/Form.h"

#include <QFontMetricsF>
#include <QFrame>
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

QSize sizeFor(const QString& text)
{
    return {int(QFontMetricsF(Appearance::font()).horizontalAdvance(text) + 15), 18};
}

} // namespace

void MessageTimeout::post(const QString& text, QPoint topLeft, std::chrono::milliseconds time)
{
    if (text.isEmpty())
        return;
    if (findWindow<MessageTimeout>())
        waiting.push_back({text, topLeft, time});
    else
        (new MessageTimeout(text, topLeft, time))->show();
}

MessageTimeout::MessageTimeout(const QString& text, QPoint topLeft, std::chrono::milliseconds time)
    : Window({.size = sizeFor(text), .placement = Placement::NoAction, .ignoreSaved = true})
    , m_text(text)
{
    setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry({topLeft, size()});

    Form form(*this);
    form.add<QFrame>(rect())->setFrameShape(QFrame::Box);
    form.label(text, rect(), {.align = Qt::AlignHCenter});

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
        (new MessageTimeout(next.text, next.topLeft, next.time))->show();
    });
}
