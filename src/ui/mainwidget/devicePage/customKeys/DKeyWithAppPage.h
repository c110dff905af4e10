#pragma once
// "Launch Application": the key opens a program (type 8) chosen in a file dialog.
#include <functional>

#include "DKeyFunctionPage.h"

class QTextEdit;

class DKeyWithAppPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    // The open-file dialog: (parent, caption, start folder) -> chosen file or
    // empty. Tests replace it; the default is a modal dialog that lists
    // executables and folders.
    using FileDialog = std::function<QString(QWidget *, const QString &, const QString &)>;
    static void setFileDialog(FileDialog dialog);
    static QString defaultStartFolder();

    explicit DKeyWithAppPage(QWidget *parent = nullptr);

    void updateLanguage() override;
    void updateThemeStyle() override;
    void loadCurrentKeyFunction() override;

    QString shownPath() const;

private slots:
    void on_pushButton_selectAppPath_clicked();

private:
    void saveKeyFunction();

    QLabel *m_title = nullptr;
    QTextEdit *m_path = nullptr;
    QPushButton *m_select = nullptr;
    QString m_programPath;
};
