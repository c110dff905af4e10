// The advanced-key editor under X11 with a real pointer (xdotool): a hover
// on a question mark shows its bubble with the arrow on the button and
// leaving hides it, a right click on a key button clears its slot, and a
// drag of a DKS handle stretches the action into a hold bar.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DDksShowWidget.h"
#include "DSeniorKeyRecord.h"
#include "DSeniorKeyStore.h"
#include "DSeniorKeysPage.h"
#include "ui_DSeniorKeysPage.h"

#include <memory>

namespace {

// Runs xdotool and waits for it. Only exit status 0 counts as success, so a tool that cannot start
// also fails.
bool xdo(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool pointerTo(QPoint global)
{
    // --sync waits until the pointer has arrived, and the short wait then lets Qt handle the enter
    // and leave events.
    const bool ok = xdo({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
    QTest::qWait(30);
    return ok;
}

QPoint centreOf(QWidget *w)
{
    // Returns the widget's centre in global coordinates, which is what xdotool moves the pointer
    // to.
    return w->mapToGlobal(w->rect().center());
}

} // namespace

// init gives each test a fresh store file, set both in DDataManager and in m_store, so the page
// and the checks read the same file.
class TstSeniorKeysX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    DSeniorKeyStore m_store;

    // Shows the page at a fixed spot and returns null if it never becomes exposed; callers check
    // for that. onLoadDksPage runs only after exposure.
    std::unique_ptr<DSeniorKeysPage> open()
    {
        auto page = std::make_unique<DSeniorKeysPage>();
        page->move(60, 40);
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowExposed(page.get()))
            return nullptr;
        page->onLoadDksPage();
        QTest::qWait(50);
        return page;
    }
    // Reads the store again on each call so the checks see what the page wrote. A missing id
    // yields a default record.
    seniorKeyInfo stored(int id)
    {
        QMap<int, seniorKeyInfo> m;
        m_store.list(&m);
        return m.value(id);
    }

private slots:
    // Skips the whole run on any platform other than xcb, and fails early if xdotool cannot run.
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY2(QProcess::execute("xdotool", {"version"}) == 0, "xdotool is missing");
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const QByteArray path = (m_dir->path() + "/SeniorKeyConfig.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_SeniorKey_CreateXMLFile(path.constData()));
        QVERIFY(DDataManager::instance()->setXmlSeniorKeyPath(path.constData()));
        m_store.setPath(path);
        // Parking the pointer in the corner keeps a hover left over from an earlier test out of
        // this one.
        QVERIFY(pointerTo(QPoint(1, 1)));
    }

    void hoverShowsTheBubbleOnItsButton()
    {
        QVERIFY(m_store.add(DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {})));
        auto page = open();
        QVERIFY(page);
        for (QToolButton *anchor : {page->form()->toolButton_ExplainInfo02, page->form()->toolButton_ExplainInfo}) {
            QVERIFY(pointerTo(centreOf(anchor)));
            QTRY_VERIFY(page->explainBubble() && page->explainBubble()->isVisible());
            ArrowWidget *bubble = page->explainBubble();
            // The arrow's global x is the bubble's x plus arrowStartX plus a 7-pixel offset. It
            // must land on the button's horizontal centre.
            QCOMPARE(bubble->pos().x() + bubble->arrowStartX() + 7, anchor->mapToGlobal(QPoint(anchor->width() / 2, 0)).x());
            // A point near the bottom of the page is off both buttons, so the bubble must hide.
            QVERIFY(pointerTo(page->mapToGlobal(QPoint(page->width() / 2, page->height() - 20))));
            QTRY_VERIFY(!bubble->isVisible());
        }
    }

    void rightClickClearsTheSlotUnderThePointer()
    {
        seniorKeyInfo r = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
        DSeniorKeyRecord::setSlotText(r, 0, "4");
        DSeniorKeyRecord::setSlotText(r, 2, "5");
        QVERIFY(m_store.add(r));
        auto page = open();
        QVERIFY(page);
        // Slot index 2, the third button, holds code 5 and shows B.
        QCOMPARE(page->form()->toolButton_SeniorKey03->text(), QString("B"));
        QVERIFY(pointerTo(centreOf(page->form()->toolButton_SeniorKey03)));
        // In xdotool, button 3 is the right button.
        QVERIFY(xdo({"click", "3"}));
        QTRY_COMPARE(DSeniorKeyRecord::slotText(stored(1), 2), QString());
        QCOMPARE(page->form()->toolButton_SeniorKey03->text(), QString());
        QCOMPARE(DSeniorKeyRecord::slotText(stored(1), 0), QString("4"));
        // Off the key buttons a right click does nothing.
        QVERIFY(pointerTo(centreOf(page->form()->label_Stroke02)));
        QVERIFY(xdo({"click", "3"}));
        QTest::qWait(100);
        QCOMPARE(DSeniorKeyRecord::slotText(stored(1), 0), QString("4"));
    }

    void dragStretchesAPointIntoAHoldBar()
    {
        seniorKeyInfo r = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
        r.dksMatrix[4] = Point;  // key slot 2, stage 1
        QVERIFY(m_store.add(r));
        auto page = open();
        QVERIFY(page);
        DDksShowWidget *grid = page->dksShowWidget();
        // The handle is 6 pixels right of the cell centre in row 2, column 1. Hovering must arm
        // the drag before the press.
        const QPoint handle = grid->mapToGlobal(QPoint(grid->columnCentre(1) + 6, grid->rowCentre(2)));
        QVERIFY(pointerTo(handle));
        QTRY_VERIFY(grid->isDragArmed());
        QVERIFY(xdo({"mousedown", "1"}));
        // Moving right in 30-pixel steps up to 300 stretches the point. After release, index 4 and
        // the next two must be Hold while index 7 stays Empty.
        for (int dx = 10; dx <= 300; dx += 30)
            QVERIFY(pointerTo(handle + QPoint(dx, 0)));
        QVERIFY(xdo({"mouseup", "1"}));
        QTRY_COMPARE(stored(1).dksMatrix[4], int(Hold));
        const seniorKeyInfo s = stored(1);
        QCOMPARE((QList<int>{s.dksMatrix[4], s.dksMatrix[5], s.dksMatrix[6], s.dksMatrix[7]}),
                 (QList<int>{Hold, Hold, Hold, Empty}));
    }
};

QTEST_MAIN(TstSeniorKeysX11)
#include "tst_seniorkeys_x11.moc"
