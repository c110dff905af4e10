/*
 * The trigger tab holds the actuation gauge, the quick-trigger sliders, the anti-shake and
 * return-rate sliders, the calibration controls and hover explanation bubbles. Settings leave as
 * signals. The gauge's level and each slider's released value are kept in the strengthNum_*
 * fields. applyTriggerSettings packs them, with a mode chosen from two checkboxes, into
 * sigMagnetsKeysApplyConfig. DDataManager supplies the travel steps, unit, decimals, theme and
 * keyboard reports. onQueryDynamicDisplaySensitivityNum_BackInfo turns a reported mode back into
 * checkbox, page and slider state. loadInitData builds the gauge scale, and applying is skipped
 * until that scale exists.
 */
#include "DTriggerSettingPage.h"
#include "ui_DTriggerSettingPage.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DKeyCalibrationExplainDia.h"
#include "DSensitivityShowWidget.h"
#include "DToolTipExplain.h"
#include "sliderCustomWidget.h"

#include <QDebug>
#include <QEvent>
#include <QSettings>
#include <QTimer>

namespace {

// The default quick-trigger level, used for all three sliders at construction and on every reset.
constexpr int kQuickDefault = 5;

// Return-rate slider positions 0..3 map to rates 1, 2, 4 and 8, shown with a "K" suffix. Any other
// position gives 0.
int rateForPosition(int position)
{
    static const int rates[] = {1, 2, 4, 8};
    return position >= 0 && position < 4 ? rates[position] : 0;
}

// The inverse of rateForPosition. A rate of 1 and any unknown rate both land on position 0.
int positionForRate(int rate)
{
    switch (rate) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
    }
}

} // namespace

// The travel shown for a level is level × unit / 100, printed with the device's decimals. For
// example, level 5 with unit 10 and 1 decimal gives 50 / 100, shown as "0.5mm".
QString DTriggerSettingPage::journeyCaption(int level)
{
    DDataManager *dm = DDataManager::instance();
    return QString::number(float(level * dm->getJourneyUnit()) / 100.0f, 'f', dm->getJourneyDecimals())
        + QStringLiteral("mm");
}

// Short captions are used only when the defaults file names a build code equal to this app's index
// and id. An unset code never matches.
bool DTriggerSettingPage::usesShortTitles(const QString &titleBuildCode, const QString &appIndexAndId)
{
    return !titleBuildCode.isEmpty() && titleBuildCode == appIndexAndId;
}

DTriggerSettingPage::DTriggerSettingPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DTriggerSettingPage)
{
    // setupUi must come first, because every line below reaches widgets through ui.
    ui->setupUi(this);
    setPageTexts();

    // The apply button stays hidden. Settings are sent by the gauge's mouse release, the slider
    // releases and the checkbox clicks instead.
    ui->frame_Top->hide();
    ui->toolButton_QuickTriggerExplain->hide();
    ui->pushButton_ResetSensitivity->hide();
    ui->frame_CCC->hide();
    ui->checkBox_IntensityTracking->hide();
    ui->pushButton_TriggerApply->hide();

    DDataManager *dm = DDataManager::instance();
    // These string-based connections are checked only at run time. If a signature in DDataManager
    // changes, the link fails, and Qt only prints a warning.
    connect(dm, SIGNAL(sigBackDynamicDisplaySensitivityNum(int, int, int)), this,
            SLOT(onBackDynamicDisplaySensitivityNum(int, int, int)));
    connect(dm, SIGNAL(sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int, int, int, int, int)), this,
            SLOT(onQueryDynamicDisplaySensitivityNum_BackInfo(int, int, int, int, int)));

    // The gauge reports levels into the strengthNum fields and applies on mouse release.
    sensitivityShowWidget = new DSensitivityShowWidget(ui->widget_SensitivityShow);
    ui->verticalLayout_4->addWidget(sensitivityShowWidget);
    connect(sensitivityShowWidget, SIGNAL(sigCurrentStrengthNumBack(int, int)), this,
            SLOT(onCurrentStrengthNumBack(int, int)));
    connect(sensitivityShowWidget, SIGNAL(sigMouseReleaseOperate()), this, SLOT(onMouseReleaseOperate()));
    // The gauge follows its container's width; its scale is kept on a resize.
    ui->widget_SensitivityShow->installEventFilter(this);

    // Anti-shake slider with 7 steps. Its position is passed on unchanged as the anti-shake
    // number.
    sliderAntiShake = new sliderCustomWidget(ui->frame_SliderNum);
    ui->horizontalLayout_6->addWidget(sliderAntiShake);
    connect(sliderAntiShake, SIGNAL(sigBackCurrentPositionNum(int)), this, SLOT(onBackCurrentPositionNum_Speed(int)));
    sliderAntiShake->setWidgetSize(220, 35);
    sliderAntiShake->setMargin(6);
    sliderAntiShake->setSteps(7);
    sliderAntiShake->setCurrentPosition(0);

    // Return-rate slider with 3 steps. Its positions are translated by rateForPosition.
    sliderRateOfReturn = new sliderCustomWidget(ui->frame_SliderRateNum);
    ui->horizontalLayout_9->addWidget(sliderRateOfReturn);
    connect(sliderRateOfReturn, SIGNAL(sigBackCurrentPositionNum(int)), this,
            SLOT(onBackCurrentPositionNum_RateOfReturn(int)));
    sliderRateOfReturn->setWidgetSize(220, 35);
    sliderRateOfReturn->setMargin(6);
    sliderRateOfReturn->setSteps(3);
    sliderRateOfReturn->setCurrentPosition(0);

    // One row per quick-trigger slider, so all three are wired and initialised the same way.
    struct SliderWiring
    {
        QSlider *slider;
        const char *value;
        const char *released;
        QLabel *caption;
    };
    const SliderWiring sliders[] = {
        {ui->horizontalSlider_PressReleaseJourney, SLOT(onSliderPressReleaseJourneyValue(int)),
         SLOT(onSliderPressReleaseJourneyReleased()), ui->label_Journey3},
        {ui->horizontalSlider_PressJourney, SLOT(onSliderPressJourneyValue(int)), SLOT(onSliderPressJourneyReleased()),
         ui->label_PressJourneySecond4},
        {ui->horizontalSlider_ReleaseJourney, SLOT(onSliderReleaseJourneyValue(int)),
         SLOT(onSliderReleaseJourneyReleased()), ui->label_ReleaseJourneySecond5},
    };
    for (const SliderWiring &s : sliders) {
        // The range 1..20 holds only until loadInitData sets the maximum from the device's travel.
        s.slider->setMaximum(20);
        s.slider->setMinimum(1);
        s.slider->setValue(kQuickDefault);
        // valueChanged only refreshes the caption while dragging. The level is stored and sent on
        // sliderReleased, so one drag sends one apply. A programmatic setValue emits valueChanged
        // but not sliderReleased, so values taken from a keyboard report are not sent back.
        connect(s.slider, SIGNAL(valueChanged(int)), this, s.value);
        connect(s.slider, SIGNAL(sliderReleased()), this, s.released);
        s.caption->setText(QStringLiteral("0.5mm"));
    }
    // Start on the combined page, with separate press and release off.
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);

    // eventFilter shows and hides the explanation bubbles on Enter and Leave for each of these
    // buttons.
    for (QWidget *b : {static_cast<QWidget *>(ui->toolButton_Explain), static_cast<QWidget *>(ui->toolButton_QuickTriggerExplain),
                       static_cast<QWidget *>(ui->toolButton_MagneticKeyExplain),
                       static_cast<QWidget *>(ui->toolButton_Explain_2), static_cast<QWidget *>(ui->toolButton_Explain_3),
                       static_cast<QWidget *>(ui->toolButton_LeftIco), static_cast<QWidget *>(ui->toolButton_RightIco)})
        b->installEventFilter(this);
    // The left and right icons keep their filter while hidden, so their tips work once they are
    // shown.
    ui->toolButton_LeftIco->hide();
    ui->toolButton_RightIco->hide();
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    // Bubbles are created without a parent, so the page must delete the current one itself.
    // Deleting a null pointer does nothing when no bubble exists.
    delete explainWidget.data();
    delete ui;
}

// --- texts and looks --------------------------------------------------------------------------------

void DTriggerSettingPage::setPageTexts()
{
    // Also called after retranslateUi, which would otherwise bring back the designer texts.
    ui->pushButton_TriggerApply->setText(QObject::tr("Apply"));
    ui->checkBox_IntensityTracking->setText(QObject::tr("Journey tracking"));
    ui->checkBox_SecondarySensitivity->setText(QObject::tr("Sensitivity of pressing and releasing"));
    ui->checkBox_QuickTrigger->setText(QObject::tr("Quick trigger"));
    ui->pushButton_ResetSensitivity->setText(QObject::tr("Reset sensitivity"));
    ui->label->setText(QObject::tr("Key anti shake"));
    ui->label_2->setText(QObject::tr("Rate return"));
    ui->checkBox_CalibrationMode->setText(QObject::tr("Key calibration mode"));
    ui->pushButton_KeyCalibration->setText(QObject::tr("Start calibration"));
    ui->pushButton_KeyCalibration_AllKeys->setText(QObject::tr("Start calibration"));

    // The defaults file is read on every call, so a changed build code takes effect at the next
    // retranslation.
    const QSettings defaults(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    const QString titleCode = defaults.value(QStringLiteral("TriggerPage/shortTitleBuildCode")).toString();
    QString press = QObject::tr("Press") + QStringLiteral("(") + QObject::tr("Trigger") + QStringLiteral(")");
    QString release = QObject::tr("Release") + QStringLiteral("(") + QObject::tr("Reset") + QStringLiteral(")");
    // The short form drops the bracketed part, so "Press(Trigger)" becomes just "Trigger". The
    // combined label and the two separate labels all use the same pair.
    if (usesShortTitles(titleCode, DDataManager::instance()->getAppIndexAndId())) {
        press = QObject::tr("Trigger");
        release = QObject::tr("Reset");
    }
    ui->label_3->setText(press + QStringLiteral("/") + release);
    ui->label_4->setText(press);
    ui->label_5->setText(release);
    ui->label_QuickExplain->setText(QObject::tr("Customize and adjust your trigger stroke and reset stroke based on your "
                                       "intention to press or release the button."));
    ui->label_SecondExplain->setText(QObject::tr("You can separately set the stroke values for quick trigger pressing "
                                        "(triggering) and releasing (resetting)."));
    ui->label_6->setText(QObject::tr("All keys calibration"));
    ui->label_7->setText(QObject::tr("Keys calibration"));
    ui->pushButton_KeyCalibration_AnyKeys->setText(QObject::tr("Start calibration"));
}

void DTriggerSettingPage::retranslatePage()
{
    // retranslateUi also resets the numeric captions. They are rebuilt afterwards from
    // DDataManager and from the stored quick-trigger levels.
    ui->retranslateUi(this);
    setPageTexts();
    DDataManager *dm = DDataManager::instance();
    ui->label_AntiShake->setText(QString::number(dm->getKeyAntiShakeCurrentNum()));
    ui->label_Rate->setText(QString::number(dm->getKeyRateOfReturnCurrentNum()) + QStringLiteral("K"));
    ui->label_Journey3->setText(journeyCaption(strengthNum_QuickTrigger));
    ui->label_PressJourneySecond4->setText(journeyCaption(strengthNum_QuickTrigger_L));
    ui->label_ReleaseJourneySecond5->setText(journeyCaption(strengthNum_QuickTrigger_R));
}

// Shared by updateThemeStyle and loadInitData. The gauge segments take the scroll background
// colour, the fill and text take the theme colour, and the bar background takes the right panel
// colour. Both custom sliders get the same knob, groove and tick colours.
void DTriggerSettingPage::applyGaugeAndSliderColors()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    sensitivityShowWidget->setShowColors(themeColorSet::colour(t.AllScrollBgColor), themeColorSet::colour(t.AllThemeColor),
                                         themeColorSet::colour(t.AllThemeColor), themeColorSet::colour(t.DeviceRightBgColor));
    for (sliderCustomWidget *s : {sliderAntiShake, sliderRateOfReturn}) {
        s->setKnobColor(themeColorSet::colour(t.DeviceSliderEllipseColor));
        s->setGrooveColor(themeColorSet::colour(t.DeviceSliderHorizontalVerticalColor));
        s->setTickColor(themeColorSet::colour(t.DeviceSliderHorizontalVerticalColor));
    }
}

void DTriggerSettingPage::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    const themeColorSet t = dm->getThemeColorSet();
    applyGaugeAndSliderColors();
    // One font object is reused: 10 pt for the labels, then 11 pt for the buttons. The order of
    // the setPointSize calls decides which size each group gets.
    QFont f = dm->getFont(1);

    // The selector names frame_AAA, so the border lands on that child of frame_004 and not on
    // frame_004 itself.
    ui->frame_004->setStyleSheet(
        QStringLiteral("QFrame#frame_AAA{background-color: %1;border:3px solid %2;border-radius:8px;}")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor)));
    const QString labelSheet = QStringLiteral("QLabel{color: %1;}").arg(themeColorSet::css(t.TextDefaultColor));
    f.setPointSize(10);
    for (QLabel *l : {ui->label, ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_QuickExplain,
                      ui->label_SecondExplain, ui->label_6, ui->label_7, ui->label_AntiShake, ui->label_Rate,
                      ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5}) {
        l->setStyleSheet(labelSheet);
        l->setFont(f);
    }
    const QString checkSheet =
        QStringLiteral("QCheckBox,QCheckBox:unchecked{color: %1;font: 75 10pt \"%3\";}"
                       "QCheckBox:checked{color: %2;font: 75 10pt \"%3\";}"
                       "QCheckBox::indicator{width:13px;height:13px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
            .arg(themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor), t.TextFont);
    // The checkbox sheet is set on the containing frames so that it cascades to the checkboxes
    // inside them.
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_Bottom), static_cast<QWidget *>(ui->frame_4),
                       static_cast<QWidget *>(ui->checkBox_IntensityTracking)})
        w->setStyleSheet(checkSheet);
    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid %1;background-color: %2;color: %3;}"
                       "QPushButton:hover{background-color: %2;border:2px solid %4;border-radius:8px;}"
                       "QPushButton:pressed{color: %4;background-color: %2;border:2px solid %4;"
                       "border-radius:8px;}")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor));
    f.setPointSize(11);
    for (QPushButton *b : {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity, ui->pushButton_KeyCalibration,
                           ui->pushButton_KeyCalibration_AllKeys, ui->pushButton_KeyCalibration_AnyKeys}) {
        b->setStyleSheet(buttonSheet);
        b->setFont(f);
    }
    // One template for all three sliders. Only the filled sub-page colour differs: combined, press
    // or release.
    const QString sliderSheet =
        QStringLiteral("QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;"
                       "background:%1;}"
                       "QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;"
                       "margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius:3px;background:%2;}");
    const QString groove = themeColorSet::css(t.DeviceBorderColor);
    ui->horizontalSlider_PressReleaseJourney->setStyleSheet(
        sliderSheet.arg(groove, themeColorSet::css(t.QuickTriggerPressAndReleaseColor)));
    ui->horizontalSlider_PressJourney->setStyleSheet(
        sliderSheet.arg(groove, themeColorSet::css(t.QuickTriggerPressColor)));
    ui->horizontalSlider_ReleaseJourney->setStyleSheet(
        sliderSheet.arg(groove, themeColorSet::css(t.QuickTriggerReleaseColor)));
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{background-color: transparent;}"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: transparent;}"));

    // Kept in a member because onScrollSheetSet applies it 200 ms after this call.
    scrollBarStyleSheet =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%2;}"
                       "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}"
                       "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3;"
                       "border-radius:3px;}")
            .arg(themeColorSet::css(t.AllScrollBarColorDef), themeColorSet::css(t.AllScrollBarColorHover),
                 themeColorSet::css(t.AllScrollBgColor));
    QTimer::singleShot(200, this, SLOT(onScrollSheetSet()));
}

void DTriggerSettingPage::onScrollSheetSet()
{
    // Reads the member when the timer fires, so several theme updates inside 200 ms all apply the
    // latest sheet.
    ui->frame_3->setStyleSheet(scrollBarStyleSheet);
}

// The page draws nothing of its own; its child widgets paint themselves.
void DTriggerSettingPage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
}

// --- device parameters ------------------------------------------------------------------------------

void DTriggerSettingPage::loadInitData()
{
    DDataManager *dm = DDataManager::instance();
    // The gauge gets steps + 1 segments, which gives one line per step. For example, 40 steps give
    // 41 segments and 40 lines, the handle on level 20, and quick sliders ranging 1..20.
    const int steps = dm->getMaxJourneyNum();
    const int n = steps + 1;
    // A keyboard that has not reported its travel yet still gets a usable slider range.
    const int quickMax = qMax(1, steps / 2);
    for (QSlider *s : {static_cast<QSlider *>(ui->horizontalSlider_PressReleaseJourney),
                       static_cast<QSlider *>(ui->horizontalSlider_PressJourney),
                       static_cast<QSlider *>(ui->horizontalSlider_ReleaseJourney)})
        s->setMaximum(quickMax);

    // The size is taken from the container before the scale is built, because setStrengthScale
    // spaces the lines over the current height.
    sensitivityShowWidget->setShowSize(ui->widget_SensitivityShow->width(), ui->widget_SensitivityShow->height());
    // This must come before setCenterStrengthNum, because the gauge ignores a handle level until
    // it has a scale. With 0 steps n is 1, no scale is built, and applyTriggerSettings is skipped.
    sensitivityShowWidget->setStrengthScale(n, dm->getJourneyUnit(), dm->getJourneyDecimals());
    sensitivityShowWidget->setBarWidth(38);

    const int antiShake = dm->getKeyAntiShakeCurrentNum();
    const int rate = dm->getKeyRateOfReturnCurrentNum();
    // The position is clamped to the slider's 0..7, while the label shows the raw anti-shake
    // value.
    sliderAntiShake->setCurrentPosition(qBound(0, antiShake, 7));
    sliderRateOfReturn->setCurrentPosition(positionForRate(rate));
    ui->label_AntiShake->setText(QString::number(antiShake));
    ui->label_Rate->setText(QString::number(rate) + QStringLiteral("K"));

    ui->checkBox_IntensityTracking->setChecked(false);
    ui->checkBox_SecondarySensitivity->setChecked(false);
    // The handle starts at the middle level: n = 41 gives h = 20.
    const int h = n / 2;
    sensitivityShowWidget->setCenterStrengthNum(h);
    sensitivityShowWidget->setIntensityTrackingShow(false);
    strengthNum_C = h;
    strengthNum_L = h - 1;
    strengthNum_R = h;

    // With quick trigger off, the separate checkbox, its explanation and the slider pages stay
    // hidden until quick trigger is checked.
    ui->checkBox_SecondarySensitivity->hide();
    ui->frame_SecondExplain->hide();
    ui->stackedWidget->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    // Runs after the new maximum is set, so the default value is clamped by the device's range.
    resetQuickTriggerValues();

    applyGaugeAndSliderColors();

    ui->checkBox_QuickTrigger->setChecked(false);
    isCalibrationRunning = false;

    // Panel mode 0 shows the older calibration page at 135 px high. Any other value shows the
    // newer page at 75 px.
    if (dm->getTriggerPanelMode() == 0) {
        ui->stackedWidget_Calibration->setFixedHeight(135);
        ui->stackedWidget_Calibration->setCurrentWidget(ui->page_ModeOld);
    } else {
        ui->stackedWidget_Calibration->setFixedHeight(75);
        ui->stackedWidget_Calibration->setCurrentWidget(ui->page_ModeNew);
    }
    // Repainting also reports the snapped handle level back through sigCurrentStrengthNumBack.
    sensitivityShowWidget->update();
}

void DTriggerSettingPage::resetQuickTriggerValues()
{
    // The slider first, then the caption: the caption shows the value, not the clamp.
    for (QSlider *s : {static_cast<QSlider *>(ui->horizontalSlider_PressReleaseJourney),
                       static_cast<QSlider *>(ui->horizontalSlider_PressJourney),
                       static_cast<QSlider *>(ui->horizontalSlider_ReleaseJourney)})
        s->setValue(kQuickDefault);
    // The captions come from the default constant, not from the sliders' possibly clamped values.
    for (QLabel *l : {ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5})
        l->setText(journeyCaption(kQuickDefault));
    // The stored levels are reset too, so the next apply sends the default even before any slider
    // is released.
    strengthNum_QuickTrigger = kQuickDefault;
    strengthNum_QuickTrigger_L = kQuickDefault;
    strengthNum_QuickTrigger_R = kQuickDefault;
}

void DTriggerSettingPage::resetDynamicDisplaySensitivity()
{
    // Clears the gauge's live travel fill.
    sensitivityShowWidget->setDynamicDisplaySensitivityNum(0);
}

void DTriggerSettingPage::resetCalibrationModeStatus()
{
    // setChecked does not emit clicked, so this clears the mode without sending
    // sigCalibrationMode.
    DDataManager::instance()->setCalibrationMode(false);
    ui->checkBox_CalibrationMode->setChecked(false);
}

void DTriggerSettingPage::resetCalibrationRunningStatus()
{
    // Both calibration buttons share one running flag, so both texts go back to Start together.
    ui->pushButton_KeyCalibration_AllKeys->setText(QObject::tr("Start calibration"));
    ui->pushButton_KeyCalibration_AnyKeys->setText(QObject::tr("Start calibration"));
    isCalibrationRunning = false;
}

// --- apply ----------------------------------------------------------------------------------------------

