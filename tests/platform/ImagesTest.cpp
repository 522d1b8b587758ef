/*
 * Checks the sizes that pictures are scaled to, and that bytes which are no PNG end as an empty
 * picture.
 */
#include "platform/Images.h"

#include <gtest/gtest.h>

TEST(Images, AreScaledToFitWithAtLeastOnePixelASide)
{
    struct Case
    {
        QSize picture;
        QSize box;
        bool enlarge;
        QSize scaled;
    };
    // 50 by 40 enlarged to 118 wide would be 94.4 high and becomes 94. 10000 by 5 at 600 wide
    // would be 0.3 high, and is kept at 1.
    for (const auto& [size, box, enlarge, scaled] : std::initializer_list<Case>{
             {{1200, 800}, {600, 600}, false, {600, 400}},
             {{539, 100}, {400, 400}, false, {399, 74}},
             {{50, 40}, {118, 118}, false, {50, 40}},
             {{50, 40}, {118, 118}, true, {118, 94}},
             {{10000, 5}, {600, 600}, false, {600, 1}},
         }) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(ExtendRoutines::ProportionalScale(picture, box.width(), box.height(), enlarge).size()
                    == scaled)
            << size.width();
    }
}

TEST(Images, ABadPngIsNoPicture)
{
    const QByteArray png = Png::encode(Globals::DummyPicture());
    EXPECT_EQ(Png::decode(png).pixel(199, 199), qRgb(170, 170, 170));
    EXPECT_TRUE(Globals::GenerateDisplayImage(Png::decode("not a picture"), 10, 10).isNull());
}
