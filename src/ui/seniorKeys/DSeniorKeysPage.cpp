/*
 * Runs the advanced-key editor: a list of stored keys and, for the selected key, the DKS grid, the
 * mod-tap hold and click slots or the toggle slot. loadSeniorKeyList reads every record from the
 * store, reuses rows by id and selects one; selectSeniorKey copies that record into m_currentInfo.
 * Every edit then changes m_currentInfo, and storeCurrent writes it back and keeps m_seniorKeyMap
 * in step. Keys arrive from the picker page, alone or through m_combo, right clicks clear the
 * hovered slot, and the DKS grid and the trigger-point popup hand back whole records.
 */
#include "DSeniorKeysPage.h"
#include "PopupSurface.h"
#include "ui_DSeniorKeysPage.h"

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "DDksShowWidget.h"
#include "KeyCaption.h"
#include "DSeniorKeyEventListItem.h"
#include "DSeniorKeyRecord.h"
#include "TextFit.h"
#include "DSeniorKeysRecordExplainDia.h"
#include "DStrokeConfigView.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Slot numbers of the key buttons as the right click and hover know them.
enum HoverSlot { DksSlot1 = 1, DksSlot4 = 4, HoldSlot = 5, ClickSlot = 6, ToggleSlot = 7 };

} // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSeniorKeysPage)
    , m_currentInfo(DSeniorKeyRecord::zeroRecord())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(930, 660);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    ui->label_Title->setText(QObject::tr("Senior Keys"));
    ui->pushButton_NewCreate->setText(QObject::tr("Create"));
    ui->radioButton_SingleKey->setText(QObject::tr("Single Key"));
    ui->radioButton_CombinationKeys->setText(QObject::tr("Key Combination"));
    ui->label_9->setText(QObject::tr("Hold"));
    ui->label_10->setText(QObject::tr("Click"));
    ui->label_13->setText(QObject::tr("Hold Duration"));
    ui->label_TipInfo->setText(QObject::tr("Senior keys is empty"));
    ui->label_MT_Explain->setText(QObject::tr(
        "The key have two functions: holding down the key is one type, and clicking the key is one type."));
    ui->label_TGL_Explain->setText(QObject::tr("Click this key to switch continuous triggering on or off."));
    ui->label_SmallTip->setText(
        QObject::tr("Tip") + QStringLiteral(": ")
        + QObject::tr("After the advanced key configuration is completed, please move to") + QStringLiteral(" \"")
        + QObject::tr("Key Custom") + QStringLiteral("->") + QObject::tr("Senior Keys") + QStringLiteral("\" ")
        + QObject::tr("complete binding operation."));

    // The store path is read once; every read and write below goes through m_store.
    DDataManager::instance()->getXmlSeniorKeyPath(m_xmlPath);
    m_store.setPath(QByteArray(m_xmlPath));

    for (int slot = DksSlot1; slot <= ToggleSlot; ++slot)
        keyButton(slot)->setText(QString());
    ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);

    // The slider counts tens of milliseconds: 15..100 stands for 150..1000 ms, and the handlers
    // multiply by 10.
    ui->horizontalSlider_HoldDuration->setMaximum(DSeniorKeyRecord::MaxHoldMs / 10);
    ui->horizontalSlider_HoldDuration->setMinimum(DSeniorKeyRecord::MinHoldMs / 10);
    ui->horizontalSlider_HoldDuration->setValue(DSeniorKeyRecord::MinHoldMs / 10);
    connect(ui->horizontalSlider_HoldDuration, &QSlider::valueChanged, this,
            &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(ui->horizontalSlider_HoldDuration, &QSlider::sliderReleased, this,
            &DSeniorKeysPage::onSliderHoldDurationReleased);
    ui->label_HoldDuration->setText(QStringLiteral("150ms"));

    // The filter tracks which key button is under the pointer, for the right-click clear, and
    // opens the explanation bubbles.
    for (int slot = DksSlot1; slot <= ToggleSlot; ++slot)
        keyButton(slot)->installEventFilter(this);
    ui->toolButton_ExplainInfo->installEventFilter(this);
    ui->toolButton_ExplainInfo02->installEventFilter(this);

    auto *kinds = new QButtonGroup(this);
    // Button ids are the record kinds, so idClicked hands onOperateTypeChanged the kind of the
    // next created key.
    kinds->addButton(ui->radioButton_DKS, DSeniorKeyRecord::Dks);
    kinds->addButton(ui->radioButton_MT, DSeniorKeyRecord::ModTap);
    kinds->addButton(ui->radioButton_TGL, DSeniorKeyRecord::Toggle);
    ui->radioButton_DKS->setChecked(true);
    // The checked radio and m_newKeyType start together at DKS.
    m_newKeyType = DSeniorKeyRecord::Dks;
    connect(kinds, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);

    auto *dksSlots = new QButtonGroup(this);
    // Ids 1..4 match keyButton's slot numbers, so onSksSelKeyChanged can look the button up.
    for (int slot = DksSlot1; slot <= DksSlot4; ++slot)
        dksSlots->addButton(keyButton(slot), slot);
    ui->toolButton_SeniorKey01->setChecked(true);
    m_currentKeyButton = ui->toolButton_SeniorKey01;
    m_currentSlot = 1;
    connect(dksSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);

    auto *mtSlots = new QButtonGroup(this);
    // Ids 1 and 2 become m_currentSlot; writeCurrentSlot stores slot 2 in field 1 (click) and any
    // other slot in field 0 (hold).
    mtSlots->addButton(ui->toolButton_HoldKey, 1);
    mtSlots->addButton(ui->toolButton_ClickKey, 2);
    ui->toolButton_HoldKey->setChecked(true);
    connect(mtSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);

    // Runs before the travel labels below because travelLink reads the link colour and font family
    // that it sets.
    updateThemeStyle();

    // Only the first and last stages are links; either one opens the trigger-point popup.
    for (QLabel *l : {ui->label_Stroke01, ui->label_Stroke04}) {
        l->setAlignment(Qt::AlignCenter);
        l->setText(travelLink(QStringLiteral("1.0mm")));
    }
    connect(ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01,
            Qt::DirectConnection);
    connect(ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04,
            Qt::DirectConnection);

    // The grid and the key picker are built 200 ms later, once the dialog has been laid out, and
    // that load selects the first stored key.
    QTimer::singleShot(200, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage()
{
    // The bubbles are windows of their own, without parent.
    for (ArrowWidget *b : m_explainBubbles)
        delete b;
    delete ui;
}

// Slots 1..4 are the DKS buttons and 5..7 the hold, click and toggle buttons; any other number
// gives nullptr, so every loop over buttons stays within 1..7.
QToolButton *DSeniorKeysPage::keyButton(int slot) const
{
    switch (slot) {
    case 1: return ui->toolButton_SeniorKey01;
    case 2: return ui->toolButton_SeniorKey02;
    case 3: return ui->toolButton_SeniorKey03;
    case 4: return ui->toolButton_SeniorKey04;
    case HoldSlot: return ui->toolButton_HoldKey;
    case ClickSlot: return ui->toolButton_ClickKey;
    case ToggleSlot: return ui->toolButton_TglKey;
    default: return nullptr;
    }
}

void DSeniorKeysPage::updateThemeStyle()
{
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    // The form's sheets have polished the widgets already; new sheets reach
    // them only once the dialog itself is polished.
    ensurePolished();

    m_notice->setBackgroundColor(themeColorSet::colour(c.AllBgColor, 200));
    m_notice->setTextColor(themeColorSet::colour(c.TextCheckedColor));
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);
    // Kept for travelLink and showOnSlot, which build their links and fonts from these later.
    m_linkColor = c.TextCheckedColor;
    m_linkFontFamily = c.TextFont;

    ui->horizontalSlider_HoldDuration->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:6px; left:0px; right:0px; border:none; border-radius:3px;"
                       " background: %1;}"
                       "QSlider::handle:horizontal{width:16px; height:16px; margin-top:-5px; margin-bottom:-5px;"
                       " margin-left:0px; margin-right:0px; border-image: url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius:3px; background: %2;}")
            .arg(themeColorSet::css(c.DeviceBorderColor), themeColorSet::css(c.TextCheckedColor)));
    const QString keySheet =
        QStringLiteral("QFrame{border:none;}"
                       "QToolButton{color: %1; font: 75 8pt \"%2\"; border:1px solid %3; border-radius:6px;}"
                       "QToolButton:hover{border:1px solid %4;}"
                       "QToolButton:checked{border:1px solid %4;}"
                       "QToolButton:!checked{border:1px solid %1;}")
            .arg(themeColorSet::css(c.TextDefaultColor), c.TextFont, themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor));
    ui->frame_8->setStyleSheet(keySheet);
    ui->frame_13->setStyleSheet(keySheet);
    ui->frame_20->setStyleSheet(keySheet);
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border:1px solid %1; background-color: %2; border-radius:12px;}")
            .arg(themeColorSet::css(c.TextCheckedColor), themeColorSet::css(c.SettingsTitleColorStart)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border:none; border-bottom:3px solid %2;"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color: %3;}")
            .arg(themeColorSet::css(c.SettingsTitleColorStart), themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor)));
    ui->frame_TipArea->setStyleSheet(
        QStringLiteral("QFrame#frame_TipArea{background-color: %1; border:none; border-top:3px solid %2;"
                       " border-bottom-left-radius:12px; border-bottom-right-radius:12px;}"
                       "QLabel#label_SmallTip{color: %3;}")
            .arg(themeColorSet::css(c.SettingsTitleColorStart), themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor)));
    ui->widget_SeniorKeySetting->setStyleSheet(
        QStringLiteral("QFrame#widget_SeniorKeySetting{background-color: %1; border:none;}"
                       "QLabel{color: %2; font: 75 10pt \"%3\";}"
                       "QRadioButton{color: %2; font: 75 10pt \"%3\";}"
                       "QRadioButton:unchecked{color: %2;}"
                       "QRadioButton:checked{color: %4;}"
                       "QRadioButton::indicator:checked{background-color: %4; border:2px solid rgb(255, 255, 255);"
                       " border-radius:6px;}"
                       "QLineEdit{color: %2; font: 75 8pt \"%3\"; background-color: %1; border:1px solid %5;"
                       " border-radius:4px;}"
                       "QLineEdit:hover, QLineEdit:pressed{border:1px solid %4;}"
                       "QPushButton{border-radius:8px; border:2px solid %5; background-color: %1; color: %2;}"
                       "QPushButton:hover{border:2px solid %4;}")
            .arg(themeColorSet::css(c.MacroRightBgColor), themeColorSet::css(c.TextDefaultColor), c.TextFont,
                 themeColorSet::css(c.TextCheckedColor), themeColorSet::css(c.MacroBorderColor)));
    // Borderless frames keep the grid's area at its full 360 x 170.
    ui->widget_DksSetting->setStyleSheet(
        QStringLiteral("QFrame{border:none;}QLabel{color: %1;}").arg(themeColorSet::css(c.TextDefaultColor)));
    // Each sheet names its widget by object name, so the transparent background does not reach the
    // widgets inside.
    const QString nearlyClear = QStringLiteral("{background-color: transparent;}");
    for (QWidget *w : {static_cast<QWidget *>(ui->scrollArea_2), ui->scrollAreaWidgetContents_2,
                       static_cast<QWidget *>(ui->scrollArea_3), ui->scrollAreaWidgetContents_3})
        w->setStyleSheet(QStringLiteral("#") + w->objectName() + nearlyClear);
    // The scroll-bar sheet is built here and applied by onScrollSheetSet 200 ms later.
    m_scrollBarSheet = QStringLiteral("QScrollBar:vertical{background: transparent; width:4px; margin:3px 0px 3px 0px;}"
                                      "QScrollBar::handle:vertical{background: %1; min-height:20px; border-radius:2px;}"
                                      "QScrollBar::handle:vertical:hover{background: %2;}"
                                      "QScrollBar::add-line:vertical{height:0px;}"
                                      "QScrollBar::sub-line:vertical{height:0px;}"
                                      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %3;"
                                      " border-radius:3px;}")
                           .arg(themeColorSet::css(c.AllScrollBarColorDef),
                                themeColorSet::css(c.AllScrollBarColorHover), themeColorSet::css(c.AllScrollBgColor));
    ui->frame_Left->setStyleSheet(QStringLiteral("QFrame#frame_Left{border:none; border-right:2px solid %1;}")
                                      .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->frame_TypeSel->setStyleSheet(QStringLiteral("QFrame#frame_TypeSel{border:none; border-bottom:2px solid %1;}")
                                         .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->frame_11->setStyleSheet(QStringLiteral("QFrame#frame_11{border:none; border-bottom:2px solid %1;}")
                                    .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->frame_SeniorKeyEventList->setStyleSheet(
        QStringLiteral("QFrame#frame_SeniorKeyEventList{border:none; border-top:2px solid %1;}"
                       "QFrame#frame_16{border:none;}")
            .arg(themeColorSet::css(c.MacroBorderColor)));
    ui->label_TipInfo->setStyleSheet(QStringLiteral("QLabel{color: %1; font: 75 14pt \"%2\";}")
                                         .arg(themeColorSet::css(c.TextCheckedColor), c.TextFont));

    QFont bold = DDataManager::instance()->getFont(0);
    bold.setPointSize(12);
    ui->label_Title->setFont(bold);
    ui->label_EventTotalNum->setFont(bold);
    QFont normal = DDataManager::instance()->getFont(1);
    normal.setPointSize(8);
    ui->label_Stroke02->setFont(normal);
    ui->label_Stroke03->setFont(normal);
    normal.setPointSize(10);
    ui->label_SmallTip->setFont(normal);

    QTimer::singleShot(200, this, &DSeniorKeysPage::onScrollSheetSet);
}

void DSeniorKeysPage::onScrollSheetSet()
{
    ui->widget_5->setStyleSheet(m_scrollBarSheet);
    ui->widget_6->setStyleSheet(m_scrollBarSheet);
}

void DSeniorKeysPage::onLoadDksPage()
{
    // Built only once; a second call would add a second grid and a second picker.
    if (m_dksShowWidget)
        return;
    // The grid takes its geometry from the host area as laid out.
    if (layout())
        layout()->activate();
    m_dksShowWidget = new DDksShowWidget(ui->widget_DksDrawPage);
    connect(m_dksShowWidget, &DDksShowWidget::sigDksPageMouseMovePointXY, this,
            &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_dksShowWidget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    ui->widget_DksDrawPage->layout()->addWidget(m_dksShowWidget);
    // The grid's cells are a quarter of the host area as laid out at this point.
    m_dksShowWidget->setDrawArea(ui->widget_DksDrawPage->width(), ui->widget_DksDrawPage->height());

    m_keyNameMap.clear();
    // The picker's caption map is read now and again when it signals that its keys are loaded,
    // since list rows and slot texts take their captions from it.
    m_allKeysShowPage = new DAllKeysShowPage(0, ui->scrollAreaWidgetContents_3);
    connect(m_allKeysShowPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_allKeysShowPage, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    ui->scrollAreaWidgetContents_3->layout()->addWidget(m_allKeysShowPage);
    m_keyNameMap = m_allKeysShowPage->keyNameMap();

    // Mode 0 selects the first stored key.
    loadSeniorKeyList(0);
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    if (m_allKeysShowPage)
        m_keyNameMap = m_allKeysShowPage->keyNameMap();
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int, int) {}

void DSeniorKeysPage::showNotice(const QString &text)
{
    m_notice->showNotice(text, rect().center());
}

// --- the list ------------------------------------------------------------------------------

void DSeniorKeysPage::clearSeniorKeyItems()
{
    // The rows leave the layout (the trailing spacer stays); loadSeniorKeyList
    // puts back those whose key is still stored and deletes the others.
    m_itemLayout = ui->verticalLayout_11;
    // Deleting a taken layout item leaves its widget alive, so the rows stay reachable through
    // m_itemMap; count() - 1 spares the spacer at the end.
    const int rows = m_itemLayout->count() - 1;
    for (int i = 0; i < rows; ++i)
        delete m_itemLayout->takeAt(0);
    m_selectedItem = nullptr;
}

// Rebuilds the list from the store. selectMode 1 picks the largest id, which is the key just
// created; 3 keeps the current key while it is still stored and otherwise picks the first; any
// other value picks the first. Rows are reused by id, so a key that stays keeps its row and that
// row's signal connections.
void DSeniorKeysPage::loadSeniorKeyList(int selectMode)
{
    clearSeniorKeyItems();
    QMap<int, DSeniorKeyEventListItem *> spare;
    spare.swap(m_itemMap);
    auto dropSpare = [&spare] {
        for (DSeniorKeyEventListItem *row : qAsConst(spare)) {
            // A row may be the sender of the signal that rebuilds the list.
            row->hide();
            row->deleteLater();
        }
    };
    QMap<int, seniorKeyInfo> records;
    // On a failed read every row goes and m_seniorKeyMap is emptied; m_selectedItem stays null, so
    // the edit handlers, which check it, do nothing.
    if (!m_store.list(&records)) {
        // Nothing stale stays editable: the empty page, and no edit without a row.
        dropSpare();
        m_seniorKeyMap.clear();
        ui->stackedWidget_Left->setCurrentWidget(ui->page_EmptyTipAll);
        ui->label_EventTotalNum->setText(QStringLiteral("0/40"));
        showNotice(QObject::tr("Failed to read senior keys"));
        return;
    }
    m_seniorKeyMap = records;
    int selectId = -1;
    if (records.isEmpty()) {
        ui->stackedWidget_Left->setCurrentWidget(ui->page_EmptyTipAll);
    } else {
        ui->stackedWidget_Left->setCurrentWidget(ui->page_SeniorKesOperate);
        switch (selectMode) {
        case 1: selectId = records.lastKey(); break;
        case 3: selectId = records.contains(m_currentInfo.id) ? m_currentInfo.id : records.firstKey(); break;
        default: selectId = records.firstKey(); break;
        }
    }
    // Rows go before the last item, the spacer that clearSeniorKeyItems left in place.
    auto *box = static_cast<QBoxLayout *>(m_itemLayout);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        DSeniorKeyEventListItem *row = spare.take(it.key());
        if (!row) {
            row = new DSeniorKeyEventListItem(ui->scrollAreaWidgetContents_2);
            connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                    &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
            connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                    &DSeniorKeysPage::onSeniorKeyEventItemClick);
        }
        // Every row gets the current caption map, so captions loaded after the first build reach
        // the rows on the next rebuild.
        row->setKeyNameMap(m_keyNameMap);
        row->setSeniorKeyInfo(it.value());
        box->insertWidget(box->count() - 1, row);
        m_itemMap.insert(it.key(), row);
        if (it.key() == selectId)
            m_selectedItem = row;
    }
    // What remains in spare are rows of keys that are no longer stored.
    dropSpare();
    // With no stored key m_selectedItem stays null, so edits are refused until a key is created.
    if (m_selectedItem)
        selectSeniorKey(selectId);
    // The count is shown against MaxKeys, 40.
    ui->label_EventTotalNum->setText(QString::number(records.size()) + QStringLiteral("/40"));
}

void DSeniorKeysPage::showOnSlot(QToolButton *slot, const QString &text)
{
    // A combination is wider than the slot: on lines of its own, smaller
    // when it must, or elided with the whole combination as tool tip. The
    // slots' sheet draws them bold at 8 pt, with a 1 px border.
    QFont font(m_linkFontFamily);
    font.setPointSize(8);
    font.setWeight(QFont::Bold);
    // The text is fitted to the button less 6 px across and 4 px down, with the height taken as at
    // least the button's minimum.
    TextFit::fitButton(slot, text, font, QSize(slot->maximumWidth() - 6, qMax(slot->height(), slot->minimumHeight()) - 4), 6);
}

QString DSeniorKeysPage::keySlotDisplayText(QString slotText) const
{
    return DSeniorKeySlotText::displayText(slotText, m_keyNameMap);
}

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    // Only a row's own signal selects a key, and only while its id is still in m_seniorKeyMap.
    auto *row = qobject_cast<DSeniorKeyEventListItem *>(sender());
    if (!row || !m_seniorKeyMap.contains(bindingIndex))
        return;
    m_selectedItem = row;
    selectSeniorKey(bindingIndex);
}

void DSeniorKeysPage::selectSeniorKey(int id)
{
    // Once a row is styled, setSelected returns early when its state does not change, so only the
    // old and the new selection restyle.
    for (DSeniorKeyEventListItem *row : qAsConst(m_itemMap))
        row->setSelected(row == m_selectedItem);
    // All seven buttons are cleared first, so texts of another kind's key do not stay on the
    // hidden pages.
    for (int slot = DksSlot1; slot <= ToggleSlot; ++slot)
        keyButton(slot)->setText(QString());
    m_currentInfo = m_seniorKeyMap.value(id);
    showSeniorKeyInfo(m_currentInfo);
    // Editing restarts at the first slot of the kind's page: DKS slot 1, the hold slot or the
    // toggle slot.
    m_currentSlot = 1;
    switch (m_currentInfo.type) {
    case DSeniorKeyRecord::Dks:
        ui->toolButton_SeniorKey01->setChecked(true);
        m_currentKeyButton = ui->toolButton_SeniorKey01;
        ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);
        break;
    case DSeniorKeyRecord::ModTap:
        ui->toolButton_HoldKey->setChecked(true);
        m_currentKeyButton = ui->toolButton_HoldKey;
        ui->stackedWidget_2->setCurrentWidget(ui->page_MT);
        break;
    case DSeniorKeyRecord::Toggle:
        ui->toolButton_TglKey->setChecked(true);
        m_currentKeyButton = ui->toolButton_TglKey;
        ui->stackedWidget_2->setCurrentWidget(ui->page_TGL);
        break;
    default:
        // A kind the editor cannot make: shown as stored on the DKS page,
        // never the previous key's editor; nothing edits it.
        showTravelLabels(m_currentInfo);
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
        ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);
        break;
    }
}

