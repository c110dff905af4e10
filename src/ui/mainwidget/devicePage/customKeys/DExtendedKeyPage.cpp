/*
 * Shows, read-only, the selected key's stored value when its stored type lies in the page's
 * inclusive range, under a translated title. Loading clears the value before reading, so only a
 * matching entry is ever shown.
 */
#include "DExtendedKeyPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "DDataManager.h"

DExtendedKeyPage::DExtendedKeyPage(const char *objectName, const char *title, int firstType,
                                   int lastType, QWidget *parent)
    : DKeyFunctionPage(parent)
    , m_titleText(title)
    , m_firstType(firstType)
    , m_lastType(lastType)
{
    setObjectName(QString::fromLatin1(objectName));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(3, 3, 3, 3);
    l->addStretch(1);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("label_Value"));
    m_value->setAlignment(Qt::AlignCenter);
    l->addWidget(m_title);
    l->addWidget(m_value);
    l->addStretch(1);
    updateLanguage();
}

void DExtendedKeyPage::updateLanguage()
{
    // m_titleText stays untranslated, so each language switch translates it again in the "QObject"
    // context.
    m_title->setText(QCoreApplication::translate("QObject", m_titleText));
}

void DExtendedKeyPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); }").arg(t.TextDefaultColor));
    m_title->setFont(pageFont(12));
}

void DExtendedKeyPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    // Cleared before the read so that a key with no entry, or with another page's type, shows ""
    // rather than the previous key's value.
    m_value->clear();
    keyOperateInfo info;
    if (!DKeyFunctionStore::read(m_target, &info))
        return;
    const int type = DKeyFunctionStore::entryType(info);
    // Both ends are inclusive: a page built with 20 and 22 shows types 20, 21 and 22.
    if (type >= m_firstType && type <= m_lastType)
        m_value->setText(QString::fromUtf8(info.value));
}

QString DExtendedKeyPage::shownValue() const
{
    return m_value->text();
}
