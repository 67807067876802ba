/*
 * Checks picture fitting: Fitted_Size works out a size inside a box that keeps the picture's
 * proportions and enlarges it only when forced, and Fit_Picture scales a QImage to that size.
 */
#include "fields/picture_fitting.h"

#include <gtest/gtest.h>

// For example, 2000x1000 into 130x130 is limited by the width, 130/2000 = 0.065, so the height is
// 65; forced, 100x300 into 400x200 gives 100 × 200/300 = 66.67, kept as 66.
TEST(PictureFitting, SizeKeepsTheProportionsAndTouchesTheBox)
{
    const struct
    {
        QSize picture;
        int max_width;
        int max_height;
        bool force;
        QSize fitted;
    } cases[] = {
        {{2000, 1000}, 130, 130, false, {130, 65}},    // wide
        {{1000, 2000}, 130, 130, false, {65, 130}},    // tall
        {{100, 80}, 130, 130, false, {100, 80}},       // smaller than the box
        {{100, 80}, 130, 130, true, {130, 104}},       // enlarged when forced
        {{100, 300}, 400, 200, true, {66, 200}},       // forced, the height decides; fraction dropped
        {{130, 130}, 130, 130, true, {130, 130}},
        {{3, 1}, 100, 100, false, {3, 1}},
        {{1000, 3}, 100, 100, false, {100, 0}},        // too thin to keep a pixel
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Fitted_Size(c.picture, c.max_width, c.max_height, c.force), c.fitted)
            << c.picture.width() << "x" << c.picture.height() << " into " << c.max_width << "x" << c.max_height;
}

// A picture already at its fitted size comes back as the same image; one whose size falls to zero,
// as 200 × 1/400 = 0.5 does, gives a null image.
TEST(PictureFitting, PictureIsScaledOnlyWhenItsSizeChanges)
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);

    const QImage same = Module1::Fit_Picture(picture, 400, 300, false);
    EXPECT_EQ(same.cacheKey(), picture.cacheKey());

    const QImage smaller = Module1::Fit_Picture(picture, 100, 100, false);
    EXPECT_EQ(smaller.size(), QSize(100, 50));
    EXPECT_EQ(smaller.format(), QImage::Format_ARGB32);
    EXPECT_EQ(smaller.pixelColor(50, 25), QColor(Qt::darkGreen));

    EXPECT_TRUE(Module1::Fit_Picture(picture, 1, 1000, true).isNull());
    EXPECT_TRUE(Module1::Fit_Picture(QImage(), 100, 100, true).isNull());
}
