/*
 * Implements the SnapTap dialog: the user picks two keys and a mode for each pair, up to
 * DSnapTapStore::MaxPairs, switches the keyboard's SnapTap function on or off, and asks for the
 * pairs to be saved to the device. Pairs live in a DSnapTapStore opened on the path from
 * DDataManager. loadSnapTapList reads that store into snapTapMap and rebuilds one
 * DSnapTapEventListItem per pair, and selecting a row copies its pair into currentInfo. A key
 * picked in the DAllKeysShowPage, or a right-click that clears a slot, edits currentInfo and goes
 * through writeBackCurrent to the row, the map and the store, while create and delete write the
 * store first and then rebuild the list. Saving emits sigQmrxDataSaveToDevice only after a short
 * pause, and the owner ends it by calling showSaveToDeviceResult.
 */
#include "DSnapTapPage.h"
#include "PopupSurface.h"

#include "ui_DSnapTapPage.h"

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "DSeniorKeysRecordExplainDia.h"
#include "DSnapTapEventListItem.h"
#include "KeyCaption.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QTimer>

#include <cstring>

DSnapTapPage::DSnapTapPage(QWidget *parent)
    : QDialog(parent), ui(new Ui::DSnapTapPage)
{
    // Zeroed so currentInfo.id is 0 until a pair is selected; the reload after a delete or a
    // failed write compares against it.
    std::memset(&currentInfo, 0, sizeof currentInfo);
    ui->setupUi(this);
    // The load waits 200 ms from here; building the rest of the page runs in that time.
    QTimer::singleShot(200, this, &DSnapTapPage::onLoadDataPage);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // close() therefore ends the page's life: Qt deletes it once the close is accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(930, 660);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    char path[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlSnapTapPath(path);
    // The store is rebuilt on the path the data manager writes into the buffer.
    store = DSnapTapStore(QByteArray(path));

    ui->toolButton_Key01->setText(QString());
    ui->toolButton_Key02->setText(QString());
    // The group ids 1 and 2 are the slot numbers that currentSlot and DSnapTapStore::setSlot use,
    // and the group, exclusive by default, keeps just one slot button checked.
    keyGroup = new QButtonGroup(this);
    keyGroup->addButton(ui->toolButton_Key01, 1);
    keyGroup->addButton(ui->toolButton_Key02, 2);
    ui->toolButton_Key01->setChecked(true);
    currentKeyButton = ui->toolButton_Key01;
    currentSlot = 1;
    connect(keyGroup, &QButtonGroup::idClicked, this, &DSnapTapPage::onSelKeyChanged);

    ui->toolButton_Key01->installEventFilter(this);
    ui->toolButton_Key02->installEventFilter(this);
    ui->toolButton_ExplainInfo->installEventFilter(this);
    // Read-only fields: they show the keys the keyboard reports and are filled only from the
    // status answer.
    ui->lineEdit_Key01->setEnabled(false);
    ui->lineEdit_Key02->setEnabled(false);

    updateLanguage();
    updateThemeStyle();

    connect(DDataManager::instance(), &DDataManager::sigQuerySnaptapBindingKeyStatus_BackInfo, this,
            &DSnapTapPage::onQuerySnaptapBindingKeyStatus_BackInfo);

    // The animation runs from the start even while the label is hidden, so it is already moving
    // when a save shows it.
    loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    loadingLabel = new QLabel(this);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setAlignment(Qt::AlignCenter);
    loadingLabel->setMovie(loadingMovie);
    loadingLabel->hide();
    loadingMovie->start();

    // A single-shot 200 ms pause between a Save click and the request that goes out.
    savePause = new QTimer(this);
    savePause->setSingleShot(true);
    savePause->setInterval(200);
    savePause->setTimerType(Qt::PreciseTimer); // never shorter than the pause
    connect(savePause, &QTimer::timeout, this, &DSnapTapPage::onSavePauseOver);
}

