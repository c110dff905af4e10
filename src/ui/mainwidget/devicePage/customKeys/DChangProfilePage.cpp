#include "DChangProfilePage.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName(QStringLiteral("DChangProfilePage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(462, 176);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(9);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addStretch(1);
    auto *f = new QFrame(this);
    f->setObjectName(QStringLiteral("frame_44"));
    auto *l = new QVBoxLayout(f);
    l->setSpacing(9);
    l->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(f);
    m_title->setObjectName(QStringLiteral("label_2"));
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    l->addWidget(m_title);
    auto *h = new QHBoxLayout;
    h->setContentsMargins(-1, 0, -1, 0);
    h->addStretch(1);
    m_list = new QComboBox(f);
    m_list->setObjectName(QStringLiteral("comboBox_Profile"));
    m_list->setMinimumSize(200, 26);
    h->addWidget(m_list);
    h->addStretch(1);
    l->addLayout(h);
    outer->addWidget(f);
    outer->addStretch(1);
    updateLanguage();
    connect(m_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DChangProfilePage::on_comboBox_Profile_currentIndexChanged);
}

void DChangProfilePage::updateLanguage()
{
    m_title->setText(QObject::tr("Assign Profile"));
}

void DChangProfilePage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    m_title->setStyleSheet(QStringLiteral("QLabel#label_2{ color: %1; }").arg(themeColorSet::css(t.TextDefaultColor)));
    m_title->setFont(pageFont(12));
    m_list->setStyleSheet(
        QStringLiteral("QComboBox{\tbackground-color: %1;\tpadding-left: 5px;\tborder: 1px solid %2;"
                       "\tfont: 75 10pt \"%3\";\tcolor: %4;\tborder-radius: 4px; }\n"
                       "QComboBox:hover{\tborder: 1px solid %5; }\n"
                       "QComboBox QAbstractItemView::item{\theight: 40px;\tpadding-left: 10px; }\n"
                       "QComboBox::down-arrow{\timage: url(:/images/publicIco/comboxDef.png);\twidth: 14px;"
                       "\theight: 14px; }\n"
                       "QComboBox::down-arrow:on{\timage: url(:/images/publicIco/comboxSel.png); }\n"
                       "QComboBox::drop-down{\twidth: 20px;\tbackground: transparent;\tmargin-right: 3px; }\n"
                       "QComboBox QAbstractItemView{\tselection-background-color: %5; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor), t.TextFont,
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor)));
}

void DChangProfilePage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_profileNames.clear();
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectProFileAllNodes(m_target.path.constData(), &nodes);
    for (const auto &n : nodes) {
        int number = 0;
        if (!DKeyFunctionStore::parseInt(QByteArray::fromStdString(n.first), &number))
            continue;
        const QString name = QString::fromUtf8(n.second.c_str());
        m_list->addItem(name, QString::number(number));
        if (!m_profileNames.contains(number))
            m_profileNames.insert(number, name);
    }
    m_list->setCurrentIndex(m_list->count() > 0 ? 0 : -1);
    keyOperateInfo info;
    int value = 0;
    if (DKeyFunctionStore::read(m_target, &info)
        && DKeyFunctionStore::entryType(info) == KeyFunctionType::SwitchProfile
        && DKeyFunctionStore::parseInt(info.value, &value) && m_profileNames.contains(value)) {
        const int i = m_list->findText(m_profileNames.value(value), Qt::MatchExactly);
        if (i >= 0)
            m_list->setCurrentIndex(i);
    }
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    saveKeyFunction();
}

void DChangProfilePage::saveKeyFunction()
{
    int number = 0;
    if (!DKeyFunctionStore::parseInt(m_list->currentData().toString().toLatin1(), &number))
        return;
    storeEntry(KeyFunctionType::SwitchProfile, 1, 1, QByteArray::number(number));
}
