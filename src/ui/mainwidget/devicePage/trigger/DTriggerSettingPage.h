#pragma once
// The trigger tab of a magnetic keyboard: actuation travel on the travel
// gauge, rapid trigger with one shared or separate press and release
// sensitivities, the report rate and key calibration. A clicked key's stored
// settings are shown when the keyboard reports them.
//
// The page sends nothing itself: every setting leaves it as a signal that the
// device page turns into reports for the keys selected on the picture.
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DTriggerSettingPage;
}
#include "ArrowWidget.h"
class DSensitivityShowWidget;
class sliderCustomWidget;

// The first value of an apply and of a key's stored settings.
enum class TriggerApplyMode {
    None = 0,
    SeparatePressRelease = 1,
    QuickTrigger = 12,
    SeparateAndQuickTrigger = 13,
};

class DTriggerSettingPage : public QWidget
{
    Q_OBJECT

public:
    explicit DTriggerSettingPage(QWidget *parent = nullptr);
    ~DTriggerSettingPage() override;

    void retranslatePage();
    void updateThemeStyle();
    // Sets the page up again from the open keyboard's parameters. Sends nothing.
    void loadInitData();
    void resetDynamicDisplaySensitivity();
    void resetCalibrationModeStatus();
    void resetCalibrationRunningStatus();

    // What the page holds (tests and the device page's view).
    DSensitivityShowWidget *sensitivityWidget() const { return sensitivityShowWidget; }
    sliderCustomWidget *rateSlider() const { return sliderRateOfReturn; }
    sliderCustomWidget *antiShakeSlider() const { return sliderAntiShake; }
    ArrowWidget *explainBubble() const { return explainWidget; }
    bool calibrationRunning() const { return isCalibrationRunning; }
    int levelC() const { return strengthNum_C; }
    int levelL() const { return strengthNum_L; }
    int levelR() const { return strengthNum_R; }
    int quickShared() const { return strengthNum_QuickTrigger; }
    int quickPress() const { return strengthNum_QuickTrigger_L; }
    int quickRelease() const { return strengthNum_QuickTrigger_R; }
    // The millimetre caption of a travel level, as the page shows it.
    static QString journeyCaption(int level);
    // Whether the slider titles read "Trigger"/"Reset" alone: the build code
    // of the setting "TriggerPage/shortTitleBuildCode" names this build.
    static bool usesShortTitles(const QString &titleBuildCode, const QString &appIndexAndId);

public slots:
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                      int QuickTriggerPressNum, int QuickTriggerReleaseNum);

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
    void sigAllKeysCalibrationMode(int type, int selMode);
    void sigIntensityTrackingListenStatus(bool isOpenTracking);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onScrollSheetSet();
    void onCurrentStrengthNumBack(int whereData, int StrengthNum);
    void onBackCurrentPositionNum_Speed(int KeyAntiShakeNum);
    void onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum);
    void onExplainShow();
    void theExplainQuickTriggerShow();
    void theExplainMagneticKeyShow();
    void onExplainShow_2();
    void onExplainShow_3();
    void onMouseReleaseOperate();
    void on_checkBox_IntensityTracking_clicked();
    void on_checkBox_SecondarySensitivity_clicked();
    void on_pushButton_TriggerApply_clicked();
    void on_pushButton_ResetSensitivity_clicked();
    void on_checkBox_CalibrationMode_clicked();
    void on_pushButton_KeyCalibration_clicked();
    void on_pushButton_KeyCalibration_AllKeys_clicked();
    void on_checkBox_QuickTrigger_clicked();
    void on_pushButton_KeyCalibration_AnyKeys_clicked();
    void onSliderPressReleaseJourneyValue(int Value);
    void onSliderPressReleaseJourneyReleased();
    void onSliderPressJourneyValue(int Value);
    void onSliderPressJourneyReleased();
    void onSliderReleaseJourneyValue(int Value);
    void onSliderReleaseJourneyReleased();

private:
    void setPageTexts();
    void applyGaugeAndSliderColors();
    void applyTriggerSettings();
    void resetQuickTriggerValues();
    void showExplain(int kind, QWidget *button);
    void showTip(int which, QWidget *button);
    void placeBubble(ArrowWidget *bubble, QWidget *button, int dx, int dy);
    void toggleCalibration(int type, QWidget *button);

    Ui::DTriggerSettingPage *ui;
    DSensitivityShowWidget *sensitivityShowWidget = nullptr;
    QString scrollBarStyleSheet;
    int strengthNum_C = 0;
    int strengthNum_L = 0;
    int strengthNum_R = 0;
    int strengthNum_QuickTrigger = 0;
    int strengthNum_QuickTrigger_L = 0;
    int strengthNum_QuickTrigger_R = 0;
    sliderCustomWidget *sliderAntiShake = nullptr;
    sliderCustomWidget *sliderRateOfReturn = nullptr;
    QPointer<ArrowWidget> explainWidget;
    bool isCalibrationRunning = false;
};
