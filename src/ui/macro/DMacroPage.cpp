#include "DMacroPage.h"
#include "PopupSurface.h"
#include "ui_DMacroPage.h"

#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DMacroFile.h"
#include "DMacroListItem.h"
#include "DProfileStore.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include <cstring>
#include <ctime>

namespace {

constexpr int kMaxPresses = 20;
constexpr int kMaxRows = 40;

std::function<quint32()> &tickSourceRef()
{
    static std::function<quint32()> source;
    return source;
}

quint32 systemTicks()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return quint32(quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u);
}

QString mouseName(int message)
{
    switch (message) {
    case 513: case 514: return QStringLiteral("Left Click");
    case 516: case 517: return QStringLiteral("Right Click");
    case 519: case 520: return QStringLiteral("Center Click");
    default: return QString();
    }
}

template <size_t N>
QString latin1(const char (&f)[N])
{
    return QString::fromLatin1(f, int(strnlen(f, N)));
}

template <size_t N>
QString utf8(const char (&f)[N])
{
    return QString::fromUtf8(f, int(strnlen(f, N)));
}

} // namespace

void DMacroPage::setTickSource(std::function<quint32()> source) { tickSourceRef() = std::move(source); }

quint32 DMacroPage::tickCount()
{
    const auto &source = tickSourceRef();
    return source ? source() : systemTicks();
}

DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);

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
    ui->label_SmallTip->setText(QObject::tr("Tip") + QStringLiteral(": ")
                                + QObject::tr("After the macro group recording is completed, please move to")
                                + QStringLiteral(" \"") + QObject::tr("Key Custom") + QStringLiteral("->")
                                + QObject::tr("Macro") + QStringLiteral("\" ")
                                + QObject::tr("complete binding operation."));

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(1050, 750);
    ui->radioButton_Delay->hide();
    dialogFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    chooseDirectory = [](QWidget *parent, const QString &caption, const QString &dir) {
        return QFileDialog::getExistingDirectory(parent, caption, dir,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    chooseOpenFile = [](QWidget *parent, const QString &caption, const QString &dir) {
        return QFileDialog::getOpenFileName(parent, caption, dir, QObject::tr("Macro files(*.xml)"));
    };

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    clearMacroItems();
    clearEventItems();
    delayGroup = new QButtonGroup(this);
    delayGroup->setExclusive(true);
    delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    delayGroup->addButton(ui->radioButton_NoDelay, 1);
    delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    recordLabelFont = DDataManager::instance()->getFont(0);
    recordLabelFont.setPointSize(13);
    setRecordLook(false);
    ui->label->setText(QObject::tr("Start record"));

    for (QLineEdit *e : {ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum})
        e->setValidator(new QIntValidator(0, DMacroFile::kMaxDelay, e));

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    DDataManager *dm = DDataManager::instance();
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream);
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    keyNameMap = dm->getKeyCodeNameMap();
    hookKeyToDecMap = dm->getVkToKeyDecMap();
    connect(ui->scrollArea_3->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DMacroPage::onScrollAreaValueChanged);

    updateThemeStyle();
    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // A page that goes while it holds the hooks (recording, or a key field
    // focused) gives them back; otherwise keys would stay swallowed.
    if (isRecording || keyFieldHooked)
        DDataManager::instance()->controlMacroRecordHook(false);
    delete ui;
}

void DMacroPage::setXmlMacroPath(const char *path)
{
    const size_t n = path ? std::strlen(path) : 0;
    if (n >= sizeof macroXmlPath) {
        qWarning() << "[DMacroPage] macro store path longer than 255 bytes refused";
        macroXmlPath[0] = '\0';
        return;
    }
    std::memcpy(macroXmlPath, path, n);
    macroXmlPath[n] = '\0';
}

// --- small helpers ---------------------------------------------------------------------------

void DMacroPage::toast(const QString &text) { m_notice->showNotice(text, rect().center()); }

void DMacroPage::writeFailed(const char *what)
{
    qWarning() << "[DMacroPage]" << what << "was refused by the macro store" << macroXmlPath;
    toast(QObject::tr("Saving the macro failed"));
    if (!currentMacroIndex.isEmpty())
        onMacroItemMouseClicked(currentMacroIndex, currentMacroName);
}

void DMacroPage::showTotal() { ui->label_TotalTime->setText(QString::number(totalDelay) + QStringLiteral(" MS")); }

