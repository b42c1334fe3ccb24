// The penalty invoice saved as an ISDOC file from the invoice window of each calculation:
// every file valid by the format's schema, its total the printed one, its lines those
// the invoice bills, the payment to the supplier's account.
#include "HromadnyFixture.h"

#include "Isdoc.h"
#include "Nastaveni.h"
#include "PoleDatumu.h"
#include "ZapisCely.h"
#include "frmPostupny.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstdlib>
#include <functional>

namespace {

// A written file as the schema and XPath read it.
class Isdoc {
public:
    // A file that cannot be parsed leaves doc_ null, so no context is made and precteno() answers
    // false. XML_PARSE_NONET keeps the parser from fetching anything over the network.
    explicit Isdoc(const QString& cesta) : doc_(xmlReadFile(cesta.toUtf8().constData(), nullptr, XML_PARSE_NONET)) {
        if (doc_) ctx_ = xmlXPathNewContext(doc_);
        // XPath 1.0 has no default namespace: a name without a prefix matches only elements in no
        // namespace, so without this binding the paths below would find nothing in an ISDOC file.
        if (ctx_) xmlXPathRegisterNs(ctx_, BAD_CAST "i", BAD_CAST "http://isdoc.cz/namespace/2013");
    }
    // The context refers to the document without owning it, so both are freed, the context first.
    ~Isdoc() {
        if (ctx_) xmlXPathFreeContext(ctx_);
        if (doc_) xmlFreeDoc(doc_);
    }
    // Both pointers are owned; a copy would free them a second time.
    Isdoc(const Isdoc&) = delete;
    Isdoc& operator=(const Isdoc&) = delete;
    bool precteno() const { return ctx_; }
    // The XPath expression's value as a string; "i:" is the ISDOC namespace.
    std::string operator()(const std::string& vyraz) const {
        // A readable marker instead of an exception: the comparison in the test then fails and
        // shows why.
        if (!ctx_) return "<nečitelné>";
        // string() takes the first matching node in document order and gives an empty string when
        // there is none, so an absent element and an empty one read the same. Where absence itself
        // matters, count through cislo().
        xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST("string(" + vyraz + ")").c_str(), ctx_);
        std::string r = o && o->stringval ? reinterpret_cast<const char*>(o->stringval) : "<chyba výrazu>";
        // The text belongs to the XPath object, hence the copy into r before it is freed. Freeing
        // a null object does nothing.
        xmlXPathFreeObject(o);
        return r;
    }
    // For count() and sum() expressions. A file not read or a bad expression gives -1, which no
    // count can equal.
    double cislo(const std::string& vyraz) const {
        if (!ctx_) return -1;
        xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST vyraz.c_str(), ctx_);
        const double r = o ? xmlXPathCastToNumber(o) : -1;
        xmlXPathFreeObject(o);
        return r;
    }

private:
    xmlDocPtr doc_ = nullptr;
    xmlXPathContextPtr ctx_ = nullptr;
};

// "xmllint --noout --schema": empty when the file validates, else what xmllint says.
std::string chybySchematu(const QString& cesta) {
    QProcess x;
    x.start(QStringLiteral(KALVION_XMLLINT), {u"--noout"_s, u"--schema"_s, QStringLiteral(KALVION_ISDOC_SCHEMA), cesta});
    // Also false when the program could not be started, so a missing xmllint fails the test rather
    // than passing for a valid file.
    if (!x.waitForFinished(30000)) return "xmllint neskončil";
    const QString vystup = QString::fromUtf8(x.readAllStandardError());
    return x.exitStatus() == QProcess::NormalExit && x.exitCode() == 0 ? std::string() : vystup.toStdString();
}

// The third group begins with the version, 4, and the fourth with the variant, one of 8, 9, a and
// b. Only lower-case digits pass.
const QRegularExpression uuidV4(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s);

// Selects in faktura() which calculation is made before the invoice is opened. The two batch kinds
// bill several debts on one invoice and have no field for the original invoice's number.
enum class Zdroj { Jednotlivy, Postupny, Vyuctovani, Hromadny, HromadneVyuctovani };

// One row of the parametrised test. Its name also becomes the suffix of the test's name and the
// name of the saved file, so it must be unique and hold only letters, digits and underscores.
struct Pripad {
    const char* nazev;
    Zdroj vypocet;
    // Ticks the compensation on the invoice; for Jednotlivy it also moves the calculated period
    // from 2005 to 2015.
    bool nahrada;
    const char* ucet;               // the supplier's account as the settings hold it
    // Empty where the file is to give no such detail, as the Czech number and bank code of a
    // foreign account.
    const char* cisloUctu, *banka, *iban; // as the payment's details name it
    // With the batch of three invoices and the compensation it is 5: three lines of interest and
    // two compensations.
    int radku;                      // the invoice lines: the items' interest and the compensations
    // With nullptr the file is still held against the printed total, only not against a fixed
    // number.
    const char* celkem;             // the total to pay, when known beforehand
    // GoogleTest finds this by argument-dependent lookup and names the row in its messages instead
    // of dumping its bytes.
    friend void PrintTo(const Pripad& c, std::ostream* os) { *os << c.nazev; }
};

// The same account in two notations: the IBAN holds the bank 0800, the prefix 19 padded to 000019
// and the number 2000145399. Rows using either therefore expect the same payment details.
const char* const ceskyUcet = "19-2000145399/0800";
const char* const iban = "CZ65 0800 0000 1920 0014 5399";

const Pripad pripady[] = {
    {"jednotliva", Zdroj::Jednotlivy, false, ceskyUcet, "19-2000145399", "0800", "CZ6508000000192000145399", 1, "76.10"},
    {"jednotliva_s_nahradou_iban", Zdroj::Jednotlivy, true, iban, "19-2000145399", "0800", "CZ6508000000192000145399", 2, "1276.10"},
    {"postupna_s_nahradou", Zdroj::Postupny, true, ceskyUcet, "19-2000145399", "0800", "CZ6508000000192000145399", 2, nullptr},
    {"postupna_iban", Zdroj::Postupny, false, iban, "19-2000145399", "0800", "CZ6508000000192000145399", 1, nullptr},
    // The costs of the statement were paid: the interest open alone is billed.
    {"vyuctovani_1932", Zdroj::Vyuctovani, true, ceskyUcet, "19-2000145399", "0800", "CZ6508000000192000145399", 1, "1128.86"},
    // Three invoices, the one due before July 2013 without the compensation.
    {"hromadna_s_nahradou_iban", Zdroj::Hromadny, true, iban, "19-2000145399", "0800", "CZ6508000000192000145399", 5, nullptr},
    {"hromadna_zahranicni_iban", Zdroj::Hromadny, false, "SK31 1200 0000 1987 4263 7541", "", "", "SK3112000000198742637541", 3, nullptr},
    // Two statements by § 1932 odst. 1 with costs: the interest open of both, the costs
    // of the one its payments have not paid.
    {"hromadne_vyuctovani_1932", Zdroj::HromadneVyuctovani, false, ceskyUcet, "19-2000145399", "0800", "CZ6508000000192000145399", 3, "4266.53"},
};

// Semicolons part the fields, which leaves the comma free as the decimal mark. The amounts come in
// three spellings: grouped, quoted with decimals, and plain.
const std::string davka = "oznaceni;castka;splatnost;zaplaceno\r\n"
                          "FV-1;100 000;15.3.2022;10.2.2024\r\n"
                          "FV-2;\"25 000,50\";30.6.2023;15.9.2023\r\n"
                          "FV-7;48000;10.5.2007;20.2.2008\r\n";

// WithParamInterface is added to the batch fixture, which is already a GoogleTest test, so
// TestWithParam would bring in a second Test base. The TEST_F cases share the fixture but have no
// parameter and must not call GetParam().
struct IsdocTest : HromadnyTest, ::testing::WithParamInterface<Pripad> {
    // Removed with its files when the fixture is destroyed, after each test.
    QTemporaryDir docasna;
    QString slozka; // where the files go: kept when KALVION_ISDOC_KEEP names a folder

