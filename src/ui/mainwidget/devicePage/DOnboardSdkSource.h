/*
 * Adapts the profile-source interface to the SDK store: the profile file arrives with each call,
 * while the advanced-key and SnapTap files are fixed at construction.
 */
#pragma once

// The onboard download's profile source on the device SDK's XML store.

#include "DOnboardDownloader.h"

class DOnboardSdkSource : public DOnboardProfileSource
{
public:
    // seniorKeyPath: "SeniorKeyConfig.xml"; snapTapPath: "SnapTapConfig.xml".
    DOnboardSdkSource(const QString &seniorKeyPath, const QString &snapTapPath);

    int currentProfileIndex(const QString &profileFile) override;
    void keyFunction(const QString &profileFile, int profile, int keyCode,
                     DOnboardKeyFunction *fn) override;
    QVector<DOnboardMacroEvent> macroEvents(const QString &profileFile, int profile,
                                            const QString &macroIndex) override;
    bool seniorKeys(QVector<DOnboardSeniorKey> *out) override;
    bool snapTapPairs(QVector<DOnboardSnapTapPair> *out) override;

private:
    // Checked only when seniorKeys or snapTapPairs runs, so an unusable path shows up there as
    // false.
    QString m_seniorKeyPath;
    QString m_snapTapPath;
};
