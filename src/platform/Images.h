#pragma once

#include <QByteArray>
#include <QImage>

/// Records keep their pictures as PNG bytes, which are decoded only to be drawn.
namespace Png {

/// A null image for no bytes and for bad ones.
QImage decode(const QByteArray& png);
QByteArray encode(const QImage& image);

} // namespace Png

namespace Globals {

/// The grey placeholder of a record without a picture.
QImage DummyPicture();

/// The picture scaled down, never up, to fit the box.
QImage GenerateDisplayImage(const QImage& picture, int width, int height);

} // namespace Globals

namespace ExtendRoutines {

/// The picture scaled to fit the box, proportions kept and each side at least one pixel. Null stays null.
QImage ProportionalScale(const QImage& picture, int width, int height, bool enlarge);

} // namespace ExtendRoutines
