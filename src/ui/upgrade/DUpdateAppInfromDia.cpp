/*
 * Runs the application update prompt: a frameless dialog that offers the new version, downloads it
 * on DAppUpdateDownloader's worker, then starts the external upgrade program and quits. Update Now
 * switches to the progress page, and after a short pause startDownload fills in the downloader's
 * parameters. The worker's result returns through a guarded connection to onDownloadFinished. That
 * either emits sigFtpFileDownloadOver, which leads to the install question, or shows the failure.
 * At most one question box is open at a time, tracked in m_question. The downloader is cancelled
 * and joined on close and is reset first in the destructor.
 */
#include "DUpdateAppInfromDia.h"
#include "PopupSurface.h"
#include "ui_DUpdateAppInfromDia.h"

#include "CbNotice.h"
#include "DAppUpdateCheck.h"
#include "DAppUpdateDownloader.h"
#include "DDataManager.h"
#include "trust/SignedDigestList.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

// An empty value means upgradeProgramPath uses the program beside the executable.
QString g_programOverride;
// When set, installNow calls it instead of QCoreApplication::quit after the upgrade program has
// started.
std::function<void()> g_quitHook;

} // namespace

DUpdateAppInfromDia::DUpdateAppInfromDia(QString newVersion, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateAppInfromDia)
    , m_downloader(std::make_unique<DAppUpdateDownloader>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing the dialog also deletes it, so nothing may refer to it after close(); the guarded
    // connection below depends on this.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(600, 250);

    m_toast = new CbNotice(this);
    m_toast->setFontPixelSize(16);
    // When the toast fades, a stored failure text is put into the cleared loading label; with no
    // failure nothing changes.
    connect(m_toast, &CbNotice::sigFinished, this, [this]() {
        if (!m_failure.isEmpty())
            ui->label_Loading->setText(m_failure);
    });

    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    // Every dialog starts on the question page with the bar at 0%.
    ui->stackedWidget->setCurrentWidget(ui->page_IntoUpdate);
    m_newVersion = std::move(newVersion);

    connect(this, SIGNAL(sigProgressNumUpgrade(int)), this, SLOT(onProgressNumUpgrade(int)));
    connect(this, SIGNAL(sigFtpFileDownloadOver()), this, SLOT(onFtpFileDownloadOver()));
    // Results come back queued from the worker; a closed dialog gets none (context object).
    connect(m_downloader.get(), &DAppUpdateDownloader::finished, this, [guard = QPointer<DUpdateAppInfromDia>(this)](int result) {
        if (guard)
            guard->onDownloadFinished(result);
    });

    // The dialog owns the indicator animation; showFailure stops it.
    m_indicator = new QMovie(QStringLiteral(":/images/ftpDownLoadRuning.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_indicator);
    m_indicator->start();

    ui->label_Title->setText(QObject::tr("Software upgrade"));
    ui->label->setText(QObject::tr("Found a new version of APP, Will it be updated?"));
    ui->pushButton_UpdateNow->setText(QObject::tr("Update Now"));
    ui->label_3->setText(QObject::tr("Download progress:"));
    ui->checkBox_SkipCurrentVersion->setText(QObject::tr("Skip current version"));

    applyTheme();
}

DUpdateAppInfromDia::~DUpdateAppInfromDia()
{
    // The worker goes first: it is stopped and joined before any member it could reach.
    m_downloader.reset();
    delete ui;
}

void DUpdateAppInfromDia::applyTheme()
{
    DDataManager *dm = DDataManager::instance();
    const themeColorSet colors = dm->getThemeColorSet();
    // An alpha of 200 out of 255 makes the toast background partly see-through.
    m_toast->setBackgroundColor(themeColorSet::colour(colors.AllBgColor, 200));
    m_toast->setTextColor(themeColorSet::colour(colors.TextCheckedColor));
    QFont toastFont(colors.TextFont);
    toastFont.setPixelSize(14);
    m_toast->setTextFont(toastFont);

    // Theme colour fields are placed inside rgb(...), so each must be component text such as "50,
    // 50, 50".
    ui->frame_5->setStyleSheet(
        QStringLiteral("#frame_5{border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px;}")
            .arg(colors.TextCheckedColor, colors.SettingsBgColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2);"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "QLabel#label_Title{color: rgb(%3);}")
            .arg(colors.SettingsTitleColorStart, colors.SettingsBorderColor, colors.TextCheckedColor));
    ui->frame_LogoSet->setStyleSheet(QStringLiteral("border-image: url(:/images/logo.png);"));
    ui->frame_Bottom->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);}").arg(colors.TextCheckedColor));
    ui->label->setStyleSheet(QStringLiteral("color: rgb(%1);").arg(colors.TextDefaultColor));
    // %5 goes into rgba(%5, 0), so hover and press make the background fully transparent; %6 is
    // used three times.
    ui->pushButton_UpdateNow->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font-weight: 75; font-size: 10pt; font-family: \"%4\";}"
                       "QPushButton:hover{background-color: rgba(%5, 0); border: 2px solid rgb(%6);}"
                       "QPushButton:pressed{color: rgb(%6); background-color: rgba(%5, 0); border: 2px solid rgb(%6);}")
            .arg(colors.SettingsControlBorderColor, colors.SettingsControlDefaultColor, colors.TextDefaultColor,
                 colors.TextFont, colors.SettingsControlHoverBgColor, colors.TextCheckedColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("#frame_4{border: none; border-top: 1px solid rgb(%1);}").arg(colors.SettingsBorderColor));
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color: rgb(%1); border-radius: 6px;}"
                       "QProgressBar::chunk{background-color: rgb(%2); border-radius: 6px;}")
            .arg(colors.UpgradeProgressBarTopColor, colors.UpgradeProgressBarBottomColor));
    // %1 and %2 colour the unchecked and checked text, and %3 is the font family.
    ui->checkBox_SkipCurrentVersion->setStyleSheet(
        QStringLiteral("QCheckBox{color: rgb(%1); font-weight: 75; font-size: 10pt; font-family: \"%3\";}"
                       "QCheckBox:unchecked{color: rgb(%1);}QCheckBox:checked{color: rgb(%2);}"
                       "QCheckBox::indicator{width: 13px; height: 13px;}"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(colors.TextDefaultColor, colors.TextCheckedColor, colors.TextFont));

    // Fonts are set on the labels directly, after the style sheets above: 14 pt for the body
    // labels and 12 pt for the title.
    QFont normal = dm->getFont(1);
    normal.setPointSize(14);
    for (QLabel *label : {ui->label, ui->label_3, ui->label_ProgressNum, ui->label_OldVer, ui->label_NewVer,
                          ui->label_OldVer_2, ui->label_NewVer_2, ui->label_Loading})
        label->setFont(normal);
    QFont bold = dm->getFont(0);
    bold.setPointSize(12);
    ui->label_Title->setFont(bold);
}

