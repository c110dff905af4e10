/*
 * Paints one key cap of the keyboard picture as a tool button whose look is a stack of translucent
 * overlays picked from its state flags. Setters store the layout place, code, caption, colours,
 * travel values and flags, most of them calling update. paintEvent draws the optional travel strip
 * first, then each overlay from overlays() through drawShape, which draws either a rounded cap or
 * the L-shaped enter cap. For the L shape it also sets a widget mask so only the L takes clicks.
 * Enter and leave events set hover and emit signals that the owning frame uses for its tip.
 */
#include "keyboardButCustom.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

keyboardButCustom::keyboardButCustom(QWidget *parent) : QToolButton(parent)
{
    // NoFocus keeps clicks on caps from taking keyboard focus away from other widgets.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
}

void keyboardButCustom::setButSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    // Rest sizes are recomputed here only once the special enter state is set;
    // setSpecialEnterOffset recomputes them too. With width 90, height 80 and a notch at (20,40),
    // the rest is 70 by 40.
    if (m_specialEnter) {
        m_restWidth = m_width - m_notchX;
        m_restHeight = m_height - m_notchY;
    }
}

void keyboardButCustom::setButPos(int x, int y)
{
    // Only remembered; the widget's own geometry is set separately by the caller.
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int keyDec, QString character)
{
    m_keyDec = keyDec;
    m_character = character;
}

void keyboardButCustom::setIndexXY(int indexX, int indexY)
{
    m_indexX = indexX;
    m_indexY = indexY;
}

void keyboardButCustom::setModelName(QString model) { m_modelName = model; }
void keyboardButCustom::setSpecialEnterStatus(bool on) { m_specialEnter = on; }
void keyboardButCustom::setKeyShapeType(int type) { m_shapeType = type; }

void keyboardButCustom::setSpecialEnterOffset(int x, int y)
{
    m_notchX = x;
    m_notchY = y;
    m_restWidth = m_width - x;
    m_restHeight = m_height - y;
    update();
}

void keyboardButCustom::setMarkStatus(bool on)
{
    m_mark = on;
    update();
}

void keyboardButCustom::setSelectedStatus(bool selected, bool repaint, int tag)
{
    Q_UNUSED(tag)
    m_selected = selected;
    // With repaint false the new state shows only at the cap's next paint.
    if (repaint)
        update();
}

void keyboardButCustom::setHoverStatus(bool on)
{
    m_hover = on;
    update();
}

void keyboardButCustom::setDragSelected(bool on)
{
    m_dragSelected = on;
    update();
}

void keyboardButCustom::setValidStatus(bool on) { m_valid = on; }

void keyboardButCustom::setCalibrationShowStatus(bool on)
{
    m_calibrationShow = on;
    update();
}

void keyboardButCustom::setTravelShowStatus(bool on)
{
    m_travelShow = on;
    update();
}

// Neither these two setters nor setValidStatus repaint; the change appears at the next paint the
// caller causes.
void keyboardButCustom::setHighlightStatus(bool on) { m_highlight = on; }
void keyboardButCustom::setLightShowMode(bool on) { m_lightShow = on; }

static QColor withAlpha(QColor c, int alpha)
{
    // Fills get alpha 50 of 255 so the picture under the cap shows through; borders keep the alpha
    // they are given.
    c.setAlpha(alpha);
    return c;
}

void keyboardButCustom::setHoverFillColor(QColor c) { m_hoverFill = withAlpha(c, 50); }
void keyboardButCustom::setHoverBorderColor(QColor c) { m_hoverBorder = c; }
void keyboardButCustom::setSelectedFillColor(QColor c) { m_selectedFill = withAlpha(c, 50); }
void keyboardButCustom::setSelectedBorderColor(QColor c) { m_selectedBorder = c; }
void keyboardButCustom::setMarkFillColor(QColor c) { m_markFill = withAlpha(c, 50); }
void keyboardButCustom::setMarkBorderColor(QColor c) { m_markBorder = c; }

