#include "DMacroCmdPage.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "DDataManager.h"
#include "DKeyFunctionType.h"

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPage(parent)
{
    setObjectName(QStringLiteral("DMacroCmdPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(765, 293);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(3);
    outer->setContentsMargins(3, 3, 3, 3);
    m_scrollHost = new QWidget(this);
    m_scrollHost->setObjectName(QStringLiteral("widget_4"));
    m_scrollHost->setMinimumHeight(250);
    auto *hostLayout = new QVBoxLayout(m_scrollHost);
    hostLayout->setSpacing(0);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(m_scrollHost);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *cl = new QVBoxLayout(m_contents);
    cl->setSpacing(2);
    cl->setContentsMargins(0, 0, 0, 0);

    auto *f3 = new QFrame(m_contents);
    f3->setObjectName(QStringLiteral("frame_3"));
    f3->setMinimumHeight(66);
    auto *l3 = new QVBoxLayout(f3);
    l3->setSpacing(9);
    l3->setContentsMargins(0, 0, 0, 0);
    m_playTypeLabel = new QLabel(f3);
    m_playTypeLabel->setObjectName(QStringLiteral("label"));
    l3->addWidget(m_playTypeLabel);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    const char *names[4] = {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                            "radioButton_playWhellKeyPress"};
    for (int i = 0; i < 4; ++i) {
        m_modes[i] = new QRadioButton(f3);
        m_modes[i]->setObjectName(QString::fromLatin1(names[i]));
        grid->addWidget(m_modes[i], i, 0);
    }
    l3->addLayout(grid);
    cl->addWidget(f3);

    auto *f5 = new QFrame(m_contents);
    f5->setObjectName(QStringLiteral("frame_5"));
    auto *l5 = new QVBoxLayout(f5);
    l5->setSpacing(1);
    l5->setContentsMargins(0, 0, 0, 0);
    m_playNumberLabel = new QLabel(f5);
    m_playNumberLabel->setObjectName(QStringLiteral("label_3"));
    m_count = new QLineEdit(f5);
    m_count->setObjectName(QStringLiteral("lineEdit_playMany"));
    m_count->setMinimumHeight(24);
    m_count->setValidator(new QIntValidator(1, 255, m_count));
    l5->addWidget(m_playNumberLabel);
    l5->addWidget(m_count);
    cl->addWidget(f5);

    auto *f44 = new QFrame(m_contents);
    f44->setObjectName(QStringLiteral("frame_44"));
    auto *l44 = new QVBoxLayout(f44);
    l44->setSpacing(1);
    l44->setContentsMargins(0, 0, 0, 0);
    m_assignLabel = new QLabel(f44);
    m_assignLabel->setObjectName(QStringLiteral("label_2"));
    m_macros = new QComboBox(f44);
    m_macros->setObjectName(QStringLiteral("comboBox_Macro"));
    m_macros->setMinimumHeight(24);
    l44->addWidget(m_assignLabel);
    l44->addWidget(m_macros);
    cl->addWidget(f44);

    scroll->setWidget(m_contents);
    hostLayout->addWidget(scroll);
    outer->addWidget(m_scrollHost);
    outer->addStretch(1);

    connect(m_macros, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
    updateLanguage();
    QMetaObject::connectSlotsByName(this);
}

void DMacroCmdPage::updateLanguage()
{
    m_playTypeLabel->setText(QObject::tr("Play Type"));
    m_modes[0]->setText(QObject::tr("Play once"));
    m_modes[1]->setText(QObject::tr("Play multiple times"));
    m_modes[2]->setText(QObject::tr("Continous playback on/off"));
    m_modes[3]->setText(QObject::tr("Play while assigned key is pressed"));
    m_playNumberLabel->setText(QObject::tr("Play Number"));
    m_count->setPlaceholderText(QObject::tr("Play Number 1,2,3..."));
    m_assignLabel->setText(QObject::tr("Assign Macro"));
}

void DMacroCmdPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(QStringLiteral("QLabel{\tcolor: %1;\tfont: 75 12pt \"%2\"; }\n")
                      .arg(themeColorSet::css(t.TextDefaultColor), t.TextFont) +
                  radioSheet(t) + QLatin1Char('\n') + editSheet(t, QStringLiteral("QLineEdit")));
    m_macros->setStyleSheet(
        QStringLiteral("QComboBox{\tbackground-color: %1;\tpadding-left: 5px;\tborder: 1px solid %2;"
                       "\tfont: 10pt \"%3\";\tcolor: %4;\tborder-radius: 4px; }\n"
                       "QComboBox:hover{\tborder: 1px solid %5; }\n"
                       "QComboBox QAbstractItemView::item{\theight: 40px;\tpadding-left: 10px; }\n"
                       "QComboBox::down-arrow{\timage: url(:/images/publicIco/comboxDef.png);\twidth: 14px;"
                       "\theight: 14px; }\n"
                       "QComboBox::down-arrow:on{\timage: url(:/images/publicIco/comboxSel.png); }\n"
                       "QComboBox::drop-down{\twidth: 20px;\tbackground: transparent;\tmargin-right: 3px; }\n"
                       "QComboBox QAbstractItemView{\tselection-background-color: rgb(255, 35, 76);\toutline: 0px; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor), t.TextFont,
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor)));
    m_contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: %1; }")
                                  .arg(themeColorSet::css(t.DeviceRightBgColor)));
    m_scrollSheet = scrollSheet(t, true);
    QTimer::singleShot(200, this, &DMacroCmdPage::onScrollSheetSet);
}

