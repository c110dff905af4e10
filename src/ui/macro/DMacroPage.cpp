/*
 * The macro editor dialog: a macro list built from the store, the selected macro's events shown
 * through DMacroEventModel and DMacroEventRows, and fields to insert, modify, move and delete
 * event pairs. Each edit changes the model and writes the store at macroXmlPath. When the store
 * refuses, writeFailed reloads the current macro. Recording takes the hooks through DDataManager;
 * DMacroRecorder turns hook messages into events that addRecordedEvent collects, and stopping
 * stores them in one write. Import runs on a worker thread, with Add and Import disabled until it
 * ends.
 */
#include "DMacroPage.h"
#include "PopupSurface.h"
#include "ui_DMacroPage.h"

#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DMacroEventModel.h"
#include "DMacroEventRows.h"
#include "DMacroFile.h"
#include "DMacroListItem.h"
#include "DMacroPageLooks.h"
#include "DMacroRecorder.h"
#include "DProfileStore.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// pressEventCount is tested against kMaxPresses when a key goes down; kMaxRows caps the events the
// model takes from recording and insertion.
constexpr int kMaxPresses = 20;
constexpr int kMaxRows = 40;

// Stored fields are NUL-terminated texts.
bool sameText(const char *field, const QByteArray &text) { return std::strcmp(field, text.constData()) == 0; }
bool sameText(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
// Only the exact text "down" is a press; any other text counts as up.
bool isDown(const char *explain) { return std::strcmp(explain, "down") == 0; }

} // namespace

// The page keeps no clock of its own: the tick source lives in DMacroRecorder's static state.
void DMacroPage::setTickSource(std::function<quint32()> source) { DMacroRecorder::setTickSource(std::move(source)); }

quint32 DMacroPage::tickCount() { return DMacroRecorder::tickCount(); }

DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);

    // looks works on the ui pointer, so it is built only after setupUi.
    looks = std::make_unique<DMacroPageLooks>(ui);
    looks->setTexts();

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing deletes the page, so the destructor runs after every close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(1050, 750);
    ui->radioButton_Delay->hide();
    dialogFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Export and import reach the file dialogs only through these members; when one is empty they
    // act as if the user chose nothing.
    chooseDirectory = [](QWidget *parent, const QString &caption, const QString &dir) {
        return QFileDialog::getExistingDirectory(parent, caption, dir,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    chooseOpenFile = [](QWidget *parent, const QString &caption, const QString &dir) {
        return QFileDialog::getOpenFileName(parent, caption, dir, QObject::tr("Macro files(*.xml)"));
    };

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    eventModel = new DMacroEventModel(this);
    // The model exists before the rows that watch it. Each row widget comes from makeEventRow,
    // which connects it to this page.
    eventRows = new DMacroEventRows(ui->scrollArea_3, eventModel,
                                    [this](QWidget *parent) { return makeEventRow(parent); }, this);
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

    looks->resetRecordFont();
    looks->setRecordLook(false);
    ui->label->setText(QObject::tr("Start record"));

    // The validators keep typed delays within 0..kMaxDelay. The code still bounds the values it
    // reads, since an empty field reads as 0.
    for (QLineEdit *e : {ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum})
        e->setValidator(new QIntValidator(0, DMacroFile::kMaxDelay, e));

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    // The three mouse buttons of a panel side by side need the width of its
    // box: their rows keep only a small margin at the sides.
    for (QFrame *row : {ui->frame_18, ui->frame_31}) {
        const QMargins m = row->layout()->contentsMargins();
        row->layout()->setContentsMargins(3, m.top(), 3, m.bottom());
    }
    // The record frame works as a button through eventFilter, and the two key fields take the
    // hooks while they are focused.
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    DDataManager *dm = DDataManager::instance();
    // Every event the recorder completes goes to addRecordedEvent.
    recorder = std::make_unique<DMacroRecorder>(
        dm->getKeyCodeNameMap(), dm->getVkToKeyDecMap(),
        [this](QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain) {
            addRecordedEvent(mark, delay, type, keyCode, codeName, operateExplain);
        });
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream);
    connect(dm, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    connect(ui->scrollArea_3->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DMacroPage::onScrollAreaValueChanged);

    updateThemeStyle();
    // The list is loaded 200 ms after the constructor returns, so the path set by setXmlMacroPath
    // after construction is the one read.
    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // An import still running finishes its store writes first.
    if (importThread) {
        // wait blocks until the worker has returned, so its store writes end before the page's
        // state goes.
        importThread->wait();
        delete importThread;
    }
    // A page that goes while it holds the hooks (recording, or a key field
    // focused) gives them back; otherwise keys would stay swallowed.
    if (isRecording || keyFieldHooked)
        DDataManager::instance()->controlMacroRecordHook(false);
    delete ui;
}

void DMacroPage::setXmlMacroPath(const char *path)
{
    // Same 255-byte rule as DMacroListItem. Rows get their own copy in loadMacroList, so a later
    // change reaches only rows built after it.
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
    // Reselecting the current macro reads its events again from the store, dropping any model
    // change the store did not take.
    qWarning() << "[DMacroPage]" << what << "was refused by the macro store" << macroXmlPath;
    toast(QObject::tr("Saving the macro failed"));
    if (!currentMacroIndex.isEmpty())
        onMacroItemMouseClicked(currentMacroIndex, currentMacroName);
}

void DMacroPage::showTotal() { ui->label_TotalTime->setText(QString::number(totalDelay) + QStringLiteral(" MS")); }

int DMacroPage::eventCount() const { return eventModel->count(); }

DCatchKeyAndMouseItem *DMacroPage::eventRow(int position) { return eventRows->widgetFor(position); }

void DMacroPage::clearMacroItems()
{
    macroListLayout = ui->verticalLayout_17;
    // The layout's last item stays, because loadMacroList inserts rows in front of it. Each widget
    // is hidden at once and deleted later, so a row whose signal is being handled is not destroyed
    // under it.
    while (macroListLayout->count() > 1) {
        QLayoutItem *item = macroListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void DMacroPage::clearEventItems() { eventModel->clear(); }

DCatchKeyAndMouseItem *DMacroPage::makeEventRow(QWidget *parent)
{
    // Row widgets are handed to different events as the list scrolls, so the connections carry no
    // position; the slots look it up through senderPosition.
    auto *row = new DCatchKeyAndMouseItem(QString(), parent);
    connect(row, SIGNAL(sigKeyOrMouseEventClick(QString, QString, QString, QString, QString)), this,
            SLOT(onKeyOrMouseEventClick(QString, QString, QString, QString, QString)));
    connect(row, SIGNAL(sigMouseEnter(QString, QString)), this, SLOT(onMouseEnter(QString, QString)));
    connect(row, SIGNAL(sigMouseLeave(QString, QString)), this, SLOT(onMouseLeave(QString, QString)));
    connect(row, SIGNAL(sigDeleteKeyAndMouseEvent()), this, SLOT(onDeleteKeyAndMouseEvent()));
    return row;
}

// Returns -1 when the sender is not an event row in use, or when there is no sender.
int DMacroPage::senderPosition() const { return eventRows->rowOf(sender()); }

void DMacroPage::deselectEvent()
{
    isEventSelected = false;
    selectedMark.clear();
}

void DMacroPage::insertEventItem(QString mark, int delay, QString type, int keyCode, QString codeName,
                                 QString operateExplain, int position)
{
    // Changes only the model; the caller writes the store.
    eventModel->insert(position, DMacroEvent{mark, delay, type, keyCode, codeName, operateExplain});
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
    // The columns split the width 3:4:3 in tenths. A contents width of 1050 gives a tenth of 105,
    // sides of 315 and a centre of 420; the division drops any remainder.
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

// Esc and other rejects go the Close button's way, so the hooks are given back and
// sigMacroPageClose is emitted.
void DMacroPage::reject() { on_pushButton_Close_clicked(); }

void DMacroPage::on_pushButton_Close_clicked()
{
    // The hooks are released unconditionally and both flags cleared, so the destructor does not
    // release them a second time.
    DDataManager::instance()->controlMacroRecordHook(false);
    isRecording = false;
    keyFieldHooked = false;
    emit sigMacroPageClose();
    close();
}

void DMacroPage::onScrollAreaValueChanged(int) {}

// --- recording ---------------------------------------------------------------------------------

void DMacroPage::setColumnsEnabled(bool enabled)
{
    // The editing columns stay disabled from the start of a recording until it stops.
    ui->frame_Right->setEnabled(enabled);
    ui->frame_Center->setEnabled(enabled);
    ui->frame_29->setEnabled(enabled);
    ui->frame_34->setEnabled(enabled);
}

void DMacroPage::toggleRecording()
{
    looks->resetRecordFont();
    DDataManager *dm = DDataManager::instance();
    if (isRecording) {
        // If the hooks cannot be released, the page stays in recording state.
        if (!dm->controlMacroRecordHook(false))
            return;
        isRecording = false;
        looks->setRecordLook(false);
        ui->label->setText(QObject::tr("Start record"));
        toast(QObject::tr("Stop record macro"));
        // Keys still held at stop get their up events from the recorder, each only while the model
        // is below kMaxRows. Then the whole recording goes to the store in one write.
        recorder->releaseOpenPresses([this] { return eventModel->count() < kMaxRows; });
        saveRecordedEvents();
        recordedEvents.clear();
        setColumnsEnabled(true);
        emitMacroListHaveChanged();
        return;
    }
    // Recording needs a selected macro and no running import, whose finish rebuilds the list.
    if (!currentMacroItem || importThread)
        return;
    if (!dm->controlMacroRecordHook(true)) {
        // No hooks (no X11 display, e.g. a pure Wayland session): say so on the button.
        ui->label->setText(QObject::tr("Recording is not available"));
        return;
    }
    // From here the hooks belong to the recording, not to a key field, so a field's focus change
    // no longer releases them.
    keyFieldHooked = false;
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    isRecording = true;
    // The recorder is started at one above the highest stored mark of this macro.
    recorder->begin(nextEventMark());
    looks->setRecordLook(true);
    ui->label->setText(QObject::tr("Stop record"));
    toast(QObject::tr("Start record macro"));
    showTotal();
    setColumnsEnabled(false);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    // flag 1 is a press. The press limit is tested before the recording test, so once
    // pressEventCount reaches kMaxPresses a press is refused even when it would be captured into a
    // key field.
    const int code = DMacroRecorder::renumberHookKey(keyCode, scCode, hookFlag);
    if (pressEventCount >= kMaxPresses && flag == 1) {
        toast(QObject::tr("The record of events has reached the limit"));
        return;
    }
    const int dec = recorder->decCode(code);
    const QString name = recorder->keyName(dec);
    if (isRecording) {
        if (flag == 1) {
            pressEventCount += 1;
            recorder->recordKeyDown(name, dec);
        } else {
            recorder->keyReleased(name, dec);
        }
        return;
    }
    enteredKeyName = name;
    // A key without a name is kept as code -1, which Modify refuses.
    enteredKeyCode = name.isEmpty() ? -1 : dec;
    QLineEdit *field = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    // The field's maximum length equals the name's length (at least 1), so the whole name fits and
    // nothing can be typed after it.
    field->setMaxLength(qMax(1, name.length()));
    field->setText(name);
}

void DMacroPage::onMouseRecviveStream(int, WPARAM wParam, LPARAM)
{
    // ignoreMouseEvents is set while the pointer is over the record frame, so the click that
    // starts or stops recording is not itself recorded.
    if (ignoreMouseEvents || !isRecording)
        return;
    recorder->mouseMessage(int(wParam));
}

void DMacroPage::addRecordedEvent(QString mark, int delay, QString type, int keyCode, QString codeName,
                                  QString operateExplain)
{
    if (eventModel->count() >= kMaxRows) {
        toast(QObject::tr("The record of events has reached the limit"));
        return;
    }
    // The delay follows the chosen mode: measured, zero, or the default field, where empty text
    // reads 0. All three are then bounded.
    if (ui->radioButton_RecordDelay->isChecked()) {
        // the measured delay
    } else if (ui->radioButton_NoDelay->isChecked()) {
        delay = 0;
    } else if (ui->radioButton_DefaultDelay->isChecked()) {
        delay = ui->lineEdit_DefaultDelayNum->text().toInt();
    }
    delay = qBound(0, delay, DMacroFile::kMaxDelay);
    // Each event goes both to recordedEvents, the list stored at stop, and to the model, which
    // shows it. Past kMaxRows it goes to neither.
    recordedEvents.push_back(DMacroFile::makeEvent(mark, delay, type, keyCode, codeName, operateExplain));
    totalDelay += delay;
    showTotal();
    eventModel->append(DMacroEvent{mark, delay, type, keyCode, codeName, operateExplain});
    eventRows->scrollToBottom();
}

void DMacroPage::saveRecordedEvents()
{
    // Either way the macro is then reloaded from the store, here directly and on refusal through
    // writeFailed, so the model holds the stored events and totals.
    if (!CVelkanXML_AddKeyOrMouseEventItem(macroXmlPath, recordedEvents, indexBytes().constData())) {
        writeFailed("storing the recording");
        return;
    }
    onMacroItemMouseClicked(currentMacroIndex, currentMacroName);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Record) {
        // Enter and Leave of the record frame gate the mouse stream, and a release on it starts or
        // stops recording.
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
            // Focusing a key field takes the hooks, so the next key arrives through
            // onKeyboardRecviveStream. ignoreMouseEvents is set here and is not cleared on focus
            // out.
            ignoreMouseEvents = true;
            DDataManager::instance()->controlMacroRecordHook(true);
            keyFieldHooked = true;
        } else if (event->type() == QEvent::FocusOut && !isRecording) {
            DDataManager::instance()->controlMacroRecordHook(false);
            keyFieldHooked = false;
        }
    }
    // Events are always passed on; the filter only watches.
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
    // A missing store gives no nodes and no toast, only the empty page.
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
        // The first row built becomes current and is loaded after the loop.
        if (!currentMacroItem) {
            currentMacroItem = row;
            row->setItemSelected(true);
            firstIndex = row->macroIndex();
            firstName = row->macroName();
        }
        macroItems.append(row);
    }
    // onMacroItemMouseClicked takes its row from sender(); when that is not a list row, the first
    // row set above stays current.
    if (currentMacroItem)
        onMacroItemMouseClicked(firstIndex, firstName);
    macroListLoaded = true;
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (isRecording)
        return;
    DMacroListItem *row = nullptr;
    // selectFirstMacro is set only by onDeleteMacro, whose sender is the deleted row. This
    // one-shot flag takes the first remaining row instead.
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
        // Switching macros drops the previous macro's recorded events.
        recordedEvents.clear();
    }
    deselectEvent();
    currentMacroIndex = strMacroIndex;
    currentMacroName = strMacroName;
    // The counts and total are rebuilt from the store: each down adds a press and each delay adds
    // to the total. If the read fails, the macro shows as empty.
    pressEventCount = 0;
    totalDelay = 0;

    std::list<macroEventInfo> stored;
    std::vector<macroEventInfo> events;
    if (CVelkanXML_SelectAllKeyOrMouseEvent(macroXmlPath, indexBytes().constData(), &stored)) {
        events.reserve(stored.size());
        for (const macroEventInfo &info : stored) {
            if (isDown(info.operateExplain))
                pressEventCount += 1;
            totalDelay += DMacroFile::toInt(info.delay);
            events.push_back(info);
        }
    }
    eventModel->reset(std::move(events)); // shown from the top
    showTotal();
    ui->stackedWidget_2->setCurrentWidget(eventModel->count() > 0 ? ui->page_catchList : ui->page_isEmpty);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    VelkanXmlNodeList nodes;
    // Indexes come from the store in its order, and one that is not a number reads 0. Indexes 1, 2
    // and 4 give index 3 and the name Macro3.
    CVelkanXML_SelectMacroAllNodes(macroXmlPath, &nodes);
    QList<int> listed;
    for (const auto &n : nodes)
        listed.append(QByteArray(n.first.c_str()).toInt());
    const int n = DMacroFile::addIndex(listed);
    const QString name = QStringLiteral("Macro%1").arg(n);
    const bool created = CVelkanXML_CreateMacroXmlParentNode(macroXmlPath, QByteArray::number(n).constData(),
                                                             name.toUtf8().constData());
    // The list is reloaded whether or not creation succeeded, and the reload selects the first
    // macro.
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
    // Only a list row's signal can delete; without a row sender nothing happens.
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    if (!CVelkanXML_DeleteMacroNode(macroXmlPath, strMacroIndex.toLatin1().constData())) {
        qWarning() << "[DMacroPage] deleting macro" << strMacroIndex << "was refused by the macro store";
        toast(QObject::tr("Saving the macro failed"));
        // On refusal the list is rebuilt from the store, and the row stays.
        loadMacroList();
        return;
    }
    macroListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    macroItems.removeOne(row);
    toast(QObject::tr("Delete macro successful"));
    // Deleting another macro keeps the current selection and its events.
    if (strMacroIndex != currentMacroIndex)
        return;
    currentMacroItem = nullptr;
    VelkanXmlNodeList nodes;
    CVelkanXML_SelectMacroAllNodes(macroXmlPath, &nodes);
    if (nodes.empty()) {
        // With no macro left, everything is cleared before sigMacroListHaveChanged, so the signal
        // carries an empty index and name.
        currentMacroIndex.clear();
        currentMacroName.clear();
        clearEventItems();
        recordedEvents.clear();
        deselectEvent();
        totalDelay = 0;
        showTotal();
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        emitMacroListHaveChanged();
        pressEventCount = 0;
        return;
    }
    // Otherwise the first macro in the store is selected and loaded.
    selectFirstMacro = true;
    onMacroItemMouseClicked(QString::fromLatin1(nodes.front().first.c_str()),
                            QString::fromUtf8(nodes.front().second.c_str()));
}

