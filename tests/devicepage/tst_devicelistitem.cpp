// The device list card and the profile menu, without a keyboard: the card's
// texts, cover and border for each kind of record, its press signal, and the
// menu's signals in their order.
#include <QtTest>
#include <QtWidgets>

#include "DDataManager.h"
#include "DDeviceDiscovery.h"
#include "DDeviceListItem.h"
#include "DProfileMenuToolWidget.h"

namespace {

// Builds a card record from DDeviceDiscovery::emptyRecord, so any field not set here keeps its
// empty value. The texts go through copyText, which cuts them to their fields (see
// recordTextsAreCutToTheirFields). Every record gets the same HID path, so tests differ only in
// the five arguments.
hidStructInfoAll record(const char *likeName, const char *product, const char *device, int online, int dongle)
{
    hidStructInfoAll r = DDeviceDiscovery::emptyRecord();
    DDeviceDiscovery::copyText(r.likeName, likeName);
    DDeviceDiscovery::copyText(r.productName, product);
    DDeviceDiscovery::copyText(r.deviceName, device);
    DDeviceDiscovery::copyText(r.hidPath, "\\\\?\\hid#vid_3d5c&pid_8701&mi_01#kbsim9");
    r.onlineStatus = online;
    r.isDongle = dongle;
    return r;
}

} // namespace

