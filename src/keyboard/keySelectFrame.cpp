/*
 * Builds the clickable top layer of the keyboard picture from a model's layout text and keeps the
 * data manager pointing at it. loadKeyboardInfo, or setDeviceInfo through it, reads the layout
 * file. parseKeyboardInfo checks the text with KeyLayoutFile and, only when it is accepted,
 * clearBuilt drops the old caps before build creates one keyboardButCustom per layout key and one
 * sideLightButtonCustom per side-light segment. build then hands the code map, the cap list and
 * this frame to DDataManager; the destructor clears those again. Clicks keep one selected cap in
 * m_clickedKey, and entering a cap opens a single parentless tip bubble that leaving deletes.
 */
#include "keySelectFrame.h"

#include "ui_keySelectFrame.h"

#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "KeyLayoutFile.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include <QDebug>
#include <QStringList>

#include <cstring>

namespace {

// Reads an "r,g,b" text into three ints. A missing or non-numeric part gives 0, so "12, 34" yields
// 12, 34, 0.
void parseTriplet(const QString &text, int *r, int *g, int *b)
{
    const QStringList parts = text.split(QLatin1Char(','));
    *r = parts.value(0).trimmed().toInt();
    *g = parts.value(1).trimmed().toInt();
    *b = parts.value(2).trimmed().toInt();
}

} // namespace

