/*
 * Runs the DKS trigger-point popup. The constructor makes a frameless tool window that deletes
 * itself on close and wires three slider signals. setSeniorKeyInfo loads a record and moves the
 * slider; each value change only redraws the travel label, and only a release copies the slider
 * value into the record's first and last travel points and writes the record through the
 * senior-key XML call at the data manager's path. The close button emits the close signal before
 * closing, while the widget still exists.
 */
#include "DStrokeConfigView.h"
#include "PopupSurface.h"
#include "ui_DStrokeConfigView.h"

#include "DDataManager.h"
#include "DSeniorKeyRecord.h"
#include "TextFit.h"

#include <QCloseEvent>

DStrokeConfigView::DStrokeConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DStrokeConfigView)
    , m_info(DSeniorKeyRecord::zeroRecord())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // close() schedules deletion, so an owner must not use its pointer after the close signal.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(500, 150);
    ui->label->setText(QObject::tr("Trigger points for DKS actions"));
    ui->horizontalSlider_StrokeView->setRange(DSeniorKeyRecord::MinTravel, DSeniorKeyRecord::MaxTravel);
    // QSlider clamps a value into its current range, so the range must be set before this starting
    // value.
    ui->horizontalSlider_StrokeView->setValue(1);
    // valueChanged also fires for setValue and for keyboard or wheel steps; those update the
    // label, but only a mouse release emits sliderReleased and so reaches the store.
    connect(ui->horizontalSlider_StrokeView, &QSlider::valueChanged, this, &DStrokeConfigView::onSliderStrokeViewValue);
    connect(ui->horizontalSlider_StrokeView, &QSlider::sliderReleased, this,
            &DStrokeConfigView::onSliderStrokeViewReleased);
    connect(ui->horizontalSlider_StrokeView, &QSlider::sliderPressed, this,
            &DStrokeConfigView::onSliderStrokeViewPressed);
    applyTheme();
}

DStrokeConfigView::~DStrokeConfigView()
{
    delete ui;
}

void DStrokeConfigView::applyTheme()
{
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    // A new sheet reaches children already polished by the form's only when the popup is polished too.
    ensurePolished();
    setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(themeColorSet::css(c.TextDefaultColor)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border:none; border-bottom:3px solid %2;"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color: %3;}")
            .arg(themeColorSet::css(c.SettingsTitleColorStart), themeColorSet::css(c.MacroBorderColor),
                 themeColorSet::css(c.TextCheckedColor)));
    ui->frame_Bg666->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg666{border:1px solid %1; background-color: %2; border-radius:12px;}")
            .arg(themeColorSet::css(c.TextCheckedColor), themeColorSet::css(c.SettingsTitleColorStart)));
    ui->horizontalSlider_StrokeView->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:6px; left:0px; right:0px; border:none; border-radius:3px;"
                       " background: %1;}"
                       "QSlider::handle:horizontal{width:16px; height:16px; margin-top:-5px; margin-bottom:-5px;"
                       " margin-left:0px; margin-right:0px; border-image: url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius:3px; background: %2;}")
            .arg(themeColorSet::css(c.DeviceBorderColor), themeColorSet::css(c.TextCheckedColor)));
    // The fitted label starts from this font each time, so a caption shrunk once grows back when a
    // shorter one fits.
    QFont font = DDataManager::instance()->getFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    m_valueFont = font;
    showTravel(ui->horizontalSlider_StrokeView->value());
}

void DStrokeConfigView::showTravel(int travel)
{
    // The value's label is narrow and fixed: the unit stays whole in a
    // smaller type rather than being cut.
    const QLabel *l = ui->label_StrokeView;
    // The width is the label's maximum minus its margin on both sides, e.g. a maximum of 80 with
    // margin 4 leaves 72; the height is never taken below 20.
    TextFit::fitLabel(ui->label_StrokeView, DSeniorKeyRecord::travelText(travel), m_valueFont,
                      QSize(l->maximumWidth() - l->margin() * 2, qMax(l->height(), 20)), 8);
}

void DStrokeConfigView::setSeniorKeyInfo(seniorKeyInfo info)
{
    m_info = info;
    // setValue emits valueChanged only when the value actually changes; the explicit call below
    // also redraws the label when it does not.
    ui->horizontalSlider_StrokeView->setValue(info.travel[0]);
    // The label tells what is stored, even where the slider had to clamp it.
    showTravel(info.travel[0]);
}

seniorKeyInfo DStrokeConfigView::getSeniorKeyInfo() const
{
    return m_info;
}

void DStrokeConfigView::onSliderStrokeViewValue(int Value)
{
    showTravel(Value);
}

// Empty: pressing stores nothing; the write waits for the release.
void DStrokeConfigView::onSliderStrokeViewPressed() {}

void DStrokeConfigView::onSliderStrokeViewReleased()
{
    const int v = ui->horizontalSlider_StrokeView->value();
    // Zero-filled before the data manager writes the senior-key file path into it.
    char path[DDataManager::PathBufferSize] = {0};
    DDataManager::instance()->getXmlSeniorKeyPath(path);
    // Only the first and last points follow the slider: a release at 12 sets travel[0] and
    // travel[3] to 12 and leaves the other entries as loaded.
    m_info.travel[0] = v;
    m_info.travel[3] = v;
    // A refused write emits nothing; the next release writes again.
    if (CVelkanXML_SeniorKey_ModifyInfoItem(path, m_info.type, m_info))
        emit sigTheDKSStrokeStuChanged();
}

void DStrokeConfigView::on_pushButton_Close_clicked()
{
    emit sigTheStrokeConfigViewClose();
    // Emitted before close(), so receivers still see a live widget.
    close();
}

void DStrokeConfigView::closeEvent(QCloseEvent *event)
{
    // Only forwards; a close that does not come from the close button emits no close signal.
    QWidget::closeEvent(event);
}
