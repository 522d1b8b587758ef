#include "cues/cells/CellCanvas.h"

#include "ui/common/Drawing.h"
#include "ui/common/Pictures.h"

#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace {

// Relative luminance and contrast, as the accessibility guidelines define them.
float luminance(const QColor& colour)
{
    const auto linear = [](float part) {
        return part <= 0.04045f ? part / 12.92f : std::pow((part + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF())
           + 0.0722f * linear(colour.blueF());
}

float contrast(const QColor& a, const QColor& b)
{
    const float ratio = (luminance(a) + 0.05f) / (luminance(b) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

// Scaling and blending a marker costs more than all the texts of a cell. Done once for each colour, it
// leaves a plain copy to every repaint.
QPixmap composedFace(QSize size, qreal pixelRatio, const QColor& ground, const QPixmap& marker)
{
    const QString key = QString::asprintf("cell %llx %x %g", marker.cacheKey(), ground.rgb(), pixelRatio);
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;

    face = QPixmap(size * pixelRatio);
    face.fill(ground);
    if (!marker.isNull()) {
        QPainter(&face).drawPixmap(
            face.rect(), marker.scaled(face.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    face.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, face);
    return face;
}

// An imported note may hold line ends, and a second line would lie over whatever is below.
QString oneLine(QString text)
{
    return text.replace(u'\n', u' ');
}

// Exact only for a line that may overflow its room, since an exact measure costs as much as drawing it.
qreal widthOf(const QString& line, qreal room, const QFontMetricsF& metrics)
{
    qreal sum = 0;
    for (const QChar character : line)
        sum += metrics.horizontalAdvance(character);
    return sum <= room ? sum : metrics.horizontalAdvance(line);
}

} // namespace

QColor legibleOn(const QColor& ground, const QColor& ink)
{
    constexpr float leastContrast = 3;
    if (contrast(ground, ink) >= leastContrast)
        return ink;
    return contrast(ground, Qt::black) > contrast(ground, Qt::white) ? Qt::black : Qt::white;
}

CellCanvas::CellCanvas(QPainter& painter, const QRect& cell)
    : m_painter(painter)
    , m_size(cell.size())
{
    m_painter.save();
    m_painter.setClipRect(cell, Qt::IntersectClip);
    m_painter.translate(cell.topLeft());
    m_inView = m_painter.clipBoundingRect();
}

CellCanvas::~CellCanvas()
{
    m_painter.restore();
}

void CellCanvas::face(const QColor& ground, const Picture& marker)
{
    m_painter.drawPixmap(0, 0,
                         composedFace(m_size, m_painter.device()->devicePixelRatioF(), ground, marker()));
}

void CellCanvas::setText(const QColor& ink, int size, bool underline)
{
    QFont font = Appearance::font(size);
    font.setUnderline(underline);
    m_painter.setFont(font);
    m_painter.setPen(ink);
}

void CellCanvas::text(const QString& line, QPointF at)
{
    if (mayShow(at, m_size.width()))
        draw(line, at, false);
}

void CellCanvas::centredText(const QString& line, QPointF at)
{
    if (mayShow({0, at.y()}, m_size.width()))
        draw(line, at, true);
}

void CellCanvas::fittedText(const QString& line, QPointF at, qreal room)
{
    if (!mayShow(at, room))
        return;

    const qreal width = widthOf(line, room, QFontMetricsF(m_painter.font()));
    if (width <= room) {
        draw(line, at, false);
        return;
    }

    constexpr qreal narrowest = 0.5;
    const qreal scale = std::max(room / width, narrowest);
    m_painter.save();
    m_painter.setClipRect(QRectF(at.x(), 0, room, m_size.height()), Qt::IntersectClip);
    m_painter.scale(scale, 1);
    draw(line, {at.x() / scale, at.y()}, false);
    m_painter.restore();
}

void CellCanvas::centredFittedText(const QString& line, QPointF at, qreal room)
{
    if (!mayShow({0, at.y()}, m_size.width()))
        return;

    if (widthOf(line, room, QFontMetricsF(m_painter.font())) <= room)
        draw(line, at, true);
    else // Centred as a whole, the room gives the line's end away and never its start.
        fittedText(line, {(m_size.width() - at.x() - room) / 2, at.y()}, room);
}

// Laying a text out is most of its cost, and the painter clips only after that.
bool CellCanvas::mayShow(QPointF at, qreal room) const
{
    return m_inView.intersects({at, QSizeF(room, m_size.height())});
}

void CellCanvas::draw(const QString& line, QPointF at, bool centred)
{
    Globals::MyStringDraw(m_painter, m_size, oneLine(line), at.x(), at.y(), centred, false);
}
