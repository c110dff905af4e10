/*
 * A fixed-size card in the device list showing one device's record: its product and device names,
 * a picture by model name and a connection tag. setHidStructInfo() stores the record, refits both
 * labels and sets the online state. The online state darkens the card with a cover widget or, with
 * auto-hide, hides it. updateThemeStyle() re-reads the theme colours and fonts and reapplies the
 * selection border. A press emits the stored record rather than acting on it.
 */
#include "DDeviceListItem.h"
#include "ui_DDeviceListItem.h"

#include "DAppPaths.h"
#include "DDataManager.h"
#include "TextFit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QFontMetrics>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <cstring>

namespace {
const int kCardWidth = 190;
const int kCardHeight = 140;
// Room for a line of text: the card less its frames' borders.
const int kTextRoom = kCardWidth - 8;

// Registered once at static initialisation, so the record type can travel through queued signal
// connections.
int registerRecordType()
{
    return qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
}
const int s_recordType = registerRecordType();
} // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    Q_UNUSED(s_recordType);
    // Zeroed so the name fields read as empty strings until a record is set.
    memset(&m_hidStructInfo, 0, sizeof(m_hidStructInfo));
    ui->setupUi(this);
    // The designer's label texts are kept so the first theme pass can fit them before any record
    // arrives.
    m_productText = ui->label_ProductName->text();
    m_deviceText = ui->label_DeviceName->text();
    setFixedSize(kCardWidth, kCardHeight);
    m_cover = new QWidget(this, Qt::FramelessWindowHint);
    m_cover->resize(size());
    m_cover->hide();
    updateThemeStyle();
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

void DDeviceListItem::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    const themeColorSet theme = dm->getThemeColorSet();
    m_borderColor = theme.TextCheckedColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: %1;}")
                                 .arg(themeColorSet::css(theme.DeviceListAreaDefaultBgColor)));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{ color: %1;}").arg(themeColorSet::css(theme.TextCheckedColor)));
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{ color: %1;}").arg(themeColorSet::css(theme.TextDefaultColor)));
    m_productFont = dm->getFont(0);
    m_productFont.setPointSize(11);
    fitText(ui->label_ProductName, m_productText, m_productFont);
    m_deviceFont = dm->getFont(1);
    m_deviceFont.setPointSize(12);
    fitText(ui->label_DeviceName, m_deviceText, m_deviceFont, m_deviceSuffix);
    // The selection border uses the theme colour just read, so it is rebuilt here.
    setSelected(m_selected);
}

void DDeviceListItem::setSelected(bool selected)
{
    m_selected = selected;
    // Only the resting border fades: alpha 0 when not selected, while the hover border keeps the
    // full colour either way.
    ui->frame_DeviceImageBg->setStyleSheet(imageBorderSheet(selected ? 255 : 0));
}

QString DDeviceListItem::imageBorderSheet(int alpha) const
{
    return QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid %1; } "
                          "QFrame#frame_DeviceImageBg:hover{ border: 1px solid %2; }")
        .arg(themeColorSet::css(m_borderColor, alpha), themeColorSet::css(m_borderColor));
}

void DDeviceListItem::setOnlineStatus(int online)
{
    m_onlineStatus = online;
    m_hidStructInfo.onlineStatus = online;
    const bool autoHide = DDataManager::instance()->isDeviceListAutoHide();
    // Any non-zero status counts as online here, though the tag in setHidStructInfo() only reads
    // exactly 1.
    if (online != 0) {
        m_cover->hide();
        if (autoHide)
            show();
        return;
    }
    m_cover->setObjectName(QStringLiteral("widget"));
    m_cover->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    m_cover->resize(size());
    m_cover->raise();
    m_cover->show();
    // An offline card drops its visible selection border even if it is still marked selected.
    ui->frame_DeviceImageBg->setStyleSheet(imageBorderSheet(0));
    if (autoHide)
        hide();
}

