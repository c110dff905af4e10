/*
 * Implements one row of the SnapTap pair list. The constructor builds the form, styles it, fills
 * the mode box with four entries and wires its activated signal. setSnapTapInfo stores a copy of a
 * pair and shows its row caption, key captions and mode. Clicks on the row or its plus button, the
 * delete button and a mode choice each become a signal carrying the pair's id, not the row number,
 * for the page to act on. setSelected restyles the background frame, and the wheel filter keeps
 * the combo boxes from reacting to scrolling.
 */
#include "DSnapTapEventListItem.h"

#include "ui_DSnapTapEventListItem.h"

#include "DDataManager.h"
#include "DSnapTapStore.h"

#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>

#include <cstring>

DSnapTapEventListItem::DSnapTapEventListItem(int rowNumber, QWidget *parent)
    : QWidget(parent), ui(new Ui::DSnapTapEventListItem), rowNumber(rowNumber)
{
    // Zeroed so a signal sent before setSnapTapInfo carries id 0 and no field holds leftover
    // bytes.
    std::memset(&info, 0, sizeof info);
    ui->setupUi(this);
    // A fixed 41 px height, so the list layout cannot stretch or squeeze rows.
    setFixedHeight(41);
    // Every combo box in the form gets the wheel filter below, not only the mode box.
    for (QComboBox *box : findChildren<QComboBox *>())
        box->installEventFilter(this);

    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    ui->frame_Center->setStyleSheet(
        QStringLiteral("QLabel{color:%1; font:75 8pt \"%2\"; border:1px solid %1; border-radius:6px;}")
            .arg(themeColorSet::css(c.TextDefaultColor), c.TextFont));
    ui->comboBox_ModeSel->setStyleSheet(
        QStringLiteral(
            "QComboBox{background-color:%1; padding-left:5px; border:1px solid %2;"
            " font:75 10pt \"%3\"; color:%4; border-radius:4px;}"
            "QComboBox:hover{border:1px solid %5;}"
            "QComboBox QAbstractItemView::item{height:40px; padding-left:10px;}"
            "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
            "QComboBox::down-arrow:hover{image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
            "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png); width:10px; height:10px;}"
            "QComboBox QAbstractItemView{outline:0px; selection-background-color:rgb(255, 35, 76);}"
            "QComboBox::drop-down{width:20px; padding-right:3px; background:transparent;"
            " subcontrol-position:top right; top:0px; right:0px;}")
            .arg(themeColorSet::css(c.SettingsControlDefaultColor), themeColorSet::css(c.SettingsBorderColor),
                 c.TextFont, themeColorSet::css(c.TextDefaultColor), themeColorSet::css(c.TextCheckedColor)));

    {
        // Blocks the box's signals while it is refilled, so clearing and adding items emits no
        // index change.
        const QSignalBlocker block(ui->comboBox_ModeSel);
        ui->comboBox_ModeSel->clear();
        // Entries read "Model0" to "Model3" (with "Model" translated), each carrying its number as
        // a string; onComboxActivated turns that back into an int.
        for (int n = 0; n <= 3; ++n)
            ui->comboBox_ModeSel->addItem(QObject::tr("Model") + QStringLiteral("%1").arg(n), QString::number(n));
    }
    // activated fires only on a choice by the user, not on setCurrentIndex, so showing a pair in
    // setSnapTapInfo never sends a mode change.
    connect(ui->comboBox_ModeSel, QOverload<int>::of(&QComboBox::activated), this,
            &DSnapTapEventListItem::onComboxActivated);
    // Applies the unselected style, the only one that carries the hover rule.
    setSelected(false);
}

DSnapTapEventListItem::~DSnapTapEventListItem() { delete ui; }

void DSnapTapEventListItem::setSnapTapInfo(snapTapInfo newInfo)
{
    info = newInfo;
    // The caption is the translated "QMRX" followed by the row number, e.g. row 3 shows QMRX3.
    ui->label_Name->setText(QObject::tr("QMRX") + QString::number(rowNumber));
    ui->label_Key01->setText(DSnapTapStore::readCaption(info.key1Name));
    ui->label_Key02->setText(DSnapTapStore::readCaption(info.key2Name));
    const QSignalBlocker block(ui->comboBox_ModeSel);
    // A mode outside 0-3 shows no entry; the stored value stays until the user picks one.
    ui->comboBox_ModeSel->setCurrentIndex(info.mode >= 0 && info.mode <= 3 ? info.mode : -1);
}

// Rules shared by both selection states; setStyleSheet replaces the frame's whole sheet, so
// setSelected has to append these every time.
QString DSnapTapEventListItem::commonSheet() const
{
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    return QStringLiteral(
               "QFrame#frame_Left{border:none; border-right:1px solid %1;}"
               "QFrame#frame_Right{border:none; border-left:1px solid %1;}"
               "QPushButton#pushButton_DeleteEvent{background-color:rgba(0,0,0,0);"
               " border-image:url(:/images/macro/deleteDef.png);}"
               "QPushButton#pushButton_DeleteEvent:hover{background-color:rgba(0,0,0,0);"
               " border-image:url(:/images/macro/deleteSel.png);}"
               "QPushButton#pushButton_DeleteEvent:pressed{background-color:rgba(0,0,0,0);"
               " border-image:url(:/images/macro/deleteSel.png);}"
               "QPushButton#pushButton{background:transparent; border-image:url(:/images/publicIco/plusSel.png);}"
               "QLabel#label_Key01, QLabel#label_Key02{color:%2; font:75 8pt \"%3\";"
               " border:1px solid %1; border-radius:6px;}")
        .arg(themeColorSet::css(c.MacroBorderColor), themeColorSet::css(c.TextDefaultColor), c.TextFont);
}

void DSnapTapEventListItem::setSelected(bool selected)
{
    m_selected = selected;
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    QString sheet;
    if (selected)
        sheet = QStringLiteral("QFrame#frame_BgABC01{background-color:%1; border:none; border-radius:6px;}")
                    .arg(themeColorSet::css(c.MacroListItemSelectedColor));
    else
        sheet = QStringLiteral("QFrame#frame_BgABC01{background-color:%1; border:none; border-radius:6px;}"
                               "QFrame#frame_BgABC01:hover{background-color:%2;}")
                    .arg(themeColorSet::css(c.DeviceListAreaDefaultBgColor, 128),
                         themeColorSet::css(c.MacroListItemHoverColor));
    ui->frame_BgABC01->setStyleSheet(sheet + commonSheet());
}

void DSnapTapEventListItem::on_pushButton_clicked() { emit sigSnapTapEventItemClick(info.id); }

void DSnapTapEventListItem::on_pushButton_DeleteEvent_clicked() { emit sigDeleteSnapTapEventItem(info.id); }

void DSnapTapEventListItem::onComboxActivated(int index)
{
    // The mode sent is the entry's data, not its index; for index 2 the data "2" gives mode 2.
    emit sigSnapTapEventItemChangModle(info.id, ui->comboBox_ModeSel->itemData(index).toInt());
}

bool DSnapTapEventListItem::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel neither changes a mode by accident nor scrolls the list.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

void DSnapTapEventListItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press stops it from propagating to the parent widgets, so a click on the row
    // counts only as a row click.
    event->accept();
    emit sigSnapTapEventItemClick(info.id);
}
