#include "DSnapTapPage.h"

#include "CbNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DSnapTapPage::DSnapTapPage(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DSnapTapPage"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(1000, 600);

    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame_SnapTapBg"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    frame->setStyleSheet(QStringLiteral("#frame_SnapTapBg{background-color: rgb(34,34,58);"
                                        " border:1px solid rgb(255, 143, 31); border-radius:12px;}"
                                        "QLabel{color: rgb(255, 143, 31); font: 75 13pt;}"
                                        "QPushButton#pushButton_Save{color: rgb(255, 143, 31);"
                                        " border:2px solid rgb(52, 52, 86); border-radius:8px;}"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    auto *title = new QHBoxLayout;
    auto *close = new QPushButton(frame);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    close->setFixedSize(20, 20);
    close->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                                        "QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    title->addWidget(new QLabel(QObject::tr("QMRX"), frame));
    title->addStretch();
    title->addWidget(close);
    layout->addLayout(title);
    layout->addStretch();
    m_save = new QPushButton(QObject::tr("Save"), frame);
    m_save->setObjectName(QStringLiteral("pushButton_Save"));
    m_save->setMinimumSize(160, 36);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_save);
    layout->addLayout(bottom);
    m_notice = new CbNotice(this);
    connect(close, &QPushButton::clicked, this, &DSnapTapPage::onCloseClicked);
    connect(m_save, &QPushButton::clicked, this, &DSnapTapPage::onSaveClicked);
}

void DSnapTapPage::onSaveClicked()
{
    if (m_saving)
        return;
    m_saving = true;
    m_save->setEnabled(false);
    emit sigQmrxDataSaveToDevice();
}

void DSnapTapPage::showSaveToDeviceResult(int statusNum)
{
    m_saving = false;
    m_save->setEnabled(true);
    m_notice->showNotice(statusNum == 1 ? QObject::tr("Successfully saved QMRX configuration")
                                        : QObject::tr("Failed to save QMRX configuration, please try again"),
                         rect().center());
}

void DSnapTapPage::onCloseClicked()
{
    emit sigSnapTapPageClose();
    close();
}

void DSnapTapPage::reject() { onCloseClicked(); }

void DSnapTapPage::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }
