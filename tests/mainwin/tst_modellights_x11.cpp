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
#include "DAppllication.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "KbSimFixture.h"
#include "X11Desk.h"
#include "customKeys/DCustomKeysPage.h"
#include "lights/DLightsConfigPage.h"
#include "ui_DDevicePage.h"

#include <map>
#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

} // namespace

class tst_ModelLightsX11 : public QObject
{
    Q_OBJECT

    X11Desk m_desk;
    std::unique_ptr<KbSimFixture> m_sim;
    std::unique_ptr<DMainWidget> m_window;

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
    }

    bool openWindow()
    {
        DMainWidget::setTrayAvailableOverride([] { return false; });
        m_window = std::make_unique<DMainWidget>();
        m_window->endProcess = [](int) {};
        QSignalSpy opened(m_window->getDevicePage(), &DDevicePage::sigDeviceOpened);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        if (opened.count() == 0 && !opened.wait(60000))
            return false;
        return m_desk.activate(m_window->winId()) && QTest::qWaitForWindowActive(m_window.get());
    }

    DDevicePage *page() const { return m_window->getDevicePage(); }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
        QVERIFY2(m_desk.start(), qPrintable(m_desk.lastError()));
        if (QWidget *placeholder = DAppllication::instance()->mainWidget())
            placeholder->hide();
        DDataManager::instance();
        CVelkanXML_Init();
    }

    void init()
    {
        m_sim = std::make_unique<KbSimFixture>();
        QVERIFY2(m_sim->start(), qPrintable(m_sim->lastError()));
        QCOMPARE(CVelkanHid_Init(), 0);
    }

    void cleanup()
    {
        m_window.reset();
        m_sim.reset();
        QTest::qWait(50);
    }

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
        QVERIFY(!m_sim->plug(model).isEmpty());
        QVERIFY(openWindow());
        Ui::DDevicePage *ui = page()->form();
        QCOMPARE(QString::fromLatin1(page()->currentKeyboardLink()->getHidStructInfo().likeName), model);

        // The tab row as the user sees it.
        QCOMPARE(ui->toolButton_LightConfig->isVisible(), lights);
        saveScreen(QStringLiteral("model-%1.png").arg(model));
        if (lights) {
            m_desk.click(centreOf(ui->toolButton_LightConfig));
            QTRY_COMPARE(page()->currentPageIndex(), 1);
            QTRY_VERIFY(page()->lightsConfigPage()->isVisible());
            saveScreen(QStringLiteral("model-%1-lighting.png").arg(model));
            m_desk.click(centreOf(ui->toolButton_CustomKey));
            QTRY_COMPARE(page()->currentPageIndex(), 0);
        }

        // The keyboard-light key functions in the customisation tab.
        DCustomKeysPage *keys = page()->customKeysPage();
        QTRY_VERIFY(keys->isVisible());
        auto *keyLight = keys->findChild<CustomButton *>(QStringLiteral("toolButton_KBLightAbout"));
        QVERIFY(keyLight);
        QCOMPARE(keyLight->isVisible(), lights);
        if (lights) {
            m_desk.click(centreOf(keyLight));
            QTRY_COMPARE(keys->currentButtonId(), 20);
            saveScreen(QStringLiteral("model-%1-keylight.png").arg(model));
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
        const QString node = m_sim->plug(model);
        const QString sn = m_sim->state(node).value(QStringLiteral("serial")).toString();
        QVERIFY(!sn.isEmpty());
        const QString user = DDataManager::instance()->getUserConfigDirPath();
        const QString oldFolder = user + "/" + former + "/" + sn;
        QVERIFY(QDir().mkpath(oldFolder));
        const QByteArray file = (oldFolder + "/appProfile_Default.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_CreateXMLFile(file.constData()));
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0));
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(file.constData(), "2", "Kept from before", 0));
        QVERIFY(CVelkanXML_ModifyXMLFileProfileIndex(file.constData(), 2));

        QVERIFY(openWindow());
        QComboBox *list = page()->form()->comboBox_profileList;
        QTRY_COMPARE(list->currentText(), QStringLiteral("Kept from before"));
        QCOMPARE(list->count(), 2);
        const QString newFolder = user + "/" + model + "/" + sn;
        QVERIFY(QFileInfo::exists(newFolder + "/appProfile_Default.xml"));
        QVERIFY(!QFileInfo::exists(oldFolder));
        saveScreen(QStringLiteral("model-%1-former-profiles.png").arg(model));
    }
};

QTEST_MAIN(tst_ModelLightsX11)
#include "tst_modellights_x11.moc"
