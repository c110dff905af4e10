#include "DCatchKeyAndMouseItem.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include "DDataManager.h"

#include <QMouseEvent>

namespace {
const char kFrameSheet[] =
    "QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}";
const char kLeftCellSheet[] =
    "QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background-color: rgb(%2);}";
const char kLabelSheet[] = "QLabel{ color: rgb(%1); font: 75 10pt \"%2\"; }";
} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->label_MarkNum->setText(mark);
    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_bgColor = theme.MacroCenterBgColor;
    m_textColor = theme.MacroListItemTextColor;
    m_selectedTextColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    // Nearly transparent, so the frame's look shows through in every state.
    ui->frame_2->setStyleSheet(QString::fromLatin1(kLeftCellSheet).arg(m_borderColor, QStringLiteral("0,0,0,1")));
    applyLook(Look::Normal);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem() { delete ui; }

void DCatchKeyAndMouseItem::setKeyOrMouseEvent(int delay, QString type, int keyCode, QString codeName,
                                               QString operateExplain)
{
    const QString kind = type == QLatin1String("key") ? QStringLiteral("keyboardSel")
        : type == QLatin1String("mouse")              ? QStringLiteral("mouseSel")
                                                      : QStringLiteral("timeSel");
    ui->pushButton_EventSelect->setStyleSheet(
        QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(kind));
    const bool known = type == QLatin1String("key") || type == QLatin1String("mouse");
    if (known && operateExplain == QLatin1String("down"))
        ui->pushButton_EventStatus->setStyleSheet(
            QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyDownSel.png);}"));
    else if (known && operateExplain == QLatin1String("up"))
        ui->pushButton_EventStatus->setStyleSheet(
            QStringLiteral("QPushButton{ border-image:url(:/images/macro/keyUpDef.png);}"));
    ui->label_DelayTime->setText(QString::number(delay) + QStringLiteral(" MS"));
    if (type.contains(QLatin1String("mouse"))) {
        QString text;
        if (codeName.contains(QLatin1String("Left")))
            text = QObject::tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            text = QObject::tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            text = QObject::tr("Right Click");
        ui->label_CatchEventExplain->setText(text);
    } else {
        ui->label_CatchEventExplain->setText(codeName);
    }
    m_delay = QString::number(delay);
    m_type = type;
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setDelayTime(int ms)
{
    m_delay = QString::number(ms);
    ui->label_DelayTime->setText(m_delay + QStringLiteral(" MS"));
}

void DCatchKeyAndMouseItem::setItemHighlight(bool on) { applyLook(on ? Look::Highlighted : Look::Normal); }

void DCatchKeyAndMouseItem::setItemSelected(bool on) { applyLook(on ? Look::Selected : Look::Normal); }

void DCatchKeyAndMouseItem::applyLook(Look look)
{
    const QString fill = look == Look::Normal ? m_bgColor : m_selectedColor;
    const QString text = look == Look::Selected ? m_selectedTextColor : m_textColor;
    ui->frame->setStyleSheet(QString::fromLatin1(kFrameSheet).arg(m_borderColor, fill));
    const QString label = QString::fromLatin1(kLabelSheet).arg(text, m_fontFamily);
    ui->label_DelayTime->setStyleSheet(label);
    ui->label_CatchEventExplain->setStyleSheet(label);
}

QString DCatchKeyAndMouseItem::delayText() const { return ui->label_DelayTime->text(); }
QString DCatchKeyAndMouseItem::eventText() const { return ui->label_CatchEventExplain->text(); }
bool DCatchKeyAndMouseItem::isDeleteButtonVisible() const { return ui->pushButton_Delete->isVisible(); }
QString DCatchKeyAndMouseItem::frameStyleSheet() const { return ui->frame->styleSheet(); }

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *)
{
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked() { emit sigDeleteKeyAndMouseEvent(); }
