// Feeds arbitrary bytes to the layout reader as a picture layout, a soft
// keyboard and a key list. An accepted picture layout must hold exactly the
// 6 x 22 grid the key layer builds, with every value inside its limits.
#include "KeyLayoutFile.h"
#include "LayoutJson.h"

#include <cstdint>
#include <cstdlib>

static void check(bool cond)
{
    if (!cond)
        abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    KeyLayoutFile f;
    if (f.parse(text, KeyLayoutFile::Picture)) {
        for (int r = 1; r <= KeyLayoutFile::kRows; ++r) {
            check(f.row(r).size() == KeyLayoutFile::kColumns);
            for (const KeyLayoutEntry &e : f.row(r)) {
                check(e.posX >= KeyLayoutFile::kMinPos && e.posX <= KeyLayoutFile::kMaxPos);
                check(e.width >= 0 && e.width <= KeyLayoutFile::kMaxSize);
                check(e.dec >= KeyLayoutFile::kMinDec && e.dec <= KeyLayoutFile::kMaxDec);
                (void)KeyLayoutFile::captionFromRaw(e.character);
            }
        }
        check(f.sideLights().size() <= KeyLayoutFile::kMaxSideLights);
        for (const SideLightEntry &s : f.sideLights())
            check(s.sidePosition >= 0 && s.sidePosition <= 4);
    } else {
        check(!f.errorString().isEmpty());
    }
    KeyLayoutFile soft;
    soft.parse(text, KeyLayoutFile::SoftKeyboard);
    KeyLayoutFile list;
    list.parse(text, KeyLayoutFile::KeyList);
    LayoutJson root;
    if (LayoutJson::parse(text, &root))
        (void)LayoutJson::printString(text);
    return 0;
}
