/*
 * Shared base of the key-function pages. It owns the Designer form and holds the key target that
 * each load takes and each save writes to. It also turns a store result into the success or
 * failure signals. Choice pages bind their radio buttons once, then retranslate them; their texts
 * are refitted on every show and resize. The static helpers build the theme's style sheets and
 * font, which the derived pages apply in updateThemeStyle.
 */
#include "DKeyFunctionPage.h"

#include <QCoreApplication>
#include <QFont>
#include <QRadioButton>

#include <cstring>

#include "DDataManager.h"
#include "TextFit.h"

DKeyFunctionPage::DKeyFunctionPage(QWidget *parent)
    : QWidget(parent)
{
}

// A refused write emits the failure signal with error index 1 and stops. Only a stored entry
// triggers the keyboard update for the key, followed by the success signal.
bool DKeyFunctionPage::storeEntry(int type, int count, int mode, const QByteArray &value)
{
    if (!DKeyFunctionStore::save(m_target, type, count, mode, value)) {
        emit sigCustomKeyInfoSaveFailed(type, 1);
        return false;
    }
    emit sigShoudUpdateKeyboard(m_target.keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}

bool DKeyFunctionPage::readEntryOfType(int type, keyOperateInfo *info) const
{
    // Both tests must pass. A missing entry fails in read, and an entry of another type fails the
    // type check, so callers only see entries of their own function.
    return DKeyFunctionStore::read(m_target, info) && DKeyFunctionStore::entryType(*info) == type;
}

void DKeyFunctionPage::bindChoices(const QVector<const char *> &objects, const QVector<const char *> &texts)
{
    Q_ASSERT(objects.size() == texts.size());
    // The name and text pointers are kept, not copied, so they must outlive the page, as string
    // literals do.
    m_choiceObjects = objects;
    m_choiceTexts = texts;
    m_choiceButtons.clear();
    for (int i = 0; i < objects.size(); ++i) {
        auto *b = findChild<QRadioButton *>(QLatin1String(objects[i]));
        Q_ASSERT(b);
        m_choiceButtons.append(b);
        // The index is captured by value, so each button reports its own row to the derived page's
        // onChoiceClicked.
        connect(b, &QRadioButton::clicked, this, [this, i] { onChoiceClicked(i); });
    }
}

void DKeyFunctionPage::retranslateChoices()
{
    for (int i = 0; i < m_choiceButtons.size(); ++i)
        m_choiceButtons[i]->setText(QCoreApplication::translate("QObject", m_choiceTexts[i]));
    fitChoiceTexts();
}

void DKeyFunctionPage::fitChoiceTexts()
{
    // Laid out only once shown: until then a button's width says nothing.
    if (!isVisible())
        return;
    for (int i = 0; i < m_choiceButtons.size(); ++i) {
        QRadioButton *b = m_choiceButtons[i];
        const QString text = QCoreApplication::translate("QObject", m_choiceTexts[i]);
        // Measured whole, in the page's type: the indicator and spacing are
        // what the button asks for beyond its text.
        if (!b->styleSheet().isEmpty())
            b->setStyleSheet(QString());
        // Text and tool tip go back to the full text first, so a shortened or elided text from an
        // earlier pass does not carry over.
        b->setText(text);
        b->setToolTip(QString());
        const int textWidth = b->fontMetrics().horizontalAdvance(text);
        // Room is the width left for text. For a button 120 wide whose hint is 150 with 130 of
        // text, the extra is 20 and room is 100. That is less than 130, so the text is fitted;
        // hidden buttons keep the full text.
        const int room = b->width() - (b->sizeHint().width() - textWidth);
        if (!b->isHidden() && room < textWidth)
            TextFit::fitButton(b, text, b->font(), QSize(room, b->fontMetrics().height()), 7); // one line
    }
}

void DKeyFunctionPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Base handling runs first, then a refit, since a new width or the first show changes the room
    // each choice has.
    fitChoiceTexts();
}

void DKeyFunctionPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitChoiceTexts();
}

int DKeyFunctionPage::choiceIndex(const char *object) const
{
    // Names are compared by content, so another copy of the same name still matches. No match
    // gives -1, which choiceAt turns into nullptr.
    for (int i = 0; i < m_choiceObjects.size(); ++i)
        if (std::strcmp(m_choiceObjects[i], object) == 0)
            return i;
    return -1;
}

