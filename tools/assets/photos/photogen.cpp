// Draws the keyboard photos "Keyboard_<model>[_<mode>].png" from the models'
// layout files, so that the picture and the clickable caps always agree: the
// case fills the picture, every key of rows 1 to 6 is a cap at its layout
// position with its legend, an L-shaped Enter is drawn as an L and round caps
// as rounds (both from the model table). Models with gamepad modes also get
// one photo per mode with the mode shown on the case.
//
// usage: velkan-photogen <configDir> <outDir> [model...]
//   without models: every model that has a KeyInfo_<model>.config.
#include "KeyLayoutFile.h"
#include "KeyboardModelFacts.h"

#include <velkansdk/VelkanHid.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// Builds the outline of one cap. For an L-shaped cap it is a polygon: a full-width top band down
// to the notch y minus 4, and a lower part from the notch x to the right edge. Any other cap is a
// rounded rectangle.
QPainterPath capPath(const QRectF &r, const KeyboardModelFacts &facts, bool lShaped)
{
    QPainterPath path;
    if (lShaped) {
        // Wide top part, narrower lower part from the notch x to the right edge.
        const qreal nx = facts.enterNotchLoad.x(), ny = facts.enterNotchLoad.y();
        QPolygonF poly;
        // The points run clockwise from the top-left corner, and closeSubpath joins the last point
        // back to it.
        poly << r.topLeft() << r.topRight() << r.bottomRight() << QPointF(r.left() + nx, r.bottom())
             << QPointF(r.left() + nx, r.top() + ny - 4) << QPointF(r.left(), r.top() + ny - 4);
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    }
    // The radius is capRadius clamped to half the shorter side, or 6 when capRadius is not
    // positive. Example: capRadius 12 on a 40 x 20 cap gives min(12, 10) = 10.
    const qreal radius = facts.capRadius > 0 ? qMin<qreal>(facts.capRadius, qMin(r.width(), r.height()) / 2) : 6;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void drawCap(QPainter &p, const KeyLayoutEntry &e, const QString &legend, const KeyboardModelFacts &facts,
             bool lShaped)
{
    // The layout entry's position and size are used directly as picture coordinates.
    const QRectF outer(e.posX, e.posY, e.width, e.height);
    // skirt (darker), then the top surface inset, then the legend
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 25, 30));
    p.drawPath(capPath(outer, facts, lShaped));
    // The top surface is inset 3 px at the sides, 2 px at the top and 6 px at the bottom, so more
    // of the darker skirt shows below it.
    const QRectF top = outer.adjusted(3, 2, -3, -6);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    g.setColorAt(0, QColor(70, 72, 82));
    g.setColorAt(1, QColor(52, 54, 62));
    p.setBrush(g);
    KeyboardModelFacts inner = facts;
    // The notch is given relative to the cap's corner, and the inset moved that corner by (3, 2),
    // so subtracting keeps the inner notch at the same picture spot. The inner notch x is top.left
    // + nx - 3 = outer.left + nx, and its y is top.top + ny - 2 - 4 = outer.top + ny - 4.
    inner.enterNotchLoad -= QPoint(3, 2);
    p.drawPath(capPath(top, inner, lShaped));

    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    // The legend is 24 % of the cap's shorter side, kept between 8 and 15 px. Example: a 50 px cap
    // gives 12, a 30 px cap 7.2, raised to 8, and an 80 px cap 19, lowered to 15.
    f.setPixelSize(qBound(8, int(qMin(e.width, e.height) * 0.24), 15));
    p.setFont(f);
    p.setPen(QColor(225, 226, 232));
    const QRectF textBox = top.adjusted(3, 2, -1, -2);
    // Word wrap lets long legends break, and the '\n' that legendOf inserts starts a second line.
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legend);
}

QString legendOf(const KeyLayoutEntry &e)
{
    // Two dec values get fixed legends instead of the caption from the layout.
    if (e.dec == 52)
        return QStringLiteral("' \"");
    if (e.dec == -10)
        return QStringLiteral("Fn");
    QString s = KeyLayoutFile::captionFromRaw(e.character);
    // A two-character caption is split over two lines with its second character on top: "xy"
    // becomes "y", then "x". For dec 30 to 39 this happens whatever the characters are.
    if (e.dec >= 30 && e.dec <= 39 && s.size() == 2)
        return QString(s.at(1)) + QLatin1Char('\n') + s.at(0);
    // Other two-character captions are split the same way only when the first character is neither
    // a letter nor a digit.
    if (s.size() == 2 && !s.at(0).isLetterOrNumber())
        return QString(s.at(1)) + QLatin1Char('\n') + s.at(0);
    return s;
}

