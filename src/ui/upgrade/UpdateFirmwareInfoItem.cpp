#include "UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "DDataManager.h"
#include "MainHidInterFace.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>

namespace {

QString fieldText(const char *field, size_t size)
{
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

// The colour of the dialog's own warning line.
const char kFailureColour[] = "rgb(255, 50, 0)";

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));

    ui->label->setText(QObject::tr("Product name:"));
    ui->label_3->setText(QObject::tr("Update progress:"));
    ui->label_2->setText(QObject::tr("Current version:"));
    ui->label_5->setText(QObject::tr("New version:"));
    ui->pushButton_Update->setText(QObject::tr("Update"));
    ui->label_SuccessfulTip->setText(QObject::tr("Complete"));

    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    ui->frame_Bg110->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg110{border: none; border-bottom: 2px solid %1;}"
                       "QLabel{color: %2; font-weight: 75; font-size: 12pt; font-family: \"%3\";}")
            .arg(themeColorSet::css(c.UpgradeItemBorderColor), themeColorSet::css(c.TextCheckedColor), c.TextFont));
    // The bar's own text is hidden but after a failure, which it then names.
    ui->progressBar->setStyleSheet(QStringLiteral("QProgressBar{background-color: %1; border-radius: 6px;"
                                                  " color: %3; font-weight: 75; font-size: 9pt; font-family: \"%4\";"
                                                  " text-align: center;}"
                                                  "QProgressBar::chunk{background-color: %2; border-radius: 6px;}")
                                       .arg(themeColorSet::css(c.UpgradeProgressBarTopColor), themeColorSet::css(c.UpgradeProgressBarBottomColor),
                                            QLatin1String(kFailureColour), c.TextFont));
    // A row whose keyboard is being flashed has its button disabled: it looks so.
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2;"
                       " color: %3; font-weight: 75; font-size: 10pt; font-family: \"%4\";}"
                       "QPushButton:hover{background-color: %2; border: 2px solid %5;}"
                       "QPushButton:pressed{color: %5; border: 2px solid %5; background-color: %2;}"
                       "QPushButton:disabled{color: %6; border: 2px solid %7; background-color: %2;}")
            .arg(themeColorSet::css(c.DeviceBorderColor), themeColorSet::css(c.UpgradeBgColor),
                 themeColorSet::css(c.TextDefaultColor), c.TextFont, themeColorSet::css(c.TextCheckedColor),
                 themeColorSet::css(c.TextDefaultColor, 90), themeColorSet::css(c.DeviceBorderColor, 90)));

    // One width for the name column in every row; the progress column takes
    // what is left, so that the columns of all rows line up and the row fits
    // the dialog (a wider row would lose its Update button at the right).
    ui->frame_2->setFixedWidth(kNameWidth);
    ui->frame_Center->setMinimumWidth(0);
    ui->horizontalLayout_2->setStretchFactor(ui->frame_Center, 1);
    ui->horizontalLayout_7->setStretchFactor(ui->frame_4, 1); // the bar, not its caption, takes the room
    ui->progressBar->setMinimumWidth(40);                      // its own hint would not fit the dialog
    ui->horizontalSpacer->changeSize(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    ui->label_HidLikeName->setMinimumWidth(0);
    ui->label_HidLikeName->installEventFilter(this);
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

QByteArray UpdateFirmwareInfoItem::intoFirmwareReport()
{
    QByteArray r(64, 0);
    r[0] = 0x01;
    r[1] = 0x0A;
    return r;
}

QString UpdateFirmwareInfoItem::productLine(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + QLatin1Char(' ') + second;
    const QStringList a = first.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList b = second.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The longest run of words that ends the first part and starts the second.
    for (int n = qMin(a.size(), b.size()); n > 0; --n) {
        bool same = true;
        for (int i = 0; i < n && same; ++i)
            same = a.at(a.size() - n + i).compare(b.at(i), Qt::CaseInsensitive) == 0;
        if (same) {
            b = b.mid(n);
            return b.isEmpty() ? first : first + QLatin1Char(' ') + b.join(QLatin1Char(' '));
        }
    }
    return first + QLatin1Char(' ') + second;
}

bool UpdateFirmwareInfoItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_HidLikeName &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        fitProductText();
    return QWidget::eventFilter(watched, event);
}

void UpdateFirmwareInfoItem::fitProductText()
{
    // Measured with the label's own metrics (they follow its style sheet)
    // against its column, whose width is fixed before any layout runs.
    QLabel *label = ui->label_HidLikeName;
    label->ensurePolished();
    const QFontMetrics fm = label->fontMetrics();
    const int room = ui->frame_2->contentsRect().width();
    const QString shown = fm.horizontalAdvance(m_productText) > room
                              ? fm.elidedText(m_productText, Qt::ElideRight, room)
                              : m_productText;
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(shown == m_productText ? QString() : m_productText);
}

void UpdateFirmwareInfoItem::setDeviceInfo(hidStructInfoAll device, MainHidInterFace *worker, QString serialNumber)
{
    m_worker = worker;
    m_hidPath = fieldText(device.hidPath, sizeof device.hidPath);
    m_serialNumber = serialNumber;
    m_likeName = fieldText(device.likeName, sizeof device.likeName);
    m_dongle = device.isDongle;
    m_newVersion = fieldText(device.newestFirmwareVersion, sizeof device.newestFirmwareVersion);
    m_productText = productLine(fieldText(device.productName, sizeof device.productName),
                                fieldText(device.deviceName, sizeof device.deviceName));
    ui->label_HidLikeName->setText(m_productText);
    fitProductText();
    ui->label_OldVer->setText(fieldText(device.firmwareVersion, sizeof device.firmwareVersion));
    ui->label_NewVer->setText(m_newVersion);
}

void UpdateFirmwareInfoItem::setUpdateButtonEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setProgressNum(int percentage)
{
    clearFailure();
    ui->progressBar->setValue(percentage);
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QString::number(percentage) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    updateRequested = false;
}

void UpdateFirmwareInfoItem::showUpdateButton()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    updateRequested = false;
}

void UpdateFirmwareInfoItem::showUpgradeFailed()
{
    showUpdateButton();
    // Whatever the bar had reached was not written: back to 0, and it says why.
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    // Shortened to the bar when a language's text is longer, whole in the tool tip.
    const QString failed = QObject::tr("Update failed");
    ui->progressBar->ensurePolished();
    const int room = qMax(0, ui->progressBar->contentsRect().width() - 8);
    QString shown = ui->progressBar->fontMetrics().elidedText(failed, Qt::ElideRight, room);
    ui->progressBar->setFormat(shown.replace(QLatin1Char('%'), QStringLiteral("%%")));
    ui->progressBar->setToolTip(failed);
    ui->progressBar->setTextVisible(true);
}

bool UpdateFirmwareInfoItem::isShowingFailure() const
{
    return ui->progressBar->isTextVisible();
}

void UpdateFirmwareInfoItem::clearFailure()
{
    ui->progressBar->setTextVisible(false);
    ui->progressBar->setToolTip(QString());
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (updateRequested)
        return;
    updateRequested = true;
    clearFailure();
    const QByteArray report = intoFirmwareReport();
    const int r = m_worker ? m_worker->pushCmdData(reinterpret_cast<const unsigned char *>(report.constData())) : -1;
    m_lastRefused = r < 0;
    if (r < 0)
        qDebug().noquote() << "USB serial port [Into firmware] Failed ...";
    emit sigStartUpgradeing();
}
