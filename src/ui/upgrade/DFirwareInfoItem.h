#pragma once
// One line of the firmware information list: the information text (from after
// its first "-") and the version with the build time.
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

class DFirwareInfoItem : public QWidget
{
    Q_OBJECT

public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;
    void setFirmwareInfo(QString infoText, QString timeText);
    Ui::DFirwareInfoItem *form() const { return ui; }

private:
    Ui::DFirwareInfoItem *ui;
};
