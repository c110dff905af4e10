#pragma once
// The DKS trigger-point popup: one slider from 0.1 mm to 3.6 mm that sets the
// first and last travel points of the advanced key together. It writes the
// record to the store at the end of each drag and then tells the editor.
#include <velkansdk/VelkanXml.h>

#include <QFont>
#include <QWidget>

namespace Ui {
class DStrokeConfigView;
}

class DStrokeConfigView : public QWidget
{
    Q_OBJECT

public:
    explicit DStrokeConfigView(QWidget *parent = nullptr);
    ~DStrokeConfigView() override;

    void setSeniorKeyInfo(seniorKeyInfo info);
    seniorKeyInfo getSeniorKeyInfo() const;

    Ui::DStrokeConfigView *form() const { return ui; }

signals:
    void sigTheDKSStrokeStuChanged();
    void sigTheStrokeConfigViewClose();

public slots:
    void onSliderStrokeViewValue(int Value);
    void onSliderStrokeViewPressed();
    void onSliderStrokeViewReleased();

private slots:
    void on_pushButton_Close_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();
    void showTravel(int travel);

    Ui::DStrokeConfigView *ui;
    seniorKeyInfo m_info;
    QFont m_valueFont;
};
