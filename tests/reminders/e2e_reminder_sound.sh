#!/usr/bin/env bash
# A reminder's sound on a real sound server: PulseAudio with a null sink, whose monitor
# records what reaches it. The reminder fires on a clock set to its moment, its popup
# shows, and a stream of the chosen sound reaches the sink. With no sound server the
# popup still shows and nothing alarming is said.
#   e2e_reminder_sound.sh HELPER SOUND.wav
source "$(dirname "$0")/../e2e/desktop.sh"
HELPER=$1
SOUND=$2
for tool in pulseaudio pactl parec od; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f "$SOUND" ] || fail "no sound file $SOUND"
start_desktop

# A private server that a client never starts by itself.
export PULSE_RUNTIME_PATH="$E2E_DIR/pulse" PULSE_CLIENTCONFIG="$E2E_DIR/client.conf"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
mkdir -m 700 "$PULSE_RUNTIME_PATH"
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm \
    --load="module-null-sink sink_name=tempora_test" \
    --load="module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" \
    >"$E2E_DIR/pulseaudio.log" 2>&1 &
PULSE=$!
PIDS+=($PULSE)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { cat "$E2E_DIR/pulseaudio.log"; fail "PulseAudio did not start"; }

# The sink's monitor records everything that is played, from before the reminder fires.
RATE=22050
parec -d tempora_test.monitor --raw --format=s16le --channels=1 --rate=$RATE \
    >"$E2E_DIR/sink.raw" 2>"$E2E_DIR/parec.log" &
RECORDER=$!
PIDS+=($RECORDER)
sleep 0.5

"$HELPER" "$SOUND" 4 >"$E2E_DIR/helper.log" 2>"$E2E_DIR/helper.err" &
FIRE=$!
PIDS+=($FIRE)
# While it plays, the program's stream is on the sink, in the sound file's own format.
stream=""
for _ in $(seq 60); do
    stream=$(pactl list sink-inputs 2>/dev/null)
    grep -q "application.name = \"QtPulseAudio:$FIRE\"" <<<"$stream" && break
    stream=""
    sleep 0.05
done
status=0
wait "$FIRE" || status=$?
kill "$RECORDER"
wait "$RECORDER" 2>/dev/null || true
cat "$E2E_DIR/helper.log"
[ "$status" = 0 ] || { cat "$E2E_DIR/helper.err"; fail "the reminder program failed ($status)"; }
grep -q "^popup: It is now 09:05 PM in Tokyo, Japan" "$E2E_DIR/helper.log" ||
    fail "the reminder did not pop up"
[ -n "$stream" ] || fail "no stream of the program reached the sink"
grep -E "Sample Spec|application.name" <<<"$stream"
# The shipped sounds are 16-bit mono at 22050 Hz, and the stream plays them as they are.
grep -qE "Sample Spec[a-z]*: s16le 1ch 22050Hz" <<<"$stream" ||
    fail "the stream is not in the sound file's format"
# loudness FILE: seconds above the silence threshold and the peak of 16-bit mono samples
loudness() {
    od -An -td2 -v -w2 "$1" |
        awk -v rate=$RATE '{ a = $1 < 0 ? -$1 : $1; if (a > 800) n++; if (a > peak) peak = a }
            END { printf "%.2f %d\n", n / rate, peak }'
}
read -r seconds peak <<<"$(loudness "$E2E_DIR/sink.raw")"
tail -c +45 "$SOUND" >"$E2E_DIR/sound.raw" # the samples after the 44-byte header
read -r expected _ <<<"$(loudness "$E2E_DIR/sound.raw")"
echo "the sink heard ${seconds}s of sound (peak $peak); the file holds ${expected}s"
# The whole sound, not a click or a part of it.
awk -v s="$seconds" -v e="$expected" 'BEGIN { exit !(s >= 0.7 * e && s <= 1.3 * e) }' ||
    fail "the sink did not hear the chosen sound"

# quiet_popup LOG ERR: the popup showed and standard error says nothing alarming.
quiet_popup() {
    grep -q "^popup: " "$1" || return 1
    if grep -Eiq "error|fail|warn|critical|cannot|unable|refused" "$2"; then
        cat "$2"
        return 1
    fi
}

# The sound player is a module beside the program; a copy of the program without it shows
# the popup, plays nothing and says nothing alarming, sound server or not.
LONE="$E2E_DIR/lone"
mkdir "$LONE"
cp "$HELPER" "$LONE/"
ln -s "$(dirname "$HELPER")/citydata.dat" "$LONE/citydata.dat"
"$LONE/$(basename "$HELPER")" "$SOUND" 2 >"$E2E_DIR/lone.log" 2>"$E2E_DIR/lone.err" ||
    { cat "$E2E_DIR/lone.err"; fail "without the sound module the reminder program failed"; }
quiet_popup "$E2E_DIR/lone.log" "$E2E_DIR/lone.err" ||
    fail "without the sound module no quiet popup showed"

# No sound server at all: the popup shows, and nothing alarming is said.
kill "$PULSE"
wait "$PULSE" 2>/dev/null || true
"$HELPER" "$SOUND" 2 >"$E2E_DIR/quiet.log" 2>"$E2E_DIR/quiet.err" ||
    { cat "$E2E_DIR/quiet.err"; fail "without a sound server the reminder program failed"; }
quiet_popup "$E2E_DIR/quiet.log" "$E2E_DIR/quiet.err" ||
    fail "without a sound server no quiet popup showed"
echo "PASS"
