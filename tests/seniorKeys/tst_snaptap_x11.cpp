// The SnapTap editor as the user meets it on an X server (Xvfb, no window
// manager), driven with xdotool: the mouse resting on the question mark shows
// the modes' explanation and leaving it hides it, a right-click with the
// pointer on KEY2 clears that key, and Escape closes the editor.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanXml.h>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "seniorKeys/DSnapTapPage.h"
#include "seniorKeys/DSnapTapStore.h"
#include "ui_DSnapTapPage.h"

#include <cstring>
#include <list>

class tst_SnapTapX11 : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_path;

    static bool xdotool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    static bool moveTo(QWidget *w)
    {
        const QPoint g = w->mapToGlobal(w->rect().center());
        return xdotool({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y())});
    }
    snapTapInfo stored(int id) const
    {
        QMap<int, snapTapInfo> m;
        DSnapTapStore(m_path).list(&m);
        return m.value(id);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs xdotool");
        QVERIFY(m_dir.isValid());
        m_path = (m_dir.path() + "/SnapTapConfig.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_SnapTap_CreateXMLFile(m_path.constData()));
        snapTapInfo p = DSnapTapStore::newPair({});
        DSnapTapStore::setSlot(&p, 1, 4, "A");
        DSnapTapStore::setSlot(&p, 2, 7, "D");
        QVERIFY(CVelkanXML_SnapTap_CreateNode(m_path.constData(), p));
        DDataManager *dm = DDataManager::instance();
        QVERIFY(dm->setXmlSnapTapPath(m_path.constData()));
        dm->setKeyDecButtonMap({{4, nullptr}, {7, nullptr}});
    }

    void pointerKeysAndEscape()
    {
        QPointer<DSnapTapPage> page = new DSnapTapPage;
        page->move(100, 100);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.data()));
        QTRY_VERIFY(page->keyPicker());
        Ui::DSnapTapPage *ui = page->form();
        QCOMPARE(ui->toolButton_Key02->text(), QString("D"));

        // The explanation follows the pointer on and off the question mark.
        QVERIFY(moveTo(ui->toolButton_ExplainInfo));
        QTRY_VERIFY(page->explanationBubble() && page->explanationBubble()->isVisible());
        QVERIFY(moveTo(ui->label_Explain));
        QTRY_VERIFY(!page->explanationBubble()->isVisible());

        // A right-click away from the KEY buttons clears nothing; on KEY2 it clears KEY2.
        QVERIFY(xdotool({"click", "3"}));
        QTest::qWait(200);
        QCOMPARE(stored(1).key2Code, 7);
        QVERIFY(moveTo(ui->toolButton_Key02));
        QVERIFY(xdotool({"click", "3"}));
        QTRY_COMPARE(ui->toolButton_Key02->text(), QString());
        QCOMPARE(stored(1).key2Code, 0);
        QCOMPARE(stored(1).key1Code, 4);
        QVERIFY(!ui->toolButton_Key02->isChecked()); // the right button does not choose the slot
        QCOMPARE(page->currentSlotIndex(), 1);

        // Escape closes it, with the close signal.
        QSignalSpy closed(page.data(), &DSnapTapPage::sigSnapTapPageClose);
        QVERIFY(xdotool({"windowfocus", "--sync", QString::number(page->winId())}));
        QTRY_VERIFY(page->isActiveWindow());
        QVERIFY(xdotool({"key", "Escape"}));
        QTRY_VERIFY(page.isNull());
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(tst_SnapTapX11)
#include "tst_snaptap_x11.moc"
