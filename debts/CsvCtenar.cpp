/*
 * Each call of dalsi() first lets rychle() split a whole plain line straight from the buffer, and
 * falls back to a state machine that takes quotes, a lone CR and records running past the bytes
 * read so far. Both paths share buf_, where [pozice_, konec_) are the bytes read but not taken;
 * doplnit() refills it and may move or reallocate it, so positions are kept as offsets across a
 * refill. The separator is settled before the first record. Fields are split as raw bytes, and
 * dekoduj() turns them into UTF-8 only when the record holds a byte above 127.
 */
#include "CsvCtenar.h"

#include "Bajty.h"

#include <iconv.h>

#include <cstring>

namespace kalvion::davka {

namespace {
constexpr std::size_t blok = 1 << 16;
// Bytes after the input's end that the sixteen-byte search may read, never filled.
constexpr std::size_t rezerva = 32;
} // namespace

// One full block fits from the start; the buffer grows only when bytes kept from an unfinished
// record leave less than a block free.
CsvCtenar::CsvCtenar(std::istream& vstup) : vstup_(vstup), buf_(blok + rezerva) {}

// Keeps the bytes not taken yet and reads more after them; false when nothing more came.
bool CsvCtenar::doplnit() {
    if (eof_) return false;
    // The kept bytes move to the front and precteno_ grows by what pozice_ loses, so precteno()
    // gives the same sum before and after. Pointers into buf_ taken before this call no longer
    // hold.
    if (pozice_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pozice_, konec_ - pozice_);
        precteno_ += pozice_;
        konec_ -= pozice_;
        pozice_ = 0;
    }
    if (konec_ + blok + rezerva > buf_.size()) buf_.resize(konec_ + blok + rezerva);
    // The read stops short of the reserve, so konec_ + rezerva never passes the buffer's end.
    vstup_.read(buf_.data() + konec_, static_cast<std::streamsize>(buf_.size() - rezerva - konec_));
    const auto n = static_cast<std::size_t>(vstup_.gcount());
    if (n == 0) {
        eof_ = true;
        return false;
    }
    konec_ += n;
    return true;
}

void CsvCtenar::urciOddelovac() {
    // The BOM test needs three bytes; a shorter input ends the loop through doplnit() and is taken
    // to have no BOM.
    while (konec_ - pozice_ < 3 && doplnit()) {
    }
    if (konec_ - pozice_ >= 3 && std::memcmp(buf_.data() + pozice_, "\xEF\xBB\xBF", 3) == 0) {
        bom_ = true;
        pozice_ += 3;
    }
    // The header line names the columns: the separator is the candidate it holds most
    // often outside quotes; a tie goes to the semicolon of Czech exports, then TAB.
    std::size_t strednik = 0, tab = 0, carka = 0;
    // A doubled quote flips this twice and so changes nothing.
    bool uvnitr = false;
    for (std::size_t i = pozice_;; ++i) {
        if (i == konec_) {
            if (i - pozice_ > maxZaznam) throw CsvChyba("Záhlaví je delší než 1 MiB");
            // doplnit() moves the unread bytes to the front, so the place is kept as a distance
            // from pozice_. Nothing is taken here: the header is read again as the first record.
            const std::size_t od = i - pozice_;
            if (!doplnit()) break;
            i = pozice_ + od;
        }
        const char c = buf_[i];
        if (c == '"') uvnitr = !uvnitr;
        else if (uvnitr) continue;
        else if (c == '\n' || c == '\r') break;
        else if (c == ';') ++strednik;
        else if (c == '\t') ++tab;
        else if (c == ',') ++carka;
    }
    // Strict comparisons settle the ties: "a;b,c" has one of each and stays with the semicolon,
    // "a;b,c,d" has two commas to one and takes the comma.
    oddelovac_ = ';';
    if (tab > strednik) oddelovac_ = '\t';
    if (carka > strednik && carka > tab) oddelovac_ = ',';
}

