/*
 * Holds macro events as store records in a vector, plus a QVector of looks that always has the
 * same length. Every change updates both together and goes through Qt's begin/end calls or
 * dataChanged, so attached views follow. DMacroEvent converts between records and texts: fromInfo
 * reads the fixed char fields, and toInfo leaves the cutting to DMacroFile::makeEvent.
 */
#include "DMacroEventModel.h"

#include "DMacroFile.h"

#include <cstring>

namespace {

template <size_t N>
QString latin1(const char (&f)[N])
{
    // strnlen is bounded by the array size, so a field filled to its width with no terminating
    // zero reads as N characters and no further.
    return QString::fromLatin1(f, int(strnlen(f, N)));
}

template <size_t N>
QString utf8(const char (&f)[N])
{
    return QString::fromUtf8(f, int(strnlen(f, N)));
}

} // namespace

macroEventInfo DMacroEvent::toInfo() const
{
    return DMacroFile::makeEvent(mark, delay, type, keyCode, codeName, operateExplain);
}

DMacroEvent DMacroEvent::fromInfo(const macroEventInfo &info)
{
    DMacroEvent e;
    e.mark = latin1(info.mark);
    e.delay = DMacroFile::toInt(info.delay);
    e.type = latin1(info.type);
    e.keyCode = DMacroFile::toInt(info.keyCode);
    e.codeName = utf8(info.codeName);
    e.operateExplain = latin1(info.operateExplain);
    return e;
}

DMacroEventModel::DMacroEventModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DMacroEventModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_events.size();
}

QVariant DMacroEventModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // Each query builds a whole event with all its texts, even for a single role.
    const DMacroEvent e = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The display role gives the code name as well.
    case CodeNameRole: return e.codeName;
    case MarkRole: return e.mark;
    case DelayRole: return e.delay;
    case TypeRole: return e.type;
    case KeyCodeRole: return e.keyCode;
    case OperateExplainRole: return e.operateExplain;
    case LookRole: return int(m_looks.at(index.row()));
    default: return QVariant();
    }
}

QHash<int, QByteArray> DMacroEventModel::roleNames() const
{
    return {{MarkRole, "mark"},         {DelayRole, "delay"},       {TypeRole, "type"},
            {KeyCodeRole, "keyCode"},   {CodeNameRole, "codeName"}, {OperateExplainRole, "operateExplain"},
            {LookRole, "look"}};
}

int DMacroEventModel::delayAt(int row) const { return DMacroFile::toInt(m_events.at(size_t(row)).delay); }

std::list<macroEventInfo> DMacroEventModel::toInfoList() const
{
    return std::list<macroEventInfo>(m_events.begin(), m_events.end());
}

void DMacroEventModel::reset(std::vector<macroEventInfo> events)
{
    beginResetModel();
    m_events = std::move(events);
    // Every event gets the normal look again.
    m_looks = QVector<Look>(int(m_events.size()), Normal);
    endResetModel();
}

void DMacroEventModel::insert(int row, const DMacroEvent &event)
{
    // The row is clamped, so -3 inserts at the front and anything past count() appends.
    row = qBound(0, row, count());
    beginInsertRows(QModelIndex(), row, row);
    m_events.insert(m_events.begin() + row, event.toInfo());
    m_looks.insert(row, Normal);
    endInsertRows();
}

void DMacroEventModel::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_events.erase(m_events.begin() + row);
    m_looks.remove(row);
    endRemoveRows();
}

void DMacroEventModel::replace(int row, const DMacroEvent &event)
{
    if (row < 0 || row >= count())
        return;
    m_events[size_t(row)] = event.toInfo();
    const QModelIndex i = index(row);
    // No roles are listed, so DMacroEventRows rebinds the row's text as well as its look.
    emit dataChanged(i, i);
}

void DMacroEventModel::swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= count() || b >= count() || a == b)
        return;
    std::swap(m_events[size_t(a)], m_events[size_t(b)]);
    std::swap(m_looks[a], m_looks[b]);
    // Every row from the lower to the higher index is announced, with no roles, so rows in between
    // are rebound too.
    emit dataChanged(index(qMin(a, b)), index(qMax(a, b)));
}

void DMacroEventModel::setLook(int row, Look look)
{
    if (row < 0 || row >= m_looks.size() || m_looks.at(row) == look)
        return;
    m_looks[row] = look;
    const QModelIndex i = index(row);
    // Naming only LookRole lets DMacroEventRows restyle the row without rebinding its text.
    emit dataChanged(i, i, {LookRole});
}
