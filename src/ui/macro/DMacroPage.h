#pragma once
// The macro editor: the user's macros on the left, the current macro's events
// in the middle, insert and property panels on the right. Keys and mouse
// buttons are recorded through the data manager's hook relays; every change
// lands in the macro store ("appMacro.xml") through the device SDK and is
// announced with sigMacroListHaveChanged so that profiles refresh their copy.
#include <QDialog>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <list>
#include <memory>

#include <velkansdk/VelkanXml.h>

#include "DMacroFile.h"

#include "WinCompat.h"

class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroEventModel;
class DMacroEventRows;
class DMacroListItem;
class DMacroPageLooks;
class DMacroRecorder;
class QButtonGroup;
class QThread;
class QCloseEvent;
class QVBoxLayout;

namespace Ui {
class DMacroPage;
}

class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // Copies the path of "appMacro.xml"; a path over 255 bytes is refused
    // (logged) and leaves the page without a store, never a cut path.
    void setXmlMacroPath(const char *path);
    const char *xmlMacroPath() const { return macroXmlPath; }

    // The millisecond tick counter (monotonic) that times what recording
    // receives from anywhere but a hook procedure; tests put their own clock
    // here. An empty function restores the system's. An event relayed from a
    // hook procedure is timed by its own time stamp.
    static void setTickSource(std::function<quint32()> source);
    static quint32 tickCount();

    // File dialogs, replaceable for tests: (parent, caption, folder) -> the
    // chosen folder or file, empty when cancelled.
    std::function<QString(QWidget *, const QString &, const QString &)> chooseDirectory;
    std::function<QString(QWidget *, const QString &, const QString &)> chooseOpenFile;
    QString dialogFolder;

    // State, for the tests and the benchmark.
    CbNotice *notice() const { return m_notice; }
    QList<DMacroListItem *> macroRows() const { return macroItems; }
    DMacroListItem *currentMacroRow() const { return currentMacroItem; }
    // The current macro's events in display order, and the event list.
    const DMacroEventModel *events() const { return eventModel; }
    int eventCount() const;
    // The row that shows event `position`, scrolled into view (null when
    // there is no such event).
    DCatchKeyAndMouseItem *eventRow(int position);
    DMacroEventRows *eventList() const { return eventRows; }
    QString currentIndex() const { return currentMacroIndex; }
    QString currentName() const { return currentMacroName; }
    int downCount() const { return pressEventCount; }
    int total() const { return totalDelay; }
    bool recording() const { return isRecording; }
    bool importing() const { return importThread != nullptr; }
    // The macro list has been read from the store at least once (the first
    // read waits for the page to be shown).
    bool listLoaded() const { return macroListLoaded; }
    bool hasSelectedEvent() const { return isEventSelected; }
    int selectedPosition() const { return selectedEventIndex; }
    const std::list<macroEventInfo> &recorded() const { return recordedEvents; }

    // Page operations.
    void loadMacroList();
    void clearMacroItems();
    void clearEventItems();
    void insertEventItem(QString mark, int delay, QString type, int keyCode, QString codeName,
                         QString operateExplain, int position);
    int nextEventMark();
    void emitMacroListHaveChanged();
    void toggleRecording();
    void updateThemeStyle();

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onScrollAreaValueChanged(int value);
    void onLoadMacroList();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onModifyMacroItemNameFailed();
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onDeleteKeyAndMouseEvent();
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onScrollSheetSet();

    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_Close_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Lists one recorded event (the recorder's sink), within the row limit and
    // with the delay the delay mode gives.
    void addRecordedEvent(QString mark, int delay, QString type, int keyCode, QString codeName,
                          QString operateExplain);
    void saveRecordedEvents();
    void importFinished(const DMacroFile::ImportResult &result);
    void setColumnsEnabled(bool enabled);
    void toast(const QString &text);
    // A store write was refused: say so and show what the store holds.
    void writeFailed(const char *what);
    DCatchKeyAndMouseItem *makeEventRow(QWidget *parent);
    // The model position of the row that sent the current signal; -1 when
    // the sender is no event row.
    int senderPosition() const;
    void deselectEvent();
    // The other event of the pair (the first event with the mark and another
    // direction, `except` aside); -1 when there is none.
    int partnerOf(const QString &mark, const QString &operateExplain, int except = -1) const;
    void moveSelected(bool up);
    void showTotal();
    QByteArray indexBytes() const { return currentMacroIndex.toLatin1(); }

    Ui::DMacroPage *ui;
    std::unique_ptr<DMacroPageLooks> looks; // texts, theme and the record button's look
    char macroXmlPath[256] = {};
    QVBoxLayout *macroListLayout = nullptr;
    DMacroEventModel *eventModel = nullptr;
    DMacroEventRows *eventRows = nullptr;
    CbNotice *m_notice = nullptr;
    QButtonGroup *delayGroup = nullptr;
    DMacroListItem *currentMacroItem = nullptr;
    QList<DMacroListItem *> macroItems;
    bool isRecording = false;
    std::unique_ptr<DMacroRecorder> recorder; // marks and times what the hooks relay while recording
    bool ignoreMouseEvents = false;
    bool keyFieldHooked = false;
    int pressEventCount = 0;
    int totalDelay = 0;
    std::list<macroEventInfo> recordedEvents;
    bool selectFirstMacro = false;
    bool macroListLoaded = false;
    bool isEventSelected = false;
    QString selectedMark;
    QString selectedOperateExplain;
    int selectedDirection = -1;
    int selectedEventIndex = 0;
    QString enteredKeyName;
    int enteredKeyCode = -1;
    QString currentMacroIndex;
    QString currentMacroName;
    QString macroListStyleSheet;
    QThread *importThread = nullptr;
};
