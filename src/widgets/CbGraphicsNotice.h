/*
 * Declares the scene toast with the same showNotice() overloads as CbNotice through
 * CbNoticeInterface, plus a style switch and a font-size setter.
 */
#pragma once
#include "CbNoticeInterface.h"

#include <QColor>
#include <QGraphicsWidget>
#include <QPoint>
#include <QString>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast for a graphics scene: same timing and geometry as CbNotice, with a
// fixed 1000 ms fade.
class CbGraphicsNotice : public QGraphicsWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbGraphicsNotice(QGraphicsItem *parent = nullptr);
    ~CbGraphicsNotice() override;

    void showNotice() override;
    void showNotice(QString text) override;
    void showNotice(QString text, QPoint centre) override;

    // Style 0 rounds the corners by height through CbNotice, style 1 uses radius 2, and any other
    // style paints no background.
    void setNoticeStyle(int style) { m_noticeStyle = style; }
    void setFontPixelSize(int pixels);
    QPointF anchor() const { return m_anchor; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void placeAndRun(const QPointF &centre);

    // Every toast is this tall; only its width follows the text.
    int m_height = 40;
    // Milliseconds at full opacity before the fade begins.
    int m_visibleTime = 1300;
    QColor m_textColor{254, 254, 254, 255};
    // Alpha 160 lets the scene show through the body.
    QColor m_backgroundColor{25, 25, 25, 160};
    QPointF m_anchor;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