    std::unique_ptr<Prostredi> prostredi() override {
        auto pr = HromadnyTest::prostredi();
        nastaveni::prvniSpusteni(pr->nastaveni);
        nastaveni::nactiCache(pr->nastaveni, pr->mp);
        return pr;
    }
    void SetUp() override {
        // The base comes first: the main window and the environment used below are its work.
        HromadnyTest::SetUp();
        const char* keep = std::getenv("KALVION_ISDOC_KEEP");
        // A variable that is set but empty counts as not set.
        slozka = keep && *keep ? QString::fromLocal8Bit(keep) : docasna.path();
        QDir().mkpath(slozka);
        // postupny() and vyuctovani() look for the frmPostupny window right after the menu
        // command, and this is what opens it. The lambda holds the fixture and runs only when
        // called.
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this] { otevriPostupny(p->app, *hlavni); });
        auto& mp = p->mp;
        mp.strNazev = "Věřitel s.r.o.";
        // Street and number stand in one field here, while the file is expected to part them into
        // "Na Příkopě" and "12/3".
        mp.strUlice = "Na Příkopě 12/3";
        mp.strObec = "Praha";
        mp.strPSC = "11000";
        mp.strICO = "27082440";
        mp.strDIC = "CZ27082440";
        mp.strRejstrik = "Zapsáno v obchodním rejstříku u Městského soudu v Praze, oddíl C, vložka 1234";
    }

    // The two periods are both 30 days in a year that is not a leap one, so the interest is 76.10
    // either way and only the right to the compensation differs.
    void jednotlivy(bool po2013) {
        spust("mnuJednotlivyVypocet");
        auto* j = podokno<frmJednotlivy>();
        ASSERT_TRUE(j);
        napisData(j, po2013 ? QDate(2015, 3, 1) : QDate(2005, 3, 1), po2013 ? QDate(2015, 3, 31) : QDate(2005, 3, 31));
        prvek<QComboBox>(j, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::ProcentRocne);
        napis(prvek(j, "txtDluznaCastka"), "10000");
        napis(prvek(j, "txtVyseSazby"), "9,25");
        ASSERT_TRUE(p->mp.blnVypocteno);
    }
    void platby(frmPostupny* o, std::initializer_list<std::pair<const char*, QDate>> seznam) {
        for (auto [castka, den] : seznam) {
            auto* uhrada = prvek<QLineEdit>(o, "txtData(1)");
            // Emptied first, so that nothing left in the field joins the next amount.
            uhrada->clear();
            napis(uhrada, castka);
            napisDatum(prvek<PoleDatumu>(o, "dtpZaplaceni"), den);
            QTest::mouseClick(prvek<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
        }
    }
    void postupny() {
        spust("mnuPostupnyVypocet");
        auto* o = podokno<frmPostupny>();
        ASSERT_TRUE(o);
        napis(prvek(o, "txtData(0)"), "3000");
        napisDatum(prvek<PoleDatumu>(o, "dtpSplatnost"), QDate(2015, 5, 10));
        prvek<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::ProcentRocne);
        napis(prvek(o, "txtData(2)"), "10");
        // The three payments add up to the 3000 owed, so the debt is settled by the last one and
        // no closing date is entered.
        platby(o, {{"1000", QDate(2015, 6, 1)}, {"1000", QDate(2015, 6, 2)}, {"1000", QDate(2015, 6, 3)}});
        ASSERT_TRUE(p->mp.blnVypocteno);
    }
    // A debt with a payment order of § 1932 and its costs, stated to 31.1.2026.
    void vyuctovani() {
        spust("mnuPostupnyVypocet");
        auto* o = podokno<frmPostupny>();
        ASSERT_TRUE(o);
        for (const char* jmeno : {"optZapocteni(1)", "chkNaklady"}) {
            auto* w = prvek(o, jmeno);
            // A radio button or check box reacts to clicks on its mark and label only. The middle
            // of a wide widget may lie beyond the label, so the click goes to the left edge.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        }
        napis(prvek(o, "txtData(0)"), "200000");
        napisDatum(prvek<PoleDatumu>(o, "dtpSplatnost"), QDate(2025, 7, 31));
        prvek<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
        // Costs and interest are paid before principal. The 50000 covers 1200 of costs and 2898.63
        // of interest for 46 days at 11.5 %, leaving 154098.63 of principal; the 100000 covers
        // 3689.92 of interest for 76 days, leaving 57788.55.
        platby(o, {{"50000", QDate(2025, 9, 15)}, {"100000", QDate(2025, 11, 30)}});
        // The interest still open runs from the last payment: 57788.55 at 11.5 % for 62 days is
        // 1128.86, the total expected in the table.
        napisDatum(prvek<PoleDatumu>(o, "dtpKeDni"), QDate(2026, 1, 31));
        QTest::mouseClick(prvek<QPushButton>(o, "cmdVyuctovat"), Qt::LeftButton);
        ASSERT_TRUE(p->mp.blnVypocteno);
    }
    // The calculation made and its invoice opened and filled in by keys from the field
    // that takes them first: the original invoice (not in a batch), the number, the due
    // days, the customer.
    frmFaktura* faktura(Zdroj v, bool nahrada, const QString& puvodni = u"2005017"_s,
                        const QString& cislo = u"2026001"_s, const QString& nazev = u"Odběratel a.s."_s) {
        switch (v) {
        case Zdroj::Jednotlivy: jednotlivy(nahrada); break;
        case Zdroj::Postupny: postupny(); break;
        case Zdroj::Vyuctovani: vyuctovani(); break;
        case Zdroj::Hromadny:
            // The area activates subwindows, not the forms in them, hence the step from the batch
            // form to its parent.
            hlavni->oblast()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
            importuj(zapis("davka.csv", davka));
            EXPECT_EQ(okno->vypocet().vypoctenych(), 3);
            break;
        case Zdroj::HromadneVyuctovani:
            hlavni->oblast()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
            // The first debt repeats vyuctovani() with 1128.86 open. The second has no payment:
            // 50000 at 11.5 % for 123 days is 1937.67, and its 1200 of costs stay unpaid. Together
            // that is 4266.53 on three lines.
            pridej({u"FV-1"_s, u"200000"_s, u"31.7.2025"_s, {}, 6, {}});
            pridej({u"FV-2"_s, u"50000"_s, u"30.9.2025"_s, {}, 6, {}});
            keDni(u"31.1.2026"_s);
            zadejUhrady(0, {{u"15.9.2025"_s, u"50000"_s}, {u"30.11.2025"_s, u"100000"_s}});
            zapocteni(1, true);
            EXPECT_EQ(okno->vypocet().vypoctenych(), 2);
            break;
        }
        // A failed ASSERT leaves only the helper it stands in, so the failure has to be asked for
        // here. This function returns a value and cannot use ASSERT itself; callers must check for
        // null.
        if (::testing::Test::HasFatalFailure()) return nullptr;
        spust("mnuVystavitFakturu");
        auto* f = podokno<frmFaktura>();
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        const bool hromadna = v == Zdroj::Hromadny || v == Zdroj::HromadneVyuctovani;
        // The tabs carry the focus from field to field, so the order of the texts must follow the
        // form's tab order. In a batch the number is the first field.
        piste((hromadna ? QString() : puvodni + u'\t') + cislo + u"\t10\t"_s + nazev +
              QStringLiteral("\tDlouhá 5\tBrno\t60200\t12345678\tCZ12345678"));
        // Clicked after the typing, since a click may take the focus away from the fields.
        if (nahrada) QTest::mouseClick(prvek<QCheckBox>(f, u"chkNahrada"_s), Qt::LeftButton);
        return f;
    }
    // Saved through the button into the file the save dialog answers with.
    QString uloz(frmFaktura* f, const QString& nazev) {
        const QString cesta = slozka + u'/' + nazev + u".isdoc"_s;
        // A file kept from an earlier run would otherwise satisfy the check that this save wrote
        // one.
        QFile::remove(cesta);
        // Set before the click, because the save runs to its end within it.
        p->sluzby.odpovedSouboru = cesta;
        QTest::mouseClick(prvek<QPushButton>(f, u"cmdIsdoc"_s), Qt::LeftButton);
        // EXPECT, not ASSERT: the path is returned in any case and the caller goes on to read the
        // file.
        EXPECT_TRUE(QFileInfo::exists(cesta)) << cesta.toStdString();
        EXPECT_EQ(chybySchematu(cesta), "") << cesta.toStdString();
        return cesta;
    }
    // The total as the invoice prints it, with a decimal point and no grouping: the
    // last line of the amounts, the total or the interest alone.
    std::string vytistenyCelkem(frmFaktura* f) {
        QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
        if (p->sluzby.tisky.empty()) return "nevytištěno";
        std::string radek;
        // Later matches overwrite earlier ones. An invoice with a compensation prints its interest
        // and then the total, and the total wins; with interest alone that line stays.
        for (const std::string& r : radkyTisku(p->sluzby.tisky.size() - 1))
            if (r.find("Fakturujeme Vám úroky") != std::string::npos || r.find("Celkem k úhradě") != std::string::npos)
                radek = r;
        // "Celkem k úhradě  1 276,10 Kč": the amount's groups are parted by no-break spaces.
        if (radek.find("Kč") == std::string::npos) return "bez částky";
        std::string c;
        // Starting two bytes before "Kč" steps over a plain blank there, so the search stops at
        // the blank before the amount. Of "1 276,10" only digits and the comma are kept, the bytes
        // of the no-break space drop out, and "1276.10" remains.
        for (std::size_t i = radek.find_last_of(' ', radek.rfind("Kč") - 2); i < radek.rfind("Kč"); ++i)
            if ((radek[i] >= '0' && radek[i] <= '9') || radek[i] == ',') c += radek[i] == ',' ? '.' : radek[i];
        return c;
    }
};

} // namespace

