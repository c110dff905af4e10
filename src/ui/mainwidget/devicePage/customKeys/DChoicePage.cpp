#include "DChoicePage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

DChoicePage::DChoicePage(int type, const Names &names, const QVector<DChoiceItem> &items,
                         QWidget *parent)
    : DKeyFunctionPage(parent)
    , m_type(type)
    , m_names(names)
    , m_items(items)
{
    setObjectName(QString::fromLatin1(names.page));
    setWindowTitle(QStringLiteral("Form"));
    resize(names.size);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(9);
    outer->setContentsMargins(3, 3, 3, 3);
    auto *frame = new QFrame(this);
    frame->setObjectName(QString::fromLatin1(names.frame));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *inner = new QVBoxLayout(frame);
    inner->setSpacing(9);
    inner->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(frame);
    m_title->setObjectName(QString::fromLatin1(names.title));
    inner->addWidget(m_title);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    inner->addLayout(grid);
    for (const DChoiceItem &item : qAsConst(m_items)) {
        // All buttons share the frame as parent: at most one is checked.
        auto *b = new QRadioButton(frame);
        b->setObjectName(QString::fromLatin1(item.objectName));
        grid->addWidget(b, item.row, item.column);
        connect(b, &QRadioButton::clicked, this, &DChoicePage::saveCheckedChoice);
        m_buttons.append(b);
    }
    outer->addWidget(frame);
    outer->addStretch(1);
    updateLanguage();
}

void DChoicePage::updateLanguage()
{
    m_title->setText(QCoreApplication::translate("QObject", m_names.titleText));
    for (int i = 0; i < m_items.size(); ++i)
        m_buttons[i]->setText(QCoreApplication::translate("QObject", m_items[i].text));
}

void DChoicePage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(radioSheet(t));
    m_title->setStyleSheet(QStringLiteral("QLabel#%1{ color: %2;}")
                               .arg(QString::fromLatin1(m_names.title), themeColorSet::css(t.TextDefaultColor)));
    m_title->setFont(pageFont(12));
}

QRadioButton *DChoicePage::choiceButton(int value) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].value == value)
            return m_buttons[i];
    return nullptr;
}

int DChoicePage::checkedValue() const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_buttons[i]->isChecked())
            return m_items[i].value;
    return -1;
}

void DChoicePage::clearChoices()
{
    // An exclusive group never lets the last checked button go; drop exclusivity
    // for the moment of clearing.
    for (QRadioButton *b : qAsConst(m_buttons))
        b->setAutoExclusive(false);
    for (QRadioButton *b : qAsConst(m_buttons))
        b->setChecked(false);
    for (QRadioButton *b : qAsConst(m_buttons))
        b->setAutoExclusive(true);
}

void DChoicePage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    clearChoices();
    keyOperateInfo info;
    if (!DKeyFunctionStore::read(m_target, &info) || DKeyFunctionStore::entryType(info) != m_type)
        return;
    int value = -1;
    if (!DKeyFunctionStore::parseInt(info.value, &value))
        return;
    if (QRadioButton *b = choiceButton(value))
        b->setChecked(true);
}

void DChoicePage::saveCheckedChoice()
{
    const int value = checkedValue();
    if (value >= 0)
        saveKeyFunction(value);
}

