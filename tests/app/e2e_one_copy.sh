#!/usr/bin/env bash
# One copy per data folder, on a real X server: a second copy on the same data is refused
# even from another session (a runtime folder of its own) and leaves every file to the
# first; a crashed copy's lock does not stop the next start; another user's lock in the
# shared temporary folder stops nothing; a folder where no lock can be made is said, with a
# failing exit status, and a read-only runtime folder does not matter.

# Its read-only mounts go in a mount namespace of its own, gone with it however it ends.
if [ -z "${TEMPORA_E2E_UNSHARED:-}" ] && [ "$(id -u)" = 0 ] &&
    unshare --mount --propagation private true 2>/dev/null; then
    TEMPORA_E2E_UNSHARED=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
PROGRAM_FOLDER=$(dirname "$TEMPORA")
start_desktop

DATA="$XDG_DATA_HOME/LumenoWorldClock"
CONF_DIR="$XDG_CONFIG_HOME/Quilvar"
CONF="$CONF_DIR/Ruriv Avivo 1.0.conf"
MOUNTS=()
READ_ONLY=()
writable_again() {
    local place
    for place in "${MOUNTS[@]}"; do umount "$place" 2>/dev/null || true; done
    for place in "${READ_ONLY[@]}"; do chmod u+w "$place" 2>/dev/null || true; done
    MOUNTS=()
    READ_ONLY=()
}
trap 'writable_again; cleanup' EXIT

fresh_home() {
    writable_again
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$E2E_DIR"/session*
    mkdir -p "$CONF_DIR" "$DATA"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    tokyo_clock_file "$PROGRAM_FOLDER" >"$DATA/aclocks.dat"
}


# read_only PLACE: nothing can be made there any more, and $REASON is what the system
# says about it. Permissions do not stop root: for root, an empty read-only file system is
# mounted there instead; where mounting is not allowed the case is skipped with a message,
# except on CI, which must be able to.
read_only() {
    mkdir -p "$1"
    if [ "$(id -u)" != 0 ]; then
        chmod a-w "$1"
        READ_ONLY+=("$1")
        REASON="permission denied"
        return 0
    fi
    if ! mount -t tmpfs -o ro,size=64k,mode=700 tmpfs "$1" 2>"$E2E_DIR/mount.log"; then
        [ -z "${CI:-}" ] || fail "cannot mount a read-only tmpfs on CI: $(cat "$E2E_DIR/mount.log")"
        echo "SKIP (this case): mounting is not allowed here: $(cat "$E2E_DIR/mount.log")"
        return 1
    fi
    MOUNTS+=("$1")
    REASON="the folder is read-only"
}

# start NAME [ENVIRONMENT...]: starts a copy with its output in $E2E_DIR/NAME.log; its
# process id in $STARTED.
start() {
    local name=$1
    shift
    env "$@" "$TEMPORA" >"$E2E_DIR/$name.log" 2>&1 &
    STARTED=$!
    PIDS+=("$STARTED")
}

main_window_of() { # PID: the id of its main window, once shown
    xdotool search --all --onlyvisible --pid "$1" --name '^Lumeno Ruriv Avivo Pro$' 2>/dev/null |
        while read -r id; do
            w=$(xdotool getwindowgeometry "$id" 2>/dev/null |
                awk '/Geometry/ { split($2, s, "x"); print s[1] }' || true)
            [ "${w:-0}" -ge 700 ] && echo "$id"
        done | head -n1 || true
}

clock_of() { # PID: the id of its Tokyo clock, once shown
    xdotool search --all --onlyvisible --pid "$1" --name '^Tokyo$' 2>/dev/null | head -n1 || true
}

message_of() { # PID TITLE: the id of its small window of that title, once shown
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null |
        while read -r id; do
            w=$(xdotool getwindowgeometry "$id" 2>/dev/null |
                awk '/Geometry/ { split($2, s, "x"); print s[1] }' || true)
            [ "${w:-1000}" -lt 700 ] && echo "$id"
        done | head -n1 || true
}

# wait_for SECONDS VARIABLE COMMAND...: polls the command until it prints something,
# which goes into the variable.
wait_for() {
    local seconds=$1 variable=$2 found=""
    shift 2
    for _ in $(seq $((seconds * 5))); do
        found=$("$@")
        [ -n "$found" ] && break
        sleep 0.2
    done
    printf -v "$variable" '%s' "$found"
    [ -n "$found" ]
}

press() { # WINDOW KEY
    xdotool windowactivate "$1" 2>/dev/null || true
    xdotool windowfocus --sync "$1" key --clearmodifiers "$2" 2>/dev/null || true
}

# ends PID SECONDS: the process ends within that time; its exit status in $STATUS.
ends() {
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && return 1
    STATUS=0
    wait "$1" || STATUS=$?
}

close_and_wait() { # NAME PID WINDOW
    press "$3" alt+F4
    ends "$2" 20 || fail "$1: the program did not end after its window was closed"
    [ "$STATUS" = 0 ] || fail "$1: the program ended with $STATUS: $(tail -5 "$E2E_DIR/$1.log")"
}

clock_at() { # X Y: the clock file keeps the clock there
    grep -q -a "<formx>$1</formx>" "$DATA/aclocks.dat" && grep -q -a "<formy>$2</formy>" "$DATA/aclocks.dat"
}

# --- the cases ---------------------------------------------------------------------------

case_second_session_is_refused() {
    mkdir -m 700 "$E2E_DIR/session1" "$E2E_DIR/session2"
    start first XDG_RUNTIME_DIR="$E2E_DIR/session1"
    local first=$STARTED main clock warning
    wait_for 30 main main_window_of "$first" || fail "the first copy showed no window"
    wait_for 10 clock clock_of "$first" || fail "the first copy showed no clock"

    start second XDG_RUNTIME_DIR="$E2E_DIR/session2"
    local second=$STARTED
    wait_for 20 warning message_of "$second" 'Warning!' ||
        fail "the second copy showed no warning: $(cat "$E2E_DIR/second.log")"
    grep -q "already running" "$E2E_DIR/second.log" ||
        fail "the second copy said nothing on stderr: $(cat "$E2E_DIR/second.log")"
    main_window_of "$second" | grep -q . && fail "the second copy opened its window"

    # While the second copy waits on its warning, the first changes its clock file.
    xdotool windowmove "$clock" 520 330
    wait_until 10 clock_at 520 330 || fail "the first copy did not save the moved clock"
    local saved
    saved=$(md5sum <"$DATA/aclocks.dat")
    press "$warning" Return
    ends "$second" 10 || fail "the second copy did not end"
    [ "$STATUS" = 0 ] || fail "the refused copy ended with $STATUS"
    [ "$(md5sum <"$DATA/aclocks.dat")" = "$saved" ] || fail "the second copy rewrote the clock file"
    kill -0 "$first" 2>/dev/null || fail "the first copy ended too"

    close_and_wait first "$first" "$main"
    clock_at 520 330 || fail "the first copy's move is lost: $(grep -a form "$DATA/aclocks.dat")"
    grep -q '^Window%20Position=' "$CONF" || fail "the first copy's window position was not stored"
    [ ! -e "$DATA/tempora.lock" ] || fail "the lock was left behind"
}

case_crashed_copy_does_not_block() {
    start crashed
    local main
    wait_for 30 main main_window_of "$STARTED" || fail "the program showed no window"
    kill -KILL "$STARTED"
    wait "$STARTED" 2>/dev/null || true
    [ -e "$DATA/tempora.lock" ] || fail "a killed copy left no lock; the case is not tested"
    start after_crash
    local again=$STARTED
    wait_for 30 main main_window_of "$again" ||
        fail "a dead copy's lock stopped the next start: $(cat "$E2E_DIR/after_crash.log")"
    close_and_wait after_crash "$again" "$main"
}

# No runtime folder named, and another local user has made both the folder Qt would fall
# back to and a lock in the shared temporary folder, naming a live process.
case_foreign_lock_in_shared_temporary_folder() {
    local shared="$E2E_DIR/shared-tmp"
    mkdir -m 1777 "$shared"
    sleep 300 &
    local foreign=$!
    PIDS+=("$foreign")
    printf '%s\nsleep\n%s\n' "$foreign" "$(uname -n)" >"$shared/tempora.lock"
    mkdir -m 700 "$shared/runtime-$(id -un)"
    if [ "$(id -u)" = 0 ]; then
        chown -R 65534:65534 "$shared/tempora.lock" "$shared/runtime-$(id -un)"
    else
        echo "note: not root, so the foreign files belong to this user"
    fi
    local before
    before=$(stat -c '%u %s %Y' "$shared/tempora.lock")
    start foreign_lock --unset=XDG_RUNTIME_DIR TMPDIR="$shared"
    local pid=$STARTED main
    wait_for 30 main main_window_of "$pid" ||
        fail "another user's lock stopped the program: $(cat "$E2E_DIR/foreign_lock.log")"
    [ -e "$DATA/tempora.lock" ] || fail "no lock in the data folder"
    close_and_wait foreign_lock "$pid" "$main"
    [ "$(stat -c '%u %s %Y' "$shared/tempora.lock")" = "$before" ] ||
        fail "the other user's lock was touched"
    kill "$foreign"
}

# read_only_folder_is_said NAME: a copy started now says once, in a message box and on
# stderr, that nothing can be saved in the data folder and why, and runs on: with nothing
# saved there, a second copy could not save over its changes.
read_only_folder_is_said() {
    start "$1"
    local pid=$STARTED message main
    wait_for 30 message message_of "$pid" 'Warning' ||
        fail "$1: no message: $(cat "$E2E_DIR/$1.log")"
    grep -q "LumenoWorldClock" "$E2E_DIR/$1.log" && grep -q "$REASON" "$E2E_DIR/$1.log" ||
        fail "$1: stderr does not name the folder and the reason: $(cat "$E2E_DIR/$1.log")"
    [ "$(grep -c "cannot be saved" "$E2E_DIR/$1.log")" = 1 ] ||
        fail "$1: not said once: $(cat "$E2E_DIR/$1.log")"
    press "$message" Return
    wait_for 30 main main_window_of "$pid" || fail "$1: the main window did not open"
    close_and_wait "$1" "$pid" "$main"
}

case_read_only_data_folder() {
    read_only "$DATA" || return 0
    read_only_folder_is_said read_only_data
}

case_data_folder_under_read_only_parent() {
    rm -rf "$XDG_DATA_HOME"
    read_only "$XDG_DATA_HOME" || return 0
    read_only_folder_is_said read_only_parent
}

case_read_only_runtime_folder() {
    read_only "$XDG_RUNTIME_DIR" || return 0
    start read_only_runtime
    local pid=$STARTED main
    wait_for 30 main main_window_of "$pid" ||
        fail "a read-only runtime folder stopped the program: $(cat "$E2E_DIR/read_only_runtime.log")"
    close_and_wait read_only_runtime "$pid" "$main"
}

# ONLY=PREFIX runs only the cases whose names begin so.
for case in $(declare -F | awk "{ print \$3 }" | grep "^case_${ONLY:-}"); do
    fresh_home
    echo "--- ${case#case_}"
    "$case"
done
echo "PASS"
