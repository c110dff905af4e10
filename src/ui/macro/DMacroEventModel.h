#pragma once
// The events of the macro shown in the editor, in display order, with the
// look each one's row has (normal, highlighted partner, selected). The rows
// are only views of it: a macro of any length is held here, and the event
// list builds rows just for the events in sight (DMacroEventRows).
//
// The events are kept as the store's records, so that a long macro is taken
// over as it is read; texts are made only for what is shown or edited.
#include <QAbstractListModel>
#include <QString>
#include <QVector>

#include <list>
#include <vector>

#include <velkansdk/VelkanXml.h>

struct DMacroEvent
{
    QString mark;
    int delay = 0;
    QString type;
    int keyCode = 0;
    QString codeName;
    QString operateExplain;

    bool isDown() const { return operateExplain == QLatin1String("down"); }
    // The record the store takes (fields cut to their widths).
    macroEventInfo toInfo() const;
    // A stored record; numbers read as the store's loaders read them.
    static DMacroEvent fromInfo(const macroEventInfo &info);
};

class DMacroEventModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Look { Normal, Highlighted, Selected };
    enum Role {
        MarkRole = Qt::UserRole + 1,
        DelayRole,
        TypeRole,
        KeyCodeRole,
        CodeNameRole,
        OperateExplainRole,
        LookRole,
    };

    explicit DMacroEventModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_events.size()); }
    DMacroEvent at(int row) const { return DMacroEvent::fromInfo(m_events.at(size_t(row))); }
    const macroEventInfo &info(int row) const { return m_events.at(size_t(row)); }
    // Without making texts: the mark and the direction as stored, the delay.
    const char *markAt(int row) const { return m_events.at(size_t(row)).mark; }
    const char *explainAt(int row) const { return m_events.at(size_t(row)).operateExplain; }
    int delayAt(int row) const;
    Look look(int row) const { return m_looks.at(row); }
    // The events in display order, as the store takes them.
    std::list<macroEventInfo> toInfoList() const;

    // Every event replaced at once (looks normal).
    void reset(std::vector<macroEventInfo> events);
    void clear() { reset({}); }
    void insert(int row, const DMacroEvent &event);
    void append(const DMacroEvent &event) { insert(count(), event); }
    void remove(int row);
    void replace(int row, const DMacroEvent &event);
    // Two neighbours change places, looks included.
    void swap(int a, int b);
    // Only a changed look is announced, so unchanged rows are not redrawn.
    void setLook(int row, Look look);

private:
    std::vector<macroEventInfo> m_events;
    QVector<Look> m_looks;
};
