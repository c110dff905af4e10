// Every wait of the device page (an acknowledgement, a question, a file
// dialog, the rename field, the onboard download, a calibration run) with the
// user opening another keyboard, the keyboard unplugged, or unplugged and
// plugged back while it lasts: the handler acts on the keyboard and profile it
// began with, or on nothing, never on the keyboard shown afterwards. Asserted
// on the reports each simulated keyboard received and on each keyboard's own
// profile file. Then the restart of a gamepad-mode change against the
// simulator's restart knobs.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceDiscovery.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMagneticSettings.h"
#include "DProfileStore.h"
#include "DevicePageFixture.h"
#include "customKeys/DKeyFunctionStore.h"
#include "devnotify/DeviceChangeNotifier.h"
#include "hidDeviceJoinFrame.h"
#include "keyboardImageFrameItem.h"
#include "trigger/DPerformancePage.h"
#include "ui_DDevicePage.h"

#include <functional>
#include <memory>

namespace {

// One simulated keyboard as the test knows it.
struct Kb
{
    QString like;
    QString node;
    QString serial;
    QByteArray profile; // its default-layer profile file
};

int u8(const QByteArray &r, int i)
{
    return static_cast<unsigned char>(r.at(i));
}

QList<QByteArray> withCommand(const QList<QByteArray> &reports, int command, int sub = -1)
{
    QList<QByteArray> out;
    for (const QByteArray &r : reports)
        if (r.size() > 2 && u8(r, 1) == command && (sub < 0 || u8(r, 2) == sub))
            out.append(r);
    return out;
}

// Reports of the magnetic command (0x29) whose byte 6 is `sub`.
QList<QByteArray> magnetic(const QList<QByteArray> &reports, int sub)
{
    QList<QByteArray> out;
    for (const QByteArray &r : withCommand(reports, 0x29))
        if (u8(r, 6) == sub)
            out.append(r);
    return out;
}

QByteArray calibrationAnswer(int status)
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x21;
    r[5] = 0x18;
    r[6] = 0x08;
    r[7] = char(status);
    return r;
}

QByteArray macroAck()
{
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x19;
    return r;
}

int keyboardSleepMinutes(const QByteArray &profile)
{
    sleepTimeInfo info{-1, -1};
    CVelkanXML_GetProFileIntoSleepTimeInfo(profile.constData(), "1", &info);
    return info.keyboardSleepTime;
}

QStringList profileNames(const QByteArray &profile)
{
    QStringList out;
    for (const DProfileStore::Node &n : DProfileStore::profiles(profile))
        out << n.name;
    return out;
}

DKeyFunctionTarget escKey(const QByteArray &profile)
{
    DKeyFunctionTarget t;
    t.keyCode = 41;
    t.keyName = QStringLiteral("Esc");
    t.profile = 1;
    t.path = profile;
    return t;
}

bool hasEscMarker(const QByteArray &profile)
{
    keyOperateInfo info{};
    return DKeyFunctionStore::read(escKey(profile), &info) && QByteArray(info.value) == "marker";
}

} // namespace

class tst_DevicePageWaits : public QObject
{
    Q_OBJECT

private:
    DevicePageFixture m_fx;
    std::unique_ptr<DDevicePage> m_page;
    Kb m_subject;          // the keyboard a handler begins with
    Kb m_other;            // the one the user opens during the wait
    QString m_replugged;   // the subject's node after a re-plug
    QList<QByteArray> m_subjectRx; // what the subject had received when it was pulled out

    DDeviceListItem *cardOf(const QString &like) { return DevicePageFixture::cardOf(*m_page, like); }
    QString openLike() const { return DevicePageFixture::openLike(*m_page); }

    bool open(Kb &kb)
    {
        if (!DevicePageFixture::openCard(*m_page, kb.like))
            return false;
        kb.serial = m_page->serialNumber();
        kb.profile = (m_page->deviceFolder() + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();
        return openLike() == kb.like && !kb.profile.isEmpty();
    }

    // Both keyboards plugged and opened once (so that both have their
    // profile files), the subject open at the end.
    bool setUp(const QString &subject, const QString &other)
    {
        m_subject = Kb{subject, m_fx.sim->plug(subject), {}, {}};
        m_other = Kb{other, m_fx.sim->plug(other), {}, {}};
        m_replugged.clear();
        m_subjectRx.clear();
        if (m_subject.node.isEmpty() || m_other.node.isEmpty())
            return false;
        DevicePageFixture::PageOptions o;
        o.listTimeoutMs = 30000;
        m_page = m_fx.makePage(o);
        if (!m_page)
            return false;
        if (!open(m_other) || !open(m_subject))
            return false;
        QTest::qWait(100);
        return m_fx.sim->clearLog();
    }

    // What the user does, or what happens to the keyboard, during a wait.
    void act(const QString &action)
    {
        if (action == QLatin1String("switch")) {
            QTest::mouseClick(cardOf(m_other.like), Qt::LeftButton);
            return;
        }
        m_subjectRx = m_fx.sim->received(m_subject.node);
        m_fx.sim->unplug(m_subject.node);
        if (action == QLatin1String("replug"))
            m_replugged = m_fx.sim->plug(m_subject.like, QJsonObject{{"serial", m_subject.serial}});
        m_page->hidDeviceConnectChanging(12, QStringLiteral("hidPath"));
    }

    // Everything the subject received, across an unplug or re-plug.
    QList<QByteArray> subjectReceived()
    {
        QList<QByteArray> all = m_subjectRx.isEmpty() ? m_fx.sim->received(m_subject.node) : m_subjectRx;
        if (!m_replugged.isEmpty())
            all += m_fx.sim->received(m_replugged);
        return all;
    }

    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->isDeviceOpening() && !m_page->isHotPlugBusy(), 30000);
        QTest::qWait(300); // reports still on their way reach the simulator
    }

private slots:
    void initTestCase() { DevicePageFixture::initStore(); }

    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup()
    {
        m_page.reset();
        m_fx.stop();
    }

    void waitsActOnTheirOwnKeyboard_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::addColumn<QString>("action");
        const QStringList waits{"sleep acknowledgement", "gamepad question", "reset question", "reset waits",
                                "export dialog",        "import dialog",    "rename field",   "onboard download",
                                "calibration run"};
        for (const QString &w : waits)
            for (const QString &a : {QStringLiteral("switch"), QStringLiteral("unplug"), QStringLiteral("replug")})
                QTest::newRow(qPrintable(w + ", " + a)) << w << a;
    }

    void waitsActOnTheirOwnKeyboard()
    {
        QFETCH(QString, wait);
        QFETCH(QString, action);
        const bool magneticSubject = wait.startsWith("gamepad") || wait.startsWith("reset") || wait.startsWith("calibration");
        QVERIFY(setUp(magneticSubject ? "VK75HE-RGB" : "VK87RGB", magneticSubject ? "VK61EMB-RGB" : "VK61SRV-RGB"));
        DDevicePage *page = m_page.get();
        Ui::DDevicePage *ui = page->form();
        QTemporaryDir files;

        if (wait == "sleep acknowledgement") {
            // Confirmed 700 ms late: the action comes first.
            QVERIFY(m_fx.sim->fault(m_subject.node, QJsonObject{{"ackDelayMs", 700}}));
            QTimer::singleShot(150, page, [this, action] { act(action); });
            emit page->performancePage()->sigLightAndKeyboardSleepTime(60, 1260, 0);
            settle();
            QCOMPARE(withCommand(subjectReceived(), 0x13, 1).size(), 1);
            QCOMPARE(m_fx.sim->receivedWithCommand(m_other.node, 0x13, 1).size(), 0);
            // Only a keyboard that confirmed has the times in its profile: the
            // subject when it stayed plugged, never the keyboard shown now.
            QCOMPARE(keyboardSleepMinutes(m_subject.profile) == 21, action == "switch");
            QVERIFY(keyboardSleepMinutes(m_other.profile) != 21);
            QVERIFY2(page->noticeText() != "Sleep time has been set" && page->noticeText() != "Sleep time set failed",
                     qPrintable(page->noticeText()));
        } else if (wait == "gamepad question") {
            page->askYesNo = [this, action](QWidget *, const QString &, const QString &) {
                act(action);
                return true;
            };
            emit page->performancePage()->sigSetCurrentGamePadModeIndex(1);
            settle();
            QCOMPARE(withCommand(subjectReceived(), 0x13, 3).size(), 0);
            QCOMPARE(m_fx.sim->receivedWithCommand(m_other.node, 0x13, 3).size(), 0);
            QVERIFY(page->restartAwaitedSerial().isEmpty());
        } else if (wait.startsWith("reset")) {
            for (const Kb *kb : {&m_subject, &m_other})
                QVERIFY(DKeyFunctionStore::save(escKey(kb->profile), 8, 1, 1, "marker"));
            const bool question = wait == "reset question";
            page->askYesNo = [this, action, question, page](QWidget *, const QString &, const QString &) {
                if (question)
                    act(action);
                else
                    QTimer::singleShot(100, page, [this, action] { act(action); });
                return true;
            };
            ui->pushButton_Reset->click();
            settle();
            // The keyboard shown afterwards is neither reset nor asked for its
            // magnetic data, and its profile keeps its key functions.
            const QList<QByteArray> other = m_fx.sim->received(m_other.node);
            QCOMPARE(withCommand(other, 0x13, 0).size(), 0);
            QCOMPARE(withCommand(other, 0x29).size(), 0);
            QVERIFY(hasEscMarker(m_other.profile));
            // The reset was given up: the subject's profile is untouched and
            // the keyboard got no reset either.
            QVERIFY(hasEscMarker(m_subject.profile));
            QCOMPARE(withCommand(subjectReceived(), 0x13, 0).size(), 0);
            if (question) {
                // Neither default sensitivity nor the read-back's key queries
                // (a keyboard plugged back asks its own magnetic questions).
                QCOMPARE(magnetic(subjectReceived(), 0x06).size(), 0);
                QCOMPARE(magnetic(subjectReceived(), 0x05).size(), 0);
            }
        } else if (wait == "export dialog") {
            QCOMPARE(DProfileStore::renameProfile(m_subject.profile, 1, "SubjectProfile"), DProfileStore::Result::Ok);
            QCOMPARE(DProfileStore::renameProfile(m_other.profile, 1, "OtherProfile"), DProfileStore::Result::Ok);
            const QString dir = files.path();
            page->chooseDirectory = [this, action, dir](QWidget *, const QString &, const QString &) {
                act(action);
                return dir;
            };
            page->onProfileExport();
            settle();
            // The profile asked for is the one exported.
            QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"SubjectProfile.xml"});
        } else if (wait == "import dialog") {
            QString file;
            QCOMPARE(DProfileStore::exportProfile(m_subject.profile, 1, files.path(), &file), DProfileStore::Result::Ok);
            const int subjectBefore = DProfileStore::profiles(m_subject.profile).size();
            const int otherBefore = DProfileStore::profiles(m_other.profile).size();
            page->chooseOpenFile = [this, action, file](QWidget *, const QString &, const QString &, const QString &) {
                act(action);
                return file;
            };
            page->onProfileImport();
            settle();
            QCOMPARE(DProfileStore::profiles(m_other.profile).size(), otherBefore);
            QCOMPARE(DProfileStore::profiles(m_subject.profile).size(), subjectBefore + 1);
        } else if (wait == "rename field") {
            page->onProfileModifyName();
            QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_ModifyName);
            act(action);
            settle();
            // The field does not stay open for the keyboard shown now.
            QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_ProfileList);
            ui->lineEdit_profileName->setText("Renamed");
            ui->pushButton_Save->click();
            QVERIFY(!profileNames(m_other.profile).contains("Renamed"));
            QVERIFY(!profileNames(m_subject.profile).contains("Renamed"));
        } else if (wait == "onboard download") {
            QSignalSpy result(page, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
            QTimer::singleShot(30, page, [this, action] { act(action); });
            page->startOnboardDownload(0);
            QVERIFY(result.wait(30000));
            settle();
            QCOMPARE(result.first().first().toInt(), 0);
            const QList<QByteArray> other = m_fx.sim->received(m_other.node);
            for (int command : {0x17, 0x18, 0x2A, 0x90})
                QCOMPARE(withCommand(other, command).size(), 0);
        } else if (wait == "calibration run") {
            page->onAllKeysCalibrationMode(0, 1);
            QTRY_COMPARE(magnetic(m_fx.sim->received(m_subject.node), 0x08).size(), 1);
            QTRY_COMPARE(page->noticeText(), DMagneticSettings::calibrationStatusText(1));
            act(action);
            settle();
            // The keyboard calibrating reports its end: nothing the page shows is about it.
            const QString node = action == "switch" ? m_subject.node : m_replugged;
            if (!node.isEmpty()) {
                QVERIFY(m_fx.sim->sendRaw(node, calibrationAnswer(0)));
                QTest::qWait(300);
            }
            QVERIFY2(page->noticeText() != DMagneticSettings::allKeysCalibrationStep(0).text,
                     qPrintable(page->noticeText()));
            QCOMPARE(withCommand(m_fx.sim->received(m_other.node), 0x29).size(), 0);
        } else {
            QFAIL(qPrintable("no such wait: " + wait));
        }
        // Whatever happened, the page ends with the other keyboard open.
        QCOMPARE(openLike(), m_other.like);
    }

    // A sleep time set on a second keyboard while the first one's
    // confirmation is awaited is kept and sent once that wait ends: to the
    // keyboard it was set for and no other, stored in that keyboard's profile
    // when it confirms, with a notice only while that keyboard is shown.
    // Against the simulator's knobs: the first keyboard answers late or never,
    // the second never, either keyboard is unplugged during the wait, or the
    // user goes back to the first one.
    void sleepTimeSetOnAnotherKeyboardDuringTheWait_data()
    {
        QTest::addColumn<QJsonObject>("subjectKnobs");
        QTest::addColumn<QJsonObject>("otherKnobs");
        QTest::addColumn<QString>("then"); // after the second submit, still during the wait
        QTest::addColumn<bool>("subjectStored");
        QTest::addColumn<bool>("otherSent");
        QTest::addColumn<bool>("otherStored");
        QTest::addColumn<QString>("notice"); // empty: not asserted
        const QJsonObject late{{"ackDelayMs", 1100}};
        const QJsonObject lost{{"noAck", true}};
        const QString set = QStringLiteral("Sleep time has been set");
        const QString failed = QStringLiteral("Sleep time set failed");
        QTest::newRow("first answers late") << late << QJsonObject() << "" << true << true << true << set;
        QTest::newRow("first never answers") << lost << QJsonObject() << "" << false << true << true << set;
        QTest::newRow("second never answers") << late << lost << "" << true << true << false << failed;
        QTest::newRow("first unplugged") << late << QJsonObject() << "unplug first" << false << true << true << set;
        QTest::newRow("second unplugged") << late << QJsonObject() << "unplug second" << true << false << false << "";
        QTest::newRow("back to the first") << late << QJsonObject() << "back" << true << true << true << set;
    }

    void sleepTimeSetOnAnotherKeyboardDuringTheWait()
    {
        QFETCH(QJsonObject, subjectKnobs);
        QFETCH(QJsonObject, otherKnobs);
        QFETCH(QString, then);
        QFETCH(bool, subjectStored);
        QFETCH(bool, otherSent);
        QFETCH(bool, otherStored);
        QFETCH(QString, notice);
        QVERIFY(setUp("VK87RGB", "VK61SRV-RGB"));
        DDevicePage *page = m_page.get();
        QVERIFY(m_fx.sim->fault(m_subject.node, subjectKnobs));
        const QByteArray subjectTimes = QByteArray::fromHex("003C04EC00"); // 60 s, 1260 s
        const QByteArray otherTimes = QByteArray::fromHex("0078025800");   // 120 s, 600 s
        auto sleepTimes = [](const QList<QByteArray> &reports) {
            QList<QByteArray> out;
            for (const QByteArray &r : withCommand(reports, 0x13, 1))
                out << r.mid(9, 5);
            return out;
        };

        // During the first keyboard's wait: the user opens the second one and
        // sets its sleep time, then `then` happens.
        int sentAtOnce = -1;
        QTimer::singleShot(150, page, [&] {
            // The second keyboard's fault once it is open: its opening goes as usual.
            if (!open(m_other) || !m_fx.sim->fault(m_other.node, otherKnobs))
                return;
            emit page->performancePage()->sigLightAndKeyboardSleepTime(120, 600, 0);
            sentAtOnce = m_fx.sim->receivedWithCommand(m_other.node, 0x13, 1).size();
            if (then == "unplug first") {
                act(QStringLiteral("unplug"));
            } else if (then == "unplug second") {
                m_fx.sim->unplug(m_other.node);
                page->hidDeviceConnectChanging(12, QStringLiteral("hidPath"));
            } else if (then == "back") {
                open(m_subject);
            }
        });
        emit page->performancePage()->sigLightAndKeyboardSleepTime(60, 1260, 0);
        settle();
        QCOMPARE(sentAtOnce, 0); // kept, not sent beside the wait

        QCOMPARE(sleepTimes(subjectReceived()), QList<QByteArray>{subjectTimes});
        if (then != "unplug second")
            QCOMPARE(sleepTimes(m_fx.sim->received(m_other.node)),
                     otherSent ? QList<QByteArray>{otherTimes} : QList<QByteArray>());
        QCOMPARE(keyboardSleepMinutes(m_subject.profile) == 21, subjectStored);
        QCOMPARE(keyboardSleepMinutes(m_other.profile) == 10, otherStored);
        if (!notice.isEmpty())
            QCOMPARE(page->noticeText(), notice);
    }

    // An onboard download listens to the keyboard it writes to: another
    // keyboard answering each of its macro reports (the keyboard written to
    // stays silent) does not make the download succeed.
    void downloadIgnoresOtherKeyboardsAnswers()
    {
        QVERIFY(setUp("VK87RGB", "VK61SRV-RGB"));
        QVERIFY(m_fx.sim->fault(m_subject.node, QJsonObject{{"noAck", true}}));
        int answered = 0;
        QTimer echo;
        echo.setInterval(5);
        connect(&echo, &QTimer::timeout, this, [this, &answered] {
            const int macros = m_fx.sim->receivedWithCommand(m_subject.node, 0x18).size();
            for (; answered < macros; ++answered)
                m_fx.sim->sendRaw(m_other.node, macroAck());
        });
        echo.start();
        QSignalSpy result(m_page.get(), &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        m_page->startOnboardDownload(0);
        QVERIFY(result.wait(60000));
        echo.stop();
        QVERIFY(answered > 0);
        QCOMPARE(result.first().first().toInt(), 0);
    }

    // A gamepad-mode change restarts the keyboard under its new product id:
    // back in time (same serial number) it is opened again; never back, or
    // back too late, the page opens another keyboard, and a keyboard plugged
    // meanwhile is listed but not opened in its place.
    void gamepadRestartReopensTheKeyboard_data()
    {
        QTest::addColumn<int>("restartDelayMs");
        QTest::addColumn<bool>("plugAnother");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("comes back") << 0 << false << true;
        QTest::newRow("never comes back") << -1 << false << false;
        QTest::newRow("comes back late") << DDevicePage::kDeviceRestartWaitMs + 1500 << false << false;
        QTest::newRow("another keyboard plugged meanwhile") << 1500 << true << true;
    }

    void gamepadRestartReopensTheKeyboard()
    {
        QFETCH(int, restartDelayMs);
        QFETCH(bool, plugAnother);
        QFETCH(bool, reopened);
        QVERIFY(setUp("VK75HE-RGB", "VK61EMB-RGB"));
        DDevicePage *page = m_page.get();
        DeviceChangeNotifier notifier;
        connect(&notifier, &DeviceChangeNotifier::deviceArrived, page,
                [page](const QString &path) { page->hidDeviceConnectChanging(11, path); });
        connect(&notifier, &DeviceChangeNotifier::deviceRemoved, page,
                [page](const QString &path) { page->hidDeviceConnectChanging(12, path); });
        QVERIFY(notifier.start());
        QVERIFY(m_fx.sim->fault(m_subject.node, QJsonObject{{"restartDelayMs", restartDelayMs}}));

        DPerformancePage *perf = page->performancePage();
        auto *xbox = perf->findChild<QRadioButton *>("radioButton_GamePadXbox360");
        auto *disable = perf->findChild<QRadioButton *>("radioButton_GamePadDisable");
        QVERIFY(xbox && disable && disable->isChecked());
        bool checkedWhileAsked = true;
        page->askYesNo = [&](QWidget *, const QString &, const QString &text) {
            checkedWhileAsked = xbox->isChecked();
            return text == "Note that the device will restart!";
        };
        QSignalSpy opened(page, &DDevicePage::sigDeviceOpened);
        xbox->click(); // as a user's click: checks the button, then signals
        // The choice did not move while the question was asked.
        QVERIFY(!checkedWhileAsked);
        QTRY_COMPARE(withCommand(m_fx.sim->receivedInLog(m_subject.node), 0x13, 3).size(), 1);
        QCOMPARE(page->restartAwaitedSerial(), m_subject.serial);
        QString another;
        if (plugAnother) {
            QTRY_VERIFY(!page->currentKeyboardLink()); // the subject has left
            another = m_fx.sim->plug("VK87RGB");
        }

        if (reopened) {
            QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1 && !page->isDeviceOpening(), 20000);
            QCOMPARE(openLike(), QStringLiteral("VK75HE-RGB"));
            QCOMPARE(page->serialNumber(), m_subject.serial);
            // Under its new mode: the badge, the performance page and the profile folder say so.
            QCOMPARE(DDataManager::instance()->getGamePadMode(), 1);
            QCOMPARE(page->form()->label_GamePadMode->text(), QStringLiteral("GamePad Xbox360"));
            QVERIFY(page->deviceFolder().endsWith("/GamePadXbox360"));
            QVERIFY2(page->picture()->getImageFrame()->photoPath().endsWith("/Keyboard_VK75HE-RGB_1.png"),
                     qPrintable(page->picture()->getImageFrame()->photoPath()));
            QVERIFY(page->restartAwaitedSerial().isEmpty());
            // Nothing was opened in its place meanwhile.
            QCOMPARE(opened.count(), 1);
            if (plugAnother)
                QTRY_VERIFY(page->linkPaths().size() == 3);
        } else {
            // Nothing is opened before the restart time is over; then the other keyboard.
            QTest::qWait(DDevicePage::kDeviceRestartWaitMs - 1500);
            QCOMPARE(opened.count(), 0);
            QVERIFY(!page->currentKeyboardLink());
            QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1 && !page->isDeviceOpening(), 20000);
            QCOMPARE(openLike(), m_other.like);
            if (restartDelayMs > 0) {
                // Back after all: listed and linked, not opened in place of the one shown.
                QTRY_VERIFY_WITH_TIMEOUT(page->linkPaths().size() == 2, 20000);
                QTest::qWait(500);
                QCOMPARE(openLike(), m_other.like);
            }
        }
        Q_UNUSED(another);
    }
};

QTEST_MAIN(tst_DevicePageWaits)
#include "tst_devicepagewaits.moc"
