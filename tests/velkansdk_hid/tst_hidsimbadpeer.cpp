// The SDK's simulator backend against a peer that misbehaves: answers that do
// not parse, entries with missing fields, oversized frames, reports of the
// wrong size and a connection that closes mid-report. Each gives an error
// result and a log line; nothing crashes and nothing half is delivered.
#include <velkansdk/VelkanHid.h>

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <list>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Builds one frame: a type byte, then the length as four little-endian bytes, then the payload.
// The declared length may differ from the payload size, so a test can announce bytes it never
// sends. Example: frame('L', "[]", 0x7fffffff) gives 'L', FF FF FF 7F, '[', ']'.
std::string frame(char type, const std::string &payload, uint32_t declared)
{
    std::string f(1, type);
    // The shifts go 0, 8, 16, 24, so the least significant byte comes first. A declared length of
    // 2 becomes 02 00 00 00.
    for (int i = 0; i < 4; ++i)
        f.push_back(char((declared >> (8 * i)) & 0xFF));
    return f + payload;
}

std::string frame(char type, const std::string &payload)
{
    // Declares the real payload size, so the frame is well formed.
    return frame(type, payload, uint32_t(payload.size()));
}

// Reads one whole frame from fd (blocking); returns its type, or 0 at EOF.
char readFrame(int fd, std::string *payload)
{
    unsigned char head[5];
    size_t got = 0;
    // read may return fewer bytes than asked for, so the header is collected in a loop. EOF or an
    // error (n <= 0) gives 0, which run() takes as the end of the connection.
    while (got < 5) {
        const ssize_t n = ::read(fd, head + got, 5 - got);
        if (n <= 0)
            return 0;
        got += size_t(n);
    }
    // Reassembles the little-endian length. head[4] is widened to uint32_t before the shift by 24,
    // so a top byte of 0x80 or more is shifted as unsigned and not as int.
    const uint32_t len = head[1] | (head[2] << 8) | (head[3] << 16) | (uint32_t(head[4]) << 24);
    // The buffer is sized to the declared length first and then filled in place.
    payload->assign(len, '\0');
    got = 0;
    while (got < len) {
        const ssize_t n = ::read(fd, &(*payload)[got], len - got);
        if (n <= 0)
            return 0;
        got += size_t(n);
    }
    // A frame whose type byte is 0 cannot be told apart from EOF, and the caller stops on it.
    return char(head[0]);
}

// A fake simulator on its own thread: for every connection, `answer` gets the
// request and writes whatever it likes; returning false closes the connection.
class FakePeer
{
public:
    using Answer = std::function<bool(int fd, char type, const std::string &payload)>;
    // Binds a listening socket in a temporary folder and publishes its path in VELKAN_SIM_SOCKET.
    // The tests expect the SDK calls they make to reach this peer through that variable. listen()
    // comes before the thread starts, so its first accept() has a socket that is ready.
    explicit FakePeer(Answer answer)
        : m_answer(std::move(answer))
    {
        m_path = m_dir.filePath("fake.sock").toStdString();
        m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // Copies at most size - 1 bytes, so the last byte of sun_path stays zero from the a{}
        // initialisation.
        std::strncpy(a.sun_path, m_path.c_str(), sizeof a.sun_path - 1);
        ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_listen, 8);
        qputenv("VELKAN_SIM_SOCKET", QByteArray::fromStdString(m_path));
        m_thread = std::thread([this] { run(); });
    }
    // Shutting down and closing the listening socket makes a blocked accept() fail, so run()
    // returns and join() can finish. The thread is joined in the destructor body, before any
    // member is destroyed, so m_answer is still alive while run() may use it.
    ~FakePeer()
    {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
        qunsetenv("VELKAN_SIM_SOCKET");
    }

private:
    // Serves one connection at a time. Each request frame is handed to m_answer. EOF, a broken
    // frame or a false answer closes that connection, and the loop then waits for the next one. A
    // failed accept(), as after the destructor's shutdown, ends the thread.
    void run()
    {
        while (!m_stop) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            std::string payload;
            for (char t; (t = readFrame(fd, &payload)) != 0;) {
                if (!m_answer(fd, t, payload))
                    break;
            }
            ::close(fd);
        }
    }
    // Declared first, so it exists before the constructor body asks it for the socket path, and it
    // is destroyed last.
    QTemporaryDir m_dir;
    std::string m_path;
    int m_listen = -1;
    // Atomic, because the test thread writes it and the peer thread reads it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    Answer m_answer;
};

// MSG_NOSIGNAL turns a write to a connection the SDK has already closed into an error return
// instead of SIGPIPE. The result is ignored, because each test checks what the SDK reports.
void put(int fd, const std::string &bytes)
{
    ssize_t r = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    (void)r;
}

// One complete device entry. vid 15708 is 0x3D5C and pid 34561 is 0x8701, the same ids, interface
// (mi) and node that kGoodPath names.
const std::string kGood = R"({"node":"kbsim1","vid":15708,"pid":34561,"mi":1,"like":"VK87RGB","dongle":0,"fw":{"version":"V1"}})";
// The doubled backslashes leave the string as \\?\hid#vid_3d5c&pid_8701&mi_01#kbsim1. Its last
// segment is the node of kGood.
const char *kGoodPath = "\\\\?\\hid#vid_3d5c&pid_8701&mi_01#kbsim1";

} // namespace

