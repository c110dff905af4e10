// Opening a keyboard from its card in the main window on an X server, the
// card clicked with xdotool: the press returns to the event loop before the
// opening begins, the event loop keeps running through the opening (a
// GUI-thread timer ticks all along, so no step holds it as long as the whole
// opening), and each new profile file is written once, however the opening
// ends: with the keyboard answering late, losing acknowledgements, pulled
// out, or another card pressed meanwhile. Asserted on the page, the store and
// the reports the simulated keyboard received.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "MainWindowX11.h"

#include <algorithm>

namespace {

QPoint centreOf(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

unsigned long long filesWritten()
{
    unsigned long long files = 0;
    CVelkanXML_GetWriteCounts(&files, nullptr);
    return files;
}

// Store files under a folder and its sub-folders.
QStringList filesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

int magneticQueries(const QList<QByteArray> &reports)
{
    return int(std::count_if(reports.begin(), reports.end(), [](const QByteArray &r) {
        return r.size() > 6 && quint8(r.at(1)) == 0x29 && quint8(r.at(6)) == 0x05;
    }));
}

// What happens to a press on a card: the event-loop level it was delivered
// at, and that of a call posted while it was delivered (run once the press
// has returned, or inside a wait the press started).
class PressProbe : public QObject
{
public:
    int pressLevel = -1;
    int probeLevel = -1;
    bool probeBeforeOpened = false;
    std::function<bool()> opened;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && pressLevel < 0 && qobject_cast<DDeviceListItem *>(watched)) {
            pressLevel = QThread::currentThread()->loopLevel();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    probeLevel = QThread::currentThread()->loopLevel();
                    probeBeforeOpened = !opened();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// The longest gap between the ticks of a GUI-thread timer.
class Ticks : public QObject
{
public:
    Ticks()
    {
        timer.setInterval(2);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

} // namespace

class tst_DeviceOpeningX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_fx;

    DDevicePage *page() const { return m_fx.page(); }
    DDeviceListItem *cardOf(const QString &like) const { return DevicePageFixture::cardOf(*page(), like); }
    QString openLike() const { return DevicePageFixture::openLike(*page()); }

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_fx.startDesk(), qPrintable(m_fx.desk.lastError()));
    }

    void cleanup() { m_fx.close(); }

    void cardPressReturnsBeforeTheOpening_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("prompt answers") << "";
        QTest::newRow("late answers") << "late";
        QTest::newRow("lost acknowledgements") << "lost";
        QTest::newRow("unplugged during the opening") << "unplug";
        QTest::newRow("another card pressed during the opening") << "switch";
    }

    void cardPressReturnsBeforeTheOpening()
    {
        QFETCH(QString, fault);
        const QString subject = "VK75HE-RGB";
        const QString other = "VK61EMB-RGB";
        QVERIFY2(m_fx.startSimulator(), qPrintable(m_fx.lastError()));
        const QString subjectNode = m_fx.plug(subject);
        const QString otherNode = m_fx.plug(other);
        QVERIFY(!subjectNode.isEmpty() && !otherNode.isEmpty());
        QVERIFY2(m_fx.open(), qPrintable(m_fx.lastError()));
        if (openLike() == subject) {
            QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
            QVERIFY(m_fx.clickOn(cardOf(other)));
            QVERIFY(opened.wait(30000));
        }
        QCOMPARE(openLike(), other);
        // The subject's next opening is its first.
        const QString subjectDir = DDataManager::instance()->getUserConfigDirPath() + "/" + subject;
        QVERIFY(QDir(subjectDir).removeRecursively());
        if (fault == "late")
            QVERIFY(m_fx.sim->fault(subjectNode, QJsonObject{{"replyDelayMs", 60}}));
        else if (fault == "lost")
            QVERIFY(m_fx.sim->fault(subjectNode, QJsonObject{{"dropAcks", 20}}));
        QTest::qWait(200);
        QVERIFY(m_fx.sim->clearLog());

        DDevicePage *p = page();
        QSignalSpy opened(p, &DDevicePage::sigDeviceOpened);
        PressProbe probe;
        probe.opened = [&opened] { return !opened.isEmpty(); };
        qApp->installEventFilter(&probe);
        // The fault strikes in the middle of the read-back, while the page
        // still builds the trigger-data file.
        bool struck = false;
        QTimer during;
        during.setInterval(10);
        connect(&during, &QTimer::timeout, this, [&] {
            if (struck || magneticQueries(m_fx.sim->received(subjectNode)) < 3)
                return;
            struck = true;
            if (fault == "unplug")
                m_fx.sim->unplug(subjectNode);
            else if (fault == "switch")
                m_fx.desk.click(centreOf(cardOf(other)));
        });
        const unsigned long long writesBefore = filesWritten();
        Ticks ticks;
        QElapsedTimer whole;
        whole.start();
        if (fault == "unplug" || fault == "switch")
            during.start();
        QVERIFY(m_fx.desk.click(centreOf(cardOf(subject))));
        QVERIFY(opened.count() > 0 || opened.wait(60000));
        const qint64 openingMs = whole.elapsed();
        const qint64 longestStep = ticks.longest;
        // Before anything else is opened in the subject's place.
        const unsigned long long written = filesWritten() - writesBefore;
        qInfo("opening %lld ms, longest step %lld ms, files written %llu", openingMs, longestStep, written);
        qApp->removeEventFilter(&probe);
        QTRY_VERIFY_WITH_TIMEOUT(!p->isDeviceOpening() && !p->isHotPlugBusy(), 30000);
        QTest::qWait(300);
        during.stop();
        QCOMPARE(struck, fault == "unplug" || fault == "switch");

        // The press returned to the loop it came from before the opening ended.
        QTRY_VERIFY(probe.probeLevel >= 0);
        QCOMPARE(probe.probeLevel, probe.pressLevel);
        QVERIFY(probe.probeBeforeOpened);
        QVERIFY2(longestStep < openingMs, qPrintable(QString("a step of %1 ms in an opening of %2 ms")
                                                          .arg(longestStep).arg(openingMs)));

        // Each file the opening made was written once, and is there.
        const QStringList made = filesUnder(subjectDir);
        QCOMPARE(written, (unsigned long long)made.size());
        for (const QString &f : made) {
            QVERIFY2(!f.contains(".tmp-"), qPrintable(f));
            QVERIFY2(!CVelkanXML_BeginNewFile(f.toLocal8Bit().constData()), qPrintable(f));
        }

        if (fault == "unplug") {
            QTRY_COMPARE_WITH_TIMEOUT(openLike(), other, 30000);
            return;
        }
        QCOMPARE(openLike(), subject);
        QCOMPARE(opened.count(), 1);
        QVERIFY(opened.first().first().toBool());
        QCOMPARE(made.size(), 5); // three layer files, SnapTap pairs, trigger data
        // The keyboard opened was asked for each of its keys, and the press
        // on the other card during the opening was not taken.
        QVERIFY(p->readbackAsked() > 0);
        QVERIFY(magneticQueries(m_fx.sim->received(subjectNode)) >= p->readbackAsked());
        QCOMPARE(p->currentDeviceListItem(), cardOf(subject));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_DeviceOpeningX11, "tst_deviceopening_x11")
#include "tst_deviceopening_x11.moc"
