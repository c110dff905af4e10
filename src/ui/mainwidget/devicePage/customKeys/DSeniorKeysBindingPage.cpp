/*
 * Advanced-key binding page. Loading reads every advanced key from the advanced-key file into an
 * id-to-name map. It rebuilds the combo box only when that map has changed, then selects the item
 * for the id stored on the key. m_selectedId follows the user's picks. OK stores it as a SeniorKey
 * entry, and does nothing while no advanced key is listed.
 */
#include "DSeniorKeysBindingPage.h"

#include <algorithm>
#include <iterator>
#include <list>

#include "DDataManager.h"
#include "DKeyFunctionType.h"
#include "ui_DSeniorKeysBindingPage.h"

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget *parent)
    : DKeyFunctionPage(parent)
    , ui(new Ui::DSeniorKeysBindingPage)
{
    ui->setupUi(this);
    ui->label_2->setText(QObject::tr("Senior Keys"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    connect(ui->comboBox_SeniorKeys, QOverload<int>::of(&QComboBox::activated), this,
            &DSeniorKeysBindingPage::onComboxActivated);
}

DSeniorKeysBindingPage::~DSeniorKeysBindingPage()
{
    delete ui;
}

void DSeniorKeysBindingPage::updateLanguage()
{
    ui->retranslateUi(this);
    ui->label_2->setText(QObject::tr("Senior Keys"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
}

void DSeniorKeysBindingPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    ui->label_2->setStyleSheet(QStringLiteral("QLabel{\tcolor: %1;\tfont: 75 12pt \"%2\"; }")
                                   .arg(themeColorSet::css(t.TextDefaultColor), t.TextFont));
    ui->comboBox_SeniorKeys->setStyleSheet(
        QStringLiteral(
            "QComboBox{\tbackground-color: %1;\tpadding-left: 5px;\tborder: 1px solid %2;\tcolor: %3;"
            "\tfont: 75 10pt \"%4\";\tborder-radius: 4px; }\n"
            "QComboBox:hover{\tborder: 1px solid %5; }\n"
            "QComboBox QAbstractItemView{\toutline: 0px; }\n"
            "QComboBox QAbstractItemView::item{\theight: 40px;\tpadding-left: 10px; }\n"
            "QComboBox QAbstractItemView::item:selected{\tbackground-color: rgb(255, 35, 76); }\n"
            "QComboBox::down-arrow{\twidth: 14px;\theight: 14px;\timage: url(:/images/publicIco/comboxDef.png); }\n"
            "QComboBox::down-arrow:hover{\timage: url(:/images/publicIco/comboxDef.png); }\n"
            "QComboBox::down-arrow:on{\timage: url(:/images/publicIco/comboxSel.png); }\n"
            "QComboBox::drop-down{\twidth: 20px;\tright: 3px;\tborder: none;\tbackground: transparent;"
            "\tsubcontrol-origin: padding;\tsubcontrol-position: top right; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor),
                 themeColorSet::css(t.TextDefaultColor), t.TextFont, themeColorSet::css(t.TextCheckedColor)));
    ui->pushButton_OK->setStyleSheet(pushButtonSheet(t, 3));
    ui->pushButton_OK->setFont(pageFont(12));
}

void DSeniorKeysBindingPage::takeCurrentItem()
{
    // With no items the id is 0. Otherwise it is the current item's data, which holds the id as
    // text.
    m_selectedId = ui->comboBox_SeniorKeys->count() > 0 ? ui->comboBox_SeniorKeys->currentData().toInt() : 0;
}

void DSeniorKeysBindingPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    char buf[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlSeniorKeyPath(buf);
    m_seniorKeyPath = QByteArray(buf);

    QComboBox *list = ui->comboBox_SeniorKeys;
    const QSignalBlocker block(list);
    QMap<int, QString> names;
    std::list<seniorKeyInfo> keys;
    // A missing or unreadable file leaves the list empty; OK then does nothing.
    if (!m_seniorKeyPath.isEmpty() && CVelkanXML_SeniorKey_SelectAllInfoItem(m_seniorKeyPath.constData(), &keys)) {
        for (const seniorKeyInfo &k : keys) {
            // A later record with the same id replaces the earlier one.
            const QByteArray name(k.name, int(qstrnlen(k.name, sizeof(k.name))));
            names.insert(k.id, QString::fromUtf8(name));
        }
    }
    // The items are rebuilt only when the list changed; the same keys give the same items.
    if (names != m_names || list->count() != m_names.size()) {
        m_names = names;
        list->clear();
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            list->addItem(it.value(), QString::number(it.key()));
    }
    keyOperateInfo info;
    int bound = 0;
    // Whatever the entry's type, its value is looked up among the ids; a key
    // without one (or bound to a key that is gone) shows the first item.
    const bool found = DKeyFunctionStore::read(m_target, &info) && DKeyFunctionStore::parseInt(info.value, &bound)
                       && m_names.contains(bound);
    // The first item with the bound key's name (names need not be unique).
    const int index = found ? int(std::distance(m_names.cbegin(),
                                                std::find(m_names.cbegin(), m_names.cend(), m_names.value(bound))))
                            : 0;
    if (list->count() > 0)
        list->setCurrentIndex(index);
    if (found)
        m_selectedId = bound;
    else
        takeCurrentItem();
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    // Index -1 leaves the selection as it was.
    if (index >= 0)
        m_selectedId = ui->comboBox_SeniorKeys->itemData(index).toInt();
}

void DSeniorKeysBindingPage::on_pushButton_OK_clicked()
{
    if (!m_names.isEmpty())
        saveCurrentKeyFunction();
}

void DSeniorKeysBindingPage::saveCurrentKeyFunction()
{
    // Count and mode are always 1, and the value is the id in decimal.
    storeEntry(KeyFunctionType::SeniorKey, 1, 1, QByteArray::number(m_selectedId));
}
