#pragma once
// A walk through the main window as a user would take it: a keyboard opened
// by its card, each visible tab (the trigger tab with its gauge at full
// travel), the customisation tab's function pages for the A key and, after
// the other tabs, the customisation tab again (no function page may stand
// beside an empty key field), the editors, the settings dialog and its firmware list, the
// upgrade dialog and its question, the reset question and the firmware
// dialog. At each view the walk calls `step` with a name for it; with `bubble`
// set it also points at each question button, function button and tab button
// (an Enter event, as the pointer brings) and calls `bubble` while the
// explanation bubble stands. Failures are QtTest failures of the running test.
#include <QtTest>
#include <QtWidgets>

#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DSettingsDia.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "trigger/DSensitivityShowWidget.h"
#include "upgrade/DFirwareInfoShow.h"
#include "upgrade/DUpdateAppInfromDia.h"
#include "upgrade/DUpdateFirmwareDia.h"

#include <functional>

class WindowTour : public QObject
{
public:
    using Callback = std::function<void(const QString &)>;

    WindowTour(Callback step, Callback bubble = {})
        : m_step(std::move(step)), m_bubble(std::move(bubble)), m_looking(bool(m_bubble))
    {
    }

    void setWindow(DMainWidget *window) { m_window = window; }
    // Function pages, settings pages and bubbles looked at one by one (on by
    // default when a bubble callback is given), or only each tab as a whole.
    void setBubbles(bool on) { m_looking = on && m_bubble; }
    DDevicePage *page() const { return m_window->getDevicePage(); }

