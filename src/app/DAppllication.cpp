#include "DAppllication.h"

#include "RightToLeft.h"

#include "DDataManager.h"
#include "DLocalRequest.h"
#include "DLoginWidget.h"
#include "QtLinguist.h"
#include "DPhaseLog.h"
#include "DQuitOnSignal.h"

#include <velkansdk/VelkanXml.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTextStream>
#include <QWindow>
#include <QThread>

#include <cstdlib>

#include <unistd.h>

namespace {
DMainWindowHooks &hooks()
{
    static DMainWindowHooks h;
    return h;
}

QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/UserConfig/VelkanConfig.ini");
}

constexpr int kProbeTimeoutMs = 500;
// A running first instance answers every connection from its event loop; one
// that accepts (the kernel does that even for a stopped process) but stays
// silent this long does not answer.
constexpr int kAnswerWaitMs = 2000;
const char kAnswer[] = "velkan-running";
// How long a connection to the instance channel may stay silent, and how much
// it may send (a command-line argument).
constexpr int kChannelWaitMs = 1000;
constexpr int kMaxChannelBytes = 64 * 1024;
// A segment without a listening server means the first instance is still
// starting; it is asked again this many times before this copy gives up.
constexpr int kProbeAttempts = 6;
} // namespace

QString DAppllication::instanceKey(const QString &base)
{
    // One instance per user: another user's copy has a key of its own.
    return base + QStringLiteral("-u") + QString::number(qulonglong(::getuid()));
}

QString DAppllication::localServerPath()
{
    // The user's private runtime folder (Qt makes a 0700 one when
    // XDG_RUNTIME_DIR is unset): no other user can take or block the name.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void DAppllication::setMainWindowHooks(const DMainWindowHooks &h)
{
    hooks() = h;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

DAppllication::DAppllication(const QString &appId, int &argc, char **argv, bool secondInstance)
    : QtSingleApplication(appId, argc, argv), m_secondInstance(secondInstance)
{
    DPhaseLog::mark("qapplication");
    std::srand(unsigned(QDateTime::currentMSecsSinceEpoch()));

    // The UI font of the design; on Linux WenQuanYi Micro Hei stands in for it.
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"),
                               {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                QStringLiteral("DejaVu Sans")});
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    if (!secondInstance)
        setupSettingsAndLanguage();
    DPhaseLog::mark("settings-language");
    setupLocalChannel();
    DPhaseLog::mark("local-channel");
    if (!secondInstance && !m_running)
        startLogin();

    const QStringList args = arguments();
    if (args.size() > 1)
        handleUpgradeArguments(args.at(1), args.size() > 2 ? args.at(2) : QString());
}

DAppllication::~DAppllication()
{
    // Connections still open close with the server, and their handlers use
    // this object: end them while it is whole, and raise nothing on the way out.
    m_windowToRaise = nullptr;
    delete m_localServer;
    m_localServer = nullptr;
    delete m_mainWidget;
    delete m_loginWidget;
    delete m_linguist;
}

void DAppllication::setupSettingsAndLanguage()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    DDataManager::instance()->logStartupBanner();
    // Only the first instance gets here: no save of ours is under way, so any
    // temporary file of one was left by a killed process.
    CVelkanXML_RemoveStaleTemporaryFiles(QFile::encodeName(DDataManager::instance()->getUserConfigDirPath()).constData());

    const int chosen = chosenLanguageIndex();
    QSettings user(userSettingsPath(), QSettings::IniFormat);
    if (!linguist()->loadLanguage(chosen))
        qDebug() << "Language not loaded, index" << chosen;
    else
        qDebug().noquote() << "Translation loaded:" << linguist()->translationDirPath() + linguist()->fileName(chosen);
    // Rewritten only when it changes: a start that changes nothing writes nothing.
    const QString key = QStringLiteral("Language/selectLanguageIndex");
    bool stored = false;
    if (user.value(key).toInt(&stored) != chosen || !stored) {
        user.setValue(key, chosen);
        user.sync();
    }
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

int DAppllication::chosenLanguageIndex()
{
    int chosen = linguist()->systemLanguageIndex();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/UserConfig");
    QSettings user(userSettingsPath(), QSettings::IniFormat);
    if (QDir(dir).exists() && user.contains(QStringLiteral("Language/selectLanguageIndex"))) {
        const int stored = user.value(QStringLiteral("Language/selectLanguageIndex")).toInt();
        if (stored != -1)
            chosen = stored;
    }
    return chosen;
}

void DAppllication::setupLocalChannel()
{
    m_serverName = localServerPath();

    const QStringList args = arguments();
    // Only a copy that already knows it is second keeps asking: the first copy
    // may not be listening yet. A first start asks once.
    const int attempts = m_secondInstance ? kProbeAttempts : 1;
    for (int i = 0; i < attempts && !m_running; ++i) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName, QIODevice::ReadWrite);
        if (socket.waitForConnected(kProbeTimeoutMs)) {
            m_running = true;
            QTextStream stream(&socket);
            stream << (args.size() > 1 ? args.last() : QString());
            stream.flush();
            socket.waitForBytesWritten(30000);
            const bool answered = awaitAnswer(socket);
            socket.close();
            if (!answered) {
                reportSilentFirstInstance();
                return;
            }
        } else if (i + 1 < attempts) {
            QThread::msleep(kProbeTimeoutMs);
        }
    }
    if (m_running)
        return;
    if (m_secondInstance) {
        // Another copy holds the instance segment but answers nobody: rather
        // than run a second, windowless copy, this one ends, and says why.
        m_running = true;
        reportSilentFirstInstance();
        return;
    }

    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (!m_localServer->listen(m_serverName)) {
        if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(m_serverName);
            m_localServer->listen(m_serverName);
        }
    }
}

