// Contrast of texts against their backgrounds in every theme. The table of
// the theme's own pairs is printed (run with -v1 to read it); the bubbles'
// text, which the program chooses, must read at 4.5:1 wherever the theme's
// text colour does.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "Contrast.h"
#include "DDataManager.h"
#include "DToolTipExplain.h"
#include "themeColorSet.h"

namespace {

// One row of the contrast table: the text and background are picked out of a themeColorSet through
// pointers to its members, so the same row can be read from whichever theme is loaded; textAlpha
// is applied to the text colour before it is laid over the background.
struct Pair
{
    const char *what;
    QString themeColorSet::*text;
    QString themeColorSet::*background;
    int textAlpha;
};

// Where each pair is drawn, as the pages use them.
const Pair kPairs[] = {
    {"toast (text on its fill)", &themeColorSet::TextCheckedColor, &themeColorSet::AllBgColor, 255},
    {"bubble (text on its fill)", &themeColorSet::TextDefaultColor, &themeColorSet::AllBgColor, 255},
    {"title", &themeColorSet::TextCheckedColor, &themeColorSet::MainWidgetTitleColorStart, 255},
    {"selected item", &themeColorSet::TextCheckedColor, &themeColorSet::MacroListItemSelectedColor, 255},
    {"page text", &themeColorSet::TextDefaultColor, &themeColorSet::MacroCenterBgColor, 255},
    {"settings text", &themeColorSet::TextDefaultColor, &themeColorSet::SettingsBgColor, 255},
    {"list row text", &themeColorSet::MacroListItemTextColor, &themeColorSet::MacroCenterBgColor, 255},
    {"soft key", &themeColorSet::DeviceSoftkeyboardButDefaultTextColor, &themeColorSet::DeviceSoftkeyboardButColor, 255},
};

// Row labels, indexed by the same number passed to loadThemeColors, so index 0 is the default
// theme; the loops below count to 5, which must stay equal to this array's length.
const char *const kThemes[] = {"Black (default)", "Light", "Blue", "Pink", "Other"};

} // namespace

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    // DDataManager is a single shared instance and the slots switch its theme, so theme 0 is
    // loaded again once every slot has run.
    void cleanupTestCase() { DDataManager::instance()->loadThemeColors(0); }

    void ratios_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        // The expected ratios are given to two decimals, so ratios() accepts anything within 0.01
        // of them.
        QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        // The same pair swapped must give the same 4.48, so the lighter colour need not come
        // first.
        QTest::newRow("order free") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.48;
        QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
    }
    void ratios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, expected);
        // On failure the message carries the ratio actually computed.
        QVERIFY2(qAbs(Contrast::ratio(a, b) - expected) < 0.01, qPrintable(QString::number(Contrast::ratio(a, b))));
    }

    void fromPixels()
    {
        // Grey text on a white ground, with antialiasing greys at the edges.
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int x = 5; x < 30; ++x)
            img.setPixelColor(x, 10, QColor(0x77, 0x77, 0x77));
        // A single light pixel stands for an antialiased edge; against 25 pixels of #777 it must
        // not be taken as the text colour.
        img.setPixelColor(2, 2, QColor(0xcc, 0xcc, 0xcc));
        QColor text, ground;
        const double r = Contrast::ratioInImage(img, img.rect(), &text, &ground);
        QCOMPARE(ground, QColor(Qt::white));
        QCOMPARE(text, QColor(0x77, 0x77, 0x77));
        QVERIFY(qAbs(r - 4.48) < 0.01);
        // Black at alpha 128 laid over white comes out as grey 127.
        QCOMPARE(Contrast::over(QColor(0, 0, 0, 128), QColor(Qt::white)), QColor(127, 127, 127));
    }

    void themeTable()
    {
        DDataManager *dm = DDataManager::instance();
        QStringList rows;
        for (int theme = 0; theme < 5; ++theme) {
            dm->loadThemeColors(theme);
            const themeColorSet t = dm->getThemeColorSet();
            for (const Pair &p : kPairs) {
                const QColor text = themeColorSet::colour(t.*(p.text), p.textAlpha);
                const QColor ground = themeColorSet::colour(t.*(p.background));
                // The text is composited onto its ground first, so a text alpha below 255 would
                // lower the ratio here.
                const double r = Contrast::ratio(Contrast::over(text, ground), ground);
                // A pair under 4.5 is only marked in the printed table and does not fail the test.
                rows << QStringLiteral("| %1 | %2 | %3 on %4 | %5 |%6")
                            .arg(QLatin1String(kThemes[theme]), QLatin1String(p.what), text.name(), ground.name())
                            .arg(r, 0, 'f', 2)
                            .arg(r < 4.5 ? QStringLiteral(" under 4.5") : QString());
            }
        }
        qDebug().noquote() << "\n" + rows.join(QLatin1Char('\n'));
        // The only assertion is the row count: 5 themes times 8 pairs gives 40 rows.
        QCOMPARE(rows.size(), 5 * int(sizeof(kPairs) / sizeof(kPairs[0])));
    }

    // The bubble's label is drawn in the theme's text colour on the theme's
    // fill: as readable as the theme allows, in every theme.
    void bubbleTextReads_data()
    {
        QTest::addColumn<int>("theme");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(kThemes[i]) << i;
    }
    void bubbleTextReads()
    {
        QFETCH(int, theme);
        DDataManager *dm = DDataManager::instance();
        dm->loadThemeColors(theme);
        const themeColorSet t = dm->getThemeColorSet();
        // A real bubble is built, sized and shown, and the label's colour is read only after the
        // window is exposed.
        ArrowWidget bubble(ArrowWidget::ArrowDown);
        auto *tip = new DToolTipExplain;
        tip->setText(QStringLiteral("Key Custom"));
        bubble.setBubbleSize(250, 70);
        bubble.setContentWidget(tip);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        auto *label = tip->findChild<QLabel *>();
        QVERIFY(label);
        const QColor text = label->palette().color(QPalette::WindowText);
        const QColor fill = themeColorSet::colour(t.AllBgColor);
        const double got = Contrast::ratio(text, fill);
        // The theme's own text colour on the same fill sets the bar for this theme.
        const double themeOwn = Contrast::ratio(themeColorSet::colour(t.TextDefaultColor), fill);
        qDebug().noquote() << QStringLiteral("bubble: %1 on %2: %3 (theme's text %4)")
                                 .arg(text.name(), fill.name()).arg(got, 0, 'f', 2).arg(themeOwn, 0, 'f', 2);
        // The bubble passes at 4.5:1, or at the theme's own ratio if that is lower: a theme text
        // reading 3.2 lets the bubble pass at 3.19, while one at 6.0 still needs 4.49.
        QVERIFY2(got >= qMin(4.5, themeOwn) - 0.01,
                 qPrintable(QStringLiteral("%1 on %2 reads at %3:1").arg(text.name(), fill.name()).arg(got, 0, 'f', 2)));
    }
};

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
