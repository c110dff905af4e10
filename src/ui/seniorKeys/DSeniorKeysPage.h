/*
 * Declares the dialog class and the state its slots share. Stored keys sit in m_seniorKeyMap and
 * their list rows in m_itemMap, both keyed by the same int id. m_currentInfo is the working copy
 * of the selected key, and m_currentSlot with m_currentKeyButton name the key button that a pick
 * lands on. Child widgets such as the DKS display, the key picker and the stroke editor start as
 * null pointers and are set later, so code that reaches them has to allow for null. The public
 * accessors hand these members out as they stand, with the two maps returned by value.
 */
#pragma once
// The advanced-key editor: create, edit and delete the user's advanced keys
// (DKS, mod-tap, toggle; at most 40). Every change is stored at once; there
// is no save step. The main window opens it over a dimming layer; it deletes
// itself when closed.
#include "DSeniorKeyCombo.h"
#include "DSeniorKeyStore.h"
#include "DStrokeConfigView.h"

#include <velkansdk/VelkanXml.h>

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>

namespace Ui {
class DSeniorKeysPage;
}

class ArrowWidget;
class CbNotice;
class DAllKeysShowPage;
class DDksShowWidget;
class DSeniorKeyEventListItem;
class DStrokeConfigView;
class QCloseEvent;
class QLayout;
class QToolButton;

class DSeniorKeysPage : public QDialog
{
    Q_OBJECT

public:
    explicit DSeniorKeysPage(QWidget *parent = nullptr);
    ~DSeniorKeysPage() override;

    // For tests and the benchmark: what the page holds.
    Ui::DSeniorKeysPage *form() const { return ui; }
    CbNotice *notice() const { return m_notice; }
    DDksShowWidget *dksShowWidget() const { return m_dksShowWidget; }
    DAllKeysShowPage *allKeysShowPage() const { return m_allKeysShowPage; }
    DStrokeConfigView *strokeConfigView() const { return m_strokeView; }
    QWidget *strokeMask() const { return m_strokeMask; }
    ArrowWidget *explainBubble() const { return m_explainBubble; }
    DSeniorKeyEventListItem *selectedItem() const { return m_selectedItem; }
    // QMap is returned by value and implicitly shared, so the caller gets a snapshot: later
    // inserts or clears on the page detach the page's copy and do not reach it.
    QMap<int, DSeniorKeyEventListItem *> items() const { return m_itemMap; }
    QMap<int, seniorKeyInfo> seniorKeys() const { return m_seniorKeyMap; }
    seniorKeyInfo currentInfo() const { return m_currentInfo; }
    // True once the DKS display widget exists; a freshly built page reports false until then.
    bool isLoaded() const { return m_dksShowWidget != nullptr; }
    bool listChanged() const { return m_listChanged; }

signals:
    void sigSeniorKeysPageClose();

public slots:
    void onLoadDksPage();
    void onKeyListClicked(int keyDec, QString keyCharacter);
    // QDialog calls reject when Escape is pressed, so overriding it puts that key on this page's
    // own path rather than QDialog's default.
    void reject() override;

private slots:
    void onScrollSheetSet();
    void onDksPageMouseMovePointXY(int posX, int posY);
    void onTheSeniorKeyInfoStuNeedUpdate_DKS();
    void onOperateTypeChanged(int index);
    void onSksSelKeyChanged(int index);
    void onMtSelKeyChanged(int index);
    void onAllKeysInfoAlreadyLoaded();
    void onDeleteSeniorKeyEventItem(int keyType, int bindingIndex);
    void onSeniorKeyEventItemClick(int bindingIndex);
    void onSliderHoldDurationValue(int HoldDurationValue);
    void onSliderHoldDurationReleased();
    void onLickActivited_Stroke01(QString str);
    void onLickActivited_Stroke04(QString str);
    void onTheStrokeConfigViewClose();
    void onTheDKSStrokeStuChanged();
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // A close by the owner is not the user's close: no close signal.
    void closeEvent(QCloseEvent *event) override;

private:
    void updateThemeStyle();
    void clearSeniorKeyItems();
    void loadSeniorKeyList(int selectMode);
    QString keySlotDisplayText(QString slotText) const;
    void selectSeniorKey(int id);
    void showSeniorKeyInfo(const seniorKeyInfo &info);
    void showTravelLabels(const seniorKeyInfo &info);
    QString travelLink(const QString &travel) const;
    void showOnSlot(QToolButton *slot, const QString &text);
    void addCombinationKey(int keyDec);
    void writeCurrentSlot(const QString &slotText);
    void storeCurrent();
    void showExplain(int type, QToolButton *anchor);
    void showStrokeConfigView();
    void showNotice(const QString &text);
    QToolButton *keyButton(int slot) const;

    Ui::DSeniorKeysPage *ui;
    CbNotice *m_notice = nullptr;
    QString m_scrollBarSheet;
    QString m_linkColor;
    QString m_linkFontFamily;
    bool m_listChanged = false;
    // A fixed 256-char buffer, zero-filled at construction, so it holds a terminated C string even
    // before anything is written into it.
    char m_xmlPath[256] = {0};
    DSeniorKeyStore m_store;
    DDksShowWidget *m_dksShowWidget = nullptr;
    DAllKeysShowPage *m_allKeysShowPage = nullptr;
    QLayout *m_itemLayout = nullptr;
    QToolButton *m_currentKeyButton = nullptr;
    seniorKeyInfo m_currentInfo;
    // Starts at -1, outside the slot numbering that m_currentSlot starts at 1.
    int m_hoverSlot = -1;
    int m_currentSlot = 1;
    int m_newKeyType = 1;
    QMap<int, seniorKeyInfo> m_seniorKeyMap;
    QMap<int, DSeniorKeyEventListItem *> m_itemMap;
    QMap<int, QString> m_keyNameMap;
    DSeniorKeyEventListItem *m_selectedItem = nullptr;
    DSeniorKeyCombo m_combo;
    // One bubble per question-mark button, made at the first hover and reused.
    ArrowWidget *m_explainBubbles[2] = {nullptr, nullptr};
    // Kept apart from the two-entry array; this is the pointer the explainBubble accessor hands
    // out.
    ArrowWidget *m_explainBubble = nullptr;
    // QPointer resets itself to null when its widget is destroyed, so strokeMask and
    // strokeConfigView return null rather than a dangling pointer once the stroke editor and its
    // mask are gone.
    QPointer<QWidget> m_strokeMask;
    QPointer<DStrokeConfigView> m_strokeView;
};
