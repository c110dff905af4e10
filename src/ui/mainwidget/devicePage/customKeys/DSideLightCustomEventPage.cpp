/*
 * Side-light page. It uses the same light frame as the keyboard page, with its own choice table of
 * types 30–34 and 34 as the close type. choiceForEntry maps close-type entries by mode alone and
 * other entries by their first matching type and value. A theme update styles only the radios and
 * the heading label.
 */
#include "DSideLightCustomEventPage.h"

#include <QRadioButton>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DSideLightCustomEventPage.h"

namespace {

// Type 34 is the close type; "Close side light" stores value 2.
const QVector<DLightChoice> kChoices = {
    {"radioButton_OverallLightList", QT_TRANSLATE_NOOP("QObject", "Overall light"), 30, 0, -1},
    {"radioButton_InteractionLightList", QT_TRANSLATE_NOOP("QObject", "Interaction light"), 30, 1, -1},
    {"radioButton_AllLightList", QT_TRANSLATE_NOOP("QObject", "All light"), 30, 2, -1},
    {"radioButton_BrightnessUp", QT_TRANSLATE_NOOP("QObject", "Brightness +"), 31, 0, -1},
    {"radioButton_BrightnessDown", QT_TRANSLATE_NOOP("QObject", "Brightness -"), 31, 1, -1},
    {"radioButton_SpeedAdd", QT_TRANSLATE_NOOP("QObject", "Speed +"), 32, 0, -1},
    {"radioButton_SpeedLessen", QT_TRANSLATE_NOOP("QObject", "Speed -"), 32, 1, -1},
    {"radioButton_FullColor", QT_TRANSLATE_NOOP("QObject", "Into full color"), 33, 0, -1},
    {"radioButton_TopColor", QT_TRANSLATE_NOOP("QObject", "Top color changed"), 33, 1, -1},
    {"radioButton_BottomColor", QT_TRANSLATE_NOOP("QObject", "Bottom color changed"), 33, 2, -1},
    {"radioButton_CloseSideLight", QT_TRANSLATE_NOOP("QObject", "Close side light"), 34, 2, 0},
    {"radioButton_StopSideLight", QT_TRANSLATE_NOOP("QObject", "Stop side light"), 34, 0, 1},
};

} // namespace

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DLightEventPage(KeyFunctionType::SideLightClose, kChoices, parent)
    , ui(new Ui::DSideLightCustomEventPage)
{
    ui->setupUi(this);
    // Binding uses the form's buttons, so it comes after setupUi and before the buttons are
    // hidden.
    bindChoices();
    // The side light has no effect lists of its own; these two never show.
    ui->radioButton_OverallLightList->hide();
    ui->radioButton_InteractionLightList->hide();
    ui->label_12->setText(QObject::tr("Atmosphere Light"));
    retranslateChoices();
}

DSideLightCustomEventPage::~DSideLightCustomEventPage()
{
    delete ui;
}

int DSideLightCustomEventPage::choiceForEntry(int type, int value, int mode) const
{
    // For type 34 the value is ignored. Mode 0 gives Close side light and mode 1 gives Stop side
    // light, so (34, 2, 0) and (34, 0, 0) both show Close side light. Any other mode gives -1.
    if (type == 34) {
        if (mode == 0)
            return choiceIndex("radioButton_CloseSideLight");
        if (mode == 1)
            return choiceIndex("radioButton_StopSideLight");
        return -1;
    }
    // Other entries take the first matching choice. For example, (30, 1) gives index 1, the hidden
    // Interaction light button.
    for (int i = 0; i < choices().size(); ++i)
        if (choices()[i].type == type && choices()[i].value == value)
            return i;
    return -1;
}

void DSideLightCustomEventPage::updateLanguage()
{
    // retranslateUi resets the form's texts, so the heading and the choices are set again after
    // it.
    ui->retranslateUi(this);
    ui->label_12->setText(QObject::tr("Atmosphere Light"));
    retranslateChoices();
}

void DSideLightCustomEventPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    // Only the radios and the heading are styled here; this page sets no scroll-bar or
    // contents-background sheet.
    setStyleSheet(radioSheet(t));
    ui->label_12->setStyleSheet(
        QStringLiteral("QLabel#label_12{ color: %1;}").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_12->setFont(pageFont(12));
}