keySelectFrame::keySelectFrame(QWidget *parent) : QWidget(parent), ui(new Ui::keySelectFrame)
{
    ui->setupUi(this);
    // The slot this reaches has an empty body, so the connection has no effect on the layer.
    connect(DDataManager::instance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo,
            this, &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

keySelectFrame::~keySelectFrame()
{
    // The tip bubble and its content are created without a parent, so they are not deleted with
    // this widget; closing them here is what removes them.
    onCustomButMouseLeave();
    // The data manager must not keep pointers to caps that die with this layer.
    DDataManager *dm = DDataManager::instance();
    // Only clears the data manager when it still names this frame, so a frame that registered
    // after this one keeps its caps there.
    if (dm->getKeySelectFrame() == this) {
        dm->setKeyDecButtonMap({});
        dm->setKeyButtonList({});
        dm->setKeySelectFrame(nullptr);
    }
    delete ui;
}

void keySelectFrame::setDeviceInfo(const hidDeviceInfo &info)
{
    // The product string is copied into a buffer one byte longer and terminated, so fromUtf8 stops
    // there even when the device fills the whole field.
    char name[sizeof info.productString + 1];
    memcpy(name, info.productString, sizeof info.productString);
    name[sizeof info.productString] = '\0';
    m_modelName = QString::fromUtf8(name);
    loadKeyboardInfo(m_modelName);
}

void keySelectFrame::loadKeyboardInfo(QString model)
{
    m_modelName = model;
    // The model name and facts are stored before the file is read, and they stay set even when the
    // read below fails.
    m_modelFacts = KeyboardModelFacts::forModel(model);
    const QString path = QStringLiteral(":/images/configDir/KeyInfo_") + model + QStringLiteral(".config");
    QByteArray text;
    // A name that fails isPlainModelName is never turned into a resource path. On either failure
    // the caps already built are left as they are.
    if (!KeyboardModelFacts::isPlainModelName(model) || !KeyLayoutFile::readFile(path, &text)) {
        qDebug().noquote() << "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL "
                              "-------------------------";
        return;
    }
    parseKeyboardInfo(text);
}

void keySelectFrame::readTipColors()
{
    // Called on every parse and on theme changes, so tips opened later use the current theme's
    // default and checked text colours.
    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    parseTriplet(theme.TextDefaultColor, &m_tipNormalR, &m_tipNormalG, &m_tipNormalB);
    parseTriplet(theme.TextCheckedColor, &m_tipHighlightR, &m_tipHighlightG, &m_tipHighlightB);
}

void keySelectFrame::clearBuilt()
{
    // Forgotten first so the selection never points at a cap that is about to go.
    m_clickedKey = nullptr;
    // deleteLater defers the deletion to the event loop, so the old caps stay alive until control
    // returns there, while the lists below forget them at once.
    for (keyboardButCustom *k : qAsConst(m_keyButtonList))
        k->deleteLater();
    for (sideLightButtonCustom *s : qAsConst(m_sideLightButtons))
        s->deleteLater();
    m_hasSideLights = false;
    m_hasSpecialEnter = false;
    m_sideLightButtons.clear();
    m_sideLightRecordList.clear();
    m_sideLightButtonMap.clear();
    m_keyDecButtonMap.clear();
    m_keyButtonList.clear();
    m_keyRecordList.clear();
    // Every cell is reset to null, so keyAt returns null for cells the next layout does not fill.
    memset(m_keyGrid, 0, sizeof m_keyGrid);
    m_loaded = false;
}

bool keySelectFrame::parseKeyboardInfo(const QByteArray &text)
{
    readTipColors();
    KeyLayoutFile layout;
    if (!layout.parse(text, KeyLayoutFile::Picture)) {
        qDebug().noquote() << QStringLiteral("------------------------ NormalKeyboard parseKeyboardInfo => "
                                             "layout of %1 refused: %2 -------------------------")
                                  .arg(m_modelName, layout.errorString());
        // An earlier layout's caps stay as they were; the data manager must not
        // point at caps of a layout this layer does not show.
        DDataManager *dm = DDataManager::instance();
        // With nothing built yet, there are no caps for the data manager to show, so its maps are
        // emptied; a layer that was already loaded keeps its registration.
        if (!m_loaded) {
            dm->setKeyDecButtonMap({});
            dm->setKeyButtonList({});
        }
        return false;
    }
    // Clearing only after the new layout has been accepted means a refused text never leaves the
    // layer empty.
    clearBuilt();
    build(layout);
    return true;
}

void keySelectFrame::build(const KeyLayoutFile &layout)
{
    DDataManager *dm = DDataManager::instance();
    // Without a header, m_hasSideLights stays false from clearBuilt, no side-light buttons are
    // made, and m_hidDeviceType keeps its earlier value.
    if (layout.hasHeader()) {
        m_hasSideLights = layout.sideLightHave();
        if (layout.specialEnterKey()) {
            m_hasSpecialEnter = true;
            m_specialEnterKeyShape = layout.specialEnterKeyShape();
            dm->setSpecialEnterKey(true);
        } else {
            dm->setSpecialEnterKey(false);
        }
        m_hidDeviceType = layout.hidDeviceType();
        dm->setHidDeviceType(m_hidDeviceType);
    }

    if (m_hasSideLights) {
        for (const SideLightEntry &e : layout.sideLights()) {
            // Segments are placed at their layout position plus the offset and start hidden;
            // setSideLightShowStatus later shows only the valid ones. Their records keep the
            // position without the offset.
            auto *b = new sideLightButtonCustom(this);
            b->setButSize(e.width, e.height);
            const int x = e.posX + m_sideLightOffsetX;
            const int y = e.posY + m_sideLightOffsetY;
            b->setGeometry(x, y, e.width, e.height);
            b->setButPos(x, y);
            b->setIndexAndValidStatus(e.index, e.validStatus);
            b->hide();
            b->setLightColor(QColor(255, 0, 0, 255));
            m_sideLightButtons.append(b);
            m_sideLightButtonMap.insert(e.index, b);
            m_sideLightRecordList.append(keyLayoutRecord{e.index, e.posX, e.posY, e.width, e.height,
                                                         keyLayoutRecord::KindSideLight, e.sidePosition});
        }
    }

    // Layout rows are numbered from 1 and go to grid row r - 1, each key's place in its row being
    // its column. A duplicated code is overwritten in m_keyDecButtonMap, while the list and the
    // grid keep every cap.
    for (int r = 1; r <= kRows; ++r) {
        const QVector<KeyLayoutEntry> &row = layout.row(r);
        for (int i = 0; i < row.size(); ++i) {
            const KeyLayoutEntry &e = row.at(i);
            QString caption = KeyLayoutFile::captionFromRaw(e.character);
            if (e.dec == 52 || e.dec == 504)
                caption = QStringLiteral("' \"");
            auto *k = new keyboardButCustom(this);
            k->setButSize(e.width, e.height);
            k->setModelName(m_modelName);
            k->setRoundCapRadius(m_modelFacts.capRadius);
            connect(k, &QToolButton::clicked, this, &keySelectFrame::onKeyButtonClicked);
            connect(k, &keyboardButCustom::sigCustomButMouseEnter, this, &keySelectFrame::onCustomButMouseEnter);
            connect(k, &keyboardButCustom::sigCustomButMouseLeave, this, &keySelectFrame::onCustomButMouseLeave);
            // The cap with code 40 gets the L shape only when the layout header asks for the
            // special enter key; its notch comes from the model's facts.
            if (e.dec == 40 && m_hasSpecialEnter) {
                k->setSpecialEnterStatus(true);
                k->setKeyShapeType(1);
                k->setSpecialEnterOffset(m_modelFacts.enterNotchLoad.x(), m_modelFacts.enterNotchLoad.y());
            }
            // Caps sit 10 px right of and below their layout position; the record below keeps the
            // unshifted position, as keyLayoutRecord says.
            const int x = e.posX + 10, y = e.posY + 10;
            k->setGeometry(x, y, e.width, e.height);
            k->setButPos(x, y);
            k->setSelectedStatus(false, false, 0);
            k->setKeyInfo(e.dec, caption);
            k->setIndexXY(r - 1, i);
            k->show();
            m_keyDecButtonMap.insert(e.dec, k);
            m_keyGrid[r - 1][i] = k;
            m_keyButtonList.append(k);
            m_keyRecordList.append(keyLayoutRecord{e.dec, e.posX, e.posY, e.width, e.height,
                                                   keyLayoutRecord::KindKey, 0});
        }
    }
    m_loaded = true;

    // The data manager gets copies of the map and the list only once the whole layer is built,
    // then the load signal tells listeners the caps exist.
    dm->setKeyDecButtonMap(m_keyDecButtonMap);
    dm->setKeyButtonList(m_keyButtonList);
    dm->setKeySelectFrame(this);
    emit sigKeyboardAlreadyLoad();

    // Every grid cap gets the fixed red for selection and the theme's checked text colour for
    // hover, mark and light highlight, and from then on accepts light colours.
    const QColor hover(m_tipHighlightR, m_tipHighlightG, m_tipHighlightB, 255);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyboardButCustom *k = m_keyGrid[r][c];
            if (!k)
                continue; // cannot happen for an accepted layout
            k->setKeyStatusColors(QColor(220, 40, 45, 255), hover);
            k->setLightColorEnabled(true);
        }
    }
}