bool DAppllication::awaitAnswer(QLocalSocket &socket)
{
    const QByteArray expected(kAnswer);
    QByteArray received;
    QDeadlineTimer deadline(kAnswerWaitMs);
    while (received.size() < expected.size() && !deadline.hasExpired()) {
        if (socket.bytesAvailable() <= 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        received += socket.read(expected.size() - received.size());
    }
    return received == expected;
}

void DAppllication::reportSilentFirstInstance()
{
    qWarning().noquote() << QStringLiteral("velkan: another copy holds the single-instance lock but does not "
                                           "answer on %1; this copy ends.").arg(m_serverName);
    // The user's language, without the first copy's start-up (log, folders).
    linguist()->loadLanguage(chosenLanguageIndex());
    const QString text =
        tr("Another copy of the program is running but does not answer on its socket\n%1\n"
           "Close that copy (or end its process), then start the program again.")
            .arg(QDir::toNativeSeparators(m_serverName));
    // A termination signal (logout, kill) closes the box and ends the copy.
    DQuitOnSignal quitOnSignal;
    QMessageBox::warning(nullptr, QObject::tr("Tip"), text);
}

void DAppllication::newLocalConnection()
{
    if (!m_localServer)
        return;
    // The text a second copy sends has no effect; it is awaited (bounded) only
    // so that the window comes up once the copy has spoken or given up, and
    // never on this thread's time.
    while (QLocalSocket *socket = m_localServer->nextPendingConnection()) {
        // Said at once: the copy started again learns that this one is alive.
        socket->write(kAnswer, qint64(sizeof kAnswer - 1));
        DLocalRequest::serve(
            socket, kChannelWaitMs, kMaxChannelBytes,
            [](const QByteArray &received) {
                return received.isEmpty() ? DLocalRequest::Verdict::More : DLocalRequest::Verdict::Whole;
            },
            [this](QLocalSocket *, const QByteArray &, bool) { raiseWindow(); });
    }
}

void DAppllication::raiseWindow()
{
    if (!m_windowToRaise)
        return;
    m_windowToRaise->raise();
    m_windowToRaise->activateWindow();
    m_windowToRaise->setWindowState((m_windowToRaise->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_windowToRaise->show();
}

void DAppllication::startLogin()
{
    m_loginWidget = new DLoginWidget(nullptr);
    registerActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->startHideAnimation();

    DPhaseLog::mark("login");
    m_mainWidget = hooks().create ? hooks().create() : new QWidget(nullptr);
    DPhaseLog::mark("main-window-built");
    DPhaseLog::markFirstPaint(m_mainWidget, "first-paint");
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    DPhaseLog::mark("main-window-shown");
    m_windowToRaise = m_mainWidget;
    registerActivationWindow(m_mainWidget, true);

    QSettings user(userSettingsPath(), QSettings::IniFormat);
    const bool autoStart = user.value(QStringLiteral("AutoStart/isAutoStart"), false).toBool();
    const bool tray = hooks().hasTray ? hooks().hasTray(m_mainWidget) : QSystemTrayIcon::isSystemTrayAvailable();
    placeStartWindow(m_mainWidget, autoStart, arguments(), tray);
}

void DAppllication::placeStartWindow(QWidget *window, bool autoStart, const QStringList &arguments,
                                     bool trayAvailable)
{
    const bool autoUp = arguments.join(QLatin1Char(' ')).contains(QStringLiteral("AutoUp"), Qt::CaseSensitive);
    if (!window || !autoStart || !autoUp)
        return;
    // Without a tray a hidden window could not be reached again; minimised, the
    // task bar and a second start still bring it back.
    if (trayAvailable)
        window->hide();
    else
        window->showMinimized();
}

void DAppllication::handleUpgradeArguments(const QString &first, const QString &second)
{
    if (first != QLatin1String("UpgradeAppOK"))
        return;
    DDataManager *dm = DDataManager::instance();
    QSettings user(dm->getUserSettingsFilePath(), QSettings::IniFormat);
    user.setValue(QStringLiteral("SkipAppVersion/Version"), second);
    user.setValue(QStringLiteral("oldVersion/VersionInfo"), second);
    user.sync();
    dm->setAppVersion(second);
}

bool DAppllication::isOtherInstanceRunning() const { return m_running; }

QtLinguist *DAppllication::linguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist();
    return m_linguist;
}

bool DAppllication::loadLanguage(int language) { return linguist()->loadLanguage(language); }

QWidget *DAppllication::mainWidget() const { return m_mainWidget; }

bool DAppllication::isSwallowedKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool DAppllication::isTextInput(QObject *receiver)
{
    if (auto *edit = qobject_cast<QLineEdit *>(receiver))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<QTextEdit *>(receiver))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(receiver))
        return !edit->isReadOnly();
    // Text edits receive keys on their viewport's parent; spin boxes and combos
    // forward to an inner line edit, which the cases above already cover.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(receiver))
        return !spin->isReadOnly();
    if (auto *combo = qobject_cast<QComboBox *>(receiver))
        return combo->isEditable();
    return false;
}

