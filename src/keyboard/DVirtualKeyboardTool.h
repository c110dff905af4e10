#pragma once
// Content of the "Virtual Keyboard" popup: a title bar above a soft keyboard.
// Forwards each click as the key's code and passes the combination page's
// marking commands on to the soft keyboard.
#include <QString>
#include <QWidget>

class DSoftKeyboardPage;

namespace Ui {
class DVirtualKeyboardTool;
}

class DVirtualKeyboardTool : public QWidget
{
    Q_OBJECT
public:
    explicit DVirtualKeyboardTool(int pageType, QWidget *parent = nullptr);
    ~DVirtualKeyboardTool() override;

    void updateLanguage();
    void updateThemeStyle();
    void setKeyCombinationMode(bool on);
    void selectKeyByDec(int keyDec);
    void clearSelectedKeys();
    DSoftKeyboardPage *softKeyboard() const { return m_softKeyboard; }
    // Hands the data manager the key maps the tool's soft keyboard would,
    // without building it.
    static bool publishKeyMaps();

signals:
    void sigSoftKeyboardClicked_VirtualKB(int keyDec);

public slots:
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);

private:
    Ui::DVirtualKeyboardTool *ui;
    DSoftKeyboardPage *m_softKeyboard = nullptr;
};
