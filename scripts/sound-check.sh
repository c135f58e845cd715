#!/usr/bin/env bash
# Shows that every beep reaches the desktop's sound server: starts PulseAudio with a null sink
# under Xvfb, plays beeps through the real Qt platform (tests/qt/beep_driver), records the
# sink's monitor and counts the bursts of sound in it; the server's own event log must show one
# playback per beep. Then, with no sound server, the same beeps must fall back to the bell.
# Works as root and as an ordinary user, from any folder; bounded in time.
# Usage: scripts/sound-check.sh   (BUILD_DIR names the build folder, default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build_folder.sh"
build="$(build_folder "$root")"
bash "$root/scripts/install-deps.sh"
build_targets "$root" "$build" beep_driver
driver="$build/tests/qt/beep_driver"
beeps=3

work="$(mktemp -d)"
pids=()
source "$root/scripts/lib/cleanup.sh"
cleanup() {
  end_processes "${pids[@]}"
  remove_work "$work"
}
trap cleanup EXIT

source "$root/scripts/lib/xvfb.sh"
start_xvfb 640x480x24
pids+=("$XVFB_PID")

# A private sound server: its own runtime folder, a socket there, one null sink.
export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
socket="$work/run/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
  --log-target=stderr \
  -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
  -L "module-null-sink sink_name=quizkit_null rate=22050 channels=1 norewinds=1" \
  -L "module-default-device-restore" >"$work/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$socket"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { cat "$work/pulse.log"; echo "FAIL: the sound server did not start"; exit 1; }
pactl set-default-sink quizkit_null

timeout 20 pactl subscribe >"$work/events.log" 2>&1 &
pids+=($!)
# Without rewinds and with a short latency, even a short sound reaches the monitor whole.
timeout 20 parec -d quizkit_null.monitor --raw --format=s16le --rate=22050 --channels=1 \
  --latency-msec=20 \
  >"$work/monitor.raw" 2>"$work/parec.log" &
pids+=($!)
sleep 0.5

echo "playing $beeps beeps through the sound server"
if ! timeout 30 "$driver" "$beeps" 500 >"$work/driver.log" 2>&1; then
  cat "$work/driver.log"
  echo "FAIL: not every beep went through the sound server"
  exit 1
fi
cat "$work/driver.log"
sleep 1
kill "${pids[-1]}" "${pids[-2]}" 2>/dev/null || true
sleep 0.2

# Bursts of sound in the monitor: runs of loud samples separated by at least 100 ms of quiet.
bursts="$(/usr/bin/python3 - "$work/monitor.raw" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
bursts, quiet, loud = 0, 10**9, False
for s in samples:
    if abs(s) > 2000:
        if not loud and quiet > 2205:
            bursts += 1
        loud, quiet = True, 0
    else:
        quiet += 1
        if quiet > 2205:
            loud = False
print(bursts)
PY
)"
inputs="$(grep -c "'new' on sink-input" "$work/events.log" || true)"
echo "the null sink heard $bursts bursts; the server started $inputs playbacks"
if [ "$bursts" -ne "$beeps" ]; then
  echo "FAIL: expected $beeps bursts of sound at the sink"
  exit 1
fi
if [ "$inputs" -lt "$beeps" ]; then
  echo "FAIL: expected $beeps playbacks in the server's events"
  exit 1
fi

echo "playing $beeps beeps with no sound server"
export PULSE_SERVER="unix:$work/nothing-here" ALSA_CONFIG_PATH="$work/no-alsa.conf"
if timeout 30 "$driver" "$beeps" 100 >"$work/driver.log" 2>&1; then
  cat "$work/driver.log"
  echo "FAIL: beeps claimed a sound server that does not exist"
  exit 1
fi
cat "$work/driver.log"
grep -q "played 0 belled $beeps" "$work/driver.log" || {
  echo "FAIL: the beeps did not fall back to the bell"
  exit 1
}
echo "PASS: every beep reached the sound server, and the bell stands in without one"