QSize DDeviceListItem::pictureSize() const
{
    // A model may ask for its own card picture size in the model table.
    char json[4096];
    const int n = CVelkanHid_GetModelJson(m_hidStructInfo.likeName, json, sizeof(json));
    // A count of 4096 or more is taken as a truncated answer, and the default size is used.
    if (n > 0 && n < static_cast<int>(sizeof(json))) {
        const QJsonObject o = QJsonDocument::fromJson(QByteArray(json, n)).object();
        const QJsonArray sz = o.value(QStringLiteral("cardPictureSize")).toArray();
        // The size must be exactly two positive integers, for example [120, 80]; anything else
        // falls through.
        if (sz.size() == 2 && sz.at(0).toInt() > 0 && sz.at(1).toInt() > 0)
            return QSize(sz.at(0).toInt(), sz.at(1).toInt());
    }
    // For the 190 by 140 card this gives 186 by 136.
    return QSize(width() - 4, height() - 4);
}

void DDeviceListItem::setHidStructInfo(hidStructInfoAll info)
{
    m_hidStructInfo = info;
    // strnlen stops at the array's end, so a name filling its field without a terminator is still
    // read within bounds.
    const QString product = QString::fromUtf8(m_hidStructInfo.productName,
                                              static_cast<int>(strnlen(m_hidStructInfo.productName,
                                                                       sizeof(m_hidStructInfo.productName))));
    if (product.isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        m_productText = product;
    }
    // For example, onlineStatus 1 with isDongle 0 gives "(USB)", with isDongle 1 "(2.4G)", and any
    // other status "(OffLine)".
    QString suffix = QStringLiteral("(OffLine)");
    if (m_hidStructInfo.onlineStatus == 1)
        suffix = m_hidStructInfo.isDongle == 0 ? QStringLiteral("(USB)") : QStringLiteral("(2.4G)");
    const QString device = QString::fromUtf8(m_hidStructInfo.deviceName,
                                             static_cast<int>(strnlen(m_hidStructInfo.deviceName,
                                                                      sizeof(m_hidStructInfo.deviceName))));
    m_deviceText = device;
    m_deviceSuffix = suffix;
    fitText(ui->label_ProductName, m_productText, m_productFont);
    fitText(ui->label_DeviceName, m_deviceText, m_deviceFont, m_deviceSuffix);

    const QString file = DAppPaths::dataPath(QStringLiteral("images"))
        + QStringLiteral("/hidImages/Keyboard_")
        + QString::fromUtf8(m_hidStructInfo.likeName) + QStringLiteral(".png");
    QPixmap pix(file);
    if (!pix.isNull())
        ui->label_DeviceImage->setPixmap(pix.scaled(pictureSize(), Qt::KeepAspectRatio, Qt::FastTransformation));
    else
        ui->label_DeviceImage->clear();
    setOnlineStatus(m_hidStructInfo.onlineStatus);
}

// The card's width is fixed and its labels are centred: a name wider than the
// card would lose both ends, the connection in brackets with them. Such a name
// keeps its size (cards side by side read alike), keeps its start and its
// connection, and shows the whole text as a tool tip.
void DDeviceListItem::fitText(QLabel *label, const QString &text, QFont font, const QString &tail)
{
    // Measured with the label's own font: it follows its style.
    label->setFont(font);
    // Polishing applies the style sheet's font before measuring, so the elided width matches what
    // is drawn.
    label->ensurePolished();
    // kTextRoom is 182 pixels, the card's 190 less 8 for the frame borders.
    const QString shown = TextFit::elideKeepingTail(text, tail, label->font(), kTextRoom);
    label->setText(shown);
    // The tool tip is cleared when the whole text fits, so only shortened names get one.
    label->setToolTip(shown == text + tail ? QString() : text + tail);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Accepted so that the press does not also reach the parent widget.
    event->accept();
    emit sigHidItemMouseClicked(m_hidStructInfo);
}

bool DDeviceListItem::isCoverShown() const
{
    return m_cover && !m_cover->isHidden();
}

QString DDeviceListItem::productText() const
{
    // A product label hidden for an empty name reports no text.
    return ui->label_ProductName->isHidden() ? QString() : m_productText;
}

QString DDeviceListItem::deviceText() const
{
    return m_deviceText + m_deviceSuffix;
}

bool DDeviceListItem::hasPicture() const
{
    return !ui->label_DeviceImage->pixmap(Qt::ReturnByValue).isNull();
}
