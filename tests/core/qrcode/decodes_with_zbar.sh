#!/bin/sh
# The QR codes that the core makes, read back by a maintained decoder, zbar's zbarimg (Debian's
# zbar-tools): each holds exactly its text. decodes_with_zbar.sh <qrcode_pbm> <count>
set -eu
if ! command -v zbarimg >/dev/null; then
    echo "zbarimg is not installed (Debian's zbar-tools)" >&2
    exit 1
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$1" "$folder" "$2"
failed=0
i=0
while [ "$i" -lt "$2" ]; do
    # zbarimg ends the text with a newline of its own.
    if ! zbarimg --quiet --raw --nodbus -Sdisable -Sqrcode.enable "$folder/$i.pbm" >"$folder/$i.read" ||
        ! printf '\n' | cat "$folder/$i.txt" - | cmp -s - "$folder/$i.read"; then
        echo "code $i does not read back as its text of $(wc -c <"$folder/$i.txt") bytes" >&2
        failed=1
    fi
    i=$((i + 1))
done
[ "$failed" -eq 0 ] && echo "$2 codes read back as their texts"
exit "$failed"
