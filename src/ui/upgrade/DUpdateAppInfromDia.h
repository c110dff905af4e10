#pragma once
// The application-update dialog: offers a new version, skips it for good, or
// downloads it (on a worker the dialog owns but never shares its widgets with),
// checks it against the signed digest list and hands it to the upgrade program.
// Frameless 600 x 250, deleted when closed; closing stops and joins a running
// download first.
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class DUpdateAppInfromDia;
}

class CbNotice;
class DAppUpdateDownloader;
class QMessageBox;
class QMovie;

class DUpdateAppInfromDia : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kStartPauseMs = 300;

    DUpdateAppInfromDia(QString newVersion, QWidget *parent = nullptr);
    ~DUpdateAppInfromDia() override;

    QString newVersion() const { return m_newVersion; }
    Ui::DUpdateAppInfromDia *form() const { return ui; }
    CbNotice *toast() const { return m_toast; }
    QMovie *indicator() const { return m_indicator; }
    DAppUpdateDownloader *downloader() const { return m_downloader.get(); }
    // The install or skip question while it is open.
    QMessageBox *openQuestion() const;

    // "<application folder>/UpgradeAppTool" unless replaced (tests).
    static QString upgradeProgramPath();
    static void setUpgradeProgramOverride(const QString &path);
    // What "Yes" does once the upgrade program runs; quits the event loop unless replaced (tests).
    static void setQuitHook(std::function<void()> hook);
    // The local update folder of a version.
    static QString localUpdateFolder(const QString &version);

signals:
    void sigUpdateAppInfromDiaClose();
    void sigProgressNumUpgrade(int downloadProgressNum);
    void sigFtpFileDownloadOver();

private slots:
    void onProgressNumUpgrade(int updateUpgradeProgressNum);
    void on_pushButton_Close_clicked();
    void on_checkBox_SkipCurrentVersion_clicked();
    void on_pushButton_UpdateNow_clicked();
    void onFtpFileDownloadOver();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();
    void startDownload();
    void onDownloadFinished(int result);
    void showToast(const QString &text);
    // A download that failed: the indicator stops and the reason takes its place.
    void showFailure(const QString &text);
    void installNow();

    Ui::DUpdateAppInfromDia *ui;
    CbNotice *m_toast = nullptr;
    QString m_newVersion;
    int m_lastPercentage = 0;
    QMovie *m_indicator = nullptr;
    QElapsedTimer m_waitTimer;
    std::unique_ptr<DAppUpdateDownloader> m_downloader;
    QMessageBox *m_question = nullptr;
    bool m_downloadStarted = false;
    QString m_failure; // why the download failed, shown in the indicator's place
};