QObject *DAppllication::keyReceiver(QObject *receiver)
{
    QObject *target = receiver;
    if (receiver && receiver->isWindowType()) {
        // The order in which a widget window passes a key on.
        if (QWidget *grabber = QWidget::keyboardGrabber())
            target = grabber;
        else if (QWidget *popup = QApplication::activePopupWidget())
            target = popup->focusWidget() ? popup->focusWidget() : popup;
        else if (QObject *focus = static_cast<QWindow *>(receiver)->focusObject())
            target = focus;
    }
    // A completer's list passes typed keys on to the field it serves, which
    // it names as its focus proxy.
    if (auto *w = qobject_cast<QWidget *>(target)) {
        while (w->focusProxy())
            w = w->focusProxy();
        target = w;
    }
    return target;
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        if (m_mainWidget && hooks().updateResizeCursor) {
            const QPoint p = static_cast<QMouseEvent *>(event)->globalPos();
            hooks().updateResizeCursor(m_mainWidget, p.x(), p.y());
        }
    } else if (type == QEvent::Polish || type == QEvent::LayoutDirectionChange) {
        // Every form's side margins follow the language's direction.
        if (receiver->isWidgetType())
            RightToLeft::followDirection(static_cast<QWidget *>(receiver));
    } else if (type == QEvent::KeyPress) {
        // Buttons must not fire on Space or Enter; text fields still take blanks
        // and line breaks. A key press from the X server first reaches the
        // window object, which hands it on to its focus widget: judge the
        // widget that will receive it, not the window.
        if (isSwallowedKey(static_cast<QKeyEvent *>(event)->key()) && !isTextInput(keyReceiver(receiver)))
            return false;
    }
    return QtSingleApplication::notify(receiver, event);
}
