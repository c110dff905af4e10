/*
 * Hosts one device's keyboard picture and maps layout coordinates to widget positions.
 * setHidStructInfo sizes the picture space, stacks the photo, colour and key layers and hands them
 * the device name. When the key layer signals its layout is loaded, onKeyboardAlreadyLoad copies
 * the records into a 6 x 22 grid with a head record per row. setZoomRatio places every key and
 * side light, and keyRectInHost applies the same ratio for band selection and pointer hover and
 * clicks. A 10 px margin surrounds the picture, hence the +20 and +10 offsets.
 */
#include "hidDeviceJoinFrame.h"

#include "ui_hidDeviceJoinFrame.h"

#include "DDataManager.h"
#include "KeyboardModelFacts.h"
#include "keyColorRgbFrameItem.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QStackedLayout>

#include <cmath>
#include <cstring>

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget *parent) : QWidget(parent), ui(new Ui::hidDeviceJoinFrame)
{
    ui->setupUi(this);
}

hidDeviceJoinFrame::~hidDeviceJoinFrame() { delete ui; }

QFrame *hidDeviceJoinFrame::pictureSpace() const { return ui->frame_hidSpace; }

int hidDeviceJoinFrame::scaledRound(double v)
{
    if (v < 0)
        return int(v); // not a usable result; callers replace negative positions
    // Worked: 12.3 gives 12 and 12.5 gives 13; the first decimal is taken from floor(v * 10)
    // modulo 10.
    const double whole = std::floor(v);
    const long long tenths = (long long)std::floor(v * 10.0);
    const int d = int(tenths % 10);
    return int(whole) + (d >= 4 ? 1 : 0);
}

void hidDeviceJoinFrame::setHidStructInfo(hidStructInfoAll info)
{
    // likeName need not end in a zero byte, so it is copied into a buffer one byte longer and
    // terminated before decoding as UTF-8.
    char name[sizeof info.likeName + 1];
    memcpy(name, info.likeName, sizeof info.likeName);
    name[sizeof info.likeName] = '\0';
    m_modelName = QString::fromUtf8(name);

    // Sizes from the device are used unless both are zero; then the known facts for the model name
    // supply them.
    if (info.pictureWidth != 0 || info.pictureHeight != 0) {
        m_pictureWidth = info.pictureWidth;
        m_pictureHeight = info.pictureHeight;
    } else {
        const KeyboardModelFacts facts = KeyboardModelFacts::forModel(m_modelName);
        m_pictureWidth = facts.pictureWidth;
        m_pictureHeight = facts.pictureHeight;
    }
    // Clamped to 0..4096, then 10 px of margin added on each side, e.g. an 800 x 300 picture gives
    // an 820 x 320 space.
    m_pictureWidth = qBound(0, m_pictureWidth, 4096);
    m_pictureHeight = qBound(0, m_pictureHeight, 4096);
    m_baseWidth = m_pictureWidth + 20;
    m_baseHeight = m_pictureHeight + 20;
    ui->frame_hidSpace->setFixedSize(m_baseWidth, m_baseHeight);

    m_container = new QWidget(ui->frame_hidSpace);
    m_keySelectFrame = new keySelectFrame(m_container);
    m_colorFrame = new keyColorRgbFrameItem(m_container);
    m_imageFrame = new keyboardImageFrameItem(m_container);
    // Connected before setDeviceInfo below, so a load signalled during that call still fills the
    // grid.
    connect(m_keySelectFrame, &keySelectFrame::sigKeyboardAlreadyLoad, this,
            &hidDeviceJoinFrame::onKeyboardAlreadyLoad);

    // StackAll keeps all three layers shown over each other; the lower and raise calls leave,
    // bottom to top, the colour layer, the photo and the key layer.
    auto *stack = new QStackedLayout(m_container);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keySelectFrame);
    stack->addWidget(m_colorFrame);
    stack->addWidget(m_imageFrame);
    ui->horizontalLayout_3->addWidget(m_container);
    m_imageFrame->lower();
    m_colorFrame->lower();
    m_keySelectFrame->raise();

    hidDeviceInfo dev;
    memset(&dev, 0, sizeof dev);
    // At most the field's size less one byte of the name is copied, stopping at its first zero
    // byte, so after the memset productString stays terminated.
    memcpy(dev.productString, info.likeName,
           qMin(sizeof dev.productString - 1, strnlen(info.likeName, sizeof info.likeName)));
    m_imageFrame->setDeviceInfo(dev);
    m_keySelectFrame->setDeviceInfo(dev);
    // A refused layout clears the photo and later keeps setKeyboardMode from reaching the image
    // layer.
    m_pictureShown = m_keySelectFrame->isLayoutLoaded();
    if (!m_pictureShown)
        m_imageFrame->clearPhoto(); // no picture for a layout we cannot trust
    m_keySelectFrame->setAllKeysShowMode(false, true);
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    const QList<keyLayoutRecord> records = m_keySelectFrame->getKeyRecordList();
    // Cleared first so unused slots keep code 0, which the hit tests skip; records past 6 x 22 are
    // dropped.
    memset(m_keyRecordGrid, 0, sizeof m_keyRecordGrid);
    m_rowList.clear();
    for (int k = 0; k < records.size() && k < 6 * 22; ++k) {
        // Record k goes to row k / 22, column k % 22, e.g. record 45 to row 2, column 1. Each
        // row's first record becomes its head, whose rectangle bounds the row for hover tests.
        m_keyRecordGrid[k / 22][k % 22] = records.at(k);
        if (k % 22 == 0)
            m_rowList.append(records.at(k));
    }
}

