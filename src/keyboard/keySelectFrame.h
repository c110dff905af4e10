#pragma once
// Top layer of the keyboard picture: one key cap per cell of the model's 6 x 22
// key grid and one button per side-light segment, built from the model's
// layout file. A click selects one key and reports it through the data
// manager; a pointer resting on a key shows a tip with its function.
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "KeyboardModelFacts.h"
#include "keyLayoutRecord.h"

struct hidDeviceInfo;
class ArrowWidget;
class DCustomEventTipExplain;
class keyboardButCustom;
class sideLightButtonCustom;
class KeyLayoutFile;

namespace Ui {
class keySelectFrame;
}

class keySelectFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    explicit keySelectFrame(QWidget *parent = nullptr);
    ~keySelectFrame() override;

    void setDeviceInfo(const hidDeviceInfo &info);
    // Reads ":/images/configDir/KeyInfo_<model>.config" and builds the layer.
    void loadKeyboardInfo(QString model);
    // Builds the layer from a layout text. A text that is not a complete
    // layout is refused as a whole (logged): nothing is built and the data
    // manager's key caps are cleared. Returns whether the layout was built.
    bool parseKeyboardInfo(const QByteArray &text);
    bool isLayoutLoaded() const { return m_loaded; }

    QMap<int, keyboardButCustom *> getKeyDecButtonMap() const { return m_keyDecButtonMap; }
    QList<keyboardButCustom *> getKeyButtonList() const { return m_keyButtonList; }
    QList<keyLayoutRecord> getKeyRecordList() const { return m_keyRecordList; }
    QMap<int, sideLightButtonCustom *> getSideLightButtonMap() const { return m_sideLightButtonMap; }
    QList<sideLightButtonCustom *> getSideLightButtons() const { return m_sideLightButtons; }
    QList<keyLayoutRecord> getSideLightRecordList() const { return m_sideLightRecordList; }
    bool hasSideLights() const { return m_hasSideLights; }
    bool hasSpecialEnterKey() const { return m_hasSpecialEnter; }
    int getHidDeviceType() const { return m_hidDeviceType; }
    QString modelName() const { return m_modelName; }
    const KeyboardModelFacts &modelFacts() const { return m_modelFacts; }
    // The cap of grid cell (row 0-5, column 0-21); null before a layout is built.
    keyboardButCustom *keyAt(int row, int column) const;
    keyboardButCustom *clickedKey() const { return m_clickedKey; }
    ArrowWidget *tipWidget() const { return m_tipWidget; }
    DCustomEventTipExplain *tipContent() const { return m_tipContent; }

    void setAllKeysShowMode(bool lightShow, bool highlight);
    void setAllKeysLightShowMode(bool lightShow);
    void setAllKeysHighlightStatus(bool on);
    void setAllKeysCalibrationMode(bool on);
    void setSideLightShowStatus(bool show);
    void updateTipThemeColors();
    void resetClickedTip();

    // A key's caption as clicks and tips report it: double quotes removed,
    // the quote key as "' \"".
    static QString reportedCaption(const keyboardButCustom *key);

signals:
    void sigKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum);

private:
    void build(const KeyLayoutFile &layout);
    void clearBuilt();
    void readTipColors();
    void showTipFor(keyboardButCustom *key);

    ArrowWidget *m_tipWidget = nullptr;
    DCustomEventTipExplain *m_tipContent = nullptr;
    Ui::keySelectFrame *ui = nullptr;
    bool m_hasSideLights = false;
    bool m_hasSpecialEnter = false;
    int m_specialEnterKeyShape = 0;
    int m_hidDeviceType = 1;
    int m_sideLightOffsetX = 10;
    int m_sideLightOffsetY = 10;
    QString m_modelName;
    KeyboardModelFacts m_modelFacts;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    QList<keyLayoutRecord> m_sideLightRecordList;
    QMap<int, sideLightButtonCustom *> m_sideLightButtonMap;
    QMap<int, keyboardButCustom *> m_keyDecButtonMap;
    QList<keyboardButCustom *> m_keyButtonList;
    keyboardButCustom *m_keyGrid[kRows][kColumns] = {};
    QList<keyLayoutRecord> m_keyRecordList;
    keyboardButCustom *m_clickedKey = nullptr;
    int m_tipNormalR = 255, m_tipNormalG = 255, m_tipNormalB = 255;
    int m_tipHighlightR = 255, m_tipHighlightG = 49, m_tipHighlightB = 53;
    bool m_loaded = false;
};
