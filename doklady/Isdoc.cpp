/*
 * Writes a Doklad out as ISDOC XML through libxml2's text writer. The isdoc function walks the
 * invoice once, and the helpers that take the Zapis append at the writer's current position, so
 * the order of the calls is the order of the elements in the output. The other helpers only build
 * strings: amounts, dates, descriptions, the parts of the account. The total comes from the Doklad
 * and is not summed from the lines here. The UUID is the caller's to supply, so building the XML
 * draws no random numbers.
 */
#include "Isdoc.h"

#include "DruhySazby.h"
#include "RuntimeError.h"
#include "ProstyText.h"
#include "SazbaRocne.h"
#include "TextForms.h"
#include "Ucet.h"

#include <libxml/xmlwriter.h>

#include <concepts>
#include <cstdio>
#include <memory>
#include <random>

using namespace kalvion;

namespace doklad {

namespace {

constexpr const char* jmennyProstor = "http://isdoc.cz/namespace/2013";

// libxml2's writer: it escapes the text and the attributes and keeps the UTF-8 as it is.
class Zapis {
public:
    // A failed buffer or writer leaves w_ null, and the first check throws before libxml2 is
    // handed it. Both members are already constructed by then, so their deleters run on the throw.
    Zapis() : buffer_(xmlBufferCreate(), xmlBufferFree) {
        if (buffer_) w_.reset(xmlNewTextWriterMemory(buffer_.get(), 0));
        over(w_ ? 0 : -1);
        over(xmlTextWriterSetIndent(w_.get(), 1));
        over(xmlTextWriterSetIndentString(w_.get(), BAD_CAST "  "));
        over(xmlTextWriterStartDocument(w_.get(), nullptr, "UTF-8", nullptr));
    }
    void zacni(const char* prvek) { over(xmlTextWriterStartElement(w_.get(), BAD_CAST prvek)); }
    // Works only between zacni and the element's first content, while the start tag is still open;
    // later libxml2 returns an error and this throws.
    void atribut(const char* jmeno, const std::string& hodnota) {
        over(xmlTextWriterWriteAttribute(w_.get(), BAD_CAST jmeno, BAD_CAST hodnota.c_str()));
    }
    void konec() { over(xmlTextWriterEndElement(w_.get())); }
    // Writes the text with its line breaks, which prvek would flatten; the invoice's note depends
    // on that.
    void obsah(const std::string& text) { over(xmlTextWriterWriteString(w_.get(), BAD_CAST text.c_str())); }
    // An element with its text; typed text as it stands on the printout, one plain line.
    void prvek(const char* jmeno, std::string_view text) {
        over(xmlTextWriterWriteElement(w_.get(), BAD_CAST jmeno, BAD_CAST prostyText(bezMezerOkolo(text)).c_str()));
    }
    // The constraint sends a lambda here and a string to the overload above, so nested lambdas
    // mirror the nested elements. A throw from obsah leaves the element open, and the whole Zapis
    // is then abandoned.
    template <std::invocable Obsah>
    void prvek(const char* jmeno, Obsah&& obsah) {
        zacni(jmeno);
        obsah();
        konec();
    }
    // Call it once and last: w_ is null afterwards. Reading the buffer before the reset could miss
    // what the writer still holds.
    std::string text() {
        over(xmlTextWriterEndDocument(w_.get()));
        w_.reset(); // flushes into the buffer
        return {reinterpret_cast<const char*>(xmlBufferContent(buffer_.get())),
                static_cast<std::size_t>(xmlBufferLength(buffer_.get()))};
    }

private:
    // libxml2's writer calls return a negative number on failure and otherwise a count of bytes,
    // so zero is a success too.
    static void over(int vysledek) {
        if (vysledek < 0) throw RuntimeError::of(chyba::NedostatekPameti);
    }
    struct Zavri {
        void operator()(xmlTextWriterPtr w) const { xmlFreeTextWriter(w); }
    };
    // Declared before w_ so that it is destroyed after it: freeing the writer flushes into this
    // buffer, which must still exist.
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer_;
    std::unique_ptr<xmlTextWriter, Zavri> w_;
};

// An amount to the haléř as the printout rounds it, with a decimal point.
std::string castka(double x) {
    std::string s;
    textHaleru(s, x, '.');
    return s;
}

// The XML date form, whatever the regional settings: 5 March 2026 gives 2026-03-05.
std::string datum(Date d) {
    char s[16];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d", rok(d), mesic(d), den(d));
    return s;
}

// Serves both the supplier and the customer. Blank fields still give empty elements, except the
// tax number and the register line, whose whole blocks are left out.
void strana(Zapis& z, const Strana& s, const std::string& rejstrik) {
    z.prvek("Party", [&] {
        z.prvek("PartyIdentification", [&] { z.prvek("ID", s.ico); });
        z.prvek("PartyName", [&] { z.prvek("Name", s.nazev); });
        z.prvek("PostalAddress", [&] {
            // The street is typed with its number in one field: the number is its last word
            // when that begins with a digit ("Dlouhá 5", "Na Příkopě 12/3").
            const std::string ulice(bezMezerOkolo(prostyText(s.ulice)));
            // Trimmed first, so a trailing space cannot pass for the one before the number. "Na
            // Příkopě 12/3" splits into "Na Příkopě" and "12/3"; "Dlouhá 5 a" ends in a letter and
            // stays whole as the street, with an empty number.
            const auto mezera = ulice.find_last_of(' ');
            const bool cislo = mezera != std::string::npos && mezera + 1 < ulice.size() &&
                               ulice[mezera + 1] >= '0' && ulice[mezera + 1] <= '9';
            z.prvek("StreetName", cislo ? ulice.substr(0, mezera) : ulice);
            z.prvek("BuildingNumber", cislo ? ulice.substr(mezera + 1) : std::string());
            z.prvek("CityName", s.obec);
            z.prvek("PostalZone", s.psc);
            z.prvek("Country", [&] {
                z.prvek("IdentificationCode", "CZ");
                z.prvek("Name", "Česká republika");
            });
        });
        if (!bezMezerOkolo(s.dic).empty())
            z.prvek("PartyTaxScheme", [&] {
                z.prvek("CompanyID", s.dic);
                z.prvek("TaxScheme", "VAT");
            });
        if (!bezMezerOkolo(rejstrik).empty()) z.prvek("RegisterIdentification", [&] { z.prvek("Preformatted", rejstrik); });
    });
}

// The rate of an item in words, as the printout names it.
std::string textSazby(const Sazba& s, const RegionalSettings& rs) {
    // Under the half-year rule there is no single rate and sazba is 0, so both branches that print
    // a number are skipped and the kind's name is given instead.
    if (s.druh == pozice::Zakonny && !s.poObdobich)
        return "sazba " + textSazbyRocne(s.druh, s.sazba, rs) + " % ročně" + (s.zaklad().empty() ? "" : ", " + s.zaklad());
    if (s.druh >= pozice::ProcentDenne && s.druh <= pozice::PromileRocne && !s.poObdobich)
        return "sazba " + textSazbyRocne(s.druh, s.sazba, rs) + " % ročně";
    // The range check keeps the index within druhySazby; -1, no kind, falls through to the empty
    // text and popisPolozky then leaves the rate out.
    if (s.druh >= 0 && s.druh < static_cast<int>(std::size(druhySazby)))
        return std::string(druhySazby[s.druh]) + (s.zaklad().empty() ? "" : ", " + s.zaklad());
    return {};
}

// What the item's interest is counted of: the receivable, its due date, its payment and the rate.
std::string popisPolozky(const Polozka& x, Date keDni, const RegionalSettings& rs) {
    // An open receivable has no final count of days, so it names the day the interest is counted
    // to. Where payments covered some interest, x.urok is only the open part and the total is put
    // together again: 300 paid and 200 open are told as 500, of it 300 paid.
    std::string t = "Částka " + formatCurrency(x.castka, rs) + ", splatná " + textDatum(x.splatnost, rs) +
                    (x.zaplaceno ? ", uhrazena " + textDatum(*x.zaplaceno, rs) + ", dnů prodlení " + std::to_string(x.dny)
                                 : ", úrok vyčíslen ke dni " + textDatum(keDni, rs) + ", dále běží až do zaplacení");
    if (const std::string s = textSazby(x.sazba, rs); !s.empty()) t += ", " + s;
    // The interest the payments paid, as the printout tells it under the item.
    if (!x.urokUhrazen.isZero())
        t += ", úrok celkem " + formatCurrency(x.urokUhrazen + Currency::fromDouble(x.urok), rs) + ", z toho uhrazeno " +
             formatCurrency(x.urokUhrazen, rs);
    return t;
}

// The account as the payment's details name it: the number with its prefix and the bank
// code of a Czech account (also of a CZ IBAN), nothing of the kind for a foreign IBAN.
struct CastiUctu {
    std::string cislo, banka;
};
// The typed form decides first: a slash separates the number from the bank code. Without a slash
// and without an IBAN the whole text goes out as the number, with no bank code.
CastiUctu castiUctu(const Doklad& d) {
    if (!d.uvedenUcet()) return {};
    const std::string ucet(bezMezerOkolo(prostyText(d.ucet)));
    if (const auto lomitko = ucet.rfind('/'); lomitko != std::string::npos)
        return {std::string(bezMezerOkolo(ucet.substr(0, lomitko))), std::string(bezMezerOkolo(ucet.substr(lomitko + 1)))};
    if (!d.iban) return {ucet, {}};
    const std::string& iban = *d.iban;
    // A foreign IBAN leaves both parts empty; isdoc still writes it in the IBAN element.
    if (iban.size() != 24 || !iban.starts_with("CZ")) return {};
    // All zeros give an empty text; the check is needed because substr at npos would throw.
    const auto bezNul = [](std::string_view t) {
        const auto i = t.find_first_not_of('0');
        return std::string(i == std::string_view::npos ? std::string_view() : t.substr(i));
    };
    // A CZ IBAN holds the country and check digits in its first 4 characters, then 4 of bank code,
    // 6 of prefix and 10 of number. Prefix 000019 and number 0000123457 give "19-123457"; a prefix
    // of zeros drops out together with its dash.
    const std::string predcisli = bezNul(std::string_view(iban).substr(8, 6));
    return {(predcisli.empty() ? "" : predcisli + "-") + bezNul(std::string_view(iban).substr(14)), iban.substr(4, 4)};
}

// An invoice line outside VAT: one piece at its amount, the tax nil.
void radek(Zapis& z, int id, double kolik, const std::string& popis, const std::string& poznamka) {
    // One text serves the unit price and the line's amounts with and without tax: with a quantity
    // of one and no tax they must be equal.
    const std::string c = castka(kolik);
    z.prvek("InvoiceLine", [&] {
        z.prvek("ID", std::to_string(id));
        // Opened by hand because prvek has no way to add an attribute.
        z.zacni("InvoicedQuantity");
        z.atribut("unitCode", "ks");
        z.obsah("1");
        z.konec();
        z.prvek("LineExtensionAmount", c);
        z.prvek("LineExtensionAmountTaxInclusive", c);
        z.prvek("LineExtensionTaxAmount", "0.00");
        z.prvek("UnitPrice", c);
        z.prvek("UnitPriceTaxInclusive", c);
        z.prvek("ClassifiedTaxCategory", [&] {
            z.prvek("Percent", "0");
            z.prvek("VATCalculationMethod", "0");
            z.prvek("VATApplicable", "false");
        });
        if (!poznamka.empty()) z.prvek("Note", poznamka);
        z.prvek("Item", [&] { z.prvek("Description", popis); });
    });
}

} // namespace

std::string novyUuid() {
    std::random_device nahoda;
    unsigned char b[16];
    // One draw for each byte, of which the low eight bits are kept.
    for (unsigned char& x : b) x = static_cast<unsigned char>(nahoda());
    // The masks overwrite only the fixed bits and leave the rest random: here 0xA7 becomes 0x47,
    // and in the next step 0xF1 becomes 0xB1.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80); // the RFC 4122 variant
    // 32 hexadecimal digits, 4 dashes and the closing zero.
    char s[37];
    std::snprintf(s, sizeof s, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2],
                  b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return s;
}

std::string isdoc(const Doklad& d, std::string_view uuid, const RegionalSettings& rs) {
    Zapis z;
    // Formatted once, so that the tax summary, the totals and the payment carry the same text.
    const std::string celkem = castka(d.celkem);
    // Stays open until the last konec; its attributes must be written before the first child
    // element.
    z.zacni("Invoice");
    z.atribut("xmlns", jmennyProstor);
    z.atribut("version", "6.0.2");
    z.prvek("DocumentType", "1");
    z.prvek("ID", d.cislo);
    z.prvek("UUID", uuid);
    z.prvek("IssuingSystem", "Kalvion");
    z.prvek("IssueDate", datum(d.vystaveno));
    // Default interest and the compensation are no consideration for a supply: no VAT.
    z.prvek("VATApplicable", "false");
    z.prvek("ElectronicPossibilityAgreementReference", "");
    {
        // What the printout tells beside the items: the order of a § 1932 statement, the
        // principal still owed, the footnotes.
        std::string poznamka;
        // Puts each text on a line of its own and skips blank ones, so an empty footnote leaves no
        // empty line and the note has no leading break.
        const auto pridej = [&](std::string_view t) {
            if (const std::string r(bezMezerOkolo(prostyText(t))); !r.empty()) (poznamka += poznamka.empty() ? "" : "\n") += r;
        };
        if (!d.zapocteni.empty()) {
            pridej(d.zapocteni);
            for (const Polozka& x : d.polozky)
                if (x.jistinaZbyva && !x.jistinaZbyva->isZero())
                    pridej("Nedoplatek jistiny faktury " + x.cislo + " " + formatCurrency(*x.jistinaZbyva, rs));
        }
        for (const std::string& t : d.dovetky) pridej(t);
        if (!poznamka.empty()) {
            // Not through prvek, which would join the note's lines into one.
            z.zacni("Note");
            z.obsah(poznamka);
            z.konec();
        }
    }
    z.prvek("LocalCurrencyCode", "CZK");
    z.prvek("CurrRate", "1");
    z.prvek("RefCurrRate", "1");
    z.prvek("AccountingSupplierParty", [&] { strana(z, d.dodavatel, d.rejstrik); });
    z.prvek("AccountingCustomerParty", [&] { strana(z, d.odberatel, {}); });
    z.prvek("InvoiceLines", [&] {
        // Runs across both kinds of line: with a compensation on the first of two items, its
        // interest is 1, the compensation 2 and the second item's interest 3.
        int id = 0;
        for (const Polozka& x : d.polozky) {
            const std::string faktura(bezMezerOkolo(x.cislo));
            radek(z, ++id, x.urok, faktura.empty() ? "Úrok z prodlení" : "Úrok z prodlení, faktura " + faktura,
                  popisPolozky(x, d.keDni, rs));
            // The costs still open take the place of the fixed sum when they are given: 700 open
            // bills 700, nothing given bills 1200.
            if (x.nahrada)
                radek(z, ++id, x.nakladyZbyva.value_or(nahradaNakladu),
                      "Náhrada nákladů spojených s uplatněním pohledávky" + (faktura.empty() ? "" : ", faktura " + faktura),
                      "§ 1972 občanského zákoníku, § 3 nařízení vlády č. 351/2013 Sb.");
        }
    });
    // A single subtotal is enough because every line has the rate 0. Nothing is marked as claimed
    // before, so the difference equals the whole total.
    z.prvek("TaxTotal", [&] {
        z.prvek("TaxSubTotal", [&] {
            z.prvek("TaxableAmount", celkem);
            z.prvek("TaxAmount", "0.00");
            z.prvek("TaxInclusiveAmount", celkem);
            z.prvek("AlreadyClaimedTaxableAmount", "0.00");
            z.prvek("AlreadyClaimedTaxAmount", "0.00");
            z.prvek("AlreadyClaimedTaxInclusiveAmount", "0.00");
            z.prvek("DifferenceTaxableAmount", celkem);
            z.prvek("DifferenceTaxAmount", "0.00");
            z.prvek("DifferenceTaxInclusiveAmount", celkem);
            z.prvek("TaxCategory", [&] {
                z.prvek("Percent", "0");
                z.prvek("VATApplicable", "false");
            });
        });
        z.prvek("TaxAmount", "0.00");
    });
    z.prvek("LegalMonetaryTotal", [&] {
        z.prvek("TaxExclusiveAmount", celkem);
        z.prvek("TaxInclusiveAmount", celkem);
        z.prvek("AlreadyClaimedTaxExclusiveAmount", "0.00");
        z.prvek("AlreadyClaimedTaxInclusiveAmount", "0.00");
        z.prvek("DifferenceTaxExclusiveAmount", celkem);
        z.prvek("DifferenceTaxInclusiveAmount", celkem);
        z.prvek("PaidDepositsAmount", "0.00");
        z.prvek("PayableAmount", celkem);
    });
    z.prvek("PaymentMeans", [&] {
        z.prvek("Payment", [&] {
            z.prvek("PaidAmount", celkem);
            z.prvek("PaymentMeansCode", "42"); // to a bank account
            z.prvek("Details", [&] {
                z.prvek("PaymentDueDate", datum(d.splatnost));
                // Blank parts still give empty elements, while the variable symbol is left out
                // when the document's number cannot serve as one.
                const CastiUctu u = castiUctu(d);
                z.prvek("ID", u.cislo);
                z.prvek("BankCode", u.banka);
                z.prvek("Name", "");
                z.prvek("IBAN", d.iban.value_or(std::string()));
                z.prvek("BIC", "");
                if (d.variabilniSymbol) z.prvek("VariableSymbol", *d.variabilniSymbol);
            });
        });
    });
    z.konec();
    return z.text();
}

} // namespace doklad