void hidDeviceJoinFrame::setZoomRatio(float ratio)
{
    const double r = ratio;
    // The margin stays 20 px at every zoom, e.g. base 820 at ratio 1.5 gives 1200 + 20 = 1220.
    const int newW = scaledRound((m_baseWidth - 20) * r) + 20;
    const int newH = scaledRound((m_baseHeight - 20) * r) + 20;
    ui->frame_hidSpace->setFixedSize(newW, newH);
    m_zoomRatio = ratio;
    // Before setHidStructInfo there are no layers to place; only the space is resized.
    if (!m_keySelectFrame)
        return;

    const QMap<int, keyboardButCustom *> keys = m_keySelectFrame->getKeyDecButtonMap();
    for (const keyLayoutRecord &rec : m_keySelectFrame->getKeyRecordList()) {
        // Records with code 0 are skipped, as are codes with no button in the map.
        if (rec.code == 0)
            continue;
        keyboardButCustom *k = keys.value(rec.code);
        if (!k)
            continue;
        // Each key is placed from its unscaled layout values, so repeated zooms do not pile up
        // rounding.
        const int x = scaledRound(rec.posX * r) + 10;
        const int y = scaledRound(rec.posY * r) + 10;
        const int w = scaledRound(rec.width * r);
        const int h = scaledRound(rec.height * r);
        k->setGeometry(x, y, w, h);
        k->setButPos(x, y);
        k->setButSize(w, h);
        k->update();
    }

    // When the data manager reports a special enter key, the button at code 40 gets the model's
    // notch offset scaled by the same ratio.
    if (DDataManager::instance()->isSpecialEnterKey()) {
        if (keyboardButCustom *enter = keys.value(40)) {
            const QPoint n = m_keySelectFrame->modelFacts().enterNotchZoom;
            enter->setSpecialEnterOffset(scaledRound(n.x() * r), scaledRound(n.y() * r));
        }
    }

    if (m_keySelectFrame->hasSideLights()) {
        const QMap<int, sideLightButtonCustom *> side = m_keySelectFrame->getSideLightButtonMap();
        for (const keyLayoutRecord &rec : m_keySelectFrame->getSideLightRecordList()) {
            if (rec.sidePosition == 0)
                continue;
            int x = 0, y = 0, w = 0, h = 0;
            // sidePosition picks the light strip's edge. 1 and 2 keep their layout width, 3 and 4
            // their layout height. 2 is pinned to the right margin. A 1 at x 0 and a 3 at y 0 stay
            // at 0, the latter with its height unscaled. A 4 on the picture's bottom edge is
            // pinned to the bottom margin.
            switch (rec.sidePosition) {
            case 1:
                x = rec.posX == 0 ? 0 : scaledRound(rec.posX * r) + 10;
                y = scaledRound(rec.posY * r) + 10;
                w = rec.width;
                h = scaledRound(rec.height * r);
                break;
            case 2:
                x = newW - 10;
                y = scaledRound(rec.posY * r) + 10;
                w = rec.width;
                h = scaledRound(rec.height * r);
                break;
            case 3:
                x = scaledRound(rec.posX * r) + 10;
                y = rec.posY == 0 ? 0 : scaledRound(rec.posY * r) + 10;
                w = scaledRound(rec.width * r);
                h = rec.posY == 0 ? rec.height : scaledRound(rec.height * r);
                break;
            case 4:
                x = scaledRound(rec.posX * r) + 10;
                y = rec.posY == m_baseHeight - 20 ? newH - 10 : scaledRound(rec.posY * r) + 10;
                w = scaledRound(rec.width * r);
                h = rec.height;
                break;
            default:
                break;
            }
            // A negative result falls back to the unscaled position plus the margin; other
            // sidePosition values leave the light at the origin with zero size.
            if (x < 0)
                x = rec.posX + 10;
            if (y < 0)
                y = rec.posY + 10;
            if (sideLightButtonCustom *b = side.value(rec.code)) {
                b->setGeometry(x, y, w, h);
                b->setButPos(x, y);
                b->setButSize(w, h);
            }
        }
    }
}

