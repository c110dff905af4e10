/*
 * Holds the store's path and passes each call on to the SDK with it; list collects every record
 * into a map keyed by id, where a later record with the same id replaces an earlier one.
 */
#include "DSeniorKeyStore.h"

#include <list>

DSeniorKeyStore::DSeniorKeyStore(const QByteArray &path)
    : m_path(path)
{
}

bool DSeniorKeyStore::list(QMap<int, seniorKeyInfo> *out) const
{
    out->clear();
    std::list<seniorKeyInfo> records;
    if (!CVelkanXML_SeniorKey_SelectAllInfoItem(m_path.constData(), &records))
        return false;
    for (const seniorKeyInfo &r : records)
        out->insert(r.id, r);
    return true;
}

bool DSeniorKeyStore::add(const seniorKeyInfo &info) const
{
    return CVelkanXML_SeniorKey_AddInfoItem(m_path.constData(), info.type, info);
}

bool DSeniorKeyStore::modify(const seniorKeyInfo &info) const
{
    return CVelkanXML_SeniorKey_ModifyInfoItem(m_path.constData(), info.type, info);
}

bool DSeniorKeyStore::remove(int type, int id) const
{
    return CVelkanXML_SeniorKey_DeleteInfoItem(m_path.constData(), type, id);
}
