#pragma once
// The application-update offer: a frameless 600 x 250 dialog that deletes
// itself when closed. Its content comes with the application upgrade.
#include <QDialog>

class QCloseEvent;
#include <QString>

class DUpdateAppInfromDia : public QDialog
{
    Q_OBJECT

public:
    DUpdateAppInfromDia(QString newVersion, QWidget *parent = nullptr);
    QString newVersion() const { return m_newVersion; }

signals:
    void sigUpdateAppInfromDiaClose();

public slots:
    void reject() override;

protected:
    // A close by the owner is not the user's close: no close signal.
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_newVersion;
};