void keyboardButCustom::setKeyStatusColors(QColor selectedColor, QColor hoverColor)
{
    setSelectedFillColor(selectedColor);
    setSelectedBorderColor(selectedColor);
    setHoverFillColor(hoverColor);
    setHoverBorderColor(hoverColor);
    setMarkFillColor(hoverColor);
    setMarkBorderColor(hoverColor);
    // One hover colour serves hover, mark and the light-show highlight border; the selected colour
    // is used only for selection.
    m_spareColor = hoverColor;
    m_lightHighlight = hoverColor;
    update();
}

void keyboardButCustom::setLightColor(QColor c)
{
    if (m_lightColorEnabled) {
        // The preview repaints every cap 33 times a second: only a change costs a paint.
        if (m_lightColor == c)
            return;
        m_lightColor = c;
        update();
    } else {
        // While light colours are disabled the stored colour becomes fully transparent and nothing
        // is repainted; build enables them only after the caps exist.
        m_lightColor = QColor(0, 0, 0, 0);
    }
}

void keyboardButCustom::setLightColorEnabled(bool on) { m_lightColorEnabled = on; }

void keyboardButCustom::setThemeColors(QColor travelValueColor, QColor pressColor, QColor releaseColor,
                                       QColor fourthColor, QColor stripBackgroundColor, QString fontFamily)
{
    m_travelValueColor = travelValueColor;
    m_pressColor = pressColor;
    m_releaseColor = releaseColor;
    m_fourthColor = fourthColor;
    m_stripBackgroundColor = stripBackgroundColor;
    m_fontFamily = fontFamily;
}

void keyboardButCustom::setAxisTriggerData(int mode, int stepSize, int decimals, int press, int release,
                                           int rapidPress, int rapidPressCopy, int rapidRelease, bool repaint)
{
    m_mode = mode;
    m_stepSize = stepSize;
    m_decimals = decimals;
    m_press = press;
    m_release = release;
    m_rapidPress = rapidPress;
    m_rapidPressCopy = rapidPressCopy;
    m_rapidRelease = rapidRelease;
    if (repaint)
        update();
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_hover = true;
    emit sigCustomButMouseEnter();
    update();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_hover = false;
    emit sigCustomButMouseLeave();
    update();
    QToolButton::leaveEvent(event);
}

QString keyboardButCustom::travelText(int steps) const
{
    // Steps are scaled by the step size and divided by 100, and decimals are clamped to 0..6. 150
    // steps with step size 1 and 2 decimals give "1.50".
    const float mm = float(steps) * float(m_stepSize) / 100.0f;
    return QString::number(double(mm), 'f', qBound(0, m_decimals, 6));
}

static bool hasNoLight(int code)
{
    // Caps with these codes show no light colour in plain light show.
    return (code >= 800 && code <= 802) || (code >= 850 && code <= 852) || code == 901 || code == 902
           || code == 950 || code == 951;
}

QVector<keyboardButCustom::Overlay> keyboardButCustom::overlays() const
{
    const QColor clear(0, 0, 0, 0);
    QVector<Overlay> out;
    // Calibration view replaces every other overlay: a green overlay when the cap is selected or
    // hovered, otherwise a transparent one.
    if (m_calibrationShow) {
        if (m_selected || m_hover)
            out.append({QColor(0, 255, 50, 100), QColor(0, 255, 50)});
        else
            out.append({clear, clear});
        return out;
    }
    if (m_lightShow) {
        QColor fill, border;
        if (!m_highlight) {
            if (hasNoLight(m_keyDec)) {
                fill = clear;
                border = clear;
            } else {
                fill = m_lightColor;
                border = m_lightColor;
            }
        } else {
            // In highlight mode a black light colour counts as unlit and gets no fill; the border
            // shows the highlight only while the cap is hovered or drag-selected.
            const bool lit = m_hover || m_dragSelected;
            border = lit ? m_lightHighlight : clear;
            if (m_lightColor.red() == 0 && m_lightColor.green() == 0 && m_lightColor.blue() == 0) {
                fill = clear;
            } else {
                fill = m_lightColor;
                border = lit ? m_lightHighlight : m_lightColor;
            }
        }
        out.append({fill, border});
        return out;
    }
    // Outside both views the overlays stack: mark first, then selection, where hovering swaps in
    // the hover colours and nothing else is added. Hover shows only with highlight on, and invalid
    // caps add a red overlay on top. No flags give an empty list, so nothing is drawn.
    if (m_mark)
        out.append({m_markFill, m_markBorder});
    if (m_selected) {
        if (m_hover)
            out.append({m_hoverFill, m_hoverBorder});
        else
            out.append({m_selectedFill, m_selectedBorder});
        return out;
    }
    if (m_hover && m_highlight)
        out.append({m_hoverFill, m_hoverBorder});
    if (!m_valid)
        out.append({QColor(200, 0, 0, 50), QColor(200, 0, 0)});
    return out;
}

