#pragma once
// The lighting tab of the device page: the effect of the keys and of the side
// light (mode, brightness, speed, direction, two colours, full colour), the
// colour wheel, palette and R, G, B edits, and the profile's custom per-key
// light sets with the keyboard's two custom slots. Every change is stored in
// the profile and sent as one light-setting report.
#include <velkansdk/VelkanXml.h>

#include "DLightProfileStore.h"
#include "MainHidInterFace.h"
#include "lightCapabilityInfo.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class DLightsConfigPage;
}

class ArrowWidget;
class DCustomLightListItem;
class DToolTipExplain;

class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;
class SVColorArea;
class sliderCustomWidget;

class DLightsConfigPage : public QWidget
{
    Q_OBJECT

public:
    // Where reports go: a negative result means refused (keyboard not open).
    using ReportSink = std::function<int(const QByteArray &report)>;

    explicit DLightsConfigPage(QWidget *parent = nullptr);
    ~DLightsConfigPage() override;

    void setProfileIndex(int index);
    void setProfilePath(const char *path);
    // The open keyboard's worker; held weakly, a vanished worker refuses.
    void setMainHidInterFace(MainHidInterFace *hid);
    // Replaces where reports go (tests record them).
    void setReportSink(ReportSink sink);
    // Replaces the profile access (tests use a store that fails on demand);
    // the new store keeps the path and index already set.
    void setProfileStore(std::shared_ptr<DLightProfileStore> store);
    void setLightCapabilityInfo(lightCapabilityInfo info);
    void loadKeyboardLightFromProfile();
    void sendSideLedConfig(colorInfoData record);
    void updateLightTypeFromDevice(int hidType, int ledType);
    void retranslatePage();
    void updateThemeStyle();

    // Index of the current custom-light set; -1 without one.
    int getUsingCustomLightIndex() const;
    void resendCustomLightColors();
    void updateCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex);

    void loadCustomLightList();
    void clearCustomLightList();
    void sendCustomLightColors(int customIndex);

    // State for the device page's tests and diagnostics.
    int profileIndex() const { return m_store->profileIndex(); }
    QByteArray profilePath() const { return m_store->profilePath(); }
    MainHidInterFace *hidInterface() const { return m_hid.data(); }
    lightCapabilityInfo capability() const { return m_capability; }
    int languageUpdates() const { return m_languageUpdates; }
    int themeUpdates() const { return m_themeUpdates; }
    colorInfoData currentRecord() const { return m_record; }
    bool isKeyboardSectionShown() const { return m_keyboardSection; }
    int keyboardModeInUse() const { return m_keyboardModeInUse; }
    int sideModeInUse() const { return m_sideModeInUse; }
    int currentCustomSlot() const { return m_currentCustomSlot; }
    QList<DCustomLightListItem *> customLightRows() const { return m_customRows; }
    DCustomLightListItem *currentCustomLightRow() const { return m_currentCustomRow; }
    SVColorArea *colorArea() const { return m_colorArea; }
    sliderCustomWidget *brightnessSlider() const { return m_sliderBrightness; }
    sliderCustomWidget *speedSlider() const { return m_sliderSpeed; }
    ArrowWidget *hoverBubble() const { return m_bubble; }
    QColor currentColor() const { return QColor(m_curR, m_curG, m_curB); }

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData info);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData info);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData info);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData info);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);

public slots:
    void onUpdateAllKeysRgbTimeout_NextSend();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onCurIndexChanged_LightTopOrBottomColor(int selIndex);
    void onBackCurrentPositionNum_Brightness(int currPositionIndex);
    void onBackCurrentPositionNum_Speed(int currPositionIndex);
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor color);
    void onInstallEventFilterOpen();
    void onScrollSheetSet();
    void on_toolButton_LightSelectTypeChanged_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);

    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed();
    void onCustomLightUsingStatus(bool isUsing);

private:
    void initColorPalette();
    void selectPaletteColor(const QString &colour);
    void resetModeButtons(int target);
    // Loads the record of the section's mode in use (default added when missing).
    void loadLightColorData(int target);
    void showLightModeName(int target);
    void updateKeyboardModeControls(int mode);
    void updateSideModeControls(int mode);
    void saveAndSendLightConfig(int changeCode);
    void applyLevelCounts(int target);
    void selectKeyboardMode(int indexSel, bool send);
    // Shows the other section; false when it cannot be shown.
    bool switchSection();
    void onColourEdit(int channel, const QString &text);
    void showColour(int r, int g, int b);
    void setEditedWorkingColour(int r, int g, int b);
    void showHoverTip(int tipId);
    void hideHoverTip();
    void writeKeyboardLed(const colorInfoData &record);
    void writeSideLed(const colorInfoData &record);
    void writeCustomLedPacket(int customIndex, int unused, int packetNumber, const QList<int> &values);
    int pushReport(const QByteArray &report);
    QString colourButtonSheet(int r, int g, int b) const;
    void applyLabelTexts();
    void showColourEdits(int r, int g, int b);
    // Zone 0 the keys, 1 the side light: the button id of a mode (-1 none),
    // whether the page offers the mode, the zone's button group and mode in use.
    static int buttonIdOfMode(int zone, int mode);
    static bool hasModeButton(int zone, int mode);
    QButtonGroup *modeGroup(int zone) const;
    int zoneModeInUse(int zone) const;
    // Reads the zone's mode in use from the profile; false when it has no button.
    bool readModeInUse(int zone);
    void showOfferedModeButtons(int zone, const QList<int> &modes);

    Ui::DLightsConfigPage *ui;
    std::shared_ptr<DLightProfileStore> m_store = std::make_shared<DLightProfileStore>();
    QString m_borderColour = QStringLiteral("52, 52, 86");
    QString m_highlightColour = QStringLiteral("255, 143, 31");
    QPointer<MainHidInterFace> m_hid;
    ReportSink m_sink;
    ArrowWidget *m_bubble = nullptr;
    DToolTipExplain *m_tip = nullptr;
    SVColorArea *m_colorArea = nullptr;
    int m_curR = 0, m_curG = 0, m_curB = 0;
    bool m_wheelPressed = false;
    int m_lastEditValue = 0;
    QStringList m_palette;
    bool m_keyboardSection = true;
    sliderCustomWidget *m_sliderBrightness = nullptr;
    sliderCustomWidget *m_sliderSpeed = nullptr;
    lightCapabilityInfo m_capability;
    colorInfoData m_record{};
    // False while the shown section has no mode to edit (a mode in use the
    // keyboard does not offer): changes are then neither stored nor sent.
    bool m_recordValid = false;
    colorInfoData m_keyboardRecord{};
    int m_colour1[3] = {0, 0, 0};
    int m_colour2[3] = {0, 0, 0};
    int m_keyboardModeInUse = -1;
    int m_sideModeInUse = -1;
    QVBoxLayout *m_customLayout = nullptr;
    DCustomLightListItem *m_currentCustomRow = nullptr;
    QList<DCustomLightListItem *> m_customRows;
    int m_currentCustomSlot = -1;
    bool m_userChange = true;
    QString m_scrollSheet;
    int m_tipR = 0, m_tipG = 0, m_tipB = 0;
    QButtonGroup *m_keyboardGroup = nullptr;
    QButtonGroup *m_sideGroup = nullptr;
    QButtonGroup *m_colourGroup = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    int m_languageUpdates = 0;
    int m_themeUpdates = 0;
};

Q_DECLARE_METATYPE(colorInfoData)
