// Every model of the model table in the real main window, as a user opens
// it on an X server: a keyboard with lights offers the Lighting tab and the
// keyboard-light key functions, one without lights offers neither; and the
// profiles a keyboard got under a short name its model had before are still
// there. Clicks go through the X server with xdotool. Screenshots are written
// when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "CustomButton.h"
#include "DDataManager.h"
#include "MainWindowX11.h"
#include "customKeys/DCustomKeysPage.h"
#include "keyboardButCustom.h"
#include "lights/DLightsConfigPage.h"
#include "ui_DDevicePage.h"

#include <map>

class tst_ModelLightsX11 : public QObject
{
    Q_OBJECT

    MainWindowX11 m_x;

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_x.startDesk(), qPrintable(m_x.desk.lastError()));
    }

    void init() { QVERIFY2(m_x.startSimulator(), qPrintable(m_x.sim->lastError())); }

    void cleanup() { m_x.close(); }

    // Every model the table lists, with what the table says of its lights.
    void everyModelOffersItsLighting_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("lights");
        QCOMPARE(CVelkanHid_Init(), 0);
        std::map<std::string, supportHidInfo> models;
        QVERIFY(CVelkanHid_GetHidInfoStuMapList(models) > 0);
        for (const auto &m : models) {
            velkanModelInfo info{};
            QVERIFY(CVelkanHid_GetModelInfo(m.first.c_str(), &info));
            QTest::newRow(m.first.c_str()) << QString::fromStdString(m.first) << (info.rgb == 1);
        }
    }

    void everyModelOffersItsLighting()
    {
        QFETCH(QString, model);
        QFETCH(bool, lights);
        QVERIFY(!m_x.sim->plug(model).isEmpty());
        QVERIFY(m_x.open());
        DDevicePage *page = m_x.page();
        Ui::DDevicePage *ui = page->form();
        QCOMPARE(QString::fromLatin1(page->currentKeyboardLink()->getHidStructInfo().likeName), model);

        // The tab row as the user sees it.
        QVERIFY(m_x.saveScreen(QStringLiteral("model-%1.png").arg(model)));
        QCOMPARE(ui->toolButton_LightConfig->isVisible(), lights);
        if (lights) {
            QVERIFY(m_x.clickOn(ui->toolButton_LightConfig));
            QTRY_COMPARE(page->currentPageIndex(), 1);
            QTRY_VERIFY(page->lightsConfigPage()->isVisible());
            QVERIFY(m_x.saveScreen(QStringLiteral("model-%1-lighting.png").arg(model)));
            QVERIFY(m_x.clickOn(ui->toolButton_CustomKey));
            QTRY_COMPARE(page->currentPageIndex(), 0);
        }

        // The keyboard-light key functions, for a key picked on the picture.
        DCustomKeysPage *keys = page->customKeysPage();
        QTRY_VERIFY(keys->isVisible());
        keyboardButCustom *esc = DDataManager::instance()->getKeyDecButtonMap().value(41);
        QVERIFY(esc);
        QVERIFY(m_x.clickOn(esc));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 41);
        auto *keyLight = keys->findChild<CustomButton *>(QStringLiteral("toolButton_KBLightAbout"));
        QVERIFY(keyLight);
        QCOMPARE(keyLight->isVisible(), lights);
        if (lights) {
            QVERIFY(m_x.clickOn(keyLight));
            QTRY_COMPARE(keys->currentButtonId(), 20);
            QVERIFY(m_x.saveScreen(QStringLiteral("model-%1-keylight.png").arg(model)));
        }
    }

    // A keyboard whose profiles were kept under its model's former short
    // name opens with those profiles; they now live under the current name.
    void profilesUnderAFormerNameAreFound()
    {
        QString model, former;
        std::map<std::string, supportHidInfo> models;
        CVelkanHid_GetHidInfoStuMapList(models);
        for (const auto &m : models) {
            velkanModelInfo info{};
            char json[4096];
            const int n = CVelkanHid_GetModelJson(m.first.c_str(), json, sizeof json);
            const QJsonArray names =
                QJsonDocument::fromJson(QByteArray(json, qMax(0, n))).object().value("formerLikeNames").toArray();
            // A model without gamepad modes keeps its profiles in the serial folder itself.
            if (CVelkanHid_GetModelInfo(m.first.c_str(), &info) && info.gamepadModes == 0 && !names.isEmpty()) {
                model = QString::fromStdString(m.first);
                former = names.first().toString();
                break;
            }
        }
        QVERIFY2(!model.isEmpty(), "no model of the table had another short name before");
        const QString node = m_x.sim->plug(model);
        const QString sn = m_x.sim->state(node).value(QStringLiteral("serial")).toString();
        QVERIFY(!sn.isEmpty());
        const QString user = DDataManager::instance()->getUserConfigDirPath();
        const QString oldFolder = user + "/" + former + "/" + sn;
        QVERIFY(QDir().mkpath(oldFolder));
        const QByteArray file = (oldFolder + "/appProfile_Default.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_CreateXMLFile(file.constData()));
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0));
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(file.constData(), "2", "Kept from before", 0));
        QVERIFY(CVelkanXML_ModifyXMLFileProfileIndex(file.constData(), 2));

        QVERIFY(m_x.open());
        QComboBox *list = m_x.page()->form()->comboBox_profileList;
        QTRY_COMPARE(list->currentText(), QStringLiteral("Kept from before"));
        QCOMPARE(list->count(), 2);
        const QString newFolder = user + "/" + model + "/" + sn;
        QVERIFY(QFileInfo::exists(newFolder + "/appProfile_Default.xml"));
        QVERIFY(!QFileInfo::exists(oldFolder));
        QVERIFY(m_x.saveScreen(QStringLiteral("model-%1-former-profiles.png").arg(model)));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_ModelLightsX11, "tst_modellights_x11_id")

#include "tst_modellights_x11.moc"
