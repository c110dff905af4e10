#pragma once
// The advanced-key editor as the main window opens it: a frameless dialog
// that deletes itself when closed. Its content comes with the advanced-key
// work; this is its frame.
#include <QDialog>

class QCloseEvent;

class DSeniorKeysPage : public QDialog
{
    Q_OBJECT

public:
    explicit DSeniorKeysPage(QWidget *parent = nullptr);

signals:
    void sigSeniorKeysPageClose();

public slots:
    void onCloseClicked();
    void reject() override;

protected:
    // A close by the owner is not the user's close: no close signal.
    void closeEvent(QCloseEvent *event) override;
};
