#pragma once
// Common frame of the customisation tab's key-function pages: the signals the
// tab listens to, the operations it calls, and one save path that reports a
// refused write instead of claiming success.
#include <QVector>
#include <QWidget>

#include <memory>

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
    // Builds the page's Designer form on it; the form lives as long as the page.
    template <class Form>
    Form *setUpForm()
    {
        auto form = std::make_shared<Form>();
        form->setupUi(this);
        m_form = form;
        return form.get();
    }

    // Writes the entry for the loaded key: on success the update and success
    // signals, on a refused write the failure signal (type, 1).
    bool storeEntry(int type, int count, int mode, const QByteArray &value);
    // Takes the key, light-press file and profile from the data manager.
    void takeLightPressTarget() { m_target = DKeyFunctionStore::lightPressTarget(); }
    // Reads the loaded key's entry; false when there is none or it is of another type.
    bool readEntryOfType(int type, keyOperateInfo *info) const;

    // Pages that offer their functions as radio choices in the form: the
    // buttons are found by object name (call after setupUi), their texts are
    // source texts of the context "QObject", and a click calls onChoiceClicked.
    void bindChoices(const QVector<const char *> &objects, const QVector<const char *> &texts);
    // The same from a table whose rows have `object` and `text`.
    template <class Table>
    void bindChoiceTable(const Table &table)
    {
        QVector<const char *> objects, texts;
        for (const auto &row : table) {
            objects.append(row.object);
            texts.append(row.text);
        }
        bindChoices(objects, texts);
    }
    void retranslateChoices();
    // A choice its place in the form is too narrow for shows its text in a
    // smaller type, or elided with the whole text in its tool tip.
    void fitChoiceTexts();
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    int choiceIndex(const char *object) const;
    QRadioButton *choiceAt(int index) const { return index < 0 ? nullptr : m_choiceButtons[index]; }
    const QVector<QRadioButton *> &choiceButtons() const { return m_choiceButtons; }
    // The load frame of a choice page: the light-press target, nothing checked,
    // and the key's entry read; false when it has none.
    bool loadChoiceEntry(keyOperateInfo *info);
    virtual void onChoiceClicked(int index) { Q_UNUSED(index) }

    DKeyFunctionTarget m_target;

private:
    std::shared_ptr<void> m_form;
    QVector<const char *> m_choiceObjects;
    QVector<const char *> m_choiceTexts;
    QVector<QRadioButton *> m_choiceButtons;
};
