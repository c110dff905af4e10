#pragma once
// The firmware information list: what every connected keyboard reports about
// its firmware, one row per distinct information text, sorted by it. Opened by
// a double-click on the settings dialog's logo; filled once, 200 ms after it is
// built. Not deleted on close: its parent owns it.
#include <QDialog>
#include <QMap>
#include <QString>

namespace Ui {
class DFirwareInfoShow;
}
class QLayout;

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT

public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    // Key: the first four information texts joined, ",", the fifth; value:
    // version "---" build time. Built from the SDK's view of the devices present.
    static QMap<QString, QString> collectFirmwareInfo();
    void showFirmwareInfoList(QMap<QString, QString> entries);
    void clearFirmwareInfoList();
    Ui::DFirwareInfoShow *form() const { return ui; }

private slots:
    void onLoadingFirmwareInfo();

private:
    Ui::DFirwareInfoShow *ui;
    QLayout *m_rowsLayout = nullptr;
};
