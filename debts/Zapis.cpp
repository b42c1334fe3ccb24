/*
 * Turns records into CSV or JSON bytes in memory and hands them to the caller's stream once 65,536
 * bytes or more have gathered. For CSV, zaznam first lets prosty copy the fields as they stand and
 * check the copy; if that fails, the count of gathered bytes is unchanged and the quoting path
 * writes over the attempt. Both writers keep a reference to the stream, which must outlive them,
 * because their destructors still write the rest.
 */
#include "Zapis.h"

#include "Bajty.h"

#include <algorithm>
#include <cstring>

namespace kalvion::davka {

namespace {
constexpr std::size_t blok = 1 << 16;

void vypust(std::ostream& o, std::string& buf) {
    o.write(buf.data(), static_cast<std::streamsize>(buf.size()));
    buf.clear();
}
} // namespace

CsvZapis::CsvZapis(std::ostream& vystup, char oddelovac, bool bom) : vystup_(vystup), oddelovac_(oddelovac) {
    buf_.resize(2 * blok);
    if (bom) {
        std::memcpy(buf_.data(), "\xEF\xBB\xBF", 3);
        delka_ = 3;
    }
}

CsvZapis::~CsvZapis() { dokonci(); }

char* CsvZapis::misto(std::size_t n) {
    // Growing may move the buffer, so a pointer from an earlier call is void after this one;
    // callers ask once for the whole record.
    if (delka_ + n > buf_.size()) buf_.resize(std::max(2 * buf_.size(), delka_ + n));
    return buf_.data() + delka_;
}

void CsvZapis::zaznam(std::span<const std::string_view> a, std::span<const std::string_view> b) {
    if (!prosty(a, b)) {
        // The worst case: CR LF, a separator per field, and for a field two quotes plus its bytes
        // doubled. The single field a"b reserves 2 + 1 + 6 + 2 = 11 bytes and uses 8.
        std::size_t nejvic = 2 + a.size() + b.size();
        for (auto cast : {a, b})
            for (auto f : cast) nejvic += 2 * f.size() + 2;
        char* o = misto(nejvic);
        bool prvni = true;
        for (auto cast : {a, b})
            for (const std::string_view f : cast) {
                if (!prvni) *o++ = oddelovac_;
                prvni = false;
                const bool uvozovky = prvniZvlastni(f.data(), f.data() + f.size(), oddelovac_) < f.size();
                if (!uvozovky) {
                    if (!f.empty()) std::memcpy(o, f.data(), f.size());
                    o += f.size();
                    continue;
                }
                *o++ = '"';
                for (char c : f) {
                    if (c == '"') *o++ = '"';
                    *o++ = c;
                }
                *o++ = '"';
            }
        *o++ = '\r';
        *o++ = '\n';
        delka_ = static_cast<std::size_t>(o - buf_.data());
    }
    if (delka_ >= blok) vypust();
}

bool CsvZapis::prosty(std::span<const std::string_view> a, std::span<const std::string_view> b) {
    // The fields as they stand, then the record searched once: it needs no quotes when
    // its only separators are those written between the fields.
    const std::size_t poli = a.size() + b.size();
    std::size_t delka = poli + 1;
    for (auto cast : {a, b})
        for (auto f : cast) delka += f.size();
    // The search below steps by 16 and its last block may begin at the record's last byte, so the
    // extra room keeps that block inside the buffer.
    char* const z = misto(delka + 17);
    char* o = z;
    bool prvni = true;
    for (auto cast : {a, b})
        for (const std::string_view f : cast) {
            if (!prvni) *o++ = oddelovac_;
            prvni = false;
            if (!f.empty()) std::memcpy(o, f.data(), f.size());
            o += f.size();
        }
    std::size_t oddelovacu = 0;
    for (const char* p = z; p < o; p += 16) {
        const Masky16 m = masky16(p, oddelovac_);
        // Bytes past the record are leftovers: of 20 bytes the second block holds 4, and the mask
        // 0xF drops the other twelve.
        const std::uint32_t platne = o - p >= 16 ? 0xFFFFu : (1u << (o - p)) - 1;
        if ((m.uvozovka | m.lf | m.cr) & platne) return false;
        oddelovacu += static_cast<std::size_t>(pocetBitu16(m.oddelovac & platne));
    }
    // With ; as separator, the fields a;b and c give two separators where two fields allow one, so
    // the record needs quotes. A record without fields counts as one empty field.
    if (oddelovacu + 1 != std::max<std::size_t>(poli, 1)) return false;
    *o++ = '\r';
    *o++ = '\n';
    delka_ = static_cast<std::size_t>(o - buf_.data());
    return true;
}

void CsvZapis::vypust() {
    vystup_.write(buf_.data(), static_cast<std::streamsize>(delka_));
    delka_ = 0;
}

void CsvZapis::dokonci() {
    vypust();
    vystup_.flush();
}

void pridejJson(std::string& cil, std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    cil += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"') cil += "\\\"";
        else if (c == '\\') cil += "\\\\";
        else if (c == '\n') cil += "\\n";
        else if (c == '\r') cil += "\\r";
        else if (c == '\t') cil += "\\t";
        else if (c < 0x20) {
            cil += "\\u00";
            cil += hex[c >> 4];
            cil += hex[c & 15];
        } else cil += ch;
    }
    cil += '"';
}

JsonZapis::JsonZapis(std::ostream& vystup, std::vector<std::string> klice) : vystup_(vystup) {
    buf_.reserve(2 * blok);
    for (const auto& k : klice) {
        std::string j;
        pridejJson(j, k);
        klice_.push_back(j + ": ");
    }
    buf_ += "[";
}

JsonZapis::~JsonZapis() { dokonci(); }

void JsonZapis::objekt(const std::vector<std::string_view>& hodnoty) {
    buf_ += prvni_ ? "\n  {" : ",\n  {";
    prvni_ = false;
    // The keys decide the length: a missing value becomes an empty string and surplus values are
    // left out.
    for (std::size_t i = 0; i < klice_.size(); ++i) {
        if (i > 0) buf_ += ", ";
        buf_ += klice_[i];
        pridejJson(buf_, i < hodnoty.size() ? hodnoty[i] : std::string_view());
    }
    buf_ += '}';
    if (buf_.size() >= blok) vypust(vystup_, buf_);
}

void JsonZapis::dokonci() {
    // The destructor calls this again after an explicit call; without the flag the array would be
    // closed twice.
    if (hotovo_) return;
    hotovo_ = true;
    buf_ += prvni_ ? "]\n" : "\n]\n";
    vypust(vystup_, buf_);
    vystup_.flush();
}

} // namespace kalvion::davka
