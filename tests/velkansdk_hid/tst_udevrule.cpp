// The udev rule and the desktop entry against the model table.
#include <velkansdk/VelkanHid.h>

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <list>

class TstUdevRule : public QObject
{
    Q_OBJECT
private slots:
    void everyModelIdHasUaccess();
    void noWorldWritableMode();
    void desktopEntry();

private:
    QString rule();
};

QString TstUdevRule::rule()
{
    // Reads the rule from VELKAN_SOURCE_DIR/packaging. When the file cannot be opened it returns
    // an empty string, which the caller's isEmpty check turns into a failure.
    QFile f(qEnvironmentVariable("VELKAN_SOURCE_DIR") + "/packaging/70-velkan.rules");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TstUdevRule::everyModelIdHasUaccess()
{
    const QString text = rule();
    QVERIFY(!text.isEmpty());
    std::list<supportDeviceInfo> ids;
    QVERIFY(CVelkanHid_GetSupportInfoList(&ids) > 0);
    for (const supportDeviceInfo &d : ids) {
        // Builds the exact line each supported interface needs: bus 0003, then the upper-case
        // vendor and product ids after "0000", and the interface as two digits. Example: vendorId
        // "3d5c", productId "8701", interface 1 give ENV{HID_ID}=="0003:00003D5C:00008701",
        // ATTRS{bInterfaceNumber}=="01", TAG+="uaccess".
        const QString line = QStringLiteral("ENV{HID_ID}==\"0003:0000%1:0000%2\", ATTRS{bInterfaceNumber}==\"%3\", TAG+=\"uaccess\"")
                                 .arg(QString::fromLatin1(d.vendorId).toUpper(), QString::fromLatin1(d.productId).toUpper())
                                 .arg(d.interfaceNumber, 2, 10, QLatin1Char('0'));
        QVERIFY2(text.contains(line), qPrintable(line));
    }
    // Second pass over the models. A model with a bootloader id also needs a line that matches
    // only the bootloader's ids, with no interface match. A model whose bootloaderVid starts with
    // a zero byte is skipped.
    std::map<std::string, supportHidInfo> models;
    CVelkanHid_GetHidInfoStuMapList(models);
    for (const auto &m : models) {
        velkanModelInfo info;
        QVERIFY(CVelkanHid_GetModelInfo(m.first.c_str(), &info));
        if (!info.bootloaderVid[0])
            continue;
        const QString line = QStringLiteral("ENV{HID_ID}==\"0003:0000%1:0000%2\", TAG+=\"uaccess\"")
                                 .arg(QString::fromLatin1(info.bootloaderVid).toUpper(),
                                      QString::fromLatin1(info.bootloaderPid).toUpper());
        QVERIFY2(text.contains(line), qPrintable(line));
    }
}

void TstUdevRule::noWorldWritableMode()
{
    const QString text = rule();
    // Comment lines may mention anything. Every other line must neither set MODE nor hold 0666.
    for (const QString &line : text.split('\n')) {
        if (line.trimmed().startsWith('#'))
            continue;
        QVERIFY2(!line.contains("MODE"), qPrintable(line));
        QVERIFY2(!line.contains("0666"), qPrintable(line));
    }
    // The rule must jump to its end label for every subsystem other than hidraw.
    QVERIFY(text.contains("SUBSYSTEM!=\"hidraw\", GOTO=\"velkan_end\""));
}

void TstUdevRule::desktopEntry()
{
    QFile f(qEnvironmentVariable("VELKAN_SOURCE_DIR") + "/packaging/velkan.desktop");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.startsWith("[Desktop Entry]"));
    // The "\n" on both sides requires the key at the start of a line and the value alone on it.
    QVERIFY(text.contains("\nType=Application\n"));
    QVERIFY(text.contains("\nExec=velkan\n"));
}

QTEST_GUILESS_MAIN(TstUdevRule)
#include "tst_udevrule.moc"
