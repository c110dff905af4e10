/*
 * Builds the key picker from the all-keys list. Rows 1 to 3 of the parsed file become buttons in
 * the three flow layouts, in that order. Each click is forwarded as the button's code and caption,
 * and the caption of every shown key is kept in a map for lookups by code.
 */
#include "DAllKeysShowPage.h"

#include "ui_DAllKeysShowPage.h"

#include "DAllKeysItemKey.h"
#include "DDataManager.h"
#include "FlowLayout.h"
#include "KeyLayoutFile.h"

#include <QDebug>

DAllKeysShowPage::DAllKeysShowPage(int pageType, QWidget *parent)
    : QWidget(parent), ui(new Ui::DAllKeysShowPage), m_pageType(pageType)
{
    ui->setupUi(this);
    ui->label_15->setText(tr("Key Combination"));
    ui->label_16->setText(tr("Normal Keys"));
    ui->label_17->setText(tr("Special Keys"));
    m_layouts[0] = new FlowLayout(ui->widget_KeyCombination, -1, -1, -1);
    m_layouts[1] = new FlowLayout(ui->widget_NormalKeys, -1, -1, -1);
    m_layouts[2] = new FlowLayout(ui->widget_SpecialKeys, -1, -1, -1);
    loadKeys();
}

DAllKeysShowPage::~DAllKeysShowPage() { delete ui; }

QList<DAllKeysItemKey *> DAllKeysShowPage::groupButtons(int group) const
{
    QList<DAllKeysItemKey *> out;
    // Any index outside 0..2 yields an empty list rather than reading past m_layouts.
    if (group < 0 || group > 2)
        return out;
    for (int i = 0; i < m_layouts[group]->count(); ++i) {
        // qobject_cast skips layout items whose widget is not a key button or that hold no widget.
        if (auto *b = qobject_cast<DAllKeysItemKey *>(m_layouts[group]->itemAt(i)->widget()))
            out.append(b);
    }
    return out;
}

void DAllKeysShowPage::loadKeys()
{
    QByteArray text;
    if (!KeyLayoutFile::readFile(QStringLiteral(":/images/configDir/AllKeysInfo.config"), &text)) {
        qDebug().noquote() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        // On a read failure neither the FN entry nor the loaded signal is produced.
        return;
    }
    KeyLayoutFile layout;
    if (layout.parse(text, KeyLayoutFile::KeyList)) {
        const QList<int> present = DDataManager::instance()->getKeyboardKeyDecList();
        for (int r = 1; r <= 3; ++r) {
            for (const KeyLayoutEntry &e : layout.row(r)) {
                // Type 0 keeps every key, type 1 only codes the loaded keyboard reports, and any
                // other type keeps none; e.g. type 1 with code 4 absent from the list skips that
                // key.
                if (m_pageType != 0 && !(m_pageType == 1 && present.contains(e.dec)))
                    continue;
                QString caption = KeyLayoutFile::captionFromRaw(e.character);
                if (e.dec == 52)
                    caption = QStringLiteral("' \"");
                auto *b = new DAllKeysItemKey();
                connect(b, &QPushButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                b->setMinimumSize(30, 30);
                b->setKeyInfo(e.dec, caption);
                m_layouts[r - 1]->addWidget(b);
                m_keyNameMap.insert(e.dec, caption);
            }
        }
    } else {
        qDebug().noquote() << QStringLiteral("------------------------ all-keys list refused: %1 "
                                             "-------------------------")
                                  .arg(layout.errorString());
    }
    // FN under code 250 is added even when the list was refused, and the signal still fires then.
    m_keyNameMap.insert(250, QStringLiteral("FN"));
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    if (auto *b = qobject_cast<DAllKeysItemKey *>(sender()))
        emit sigKeyListClicked(b->keyDec(), b->keyText());
}
