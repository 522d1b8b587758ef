/*
 * Loads pictures when first needed and paints the one that suits the appearance, chosen anew at
 * each paint.
 */
#include "ui/common/Pictures.h"

#include "platform/Appearance.h"
#include "platform/Paths.h"

#include <QPainter>

const QPixmap& Picture::operator()() const
{
    if (!m_pixmap)
        m_pixmap = new QPixmap;
    // A failed load leaves the pixmap null, so the next call tries again. At ratio 2, a file 64
    // pixels wide is drawn 32 wide.
    if (m_pixmap->isNull() && m_pixmap->load(path()))
        m_pixmap->setDevicePixelRatio(2);
    return *m_pixmap;
}

QString Picture::path() const
{
    return Paths::resource(QString::fromLatin1(m_name) + ".png");
}

const QPixmap& ThemePicture::current() const
{
    return Appearance::isDark() ? dark() : light();
}

PictureBox::PictureBox(const Picture& picture)
    : PictureBox({picture, picture})
{
}

PictureBox::PictureBox(const ThemePicture& picture)
    : m_picture(picture)
{
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_picture.current());
}
