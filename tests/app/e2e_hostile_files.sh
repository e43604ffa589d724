#!/usr/bin/env bash
# The real program on a table of damaged files under a real X server: for each, it
# neither dies nor hangs (start and exit), it says what is wrong (a message window or a
# line on standard error), and no intact entry is lost.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
start_desktop

CONF_DIR="$XDG_CONFIG_HOME/Quilvar"
CONF="$CONF_DIR/Ruriv Avivo 1.0.conf"
DATA="$XDG_DATA_HOME/LumenoWorldClock"
CRLF=$'\r\n'

fresh_home() {
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    mkdir -p "$CONF_DIR" "$DATA"
}

analog_clock() { # CITY [EXTRA BYTES INSIDE THE NAME]
    printf '<aclock>\r\n<cityname>%s%b</cityname>\r\n<tzd>0.0416666666666667</tzd>\r\n' "$1" "${2:-}"
    printf '<formx>%s</formx>\r\n<formy>100</formy>\r\n<clockwidth>150</clockwidth>\r\n' $((100 + RANDOM % 400))
    printf '<clockheight>150</clockheight>\r\n<clockrad>70</clockrad>\r\n<alphavalue>255</alphavalue>\r\n</aclock>\r\n'
}

reminder() { # DATE CITY MESSAGE [EXTRA BYTES]
    printf '<reminder>\r\n<remdate>%s</remdate>\r\n<remtime>09:00 AM</remtime>\r\n' "$1"
    printf '<remcity>%s</remcity>\r\n<remmsg>%s%b</remmsg>\r\n<remplay></remplay>\r\n' "$2" "$3" "${4:-}"
    printf '<remshow>0</remshow>\r\n</reminder>\r\n'
}

xml_file() { # ROOT, entries on stdin
    printf '\xEF\xBB\xBF<?xml version="1.0" encoding="UTF-8" ?>\r\n<%s>\r\n' "$1"
    cat
    printf '</%s>\r\n' "$1"
}

# Runs the program until its main window shows, answers every message it shows (their
# titles go to $E2E_DIR/said), closes it, and fails when it died, hung or ended badly.
run_program() {
    local name=$1
    : >"$E2E_DIR/said"
    "$TEMPORA" >"$E2E_DIR/$name.log" 2>&1 &
    local pid=$!
    PIDS+=($pid)
    local main=""
    # A deadline, not a count of rounds: answering a message can wait on the window
    # manager, and a sanitizer build starts several times slower than a plain one.
    local deadline=$((SECONDS + 90))
    while [ $SECONDS -lt $deadline ]; do
        kill -0 "$pid" 2>/dev/null || fail "$name: the program ended at start ($(cat "$E2E_DIR/$name.log"))"
        answer_messages "$pid"
        main=$(xdotool search --onlyvisible --pid "$pid" --name '^Lumeno Ruriv Avivo Pro$' 2>/dev/null |
               while read -r id; do
                   w=$(xdotool getwindowgeometry "$id" 2>/dev/null |
                       awk '/Geometry/ { split($2, s, "x"); print s[1] }' || true)
                   [ "${w:-0}" -ge 700 ] && echo "$id"
               done | head -n1 || true)
        [ -n "$main" ] && break
        sleep 0.2
    done
    [ -n "$main" ] || fail "$name: no main window within 90 s (hung at start?); its windows: $(windows_of "$pid"); answered: $(cat "$E2E_DIR/said"); said: $(cat "$E2E_DIR/$name.log")"
    # What the program has to say about its files it says while starting, before the first
    # tick has drawn the map; a moment more lets a message queued behind it show.
    wait_until 10 shows_map "$main" || true
    sleep 0.5
    answer_messages "$pid"
    # Closing again every few seconds: a message that popped up may have taken the key.
    for i in $(seq 150); do
        kill -0 "$pid" 2>/dev/null || break
        answer_messages "$pid"
        if [ $((i % 15)) -eq 1 ]; then
            press "$main" alt+F4
        fi
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "$name: the program did not end within 30 s of closing (hung at exit?)"
    local rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "$name: the program ended with $rc ($(tail -5 "$E2E_DIR/$name.log"))"
}

windows_of() { # PID: each visible window's title and size, for a failure's message
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" --name '.' 2>/dev/null || true); do
        printf '[%s %s] ' "$(xdotool getwindowname "$id" 2>/dev/null || true)" \
            "$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ { print $2 }' || true)"
    done
}

# press WINDOW KEY: gives the window the keyboard and presses the key. The window manager
# may refuse a new program's window the activation it asks for (waiting on it took 15 s),
# so the focus is set directly as well.
press() {
    xdotool windowactivate "$1" 2>/dev/null || true
    xdotool windowfocus --sync "$1" key --clearmodifiers "$2" 2>/dev/null || true
}