    // Posted events and paints done; with `paint`, the whole window painted now.
    static void settle(QWidget *window, bool paint = true)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (paint && window && window->isVisible())
            window->repaint();
    }

    // The keyboard of the simulator's model `model` open (its card clicked
    // when another is), once `cards` cards are listed.
    bool openKeyboard(const QString &model, int cards)
    {
        const auto isOpen = [this, &model] {
            DDeviceListItem *current = page()->currentDeviceListItem();
            return current && QString::fromLatin1(current->getHidStructInfo().likeName) == model
                && page()->currentKeyboardLink() && !page()->isDeviceOpening() && !page()->isHotPlugBusy();
        };
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && page()->deviceCards().size() < cards)
            QTest::qWait(50);
        if (!isOpen()) {
            for (DDeviceListItem *card : page()->deviceCards())
                if (QString::fromLatin1(card->getHidStructInfo().likeName) == model)
                    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, card->rect().center());
        }
        while (!deadline.hasExpired() && !isOpen())
            QTest::qWait(50);
        return isOpen();
    }

    // What the pointer brings about on `button`: Enter (the bubble shown, and
    // handed to the bubble callback), a repaint, Leave.
    void hover(QWidget *window, QAbstractButton *button, const QString &step)
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        settle(window);
        if (m_looking)
            m_bubble(QStringLiteral("%1: bubble %2").arg(step, button->objectName()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        // Where the bubble stood is painted anew before the next picture.
        QTest::qWait(30);
        settle(window);
    }

    // Every visible question button of a window hovered in turn.
    void hoverQuestionButtons(QWidget *window, const QString &step)
    {
        for (QToolButton *b : window->findChildren<QToolButton *>())
            if (b->isVisible() && b->objectName().contains(QLatin1String("Explain")))
                hover(window, b, step);
    }

    // Each visible tab, and with `functionPages` on the customisation tab
    // each function page of the selected A key, shown in turn.
    void visitTabs(const QString &step, bool functionPages)
    {
        for (const char *tab : {"toolButton_CustomKey", "toolButton_TriggerSetting", "toolButton_LightConfig",
                                "toolButton_Performance"}) {
            auto *b = page()->findChild<QAbstractButton *>(QLatin1String(tab));
            if (!b || !b->isVisible())
                continue;
            b->click();
            settle(m_window);
            // The tab's own button clears the key selection: A is picked after it,
            // so that the function pages show what they do for a key.
            if (functionPages && QLatin1String(tab) == QLatin1String("toolButton_CustomKey"))
                if (keySelectFrame *keys = page()->picture() ? page()->picture()->getKeySelectFrame() : nullptr)
                    if (keyboardButCustom *a = keys->getKeyDecButtonMap().value(4); a && a->isVisible()) {
                        QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->rect().center());
                        settle(m_window);
                    }
            // The travel gauge at full travel: its handle and label at the bar's bottom.
            if (QLatin1String(tab) == QLatin1String("toolButton_TriggerSetting"))
                if (auto *gauge = page()->findChild<DSensitivityShowWidget *>(); gauge && gauge->isVisible()) {
                    QTest::mouseClick(gauge, Qt::LeftButton, Qt::NoModifier, QPoint(gauge->width() / 2, gauge->height() - 1));
                    settle(m_window);
                }
            const QString here = QStringLiteral("%1: tab %2").arg(step, QLatin1String(tab));
            if (m_looking)
                hover(m_window, b, here);
            hoverQuestionButtons(m_window, here);
            if (functionPages && QLatin1String(tab) == QLatin1String("toolButton_CustomKey")) {
                QWidget *custom = page()->findChild<QWidget *>(QStringLiteral("DCustomKeysPage"));
                QVERIFY(custom);
                for (QAbstractButton *f : custom->findChildren<QAbstractButton *>()) {
                    if (!f->isVisible() || !f->objectName().startsWith(QLatin1String("toolButton_"))
                        || f->objectName().contains(QLatin1String("Explain")))
                        continue;
                    if (m_looking)
                        hover(m_window, f, here);
                    f->click();
                    settle(m_window, false);
                    if (m_bubble) // a view of its own only where it is looked at
                        m_step(QStringLiteral("%1: function %2").arg(here, f->objectName()));
                }
            }
            m_step(here);
        }
        // Back on Key Custom after the other tabs: with no key chosen (NULL)
        // no function page of the last key stays on show.
        if (functionPages) {
            auto *custom = page()->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"));
            QVERIFY(custom && custom->isVisible());
            custom->click();
            settle(m_window);
            auto *key = page()->findChild<QLabel *>(QStringLiteral("label_KeyChar"));
            auto *stack = page()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
            QVERIFY(key && stack);
            if (key->text() == QLatin1String("NULL"))
                QVERIFY2(stack->currentWidget()->objectName() == QLatin1String("page_Default"),
                         qPrintable(QStringLiteral("%1: NULL beside %2").arg(step, stack->currentWidget()->objectName())));
            m_step(QStringLiteral("%1: back on Key Custom").arg(step));
        }
    }

    template <typename Dialog>
    void visitEditor(const QString &step, void (DMainWidget::*open)(), Dialog *(DMainWidget::*get)() const)
    {
        (m_window->*open)();
        QPointer<Dialog> dialog;
        QTRY_VERIFY((dialog = (m_window->*get)()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300); // the editors load their lists and pickers on a timer
        settle(dialog);
        hoverQuestionButtons(dialog, step);
        m_step(step);
        dialog->close();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    void visitSettings(const QString &step)
    {
        m_window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
        QPointer<DSettingsDia> settings;
        QTRY_VERIFY((settings = m_window->findChild<DSettingsDia *>()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        if (auto *pages = settings->findChild<QFrame *>(QStringLiteral("frame_4")))
            for (QPushButton *b : pages->findChildren<QPushButton *>()) {
                if (!b->isVisible()) // a page this build does not offer (the help page)
                    continue;
                b->click();
                settle(settings);
                if (m_bubble) // each settings page a view of its own where it is looked at
                    m_step(QStringLiteral("%1 page %2").arg(step, b->objectName()));
            }
        m_step(step);
        // The firmware list behind a double click on the logo, a modal dialog.
        // Whatever modal window comes is closed, so that a wrong one fails
        // the test instead of waiting for a user.
        QString opened;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == settings || !modal->isVisible())
                return;
            poll.stop();
            opened = QString::fromLatin1(modal->metaObject()->className());
            QTest::qWait(300); // the list is read from the keyboards a moment after it opens
            settle(modal);
            m_step(step + QStringLiteral(", firmware list"));
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start();
        QWidget *logo = settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet"));
        QVERIFY(logo);
        QTest::mouseDClick(logo, Qt::LeftButton, Qt::NoModifier, logo->rect().center());
        poll.stop();
        QVERIFY2(opened == QLatin1String(DFirwareInfoShow::staticMetaObject.className()),
                 qPrintable(QStringLiteral("after a double click on the logo: \"%1\"").arg(opened)));
        settings->close();
        QTRY_VERIFY(!settings || !settings->isVisible());
    }

    void visitUpgradeDialog(const QString &step)
    {
        QPointer<DUpdateAppInfromDia> dialog = new DUpdateAppInfromDia(QStringLiteral("V9.9.9"), m_window);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        settle(dialog);
        if (m_bubble)
            m_step(step);
        // Skipping the version asks first, in a message box.
        auto *skip = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_SkipCurrentVersion"));
        QVERIFY(skip);
        skip->click();
        QPointer<QMessageBox> box;
        QTRY_VERIFY((box = dialog->findChild<QMessageBox *>()) != nullptr && box->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box)); // painted, not only framed by the window manager
        settle(box);
        m_step(step + QStringLiteral(", skip question"));
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::NoRole)
                b->click();
        QTRY_VERIFY(!box);
        dialog->close();
        delete dialog.data();
    }

    void visitResetQuestion(const QString &step)
    {
        // The device page's own question before a reset, answered No.
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible())
                    continue;
                poll.stop();
                seen = true;
                if (!QTest::qWaitForWindowExposed(box))
                    qWarning("the question was not exposed");
                settle(box);
                m_step(step);
                box->reject();
                return;
            }
        });
        poll.start();
        page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_Reset"))->click();
        poll.stop();
        QVERIFY2(seen, "no question before the reset");
    }

    void visitFirmwareDialog(const QString &step)
    {
        // With a row for each connected keyboard, as the check fills it.
        QPointer<DUpdateFirmwareDia> dialog = new DUpdateFirmwareDia(m_window);
        dialog->setUpdateDeviceList(page()->getConnectedHidMap().values(), page()->getHidLinkMap());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(!dialog->rows().isEmpty());
        settle(dialog);
        m_step(step);
        dialog->close();
        delete dialog.data();
    }

private:
    Callback m_step;
    Callback m_bubble;
    bool m_looking = false;
    DMainWidget *m_window = nullptr;
};
