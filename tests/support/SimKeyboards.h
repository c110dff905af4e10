#pragma once
// SimKeyboards: the first half of every end-to-end set-up: a simulator of the
// test's own (KbSimFixture), the SDK listing it, and the keyboards the test
// plugs. Header-only; needs the SDK (link velkan_device or velkan_ui) and
// velkan_testsupport. DevicePageFixture (DevicePageFixture.h) builds the device
// page or the main window on top of it; tests that drive a device link alone
// use this part.
//
//     SimKeyboards kb;                                   // once per test case:
//     SimKeyboards::initStore();                         //   data manager and store
//     QVERIFY2(kb.start({"--no-pacing"}), qPrintable(kb.lastError()));
//     const QString node = kb.plug("VK75HE-RGB");        // also in kb.nodes
//     link.init(0, SimKeyboards::record("VK75HE-RGB", kb.sim->pathOf(node)));
//     QTRY_VERIFY(!kb.sim->receivedWithCommand(node, 0x29).isEmpty());
#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "KbSimFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>

class SimKeyboards
{
public:
    // The simulator; null before start() and after stop().
    std::unique_ptr<KbSimFixture> sim;
    // Nodes of the keyboards plugged through plug(), in order.
    QStringList nodes;

    // Once per test case: the data manager and the profile store.
    static void initStore()
    {
        DDataManager::instance();
        CVelkanXML_Init();
    }

    // A simulator of the test's own, started with `simArgs` (e.g. "--no-pacing",
    // or "--plug", "VK75HE-RGB" for a keyboard there from the start), and the
    // SDK ready to list it. A simulator already running is stopped first.
    bool start(const QStringList &simArgs = QStringList())
    {
        stop();
        sim = std::make_unique<KbSimFixture>();
        if (!sim->start(simArgs)) {
            m_error = sim->lastError();
            return false;
        }
        if (CVelkanHid_Init() != 0) {
            m_error = QStringLiteral("CVelkanHid_Init() failed");
            return false;
        }
        return true;
    }

    void stop()
    {
        sim.reset();
        nodes.clear();
    }

    QString lastError() const { return m_error; }

    // Plugs a keyboard (options as KbSimFixture::plug); its node, or an empty
    // text (see lastError()).
    QString plug(const QString &model, const QJsonObject &options = QJsonObject())
    {
        const QString node = sim ? sim->plug(model, options) : QString();
        if (node.isEmpty())
            m_error = QStringLiteral("could not plug %1").arg(model);
        else
            nodes << node;
        return node;
    }

    // The node of the first keyboard the simulator lists (one plugged with
    // "--plug" at the start); empty when there is none.
    QString firstNode() const
    {
        const QJsonArray list = sim ? sim->devices() : QJsonArray();
        return list.isEmpty() ? QString() : list.at(0).toObject().value(QStringLiteral("node")).toString();
    }

    // The device record a link is opened with, as the device list makes it.
    static hidStructInfoAll record(const QString &likeName, const QString &path)
    {
        hidStructInfoAll d;
        std::memset(&d, 0, sizeof d);
        qstrncpy(d.likeName, likeName.toUtf8().constData(), sizeof d.likeName);
        qstrncpy(d.hidPath, path.toLatin1().constData(), sizeof d.hidPath);
        qstrncpy(d.deviceType, "keyboard", sizeof d.deviceType);
        d.onlineStatus = 1;
        return d;
    }

protected:
    QString m_error;
};
