/*
 * Shared base and two pages for capturing a key. The base binds a press selector and an entry
 * field. When the user focuses the field, it opens a lazily built bubble holding the virtual
 * keyboard and emits the hook signal until the bubble hides. Subclasses show the stored entry of
 * the selected press and turn clicked keys into a stored value. The remap page stores one key at
 * once, while the combination page gathers modifiers and stores them with an ordinary key.
 */
#include "DCaptureBubblePage.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "DPressSelector.h"
#include "DVirtualKeyboardTool.h"
#include "ui_DChangeKeyPage.h"
#include "ui_DKeyCombinationPage.h"

namespace {
// Horizontal arrow position, used when the bubble is built and again each time it is pointed at
// the field.
constexpr int kBubbleArrowX = 460;

// Only a click, Tab, Backtab or shortcut counts; window activation, popups and other reasons do
// not open the bubble.
bool openedByUser(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}
} // namespace

DCaptureBubblePage::DCaptureBubblePage(int virtualKeyboardType, QWidget *parent)
    : DKeyFunctionPage(parent)
    , m_keyboardType(virtualKeyboardType)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The key names the field shows come from the keyboard's layout, which is
    // read now though the keyboard itself is built on first use.
    DVirtualKeyboardTool::publishKeyMaps();
}

// The event filter on the field is what opens the bubble; a click on the selector reloads the
// field from that press's entry.
void DCaptureBubblePage::bindCaptureForm(DPressSelector *press, QLineEdit *field)
{
    m_press = press;
    m_field = field;
    m_field->installEventFilter(this);
    connect(m_press, &DPressSelector::sigModeClicked, this, &DCaptureBubblePage::onCurIndexChanged_ModeSel);
}

ArrowWidget *DCaptureBubblePage::bubble()
{
    ensureBubble();
    return m_bubble;
}

DVirtualKeyboardTool *DCaptureBubblePage::virtualKeyboard()
{
    ensureBubble();
    return m_virtualKeyboard;
}

void DCaptureBubblePage::ensureBubble()
{
    if (m_bubble)
        return;
    // The bubble gets its window flags and size before its keyboard is built
    // inside it: changing the flags, or moving a hundred keys into another
    // window, afterwards would polish every key again.
    m_bubble = new ArrowWidget(ArrowWidget::ArrowDown, this);
    connect(m_bubble, &ArrowWidget::sigArrowWidgetHide, this, &DCaptureBubblePage::onArrowWidgetHide);
    // The focus stays in the main window while keys are captured; the bubble
    // closes when the user leaves the page, its window or the bubble.
    m_bubble->setClosesWithOwner(this, m_field);
    m_bubble->setWindowOpacity(1);
    m_bubble->setBubbleSize(1050, 345);
    m_bubble->setArrowStartX(kBubbleArrowX);
    m_virtualKeyboard = new DVirtualKeyboardTool(m_keyboardType, m_bubble);
    connect(m_virtualKeyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DCaptureBubblePage::onSoftKeyboardClicked_VirtualKB);
    m_virtualKeyboard->setWindowOpacity(1);
    m_bubble->setContentWidget(m_virtualKeyboard);
    // A theme applied before the bubble existed is applied now, so a bubble built late still
    // matches the page.
    if (m_themed)
        themeBubble();
}

// The argument is ignored: every call hides the selector and stops loadCurrentKeyFunction from
// showing it again.
void DCaptureBubblePage::setPressSelectVisible(bool)
{
    m_press->hide();
    m_selectorAllowed = false;
}

void DCaptureBubblePage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    // The key names are re-read on each load, and every later lookup on this page uses this copy.
    m_keyNames = DDataManager::instance()->getKeyCodeNameMap();
    m_entryFound = false;
    m_press->select(DPressSelector::Light);
    onCurIndexChanged_ModeSel(DPressSelector::Light);
    // On a magnetic keyboard the page ends on the press that holds an entry of its type: light
    // first, then heavy. If neither holds one, it goes back to light.
    if (DDataManager::instance()->isMagneticKeyboard() && m_selectorAllowed) {
        m_press->show();
        if (!m_entryFound) {
            m_press->select(DPressSelector::Heavy);
            onCurIndexChanged_ModeSel(DPressSelector::Heavy);
        }
        if (!m_entryFound) {
            m_press->select(DPressSelector::Light);
            onCurIndexChanged_ModeSel(DPressSelector::Light);
        }
    } else {
        m_press->hide();
    }
}

// Switching press empties the field before showing that press's entry. m_entryFound is only set
// here and is reset by loadCurrentKeyFunction.
void DCaptureBubblePage::onCurIndexChanged_ModeSel(int selIndex)
{
    const DKeyFunctionTarget t = DPressSelector::targetFor(selIndex);
    m_target.profile = t.profile;
    m_target.path = t.path;
    m_field->clear();
    if (showStoredEntry())
        m_entryFound = true;
}

bool DCaptureBubblePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::FocusIn) {
        // The field never keeps the focus, so that the next click on it opens
        // the bubble again; moved on already, it does not see this focus at
        // all (it would show a text cursor that takes nothing).
        const bool open = bubble()->getShowStatus();
        focusNextChild();
        // Only the user opens the bubble: a focus handed back when the page
        // comes to the front again (a keyboard re-opened, a window activated)
        // is passed on like any other.
        if (!open && openedByUser(static_cast<QFocusEvent *>(event)->reason())) {
            m_bubble->setShowStatus(true);
            beforeBubbleOpens();
            // The arrow points down at the middle of the field's top edge.
            m_bubble->pointArrowAt(m_field->mapToGlobal(QPoint(m_field->width() / 2, 0)), kBubbleArrowX);
            m_bubble->show();
            emit sigMesgStartOrStopHook(true);
        }
        // Once the focus has moved on, the event is swallowed so the field never handles it.
        if (!m_field->hasFocus())
            return true;
    }
    return DKeyFunctionPage::eventFilter(watched, event);
}

// Runs when the bubble hides itself. It stops the key hook, lets the subclass leave its mode, then
// clears the status so the next focus opens the bubble again.
void DCaptureBubblePage::onArrowWidgetHide()
{
    emit sigMesgStartOrStopHook(false);
    afterBubbleCloses();
    m_bubble->setShowStatus(false);
    m_bubble->hide();
}

void DCaptureBubblePage::themeCommon(QLabel *title, const QString &titleSelector)
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    title->setStyleSheet(QStringLiteral("%1{ color: %2; }").arg(titleSelector, themeColorSet::css(t.TextDefaultColor)));
    title->setFont(pageFont(12));
    m_field->setStyleSheet(editSheet(t, QStringLiteral("QLineEdit")));
    m_field->setFont(pageFont(11));
    // Remembered so that ensureBubble themes a bubble built after this call.
    m_themed = true;
    if (m_bubble)
        themeBubble();
    m_press->updateThemeStyle(t);
}

void DCaptureBubblePage::themeBubble()
{
    const QColor bg = ArrowWidget::colorFromThemeEntry(DDataManager::instance()->getThemeColorSet().AllBgColor);
    m_bubble->setBackgroundColor(bg.red(), bg.green(), bg.blue());
    m_virtualKeyboard->updateThemeStyle();
}

void DCaptureBubblePage::retranslateBubble()
{
    if (m_virtualKeyboard)
        m_virtualKeyboard->updateLanguage();
}


// ---------------------------------------------------------------------------

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DCaptureBubblePage(0, parent)
{
    ui = setUpForm<Ui::DChangeKeyPage>();
    bindCaptureForm(ui->frame_Top2, ui->lineEdit_changForKey);
    updateLanguage();
}

void DChangeKeyPage::updateLanguage()
{
    retranslateBubble();
    ui->label_44->setText(QObject::tr("Remap Key"));
    m_field->setPlaceholderText(QObject::tr("Remap with key?"));
    m_press->updateLanguage();
}

void DChangeKeyPage::updateThemeStyle()
{
    themeCommon(ui->label_44, QStringLiteral("QLabel#label_44"));
}

// Returns true for any Remap entry, even one whose value is not a known key code; the field then
// stays empty. Clearing m_pendingTarget first means the next clicked key is always stored.
bool DChangeKeyPage::showStoredEntry()
{
    m_pendingTarget = -1;
    keyOperateInfo info;
    if (!DKeyFunctionStore::read(m_target, &info) || DKeyFunctionStore::entryType(info) != KeyFunctionType::Remap)
        return false;
    int target = 0;
    if (DKeyFunctionStore::parseInt(info.value, &target) && m_keyNames.contains(target))
        m_field->setText(m_keyNames.value(target));
    return true;
}

// The field is set from the manager's current map, then setTargetKeyDec sets it again from the
// page's copy when the key is known there.
void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    m_field->setText(DDataManager::instance()->getKeyCodeNameMap().value(keyDec));
    setTargetKeyDec(keyDec);
}

void DChangeKeyPage::setTargetKeyDec(int keyDec)
{
    // A code with no name in the page's map stores nothing.
    if (keyDec == m_pendingTarget || !m_keyNames.contains(keyDec))
        return;
    m_field->setText(m_keyNames.value(keyDec));
    m_pendingTarget = keyDec;
    saveKeyFunction();
}

void DChangeKeyPage::saveKeyFunction()
{
    // The pending key is cleared before storing, so a second call without a new key stores
    // nothing.
    if (m_pendingTarget == -1)
        return;
    const int target = m_pendingTarget;
    m_pendingTarget = -1;
    // The value is the decimal key code, for example key 4 is stored as "4".
    storeEntry(KeyFunctionType::Remap, 1, 1, QByteArray::number(target));
}

// ---------------------------------------------------------------------------

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DCaptureBubblePage(1, parent)
{
    ui = setUpForm<Ui::DKeyCombinationPage>();
    bindCaptureForm(ui->frame_Top2, ui->lineEdit_keyCombination);
    updateLanguage();
}

void DKeyCombinationPage::updateLanguage()
{
    retranslateBubble();
    ui->label_5->setText(QObject::tr("Key Combination"));
    m_field->setPlaceholderText(QObject::tr("Enter key?"));
    m_press->updateLanguage();
}

void DKeyCombinationPage::updateThemeStyle()
{
    themeCommon(ui->label_5, QStringLiteral("QLabel#label_5"));
}

int DKeyCombinationPage::modifierBit(int keyDec)
{
    // Codes 224..231 map to bits 0..7; for example 225 gives 1 << 1 = 2, which modifierName turns
    // into L_SHIFT.
    return (keyDec >= 224 && keyDec <= 231) ? (1 << (keyDec - 224)) : 0;
}

QString DKeyCombinationPage::modifierName(int bit)
{
    // Only a value with exactly one bit set names a modifier; 0 or several bits give an empty
    // string.
    static const char *names[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    for (int i = 0; i < 8; ++i)
        if (bit == (1 << i))
            return QString::fromLatin1(names[i]);
    return QString();
}

void DKeyCombinationPage::resetEntry()
{
    m_names.clear();
    m_nameCount = 0;
    m_mask = 0;
    m_chosenKey = 0;
}

bool DKeyCombinationPage::showStoredEntry()
{
    resetEntry();
    keyOperateInfo info;
    if (!DKeyFunctionStore::read(m_target, &info)
        || DKeyFunctionStore::entryType(info) != KeyFunctionType::KeyCombination)
        return false;
    // A value this page did not write (no comma, not numbers, mask above 8 bits)
    // shows nothing chosen.
    const QList<QByteArray> parts = QByteArray(info.value).split(',');
    int mask = 0, key = 0;
    if (parts.size() != 2 || !DKeyFunctionStore::parseInt(parts[0], &mask)
        || !DKeyFunctionStore::parseInt(parts[1], &key) || mask < 0 || mask > 255)
        return true;
    // Example: "3,4" shows L_CTRL+L_SHIFT followed by the name of key 4, when that name is known.
    QStringList shown;
    for (int i = 0; i < 8; ++i)
        if (mask & (1 << i))
            shown << modifierName(1 << i);
    if (m_keyNames.contains(key))
        shown << m_keyNames.value(key);
    m_field->setText(shown.join(QLatin1Char('+')));
    return true;
}

void DKeyCombinationPage::beforeBubbleOpens()
{
    m_virtualKeyboard->setKeyCombinationMode(true);
}

void DKeyCombinationPage::afterBubbleCloses()
{
    m_virtualKeyboard->setKeyCombinationMode(false);
}

void DKeyCombinationPage::inputKeyDec(int keyDec)
{
    onSoftKeyboardClicked_VirtualKB(keyDec);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    // The first key after a finished combination starts a new one from an empty state.
    if (!m_inProgress) {
        resetEntry();
        m_inProgress = true;
    }
    const int bit = modifierBit(keyDec);
    // A keyboard not built yet has never been in combination mode: nothing
    // of it is marked, and marking does nothing.
    if (m_nameCount == 0 && bit == 0) {
        if (m_virtualKeyboard)
            m_virtualKeyboard->clearSelectedKeys();
        return;
    }
    // An ordinary key after at least one modifier ends the combination. A code with a name is
    // added and stored; an unnamed code ends it without storing, and its mask is cleared by the
    // next reset.
    if (m_nameCount > 0 && bit == 0) {
        m_inProgress = false;
        if (m_keyNames.contains(keyDec)) {
            m_chosenKey = keyDec;
            appendKeyName(m_keyNames.value(keyDec));
            m_names.clear();
            m_nameCount = 0;
            if (m_virtualKeyboard)
                m_virtualKeyboard->clearSelectedKeys();
            saveKeyFunction();
        }
        return;
    }
    // With two names already shown, a further modifier is not added; the key is only marked on the
    // keyboard.
    if (m_nameCount == 2) {
        if (m_virtualKeyboard)
            m_virtualKeyboard->selectKeyByDec(keyDec);
        return;
    }
    // A modifier that is already named just sets its bit again, and appendKeyName ignores the
    // duplicate name.
    m_mask |= bit;
    appendKeyName(modifierName(bit));
}

void DKeyCombinationPage::appendKeyName(const QString &name)
{
    // A name already shown is not added a second time, so the count only grows with new names.
    if (m_names.contains(name))
        return;
    m_names.append(name);
    m_nameCount = m_names.size();
    m_field->setText(m_names.join(QLatin1Char('+')));
}

void DKeyCombinationPage::saveKeyFunction()
{
    // Needs at least one modifier and a key, and both are cleared before storing; for example
    // L_CTRL (bit value 1) with key 4 stores "1,4".
    if (m_mask == 0 || m_chosenKey == 0)
        return;
    const QByteArray value = QByteArray::number(m_mask) + ',' + QByteArray::number(m_chosenKey);
    m_mask = 0;
    m_chosenKey = 0;
    storeEntry(KeyFunctionType::KeyCombination, 1, 1, value);
}