void DTriggerSettingPage::applyTriggerSettings()
{
    if (!sensitivityShowWidget->hasScale()) {
        // No travel range yet: level 0 would actuate the key at rest.
        qDebug() << "Trigger apply skipped: the keyboard has reported no travel range";
        return;
    }
    // The handle's level as a paint would report it, even if no paint came yet.
    onCurrentStrengthNumBack(1, sensitivityShowWidget->snappedStrengthNum());
    const bool separate = ui->checkBox_SecondarySensitivity->isChecked();
    const bool quick = ui->checkBox_QuickTrigger->isChecked();
    // The mode comes from the two checkboxes: neither gives None, separate only gives
    // SeparatePressRelease, quick only gives QuickTrigger, and both give SeparateAndQuickTrigger.
    TriggerApplyMode mode = TriggerApplyMode::None;
    if (separate && quick)
        mode = TriggerApplyMode::SeparateAndQuickTrigger;
    else if (separate)
        mode = TriggerApplyMode::SeparatePressRelease;
    else if (quick)
        mode = TriggerApplyMode::QuickTrigger;
    // In separate mode the press and release levels go out with the two separate quick-trigger
    // levels. Otherwise the single level is sent as both press and release, and the combined quick
    // level is sent twice.
    if (separate)
        emit sigMagnetsKeysApplyConfig(int(mode), strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                                       strengthNum_QuickTrigger_R);
    else
        emit sigMagnetsKeysApplyConfig(int(mode), strengthNum_C, strengthNum_C, strengthNum_QuickTrigger,
                                       strengthNum_QuickTrigger);
}

// The gauge reports here on press, move, release and every paint.
void DTriggerSettingPage::onCurrentStrengthNumBack(int whereData, int StrengthNum)
{
    if (whereData < 0 || whereData > 2)
        qDebug() << "------------------------ [ ERROR ] ----------------------------";
    // One handle: its level is both the press and the release level.
    strengthNum_C = StrengthNum;
    strengthNum_L = StrengthNum;
    strengthNum_R = StrengthNum;
}

void DTriggerSettingPage::onMouseReleaseOperate()
{
    // The gauge has already snapped and reported its level before emitting the release, so the
    // apply uses the level the user sees.
    applyTriggerSettings();
}

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    applyTriggerSettings();
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    // Only emits; no value on the page changes here.
    emit sigMagnetsKeyboardDefaultSensitivity();
}

void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    // The middle level is computed the same way as in loadInitData: 40 steps give 20.
    const int h = (DDataManager::instance()->getMaxJourneyNum() + 1) / 2;
    resetQuickTriggerValues();
    const bool on = ui->checkBox_QuickTrigger->isChecked();
    // The separate checkbox appears only with quick trigger, and it is unchecked on every toggle,
    // so quick trigger always starts in combined mode.
    ui->checkBox_SecondarySensitivity->setVisible(on);
    ui->frame_SecondExplain->setVisible(on);
    ui->stackedWidget->setVisible(on);
    ui->checkBox_SecondarySensitivity->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    sensitivityShowWidget->setCenterStrengthNum(h);
    strengthNum_C = h;
    strengthNum_L = on ? h : h - 1;
    strengthNum_R = on ? h - 1 : h;
    sensitivityShowWidget->update();
    // Sends at once, with the handle back in the middle and the quick levels at their default.
    applyTriggerSettings();
}

void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    // Switching between combined and separate puts all three quick sliders back to the default
    // before sending.
    resetQuickTriggerValues();
    ui->stackedWidget->setCurrentWidget(ui->checkBox_SecondarySensitivity->isChecked() ? ui->page_SecondOpen
                                                                                       : ui->page_SecondClose);
    applyTriggerSettings();
}

void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    ui->label_Journey3->setText(journeyCaption(Value));
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    // Stored only on release, then sent together with the other current levels.
    strengthNum_QuickTrigger = ui->horizontalSlider_PressReleaseJourney->value();
    applyTriggerSettings();
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    ui->label_PressJourneySecond4->setText(journeyCaption(Value));
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    strengthNum_QuickTrigger_L = ui->horizontalSlider_PressJourney->value();
    applyTriggerSettings();
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    ui->label_ReleaseJourneySecond5->setText(journeyCaption(Value));
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    strengthNum_QuickTrigger_R = ui->horizontalSlider_ReleaseJourney->value();
    applyTriggerSettings();
}