// The photo draws the legends at the top left of each cap, one or two rows
// deep. The travel values go below them, inside the cap face, sized from the
// cap as it is shown, so that they follow the photo at every zoom.
QRect keyboardButCustom::travelStripRect() const
{
    // The L-shaped cap's strip starts 13 px further right. A 60x50 plain cap gets inset max(2, 4)
    // = 4 and row height max(8, 13) = 13, so the strip is (4, 33, 52, 13).
    const int s = m_specialEnter ? 13 : 0;
    const int inset = qMax(2, qMin(m_width, m_height) / 12);
    const int rowHeight = qMax(8, m_height * 26 / 100);
    return QRect(s + inset, m_height - inset - rowHeight, m_width - s - 2 * inset, rowHeight);
}

QRect keyboardButCustom::travelValueRect() const
{
    const QRect strip = travelStripRect();
    // The value row is the same size as the strip, directly above it: (4, 20, 52, 13) for that
    // cap.
    return strip.translated(0, -strip.height());
}

void keyboardButCustom::drawTravelStrip(QPainter &p)
{
    const QRect strip = travelStripRect();
    // Drawn before the overlays, so the translucent overlay fills tint the strip too.
    p.fillRect(strip, m_stripBackgroundColor);
    QFont small(QStringLiteral("Microsoft YaHei"));
    small.setPixelSize(qBound(6, strip.height() - 3, 11));
    const QRect left(strip.x() + 1, strip.y(), strip.width() / 2 - 1, strip.height());
    const QRect right(strip.x() + strip.width() / 2, strip.y(), strip.width() / 2 - 1, strip.height());
    // Mode 12 shows the rapid press value in both halves, mode 13 the copied press value left and
    // the release value right; other modes show only the strip background.
    if (m_mode == 12) {
        p.setFont(small);
        p.setPen(QPen(m_pressColor, 1));
        p.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, travelText(m_rapidPress));
        p.drawText(right, Qt::AlignRight | Qt::AlignVCenter, travelText(m_rapidPress));
    } else if (m_mode == 13) {
        p.setFont(small);
        p.setPen(QPen(m_pressColor, 1));
        p.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, travelText(m_rapidPressCopy));
        p.setPen(QPen(m_releaseColor, 1));
        p.drawText(right, Qt::AlignRight | Qt::AlignVCenter, travelText(m_rapidRelease));
    }
    // Right-aligned: a second legend row sits at the left of the same height.
    const QRect value = travelValueRect();
    QFont big(QStringLiteral("Microsoft YaHei"));
    big.setPixelSize(qBound(6, value.height() - 2, 12));
    p.setFont(big);
    p.setPen(QPen(m_travelValueColor, 1));
    // The press value is drawn in every mode; a 13-px row gives an 11-px font.
    p.drawText(value.adjusted(0, 0, -1, 0), Qt::AlignRight | Qt::AlignVCenter, travelText(m_press));
}

