#pragma once
// The DKS grid: the advanced key's four key slots (rows) over its four travel
// stages (columns). A click on a cell's icon adds or removes a single action,
// dragging the handle at the right of an action stretches it into a hold bar,
// a click on a bar removes it. The grid edits its own copy of the record and
// signals every change; the editor stores it.
#include "DDksRowRules.h"

#include <velkansdk/VelkanXml.h>

#include <QColor>
#include <QPixmap>
#include <QWidget>

class DDksShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DDksShowWidget(QWidget *parent = nullptr);

    void setDrawArea(int width, int height);
    void setSeniorKeyInfo(seniorKeyInfo info);
    seniorKeyInfo getSeniorKeyInfo() const;

    // Geometry (columns and rows numbered from 1).
    int cellWidth() const { return m_cw; }
    int cellHeight() const { return m_ch; }
    int columnCentre(int column) const;
    int rowCentre(int row) const;
    int columnMidpoint(int column) const;
    // Cell as the grid treats it (odd stored values count as Empty).
    int cellState(int row, int column) const;
    bool isDragArmed() const { return m_dragArmed; }
    QColor accentColor() const { return m_accent; }

signals:
    void sigDksPageMouseMovePointXY(int posX, int posY);
    void sigTheSeniorKeyInfoStuNeedUpdate_DKS();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DDksRowRules::Row storedRow(int row) const;
    void writeRow(int row, const DDksRowRules::Row &cells);
    void hoverAt(int x, int y);
    void dragTo(int x);
    int barLength() const;
    void drawGrid(class QPainter &p);
    void drawRow(class QPainter &p, int row, const DDksRowRules::Row &cells);
    void drawDragBar(class QPainter &p);

    QColor m_accent;
    QPixmap m_iconEmpty;
    QPixmap m_iconFilled;
    bool m_loaded = false;
    seniorKeyInfo m_info;

    int m_w = 0;
    int m_h = 0;
    int m_cw = 0;
    int m_ch = 0;

    bool m_mouseDown = false;
    bool m_hovering = false;
    int m_hoverX = 0;
    int m_hoverY = 0;
    int m_hoverColumn = 0;
    int m_hoverRow = 0;
    int m_startX = 0;
    int m_startY = 0;
    bool m_dragArmed = false;
    bool m_dragStarted = false;
    int m_pointerX = 0;
    int m_prevLength = 0;
    int m_cellsRight = 0;
    int m_maxSpan = 0;

    // The gesture's row: its cells at the press, as edited, and whether it changed.
    int m_gestureRow = 0;
    DDksRowRules::Row m_rowAtPress{};
    DDksRowRules::Row m_workRow{};
    bool m_changed = false;
};
