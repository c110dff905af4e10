/*
 * Builds and switches the style sheets of one soft-keyboard key and fits its caption to the key's
 * size. Looks come in pairs chosen by m_kind. applyLook picks the normal or marked one and appends
 * that kind's background. It then passes the result through sized, which swaps the 7 pt font size
 * for the size showCaption last fitted. setKeyColors rebuilds the looks from theme colours,
 * setKeySize and setKeyInfo refit the caption, and pointer enter and leave switch looks; kind 1
 * keys also report hover and right presses through signals.
 */
#include "SoftKeyboardButCustom.h"

#include "TextFit.h"
#include "KeyCaption.h"
#include "themeColorSet.h"

#include <QEvent>
#include <QMouseEvent>

SoftKeyboardButCustom::SoftKeyboardButCustom(int kind, QWidget *parent) : QToolButton(parent), m_kind(kind)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    // Only kind 1 keys watch their own events, so only they report right-button presses through
    // eventFilter.
    if (m_kind == 1)
        installEventFilter(this);
    applyLook(false);
}

QString SoftKeyboardButCustom::markedLook() const
{
    // The colour-and-border part of the kind comes first and its background second; kind 0 and any
    // other kind each read their own pair.
    return (m_kind == 0 ? m_markedLook0 : m_markedLook1) + (m_kind == 0 ? m_background0 : m_background1);
}

QString SoftKeyboardButCustom::normalLook() const
{
    return (m_kind == 0 ? m_normalLook0 : m_normalLook1) + (m_kind == 0 ? m_background0 : m_background1);
}

void SoftKeyboardButCustom::applyLook(bool marked)
{
    // Setting the sheet a key already has would only polish it again.
    const QString look = sized(marked ? markedLook() : normalLook());
    if (look != styleSheet())
        setStyleSheet(look);
}

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
    // Before any key info is set (code 0 and an empty character) there is no caption to refit.
    if (m_keyDec != 0 || !m_keyCharacter.isEmpty())
        showCaption();
}

void SoftKeyboardButCustom::showCaption()
{
    const QString caption = displayText(m_keyDec, m_keyCharacter);
    // Until setKeySize gives a real size, the caption is set whole through KeyCaption::onButton,
    // with no fitting and no tool tip change.
    if (m_keyWidth <= 0 || m_keyHeight <= 0) {
        setText(KeyCaption::onButton(caption));
        return;
    }
    // The key's size comes from the layout and its font from its look: a long
    // name goes on two lines, or is elided with the whole name as tool tip.
    const QString plain = QString(caption).replace(QLatin1String("&&"), QLatin1String("&"));
    // The fitting box is the key less 8 px across and 2 px down, e.g. a 60 x 40 key fits its
    // caption into 52 x 38.
    const TextFit::Fitted f = TextFit::fit(plain, captionFont(), QSize(m_keyWidth - 8, m_keyHeight - 2), 5);
    QString shown = f.text;
    setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    setToolTip(f.elided ? plain : QString());
    // The look carries the font size, so a changed fitted size rebuilds the sheet in the key's
    // current marked state; an unchanged size leaves the sheet alone.
    if (f.font.pointSize() != m_captionPointSize) {
        m_captionPointSize = f.font.pointSize();
        applyLook(isMarked());
    }
}

QString SoftKeyboardButCustom::sized(QString look) const
{
    // Every look names its size as " 7pt ", so at the default size nothing is replaced; after a
    // fit to 6 pt each occurrence becomes " 6pt ".
    if (m_captionPointSize != 7)
        look.replace(QLatin1String(" 7pt "), QStringLiteral(" %1pt ").arg(m_captionPointSize));
    return look;
}

QFont SoftKeyboardButCustom::captionFont()
{
    // The font every look names (bold 7 pt "Microsoft YaHei"), as the key
    // resolves it; a long name that fits no other way is drawn smaller.
    ensurePolished();
    QFont f = font();
    f.setPointSize(7);
    return f;
}

QString SoftKeyboardButCustom::displayText(int keyDec, const QString &character)
{
    // These codes show a translated name or Alt instead of their character; any other code shows
    // the character as given, which may be empty.
    switch (keyDec) {
    case 145: return tr("Chinese");
    case 144: return tr("Korean/English");
    case 137: return tr("K14");
    case 100: return tr("K45");
    case 135: return tr("K56");
    case 139: return tr("K131");
    case 138: return tr("K132");
    case 136: return tr("K133");
    case 226:
    case 230: return QStringLiteral("Alt");
    default: return character;
    }
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, QString character)
{
    m_keyDec = keyDec;
    m_keyCharacter = character;
    showCaption();
}

void SoftKeyboardButCustom::setKeyState(int state)
{
    const QString &normalText = m_kind == 0 ? m_normalLook0 : m_normalLook1;
    // Kind 0 keys know five states. 0 and 1 set the marked flag and its look. 2 to 4 lay a fixed
    // background colour over the normal look without touching the flag or the kind's own
    // background. Other values do nothing.
    if (m_kind == 0) {
        switch (state) {
        case 0:
            m_marked0 = false;
            applyLook(false);
            break;
        case 1:
            m_marked0 = true;
            applyLook(true);
            break;
        case 2:
            // These sheets bypass applyLook, so the next applyLook, e.g. on hover or a colour
            // change, replaces them.
            setStyleSheet(sized(normalText + QStringLiteral("background-color:#2c74c1;")));
            break;
        case 3:
            setStyleSheet(sized(normalText + QStringLiteral("background-color:#22ba20;")));
            break;
        case 4:
            setStyleSheet(sized(normalText + QStringLiteral("background-color:#E81122;")));
            break;
        default:
            break;
        }
        return;
    }
    // Every other kind takes only states 0 and 1; anything else is ignored.
    if (state == 0) {
        m_marked1 = false;
        applyLook(false);
    } else if (state == 1) {
        m_marked1 = true;
        applyLook(true);
    }
}

void SoftKeyboardButCustom::setKeyColors(QString text, QString marked, QString background)
{
    // Both kinds share one text colour for the normal look and one background; only the marked
    // border differs, along the bottom for kind 0 and all round for the other.
    m_markedLook0 = QStringLiteral("color:%1; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid "
                                   "%1; border-radius:3px;")
                        .arg(themeColorSet::css(marked));
    m_markedLook1 = QStringLiteral("color:%1; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid %1; "
                                   "border-radius:3px;")
                        .arg(themeColorSet::css(marked));
    const QString normal = QStringLiteral("color:%1; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px "
                                          "solid #7F8386; border-radius:3px;")
                               .arg(themeColorSet::css(text));
    m_normalLook0 = normal;
    m_normalLook1 = normal;
    m_background0 = QStringLiteral("background-color:%1;").arg(themeColorSet::css(background));
    m_background1 = m_background0;
    // The new colours show at once, in the key's current marked state.
    applyLook(isMarked());
    m_textColor = text;
    m_markedColor = marked;
    m_backgroundColor = background;
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    // Hover always shows the marked look, whatever state the key is in.
    applyLook(true);
    if (m_kind == 1)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    // The normal look returns only while restoring is on; a key of a kind other than 0 keeps its
    // look while marked.
    if (m_restoreOnLeave && (m_kind == 0 || !m_marked1))
        applyLook(false);
    if (m_kind == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    // Only right presses on the key itself are reported, with its code and character; the return
    // value is left to the base class.
    if (watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    return QToolButton::eventFilter(watched, event);
}