QList<DCatchKeyAndMouseItem *> DMacroPage::eventRows() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    if (!eventListLayout)
        return rows;
    for (int i = 0; i < eventListLayout->count(); ++i) {
        if (auto *row = qobject_cast<DCatchKeyAndMouseItem *>(eventListLayout->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

void DMacroPage::clearMacroItems()
{
    macroListLayout = ui->verticalLayout_17;
    while (macroListLayout->count() > 1) {
        QLayoutItem *item = macroListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void DMacroPage::clearEventItems()
{
    eventListLayout = ui->verticalLayout_20;
    while (eventListLayout->count() > 1) {
        QLayoutItem *item = eventListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    eventItems.clear();
}

DCatchKeyAndMouseItem *DMacroPage::makeEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                                const QString &codeName, const QString &operateExplain)
{
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setKeyOrMouseEvent(delay, type, keyCode, codeName, operateExplain);
    connect(row, SIGNAL(sigKeyOrMouseEventClick(QString, QString, QString, QString, QString)), this,
            SLOT(onKeyOrMouseEventClick(QString, QString, QString, QString, QString)));
    connect(row, SIGNAL(sigMouseEnter(QString, QString)), this, SLOT(onMouseEnter(QString, QString)));
    connect(row, SIGNAL(sigMouseLeave(QString, QString)), this, SLOT(onMouseLeave(QString, QString)));
    connect(row, SIGNAL(sigDeleteKeyAndMouseEvent()), this, SLOT(onDeleteKeyAndMouseEvent()));
    return row;
}

void DMacroPage::insertEventItem(QString mark, int delay, QString type, int keyCode, QString codeName,
                                 QString operateExplain, int position)
{
    DCatchKeyAndMouseItem *row = makeEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    eventListLayout->insertWidget(position, row);
    eventItems.append(row);
}

int DMacroPage::nextEventMark()
{
    std::list<macroEventInfo> events;
    CVelkanXML_SelectAllKeyOrMouseEvent(macroXmlPath, indexBytes().constData(), &events);
    int highest = -1;
    for (const macroEventInfo &e : events)
        highest = qMax(highest, DMacroFile::toInt(e.mark));
    return highest + 1;
}

void DMacroPage::emitMacroListHaveChanged() { emit sigMacroListHaveChanged(currentMacroIndex, currentMacroName); }

// --- opening, closing, resizing ----------------------------------------------------------------

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(tenth * 3);
    ui->frame_Right->setMaximumWidth(tenth * 3);
    ui->frame_Center->setMaximumWidth(tenth * 4);
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qDebug() << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    // QDialog's handler would call reject(), which closes again.
    QWidget::closeEvent(event);
}

void DMacroPage::reject() { on_pushButton_Close_clicked(); }

void DMacroPage::on_pushButton_Close_clicked()
{
    DDataManager::instance()->controlMacroRecordHook(false);
    isRecording = false;
    keyFieldHooked = false;
    emit sigMacroPageClose();
    close();
}

void DMacroPage::onScrollAreaValueChanged(int) {}

// --- recording ---------------------------------------------------------------------------------

void DMacroPage::setRecordLook(bool recording)
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    ui->label->setFont(recordLabelFont);
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}")
                                 .arg(recording ? t.TextCheckedColor : t.TextDefaultColor));
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid rgb(%1);}"
                       "QFrame#frame_Record:hover{border: 2px solid rgb(%2);}")
            .arg(recording ? t.TextCheckedColor : t.MacroBorderColor, t.TextCheckedColor));
    ui->frame_RecordIco->setStyleSheet(recording
                                           ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                                           : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
}

void DMacroPage::setColumnsEnabled(bool enabled)
{
    ui->frame_Right->setEnabled(enabled);
    ui->frame_Center->setEnabled(enabled);
    ui->frame_29->setEnabled(enabled);
    ui->frame_34->setEnabled(enabled);
}

void DMacroPage::toggleRecording()
{
    recordLabelFont = DDataManager::instance()->getFont(0);
    recordLabelFont.setPointSize(13);
    DDataManager *dm = DDataManager::instance();
    if (isRecording) {
        if (!dm->controlMacroRecordHook(false))
            return;
        isRecording = false;
        setRecordLook(false);
        ui->label->setText(QObject::tr("Start record"));
        toast(QObject::tr("Stop record macro"));
        releaseOpenPresses();
        saveRecordedEvents();
        recordedEvents.clear();
        setColumnsEnabled(true);
        emitMacroListHaveChanged();
        return;
    }
    if (!currentMacroItem)
        return;
    if (!dm->controlMacroRecordHook(true)) {
        // No hooks (no X11 display, e.g. a pure Wayland session): say so on the button.
        ui->label->setText(QObject::tr("Recording is not available"));
        return;
    }
    keyFieldHooked = false;
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    isRecording = true;
    markCounter = nextEventMark();
    openPressMarks.clear();
    setRecordLook(true);
    ui->label->setText(QObject::tr("Stop record"));
    toast(QObject::tr("Start record macro"));
    lastEventTick = 0;
    haveLastEvent = false;
    lastDelay = 0;
    showTotal();
    setColumnsEnabled(false);
}

int DMacroPage::renumberHookKey(int keyCode, int scCode, int hookFlag)
{
    if (keyCode == 13) {
        if (hookFlag == 0 || hookFlag == 128)
            return 999;
        if (hookFlag == 1 || hookFlag == 129)
            return 998;
        return 13;
    }
    if (keyCode == 255) {
        switch (scCode) {
        case 125: return 981;
        case 121: return 987;
        case 112: return 988;
        default: return 255;
        }
    }
    if (keyCode == 193)
        return 984;
    if (keyCode == 235)
        return 986;
    // The numeric pad with Num Lock off reports editing keys without the
    // extended flag; record them as the pad's digits.
    static const int editing[] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33, 46};
    static const int pad[] = {96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 110};
    if (hookFlag == 0 || hookFlag == 128 || hookFlag == 32 || hookFlag == 160) {
        for (int i = 0; i < 11; ++i) {
            if (editing[i] == keyCode)
                return pad[i];
        }
    }
    return keyCode;
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    const int code = renumberHookKey(keyCode, scCode, hookFlag);
    if (pressEventCount >= kMaxPresses && flag == 1) {
        toast(QObject::tr("The record of events has reached the limit"));
        return;
    }
    const int dec = hookKeyToDecMap.value(code, -1);
    const QString name = keyNameMap.value(dec);
    if (isRecording) {
        if (flag == 1) {
            pressEventCount += 1;
            recordKeyDown(name, dec);
        } else {
            pendingUpKeyCode = dec;
            pendingUpName = name;
            if (openPressMarks.contains(dec)) {
                pendingUpMark = openPressMarks.take(dec);
                recordKeyUp();
            }
        }
        return;
    }
    enteredKeyName = name;
    enteredKeyCode = name.isEmpty() ? -1 : dec;
    QLineEdit *field = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    field->setMaxLength(qMax(1, name.length()));
    field->setText(name);
}

