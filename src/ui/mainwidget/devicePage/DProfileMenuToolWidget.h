#pragma once
// The small menu of profile operations that the device page opens below its
// profile button. It only reports which entry was released; the page does the work.
#include <QWidget>

namespace Ui {
class DProfileMenuToolWidget;
}

class DProfileMenuToolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DProfileMenuToolWidget(QWidget *parent = nullptr);
    ~DProfileMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreate();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyThemeStyle();

    Ui::DProfileMenuToolWidget *ui;
};
