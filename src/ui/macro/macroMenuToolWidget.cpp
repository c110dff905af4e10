/*
 * Builds a row's menu from its generated form, styles its three labels from the theme colours and
 * turns a mouse release on a label into a close request followed by that entry's action signal.
 */
#include "macroMenuToolWidget.h"
#include "ui_macroMenuToolWidget.h"

#include "DDataManager.h"
#include "MacroStyle.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Delete->setText(QObject::tr("Delete"));
    ui->label_Export->setText(QObject::tr("Export"));
    ui->label_ModifyNanme->setText(QObject::tr("Modify Name"));
    // The widget filters its own labels' events, so the entries need no buttons; eventFilter tells
    // them apart by pointer.
    for (QWidget *w : {ui->label_Export, ui->label_Delete, ui->label_ModifyNanme})
        w->installEventFilter(this);
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    setStyleSheet(QStringLiteral("QLabel{color: %1; font: 75 10pt \"%5\"; background-color: %2;}"
                                 "QLabel:hover{background-color: %3;}"
                                 "QLabel:pressed{background-color: %4;}")
                      .arg(MacroStyle::colour(t.MacroListItemTextColor), MacroStyle::colour(t.MacroLeftBgColor),
                           MacroStyle::colour(t.MacroListItemHoverColor),
                           MacroStyle::colour(t.MacroListItemSelectedColor), t.TextFont));
}

macroMenuToolWidget::~macroMenuToolWidget() { delete ui; }

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    // The release is never consumed: the label still receives it after the signals have run.
    return QWidget::eventFilter(watched, event);
}
