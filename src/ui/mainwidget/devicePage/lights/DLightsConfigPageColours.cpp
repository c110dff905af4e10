// The colour half of the lighting tab: the palette swatches, the colour wheel,
// the R, G, B edits and the two colour buttons, the hover tip of the section
// switch, and the page's theme.
#include "DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DToolTipExplain.h"
#include "SVColorArea.h"
#include "sliderCustomWidget.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <array>

namespace {

// Twenty R,G,B triples as text, in swatch order; initColorPalette copies entry i into m_palette,
// which colours label_Color(i+1) and is what a click on that swatch selects.
const char *const kPalette[20] = {
    "255,0,0",   "255,85,0",   "255,170,0", "255,255,0", "170,255,170", "85,255,85",  "0,255,0",
    "0,255,85",  "0,255,170",  "0,255,255", "0,170,255", "0,85,255",    "0,0,255",    "85,0,255",
    "170,0,255", "255,0,255", "255,85,255", "255,170,255", "0,0,0",     "255,255,255",
};

// The twenty palette swatches in palette order.
std::array<QLabel *, 20> swatchLabels(Ui::DLightsConfigPage *ui)
{
    // The order here must match kPalette: the event filter maps label_ColorNN to m_palette entry
    // NN-1, and initColorPalette styles swatches[i] with entry i.
    return {ui->label_Color01, ui->label_Color02, ui->label_Color03, ui->label_Color04, ui->label_Color05,
            ui->label_Color06, ui->label_Color07, ui->label_Color08, ui->label_Color09, ui->label_Color10,
            ui->label_Color11, ui->label_Color12, ui->label_Color13, ui->label_Color14, ui->label_Color15,
            ui->label_Color16, ui->label_Color17, ui->label_Color18, ui->label_Color19, ui->label_Color20};
}

} // namespace

// --- colours -------------------------------------------------------------------

QString DLightsConfigPage::colourButtonSheet(int r, int g, int b) const
{
    // Normal and unchecked states use the border colour, while hover, pressed and checked use the
    // highlight colour, so the checked colour button stands out; both colours are the members that
    // updateThemeStyle sets.
    return QStringLiteral("QPushButton{background-color:rgb(%1,%2,%3);border:2px solid %4;border-radius:7px;}"
                          "QPushButton:hover{border:2px solid %5;border-radius:7px;}"
                          "QPushButton:pressed{border:2px solid %5;border-radius:7px;}"
                          "QPushButton::unchecked{border:2px solid %4;border-radius:7px;}"
                          "QPushButton::checked{border:2px solid %5;border-radius:7px;}")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(themeColorSet::css(m_borderColour))
        .arg(themeColorSet::css(m_highlightColour));
}

void DLightsConfigPage::initColorPalette()
{
    // Filled only once, so repeated theme updates do not append a second copy of the twenty
    // entries; the styling below runs on every call with the current highlight colour.
    if (m_palette.isEmpty())
        for (const char *c : kPalette)
            m_palette << QString::fromLatin1(c);
    const std::array<QLabel *, 20> swatches = swatchLabels(ui);
    for (int i = 0; i < 20; ++i)
        swatches[i]->setStyleSheet(QStringLiteral("QLabel{background-color:%1;border-radius:7px;}"
                                                  "QLabel:hover{border:2px solid %2;border-radius:7px;}")
                                       .arg(themeColorSet::css(m_palette.at(i)))
                                       .arg(themeColorSet::css(m_highlightColour)));
}

void DLightsConfigPage::selectPaletteColor(const QString &colour)
{
    // The selector is reset even when the text lacks three parts and nothing else happens.
    m_colorArea->resetSelector();
    const QStringList parts = colour.split(QLatin1Char(','));
    if (parts.size() < 3)
        return;
    // Takes the same path as a typed colour: working colour, edited colour button, then the stored
    // and sent setting.
    onColorItemSelcSignal(QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), 255));
}

