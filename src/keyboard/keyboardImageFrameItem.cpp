/*
 * Shows the keyboard model's photo as the border image of the inner frame. setDeviceInfo takes the
 * model name from the device's product string and shows the plain photo; setKeyboardMode then
 * switches to a per-mode photo when that file exists. Both paths end in showPhoto, which shows
 * nothing for a name that KeyboardModelFacts::isPlainModelName refuses. setDeviceInfo must
 * therefore come first, since it is what sets the model name.
 */
#include "keyboardImageFrameItem.h"

#include "ui_keyboardImageFrameItem.h"

#include <velkansdk/VelkanHid.h>

#include "DAppPaths.h"
#include "KeyboardModelFacts.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
}

keyboardImageFrameItem::~keyboardImageFrameItem() { delete ui; }

QString keyboardImageFrameItem::photoPathFor(const QString &model, int mode)
{
    // Only modes 0 to 2 get a suffix; any other mode, such as -1, gives the plain photo. For
    // example, model "K1" with mode 1 ends in "Keyboard_K1_1.png", and with mode -1 it ends in
    // "Keyboard_K1.png".
    QString suffix;
    if (mode >= 0 && mode <= 2)
        suffix = QStringLiteral("_%1").arg(mode);
    return DAppPaths::dataPath(QStringLiteral("images")) + QStringLiteral("/hidImages/Keyboard_") + model + suffix
           + QStringLiteral(".png");
}

void keyboardImageFrameItem::showPhoto(const QString &path)
{
    // A refused name drops the current photo and path instead of keeping an earlier model's
    // picture.
    if (!KeyboardModelFacts::isPlainModelName(m_modelName)) {
        clearPhoto();
        return;
    }
    m_photoPath = path;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(path));
}

void keyboardImageFrameItem::setDeviceInfo(const hidDeviceInfo &info)
{
    // The buffer is one byte longer than the field and ends in a zero, so a name that fills the
    // field with no terminator still stops there.
    char name[sizeof info.productString + 1];
    memcpy(name, info.productString, sizeof info.productString);
    name[sizeof info.productString] = '\0';
    m_modelName = QString::fromUtf8(name);
    showPhoto(photoPathFor(m_modelName, -1));
}

void keyboardImageFrameItem::setKeyboardMode(int mode)
{
    // A model without a photo per mode keeps its one photo.
    const QString modePhoto = photoPathFor(m_modelName, mode);
    // A mode outside 0 to 2 yields the plain path, which is then checked and shown.
    showPhoto(QFile::exists(modePhoto) ? modePhoto : photoPathFor(m_modelName, -1));
}

void keyboardImageFrameItem::clearPhoto()
{
    m_photoPath.clear();
    ui->frame->setStyleSheet(QString());
}