bool CsvCtenar::dalsi(std::vector<std::string>& pole) {
    if (zacatek_) {
        zacatek_ = false;
        urciOddelovac();
    }
    if (pozice_ == konec_ && !doplnit()) return false;
    ++cislo_;
    neukoncene_ = false;
    if (rychle(pole)) return true;

    // rychle() may have filled some fields before it gave up, so the count starts again at zero
    // and nove() clears each string before use, keeping its capacity.
    std::size_t n = 0;
    auto nove = [&]() -> std::string* {
        if (n == pole.size()) pole.emplace_back();
        std::string* s = &pole[n++];
        s->clear();
        return s;
    };
    std::string* p = nove();
    enum { Zacatek, Prosty, Uvozeny, Uvozovka } stav = Zacatek;
    std::size_t delka = 0;
    const char sep = oddelovac_;
    for (;;) {
        // Input that ends without a line end still gives its last record. Only the state Uvozeny
        // means open quotes; after a closing quote the state is Uvozovka.
        if (pozice_ == konec_ && !doplnit()) {
            neukoncene_ = stav == Uvozeny;
            break;
        }
        const char* z = buf_.data() + pozice_;
        const char* k = buf_.data() + konec_;
        // Whole runs of ordinary bytes at once: up to a quote inside quotes, else up to
        // a separator, a line end or a quote.
        const char* e = z;
        if (stav == Uvozeny) {
            const void* q = std::memchr(z, '"', static_cast<std::size_t>(k - z));
            e = q ? static_cast<const char*>(q) : k;
        } else {
            e = z + prvniZvlastni(z, k, sep);
        }
        if (e > z) {
            delka += static_cast<std::size_t>(e - z);
            if (delka > maxZaznam) throw CsvChyba("Záznam " + std::to_string(cislo_) + " je delší než 1 MiB");
            p->append(z, e);
            pozice_ += static_cast<std::size_t>(e - z);
            // Text after a closing quote is kept as it stands.
            if (stav != Uvozeny) stav = Prosty;
            continue;
        }
        // Here the byte at pozice_ is a quote, a separator or a line end, as a run of anything
        // else was taken above.
        if (++delka > maxZaznam) throw CsvChyba("Záznam " + std::to_string(cislo_) + " je delší než 1 MiB");
        const char c = buf_[pozice_++];
        if (c == '"') {
            // A quote inside quotes may close the field or be the first of a pair; the next byte
            // decides. In "a""b" the second quote gives Uvozovka, the third adds one quote and
            // returns to Uvozeny, and the field reads a"b.
            if (stav == Uvozeny) stav = Uvozovka;
            else if (stav == Uvozovka) {
                p->push_back('"');
                stav = Uvozeny;
            } else if (stav == Zacatek) stav = Uvozeny;
            else p->push_back('"'); // a quote inside an unquoted field is kept
        } else if (c == sep) {
            p = nove();
            stav = Zacatek;
        } else if (c == '\n') {
            break;
        } else { // CR, alone or before LF
            // When CR is the last byte read, more must be fetched to see whether LF follows; left
            // behind, that LF would come back as an empty record.
            if ((pozice_ < konec_ || doplnit()) && buf_[pozice_] == '\n') ++pozice_;
            break;
        }
    }
    unsigned char vysoke = 0;
    neplatny_ = false;
    for (std::size_t i = 0; i < n; ++i)
        for (char c : pole[i]) {
            vysoke |= static_cast<unsigned char>(c);
            neplatny_ = neplatny_ || davka::neplatnyZnak(static_cast<unsigned char>(c));
        }
    // Drops the fields left over from a longer record before, which the caller's vector still
    // holds.
    pole.resize(n);
    if (vysoke & 0x80) dekoduj(pole, n);
    return true;
}

