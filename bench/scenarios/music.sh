#!/usr/bin/env bash
# Music mode: tone onset to the first dongle frame showing the tone's bar, in a
# running music mode and right after it is switched on (on a 48 kHz output),
# against one 4096-frame window plus one send tick; CPU per analysis against a
# bare 4096-point FFT; the GUI thread's longest stall from switching music on,
# with a sound server and with one that never answers, against 100 ms.
bin=${VELKAN_BIN_DIR:?}
if [ -x "$bin/bench_music" ] && command -v pulseaudio >/dev/null; then
  QT_QPA_PLATFORM=offscreen "$bin/bench_music" "${VELKAN_MUSIC_ONSETS:-20}"
else
  echo "music: bench_music not built or no pulseaudio"
fi
