#pragma once
// The text panel shown in the trigger page's explanation bubbles: one kind of
// explanation (0 single-key calibration, 1 quick trigger, 2 the magnetic-key
// travel, 3 all-keys calibration, 4 calibration of pressed keys) on a framed
// page. No buttons, no input; it lives and dies with its bubble.
#include <QWidget>

namespace Ui {
class DKeyCalibrationExplainDia;
}
class QLabel;

class DKeyCalibrationExplainDia : public QWidget
{
    Q_OBJECT

public:
    explicit DKeyCalibrationExplainDia(int explainType, QWidget *parent = nullptr);
    ~DKeyCalibrationExplainDia() override;

    // The label that shows the text of this kind, and the page it sits on.
    QLabel *textLabel() const;
    QWidget *currentPage() const;

private:
    Ui::DKeyCalibrationExplainDia *ui;
};
