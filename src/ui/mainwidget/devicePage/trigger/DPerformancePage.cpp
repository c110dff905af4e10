/*
 * Edits one profile's keyboard settings: the win-lock flags, the sleep times, prohibit-sleep, and
 * the gamepad mode. loadProfileConfig reads profile m_profileIndex from the file at m_profilePath
 * into the widgets, so setProfileIndex and setProfilePath must come before it; with an empty path,
 * the defaults are shown. Each win-lock checkbox writes all four flags to the profile and emits
 * them at once. Sleep times are only emitted, and only on Submit. Gamepad buttons emit a mode
 * index.
 */
#include "DPerformancePage.h"
#include "ui_DPerformancePage.h"

#include "DDataManager.h"
#include "RightToLeft.h"

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include <QDebug>
#include <QIntValidator>

#include <cstring>

namespace {
// Trims the text and parses it. "1" and " 1 " are on; "0", empty and non-numeric text are off,
// because toInt gives 0 on failure.
bool flagSet(const char *field)
{
    return QByteArray(field).trimmed().toInt() != 0;
}
// The inverse of flagSet, used when the flags are written back.
const char *flagText(bool on)
{
    return on ? "1" : "0";
}
} // namespace

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    // The form gives the three groups a maximum width below their minimum,
    // meaning the minimum. Qt's layout would place each by the maximum and
    // let it grow by the difference: right to left, out of its room.
    for (QFrame *group : {ui->frame_Left, ui->frame_Center, ui->frame_GamePad})
        group->setMaximumWidth(qMax(group->minimumWidth(), group->maximumWidth()));
    // A mark over an Arabic letter ("معطّلة") reaches above the type's ascent,
    // which alone sizes a radio button: room for it.
    for (QRadioButton *b : {ui->radioButton_GamePadDisable, ui->radioButton_GamePadXbox360,
                            ui->radioButton_GamePadClassical})
        b->setMinimumHeight(22);
    setPageTexts();
    // The light field takes 0-60000 and the keyboard field 5-1000. The keyboard value is entered
    // in minutes and converted to seconds on Submit.
    ui->lineEdit_LightSleep->setValidator(new QIntValidator(0, 60000, this));
    ui->lineEdit_KeyboardSleep->setValidator(new QIntValidator(5, 1000, this));
    // The restore button stays hidden, but its click slot is still defined below.
    ui->pushButton_Restore->hide();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::setPageTexts()
{
    // Called from the constructor and again after retranslateUi, which would otherwise bring back
    // the form's own texts.
    ui->label->setText(QObject::tr("If Win Lock is on:"));
    ui->checkBox_disableWindowsKey->setText(QObject::tr("Disable Windows key"));
    ui->checkBox_disableSHIFT_TAB->setText(QObject::tr("Disable SHIFT+TAB"));
    ui->checkBox_disableALT_TAB->setText(QObject::tr("Disable ALT+TAB"));
    ui->checkBox_disableALT_F4->setText(QObject::tr("Disable ALT+F4"));
    ui->label_2->setText(QObject::tr("Light into sleep:"));
    ui->label_3->setText(QObject::tr("Second"));
    ui->label_5->setText(QObject::tr("Keyboard into sleep:"));
    ui->label_4->setText(QObject::tr("Minute"));
    ui->checkBox_ProhibitSleep->setText(QObject::tr("Prohibit Sleep"));
    ui->pushButton_SubmitSleepTime->setText(QObject::tr("Submit"));
    ui->label_6->setText(QObject::tr("GamePad") + QStringLiteral(":"));
    ui->radioButton_GamePadDisable->setText(QObject::tr("GamePad Disable"));
    ui->radioButton_GamePadXbox360->setText(QObject::tr("GamePad Xbox360"));
    ui->radioButton_GamePadClassical->setText(QObject::tr("GamePad Classical"));
    ui->pushButton_keyboardProperties->setText(QObject::tr("Keyboard properties"));
    ui->pushButton_Restore->setText(QObject::tr("Reset current profile"));
}

void DPerformancePage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DPerformancePage::setProfilePath(const char *path)
{
    DPerformanceSettings::copyProfilePath(m_profilePath, path);
}

bool DPerformancePage::isProhibitSleepModel() const
{
    const QByteArray like = DDataManager::instance()->getLikeName().toLocal8Bit();
    // An empty like name gives false without a lookup in the model table.
    if (like.isEmpty())
        return false;
    velkanModelInfo model;
    // Zeroing the struct leaves likeName empty if the lookup fills nothing.
    std::memset(&model, 0, sizeof model);
    // The model table names the model whose keyboard may be kept awake; its
    // like name is compared exactly.
    return CVelkanHid_GetModelInfo(like.constData(), &model) && model.prohibitSleep == 1
        && QByteArray(model.likeName) == like;
}

void DPerformancePage::loadProfileConfig()
{
    DDataManager *dm = DDataManager::instance();
    const QByteArray profile = QByteArray::number(m_profileIndex);

    profileFunctionInfo flags;
    std::memset(&flags, 0, sizeof flags);
    // Every flag defaults to "0", so an empty path or a profile without these entries leaves all
    // four boxes unchecked.
    for (char *f : {flags.disableAltTab, flags.disableAltF4, flags.disableShiftTab, flags.disableWinKey})
        std::strcpy(f, "0");
    if (m_profilePath[0])
        CVelkanXML_GetProFileFunctionInfo(m_profilePath, profile.constData(), &flags);
    ui->checkBox_disableALT_TAB->setChecked(flagSet(flags.disableAltTab));
    ui->checkBox_disableALT_F4->setChecked(flagSet(flags.disableAltF4));
    ui->checkBox_disableSHIFT_TAB->setChecked(flagSet(flags.disableShiftTab));
    ui->checkBox_disableWindowsKey->setChecked(flagSet(flags.disableWinKey));

    // These defaults (light 600, keyboard 30) stay when the path is empty or the profile has no
    // sleep entry.
    sleepTimeInfo sleep{600, 30};
    if (m_profilePath[0])
        CVelkanXML_GetProFileIntoSleepTimeInfo(m_profilePath, profile.constData(), &sleep);
    ui->lineEdit_LightSleep->setText(QString::number(sleep.lightSleepTime));
    ui->lineEdit_KeyboardSleep->setText(QString::number(sleep.keyboardSleepTime));

    // Prohibit-sleep comes from the data manager, not from the profile file.
    const bool prohibit = dm->getProhibitSleepStatus() != 0;
    ui->lineEdit_KeyboardSleep->setReadOnly(prohibit);
    ui->checkBox_ProhibitSleep->setChecked(prohibit);
    if (isProhibitSleepModel()) {
        ui->frame_ProhibitSleep->show();
    } else {
        ui->frame_ProhibitSleep->hide();
        // On other models, the frame is hidden and the keyboard field stays editable, even if the
        // stored status says prohibit.
        ui->lineEdit_KeyboardSleep->setReadOnly(false);
    }
    // The centre frame with the sleep settings is hidden for magnetic keyboards and for device
    // type 5.
    ui->frame_Center->setVisible(!(dm->isMagneticKeyboard() || dm->getHidDeviceType() == 5));
    updateGamePadModeShow();
}

void DPerformancePage::updateGamePadModeShow()
{
    const int mode = DDataManager::instance()->getGamePadMode();
    // -1 hides the gamepad group. A value other than -1, 0, 1 or 2 shows the group but leaves the
    // earlier radio choice in place.
    if (mode == -1) {
        ui->frame_GamePad->hide();
        return;
    }
    ui->frame_GamePad->show();
    if (mode == 0)
        ui->radioButton_GamePadDisable->setChecked(true);
    else if (mode == 1)
        ui->radioButton_GamePadXbox360->setChecked(true);
    else if (mode == 2)
        ui->radioButton_GamePadClassical->setChecked(true);
}

void DPerformancePage::retranslatePage()
{
    ui->retranslateUi(this);
    setPageTexts();
    // Reloading after retranslation puts the profile's values back into the widgets.
    loadProfileConfig();
}

