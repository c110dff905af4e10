#pragma once
// A key-function page that offers a fixed list of choices as radio buttons in a
// two-column grid; a click stores the choice at once. The shortcut, multimedia
// and mouse pages are this page with their own table.
#include <QVector>

#include "DKeyFunctionPage.h"

class QGridLayout;
class QLabel;
class QFrame;
class QRadioButton;

struct DChoiceItem
{
    int value;
    const char *objectName;
    const char *text; // source text, translated in the context "QObject"
    int row;
    int column;
};

class DChoicePage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    struct Names
    {
        const char *page;
        const char *frame;
        const char *title;
        const char *titleText;
        QSize size;
    };

    DChoicePage(int type, const Names &names, const QVector<DChoiceItem> &items, QWidget *parent);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    int type() const { return m_type; }
    QRadioButton *choiceButton(int value) const;
    // The value of the checked choice, -1 when none is.
    int checkedValue() const;

private slots:
    void saveCheckedChoice();

private:
    void clearChoices();
    void saveKeyFunction(int value);

    int m_type;
    Names m_names;
    QVector<DChoiceItem> m_items;
    QVector<QRadioButton *> m_buttons;
    QLabel *m_title = nullptr;
};

class DHotKeyPage : public DChoicePage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
};

class DMultimediaPage : public DChoicePage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
};

class DMouseKeyPage : public DChoicePage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
};
