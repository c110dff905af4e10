#include "DUpdateAppInfromDia.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DUpdateAppInfromDia::DUpdateAppInfromDia(QString newVersion, QWidget *parent)
    : QDialog(parent)
    , m_newVersion(std::move(newVersion))
{
    setObjectName(QStringLiteral("DUpdateAppInfromDia"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 250);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(m_newVersion, this));
    auto *close = new QPushButton(QObject::tr("Cancel"), this);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &DUpdateAppInfromDia::reject);
}

void DUpdateAppInfromDia::reject()
{
    emit sigUpdateAppInfromDiaClose();
    close();
}

void DUpdateAppInfromDia::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }
