#pragma once
// Common frame of the customisation tab's key-function pages: the signals the
// tab listens to, the operations it calls, and one save path that reports a
// refused write instead of claiming success.
#include <QWidget>

#include "DKeyFunctionStore.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
struct themeColorSet;

class DKeyFunctionPage : public QWidget
{
    Q_OBJECT

public:
    explicit DKeyFunctionPage(QWidget *parent = nullptr);

    virtual void updateLanguage() {}
    virtual void updateThemeStyle() {}
    virtual void loadCurrentKeyFunction() {}

    // The key, file and profile of the last load.
    const DKeyFunctionTarget &target() const { return m_target; }

    // Style sheets shared by the pages, filled from the theme.
    static QString radioSheet(const themeColorSet &theme, const QString &scope = QString());
    static QString pushButtonSheet(const themeColorSet &theme, int borderPx = 3);
    static QString editSheet(const themeColorSet &theme, const QString &selector);
    static QString scrollSheet(const themeColorSet &theme, bool horizontal);
    static QFont pageFont(int pointSize);

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void sigClickedCancel();
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    // Writes the entry for the loaded key: on success the update and success
    // signals, on a refused write the failure signal (type, 1).
    bool storeEntry(int type, int count, int mode, const QByteArray &value);
    // Takes the key, light-press file and profile from the data manager.
    void takeLightPressTarget() { m_target = DKeyFunctionStore::lightPressTarget(); }

    DKeyFunctionTarget m_target;
};
