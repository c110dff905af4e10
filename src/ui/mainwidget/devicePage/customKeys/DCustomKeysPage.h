#pragma once
// Stand-in of the key customisation tab: the signals and calls the device page
// uses, with no behaviour of their own. The key customisation issue replaces it.
#include <QByteArray>
#include <QWidget>

class DCustomKeysPage : public QWidget
{
    Q_OBJECT

public:
    explicit DCustomKeysPage(QWidget *parent = nullptr);

    void setCurrentProfileIndex(int index) { m_profileIndex = index; }
    void setXmlProfilePath(const char *path) { m_profilePath = QByteArray(path); }
    void resetCustomKeysPage(int layerIndex);
    void updateLanguage() { ++m_languageUpdates; }
    void updateThemeStyle() { ++m_themeUpdates; }
    void setInteractLightsHookStatus(bool on, int lightType);
    void showPressModeForLayer(int layerIndex) { m_pressModeLayer = layerIndex; }
    void updateFunctionButtonsForDevice() {}
    void stopDownloadAnimation() { m_downloading = false; }

    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return m_profilePath; }
    int languageUpdates() const { return m_languageUpdates; }
    int themeUpdates() const { return m_themeUpdates; }
    bool interactHookOn() const { return m_interactHook; }
    int pressModeLayer() const { return m_pressModeLayer; }

signals:
    void sigDefaultLayerAndFnLayerSwitch(int layerIndex);
    void sigSomeMessageTip_CustomKeysPage(QString tip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

private:
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    int m_languageUpdates = 0;
    int m_themeUpdates = 0;
    bool m_interactHook = false;
    int m_pressModeLayer = -1;
    bool m_downloading = false;
};
