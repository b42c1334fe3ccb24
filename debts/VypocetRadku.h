// The interest of one row of a table of debts, with the figures of the single
// calculation for the same inputs: days, the annual rate used, the interest after
// the rounding mode, the debt with the interest, and how the statutory rate was fixed.
#pragma once

#include "Currency.h"
#include "DruhySazby.h"
#include "Messages.h"
#include "RateFiles.h"
#include "Regional.h"
#include "VypocetDluhu.h"
#include "VyuctovaniDluhu.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion::davka {

// The kinds of the rate-kind box, by index: 0–5 and "Zákonný úrok z prodlení".
inline constexpr int pocetDruhu = static_cast<int>(std::size(druhySazby));
inline constexpr int druhZakonny = pozice::Zakonny;
std::string_view textDruhu(int index);

// The rate tables of the program folder.
struct PodkladySazeb {
    RepoTable repo;
    CnbTable cnb;
};

struct VolbyVypoctu {
    int druh = druhZakonny;         // for a row that names no kind
    std::string sazba;              // for a row of kinds 0–3 that gives no rate
    std::string zaokrouhleni = "NE"; // "NE", "halere" or "koruny", as the setting "Zaokrouhlit"
};

// The texts of one row as the table gives them.
struct ZadaniRadku {
    std::string_view castka, splatnost, zaplaceni, druh, sazba;
};

struct VysledekRadku {
    std::string chyba;          // empty when the row was computed
    long dny = 0;
    int druh = -1;              // the kind computed: the row's, or the one its due date demands
    std::optional<float> sazba; // the rate used in the kind's unit; none under the half-year rule
    double urok = 0;            // after the rounding mode
    Currency celkem;            // the debt with the interest
    std::string_view zaklad;    // how the statutory rate was fixed; its regulation (valid until the next row)
};

// Values by due date, each computed once: a flat table over the days of 1900–2199
// (a table's rows repeat their due dates), other days computed every time.
template <class T>
class PodleDne {
public:
    template <class F>
    const T& operator()(Date d, F&& spocti) {
        const long i = static_cast<long>(d.time_since_epoch().count()) - prvni;
        if (i < 0 || i >= pocet) return jiny_ = spocti();
        if (index_.empty()) index_.assign(pocet, -1);
        int& j = index_[static_cast<std::size_t>(i)];
        if (j < 0) {
            hodnoty_.push_back(spocti());
            j = static_cast<int>(hodnoty_.size() - 1);
        }
        return hodnoty_[static_cast<std::size_t>(j)];
    }

private:
    static constexpr long prvni = -25567; // 1.1.1900
    static constexpr long pocet = 109573; // to 31.12.2199
    std::vector<int> index_;
    std::vector<T> hodnoty_;
    T jiny_{};
};

// How a table of statements sets off its payments and to which day.
struct VolbyVyuctovani {
    Date keDni{};
    Zapocteni zapocteni = Zapocteni::NaJistinu;
    bool naklady = false;
};

class VypocetRadku {
public:
    // The tables must outlive the calculation.
    VypocetRadku(const PodkladySazeb& sazby, VolbyVypoctu volby);

    // Fills v; v.chyba says why a row has no result (without the row number).
    void spocti(const ZadaniRadku& z, VysledekRadku& v);

    // The statement of the row's debt on the day of vv with the payments given, or with
    // a paid date one payment of the whole amount on that day (none without it); out.duvod
    // says why a row has no statement.
    void vyuctuj(const ZadaniRadku& z, const std::vector<Uhrada>* uhrady, const VolbyVyuctovani& vv,
                 VyuctovaniDluhu& out);

private:
    // The row's amount, dates, kind and rate as one debt; false with the reason in chyba.
    // sPlatbou: the payment date is required.
    bool pripravZadani(const ZadaniRadku& z, bool sPlatbou, std::string& chyba, ZadaniDluhu& zadani,
                       Currency& castka);
    void vypocti(const ZadaniRadku& z, VysledekRadku& v);
    // Why the debt has no interest, as the row says it: true with the reason in chyba.
    bool odmitnuti(const VysledekDluhu& d, Date splatnost, Date zaplaceni, std::string& chyba) const;
    // The rates of a due date with the statutory kind's basis as the table states it.
    struct Splatnost {
        SazbySplatnosti sazby;
        std::string zaklad;
    };

    const PodkladySazeb& sazby_;
    VolbyVypoctu volby_;
    RegionalSettings rs_;
    // Rows of one table mostly repeat their rate.
    std::string posledniSazbaText_;
    std::optional<float> posledniSazba_;
    const Splatnost* splatnost_(Date splatnost, int pozadovany);
    PodleDne<Splatnost> splatnosti_;
    std::unordered_map<std::uint64_t, ObdobiProdleni> obdobi_; // by the due date and the payment date
    VysledekDluhu dluh_;
    ZadaniVyuctovani vyuctovani_; // the statement's input, its payments' room kept
    // The first message that refuses the row.
    class Zaznamy : public Hlaseni {
    public:
        void zprava(const std::string& text, Ikona ikona) override {
            if (ikona == Ikona::Kriticka && prvni.empty()) prvni = text;
        }
        std::string prvni;
    } hlaseni_;
};

} // namespace kalvion::davka
