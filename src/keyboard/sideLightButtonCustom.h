#pragma once
// One segment of a keyboard's side light on the picture: a strip that glows in
// its current colour, brightest at its middle and fading out at both ends.
#include <QColor>
#include <QPoint>
#include <QToolButton>

class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setButSize(int width, int height);
    void setButPos(int x, int y);
    void setIndexAndValidStatus(int index, int validStatus);
    int getValidStatus() const { return m_validStatus; }
    int getIndex() const { return m_index; }
    void setLightColor(QColor c);
    QColor getLightColor() const { return m_lightColor; }
    int butWidth() const { return m_width; }
    int butHeight() const { return m_height; }
    QPoint butPos() const { return m_pos; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    QPoint m_pos;
    int m_index = 0;
    int m_validStatus = 0;
    QColor m_lightColor = QColor(0, 0, 0, 128);
};
