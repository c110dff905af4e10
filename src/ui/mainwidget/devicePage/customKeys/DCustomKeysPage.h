#pragma once
// The key-customisation tab under the keyboard picture: a column of function
// buttons, one key-function page per function, the caption of the selected
// key, the layer buttons and Download. It owns the application's low-level
// hook, used for key capture (remap, combination), the interactive light
// preview and macro recording. A function page other than Default is built
// the first time it is shown or asked for, with the theme and language of
// that moment.
#include <QElapsedTimer>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include "ArrowWidget.h"
class QButtonGroup;
class QLabel;
class QMovie;
class WindowsHookInterface;
class DResetDefaultPage;
class DKeyFunctionPage;
class CustomButton;

namespace Ui {
class DCustomKeysPage;
}

class DCustomKeysPage : public QWidget
{
    Q_OBJECT

public:
    explicit DCustomKeysPage(QWidget *parent = nullptr);
    ~DCustomKeysPage() override;

    void updateLanguage();
    void updateThemeStyle();
    void setCurrentProfileIndex(int index);
    void setXmlProfilePath(const char *path);
    void resetCustomKeysPage(int layerIndex);
    void stopDownloadAnimation();
    void setInteractLightsHookStatus(bool on, int lightType);
    void updateFunctionButtonsForDevice();
    void showPressModeForLayer(int layerIndex);
    void resetFunctionButtons();
    bool hasHeavyPressFunction(int keyDec);
    bool hasLightPressFunction(int keyDec);
    void showFunctionTip(int buttonId);
    void setMacroRecordHook(bool isStartHook);

    // Hook codes renumbered into the layout's qtDec space (Enter 999 / keypad
    // Enter 998, the keypad without Num Lock as its digits, the Japanese and
    // Brazilian extra keys 981-988); other codes unchanged.
    static int renumberHookKey(int keyCode, int scCode, int hookFlag);
    // Button id of the function page that shows a stored type; -1 when none does.
    static int buttonIdForType(int type);

    // State for tests and the device page.
    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return QByteArray(m_profilePath); }
    int hookMode() const { return m_hookMode; }
    int currentButtonId() const { return m_currentButtonId; }
    int currentPageCode() const { return m_currentPageCode; }
    bool isDownloading() const { return m_isDownloading; }
    bool interactHookOn() const { return m_interactHook; }
    int pressModeLayer() const { return m_pressModeLayer; }
    int languageUpdates() const { return m_languageUpdates; }
    int themeUpdates() const { return m_themeUpdates; }
    WindowsHookInterface *hookInterface() const { return m_hookInterface; }
    // The function page of a button, built on the first call; null for an
    // unknown button.
    DKeyFunctionPage *pageForButton(int buttonId);
    // Whether that page has been built yet.
    bool hasPageForButton(int buttonId) const;
    ArrowWidget *tipBubble() const { return m_tipBubble; }
    QLabel *keyCaptionLabel() const;

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onInstallEventFilterOpen();
    void onCurIndexChanged_Key(int selIndex);
    void onCurIndexChanged_Mode(int selIndex);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void onSeniorKeysListItemHaveChanged();
    void onMesgStartOrStopHook(bool isStartHook);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void on_pushButton_Download_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // One row of the function table (button id, button, caption, icon, page code).
    struct Entry;

private:
    const Entry *entryForButton(int buttonId) const;
    // The button of a table row, from the group (no search of the widget tree).
    CustomButton *functionButton(const Entry &e) const;
    DKeyFunctionPage *existingPage(int buttonId) const;
    DKeyFunctionPage *createPage(int buttonId);
    void connectPage(DKeyFunctionPage *page, bool toastOnSuccess, bool markByStore);
    void refreshMark(int keyDec);
    // The Default page on show and no function marked: no key chosen yet.
    void showNoFunction();

    Ui::DCustomKeysPage *ui;
    WindowsHookInterface *m_hookInterface = nullptr;
    int m_hookMode = 999;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;
    QPointer<ArrowWidget> m_tipBubble;
    QMovie *m_loadingMovie = nullptr;
    bool m_isDownloading = false;
    QElapsedTimer m_downloadTimer;
    DResetDefaultPage *m_resetDefaultPage = nullptr;
    // One slot per row of the function table, null until built.
    QVector<DKeyFunctionPage *> m_pages;
    bool m_forceSwitch = false;
    int m_currentButtonId = -1;
    int m_currentPageCode = -1;
    QButtonGroup *m_functionGroup = nullptr;
    QButtonGroup *m_layerGroup = nullptr;
    bool m_interactHook = false;
    int m_pressModeLayer = -1;
    int m_languageUpdates = 0;
    int m_themeUpdates = 0;
};