QString DSeniorKeysPage::travelLink(const QString &travel) const
{
    // The href carries the travel text between bars; the link handlers ignore it and open the
    // popup for the current key.
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%2|\"><span style=\"font-size:8pt; text-decoration: underline;"
                          " color:%3;\">%2</span></a>")
        .arg(m_linkFontFamily, travel, themeColorSet::css(m_linkColor));
}

void DSeniorKeysPage::showTravelLabels(const seniorKeyInfo &info)
{
    QLabel *labels[4] = {ui->label_Stroke01, ui->label_Stroke02, ui->label_Stroke03, ui->label_Stroke04};
    // All four stages get plain text first, then stages 1 and 4 are replaced by links: a travel of
    // 15 becomes "1.5mm", underlined in the link colour.
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(DSeniorKeyRecord::travelText(info.travel[i]));
    ui->label_Stroke01->setText(travelLink(DSeniorKeyRecord::travelText(info.travel[0])));
    ui->label_Stroke04->setText(travelLink(DSeniorKeyRecord::travelText(info.travel[3])));
}

void DSeniorKeysPage::showSeniorKeyInfo(const seniorKeyInfo &info)
{
    switch (info.type) {
    case DSeniorKeyRecord::Dks:
        for (int i = 0; i < 4; ++i)
            showOnSlot(keyButton(i + 1), keySlotDisplayText(DSeniorKeyRecord::slotText(info, i)));
        showTravelLabels(info);
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(info);
        break;
    case DSeniorKeyRecord::ModTap:
        showOnSlot(ui->toolButton_HoldKey, keySlotDisplayText(DSeniorKeyRecord::slotText(info, 0)));
        showOnSlot(ui->toolButton_ClickKey, keySlotDisplayText(DSeniorKeyRecord::slotText(info, 1)));
        // setValue emits valueChanged when the value moves, and onSliderHoldDurationValue then
        // writes the slider's rounded value. The label line must come after it so that the stored
        // value shows: 155 ms shows as 155ms while the slider sits at 15.
        ui->horizontalSlider_HoldDuration->setValue(info.holdMs / 10);
        // The stored value, even where the slider had to clamp it.
        ui->label_HoldDuration->setText(QString::number(info.holdMs) + QStringLiteral("ms"));
        break;
    case DSeniorKeyRecord::Toggle:
        // A toggle key shows its slot only when toggleKeySet is 1.
        showOnSlot(ui->toolButton_TglKey,
                   info.toggleKeySet == 1 ? keySlotDisplayText(DSeniorKeyRecord::slotText(info, 0)) : QString());
        break;
    default:
        break;
    }
}

