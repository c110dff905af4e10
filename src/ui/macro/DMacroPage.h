#pragma once
// The macro editor as the main window opens it: a frameless dialog that
// deletes itself when closed and reports its closing and changed macros.
// The editor's own content comes with the macro work; this is its frame.
#include <QDialog>

class QCloseEvent;
#include <QString>

class QLabel;

class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    explicit DMacroPage(QWidget *parent = nullptr);

    // Copies the path of "appMacro.xml" (at most 255 bytes are kept).
    void setXmlMacroPath(const char *path);
    const char *xmlMacroPath() const { return m_xmlMacroPath; }

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

public slots:
    void onCloseClicked();
    void reject() override;

protected:
    // A close by the owner is not the user's close: no close signal.
    void closeEvent(QCloseEvent *event) override;

private:
    char m_xmlMacroPath[256] = {};
};
