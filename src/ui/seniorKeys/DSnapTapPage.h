#pragma once
// The SnapTap editor: the keyboard's SnapTap switch and the two keys it
// reports, the list of up to 20 key pairs with their modes, a picker of the
// keyboard's keys, and "Save to device", which asks the main window for the
// onboard download and shows its result. Every pair edit is stored at once
// (DSnapTapStore); only the save sends the pairs to the keyboard.
#include "DSnapTapStore.h"

#include <QDialog>
#include <QMap>

class ArrowWidget;
class CbNotice;
class DAllKeysShowPage;
class DSnapTapEventListItem;
class QButtonGroup;
class QCloseEvent;
class QLabel;
class QMovie;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace Ui {
class DSnapTapPage;
}

class DSnapTapPage : public QDialog
{
    Q_OBJECT

public:
    explicit DSnapTapPage(QWidget *parent = nullptr);
    ~DSnapTapPage() override;

    // Ends a save to the keyboard: clears the busy state and shows the result.
    // leftOut: the notice naming what the keyboard could not hold, when the
    // rest was written; it replaces the failure text.
    void showSaveToDeviceResult(int statusNum, const QString &leftOut = QString());

    // What tests and the main window read.
    bool isSaving() const { return saving; }
    CbNotice *notice() const { return m_notice; }
    Ui::DSnapTapPage *form() const { return ui; }
    bool isSnapTapOn() const { return snapTapOn; }
    int currentSlotIndex() const { return currentSlot; }
    snapTapInfo currentPair() const { return currentInfo; }
    bool hasSelection() const { return selectedItem != nullptr; }
    QMap<int, snapTapInfo> pairs() const { return snapTapMap; }
    // The list rows in list order.
    QList<DSnapTapEventListItem *> rows() const;
    DAllKeysShowPage *keyPicker() const { return allKeysShowPage; }
    QLabel *loadingIndicator() const { return loadingLabel; }
    ArrowWidget *explanationBubble() const { return explainBubble; }

signals:
    void sigSnapTapPageClose();
    void sigQmrxDataSaveToDevice();

private slots:
    void onScrollSheetSet();
    void onLoadDataPage();
    void onSelKeyChanged(int index);
    void onAllKeysInfoAlreadyLoaded();
    void onKeyListClicked(int keyDec, QString keyCharacter);
    void onDeleteSnapTapEventItem(int bindingIndex);
    void onSnapTapEventItemClick(int bindingIndex);
    void onSnapTapEventItemChangModle(int bindingIndex, int modeIndex);
    void onQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01, int bindingKeyCodeNum_02);
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();
    void on_pushButton_SnapTapStatus_clicked();
    void on_pushButton_SaveToDevice_clicked();
    void onSavePauseOver();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A close by the owner is not the user's close: no close signal.
    void closeEvent(QCloseEvent *event) override;

private:
    void updateLanguage();
    void updateThemeStyle();
    void clearSnapTapItems();
    void loadSnapTapList(int selectMode);
    void selectSnapTap(int id);
    void showModeExplain();
    void showStatusPicture(bool on);
    // Stores the selected pair after a key pick or clear; a refused write reloads.
    void writeBackCurrent();
    void storeModified(const snapTapInfo &info);
    void toast(const QString &text);

    Ui::DSnapTapPage *ui;
    CbNotice *m_notice = nullptr;
    QLabel *loadingLabel = nullptr;
    QMovie *loadingMovie = nullptr;
    // The pause before a save request; it dies with the page, so a page
    // closed during the pause sends nothing.
    QTimer *savePause = nullptr;
    bool saving = false;
    QString scrollBarSheet;
    DSnapTapStore store;
    int hoverSlot = -1;
    QVBoxLayout *itemLayout = nullptr;
    QToolButton *currentKeyButton = nullptr;
    DAllKeysShowPage *allKeysShowPage = nullptr;
    int currentSlot = 1;
    QMap<int, snapTapInfo> snapTapMap;
    QMap<int, DSnapTapEventListItem *> itemMap;
    snapTapInfo currentInfo;
    DSnapTapEventListItem *selectedItem = nullptr;
    bool snapTapOn = false;
    ArrowWidget *explainBubble = nullptr;
    QButtonGroup *keyGroup = nullptr;
};