# Presses Return on every small window titled like a message box.
answer_messages() {
    local id title width
    for id in $(xdotool search --onlyvisible --pid "$1" --name '.' 2>/dev/null || true); do
        title=$(xdotool getwindowname "$id" 2>/dev/null || true)
        width=$(xdotool getwindowgeometry "$id" 2>/dev/null |
                awk '/Geometry/ { split($2, s, "x"); print s[1] }' || true) # it may be gone
        case "$title" in
        Error* | Warning* | "Lumeno Ruriv Avivo Pro")
            [ "${width:-0}" -lt 700 ] || continue
            echo "$title" >>"$E2E_DIR/said"
            press "$id" Return
            ;;
        esac
    done
}

said() { # NAME PATTERN: the program said it on standard error or in a message window
    grep -q -- "$2" "$E2E_DIR/$1.log" || grep -q -- "$2" "$E2E_DIR/said" ||
        fail "$1: nothing said (wanted '$2'): $(cat "$E2E_DIR/$1.log")"
}

contains() { # NAME FILE TEXT
    grep -q -a -- "$3" "$2" || fail "$1: '$3' lost from $2"
}

# --- the table -------------------------------------------------------------------------

case_nul_in_analog_clocks() {
    { analog_clock "Tokyo, Japan"; analog_clock "Lima, Peru" '\0'; analog_clock "Oslo, Norway"; } |
        xml_file aclocks >"$DATA/aclocks.dat"
    run_program nul_in_analog_clocks
    said nul_in_analog_clocks Error
    contains nul_in_analog_clocks "$DATA/aclocks.dat" "Tokyo, Japan"
    contains nul_in_analog_clocks "$DATA/aclocks.dat" "Oslo, Norway"
    [ -f "$DATA/aclocks.dat.damaged" ] || fail "nul_in_analog_clocks: no copy of the file as it was"
}

case_pipe_for_analog_clocks() {
    mkfifo "$DATA/aclocks.dat"
    run_program pipe_for_analog_clocks
    said pipe_for_analog_clocks Error
    [ -p "$DATA/aclocks.dat" ] || fail "pipe_for_analog_clocks: the pipe was replaced"
}

case_nul_in_reminders() {
    { reminder "01.01.2098" "Tokyo, Japan" "before"; reminder "02.01.2099" "Lima, Peru" "bad" '\0';
      reminder "03.01.2099" "Oslo, Norway" "after the bad one"; } | xml_file reminders >"$DATA/reminders.dat"
    run_program nul_in_reminders
    said nul_in_reminders "Lumeno Ruriv Avivo Pro"
    contains nul_in_reminders "$DATA/reminders.dat" "before"
    contains nul_in_reminders "$DATA/reminders.dat" "after the bad one"
    ls "$DATA"/reminders.dat.unread-* >/dev/null 2>&1 || fail "nul_in_reminders: no copy of the file as it was"
}

case_wrong_kind_of_setting() {
    printf '[Settings]\nDisplay%%20Cities=@ByteArray(\\x1\\x2\\x3)\nShow%%20Tips=@ByteArray(x)\n' >"$CONF"
    run_program wrong_kind_of_setting
    said wrong_kind_of_setting "Display Cities"
}

case_huge_settings_file() {
    { printf '[Settings]\nShow%%20Tips=0\n'; head -c 3000000 /dev/zero | tr '\0' ';'; } >"$CONF"
    local before
    before=$(stat -c %s "$CONF")
    run_program huge_settings_file
    said huge_settings_file "settings file is not used"
    [ "$(stat -c %s "$CONF")" = "$before" ] || fail "huge_settings_file: the file was rewritten"
}

case_pipe_for_settings_file() {
    mkfifo "$CONF"
    run_program pipe_for_settings_file
    said pipe_for_settings_file "not a regular file"
    [ -p "$CONF" ] || fail "pipe_for_settings_file: the pipe was replaced"
}

case_city_offset_out_of_range() {
    {
        printf '<?xml version="1.0" encoding="UTF-8"?>\n<citydata>\n'
        printf '<city><name>Nowhere, Sea</name><offset>1e308</offset><lon>0</lon><lat>0</lat></city>\n'
        printf '<city><name>London, England</name><offset>0</offset><lon>0</lon><lat>51</lat></city>\n'
        printf '</citydata>\n'
    } >"$DATA/citydata.dat"
    run_program city_offset_out_of_range
    said city_offset_out_of_range "Nowhere, Sea"
    contains city_offset_out_of_range "$DATA/citydata.dat" "Nowhere, Sea"
}

case_deeply_nested_city_file() {
    {
        printf '<citydata><city><name>London, England</name><offset>0</offset></city><city><name>Deep</name>'
        head -c 600000 /dev/zero | tr '\0' 'x' | sed 's/x/<x>/g'
        head -c 600000 /dev/zero | tr '\0' 'x' | sed 's/x/<\/x>/g'
        printf '</city></citydata>\n'
    } >"$DATA/citydata.dat"
    run_program deeply_nested_city_file
}

for case in $(declare -F | awk '{ print $3 }' | grep '^case_'); do
    fresh_home
    echo "--- ${case#case_}"
    "$case"
done
echo "PASS"
