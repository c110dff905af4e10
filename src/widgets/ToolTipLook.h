#pragma once
// The look of every tool tip of the application: the theme's text colour on
// its background. Qt styles a tip with the style sheets of the widget it
// belongs to, so a page's rule for all its labels, or a transparent
// background for all its children, reaches the tip too (and a transparent
// tip window is drawn black on X11 without a compositor). A sheet of the
// tip's own outranks every inherited one: each tip gets the theme's, read
// from the data manager when it is styled, so a new theme holds from the
// next tip on.
#include <QObject>
#include <QString>

struct themeColorSet;

class ToolTipLook : public QObject
{
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void install();
    // The sheet a tip gets in the theme.
    static QString styleSheet(const themeColorSet &theme);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ToolTipLook(QObject *parent);
};