// The R, G, B edits (their change signals held back) and the colour sample.
void DLightsConfigPage::showColourEdits(int r, int g, int b)
{
    // Blocking keeps setText from reaching onColourEdit, which would otherwise rebuild and resend
    // the colour.
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(true);
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(false);
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);border-radius:4px;}").arg(r).arg(g).arg(b));
}

void DLightsConfigPage::showColour(int r, int g, int b)
{
    showColourEdits(r, g, b);
    // A checked top button means colour 1 is edited, otherwise colour 2; setEditedWorkingColour
    // picks m_colour1 or m_colour2 by the same test, so the two stay paired.
    QPushButton *edited = ui->pushButton_TopColor->isChecked() ? ui->pushButton_TopColor : ui->pushButton_BottomColor;
    edited->setStyleSheet(colourButtonSheet(r, g, b));
}

void DLightsConfigPage::setEditedWorkingColour(int r, int g, int b)
{
    int *w = ui->pushButton_TopColor->isChecked() ? m_colour1 : m_colour2;
    w[0] = r;
    w[1] = g;
    w[2] = b;
}

void DLightsConfigPage::onColorItemSelcSignal(QColor color)
{
    // An invalid colour (a negative typed value) counts as black.
    const int r = color.isValid() ? color.red() : 0;
    const int g = color.isValid() ? color.green() : 0;
    const int b = color.isValid() ? color.blue() : 0;
    // While the wheel is held, the base colour stays as it was at the press, so each brightness
    // step in onMoveingStatus starts from that base rather than from the previous step.
    if (!m_wheelPressed) {
        m_curR = r;
        m_curG = g;
        m_curB = b;
    }
    showColour(r, g, b);
    setEditedWorkingColour(r, g, b);
    // Stored and sent even during a drag, with the same change code 0 the other colour paths use.
    saveAndSendLightConfig(0);
}

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    // Unlike onColorItemSelcSignal this neither stores nor sends; the release in
    // onSVColorAreaMouseIsPress does.
    m_curR = r;
    m_curG = g;
    m_curB = b;
    showColour(r, g, b);
    setEditedWorkingColour(r, g, b);
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate);
    // Zero is skipped, so a rotate value of 0 never yields full brightness here.
    if (valueRotate == 0)
        return;
    // The rotate value maps inversely to HSV value: 40 gives (100-40)*2.55 = 153, 100 gives 0;
    // values above 100 go negative and qBound clamps them to 0.
    const int v = int((100 - valueRotate) * 2.55);
    const QColor cur(m_curR, m_curG, m_curB);
    // Only the value channel changes; hue and saturation come from m_curR/G/B, which stay
    // untouched, so the result is shown and put in the working colour but not sent.
    const QColor c = QColor::fromHsv(cur.hsvHue(), cur.hsvSaturation(), qBound(0, v, 255));
    showColour(c.red(), c.green(), c.blue());
    setEditedWorkingColour(c.red(), c.green(), c.blue());
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // Both press and release send the current setting; on release this carries the last brightness
    // set during the drag.
    m_wheelPressed = isMousePress;
    saveAndSendLightConfig(0);
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    // Index 0 loads colour 1 of the shown record, any other index colour 2; only the edits and
    // sample are refreshed, the button sheets stay, and nothing is sent.
    if (selIndex == 0) {
        m_curR = m_record.colorR1;
        m_curG = m_record.colorG1;
        m_curB = m_record.colorB1;
    } else {
        m_curR = m_record.colorR2;
        m_curG = m_record.colorG2;
        m_curB = m_record.colorB2;
    }
    showColourEdits(m_curR, m_curG, m_curB);
    m_colorArea->resetSelector();
}

