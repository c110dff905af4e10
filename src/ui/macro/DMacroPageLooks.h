#pragma once
// The macro editor's looks: the translated texts of its form, the theme's
// colours and fonts on every part of it, and the record button's idle and
// recording look. The page owns one and calls it whenever these change.
#include <QFont>
#include <QString>

class CbNotice;
class DMacroEventRows;

namespace Ui {
class DMacroPage;
}

class DMacroPageLooks
{
public:
    explicit DMacroPageLooks(Ui::DMacroPage *form) : ui(form) {}

    void setTexts();
    // The theme on the form, the toast and the event list; returns the
    // scroll-bar sheet of the macro list, which the page applies a moment later.
    QString applyTheme(CbNotice *notice, DMacroEventRows *eventRows);
    // The record button's label font, taken anew from the data manager.
    void resetRecordFont();
    void setRecordLook(bool recording);

private:
    Ui::DMacroPage *ui;
    QFont recordLabelFont;
};
