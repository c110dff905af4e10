#pragma once
// The firmware-information list: a small dialog that lists the connected
// keyboards' firmware. The list itself comes with the firmware upgrade; this
// is its frame. Not deleted on close: its parent owns it.
#include <QDialog>

class QListWidget;

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT

public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    QListWidget *list() const { return m_list; }

private:
    QListWidget *m_list = nullptr;
};
