/*
 * Stores the selected key as one gamepad control. Button ids 0-24 of the Xbox 360 group and 0-32
 * of the Classical group index the name tables, and a click saves the control's type with its id
 * as the value. Loading picks the stacked page from the data manager's gamepad mode, unchecks both
 * groups and then checks the stored control without emitting a click. An event filter on every
 * control button shows a bubble naming the button on Enter and hides it on Leave; the page
 * rebuilds the bubble on each Enter and owns it.
 */
#include "DGamePadView.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "DToolTipExplain.h"
#include "ui_DGamePadView.h"

namespace {

// These counts size both the name tables and the number of numbered form buttons the constructor
// looks up, so they must match the form.
constexpr int kXbox360Count = 25;
constexpr int kClassicalCount = 33;
constexpr int kTypeClassical = KeyFunctionType::GamePadClassical;
constexpr int kTypeXbox360 = KeyFunctionType::GamePadXbox360;

// Row N names button id N, the form's toolButton_Xbox360_(N+1); the names are only marked here and
// are translated when a tip is shown.
const char *const kXbox360Names[kXbox360Count] = {
    QT_TRANSLATE_NOOP("QObject", "Left joystick Up"),     QT_TRANSLATE_NOOP("QObject", "Left joystick Down"),
    QT_TRANSLATE_NOOP("QObject", "Left joystick Left"),   QT_TRANSLATE_NOOP("QObject", "Left joystick Right"),
    QT_TRANSLATE_NOOP("QObject", "Right joystick Up"),    QT_TRANSLATE_NOOP("QObject", "Right joystick Down"),
    QT_TRANSLATE_NOOP("QObject", "Right joystick Left"),  QT_TRANSLATE_NOOP("QObject", "Right joystick Right"),
    QT_TRANSLATE_NOOP("QObject", "Left Trigger"),         QT_TRANSLATE_NOOP("QObject", "Right Trigger"),
    QT_TRANSLATE_NOOP("QObject", "Button A"),             QT_TRANSLATE_NOOP("QObject", "Button B"),
    QT_TRANSLATE_NOOP("QObject", "Button X"),             QT_TRANSLATE_NOOP("QObject", "Button Y"),
    QT_TRANSLATE_NOOP("QObject", "Start"),                QT_TRANSLATE_NOOP("QObject", "Select"),
    QT_TRANSLATE_NOOP("QObject", "Menu Button"),          QT_TRANSLATE_NOOP("QObject", "Arrow Up"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Down"),           QT_TRANSLATE_NOOP("QObject", "Arrow Left"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Right"),          QT_TRANSLATE_NOOP("QObject", "Left joystick Press"),
    QT_TRANSLATE_NOOP("QObject", "Right joystick Press"), QT_TRANSLATE_NOOP("QObject", "Left Bumper"),
    QT_TRANSLATE_NOOP("QObject", "Right Bumper"),
};

// Same layout for the Classical page: row N is button id N and object toolButton_Classical_(N+1).
const char *const kClassicalNames[kClassicalCount] = {
    QT_TRANSLATE_NOOP("QObject", "X Axis Left"),         QT_TRANSLATE_NOOP("QObject", "X Axis Right"),
    QT_TRANSLATE_NOOP("QObject", "Y Axis Up"),           QT_TRANSLATE_NOOP("QObject", "Y Axis Down"),
    QT_TRANSLATE_NOOP("QObject", "Z Axis Forward"),      QT_TRANSLATE_NOOP("QObject", "Z Axis Backward"),
    QT_TRANSLATE_NOOP("QObject", "Z Rotation Forward"),  QT_TRANSLATE_NOOP("QObject", "Z Rotation Backward"),
    QT_TRANSLATE_NOOP("QObject", "X Rotation Left"),     QT_TRANSLATE_NOOP("QObject", "X Rotation Right"),
    QT_TRANSLATE_NOOP("QObject", "Y Rotation Up"),       QT_TRANSLATE_NOOP("QObject", "Y Rotation Down"),
    QT_TRANSLATE_NOOP("QObject", "Throttle"),            QT_TRANSLATE_NOOP("QObject", "Elevator"),
    QT_TRANSLATE_NOOP("QObject", "Accelerator"),         QT_TRANSLATE_NOOP("QObject", "Rudder"),
    QT_TRANSLATE_NOOP("QObject", "Trigger Button"),      QT_TRANSLATE_NOOP("QObject", "Button 1"),
    QT_TRANSLATE_NOOP("QObject", "Button 2"),            QT_TRANSLATE_NOOP("QObject", "Button 3"),
    QT_TRANSLATE_NOOP("QObject", "Button 4"),            QT_TRANSLATE_NOOP("QObject", "Button 5"),
    QT_TRANSLATE_NOOP("QObject", "Button 6"),            QT_TRANSLATE_NOOP("QObject", "Button 7"),
    QT_TRANSLATE_NOOP("QObject", "Button 8"),            QT_TRANSLATE_NOOP("QObject", "Button 9"),
    QT_TRANSLATE_NOOP("QObject", "Button 10"),           QT_TRANSLATE_NOOP("QObject", "Button 11"),
    QT_TRANSLATE_NOOP("QObject", "Button 12"),           QT_TRANSLATE_NOOP("QObject", "Arrow Up"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Down"),          QT_TRANSLATE_NOOP("QObject", "Arrow Left"),
    QT_TRANSLATE_NOOP("QObject", "Arrow Right"),
};

void clearGroup(QButtonGroup *group)
{
    // An exclusive group keeps its checked button; lift the exclusion to uncheck.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    // Restored so that user clicks again keep at most one button checked in the group.
    group->setExclusive(true);
}

} // namespace

DGamePadView::DGamePadView(QWidget *parent)
    : DKeyFunctionPage(parent)
    , ui(new Ui::DGamePadView)
{
    ui->setupUi(this);
    m_xbox360Group = new QButtonGroup(this);
    m_classicalGroup = new QButtonGroup(this);
    // Button ids are 0-based while object names count from 1, so id 0 is toolButton_Xbox360_1; the
    // filter installed here is what feeds hover events to eventFilter.
    for (int id = 0; id < kXbox360Count; ++id) {
        auto *b = findChild<QToolButton *>(QStringLiteral("toolButton_Xbox360_%1").arg(id + 1));
        Q_ASSERT(b);
        b->installEventFilter(this);
        m_xbox360Group->addButton(b, id);
    }
    for (int id = 0; id < kClassicalCount; ++id) {
        auto *b = findChild<QToolButton *>(QStringLiteral("toolButton_Classical_%1").arg(id + 1));
        Q_ASSERT(b);
        b->installEventFilter(this);
        m_classicalGroup->addButton(b, id);
    }
    // idClicked fires on clicks, not on setChecked, so loading a key never reaches the save slots.
    connect(m_xbox360Group, &QButtonGroup::idClicked, this, &DGamePadView::onCurIndexChanged_Xbox360);
    connect(m_classicalGroup, &QButtonGroup::idClicked, this, &DGamePadView::onCurIndexChanged_Classical);
}

DGamePadView::~DGamePadView()
{
    // The bubble is created without a parent, so the page deletes it itself; before the first
    // hover it is null and the delete does nothing.
    delete m_tipBubble;
    delete ui;
}

QString DGamePadView::xbox360Name(int id)
{
    // An id outside 0-24 gives an empty string instead of reading past the table.
    return id >= 0 && id < kXbox360Count ? QCoreApplication::translate("QObject", kXbox360Names[id]) : QString();
}

QString DGamePadView::classicalName(int id)
{
    return id >= 0 && id < kClassicalCount ? QCoreApplication::translate("QObject", kClassicalNames[id])
                                           : QString();
}

void DGamePadView::updateLanguage()
{
    ui->retranslateUi(this);
    // Puts the layout's title back over the form's own.
    loadCurrentKeyFunction();
}

void DGamePadView::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    // Every control button is fixed at 30x30 px; its border takes the device border colour
    // normally and the checked-text colour on hover, on press and when checked.
    setStyleSheet(QStringLiteral("QToolButton{\tmin-width:30px;\tmin-height:30px;\tmax-width:30px;\tmax-height:30px;"
                                 "\tborder: 2px solid %1;\tborder-radius:3px; }\n"
                                 "QToolButton:hover{\tborder: 2px solid %2;\tborder-radius:3px; }\n"
                                 "QToolButton:pressed{\tborder: 2px solid %2;\tborder-radius:3px; }\n"
                                 "QToolButton::unchecked{\tborder: 2px solid %1;\tborder-radius:3px; }\n"
                                 "QToolButton::checked{\tborder: 2px solid %2;\tborder-radius:3px; }")
                      .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.TextCheckedColor)));
    ui->label->setStyleSheet(QStringLiteral("QLabel{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label->setFont(pageFont(12));
    const QString line = QStringLiteral("QFrame{ background-color: %1; }").arg(themeColorSet::css(t.DeviceBorderColor));
    ui->frame_LineBg01->setStyleSheet(line);
    ui->frame_LineBg02->setStyleSheet(line);
}

void DGamePadView::loadCurrentKeyFunction()
{
    const int mode = DDataManager::instance()->getGamePadMode();
    // Mode 1 shows the Xbox 360 page and mode 2 the Classical one; any other mode leaves the
    // stacked page and the title as they were.
    if (mode == 1) {
        ui->stackedWidget->setCurrentWidget(ui->page_Xbox360);
        ui->label->setText(QObject::tr("GamePad Xbox360"));
    } else if (mode == 2) {
        ui->stackedWidget->setCurrentWidget(ui->page_Classical);
        ui->label->setText(QObject::tr("GamePad Classical"));
    }
    takeLightPressTarget();
    // Without this a key with no gamepad entry showed the previous key's controls.
    clearGroup(m_xbox360Group);
    clearGroup(m_classicalGroup);

    keyOperateInfo info;
    int value = -1;
    // A key with no entry, or with a value that is not an integer, stops here with both groups
    // unchecked.
    if (!DKeyFunctionStore::read(m_target, &info) || !DKeyFunctionStore::parseInt(info.value, &value))
        return;
    const int type = DKeyFunctionStore::entryType(info);
    QAbstractButton *b = nullptr;
    // Type and range must both match: Classical value 40 lies beyond 32 and checks nothing, while
    // Xbox 360 value 10 checks that group's button id 10.
    if (type == kTypeClassical && value >= 0 && value < kClassicalCount)
        b = m_classicalGroup->button(value);
    else if (type == kTypeXbox360 && value >= 0 && value < kXbox360Count)
        b = m_xbox360Group->button(value);
    if (b)
        b->setChecked(true); // no click signal: a load never saves
}

void DGamePadView::onCurIndexChanged_Xbox360(int selIndex)
{
    saveCurrentKeyFunction(kTypeXbox360, selIndex);
}

void DGamePadView::onCurIndexChanged_Classical(int selIndex)
{
    saveCurrentKeyFunction(kTypeClassical, selIndex);
}

void DGamePadView::saveCurrentKeyFunction(int type, int value)
{
    // The value is the control's 0-based id as decimal text; for example, clicking Right Bumper
    // (id 24) stores "24" under the Xbox 360 type.
    storeEntry(type, 1, 1, QByteArray::number(value));
}

bool DGamePadView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Enter || t == QEvent::Leave) {
        auto *b = qobject_cast<QAbstractButton *>(watched);
        int id = -1;
        QButtonGroup *group = nullptr;
        // Each group is asked for the button's id in turn; an object in neither group leaves group
        // null, and nothing is shown or hidden.
        if (b && (id = m_xbox360Group->id(b)) >= 0)
            group = m_xbox360Group;
        else if (b && (id = m_classicalGroup->id(b)) >= 0)
            group = m_classicalGroup;
        if (group && t == QEvent::Enter) {
            // The tip helpers take 1-based numbers, hence id + 1, and turn them back into ids.
            if (group == m_xbox360Group)
                showXbox360ButtonTip(id + 1);
            else
                showClassicalButtonTip(id + 1);
        } else if (group && m_tipBubble) {
            m_tipBubble->hide();
        }
    }
    // The event is never consumed, so the buttons still do their own hover handling.
    return QWidget::eventFilter(watched, event);
}

