#pragma once
// One row of the macro editor's macro list: the macro's name, renaming in
// place, and a menu whose Export and Delete the page carries out.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ArrowWidget.h"
#include "macroMenuToolWidget.h"

namespace Ui {
class DMacroListItem;
}

class DMacroListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    // Copies at most 255 bytes; a longer path is refused (and logged), never cut.
    void setXmlMacroPath(const char *path);
    void setMacroInfo(QString index, QString name);
    void setItemSelected(bool on);

    QString macroIndex() const { return m_index; }
    QString macroName() const { return m_name; }
    bool isEditingName() const;
    ArrowWidget *bubble() const { return m_bubble; }
    macroMenuToolWidget *menu() const { return m_menu; }

signals:
    void sigMacroItemMouseClicked(QString, QString);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    // The store refused the new name; the editor stays open.
    void sigModifyMacroItemNameFailed();
    void sigExportMacroChildList(QString, QString);
    void sigDeleteMacro(QString, QString);

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void openNameEditor();

    Ui::DMacroListItem *ui;
    char m_path[256] = {};
    QString m_name;
    QString m_index = QStringLiteral("-1");
    QPointer<ArrowWidget> m_bubble;
    QPointer<macroMenuToolWidget> m_menu;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
};
