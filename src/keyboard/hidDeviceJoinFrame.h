#pragma once
// The keyboard picture of the opened device: the model's photo, an empty
// colour layer and on top the key layer with one clickable cap per key, all
// the same size, scaled together by a zoom ratio. It keeps a row-by-row copy
// of the key geometry for the hit tests of rubber-band and pointer selection.
#include <QList>
#include <QString>
#include <QWidget>

#include <velkansdk/VelkanHid.h>

#include "keyLayoutRecord.h"

class QFrame;
class keySelectFrame;
class keyColorRgbFrameItem;
class keyboardImageFrameItem;
class keyboardButCustom;

namespace Ui {
class hidDeviceJoinFrame;
}

class hidDeviceJoinFrame : public QWidget
{
    Q_OBJECT
public:
    explicit hidDeviceJoinFrame(QWidget *parent = nullptr);
    ~hidDeviceJoinFrame() override;

    void setHidStructInfo(hidStructInfoAll info);
    void setZoomRatio(float ratio);
    void selectKeysInDragArea(int startX, int startY, int endX, int endY);
    void dealMouseMovePoint(int moveX, int moveY, int pageIndex);
    void dealMousePressOrRelease(bool isMousePress);
    void setLightShowMode(bool lightShow);
    void closeLightShowMode();
    void setKeyboardMode(int mode);
    void updateTipThemeColors();

    QList<keyboardButCustom *> getDragSelectedKeys() const { return m_dragSelectedKeys; }
    keySelectFrame *getKeySelectFrame() const { return m_keySelectFrame; }
    keyboardImageFrameItem *getImageFrame() const { return m_imageFrame; }
    keyboardButCustom *hoveredKey() const { return m_hoveredKey; }
    float zoomRatio() const { return m_zoomRatio; }
    QSize baseSize() const { return QSize(m_baseWidth, m_baseHeight); }
    QFrame *pictureSpace() const;
    // False when the layout was refused: then no photo is shown.
    bool isPictureShown() const { return m_pictureShown; }
    const keyLayoutRecord &gridRecord(int row, int column) const { return m_keyRecordGrid[row][column]; }
    QList<keyLayoutRecord> rowHeads() const { return m_rowList; }

    // The zoom's rounding: the integer part, plus 1 when the first decimal is 4 or more.
    static int scaledRound(double v);
    // A key's rectangle in host coordinates at the current zoom.
    QRect keyRectInHost(const keyLayoutRecord &rec) const;

signals:
    void sigTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);
    void sigDragAreaMoveOneKey(bool isSelectedOneKey);

public slots:
    void onKeyboardAlreadyLoad();

private:
    Ui::hidDeviceJoinFrame *ui;
    keySelectFrame *m_keySelectFrame = nullptr;
    keyColorRgbFrameItem *m_colorFrame = nullptr;
    keyboardImageFrameItem *m_imageFrame = nullptr;
    QWidget *m_container = nullptr;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_baseWidth = 20;
    int m_baseHeight = 20;
    float m_zoomRatio = 1.0f;
    bool m_mousePressed = false;
    QList<keyboardButCustom *> m_dragSelectedKeys;
    keyboardButCustom *m_hoveredKey = nullptr;
    keyLayoutRecord m_keyRecordGrid[6][22] = {};
    QList<keyLayoutRecord> m_rowList;
    QString m_modelName;
    bool m_pictureShown = false;
};
