/*
 * Puts the macro editor form's translated texts, theme style sheets and fonts in place, and
 * switches the record button between its idle and recording look. Every colour comes from the data
 * manager's theme set, whose entries are comma-separated channel lists that MacroStyle turns into
 * style-sheet colours or a QColor. resetRecordFont fills the font that setRecordLook puts on the
 * record label, so it has to run before the first setRecordLook, or the label gets a default
 * QFont. applyTheme writes the record button's idle sheets, so a page that is recording has to
 * call setRecordLook(true) again after it.
 */
#include "DMacroPageLooks.h"
#include "ui_DMacroPage.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DMacroEventRows.h"
#include "MacroStyle.h"

// Every string is looked up again through QObject::tr on each call, so calling this after the
// translator changes brings the whole form to the new language.
void DMacroPageLooks::setTexts()
{
    ui->pushButton_Import->setToolTip(QObject::tr("Import"));
    ui->pushButton_Add->setToolTip(QObject::tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(QObject::tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(QObject::tr("Up"));
    ui->pushButton_MoveDown->setToolTip(QObject::tr("Down"));
    ui->label_Title->setText(QObject::tr("Macro Record"));
    ui->label_MacroGroup->setText(QObject::tr("Macro Group"));
    ui->label_10->setText(QObject::tr("Delay Setting"));
    ui->radioButton_RecordDelay->setText(QObject::tr("Recording delay"));
    ui->radioButton_NoDelay->setText(QObject::tr("No delay"));
    ui->radioButton_DefaultDelay->setText(QObject::tr("Default delay"));
    ui->label_12->setText(QObject::tr("Event List"));
    ui->label_14->setText(QObject::tr("Record is empty"));
    ui->label_InsertMacro->setText(QObject::tr("Insert Event"));
    ui->label_5->setText(QObject::tr("Position"));
    ui->radioButton_InsertAfter->setText(QObject::tr("Insert event after"));
    ui->radioButton_InsertBefore->setText(QObject::tr("Insert event before"));
    ui->label_6->setText(QObject::tr("Event"));
    ui->radioButton_Key->setText(QObject::tr("Keyboard Event"));
    ui->radioButton_Mouse->setText(QObject::tr("Mouse Event"));
    ui->label_7->setText(QObject::tr("Operate"));
    ui->pushButton_InsertMacro->setText(QObject::tr("Insert"));
    ui->label_Property->setText(QObject::tr("Property"));
    ui->label_2->setText(QObject::tr("Delay"));
    ui->label_4->setText(QObject::tr("Event"));
    ui->radioButton_KeyboardEvent->setText(QObject::tr("Keyboard Event"));
    ui->radioButton_MouseEvent->setText(QObject::tr("Mouse Event"));
    ui->label_3->setText(QObject::tr("Press Key"));
    ui->pushButton_ModifyMacro->setText(QObject::tr("Modify"));
    ui->radioButton_MouseLeft->setText(QObject::tr("Left Click"));
    ui->radioButton_MouseCenter->setText(QObject::tr("Center Click"));
    ui->radioButton_MouseRight->setText(QObject::tr("Right Click"));
    ui->radioButton_1left->setText(QObject::tr("Left Click"));
    ui->radioButton_2center->setText(QObject::tr("Center Click"));
    ui->radioButton_3right->setText(QObject::tr("Right Click"));
    ui->lineEdit_EnterKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->lineEdit_PressKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->label->setText(QObject::tr("Start record"));
    // The tip is joined from separately translated pieces with untranslated punctuation between
    // them. Each phrase is looked up on its own, and the quoted path reads "Key Custom->Macro" in
    // English.
    ui->label_SmallTip->setText(QObject::tr("Tip") + QStringLiteral(": ")
                                + QObject::tr("After the macro group recording is completed, please move to")
                                + QStringLiteral(" \"") + QObject::tr("Key Custom") + QStringLiteral("->")
                                + QObject::tr("Macro") + QStringLiteral("\" ")
                                + QObject::tr("complete binding operation."));
}

void DMacroPageLooks::resetRecordFont()
{
    // Font entry 0 of the data manager at 13 points is kept in the member so that setRecordLook
    // can reapply it on every switch without asking the data manager again.
    recordLabelFont = DDataManager::instance()->getFont(0);
    recordLabelFont.setPointSize(13);
}

void DMacroPageLooks::setRecordLook(bool recording)
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    ui->label->setFont(recordLabelFont);
    // The label takes the checked text colour while recording and the default text colour when
    // idle.
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: %1;}")
                                 .arg(MacroStyle::colour(recording ? t.TextCheckedColor : t.TextDefaultColor)));
    // The border is the checked colour while recording and the macro border colour when idle. The
    // hover border is the checked colour in both states, so hovering a recording button shows no
    // change.
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid %1;}"
                       "QFrame#frame_Record:hover{border: 2px solid %2;}")
            .arg(MacroStyle::colour(recording ? t.TextCheckedColor : t.MacroBorderColor),
                 MacroStyle::colour(t.TextCheckedColor)));
    // border-image stretches the resource picture over the whole frame; only the selected and
    // default icons are swapped.
    ui->frame_RecordIco->setStyleSheet(recording
                                           ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                                           : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
}