void DGamePadView::showXbox360ButtonTip(int number)
{
    if (number >= 1 && number <= kXbox360Count)
        showTip(static_cast<QToolButton *>(m_xbox360Group->button(number - 1)), xbox360Name(number - 1));
}

void DGamePadView::showClassicalButtonTip(int number)
{
    if (number >= 1 && number <= kClassicalCount)
        showTip(static_cast<QToolButton *>(m_classicalGroup->button(number - 1)), classicalName(number - 1));
}

void DGamePadView::showTip(QToolButton *button, const QString &text)
{
    // Each hover builds a fresh bubble, and the old one is deleted first, so at most one exists.
    delete m_tipBubble;
    auto *content = new DToolTipExplain;
    m_tipBubble = new ArrowWidget(ArrowWidget::ArrowDown);
    // Input-transparent, so the bubble does not take the mouse events meant for the buttons.
    m_tipBubble->setTransparentForInput(true);
    m_tipBubble->setBubbleSize(250, 70);
    m_tipBubble->setArrowStartX(30);
    m_tipBubble->setContentWidget(content);
    // Above the button, the arrow's tip just left of its centre.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // Example: a 30 px high button whose bottom centre is at (500, 400) gets a 250x70 bubble at
    // (462, 296), ending at y 366, 4 px above the button's top edge at 370.
    m_tipBubble->move(anchor - QPoint(38, button->height() + 74));
    content->setText(text);
    m_tipBubble->show();
}