keyboardButCustom *keySelectFrame::keyAt(int row, int column) const
{
    // Any index outside 0..5 by 0..21 gives null instead of reading past the grid.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return m_keyGrid[row][column];
}

QString keySelectFrame::reportedCaption(const keyboardButCustom *key)
{
    if (key->getKeyDec() == 52)
        return QStringLiteral("' \"");
    QString caption = key->getKeyCharacter();
    // Removes every double quote, so a stored caption a"b is reported as ab.
    caption.remove(QLatin1Char('"'));
    return caption;
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    const QString caption = reportedCaption(key);
    // Clicking the cap that is already selected changes nothing.
    if (key == m_clickedKey)
        return;
    DDataManager *dm = DDataManager::instance();
    const bool calibration = dm->getCalibrationMode();
    // Outside calibration, any Fn caption, Win+D and invalid caps cannot be selected; in
    // calibration mode every cap can.
    if (!calibration) {
        if (caption == QLatin1String("fn") || caption == QLatin1String("Fn") || caption == QLatin1String("FN")
            || caption == QLatin1String("Win+D") || !key->isValid())
            return;
    }
    // At most one cap is selected: the earlier one is unselected and repainted before the new one
    // is marked.
    if (m_clickedKey)
        m_clickedKey->setSelectedStatus(false, true, 1);
    key->setSelectedStatus(true, true, 1);
    m_clickedKey = key;
    // Calibration reports the cap's grid row and column; otherwise its code and reported caption
    // go to the data manager.
    if (calibration)
        dm->emitTheMagneticKeyboardCalibrationPoint(key->getIndexX(), key->getIndexY());
    else
        dm->setKeyButtonClicked(key->getKeyDec(), caption);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (key)
        showTipFor(key);
}

