#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QToolButton>

#include "customButtonColorInfo.h"

class QGraphicsDropShadowEffect;
class QPropertyAnimation;

// Flat tab/function button that paints its own face: fill by state, a small
// icon ("...Def.png", or "...Sel.png" while selected) and a bold caption, with
// a drop shadow whose blur grows when the mouse enters.
class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(QString iconPath, QString text);
    void setSelected(bool selected);
    void setButtonColors(customButtonColorInfo colors);
    void setExtraParams(int first, int second);

    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QString iconPath() const { return m_iconPath; }
    QString caption() const { return m_caption; }
    // The caption as painted: fitted to the button, in the font it is drawn in.
    QString shownCaption() const { return m_shownCaption; }
    QFont captionFont() const { return m_captionFont; }
    QRect captionRect() const;
    customButtonColorInfo buttonColors() const;

    // The icon the next paint draws, and the fill behind it.
    QString paintedIconPath() const;
    QColor paintedFill() const;

    // "xDef.png" -> "xSel.png": the three characters before the first '.'.
    static QString selectedIconPath(const QString &path);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refitCaption();

    QString m_iconPath = QStringLiteral(":/images/device/defaultDef.png");
    QString m_caption;
    QString m_shownCaption;
    QFont m_captionFont;
    bool m_captionElided = false;
    bool m_selected = false;
    bool m_hovered = false;
    QColor m_selectedFill{52, 52, 86};
    QColor m_hoverFill{37, 37, 60};
    QColor m_normalFill{42, 42, 65};
    QColor m_textColor{205, 205, 205};
    QColor m_selectedTextColor{255, 143, 31};
    QColor m_shadowColor{76, 76, 96};
    QColor m_borderColor{66, 66, 89};
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    QPropertyAnimation *m_blurAnimation = nullptr;
    int m_extraFirst = 0;
    int m_extraSecond = 0;
};
