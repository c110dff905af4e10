/*
 * Lays out a soft keyboard from a per-layout key file, turning each entry into a positioned,
 * coloured button. It pushes two maps into DDataManager: code to caption (plus -10 for Fn), and Qt
 * key code to key code. Parsed layouts are cached by layout code, so later loads and
 * publishKeyMaps reuse them. On a combination page, clicks also mark keys, with at most two
 * modifiers, until clearSelectedKeys or the next build unmarks them.
 */
#include "DSoftKeyboardPage.h"

#include "ui_DSoftKeyboardPage.h"

#include "DDataManager.h"
#include "KeyLayoutFile.h"
#include "SoftKeyboardButCustom.h"

#include <QDebug>
#include <QHash>

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent) : QWidget(parent), ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    setFixedSize(1000, 245);
    // Runs while no buttons exist, so here it only stores the colours that buildKeys applies to
    // each new button.
    updateThemeStyle();
}

DSoftKeyboardPage::~DSoftKeyboardPage() { delete ui; }

void DSoftKeyboardPage::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }

namespace {

QString layoutResource(int layoutCode)
{
    // Code 31 maps to the US file; any other code is embedded in the name, e.g. 91 gives
    // softKeyInfoNormal_91.config.
    const QString file = layoutCode == 31 ? QStringLiteral("softKeyInfoNormalUS.config")
                                          : QStringLiteral("softKeyInfoNormal_%1.config").arg(layoutCode);
    return QStringLiteral(":/images/configDir/") + file;
}

bool readLayout(int layoutCode, KeyLayoutFile *layout)
{
    // The layouts are compiled-in resources: each is read and checked once
    // per process, however many keyboards and maps are built from it.
    static QHash<int, KeyLayoutFile> parsed;
    // A hit copies the cached parse into the caller's object. Failures are not cached, so a
    // missing or refused file is read again on the next call.
    const auto hit = parsed.constFind(layoutCode);
    if (hit != parsed.constEnd()) {
        *layout = hit.value();
        return true;
    }
    QByteArray text;
    if (!KeyLayoutFile::readFile(layoutResource(layoutCode), &text)) {
        qDebug().noquote() << "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL "
                              "-------------------------";
        return false;
    }
    if (!layout->parse(text, KeyLayoutFile::SoftKeyboard)) {
        qDebug().noquote() << QStringLiteral("------------------------ Softkeyboard layout refused: %1 "
                                             "-------------------------")
                                  .arg(layout->errorString());
        return false;
    }
    parsed.insert(layoutCode, *layout);
    return true;
}

} // namespace

void DSoftKeyboardPage::loadKeyboardInfo(QString modelName)
{
    // The layout code is stored before building because buildKeys passes it to keyCaption for the
    // per-layout overrides.
    m_layoutCode = DDataManager::instance()->getSoftKeyboardLayoutCode(modelName);
    KeyLayoutFile layout;
    if (readLayout(m_layoutCode, &layout))
        buildKeys(layout);
}

bool DSoftKeyboardPage::publishKeyMaps(const QString &modelName)
{
    DDataManager *dm = DDataManager::instance();
    const int layoutCode = dm->getSoftKeyboardLayoutCode(modelName);
    KeyLayoutFile layout;
    if (!readLayout(layoutCode, &layout))
        return false;
    // Builds the same two maps as buildKeys from the cached layout without touching any button or
    // this page's own maps; false when the layout cannot be read or parsed.
    QMap<int, QString> captions;
    QMap<int, int> vk;
    for (int r = 1; r <= KeyLayoutFile::kRows; ++r) {
        for (const KeyLayoutEntry &e : layout.row(r)) {
            // Two entries with one Qt key code leave the later entry's key code in the map.
            vk.insert(e.qtDec, e.dec);
            captions.insert(e.dec, keyCaption(e, layoutCode));
        }
    }
    captions.insert(-10, QStringLiteral("Fn"));
    dm->setKeyCodeNameMap(captions);
    dm->setVkToKeyDecMap(vk);
    return true;
}

QString DSoftKeyboardPage::keyCaption(const KeyLayoutEntry &e, int layoutCode)
{
    QString caption = KeyLayoutFile::captionFromRaw(e.character);
    switch (e.dec) {
    case 52: caption = QStringLiteral("' \""); break;
    case 144: caption = tr("Korean/English"); break;
    case 145: caption = tr("Chinese"); break;
    case 137: caption = tr("K14"); break;
    case 100: caption = tr("K45"); break;
    case 135: caption = tr("K56"); break;
    case 139: caption = tr("K131"); break;
    case 138: caption = tr("K132"); break;
    case 136: caption = tr("K133"); break;
    default: break;
    }
    // Layout 91 overrides run after the switch and win: code 52 there shows ~^ instead of the
    // quote pair.
    if (layoutCode == 91) {
        if (e.dec == 47)
            caption = QStringLiteral("\u00B4 `");
        else if (e.dec == 51)
            caption = QStringLiteral("\u00C7");
        else if (e.dec == 52)
            caption = QStringLiteral("~^");
    }
    return caption;
}

