#!/bin/sh
# The test client's window under Xvfb: found by its title, "Starten" clicked
# with xdotool, first without test.xml (the run ends quietly with the reader's
# warning in the log), then with the 1.008 sample (the version and the objects
# in the log, no error); "Beenden" ends the program with status 0.
#
#   Fensterprobe.sh <ComProbe> <server library> <sample documents>
set -eu

if [ "${1:-}" = "--im-xvfb" ]; then
    probe=$2
    dokumente=$3
    # Waits until the log holds a line with the text (at most 60 seconds).
    warte_auf() {
        i=0
        until grep -q -F -- "$1" protokoll.log 2>/dev/null; do
            i=$((i + 1))
            if [ $i -gt 600 ]; then
                echo "Fensterprobe: no line \"$1\" in protokoll.log:" >&2
                cat protokoll.log >&2 2>/dev/null || true
                return 1
            fi
            sleep 0.1
        done
    }
    "$probe" &
    pid=$!
    fenster=$(timeout 30 xdotool search --sync --name '^VerdilCOM Test$' | head -n 1)
    if [ -z "$fenster" ]; then
        echo "Fensterprobe: no window \"VerdilCOM Test\"" >&2
        kill $pid
        exit 1
    fi
    # The buttons' middles, in pixels of the window's client area.
    xdotool mousemove --window "$fenster" 68 28 click 1
    warte_auf "Datei test.xml wurde nicht gefunden."
    cp "$dokumente/test.xml" .
    mkdir -p schema/10081
    cp "$dokumente/schema/10081/viakat.xsd" schema/10081/
    rm protokoll.log
    xdotool mousemove --window "$fenster" 68 28 click 1
    warte_auf "Die Version ist 1.008"
    warte_auf "allgemeines_Linienobjekt"
    if grep -E '^(fehler|abbruch):' protokoll.log >&2; then
        echo "Fensterprobe: the run on the sample logged an error" >&2
        exit 1
    fi
    xdotool mousemove --window "$fenster" 188 28 click 1
    status=0
    wait $pid || status=$?
    if [ $status -ne 0 ]; then
        echo "Fensterprobe: ComProbe ended with status $status" >&2
        exit 1
    fi
    echo "Fensterprobe: ok"
    exit 0
fi

probe=$1
server=$2
dokumente=$3
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
export XDG_CONFIG_HOME="$ordner/konfiguration"
"$probe" --registriere "$server"
mkdir "$ordner/lauf"
cd "$ordner/lauf"
xvfb-run -a -s "-screen 0 640x480x24" sh "$0" --im-xvfb "$probe" "$dokumente"