QRect hidDeviceJoinFrame::keyRectInHost(const keyLayoutRecord &rec) const
{
    // The picture space's offset inside this widget is added, so the rectangle is in this widget's
    // coordinates.
    const QPoint origin = ui->frame_hidSpace->mapTo(const_cast<hidDeviceJoinFrame *>(this), QPoint(0, 0));
    const float r = m_zoomRatio;
    // Float arithmetic truncated by the int conversions, e.g. posX 101 at ratio 1.5 with origin 0
    // gives int(151.5 + 10) = 161.
    const int left = int(float(rec.posX) * r + float(origin.x()) + 10.0f);
    const int top = int(float(rec.posY) * r + float(origin.y()) + 10.0f);
    const int right = int(float(left) + float(rec.width) * r);
    const int bottom = int(float(top) + float(rec.height) * r);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void hidDeviceJoinFrame::selectKeysInDragArea(int startX, int startY, int endX, int endY)
{
    // Each band replaces the previous selection rather than adding to it.
    for (keyboardButCustom *k : qAsConst(m_dragSelectedKeys))
        k->setDragSelected(false);
    m_dragSelectedKeys.clear();
    if (m_keySelectFrame) {
        // Corners are normalised, so a band dragged up or left selects the same keys.
        const int x0 = qMin(startX, endX), x1 = qMax(startX, endX);
        const int y0 = qMin(startY, endY), y1 = qMax(startY, endY);
        const QMap<int, keyboardButCustom *> keys = m_keySelectFrame->getKeyDecButtonMap();
        for (const keyLayoutRecord &rec : m_keySelectFrame->getKeyRecordList()) {
            if (rec.code == 0)
                continue;
            const QRect kr = keyRectInHost(rec);
            // Only the top-left corner counts.
            if (kr.left() >= x0 && kr.left() <= x1 && kr.top() >= y0 && kr.top() <= y1) {
                if (keyboardButCustom *k = keys.value(rec.code)) {
                    k->setDragSelected(true);
                    m_dragSelectedKeys.append(k);
                }
            }
        }
    }
    // Type 0 with every other field -1 marks a band change, unlike type 1 from single clicks,
    // which carries the key's indexes.
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::dealMouseMovePoint(int moveX, int moveY, int pageIndex)
{
    // Hover is frozen between press and release.
    if (m_mousePressed)
        return;
    keyboardButCustom *found = nullptr;
    if (m_keySelectFrame) {
        const QPoint origin = ui->frame_hidSpace->mapTo(this, QPoint(0, 0));
        const int spaceWidth = ui->frame_hidSpace->width();
        const QMap<int, keyboardButCustom *> keys = m_keySelectFrame->getKeyDecButtonMap();
        for (int row = 0; row < m_rowList.size(); ++row) {
            const QRect band = keyRectInHost(m_rowList.at(row));
            // A row matches when the pointer lies inside the space horizontally and strictly
            // between the top and bottom of the row's head key; a pointer exactly on an edge
            // matches nothing.
            if (!(origin.x() < moveX && moveX < origin.x() + spaceWidth && band.top() < moveY
                  && moveY < band.bottom()))
                continue;
            for (int c = 0; c < 22; ++c) {
                const keyLayoutRecord &rec = m_keyRecordGrid[row][c];
                if (rec.code == 0)
                    continue;
                const QRect kr = keyRectInHost(rec);
                if (kr.left() < moveX && moveX < kr.right() && kr.top() < moveY && moveY < kr.bottom()) {
                    found = keys.value(rec.code);
                    break;
                }
            }
            // Only the first matching row is searched; if none of its keys contains the point, no
            // key is found.
            break;
        }
    }
    if (found) {
        // Hover states flip only when the key changes, so moving within one key leaves them alone.
        if (found != m_hoveredKey) {
            if (m_hoveredKey)
                m_hoveredKey->setHoverStatus(false);
            found->setHoverStatus(true);
            m_hoveredKey = found;
        }
    } else if (m_hoveredKey) {
        m_hoveredKey->setHoverStatus(false);
        m_hoveredKey = nullptr;
        // On page 4, leaving every key also resets the key layer's clicked tip.
        if (pageIndex == 4 && m_keySelectFrame)
            m_keySelectFrame->resetClickedTip();
    }
    // Sent on every move not frozen by a press; true exactly when a key is under the pointer.
    emit sigDragAreaMoveOneKey(found != nullptr);
}

void hidDeviceJoinFrame::dealMousePressOrRelease(bool isMousePress)
{
    m_mousePressed = isMousePress;
    // A release only unfreezes hover; a press away from every key does nothing more.
    if (!isMousePress || !m_hoveredKey)
        return;
    int change;
    // A press toggles the hovered key in the selection and reports +1 or -1 with the key's indexes
    // under type 1.
    if (m_dragSelectedKeys.contains(m_hoveredKey)) {
        m_hoveredKey->setDragSelected(false);
        m_dragSelectedKeys.removeAll(m_hoveredKey);
        change = -1;
    } else {
        m_hoveredKey->setDragSelected(true);
        m_dragSelectedKeys.append(m_hoveredKey);
        change = 1;
    }
    emit sigTheDragAreaHaveChanged(1, change, m_hoveredKey->getIndexX(), m_hoveredKey->getIndexY());
}

void hidDeviceJoinFrame::setLightShowMode(bool lightShow)
{
    // Entering light-show mode drops the current selection first; leaving it keeps the selection.
    if (lightShow) {
        for (keyboardButCustom *k : qAsConst(m_dragSelectedKeys))
            k->setDragSelected(false);
        m_dragSelectedKeys.clear();
    }
    if (m_keySelectFrame)
        m_keySelectFrame->setAllKeysLightShowMode(lightShow);
}

void hidDeviceJoinFrame::closeLightShowMode()
{
    if (m_keySelectFrame)
        m_keySelectFrame->setAllKeysLightShowMode(false);
}

void hidDeviceJoinFrame::setKeyboardMode(int mode)
{
    // Ignored before a device is set or when its layout was refused.
    if (m_imageFrame && m_pictureShown)
        m_imageFrame->setKeyboardMode(mode);
}

void hidDeviceJoinFrame::updateTipThemeColors()
{
    if (m_keySelectFrame)
        m_keySelectFrame->updateTipThemeColors();
}
