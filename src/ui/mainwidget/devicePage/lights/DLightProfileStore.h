#pragma once
// The lighting page's view of the profile file: light records per zone and
// mode, the mode in use per zone, and the custom-light sets. Widget-free, so
// that the store rules are tested without a window.
#include <velkansdk/VelkanXml.h>

#include <QByteArray>
#include <QList>
#include <QString>

// One custom-light set as the list shows it.
struct DCustomLightSet
{
    QString index;
    QString name;
    QString usingStatus;  // "Using" or "UnUsing"
    int usingFlagIndex = -1;
};

class DLightProfileStore
{
public:
    virtual ~DLightProfileStore() = default;

    static constexpr int kMaxPathBytes = 255;

    // False (and logged) for a path longer than the SDK's buffer; the store
    // then has no path, so nothing is read or written by mistake elsewhere.
    bool setProfilePath(const QByteArray &path);
    QByteArray profilePath() const { return m_path; }
    void setProfileIndex(int index) { m_profile = index; }
    int profileIndex() const { return m_profile; }

    // The zone's mode in use; -1 when none.
    virtual int modeInUse(int zone) const;
    virtual bool markModeInUse(int zone, int mode);
    virtual bool select(int zone, int mode, colorInfoData *out) const;
    virtual bool add(const colorInfoData &record);
    virtual bool has(int zone, int mode) const;
    virtual bool modify(const colorInfoData &record);

    // The record a new (zone, mode) starts with.
    static colorInfoData defaultRecord(int zone, int mode);
    static int defaultDirection(int zone, int mode);

    virtual QList<DCustomLightSet> customSets() const;
    // Set `leavingIndex` leaves its slot and set `takingIndex` takes `slot`, in
    // one write of the profile.
    virtual bool moveCustomSlot(const QString &leavingIndex, const QString &takingIndex, int slot);

protected:
    QByteArray profileText() const { return QByteArray::number(m_profile); }

    QByteArray m_path;
    int m_profile = 1;
};
