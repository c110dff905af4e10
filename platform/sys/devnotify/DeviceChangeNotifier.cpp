/*
 * Turns udev events and simulator plug events into arrived and removed signals that carry
 * SDK-style device paths. start() reads the model table into m_supportedIds, opens a udev monitor
 * on "hidraw" and "usb" devices, records the paths of the hidraw nodes already present in m_known,
 * and connects to the simulator. Each udev event goes through pathOf() and pathForUdevDevice() to
 * get its path. Removals look up m_known first, because a removed node's parents, and so its ids,
 * may already be gone. A lost simulator is dropped and m_retry reconnects it through
 * connectSimulator().
 */
#include "DeviceChangeNotifier.h"

#include <velkansdk/VelkanHid.h>

#include <QDebug>
#include <QSocketNotifier>

#include <libudev.h>

#include <list>

namespace {

// udev getters return null for an absent value; it becomes an empty string, which every caller
// here treats as missing.
QString udevText(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// The node name goes into the path unchanged, so it must be 1 to 64 letters, digits, '-', '.' or
// '_': "hidraw3" passes, while "a/b" and the empty string fail.
bool validNodeText(const QString &s)
{
    if (s.isEmpty() || s.size() > 64)
        return false;
    for (QChar c : s) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

// CVelkanHid_BuildPath writes into a 256-byte buffer; a negative result yields an empty string,
// which callers treat as no path.
QString buildPath(uint vid, uint pid, int mi, const QString &node)
{
    char buf[256];
    if (CVelkanHid_BuildPath(int(vid), int(pid), mi, node.toLatin1().constData(), buf, sizeof buf) < 0)
        return QString();
    return QString::fromLatin1(buf);
}

} // namespace

DeviceChangeNotifier::DeviceChangeNotifier(QObject *parent)
    : QObject(parent)
{
    m_retry.setInterval(1000);
    connect(&m_retry, &QTimer::timeout, this, &DeviceChangeNotifier::connectSimulator);
}

DeviceChangeNotifier::~DeviceChangeNotifier()
{
    stop();
}

QString DeviceChangeNotifier::pathForUdevDevice(const QString &subsystem, const QString &sysname, const QString &hidId,
                                                const QString &product, const QString &interfaceNumber)
{
    // The sysname is checked first, so a bad node name rejects the event whatever its ids.
    if (!validNodeText(sysname))
        return QString();
    bool ok1 = false, ok2 = false;
    uint vid = 0, pid = 0;
    if (subsystem == QLatin1String("hidraw")) {
        // "bus:vendor:product", each in hex.
        const QStringList parts = hidId.split(QLatin1Char(':'));
        if (parts.size() != 3)
            return QString();
        // parts[0] is the bus type and is not used. For "0003:00003D5C:00007472", vid is 0x3D5C
        // and pid is 0x7472.
        vid = parts[1].toUInt(&ok1, 16);
        pid = parts[2].toUInt(&ok2, 16);
        bool okMi = false;
        // No interface number (a hidraw node not under a USB interface) means interface 0. The
        // text is parsed as hex, so "01" gives 1, and any value above 99 is refused.
        const int mi = interfaceNumber.isEmpty() ? 0 : interfaceNumber.toInt(&okMi, 16);
        if (!ok1 || !ok2 || vid > 0xFFFF || pid > 0xFFFF || (!interfaceNumber.isEmpty() && !okMi) || mi > 99)
            return QString();
        return buildPath(vid, pid, mi, sysname);
    }
    if (subsystem == QLatin1String("usb")) {
        // "vendor/product/bcdDevice", hex without leading zeros.
        const QStringList parts = product.split(QLatin1Char('/'));
        // The bcdDevice part is optional; only vendor and product are needed. "3d5c/7472/100"
        // gives vid 0x3D5C and pid 0x7472.
        if (parts.size() < 2)
            return QString();
        vid = parts[0].toUInt(&ok1, 16);
        pid = parts[1].toUInt(&ok2, 16);
        if (!ok1 || !ok2 || vid > 0xFFFF || pid > 0xFFFF)
            return QString();
        // A plain USB device has no HID interface, so it is given interface 0 and the node
        // "usb-<sysname>", which keeps it apart from any hidraw path of the same device.
        return buildPath(vid, pid, 0, QStringLiteral("usb-") + sysname);
    }
    return QString();
}

// "vid_xxxx&pid_yyyy" is 17 characters (4 + 4 + 5 + 4), so the text taken from the first "vid_" is
// compared whole against the model table.
bool DeviceChangeNotifier::isModelDevice(const QString &path) const
{
    const int at = path.indexOf(QLatin1String("vid_"));
    return at >= 0 && m_supportedIds.contains(path.mid(at, 17));
}

// Calling stop() first releases any earlier monitor, notifiers and simulator, so start() can be
// called again without leaking them.
bool DeviceChangeNotifier::start()
{
    stop();
    std::list<supportDeviceInfo> supported;
    CVelkanHid_GetSupportInfoList(&supported);
    for (const supportDeviceInfo &d : supported)
        m_supportedIds.insert(QStringLiteral("vid_%1&pid_%2").arg(QString::fromLatin1(d.vendorId), QString::fromLatin1(d.productId)));

    m_udev = udev_new();
    if (m_udev) {
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (m_monitor) {
            udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
            udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device");
            if (udev_monitor_enable_receiving(m_monitor) == 0) {
                // The notifier is owned by this object and is deleted in stop() before the monitor
                // it reads from is released.
                m_udevNotifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
                connect(m_udevNotifier, &QSocketNotifier::activated, this, &DeviceChangeNotifier::onUdevReadable);
            } else {
                udev_monitor_unref(m_monitor);
                m_monitor = nullptr;
            }
        }
        // udev itself may exist without a monitor; the enumeration below still runs so m_known
        // holds the present nodes.
        if (!m_monitor)
            qDebug() << "DeviceChangeNotifier: no udev monitor; real keyboards are not watched";
    }
    // Remember the paths of what is there now, for removals whose parents are gone.
    if (m_udev) {
        udev_enumerate *e = udev_enumerate_new(m_udev);
        udev_enumerate_add_match_subsystem(e, "hidraw");
        udev_enumerate_scan_devices(e);
        udev_list_entry *entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e))
        {
            // Only hidraw nodes are recorded here; USB devices that are already plugged in get a
            // m_known entry only when an add event arrives for them.
            udev_device *dev = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
            if (!dev)
                continue;
            const QString path = pathOf(dev);
            if (!path.isEmpty())
                m_known.insert(udevText(udev_device_get_syspath(dev)), path);
            udev_device_unref(dev);
        }
        udev_enumerate_unref(e);
    }
    // One immediate try; the one-second retry is armed only when VELKAN_SIM_SOCKET is set, so
    // without it a missing simulator is not waited for.
    connectSimulator();
    if (!m_watch && qEnvironmentVariableIsSet("VELKAN_SIM_SOCKET"))
        m_retry.start();
    return m_monitor || m_watch || m_retry.isActive();
}

