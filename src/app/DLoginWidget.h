#pragma once
// The invisible start widget: its completion creates the main window.
#include <QWidget>

namespace Ui {
class DLoginWidget;
}

class DLoginWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    void startHideAnimation();

signals:
    void sigLoginFinished(bool ok);

public slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
