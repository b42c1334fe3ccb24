#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (seconds, default 60). Fails on any crash, leak or sanitizer report.
#   scripts/fuzz.sh [--werror] [seconds]   --werror: a compiler warning fails the build, as in CI
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
werror=OFF
if [ "${1:-}" = "--werror" ]; then werror=ON; shift; fi
seconds=${1:-60}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DKALVION_FUZZ=ON -DKALVION_SANITIZE=ON -DKALVION_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVION_WERROR="$werror" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_repo fuzz_cnb fuzz_numeric fuzz_historie fuzz_ucet fuzz_csv fuzz_hromadny fuzz_volby fuzz_nastaveni fuzz_dokument

mkdir -p build-fuzz/corpus/{repo,cnb,numeric,historie,ucet,csv,hromadny,volby,nastaveni,dokument}
cp data/repo.dat build-fuzz/corpus/repo/
cp data/cnb.dat build-fuzz/corpus/cnb/
printf '1 500,75' > build-fuzz/corpus/numeric/castka
printf '922 337 203 685 477,58' > build-fuzz/corpus/numeric/maximum
printf '1,5E-3' > build-fuzz/corpus/numeric/exponent
printf '\xEF\xBB\xBFPLATNA_OD|CNB_REPO_SAZBA_V_%%\r\n19951208|11,30\r\n20050429|1,75\r\n20250509|3,50' \
  > build-fuzz/corpus/historie/repo
printf 'PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%%\n19930101|9,50\n19930610|8,00\n20260619|2,75\n' \
  > build-fuzz/corpus/historie/diskont
printf '19-2000145399/0800' > build-fuzz/corpus/ucet/cesky
printf 'CZ65 0800 0000 1920 0014 5399' > build-fuzz/corpus/ucet/iban
printf 'FA*2026/1' > build-fuzz/corpus/ucet/faktura
printf 'castka;splatnost;zaplaceno;druh;sazba;oznaceni\r\n"1 234,56";15.3.2022;10.2.2024;6;;"FV ""1"""\r\n100;2005-05-10;2006-01-15;5;;\r\n' \
  > build-fuzz/corpus/csv/strednik
printf '\xEF\xBB\xBFcastka,splatnost,zaplaceno,druh,sazba\n1000.5,1.3.2005,31.3.2005,1,"8,5"\n' > build-fuzz/corpus/csv/carka
printf 'castka\tsplatnost\tzaplaceno\toznaceni\n100\t22.12.1998\t21.1.1999\t\xC8\xED\x9Eek\n' > build-fuzz/corpus/csv/tab
printf '{"format":"kalvion-vypocet","verze":1,"vypocet":"jednotlivy","ulozeno":"2026-03-15T09:30:05","zadani":{"splatnost":"2022-03-15","zaplaceni":"2024-02-10","castka":"100000.5","druhSazby":-1,"textDruhu":"x","sazba":"8.5"},"faktura":{"cislo":"PF-1","nahrada":true},"vysledek":{"urok":"1.00"}}' \
  > build-fuzz/corpus/dokument/jednotlivy
printf '{"format":"kalvion-vypocet","verze":1,"vypocet":"postupny","soubor":"/tmp/a.kalvion","zadani":{"castka":"10000","splatnost":"2005-03-01","druhSazby":1,"sazba":"8.5","uhrady":[{"castka":"4000","datum":"2005-03-31"}],"rozepsanaUhrada":{"castka":"","datum":"2005-04-30"}}}' \
  > build-fuzz/corpus/dokument/postupny
printf '{"format":"kalvion-vypocet","verze":1,"vypocet":"hromadny","zadani":{"radky":[{"cislo":"FV-1","castka":"100 000","splatnost":"15.3.2022","zaplaceno":"","druh":"6","sazba":""}]}}' \
  > build-fuzz/corpus/dokument/hromadny
printf '\xEF\xBB\xBFoznaceni;castka;splatnost;zaplaceno;druh;sazba\r\nFV-1;100000,00;15.3.2022;10.2.2024;Zákonný úrok z prodlení;\r\nFV-2;1000;1.3.2005;;1;8,5\r\n' \
  > build-fuzz/corpus/hromadny/tabulka
printf '\xEF\xBB\xBFoznaceni;castka;splatnost;zaplaceno;druh;uhrady\r\nFV-1;200000;31.7.2025;;6;"15.9.2025: 50000,00; 30.11.2025: 100000,00"\r\nFV-2;1000;1.3.2005;;1;"1.4.2005: 5; x"\r\n' \
  > build-fuzz/corpus/hromadny/uhrady
printf '{"format":"kalvion-vypocet","verze":1,"vypocet":"hromadny","zadani":{"radky":[{"cislo":"FV-1","castka":"200000","splatnost":"31.7.2025","zaplaceno":"","druh":"6","sazba":"","uhrady":[{"castka":"50000","datum":"15.9.2025"}]}],"zapocteni":"1932","naklady":true,"keDni":"2026-01-31"}}' \
  > build-fuzz/corpus/dokument/hromadny-uhrady
printf -- '--druh\0001\000--sazba=8,5\000--format\000json\000tabulka.csv' > build-fuzz/corpus/volby/volby
printf -- '--sazba\0001e39' > build-fuzz/corpus/volby/mimo
printf '[Settings]\nHotovo=1\nNazev=\xC8esk\xE1 firma\nZaokrouhlit=halere\n' > build-fuzz/corpus/nastaveni/cp1250
printf '[Settings]\nObec=Brno\nNazev="a\\"b"\n' > build-fuzz/corpus/nastaveni/utf8

cile=(repo cnb numeric historie ucet csv hromadny volby nastaveni dokument)
pids=()
for t in "${cile[@]}"; do
  ./build-fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    build-fuzz/corpus/$t > build-fuzz/fuzz_$t.log 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t=("${cile[@]}")
  if wait "${pids[$i]}"; then
    echo "fuzz_${t[$i]}: $(grep -E 'stat::number_of_executed_units' build-fuzz/fuzz_${t[$i]}.log | awk '{print $2}') executions, no crash"
  else
    echo "fuzz_${t[$i]} FAILED:"; tail -40 build-fuzz/fuzz_${t[$i]}.log; status=1
  fi
done
exit $status