bool CsvCtenar::rychle(std::vector<std::string>& pole) {
    const char* const z = buf_.data() + pozice_;
    const char* const k = buf_.data() + konec_;
    std::size_t n = 0;
    const char* odPole = z;
    const auto pridej = [&](const char* konecPole) {
        if (n == pole.size()) pole.emplace_back();
        pole[n++].assign(odPole, konecPole);
    };
    std::uint32_t vysoke = 0, ridici = 0;
    for (const char* p = z; p < k; p += 16) {
        const Masky16 m = masky16(p, oddelovac_);
        // Bytes past konec_ are leftovers and must not count: with 5 bytes left the mask is 0x1F.
        const std::uint32_t platne = k - p >= 16 ? 0xFFFFu : (1u << (k - p)) - 1;
        const std::uint32_t lf = m.lf & platne;
        // The bytes of the record in these sixteen: those before its line end.
        const std::uint32_t radek = lf ? (lf & (0u - lf)) - 1 : platne;
        // pozice_ has not moved yet, so the full reading can start the same record from its first
        // byte.
        if ((m.uvozovka | m.crBezLf) & radek) return false;
        vysoke |= m.vysoke & radek;
        ridici |= m.ridici & radek;
        // Each turn clears the lowest set bit, so separators come in order. odPole outlives the
        // block, which lets a field span several.
        for (std::uint32_t s = m.oddelovac & radek; s; s &= s - 1) {
            const char* e = p + __builtin_ctz(s);
            pridej(e);
            odPole = e + 1;
        }
        if (!lf) continue;
        const char* e = p + __builtin_ctz(lf);
        // The full reading meets the same length and throws the error with the record's number.
        if (static_cast<std::size_t>(e - z) > maxZaznam) return false;
        // CR LF ends the line as LF does.
        pridej(e > odPole && e[-1] == '\r' ? e - 1 : e);
        pozice_ += static_cast<std::size_t>(e + 1 - z);
        pole.resize(n);
        neplatny_ = ridici != 0;
        if (vysoke) dekoduj(pole, n);
        return true;
    }
    // No line end in what has been read: the full reading takes more.
    return false;
}

// The whole record is converted when one of its fields is not UTF-8. Once kodovani_ is Cp1250 the
// test is skipped, so bytes that happen to form valid UTF-8 are still read as cp1250.
void CsvCtenar::dekoduj(std::vector<std::string>& pole, std::size_t n) {
    bool utf8 = kodovani_ != Kodovani::Cp1250;
    for (std::size_t i = 0; utf8 && i < n; ++i) utf8 = jeUtf8(pole[i]);
    if (kodovani_ == Kodovani::Ascii) kodovani_ = utf8 ? Kodovani::Utf8 : Kodovani::Cp1250;
    if (utf8) return;
    for (std::size_t i = 0; i < n; ++i) pole[i] = zCp1250(pole[i]);
}

bool jeUtf8(std::string_view t) {
    const auto* s = reinterpret_cast<const unsigned char*>(t.data());
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t k;
        // These bounds apply to the second byte alone, where overlong forms, surrogates and values
        // above U+10FFFF show; later bytes take the full range 0x80 to 0xBF.
        unsigned char dolni = 0x80, horni = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) k = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            k = 2;
            if (c == 0xE0) dolni = 0xA0;
            if (c == 0xED) horni = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            k = 3;
            if (c == 0xF0) dolni = 0x90;
            if (c == 0xF4) horni = 0x8F;
        } else return false;
        // A sequence cut off by the end of the text is malformed; this also keeps the reads below
        // inside it.
        if (n - i <= k) return false;
        if (s[i + 1] < dolni || s[i + 1] > horni) return false;
        for (std::size_t j = 2; j <= k; ++j)
            if (s[i + j] < 0x80 || s[i + j] > 0xBF) return false;
        i += k + 1;
    }
    return true;
}

std::string zCp1250(std::string_view t) {
    // glibc's converter, one per thread (its state is its own).
    struct Prevodnik {
        iconv_t cd = iconv_open("UTF-8", "CP1250");
        ~Prevodnik() {
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        }
    };
    thread_local Prevodnik prevodnik;
    const iconv_t cd = prevodnik.cd;
    std::string out;
    // With no converter to be had, ASCII is kept and each other byte becomes U+FFFD.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        for (unsigned char c : t) out += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\xEF\xBF\xBD";
        return out;
    }
    // A cp1250 byte takes at most three bytes in UTF-8, as does U+FFFD, so the space cannot run
    // out and a failure below is about the input byte.
    out.resize(t.size() * 3 + 4);
    char* vstup = const_cast<char*>(t.data());
    std::size_t zbyva = t.size();
    char* cil = out.data();
    std::size_t misto = out.size();
    // The descriptor is reused for every call on the thread, so it is first put back to its
    // initial state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (zbyva > 0) {
        // On failure iconv has already moved the pointers and counts past what it converted,
        // leaving vstup at the byte it refused.
        if (iconv(cd, &vstup, &zbyva, &cil, &misto) != static_cast<std::size_t>(-1)) break;
        // a byte cp1250 leaves undefined
        ++vstup;
        --zbyva;
        std::memcpy(cil, "\xEF\xBF\xBD", 3);
        cil += 3;
        misto -= 3;
    }
    out.resize(out.size() - misto);
    return out;
}

} // namespace kalvion::davka
