#pragma once
// The advanced-key store ("SeniorKeyConfig.xml") as the editor uses it: one
// record per call through the SDK, every record keyed by its id.
#include <velkansdk/VelkanXml.h>

#include <QByteArray>
#include <QMap>

class DSeniorKeyStore
{
public:
    explicit DSeniorKeyStore(const QByteArray &path = QByteArray());

    void setPath(const QByteArray &path) { m_path = path; }
    QByteArray path() const { return m_path; }

    // Every stored record by id; false (and an empty map) when the store cannot be read.
    bool list(QMap<int, seniorKeyInfo> *out) const;
    bool add(const seniorKeyInfo &info) const;
    bool modify(const seniorKeyInfo &info) const;
    bool remove(int type, int id) const;

private:
    QByteArray m_path;
};
