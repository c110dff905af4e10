#include "DMagneticReadback.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DMagneticReports.h"
#include "MainHidInterFace.h"
#include "keyboardButCustom.h"

#include <QDebug>

#include <utility>

DMagneticReadback::DMagneticReadback(Host host)
    : m_host(std::move(host))
{
}

void DMagneticReadback::sendQuery(Run &rb, int key)
{
    const Key &k = rb.keys.at(key);
    rb.link->setMagneticAxisQueryKey(k.keyDec, k.row, k.column);
    rb.pending.append(PendingQuery{key, rb.clock.elapsed()});
    m_asked = ++rb.asked;
    // To the read-back's own keyboard, whichever is open by now.
    MainHidInterFace *hid = rb.link->getMainHidInterFace();
    QByteArray r = DMagneticReports::queryKeySensitivity(k.row, k.column).left(64);
    r.append(QByteArray(64 - r.size(), '\0'));
    if (!hid || hid->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData())) < 0)
        qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 5";
}

bool DMagneticReadback::run(QVector<Key> *result)
{
    result->clear();
    DDeviceKeyboardLink *const current = m_host.currentLink();
    if (!current)
        return false;
    // One read-back per keyboard at a time; another keyboard's may run inside this one's waits.
    for (const Run *running : qAsConst(m_runs))
        if (running->link == current)
            return false;
    Run rb;
    rb.link = current;
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
        if (k->getKeyDec() == 0)
            continue;
        Key rk;
        rk.keyDec = k->getKeyDec();
        rk.row = k->getIndexX();
        rk.column = k->getIndexY();
        rb.keys.append(rk);
    }
    m_runs.append(&rb);
    m_asked = m_answered = m_stray = 0;
    rb.clock.start();
    rb.link->setMagneticAxisCollecting(true);
    // The read-back's keyboard is no longer the open one (another was opened,
    // or it went): stop asking.
    auto left = [this, &rb] { return !rb.link || rb.link != m_host.currentLink(); };
    int silent = 0;
    bool complete = true;
    for (int i = 0; i < rb.keys.size(); ++i) {
        if (left() || m_host.deviceGone()) {
            complete = false;
            break;
        }
        sendQuery(rb, i);
        const std::function<bool()> answered = [&rb, &left, i] { return left() || rb.keys.at(i).answered; };
        if (!m_host.waitFor(answered, kKeyAnswerWaitMs) && !left()) {
            // No answer in time: ask once more; a late answer to the first
            // query counts for this key too (answers come in query order).
            sendQuery(rb, i);
            if (!m_host.waitFor(answered, kKeyAnswerWaitMs) && !left()) {
                // Give up on this key: let answers still on their way land
                // here, then forget its queries so none is taken by the next key.
                m_host.waitFor(answered, kKeyAnswerWaitMs);
                rb.pending.clear();
            }
        }
        if (left()) {
            complete = false;
            break;
        }
        if (rb.keys.at(i).answered) {
            silent = 0;
        } else if (++silent >= kSilentKeysLimit) {
            qDebug() << "Magnetic read-back stopped: the keyboard does not answer";
            complete = false;
            break;
        }
    }
    m_runs.removeOne(&rb);
    m_ms = rb.clock.elapsed();
    if (rb.link)
        rb.link->setMagneticAxisCollecting(false);
    *result = rb.keys;
    return complete;
}

void DMagneticReadback::takeAnswer(DDeviceKeyboardLink *link)
{
    Run *rb = nullptr;
    for (Run *running : qAsConst(m_runs))
        if (link && running->link == link)
            rb = running;
    if (!rb)
        return;
    const QList<magneticAxisKeyInfo> list = link->getMagneticAxisDataList();
    if (list.isEmpty())
        return;
    // The answer carries no key: answers come in query order, so it belongs
    // to the oldest query still open. With none open it is a stray: dropped.
    if (rb->pending.isEmpty()) {
        m_stray = ++rb->stray;
        qDebug() << "Magnetic answer without a query dropped";
        return;
    }
    const PendingQuery q = rb->pending.takeFirst();
    Key &k = rb->keys[q.key];
    if (k.answered)
        return;
    const magneticAxisKeyInfo &m = list.last();
    k.answered = true;
    m_answered = ++rb->answered;
    k.data.keyCode = k.keyDec;
    k.data.row = k.row;
    k.data.column = k.column;
    k.data.mode = m.mode;
    k.data.press = m.press;
    k.data.release = m.release;
    k.data.quickPress = m.quickPressCopy;
    k.data.quickRelease = m.quickRelease;
    m_host.wake();
}