void DMacroCmdPage::onScrollSheetSet()
{
    m_scrollHost->setStyleSheet(m_scrollSheet);
}

void DMacroCmdPage::loadCurrentKeyFunction()
{
    takeLightPressTarget();
    char buf[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlMacroPath(buf);
    m_macroStorePath = QByteArray(buf);
    m_macroIndex = 0;
    m_playCount = 1;
    m_playMode = 1;
    const QSignalBlocker b1(m_macros);
    const QSignalBlocker b2(m_count);
    m_modes[0]->setChecked(true);
    m_count->setText(QStringLiteral("1"));
    m_count->setEnabled(false);
    m_macros->clear();
    m_macroNames.clear();
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectMacroAllNodes(m_macroStorePath.constData(), &nodes);
    for (const auto &n : nodes) {
        int index = 0;
        if (!DKeyFunctionStore::parseInt(QByteArray::fromStdString(n.first), &index))
            continue;
        const QString name = QString::fromUtf8(n.second.c_str());
        m_macros->addItem(name, QString::number(index));
        m_macroNames.insert(index, name);
    }
    m_macros->setCurrentIndex(m_macros->count() > 0 ? 0 : -1);

    keyOperateInfo info;
    if (!DKeyFunctionStore::read(m_target, &info) || DKeyFunctionStore::entryType(info) != KeyFunctionType::Macro)
        return;
    int mode = 1, count = 1, index = 0;
    // Fields the page did not write (not numbers) show the defaults.
    if (!DKeyFunctionStore::parseInt(info.mode, &mode) || mode < 1 || mode > 4)
        mode = 1;
    if (!DKeyFunctionStore::parseInt(info.count, &count))
        count = 1;
    if (!DKeyFunctionStore::parseInt(info.value, &index))
        index = 0;
    m_modes[mode - 1]->setChecked(true);
    if (mode == 2) {
        m_count->setText(QString::number(count));
        m_count->setEnabled(true);
    }
    if (m_macroNames.contains(index)) {
        const int i = m_macros->findText(m_macroNames.value(index), Qt::MatchExactly);
        if (i >= 0)
            m_macros->setCurrentIndex(i);
    }
    m_macroIndex = index;
    m_playCount = count;
    m_playMode = mode;
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    m_count->setEnabled(false);
    m_playMode = 1;
    applyPlayChoice();
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    m_count->setEnabled(true);
    m_playMode = 2;
    applyPlayChoice();
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    m_count->setEnabled(false);
    m_playMode = 3;
    applyPlayChoice();
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    m_count->setEnabled(false);
    m_playMode = 4;
    applyPlayChoice();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    m_playCount = ok ? v : 0;
    applyPlayChoice();
}

void DMacroCmdPage::onComboxActivated(int index)
{
    bool ok = false;
    const int v = m_macros->itemData(index).toString().toInt(&ok);
    if (!ok)
        return;
    m_macroIndex = v;
    applyPlayChoice();
}

void DMacroCmdPage::applyPlayChoice()
{
    for (int i = 0; i < 4; ++i) {
        if (!m_modes[i]->isChecked())
            continue;
        m_playMode = i + 1;
        if (m_playMode == 2) {
            bool ok = false;
            const int v = m_count->text().toInt(&ok);
            m_playCount = ok ? v : 0;
        }
        saveKeyFunction(m_playMode == 2 ? m_playCount : 1, m_playMode, m_macroIndex);
        return;
    }
}

void DMacroCmdPage::saveKeyFunction(int count, int mode, int macroIndex)
{
    if (mode != 2)
        count = 1;
    if (macroIndex == 0)
        macroIndex = m_macroIndex = 1;
    // The profile's copy is made when no key plays the macro yet, and taken back
    // when the entry cannot be written, so a failed save leaves nothing behind.
    bool copied = false;
    if (DKeyFunctionStore::macroUseCount(m_target, macroIndex) < 1)
        copied = DKeyFunctionStore::copyMacroToProfile(m_target, m_macroStorePath, macroIndex);
    if (!storeEntry(KeyFunctionType::Macro, count, mode, QByteArray::number(macroIndex)) && copied)
        DKeyFunctionStore::deleteMacroCopy(m_target, macroIndex);
}
