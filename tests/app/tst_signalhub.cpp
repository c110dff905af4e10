// The data manager's signal hub: every operation emits its signal with its
// arguments, the sensitivity answer follows the pending query kind, and the
// hook request returns what its receiver stored.
#include "DDataManager.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Declaring the metatype lets a std::function be stored in a QTest data column and fetched with
// QFETCH.
Q_DECLARE_METATYPE(std::function<void(DDataManager *)>)

class tst_SignalHub : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Replaced before every test function and every data row. Its settings path points into the
    // temporary folder at a file this test never creates.
    std::unique_ptr<DDataManager> m_dm;

private slots:
    void init() { m_dm = std::make_unique<DDataManager>(m_tmp.filePath(QStringLiteral("none.ini"))); }
    void cleanup() { m_dm.reset(); }

    // Each row gives an operation, the SIGNAL() string of the one signal it must emit, and the
    // arguments that signal must carry. The row names skip 4, 7 and 8.
    void emits_data()
    {
        using Op = std::function<void(DDataManager *)>;
        QTest::addColumn<Op>("op");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("args");
        QTest::newRow("0") << Op([](DDataManager *d) { d->setKeyButtonClicked(4, QStringLiteral("A")); })
                           << QByteArray(SIGNAL(sigKeyButtonClickedReturnKeyCodeAndKeyChar(int, QString)))
                           << QVariantList{4, QStringLiteral("A")};
        QTest::newRow("1") << Op([](DDataManager *d) { d->emitDeviceListHaveChanged(); })
                           << QByteArray(SIGNAL(sigDeviceListHaveChanged())) << QVariantList{};
        QTest::newRow("2") << Op([](DDataManager *d) { d->controlMacroRecordHook(true); })
                           << QByteArray(SIGNAL(sigHookRuningStrtusCtrl_MacroRecord(bool))) << QVariantList{true};
        QTest::newRow("3") << Op([](DDataManager *d) { d->emitRecviveStreamEX_MacroKeyboard(65, 30, 1, 128); })
                           << QByteArray(SIGNAL(sigRecviveStreamEX_MacroKeyboard(int, int, int, int)))
                           << QVariantList{65, 30, 1, 128};
        QTest::newRow("5") << Op([](DDataManager *d) { d->emitBackDynamicDisplaySensitivityNum(3, 2, 77); })
                           << QByteArray(SIGNAL(sigBackDynamicDisplaySensitivityNum(int, int, int)))
                           << QVariantList{3, 2, 77};
        // The first argument is the query kind, which the manager keeps for later answers. Only
        // the other two reach the signal.
        QTest::newRow("6") << Op([](DDataManager *d) { d->queryDynamicDisplaySensitivityNum(1, 9, 4); })
                           << QByteArray(SIGNAL(sigQueryDynamicDisplaySensitivityNum(int, int)))
                           << QVariantList{9, 4};
        QTest::newRow("9") << Op([](DDataManager *d) { d->emitTheMagneticKeyboardCalibrationPoint(5, 6); })
                           << QByteArray(SIGNAL(sigTheMagneticKeyboardCalibrationPoint(int, int)))
                           << QVariantList{5, 6};
        QTest::newRow("10") << Op([](DDataManager *d) { d->emitTheMagneticKeyboardCalibrationStatusBack(2); })
                            << QByteArray(SIGNAL(sigTheMagneticKeyboardCalibrationStatusBack(int)))
                            << QVariantList{2};
        QTest::newRow("11") << Op([](DDataManager *d) { d->emitMagneticKeyboardAllKeysCalibrationStatusBack(3); })
                            << QByteArray(SIGNAL(sigMagneticKeyboardAllKeysCalibrationStatusBack(int)))
                            << QVariantList{3};
        QTest::newRow("12") << Op([](DDataManager *d) { d->emitSeniorKeysListItemHaveChanged(); })
                            << QByteArray(SIGNAL(sigSeniorKeysListItemHaveChanged())) << QVariantList{};
        QTest::newRow("13") << Op([](DDataManager *d) { d->emitUpdateAllKeysRgbTimeout_NextSend(); })
                            << QByteArray(SIGNAL(sigUpdateAllKeysRgbTimeout_NextSend())) << QVariantList{};
        QTest::newRow("14") << Op([](DDataManager *d) { d->emitQuerySnaptapBindingKeyStatus(); })
                            << QByteArray(SIGNAL(sigQuerySnaptapBindingKeyStatus())) << QVariantList{};
        QTest::newRow("15") << Op([](DDataManager *d) { d->emitQuerySnaptapBindingKeyStatus_BackInfo(1, 26, 7); })
                            << QByteArray(SIGNAL(sigQuerySnaptapBindingKeyStatus_BackInfo(int, int, int)))
                            << QVariantList{1, 26, 7};
        QTest::newRow("16") << Op([](DDataManager *d) { d->emitSetSnaptapBindingKeyStatus(0); })
                            << QByteArray(SIGNAL(sigSetSnaptapBindingKeyStatus(int))) << QVariantList{0};
    }
    void emits()
    {
        using Op = std::function<void(DDataManager *)>;
        QFETCH(Op, op);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, args);
        // SIGNAL() produces a string with a leading code, and QSignalSpy accepts that string form.
        QSignalSpy spy(m_dm.get(), signal.constData());
        QVERIFY(spy.isValid());
        // Every other hub signal stays silent.
        QList<std::shared_ptr<QSignalSpy>> others;
        const QMetaObject *mo = m_dm->metaObject();
        // Starting at methodOffset leaves out signals inherited from base classes, such as
        // QObject::destroyed.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            // The "2" prefix makes each signature look like SIGNAL() output. Both sides are
            // normalized so that spacing differences cannot turn one signal into two.
            const QByteArray sig = "2" + m.methodSignature();
            if (QMetaObject::normalizedSignature(sig.constData()) !=
                QMetaObject::normalizedSignature(signal.constData()))
                others << std::make_shared<QSignalSpy>(m_dm.get(), sig.constData());
        }
        op(m_dm.get());
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> got = spy.at(0);
        QCOMPARE(got.size(), args.size());
        for (int i = 0; i < args.size(); ++i)
            QCOMPARE(got.at(i), args.at(i));
        for (const auto &o : others)
            QCOMPARE(o->count(), 0);
    }

    // Pins the count of the manager's own signals. Adding a signal changes this number, which is a
    // reminder to give the new signal a row in emits.
    void seventeenSignals()
    {
        const QMetaObject *mo = m_dm->metaObject();
        int n = 0;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            n += mo->method(i).methodType() == QMetaMethod::Signal;
        QCOMPARE(n, 17);
    }

    void mouseEventCarriesPointerValues()
    {
        QSignalSpy spy(m_dm.get(), &DDataManager::sigRecviveStreamEX_MacroMouse);
        int record = 0;
        // The address of a local int is passed as LPARAM. The spy must hand back the same value
        // and the same WPARAM 513, unchanged.
        m_dm->emitRecviveStreamEX_MacroMouse(0, 513, LPARAM(&record));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QCOMPARE(spy.at(0).at(1).value<WPARAM>(), WPARAM(513));
        QCOMPARE(spy.at(0).at(2).value<LPARAM>(), LPARAM(&record));
    }

    void sensitivityAnswerFollowsQueryKind_data()
    {
        // -2 is only a marker for this test, meaning no query is made. The manager itself starts
        // at -1.
        QTest::addColumn<int>("kind"); // -2: no query before the answer
        QTest::addColumn<bool>("mouseEnter");
        QTest::newRow("no query yet (-1)") << -2 << false;
        QTest::newRow("kind 0: mouse enter") << 0 << true;
        QTest::newRow("kind 1: click") << 1 << false;
        QTest::newRow("kind 2: click") << 2 << false;
    }
    void sensitivityAnswerFollowsQueryKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, mouseEnter);
        QSignalSpy enter(m_dm.get(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
        QSignalSpy click(m_dm.get(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        if (kind != -2)
            m_dm->queryDynamicDisplaySensitivityNum(kind, 1, 2);
        QCOMPARE(m_dm->getSensitivityQueryKind(), kind == -2 ? -1 : kind);
        // The kind is not reset: two answers go the same way.
        for (int round = 1; round <= 2; ++round) {
            // One five-value answer. The mouse-enter signal carries the first three values, and
            // the click signal carries all five.
            m_dm->emitQueryDynamicDisplaySensitivityNum_BackInfo(13, 20, 21, 3, 4);
            QCOMPARE(enter.count(), mouseEnter ? round : 0);
            QCOMPARE(click.count(), mouseEnter ? 0 : round);
        }
        if (mouseEnter)
            QCOMPARE(enter.at(0), (QList<QVariant>{13, 20, 21}));
        else
            QCOMPARE(click.at(0), (QList<QVariant>{13, 20, 21, 3, 4}));
    }

    // controlMacroRecordHook emits its signal and then returns whatever result a receiver stored
    // during that emit.
    void hookRequestReturnsReceiversResult()
    {
        // No receiver: the previous result, false at first.
        QCOMPARE(m_dm->controlMacroRecordHook(true), false);

        // The receiver runs during the emit, so it can store a result before
        // controlMacroRecordHook reads it.
        bool installFails = true;
        DDataManager *dm = m_dm.get();
        QObject receiver;
        // A start request reports success only when installing does not fail. A stop request
        // always reports true.
        connect(dm, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, &receiver,
                [&](bool start) { dm->setMacroRecordHookResult(start ? !installFails : true); });
        // Trace: install fails, giving false. It then succeeds, giving true. Stop gives true.
        // Failing again gives false, so each call replaces the stored result instead of keeping
        // the last true.
        QCOMPARE(m_dm->controlMacroRecordHook(true), false);
        installFails = false;
        QCOMPARE(m_dm->controlMacroRecordHook(true), true);
        QCOMPARE(m_dm->controlMacroRecordHook(false), true);
        installFails = true;
        QCOMPARE(m_dm->controlMacroRecordHook(true), false);
    }

    // These setters and clearKeyButtonClicked must emit none of the manager's signals, while the
    // values they set still read back.
    void plainSettersEmitNothing()
    {
        QList<std::shared_ptr<QSignalSpy>> all;
        const QMetaObject *mo = m_dm->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                all << std::make_shared<QSignalSpy>(m_dm.get(), ("2" + mo->method(i).methodSignature()).constData());
        m_dm->setKeyAntiShakeCurrentNum(5);
        m_dm->setKeyRateOfReturnCurrentNum(7);
        m_dm->setHookRunResult(true);
        m_dm->clearKeyButtonClicked();
        QCOMPARE(m_dm->getKeyAntiShakeCurrentNum(), 5);
        QCOMPARE(m_dm->getKeyRateOfReturnCurrentNum(), 7);
        for (const auto &s : all)
            QCOMPARE(s->count(), 0);
    }
};

QTEST_MAIN(tst_SignalHub)
#include "tst_signalhub.moc"