void DMacroPage::onModifyMacroItemNameIsEmpty() { toast(QObject::tr("Macro name can't be empty")); }

void DMacroPage::onModifyMacroItemNameSuccess()
{
    auto *row = qobject_cast<DMacroListItem *>(sender());
    // Only a rename of the current macro changes currentMacroName, which later
    // sigMacroListHaveChanged signals carry.
    if (row && row == currentMacroItem)
        currentMacroName = row->macroName();
    toast(QObject::tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed() { toast(QObject::tr("Saving the macro failed")); }

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    // No macro is selected when the name is empty, for example after the last one was deleted.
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
    deselectEvent();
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
    // The position comes from the row widget, not from the signal's arguments; a row not in use
    // gives -1 and is ignored.
    const int position = senderPosition();
    if (position < 0)
        return;
    ui->lineEdit_PressKey->clear();
    const bool down = operateExplain.contains(QLatin1String("down"));
    selectedOperateExplain = down ? QStringLiteral("down") : QStringLiteral("up");
    // selectedDirection, 0 for down and 1 for up, is the direction the store calls take.
    // selectedMark and selectedEventIndex identify the event for Insert, Modify and Move.
    selectedDirection = down ? 0 : 1;
    selectedMark = QString::fromLatin1(eventModel->markAt(position));
    selectedEventIndex = position;
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    // A key shows its name in the press field. A mouse event picks the button radio from its code,
    // with both codes of a pair selecting the same button.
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
    // The pressed row selected, the other row of its pair highlighted, every
    // other row normal; the model tells the rows only of real changes.
    const QByteArray mark = selectedMark.toLatin1();
    const QByteArray explain = operateExplain.toLatin1();
    // Take rows [5 down, 3 down, 3 up, 5 up] and a click on row 0: row 0 is Selected, row 3
    // Highlighted, and rows 1 and 2 Normal. Another row with the same mark and direction would
    // also be Selected.
    for (int i = 0; i < eventModel->count(); ++i) {
        DMacroEventModel::Look look = DMacroEventModel::Normal;
        if (i == position || (sameText(eventModel->markAt(i), mark) && sameText(eventModel->explainAt(i), explain)))
            look = DMacroEventModel::Selected;
        else if (sameText(eventModel->markAt(i), mark))
            look = DMacroEventModel::Highlighted;
        eventModel->setLook(i, look);
    }
}

int DMacroPage::partnerOf(const QString &mark, const QString &operateExplain, int except) const
{
    const QByteArray m = mark.toLatin1();
    const QByteArray e = operateExplain.toLatin1();
    for (int i = 0; i < eventModel->count(); ++i) {
        if (i != except && sameText(eventModel->markAt(i), m) && !sameText(eventModel->explainAt(i), e))
            return i;
    }
    return -1;
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    // Hovering a row highlights its partner; leaving sets the partner to Normal, whatever look it
    // had before.
    eventModel->setLook(partnerOf(selectMark, selectOperateExplain), DMacroEventModel::Highlighted);
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    eventModel->setLook(partnerOf(selectMark, selectOperateExplain), DMacroEventModel::Normal);
}

void DMacroPage::on_radioButton_Key_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Key); }
void DMacroPage::on_radioButton_Mouse_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Mouse); }

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // Switching the property page clears the key field or picks the left button, so no value of
    // the other kind is left in place.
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
    // Needs a selected event that is still inside the model.
    if (!isEventSelected || selectedEventIndex < 0 || selectedEventIndex >= eventModel->count()) {
        toast(QObject::tr("Please select a specific location first"));
        return;
    }
    // The field must hold the captured key, not pasted text.
    const bool keyKind = ui->radioButton_Key->isChecked();
    // The captured name must still be the field's text; editing the field by hand breaks the
    // match.
    if (keyKind && (enteredKeyName.isEmpty() || ui->lineEdit_EnterKey->text() != enteredKeyName)) {
        toast(QObject::tr("Please enter a key"));
        return;
    }
    if (eventModel->count() >= kMaxRows) {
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
        name = DMacroRecorder::mouseName(downCode);
    }
    // A key's up code is its down code; a mouse up is the down code plus one, for example 516 then
    // 517.
    const int upCode = keyKind ? downCode : downCode + 1;
    const QString mark = QString::number(nextEventMark());
    // With the selection at 4, after puts down at 5 and up at 6. Before puts them at 4 and 5, and
    // the selection moves to 6 so it stays on the same event.
    const int p = selectedEventIndex + (ui->radioButton_InsertAfter->isChecked() ? 1 : 0);
    insertEventItem(mark, 0, type, downCode, name, QStringLiteral("down"), p);
    insertEventItem(mark, 0, type, upCode, name, QStringLiteral("up"), p + 1);
    if (!ui->radioButton_InsertAfter->isChecked())
        selectedEventIndex += 2;

    // The whole model is written to the store in one call.
    recordedEvents.clear();
    if (!CVelkanXML_ReplaceMacroEvents(macroXmlPath, indexBytes().constData(), eventModel->toInfoList())) {
        writeFailed("inserting events");
        return;
    }
    toast(QObject::tr("Insert successful"));
    emitMacroListHaveChanged();
    // pressEventCount grows only after the store accepted; on refusal writeFailed reloads the
    // macro.
    pressEventCount += 1;
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!isEventSelected || selectedEventIndex < 0 || selectedEventIndex >= eventModel->count()) {
        toast(QObject::tr("Please select a specific location first"));
        return;
    }
    const DMacroEvent row = eventModel->at(selectedEventIndex);
    const QString text = ui->lineEdit_PressKey->text();
    const bool keyKind = ui->radioButton_KeyboardEvent->isChecked();
    if (text.isEmpty() && keyKind) {
        toast(QObject::tr("Please enter a key"));
        return;
    }
    int k = row.keyCode;
    QString c = row.codeName;
    // An unchanged name keeps the stored code; a new one must be the key last captured with a
    // known code.
    if (keyKind && text != row.codeName) {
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
        // With a button chosen, the code follows the selected event's direction. For example,
        // right on an up event gives 517 and its partner 516. With no button chosen, the old code
        // and name stay.
        if (buttonDown) {
            c = DMacroRecorder::mouseName(buttonDown);
            k = down ? buttonDown : buttonDown + 1;
        }
    }
    // An empty field is a delay of 0, not an empty text in the store.
    const int d = qBound(0, ui->lineEdit_DelayNum->text().toInt(), DMacroFile::kMaxDelay);
    // The total changes only by the delay difference: a total of 300 with an old delay of 100 and
    // a new one of 40 gives 240.
    totalDelay = totalDelay - row.delay + d;
    showTotal();
    const DMacroEvent changed{row.mark, d, type, k, c, row.operateExplain};
    bool stored = CVelkanXML_UpdateEventItem(macroXmlPath, indexBytes().constData(),
                                             selectedMark.toLatin1().constData(), selectedDirection,
                                             changed.toInfo());
    // The model changes even when the store refused; writeFailed then reloads the stored events
    // over it.
    eventModel->replace(selectedEventIndex, changed);
    const int partner = partnerOf(selectedMark, row.operateExplain, selectedEventIndex);
    // The partner is written only after the first write succeeded. It keeps its own delay but
    // takes the new type, name and code.
    if (stored && partner >= 0) {
        const int partnerDirection = down ? 1 : 0;
        const int k2 = (type == QLatin1String("mouse") && buttonDown) ? (down ? buttonDown + 1 : buttonDown) : k;
        const DMacroEvent other = eventModel->at(partner);
        const DMacroEvent partnerChanged{other.mark, other.delay, type, k2, c, other.operateExplain};
        stored = CVelkanXML_UpdateEventItem(macroXmlPath, indexBytes().constData(),
                                            selectedMark.toLatin1().constData(), partnerDirection,
                                            partnerChanged.toInfo());
        eventModel->replace(partner, partnerChanged);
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
    if (!isEventSelected || selectedEventIndex < 0 || selectedEventIndex >= eventModel->count()) {
        toast(QObject::tr("Please select a specific location first"));
        return;
    }
    const int at = selectedEventIndex;
    const int other = up ? at - 1 : at + 1;
    if (other < 0 || other >= eventModel->count())
        return;
    // A move onto the event's own partner is refused, so a step never changes the order within a
    // pair.
    if (sameText(eventModel->markAt(other), eventModel->markAt(at))
        && !sameText(eventModel->explainAt(other), eventModel->explainAt(at)))
        return;
    // direction tells the store which of the two events with this mark moves; the up flag is 1 for
    // up and 0 for down.
    const int direction = isDown(eventModel->explainAt(at)) ? 0 : 1;
    // The model swaps first and the selection follows the event; on refusal writeFailed reloads
    // the stored order.
    eventModel->swap(at, other);
    selectedEventIndex = other;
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
    const int position = senderPosition();
    if (position < 0)
        return;
    const QByteArray mark(eventModel->markAt(position));
    // One store call removes both events of the pair.
    const bool stored = CVelkanXML_DeleteEventItem(macroXmlPath, indexBytes().constData(), mark.constData());
    // Walks from the end, so removing a row does not shift the rows still to be checked; each
    // removed delay leaves the total.
    for (int i = eventModel->count() - 1; i >= 0; --i) {
        if (!sameText(eventModel->markAt(i), mark))
            continue;
        totalDelay -= eventModel->delayAt(i);
        eventModel->remove(i);
    }
    showTotal();
    deselectEvent();
    // The rows leave the model even on refusal; writeFailed then brings back the stored ones.
    if (!stored) {
        writeFailed("deleting an event pair");
        return;
    }
    emitMacroListHaveChanged();
    // The press count drops by one per deleted pair and never below 0.
    pressEventCount = qMax(0, pressEventCount - 1);
}