// Notifiers are deleted before the descriptors they watch are closed; m_known is cleared because
// its syspaths mean nothing once the monitor is gone.
void DeviceChangeNotifier::stop()
{
    m_retry.stop();
    dropSimulator();
    delete m_udevNotifier;
    m_udevNotifier = nullptr;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
    if (m_udev)
        udev_unref(m_udev);
    m_udev = nullptr;
    m_known.clear();
}

// A hidraw node has its ids on its parents: HID_ID on the "hid" parent, bInterfaceNumber on the
// USB interface. When a parent is absent, the value stays empty and pathForUdevDevice refuses it.
QString DeviceChangeNotifier::pathOf(udev_device *dev)
{
    const QString subsystem = udevText(udev_device_get_subsystem(dev));
    const QString sysname = udevText(udev_device_get_sysname(dev));
    if (subsystem == QLatin1String("hidraw")) {
        udev_device *hid = udev_device_get_parent_with_subsystem_devtype(dev, "hid", nullptr);
        udev_device *intf = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_interface");
        const QString hidId = hid ? udevText(udev_device_get_property_value(hid, "HID_ID")) : QString();
        const QString mi = intf ? udevText(udev_device_get_sysattr_value(intf, "bInterfaceNumber")) : QString();
        return pathForUdevDevice(subsystem, sysname, hidId, QString(), mi);
    }
    return pathForUdevDevice(subsystem, sysname, QString(), udevText(udev_device_get_property_value(dev, "PRODUCT")),
                             QString());
}

void DeviceChangeNotifier::onUdevReadable()
{
    // One device is read per activation; if more are queued, the notifier fires again.
    udev_device *dev = udev_monitor_receive_device(m_monitor);
    if (!dev)
        return;
    const QString action = udevText(udev_device_get_action(dev));
    const QString syspath = udevText(udev_device_get_syspath(dev));
    const QString subsystem = udevText(udev_device_get_subsystem(dev));
    QString path;
    if (action == QLatin1String("add")) {
        path = pathOf(dev);
        if (!path.isEmpty())
            m_known.insert(syspath, path);
    } else if (action == QLatin1String("remove")) {
        // take() removes the entry so that m_known does not grow with each plug cycle. The
        // fallback uses the event's own properties, which may no longer be enough.
        path = m_known.take(syspath);
        if (path.isEmpty())
            path = pathOf(dev);
    }
    // The device is released before emitting; path already holds its own copy of the text.
    udev_device_unref(dev);
    if (path.isEmpty())
        return;
    // A keyboard of the model table is reported by its hidraw node only.
    if (subsystem == QLatin1String("usb") && isModelDevice(path))
        return;
    if (action == QLatin1String("add"))
        emit deviceArrived(path);
    else if (action == QLatin1String("remove"))
        emit deviceRemoved(path);
}

// A no-op while connected. On success the retry timer stops, since only onWatchReadable restarts
// it.
void DeviceChangeNotifier::connectSimulator()
{
    if (m_watch)
        return;
    m_watch = CVelkanHid_WatchOpen();
    if (!m_watch)
        return;
    m_retry.stop();
    m_watchNotifier = new QSocketNotifier(CVelkanHid_WatchFd(m_watch), QSocketNotifier::Read, this);
    connect(m_watchNotifier, &QSocketNotifier::activated, this, &DeviceChangeNotifier::onWatchReadable);
}

// The notifier is deleted before its descriptor is closed, so it never watches a closed fd.
void DeviceChangeNotifier::dropSimulator()
{
    delete m_watchNotifier;
    m_watchNotifier = nullptr;
    if (m_watch)
        CVelkanHid_WatchClose(m_watch);
    m_watch = 0;
}

// The loop drains every queued event in one activation. CVelkanHid_WatchNext returns 0 when none
// is left, less than 0 when the simulator is gone, and more than 0 for an event.
void DeviceChangeNotifier::onWatchReadable()
{
    for (;;) {
        int arrived = 0;
        char path[256];
        const int r = CVelkanHid_WatchNext(m_watch, &arrived, path, sizeof path);
        if (r == 0)
            return;
        if (r < 0) {
            qDebug() << "DeviceChangeNotifier: the simulator went away; retrying every second";
            dropSimulator();
            m_retry.start();
            return;
        }
        if (arrived)
            emit deviceArrived(QString::fromLatin1(path));
        else
            emit deviceRemoved(QString::fromLatin1(path));
    }
}