// --- keyboard reports -------------------------------------------------------------------------------------

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                      int QuickTriggerPressNum,
                                                                      int QuickTriggerReleaseNum)
{
    // The reverse of the mode mapping in applyTriggerSettings.
    const bool separate = type == int(TriggerApplyMode::SeparatePressRelease)
        || type == int(TriggerApplyMode::SeparateAndQuickTrigger);
    ui->checkBox_SecondarySensitivity->setChecked(separate);
    ui->stackedWidget->setCurrentWidget(separate ? ui->page_SecondOpen : ui->page_SecondClose);

    const bool quick = type == int(TriggerApplyMode::QuickTrigger)
        || type == int(TriggerApplyMode::SeparateAndQuickTrigger);
    ui->checkBox_SecondarySensitivity->setVisible(quick);
    ui->frame_SecondExplain->setVisible(quick);
    ui->stackedWidget->setVisible(quick);
    ui->checkBox_QuickTrigger->setChecked(quick);
    // Only the two quick modes move the sliders. In the other modes the sliders keep their values,
    // but the stored quick levels below are still overwritten.
    if (type == int(TriggerApplyMode::QuickTrigger)) {
        ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
        // setValue clamps to the slider's range, while the caption shows the reported number. No
        // sliderReleased follows, so nothing is sent back.
        ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
        ui->label_Journey3->setText(journeyCaption(QuickTriggerPressNum));
    } else if (type == int(TriggerApplyMode::SeparateAndQuickTrigger)) {
        ui->stackedWidget->setCurrentWidget(ui->page_SecondOpen);
        ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
        ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
        ui->label_PressJourneySecond4->setText(journeyCaption(QuickTriggerPressNum));
        ui->label_ReleaseJourneySecond5->setText(journeyCaption(QuickTriggerReleaseNum));
    }

    // The gauge clamps an out-of-range level to the nearest line. Its next report, at least on
    // paint, replaces strengthNum_C, L and R with the snapped level.
    sensitivityShowWidget->setCenterStrengthNum(pressNum);
    strengthNum_C = pressNum;
    strengthNum_L = pressNum;
    strengthNum_R = releaseNum;
    strengthNum_QuickTrigger = QuickTriggerPressNum;
    strengthNum_QuickTrigger_L = QuickTriggerPressNum;
    strengthNum_QuickTrigger_R = QuickTriggerReleaseNum;
    sensitivityShowWidget->update();
}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX);
    Q_UNUSED(indexY);
    // Only the travel is used. The gauge clamps negatives to 0, fills at most N − 1 segments, and
    // shows the fill only while tracking is on.
    sensitivityShowWidget->setDynamicDisplaySensitivityNum(sensitivityNum);
}

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    // Position 2 gives rate 4 and the label "4K". The signal carries the rate, not the position.
    const int rate = rateForPosition(rateOfReturnNum);
    ui->label_Rate->setText(QString::number(rate) + QStringLiteral("K"));
    emit sigKeyRateOfReturnCurrentNum(rate);
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    // The slider position is used unchanged as the anti-shake number.
    ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

