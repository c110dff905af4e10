#pragma once
// The clickable cap over one key of the keyboard photo. It draws no caption
// (the photo has the legends), only translucent overlays in the key's shape:
// selection, hover, marks, invalid keys, calibration, the key's light colour,
// and on the trigger page a strip with the key's travel values.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QToolButton>
#include <QVector>

class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setButSize(int width, int height);
    void setButPos(int x, int y);
    void setKeyInfo(int keyDec, QString character);
    void setIndexXY(int indexX, int indexY);
    void setModelName(QString model);
    void setSpecialEnterStatus(bool on);
    void setKeyShapeType(int type);
    void setSpecialEnterOffset(int x, int y);
    void setMarkStatus(bool on);
    void setSelectedStatus(bool selected, bool repaint, int tag);
    void setHoverStatus(bool on);
    void setDragSelected(bool on);
    void setValidStatus(bool on);
    void setCalibrationShowStatus(bool on);
    void setTravelShowStatus(bool on);
    void setHighlightStatus(bool on);
    void setLightShowMode(bool on);
    void setHoverFillColor(QColor c);
    void setHoverBorderColor(QColor c);
    void setSelectedFillColor(QColor c);
    void setSelectedBorderColor(QColor c);
    void setMarkFillColor(QColor c);
    void setMarkBorderColor(QColor c);
    void setKeyStatusColors(QColor selectedColor, QColor hoverColor);
    void setLightColor(QColor c);
    void setLightColorEnabled(bool on);
    QColor getLightColor() const { return m_lightColor; }
    QColor getCustomLightColor() const { return m_customLightColor; }
    void setCustomLightColor(QColor c) { m_customLightColor = c; }
    // Radius of the cap's corners for models with round caps (0 = the usual shape).
    void setRoundCapRadius(int radius) { m_roundCapRadius = radius; }
    int roundCapRadius() const { return m_roundCapRadius; }

    void setThemeColors(QColor travelValueColor, QColor pressColor, QColor releaseColor,
                        QColor fourthColor, QColor stripBackgroundColor, QString fontFamily);
    void setAxisTriggerData(int mode, int stepSize, int decimals, int press, int release,
                            int rapidPress, int rapidPressCopy, int rapidRelease, bool repaint);

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_character; }
    int getIndexX() const { return m_indexX; }
    int getIndexY() const { return m_indexY; }
    bool isValid() const { return m_valid; }
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hover; }
    bool isDragSelected() const { return m_dragSelected; }
    bool isMarked() const { return m_mark; }
    bool isSpecialEnter() const { return m_specialEnter; }
    // Where the travel strip (rapid-trigger values) and the trigger value are
    // drawn, in cap coordinates: below the photo's legends, inside the cap.
    QRect travelStripRect() const;
    QRect travelValueRect() const;
    int butWidth() const { return m_width; }
    int butHeight() const { return m_height; }
    QPoint butPos() const { return m_pos; }
    QPoint specialEnterOffset() const { return QPoint(m_notchX, m_notchY); }
    bool isLightShowMode() const { return m_lightShow; }
    bool isCalibrationShow() const { return m_calibrationShow; }
    bool isHighlight() const { return m_highlight; }
    QColor selectedFillColor() const { return m_selectedFill; }
    QColor selectedBorderColor() const { return m_selectedBorder; }
    QColor hoverFillColor() const { return m_hoverFill; }
    QColor hoverBorderColor() const { return m_hoverBorder; }
    QColor markFillColor() const { return m_markFill; }
    QColor markBorderColor() const { return m_markBorder; }
    QColor lightHighlightColor() const { return m_lightHighlight; }

    // Fill and border the painting uses for the current state, (invalid) when
    // nothing is drawn; the red overlay of an invalid key is reported as a
    // second pair. Exposed so that the state rules can be checked directly.
    struct Overlay { QColor fill; QColor border; };
    QVector<Overlay> overlays() const;
    // Text of one travel value in the strip.
    QString travelText(int steps) const;

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawShape(class QPainter &p, const QColor &fill, const QColor &border);
    void drawSpecialEnter(class QPainter &p, const QColor &fill, const QColor &border);
    void drawTravelStrip(class QPainter &p);

    bool m_hover = false;
    bool m_dragSelected = false;
    int m_width = 34;
    int m_height = 38;
    bool m_mark = false;
    bool m_selected = false;
    int m_x = 0;
    int m_y = 0;
    QPoint m_pos;
    int m_indexX = 0;
    int m_indexY = 0;
    int m_keyDec = 0;
    QString m_character;
    bool m_valid = true;
    int m_shapeType = 0;
    bool m_specialEnter = false;
    int m_notchX = 0;
    int m_notchY = 0;
    int m_restWidth = 0;
    int m_restHeight = 0;
    QColor m_currentFill = QColor(0, 0, 0, 0);
    QColor m_currentBorder = QColor(0, 0, 0, 0);
    bool m_highlight = true;
    bool m_lightShow = false;
    bool m_lightColorEnabled = false;
    QColor m_hoverFill = QColor(255, 49, 53, 50);
    QColor m_hoverBorder = QColor(255, 49, 53, 255);
    QColor m_selectedFill = QColor(255, 128, 0, 50);
    QColor m_selectedBorder = QColor(255, 128, 0, 255);
    QColor m_markFill = QColor(255, 49, 53, 50);
    QColor m_markBorder = QColor(255, 49, 53, 255);
    QColor m_spareColor = QColor(255, 49, 53);
    QColor m_lightColor = QColor(0, 0, 0, 0);
    QColor m_lightHighlight = QColor(255, 49, 53);
    QColor m_customLightColor;
    bool m_calibrationShow = false;
    QString m_modelName;
    bool m_travelShow = false;
    QColor m_travelValueColor = QColor(255, 143, 31);
    QColor m_pressColor = QColor(255, 0, 0);
    QColor m_releaseColor = QColor(0, 255, 0);
    QColor m_fourthColor = QColor(255, 0, 0);
    QColor m_stripBackgroundColor = QColor(65, 65, 65);
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
    int m_mode = 0;
    int m_stepSize = 0;
    int m_decimals = 1;
    int m_press = 0;
    int m_release = 0;
    int m_rapidPress = 0;
    int m_rapidPressCopy = 0;
    int m_rapidRelease = 0;
    int m_roundCapRadius = 0;
};
