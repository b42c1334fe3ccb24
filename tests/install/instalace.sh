#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts bin/kalvion from there with a fresh home on
# the offscreen platform and checks what the user sees.
#   instalace.sh BUILD_DIR PLUGIN_DIR VERSION
set -euo pipefail
build=$1 plugins=$2 verze=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
selhani() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
kalvion=$tmp/usr/bin/kalvion
[ -L "$kalvion" ] || selhani "bin/kalvion is not a link"
for f in libexec/kalvion/{Kalvion,repo.dat,cnb.dat,HISTORY.TXT,KALVION.qch,KALVION.qhc,icons/kalvion.svg} \
         share/applications/cz.kalvion.Kalvion.desktop share/metainfo/cz.kalvion.Kalvion.metainfo.xml \
         share/icons/hicolor/{scalable/apps/cz.kalvion.Kalvion.svg,256x256/apps/cz.kalvion.Kalvion.png} \
         share/man/man1/{kalvion,kalvion-urok}.1.gz bin/kalvion-urok; do
  [ -e "$tmp/usr/$f" ] || selhani "$f not installed"
done

# The options work without any screen at all.
bez_obrazovky=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${bez_obrazovky[@]}" "$kalvion" --version)" = "Kalvion $verze" ] || selhani "--version"
"${bez_obrazovky[@]}" "$kalvion" --help | grep -qx 'Použití: kalvion \[volba\]' || selhani "--help"
status=0
QT_QPA_PLATFORM=offscreen "$kalvion" --verze >/dev/null 2>"$tmp/chyba" || status=$?
[ "$status" -eq 2 ] && grep -q 'neznámá volba „--verze“' "$tmp/chyba" || selhani "an unknown option is not refused"

mkdir "$tmp/home"
status=0
vystup=$(cd "$tmp" && env -u XDG_CONFIG_HOME HOME="$tmp/home" QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" \
  QT_QPA_GENERIC_PLUGINS=kalvionzkouska timeout 60 "$kalvion") || status=$?
echo "$vystup"
nb=$'\xc2\xa0' # between digit groups and before "Kč", as Czech money is written
ocekavano="složka programu: $(realpath "$tmp/usr/libexec/kalvion")
spouštěč: cz.kalvion.Kalvion
ikona 48 px: ano
úrok: 4${nb}415,90${nb}Kč
úrok s dluhem: 104${nb}415,90${nb}Kč"
[ "$status" -eq 0 ] || selhani "the program ended with status $status"
[ "$vystup" = "$ocekavano" ] || selhani "expected:
$ocekavano"
# The command for tables finds the installed program folder's rate files from bin/.
urok=$(printf 'castka;splatnost;zaplaceno\n100 000;15.3.2022;10.2.2024\n' |
  env -u DISPLAY HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/share" "$tmp/usr/bin/kalvion-urok" --zaokrouhleni NE) ||
  selhani "kalvion-urok ended with status $?"
[ "$(sed -n 2p <<<"$urok" | cut -d';' -f4-7)" = $'697;11,75;22437,67;122437,67' ] || selhani "kalvion-urok: $urok"

# The settings are the user's, under the executable's name, although the link is called kalvion.
[ -f "$tmp/home/.config/Kalvion/Kalvion.ini" ] || selhani "no settings in ~/.config/Kalvion/Kalvion.ini"
