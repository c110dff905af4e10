#pragma once
// One row of the SnapTap pair list: the pair's place in the list, its two key
// captions, its mode and a delete button. It holds a copy of the pair and
// never writes the store; the page does, on the row's signals.
#include <velkansdk/VelkanXml.h>

#include <QWidget>

namespace Ui {
class DSnapTapEventListItem;
}

class DSnapTapEventListItem : public QWidget
{
    Q_OBJECT

public:
    DSnapTapEventListItem(int rowNumber, QWidget *parent = nullptr);
    ~DSnapTapEventListItem() override;

    void setSnapTapInfo(snapTapInfo info);
    snapTapInfo snapTapInfoCopy() const { return info; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    int getRowNumber() const { return rowNumber; }
    Ui::DSnapTapEventListItem *form() const { return ui; }

signals:
    void sigSnapTapEventItemClick(int bindingIndex);
    void sigDeleteSnapTapEventItem(int bindingIndex);
    void sigSnapTapEventItemChangModle(int bindingIndex, int modeIndex);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_DeleteEvent_clicked();
    void onComboxActivated(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString commonSheet() const;

    Ui::DSnapTapEventListItem *ui;
    int rowNumber;
    snapTapInfo info;
    bool m_selected = false;
};
