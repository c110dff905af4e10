#include "DMacroPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DMacroPage"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(1200, 700);

    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame_MacroBg"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    frame->setStyleSheet(QStringLiteral("#frame_MacroBg{background-color: rgb(34,34,58);"
                                        " border:1px solid rgb(255, 143, 31); border-radius:12px;}"
                                        "QLabel{color: rgb(255, 143, 31); font: 75 13pt;}"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    auto *title = new QHBoxLayout;
    auto *label = new QLabel(QObject::tr("Macro"), frame);
    auto *close = new QPushButton(frame);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    close->setFixedSize(20, 20);
    close->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                                        "QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    title->addWidget(label);
    title->addStretch();
    title->addWidget(close);
    layout->addLayout(title);
    layout->addStretch();
    connect(close, &QPushButton::clicked, this, &DMacroPage::onCloseClicked);
}

void DMacroPage::setXmlMacroPath(const char *path)
{
    if (!path) {
        m_xmlMacroPath[0] = '\0';
        return;
    }
    const size_t n = strnlen(path, sizeof m_xmlMacroPath - 1);
    std::memcpy(m_xmlMacroPath, path, n);
    m_xmlMacroPath[n] = '\0';
}

void DMacroPage::onCloseClicked()
{
    emit sigMacroPageClose();
    close();
}

void DMacroPage::reject() { onCloseClicked(); }

void DMacroPage::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }
