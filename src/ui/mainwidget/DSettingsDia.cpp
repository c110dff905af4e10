/*
 * Implements the settings dialog: a frameless, self-deleting tool window with General, About and
 * optional Help pages, switched by an exclusive button group. Choices are written straight to the
 * user's VelkanConfig.ini through one QSettings object and passed on to the application by signals
 * (theme, full UI refresh, close, firmware check, app update). About texts come from a bundled
 * default INI, and every style sheet is rebuilt from the data manager's current theme colour set
 * by updateThemeStyle. Language and theme combo entries are matched by their displayed text, so
 * the name tables here and the combo contents must stay in step.
 */
#include "DSettingsDia.h"
#include "PopupSurface.h"
#include "ui_DSettingsDia.h"

#include "CbNotice.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "autostart/AutoStart.h"
#include "upgrade/DFirwareInfoShow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

namespace {

const char kDefaultIni[] = ":/images/configDir/VelkanDefaultConfig.ini";
const char kMakerLogo[] = ":/images/mainpage/appLogo.png";

// When set through setLanguageLoader it replaces the application's loader for every dialog, since
// it is a file-level global.
std::function<bool(int)> g_languageLoader;

// Returns whether the language at the stored index was loaded; with no hook and no application
// instance it reports false, and the language slot then skips retranslating.
bool loadLanguage(int index)
{
    if (g_languageLoader)
        return g_languageLoader(index);
    DAppllication *app = DAppllication::instance();
    return app && app->loadLanguage(index);
}

// Parses an "r,g,b" theme string into a colour with the given alpha: missing or non-numeric fields
// become 0 and each field is clamped, so "30, 40,300" gives (30, 40, 255).
QColor colourOf(const QString &text, int alpha)
{
    const QStringList f = text.split(QLatin1Char(','));
    auto field = [&f](int i) { return i < f.size() ? f.at(i).trimmed().toInt() : 0; };
    return QColor(qBound(0, field(0), 255), qBound(0, field(1), 255), qBound(0, field(2), 255), alpha);
}

} // namespace

// The constructor compares the data manager's app identity with this value to decide whether the
// Help page and the larger layout are used.
const char *const DSettingsDia::kHelpPageIdentity = "0_20SSS0ABCDEF_Help";
// Used only when the default INI has no CompanyLink/ComLink entry.
const char *const DSettingsDia::kDefaultCompanyLink = "https://www.velkan.example";

void DSettingsDia::setLanguageLoader(std::function<bool(int)> loader) { g_languageLoader = std::move(loader); }

