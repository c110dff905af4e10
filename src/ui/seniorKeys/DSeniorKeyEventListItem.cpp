#include "DSeniorKeyEventListItem.h"
#include "ui_DSeniorKeyEventListItem.h"

#include "DDataManager.h"
#include "TextFit.h"
#include "DSeniorKeyRecord.h"

#include <QMouseEvent>

namespace {

// A key's box draws its name at 8 pt; a combination that fits no other way
// is drawn smaller (the size the label carries in "captionPoints").
QString labelRule(const themeColorSet &c, int points = 8)
{
    return QStringLiteral("QLabel{color: %1; font: 75 %4pt \"%2\"; border:1px solid %3; border-radius:6px;}")
        .arg(themeColorSet::css(c.TextDefaultColor), c.TextFont, themeColorSet::css(c.MacroBorderColor))
        .arg(points);
}

int captionPoints(const QLabel *label)
{
    const int p = label->property("captionPoints").toInt();
    return p > 0 ? p : 8;
}

} // namespace

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSeniorKeyEventListItem)
    , m_info(DSeniorKeyRecord::zeroRecord())
{
    ui->setupUi(this);
    setFixedHeight(45);
    ui->frame_Center->setStyleSheet(QStringLiteral("QFrame#frame_Center{border:none;}")
                                    + labelRule(DDataManager::instance()->getThemeColorSet()));
}

DSeniorKeyEventListItem::~DSeniorKeyEventListItem()
{
    delete ui;
}

void DSeniorKeyEventListItem::setKeyNameMap(QMap<int, QString> map)
{
    m_keyNames = map;
}

QString DSeniorKeyEventListItem::keyDisplayText(const QString &slotText) const
{
    return DSeniorKeySlotText::displayText(slotText, m_keyNames);
}

void DSeniorKeyEventListItem::setSeniorKeyInfo(seniorKeyInfo info)
{
    m_info = info;
    QLabel *labels[4] = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03,
                         ui->label_SeniorKey04};
    for (QLabel *l : labels)
        l->show();
    QString name;
    switch (info.type) {
    case DSeniorKeyRecord::Dks:
        name = DSeniorKeyRecord::name(info);
        for (int i = 0; i < 4; ++i)
            showKey(labels[i], keyDisplayText(DSeniorKeyRecord::slotText(info, i)));
        break;
    case DSeniorKeyRecord::ModTap:
        name = DSeniorKeyRecord::name(info);
        labels[2]->hide();
        labels[3]->hide();
        showKey(labels[0], keyDisplayText(DSeniorKeyRecord::slotText(info, 0)));
        showKey(labels[1], keyDisplayText(DSeniorKeyRecord::slotText(info, 1)));
        break;
    case DSeniorKeyRecord::Toggle:
        name = DSeniorKeyRecord::name(info);
        labels[1]->hide();
        labels[2]->hide();
        labels[3]->hide();
        showKey(labels[0], info.toggleKeySet == 1 ? keyDisplayText(DSeniorKeyRecord::slotText(info, 0)) : QString());
        break;
    default:
        break;  // unknown kind: no name, the labels keep their texts
    }
    ui->label_Type->setText(name);
}

void DSeniorKeyEventListItem::showKey(QLabel *label, const QString &text)
{
    // A combination is wider than the key's box: it goes on lines broken after
    // a '+', in a smaller type when it must, or is elided with the whole
    // combination as tool tip. The box is the label less its 1 px border, in
    // a row 45 px high; the type is set through the label's sheet.
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    QFont font(c.TextFont);
    font.setPointSize(8);
    font.setWeight(QFont::Bold);
    const TextFit::Fitted f = TextFit::fit(text, font, QSize(label->maximumWidth() - 2, 36), 6);
    label->setText(f.text);
    label->setToolTip(f.elided ? text : QString());
    if (f.font.pointSize() != captionPoints(label)) {
        label->setProperty("captionPoints", f.font.pointSize());
        if (m_styled)
            label->setStyleSheet(labelRule(c, f.font.pointSize()));
    }
}

void DSeniorKeyEventListItem::setSelected(bool selected)
{
    // Restyling costs a polish of the whole row; the editor calls this on
    // every row at each selection.
    if (m_styled && m_selected == selected)
        return;
    m_styled = true;
    m_selected = selected;
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    for (QLabel *l : {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03, ui->label_SeniorKey04})
        l->setStyleSheet(labelRule(c, captionPoints(l)));
    const QString sides = QStringLiteral("QFrame#frame_Left{border:none; border-right:1px solid %1;}"
                                         "QFrame#frame_Right{border:none; border-left:1px solid %1;}")
                              .arg(themeColorSet::css(c.MacroBorderColor));
    QString bg;
    if (selected)
        bg = QStringLiteral("QFrame#frame_BgABC01{background-color: %1; border:none; border-radius:6px;}")
                 .arg(themeColorSet::css(c.MacroListItemSelectedColor));
    else
        bg = QStringLiteral("QFrame#frame_BgABC01{background-color: %1; border:none; border-radius:6px;}"
                            "QFrame#frame_BgABC01:hover{background-color: %2;}")
                 .arg(themeColorSet::css(c.DeviceListAreaDefaultBgColor, 128),
                      themeColorSet::css(c.MacroListItemHoverColor));
    ui->frame_BgABC01->setStyleSheet(bg + sides);
    ui->pushButton_DeleteEvent->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgba(0,0,0,0); border-image: url(:/images/macro/deleteDef.png);}"
                       "QPushButton:hover{background-color: rgba(0,0,0,0); border-image: url(:/images/macro/deleteSel.png);}"
                       "QPushButton:pressed{background-color: rgba(0,0,0,0); border-image: url(:/images/macro/deleteSel.png);}"));
}

void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSeniorKeyEventItem(m_info.type, m_info.id);
}

void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit sigSeniorKeyEventItemClick(m_info.id);
}
