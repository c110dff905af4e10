/*
 * Implements the radio-button choice pages. The constructor keeps the function type, the title
 * label's object name and the choice table, and setUpChoiceForm builds the generated form, finds
 * the title and binds the table through the base page. Loading reads the key's stored entry and
 * checks the radio whose value matches. A click stores the checked value at once through
 * storeEntry. DHotKeyPage, DMultimediaPage and DMouseKeyPage differ only in their type constant,
 * title label, table and form class.
 */
#include "DChoicePage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DHotKeyPage.h"
#include "ui_DMouseKeyPage.h"
#include "ui_DMultimediaPage.h"

// The table is kept whole; setUpChoiceForm binds it and choiceButton and checkedValue search it by
// position.
DChoicePage::DChoicePage(int type, const char *title, const char *titleText, const QVector<DChoiceItem> &items,
                         QWidget *parent)
    : DKeyFunctionPage(parent)
    , m_type(type)
    , m_titleObject(title)
    , m_titleText(titleText)
    , m_items(items)
{
}

// Must run from each subclass constructor before anything else: m_title stays null until here, and
// updateLanguage and updateThemeStyle dereference it without a check.
template <class Form>
void DChoicePage::setUpChoiceForm()
{
    setUpForm<Form>();
    // The title is found by object name, so m_titleObject must name a QLabel in Form; the assert
    // catches a mismatch only in debug builds.
    m_title = findChild<QLabel *>(QLatin1String(m_titleObject));
    Q_ASSERT(m_title);
    bindChoiceTable(m_items);
    // Texts are set right after binding, so the page shows translated captions before any language
    // change arrives.
    updateLanguage();
}

void DChoicePage::updateLanguage()
{
    // Uses the "QObject" context because the title and table texts were marked with
    // QT_TRANSLATE_NOOP in that context; any other context would leave them in the source
    // language.
    m_title->setText(QCoreApplication::translate("QObject", m_titleText));
    retranslateChoices();
}

void DChoicePage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    // The radio sheet goes on the whole page so every choice gets it, and the title then gets its
    // own colour rule by object name.
    setStyleSheet(radioSheet(t));
    m_title->setStyleSheet(QStringLiteral("QLabel#%1{ color: %2;}")
                               .arg(QString::fromLatin1(m_titleObject), themeColorSet::css(t.TextDefaultColor)));
    m_title->setFont(pageFont(12));
}

// Searches the table by value, not by index, because values have gaps: on the multimedia page
// value 8 sits at index 7. A value that no item has gives null.
QRadioButton *DChoicePage::choiceButton(int value) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].value == value)
            return choiceAt(i);
    return nullptr;
}

// Returns the value of the first checked radio in table order; -1 cannot clash with a choice
// because every table value is zero or more.
int DChoicePage::checkedValue() const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (choiceAt(i)->isChecked())
            return m_items[i].value;
    return -1;
}

void DChoicePage::loadCurrentKeyFunction()
{
    keyOperateInfo info;
    // A key with no stored entry, or with an entry of another function type, leaves the radios as
    // they were, so a mouse page never shows a shortcut value.
    if (!loadChoiceEntry(&info) || DKeyFunctionStore::entryType(info) != m_type)
        return;
    int value = -1;
    // A stored value that does not parse as an integer also leaves the page unchanged.
    if (!DKeyFunctionStore::parseInt(info.value, &value))
        return;
    // A stored value missing from the table, e.g. 7 on the multimedia page, finds no button and
    // checks nothing.
    if (QRadioButton *b = choiceButton(value))
        b->setChecked(true);
}

// The clicked index is ignored; the value is read back from the radios, so the save follows
// whichever radio is checked after the click.
void DChoicePage::onChoiceClicked(int)
{
    const int value = checkedValue();
    // Nothing is stored while no radio is checked.
    if (value >= 0)
        saveKeyFunction(value);
}

void DChoicePage::saveKeyFunction(int value)
{
    // The value is written as decimal text, e.g. 12 becomes "12", which parseInt reads back in
    // loadCurrentKeyFunction.
    storeEntry(m_type, 1, 1, QByteArray::number(value));
}

