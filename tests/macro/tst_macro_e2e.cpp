// A macro from the editor to the keyboard: a key of the simulated VK75HE-RGB is
// bound to a macro in the profile store, the editor changes a delay, and the
// onboard download carries the new delay in the macro slot the simulator keeps.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "CbNotice.h"
#include "DMainWidget.h"
#include "DevicePageFixture.h"
#include "MacroTestHelpers.h"
#include "devicePage/DDevicePage.h"
#include "macro/DCatchKeyAndMouseItem.h"
#include "macro/DMacroPage.h"

class tst_MacroE2E : public QObject
{
    Q_OBJECT

private slots:
    void editedDelayReachesTheKeyboard_data()
    {
        QTest::addColumn<QJsonObject>("faults");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("prompt keyboard") << QJsonObject() << true;
        QTest::newRow("late answers") << QJsonObject{{"ackDelayMs", 20}, {"replyDelayMs", 20}} << true;
        QTest::newRow("lost acknowledgement") << QJsonObject{{"dropAcks", 1}} << true;
        QTest::newRow("unplugged during the download") << QJsonObject{{"disconnectAfter", 3}} << false;
    }

    void editedDelayReachesTheKeyboard()
    {
        QFETCH(QJsonObject, faults);
        QFETCH(bool, delivered);
        DevicePageFixture fx;
        const QString node = fx.startWithWindow({"--no-pacing", "--plug", "VK75HE-RGB"});
        QVERIFY2(!node.isEmpty(), qPrintable(fx.lastError()));
        KbSimFixture &sim = *fx.sim;
        DMainWidget &w = *fx.window;
        DDevicePage *device = w.getDevicePage();

        // Macro 3 in the store, key C (6) of the current profile plays it once.
        const QByteArray store(w.getMacroXmlPath());
        CVelkanXML_CreateXMLFile(store.constData());
        VelkanXmlNodeList old;
        CVelkanXML_SelectMacroAllNodes(store.constData(), &old);
        for (const auto &n : old)
            CVelkanXML_DeleteMacroNode(store.constData(), n.first.c_str());
        const std::list<macroEventInfo> events{keyEvent(1, 0, 4, "A", "down"), keyEvent(1, 10, 4, "A", "up")};
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(store.constData(), "3", "Macro3"));
        QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(store.constData(), events, "3"));
        const QByteArray profilePath = device->xmlProfilePath();
        const QByteArray profile = QByteArray::number(device->currentProfileIndex());
        QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(profilePath.constData(), profile.constData(), "6", "C", "1",
                                                          "1", "1", "3"));
        QVERIFY(CVelkanXML_AddProFileBindMacroItem(profilePath.constData(), profile.constData(), events, "3",
                                                   "Macro3"));

        emit device->sigShowMacroPage();
        QPointer<DMacroPage> page = w.getMacroPage();
        QVERIFY(page);
        QTRY_COMPARE(page->currentIndex(), QString("3"));
        QCOMPARE(page->eventCount(), 2);
        QTest::mouseClick(page->eventRow(1), Qt::LeftButton);
        page->findChild<QLineEdit *>("lineEdit_DelayNum")->setText("300");
        QTest::mouseClick(page->findChild<QPushButton *>("pushButton_ModifyMacro"), Qt::LeftButton);
        QCOMPARE(page->notice()->text(), QString("Modify successful"));
        // The profile's copy follows the editor.
        std::list<macroEventInfo> copy;
        QVERIFY(CVelkanXML_ProFileMacroWithKeyInfoSelectAll(profilePath.constData(), profile.constData(), "3", "",
                                                           &copy));
        QCOMPARE(int(copy.size()), 2);
        QCOMPARE(QByteArray(copy.back().delay), QByteArray("300"));
        QTest::keyClick(page.data(), Qt::Key_Escape);
        QTRY_VERIFY(page.isNull());

        if (!faults.isEmpty())
            QVERIFY(sim.fault(node, faults));
        QSignalSpy done(device, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        device->startOnboardDownload(0);
        QVERIFY(done.count() > 0 || done.wait(120000));
        if (!delivered) {
            // Reported as a failure, and the edit stays in the store for the next try.
            QVERIFY(done.last().at(0).toInt() != 1);
            QCOMPARE(QByteArray(storedEvents(store, "3").back().delay), QByteArray("300"));
            return;
        }
        QCOMPARE(done.last().at(0).toInt(), 1);

        // Slot 0: played once, two events; A down followed by a 300 ms
        // (0x012C) pause, then A up.
        const QJsonObject macros = sim.state(node)["macros"].toObject();
        const QByteArray slot = macros["0"].toArray()[0].toString().toLatin1();
        QCOMPARE(slot.left(32), QByteArray::fromHex("0000000800010000 0410012C04000000").toHex());
    }
};

QTEST_MAIN(tst_MacroE2E)
#include "tst_macro_e2e.moc"
