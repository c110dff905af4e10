/*
 * Builds one macro-event row. The constructor copies theme colours from DDataManager and applies
 * the normal look. setKeyOrMouseEvent and setEvent fill the labels and icons, and keep the event's
 * fields as strings that a press on the row emits back. Style sheets come from two function-local
 * caches, lookSheets and iconSheet, which all rows share. setSheet skips any set that would not
 * change a sheet, so rebinding a reused row costs no restyling when its looks stay the same.
 */
#include "DCatchKeyAndMouseItem.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include "DDataManager.h"

#include <QHash>
#include <QMouseEvent>
#include <QStringList>

#include "MacroStyle.h"

namespace {

// The looks' sheets, built once for the theme the rows were made with rather
// than for each row.
struct LookSheets
{
    QString key;
    QString leftCell;
    QString frame[3];  // normal, highlighted, selected
    QString label[2];  // text, selected text
};

// A single static cache keyed by all six inputs joined with ';'. A call with different colours or
// font rebuilds it in place, so it holds only the last theme's sheets, and references returned
// earlier now see the rebuilt ones.
const LookSheets &lookSheets(const QString &border, const QString &background, const QString &selected,
                             const QString &text, const QString &selectedText, const QString &font)
{
    static LookSheets sheets;
    const QString key = QStringList{border, background, selected, text, selectedText, font}.join(QLatin1Char(';'));
    if (sheets.key == key && !key.isEmpty())
        return sheets;
    sheets.key = key;
    const QString frame =
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid %1; background-color: %2;}");
    const QString label = QStringLiteral("QLabel{ color: %1; font: 75 10pt \"%2\"; }");
    // Nearly transparent (alpha 1), so the frame's look shows through in every state.
    sheets.leftCell = QStringLiteral("QFrame#frame_2{border: none; border-right: 1px solid %1; background-color: %2;}")
                          .arg(MacroStyle::colour(border), MacroStyle::colour(QStringLiteral("0,0,0,1")));
    sheets.frame[0] = frame.arg(MacroStyle::colour(border), MacroStyle::colour(background));
    sheets.frame[1] = frame.arg(MacroStyle::colour(border), MacroStyle::colour(selected));
    // Highlighted and selected share one frame sheet; the two looks differ only in the label
    // colour, which is label[1] for Selected alone.
    sheets.frame[2] = sheets.frame[1];
    sheets.label[0] = label.arg(MacroStyle::colour(text), font);
    sheets.label[1] = label.arg(MacroStyle::colour(selectedText), font);
    return sheets;
}

const QString &iconSheet(const char *image)
{
    static QHash<QByteArray, QString> sheets;
    // operator[] inserts an empty entry on the first lookup of a name; that entry is then filled
    // once and reused.
    QString &sheet = sheets[QByteArray(image)];
    if (sheet.isEmpty())
        sheet = QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(QLatin1String(image));
    return sheet;
}

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    ui->setupUi(this);
    setFixedHeight(46);
    // The delete button appears only while the pointer is over the row (enterEvent/leaveEvent).
    // The mark label stays hidden but keeps the mark's text.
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
    // The left cell's sheet is set once here and does not change with the look.
    ui->frame_2->setStyleSheet(lookSheets(m_borderColor, m_bgColor, m_selectedColor, m_textColor,
                                          m_selectedTextColor, m_fontFamily)
                                   .leftCell);
    // m_lookApplied is still false, so this call sets the sheets even though m_look already starts
    // as Normal.
    applyLook(Look::Normal);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem() { delete ui; }

void DCatchKeyAndMouseItem::setSheet(QWidget *widget, const QString &sheet)
{
    // The comparison avoids re-styling a widget whose sheet text is already the same.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void DCatchKeyAndMouseItem::setKeyOrMouseEvent(int delay, QString type, int keyCode, QString codeName,
                                               QString operateExplain)
{
    // "key" maps to keyboardSel and "mouse" to mouseSel; every other type string maps to timeSel.
    const char *kind = type == QLatin1String("key") ? "keyboardSel"
        : type == QLatin1String("mouse")            ? "mouseSel"
                                                    : "timeSel";
    setSheet(ui->pushButton_EventSelect, iconSheet(kind));
    const bool known = type == QLatin1String("key") || type == QLatin1String("mouse");
    // The status icon is set only for key or mouse events whose direction is "down" or "up"; other
    // events leave the icon that was there.
    if (known && operateExplain == QLatin1String("down"))
        setSheet(ui->pushButton_EventStatus, iconSheet("keyDownSel"));
    else if (known && operateExplain == QLatin1String("up"))
        setSheet(ui->pushButton_EventStatus, iconSheet("keyUpDef"));
    ui->label_DelayTime->setText(QString::number(delay) + QStringLiteral(" MS"));
    // The test is a substring match, unlike the exact match above. The checks run in order, so a
    // codeName containing both "Left" and "Right" reads "Left Click", and one with none of the
    // three gives empty text.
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
    // Stored as strings because the click signal carries strings.
    m_delay = QString::number(delay);
    m_type = type;
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setEvent(const QString &mark, int delay, const QString &type, int keyCode,
                                     const QString &codeName, const QString &operateExplain)
{
    m_mark = mark;
    ui->label_MarkNum->setText(mark);
    setKeyOrMouseEvent(delay, type, keyCode, codeName, operateExplain);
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
    // Setting the same look again does nothing once a look has been applied.
    if (m_lookApplied && look == m_look)
        return;
    m_look = look;
    m_lookApplied = true;
    const LookSheets &sheets =
        lookSheets(m_borderColor, m_bgColor, m_selectedColor, m_textColor, m_selectedTextColor, m_fontFamily);
    // int(look) picks frame 0, 1 or 2 for Normal, Highlighted or Selected.
    setSheet(ui->frame, sheets.frame[int(look)]);
    const QString &label = sheets.label[look == Look::Selected ? 1 : 0];
    setSheet(ui->label_DelayTime, label);
    setSheet(ui->label_CatchEventExplain, label);
}

QString DCatchKeyAndMouseItem::delayText() const { return ui->label_DelayTime->text(); }
QString DCatchKeyAndMouseItem::eventText() const { return ui->label_CatchEventExplain->text(); }
bool DCatchKeyAndMouseItem::isDeleteButtonVisible() const { return ui->pushButton_Delete->isVisible(); }
QString DCatchKeyAndMouseItem::frameStyleSheet() const { return ui->frame->styleSheet(); }

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *)
{
    // Emits the stored fields rather than the label texts, so a mouse event reports its codeName,
    // not "Left Click".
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
