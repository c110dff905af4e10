#pragma once
// A key-function page that offers a fixed list of choices as radio buttons in a
// two-column grid; a click stores the choice at once. The shortcut, multimedia
// and mouse pages are this page with their own table and form.
#include <QVector>

#include "DKeyFunctionPage.h"

class QRadioButton;

struct DChoiceItem
{
    int value;
    const char *object; // radio button object name in the form
    const char *text;   // source text, translated in the context "QObject"
};

class DChoicePage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    int type() const { return m_type; }
    QRadioButton *choiceButton(int value) const;
    // The value of the checked choice, -1 when none is.
    int checkedValue() const;

protected:
    // `title` is the object name of the form's title label, `titleText` its
    // source text (context "QObject").
    DChoicePage(int type, const char *title, const char *titleText, const QVector<DChoiceItem> &items,
                QWidget *parent);

    // Builds the form of the page and binds its choices.
    template <class Form>
    void setUpChoiceForm();

private:
    void onChoiceClicked(int index) override;
    void saveKeyFunction(int value);

    int m_type;
    const char *m_titleObject;
    const char *m_titleText;
    QVector<DChoiceItem> m_items;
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
