/*
 * Keyboard-light page. The table maps each radio button to a light function type (20–27), a value
 * and a close flag, and the DLightEventPage base binds, loads and stores those choices. The
 * constructor needs the form built before it binds the choices and retranslates their texts.
 * choiceForEntry turns a stored entry back into a button index. It treats the close type 26 by
 * mode and type 27 by type alone. A theme update builds the scroll-bar sheet and hands it to
 * widget_4 200 ms later through onScrollSheetSet.
 */
#include "DKeyboardLightCustomEventPage.h"

#include <QTimer>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DKeyboardLightCustomEventPage.h"

namespace {

// Type 26 is the close type: "Close all" and "Stop back light" share value 0
// and differ in the mode written (the flag).
const QVector<DLightChoice> kChoices = {
    {"radioButton_OverallLightList", QT_TRANSLATE_NOOP("QObject", "Overall light"), 20, 0, -1},
    {"radioButton_InteractionLightList", QT_TRANSLATE_NOOP("QObject", "Interaction light"), 20, 1, -1},
    {"radioButton_AllLightList", QT_TRANSLATE_NOOP("QObject", "All light"), 20, 2, -1},
    {"radioButton_StaticMode", QT_TRANSLATE_NOOP("QObject", "Static"), 20, 3, -1},
    {"radioButton_BrightnessUp", QT_TRANSLATE_NOOP("QObject", "Brightness +"), 21, 0, -1},
    {"radioButton_BrightnessDown", QT_TRANSLATE_NOOP("QObject", "Brightness -"), 21, 1, -1},
    {"radioButton_SpeedAdd", QT_TRANSLATE_NOOP("QObject", "Speed +"), 22, 0, -1},
    {"radioButton_SpeedLessen", QT_TRANSLATE_NOOP("QObject", "Speed -"), 22, 1, -1},
    {"radioButton_DirectionAddOne", QT_TRANSLATE_NOOP("QObject", "Direction +1"), 23, 0, -1},
    {"radioButton_DirectionLessenOne", QT_TRANSLATE_NOOP("QObject", "Direction -1"), 23, 1, -1},
    {"radioButton_DirectionLoop", QT_TRANSLATE_NOOP("QObject", "Direction Loop"), 23, 2, -1},
    {"radioButton_FullColor", QT_TRANSLATE_NOOP("QObject", "Into full color"), 24, 0, -1},
    {"radioButton_TopColor", QT_TRANSLATE_NOOP("QObject", "Top color changed"), 24, 1, -1},
    {"radioButton_BottomColor", QT_TRANSLATE_NOOP("QObject", "Bottom color changed"), 24, 2, -1},
    {"radioButton_CloseAll", QT_TRANSLATE_NOOP("QObject", "Close all"), 26, 0, 0},
    {"radioButton_CloseBackLight", QT_TRANSLATE_NOOP("QObject", "Close back light"), 26, 1, 0},
    {"radioButton_StopBackLight", QT_TRANSLATE_NOOP("QObject", "Stop back light"), 26, 0, 1},
    {"radioButton_LightRecording", QT_TRANSLATE_NOOP("QObject", "Light recording"), 27, 0, 0},
    {"radioButton_IntoCustomLight01", QT_TRANSLATE_NOOP("QObject", "Custom 1"), 25, 0, -1},
    {"radioButton_IntoCustomLight02", QT_TRANSLATE_NOOP("QObject", "Custom 2"), 25, 1, -1},
};

} // namespace

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DLightEventPage(KeyFunctionType::KeyboardLightClose, kChoices, parent)
    , ui(new Ui::DKeyboardLightCustomEventPage)
{
    ui->setupUi(this);
    bindChoices();
    // The heading is set in code, not by the form, so updateLanguage sets it again after
    // retranslateUi.
    ui->label_4->setText(QObject::tr("Keyboard Light"));
    // The choice texts are the table's QT_TRANSLATE_NOOP sources, translated in the "QObject"
    // context once the buttons are bound.
    retranslateChoices();
}

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage()
{
    delete ui;
}

// Light recording (type 27) matches whatever its value and mode, since the table entry is its only
// type-27 choice.
int DKeyboardLightCustomEventPage::choiceForEntry(int type, int value, int mode) const
{
    if (type == 27)
        return choiceIndex("radioButton_LightRecording");
    // For the close type, the mode picks the choice. Mode 1 is Stop back light for any value. Mode
    // 0 picks by value: (26, 1, 0) gives Close back light. Any other mode or value gives -1.
    if (type == 26) {
        if (mode == 1)
            return choiceIndex("radioButton_StopBackLight");
        if (mode == 0 && value == 0)
            return choiceIndex("radioButton_CloseAll");
        if (mode == 0 && value == 1)
            return choiceIndex("radioButton_CloseBackLight");
        return -1;
    }
    // Other types take the first choice with the same type and value, e.g. (21, 1) gives index 5,
    // Brightness -. A value not in the table gives -1 and nothing is checked.
    for (int i = 0; i < choices().size(); ++i)
        if (choices()[i].type == type && choices()[i].value == value)
            return i;
    return -1;
}

void DKeyboardLightCustomEventPage::updateLanguage()
{
    ui->retranslateUi(this);
    // retranslateUi resets the form's texts, so the heading and the choices are set again after
    // it.
    ui->label_4->setText(QObject::tr("Keyboard Light"));
    retranslateChoices();
}

void DKeyboardLightCustomEventPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(radioSheet(t));
    ui->label_4->setStyleSheet(
        QStringLiteral("QLabel#label_4{ color: %1;}").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_4->setFont(pageFont(12));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: %1; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor)));
    // The sheet is kept in a member so that the delayed slot, and scrollBarSheet(), read the sheet
    // of the latest update.
    m_scrollSheet = scrollSheet(t, true);
    // The scroll area's bars pick the sheet up once the page's own sheet is in force.
    QTimer::singleShot(200, this, &DKeyboardLightCustomEventPage::onScrollSheetSet);
}

void DKeyboardLightCustomEventPage::showEvent(QShowEvent *event)
{
    DLightEventPage::showEvent(event);
    // After the base class handles the event, the contents' layout is marked dirty so it
    // recomputes its geometry each time the page is shown.
    ui->scrollAreaWidgetContents->layout()->invalidate();
}

void DKeyboardLightCustomEventPage::onScrollSheetSet()
{
    // Each theme update queues one call. Each call applies whatever m_scrollSheet holds when it
    // fires, so after quick successive updates the last theme's sheet wins.
    ui->widget_4->setStyleSheet(m_scrollSheet);
}
