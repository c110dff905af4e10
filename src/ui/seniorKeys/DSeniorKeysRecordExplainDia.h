#pragma once
// The explanation shown in an arrow bubble while the pointer rests on a
// question-mark button: one page per explanation, chosen by a type code
// (1 key recording, 2 the advanced-key kinds, 3 blank, 6 the SnapTap modes).
// It takes no input and lives only as a bubble's content.
#include <QWidget>

namespace Ui {
class DSeniorKeysRecordExplainDia;
}

class DSeniorKeysRecordExplainDia : public QWidget
{
    Q_OBJECT

public:
    enum ExplainType { KeyRecord = 1, KeyKinds = 2, Blank = 3, SnapTapModes = 6 };

    DSeniorKeysRecordExplainDia(int type, QWidget *parent = nullptr);
    ~DSeniorKeysRecordExplainDia() override;

    Ui::DSeniorKeysRecordExplainDia *form() const { return ui; }

private:
    void fillPage(int type);
    void applyTheme();

    Ui::DSeniorKeysRecordExplainDia *ui;
};