QString DMacroPageLooks::applyTheme(CbNotice *notice, DMacroEventRows *eventRows)
{
    // The raw entries stay in t for calls that parse the comma list themselves: the notice colours
    // and the event list's QColor. The converted copy c feeds every style-sheet template below.
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    // The theme's colours as style-sheet colours (three numbers rgb, four rgba).
    themeColorSet c = t;
    for (int i = 0; i < themeColorSet::EntryCount; ++i) {
        // The font entry holds a family name, not channels, so it is left as it stands. Every
        // other entry is rewritten in place; for example "30,30,30" becomes "rgb(30, 30, 30)" and
        // "0,0,0,200" becomes "rgba(0, 0, 0, 200)".
        if (i != themeColorSet::FontEntry)
            c.entry(i) = MacroStyle::colour(t.entry(i));
    }
    // The toast gets the background entry at alpha 200 and the checked text colour at full alpha,
    // drawn in a 24-pixel font of the theme's family.
    notice->setBackgroundColor(themeColorSet::colour(t.AllBgColor, 200));
    notice->setTextColor(themeColorSet::colour(t.TextCheckedColor, 255));
    QFont noticeFont;
    noticeFont.setFamily(t.TextFont);
    noticeFont.setPixelSize(24);
    notice->setTextFont(noticeFont);

    const QString f = t.TextFont;
    // Shared by three frames: %1 is the unchecked text colour, %2 the checked colour used for both
    // the text and the indicator fill, and %3 the font family.
    const QString radios =
        QStringLiteral("QRadioButton{color: %1; font: 75 10pt \"%3\"; spacing: 3px;}"
                       "QRadioButton:unchecked{color: %1; font: 75 10pt \"%3\";}"
                       "QRadioButton:checked{color: %2; font: 75 10pt \"%3\";}"
                       "QRadioButton::indicator:checked{background-color: %2; border-radius: 6px;"
                       " border: 2px solid white;}")
            .arg(c.TextDefaultColor, c.TextCheckedColor, f);
    // The background is a parameter because the left box and the right panels use different
    // backgrounds. The five arguments fill %1 to %5 in order, so the font family comes last.
    auto edits = [&](const QString &bg) {
        return QStringLiteral("QLineEdit{color: %1; font: 75 8pt \"%5\"; background-color: %2;"
                              " border: 1px solid %3; border-radius: 4px;}"
                              "QLineEdit:hover{border: 1px solid %4;}"
                              "QLineEdit:pressed{border: 1px solid %4;}")
            .arg(c.TextDefaultColor, bg, c.MacroBorderColor, c.TextCheckedColor, f);
    };
    // Shared by both action buttons. Hover changes only the border, while pressed also turns the
    // text to the checked colour.
    const QString buttons =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2;"
                       " color: %3;}"
                       "QPushButton:hover{background-color: %2; border: 2px solid %4; border-radius: 8px;}"
                       "QPushButton:pressed{color: %4; background-color: %2; border: 2px solid %4;"
                       " border-radius: 8px;}")
            .arg(c.MacroBorderColor, c.MacroRightBgColor, c.TextDefaultColor, c.TextCheckedColor);
    // A 4-pixel vertical bar whose step arrows have zero height, so only the handle and the track
    // show. This is the string the method returns.
    const QString scroll =
        QStringLiteral("QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: %1; min-height: 20px; border-radius: 2px;}"
                       "QScrollBar::handle:vertical:hover{background: %2;}"
                       "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom;"
                       " subcontrol-origin: margin;}"
                       "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top;"
                       " subcontrol-origin: margin;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %3;"
                       " border-radius: 3px;}")
            .arg(c.AllScrollBarColorDef, c.AllScrollBarColorHover, c.AllScrollBgColor);
    // A rounded box in the left background and border colours. The selector uses the object name
    // so that child frames do not inherit the rule.
    auto box = [&](const char *name) {
        return QStringLiteral("QFrame#%1{background-color: %2; border: 2px solid %3; border-radius: 12px;}")
            .arg(QLatin1String(name), c.MacroLeftBgColor, c.MacroBorderColor);
    };
    // Alpha 1: the box's background shows through.
    const QString clear = QStringLiteral("background-color: %1;").arg(MacroStyle::colour(QStringLiteral("0,0,0,1")));

    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: 1px solid %1; background-color: %2; border-radius: 12px;}")
            .arg(c.TextCheckedColor, c.SettingsTitleColorStart));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2;"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "QLabel#label_Title{color: %3;}")
            .arg(c.SettingsTitleColorStart, c.MacroBorderColor, c.TextCheckedColor));
    ui->frame_TipArea->setStyleSheet(
        QStringLiteral("QFrame#frame_TipArea{background-color: %1; border: none; border-top: 3px solid %2;"
                       " border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;}"
                       "QLabel#label_SmallTip{color: %3;}")
            .arg(c.SettingsTitleColorStart, c.MacroBorderColor, c.TextCheckedColor));
    ui->frame_29->setStyleSheet(QStringLiteral("QFrame#frame_29{background-color: %1;}").arg(c.MacroLeftBgColor));
    // Both the scroll area and its contents widget take the nearly transparent sheet, since either
    // one painting an opaque background would hide the box behind it.
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{") + clear + QLatin1Char('}'));
    ui->scrollAreaWidgetContents_2->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents_2{") + clear
                                                  + QLatin1Char('}'));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: 2px solid %1; border-radius: 12px;}").arg(c.MacroBorderColor));
    ui->label_MacroGroup->setStyleSheet(QStringLiteral("QLabel#label_MacroGroup{color: %1;}").arg(c.TextCheckedColor));
    ui->frame_34->setStyleSheet(box("frame_34"));
    // The frame's own rules are concatenated with the radio and line-edit rules, which then reach
    // every radio button and line edit inside it. label_11 gets the default colour at 11 points.
    ui->frame_24->setStyleSheet(QStringLiteral("QFrame#frame_24{background-color: %1;}"
                                               "QLabel#label_10{color: %2;}")
                                    .arg(c.MacroLeftBgColor, c.TextCheckedColor)
                                + radios
                                + QStringLiteral("QLabel#label_11{color: %1; font: 75 11pt \"%2\";}")
                                      .arg(c.TextDefaultColor, f)
                                + edits(c.MacroLeftBgColor));
    // These two write the same sheets as setRecordLook(false), so any recording look is lost until
    // setRecordLook is called again.
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: %1;}").arg(c.TextDefaultColor));
    ui->frame_Record->setStyleSheet(QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid %1;}"
                                                   "QFrame#frame_Record:hover{border: 2px solid %2;}")
                                        .arg(c.MacroBorderColor, c.TextCheckedColor));
    ui->frame_Center->setStyleSheet(
        QStringLiteral("QFrame#frame_Center{background-color: %1;}").arg(c.MacroCenterBgColor));
    ui->scrollArea_3->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_3{") + clear + QLatin1Char('}'));
    // The list paints the colour of the box it sits in itself (see
    // DMacroEventRows::setBackground); the form's dark sheet goes.
    ui->scrollAreaWidgetContents_3->setStyleSheet(QString());
    // toColor takes the raw entry from t, not from c, because it parses the comma list itself.
    eventRows->setBackground(MacroStyle::toColor(t.MacroLeftBgColor));
    ui->widget_5->setStyleSheet(scroll);
    ui->label_12->setStyleSheet(QStringLiteral("QLabel#label_12{color: %1;}").arg(c.TextCheckedColor));
    ui->label_14->setStyleSheet(QStringLiteral("QLabel#label_14{color: %1;}").arg(c.TextCheckedColor));
    ui->label_TotalTime->setStyleSheet(
        QStringLiteral("QLabel#label_TotalTime{color: %1; font: 75 11pt \"%2\";}").arg(c.TextDefaultColor, f));
    ui->frame_5->setStyleSheet(box("frame_5"));
    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right{background-color: %1;}").arg(c.MacroCenterBgColor));
    ui->label_InsertMacro->setStyleSheet(
        QStringLiteral("QLabel#label_InsertMacro{color: %1;}").arg(c.TextCheckedColor));
    ui->frame_8->setStyleSheet(box("frame_8"));
    // %1 is the frame's object name. The unscoped QLabel rule colours every label inside that
    // frame with the default text colour.
    const QString panel = QStringLiteral("QFrame#%1{background-color: %2;}QLabel{color: %3;}");
    ui->frame_6->setStyleSheet(panel.arg(QStringLiteral("frame_6"), c.MacroRightBgColor, c.TextDefaultColor) + radios
                               + edits(c.MacroRightBgColor));
    ui->pushButton_InsertMacro->setStyleSheet(buttons);
    ui->pushButton_ModifyMacro->setStyleSheet(buttons);
    ui->label_Property->setStyleSheet(QStringLiteral("QLabel#label_Property{color: %1;}").arg(c.TextCheckedColor));
    // The two key fields also get the line-edit sheet directly, on top of the rules from the panel
    // they sit in.
    ui->lineEdit_EnterKey->setStyleSheet(edits(c.MacroRightBgColor));
    ui->lineEdit_PressKey->setStyleSheet(edits(c.MacroRightBgColor));
    ui->frame_13->setStyleSheet(box("frame_13"));
    ui->frame_9->setStyleSheet(panel.arg(QStringLiteral("frame_9"), c.MacroRightBgColor, c.TextDefaultColor) + radios
                               + edits(c.MacroRightBgColor));

    DDataManager *dm = DDataManager::instance();
    // One QFont is resized between assignments. setFont keeps its own copy, so each widget keeps
    // the size it was given: 12 for the headings, 11 for the buttons, 13 for the record label and
    // 18 for the empty-list text.
    QFont bold = dm->getFont(0);
    bold.setPointSize(12);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_Title), static_cast<QWidget *>(ui->label_MacroGroup),
                       static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->label_12),
                       static_cast<QWidget *>(ui->label_InsertMacro), static_cast<QWidget *>(ui->label_Property)})
        w->setFont(bold);
    bold.setPointSize(11);
    ui->pushButton_InsertMacro->setFont(bold);
    ui->pushButton_ModifyMacro->setFont(bold);
    bold.setPointSize(13);
    // This is the same font and size that resetRecordFont builds, so the label does not change
    // size when setRecordLook later reapplies recordLabelFont.
    ui->label->setFont(bold);
    bold.setPointSize(18);
    ui->label_14->setFont(bold);
    // Body labels and the tip use font entry 1 at 10 points.
    QFont normal = dm->getFont(1);
    normal.setPointSize(10);
    for (QWidget *w : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13,
                       ui->label_SmallTip})
        w->setFont(normal);
    return scroll;
}
