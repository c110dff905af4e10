#pragma once
// Bottom layer of the keyboard picture: the model's photo, an installation
// file "<appdir>/images/hidImages/Keyboard_<model>[_<mode>].png", drawn as the
// border image of a frame inset 10 pixels, so that it scales with the layer.
#include <QString>
#include <QWidget>

struct hidDeviceInfo;

namespace Ui {
class keyboardImageFrameItem;
}

class keyboardImageFrameItem : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImageFrameItem(QWidget *parent = nullptr);
    ~keyboardImageFrameItem() override;

    void setDeviceInfo(const hidDeviceInfo &info);
    void setKeyboardMode(int mode);
    // Drops the photo (a refused layout shows no picture).
    void clearPhoto();

    QString modelName() const { return m_modelName; }
    QString photoPath() const { return m_photoPath; }
    static QString photoPathFor(const QString &model, int mode);

private:
    void showPhoto(const QString &path);

    Ui::keyboardImageFrameItem *ui;
    QString m_modelName;
    QString m_photoPath;
};