// The dialog deletes itself when closed, so anything holding it must hold it weakly; the order
// below matters, because the notice must exist before updateThemeStyle and the combos must be
// filled before their saved choices are selected.
DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    // The form's inner frames are layout boxes; the Linux styles would draw them as panels.
    setStyleSheet(QStringLiteral("QStackedWidget QFrame, QFrame#frame_4{border:none;}"));

    // With the matching identity the dialog is 1000x650 and shows the Help button; otherwise it is
    // 700x500 with no Help button, so page id 2 is never clicked.
    DDataManager *dm = DDataManager::instance();
    if (dm->getAppIndexAndId() == QLatin1String(kHelpPageIdentity)) {
        ui->pushButton_Help->show();
        setFixedSize(1000, 650);
    } else {
        ui->pushButton_Help->hide();
        setFixedSize(700, 500);
    }

    setCodeTexts();

    ui->frame_15->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();
    if (!dm->isSupportAppOnLineUpgrade())
        ui->frame_20->hide();

    // Ids 0, 1 and 2 are the page numbers that onCurIndexChanged switches on.
    m_pageGroup = new QButtonGroup(this);
    m_pageGroup->addButton(ui->pushButton_General, 0);
    m_pageGroup->addButton(ui->pushButton_About, 1);
    m_pageGroup->addButton(ui->pushButton_Help, 2);
    m_pageGroup->setExclusive(true);
    connect(m_pageGroup, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    // The dialog owns this QSettings as a child; every slot below writes through it and syncs at
    // once.
    m_iniPath = dm->getUserConfigDirPath() + QStringLiteral("/VelkanConfig.ini");
    m_settings = new QSettings(m_iniPath, QSettings::IniFormat, this);

    ui->checkBox_AutoStart->setChecked(m_settings->value(QStringLiteral("AutoStart/isAutoStart"), false).toBool());
    ui->checkBox_Close->setChecked(m_settings->value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool());

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // The combos' auto-connected slots would fire while items are added and the saved choice is
    // selected, writing settings, loading a language and emitting theme signals during
    // construction; blocking avoids that until both are set.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);

    // Kept as members because languageEntryText and the language slot's lookup table must compare
    // against exactly the strings shown in the combo.
    m_korean = QString::fromUtf8("한국어");
    m_russian = QString::fromUtf8("Русский");
    m_spanish = QString::fromUtf8("Español");
    m_portuguese = QString::fromUtf8("Português");
    m_german = QString::fromUtf8("Deutsch");
    m_italian = QString::fromUtf8("Italiano");
    m_polish = QString::fromUtf8("Polski");
    m_french = QString::fromUtf8("Français");
    m_arabic = QString::fromUtf8("\u00A0عربي \u060C");
    m_ukrainian = QString::fromUtf8("Україна");
    m_czech = QString::fromUtf8("Čeština");
    m_turkish = QString::fromUtf8("Türkçe");
    ui->comboBox_Language->addItems({QString::fromUtf8("简体中文"), QStringLiteral("English"),
                                     QString::fromUtf8("繁體中文"), m_korean, m_russian, QString::fromUtf8("日本語"),
                                     m_spanish, m_portuguese, m_german, m_italian, m_polish, m_french, m_arabic,
                                     m_ukrainian, m_czech, m_turkish});
    fillThemeList();

    // With no saved value, -1 falls to languageEntryText's default, the first combo entry; an
    // entry text not found in the combo leaves the first item selected as well.
    m_languageIndex = m_settings->value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt();
    ui->comboBox_Language->setCurrentText(languageEntryText(m_languageIndex));

    // The saved theme index is turned back into a translated name by selectThemeEntry, not used as
    // a combo position, because the list holds only two or three entries.
    m_themeIndex = m_settings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    selectThemeEntry();

    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);

    ui->checkBox_UsingBgImage->setChecked(dm->isBgImageUsing());
    loadAboutInfo();
    // Clicking the company link opens m_companyLink; the href text itself is ignored.
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    // Lets eventFilter catch a left double-click on the logo frame.
    ui->frame_LogoSet->installEventFilter(this);
    updateThemeStyle();
}

DSettingsDia::~DSettingsDia() { delete ui; }

// Sets the texts that are assigned in code; the language slot calls it after retranslateUi, which
// would otherwise restore the form's own texts.
void DSettingsDia::setCodeTexts()
{
    ui->label_Title->setText(QObject::tr("Settings"));
    ui->pushButton_General->setText(QObject::tr("General"));
    ui->pushButton_About->setText(QObject::tr("About"));
    ui->label->setText(QObject::tr("Language"));
    ui->label_2->setText(QObject::tr("Theme"));
    ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    ui->label_3->setText(QObject::tr("Auto start"));
    ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(QObject::tr("Close startup to tray"));
    ui->label_4->setText(QObject::tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
    ui->label_5->setText(QObject::tr("Software upgrade"));
    ui->pushButton_SoftwareUpgrade->setText(QObject::tr("Software upgrade"));
}

// Rebuilding the list emits the theme combo's change signal, so callers outside the constructor
// block it first; "Other" appears only when a user theme config exists.
void DSettingsDia::fillThemeList()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"));
    ui->comboBox_Theme->addItem(tr("Light"));
    if (DDataManager::instance()->isUserThemeConfig())
        ui->comboBox_Theme->addItem(tr("Other"));
}

