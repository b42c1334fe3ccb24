#!/usr/bin/env bash
# The whole command on generated tables: rows per second (user CPU time of one
# process, one core) and the largest resident memory, for 100 000 and 1 000 000 rows.
#   bench/urok_proces.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
urok="$build/kalvion-urok"
[ -x "$urok" ] || { echo "build $urok first" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# gen ROWS KIND LONG: due dates spread over the rule's years, amounts with groups and haléře;
# LONG=1 gives ten-year delays, else 1 to 14 days.
gen() {
  awk -v n="$1" -v druh="$2" -v dlouhe="$3" -v od="$4" -v roku="$5" -v mesicOd="$6" 'BEGIN {
    srand(15); print "oznaceni;castka;splatnost;zaplaceno;druh;sazba"
    for (i = 0; i < n; i++) {
      d = 1 + int(rand() * 14); m = mesicOd + int(rand() * (13 - mesicOd)); y = od + int(rand() * roku)
      if (dlouhe) { zd = d; zm = m; zy = y + 10 } else { zd = d + 1 + int(rand() * 14); zm = m; zy = y }
      printf "FV-%d;%d %03d,%02d;%d.%d.%d;%d.%d.%d;%s;8,5\n", i, 1 + int(rand() * 9999), int(rand() * 1000),
        int(rand() * 100), d, m, y, zd, zm, zy, druh
    }
  }'
}

run() { # name rows kind long from years firstMonth [options]
  local f="$tmp/$1-$2.csv"
  gen "$2" "$3" "$4" "$5" "$6" "$7" > "$f"
  /usr/bin/time -f "%U %M" -o "$tmp/time" "$urok" --zaokrouhleni NE ${8:-} "$f" > "$tmp/out" || [ $? -eq 1 ]
  if grep -q 'Řádek' "$tmp/out"; then echo "$1: rows failed" >&2; grep -m3 'Řádek' "$tmp/out" >&2; exit 1; fi
  read -r cpu rss < "$tmp/time"
  awk -v name="$1" -v n="$2" -v cpu="$cpu" -v rss="$rss" 'BEGIN {
    printf "%-34s %8d rows  %6.2f s  %9.0f rows/s  %6d KB resident\n", name, n, cpu, (cpu > 0 ? n / cpu : 0), rss }'
}

for n in 100000 1000000; do
  run "% denně (kind 0)" $n 0 0 2014 9 1
  run "% ročně (kind 1)" $n 1 0 2014 9 1
  run "discount rate (kind 4)" $n 4 0 2004 1 7
  run "statutory, fixed (kind 6)" $n 6 0 2014 9 1
  run "repo half-years, 10 years (kind 5)" $n 5 1 2006 4 1
  run "statutory 2005-2010, 10 years" $n 6 1 2006 4 1
  run "statement, one payment each" $n 6 0 2014 9 1 "--ke-dni 31.12.2026 --zapocteni 1932 --naklady"
done