DSnapTapPage::~DSnapTapPage()
{
    // The bubble is made without a parent, so the dialog does not own it and has to delete it
    // here.
    delete explainBubble;
    delete ui;
}

// Walks the list layout in order and keeps only row widgets, which skips the trailing item that
// rows are inserted before.
QList<DSnapTapEventListItem *> DSnapTapPage::rows() const
{
    QList<DSnapTapEventListItem *> out;
    QLayout *layout = ui->verticalLayout_11;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<DSnapTapEventListItem *>(layout->itemAt(i)->widget()))
            out.append(row);
    }
    return out;
}

void DSnapTapPage::updateLanguage()
{
    ui->label_Title->setText(QObject::tr("QMRX"));
    ui->label->setText(QObject::tr("QMRX"));
    ui->pushButton_NewCreate->setText(QObject::tr("Create"));
    ui->label_Explain->setText(
        QObject::tr("Select 2 keys from the button preview on the right to specify the Snap Tap.") + QStringLiteral("\n") +
        QObject::tr("Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings."));
    ui->label_ExplainTip->setText(QObject::tr("All keys on the current keyboard"));
    ui->label_SmallTip->setText(QObject::tr("Tip") + QStringLiteral(": ") +
                                QObject::tr("After the Snap Tap configuration is completed, please move to") +
                                QStringLiteral(" \"") + QObject::tr("Key Custom") + QStringLiteral("->") +
                                QObject::tr("Download") + QStringLiteral("\" ") +
                                QObject::tr("complete binding operation."));
    ui->label_TipInfo->setText(QObject::tr("Snap tap is empty"));
    ui->pushButton_SaveToDevice->setText(QObject::tr("Save to device"));
    ui->label_9->setText(QObject::tr("KEY1"));
    ui->label_10->setText(QObject::tr("KEY2"));
}

