// Draws the program's artwork: the 475 x 200 "Logo" picture (256 colours) and
// the eight icons, in the order the program counts them.
//   make_artwork OUTPUT_FOLDER WEB_ADDRESS
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <functional>

namespace {

// The inner rectangle is inset by 28% on each side, so a 110-wide outer one holds an inner one of
// 48.4. Pen widths scale with the outer width too, which lets the logo (110) and the main icon
// (40) share this code. The front outline comes last so that it covers the outer ends of the four
// joining edges. The painter's pen and brush are left changed.
void drawTesseract(QPainter& p, QRectF outer, QColor front, QColor back) {
    const QRectF inner = outer.adjusted(outer.width() * 0.28, outer.height() * 0.28,
                                        -outer.width() * 0.28, -outer.height() * 0.28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(back, outer.width() / 28.0));
    p.drawRect(inner);
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
    const QPointF i[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    for (int k = 0; k < 4; ++k)
        p.drawLine(o[k], i[k]);
    p.setPen(QPen(front, outer.width() / 16.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(outer);
}

// Painted in 32-bit colour and reduced to a palette only at the end, because QPainter cannot paint
// on an Indexed8 image.
QImage logo(const QString& webAddress) {
    QImage image(475, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 475, 200);
    sky.setColorAt(0, QColor(16, 24, 56));
    sky.setColorAt(1, QColor(70, 16, 96));
    // A new QImage holds uninitialised pixels, so this fill has to cover the whole picture before
    // anything translucent goes on top.
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int y = 8; y < 200; y += 12)
        p.drawLine(0, y, 475, y);
    drawTesseract(p, QRectF(28, 30, 110, 110), QColor(255, 170, 40), QColor(90, 210, 255));

    QFont title("DejaVu Sans", 44, QFont::Bold);
    p.setFont(title);
    // The translucent black copy, 3 pixels right and down, is the title's shadow and must be drawn
    // before the white text.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(163, 43, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, "Tessaron");
    p.setPen(Qt::white);
    p.drawText(QRectF(160, 40, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, "Tessaron");
    p.setFont(QFont("DejaVu Sans", 12));
    p.setPen(QColor(200, 210, 255));
    p.drawText(QRectF(162, 108, 300, 24), Qt::AlignLeft | Qt::AlignVCenter, "Editor de personagens MUGEN");

    // The about box lays its link over this spot.
    QFont link("DejaVu Sans", 9);
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(QColor(120, 190, 255));
    p.drawText(QRectF(256, 178, 217, 23), Qt::AlignRight | Qt::AlignVCenter, webAddress);
    // Painting has to finish before the pixels are read for the conversion.
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

using Glyph = std::function<void(QPainter&, QRectF)>;

// The glyph gets a 30 x 24 box that ends at y = 38, above the label band starting at y = 42. It
// runs last, so it may leave any pen, brush or font behind, but it also inherits the white pen and
// the band-coloured brush and must set what it needs.
QImage documentIcon(const QString& label, QColor band, const Glyph& glyph) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(10, 2);
    sheet.lineTo(42, 2);
    sheet.lineTo(56, 16);
    sheet.lineTo(56, 62);
    sheet.lineTo(10, 62);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(sheet);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF({QPointF(42, 2), QPointF(42, 16), QPointF(56, 16)}));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // One unit inside the sheet's edges on the left, right and bottom, so the 2-wide outline stays
    // visible around the band.
    p.drawRect(QRectF(11, 42, 44, 19));
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 10, QFont::Bold));
    p.drawText(QRectF(11, 42, 44, 19), Qt::AlignCenter, label);
    glyph(p, QRectF(16, 14, 30, 24));
    p.end();
    return image;
}

// Seven rows share the box height, so in a 24-high box a cell is about 3.4 units and the six
// columns take about 20.6 of the 30.
void pixelFigure(QPainter& p, QRectF r) {
    static const char* rows[] = {"..##..", "..##..", ".####.", "#.##.#", "..##..", ".#..#.", "#....#"};
    const double s = r.height() / 7;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 6; ++x)
            if (rows[y][x] == '#')
                p.fillRect(QRectF(r.left() + 6 + x * s, r.top() + y * s, s, s), QColor(40, 110, 200));
}