void DMacroPage::onMouseRecviveStream(int, WPARAM wParam, LPARAM)
{
    if (ignoreMouseEvents || !isRecording)
        return;
    const int message = int(wParam);
    switch (message) {
    case 513: case 516: case 519:
        recordMouseDown(mouseName(message), message);
        break;
    case 514: case 517: case 520:
        recordMouseUp(mouseName(message), message);
        break;
    default:
        break;
    }
}

void DMacroPage::recordKeyDown(QString codeName, int keyCode)
{
    markCounter += 1;
    openPressMarks[keyCode] = markCounter;
    const quint32 now = tickCount();
    if (haveLastEvent)
        lastDelay = int(qMin<quint32>(now - lastEventTick, quint32(DMacroFile::kMaxDelay)));
    lastEventTick = now;
    haveLastEvent = true;
    addRecordedEvent(QString::number(markCounter), lastDelay, QStringLiteral("key"), keyCode, codeName,
                     QStringLiteral("down"));
}

void DMacroPage::recordKeyUp()
{
    const quint32 now = tickCount();
    lastDelay = int(qMin<quint32>(now - lastEventTick, quint32(DMacroFile::kMaxDelay)));
    lastEventTick = now;
    haveLastEvent = true;
    addRecordedEvent(QString::number(pendingUpMark), lastDelay, QStringLiteral("key"), pendingUpKeyCode,
                     pendingUpName, QStringLiteral("up"));
}

void DMacroPage::recordMouseDown(QString codeName, int message)
{
    markCounter += 1;
    openPressMarks[message] = markCounter;
    const quint32 now = tickCount();
    if (haveLastEvent)
        lastDelay = int(qMin<quint32>(now - lastEventTick, quint32(DMacroFile::kMaxDelay)));
    lastEventTick = now;
    haveLastEvent = true;
    addRecordedEvent(QString::number(markCounter), lastDelay, QStringLiteral("mouse"), message, codeName,
                     QStringLiteral("down"));
}

void DMacroPage::recordMouseUp(QString codeName, int message)
{
    if (!openPressMarks.contains(message - 1))
        return;
    pendingUpMark = openPressMarks.take(message - 1);
    const quint32 now = tickCount();
    lastDelay = int(qMin<quint32>(now - lastEventTick, quint32(DMacroFile::kMaxDelay)));
    lastEventTick = now;
    haveLastEvent = true;
    addRecordedEvent(QString::number(pendingUpMark), lastDelay, QStringLiteral("mouse"), message, codeName,
                     QStringLiteral("up"));
}

void DMacroPage::addRecordedEvent(QString mark, int delay, QString type, int keyCode, QString codeName,
                                  QString operateExplain)
{
    if (eventListLayout->count() > kMaxRows) {
        toast(QObject::tr("The record of events has reached the limit"));
        return;
    }
    if (ui->radioButton_RecordDelay->isChecked()) {
        // the measured delay
    } else if (ui->radioButton_NoDelay->isChecked()) {
        delay = 0;
    } else if (ui->radioButton_DefaultDelay->isChecked()) {
        delay = ui->lineEdit_DefaultDelayNum->text().toInt();
    }
    delay = qBound(0, delay, DMacroFile::kMaxDelay);
    recordedEvents.push_back(DMacroFile::makeEvent(mark, delay, type, keyCode, codeName, operateExplain));
    totalDelay += delay;
    showTotal();
    DCatchKeyAndMouseItem *row = makeEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    eventListLayout->insertWidget(eventListLayout->count() - 1, row);
    eventItems.append(row);
    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    bar->setValue(bar->maximum() + 40);
}

void DMacroPage::releaseOpenPresses()
{
    // A key or button still held at the stop would stay down on the keyboard
    // when the macro plays: close each open press with its release. A press
    // that took the last free row keeps no release (there is no row for it).
    const QList<int> codes = openPressMarks.keys();
    QMap<int, int> byMark;
    for (int code : codes)
        byMark.insert(openPressMarks.value(code), code);
    for (auto it = byMark.cbegin(); it != byMark.cend(); ++it) {
        if (eventListLayout->count() > kMaxRows)
            break;
        const int code = it.value();
        const bool mouse = code == 513 || code == 516 || code == 519;
        pendingUpMark = it.key();
        const quint32 now = tickCount();
        lastDelay = int(qMin<quint32>(now - lastEventTick, quint32(DMacroFile::kMaxDelay)));
        lastEventTick = now;
        if (mouse) {
            addRecordedEvent(QString::number(pendingUpMark), lastDelay, QStringLiteral("mouse"), code + 1,
                             mouseName(code), QStringLiteral("up"));
        } else {
            addRecordedEvent(QString::number(pendingUpMark), lastDelay, QStringLiteral("key"), code,
                             keyNameMap.value(code), QStringLiteral("up"));
        }
    }
    openPressMarks.clear();
}

