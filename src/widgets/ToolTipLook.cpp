#include "ToolTipLook.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "DDataManager.h"

ToolTipLook::ToolTipLook(QObject *parent) : QObject(parent) {}

void ToolTipLook::install()
{
    if (!qApp || qApp->findChild<ToolTipLook *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new ToolTipLook(qApp));
}

QString ToolTipLook::styleSheet(const themeColorSet &theme)
{
    return QStringLiteral("color: %1; background-color: %2; border: 1px solid %3; padding: 1px 3px;")
        .arg(themeColorSet::css(theme.TextDefaultColor), themeColorSet::css(theme.AllBgColor),
             themeColorSet::css(theme.DeviceBorderColor));
}

bool ToolTipLook::eventFilter(QObject *watched, QEvent *event)
{
    // Polish when the tip is made; StyleChange when Qt gives it the sheets of
    // the widget it is shown for (every time it is shown for another one),
    // which drops the tip's own sheet. Qt sizes the tip after that.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Polish || type == QEvent::StyleChange) && watched->inherits("QTipLabel")) {
        auto *tip = static_cast<QWidget *>(watched);
        const QString sheet = styleSheet(DDataManager::instance()->getThemeColorSet());
        if (tip->styleSheet() != sheet)
            tip->setStyleSheet(sheet);
    }
    return QObject::eventFilter(watched, event);
}
