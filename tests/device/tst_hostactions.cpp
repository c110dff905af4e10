// Host actions of key events under a real X server: the keyboard reports a key
// (reply 0x20) and the link pastes a text into the focused line edit through
// XTEST, or starts a program.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "SimKeyboards.h"
#include "keyinject/DKeyInjector.h"

namespace {
} // namespace

// Drives a simulated keyboard under a real X session and checks what the host does on a key event.
// A profile entry of function type 6 must put its text on the clipboard and into the focused
// QLineEdit, and type 8 must run a script that leaves a marker file. initTestCase must run first:
// it skips outside the xcb platform, creates a one-profile XML file and starts the simulator,
// which cleanupTestCase stops. Each test adds its key entry to that shared profile, plugs a
// device, and waits for the link's device info before sending events.
class tst_HostActions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SimKeyboards m_kb;
    QByteArray m_profile;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run with the x11 label)");
        QVERIFY(m_dir.isValid());
        SimKeyboards::initStore();
        // Kept as local 8-bit bytes because the XML calls and setXmlProfilePath take C strings;
        // the member keeps that buffer alive for the whole run.
        m_profile = m_dir.filePath("profile.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_CreateXMLFile(m_profile.constData()));
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "One", 0));
        QVERIFY2(m_kb.start(), qPrintable(m_kb.lastError()));
    }
    void cleanupTestCase() { m_kb.stop(); }

    void textKeyPastesIntoFocusedEdit();
    void launchKeyStartsProgram();
};

void tst_HostActions::textKeyPastesIntoFocusedEdit()
{
    const QString text = QString::fromUtf8("héllo wörld 42");
    // Key 30 of profile 1 gets function type 6 with the UTF-8 text as its value; the accented
    // letters show the text arrives without loss.
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "1", "30", "1", "6", "1", "0",
                                                      text.toUtf8().constData()));
    const QString node = m_kb.sim->plug("VK87RGB");
    DDeviceKeyboardLink link;
    link.setXmlProfilePath(m_profile.constData());
    link.init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    QTRY_VERIFY(link.isDeviceInfoReady());

    QLineEdit edit;
    edit.resize(300, 30);
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());

    QVERIFY(m_kb.sim->sendKeyEvent(node, 30, false)); // a release does nothing
    QVERIFY(m_kb.sim->sendKeyEvent(node, 30, true));
    QTRY_COMPARE(edit.text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // Waiting after the match would reveal a second paste, which would leave the text in the edit
    // twice.
    QTest::qWait(100);
    QCOMPARE(edit.text(), text); // pasted once
}

void tst_HostActions::launchKeyStartsProgram()
{
    const QString marker = m_dir.filePath("launched.marker");
    const QString script = m_dir.filePath("launch me.sh");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QString("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "1", "31", "2", "8", "1", "0",
                                                      script.toUtf8().constData()));

    const QString node = m_kb.sim->plug("VK87RGB");
    DDeviceKeyboardLink link;
    link.setXmlProfilePath(m_profile.constData());
    link.init(1, SimKeyboards::record("VK87RGB", m_kb.sim->pathOf(node)));
    QTRY_VERIFY(link.isDeviceInfoReady());
    QVERIFY(m_kb.sim->sendKeyEvent(node, 31, false));
    // 200 ms after the release the marker is still absent, so only a press launches the program.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(marker));
    QVERIFY(m_kb.sim->sendKeyEvent(node, 31, true));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
}

QTEST_MAIN(tst_HostActions)
#include "tst_hostactions.moc"