void DMacroPage::saveRecordedEvents()
{
    if (!CVelkanXML_AddKeyOrMouseEventItem(macroXmlPath, recordedEvents, indexBytes().constData())) {
        writeFailed("storing the recording");
        return;
    }
    onMacroItemMouseClicked(currentMacroIndex, currentMacroName);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            ignoreMouseEvents = true;
        else if (event->type() == QEvent::Leave)
            ignoreMouseEvents = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            toggleRecording();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        // While recording the hooks are the recording's: a field's focus
        // change must not start or stop them.
        if (event->type() == QEvent::FocusIn && !isRecording) {
            ignoreMouseEvents = true;
            DDataManager::instance()->controlMacroRecordHook(true);
            keyFieldHooked = true;
        } else if (event->type() == QEvent::FocusOut && !isRecording) {
            DDataManager::instance()->controlMacroRecordHook(false);
            keyFieldHooked = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- macro list --------------------------------------------------------------------------------

void DMacroPage::onLoadMacroList() { loadMacroList(); }

void DMacroPage::loadMacroList()
{
    clearMacroItems();
    macroItems.clear();
    currentMacroItem = nullptr;
    VelkanXmlNodeList nodes;
    // Asked before the read: the SDK moves a file it cannot parse aside.
    const bool present = QFileInfo::exists(QString::fromLocal8Bit(macroXmlPath));
    if (!CVelkanXML_SelectMacroAllNodes(macroXmlPath, &nodes) && present) {
        // The SDK has set the unreadable file aside; nothing to list.
        qWarning() << "[DMacroPage] the macro store cannot be read:" << macroXmlPath;
        toast(QObject::tr("The macro file cannot be read"));
    }
    if (nodes.empty())
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    QString firstIndex;
    QString firstName;
    for (const auto &node : nodes) {
        auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(row, SIGNAL(sigMacroItemMouseClicked(QString, QString)), this,
                SLOT(onMacroItemMouseClicked(QString, QString)));
        connect(row, SIGNAL(sigModifyMacroItemNameIsEmpty()), this, SLOT(onModifyMacroItemNameIsEmpty()));
        connect(row, SIGNAL(sigModifyMacroItemNameSuccess()), this, SLOT(onModifyMacroItemNameSuccess()));
        connect(row, SIGNAL(sigModifyMacroItemNameFailed()), this, SLOT(onModifyMacroItemNameFailed()));
        connect(row, SIGNAL(sigExportMacroChildList(QString, QString)), this,
                SLOT(onExportMacroChildList(QString, QString)));
        connect(row, SIGNAL(sigDeleteMacro(QString, QString)), this, SLOT(onDeleteMacro(QString, QString)));
        row->setXmlMacroPath(macroXmlPath);
        row->setMacroInfo(QString::fromLatin1(node.first.c_str()), QString::fromUtf8(node.second.c_str()));
        macroListLayout->insertWidget(macroListLayout->count() - 1, row);
        if (!currentMacroItem) {
            currentMacroItem = row;
            row->setItemSelected(true);
            firstIndex = row->macroIndex();
            firstName = row->macroName();
        }
        macroItems.append(row);
    }
    if (currentMacroItem)
        onMacroItemMouseClicked(firstIndex, firstName);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (isRecording)
        return;
    DMacroListItem *row = nullptr;
    if (selectFirstMacro && !macroItems.isEmpty()) {
        row = macroItems.first();
        selectFirstMacro = false;
    } else {
        row = qobject_cast<DMacroListItem *>(sender());
    }
    if (row && row != currentMacroItem) {
        for (DMacroListItem *r : qAsConst(macroItems))
            r->setItemSelected(r == row);
        currentMacroItem = row;
        recordedEvents.clear();
    }
    isEventSelected = false;
    selectedEventItem = nullptr;
    currentMacroIndex = strMacroIndex;
    currentMacroName = strMacroName;
    pressEventCount = 0;
    totalDelay = 0;
    clearEventItems();
    showTotal();

    std::list<macroEventInfo> events;
    if (CVelkanXML_SelectAllKeyOrMouseEvent(macroXmlPath, indexBytes().constData(), &events) && !events.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        for (const macroEventInfo &e : events) {
            const QString explain = latin1(e.operateExplain);
            if (explain == QLatin1String("down"))
                pressEventCount += 1;
            const int delay = DMacroFile::toInt(e.delay);
            DCatchKeyAndMouseItem *r = makeEventRow(latin1(e.mark), delay, latin1(e.type),
                                                    DMacroFile::toInt(e.keyCode), utf8(e.codeName), explain);
            eventListLayout->insertWidget(eventListLayout->count() - 1, r);
            eventItems.append(r);
            totalDelay += delay;
        }
        showTotal();
        ui->scrollArea_3->verticalScrollBar()->setValue(0);
    } else {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    }
}

void DMacroPage::on_pushButton_Add_clicked()
{
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectMacroAllNodes(macroXmlPath, &nodes);
    QList<int> listed;
    for (const auto &n : nodes)
        listed.append(QByteArray(n.first.c_str()).toInt());
    const int n = DMacroFile::addIndex(listed);
    const QString name = QStringLiteral("Macro%1").arg(n);
    const bool created = CVelkanXML_CreateMacroXmlParentNode(macroXmlPath, QByteArray::number(n).constData(),
                                                             name.toUtf8().constData());
    loadMacroList();
    if (!created) {
        qWarning() << "[DMacroPage] adding a macro was refused by the macro store" << macroXmlPath;
        toast(QObject::tr("Saving the macro failed"));
        return;
    }
    toast(QObject::tr("Add macro successful"));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString)
{
    if (isRecording)
        return;
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    if (!CVelkanXML_DeleteMacroNode(macroXmlPath, strMacroIndex.toLatin1().constData())) {
        qWarning() << "[DMacroPage] deleting macro" << strMacroIndex << "was refused by the macro store";
        toast(QObject::tr("Saving the macro failed"));
        loadMacroList();
        return;
    }
    macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    macroItems.removeOne(row);
    toast(QObject::tr("Delete macro successful"));
    if (strMacroIndex != currentMacroIndex)
        return;
    currentMacroItem = nullptr;
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectMacroAllNodes(macroXmlPath, &nodes);
    if (nodes.empty()) {
        currentMacroIndex.clear();
        currentMacroName.clear();
        clearEventItems();
        recordedEvents.clear();
        isEventSelected = false;
        selectedEventItem = nullptr;
        totalDelay = 0;
        showTotal();
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        emitMacroListHaveChanged();
        pressEventCount = 0;
        return;
    }
    selectFirstMacro = true;
    onMacroItemMouseClicked(QString::fromLatin1(nodes.front().first.c_str()),
                            QString::fromUtf8(nodes.front().second.c_str()));
}

void DMacroPage::onModifyMacroItemNameIsEmpty() { toast(QObject::tr("Macro name can't be empty")); }

void DMacroPage::onModifyMacroItemNameSuccess()
{
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row && row == currentMacroItem)
        currentMacroName = row->macroName();
    toast(QObject::tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed() { toast(QObject::tr("Saving the macro failed")); }

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (currentMacroName.isEmpty()) {
        toast(QObject::tr("Please select a macro first"));
        return;
    }
    // One write: the events go only if the store takes the change.
    if (!CVelkanXML_ReplaceMacroEvents(macroXmlPath, indexBytes().constData(), {})) {
        writeFailed("clearing the macro");
        return;
    }
    clearEventItems();
    recordedEvents.clear();
    isEventSelected = false;
    selectedEventItem = nullptr;
    totalDelay = 0;
    showTotal();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    toast(QObject::tr("Clear record macro successful"));
    emitMacroListHaveChanged();
    pressEventCount = 0;
}

// --- event editing -----------------------------------------------------------------------------

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    selectedEventItem = row;
    const bool down = operateExplain.contains(QLatin1String("down"));
    selectedOperateExplain = down ? QStringLiteral("down") : QStringLiteral("up");
    selectedDirection = down ? 0 : 1;
    selectedMark = row->getMark();
    selectedEventIndex = eventListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (!type.contains(QLatin1String("mouse"))) {
        ui->lineEdit_PressKey->setMaxLength(qMax(1, codeName.length()));
        ui->lineEdit_PressKey->setText(codeName);
    } else if (keyCode == QLatin1String("513") || keyCode == QLatin1String("514")) {
        ui->radioButton_1left->setChecked(true);
    } else if (keyCode == QLatin1String("519") || keyCode == QLatin1String("520")) {
        ui->radioButton_2center->setChecked(true);
    } else if (keyCode == QLatin1String("516") || keyCode == QLatin1String("517")) {
        ui->radioButton_3right->setChecked(true);
    }
    isEventSelected = true;
    const QList<DCatchKeyAndMouseItem *> rows = eventRows();
    for (DCatchKeyAndMouseItem *r : rows)
        r->setItemHighlight(r->getMark() == selectedMark && r->getOperateExplain() != operateExplain);
    row->setItemHighlight(true);
    for (DCatchKeyAndMouseItem *r : rows) {
        if (r->getMark() == selectedMark && r->getOperateExplain() == operateExplain)
            r->setItemSelected(true);
    }
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *r : eventRows()) {
        if (r->getMark() == selectMark && r->getOperateExplain() != selectOperateExplain) {
            r->setItemHighlight(true);
            return;
        }
    }
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *r : eventRows()) {
        if (r->getMark() == selectMark && r->getOperateExplain() != selectOperateExplain) {
            r->setItemHighlight(false);
            return;
        }
    }
}

