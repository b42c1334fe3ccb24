#!/usr/bin/env bash
# Builds the Debian package from build/ (cpack -G DEB) and checks it: the files a user needs are in
# it, it holds exactly what `cmake --install` puts under /usr, lintian finds no error, and the
# launcher and the AppStream metadata pass their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
rm -f build/kalvion_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/kalvion_*.deb)
echo "$deb"

obsah=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||')
for f in /usr/bin/kalvion /usr/bin/kalvion-urok /usr/libexec/kalvion/{Kalvion,repo.dat,cnb.dat,HISTORY.TXT,KALVION.qch,KALVION.qhc} \
         /usr/libexec/kalvion/icons/{kalvion,logo,jednotlivy,postupny,tisk,faktura,nastaveni,konec}.svg \
         /usr/share/applications/cz.kalvion.Kalvion.desktop /usr/share/metainfo/cz.kalvion.Kalvion.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/cz.kalvion.Kalvion.svg \
         /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/cz.kalvion.Kalvion.png \
         /usr/share/man/man1/{kalvion,kalvion-urok}.1.gz /usr/share/doc/kalvion/{copyright,changelog.gz}; do
  grep -qx "$f" <<<"$obsah" || { echo "FAILED: $f is not in the package"; exit 1; }
done

# Whatever any part of the build installs goes into the package, and nothing else.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR="$tmp" cmake --install build --prefix /usr >/dev/null
instalovano=$(cd "$tmp" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\.||' | sort)
if ! diff <(echo "$instalovano") <(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sed 's|^\.||' | sort); then
  echo "FAILED: the package and the installation differ"; exit 1
fi

lintian --fail-on error "$deb"
desktop-file-validate "$tmp/usr/share/applications/cz.kalvion.Kalvion.desktop"
appstreamcli validate --no-net "$tmp/usr/share/metainfo/cz.kalvion.Kalvion.metainfo.xml"
echo "package checks passed"