// --- create and delete ------------------------------------------------------------------------

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    // Creation stops once MaxKeys keys are stored.
    if (m_seniorKeyMap.size() >= DSeniorKeyRecord::MaxKeys) {
        showNotice(QObject::tr("The number of senior keys has reached the maximum"));
        return;
    }
    // The new record takes the largest stored id plus 1 and the kind chosen in the radio group.
    const seniorKeyInfo info = DSeniorKeyRecord::newRecord(m_newKeyType, m_seniorKeyMap.keys());
    if (!m_store.add(info)) {
        showNotice(QObject::tr("Create senior keys failed"));
        return;
    }
    // m_listChanged makes the close tell the data manager that the list changed.
    m_listChanged = true;
    showNotice(QObject::tr("Create senior keys successful"));
    // Mode 1 selects the largest id, which is the key just made.
    loadSeniorKeyList(1);
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    if (!m_store.remove(keyType, bindingIndex)) {
        showNotice(QObject::tr("Delete senior keys failed"));
        return;
    }
    m_listChanged = true;
    showNotice(QObject::tr("Delete senior keys successful"));
    // Deleting the shown key selects the first remaining one (mode 2); deleting another key keeps
    // the shown one (mode 3).
    loadSeniorKeyList(bindingIndex == m_currentInfo.id ? 2 : 3);
}

