#pragma once
// The on-screen keyboard: a full-size keyboard of clickable keys built from the
// layout file "softKeyInfoNormalUS.config". Loading it also hands the data
// manager the key-name map and the virtual-key-to-key-code map.
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class KeyLayoutFile;
class SoftKeyboardButCustom;
struct KeyLayoutEntry;

namespace Ui {
class DSoftKeyboardPage;
}

class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    void loadKeyboardInfo(QString modelName);
    // Builds the keys from a layout text; false (and nothing changed) when the
    // text is refused.
    bool parseKeyboardInfo(const QByteArray &text);
    // Hands the data manager the key-name and virtual-key maps of the layout
    // that loadKeyboardInfo would build, without building a key; false when
    // the layout cannot be read.
    static bool publishKeyMaps(const QString &modelName);
    // The caption a layout entry's key shows.
    static QString keyCaption(const KeyLayoutEntry &entry, int layoutCode);
    void setPageType(int type) { m_pageType = type; }
    int pageType() const { return m_pageType; }
    void setKeyCombinationMode(bool on) { m_combinationMode = on; }
    bool keyCombinationMode() const { return m_combinationMode; }
    void clearSelectedKeys();
    void selectKeyByDec(int keyDec);
    void updateThemeStyle();

    QMap<int, QString> captionMap() const { return m_captionMap; }
    QMap<int, int> virtualKeyMap() const { return m_vkMap; }
    QList<SoftKeyboardButCustom *> markedKeys() const { return m_markedKeys; }
    int modifierCount() const { return m_modifierCount; }
    SoftKeyboardButCustom *buttonOf(int keyDec) const { return m_buttonMap.value(keyDec); }
    QMap<int, SoftKeyboardButCustom *> buttonMap() const { return m_buttonMap; }
    int layoutCode() const { return m_layoutCode; }

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

private slots:
    void onKeyButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildKeys(const KeyLayoutFile &layout);

    Ui::DSoftKeyboardPage *ui;
    int m_pageType = -1;
    bool m_combinationMode = false;
    QMap<int, QString> m_captionMap;
    QMap<int, int> m_vkMap;
    QList<SoftKeyboardButCustom *> m_markedKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_buttonMap;
    QString m_markedColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_backgroundColor = QStringLiteral("75,75,75");
    int m_layoutCode = 31;
};
