#pragma once
// Middle layer of the keyboard picture. It draws nothing: the caps paint their
// own light colours; the layer keeps the stacking of the picture as designed.
#include <QWidget>

namespace Ui {
class keyColorRgbFrameItem;
}

class keyColorRgbFrameItem : public QWidget
{
    Q_OBJECT
public:
    explicit keyColorRgbFrameItem(QWidget *parent = nullptr);
    ~keyColorRgbFrameItem() override;

private:
    Ui::keyColorRgbFrameItem *ui;
};
