#include "cues/cells/CellCanvas.h"

#include "ui/common/Drawing.h"
#include "ui/common/Pictures.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <unordered_map>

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

struct LineKey
{
    QFont font;
    Qt::LayoutDirection direction;
    QString line;

    bool operator==(const LineKey&) const = default;
};

struct LineHash
{
    size_t operator()(const LineKey& key) const { return qHashMulti(0, key.font, key.direction, key.line); }
};

// A line laid out once for its font. Shaping and measuring a text cost more than drawing its glyphs, and a
// repaint brings the same names, settings and notes back again and again. Cells are painted on the
// user-interface thread only.
struct ShapedLine
{
    std::unique_ptr<QTextLayout> layout;
    qreal width = 0;
    qreal height = 0;
    // The layout's baseline lies below the point it is drawn at by the tallest of its fonts' ascents, and
    // QPainter::drawText() puts it below the top by this font's: mostly the same, but not for every script.
    qreal lower = 0;
};

const ShapedLine& shaped(const QString& line, const QFont& font, Qt::LayoutDirection direction)
{
    static std::unordered_map<LineKey, ShapedLine, LineHash> lines;
    LineKey key{font, direction, line};
    if (const auto known = lines.find(key); known != lines.end())
        return known->second;

    constexpr std::size_t most = 5000; // A few screens full.
    if (lines.size() >= most)
        lines.clear();

    // As QPainter::drawText() lays a text out: on one line, from the left, in the painter's direction.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    auto layout = std::make_unique<QTextLayout>(line, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine textLine = layout->createLine();
    if (textLine.isValid())
        textLine.setPosition({});
    layout->endLayout();

    const QFontMetricsF metrics(font);
    ShapedLine& shapedLine = lines[std::move(key)];
    shapedLine = {.layout = std::move(layout),
                  .width = metrics.horizontalAdvance(line),
                  .height = metrics.height(),
                  .lower = textLine.isValid() ? metrics.ascent() - textLine.ascent() : 0};
    return shapedLine;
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

void CellCanvas::kept(const QString& key, const std::function<void(CellCanvas&)>& draw)
{
    const qreal pixelRatio = m_painter.device()->devicePixelRatioF();
    const QString fullKey = QString::asprintf("kept %g ", pixelRatio) + key;
    QPixmap picture;
    if (!QPixmapCache::find(fullKey, &picture)) {
        picture = QPixmap(m_size * pixelRatio);
        picture.fill(Qt::transparent);
        picture.setDevicePixelRatio(pixelRatio);
        {
            QPainter painter(&picture);
            CellCanvas whole(painter, QRect({}, m_size));
            draw(whole);
        }
        QPixmapCache::insert(fullKey, picture);
    }
    m_painter.drawPixmap(0, 0, picture);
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

    const QFontMetricsF metrics(m_painter.font());
    const qreal width = widthOf(line, room, metrics);
    if (width <= room) {
        draw(line, at, false);
        return;
    }

    // Condensed lines are few, and are laid out afresh. Only those that even the narrowest cannot fit are
    // measured a second time, to end at a whole character.
    constexpr qreal narrowest = 0.5;
    const qreal scale = std::max(room / width, narrowest);
    QString shown = oneLine(line);
    if (width * scale > room)
        shown = metrics.elidedText(shown, Qt::ElideRight, room / scale);

    m_painter.save();
    m_painter.setClipRect(QRectF(at.x(), 0, room, m_size.height()), Qt::IntersectClip);
    m_painter.scale(scale, 1);
    Globals::MyStringDraw(m_painter, m_size, shown, at.x() / scale, at.y(), false, false);
    m_painter.restore();
}

void CellCanvas::centredFittedText(const QString& line, QPointF at, qreal left, qreal right)
{
    if (!mayShow({0, at.y()}, m_size.width()))
        return;

    const qreal middle = (m_size.width() - at.x()) / 2;
    const qreal widest = 2 * std::min(middle - left, right - middle);
    if (widthOf(line, widest, QFontMetricsF(m_painter.font())) <= widest)
        draw(line, at, true);
    else
        fittedText(line, {left, at.y()}, right - left);
}

// Laying a text out is most of its cost, and the painter clips only after that.
bool CellCanvas::mayShow(QPointF at, qreal room) const
{
    return m_inView.intersects({at, QSizeF(room, m_size.height())});
}

// Places the line as Globals::MyStringDraw does.
void CellCanvas::draw(const QString& line, QPointF at, bool centred)
{
    // A layout lays its underline a little apart from where the painter lays one, so such texts (only the
    // spot cards have them, and those are kept) take the painter's way.
    if (m_painter.font().underline()) {
        Globals::MyStringDraw(m_painter, m_size, oneLine(line), at.x(), at.y(), centred, false);
        return;
    }

    const ShapedLine& shapedLine = shaped(oneLine(line), m_painter.font(), m_painter.layoutDirection());
    const qreal left = centred || at.x() == 0 ? (m_size.width() - at.x() - shapedLine.width) / 2 : at.x();
    const qreal top = at.y() == 0 ? (m_size.height() - shapedLine.height) / 2 : at.y() + 3;
    shapedLine.layout->draw(&m_painter, QPointF(left, top + shapedLine.lower));
}