// Shortcut values start at 0 and skip 1, so a stored value is not the radio's row: value 2 is the
// second radio.
DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DChoicePage(KeyFunctionType::Shortcut,
                  "label", QT_TRANSLATE_NOOP("QObject", "Shortcuts"),
                  {
                      {0, "radioButton_CloseWindow", QT_TRANSLATE_NOOP("QObject", "Close window")},
                      {2, "radioButton_ShowDesktop", QT_TRANSLATE_NOOP("QObject", "Show desktop")},
                      {3, "radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("QObject", "My computer")},
                      {4, "radioButton_LockingComputer", QT_TRANSLATE_NOOP("QObject", "Lock computer")},
                      {5, "radioButton_Copy", QT_TRANSLATE_NOOP("QObject", "Copy")},
                      {6, "radioButton_Cut", QT_TRANSLATE_NOOP("QObject", "Cut")},
                      {7, "radioButton_Paste", QT_TRANSLATE_NOOP("QObject", "Paste")},
                      {8, "radioButton_Find", QT_TRANSLATE_NOOP("QObject", "Find")},
                      {9, "radioButton_CreateNew", QT_TRANSLATE_NOOP("QObject", "New")},
                      {10, "radioButton_Print", QT_TRANSLATE_NOOP("QObject", "Print")},
                      {11, "radioButton_Save", QT_TRANSLATE_NOOP("QObject", "Save")},
                  },
                  parent)
{
    setUpChoiceForm<Ui::DHotKeyPage>();
}

// The title label here is label_6, and the values skip 7, so from the eighth row on a row's value
// is one more than its index.
DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DChoicePage(KeyFunctionType::Multimedia,
                  "label_6", QT_TRANSLATE_NOOP("QObject", "Multimedia"),
                  {
                      {0, "radioButton_volAdd", QT_TRANSLATE_NOOP("QObject", "Volume +")},
                      {1, "radioButton_volLower", QT_TRANSLATE_NOOP("QObject", "Volume -")},
                      {2, "radioButton_mute", QT_TRANSLATE_NOOP("QObject", "Mute")},
                      {3, "radioButton_playOrPause", QT_TRANSLATE_NOOP("QObject", "Play/Pause")},
                      {4, "radioButton_next", QT_TRANSLATE_NOOP("QObject", "Next track")},
                      {5, "radioButton_previous", QT_TRANSLATE_NOOP("QObject", "Prev track")},
                      {6, "radioButton_videoStop", QT_TRANSLATE_NOOP("QObject", "Stop")},
                      {8, "radioButton_Player", QT_TRANSLATE_NOOP("QObject", "Player")},
                      {9, "radioButton_Calculator", QT_TRANSLATE_NOOP("QObject", "Calculator")},
                      {10, "radioButton_Computer", QT_TRANSLATE_NOOP("QObject", "Computer")},
                      {11, "radioButton_Browser", QT_TRANSLATE_NOOP("QObject", "Browser")},
                      {12, "radioButton_Email", QT_TRANSLATE_NOOP("QObject", "Email")},
                      {13, "radioButton_ScreenBrightnessAdd", QT_TRANSLATE_NOOP("QObject", "Screen brightness+")},
                      {14, "radioButton_ScreenBrightnessLess", QT_TRANSLATE_NOOP("QObject", "Screen brightness-")},
                      {15, "radioButton_wwwSearch", QT_TRANSLATE_NOOP("QObject", "Search")},
                  },
                  parent)
{
    setUpChoiceForm<Ui::DMultimediaPage>();
}

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DChoicePage(KeyFunctionType::Mouse,
                  "label_7", QT_TRANSLATE_NOOP("QObject", "Mouse Key"),
                  {
                      {0, "radioButton_mouseLeft", QT_TRANSLATE_NOOP("QObject", "Mouse Left")},
                      {1, "radioButton_mouseCenter", QT_TRANSLATE_NOOP("QObject", "Mouse Center")},
                      {2, "radioButton_mouseRight", QT_TRANSLATE_NOOP("QObject", "Mouse Right")},
                      {3, "radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("QObject", "Scroll Up")},
                      {4, "radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("QObject", "Scroll Down")},
                      {5, "radioButton_Forward", QT_TRANSLATE_NOOP("QObject", "Forward")},
                      {6, "radioButton_Backward", QT_TRANSLATE_NOOP("QObject", "Backward")},
                      {7, "radioButton_SniperKey", QT_TRANSLATE_NOOP("QObject", "Sniper Key")},
                  },
                  parent)
{
    // setUpChoiceForm must come first, since choiceButton finds the radios only after the table is
    // bound.
    setUpChoiceForm<Ui::DMouseKeyPage>();
    // The sniper choice has no function behind it yet: never offered.
    choiceButton(7)->hide();
}