void DChoicePage::saveKeyFunction(int value)
{
    storeEntry(m_type, 1, 1, QByteArray::number(value));
}

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : DChoicePage(KeyFunctionType::Shortcut,
                  {"DHotKeyPage", "frame_288", "label", QT_TRANSLATE_NOOP("QObject", "Shortcuts"),
                   QSize(766, 222)},
                  {
                      {0, "radioButton_CloseWindow", QT_TRANSLATE_NOOP("QObject", "Close window"), 0, 1},
                      {2, "radioButton_ShowDesktop", QT_TRANSLATE_NOOP("QObject", "Show desktop"), 0, 0},
                      {3, "radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("QObject", "My computer"), 1, 0},
                      {4, "radioButton_LockingComputer", QT_TRANSLATE_NOOP("QObject", "Lock computer"), 1, 1},
                      {5, "radioButton_Copy", QT_TRANSLATE_NOOP("QObject", "Copy"), 2, 0},
                      {6, "radioButton_Cut", QT_TRANSLATE_NOOP("QObject", "Cut"), 3, 1},
                      {7, "radioButton_Paste", QT_TRANSLATE_NOOP("QObject", "Paste"), 2, 1},
                      {8, "radioButton_Find", QT_TRANSLATE_NOOP("QObject", "Find"), 3, 0},
                      {9, "radioButton_CreateNew", QT_TRANSLATE_NOOP("QObject", "New"), 4, 0},
                      {10, "radioButton_Print", QT_TRANSLATE_NOOP("QObject", "Print"), 5, 0},
                      {11, "radioButton_Save", QT_TRANSLATE_NOOP("QObject", "Save"), 4, 1},
                  },
                  parent)
{
}

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : DChoicePage(KeyFunctionType::Multimedia,
                  {"DMultimediaPage", "frame_8", "label_6", QT_TRANSLATE_NOOP("QObject", "Multimedia"),
                   QSize(765, 256)},
                  {
                      {0, "radioButton_volAdd", QT_TRANSLATE_NOOP("QObject", "Volume +"), 2, 0},
                      {1, "radioButton_volLower", QT_TRANSLATE_NOOP("QObject", "Volume -"), 2, 1},
                      {2, "radioButton_mute", QT_TRANSLATE_NOOP("QObject", "Mute"), 3, 0},
                      {3, "radioButton_playOrPause", QT_TRANSLATE_NOOP("QObject", "Play/Pause"), 0, 0},
                      {4, "radioButton_next", QT_TRANSLATE_NOOP("QObject", "Next track"), 1, 0},
                      {5, "radioButton_previous", QT_TRANSLATE_NOOP("QObject", "Prev track"), 1, 1},
                      {6, "radioButton_videoStop", QT_TRANSLATE_NOOP("QObject", "Stop"), 0, 1},
                      {8, "radioButton_Player", QT_TRANSLATE_NOOP("QObject", "Player"), 3, 1},
                      {9, "radioButton_Calculator", QT_TRANSLATE_NOOP("QObject", "Calculator"), 4, 0},
                      {10, "radioButton_Computer", QT_TRANSLATE_NOOP("QObject", "Computer"), 5, 0},
                      {11, "radioButton_Browser", QT_TRANSLATE_NOOP("QObject", "Browser"), 4, 1},
                      {12, "radioButton_Email", QT_TRANSLATE_NOOP("QObject", "Email"), 5, 1},
                      {13, "radioButton_ScreenBrightnessAdd", QT_TRANSLATE_NOOP("QObject", "Screen brightness+"), 7, 0},
                      {14, "radioButton_ScreenBrightnessLess", QT_TRANSLATE_NOOP("QObject", "Screen brightness-"), 7, 1},
                      {15, "radioButton_wwwSearch", QT_TRANSLATE_NOOP("QObject", "Search"), 6, 0},
                  },
                  parent)
{
}

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DChoicePage(KeyFunctionType::Mouse,
                  {"DMouseKeyPage", "frame_9", "label_7", QT_TRANSLATE_NOOP("QObject", "Mouse Key"),
                   QSize(765, 247)},
                  {
                      {0, "radioButton_mouseLeft", QT_TRANSLATE_NOOP("QObject", "Mouse Left"), 0, 0},
                      {1, "radioButton_mouseCenter", QT_TRANSLATE_NOOP("QObject", "Mouse Center"), 0, 1},
                      {2, "radioButton_mouseRight", QT_TRANSLATE_NOOP("QObject", "Mouse Right"), 1, 0},
                      {3, "radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("QObject", "Scroll Up"), 3, 1},
                      {4, "radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("QObject", "Scroll Down"), 3, 0},
                      {5, "radioButton_Forward", QT_TRANSLATE_NOOP("QObject", "Forward"), 2, 1},
                      {6, "radioButton_Backward", QT_TRANSLATE_NOOP("QObject", "Backward"), 2, 0},
                      {7, "radioButton_SniperKey", QT_TRANSLATE_NOOP("QObject", "Sniper Key"), 1, 1},
                  },
                  parent)
{
    // The sniper choice has no function behind it yet: never offered.
    choiceButton(7)->hide();
}
