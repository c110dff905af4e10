// Advanced keys end to end: the simulated VK75HE-RGB open in the main window, the
// editor opened from the device page's button, a DKS, a mod-tap and a toggle
// key made in it, bound through the profile store, and the onboard download
// (also with late answers and lost acknowledgements): the simulator's
// advanced-key slots hold the 0x2A reports for them. And the keyboard going
// away while the editor and its popup are open.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanXml.h>

#include "CustomButton.h"
#include "DAllKeysItemKey.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DDksShowWidget.h"
#include "DMainWidget.h"
#include "DSeniorKeyEventListItem.h"
#include "DSeniorKeysPage.h"
#include "DStrokeConfigView.h"
#include "DevicePageFixture.h"
#include "ui_DSeniorKeyEventListItem.h"
#include "ui_DSeniorKeysPage.h"
#include "ui_DStrokeConfigView.h"

#include <list>
#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void pick(DSeniorKeysPage *page, int code)
{
    for (int g = 0; g < 3; ++g)
        for (DAllKeysItemKey *b : page->allKeysShowPage()->groupButtons(g))
            if (b->keyDec() == code) {
                b->click();
                return;
            }
    QFAIL(qPrintable(QString("no picker key %1").arg(code)));
}

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// What the simulator keeps of a report: bytes 6 to 63.
QByteArray stored(const QByteArray &fromByte6)
{
    return fromByte6 + QByteArray(58 - fromByte6.size(), '\0');
}

} // namespace

class TstSeniorKeysE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::instance(); }

    // The keyboard goes while the editor and its trigger-point popup are open:
    // both close, the window's mask goes, what was stored stays.
    void unplugWhileEditing()
    {
        DevicePageFixture fx;
        const QString node = fx.startWithWindow({"--no-pacing", "--plug", "VK75HE-RGB"});
        QVERIFY2(!node.isEmpty(), qPrintable(fx.lastError()));
        KbSimFixture &sim = *fx.sim;
        DMainWidget *w = fx.window.get();
        w->getDevicePage()->findChild<CustomButton *>("toolButton_SeniorKey")->click();
        QPointer<DSeniorKeysPage> page = w->getSeniorKeysPage();
        QVERIFY(page);
        QTRY_VERIFY(page->isLoaded());
        page->form()->pushButton_NewCreate->click();
        pick(page, 4);
        emit page->form()->label_Stroke01->linkActivated("Company|1.5mm|");
        QPointer<DStrokeConfigView> view = page->strokeConfigView();
        QVERIFY(view);
        QSignalSpy closing(page.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
        QVERIFY(sim.unplug(node));
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), 30000);
        QVERIFY(view.isNull());
        QCOMPARE(closing.count(), 0);
        QVERIFY(!w->getDimmingWidget() || !w->getDimmingWidget()->isVisible());
        char path[DDataManager::PathBufferSize] = {0};
        DDataManager::instance()->getXmlSeniorKeyPath(path);
        std::list<seniorKeyInfo> keys;
        QVERIFY(CVelkanXML_SeniorKey_SelectAllInfoItem(path, &keys));
        QCOMPARE(int(keys.size()), 1);
        QCOMPARE(QByteArray(keys.front().keys[0]), QByteArray("4"));
    }

    void editorToKeyboard_data()
    {
        QTest::addColumn<QJsonObject>("faults");
        QTest::newRow("prompt keyboard") << QJsonObject();
        QTest::newRow("late answers") << QJsonObject{{"ackDelayMs", 20}, {"replyDelayMs", 20}};
        QTest::newRow("lost acknowledgements") << QJsonObject{{"dropAcks", 2}};
    }

    void editorToKeyboard()
    {
        QFETCH(QJsonObject, faults);
        DevicePageFixture fx;
        const QString node = fx.startWithWindow({"--no-pacing", "--plug", "VK75HE-RGB"});
        QVERIFY2(!node.isEmpty(), qPrintable(fx.lastError()));
        KbSimFixture &sim = *fx.sim;
        DMainWidget *w = fx.window.get();
        DDevicePage *device = w->getDevicePage();
        // Keys made before stay: this run's are found by their ids.
        char storePath[DDataManager::PathBufferSize] = {0};
        DDataManager::instance()->getXmlSeniorKeyPath(storePath);
        std::list<seniorKeyInfo> before;
        CVelkanXML_SeniorKey_SelectAllInfoItem(storePath, &before);
        for (const seniorKeyInfo &k : before)
            CVelkanXML_SeniorKey_DeleteInfoItem(storePath, k.type, k.id);

        // The device page's button opens the editor over the window.
        device->findChild<CustomButton *>("toolButton_SeniorKey")->click();
        QPointer<DSeniorKeysPage> page = w->getSeniorKeysPage();
        QVERIFY(page);
        QTRY_VERIFY(page->isLoaded());
        auto *ui = page->form();

        // DKS: slot 1 A, slot 2 L_SHIFT+L_CTRL+B, slot 1 at stage 1, slot 2 held over stages 1 to 3,
        // trigger point 2.0 mm.
        ui->radioButton_DKS->click();
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->currentInfo().type, 1);
        const int dksId = page->currentInfo().id;
        pick(page, 4);
        ui->toolButton_SeniorKey02->click();
        ui->radioButton_CombinationKeys->click();
        pick(page, 225);
        pick(page, 224);
        pick(page, 5);
        ui->radioButton_SingleKey->click();
        DDksShowWidget *grid = page->dksShowWidget();
        const QPoint p11(grid->columnCentre(1), grid->rowCentre(1));
        const QPoint p21(grid->columnCentre(1), grid->rowCentre(2));
        for (QPoint p : {p11, p21}) {
            mouse(grid, QEvent::MouseMove, p, Qt::NoButton);
            mouse(grid, QEvent::MouseButtonPress, p, Qt::LeftButton);
            mouse(grid, QEvent::MouseButtonRelease, p, Qt::NoButton);
        }
        const QPoint handle = p21 + QPoint(6, 0);
        mouse(grid, QEvent::MouseMove, handle, Qt::NoButton);
        QVERIFY(grid->isDragArmed());
        mouse(grid, QEvent::MouseButtonPress, handle, Qt::LeftButton);
        for (int x = handle.x(); x <= grid->columnCentre(4) + 20; x += 10)
            mouse(grid, QEvent::MouseMove, QPoint(x, handle.y()), Qt::LeftButton);
        mouse(grid, QEvent::MouseButtonRelease, QPoint(grid->columnCentre(4) + 20, handle.y()), Qt::NoButton);
        emit ui->label_Stroke01->linkActivated("Company|1.5mm|");
        QPointer<DStrokeConfigView> view = page->strokeConfigView();
        QVERIFY(view);
        QSlider *trigger = view->form()->horizontalSlider_StrokeView;
        trigger->setSliderDown(true);
        trigger->setValue(20);
        trigger->setSliderDown(false);
        view->form()->pushButton_Close->click();
        QTRY_VERIFY(view.isNull());

        // MT: hold L_CTRL, tap A, 370 ms.
        ui->radioButton_MT->click();
        ui->pushButton_NewCreate->click();
        const int mtId = page->currentInfo().id;
        pick(page, 224);
        ui->toolButton_ClickKey->click();
        pick(page, 4);
        QSlider *hold = ui->horizontalSlider_HoldDuration;
        hold->setSliderDown(true);
        hold->setValue(37);
        hold->setSliderDown(false);

        // TGL: C.
        ui->radioButton_TGL->click();
        ui->pushButton_NewCreate->click();
        const int tglId = page->currentInfo().id;
        pick(page, 6);
        QCOMPARE(page->items().size(), 3);

        QSignalSpy listChanged(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        ui->pushButton_Close->click();
        QTRY_VERIFY(page.isNull());
        QCOMPARE(listChanged.count(), 1);

        // They survive reopening.
        device->findChild<CustomButton *>("toolButton_SeniorKey")->click();
        page = w->getSeniorKeysPage();
        QVERIFY(page);
        QTRY_VERIFY(page->isLoaded());
        QCOMPARE(page->items().keys(), (QList<int>{dksId, mtId, tglId}));
        QCOMPARE(page->items().value(dksId)->form()->label_SeniorKey02->text().remove(QLatin1Char('\n')), QString("L_CTRL+L_SHIFT+B"));
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("3/40"));
        page->form()->pushButton_Close->click();
        QTRY_VERIFY(page.isNull());

        // Bound through the profile store: A, B and C of the open profile.
        const QByteArray profileFile = device->xmlProfilePath();
        const QByteArray profile = QByteArray::number(device->currentProfileIndex());
        const struct { const char *key; const char *name; int id; } binds[] = {
            {"4", "A", dksId}, {"5", "B", mtId}, {"6", "C", tglId}};
        for (const auto &b : binds)
            QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(profileFile.constData(), profile.constData(), b.key,
                                                              b.name, "40", "1", "0",
                                                              QByteArray::number(b.id).constData()));

        sim.clearLog(node);
        if (!faults.isEmpty())
            QVERIFY(sim.fault(node, faults));
        QSignalSpy done(device, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        device->startOnboardDownload(0);
        QVERIFY(done.count() > 0 || done.wait(120000));
        QCOMPARE(done.last().at(0).toInt(), 1);

        const QByteArray dks = stored(hex("01 14 24 24 14"
                                          " 00 04 00 00 01 00 00 00"
                                          " 13 E0 E1 05 02 02 02 00"));
        const QByteArray mt = stored(hex("02 00 E0 00 00 00 04 00 00 25"));
        const QByteArray tgl = stored(hex("03 00 06 00 00"));
        // The 0x2A reports as received: slot in byte 2, the rest from byte 6 as above.
        QList<QByteArray> kept;
        QSet<int> slotsTaken;
        for (const QByteArray &r : sim.receivedWithCommand(node, 0x2A)) {
            QCOMPARE(r.size(), 64);
            QCOMPARE(QByteArray(r.constData(), 6).toHex(), (QByteArray("\x01\x2A", 2) + char(r.at(2)) + hex("00 00 32")).toHex());
            if (r.at(6) != 0) {
                kept << r.mid(6);
                slotsTaken << r.at(2);
            } else {
                QCOMPARE(r.mid(6), QByteArray(58, '\0'));
            }
        }
        // (A download that had to try again sends them again, to the same slots.)
        QVERIFY(!kept.isEmpty() && kept.size() % 3 == 0);
        QCOMPARE(slotsTaken, (QSet<int>{0, 1, 2}));
        QVERIFY2(kept.contains(dks), qPrintable(kept.value(0).toHex(' ')));
        QVERIFY(kept.contains(mt));
        QVERIFY(kept.contains(tgl));
        for (const QByteArray &k : kept)
            QVERIFY(k == dks || k == mt || k == tgl);
        // And what the keyboard keeps: 40 slots, ours in three of them, the others clear.
        const QJsonObject senior = sim.state(node)["seniorKeys"].toObject();
        QCOMPARE(senior.size(), 40);
        int ours = 0;
        for (const QString &slot : senior.keys()) {
            const QByteArray bytes = QByteArray::fromHex(senior[slot].toString().toLatin1());
            if (bytes == dks || bytes == mt || bytes == tgl)
                ++ours;
            else
                QCOMPARE(bytes, QByteArray(58, '\0'));
        }
        QCOMPARE(ours, 3);
    }
};

QTEST_MAIN(TstSeniorKeysE2e)
#include "tst_seniorkeys_e2e.moc"
