#include "ui/common/MessageTimeout.h"

#include "ui/common/Form.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QSize sizeFor(const QString& text)
{
    return {int(QFontMetricsF(Appearance::font()).horizontalAdvance(text) + 15), 18};
}

} // namespace

void MessageTimeout::post(const QString& text, QPoint topLeft)
{
    if (!text.isEmpty() && !findWindow<MessageTimeout>())
        (new MessageTimeout(text, topLeft))->show();
}

MessageTimeout::MessageTimeout(const QString& text, QPoint topLeft)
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

    QTimer::singleShot(Globals::MessTime == 0ms ? 2000ms : Globals::MessTime, this, &QWidget::close);
}