void keySelectFrame::showTipFor(keyboardButCustom *key)
{
    // Closing any open tip first keeps at most one bubble on screen.
    onCustomButMouseLeave(); // at most one tip
    DDataManager *dm = DDataManager::instance();
    const QString caption = reportedCaption(key);
    const int code = key->getKeyDec();

    m_tipContent = new DCustomEventTipExplain(nullptr);
    m_tipContent->setNormalColor(m_tipNormalR, m_tipNormalG, m_tipNormalB);
    m_tipContent->setAlternateColor(m_tipHighlightR, m_tipHighlightG, m_tipHighlightB);

    keyOperateInfo info;
    memset(&info, 0, sizeof info);
    // "-1" in keyIndex is the marker for no profile entry. In calibration mode no lookup is made,
    // so the tip always takes one of the no-entry branches.
    strcpy(info.keyIndex, "-1");
    strcpy(info.type, "-1");
    if (!dm->getCalibrationMode()) {
        char path[DDataManager::PathBufferSize] = {};
        dm->getXmlProfilePath(path);
        const QByteArray profile = QByteArray::number(dm->getCurrentProfileIndex());
        const QByteArray keyText = QByteArray::number(code);
        CVelkanXML_SelectProFileKeyOperateInfo(path, profile.constData(), keyText.constData(), &info);
        info.keyIndex[sizeof info.keyIndex - 1] = '\0';
    }
    const QString functionName = dm->functionDisplayName(info);
    const bool noEntry = qstrcmp(info.keyIndex, "-1") == 0;
    // With no entry, code -10, code 252 and invalid caps are shown as not remappable; other caps
    // show their caption as their function.
    if (noEntry && (code == -10 || !key->isValid() || code == 252))
        m_tipContent->setTipInfo(caption, functionName, tr("Cannot remapped"), false);
    else if (noEntry)
        m_tipContent->setTipInfo(caption, functionName, caption, true);
    else
        m_tipContent->setTipInfo(caption, functionName, dm->getFunctionDetailName(), true);

    m_tipWidget = new ArrowWidget(ArrowWidget::ArrowDown, nullptr);
    m_tipWidget->setTransparentForInput(true);
    m_tipWidget->setBubbleSize(260, 120);
    m_tipWidget->setArrowStartX(123);
    m_tipWidget->setContentWidget(m_tipContent);
    const QPoint bottomCentre = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    // The 260-px bubble is moved 130 px left of the cap's bottom centre and one key height plus
    // 120 px up, so it is centred over the cap and ends at its top. A 40x40 cap at global
    // (100,200) has bottom centre (120,240), so the bubble goes to (-10,80) and spans y 80 to 200.
    m_tipWidget->move(bottomCentre - QPoint(130, key->height() + 120));
    m_tipWidget->show();
}

void keySelectFrame::onCustomButMouseLeave()
{
    // Both pointers are nulled after deletion, so repeated calls, from leave events or the
    // destructor, do nothing.
    if (!m_tipWidget)
        return;
    delete m_tipContent;
    m_tipContent = nullptr;
    m_tipWidget->hide();
    delete m_tipWidget;
    m_tipWidget = nullptr;
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int, int, int) {}

void keySelectFrame::setAllKeysShowMode(bool lightShow, bool highlight)
{
    // Only caps reached through the code map are updated. Any selection is cleared and repainted;
    // the tag passed is ignored by the cap.
    for (keyboardButCustom *k : qAsConst(m_keyDecButtonMap)) {
        k->setHighlightStatus(highlight);
        k->setLightShowMode(lightShow);
    }
    if (m_clickedKey) {
        m_clickedKey->setSelectedStatus(false, true, 2);
        m_clickedKey = nullptr;
    }
}

void keySelectFrame::setAllKeysLightShowMode(bool lightShow)
{
    for (keyboardButCustom *k : qAsConst(m_keyDecButtonMap)) {
        k->setLightShowMode(lightShow);
        // Leaving or entering light show also drops every cap's drag selection.
        k->setDragSelected(false);
    }
    if (m_clickedKey) {
        m_clickedKey->setSelectedStatus(false, true, 3);
        m_clickedKey = nullptr;
    }
}

void keySelectFrame::setAllKeysHighlightStatus(bool on)
{
    for (keyboardButCustom *k : qAsConst(m_keyDecButtonMap))
        k->setHighlightStatus(on);
}

void keySelectFrame::setAllKeysCalibrationMode(bool on)
{
    for (keyboardButCustom *k : qAsConst(m_keyDecButtonMap))
        k->setCalibrationShowStatus(on);
}

void keySelectFrame::setSideLightShowStatus(bool show)
{
    if (!m_hasSideLights)
        return;
    for (sideLightButtonCustom *b : qAsConst(m_sideLightButtons)) {
        // Hiding affects every segment, while showing reveals only segments whose valid status is
        // 1.
        if (!show)
            b->hide();
        else if (b->getValidStatus() == 1)
            b->show();
    }
}

void keySelectFrame::updateTipThemeColors() { readTipColors(); }

void keySelectFrame::resetClickedTip()
{
    // Only this frame's pointer is dropped: the cap is not told and keeps its own selected state
    // until something repaints it otherwise.
    m_clickedKey = nullptr;
    onCustomButMouseLeave();
}
