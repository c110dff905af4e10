#pragma once
// "Text": the key types a stored text (type 6). The text is plain text, at most
// 5000 characters and never more than the entry's value field holds in UTF-8.
#include "DKeyFunctionPage.h"

namespace Ui {
class DKeyWithTextPage;
}

class DKeyWithTextPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    static constexpr int kMaxChars = 5000;
    static constexpr int kMaxBytes = DKeyFunctionStore::kValueBytes - 1; // 5119

    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    QString text() const { return m_text; }

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void onScrollSheetSet();

private:
    Ui::DKeyWithTextPage *ui = nullptr;
    void saveKeyFunction();

    QString m_text;
    QString m_scrollSheet;
    bool m_trimming = false;
};