// Returns false at the first read, parse, model-table or write failure. Images already saved for
// this model stay on disk.
bool drawModel(const QString &configDir, const QString &outDir, const QString &model)
{
    QByteArray text;
    const QString path = configDir + QStringLiteral("/KeyInfo_") + model + QStringLiteral(".config");
    if (!KeyLayoutFile::readFile(path, &text)) {
        fprintf(stderr, "photogen: cannot read %s\n", qPrintable(path));
        return false;
    }
    KeyLayoutFile layout;
    if (!layout.parse(text, KeyLayoutFile::Picture)) {
        fprintf(stderr, "photogen: %s refused: %s\n", qPrintable(path), qPrintable(layout.errorString()));
        return false;
    }
    const KeyboardModelFacts facts = KeyboardModelFacts::forModel(model);
    if (!facts.known || facts.pictureWidth <= 0 || facts.pictureHeight <= 0) {
        fprintf(stderr, "photogen: %s is not in the model table\n", qPrintable(model));
        return false;
    }
    velkanModelInfo info;
    CVelkanHid_GetModelInfo(model.toUtf8().constData(), &info);

    const int W = facts.pictureWidth, H = facts.pictureHeight;
    // The empty suffix is the plain photo; a model with gamepad modes adds one photo each for
    // modes 0, 1 and 2.
    QStringList suffixes{QString()};
    if (info.gamepadModes > 0)
        suffixes << QStringLiteral("_0") << QStringLiteral("_1") << QStringLiteral("_2");
    for (const QString &suffix : suffixes) {
        QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
        // Premultiplied ARGB filled with transparency keeps the corners outside the rounded case
        // see-through in the PNG.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);

        // case
        QLinearGradient caseGrad(0, 0, 0, H);
        caseGrad.setColorAt(0, QColor(46, 48, 58));
        caseGrad.setColorAt(1, QColor(30, 31, 39));
        p.setPen(QPen(QColor(90, 92, 108), 2));
        p.setBrush(caseGrad);
        // The case is inset 1 px, so its 2 px pen stays inside the image.
        p.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 14, 14);
        // plate
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 21, 27));
        p.drawRoundedRect(QRectF(12, 12, W - 24, H - 24), 8, 8);

        for (int r = 1; r <= KeyLayoutFile::kRows; ++r) {
            for (const KeyLayoutEntry &e : layout.row(r)) {
                // Entries with dec 0 or without a positive size are not drawn.
                if (e.dec == 0 || e.width <= 0 || e.height <= 0)
                    continue;
                // Only dec 40 is drawn as an L, and only when the layout marks its Enter as
                // special.
                const bool lShaped = e.dec == 40 && layout.specialEnterKey();
                drawCap(p, e, legendOf(e), facts, lShaped);
            }
        }

        QFont small(QStringLiteral("WenQuanYi Micro Hei"));
        small.setPixelSize(10);
        small.setBold(true);
        p.setFont(small);
        p.setPen(QColor(150, 152, 170));
        // The model name is written in the 12 px strip above the plate.
        p.drawText(QRectF(16, 0, W / 2, 12), Qt::AlignLeft | Qt::AlignVCenter, model);
        if (!suffix.isEmpty()) {
            static const char *modeNames[] = {"GAMEPAD OFF", "XBOX 360", "CLASSIC"};
            // "_1".mid(1) is "1", so mode 1 picks the second name. The colour is grey for mode 0,
            // green for mode 1 and blue for any other mode.
            const int mode = suffix.mid(1).toInt();
            const QColor led = mode == 0 ? QColor(120, 120, 130) : mode == 1 ? QColor(40, 210, 80)
                                                                               : QColor(60, 140, 255);
            p.setBrush(led);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(W - 110, 6), 3.5, 3.5);
            p.setPen(led);
            p.drawText(QRectF(W - 102, 0, 90, 12), Qt::AlignLeft | Qt::AlignVCenter,
                       QLatin1String(modeNames[mode]));
        }
        // Painting is ended before save, so the image is complete and no longer held by the
        // painter.
        p.end();
        const QString out = outDir + QStringLiteral("/Keyboard_") + model + suffix + QStringLiteral(".png");
        if (!img.save(out, "PNG")) {
            fprintf(stderr, "photogen: cannot write %s\n", qPrintable(out));
            return false;
        }
        printf("%s (%d x %d)\n", qPrintable(out), W, H);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QGuiApplication is built, so the tool runs without a
    // display while fonts and painting still work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        fprintf(stderr, "usage: velkan-photogen <configDir> <outDir> [model...]\n");
        return 2;
    }
    const QString configDir = args.at(1), outDir = args.at(2);
    QStringList models = args.mid(3);
    if (models.isEmpty()) {
        const QStringList files = QDir(configDir).entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files,
                                                            QDir::Name);
        for (const QString &f : files)
            models << QFileInfo(f).completeBaseName().mid(int(strlen("KeyInfo_")));
    }
    QDir().mkpath(outDir);
    bool ok = true;
    for (const QString &m : models)
        ok = drawModel(configDir, outDir, m) && ok;
    return ok ? 0 : 1;
}
