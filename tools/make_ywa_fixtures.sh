#!/bin/sh
# Makes the alignment list fixtures under tests/data/alignment:
#   list.YWA                  the list file the list window writes (by the
#                             test itself, with YARWICK_UPDATE_FIXTURES=1)
#   list_libreoffice.txt      LibreOffice reading list.YWA, as UTF-8 text
#   list_libreoffice.rtf      LibreOffice reading list.YWA and writing RTF
# Needs LibreOffice (apt-get install -y libreoffice-writer-nogui) and a
# built tests/test_gui_alignment:
#   sh tools/make_ywa_fixtures.sh build/tests/test_gui_alignment
set -eu
test_binary=${1:-build/tests/test_gui_alignment}
here=$(cd "$(dirname "$0")/.." && pwd)
data=$here/tests/data/alignment
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile="-env:UserInstallation=file://$work/profile"

YARWICK_UPDATE_FIXTURES=1 QT_QPA_PLATFORM=offscreen "$test_binary" \
    --gtest_filter='ListFileInterop.OurFileIsTheOneLibreOfficeRead' >/dev/null || true
cp "$data/list.YWA" "$work/list.rtf"
soffice "$profile" --headless --convert-to "txt:Text (encoded):UTF8" --outdir "$work/out" "$work/list.rtf" >/dev/null 2>&1
soffice "$profile" --headless --convert-to rtf --outdir "$work/rtf" "$work/list.rtf" >/dev/null 2>&1
cp "$work/out/list.txt" "$data/list_libreoffice.txt"
cp "$work/rtf/list.rtf" "$data/list_libreoffice.rtf"
