/*
 * Declares a soft-keyboard key whose kind, fixed at construction, selects one of two look sets, a
 * marked flag and whether hover and right presses are signalled. Callers set colours with
 * setKeyColors, size with setKeySize, and code and character with setKeyInfo, in any order; each
 * restyles or refits at once. setKeyState and pointer hover then switch between the looks.
 */
#pragma once
// One key of the on-screen soft keyboard: a tool button whose looks (normal,
// marked, hover) are style sheets built from the theme's colours.
#include <QString>
#include <QToolButton>

class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(int kind, QWidget *parent = nullptr);

    void setKeySize(int width, int height);
    void setKeyInfo(int keyDec, QString character);
    void setKeyState(int state);
    // When off, leaving the key keeps whatever look it has.
    void setRestoreOnLeave(bool on) { m_restoreOnLeave = on; }
    bool restoreOnLeave() const { return m_restoreOnLeave; }
    void setKeyColors(QString text, QString marked, QString background);
    int keyDec() const { return m_keyDec; }
    QString keyCharacter() const { return m_keyCharacter; }
    bool isMarked() const { return m_kind == 0 ? m_marked0 : m_marked1; }
    bool isMouseInside() const { return m_mouseInside; }
    int kind() const { return m_kind; }
    QString markedLook() const;
    QString normalLook() const;

    // The text a key shows for a code (translations and the escaped ampersand).
    static QString displayText(int keyDec, const QString &character);

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The font of the key's caption, as its looks set it.
    QFont captionFont();

private:
    void applyLook(bool marked);
    void showCaption();
    QString sized(QString look) const;

    // Compared only with 0 and 1: any value other than 0 takes the second looks and marked flag,
    // but only exactly 1 gets the event filter and signals.
    int m_kind;
    bool m_mouseInside = false;
    // Zero until setKeySize; while either side is zero the caption is not fitted.
    int m_keyWidth = 0;
    int m_keyHeight = 0;
    // Each kind has its own marked flag; isMarked reads the one m_kind selects.
    bool m_marked0 = false;
    int m_keyDec = 0;
    QString m_keyCharacter;
    bool m_restoreOnLeave = true;
    bool m_marked1 = false;
    // Point size of the last fitted caption, written into every look by sized.
    int m_captionPointSize = 7;
    // Default looks, in effect until setKeyColors replaces them.
    QString m_markedLook0 = QStringLiteral(
        "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid #FF3135; border-radius:3px;");
    QString m_markedLook1 = QStringLiteral(
        "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; border-radius:3px;");
    QString m_normalLook0 = QStringLiteral(
        "color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_normalLook1 = QStringLiteral(
        "color:#f5f5f5; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
    QString m_background0 = QStringLiteral("background-color:#4b4b4b;");
    QString m_background1 = QStringLiteral("background-color:#1e1e1e;");
    QString m_textColor;
    QString m_markedColor;
    QString m_backgroundColor;
};
