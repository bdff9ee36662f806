#!/bin/sh
# Makes the rich-text fixtures under tests/data/rtf from source.html there:
#   pandoc.rtf, libreoffice.rtf   RTF written by two other word processors
#   ours.rtf                      our writer's copy of libreoffice.rtf
#   ours_libreoffice.rtf / .txt   LibreOffice reading ours.rtf and writing it
#                                 again as RTF and as UTF-8 text
# Needs pandoc, LibreOffice (soffice) and a built tools/rtfconvert:
#   apt-get install -y pandoc libreoffice-writer-nogui
#   sh tools/make_rtf_fixtures.sh build/tools/rtfconvert
set -eu
convert=${1:-build/tools/rtfconvert}
here=$(cd "$(dirname "$0")/.." && pwd)
data=$here/tests/data/rtf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile="-env:UserInstallation=file://$work/profile"

pandoc -s -f html -t rtf "$data/source.html" -o "$data/pandoc.rtf"

soffice "$profile" --headless --infilter="HTML (StarWriter)" --convert-to rtf \
    --outdir "$work/lo" "$data/source.html" >/dev/null 2>&1
cp "$work/lo/source.rtf" "$data/libreoffice.rtf"

"$convert" "$data/libreoffice.rtf" "$data/ours.rtf"

mkdir -p "$work/back"
cp "$data/ours.rtf" "$work/back/ours.rtf"
soffice "$profile" --headless --convert-to rtf --outdir "$work/out" "$work/back/ours.rtf" >/dev/null 2>&1
soffice "$profile" --headless --convert-to "txt:Text (encoded):UTF8" --outdir "$work/out" \
    "$work/back/ours.rtf" >/dev/null 2>&1
cp "$work/out/ours.rtf" "$data/ours_libreoffice.rtf"
cp "$work/out/ours.txt" "$data/ours_libreoffice.txt"

{
    echo "pandoc: $(pandoc --version | head -n 1)"
    echo "LibreOffice: $(soffice --version | head -n 1)"
} >"$data/PRODUCERS.txt"
echo "fixtures written to $data"
