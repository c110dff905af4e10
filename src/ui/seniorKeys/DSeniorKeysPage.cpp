#include "DSeniorKeysPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DSeniorKeysPage"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(1200, 700);

    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame_SeniorBg"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    frame->setStyleSheet(QStringLiteral("#frame_SeniorBg{background-color: rgb(34,34,58);"
                                        " border:1px solid rgb(255, 143, 31); border-radius:12px;}"
                                        "QLabel{color: rgb(255, 143, 31); font: 75 13pt;}"));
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
    title->addWidget(new QLabel(QObject::tr("Senior Keys"), frame));
    title->addStretch();
    title->addWidget(close);
    layout->addLayout(title);
    layout->addStretch();
    connect(close, &QPushButton::clicked, this, &DSeniorKeysPage::onCloseClicked);
}

void DSeniorKeysPage::onCloseClicked()
{
    emit sigSeniorKeysPageClose();
    close();
}

void DSeniorKeysPage::reject() { onCloseClicked(); }

void DSeniorKeysPage::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }
