/*
 * A macro list row showing the macro's name on a default page, or a line edit on a rename page of
 * a stacked widget, styled from the theme colours. A press emits the row's index and name. A
 * double-click or the menu's rename opens the editor, and Save writes the name to the store at
 * m_path before the label changes. The operate button opens a bubble menu whose Export and Delete
 * are passed on as signals carrying index and name. setXmlMacroPath has to run before a rename,
 * since the rename writes through that path.
 */
#include "DMacroListItem.h"
#include "ui_DMacroListItem.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "macroMenuToolWidget.h"

#include <velkansdk/VelkanXml.h>

#include <QDebug>
#include <QLineEdit>

#include <cstring>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    // The three colours are kept because setItemSelected rebuilds the frame's sheet from them.
    m_borderColor = t.MacroBorderColor;
    m_selectedColor = t.MacroListItemSelectedColor;
    m_hoverColor = t.MacroListItemHoverColor;
    ui->label_MacroName->setStyleSheet(QStringLiteral("QLabel#label_MacroName{ color: rgb(%1); font: 75 10pt \"%2\"; }")
                                           .arg(t.MacroListItemTextColor, t.TextFont));
    ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); }"
                                              "QFrame#frame_5:hover{ background-color: rgb(%2); }")
                                   .arg(m_borderColor, m_hoverColor));
    // The five-argument arg fills %1 to %5 in argument order. So %5 takes the font, even though it
    // appears first in the text, and both %4 markers take the checked text colour.
    ui->lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgba(%2, 0);"
                       " border: 0px solid rgb(%3);}"
                       "QLineEdit:hover{border: 0px solid rgb(%4);}"
                       "QLineEdit:pressed{border: 0px solid rgb(%4);}")
            .arg(t.TextDefaultColor, t.MacroListItemSelectedColor, t.MacroBorderColor, t.TextCheckedColor, t.TextFont));
}

DMacroListItem::~DMacroListItem() { delete ui; }

void DMacroListItem::setXmlMacroPath(const char *path)
{
    const size_t n = path ? std::strlen(path) : 0;
    // A null path counts as empty. The limit is n >= 256 because the NUL needs the last byte: 255
    // bytes fit, while 256 leave the path empty.
    if (n >= sizeof m_path) {
        qWarning() << "[DMacroListItem] macro store path longer than 255 bytes refused";
        m_path[0] = '\0';
        return;
    }
    std::memcpy(m_path, path, n);
    m_path[n] = '\0';
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_index = index;
    m_name = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setItemSelected(bool on)
{
    if (on)
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                                  " QFrame#frame_5{background-color: rgb(%2); }")
                                       .arg(m_borderColor, m_selectedColor));
    else
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                                  " QFrame#frame_5:hover{\tbackground-color: rgb(%2); }")
                                       .arg(m_borderColor, m_hoverColor));
}

bool DMacroListItem::isEditingName() const { return ui->stackedWidget->currentWidget() == ui->page_ModifyName; }

// Emits for any mouse button; the page decides what the click selects.
void DMacroListItem::mousePressEvent(QMouseEvent *) { emit sigMacroItemMouseClicked(m_index, m_name); }

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *) { openNameEditor(); }

void DMacroListItem::openNameEditor()
{
    // The editor always starts from the current name, not from text left by an earlier cancelled
    // edit.
    ui->lineEdit_MacroName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString text = ui->lineEdit_MacroName->text();
    // An empty name never reaches the store. The index goes as Latin-1 and the name as UTF-8. On
    // refusal the editor stays open with the typed text, and the name and label change only after
    // the store accepts.
    if (text.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (!CVelkanXML_ModifyMacroNodeName(m_path, m_index.toLatin1().constData(), text.toUtf8().constData())) {
        emit sigModifyMacroItemNameFailed();
        return;
    }
    m_name = text;
    ui->label_MacroName->setText(text);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Default); }

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // Each click builds a new menu and bubble, both children of the row. m_menu and m_bubble point
    // to the newest pair, and QPointer turns them null if that pair is deleted.
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(menu, SIGNAL(sigMacroExport()), this, SLOT(onMacroExport()));
    connect(menu, SIGNAL(sigMacroDelete()), this, SLOT(onMacroDelete()));
    connect(menu, SIGNAL(sigMacroModifyNanme()), this, SLOT(onMacroModifyNanme()));
    // An earlier bubble stays, hidden, until the row goes.
    auto *bubble = new ArrowWidget(0, this);
    bubble->setBubbleSize(165, 130);
    bubble->setArrowStartX(73);
    bubble->setContentWidget(menu);
    // Anchored at the button's horizontal middle, 6 px above its bottom, then moved 80 px left and
    // 20 px up.
    const QPoint at = ui->pushButton_MacroOperate->mapToGlobal(
        QPoint(ui->pushButton_MacroOperate->width() / 2, ui->pushButton_MacroOperate->height() - 6));
    bubble->move(at - QPoint(80, 20));
    m_bubble = bubble;
    m_menu = menu;
    bubble->show();
    bubble->activateWindow();
}

void DMacroListItem::onCloseMenuWidow()
{
    // The bubble is hidden, not deleted; the null test covers a bubble already gone.
    if (m_bubble)
        m_bubble->hide();
}

void DMacroListItem::onMacroExport() { emit sigExportMacroChildList(m_index, m_name); }
void DMacroListItem::onMacroDelete() { emit sigDeleteMacro(m_index, m_name); }
void DMacroListItem::onMacroModifyNanme() { openNameEditor(); }
