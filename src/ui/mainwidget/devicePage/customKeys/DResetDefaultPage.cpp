#include "DResetDefaultPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "DPressSelector.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName(QStringLiteral("DResetDefaultPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(465, 179);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(3, 3, 3, 3);
    m_press = new DPressSelector(this);
    outer->addWidget(m_press);
    outer->addStretch(1);
    auto *f5 = new QFrame(this);
    f5->setObjectName(QStringLiteral("frame_5"));
    auto *l5 = new QVBoxLayout(f5);
    l5->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(f5);
    m_title->setObjectName(QStringLiteral("label_3"));
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    l5->addWidget(m_title);
    outer->addWidget(f5);
    auto *f12 = new QFrame(this);
    f12->setObjectName(QStringLiteral("frame_12"));
    auto *l12 = new QHBoxLayout(f12);
    l12->setContentsMargins(0, 0, 0, 0);
    m_keyChar = new QLabel(QStringLiteral("A"), f12);
    m_keyChar->setObjectName(QStringLiteral("label_KeyChar"));
    m_keyChar->setMinimumHeight(30);
    m_keyChar->setMaximumSize(180, 30);
    m_keyChar->setAlignment(Qt::AlignCenter);
    l12->addWidget(m_keyChar);
    outer->addWidget(f12);
    auto *f = new QFrame(this);
    f->setObjectName(QStringLiteral("frame"));
    auto *lf = new QHBoxLayout(f);
    lf->setSpacing(15);
    lf->setContentsMargins(0, 9, 0, 0);
    lf->addStretch(1);
    m_ok = new QPushButton(f);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setFixedSize(180, 30);
    m_cancel = new QPushButton(f);
    m_cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    m_cancel->setFixedSize(75, 30);
    lf->addWidget(m_ok);
    lf->addWidget(m_cancel);
    lf->addStretch(1);
    outer->addWidget(f);
    outer->addStretch(1);
    updateLanguage();
    m_cancel->hide();
    connect(m_press, &DPressSelector::sigModeClicked, this, &DResetDefaultPage::onCurIndexChanged_ModeSel);
    QMetaObject::connectSlotsByName(this);
}

void DResetDefaultPage::updateLanguage()
{
    m_title->setText(QObject::tr("Default"));
    m_ok->setText(QObject::tr("OK"));
    m_cancel->setText(QObject::tr("Cancel"));
    m_press->updateLanguage();
}

void DResetDefaultPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QFont f = pageFont(12);
    m_title->setStyleSheet(QStringLiteral(" QLabel{ color: %1; }\t").arg(themeColorSet::css(t.TextDefaultColor)));
    m_keyChar->setStyleSheet(QStringLiteral("QLabel{ color: %1; border: 3px solid %2; border-radius: 8px; }")
                                 .arg(themeColorSet::css(t.TextCheckedColor), themeColorSet::css(t.DeviceBorderColor)));
    m_ok->setStyleSheet(pushButtonSheet(t));
    m_title->setFont(f);
    m_keyChar->setFont(f);
    m_ok->setFont(f);
    m_press->updateThemeStyle(t);
}

void DResetDefaultPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    if (m_target.keyCode == -1)
        m_target.keyName = QStringLiteral("NULL");
    m_keyChar->setText(m_target.keyName);
    m_press->setVisible(DDataManager::instance()->isMagneticKeyboard() && m_selectorAllowed);
    m_press->select(DPressSelector::Light);
    onCurIndexChanged_ModeSel(DPressSelector::Light);
}

void DResetDefaultPage::clearCurrentKey()
{
    m_target.keyCode = -1;
    m_target.keyName = QStringLiteral("NULL");
    m_keyChar->setText(m_target.keyName);
}

void DResetDefaultPage::setPressSelectVisible(bool)
{
    m_press->hide();
    m_selectorAllowed = false;
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    const DKeyFunctionTarget t = DPressSelector::targetFor(selIndex);
    m_target.profile = t.profile;
    m_target.path = t.path;
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    if (m_target.keyCode == -1) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::Unknown, 0);
        return;
    }
    keyOperateInfo info;
    const bool had = DKeyFunctionStore::read(m_target, &info);
    int macro = 0;
    const bool wasMacro = had && DKeyFunctionStore::entryType(info) == KeyFunctionType::Macro
                          && DKeyFunctionStore::parseInt(info.value, &macro);
    // The entry goes first; the macro copy only once no key plays it any more,
    // so that a failed delete never leaves a key playing a missing copy.
    if (had && !DKeyFunctionStore::remove(m_target)) {
        emit sigCustomKeyInfoSaveFailed(KeyFunctionType::Unknown, 1);
        return;
    }
    if (wasMacro && DKeyFunctionStore::macroUseCount(m_target, macro) == 0)
        DKeyFunctionStore::deleteMacroCopy(m_target, macro);
    emit sigShoudUpdateKeyboard(m_target.keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
