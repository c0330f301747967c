// Draws the program's built-in pictures: the splash screen, the application icon, the
// page-list icons (plain and selected), the language flags, the charge curves of the
// Charging tab, the two current sensors of the SOC tab's help tip, the pictures of the
// external components gallery and the state icons of the module tables. The pictures are kept in
// the repository; run this after changing a drawing:
//
//   cmake --build build --target vosk-render-images
//   QT_QPA_PLATFORM=offscreen ./build/tools/vosk-render-images resources
//
// Everything is drawn with QPainter so the pictures stay crisp and can be redrawn on any
// machine without an image editor.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QRadialGradient>
#include <QtEndian>
#include <QtMath>
#include <cstdio>

namespace {

const QColor kNavy(0x1c, 0x2a, 0x3a);
const QColor kSlate(0x26, 0x34, 0x45);
const QColor kAccent(0x17, 0x9c, 0x8c);
const QColor kAccentLight(0x3d, 0xc9, 0xa9);
const QColor kPlainInk(0xb4, 0xc3, 0xd2);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kAmber(0xf2, 0xb1, 0x34);

QString gFontFamily = QStringLiteral("DejaVu Sans");

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

bool save(const QImage& img, const QString& path)
{
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QPen ink(const QColor& c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// One line of text, left-aligned and centred vertically in its box.
void drawTextLine(QPainter& p, const QFont& f, const QColor& colour, const QRectF& box, const QString& text)
{
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// An open path through the points in order.
QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& pt : points) {
        if (path.elementCount() == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

QFont font(int pixelSize, bool bold = false)
{
    QFont f(gFontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The accent colour running from light at top to full at bottom.
QLinearGradient accentFill(qreal top, qreal bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, kAccentLight);
    g.setColorAt(1, kAccent);
    return g;
}

// A battery drawn in white: outlined body, solid terminal, and charge bars in the accent
// colour side by side from the first one.
struct Battery
{
    QRectF body;
    qreal outline;
    qreal radius;
    QRectF terminal;
    qreal terminalRadius;
    QRectF firstBar;
    qreal barStep;
    int bars;
    qreal barRadius;
    qreal fillTop, fillBottom; // extent of the bars' gradient
};

void drawBattery(QPainter& p, const Battery& b)
{
    p.setPen(QPen(kWhite, b.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.body, b.radius, b.radius);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(b.terminal, b.terminalRadius, b.terminalRadius);
    p.setBrush(accentFill(b.fillTop, b.fillBottom));
    for (int i = 0; i < b.bars; ++i)
        p.drawRoundedRect(b.firstBar.translated(i * b.barStep, 0), b.barRadius, b.barRadius);
}

// --- page-list icons (77 x 77) -------------------------------------------------------

// Every icon is drawn into the central 49 x 49 box of the 77 x 77 image.
void drawStatus(QPainter& p, const QColor& c)
{
    // A battery with a pulse line across it: live state of the pack.
    p.setPen(ink(c, 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(15, 24, 42, 29), 4, 4);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(57, 32, 5, 13), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    const QPainterPath pulse = polyline({{20, 39}, {28, 39}, {32, 30}, {37, 47}, {41, 35}, {44, 39}, {52, 39}});
    p.setPen(ink(c, 2.8));
    p.drawPath(pulse);
}

void drawStats(QPainter& p, const QColor& c)
{
    // Bar chart on two axes: counters and extremes.
    p.setPen(ink(c, 3.0));
    p.drawLine(QPointF(16, 16), QPointF(16, 60));
    p.drawLine(QPointF(16, 60), QPointF(61, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal heights[] = {16, 28, 22, 36};
    for (int i = 0; i < 4; ++i) {
        const qreal x = 22 + i * 10;
        p.drawRoundedRect(QRectF(x, 55 - heights[i], 7, heights[i]), 1.5, 1.5);
    }
}

void drawConfig(QPainter& p, const QColor& c)
{
    // A gear: settings of the control unit.
    const QPointF centre(38.5, 38.5);
    const int teeth = 8;
    const qreal rOuter = 22, rInner = 17;
    QPainterPath gear;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = (i / (teeth * 4.0)) * 2 * M_PI - M_PI / (teeth * 4.0);
        const qreal r = ((i % 4) == 1 || (i % 4) == 2) ? rOuter : rInner;
        const QPointF pt(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 7.5, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(gear.subtracted(hole));
}

void drawUpdate(QPainter& p, const QColor& c)
{
    // Two arrows chasing each other round a chip: firmware update.
    const QRectF arc(15, 15, 47, 47);
    p.setPen(ink(c, 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(arc, 20 * 16, 140 * 16);
    p.drawArc(arc, 200 * 16, 140 * 16);
    auto head = [&](qreal deg, bool cw) {
        const qreal a = qDegreesToRadians(deg);
        const QPointF tip(38.5 + 23.5 * qCos(a), 38.5 - 23.5 * qSin(a));
        const qreal t = a + (cw ? -M_PI / 2 : M_PI / 2); // direction of travel
        const QPointF dir(qCos(t), -qSin(t));
        const QPointF nrm(-dir.y(), dir.x());
        QPolygonF tri;
        tri << tip + dir * 6 << tip - dir * 2 + nrm * 6 << tip - dir * 2 - nrm * 6;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(tri);
    };
    head(20, false);
    head(200, false);
    // The chip in the middle.
    p.setPen(ink(c, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(29.5, 29.5, 18, 18), 2.5, 2.5);
    for (int i = 0; i < 3; ++i) {
        const qreal o = 33.5 + i * 5;
        p.drawLine(QPointF(o, 25.5), QPointF(o, 29.5));
        p.drawLine(QPointF(o, 47.5), QPointF(o, 51.5));
    }
}

void drawExtDevs(QPainter& p, const QColor& c)
{
    // A display unit with a radio link: the devices around the control unit.
    p.setPen(ink(c, 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 20, 36, 27), 3, 3);
    p.drawLine(QPointF(30, 47), QPointF(30, 54));
    p.drawLine(QPointF(22, 55), QPointF(38, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(17, 25, 26, 3));
    p.drawRect(QRectF(17, 31, 17, 3));
    // Bluetooth rune on the right.
    const QPainterPath rune = polyline({{52, 31}, {64, 42}, {58, 48}, {58, 24}, {64, 30}, {52, 41}});
    p.setPen(ink(c, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rune);
}

QImage pageIcon(void (*draw)(QPainter&, const QColor&), bool selected)
{
    QImage img = blank(77, 77);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(accentFill(4, 73));
        p.drawRoundedRect(QRectF(4, 4, 69, 69), 12, 12);
        draw(p, kWhite);
    } else {
        draw(p, kPlainInk);
    }
    return img;
}

// --- application icon ------------------------------------------------------------------

QImage appIcon(int size)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    QLinearGradient bg(0, 0, 0, 256);
    bg.setColorAt(0, QColor(0x2f, 0x45, 0x5c));
    bg.setColorAt(1, kNavy);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    drawBattery(
        p, {QRectF(44, 78, 150, 100), 14, 16, QRectF(200, 106, 18, 44), 6, QRectF(62, 96, 32, 64), 42, 3, 6, 92, 164});
    return img;
}

// Qt's ICO writer stores one picture per file; merge several sizes into one icon file so
// the window manager can pick the sharpest one.
QByteArray multiSizeIco(const QList<QImage>& images)
{
    QList<QByteArray> entries; // each a 16-byte directory entry + data
    QList<QByteArray> datas;
    for (const QImage& img : images) {
        QByteArray one;
        QBuffer buf(&one);
        buf.open(QIODevice::WriteOnly);
        QImageWriter w(&buf, "ico");
        if (!w.write(img))
            return {};
        if (one.size() < 22)
            return {};
        entries << one.mid(6, 16);
        datas << one.mid(int(qFromLittleEndian<quint32>(one.constData() + 18)));
    }
    QByteArray out;
    out.append(char(0)).append(char(0)).append(char(1)).append(char(0));
    out.append(char(images.size() & 0xff)).append(char(0));
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < entries.size(); ++i) {
        QByteArray e = entries[i];
        qToLittleEndian<quint32>(quint32(datas[i].size()), e.data() + 8);
        qToLittleEndian<quint32>(offset, e.data() + 12);
        out.append(e);
        offset += quint32(datas[i].size());
    }
    for (const QByteArray& d : datas)
        out.append(d);
    return out;
}

// --- splash screen ------------------------------------------------------------------

QImage splash()
{
    const int w = 560, h = 320;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(0x2a, 0x40, 0x57));
    bg.setColorAt(1, QColor(0x14, 0x1f, 0x2b));
    p.fillRect(img.rect(), bg);
    // Soft glow behind the battery.
    QRadialGradient glow(QPointF(420, 150), 190);
    glow.setColorAt(0, QColor(0x3d, 0xc9, 0xa9, 70));
    glow.setColorAt(1, QColor(0x3d, 0xc9, 0xa9, 0));
    p.fillRect(img.rect(), glow);
    // Thin grid of cells along the bottom, as a quiet pattern.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 28; ++i) {
        const int level = 30 + ((i * 37) % 50);
        QColor c = kAccentLight;
        c.setAlpha(level);
        p.setBrush(c);
        const qreal barH = 10 + ((i * 53) % 22);
        p.drawRoundedRect(QRectF(24 + i * 18.7, h - 28 - barH, 12, barH), 2, 2);
    }
    drawBattery(p, {QRectF(350, 100, 150, 96), 8, 14, QRectF(504, 128, 14, 40), 4, QRectF(364, 114, 25, 68), 33, 4, 4,
                    112, 184});
    // Texts.
    drawTextLine(p, font(34, true), kWhite, QRectF(34, 78, 320, 44), QStringLiteral("Vosk BMS"));
    drawTextLine(p, font(22), QColor(0xd6, 0xe2, 0xee), QRectF(34, 120, 320, 32), QStringLiteral("Control Panel"));
    p.setPen(QPen(kAccentLight, 3));
    p.drawLine(QPointF(36, 162), QPointF(120, 162));
    drawTextLine(p, font(13), QColor(0xa9, 0xbb, 0xcc), QRectF(34, 172, 320, 22),
                 QStringLiteral("Battery management system"));
    p.drawText(QRectF(34, 192, 320, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 2.2.5.1"));
    p.setPen(QColor(0x7f, 0x93, 0xa8));
    p.drawText(QRectF(34, 16, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KORVALITERON"));
    p.drawText(QRectF(w - 234, 16, 210, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Loading..."));
    return img;
}

// --- charge curves (320 x 240) ---------------------------------------------------------

// One charging cycle: cell voltage and charge current over time, with the thresholds as
// dashed level lines. Each firmware generation names its levels differently.
struct ChargeCurve
{
    QColor voltage;
    QColor current;
    QList<QPair<qreal, QString>> voltageLevels; // height 0..1 of the plot, name
    QString finishedLevel;
};

QImage chargeCurve(const ChargeCurve& c)
{
    const int w = 320, h = 240;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(34, 18, 270, 186);
    auto at = [&](qreal x, qreal y) {
        return QPointF(plot.left() + x * plot.width(), plot.bottom() - y * plot.height());
    };

    p.setFont(font(9));
    // Level lines with their names.
    auto levelLine = [&](qreal y, const QString& name) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
        p.drawLine(at(0, y), at(1, y));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(QRectF(plot.left() + 4, at(0, y).y() - 12, plot.width() - 8, 11), Qt::AlignRight | Qt::AlignVCenter,
                   name);
    };
    for (const auto& level : c.voltageLevels)
        levelLine(level.first, level.second);
    levelLine(0.12, c.finishedLevel);

    // Axes.
    p.setPen(ink(QColor(0x20, 0x20, 0x20), 1.5));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawText(QRectF(0, 0, 60, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("V, I"));
    p.drawText(QRectF(w - 60, h - 16, 56, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("t"));

    // Charge current: pre-charge, constant current, then falling to the finished level.
    QPainterPath current;
    current.moveTo(at(0.00, 0.22));
    current.lineTo(at(0.14, 0.22));
    current.lineTo(at(0.15, 0.55));
    current.lineTo(at(0.62, 0.55));
    current.cubicTo(at(0.72, 0.30), at(0.80, 0.16), at(0.92, 0.12));
    current.lineTo(at(0.96, 0.12));
    current.lineTo(at(0.97, 0.02));
    current.lineTo(at(1.00, 0.02));
    p.setPen(ink(c.current, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(current);

    // Cell voltage: climbing out of deep discharge, rising, then held at the top level.
    const qreal top = c.voltageLevels.isEmpty() ? 0.85 : c.voltageLevels.first().first;
    QPainterPath voltage;
    voltage.moveTo(at(0.00, 0.30));
    voltage.cubicTo(at(0.06, 0.38), at(0.12, 0.44), at(0.15, 0.50));
    voltage.cubicTo(at(0.30, 0.58), at(0.50, 0.66), at(0.62, top));
    voltage.lineTo(at(0.96, top));
    voltage.cubicTo(at(0.97, top - 0.05), at(0.98, top - 0.08), at(1.00, top - 0.09));
    p.setPen(ink(c.voltage, 2.5));
    p.drawPath(voltage);

    // Legend.
    p.setPen(ink(c.voltage, 3));
    p.drawLine(QPointF(48, h - 14), QPointF(66, h - 14));
    p.setPen(ink(c.current, 3));
    p.drawLine(QPointF(150, h - 14), QPointF(168, h - 14));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(QRectF(70, h - 21, 80, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cell voltage"));
    p.drawText(QRectF(172, h - 21, 90, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Charge current"));
    return img;
}

// --- current sensors (200 x 120) -------------------------------------------------------

// A dual range current sensor: a housing with the cable opening and its connector.
QImage currentSensor(bool secondGeneration)
{
    const int w = 200, h = 120;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = secondGeneration ? QColor(0x2d, 0x3a, 0x48) : QColor(0x1f, 0x1f, 0x1f);
    p.setPen(ink(QColor(0x10, 0x10, 0x10), 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(20, 18, 160, 84), secondGeneration ? 16 : 6, secondGeneration ? 16 : 6);
    // The opening the pack cable runs through.
    p.setBrush(Qt::white);
    if (secondGeneration)
        p.drawEllipse(QRectF(74, 34, 52, 52));
    else
        p.drawRoundedRect(QRectF(66, 40, 68, 40), 4, 4);
    // Connector.
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    p.drawRect(QRectF(150, 48, 36, 24));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0x90, 0x70, 0x20));
        p.drawRect(QRectF(155 + i * 7, 55, 4, 10));
    }
    p.setFont(font(10, true));
    p.setPen(secondGeneration ? kAccentLight : kAmber);
    p.drawText(QRectF(24, 22, 110, 14), Qt::AlignLeft | Qt::AlignVCenter,
               secondGeneration ? QStringLiteral("VOSK CS GEN2") : QStringLiteral("VOSK CS GEN1"));
    return img;
}

// --- flags (32 x 20) -------------------------------------------------------------------

QImage flagStripes(const QList<QColor>& colours, bool vertical)
{
    QImage img = blank(32, 20);
    QPainter p(&img);
    const int n = colours.size();
    for (int i = 0; i < n; ++i) {
        if (vertical)
            p.fillRect(QRectF(i * 32.0 / n, 0, 32.0 / n + 0.5, 20), colours[i]);
        else
            p.fillRect(QRectF(0, i * 20.0 / n, 32, 20.0 / n + 0.5), colours[i]);
    }
    p.setPen(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(0, 0, 31, 19));
    return img;
}

QImage flagUk()
{
    QImage img = blank(32, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
    p.fillRect(img.rect(), blue);
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(0, 0, 32, 20);
    p.drawLine(32, 0, 0, 20);
    p.setPen(QPen(red, 1.4));
    p.drawLine(0, 0, 32, 20);
    p.drawLine(32, 0, 0, 20);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(13, 0, 6, 20), Qt::white);
    p.fillRect(QRect(0, 7, 32, 6), Qt::white);
    p.fillRect(QRect(14, 0, 4, 20), red);
    p.fillRect(QRect(0, 8, 32, 4), red);
    p.setPen(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(0, 0, 31, 19));
    return img;
}

// --- external components gallery (480 x 200) ------------------------------------------

// The card every gallery picture is drawn on: a light panel with the component's name.
QImage componentCard(const QString& title, const QString& subtitle, void (*drawDevice)(QPainter&))
{
    QImage img(480, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 200);
    bg.setColorAt(0, QColor(0xfa, 0xfc, 0xfe));
    bg.setColorAt(1, QColor(0xe4, 0xeb, 0xf2));
    p.fillRect(img.rect(), bg);
    drawDevice(p);
    drawTextLine(p, font(26, true), kNavy, QRectF(250, 62, 215, 40), title);
    p.setPen(QPen(kAccent, 3));
    p.drawLine(QPointF(252, 108), QPointF(320, 108));
    p.setFont(font(14));
    p.setPen(QColor(0x55, 0x66, 0x77));
    p.drawText(QRectF(250, 116, 215, 44), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, subtitle);
    return img;
}

// A device's dark enclosure with a soft shadow below and to the right.
void drawEnclosure(QPainter& p, const QRectF& body, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(body.translated(6, 6), radius, radius);
    QLinearGradient shade(0, body.top(), 0, body.bottom());
    shade.setColorAt(0, kSlate);
    shade.setColorAt(1, kNavy);
    p.setBrush(shade);
    p.drawRoundedRect(body, radius, radius);
}

void drawDisplayUnit(QPainter& p)
{
    // A panel-mounted display: dark bezel, lit screen with a few readings, three keys.
    drawEnclosure(p, QRectF(30, 28, 190, 140), 14);
    QLinearGradient screen(0, 44, 0, 124);
    screen.setColorAt(0, QColor(0x2f, 0x6f, 0x66));
    screen.setColorAt(1, QColor(0x1c, 0x4a, 0x45));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(46, 44, 158, 82), 5, 5);
    drawTextLine(p, font(28, true), kAccentLight, QRectF(54, 50, 100, 40), QStringLiteral("87%"));
    drawTextLine(p, font(13), QColor(0xc8, 0xf0, 0xe6), QRectF(54, 92, 140, 28), QStringLiteral("52.8 V   -12.4 A"));
    // A small battery gauge in the screen's corner.
    p.setPen(QPen(kAccentLight, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(160, 58, 32, 16), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentLight);
    p.drawRect(QRectF(192, 63, 3, 6));
    p.drawRect(QRectF(163, 61, 22, 10));
    // Keys.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? kAccent : QColor(0x5d, 0x6f, 0x82));
        p.drawEllipse(QPointF(95 + i * 30, 146), 8, 8);
    }
}

void drawBluetoothModule(QPainter& p)
{
    // A small module on a cable: a rounded enclosure with the radio rune and a status light.
    p.setPen(QPen(QColor(0x5d, 0x6f, 0x82), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(20, 180);
    cable.cubicTo(40, 150, 40, 140, 70, 130);
    p.drawPath(cable);
    drawEnclosure(p, QRectF(70, 30, 120, 130), 22);
    // Radio waves above the enclosure.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0x3d, 0xc9, 0xa9, 220 - i * 60), 3, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 18 + i * 12;
        p.drawArc(QRectF(200 - r, 40 - r, 2 * r, 2 * r), 200 * 16, 70 * 16);
    }
    // The rune.
    const QPainterPath rune = polyline({{112, 78}, {146, 108}, {130, 124}, {130, 60}, {146, 76}, {112, 106}});
    p.setPen(ink(kWhite, 6));
    p.drawPath(rune);
    // Status light.
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentLight);
    p.drawEllipse(QPointF(130, 144), 5, 5);
}

} // namespace

// --- state icons of the module assignment tables (16 x 16) --------------------------------

QImage stateIcon(char kind)
{
    QImage img = blank(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 'c': // configured: a green check mark
        p.setPen(ink(QColor(0x1e, 0x9e, 0x3c), 2.6));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    case 'x': // not configured or placed twice: a red cross
        p.setPen(ink(QColor(0xd0, 0x2b, 0x2b), 2.6));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    default: { // not confirmed: a question mark on an amber disc
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(ink(kWhite, 1.8));
        QPainterPath hook;
        hook.moveTo(5.6, 6.0);
        hook.cubicTo(5.6, 3.2, 10.4, 3.2, 10.4, 6.0);
        hook.cubicTo(10.4, 7.8, 8.0, 7.8, 8.0, 9.8);
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(8.0, 12.3), 1.1, 1.1);
        break;
    }
    }
    return img;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    const int id = QFontDatabase::addApplicationFont(tahoma);
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        gFontFamily = QFontDatabase::applicationFontFamilies(id).first();

    QDir().mkpath(root + "/images");
    QDir().mkpath(root + "/languages");
    bool ok = true;

    struct Page
    {
        const char* id;
        void (*draw)(QPainter&, const QColor&);
    } pages[] = {{"status", drawStatus},
                 {"stats", drawStats},
                 {"config", drawConfig},
                 {"update", drawUpdate},
                 {"ext_devs", drawExtDevs}};
    for (const Page& pg : pages) {
        ok &= save(pageIcon(pg.draw, false), QStringLiteral("%1/images/%2.png").arg(root, pg.id));
        ok &= save(pageIcon(pg.draw, true), QStringLiteral("%1/images/%2_selected.png").arg(root, pg.id));
    }

    ok &= save(splash(), root + "/images/splash.png");

    ok &= save(stateIcon('c'), root + "/images/icon_check.png");
    ok &= save(stateIcon('x'), root + "/images/icon_x.png");
    ok &= save(stateIcon('q'), root + "/images/icon_question.png");
    QDir().mkpath(root + "/images/ext_comps");
    ok &= save(componentCard(QStringLiteral("Display Unit"), QStringLiteral("Panel display: settings and firmware"),
                             drawDisplayUnit),
               root + "/images/ext_comps/display_unit.png");
    ok &= save(componentCard(QStringLiteral("Bluetooth Module"), QStringLiteral("Wireless link to the control unit"),
                             drawBluetoothModule),
               root + "/images/ext_comps/bluetooth_module.png");

    const QByteArray ico = multiSizeIco({appIcon(48), appIcon(32), appIcon(16)});
    QFile icoFile(root + "/images/appicon.ico");
    if (ico.isEmpty() || !icoFile.open(QIODevice::WriteOnly) || icoFile.write(ico) != ico.size()) {
        std::fprintf(stderr, "cannot write appicon.ico\n");
        ok = false;
    }
    ok &= save(appIcon(256), root + "/images/appicon.png");

    ok &= save(flagStripes({Qt::black, QColor(0xdd, 0, 0), QColor(0xff, 0xce, 0)}, false), root + "/languages/de.png");
    ok &= save(flagStripes({QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)}, true),
               root + "/languages/it.png");
    ok &= save(flagStripes({Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)}, false),
               root + "/languages/ru.png");
    ok &= save(flagUk(), root + "/languages/en.png");

    const QColor green(0x1a, 0x9a, 0x3a), yellow(0xd9, 0xa4, 0x00), red(0xd0, 0x21, 0x21), blue(0x1f, 0x5f, 0xc8);
    ok &= save(chargeCurve({green,
                            yellow,
                            {{0.85, "Fully Charged Voltage"},
                             {0.93, "Maximum Allowed Voltage"},
                             {0.62, "Early Balancing Threshold"},
                             {0.50, "Pre-charge Threshold"},
                             {0.30, "Empty Voltage"}},
                            "Charge Finished Current"}),
               root + "/images/chargeCurve1.png");
    ok &= save(chargeCurve({green,
                            yellow,
                            {{0.85, "Fully Charged Voltage"},
                             {0.93, "Maximum Allowed Voltage"},
                             {0.62, "Early Balancing Threshold"},
                             {0.50, "Pre-charge Threshold"}},
                            "Charge Finished Current"}),
               root + "/images/chargeCurve2.png");
    ok &= save(chargeCurve({red,
                            blue,
                            {{0.85, "Fully Charged Voltage"},
                             {0.74, "Charge Restart Voltage"},
                             {0.62, "Early Balancing Threshold"},
                             {0.50, "Pre-charge Threshold"}},
                            "Charge Finished Current"}),
               root + "/images/chargeCurve3.png");
    ok &= save(currentSensor(false), root + "/images/cs_gen1.png");
    ok &= save(currentSensor(true), root + "/images/cs_gen2.png");
    return ok ? 0 : 1;
}
