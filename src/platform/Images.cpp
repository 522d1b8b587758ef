/*
 * Converts pictures to and from PNG, and scales them to fit a box in proportion.
 */
#include "platform/Images.h"

#include <QBuffer>

#include <algorithm>

QImage Png::decode(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

QByteArray Png::encode(const QImage& image)
{
    QBuffer buffer;
    return image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

QImage Globals::DummyPicture()
{
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(qRgb(170, 170, 170));
    return picture;
}

QImage Globals::GenerateDisplayImage(const QImage& picture, int width, int height)
{
    return ExtendRoutines::ProportionalScale(picture, width, height, false);
}

QImage ExtendRoutines::ProportionalScale(const QImage& picture, int width, int height, bool enlarge)
{
    if (picture.isNull())
        return {};
    // The smaller ratio makes both sides fit: 400 by 200 in a box of 100 by 100 gives 0.25, so 100
    // by 50.
    const double fit = std::min(double(width) / picture.width(), double(height) / picture.height());
    const double scale = enlarge ? fit : std::min(fit, 1.0);
    // Keeps a thin picture from vanishing: at a scale of 0.1, a height of 2 would be cut to 0.
    const auto side = [scale](int length) { return std::max(1, int(length * scale)); };
    return picture.scaled(side(picture.width()), side(picture.height()), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}