// --- editing ------------------------------------------------------------------------------------

void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    // Only the kind of the next created key; the selected key keeps its own kind.
    m_newKeyType = index;
}

// DKS slot buttons report 1..4, which writeCurrentSlot turns into fields 0..3.
void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    m_currentSlot = index;
    m_currentKeyButton = keyButton(index);
}

void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    m_currentSlot = index;
    m_currentKeyButton = index == 2 ? ui->toolButton_ClickKey : ui->toolButton_HoldKey;
}

void DSeniorKeysPage::storeCurrent()
{
    // m_seniorKeyMap feeds selectSeniorKey, so a key selected again shows its edits.
    m_seniorKeyMap.insert(m_currentInfo.id, m_currentInfo);
    if (m_store.modify(m_currentInfo))
        return;
    // What the editor shows must be what the next download sends.
    showNotice(QObject::tr("Save senior keys failed"));
    // On failure the list, the map and the selection are reloaded from the store, with mode 3
    // keeping the key, and the unsaved edit is dropped.
    loadSeniorKeyList(3);
}

void DSeniorKeysPage::writeCurrentSlot(const QString &slotText)
{
    switch (m_currentInfo.type) {
    case DSeniorKeyRecord::Dks:
        // DKS slots outside 1..4 write nothing.
        if (m_currentSlot < 1 || m_currentSlot > 4)
            return;
        DSeniorKeyRecord::setSlotText(m_currentInfo, m_currentSlot - 1, slotText);
        break;
    case DSeniorKeyRecord::ModTap:
        DSeniorKeyRecord::setSlotText(m_currentInfo, m_currentSlot == 2 ? 1 : 0, slotText);
        break;
    case DSeniorKeyRecord::Toggle:
        // Writing the toggle slot marks it set, which is what makes the row and the page show it.
        m_currentInfo.toggleKeySet = 1;
        DSeniorKeyRecord::setSlotText(m_currentInfo, 0, slotText);
        break;
    default:
        return;
    }
    // The grid keeps a whole copy of the record and hands it back after its own edits, so it must
    // get the new slot text or its next signal would store the old one.
    if (m_currentInfo.type == DSeniorKeyRecord::Dks && m_dksShowWidget)
        m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
    // Every caller has checked that a row is selected.
    m_selectedItem->setSeniorKeyInfo(m_currentInfo);
    storeCurrent();
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    if (!m_selectedItem)
        return;
    // In combination mode the key goes to m_combo. In single-key mode the picker's caption is
    // shown and the decimal code is stored as the slot text, so code 4 stores "4".
    if (ui->radioButton_CombinationKeys->isChecked()) {
        addCombinationKey(keyDec);
        return;
    }
    // With neither mode checked the key is ignored.
    if (!ui->radioButton_SingleKey->isChecked())
        return;
    showOnSlot(m_currentKeyButton, keyCharacter);
    writeCurrentSlot(DSeniorKeySlotText::singleKey(keyDec));
}

