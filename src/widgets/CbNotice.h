#pragma once
#include "CbNoticeInterface.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast: a rounded half-transparent label that stays opaque for the
// visible time, fades out over the fade time, hides and emits sigFinished().
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showNotice() override;
    void showNotice(QString text) override;
    void showNotice(QString text, QPoint centre) override;

    void setFontPixelSize(int pixels);
    void setBackgroundColor(const QColor &color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);
    void setNoticeHeight(int height);
    void setFadeTime(int milliseconds);
    // Areas of the owner (in its coordinates) the toast keeps clear of:
    // `controls` always when the owner has room for it elsewhere, `content`
    // (a key grid, list rows) where the owner leaves room besides. Asked
    // each time a toast is placed.
    using Areas = std::function<QList<QRect>()>;
    void setKeepClear(Areas controls, Areas content = {});
    int fadeTime() const;
    int textWidth() const;

    QPoint anchor() const { return m_anchor; }
    QString text() const { return m_text; }
    QColor textColor() const { return m_textColor; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // Corner radius of the body for a notice of the given height.
    static int cornerRadiusForHeight(int height);

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void runShowSequence();
    QSize fittedSize();
    QPoint placeFor(const QPoint &centre, const QSize &size) const;
    // In the owner's coordinates; empty when no control of its window was used.
    QRect usedControlRect() const;
    // Where the toast goes instead of `wanted`, inside `room`: the spot
    // nearest to it that covers the least of the first list of areas, then
    // of the next, and so on.
    static QRect clearOf(const QRect &wanted, const QRect &room, const QList<QList<QRect>> &areas);

    static constexpr int kEdgeGap = 8;

    int m_height = 40;
    int m_visibleTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor{255, 143, 31, 255};
    QColor m_backgroundColor{52, 52, 85, 200};
    bool m_translucent = true; // a window composited with transparency
    QPoint m_anchor;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    Areas m_keepClearControls;
    Areas m_keepClearContent;
};
