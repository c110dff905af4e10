/*
 * Binds a key to launching a program. The file dialog is a replaceable function shared by all
 * pages. A chosen existing file is checked against the value field's size, shown, and stored at
 * once, with no OK step. Loading shows the stored path only when the key's entry is of the launch
 * type.
 */
#include "DKeyWithAppPage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextEdit>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DKeyWithAppPage.h"

namespace {

QString runDialog(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Executables only (and folders to walk through).
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    // Cancelling, or accepting with nothing selected, yields an empty string, which the click
    // handler ignores.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

DKeyWithAppPage::FileDialog &dialogHook()
{
    // Function-local static holding the current dialog. It starts as the modal dialog, and
    // setFileDialog replaces it for every page.
    static DKeyWithAppPage::FileDialog d = runDialog;
    return d;
}

} // namespace

void DKeyWithAppPage::setFileDialog(FileDialog dialog)
{
    // An empty function restores the default, so the hook can always be called.
    dialogHook() = dialog ? std::move(dialog) : FileDialog(runDialog);
}

QString DKeyWithAppPage::defaultStartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    ui = setUpForm<Ui::DKeyWithAppPage>();
    updateLanguage();
}

void DKeyWithAppPage::updateLanguage()
{
    ui->label_10->setText(QObject::tr("Select App"));
    ui->textEdit_appPath->setPlaceholderText(QObject::tr("Please select the path where your app is located"));
    ui->pushButton_selectAppPath->setText(QObject::tr("Select application"));
}

void DKeyWithAppPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QFont f = pageFont(12);
    ui->label_10->setStyleSheet(QStringLiteral("QLabel{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->label_10->setFont(f);
    ui->pushButton_selectAppPath->setStyleSheet(pushButtonSheet(t));
    ui->pushButton_selectAppPath->setFont(f);
    ui->textEdit_appPath->setStyleSheet(editSheet(t, QStringLiteral("QTextEdit")));
}

QString DKeyWithAppPage::shownPath() const
{
    return ui->textEdit_appPath->toPlainText();
}

void DKeyWithAppPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    ui->textEdit_appPath->clear();
    keyOperateInfo info;
    // The field stays cleared when the key has no entry or one of another type.
    if (DKeyFunctionStore::read(m_target, &info)
        && DKeyFunctionStore::entryType(info) == KeyFunctionType::LaunchApplication)
        ui->textEdit_appPath->setPlainText(QString::fromUtf8(info.value));
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    const QString name = dialogHook()(this, QObject::tr("Select App"), defaultStartFolder());
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    const QByteArray utf8 = name.toUtf8();
    // A path whose UTF-8 does not fit with its terminator is reported as failure (type, 1) before
    // the shown or kept path changes.
    if (utf8.size() >= DKeyFunctionStore::kValueBytes) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::LaunchApplication, 1);
        return;
    }
    m_programPath = name;
    ui->textEdit_appPath->setPlainText(name);
    saveKeyFunction();
}

void DKeyWithAppPage::saveKeyFunction()
{
    // Checked again at save time, so a path that no longer names a file is neither stored nor
    // signalled.
    if (!QFileInfo(m_programPath).isFile())
        return;
    storeEntry(KeyFunctionType::LaunchApplication, 1, 1, m_programPath.toUtf8());
}