// --- export and import -------------------------------------------------------------------------

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    // The export reads the stored events, not the model.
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
    // An existing file of the same name in that directory is replaced.
    if (!DMacroFile::save(file, DMacroFile::write(strMacroIndex, strMacroName, events), &error)) {
        qWarning() << "[DMacroPage] export: cannot write" << file << error;
        toast(QObject::tr("Export macro failed"));
        return;
    }
    toast(QObject::tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    if (importThread)
        return; // one import at a time
    const QString file = chooseOpenFile ? chooseOpenFile(this, QObject::tr("Open macro file"), dialogFolder) : QString();
    // importThread is tested again after the dialog returns.
    if (file.isEmpty() || importThread)
        return;
    // Reading a long file and storing it take longer than a frame: on a
    // thread of their own, with copies of what they need. Meanwhile no other
    // macro is created here (it could take the same index), and no recording
    // starts (the list is rebuilt when the import ends).
    auto result = std::make_shared<DMacroFile::ImportResult>();
    // The worker gets copies: the path as bytes, the file name, and a shared result that the
    // finish handler reads after the thread ends.
    const QByteArray store(macroXmlPath);
    importThread = QThread::create([result, store, file] { *result = DMacroFile::importToStore(store, file); });
    // With the page as context, the handler runs in the page's thread once the worker has
    // finished. It drops the thread object, enables Add and Import again and reports the result.
    connect(importThread, &QThread::finished, this, [this, result] {
        importThread->deleteLater();
        importThread = nullptr;
        ui->pushButton_Import->setEnabled(true);
        ui->pushButton_Add->setEnabled(true);
        importFinished(*result);
    });
    // Add and Import stay disabled until the handler above runs.
    ui->pushButton_Import->setEnabled(false);
    ui->pushButton_Add->setEnabled(false);
    importThread->start();
}

