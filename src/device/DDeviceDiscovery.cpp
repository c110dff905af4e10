/*
 * Lists HID paths and supported models through the device SDK and builds fixed-size device records
 * from them. loadAll() matches each readable path to a model by its product string and sorts the
 * records into wired, dongle and offline groups. enumeratePresent() does the same matching with no
 * grouping. The path-diff helpers and gamePadModeFromPath() work only on strings.
 * readSerialNumber() opens its own SDK handle and polls replies until one carries the serial
 * number or the deadline passes.
 */
#include "DDeviceDiscovery.h"

#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QRegularExpression>

#include <cstring>
#include <list>
#include <map>
#include <string>

void DDeviceDiscovery::copyText(char *dst, size_t size, const char *src)
{
    if (!dst || size == 0)
        return;
    if (!src) {
        dst[0] = '\0';
        return;
    }
    // strnlen never looks past size bytes, so n equals size exactly when src does not fit with its
    // terminator.
    size_t n = strnlen(src, size);
    // src[n] is the first byte left out. If it is a continuation byte, the character it belongs to
    // is cut, so n moves back to that character's lead byte. For example, size 4 and "abé…" (a b
    // C3 A9) give n=3, src[3]=A9, so n becomes 2 and only "ab" is kept.
    if (n >= size) {
        n = size - 1;
        // Step back over continuation bytes so that no character is cut in half.
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80)
            --n;
    }
    memcpy(dst, src, n);
    // Zeroes the whole rest of the field, not just one byte, so no bytes from an earlier record
    // remain behind the text.
    memset(dst + n, 0, size - n);
}

hidStructInfoAll DDeviceDiscovery::emptyRecord()
{
    hidStructInfoAll r;
    // Zeroing the whole struct leaves every text field empty and NUL-terminated and every number 0
    // before the builders fill in fields.
    memset(&r, 0, sizeof(r));
    return r;
}

// Model fields come from the supported-model entry. Path, dongle flag, like name and firmware text
// come from what the device reported, so the like name is the device's own product string and not
// the model's.
hidStructInfoAll DDeviceDiscovery::connectedRecord(const supportHidInfo &model, const hidDeviceInfo &hid,
                                                   const hidFirmwareInfo &firmware, int onlineStatus)
{
    hidStructInfoAll r = emptyRecord();
    copyText(r.deviceType, model.deviceType);
    copyText(r.productName, model.productName);
    copyText(r.deviceName, model.deviceName);
    r.modelParam1 = model.modelParam1;
    r.pictureWidth = model.pictureWidth;
    r.pictureHeight = model.pictureHeight;
    r.modelParam2 = model.modelParam2;
    r.layoutCode = model.layoutCode;
    copyText(r.hidPath, hid.hidPath);
    r.isDongle = hid.isDongle;
    copyText(r.likeName, hid.productString);
    copyText(r.firmwareVersion, firmware.firmwareVersion);
    copyText(r.firmwareInfo1, firmware.infoText1);
    copyText(r.firmwareInfo2, firmware.infoText2);
    copyText(r.firmwareInfo3, firmware.infoText4);
    r.onlineStatus = onlineStatus;
    return r;
}

// A record for a model with no device present: it takes the model's own like name, with online
// status 0, no dongle flag, and empty path and firmware fields.
hidStructInfoAll DDeviceDiscovery::modelRecord(const supportHidInfo &model)
{
    hidStructInfoAll r = emptyRecord();
    copyText(r.deviceType, model.deviceType);
    copyText(r.likeName, model.likeName);
    copyText(r.productName, model.productName);
    copyText(r.deviceName, model.deviceName);
    r.modelParam1 = model.modelParam1;
    r.pictureWidth = model.pictureWidth;
    r.pictureHeight = model.pictureHeight;
    r.modelParam2 = model.modelParam2;
    r.layoutCode = model.layoutCode;
    r.onlineStatus = 0;
    r.isDongle = 0;
    return r;
}

bool DDeviceDiscovery::readPath(const std::string &path, hidDeviceInfo *hid, hidFirmwareInfo *fw)
{
    // Both outputs are cleared first, so they read as zeroed when the SDK call fails or fills them
    // only partly.
    memset(hid, 0, sizeof(*hid));
    memset(fw, 0, sizeof(*fw));
    const QByteArray latin1 = QString::fromStdString(path).toLatin1();
    return CVelkanHid_GetHidAndFirmwareInfoStu(latin1.constData(), hid, fw);
}

DDeviceDiscovery::Listing DDeviceDiscovery::loadAll()
{
    Listing out;
    std::list<std::string> paths;
    std::map<std::string, supportHidInfo> models;
    CVelkanHid_GetHidInfoList(paths);
    CVelkanHid_GetHidInfoStuMapList(models);
    // models loses each entry as its first device is matched, while allModels keeps every entry so
    // that further devices of the same model can still find their model.
    const std::map<std::string, supportHidInfo> allModels = models;

    QList<hidStructInfoAll> wired, dongle, offline;
    for (const std::string &path : paths) {
        hidDeviceInfo hid;
        hidFirmwareInfo fw;
        if (!readPath(path, &hid, &fw))
            continue;
        // The product string is a fixed field that may have no terminator, so strnlen limits the
        // key to that field.
        const std::string product(hid.productString, strnlen(hid.productString, sizeof(hid.productString)));
        auto it = models.find(product);
        const bool firstOfModel = it != models.end();
        if (!firstOfModel) {
            auto copy = allModels.find(product);
            if (copy == allModels.end())
                continue; // not a supported model
            it = models.end();
        }
        // The first device of a model takes the model's entry from models, and that entry is
        // erased afterwards. Later devices of the same model read it from allModels instead, so
        // none of them is dropped.
        const supportHidInfo &model = firstOfModel ? it->second : allModels.at(product);
        // Dongles start at online status 0 and wired keyboards at 1.
        hidStructInfoAll rec = connectedRecord(model, hid, fw, hid.isDongle ? 0 : 1);
        if (firstOfModel)
            models.erase(it);
        if (rec.isDongle)
            dongle.append(rec);
        else
            wired.append(rec);
        out.present.insert(QString::fromLatin1(rec.hidPath), rec);
        out.anyPresent = true;
    }
    // Only models with no matched device remain here. std::map iterates them in ascending order of
    // their product-string key.
    for (const auto &kv : models)
        offline.append(modelRecord(kv.second));
    out.ordered = wired + dongle + offline;
    return out;
}

// Unlike loadAll(), nothing is erased, so several devices of one model each get a record. A later
// record with the same HID path replaces the earlier one.
QMap<QString, hidStructInfoAll> DDeviceDiscovery::enumeratePresent()
{
    QMap<QString, hidStructInfoAll> out;
    std::list<std::string> paths;
    std::map<std::string, supportHidInfo> models;
    CVelkanHid_GetHidInfoList(paths);
    CVelkanHid_GetHidInfoStuMapList(models);
    for (const std::string &path : paths) {
        hidDeviceInfo hid;
        hidFirmwareInfo fw;
        if (!readPath(path, &hid, &fw))
            continue;
        const std::string product(hid.productString, strnlen(hid.productString, sizeof(hid.productString)));
        auto it = models.find(product);
        if (it == models.end())
            continue;
        hidStructInfoAll rec = connectedRecord(it->second, hid, fw, 1);
        out.insert(QString::fromLatin1(rec.hidPath), rec);
    }
    return out;
}

// Each path in now is checked with a linear search of before, so the cost grows with the product
// of the two list sizes.
QStringList DDeviceDiscovery::addedPaths(const QStringList &before, const QStringList &now)
{
    QStringList out;
    for (const QString &p : now)
        if (!before.contains(p))
            out.append(p);
    out.sort();
    return out;
}

// The same check with the lists swapped: paths that were in before and are gone from now.
QStringList DDeviceDiscovery::removedPaths(const QStringList &before, const QStringList &now)
{
    return addedPaths(now, before);
}

int DDeviceDiscovery::gamePadModeFromPath(const QString &hidPath)
{
    static const char *const ids[] = {"7472", "7473", "7474"};
    for (int i = 0; i < 3; ++i) {
        // The search starts at index 1 and needs a result above 0, so an id at the very start of
        // the path is not counted.
        if (hidPath.indexOf(QLatin1String(ids[i]), 1) > 0)
            return i;
    }
    return -1;
}

bool DDeviceDiscovery::isValidSerialNumber(const QString &sn)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z]{32}$"));
    return re.match(sn).hasMatch();
}

QString DDeviceDiscovery::readSerialNumber(const QString &hidPath, int timeoutMs)
{
    // A handle of 0 means the open failed. This handle is separate from any link the device page
    // holds, and it is closed before every return after this point.
    const int handle = CVelkanHid_OpenPath(hidPath.toLatin1().constData());
    if (!handle)
        return QString();
    CVelkanHid_SetNonblocking(handle, 1);
    QString sn;
    if (CVelkanHid_HidWriteBuff(handle, DDeviceHidCmdSend::buildInquireDeviceSn().data(), nullptr) == kHidReportSize) {
        // Other reports (a status, key reports) may come first.
        const QDeadlineTimer deadline(timeoutMs);
        bool answered = false;
        while (!answered && !deadline.hasExpired()) {
            if (CVelkanHid_WaitReadable(handle, int(deadline.remainingTime())) < 0)
                break; // gone
            unsigned char reply[kHidReportSize] = {};
            // Reads every report already queued before waiting again, skipping any whose command
            // byte is not the serial-number reply. The first matching reply ends the search, even
            // when its text fails the 32-character check.
            while (!answered && CVelkanHid_HidReadBuff(handle, reply) == kHidReportSize) {
                if (reply[HidReportByte::Command] != HidReply::DeviceSn)
                    continue;
                answered = true;
                const QString text = QString::fromLatin1(DDeviceKeyboardLink::serialNumberOfReply(reply));
                if (isValidSerialNumber(text))
                    sn = text;
            }
        }
    }
    CVelkanHid_Close(handle);
    return sn;
}