// --- tracking and calibration ----------------------------------------------------------------------------

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked()
{
    const bool on = ui->checkBox_IntensityTracking->isChecked();
    // Turns the gauge's live fill on or off and tells listeners to start or stop sending travel.
    sensitivityShowWidget->setIntensityTrackingShow(on);
    emit sigIntensityTrackingListenStatus(on);
}

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    // Only emits 1 or 0. The data manager's calibration mode is written by
    // resetCalibrationModeStatus.
    emit sigCalibrationMode(ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::toggleCalibration(int type, QWidget *button)
{
    // Both callers pass QPushButtons; the cast relies on that.
    auto *b = static_cast<QPushButton *>(button);
    // One flag serves both buttons: type 0 for all keys and type 1 for the other button. The
    // second argument is 1 to start and 0 to stop.
    isCalibrationRunning = !isCalibrationRunning;
    b->setText(isCalibrationRunning ? QObject::tr("Stop calibration") : QObject::tr("Start calibration"));
    emit sigAllKeysCalibrationMode(type, isCalibrationRunning ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AllKeys_clicked()
{
    toggleCalibration(0, ui->pushButton_KeyCalibration_AllKeys);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AnyKeys_clicked()
{
    toggleCalibration(1, ui->pushButton_KeyCalibration_AnyKeys);
}

// --- explanation bubbles ----------------------------------------------------------------------------------

void DTriggerSettingPage::placeBubble(ArrowWidget *bubble, QWidget *button, int dx, int dy)
{
    // The page keeps one bubble: the one it replaces goes, with its content.
    delete explainWidget.data();
    // Stored first, so that Leave and the destructor can reach this bubble.
    explainWidget = bubble;
    // Mouse input passes through the bubble to whatever lies under it.
    bubble->setTransparentForInput(true);
    // The arrow points just above the button; the bubble stays inside the window
    // (the calibration buttons sit at its right edge, at its left in Arabic).
    bubble->pointArrowAt(button->mapToGlobal(QPoint(button->width() / 2, bubble->height() - dy)), dx - 7,
                         button->window()->frameGeometry());
    // Shown as a top-level widget, since it has no parent.
    bubble->show();
}

void DTriggerSettingPage::showExplain(int kind, QWidget *button)
{
    struct Geometry
    {
        int w, h, arrowX, dx, dy;
    };
    // One row per kind 0..4, read without a bounds check; the five callers pass only 0..4. Each
    // row gives the bubble's width and height, its arrow start, and the dx and dy offsets used for
    // placing it.
    static const Geometry geometry[] = {
        {360, 203, 130, 138, 205}, {310, 173, 30, 38, 175}, {310, 130, 30, 38, 132},
        {360, 173, 130, 138, 175}, {360, 223, 130, 138, 225},
    };
    const Geometry &g = geometry[kind];
    // The content is created with the page as parent, and setContentWidget places it in the
    // bubble.
    auto *content = new DKeyCalibrationExplainDia(kind, this);
    content->setWindowOpacity(1.0);
    auto *bubble = new ArrowWidget(ArrowWidget::ArrowDown, nullptr);
    bubble->setBubbleSize(g.w, g.h);
    bubble->setArrowStartX(g.arrowX);
    bubble->setContentWidget(content);
    placeBubble(bubble, button, g.dx, g.dy);
}

void DTriggerSettingPage::showTip(int which, QWidget *button)
{
    auto *content = new DToolTipExplain(nullptr);
    // which 1 (the left icon) shows "Press"; any other value shows "Release".
    content->setText(which == 1 ? QObject::tr("Press") : QObject::tr("Release"));
    auto *bubble = new ArrowWidget(ArrowWidget::ArrowDown, nullptr);
    bubble->setBubbleSize(230, 70);
    bubble->setArrowStartX(30);
    bubble->setContentWidget(content);
    placeBubble(bubble, button, 38, 74);
}

void DTriggerSettingPage::onExplainShow()
{
    showExplain(0, ui->toolButton_Explain);
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    showExplain(1, ui->toolButton_QuickTriggerExplain);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    showExplain(2, ui->toolButton_MagneticKeyExplain);
}

void DTriggerSettingPage::onExplainShow_2()
{
    showExplain(3, ui->toolButton_Explain_2);
}

void DTriggerSettingPage::onExplainShow_3()
{
    showExplain(4, ui->toolButton_Explain_3);
}

bool DTriggerSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->widget_SensitivityShow) {
        if (event->type() == QEvent::Resize && sensitivityShowWidget->hasScale()) {
            // The level is read before rescaling, because setStrengthScale rebuilds the lines for
            // the new height. For example, a handle on level 20 stays on level 20.
            const int level = sensitivityShowWidget->snappedStrengthNum();
            DDataManager *dm = DDataManager::instance();
            sensitivityShowWidget->setShowSize(ui->widget_SensitivityShow->width(),
                                               ui->widget_SensitivityShow->height());
            sensitivityShowWidget->setStrengthScale(sensitivityShowWidget->strengthCountValue(), dm->getJourneyUnit(),
                                                    dm->getJourneyDecimals());
            sensitivityShowWidget->setCenterStrengthNum(level);
        }
        // Always false, so the resize still reaches the container.
        return false;
    }
    const QEvent::Type type = event->type();
    // The buttons only care about Enter and Leave; every other event passes through.
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    if (type == QEvent::Leave) {
        // Leave hides the bubble but keeps it. The next Enter replaces it with a new bubble.
        if (explainWidget)
            explainWidget->hide();
        return false;
    }
    // Every Enter builds a new bubble, and placeBubble deletes the previous one.
    if (watched == ui->toolButton_Explain)
        onExplainShow();
    else if (watched == ui->toolButton_QuickTriggerExplain)
        theExplainQuickTriggerShow();
    else if (watched == ui->toolButton_MagneticKeyExplain)
        theExplainMagneticKeyShow();
    else if (watched == ui->toolButton_Explain_2)
        onExplainShow_2();
    else if (watched == ui->toolButton_Explain_3)
        onExplainShow_3();
    else if (watched == ui->toolButton_LeftIco)
        showTip(1, ui->toolButton_LeftIco);
    else if (watched == ui->toolButton_RightIco)
        showTip(2, ui->toolButton_RightIco);
    // The event is never consumed, so the buttons keep their own hover handling.
    return false;
}
