#pragma once
// The SnapTap editor as the main window opens it: a frameless dialog that
// deletes itself when closed, asks for the pairs to be written to the
// keyboard and shows the result. Its content comes with the SnapTap work.
#include <QDialog>

class QCloseEvent;

class CbNotice;
class QPushButton;

class DSnapTapPage : public QDialog
{
    Q_OBJECT

public:
    explicit DSnapTapPage(QWidget *parent = nullptr);

    // Ends a save to the keyboard: clears the busy state and shows the result.
    void showSaveToDeviceResult(int statusNum);
    bool isSaving() const { return m_saving; }
    CbNotice *notice() const { return m_notice; }

signals:
    void sigSnapTapPageClose();
    void sigQmrxDataSaveToDevice();

public slots:
    void onCloseClicked();
    void onSaveClicked();
    void reject() override;

protected:
    // A close by the owner is not the user's close: no close signal.
    void closeEvent(QCloseEvent *event) override;

private:
    CbNotice *m_notice = nullptr;
    QPushButton *m_save = nullptr;
    bool m_saving = false;
};