// Looks the theme up by translated name, not position: index 2, 3 or 4 when that name is absent
// (such as "Other" without a user theme) gives findText -1, and entry 0 is chosen.
void DSettingsDia::selectThemeEntry()
{
    QString text;
    switch (m_themeIndex) {
    case 1: text = tr("Light"); break;
    case 2: text = tr("Blue"); break;
    case 3: text = tr("Pink"); break;
    case 4: text = tr("Other"); break;
    default: text = tr("Dark"); break;
    }
    const int at = ui->comboBox_Theme->findText(text);
    ui->comboBox_Theme->setCurrentIndex(at >= 0 ? at : 0);
}

// Maps a stored language index to its combo text, the reverse of the table in the language slot;
// for example 7 gives m_arabic, and 1, -1 or any unknown index gives the Simplified Chinese entry.
QString DSettingsDia::languageEntryText(int index) const
{
    switch (index) {
    case 2: return QString::fromUtf8("繁體中文");
    case 3: return QStringLiteral("English");
    case 4: return QString::fromUtf8("日本語");
    case 5: return m_korean;
    case 6: return m_russian;
    case 7: return m_arabic;
    case 8: return m_spanish;
    case 9: return m_portuguese;
    case 10: return m_german;
    case 11: return m_italian;
    case 12: return m_polish;
    case 13: return m_french;
    case 14: return m_ukrainian;
    case 15: return m_czech;
    case 16: return m_turkish;
    default: return QString::fromUtf8("简体中文");
    }
}

// Called in the constructor and again each time the About page is opened, so the version and
// default-INI values are re-read on every visit.
void DSettingsDia::loadAboutInfo()
{
    QSettings defaults(QString::fromLatin1(kDefaultIni), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    DDataManager *dm = DDataManager::instance();
    ui->label_AppVersion->setText(dm->getAppVersion());
    const QString name = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    ui->label_AppName->setText(name);
    QString copyright = defaults.value(QStringLiteral("Copyright/CopyrightStr"), QStringLiteral("Copyright")).toString();
    copyright.replace(QLatin1Char('*'), QLatin1Char(','));
    ui->label_Copyright->setText(copyright);
    m_companyLink =
        defaults.value(QStringLiteral("CompanyLink/ComLink"), QString::fromLatin1(kDefaultCompanyLink)).toString();
    ui->label_Link->setVisible(defaults.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());
    m_companyName = name;
    // The link's text is built from the theme colour, which is why updateThemeStyle sets it again.
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(companyLinkHtml());
}

// Placeholders are filled in numeric order: %1 is the escaped company name (link text and href),
// %2 the theme's checked text colour, %3 the theme font in a leading empty span.
QString DSettingsDia::companyLinkHtml() const
{
    const themeColorSet colors = DDataManager::instance()->getThemeColorSet();
    return tr("<span style=\"font-family:%3; font-size:12pt; color:#ff6666;\"></span>"
              "<a href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration: underline; color:rgb(%2);\">%1"
              "</span></a>")
        .arg(m_companyName.toHtmlEscaped(), colors.TextCheckedColor, colors.TextFont);
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str);
    QDesktopServices::openUrl(QUrl(m_companyLink));
}

// Rebuilds the notice colours and every widget style sheet from the current theme colour set; run
// at construction and after each theme or background-image change, after the data manager has
// loaded the new colours.
void DSettingsDia::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    const themeColorSet c = dm->getThemeColorSet();
    const QFont font0 = dm->getFont(0);

    // The notice background is drawn at alpha 200 of 255 over the dialog, its text fully opaque.
    m_notice->setBackgroundColor(colourOf(c.AllBgColor, 200));
    m_notice->setTextColor(colourOf(c.TextCheckedColor, 255));
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);

    ui->frame_16->setStyleSheet(
        QStringLiteral("QFrame#frame_16{border:1px solid rgb(%1); background-color: rgb(%2); border-radius:12px;}")
            .arg(c.TextCheckedColor, c.SettingsBgColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "QLabel#label_Title{color: rgb(%3);}")
            .arg(c.SettingsTitleColorStart, c.SettingsBorderColor, c.TextCheckedColor));
    // The logo frame is the double-click target watched by eventFilter.
    ui->frame_LogoSet->setStyleSheet(QStringLiteral("QFrame{border-image: url(%1);}").arg(QLatin1String(kMakerLogo)));
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1);"
                                               " border-bottom-left-radius:12px; border-bottom-right-radius:12px;}")
                                    .arg(c.SettingsBgColor));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border:none; border-right:3px solid rgb(%1);}").arg(c.SettingsBorderColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{border: 0px solid rgb(20, 20, 20); background-color: rgb(%1); color: rgb(%4);"
                       " font: 75 11pt \"%6\";}"
                       "QPushButton:hover{background-color: rgb(%2);}"
                       "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3);}"
                       "QPushButton:!checked{color: rgb(%4); font: 75 11pt \"%6\";}"
                       "QPushButton:checked{color: rgb(%5); background-color: rgb(%3);}")
            .arg(c.SettingsControlDefaultColor, c.SettingsControlHoverBgColor, c.SettingsControlSelectedBgColor,
                 c.TextDefaultColor, c.TextCheckedColor, c.TextFont));
    ui->page_Settings->setStyleSheet(
        QStringLiteral("QLabel{color: rgb(%4); font: 75 10pt \"%5\";}"
                       "QComboBox{background-color: rgb(%1); padding-left:5px ; border:1px solid rgb(%2);"
                       " font: 75 10pt \"%5\"; color: rgb(%3); border-radius:4px;}"
                       "QComboBox:hover{border:1px solid rgb(%4);}"
                       "QComboBox QAbstractItemView::item{height:40px; left:10px;}"
                       "QComboBox::down-arrow{width:10px; height:10px;"
                       " border-image: url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png);"
                       " selection-background-color: rgb(255, 35, 76);}"
                       "QComboBox::drop-down{width:20px; padding-right:3px; background:transparent;"
                       " subcontrol-origin: padding; subcontrol-position: top right;}"
                       "QComboBox QAbstractItemView{outline:0px;}")
            .arg(c.SettingsControlDefaultColor, c.SettingsBorderColor, c.TextDefaultColor, c.TextCheckedColor,
                 c.TextFont));
    // One check-box sheet is shared by the frame_7 boxes and the background-image box so both
    // follow the same theme colours.
    const QString checkSheet =
        QStringLiteral("QCheckBox, QCheckBox:unchecked{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QCheckBox:checked{color: rgb(%2); font: 75 10pt \"%3\";}"
                       "QCheckBox::indicator{width:13px; height:13px;}"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(c.TextDefaultColor, c.TextCheckedColor, c.TextFont);
    ui->frame_7->setStyleSheet(checkSheet);
    ui->checkBox_UsingBgImage->setStyleSheet(checkSheet);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: rgb(%1); font: 75 16pt \"%2\";}").arg(c.TextCheckedColor, c.TextFont));
    ui->label_APP->setStyleSheet(
        QStringLiteral("QLabel#label_APP{color: rgb(%1); font: 75 12pt \"%2\";}").arg(c.TextCheckedColor, c.TextFont));
    ui->label_Copyright->setStyleSheet(
        QStringLiteral("QLabel#label_Copyright{color: rgb(%1); font: 75 10pt \"%2\";}").arg(c.TextCheckedColor, c.TextFont));
    ui->label_AppVersion->setStyleSheet(
        QStringLiteral("QLabel#label_AppVersion{color: rgb(%1);}").arg(c.TextCheckedColor));
    // A single sheet is applied to all seven action buttons; hover and pressed states use the
    // hover colour at alpha 0, so only the border and text colour change.
    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%4); font: 75 10pt \"%6\";}"
                       "QPushButton:hover{background-color: rgba(%3, 0); border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color: rgb(%5); background-color: rgba(%3, 0); border:2px solid rgb(%5);}")
            .arg(c.SettingsControlBorderColor, c.SettingsControlDefaultColor, c.SettingsControlHoverBgColor,
                 c.TextDefaultColor, c.TextCheckedColor, c.TextFont);
    for (QPushButton *b : {ui->pushButton_CheckAppUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_SoftwareUpgrade,
                           ui->pushButton_feedbock, ui->pushButton_support, ui->pushButton_feedbock02,
                           ui->pushButton_support02})
        b->setStyleSheet(buttonSheet);
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgb(%1);}").arg(c.DeviceLeftBgColor));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:4px; margin-top:3px; margin-bottom:3px;}"
                       "QScrollBar::handle:vertical{background:rgba(%2); min-height:20px; border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(%3);}"
                       "QScrollBar::add-line:vertical{height:0px; subcontrol-position:bottom;}"
                       "QScrollBar::sub-line:vertical{height:0px; subcontrol-position:top;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:rgb(%1);"
                       " border-radius:3px;}")
            .arg(c.AllScrollBgColor, c.AllScrollBarColorDef, c.AllScrollBarColorHover));

    QFont titleFont = font0;
    titleFont.setPointSize(12);
    ui->label_AppVersion->setFont(titleFont);
    ui->label_Title->setFont(titleFont);
    // Re-rendered here because companyLinkHtml takes its colour and font from the theme that has
    // just changed.
    ui->label_Link->setText(companyLinkHtml());
}

// Shows a short notice centred on the dialog.
void DSettingsDia::notify(const QString &text) { m_notice->showNotice(text, rect().center()); }

void DSettingsDia::showFirmwareCheckResult() { notify(QObject::tr("No upgradeable devices found")); }

// Result 0 means no newer version, 1 a network problem; any other value gets a generic message.
void DSettingsDia::showAppUpdateResult(int result)
{
    if (result == 0)
        notify(QObject::tr("No new software version found"));
    else if (result == 1)
        notify(QObject::tr("Network abnormality, please check"));
    else
        notify(QObject::tr("Unknow"));
}

// Takes the button group id; About refreshes its texts first, and any id other than 0 or 1 shows
// Help, with the Chinese image for language index 1 or 2 and the English one otherwise.
void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    } else if (selIndex == 1) {
        loadAboutInfo();
        ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
    } else {
        if (m_languageIndex == 1 || m_languageIndex == 2)
            ui->frame_Help->setStyleSheet(QStringLiteral("border-image: url(:/images/Help/Chinese.png);"));
        else
            ui->frame_Help->setStyleSheet(QStringLiteral("border-image: url(:/images/Help/English.png);"));
        ui->stackedWidget->setCurrentWidget(ui->page_Help);
    }
}

// Emits before closing because the dialog deletes itself on close, after which listeners can no
// longer reach it.
void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

// Escape and other reject paths go through the close button so the close signal is sent every
// time.
void DSettingsDia::reject() { on_pushButton_Close_clicked(); }

// Accepted as it is: QDialog would turn it into reject(), which is the close button.
void DSettingsDia::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }

// The INI value is saved first, then the system autostart entry is set or removed; success is
// reported only when both the entry change and the INI write went through.
void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool on = ui->checkBox_AutoStart->isChecked();
    m_settings->setValue(QStringLiteral("AutoStart/isAutoStart"), on);
    m_settings->sync();
    const QString app = QCoreApplication::applicationName();
    const bool written = on ? velkan::sys::setAutoStart(app, QCoreApplication::applicationFilePath())
                            : velkan::sys::removeAutoStart(app);
    // Say so when the session's autostart entry could not be changed.
    if (written && m_settings->status() == QSettings::NoError)
        notify(QObject::tr("Set config success"));
    else
        notify(QObject::tr("Set config failed"));
}

// The value is only stored here; reading it back when the window is closed happens outside this
// dialog.
void DSettingsDia::on_checkBox_Close_clicked()
{
    m_settings->setValue(QStringLiteral("CloseToTray/isCloseToTray"), ui->checkBox_Close->isChecked());
    m_settings->sync();
    notify(QObject::tr("Set config success"));
}

// Finds the first table entry whose name occurs in the selected text (1 when none does), saves it
// and then loads that language; if loading fails the index is still stored but the UI is not
// retranslated.
void DSettingsDia::on_comboBox_Language_currentIndexChanged(const QString &text)
{
    struct Entry
    {
        int index;
        QString name;
    };
    const Entry entries[] = {{1, QString::fromUtf8("简体中文")}, {2, QString::fromUtf8("繁體中文")},
                             {3, QStringLiteral("English")},    {4, QString::fromUtf8("日本語")},
                             {5, m_korean},   {6, m_russian},   {7, m_arabic},  {8, m_spanish},
                             {9, m_portuguese}, {10, m_german}, {11, m_italian}, {12, m_polish},
                             {13, m_french},  {14, m_ukrainian}, {15, m_czech}, {16, m_turkish}};
    int index = 1;
    for (const Entry &e : entries) {
        if (text.contains(e.name)) {
            index = e.index;
            break;
        }
    }
    m_settings->beginGroup(QStringLiteral("Language"));
    m_settings->setValue(QStringLiteral("selectLanguageIndex"), index);
    m_settings->endGroup();
    m_settings->sync();
    m_languageIndex = index;
    if (!loadLanguage(index))
        return;
    // Theme signals stay blocked while the theme list is rebuilt in the new language, so the
    // rebuild does not rewrite the saved theme; the old index is then reselected by name.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemeList();
    selectThemeEntry();
    setCodeTexts();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

// The index is taken from the position of the matching name in this fixed five-name list (0 when
// none matches), which keeps the saved number independent of the combo's shorter list.
void DSettingsDia::on_comboBox_Theme_currentIndexChanged(const QString &text)
{
    const QString names[] = {tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
    int index = 0;
    for (int i = 0; i < 5; ++i) {
        if (text.contains(names[i])) {
            index = i;
            break;
        }
    }
    m_settings->setValue(QStringLiteral("Theme/selectThemeIndex"), index);
    m_settings->sync();
    m_themeIndex = index;
    // Colours are loaded before updateThemeStyle reads them and before listeners are told of the
    // change.
    DDataManager::instance()->loadThemeColors(index);
    updateThemeStyle();
    emit sigChangAppTheme(index);
}

// The data manager's colours are reloaded for the current theme because they depend on whether the
// background image is used.
void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    m_settings->setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), on);
    m_settings->sync();
    DDataManager *dm = DDataManager::instance();
    dm->setBgImageUsing(on);
    dm->loadThemeColors(m_themeIndex);
    updateThemeStyle();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked() { emit sigFirmwareUpgradeCheck(); }

// This button and the software-upgrade button both send the same update request.
void DSettingsDia::on_pushButton_CheckAppUpdate_clicked() { emit sigUpdateApp(); }

void DSettingsDia::on_pushButton_SoftwareUpgrade_clicked() { emit sigUpdateApp(); }

// Only a left double-click on the logo is consumed; every other event passes on unchanged.
bool DSettingsDia::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showFirmwareInfoList();
        return true;
    }
    return false;
}

// Opens the firmware information list modally; it is a child of this dialog, so it is destroyed
// with it.
void DSettingsDia::showFirmwareInfoList()
{
    auto *list = new DFirwareInfoShow(this);
    list->exec();
}
