/*
 * Wraps a DSoftKeyboardPage in the popup's frame: the constructor builds the page for the given
 * page type, loads the soft layout into it and re-emits the page's click signal as a bare key
 * code. Theme, language and key-marking calls are passed down to the page, so the tool holds no
 * key state of its own.
 */
#include "DVirtualKeyboardTool.h"

#include "ui_DVirtualKeyboardTool.h"

#include "DDataManager.h"
#include "DSoftKeyboardPage.h"

namespace {
// The layout-code lookup ignores the name: the US soft layout is loaded.
const char kSoftLayoutName[] = "VK-SOFT";
} // namespace

DVirtualKeyboardTool::DVirtualKeyboardTool(int pageType, QWidget *parent)
    : QWidget(parent), ui(new Ui::DVirtualKeyboardTool)
{
    ui->setupUi(this);
    ui->label->setText(tr("Virtual Keyboard"));
    // The page gets a Qt parent here, so the destructor only has to free the form.
    m_softKeyboard = new DSoftKeyboardPage(ui->frame_SoftKeyboard);
    m_softKeyboard->setPageType(pageType);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DVirtualKeyboardTool::onSoftKeyboardClicked);
    m_softKeyboard->loadKeyboardInfo(QLatin1String(kSoftLayoutName));
    ui->horizontalLayout_2->addWidget(m_softKeyboard);
}

DVirtualKeyboardTool::~DVirtualKeyboardTool() { delete ui; }

bool DVirtualKeyboardTool::publishKeyMaps()
{
    // This uses the same layout name as the constructor, so the published maps match the ones a
    // built tool's page would hand over.
    return DSoftKeyboardPage::publishKeyMaps(QLatin1String(kSoftLayoutName));
}

void DVirtualKeyboardTool::updateLanguage()
{
    // retranslateUi rewrites the texts set in the form, so the title has to be applied again
    // afterwards.
    ui->retranslateUi(this);
    ui->label->setText(tr("Virtual Keyboard"));
}

void DVirtualKeyboardTool::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    QFont font = dm->getFont(1);
    const themeColorSet theme = dm->getThemeColorSet();
    ui->frame_255->setStyleSheet(QStringLiteral("\t\t\t\tQFrame#frame_255\t\t\t\t{\t\t\t\t\tborder: none; "
                                                "\t\t\t\t\tborder-bottom: 2px solid %1;\t\t\t\t}\t\t")
                                     .arg(themeColorSet::css(theme.DeviceBorderColor)));
    ui->label->setStyleSheet(QStringLiteral("\t\t\t\tQLabel#label\t\t\t\t{\t\t\t\t\tcolor: %1;\t\t\t\t}\t\t")
                                 .arg(themeColorSet::css(theme.TextCheckedColor)));
    font.setPointSize(12);
    ui->label->setFont(font);
    m_softKeyboard->updateThemeStyle();
}

void DVirtualKeyboardTool::setKeyCombinationMode(bool on) { m_softKeyboard->setKeyCombinationMode(on); }
void DVirtualKeyboardTool::selectKeyByDec(int keyDec) { m_softKeyboard->selectKeyByDec(keyDec); }
void DVirtualKeyboardTool::clearSelectedKeys() { m_softKeyboard->clearSelectedKeys(); }

void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    // Listeners of the tool get only the key code; the caption is dropped here.
    Q_UNUSED(keyCharacter)
    emit sigSoftKeyboardClicked_VirtualKB(keyDec);
}