void DSeniorKeysPage::addCombinationKey(int keyDec)
{
    // Labelled shows the modifiers picked so far, and only Committed writes the slot. Entry
    // outlives a change of slot or key, so the combination lands on whichever button is current
    // when the last key arrives.
    switch (m_combo.add(keyDec, m_keyNameMap)) {
    case DSeniorKeyCombo::Labelled:
        showOnSlot(m_currentKeyButton, m_combo.labelText());
        break;
    case DSeniorKeyCombo::Committed:
        showOnSlot(m_currentKeyButton, m_combo.labelText());
        writeCurrentSlot(m_combo.slotText());
        break;
    default:
        break;
    }
}

void DSeniorKeysPage::mousePressEvent(QMouseEvent *event)
{
    // Only a right click over a key button, with a key selected, clears a slot; every other press
    // goes to the dialog.
    if (event->button() != Qt::RightButton || m_hoverSlot == -1 || !m_selectedItem) {
        QDialog::mousePressEvent(event);
        return;
    }
    const int kind = m_currentInfo.type;
    const int slot = m_hoverSlot;
    // Only the key buttons of the shown kind belong to the current record.
    const bool ofKind = (slot <= DksSlot4 && kind == DSeniorKeyRecord::Dks)
                        || ((slot == HoldSlot || slot == ClickSlot) && kind == DSeniorKeyRecord::ModTap)
                        || (slot == ToggleSlot && kind == DSeniorKeyRecord::Toggle);
    if (!ofKind)
        return;
    if (slot <= DksSlot4) {
        DSeniorKeyRecord::setSlotText(m_currentInfo, slot - 1, QString());
        // The grid gets the record for the same reason as in writeCurrentSlot.
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
    } else if (slot == HoldSlot) {
        DSeniorKeyRecord::setSlotText(m_currentInfo, 0, QString());
    } else if (slot == ClickSlot) {
        DSeniorKeyRecord::setSlotText(m_currentInfo, 1, QString());
    } else {
        DSeniorKeyRecord::setSlotText(m_currentInfo, 0, QString());
        // A cleared toggle slot is marked unset, so it shows no key.
        m_currentInfo.toggleKeySet = 0;
    }
    keyButton(slot)->setText(QString());
    m_selectedItem->setSeniorKeyInfo(m_currentInfo);
    storeCurrent();
}

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    // While the slider moves only the label follows, in milliseconds; the record changes on
    // release.
    ui->label_HoldDuration->setText(QString::number(HoldDurationValue * 10) + QStringLiteral("ms"));
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    // Only a selected mod-tap key has a hold time; a slider value of 35 stores 350 ms.
    if (!m_selectedItem || m_currentInfo.type != DSeniorKeyRecord::ModTap)
        return;
    m_currentInfo.holdMs = ui->horizontalSlider_HoldDuration->value() * 10;
    m_selectedItem->setSeniorKeyInfo(m_currentInfo);
    storeCurrent();
}

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    if (!m_dksShowWidget)
        return;
    if (!m_selectedItem || m_currentInfo.type != DSeniorKeyRecord::Dks) {
        // Not ours to store: the grid goes back to what is shown.
        m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
        return;
    }
    // The grid's copy, matrix included, becomes the current record and is stored.
    m_currentInfo = m_dksShowWidget->getSeniorKeyInfo();
    storeCurrent();
}

