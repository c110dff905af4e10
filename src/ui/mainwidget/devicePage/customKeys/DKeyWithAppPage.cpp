#include "DKeyWithAppPage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

namespace {

QString runDialog(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Executables only (and folders to walk through).
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

DKeyWithAppPage::FileDialog &dialogHook()
{
    static DKeyWithAppPage::FileDialog d = runDialog;
    return d;
}

} // namespace

void DKeyWithAppPage::setFileDialog(FileDialog dialog)
{
    dialogHook() = dialog ? std::move(dialog) : FileDialog(runDialog);
}

QString DKeyWithAppPage::defaultStartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName(QStringLiteral("DKeyWithAppPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(656, 175);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(9);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addStretch(1);
    auto *f12 = new QFrame(this);
    f12->setObjectName(QStringLiteral("frame_12"));
    auto *l = new QVBoxLayout(f12);
    l->setSpacing(6);
    l->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(f12);
    m_title->setObjectName(QStringLiteral("label_10"));
    m_path = new QTextEdit(f12);
    m_path->setObjectName(QStringLiteral("textEdit_appPath"));
    m_path->setReadOnly(true);
    l->addWidget(m_title);
    l->addWidget(m_path);
    auto *f = new QFrame(f12);
    f->setObjectName(QStringLiteral("frame"));
    auto *lf = new QHBoxLayout(f);
    lf->setContentsMargins(-1, 3, -1, 0);
    lf->addStretch(1);
    m_select = new QPushButton(f);
    m_select->setObjectName(QStringLiteral("pushButton_selectAppPath"));
    m_select->setMinimumSize(250, 30);
    lf->addWidget(m_select);
    lf->addStretch(1);
    l->addWidget(f);
    outer->addWidget(f12);
    outer->addStretch(1);
    updateLanguage();
    QMetaObject::connectSlotsByName(this);
}

void DKeyWithAppPage::updateLanguage()
{
    m_title->setText(QObject::tr("Select App"));
    m_path->setPlaceholderText(QObject::tr("Please select the path where your app is located"));
    m_select->setText(QObject::tr("Select application"));
}

void DKeyWithAppPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QFont f = pageFont(12);
    m_title->setStyleSheet(QStringLiteral("QLabel{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    m_title->setFont(f);
    m_select->setStyleSheet(pushButtonSheet(t));
    m_select->setFont(f);
    m_path->setStyleSheet(editSheet(t, QStringLiteral("QTextEdit")));
}

QString DKeyWithAppPage::shownPath() const
{
    return m_path->toPlainText();
}

void DKeyWithAppPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    m_path->clear();
    keyOperateInfo info;
    if (DKeyFunctionStore::read(m_target, &info)
        && DKeyFunctionStore::entryType(info) == KeyFunctionType::LaunchApplication)
        m_path->setPlainText(QString::fromUtf8(info.value));
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    const QString name = dialogHook()(this, QObject::tr("Select App"), defaultStartFolder());
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() >= DKeyFunctionStore::kValueBytes) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::LaunchApplication, 1);
        return;
    }
    m_programPath = name;
    m_path->setPlainText(name);
    saveKeyFunction();
}

void DKeyWithAppPage::saveKeyFunction()
{
    if (!QFileInfo(m_programPath).isFile())
        return;
    storeEntry(KeyFunctionType::LaunchApplication, 1, 1, m_programPath.toUtf8());
}