class TstHidSimBadPeer : public QObject
{
    Q_OBJECT
private slots:
    void badDeviceLists_data();
    void badDeviceLists();
    void oversizedFrame();
    void openRefused();
    void badReportsThenCloseMidReport();
};

// Each row gives the raw bytes of the list answer and how many devices GetHidInfoList must report.
void TstHidSimBadPeer::badDeviceLists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("listed");
    QTest::newRow("not json") << QByteArray("[{") << 0;
    QTest::newRow("not a list") << QByteArray("{}") << 0;
    // The first entry has only a node and a vid and must be skipped. The kGood entry after it is
    // still listed, which gives 1.
    QTest::newRow("missing fields skipped") << QByteArray(("[{\"node\":\"kbsim2\",\"vid\":15708}," + kGood + "]").c_str()) << 1;
    // A node that holds "../" is dropped even though its ids are well formed.
    QTest::newRow("unsafe node skipped") << QByteArray(R"([{"node":"../../x","vid":15708,"pid":34561,"mi":1}])") << 0;
    // vid 4660 and pid 22136 are 0x1234 and 0x5678, which this row takes as an unknown model.
    QTest::newRow("unknown model skipped") << QByteArray(R"([{"node":"kbsim3","vid":4660,"pid":22136,"mi":1}])") << 0;
}

void TstHidSimBadPeer::badDeviceLists()
{
    QFETCH(QByteArray, list);
    const std::string l = list.toStdString();
    // l is captured by value, so the answer the peer thread runs holds its own copy of the row's
    // bytes. Only an 'E' request gets a reply, a single 'L' frame. Other requests get nothing, and
    // the connection stays open.
    FakePeer peer([l](int fd, char type, const std::string &) {
        if (type == 'E')
            put(fd, frame('L', l));
        return true;
    });
    std::list<std::string> paths;
    // QTEST compares the return value with the "listed" column of the current row.
    QTEST(CVelkanHid_GetHidInfoList(paths), "listed");
}

void TstHidSimBadPeer::oversizedFrame()
{
    FakePeer peer([](int fd, char, const std::string &) {
        // Declares 0x7fffffff bytes but sends two, then closes. The list call must give up with 0
        // devices.
        put(fd, frame('L', "[]", 0x7fffffffu));
        return false;
    });
    std::list<std::string> paths;
    QCOMPARE(CVelkanHid_GetHidInfoList(paths), 0);
}

void TstHidSimBadPeer::openRefused()
{
    FakePeer peer([](int fd, char type, const std::string &) {
        // An 'X' frame with a reason refuses the open. OpenPath must then return 0, no handle; the
        // next test treats handles > 0 as valid.
        if (type == 'O')
            put(fd, frame('X', "no such device"));
        return true;
    });
    QCOMPARE(CVelkanHid_OpenPath(kGoodPath), 0);
}

void TstHidSimBadPeer::badReportsThenCloseMidReport()
{
    FakePeer peer([](int fd, char type, const std::string &) {
        if (type != 'O')
            return true;
        // An empty 'K' frame accepts the open. Every report after it comes unasked, in this order,
        // and then the connection closes.
        put(fd, frame('K', ""));
        // A 64-byte report with 0x01 at [0] and 0x15 at [1]. The test reads [1] back to know this
        // is the report it got.
        std::string good(64, '\0');
        good[0] = 0x01;
        good[1] = 0x15;
        put(fd, frame('R', std::string(10, '\x01')));  // short: dropped
        put(fd, frame('R', std::string(65, '\x01')));  // long: dropped
        put(fd, frame('Z', "?"));                      // unknown: ignored
        put(fd, frame('R', good));                     // delivered
        // Only the 5 header bytes and the first 25 of the 64 payload bytes are sent. Returning
        // false then closes the connection in the middle of this report.
        put(fd, frame('R', good).substr(0, 30));       // cut off by the close
        return false;
    });
    const int h = CVelkanHid_OpenPath(kGoodPath);
    QVERIFY(h > 0);
    unsigned char buf[64];
    // The first read must return the good report. The short, long and unknown frames before it are
    // never delivered.
    QCOMPARE(CVelkanHid_HidReadBuff(h, buf), 64); // blocking read
    QCOMPARE(int(buf[1]), 0x15);
    // Waits up to 5000 ms. It must end with -1, because the connection is closed and the 25
    // payload bytes are not enough for a report.
    QCOMPARE(CVelkanHid_WaitReadable(h, 5000), -1); // the half report is not delivered
    QCOMPARE(CVelkanHid_HidReadBuff(h, buf), -1);
    // Once the peer is gone, reads and writes fail on the handle that is still open.
    QCOMPARE(CVelkanHid_HidWriteBuff(h, buf, nullptr), -1);
    QCOMPARE(CVelkanHid_Close(h), 0);
    // A handle closes once. A second Close on it returns -1.
    QCOMPARE(CVelkanHid_Close(h), -1);
}

QTEST_GUILESS_MAIN(TstHidSimBadPeer)
#include "tst_hidsimbadpeer.moc"
