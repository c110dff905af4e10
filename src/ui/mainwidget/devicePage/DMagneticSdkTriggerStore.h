#pragma once

// Trigger values kept in the device's trigger-data file through the SDK.

#include "DMagneticSettings.h"

class DMagneticSdkTriggerStore : public DMagneticTriggerStore
{
public:
    // profileFolder: the device's folder ("/appProfile_Default.xml" inside);
    // triggerDataPath: "MagneticAxisTriggerData.xml".
    DMagneticSdkTriggerStore(const QString &profileFolder, const QString &triggerDataPath);

    int currentProfileIndex() override;
    bool modify(int profile, const DMagneticTriggerRecord &record) override;
    bool modifyAll(int profile, const QVector<DMagneticTriggerRecord> &records) override;
    bool selectAll(int profile, QVector<DMagneticTriggerRecord> *out) override;

private:
    QString m_profileFolder;
    QString m_triggerDataPath;
};
