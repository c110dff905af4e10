// Arbitrary bytes, cut into reports of up to 64 bytes, go through the device
// link's reply parser and its serial-number step. Any report, however malformed,
// must be handled without a crash or an out-of-range read.
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "keyinject/DRecordingKeyInjector.h"

namespace {

QTemporaryDir* g_dir = nullptr;
QByteArray g_profile;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
void quietStore(int, const char*) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    DDataManager::instance();
    qInstallMessageHandler(quiet); // after the data manager, which installs its own
    CVelkanXML_SetLogCallback(quietStore);
    CVelkanHid_Init();
    CVelkanXML_Init();
    DKeyInjector::setInstance(std::unique_ptr<DKeyInjector>(new DRecordingKeyInjector));

    // A profile with Win-lock flags and host-action keys, so that those paths run.
    g_dir = new QTemporaryDir;
    g_profile = g_dir->filePath("profile.xml").toLocal8Bit();
    CVelkanXML_CreateXMLFile(g_profile.constData());
    CVelkanXML_CreateProFileXmlParentNode(g_profile.constData(), "1", "One", 0);
    CVelkanXML_AddProFileFunctionInfo(g_profile.constData(), "1", "1", "1", "1", "1");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(g_profile.constData(), "1", "4", "A", "6", "1", "0", "text");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(g_profile.constData(), "1", "5", "B", "7", "1", "0", "3");
    CVelkanXML_AddProFileMacroWithKeyInfoItem(g_profile.constData(), "1", "6", "C", "5", "1", "0", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DDeviceKeyboardLink link;
    link.setXmlProfilePath(g_profile.constData());
    link.setMagneticAxisCollecting(size & 1);
    link.setDongleStatusWatch(size & 2);
    if (size & 4)
        link.requeryDeviceConfig(); // stored light settings are then written and announced
    size_t offset = 0;
    while (offset < size) {
        const size_t n = size - offset < 64 ? size - offset : 64;
        // A heap copy of exactly n bytes, so that any read past it is caught.
        unsigned char* report = static_cast<unsigned char*>(std::malloc(n));
        std::memcpy(report, data + offset, n);
        if (n > 1 && report[1] == 0x15)
            link.parseSerialNumberReply(report, static_cast<int>(n), QStringLiteral("VK75HE-RGB"));
        else
            link.parseReply(report, static_cast<int>(n));
        std::free(report);
        offset += n;
    }
    // The pure helpers on one full report.
    if (size >= 64) {
        DDeviceKeyboardLink::scanModeList(data);
        DDeviceKeyboardLink::layoutInfoField(data);
        DDeviceKeyboardLink::serialNumberOfReply(data);
    }
    return 0;
}
