#pragma once
// The settings dialog: display language, colour theme and background, auto
// start and close to tray, the upgrade checks, the About and Help pages. It
// writes the user INI and tells the main window through its signals; it
// deletes itself when it closes.
#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class DSettingsDia;
}

class CbNotice;
class QButtonGroup;
class QSettings;

class DSettingsDia : public QDialog
{
    Q_OBJECT

public:
    // Build identity that shows the Help page (a constant of this build).
    static const char *const kHelpPageIdentity;
    // The maker's address when the default INI names none.
    static const char *const kDefaultCompanyLink;

    explicit DSettingsDia(QWidget *parent);
    ~DSettingsDia() override;

    void showFirmwareCheckResult();
    void showAppUpdateResult(int result);
    void loadAboutInfo();
    void updateThemeStyle();
    void showFirmwareInfoList();

    // Loads a language by its index; defaults to the application object's loader.
    // Tests replace it.
    static void setLanguageLoader(std::function<bool(int)> loader);

    Ui::DSettingsDia *form() const { return ui; }
    CbNotice *notice() const { return m_notice; }
    int themeIndex() const { return m_themeIndex; }
    int languageIndex() const { return m_languageIndex; }
    QString companyLink() const { return m_companyLink; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Close_clicked();
    void on_comboBox_Language_currentIndexChanged(const QString &text);
    void on_comboBox_Theme_currentIndexChanged(const QString &text);
    void on_pushButton_UpgradeCheck_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckAppUpdate_clicked();
    void on_pushButton_SoftwareUpgrade_clicked();

private:
    void setCodeTexts();
    void fillThemeList();
    void selectThemeEntry();
    QString languageEntryText(int index) const;
    QString companyLinkHtml() const;
    void notify(const QString &text);

    Ui::DSettingsDia *ui;
    CbNotice *m_notice = nullptr;
    QString m_korean, m_russian, m_spanish, m_portuguese, m_german, m_italian, m_polish, m_french, m_arabic,
        m_ukrainian, m_czech, m_turkish;
    QString m_companyLink;
    QString m_companyName;
    QString m_iniPath;
    QSettings *m_settings = nullptr;
    int m_themeIndex = 0;
    int m_languageIndex = 1;
    QButtonGroup *m_pageGroup = nullptr;
};