void swatches(QPainter& p, QRectF r) {
    const QColor colours[] = {QColor(220, 40, 40), QColor(250, 200, 30), QColor(40, 170, 70), QColor(40, 90, 220)};
    // k % 2 picks the column and k / 2 the row: k = 2 lands at the left of the second row. Steps
    // of 15 and 12 leave a gap of 1 between swatches.
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRectF(r.left() + (k % 2) * 15, r.top() + (k / 2) * 12, 14, 11), colours[k]);
}

void wave(QPainter& p, QRectF r) {
    QPainterPath path(QPointF(r.left(), r.center().y()));
    // Offsets from the middle line; y grows downwards, so positive values dip below it.
    const double heights[] = {4, -9, 11, -6, 10, -11, 7, -3};
    for (int k = 0; k < 8; ++k)
        path.lineTo(r.left() + (k + 1) * r.width() / 9, r.center().y() + heights[k]);
    path.lineTo(r.right(), r.center().y());
    p.setPen(QPen(QColor(30, 140, 90), 2.5));
    // Without this the brush left from the label band would fill the wave.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void filmStrip(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    for (int k = 0; k < 3; ++k) {
        // Green falls by 40 a frame (150, 110, 70), shading from orange towards red.
        p.setBrush(QColor(255, 150 - k * 40, 40));
        p.drawRect(QRectF(r.left() + k * 10, r.top() + 4, 9, 16));
    }
}

void arrows(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(180, 40, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = r.center();
    p.drawLine(c + QPointF(-12, 0), c + QPointF(8, 0));
    p.drawLine(c + QPointF(2, -6), c + QPointF(8, 0));
    p.drawLine(c + QPointF(2, 6), c + QPointF(8, 0));
    p.setBrush(QColor(180, 40, 120));
    p.drawEllipse(c + QPointF(13, -8), 2.5, 2.5);
}

// The extra colour keeps this from being a Glyph itself, so main wraps it in lambdas. Odd lines
// stop 8 units short, like ragged text.
void lines(QPainter& p, QRectF r, QColor colour) {
    p.setPen(QPen(colour, 2.5));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(r.left(), r.top() + 3 + k * 6), QPointF(r.right() - (k % 2) * 8, r.top() + 3 + k * 6));
}

QImage mainIcon() {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 26, 70));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    drawTesseract(p, QRectF(12, 12, 40, 40), QColor(255, 170, 40), QColor(90, 210, 255));
    return image;
}

bool save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the QGuiApplication is built, since that removes the arguments Qt itself
    // recognises from argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_FOLDER WEB_ADDRESS\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QColor cns(110, 80, 30);
    const QImage icons[] = {
        mainIcon(),
        documentIcon("AIR", QColor(230, 120, 20), filmStrip),
        documentIcon("CMD", QColor(180, 40, 120), arrows),
        documentIcon("CNS", cns, [cns](QPainter& p, QRectF r) { lines(p, r, cns); }),
        documentIcon("ACT", QColor(200, 50, 50), swatches),
        documentIcon("SFF", QColor(40, 110, 200), pixelFigure),
        documentIcon("SND", QColor(30, 140, 90), wave),
        documentIcon("DEF", QColor(90, 90, 110), [](QPainter& p, QRectF r) { lines(p, r, QColor(90, 90, 110)); }),
    };
    // Paired with icons by index: both lists must keep the same order and length, and the loop's 8
    // must match them.
    const char* names[] = {"MAINICON", "XAIR", "XCMD", "XCNS", "XPAL", "XSFF", "XSND", "XDEF"};
    bool ok = save(logo(QString::fromUtf8(argv[2])), out + "/Logo.bmp", "BMP");
    for (int k = 0; k < 8; ++k)
        ok = save(icons[k], out + '/' + names[k] + ".png", "PNG") && ok;
    return ok ? 0 : 1;
}