bool DKeyFunctionPage::loadChoiceEntry(keyOperateInfo *info)
{
    takeLightPressTarget();
    // Exclusion off while unchecking, or the last checked button stays checked.
    for (QRadioButton *b : qAsConst(m_choiceButtons)) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    // read blanks info before anything else, so on false the page sees key index and type "-1".
    return DKeyFunctionStore::read(m_target, info);
}

QString DKeyFunctionPage::radioSheet(const themeColorSet &t, const QString &scope)
{
    return QStringLiteral("%5 QRadioButton{\tcolor: %1;\tfont: 75 10pt \"%3\";\tmin-height: 18px; }\n"
                          "%5 QRadioButton:checked{\tcolor: %2; }\n"
                          "%5 QRadioButton::indicator:checked{\tbackground-color: %2;\tborder-radius: 6px;"
                          "\tborder: 2px solid rgb(255, 255, 255); }\n"
                          "%5 QLabel{\tcolor: %1; }")
        .arg(themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor), t.TextFont,
             scope); // fills %1, %2, %3, %5 in order
}

QString DKeyFunctionPage::pushButtonSheet(const themeColorSet &t, int borderPx)
{
    // The four colours fill %1 to %4. The second arg then fills %5, the lowest marker left, with
    // the border width in every state.
    return QStringLiteral("QPushButton{\tborder-radius: 8px;\tborder: %5px solid %1;\tbackground-color: %2;"
                          "\tcolor: %3; }\n"
                          "QPushButton:hover{\tbackground-color: %2;\tborder: %5px solid %4; }\n"
                          "QPushButton:pressed{\tcolor: %4;\tbackground-color: %2;\tborder: %5px solid %4; }")
        .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor),
             themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor))
        .arg(borderPx);
}

QString DKeyFunctionPage::editSheet(const themeColorSet &t, const QString &selector)
{
    return QStringLiteral("%1{\tcolor: %2;\tfont: 75 10pt \"%3\";\tbackground-color: %4;"
                          "\tborder: 1px solid %5;\tborder-radius: 4px; }\n"
                          "%1:hover{\tborder: 1px solid %6; }\n"
                          "%1:pressed{\tborder: 1px solid %6; }")
        .arg(selector, themeColorSet::css(t.TextDefaultColor), t.TextFont, themeColorSet::css(t.DeviceRightBgColor),
             themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.TextCheckedColor));
}

QString DKeyFunctionPage::scrollSheet(const themeColorSet &t, bool horizontal)
{
    QString s =
        QStringLiteral("QScrollBar:vertical{\twidth: 4px;\tmargin: 3px 0px 3px 0px;\tbackground: transparent; }\n"
                       "QScrollBar::handle:vertical{\tbackground: %1;\tmin-height: 20px;\tborder-radius: 2px; }\n"
                       "QScrollBar::handle:vertical:hover{\tbackground: %2; }\n"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{\theight: 0px; }\n"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{\tbackground: %3;"
                       "\tborder-radius: 3px; }\n")
            .arg(themeColorSet::css(t.AllScrollBarColorDef), themeColorSet::css(t.AllScrollBarColorHover),
                 themeColorSet::css(t.AllScrollBgColor));
    // The vertical rules are always present; the horizontal set is added only on request, with the
    // same three colours.
    if (horizontal)
        s += QStringLiteral(
                 "QScrollBar:horizontal{\theight: 4px;\tmargin: 0px 3px 0px 3px;\tbackground: transparent; }\n"
                 "QScrollBar::handle:horizontal{\tbackground: %1;\tmin-width: 20px;\tborder-radius: 2px; }\n"
                 "QScrollBar::handle:horizontal:hover{\tbackground: %2; }\n"
                 "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal{\twidth: 0px; }\n"
                 "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{\tbackground: %3;"
                 "\tborder-radius: 3px; }\n")
                 .arg(themeColorSet::css(t.AllScrollBarColorDef), themeColorSet::css(t.AllScrollBarColorHover),
                      themeColorSet::css(t.AllScrollBgColor));
    return s;
}

QFont DKeyFunctionPage::pageFont(int pointSize)
{
    QFont f = DDataManager::instance()->getFont(1);
    // Only the local copy takes the new point size; the data manager's font is left as it was.
    f.setPointSize(pointSize);
    return f;
}
