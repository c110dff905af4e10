#include "DFirwareInfoShow.h"

#include <QListWidget>
#include <QVBoxLayout>

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DFirwareInfoShow"));
    setWindowTitle(QObject::tr("Firmware Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(350, 370);
    m_list = new QListWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}