QString DUpdateAppInfromDia::upgradeProgramPath()
{
    // An override takes precedence; otherwise the program is looked for next to the running
    // executable.
    if (!g_programOverride.isEmpty())
        return g_programOverride;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/UpgradeAppTool");
}

void DUpdateAppInfromDia::setUpgradeProgramOverride(const QString &path) { g_programOverride = path; }

void DUpdateAppInfromDia::setQuitHook(std::function<void()> hook) { g_quitHook = std::move(hook); }

QString DUpdateAppInfromDia::localUpdateFolder(const QString &version)
{
    // The download folder joined with the downloader's base name for the version; installNow
    // passes this as the upgrade program's first argument.
    return QStringLiteral("%1/%2").arg(DDataManager::instance()->getDownloadDirPath(),
                                       DAppUpdateDownloader::baseName(version));
}

QMessageBox *DUpdateAppInfromDia::openQuestion() const { return m_question; }

void DUpdateAppInfromDia::showToast(const QString &text)
{
    // The notice is centred on the dialog's own rectangle.
    m_toast->showNotice(text, rect().center());
}

void DUpdateAppInfromDia::onProgressNumUpgrade(int updateUpgradeProgressNum)
{
    ui->progressBar->setValue(updateUpgradeProgressNum);
    // repaint() draws the bar at once instead of waiting for the next paint event.
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QString::number(updateUpgradeProgressNum) + QStringLiteral("%"));
}

