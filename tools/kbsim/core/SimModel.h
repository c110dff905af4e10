#pragma once
// A model as the simulator plays it, read from the model table (JSON).
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kbsim {

struct SimModel {
    QString likeName;
    QStringList formerLikeNames; // names the model had before: plugging by them still works
    QString productName;
    quint16 vid = 0;
    QList<quint16> pids;
    quint16 donglePid = 0;
    int interfaceNumber = 0;
    int layoutCode = 0;
    bool magnetic = false;
    int maxTravelSteps = 0;
    int travelStepSize = 0;
    bool snapTap = false;
    bool sideLight = false;
    int sideLedCount = 0;
    int gamepadModes = 0;
    QJsonObject firmware; // chip, number, kind, maker, info5, version, build
    QString firmwareFamily; // "embedded", "server", "chipvendor" or ""
    quint16 bootloaderVid = 0, bootloaderPid = 0; // 0 when none
    int firmwareBlockSize = 0;
};

// Parses the table; entries without likeName, vid or pids are skipped with a
// message in *errors.
QList<SimModel> parseModelTable(const QByteArray &json, QStringList *errors);

} // namespace kbsim
