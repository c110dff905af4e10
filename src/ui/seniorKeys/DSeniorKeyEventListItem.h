#pragma once
// One row of the advanced-key list: the key's name and the display texts of
// its key slots, with a delete button. A press on the row selects the key;
// the delete button asks the editor to delete it. It never writes the store.
#include <velkansdk/VelkanXml.h>

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class DSeniorKeyEventListItem;
}

class DSeniorKeyEventListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DSeniorKeyEventListItem(QWidget *parent = nullptr);
    ~DSeniorKeyEventListItem() override;

    void setKeyNameMap(QMap<int, QString> map);
    void setSeniorKeyInfo(seniorKeyInfo info);
    void setSelected(bool selected);

    seniorKeyInfo seniorKey() const { return m_info; }
    bool isSelected() const { return m_selected; }
    Ui::DSeniorKeyEventListItem *form() const { return ui; }

signals:
    void sigSeniorKeyEventItemClick(int bindingIndex);
    void sigDeleteSeniorKeyEventItem(int keyType, int bindingIndex);

private slots:
    void on_pushButton_DeleteEvent_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString keyDisplayText(const QString &slotText) const;
    void showKey(QLabel *label, const QString &text);

    Ui::DSeniorKeyEventListItem *ui;
    QMap<int, QString> m_keyNames;
    seniorKeyInfo m_info;
    bool m_selected = false;
    bool m_styled = false;
};