void DUpdateAppInfromDia::on_pushButton_Close_clicked()
{
    // Listeners hear of the close first; close() then schedules the dialog's deletion.
    emit sigUpdateAppInfromDiaClose();
    close();
}

void DUpdateAppInfromDia::closeEvent(QCloseEvent *event)
{
    // A running download stops before the dialog goes; it never outlives it.
    m_downloader->cancelAndJoin();
    QDialog::closeEvent(event);
}

void DUpdateAppInfromDia::on_checkBox_SkipCurrentVersion_clicked()
{
    // Unchecking the box, or clicking while a question is already open, does nothing; only
    // checking the box asks the question.
    if (!ui->checkBox_SkipCurrentVersion->isChecked() || m_question)
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Tip"),
                                QObject::tr("Choose to skip the current version, and there will be no update prompts "
                                            "for the current version"),
                                QMessageBox::NoButton, this);
    // The box deletes itself when closed; the finished handler clears m_question so it no longer
    // points at it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->addButton(QObject::tr("Yes"), QMessageBox::YesRole);
    box->addButton(QObject::tr("No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    // Stored so that a second click, or the install question, does not open another box while this
    // one is unanswered.
    m_question = box;
    // Answered through a signal, not a nested event loop.
    connect(box, &QMessageBox::finished, this, [this, box, yes]() {
        // Any answer other than Yes, including closing the box, counts as No and unchecks the box
        // again.
        const bool accepted = box->clickedButton() == yes;
        m_question = nullptr;
        if (!accepted) {
            ui->checkBox_SkipCurrentVersion->setChecked(false);
            return;
        }
        qDebug().noquote() << "SkipAppVersion Ver:" << m_newVersion;
        // Skipping writes the version under SkipAppVersion/Version in the user's VelkanConfig.ini,
        // syncs it at once, then closes the dialog.
        QSettings user(DDataManager::instance()->getUserConfigDirPath() + QStringLiteral("/VelkanConfig.ini"),
                       QSettings::IniFormat);
        user.setValue(QStringLiteral("SkipAppVersion/Version"), m_newVersion);
        user.sync();
        emit sigUpdateAppInfromDiaClose();
        close();
    });
    box->open();
}

void DUpdateAppInfromDia::on_pushButton_UpdateNow_clicked()
{
    // A second click is ignored once a download has started; nothing in this file resets the flag.
    if (m_downloadStarted)
        return;
    m_downloadStarted = true;
    qDebug().noquote() << "APP Online upgrade Mode 1 [Into ...]";
    ui->stackedWidget->setCurrentWidget(ui->page_DownloadFileProgress);
    m_lastPercentage = 0;
    ui->label_OldVer_2->setText(DDataManager::instance()->getAppVersion());
    ui->label_NewVer_2->setText(m_newVersion);
    // The pause lets the page paint; a timer, so that nothing runs under a nested loop.
    m_waitTimer.start();
    // If the dialog is closed during the kStartPauseMs pause, startDownload returns early because
    // the dialog is no longer visible.
    QTimer::singleShot(kStartPauseMs, this, &DUpdateAppInfromDia::startDownload);
}

void DUpdateAppInfromDia::startDownload()
{
    // Closed during the pause: the dialog is on its way out, start nothing.
    if (!isVisible())
        return;
    DDataManager *dm = DDataManager::instance();
    DAppUpdateDownloader::Params params;
    params.version = m_newVersion;
    params.runningVersion = dm->getAppVersion();
    params.buildCode = dm->getAppIndexAndId();
    params.downloadDir = dm->getDownloadDirPath();
    params.account = dm->getFtpAccountInfo();
    // The online path is used only when the build supports online upgrade and a connection is
    // present.
    params.online = dm->isSupportAppOnLineUpgrade() && dm->isInternetConnected();
    params.publicKeyPath = SignedDigestList::defaultPublicKeyPath();
    m_downloader->start(params);
}

void DUpdateAppInfromDia::onDownloadFinished(int result)
{
    m_downloader->cancelAndJoin(); // the thread has ended: this only joins it
    switch (result) {
    case DAppUpdateDownloader::Ok:
        emit sigFtpFileDownloadOver();
        break;
    case DAppUpdateDownloader::ConnectFailed:
        showFailure(QObject::tr("Failed to connect to server"));
        break;
    case DAppUpdateDownloader::DownloadFailed:
        showFailure(QObject::tr("Failed to download the new version of the app"));
        break;
    // Any other result leaves the dialog as it is.
    default:
        break;
    }
}

void DUpdateAppInfromDia::showFailure(const QString &text)
{
    // Nothing runs any more: the turning indicator goes at once, and the reason
    // takes its place when the toast saying it has faded (both are centred).
    m_indicator->stop();
    // m_failure stays set, so the toast's finished handler puts this text back after any later
    // toast as well.
    m_failure = text;
    ui->label_Loading->clear(); // and with it the movie
    // Word wrap lets a long failure text fit the label once the toast's handler sets it.
    ui->label_Loading->setWordWrap(true);
    showToast(text);
}

void DUpdateAppInfromDia::onFtpFileDownloadOver()
{
    ui->stackedWidget->setCurrentWidget(ui->page_DownloadOver);
    // If the skip question is still open, only the page changes and no install question is asked.
    if (m_question)
        return;
    auto *box = new QMessageBox(QMessageBox::Question, QObject::tr("Tip"),
                                QObject::tr("The new version has been downloaded, Do you want to install it now?"),
                                QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->addButton(QObject::tr("Yes"), QMessageBox::YesRole);
    box->addButton(QObject::tr("No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    m_question = box;
    connect(box, &QMessageBox::finished, this, [this, box, yes]() {
        const bool accepted = box->clickedButton() == yes;
        m_question = nullptr;
        // Declining closes the dialog without installing.
        if (!accepted) {
            emit sigUpdateAppInfromDiaClose();
            close();
            return;
        }
        installNow();
    });
    box->open();
}

void DUpdateAppInfromDia::installNow()
{
    DDataManager *dm = DDataManager::instance();
    qDebug().noquote() << "App upgrade Runing -> Start ...";
    const QString program = upgradeProgramPath();
    const QString appDir = QCoreApplication::applicationDirPath();
    // The arguments, in order: the update folder, the application folder, the executable's file
    // name (the last part of its path) and the new version.
    const QStringList arguments{localUpdateFolder(m_newVersion), appDir,
                                QCoreApplication::applicationFilePath().split(QLatin1Char('/')).last(), m_newVersion};
    qDebug().noquote() << "App upgrade Runing -> AppVersion ( From " << dm->getAppVersion() << " To " << m_newVersion
                       << " )";
    qDebug().noquote() << "App upgrade Runing -> exeRuningDirPath:" << appDir;
    // The upgrade program refuses a version not newer than this one.
    QProcess upgrade;
    upgrade.setProgram(program);
    upgrade.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELKAN_RUNNING_VERSION"), dm->getAppVersion());
    upgrade.setProcessEnvironment(environment);
    // startDetached lets the upgrade program keep running after this application quits.
    if (!upgrade.startDetached()) {
        // Said, not swallowed: the application keeps running and the user knows why.
        qDebug().noquote() << "App upgrade Runing -> Failed to start" << program;
        // A failed start leaves the dialog open on the downloaded page and the application
        // running.
        showToast(QObject::tr("Failed to start the upgrade program"));
        return;
    }
    qDebug().noquote() << "App upgrade Runing -> End [Runing->UpgradeAppTool.exe]...";
    // Listeners are told and the dialog is closed before the application is asked to quit.
    emit sigUpdateAppInfromDiaClose();
    close();
    if (g_quitHook)
        g_quitHook();
    else
        QCoreApplication::quit();
}