bool DSoftKeyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    KeyLayoutFile layout;
    // Parses the given text directly, bypassing the cache, and builds with whatever m_layoutCode
    // the last loadKeyboardInfo stored.
    if (!layout.parse(text, KeyLayoutFile::SoftKeyboard)) {
        qDebug().noquote() << QStringLiteral("------------------------ Softkeyboard layout refused: %1 "
                                             "-------------------------")
                                  .arg(layout.errorString());
        return false;
    }
    buildKeys(layout);
    return true;
}

void DSoftKeyboardPage::buildKeys(const KeyLayoutFile &layout)
{
    // The marked list must not keep buttons that this load deletes.
    clearSelectedKeys();
    for (SoftKeyboardButCustom *b : qAsConst(m_buttonMap))
        b->deleteLater();
    // Also schedules any button child of this page that the map does not hold, so no button from
    // an earlier load survives the rebuild.
    const QList<SoftKeyboardButCustom *> strays = findChildren<SoftKeyboardButCustom *>();
    for (SoftKeyboardButCustom *b : strays)
        b->deleteLater();
    m_captionMap.clear();
    m_buttonMap.clear();

    for (int r = 1; r <= KeyLayoutFile::kRows; ++r) {
        for (const KeyLayoutEntry &e : layout.row(r)) {
            const QString caption = keyCaption(e, m_layoutCode);
            auto *b = new SoftKeyboardButCustom(0, this);
            b->setKeySize(e.width, e.height);
            b->setGeometry(e.posX, e.posY, e.width, e.height);
            b->setKeyInfo(e.dec, caption);
            // Coloured before show(), which polishes it: once, with its final look.
            b->setKeyColors(m_textColor, m_markedColor, m_backgroundColor);
            b->show();
            m_vkMap.insert(e.qtDec, e.dec);
            m_captionMap.insert(e.dec, caption);
            // A later entry with the same code replaces the earlier button, so the button map and
            // the caption map both keep the last one.
            if (SoftKeyboardButCustom *old = m_buttonMap.value(e.dec))
                old->deleteLater(); // one button per code
            m_buttonMap.insert(e.dec, b);
            connect(b, &QToolButton::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        }
    }
    m_captionMap.insert(-10, QStringLiteral("Fn"));
    // Both maps go to DDataManager only after every row is built, then the loaded signal fires.
    DDataManager::instance()->setKeyCodeNameMap(m_captionMap);
    DDataManager::instance()->setVkToKeyDecMap(m_vkMap);
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *b = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!b)
        return;
    // Marking happens only on a combination page; elsewhere a click only emits the code and
    // caption.
    if (m_pageType == 1 && m_combinationMode) {
        bool mark = true;
        // Codes 224 to 231 count as modifiers. A third one is counted, then rolled back and left
        // unmarked, though its click is still emitted.
        if (b->keyDec() >= 224 && b->keyDec() <= 231) {
            ++m_modifierCount;
            if (m_modifierCount > 2) {
                --m_modifierCount;
                mark = false;
            }
        }
        if (mark) {
            b->setRestoreOnLeave(false);
            b->setKeyState(1);
            m_markedKeys.append(b);
        }
    }
    emit sigSoftKeyboardClicked(b->keyDec(), b->keyCharacter());
}

void DSoftKeyboardPage::clearSelectedKeys()
{
    // Returns every marked button to state 0 and resets the modifier count, so the next
    // combination can take two modifiers again.
    for (SoftKeyboardButCustom *b : qAsConst(m_markedKeys)) {
        b->setRestoreOnLeave(true);
        b->setKeyState(0);
    }
    m_markedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::selectKeyByDec(int keyDec)
{
    if (m_pageType != 1 || !m_combinationMode)
        return;
    SoftKeyboardButCustom *b = m_buttonMap.value(keyDec);
    if (!b || m_markedKeys.contains(b))
        return;
    b->setRestoreOnLeave(true);
    b->setKeyState(0);
    m_markedKeys.removeAll(b);
}

void DSoftKeyboardPage::updateThemeStyle()
{
    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    m_markedColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_backgroundColor = theme.DeviceSoftkeyboardButColor;
    // Recolours existing buttons in place, so a theme change needs no rebuild.
    for (SoftKeyboardButCustom *b : qAsConst(m_buttonMap))
        b->setKeyColors(m_textColor, m_markedColor, m_backgroundColor);
}