class tst_DeviceListItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Creates the data manager before any card exists. Later tests read its theme colour set
        // for the expected border colour.
        DDataManager::instance();
    }

    // Each row pairs the online and dongle flags with the expected device text. Online wired gets
    // "(USB)" and online dongle gets "(2.4G)". Whenever online is 0 the suffix is "(OffLine)",
    // whatever the dongle flag, and only then is the cover shown.
    void textsAndCover_data()
    {
        QTest::addColumn<int>("online");
        QTest::addColumn<int>("dongle");
        QTest::addColumn<QString>("deviceText");
        QTest::addColumn<bool>("cover");
        QTest::newRow("wired online") << 1 << 0 << "RGB Keyboard(USB)" << false;
        QTest::newRow("dongle online") << 1 << 1 << "RGB Keyboard(2.4G)" << false;
        QTest::newRow("wired offline") << 0 << 0 << "RGB Keyboard(OffLine)" << true;
        QTest::newRow("dongle offline") << 0 << 1 << "RGB Keyboard(OffLine)" << true;
    }

    void textsAndCover()
    {
        QFETCH(int, online);
        QFETCH(int, dongle);
        QFETCH(QString, deviceText);
        QFETCH(bool, cover);
        DDeviceListItem card;
        // The size is checked before any record is set: the card is 190 by 140 from construction.
        // longNamesFitTheCard depends on that fixed width.
        QCOMPARE(card.size(), QSize(190, 140));
        card.setHidStructInfo(record("VK87RGB", "VK87 RGB", "RGB Keyboard", online, dongle));
        QCOMPARE(card.deviceText(), deviceText);
        QCOMPARE(card.productText(), QStringLiteral("VK87 RGB"));
        QCOMPARE(card.isCoverShown(), cover);
        // The online flag is read back twice, through the getter and through the stored record, so
        // the two must agree.
        QCOMPARE(card.getOnlineStatus(), online);
        QCOMPARE(card.getHidStructInfo().onlineStatus, online);
    }

    void emptyProductNameShowsOnlyTheDevice()
    {
        DDeviceListItem card;
        // With an empty product name the product text is a null QString. The device text still
        // gets its connection suffix.
        card.setHidStructInfo(record("VK87RGB", "", "RGB Keyboard", 1, 0));
        QCOMPARE(card.productText(), QString());
        QCOMPARE(card.deviceText(), QStringLiteral("RGB Keyboard(USB)"));
    }

    // The names are centred on a card of fixed width: a long one must not lose
    // its ends (the connection in brackets above all), and keeps the size of
    // its neighbours.
    void longNamesFitTheCard_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("shortName");
        QTest::newRow("short") << "VK87 RGB" << "RGB" << true;
        QTest::newRow("card-wide") << "VK75 HE" << "Magnetic Keyboard" << false;
        QTest::newRow("very long") << "VK75 HE Pro Max Ultra Edition Wireless" << "Magnetic Gaming Keyboard Wireless Edition" << false;
    }

    void longNamesFitTheCard()
    {
        QFETCH(QString, product);
        QFETCH(QString, device);
        QFETCH(bool, shortName);
        QWidget host;
        // The card is parented to a host that is shown and exposed, so its labels have their real
        // geometry and font metrics before widths are measured.
        auto *card = new DDeviceListItem(&host);
        card->setHidStructInfo(record("VK75HE-RGB", product.toUtf8().constData(), device.toUtf8().constData(), 1, 0));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QString full = device + QStringLiteral("(USB)");
        QCOMPARE(card->deviceText(), full);
        QCOMPARE(card->productText(), product);
        // For both labels, the text's drawn width in the label's own font must not exceed the
        // label's contents width. On failure the message gives the label, both widths, the point
        // size and the text.
        for (const char *name : {"label_DeviceName", "label_ProductName"}) {
            auto *label = card->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            const int drawn = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(drawn <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 px in %3 (%4 pt, '%5')").arg(name).arg(drawn).arg(label->contentsRect().width()).arg(label->font().pointSize()).arg(label->text())));
        }
        auto *deviceLabel = card->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
        // The short row keeps the full text and has no tool tip. For "Magnetic Keyboard" the label
        // text must end in "…(USB)" and carry "Magnetic Keyboard(USB)" as its tool tip.
        if (shortName) {
            QCOMPARE(deviceLabel->text(), full);
            QVERIFY(deviceLabel->toolTip().isEmpty());
        } else {
            // Too long: the start and the connection stay, the whole name is the tool tip.
            QVERIFY(deviceLabel->text().endsWith(QStringLiteral("\u2026(USB)")));
            QCOMPARE(deviceLabel->toolTip(), full);
        }
        // Every card's device name is drawn at one size, long or short.
        QCOMPARE(deviceLabel->font().pointSize(), 12);
    }

    void missingPictureLeavesTheAreaEmpty()
    {
        DDeviceListItem card;
        // A record with this like name is expected to leave the card without a picture.
        card.setHidStructInfo(record("VKNOPICTURE", "X", "Y", 1, 0));
        QVERIFY(!card.hasPicture());
    }

    void offlineKeepsTheSelectionMark()
    {
        DDeviceListItem card;
        card.setHidStructInfo(record("VK87RGB", "VK87 RGB", "RGB Keyboard", 1, 0));
        // The picture's border in the theme's checked colour, drawn (255) or clear (0).
        const QString checked = DDataManager::instance()->getThemeColorSet().TextCheckedColor;
        // Checks the selection border through the stylesheet text of frame_DeviceImageBg. It looks
        // for "border: 1px solid " plus themeColorSet::css of the checked colour at the given
        // alpha, followed by ';'.
        auto border = [&card, &checked](int alpha) {
            return card.findChild<QFrame *>("frame_DeviceImageBg")
                ->styleSheet()
                .contains(QStringLiteral("border: 1px solid ") + themeColorSet::css(checked, alpha) + QLatin1Char(';'));
        };
        card.setSelected(true);
        QVERIFY(border(255));
        // Going offline keeps the card selected but clears the border to alpha 0. Coming back
        // online does not restore it. Only updateThemeStyle draws it again at 255.
        card.setOnlineStatus(0);
        QVERIFY(card.isSelected());
        QVERIFY(border(0));
        card.setOnlineStatus(1);
        QVERIFY(border(0));
        card.updateThemeStyle();
        QVERIFY(border(255));
    }

    void pressReportsTheRecordEvenOffline()
    {
        DDeviceListItem card;
        // The record is offline and a dongle, and the click uses the right button. The press
        // signal still fires exactly once.
        card.setHidStructInfo(record("VK68W-RGB", "VK68 Wireless", "2.4G RGB Keyboard", 0, 1));
        QSignalSpy pressed(&card, &DDeviceListItem::sigHidItemMouseClicked);
        QTest::mouseClick(&card, Qt::RightButton);
        QCOMPARE(pressed.count(), 1);
        // The record arrives inside the signal's first QVariant argument and is copied out with
        // value<hidStructInfoAll>.
        const hidStructInfoAll got = pressed.first().first().value<hidStructInfoAll>();
        QCOMPARE(QByteArray(got.likeName), QByteArray("VK68W-RGB"));
        QCOMPARE(got.isDongle, 1);
    }

    void recordTextsAreCutToTheirFields()
    {
        hidStructInfoAll r = DDeviceDiscovery::emptyRecord();
        const QByteArray longName(200, 'A');
        DDeviceDiscovery::copyText(r.likeName, longName.constData());
        // A 200-byte name keeps only its first 127 bytes.
        QCOMPARE(int(qstrlen(r.likeName)), 127);
        // A two-byte character at the cut is not split.
        const QByteArray accented = QByteArray(126, 'a') + QString(QChar(0xe9)).toUtf8() + "zz";
        DDeviceDiscovery::copyText(r.likeName, accented.constData());
        QCOMPARE(int(qstrlen(r.likeName)), 126);
        QVERIFY(QString::fromUtf8(r.likeName).toUtf8() == QByteArray(r.likeName));
    }

    void gamePadModeFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mode");
        // These rows map paths to the expected mode numbers 0, 1 and 2. A path with another pid
        // gives -1, and so does the digit run when it appears only at the start of a string and
        // not in pid form.
        QTest::newRow("7472") << "\\\\?\\hid#vid_3d5c&pid_7472&mi_01#kbsim1" << 0;
        QTest::newRow("7473") << "\\\\?\\hid#vid_3d5c&pid_7473&mi_01#kbsim1" << 1;
        QTest::newRow("7474") << "\\\\?\\hid#vid_3d5c&pid_7474&mi_01#kbsim1" << 2;
        QTest::newRow("none") << "\\\\?\\hid#vid_3d5c&pid_8701&mi_01#kbsim1" << -1;
        QTest::newRow("only at the start") << "7473abc" << -1;
    }

    void gamePadModeFromPath()
    {
        QFETCH(QString, path);
        QFETCH(int, mode);
        QCOMPARE(DDeviceDiscovery::gamePadModeFromPath(path), mode);
    }

    void menuEmitsCloseThenTheEntry_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("signal");
        // Each row pairs a menu label's object name with the signal its release should emit. The
        // names are used as they stand.
        QTest::newRow("create") << "label_CreateNew" << "sigProfileCreate";
        QTest::newRow("delete") << "label_Delete" << "sigProfileDelete";
        QTest::newRow("export") << "label_Export" << "sigProfileExport";
        QTest::newRow("import") << "label_Import" << "sigProfileImport";
        QTest::newRow("rename") << "label_ModifyNanme" << "sigProfileModifyName";
    }

    void menuEmitsCloseThenTheEntry()
    {
        QFETCH(QString, label);
        QFETCH(QString, signal);
        DProfileMenuToolWidget menu;
        QStringList order;
        // Each connected lambda appends its signal's name to order, so both the emission count and
        // the emission sequence can be compared.
        connect(&menu, &DProfileMenuToolWidget::sigCloseMenuWidow, [&] { order << "sigCloseMenuWidow"; });
        connect(&menu, &DProfileMenuToolWidget::sigProfileCreate, [&] { order << "sigProfileCreate"; });
        connect(&menu, &DProfileMenuToolWidget::sigProfileDelete, [&] { order << "sigProfileDelete"; });
        connect(&menu, &DProfileMenuToolWidget::sigProfileExport, [&] { order << "sigProfileExport"; });
        connect(&menu, &DProfileMenuToolWidget::sigProfileImport, [&] { order << "sigProfileImport"; });
        connect(&menu, &DProfileMenuToolWidget::sigProfileModifyName, [&] { order << "sigProfileModifyName"; });
        auto *entry = menu.findChild<QLabel *>(label);
        QVERIFY(entry);
        // A press alone emits nothing. The signals come on release: sigCloseMenuWidow first, then
        // the entry's own signal.
        QTest::mousePress(entry, Qt::LeftButton);
        QVERIFY(order.isEmpty());
        QTest::mouseRelease(entry, Qt::LeftButton);
        QCOMPARE(order, (QStringList{"sigCloseMenuWidow", signal}));
        // A release on the frame between the entries does nothing.
        order.clear();
        QTest::mouseRelease(menu.findChild<QFrame *>("frame_Normal"), Qt::LeftButton);
        QVERIFY(order.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The moc include is
// needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_DeviceListItem)
#include "tst_devicelistitem.moc"
