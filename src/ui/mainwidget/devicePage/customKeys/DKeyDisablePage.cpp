#include "DKeyDisablePage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName(QStringLiteral("DKeyDisablePage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(704, 215);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(9);
    outer->setContentsMargins(3, 3, 3, 3);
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
    m_keyChar = new QLabel(f12);
    m_keyChar->setObjectName(QStringLiteral("label_KeyChar"));
    m_keyChar->setFixedHeight(30);
    m_keyChar->setMaximumWidth(255);
    m_keyChar->setAlignment(Qt::AlignCenter);
    l12->addWidget(m_keyChar);
    outer->addWidget(f12);
    auto *f = new QFrame(this);
    f->setObjectName(QStringLiteral("frame"));
    auto *lf = new QHBoxLayout(f);
    lf->setSpacing(13);
    lf->setContentsMargins(0, -1, 2, 0);
    lf->addStretch(1);
    m_ok = new QPushButton(f);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setFixedSize(120, 30);
    m_cancel = new QPushButton(f);
    m_cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    m_cancel->setFixedSize(120, 30);
    lf->addWidget(m_ok);
    lf->addWidget(m_cancel);
    lf->addStretch(1);
    outer->addWidget(f);
    outer->addStretch(1);
    updateLanguage();
    QMetaObject::connectSlotsByName(this);
}

void DKeyDisablePage::updateLanguage()
{
    m_title->setText(QObject::tr("Disable"));
    m_ok->setText(QObject::tr("OK"));
    m_cancel->setText(QObject::tr("Cancel"));
    m_keyChar->setText(m_target.keyName);
}

void DKeyDisablePage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QFont f = pageFont(12);
    m_title->setStyleSheet(QStringLiteral("QLabel#label_3{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    m_keyChar->setStyleSheet(QStringLiteral("QLabel#label_KeyChar{ color: %1; border: 3px solid %2;"
                                            " border-radius: 8px; }")
                                 .arg(themeColorSet::css(t.TextCheckedColor), themeColorSet::css(t.DeviceBorderColor)));
    const QString buttons = pushButtonSheet(t);
    m_ok->setStyleSheet(buttons);
    m_cancel->setStyleSheet(buttons);
    for (QWidget *w : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_keyChar),
                       static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_cancel)})
        w->setFont(f);
}

void DKeyDisablePage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    m_keyChar->setText(m_target.keyName);
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    storeEntry(KeyFunctionType::Disable, 1, 1, QByteArrayLiteral("-1"));
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
