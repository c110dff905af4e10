#pragma once
// "Launch Application": the key opens a program (type 8) chosen in a file dialog.
#include <functional>

#include "DKeyFunctionPage.h"

namespace Ui {
class DKeyWithAppPage;
}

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
    Ui::DKeyWithAppPage *ui = nullptr;
    void saveKeyFunction();

    QString m_programPath;
};
