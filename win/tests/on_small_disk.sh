#!/usr/bin/env bash
# Runs a command with a disk of 64 KiB of its own mounted on FOLDER, in a mount namespace of the
# command's own, where wine's server too sees it:
#   on_small_disk.sh FOLDER COMMAND [ARGUMENTS...]
# Exits 77 (skipped) where the system gives no such namespace.
set -euo pipefail
if [ -z "${SPIRALA_ON_SMALL_DISK:-}" ]; then
    if ! unshare --map-root-user --mount true 2>/dev/null; then
        echo "on_small_disk.sh: no mount namespace of its own here; skipped" >&2
        exit 77
    fi
    export SPIRALA_ON_SMALL_DISK=1
    exec unshare --map-root-user --mount "$0" "$@"
fi
folder=$1
shift
mkdir -p "$folder"
mount -t tmpfs -o size=64k tmpfs "$folder"
"$@"
