#pragma once
// Device arrival and removal, as the main window expects Windows to report
// them: a udev monitor on "hidraw" and "usb" (its descriptor on a socket
// notifier) for real devices, and the simulator's plug events. Both deliver
// paths built as "\\?\hid#vid_XXXX&pid_YYYY&mi_NN#<node>", the form the SDK
// lists, so that VID/PID text tests on a path work unchanged.
//
// Real keyboards of the model table are reported once, by their hidraw node;
// other USB devices (a keyboard restarted as its bootloader, say) by their USB
// device with mi_00 and the node "usb-<sysname>". The simulator is reconnected
// every second while it is away.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QSocketNotifier;
struct udev;
struct udev_monitor;
struct udev_device;

class DeviceChangeNotifier : public QObject
{
    Q_OBJECT
public:
    explicit DeviceChangeNotifier(QObject *parent = nullptr);
    ~DeviceChangeNotifier() override;

    // Starts both sources; true when at least one is listening (the
    // simulator source keeps retrying while VELKAN_SIM_SOCKET is set).
    bool start();
    void stop();
    bool udevActive() const { return m_monitor != nullptr; }
    bool simulatorActive() const { return m_watch > 0; }

    // Path of a udev event, from its subsystem, node name and the ids it
    // carries: hidId "0003:00003D5C:00007472" (hidraw), product "3d5c/7472/100"
    // (usb), interfaceNumber as udev writes it ("01"). Empty when the ids are
    // missing or malformed.
    static QString pathForUdevDevice(const QString &subsystem, const QString &sysname, const QString &hidId,
                                     const QString &product, const QString &interfaceNumber);

signals:
    void deviceArrived(const QString &hidPath);
    void deviceRemoved(const QString &hidPath);

private:
    void onUdevReadable();
    void onWatchReadable();
    void connectSimulator();
    void dropSimulator();
    QString pathOf(udev_device *dev);
    bool isModelDevice(const QString &path) const;

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_udevNotifier = nullptr;
    int m_watch = 0;
    QSocketNotifier *m_watchNotifier = nullptr;
    QTimer m_retry;
    QHash<QString, QString> m_known; // udev syspath -> path, for removals
    QSet<QString> m_supportedIds;    // "vid_xxxx&pid_yyyy" of the model table
};
