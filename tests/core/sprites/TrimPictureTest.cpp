/*
 * Checks that TrimPicture cuts an indexed picture in place to the smallest box around its content
 * and returns where that box began, or returns 0, 0 and changes nothing when there is nothing to
 * cut.
 */
#include "core/sprites/TrimPicture.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A picture filled with index 0, the background, with a table of 256 colours.
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgb(1, 2, 3));
    for (int i = 1; i < 256; ++i) table[i] = qRgb(i, i, 0);
    table[77] = qRgb(1, 2, 3);  // another index of the background colour
    img.setColorTable(table);
    img.fill(0);
    return img;
}

}  // namespace

TEST(TrimPicture, CutsToTheContent) {
    QImage one = blank(40, 30);
    one.setPixel(10, 20, 5);
    one.setPixel(3, 4, 77);
    // The pixel at 3, 4 has index 77 but the background's colour, so it counts as border: colours
    // are compared, not indices.
    EXPECT_EQ(TrimPicture(one), QPoint(10, 20));
    EXPECT_EQ(one.size(), QSize(1, 1));
    EXPECT_EQ(one.pixelIndex(0, 0), 5);
    EXPECT_EQ(one.colorCount(), 256);

    QImage box = blank(10, 8);
    box.setPixel(3, 5, 9);
    box.setPixel(6, 2, 9);
    // Content spans columns 3 to 6 and rows 2 to 5, a box of 4 x 4. The pixel at 3, 5 moves to 0,
    // 3.
    EXPECT_EQ(TrimPicture(box), QPoint(3, 2));
    EXPECT_EQ(box.size(), QSize(4, 4));
    EXPECT_EQ(box.pixelIndex(0, 3), 9);
    EXPECT_EQ(box.pixelIndex(3, 0), 9);
}

TEST(TrimPicture, LeavesPicturesWithoutBorderOrContentAlone) {
    // Two opposite corners are enough to make the box the whole picture.
    QImage full = blank(5, 4);
    full.setPixel(0, 0, 1);
    full.setPixel(4, 3, 1);
    EXPECT_EQ(TrimPicture(full), QPoint(0, 0));
    EXPECT_EQ(full.size(), QSize(5, 4));

    QImage empty = blank(6, 6);
    empty.setPixel(2, 2, 77);
    const QImage before = empty;
    EXPECT_EQ(TrimPicture(empty), QPoint(0, 0));
    EXPECT_EQ(empty, before);

    // A null picture and one without a palette are left as they are.
    QImage none;
    EXPECT_EQ(TrimPicture(none), QPoint(0, 0));
    QImage rgb(3, 3, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    EXPECT_EQ(TrimPicture(rgb), QPoint(0, 0));
    EXPECT_EQ(rgb.size(), QSize(3, 3));
}