void DLightsConfigPage::onColourEdit(int channel, const QString &text)
{
    QLineEdit *edits[3] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    QLineEdit *edit = edits[channel];
    // Only typing by the user counts; text set by code while the edit lacks focus returns here
    // unchanged.
    if (!edit->hasFocus())
        return;
    // Empty or non-numeric text reads as 0.
    int value = text.toInt();
    // Example: after 120 was last accepted in any edit, typing 300 into G shows 120 in G and uses
    // 120 for G.
    if (value >= 256) {
        // Refused: the last accepted value (of any edit) stands for this channel.
        edit->blockSignals(true);
        edit->setText(QString::number(m_lastEditValue));
        edit->blockSignals(false);
        value = m_lastEditValue;
    }
    // Negative values are kept too; they pass the 256 check and then make the colour invalid
    // below.
    m_lastEditValue = value;
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = i == channel ? value : edits[i]->text().toInt();
    bool valid = true;
    for (int v : rgb)
        valid = valid && v >= 0 && v <= 255;
    // An invalid result reaches onColorItemSelcSignal as an invalid QColor, which it turns into
    // black and still stores and sends.
    onColorItemSelcSignal(valid ? QColor(rgb[0], rgb[1], rgb[2]) : QColor());
}

void DLightsConfigPage::on_lineEdit_R_textChanged(const QString &text)
{
    onColourEdit(0, text);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(const QString &text)
{
    onColourEdit(1, text);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(const QString &text)
{
    onColourEdit(2, text);
}

// --- event filter and hover tip ------------------------------------------------

void DLightsConfigPage::onInstallEventFilterOpen()
{
    // Qt installs a given filter once per object; calling this again only moves it to the front.
    const std::array<QLabel *, 20> swatches = swatchLabels(ui);
    for (QLabel *l : swatches)
        l->installEventFilter(this);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and Leave of the section switch show or hide the bubble; the event is still passed on,
    // never consumed.
    if (watched == ui->toolButton_LightSelectTypeChanged) {
        if (event->type() == QEvent::Enter)
            showHoverTip(900);
        else if (event->type() == QEvent::Leave)
            hideHoverTip();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        if (name.startsWith(QLatin1String("label_Color"))) {
            // "label_Color" is 11 characters, so label_Color07 gives 7 and selects m_palette entry
            // 6; before the palette is filled the range check drops the click.
            const int n = name.mid(11).toInt();
            if (n >= 1 && n <= m_palette.size())
                selectPaletteColor(m_palette.at(n - 1));
        }
    }
    // Swatch presses are passed on as well, so the label keeps its own mouse handling.
    return QWidget::eventFilter(watched, event);
}

void DLightsConfigPage::showHoverTip(int tipId)
{
    // Every id shows the same section-switch text.
    Q_UNUSED(tipId);
    // One bubble for the page's life, shown again on every hover.
    if (!m_bubble) {
        // Both widgets are created without a parent on the first hover and reused afterwards; the
        // tip becomes the bubble's content.
        m_tip = new DToolTipExplain(nullptr);
        m_bubble = new ArrowWidget(1, nullptr);
        m_bubble->setTransparentForInput(true);
        m_bubble->setBubbleSize(260, 70);
        m_bubble->setArrowStartX(30);
        m_bubble->setContentWidget(m_tip);
    }
    // The text colour comes from the last updateThemeStyle; before any theme update it is black.
    m_tip->setTextColor(m_tipR, m_tipG, m_tipB);
    QToolButton *b = ui->toolButton_LightSelectTypeChanged;
    // Recomputed on each hover from the button's current place: the added and subtracted height
    // cancel, so the bubble's corner sits 37 px left of the button's centre and 74 px above its
    // top edge.
    const QPoint at = b->mapToGlobal(QPoint(b->width() / 2, b->height())) - QPoint(37, b->height() + 74);
    m_bubble->move(at);
    // Translated on each show, so a language change appears on the next hover.
    m_tip->setText(QObject::tr("Keyboard/Ambient"));
    m_bubble->show();
}

void DLightsConfigPage::hideHoverTip()
{
    // Nothing exists to hide before the first hover.
    if (m_bubble)
        m_bubble->hide();
}

// --- looks -------------------------------------------------------------------------

void DLightsConfigPage::updateThemeStyle()
{
    // Counted for the device page's tests and diagnostics.
    ++m_themeUpdates;
    QFont font = DDataManager::instance()->getFont(1);
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QColor tip = themeColorSet::colour(t.TextDefaultColor);
    m_tipR = tip.red();
    m_tipG = tip.green();
    m_tipB = tip.blue();
    // Kept so later colour-button sheets and swatch hover borders follow this theme.
    m_borderColour = t.DeviceBorderColor;
    m_highlightColour = t.TextCheckedColor;

    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border:0px solid %1;border-radius:8px;}")
                                   .arg(themeColorSet::css(t.DeviceBorderColor)));
    const QString labelSheet = QStringLiteral("QLabel{color:%1;}").arg(themeColorSet::css(t.TextDefaultColor));
    font.setPointSize(12);
    for (QLabel *l : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        l->setStyleSheet(labelSheet);
        l->setFont(font);
    }
    font.setPointSize(8);
    for (QLabel *l : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        l->setStyleSheet(labelSheet);
        l->setFont(font);
    }
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("QLabel#label_LightMode{color:%1;border:3px solid %2;border-radius:8px;}")
            .arg(themeColorSet::css(t.TextCheckedColor))
            .arg(themeColorSet::css(t.DeviceBorderColor)));
    font.setPointSize(12);
    ui->label_LightMode->setFont(font);
    // Runs after m_highlightColour is set so the swatch hover borders use the new theme.
    initColorPalette();

    const QString editSheet = QStringLiteral("QLineEdit{color:%1;font:75 8pt \"%2\";background-color:%3;"
                                             "border:1px solid %4;border-radius:4px;}"
                                             "QLineEdit:hover{border:1px solid %5;}"
                                             "QLineEdit:pressed{border:1px solid %5;}")
                                  .arg(themeColorSet::css(t.TextDefaultColor))
                                  .arg(t.TextFont)
                                  .arg(themeColorSet::css(t.DeviceRightBgColor))
                                  .arg(themeColorSet::css(t.DeviceBorderColor))
                                  .arg(themeColorSet::css(t.TextCheckedColor));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->setStyleSheet(editSheet);
    // Only rows already in the list are restyled here.
    for (DCustomLightListItem *row : m_customRows)
        row->updateThemeStyle();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color:%1;}")
            .arg(themeColorSet::css(t.DeviceRightBottomBgColor)));

    m_scrollSheet =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%2;}"
                       "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}"
                       "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3;border-radius:3px;}")
            .arg(themeColorSet::css(t.AllScrollBarColorDef))
            .arg(themeColorSet::css(t.AllScrollBarColorHover))
            .arg(themeColorSet::css(t.AllScrollBgColor));
    // Applied after 200 ms through onScrollSheetSet; the timer is tied to this page, so it does
    // not fire after the page is destroyed.
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);

    const QColor knob = themeColorSet::colour(t.DeviceSliderEllipseColor);
    const QColor groove = themeColorSet::colour(t.DeviceSliderHorizontalVerticalColor);
    m_sliderBrightness->setKnobColor(knob);
    m_sliderSpeed->setKnobColor(knob);
    m_sliderBrightness->setGrooveColor(groove);
    m_sliderBrightness->setTickColor(groove);
    m_sliderSpeed->setGrooveColor(groove);
    m_sliderSpeed->setTickColor(groove);

    const customButtonColorInfo colours = customButtonColorInfo::fromTheme(t);
    // The same theme colours go to every keyboard and side-light mode button.
    for (CustomButton *b :
         {ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
          ui->toolButton_Twinkle, ui->toolButton_Radar, ui->toolButton_AutoRipple, ui->toolButton_Striation,
          ui->toolButton_Aurora, ui->toolButton_Ripple, ui->toolButton_Reactive, ui->toolButton_Cross,
          ui->toolButton_Fireworks, ui->toolButton_SpeedRespond, ui->toolButton_MusicalRhythm,
          ui->toolButton_CustomLed, ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath,
          ui->toolButton_SideWave, ui->toolButton_SideCollision, ui->toolButton_SideClose})
        b->setButtonColors(colours);
}

void DLightsConfigPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollSheet);
}
