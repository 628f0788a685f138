#!/bin/sh
# Plays the game's scripts one after another against a fresh vorna-server on
# a free loopback port, as one player on one device: the device storage and
# the server's database live in HOME_DIR, made anew each time.
# usage: with-server.sh SERVER VORNA ASSET_DIR HOME_DIR SCRIPT...
set -eu
server=$1 vorna=$2 assets=$3 home=$4
shift 4
rm -rf "$home"
mkdir -p "$home"
log="$home/server.log"
# Made here, so reading it cannot race the server's own start.
: >"$log"
"$server" --listen 127.0.0.1:0 --db "$home/server.db" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
port=""
tries=0
while [ -z "$port" ]; do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$log" || true)
    [ -n "$port" ] && break
    tries=$((tries + 1))
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -gt 100 ]; then
        echo "with-server: the game server did not start" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
for script in "$@"; do
    echo "with-server: $script"
    XDG_DATA_HOME="$home" "$vorna" --assets "$assets" --server "http://127.0.0.1:$port" --script "$script"
done