// --- trigger points -------------------------------------------------------------------------------

void DSeniorKeysPage::onLickActivited_Stroke01(QString)
{
    showStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString)
{
    showStrokeConfigView();
}

void DSeniorKeysPage::showStrokeConfigView()
{
    // One popup at a time, and only for a selected DKS key.
    if (!m_selectedItem || m_currentInfo.type != DSeniorKeyRecord::Dks || m_strokeView)
        return;
    // A translucent mask the size of the dialog darkens it while the popup is open.
    m_strokeMask = new QWidget(this, Qt::FramelessWindowHint);
    m_strokeMask->setObjectName(QStringLiteral("widget"));
    m_strokeMask->setAttribute(Qt::WA_StyledBackground, true);
    m_strokeMask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    m_strokeMask->resize(size());
    m_strokeMask->move(0, 0);
    m_strokeMask->raise();
    m_strokeMask->show();

    m_strokeView = new DStrokeConfigView(this);
    m_strokeView->setSeniorKeyInfo(m_currentInfo);
    connect(m_strokeView, &DStrokeConfigView::sigTheStrokeConfigViewClose, this,
            &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this,
            &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    // However the popup goes, its mask goes with it.
    QPointer<QWidget> mask = m_strokeMask;
    // The mask is held through a QPointer, so a mask already deleted is skipped.
    connect(m_strokeView, &QObject::destroyed, this, [mask] {
        if (mask) {
            mask->hide();
            mask->deleteLater();
        }
    });
    m_strokeView->move(pos() + QPoint((width() - m_strokeView->width()) / 2, (height() - m_strokeView->height()) / 2));
    m_strokeView->setWindowModality(Qt::WindowModal);
    m_strokeView->show();
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    // Closing only hides the mask; the mask is deleted when the popup is destroyed.
    if (m_strokeMask)
        m_strokeMask->hide();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    const seniorKeyInfo stored = view->getSeniorKeyInfo();
    // A record for another key is ignored.
    if (stored.id != m_currentInfo.id)
        return;
    // The page's copies and the travel labels take the popup's record, and no store call is made
    // here.
    m_currentInfo = stored;
    if (m_dksShowWidget)
        m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
    m_seniorKeyMap.insert(m_currentInfo.id, m_currentInfo);
    showTravelLabels(m_currentInfo);
}

// --- explanations, hover and closing -------------------------------------------------------------

void DSeniorKeysPage::showExplain(int type, QToolButton *anchor)
{
    // One bubble per explanation type (index 0 for KeyRecord, 1 for any other), made on first
    // hover and kept for later hovers.
    const int index = type == DSeniorKeysRecordExplainDia::KeyRecord ? 0 : 1;
    const int arrowStartX = index == 0 ? 353 : 193;
    if (!m_explainBubbles[index]) {
        auto *panel = new DSeniorKeysRecordExplainDia(type, this);
        panel->setWindowOpacity(1.0);
        auto *bubble = new ArrowWidget(ArrowWidget::ArrowUp);
        bubble->setTransparentForInput(true);
        bubble->setBubbleSize(395, 320);
        bubble->setArrowStartX(arrowStartX);
        bubble->setContentWidget(panel);
        m_explainBubbles[index] = bubble;
    }
    m_explainBubble = m_explainBubbles[index];
    // Below the button and inside the editor: in Arabic the first button stands
    // at the editor's left, and the bubble opens to the right, mirrored.
    const int arrowX = anchor->isRightToLeft() ? m_explainBubble->mirroredArrowStartX(arrowStartX) : arrowStartX;
    m_explainBubble->pointArrowAt(anchor->mapToGlobal(QPoint(anchor->width() / 2, 26)), arrowX,
                                  window()->frameGeometry());
    m_explainBubble->show();
}

bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    // Only Enter and Leave are acted on, and every event still goes on to QDialog.
    if (t == QEvent::Enter || t == QEvent::Leave) {
        if (watched == ui->toolButton_ExplainInfo || watched == ui->toolButton_ExplainInfo02) {
            if (t == QEvent::Enter)
                showExplain(watched == ui->toolButton_ExplainInfo ? DSeniorKeysRecordExplainDia::KeyRecord
                                                                  : DSeniorKeysRecordExplainDia::KeyKinds,
                            static_cast<QToolButton *>(watched));
            else if (m_explainBubble)
                m_explainBubble->hide();
        } else {
            for (int slot = DksSlot1; slot <= ToggleSlot; ++slot) {
                if (watched == keyButton(slot)) {
                    // m_hoverSlot is the button under the pointer, or -1 once it leaves;
                    // mousePressEvent reads it for right clicks.
                    if (t == QEvent::Enter)
                        m_hoverSlot = slot;
                    else
                        m_hoverSlot = -1;
                    break;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    // Changes to the list are announced to the data manager once, at close.
    if (m_listChanged)
        DDataManager::instance()->emitSeniorKeysListItemHaveChanged();
    emit sigSeniorKeysPageClose();
    close();
}

void DSeniorKeysPage::reject()
{
    // Escape and other rejects close through the same path, so the announcement and the close
    // signal are not skipped.
    on_pushButton_Close_clicked();
}

void DSeniorKeysPage::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
