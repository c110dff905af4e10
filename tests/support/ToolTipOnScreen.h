#pragma once
// A widget's tool tip as the user meets it: the pointer (xdotool) rests on
// the widget until Qt shows the tip, and the tip is read back from the
// screen's pixels: its text, where it stands, its background (the commonest
// colour) and its text colour (the one furthest from it), their contrast,
// and how many pixels carry text at all. Header-only; needs the data
// manager (velkan_app), QtWidgets and velkan_testsupport.
#include "Contrast.h"
#include "DDataManager.h"
#include "X11Desk.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWidget>

struct ShownToolTip
{
    QString text;
    QRect rect; // on the screen
    QColor textColour;
    QColor background;
    double contrast = 1.0;
    int textPixels = 0; // pixels of the tip that read against its background (3:1 or more)
    QImage image;

    // Empty when the tip reads: text drawn, contrast 4.5:1 at least, on
    // `ground` when that is given; else what is wrong.
    QString problem(const QColor &ground = QColor()) const
    {
        if (textPixels < 10)
            return QStringLiteral("tip '%1' %2x%3 shows no text (%4 on %5)")
                .arg(text).arg(rect.width()).arg(rect.height()).arg(textColour.name(), background.name());
        if (contrast < 4.5)
            return QStringLiteral("tip '%1': %2 on %3 is %4:1")
                .arg(text, textColour.name(), background.name()).arg(contrast, 0, 'f', 2);
        if (ground.isValid() && background.rgb() != ground.rgb())
            return QStringLiteral("tip '%1' is on %2, not on %3").arg(text, background.name(), ground.name());
        return QString();
    }
};

namespace ToolTipOnScreen {

// What every tip stands on: the theme's background.
inline QColor themeBackground()
{
    return themeColorSet::colour(DDataManager::instance()->getThemeColorSet().AllBgColor);
}

// Qt's tool tip window, when one is shown.
inline QLabel *shownTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return static_cast<QLabel *>(w);
    return nullptr;
}

// Rests the pointer on `w` (after a step aside, so that Qt sees it arrive)
// and reads the tip it shows; false (see `why`) when none came or `w` went
// (a list rebuilt meanwhile, say).
inline bool hover(X11Desk &desk, QWidget *w, ShownToolTip *tip, QString *why = nullptr)
{
    auto fail = [why](const QString &what) {
        if (why)
            *why = what;
        return false;
    };
    if (!w || !w->isVisible())
        return fail(QStringLiteral("nothing to hover"));
    QToolTip::hideText();
    const QPointer<QWidget> hovered(w);
    const QString wanted = w->toolTip();
    const QPoint at = w->mapToGlobal(w->rect().center());
    // Qt sees the step aside before the pointer comes back: a move back to
    // where it was before Qt looked would be no move at all.
    if (!desk.moveTo(at + QPoint(0, w->height())))
        return fail(desk.lastError());
    QTest::qWait(100);
    if (!hovered || !desk.moveTo(at))
        return fail(hovered ? desk.lastError() : QStringLiteral("the widget went while hovered"));
    QDeadlineTimer deadline(5000);
    QLabel *label = nullptr;
    while (!(label = shownTip()) || label->text() != wanted) {
        if (!hovered)
            return fail(QStringLiteral("the widget went while hovered"));
        if (deadline.hasExpired())
            return fail(QStringLiteral("no tip '%1' came (its window %2active; %3 under the pointer)")
                            .arg(wanted, hovered->window()->isActiveWindow() ? QString() : QStringLiteral("not "),
                                 QApplication::widgetAt(at) ? QApplication::widgetAt(at)->objectName() : QStringLiteral("nothing")));
        QTest::qWait(50);
    }
    QTest::qWait(300); // drawn
    if (!(label = shownTip()))
        return fail(QStringLiteral("the tip went at once"));
    tip->text = label->text();
    tip->rect = QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    tip->image = QGuiApplication::primaryScreen()
                     ->grabWindow(0, tip->rect.x(), tip->rect.y(), tip->rect.width(), tip->rect.height())
                     .toImage();
    // Inside its frame, which may have a colour of its own.
    const QRect inside = tip->image.rect().adjusted(2, 2, -2, -2);
    tip->contrast = Contrast::ratioInImage(tip->image, inside, &tip->textColour, &tip->background);
    tip->textPixels = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            tip->textPixels += Contrast::ratio(QColor(tip->image.pixel(x, y)), tip->background) >= 3.0;
    return true;
}

} // namespace ToolTipOnScreen