void DMacroPage::on_radioButton_Key_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Key); }
void DMacroPage::on_radioButton_Mouse_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Mouse); }

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!isEventSelected || !selectedEventItem) {
        toast(QObject::tr("Please select a specific location first"));
        return;
    }
    // The field must hold the captured key, not pasted text.
    const bool keyKind = ui->radioButton_Key->isChecked();
    if (keyKind && (enteredKeyName.isEmpty() || ui->lineEdit_EnterKey->text() != enteredKeyName)) {
        toast(QObject::tr("Please enter a key"));
        return;
    }
    if (eventRows().size() >= kMaxRows) {
        toast(QObject::tr("The record of events has reached the limit"));
        return;
    }
    if (!keyKind && !ui->radioButton_Mouse->isChecked())
        return;
    QString type;
    int downCode = 0;
    QString name;
    if (keyKind) {
        type = QStringLiteral("key");
        downCode = enteredKeyCode;
        name = enteredKeyName;
    } else {
        type = QStringLiteral("mouse");
        if (ui->radioButton_MouseLeft->isChecked())
            downCode = 513;
        else if (ui->radioButton_MouseCenter->isChecked())
            downCode = 519;
        else if (ui->radioButton_MouseRight->isChecked())
            downCode = 516;
        else
            return;
        name = mouseName(downCode);
    }
    const int upCode = keyKind ? downCode : downCode + 1;
    const QString mark = QString::number(nextEventMark());
    const int p = selectedEventIndex + (ui->radioButton_InsertAfter->isChecked() ? 1 : 0);
    insertEventItem(mark, 0, type, downCode, name, QStringLiteral("down"), p);
    insertEventItem(mark, 0, type, upCode, name, QStringLiteral("up"), p + 1);
    if (!ui->radioButton_InsertAfter->isChecked())
        selectedEventIndex += 2;

    std::list<macroEventInfo> events;
    for (DCatchKeyAndMouseItem *r : eventRows())
        events.push_back(DMacroFile::makeEvent(r->getMark().toLatin1(), r->getDelayTime().toLatin1(),
                                               r->getEventType().toLatin1(), r->getKeyCode().toLatin1(),
                                               r->getCodeName().toUtf8(), r->getOperateExplain().toLatin1()));
    recordedEvents.clear();
    if (!CVelkanXML_ReplaceMacroEvents(macroXmlPath, indexBytes().constData(), events)) {
        writeFailed("inserting events");
        return;
    }
    toast(QObject::tr("Insert successful"));
    emitMacroListHaveChanged();
    pressEventCount += 1;
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!isEventSelected || !selectedEventItem) {
        toast(QObject::tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = selectedEventItem;
    const QString text = ui->lineEdit_PressKey->text();
    const bool keyKind = ui->radioButton_KeyboardEvent->isChecked();
    if (text.isEmpty() && keyKind) {
        toast(QObject::tr("Please enter a key"));
        return;
    }
    int k = row->getKeyCode().toInt();
    QString c = row->getCodeName();
    if (keyKind && text != row->getCodeName()) {
        // Only a key captured into the field counts, not typed or pasted text.
        if (text != enteredKeyName || enteredKeyCode < 0) {
            toast(QObject::tr("Please enter a key"));
            return;
        }
        k = enteredKeyCode;
        c = text;
    }
    const QString type = keyKind ? QStringLiteral("key") : QStringLiteral("mouse");
    const bool down = selectedOperateExplain == QLatin1String("down");
    int buttonDown = 0;
    if (!keyKind) {
        if (ui->radioButton_1left->isChecked())
            buttonDown = 513;
        else if (ui->radioButton_2center->isChecked())
            buttonDown = 519;
        else if (ui->radioButton_3right->isChecked())
            buttonDown = 516;
        if (buttonDown) {
            c = mouseName(buttonDown);
            k = down ? buttonDown : buttonDown + 1;
        }
    }
    // An empty field is a delay of 0, not an empty text in the store.
    const int d = qBound(0, ui->lineEdit_DelayNum->text().toInt(), DMacroFile::kMaxDelay);
    totalDelay = totalDelay - row->getDelayTime().toInt() + d;
    showTotal();
    row->setDelayTime(d);
    bool stored = CVelkanXML_UpdateEventItem(macroXmlPath, indexBytes().constData(),
                                             selectedMark.toLatin1().constData(), selectedDirection,
                                             DMacroFile::makeEvent(row->getMark(), d, type, k, c,
                                                                   row->getOperateExplain()));
    row->setKeyOrMouseEvent(d, type, k, c, row->getOperateExplain());
    DCatchKeyAndMouseItem *partner = nullptr;
    for (DCatchKeyAndMouseItem *r : eventRows()) {
        if (r != row && r->getMark() == selectedMark && r->getOperateExplain() != row->getOperateExplain()) {
            partner = r;
            break;
        }
    }
    if (stored && partner) {
        const int partnerDirection = down ? 1 : 0;
        const int k2 = (type == QLatin1String("mouse") && buttonDown) ? (down ? buttonDown + 1 : buttonDown) : k;
        const int partnerDelay = partner->getDelayTime().toInt();
        stored = CVelkanXML_UpdateEventItem(macroXmlPath, indexBytes().constData(),
                                            selectedMark.toLatin1().constData(), partnerDirection,
                                            DMacroFile::makeEvent(partner->getMark(), partnerDelay, type, k2, c,
                                                                  partner->getOperateExplain()));
        partner->setKeyOrMouseEvent(partnerDelay, type, k2, c, partner->getOperateExplain());
    }
    if (!stored) {
        writeFailed("modifying an event");
        return;
    }
    toast(QObject::tr("Modify successful"));
    emitMacroListHaveChanged();
}

void DMacroPage::moveSelected(bool up)
{
    if (!isEventSelected || !selectedEventItem) {
        toast(QObject::tr("Please select a specific location first"));
        return;
    }
    const QList<DCatchKeyAndMouseItem *> rows = eventRows();
    const int at = rows.indexOf(selectedEventItem);
    if (at < 0)
        return;
    const int other = up ? at - 1 : at + 1;
    if (other < 0 || other >= rows.size())
        return;
    DCatchKeyAndMouseItem *neighbour = rows.at(other);
    if (neighbour->getMark() == selectedEventItem->getMark()
        && neighbour->getOperateExplain() != selectedEventItem->getOperateExplain())
        return;
    eventListLayout->removeWidget(selectedEventItem);
    eventListLayout->insertWidget(other, selectedEventItem);
    selectedEventIndex = other;
    const int direction = selectedEventItem->getOperateExplain() == QLatin1String("down") ? 0 : 1;
    if (!CVelkanXML_MacroEventItemUpOrDownOperate(macroXmlPath, indexBytes().constData(),
                                                  selectedMark.toLatin1().constData(), up ? 1 : 0, direction)) {
        writeFailed("moving an event");
        return;
    }
    emitMacroListHaveChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked() { moveSelected(true); }
void DMacroPage::on_pushButton_MoveDown_clicked() { moveSelected(false); }

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    const QString mark = row->getMark();
    // One store call removes both events of the pair.
    const bool stored = CVelkanXML_DeleteEventItem(macroXmlPath, indexBytes().constData(), mark.toLatin1().constData());
    const QList<DCatchKeyAndMouseItem *> rows = eventRows();
    for (DCatchKeyAndMouseItem *r : rows) {
        if (r->getMark() != mark)
            continue;
        eventItems.removeOne(r);
        eventListLayout->removeWidget(r);
        r->hide();
        r->deleteLater();
        totalDelay -= r->getDelayTime().toInt();
    }
    showTotal();
    isEventSelected = false;
    selectedEventItem = nullptr;
    if (!stored) {
        writeFailed("deleting an event pair");
        return;
    }
    emitMacroListHaveChanged();
    pressEventCount = qMax(0, pressEventCount - 1);
}

// --- export and import -------------------------------------------------------------------------

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString dir = chooseDirectory ? chooseDirectory(this, QObject::tr("Save directory"), dialogFolder) : QString();
    if (dir.isEmpty()) {
        toast(QObject::tr("Please select save directory first"));
        return;
    }
    std::list<macroEventInfo> events;
    if (!CVelkanXML_SelectAllKeyOrMouseEvent(macroXmlPath, strMacroIndex.toLatin1().constData(), &events)) {
        qWarning() << "[DMacroPage] export: macro" << strMacroIndex << "cannot be read from the store";
        toast(QObject::tr("Export macro failed"));
        return;
    }
    // The name becomes a file name: no folder parts, no "..".
    const QString file = dir + QLatin1Char('/') + DProfileStore::safeFileName(strMacroName) + QStringLiteral(".xml");
    QString error;
    if (!DMacroFile::save(file, DMacroFile::write(strMacroIndex, strMacroName, events), &error)) {
        qWarning() << "[DMacroPage] export: cannot write" << file << error;
        toast(QObject::tr("Export macro failed"));
        return;
    }
    toast(QObject::tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    const QString file = chooseOpenFile ? chooseOpenFile(this, QObject::tr("Open macro file"), dialogFolder) : QString();
    if (file.isEmpty())
        return;
    // The whole file is read and checked before anything is created.
    const DMacroFile::ReadResult read = DMacroFile::readFile(file);
    for (const QString &line : read.log)
        qWarning() << "[DMacroPage] import:" << line;
    if (!read.ok) {
        qWarning() << "[DMacroPage] import:" << read.error;
        toast(QObject::tr("Import macro failed"));
        return;
    }
    VelkanXmlNodeList nodes;
    if (!CVelkanXML_SelectMacroAllNodes(macroXmlPath, &nodes)) {
        qWarning() << "[DMacroPage] import: the macro store cannot be read";
        toast(QObject::tr("Import macro failed"));
        return;
    }
    QList<int> listed;
    QStringList names;
    for (const auto &n : nodes) {
        listed.append(QByteArray(n.first.c_str()).toInt());
        names.append(QString::fromUtf8(n.second.c_str()));
    }
    const int index = DMacroFile::importIndex(listed);
    const QString name = DMacroFile::importName(file, index, names);
    const QByteArray indexText = QByteArray::number(index);
    bool stored = CVelkanXML_CreateMacroXmlParentNode(macroXmlPath, indexText.constData(), name.toUtf8().constData());
    if (stored && !CVelkanXML_ReplaceMacroEvents(macroXmlPath, indexText.constData(), read.events)) {
        CVelkanXML_DeleteMacroNode(macroXmlPath, indexText.constData());
        stored = false;
    }
    loadMacroList();
    if (!stored) {
        qWarning() << "[DMacroPage] import: the macro store refused the new macro";
        toast(QObject::tr("Import macro failed"));
        return;
    }
    toast(QObject::tr("Import macro successful"));
}

// --- looks -------------------------------------------------------------------------------------

void DMacroPage::updateThemeStyle()
{
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    auto channel = [](const QString &entry, int i) { return entry.split(QLatin1Char(',')).value(i).trimmed().toInt(); };
    m_notice->setBackgroundColor(QColor(channel(t.AllBgColor, 0), channel(t.AllBgColor, 1), channel(t.AllBgColor, 2), 200));
    m_notice->setTextColor(QColor(channel(t.TextCheckedColor, 0), channel(t.TextCheckedColor, 1),
                                  channel(t.TextCheckedColor, 2), 255));
    QFont noticeFont;
    noticeFont.setFamily(t.TextFont);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);

    const QString f = t.TextFont;
    const QString radios =
        QStringLiteral("QRadioButton{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QRadioButton:unchecked{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QRadioButton:checked{color: rgb(%2); font: 75 10pt \"%3\";}"
                       "QRadioButton::indicator:checked{background-color: rgb(%2); border-radius: 6px;"
                       " border: 2px solid white;}")
            .arg(t.TextDefaultColor, t.TextCheckedColor, f);
    auto edits = [&](const QString &bg) {
        return QStringLiteral("QLineEdit{color: rgb(%1); font: 75 8pt \"%5\"; background-color: rgb(%2);"
                              " border: 1px solid rgb(%3); border-radius: 4px;}"
                              "QLineEdit:hover{border: 1px solid rgb(%4);}"
                              "QLineEdit:pressed{border: 1px solid rgb(%4);}")
            .arg(t.TextDefaultColor, bg, t.MacroBorderColor, t.TextCheckedColor, f);
    };
    const QString buttons =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3);}"
                       "QPushButton:hover{background-color: rgb(%2); border: 2px solid rgb(%4); border-radius: 8px;}"
                       "QPushButton:pressed{color: rgb(%4); background-color: rgb(%2); border: 2px solid rgb(%4);"
                       " border-radius: 8px;}")
            .arg(t.MacroBorderColor, t.MacroRightBgColor, t.TextDefaultColor, t.TextCheckedColor);
    const QString scroll =
        QStringLiteral("QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: rgba(%1); min-height: 20px; border-radius: 2px;}"
                       "QScrollBar::handle:vertical:hover{background: rgba(%2);}"
                       "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom;"
                       " subcontrol-origin: margin;}"
                       "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top;"
                       " subcontrol-origin: margin;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%3);"
                       " border-radius: 3px;}")
            .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);
    auto box = [&](const char *name) {
        return QStringLiteral("QFrame#%1{background-color: rgb(%2); border: 2px solid rgb(%3); border-radius: 12px;}")
            .arg(QLatin1String(name), t.MacroLeftBgColor, t.MacroBorderColor);
    };
    const QString clear = QStringLiteral("background-color: transparent;");

    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px;}")
            .arg(t.TextCheckedColor, t.SettingsTitleColorStart));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2);"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "QLabel#label_Title{color: rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor));
    ui->frame_TipArea->setStyleSheet(
        QStringLiteral("QFrame#frame_TipArea{background-color: rgb(%1); border: none; border-top: 3px solid rgb(%2);"
                       " border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;}"
                       "QLabel#label_SmallTip{color: rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor));
    ui->frame_29->setStyleSheet(QStringLiteral("QFrame#frame_29{background-color: rgb(%1);}").arg(t.MacroLeftBgColor));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{") + clear + QLatin1Char('}'));
    ui->scrollAreaWidgetContents_2->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents_2{") + clear
                                                  + QLatin1Char('}'));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: 2px solid rgb(%1); border-radius: 12px;}").arg(t.MacroBorderColor));
    ui->label_MacroGroup->setStyleSheet(QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1);}").arg(t.TextCheckedColor));
    macroListStyleSheet = scroll;
    ui->frame_34->setStyleSheet(box("frame_34"));
    ui->frame_24->setStyleSheet(QStringLiteral("QFrame#frame_24{background-color: rgb(%1);}"
                                               "QLabel#label_10{color: rgb(%2);}")
                                    .arg(t.MacroLeftBgColor, t.TextCheckedColor)
                                + radios
                                + QStringLiteral("QLabel#label_11{color: rgb(%1); font: 75 11pt \"%2\";}")
                                      .arg(t.TextDefaultColor, f)
                                + edits(t.MacroLeftBgColor));
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(t.TextDefaultColor));
    ui->frame_Record->setStyleSheet(QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid rgb(%1);}"
                                                   "QFrame#frame_Record:hover{border: 2px solid rgb(%2);}")
                                        .arg(t.MacroBorderColor, t.TextCheckedColor));
    ui->frame_Center->setStyleSheet(
        QStringLiteral("QFrame#frame_Center{background-color: rgb(%1);}").arg(t.MacroCenterBgColor));
    ui->scrollArea_3->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_3{") + clear + QLatin1Char('}'));
    ui->scrollAreaWidgetContents_3->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents_3{") + clear
                                                  + QLatin1Char('}'));
    ui->widget_5->setStyleSheet(scroll);
    ui->label_12->setStyleSheet(QStringLiteral("QLabel#label_12{color: rgb(%1);}").arg(t.TextCheckedColor));
    ui->label_14->setStyleSheet(QStringLiteral("QLabel#label_14{color: rgb(%1);}").arg(t.TextCheckedColor));
    ui->label_TotalTime->setStyleSheet(
        QStringLiteral("QLabel#label_TotalTime{color: rgb(%1); font: 75 11pt \"%2\";}").arg(t.TextDefaultColor, f));
    ui->frame_5->setStyleSheet(box("frame_5"));
    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right{background-color: rgb(%1);}").arg(t.MacroCenterBgColor));
    ui->label_InsertMacro->setStyleSheet(
        QStringLiteral("QLabel#label_InsertMacro{color: rgb(%1);}").arg(t.TextCheckedColor));
    ui->frame_8->setStyleSheet(box("frame_8"));
    const QString panel = QStringLiteral("QFrame#%1{background-color: rgb(%2);}QLabel{color: rgb(%3);}");
    ui->frame_6->setStyleSheet(panel.arg(QStringLiteral("frame_6"), t.MacroRightBgColor, t.TextDefaultColor) + radios
                               + edits(t.MacroRightBgColor));
    ui->pushButton_InsertMacro->setStyleSheet(buttons);
    ui->pushButton_ModifyMacro->setStyleSheet(buttons);
    ui->label_Property->setStyleSheet(QStringLiteral("QLabel#label_Property{color: rgb(%1);}").arg(t.TextCheckedColor));
    ui->lineEdit_EnterKey->setStyleSheet(edits(t.MacroRightBgColor));
    ui->lineEdit_PressKey->setStyleSheet(edits(t.MacroRightBgColor));
    ui->frame_13->setStyleSheet(box("frame_13"));
    ui->frame_9->setStyleSheet(panel.arg(QStringLiteral("frame_9"), t.MacroRightBgColor, t.TextDefaultColor) + radios
                               + edits(t.MacroRightBgColor));

    DDataManager *dm = DDataManager::instance();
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
    ui->label->setFont(bold);
    bold.setPointSize(18);
    ui->label_14->setFont(bold);
    QFont normal = dm->getFont(1);
    normal.setPointSize(10);
    for (QWidget *w : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13,
                       ui->label_SmallTip})
        w->setFont(normal);

    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::onScrollSheetSet() { ui->widget_4->setStyleSheet(macroListStyleSheet); }