void DPerformancePage::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    const themeColorSet t = dm->getThemeColorSet();
    QFont f = dm->getFont(1);

    ui->frame_Bg03->setStyleSheet(QStringLiteral("QFrame#frame_Bg03{ background-color: %1; border-radius:0px; }")
                                      .arg(themeColorSet::css(t.DeviceRightBottomBgColor)));
    ui->frame_Right->setStyleSheet(QStringLiteral("QFrame#frame_Right{ background-color: %1; border-radius:0px; }")
                                       .arg(themeColorSet::css(t.DeviceRightBottomBgColor)));
    // %1 is the border colour and %2 the background, shared by the three group frames. The gamepad
    // frame gets the same rule further down.
    const QString frames =
        QStringLiteral("QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{background-color: %2;"
                       "border:3px solid %1;border-radius:8px;}")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor));
    ui->frame_Left->setStyleSheet(frames);
    ui->frame_Center->setStyleSheet(frames);
    ui->frame_4->setStyleSheet(
        QStringLiteral("QCheckBox,QCheckBox:unchecked{color: %1;font: 75 10pt \"%3\";}"
                       "QCheckBox:checked{color: %2;font: 75 10pt \"%3\";}"
                       "QCheckBox::indicator{width:13px;height:13px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
            .arg(themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor), t.TextFont));
    const QString label = QStringLiteral("QLabel{color: %1;}").arg(themeColorSet::css(t.TextDefaultColor));
    f.setPointSize(11);
    // Section labels use 11 points and the unit labels use 10.
    for (QLabel *l : {ui->label, ui->label_2, ui->label_5, ui->label_6}) {
        l->setStyleSheet(label);
        l->setFont(f);
    }
    f.setPointSize(10);
    for (QLabel *l : {ui->label_3, ui->label_4}) {
        l->setStyleSheet(label);
        l->setFont(f);
    }
    const QString edit =
        QStringLiteral("QLineEdit{color: %2;font: 75 8pt \"%4\";background-color: %1;"
                       "border:1px solid %5;border-radius:4px;}"
                       "QLineEdit:hover{border:1px solid %3;}"
                       "QLineEdit:pressed{border:1px solid %3;}")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.TextDefaultColor),
                 themeColorSet::css(t.TextCheckedColor), t.TextFont, themeColorSet::css(t.DeviceBorderColor));
    ui->lineEdit_LightSleep->setStyleSheet(edit);
    ui->lineEdit_KeyboardSleep->setStyleSheet(edit);
    const QString button =
        QStringLiteral("QPushButton{border-radius:8px;border:2px solid %1;background-color: %2;color: %3;}"
                       "QPushButton:hover{background-color: %4;border:2px solid %6;border-radius:8px;}"
                       "QPushButton:pressed{color: %6;background-color: %5;border:2px solid %6;"
                       "border-radius:8px;}")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.TextCheckedColor));
    f.setPointSize(11);
    for (QPushButton *b : {ui->pushButton_SubmitSleepTime, ui->pushButton_Restore, ui->pushButton_keyboardProperties}) {
        // Every button's sheet gets the RightToLeft rule for centred icon and text added at the
        // end.
        b->setStyleSheet(button + RightToLeft::centredIconAndText());
        b->setFont(f);
    }
    ui->frame_GamePad->setStyleSheet(
        frames +
        QStringLiteral("QRadioButton,QRadioButton:unchecked{color: %1;font: 75 10pt \"%3\";}"
                       "QRadioButton:checked{color: %2;font: 75 10pt \"%3\";}"
                       "QRadioButton::indicator:checked{background: %2;border-radius:6px;border:2px solid white;}")
            .arg(themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor), t.TextFont));
}

// --- Win lock ---------------------------------------------------------------------------------------------

void DPerformancePage::saveLockWinKeyAbout()
{
    // All four flags are written each time, whichever box was clicked. A failed write is only
    // logged, and the signal is still emitted. Note the different orders: the XML call takes
    // Alt+Tab, Alt+F4, Shift+Tab, Win, while the signal takes Win, Shift+Tab, Alt+Tab, Alt+F4.
    const bool altTab = ui->checkBox_disableALT_TAB->isChecked();
    const bool altF4 = ui->checkBox_disableALT_F4->isChecked();
    const bool shiftTab = ui->checkBox_disableSHIFT_TAB->isChecked();
    const bool winKey = ui->checkBox_disableWindowsKey->isChecked();
    const QByteArray profile = QByteArray::number(m_profileIndex);
    if (!CVelkanXML_AddProFileFunctionInfo(m_profilePath, profile.constData(), flagText(altTab), flagText(altF4),
                                           flagText(shiftTab), flagText(winKey)))
        qDebug() << "Win-lock flags not stored in profile" << m_profileIndex;
    emit sigLockWinKeyAbout(winKey ? 1 : 0, shiftTab ? 1 : 0, altTab ? 1 : 0, altF4 ? 1 : 0);
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    saveLockWinKeyAbout();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveLockWinKeyAbout();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveLockWinKeyAbout();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveLockWinKeyAbout();
}

// --- sleep, gamepad, tools ------------------------------------------------------------------------------

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    // Only the field's editability follows the box. Nothing is emitted until Submit.
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    const int light = DPerformanceSettings::sleepNumber(ui->lineEdit_LightSleep->text());
    // Minutes become seconds: 30 gives 1800. The light time is passed on as entered, in seconds.
    const int keyboard = DPerformanceSettings::sleepNumber(ui->lineEdit_KeyboardSleep->text()) * 60;
    emit sigLightAndKeyboardSleepTime(light, keyboard, ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0);
}

void DPerformancePage::on_radioButton_GamePadDisable_clicked()
{
    emit sigSetCurrentGamePadModeIndex(0);
}

void DPerformancePage::on_radioButton_GamePadXbox360_clicked()
{
    emit sigSetCurrentGamePadModeIndex(1);
}

void DPerformancePage::on_radioButton_GamePadClassical_clicked()
{
    emit sigSetCurrentGamePadModeIndex(2);
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // An empty string means the properties opened. Any other text is shown as a message tip.
    const QString failure = DPerformanceSettings::openKeyboardProperties();
    if (!failure.isEmpty())
        emit sigSomeMessageTip_PerformancePage(failure);
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}