void DMacroPage::importFinished(const DMacroFile::ImportResult &result)
{
    // Notes from the read, such as dropped pairs, go to the log whatever the outcome.
    for (const QString &line : result.log)
        qWarning() << "[DMacroPage] import:" << line;
    switch (result.outcome) {
    case DMacroFile::ImportResult::FileRefused:
        qWarning() << "[DMacroPage] import:" << result.error;
        toast(QObject::tr("Import macro failed"));
        return;
    case DMacroFile::ImportResult::StoreUnreadable:
        qWarning() << "[DMacroPage] import: the macro store cannot be read";
        toast(QObject::tr("Import macro failed"));
        return;
    // Only StoreRefused and Stored rebuild the list; a refused file or an unreadable store leaves
    // it as it was.
    case DMacroFile::ImportResult::StoreRefused:
        loadMacroList();
        qWarning() << "[DMacroPage] import: the macro store refused the new macro";
        toast(QObject::tr("Import macro failed"));
        return;
    case DMacroFile::ImportResult::Stored:
        loadMacroList();
        toast(QObject::tr("Import macro successful"));
        return;
    }
}

// --- looks -------------------------------------------------------------------------------------

void DMacroPage::updateThemeStyle()
{
    // A sheet set on a widget not polished yet does not reach the widgets
    // below it that the style has already looked at (the scroll bars, the
    // stacked pages): they would keep the form's dark design colours.
    ensurePolished();
    // The sheet returned for the macro list goes on widget_4 200 ms later, through
    // onScrollSheetSet.
    macroListStyleSheet = looks->applyTheme(m_notice, eventRows);
    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::onScrollSheetSet() { ui->widget_4->setStyleSheet(macroListStyleSheet); }