void DSnapTapPage::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    const themeColorSet c = dm->getThemeColorSet();
    const QString font = c.TextFont;

    m_notice->setBackgroundColor(themeColorSet::colour(c.AllBgColor, 200));
    m_notice->setTextColor(themeColorSet::colour(c.TextCheckedColor, 255));
    m_notice->setTextFont(QFont(font));
    m_notice->setFontPixelSize(24);

    ui->frame_13->setStyleSheet(
        QStringLiteral("QToolButton{color:%1; font:75 8pt \"%4\"; border:1px solid %2; border-radius:6px;}"
                       "QToolButton:hover{border:1px solid %3;}"
                       "QToolButton:!checked{border:1px solid %1;}"
                       "QToolButton:checked{border:1px solid %3;}")
            .arg(themeColorSet::css(c.TextDefaultColor), themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor), font));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border:1px solid %1; background-color:%2; border-radius:12px;}")
            .arg(themeColorSet::css(c.TextCheckedColor), themeColorSet::css(c.SettingsTitleColorStart)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:%1; border:none; border-bottom:3px solid %2;"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color:%3;}")
            .arg(themeColorSet::css(c.SettingsTitleColorStart), themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor)));
    ui->frame_TipArea->setStyleSheet(
        QStringLiteral("QFrame#frame_TipArea{background-color:%1; border:none; border-top:3px solid %2;"
                       " border-bottom-left-radius:12px; border-bottom-right-radius:12px;}"
                       "QLabel#label_SmallTip{color:%3;}")
            .arg(themeColorSet::css(c.SettingsTitleColorStart), themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor)));
    ui->widget_SeniorKeySetting->setStyleSheet(
        QStringLiteral(
            "QFrame#widget_SeniorKeySetting{background-color:%1;}"
            "QLabel{color:%2; font:75 10pt \"%5\";}"
            "QRadioButton{color:%2; font:75 10pt \"%5\";}"
            "QRadioButton:checked{color:%3;}"
            "QRadioButton::indicator:checked{background-color:%3; border-radius:6px; border:2px solid white;}"
            "QLineEdit{color:%2; font:75 8pt \"%5\"; background-color:%1; border:1px solid %4; border-radius:4px;}"
            "QLineEdit:hover,QLineEdit:pressed{border:1px solid %3;}"
            "QPushButton{border-radius:8px; border:2px solid %4; background-color:%1; color:%2;}"
            "QPushButton:hover{background-color:%1; border:2px solid %3;}")
            .arg(themeColorSet::css(c.MacroRightBgColor), themeColorSet::css(c.TextDefaultColor),
                 themeColorSet::css(c.TextCheckedColor), themeColorSet::css(c.MacroBorderColor), font));
    // Each sheet names its widget by object name, so the transparent background does not spill
    // onto the children.
    for (QWidget *w : {static_cast<QWidget *>(ui->scrollArea_2), ui->scrollAreaWidgetContents_2,
                       static_cast<QWidget *>(ui->scrollArea_3), ui->scrollAreaWidgetContents_3})
        w->setStyleSheet(QStringLiteral("#%1{background-color:transparent;}").arg(w->objectName()));

    // Kept as text and applied to the two scroll containers by onScrollSheetSet, 200 ms after this
    // runs.
    scrollBarSheet =
        QStringLiteral("QScrollBar:vertical{background:transparent; width:4px; margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:%1; min-height:20px; border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%2;}"
                       "QScrollBar::add-line:vertical{height:0px; subcontrol-position:bottom;}"
                       "QScrollBar::sub-line:vertical{height:0px; subcontrol-position:top;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3; border-radius:3px;}")
            .arg(themeColorSet::css(c.AllScrollBarColorDef), themeColorSet::css(c.AllScrollBarColorHover),
                 themeColorSet::css(c.AllScrollBgColor));

    ui->frame_Left->setStyleSheet(QStringLiteral("QFrame#frame_Left{border:none; border-right:2px solid %1;}")
                                      .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->frame_TypeSel->setStyleSheet(QStringLiteral("QFrame#frame_TypeSel{border:none; border-bottom:2px solid %1;}")
                                         .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->frame_11->setStyleSheet(QStringLiteral("QFrame#frame_11{border:none; border-bottom:2px solid %1;}")
                                    .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->frame_SeniorKeyEventList->setStyleSheet(
        QStringLiteral("QFrame#frame_SeniorKeyEventList{border:none; border-top:2px solid %1;}")
            .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->label_TipInfo->setStyleSheet(
        QStringLiteral("QLabel{color:%1; font:75 14pt \"%2\";}").arg(themeColorSet::css(c.TextCheckedColor), font));

    QFont bold = dm->getFont(0);
    bold.setPointSize(12);
    ui->label_Title->setFont(bold);
    ui->label_EventTotalNum->setFont(bold);
    QFont normal = dm->getFont(1);
    normal.setPointSize(10);
    ui->label_SmallTip->setFont(normal);

    ui->pushButton_SaveToDevice->setStyleSheet(
        QStringLiteral(
            "QPushButton{border-radius:8px; border:2px solid %1; background-color:%2; color:%3; font:75 10pt \"%6\";}"
            "QPushButton:hover{background-color:%4; border:2px solid %5;}"
            "QPushButton:pressed{background-color:%4; border:2px solid %5; color:%5;}")
            .arg(themeColorSet::css(c.SettingsControlBorderColor), themeColorSet::css(c.SettingsControlDefaultColor),
                 themeColorSet::css(c.TextDefaultColor), themeColorSet::css(c.SettingsControlHoverBgColor, 0),
                 themeColorSet::css(c.TextCheckedColor), font));

    QTimer::singleShot(200, this, &DSnapTapPage::onScrollSheetSet);
}

void DSnapTapPage::onScrollSheetSet()
{
    ui->widget_5->setStyleSheet(scrollBarSheet);
    ui->widget_6->setStyleSheet(scrollBarSheet);
}

void DSnapTapPage::onLoadDataPage()
{
    // Ask first: the keyboard answers while the picker and the list are built,
    // and the answer, queued to this thread, finds the picker in place.
    DDataManager::instance()->emitQuerySnaptapBindingKeyStatus();

    // The picker is made here, after the page is up, not in the constructor; its key clicks drive
    // onKeyListClicked.
    allKeysShowPage = new DAllKeysShowPage(1, ui->scrollAreaWidgetContents_3);
    connect(allKeysShowPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSnapTapPage::onKeyListClicked);
    connect(allKeysShowPage, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSnapTapPage::onAllKeysInfoAlreadyLoaded);
    ui->scrollAreaWidgetContents_3->layout()->addWidget(allKeysShowPage);

    // Mode 0: the first pair, if there is one, is selected.
    loadSnapTapList(0);
}

// Connected to the picker's loaded signal, but nothing is done on it.
void DSnapTapPage::onAllKeysInfoAlreadyLoaded() {}

// Takes item 0 count-1 times, so the last layout item stays; with three rows and the trailing
// item, count is 4 and three rows go. It also sets itemLayout, which loadSnapTapList relies on
// after calling it.
void DSnapTapPage::clearSnapTapItems()
{
    itemLayout = ui->verticalLayout_11;
    const int n = itemLayout->count();
    for (int i = 0; i < n - 1; ++i) {
        QLayoutItem *item = itemLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            // Hidden at once so that it neither shows nor answers until it goes.
            w->hide();
            // deleteLater rather than delete: the row may be the sender whose delete signal led
            // here, and it has to outlive that emission.
            w->deleteLater();
        }
        delete item;
    }
}

// Rebuilds the list from the store and chooses a pair by selectMode: 1 picks the last id, 3 keeps
// currentInfo.id while the store still has it, and anything else, 2 included, picks the first.
// With ids 2, 5 and 7 and currentInfo.id 5, modes 0 and 2 select 2, mode 1 selects 7, mode 3
// selects 5, and mode 3 after 5 is gone selects 2.
void DSnapTapPage::loadSnapTapList(int selectMode)
{
    clearSnapTapItems();
    // The old rows are going, so the selection and the id-to-row map are cleared before anything
    // is read.
    selectedItem = nullptr;
    itemMap.clear();

    // Read into a local so a failed read leaves no half-filled map; on failure the page shows its
    // empty state.
    QMap<int, snapTapInfo> listed;
    if (!store.list(&listed)) {
        // Nothing to edit: the rows are gone, so neither is anything selected.
        ui->stackedWidget_Left->setCurrentWidget(ui->page_EmptyTipAll);
        ui->label_EventTotalNum->setText(QStringLiteral("0/20"));
        snapTapMap.clear();
        toast(QObject::tr("Failed to read snap tap configuration"));
        return;
    }
    snapTapMap = listed;
    if (snapTapMap.isEmpty()) {
        ui->stackedWidget_Left->setCurrentWidget(ui->page_EmptyTipAll);
        ui->label_EventTotalNum->setText(QStringLiteral("0/20"));
        return;
    }
    ui->stackedWidget_Left->setCurrentWidget(ui->page_SnapTapOperate);

    int chosen = snapTapMap.firstKey();
    if (selectMode == 1)
        chosen = snapTapMap.lastKey();
    else if (selectMode == 3 && snapTapMap.contains(currentInfo.id))
        chosen = currentInfo.id;

    // Row numbers count from 1 in id order, so they are list positions, not ids, and rows after a
    // deleted pair are renumbered on the next load.
    int position = 1;
    for (auto it = snapTapMap.constBegin(); it != snapTapMap.constEnd(); ++it, ++position) {
        auto *row = new DSnapTapEventListItem(position, ui->scrollAreaWidgetContents_2);
        row->setSnapTapInfo(it.value());
        connect(row, &DSnapTapEventListItem::sigDeleteSnapTapEventItem, this, &DSnapTapPage::onDeleteSnapTapEventItem);
        connect(row, &DSnapTapEventListItem::sigSnapTapEventItemClick, this, &DSnapTapPage::onSnapTapEventItemClick);
        connect(row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle, this,
                &DSnapTapPage::onSnapTapEventItemChangModle);
        // Inserted before the trailing layout item so every row stays above it.
        itemLayout->insertWidget(itemLayout->count() - 1, row);
        itemMap.insert(it.key(), row);
        if (it.key() == chosen)
            selectedItem = row;
    }
    if (selectedItem)
        selectSnapTap(chosen);
    // Three pairs, for example, show "3/" followed by MaxPairs.
    ui->label_EventTotalNum->setText(QStringLiteral("%1/%2").arg(snapTapMap.size()).arg(DSnapTapStore::MaxPairs));
}

// Highlights selectedItem rather than the row for id, so callers set selectedItem first; then
// copies the pair into currentInfo and shows its key captions on the slot buttons.
void DSnapTapPage::selectSnapTap(int id)
{
    for (DSnapTapEventListItem *row : itemMap)
        row->setSelected(row == selectedItem);
    currentInfo = snapTapMap.value(id);
    ui->toolButton_Key01->setText(KeyCaption::onButton(DSnapTapStore::readCaption(currentInfo.key1Name)));
    ui->toolButton_Key02->setText(KeyCaption::onButton(DSnapTapStore::readCaption(currentInfo.key2Name)));
}

void DSnapTapPage::onSnapTapEventItemClick(int bindingIndex)
{
    // sender() is null when the slot is called directly; the row is then looked up by id.
    auto *row = qobject_cast<DSnapTapEventListItem *>(sender());
    if (!snapTapMap.contains(bindingIndex))
        return;
    if (row)
        selectedItem = row;
    else
        selectedItem = itemMap.value(bindingIndex);
    selectSnapTap(bindingIndex);
    // Picking a pair always moves the key target back to slot 1.
    ui->toolButton_Key01->setChecked(true);
    currentKeyButton = ui->toolButton_Key01;
    currentSlot = 1;
}

void DSnapTapPage::onSelKeyChanged(int index)
{
    currentSlot = index;
    // Any id other than 2 targets slot 1.
    currentKeyButton = index == 2 ? ui->toolButton_Key02 : ui->toolButton_Key01;
}

void DSnapTapPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    // With no pair selected a key pick has nothing to write to and is dropped.
    if (!selectedItem)
        return;
    currentKeyButton->setText(KeyCaption::onButton(keyCharacter));
    DSnapTapStore::setSlot(&currentInfo, currentSlot, keyDec, keyCharacter);
    writeBackCurrent();
}

// Pushes currentInfo to the selected row, the map and the store, in that order; selectedItem is
// used without a check, so callers check it first.
void DSnapTapPage::writeBackCurrent()
{
    selectedItem->setSnapTapInfo(currentInfo);
    snapTapMap.insert(currentInfo.id, currentInfo);
    storeModified(currentInfo);
}

void DSnapTapPage::storeModified(const snapTapInfo &info)
{
    if (store.modify(info))
        return;
    // The rows would show a pair that "Save to device" does not send: show what the store holds.
    toast(QObject::tr("Modify snap tap failed"));
    // Mode 3 keeps the same pair selected if the store still has it, and the reload replaces
    // currentInfo with the stored pair.
    loadSnapTapList(3);
}

void DSnapTapPage::mousePressEvent(QMouseEvent *event)
{
    // A right-click while the pointer rests on a slot button clears that slot to code 0 and an
    // empty caption; the slot comes from hoverSlot, kept by the event filter, not from the click
    // position.
    if (event->button() == Qt::RightButton && (hoverSlot == 1 || hoverSlot == 2) && selectedItem) {
        DSnapTapStore::setSlot(&currentInfo, hoverSlot, 0, QString());
        (hoverSlot == 1 ? ui->toolButton_Key01 : ui->toolButton_Key02)->setText(QString());
        writeBackCurrent();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool DSnapTapPage::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a slot button records which slot is hovered, Enter on the question mark shows the
    // modes bubble, and Leave undoes each.
    if (event->type() == QEvent::Enter) {
        if (watched == ui->toolButton_Key01)
            hoverSlot = 1;
        else if (watched == ui->toolButton_Key02)
            hoverSlot = 2;
        else if (watched == ui->toolButton_ExplainInfo)
            showModeExplain();
    } else if (event->type() == QEvent::Leave) {
        if (watched == ui->toolButton_Key01 || watched == ui->toolButton_Key02)
            hoverSlot = -1;
        else if (watched == ui->toolButton_ExplainInfo && explainBubble)
            explainBubble->hide();
    }
    // Never consumes the event; the watched buttons still get their own Enter and Leave.
    return QDialog::eventFilter(watched, event);
}

void DSnapTapPage::showModeExplain()
{
    // One bubble for the page's life, made on the first hover and shown again after.
    if (!explainBubble) {
        // Input passes through the bubble, and its arrow starts 261 px in, near the 268 px offset
        // used when placing it.
        explainBubble = new ArrowWidget(ArrowWidget::ArrowDown);
        explainBubble->setTransparentForInput(true);
        explainBubble->setBubbleSize(540, 288);
        explainBubble->setArrowStartX(261);
        explainBubble->setContentWidget(new DSeniorKeysRecordExplainDia(DSeniorKeysRecordExplainDia::SnapTapModes, this));
    }
    QToolButton *anchor = ui->toolButton_ExplainInfo;
    const QPoint p = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    // p is the bottom centre of the button; subtracting 268 and the button's height plus 290 puts
    // the bubble's left edge 268 px left of that centre and its top 290 px above the button's top,
    // so the 288 px tall bubble ends 2 px above the button.
    explainBubble->move(p - QPoint(268, anchor->height() + 290));
    explainBubble->show();
}

void DSnapTapPage::onSnapTapEventItemChangModle(int bindingIndex, int modeIndex)
{
    // A mode change needs some pair selected, though it may come from another row; currentInfo
    // follows only when the ids match.
    if (!selectedItem || !snapTapMap.contains(bindingIndex))
        return;
    snapTapInfo &info = snapTapMap[bindingIndex];
    info.mode = modeIndex;
    if (bindingIndex == currentInfo.id)
        currentInfo.mode = modeIndex;
    // Copied first: storeModified may reload the list, which replaces snapTapMap and leaves the
    // reference pointing into the old map.
    const snapTapInfo changed = info;
    if (DSnapTapEventListItem *row = itemMap.value(bindingIndex))
        row->setSnapTapInfo(changed);
    storeModified(changed);
}

void DSnapTapPage::on_pushButton_NewCreate_clicked()
{
    // The limit is checked against the pairs in memory before the store is asked.
    if (snapTapMap.size() >= DSnapTapStore::MaxPairs) {
        toast(QObject::tr("The number of snap tap has reached the maximum"));
        return;
    }
    if (!store.create(DSnapTapStore::newPair(snapTapMap))) {
        toast(QObject::tr("Create snap tap failed"));
        return;
    }
    toast(QObject::tr("Create snap tap successful"));
    // Mode 1 selects the pair with the highest id.
    loadSnapTapList(1);
}

void DSnapTapPage::onDeleteSnapTapEventItem(int bindingIndex)
{
    if (!store.remove(bindingIndex)) {
        toast(QObject::tr("Delete snap tap failed"));
        return;
    }
    toast(QObject::tr("Delete snap tap successful"));
    // Deleting the selected pair selects the first one (mode 2); deleting another keeps the
    // current selection (mode 3).
    loadSnapTapList(bindingIndex == currentInfo.id ? 2 : 3);
}

void DSnapTapPage::showStatusPicture(bool on)
{
    ui->pushButton_SnapTapStatus->setStyleSheet(
        on ? QStringLiteral("QPushButton{border-image: url(:/images/SnapTap/snapTapOpen.png);}")
           : QStringLiteral("QPushButton{border-image: url(:/images/SnapTap/snapTapClose.png);}"));
    // snapTapOn records what the picture shows; the switch button reads it to choose the next
    // state.
    snapTapOn = on;
}

void DSnapTapPage::onQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01,
                                                          int bindingKeyCodeNum_02)
{
    // Any nonzero status counts as on.
    showStatusPicture(statusNum != 0);
    // With both codes 0, or before the picker exists, only the status picture changes; the switch
    // handler relies on this by passing zeros.
    if ((bindingKeyCodeNum_01 == 0 && bindingKeyCodeNum_02 == 0) || !allKeysShowPage)
        return;
    const QList<int> layoutKeys = DDataManager::instance()->getKeyboardKeyDecList();
    const QMap<int, QString> names = allKeysShowPage->keyNameMap();
    auto show = [&](int code, QLineEdit *field) {
        // A code the layout or the picker does not know leaves the field as it is.
        if (layoutKeys.contains(code) && names.contains(code))
            field->setText(names.value(code));
    };
    show(bindingKeyCodeNum_01, ui->lineEdit_Key01);
    show(bindingKeyCodeNum_02, ui->lineEdit_Key02);
}

void DSnapTapPage::on_pushButton_SnapTapStatus_clicked()
{
    // The state requested is the opposite of the one shown.
    const int status = snapTapOn ? 0 : 1;
    if (!DDataManager::instance()->emitSetSnaptapBindingKeyStatus(status)) {
        // The keyboard did not get it: the switch stays as the keyboard has it.
        toast(QObject::tr("Failed to switch QMRX function, please try again"));
        return;
    }
    toast(status == 1 ? QObject::tr("Open QMRX function") : QObject::tr("Close QMRX function"));
    // Zeros for both codes, so only the status picture is updated.
    onQuerySnaptapBindingKeyStatus_BackInfo(status, 0, 0);
}

void DSnapTapPage::on_pushButton_SaveToDevice_clicked()
{
    // While a save is pending further clicks are dropped; saving is cleared only in
    // showSaveToDeviceResult.
    if (saving)
        return;
    saving = true;
    loadingLabel->show();
    loadingLabel->raise();
    savePause->start();
}

void DSnapTapPage::onSavePauseOver()
{
    // Emits only while a save is still pending.
    if (saving)
        emit sigQmrxDataSaveToDevice();
}

// Ends a save: status 1 reports success, otherwise leftOut is shown if it has text, else a generic
// failure. Stopping the pause keeps a late timeout from sending the request.
void DSnapTapPage::showSaveToDeviceResult(int statusNum, const QString &leftOut)
{
    saving = false;
    savePause->stop();
    loadingLabel->hide();
    toast(statusNum == 1         ? QObject::tr("Successfully saved QMRX configuration")
          : !leftOut.isEmpty() ? leftOut
                               : QObject::tr("Failed to save QMRX configuration, please try again"));
}

// Notices appear centred on the page.
void DSnapTapPage::toast(const QString &text) { m_notice->showNotice(text, rect().center()); }

void DSnapTapPage::on_pushButton_Close_clicked()
{
    // The signal goes out before close, which with delete-on-close ends the page; a close by any
    // other path does not send it.
    emit sigSnapTapPageClose();
    close();
}

// Escape reaches reject, so it behaves like the Close button, signal included.
void DSnapTapPage::reject() { on_pushButton_Close_clicked(); }

void DSnapTapPage::closeEvent(QCloseEvent *event)
{
    // Whoever closes the page, a pending save request dies with it.
    savePause->stop();
    event->accept();
}

void DSnapTapPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QRect r = contentsRect();
    if (loadingLabel)
        loadingLabel->setGeometry(r.width() / 2 - 70, r.height() - 88, 140, 20);
    update();
}