TEST_P(IsdocTest, TheInvoiceValidatesAndBillsWhatItPrints) {
    const Pripad& c = GetParam();
    p->mp.strBanka = c.ucet;
    frmFaktura* f = faktura(c.vypocet, c.nahrada);
    ASSERT_TRUE(f);
    EXPECT_EQ(prvek<QPushButton>(f, u"cmdIsdoc"_s)->text(), u"&Uložit jako ISDOC…"_s);
    const QString cesta = uloz(f, QString::fromLatin1(c.nazev));
    EXPECT_EQ(zpravy(), std::vector<std::string>{});
    EXPECT_EQ(hlavni->textMsg(), u"Faktura ISDOC uložena: "_s + cesta);
    const Isdoc x(cesta);
    ASSERT_TRUE(x.precteno());

    const std::string celkem = vytistenyCelkem(f);
    // Guards the comparison too, as a std::string cannot be compared with a null pointer.
    if (c.celkem) {
        EXPECT_EQ(celkem, c.celkem);
    }
    EXPECT_EQ(x("/i:Invoice/i:LegalMonetaryTotal/i:PayableAmount"), celkem);
    // With no tax the amounts before and after it are the same number.
    for (const char* suma : {"TaxExclusiveAmount", "TaxInclusiveAmount", "DifferenceTaxInclusiveAmount"})
        EXPECT_EQ(x(std::string("/i:Invoice/i:LegalMonetaryTotal/i:") + suma), celkem) << suma;
    EXPECT_EQ(x("/i:Invoice/i:PaymentMeans/i:Payment/i:PaidAmount"), celkem);
    EXPECT_EQ(x("/i:Invoice/i:TaxTotal/i:TaxSubTotal/i:TaxableAmount"), celkem);
    EXPECT_EQ(x("/i:Invoice/i:TaxTotal/i:TaxAmount"), "0.00");
    // The lines add up to the total to the haléř.
    EXPECT_EQ(x.cislo("count(//i:InvoiceLine)"), c.radku);
    // The sum is made in floating point, so it is compared with a tolerance well below one haléř,
    // 0.01.
    EXPECT_NEAR(x.cislo("sum(//i:InvoiceLine/i:LineExtensionAmount)"), std::stod(celkem), 0.001);
    EXPECT_EQ(x.cislo("count(//i:InvoiceLine[i:LineExtensionTaxAmount != 0])"), 0);
    // Outside VAT on the invoice, on every line and in the tax total.
    EXPECT_EQ(x.cislo("count(//i:VATApplicable)"), 2 + c.radku);
    // This count alone would also pass on a file without the element; the count before it proves
    // that each expected one is there.
    EXPECT_EQ(x.cislo("count(//i:VATApplicable[. != 'false'])"), 0);
    // Counts the compensation lines of 1200: all lines less one of interest for each debt. The
    // batch of three gives 5 - 3 = 2, the batch statement 3 - 2 = 1, and the single statement 1 -
    // 1 = 0 although its compensation is ticked, its costs being paid already.
    EXPECT_EQ(x.cislo("count(//i:InvoiceLine[i:Item/i:Description = 'Náhrada nákladů spojených s uplatněním pohledávky, "
                      "faktura 2005017' or starts-with(i:Item/i:Description, 'Náhrada nákladů spojených s uplatněním "
                      "pohledávky, faktura FV-')][i:LineExtensionAmount = 1200])"),
              c.radku - (c.vypocet == Zdroj::Hromadny ? 3 : c.vypocet == Zdroj::HromadneVyuctovani ? 2 : 1));

    EXPECT_EQ(x("/i:Invoice/@version"), "6.0.2");
    EXPECT_EQ(x("/i:Invoice/i:DocumentType"), "1");
    EXPECT_EQ(x("/i:Invoice/i:ID"), "2026001");
    // The value is random, so only its form can be checked.
    EXPECT_TRUE(uuidV4.match(QString::fromStdString(x("/i:Invoice/i:UUID"))).hasMatch()) << x("/i:Invoice/i:UUID");
    EXPECT_EQ(x("/i:Invoice/i:IssueDate"), "2026-03-15");
    EXPECT_EQ(x("/i:Invoice/i:LocalCurrencyCode"), "CZK");
    const std::string dod = "/i:Invoice/i:AccountingSupplierParty/i:Party/", odb = "/i:Invoice/i:AccountingCustomerParty/i:Party/";
    const std::pair<std::string, std::string> strany[] = {
        {dod + "i:PartyIdentification/i:ID", "27082440"},
        {dod + "i:PartyName/i:Name", "Věřitel s.r.o."},
        {dod + "i:PostalAddress/i:StreetName", "Na Příkopě"},
        {dod + "i:PostalAddress/i:BuildingNumber", "12/3"},
        {dod + "i:PostalAddress/i:CityName", "Praha"},
        {dod + "i:PostalAddress/i:PostalZone", "11000"},
        {dod + "i:PartyTaxScheme/i:CompanyID", "CZ27082440"},
        {dod + "i:RegisterIdentification/i:Preformatted", p->mp.strRejstrik},
        {odb + "i:PartyIdentification/i:ID", "12345678"},
        {odb + "i:PartyName/i:Name", "Odběratel a.s."},
        {odb + "i:PostalAddress/i:StreetName", "Dlouhá"},
        {odb + "i:PostalAddress/i:BuildingNumber", "5"},
        {odb + "i:PostalAddress/i:CityName", "Brno"},
        {odb + "i:PostalAddress/i:PostalZone", "60200"},
        {odb + "i:PartyTaxScheme/i:CompanyID", "CZ12345678"},
    };
    // Here cesta is the XPath of the pair and hides the file's path of the same name.
    for (const auto& [cesta, text] : strany) EXPECT_EQ(x(cesta), text) << cesta;
    const std::string platba = "/i:Invoice/i:PaymentMeans/i:Payment/";
    EXPECT_EQ(x(platba + "i:PaymentMeansCode"), "42");
    // Ten due days were typed into the invoice, counted from the issue date of 15 March.
    EXPECT_EQ(x(platba + "i:Details/i:PaymentDueDate"), "2026-03-25");
    EXPECT_EQ(x(platba + "i:Details/i:ID"), c.cisloUctu);
    EXPECT_EQ(x(platba + "i:Details/i:BankCode"), c.banka);
    EXPECT_EQ(x(platba + "i:Details/i:IBAN"), c.iban);
    EXPECT_EQ(x(platba + "i:Details/i:VariableSymbol"), "2026001");
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// The generated suffix lets a failing row be recognised and run by its name.
INSTANTIATE_TEST_SUITE_P(Faktury, IsdocTest, ::testing::ValuesIn(pripady),
                         [](const auto& i) { return std::string(i.param.nazev); });

// The statement's § 1932 order and the principal still owed stand in the note, as on the printout.
TEST_F(IsdocTest, TheStatementTellsItsOrderAndThePrincipalOwedInTheNote) {
    p->mp.strBanka = ceskyUcet;
    frmFaktura* f = faktura(Zdroj::Vyuctovani, false);
    ASSERT_TRUE(f);
    const Isdoc x(uloz(f, u"vyuctovani-poznamka"_s));
    // The amount is compared with its no-break spaces, both between the groups and before the
    // currency.
    EXPECT_EQ(x("/i:Invoice/i:Note"), "Úhrady započteny podle § 1932 odst. 1 zákona č. 89/2012 Sb., občanský zákoník\n"
                                      "Nedoplatek jistiny faktury 2005017 57\u00A0788,55\u00A0Kč");
    EXPECT_EQ(x("//i:InvoiceLine[1]/i:Item/i:Description"), "Úrok z prodlení, faktura 2005017");
    // The debt is its principal, though the first payment went to the costs and the
    // interest first; the statement fixed the statutory rate and names its regulation.
    EXPECT_EQ(QString::fromStdString(x("//i:InvoiceLine[1]/i:Note")).replace(QChar(0xA0), u' ').toStdString(),
              "Částka 200 000,00 Kč, splatná 31.7.2025, úrok vyčíslen ke dni 31.1.2026, dále běží až do zaplacení, "
              "sazba 11,5 % ročně, repo sazba ČNB 3,5 % k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.");
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    // Must hold before the printed lines are read; with no printing there would be none to look
    // at.
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto radky = radkyTisku();
    // The whole line is matched with its frame and padding, so a change of the print's width shows
    // here as well.
    EXPECT_NE(std::find(radky.begin(), radky.end(),
                        "    |Právní předpis: nařízení vlády č. 351/2013 Sb.                                      |"),
              radky.end());
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// Typed marks of XML stand in the file as typed; a number with letters is no variable symbol.
TEST_F(IsdocTest, TypedAmpersandsAndAngleBracketsAndQuotesReadBackAsTyped) {
    p->mp.strBanka = ceskyUcet;
    frmFaktura* f = faktura(Zdroj::Jednotlivy, false, u"A&B<1>\"2"_s, u"FA-26/1"_s, u"Novák & syn <\"Brno\">"_s);
    ASSERT_TRUE(f);
    const QString cesta = uloz(f, u"znaky"_s);
    const Isdoc x(cesta);
    EXPECT_EQ(x("//i:InvoiceLine[1]/i:Item/i:Description"), "Úrok z prodlení, faktura A&B<1>\"2");
    EXPECT_EQ(x("/i:Invoice/i:AccountingCustomerParty/i:Party/i:PartyName/i:Name"), "Novák & syn <\"Brno\">");
    EXPECT_EQ(x("/i:Invoice/i:ID"), "FA-26/1");
    // Counted, because reading the value could not tell an absent element from an empty one.
    EXPECT_EQ(x.cislo("count(//i:VariableSymbol)"), 0);
    // The parser turns the entities back into characters, so the raw text is searched to see the
    // escapes themselves.
    EXPECT_NE(soubor(cesta).find("Novák &amp; syn &lt;"), std::string::npos);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// The proposed name beside the PDFs, never over an earlier file; the printing's checks
// first; the dialog cancelled writes nothing; a failed write is reported with the file.
TEST_F(IsdocTest, TheNameTheChecksTheCancelAndAFailedWrite) {
    p->mp.strBanka = ceskyUcet;
    // The invoice is opened by hand rather than through faktura(), which would fill in the fields
    // this test needs empty.
    jednotlivy(false);
    spust("mnuVystavitFakturu");
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    auto* cmdIsdoc = prvek<QPushButton>(f, u"cmdIsdoc"_s);
    QTest::mouseClick(cmdIsdoc, Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Nejsou vyplněny povinné položky faktury: Název odběratele, Ulice "
                                                 "odběratele, Obec odběratele,\rvraťte se prosím k zadání"});
    // The focus lands on the first missing field, the customer's name, and the typing below relies
    // on it.
    EXPECT_TRUE(prvek(f, u"txtFaktura(1)"_s)->hasFocus());
    EXPECT_TRUE(p->sluzby.dialogySouboru.empty());
    // Later checks compare the whole list of messages, so the expected one has to go.
    p->sluzby.zpravy.clear();
    piste(u"Odběratel a.s.\tDlouhá 5\tBrno"_s);
    QTest::mouseClick(prvek(f, u"txtFaktura(0)"_s), Qt::LeftButton);
    piste(u"2026 / 7\t10"_s);

    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The standard location may name a folder that does not exist yet.
    QDir().mkpath(dokumenty);
    const QString prvni = dokumenty + u"/faktura-2026---7.isdoc"_s;
    // Leftovers of an earlier run would change the proposed name, as an existing file does further
    // below.
    QFile::remove(prvni);
    QFile::remove(dokumenty + u"/faktura-2026---7-2.isdoc"_s);
    // No answer has been set for the dialog yet, which stands for its cancelling. In the proposed
    // name the blank, the slash and the blank of "2026 / 7" each became a hyphen.
    QTest::mouseClick(cmdIsdoc, Qt::LeftButton); // cancelled
    ASSERT_EQ(p->sluzby.dialogySouboru.size(), 1u);
    EXPECT_EQ(p->sluzby.dialogySouboru[0], (std::pair{true, prvni}));
    EXPECT_EQ(zpravy(), std::vector<std::string>{});
    EXPECT_FALSE(QFileInfo::exists(prvni));

    // A name without its suffix gets it.
    p->sluzby.odpovedSouboru = prvni.chopped(6);
    QTest::mouseClick(cmdIsdoc, Qt::LeftButton);
    EXPECT_EQ(chybySchematu(prvni), "");
    QTest::mouseClick(cmdIsdoc, Qt::LeftButton);
    ASSERT_EQ(p->sluzby.dialogySouboru.size(), 3u);
    // The third dialog is the first to open after the file exists, hence the "-2" in its proposal.
    EXPECT_EQ(p->sluzby.dialogySouboru[2].second, dokumenty + u"/faktura-2026---7-2.isdoc"_s);
    // Read before the next click, which overwrites the file.
    const std::string uuid = Isdoc(prvni)("/i:Invoice/i:UUID");
    QTest::mouseClick(cmdIsdoc, Qt::LeftButton);
    EXPECT_NE(Isdoc(prvni)("/i:Invoice/i:UUID"), uuid) << "each file is a document of its own";
    EXPECT_EQ(zpravy(), std::vector<std::string>{});

    const std::string pred = soubor(prvni);
    // Makes the write fail at its "zapis" step. The hook outlives this test, so it is taken off
    // right after the click; left in place it would fail later writes too.
    zapis::vlozenaChyba = [](std::string_view krok, const QString&) { return krok == "zapis"; };
    QTest::mouseClick(cmdIsdoc, Qt::LeftButton);
    zapis::vlozenaChyba = nullptr;
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n"
                                                 "(cmdIsdoc_Click) of (frmFaktura).\r\n" +
                                                 QDir::toNativeSeparators(prvni).toStdString()});
    // A failed write must leave the earlier document as it was, byte for byte.
    EXPECT_EQ(soubor(prvni), pred);
    QFile::remove(prvni);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// The writer takes the document's UUID as given; a control character typed into a text
// stands as a blank, as on the printout.
TEST(IsdocZapis, TheUuidAsGivenAndControlCharactersAsBlanks) {
    doklad::Doklad d;
    d.cislo = "2026001";
    d.variabilniSymbol = "2026001";
    d.vystaveno = kalvion::Date{std::chrono::year{2026} / 3 / 15};
    d.splatnost = d.vystaveno + std::chrono::days{14};
    d.odberatel = {"Odběratel\ta.s.", "Dlouhá 5", "Brno", "60200", "", ""};
    doklad::Polozka x;
    // Two literals, because a hexadecimal escape takes every hex digit after it: "\x011" would be
    // one character, not the control character and a 1.
    x.cislo = "F\x01" "1";
    x.castka = kalvion::Currency::fromWhole(1000);
    x.splatnost = d.vystaveno;
    // Half a haléř over 12.34, to show which way the file rounds.
    x.urok = 12.345;
    d.polozky.push_back(x);
    // The totals are filled in by hand, equal to the single item's interest.
    d.urok = d.celkem = 12.345;
    QTemporaryDir dir;
    const QString cesta = dir.path() + u"/zapis.isdoc"_s;
    zapisCely(cesta, QByteArray::fromStdString(doklad::isdoc(d, "0f8fad5b-d9cb-469f-a165-70867728950e",
                                                             kalvion::RegionalSettings::czech())));
    EXPECT_EQ(chybySchematu(cesta), "");
    const Isdoc i(cesta);
    EXPECT_EQ(i("/i:Invoice/i:UUID"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(i("/i:Invoice/i:AccountingCustomerParty/i:Party/i:PartyName/i:Name"), "Odběratel a.s.");
    // One control character gives one blank: "F", 0x01, "1" reads "F 1".
    EXPECT_EQ(i("//i:InvoiceLine[1]/i:Item/i:Description"), "Úrok z prodlení, faktura F 1");
    EXPECT_EQ(i("/i:Invoice/i:LegalMonetaryTotal/i:PayableAmount"), "12.35") << "rounded as the printout rounds";
    EXPECT_EQ(i("//i:Details/i:ID"), "") << "no account given";

    // Each new UUID is a random one of version 4.
    const std::string a = doklad::novyUuid(), b = doklad::novyUuid();
    EXPECT_TRUE(uuidV4.match(QString::fromStdString(a)).hasMatch()) << a;
    EXPECT_NE(a, b);
}
