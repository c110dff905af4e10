/*
 * A picker button that keeps a key code and its raw caption, while showing KeyCaption's button
 * form of that caption.
 */
#include "DAllKeysItemKey.h"

#include "KeyCaption.h"

DAllKeysItemKey::DAllKeysItemKey() : QPushButton(nullptr) {}

void DAllKeysItemKey::setKeyInfo(int keyDec, QString text)
{
    m_keyDec = keyDec;
    m_keyText = text;
    setText(KeyCaption::onButton(text));
}

QSize DAllKeysItemKey::sizeHint() const
{
    return QPushButton::sizeHint() + QSize(4, 0);
}
