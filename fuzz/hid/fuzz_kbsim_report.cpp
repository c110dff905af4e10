// Reports from a host into the simulator's keyboards: any 64 bytes, any
// sequence, every model, keyboard and dongle.
#include "core/SimKeyboard.h"
#include "core/SimModel.h"

#include <velkansdk/VelkanHid.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built once per process and kept across inputs; parse errors are dropped, and an empty table
    // makes every input return early.
    static const QList<kbsim::SimModel> models = [] {
        QStringList errors;
        return kbsim::parseModelTable(CVelkanHid_ModelTableJson(), &errors);
    }();
    if (size < 1 || models.isEmpty())
        return 0;
    const kbsim::SimModel &m = models[data[0] % models.size()];
    // Byte 0 picks both the model and the third argument: 0x85 with 4 models gives index 1 and
    // argument 1. Its top bit sets the last flag only for models with a dongle PID.
    kbsim::SimKeyboard k(m, QStringLiteral("kbsim1"), data[0] % 3, m.donglePid && (data[0] & 0x80));
    for (size_t at = 1; at < size; at += 64) {
        QByteArray r(reinterpret_cast<const char *>(data + at), int(qMin<size_t>(64, size - at)));
        k.handle(r);
        // A short tail is sent twice, once as is and once zero-padded to 64 bytes.
        if (r.size() < 64) {
            r.append(QByteArray(64 - r.size(), 0));
            k.handle(r);
        }
    }
    k.toJson();
    return 0;
}