void keyboardButCustom::drawSpecialEnter(QPainter &p, const QColor &fill, const QColor &border)
{
    // The cap is a full-width top bar of height y over a block from x to W; the 3-px lines are the
    // outer edges, the 2-px lines the inner edges along the notch.
    const int x = m_notchX, y = m_notchY, W = m_width, H = m_height;
    const int rw = m_restWidth;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, 2));
    p.drawLine(5, y, x - 5, y);
    p.drawLine(x, y + 5, x, H - 5);
    p.setPen(QPen(border, 3));
    p.drawLine(x + 5, H, W - 5, H);
    p.drawLine(W, H - 5, W, 5);
    p.drawLine(W - 5, 0, 5, 0);
    p.drawLine(0, y - 5, 0, 5);
    p.setPen(QPen(border, 2));
    p.drawArc(QRect(0, y - 10, 10, 10), -180 * 16, 90 * 16);
    p.drawArc(QRect(x, H - 10, 10, 10), -180 * 16, 90 * 16);
    p.drawArc(QRect(x - 10, y, 10, 10), 360 * 16, 90 * 16);
    p.drawArc(QRect(W - 10, 0, 10, 10), 360 * 16, 90 * 16);
    p.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    p.drawArc(QRect(W - 10, H - 10, 10, 10), -90 * 16, 90 * 16);
    p.setPen(QPen(fill, 2));
    // An arc in the fill colour covers the inner corner where the two fill rectangles meet.
    p.drawArc(QRect(x - 8, y - 1, 10, 10), 360 * 16, 90 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The two rounded rectangles fill the top bar and the lower block, leaving the notch area
    // unpainted.
    p.drawRoundedRect(QRect(2, 2, W - 4, y - 3), 6, 6, Qt::RelativeSize);
    p.drawRoundedRect(QRect(x + 1, y - 1, rw - 3, H - y - 1), 6, 6, Qt::RelativeSize);
}

void keyboardButCustom::drawShape(QPainter &p, const QColor &fill, const QColor &border)
{
    if (m_shapeType == 1) {
        drawSpecialEnter(p, fill, border);
        return;
    }
    QPen pen(border, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // With a cap radius, the outline is drawn first and the same rectangle is then filled, with
    // the border pen still set, so the outline is drawn again over the fill.
    if (m_roundCapRadius > 0) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRect r(1, 1, m_width - 2, m_height - 2);
        p.drawRoundedRect(r, m_roundCapRadius, m_roundCapRadius);
        p.setBrush(fill);
        p.drawRoundedRect(r, m_roundCapRadius, m_roundCapRadius);
        return;
    }
    // Square caps fill a rectangle inset by 1 px and then draw a 3-px outline with 6-px corners.
    p.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(0, 0, m_width, m_height), 6, 6);
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A painter takes the application's direction, not the widget's: the caps
    // are part of the photo, which never mirrors, so the values stay at the
    // right of the face, clear of a second legend row, in Arabic too.
    p.setLayoutDirection(layoutDirection());
    p.setRenderHint(QPainter::Antialiasing);
    if (m_travelShow)
        drawTravelStrip(p);
    const QVector<Overlay> list = overlays();
    for (const Overlay &o : list) {
        // The fill and border kept are those of the last overlay drawn, or the earlier values when
        // the list is empty.
        m_currentFill = o.fill;
        m_currentBorder = o.border;
        drawShape(p, o.fill, o.border);
    }
    if (m_shapeType == 1 && m_notchY > 0) {
        // Only the L takes clicks.
        const int x = m_notchX, y = m_notchY, W = m_width, H = m_height;
        QPolygon poly;
        poly << QPoint(0, y + 3) << QPoint(x - 3, y + 3) << QPoint(x - 3, H) << QPoint(W, H)
             << QPoint(W, 0) << QPoint(0, 0) << QPoint(0, y);
        const QRegion region(poly);
        // The region is compared first, so an unchanged mask is not set again on every paint.
        if (mask() != region)
            setMask(region);
    }
}
