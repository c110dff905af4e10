/*
 * A small profile menu of five clickable labels: each mouse release on a label first asks the
 * owner to close the menu, then emits the matching profile action signal. Colours and font are
 * read from the theme when the style is applied.
 */
#include "DProfileMenuToolWidget.h"
#include "ui_DProfileMenuToolWidget.h"

#include "DDataManager.h"

#include <QEvent>

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DProfileMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_CreateNew->setText(QObject::tr("Create"));
    ui->label_Delete->setText(QObject::tr("Delete"));
    ui->label_Export->setText(QObject::tr("Export"));
    ui->label_Import->setText(QObject::tr("Import"));
    ui->label_ModifyNanme->setText(QObject::tr("Modify Name"));

    // Labels have no click signal, so the widget watches their events itself in eventFilter.
    ui->label_CreateNew->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_Export->installEventFilter(this);
    ui->label_Import->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);

    applyThemeStyle();
}

DProfileMenuToolWidget::~DProfileMenuToolWidget()
{
    delete ui;
}

void DProfileMenuToolWidget::applyThemeStyle()
{
    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    // The .arg calls fill %1 to %5 in order, so the font name lands in %5 after the four colours.
    const QString sheet =
        QStringLiteral("QLabel\t{\tcolor: %1;\tfont: 75 10pt \"%5\";\tbackground-color: %2;\t}"
                       "\tQLabel:hover\t{\tbackground-color: %3;\t}"
                       "\tQLabel:pressed\t{\tbackground-color: %4;\t}")
            .arg(themeColorSet::css(theme.MacroListItemTextColor), themeColorSet::css(theme.MacroLeftBgColor),
                 themeColorSet::css(theme.MacroListItemHoverColor),
                 themeColorSet::css(theme.MacroListItemSelectedColor), theme.TextFont);
    setStyleSheet(sheet);
}

bool DProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_CreateNew) {
            // Close is emitted before the action, so with direct connections the menu is closed by
            // the time the action's slot runs.
            emit sigCloseMenuWidow();
            emit sigProfileCreate();
        } else if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == ui->label_Import) {
            emit sigCloseMenuWidow();
            emit sigProfileImport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyName();
        }
    }
    // The release is not consumed here: the base filter's result lets the label still receive it.
    return QWidget::eventFilter(watched, event);
}
