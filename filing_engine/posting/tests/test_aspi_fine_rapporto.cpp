// The end-of-employment ASpI/NASpI contribution: its total, its code and the refusal of an amount
// already declared in the month before.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/aspi_fine_rapporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;

// Runs the end-of-employment contribution routines against a temporary tree of archives, then
// checks the rows left in tele_rv, the value returned and the text reported. Two tests need no
// archives: one checks the choice of code, the other the sum. The rest share a fixture whose SetUp
// creates the archives and the two codes. Within a test the order of calls counts, since a row
// posted for March is the state that the April call meets. Payslips are added to the archives only
// by the tests that have the routines look back at them.
constexpr int DIPENDENTE = 7;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Builds a zero-filled payslip with the year at 1, the employee at 3, the month at 5 and the type
// that selects the code at 118. The month is fixed at March. aggiungiBusta overwrites employee and
// month, while the other callers leave March in place even when they work on April.
std::string bustaFineRapporto(int anno, char tipo) {
    std::string b(2048, '\0');
    b[0] = 'B';
    core::salvaInt16(b.data() + 1, static_cast<int16_t>(anno));
    core::salvaInt16(b.data() + 3, DIPENDENTE);
    core::salvaInt16(b.data() + 5, 3);
    b[7] = 'B';
    b[118] = tipo;
    return b;
}

// The letter codes need both year and type: from the cases, '7', '8' and 'A' give M501, M502 and
// M503 in 2018 and 2019, while '7' in 2017 and 'A' in 2016 fall back to M400. So does type '1' in
// 2018.
TEST(AspiFineRapporto, CodiceDellaBusta) {
    struct Caso {
        int anno;
        char tipo;
        const char* codice;
    } const casi[] = {{2017, '7', "M400"}, {2018, '7', "M501"}, {2018, '8', "M502"},
                      {2019, 'A', "M503"}, {2018, '1', "M400"}, {2016, 'A', "M400"}};
    for (const Caso& c : casi) {
        // Exactly four characters with no room for a terminator, so the string below is built with
        // an explicit length.
        char codice[4];
        sbCodiceAspiFineRapporto(bustaFineRapporto(c.anno, c.tipo).data(), codice);
        EXPECT_EQ(std::string(codice, 4), c.codice) << c.anno << " " << c.tipo;
    }
}

// Four fields are added and the one at 684 is taken away: 10 + 100 + 20.50 + 3 + 1 - 4.50 =
// 130.00.
TEST(AspiFineRapporto, TotaleDalNuovoConguaglio) {
    std::string nc(2048, '\0');
    nc.replace(538, 7, dec7("100"));
    nc.replace(545, 7, dec7("20.50"));
    nc.replace(552, 7, dec7("3"));
    nc.replace(559, 7, dec7("1"));
    nc.replace(684, 7, dec7("4.50"));
    char totale[7];
    // The total starts at 10 so that a routine that overwrote it, instead of adding to it, would
    // give 120.00 and fail.
    Dec::daIntero(10).salva(totale, 7);
    sbSommaContributoAspiFineRapporto(nc.data(), totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "130.00");
}

class PostaAspi : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Both codes must be in the table: M400 is what a 2017 payslip gets, M401 is what the
        // company-wide check posts.
        for (const char* codice : {"M400", "M401"}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            r[129] = 'D';
            r[131] = 'X';
            r[133] = 'X';
            r[134] = 'X';
            core::salvaInt16(r.data() + 191, 123);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        // This employee exists only in memory and is handed to the routines directly. The dip
        // archive stays empty unless a test calls aggiungiDipendente.
        dipendente_.assign(2048, ' ');
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        dipendente_.replace(6, 5, "ROSSI");
        dipendente_.replace(31, 5, "MARIO");
        // Zero bytes count as zero amounts: with only the field at 538 filled, a contribution of
        // 250 is posted as exactly 250.00.
        nuovoConguaglio_.assign(2048, '\0');
    }
    void TearDown() override { fnChiudiReport(); }

    // Runs the posting for one month of 2017. The month goes into the parameters and the mtele
    // record, while the payslip passed stays that of March, so the posted month cannot come from
    // the payslip.
    void calcola(int mese, const char* contributo) {
        std::string p = prova::parametri(2017, mese);
        core::salvaInt16(p.data() + 109, DIPENDENTE);
        core::salvaInt16(p.data() + 15, 1);
        const std::string mtele =
            prova::recordTele("mtele", "DC", 2017, mese, POSIZIONE, LAVORATORE);
        // The buffer is kept between calls, but this is the only field ever written, so no earlier
        // amount is carried over.
        nuovoConguaglio_.replace(538, 7, dec7(contributo));
        sbContributoAspiDaBusta(p.data(), mtele.data(), dipendente_.data(),
                                bustaFineRapporto(2017, '7').data(), nuovoConguaglio_.data());
    }

    // The amounts posted under the code, by month.
    static std::vector<std::string> postati(const char* codice = "M400") {
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        // Rows come back in the archive's reading order and the loop stops at the first nonzero
        // result. The expected vectors rely on March being read before April, as in "3:40.00",
        // "4:110.00".
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (r.substr(161, 4) == codice)
                voci.push_back(std::to_string(core::caricaInt16(r.data() + 2)) + ":" +
                               Dec::carica(r.data() + 176, 7).testo(2));
        return voci;
    }

    // A payslip of the company with its new-adjustment data (contribution at 538) and items.
    static std::string aggiungiBusta(int dipendente, int mese, int numero, const char* contributo,
                                     char casella = ' ', int32_t fine = 0) {
        std::string b = bustaFineRapporto(2017, ' ');
        core::salvaInt16(b.data() + 3, static_cast<int16_t>(dipendente));
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        // The number keeps apart several payslips of the same employee and month, such as 0, 1 and
        // 2 in March.
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numero));
        core::salvaInt16(b.data() + 162, 1);
        b[1572] = casella;
        core::salvaInt32(b.data() + 1765, fine);
        // EXPECT is used because ASSERT needs a function returning void. A failed write is
        // recorded and the method goes on.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string nc(2048, '\0');
        nc.replace(538, 7, dec7(contributo));
        EXPECT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
        std::string voci(2048, '\0');
        voci[0] = 'C';
        // Copies year, employee, month, the byte at 7 and the number, so the items record carries
        // the same key bytes as its payslip.
        voci.replace(1, 9, b.substr(1, 9));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        return b;
    }
    static void aggiungiDipendente(int numero, const char* cognome) {
        std::string d(2048, ' ');
        d[1] = 'A';
        core::salvaInt16(d.data() + 2, static_cast<int16_t>(numero));
        core::salvaInt16(d.data() + 1821, 2017);
        // Replaces as many characters as the surname has, so the record keeps its length and the
        // offsets after it do not move.
        d.replace(6, std::string(cognome).size(), cognome);
        d.replace(31, 5, "MARIO");
        // The record is filled with blanks, and two blanks read as a 16-bit integer give 8224, so
        // these three must be zeroed explicitly.
        for (int offset : {233, 235, 1399})
            core::salvaInt16(d.data() + offset, 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    // Joins the report lines into one text and squeezes runs of blanks into one, so that a
    // sentence can be searched for whole even where the report breaks it across lines. An empty
    // report gives an empty string, which the tests use to prove that nothing was reported.
    std::string testoReport() const {
        std::string tutto;
        for (const std::string& intera : report.righe()) {
            // The text of a message line follows its number column "   1    :  ".
            const std::string riga =
                intera.size() > 11 && intera[8] == ':' ? intera.substr(11) : intera;
            for (char c : riga)
                if (c != ' ' || (!tutto.empty() && tutto.back() != ' ')) tutto += c;
            if (!tutto.empty() && tutto.back() != ' ') tutto += ' ';
        }
        return tutto;
    }

    // Declared first, so it is destroyed last, after the other members. TearDown has closed the
    // report before any of them goes.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
    std::string dipendente_, nuovoConguaglio_;
};

TEST_F(PostaAspi, GiaDichiarataNelMesePrecedente) {
    calcola(3, "250");
    EXPECT_EQ(postati(), std::vector<std::string>{"3:250.00"});
    EXPECT_EQ(testoReport(), "");
    // April finds the contribution in the reconciliation of March: not posted, and reported.
    calcola(4, "250");
    EXPECT_EQ(postati(), std::vector<std::string>{"3:250.00"});
    // The \xe8 is a single-byte accented e, and the blank after it ends the hexadecimal escape.
    // The employee number is expected padded to four digits.
    EXPECT_NE(testoReport().find("Per il lav. 0007 ROSSI MARIO il contributo corrente ASpI/NASpI "
                                 "per fine rapporto (M400) non \xe8 stato riportato perche' gia' "
                                 "presente nella denuncia del mese di Marzo/2017"),
              std::string::npos)
        << testoReport();
}

// Neither call leaves a row, so a refusal for an amount already declared cannot be what stops the
// second one.
TEST_F(PostaAspi, TotaleNulloONegativoNonPosta) {
    calcola(3, "0");
    calcola(5, "-10");
    EXPECT_TRUE(postati().empty());
}

TEST_F(PostaAspi, BustePrecedentiMenoIlGiaPostato) {
    calcola(3, "40");
    aggiungiBusta(DIPENDENTE, 3, 0, "100");
    aggiungiBusta(DIPENDENTE, 3, 1, "50");
    // April: the 150.00 of the March payslips less the 40.00 declared in March.
    std::string p = prova::parametri(2017, 4);
    core::salvaInt16(p.data() + 109, DIPENDENTE);
    core::salvaInt16(p.data() + 15, 1);
    const std::string mtele = prova::recordTele("mtele", "DC", 2017, 4, POSIZIONE, LAVORATORE);
    // No new-adjustment data is passed here: the amounts are found through the March payslips in
    // the archives. The result is 1, for the one row added.
    EXPECT_EQ(fnContributoAspiBustePrecedenti(p.data(), mtele.data(), dipendente_.data(),
                                              bustaFineRapporto(2017, '7').data()),
              1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"3:40.00", "4:110.00"}));
}

TEST_F(PostaAspi, PeriodoPrecedenteBustaPerBusta) {
    aggiungiBusta(DIPENDENTE, 3, 0, "100");
    aggiungiBusta(DIPENDENTE, 3, 1, "50");
    // A payslip with a zero contribution is not counted: the call returns 2, for the payslips of
    // 100 and 50.
    aggiungiBusta(DIPENDENTE, 3, 2, "0");
    std::string p = prova::parametri(2017, 4);
    core::salvaInt16(p.data() + 109, DIPENDENTE);
    core::salvaInt16(p.data() + 15, 1);
    const std::string copia = p;
    const std::string mtele = prova::recordTele("mtele", "DC", 2017, 4, POSIZIONE, LAVORATORE);
    EXPECT_EQ(fnContributoAspiPeriodoPrecedente(p.data(), nullptr, mtele.data(), dipendente_.data(),
                                                nullptr, nullptr),
              2);
    // The two payslips end in a single row, 100 + 50 = 150.00, so the result above counts payslips
    // and not rows.
    EXPECT_EQ(postati(), std::vector<std::string>{"4:150.00"});
    EXPECT_EQ(testoReport(), "");
    EXPECT_EQ(p, copia) << "the work integers are given back";
}

TEST_F(PostaAspi, PeriodoPrecedenteGiaDichiaratoSegnalato) {
    // A March row of 40 is enough to refuse the whole 100 of the payslip. Here the difference is
    // not posted, unlike in the test where 150 less 40 gives 110.00.
    calcola(3, "40");
    aggiungiBusta(DIPENDENTE, 3, 0, "100");
    std::string p = prova::parametri(2017, 4);
    core::salvaInt16(p.data() + 109, DIPENDENTE);
    core::salvaInt16(p.data() + 15, 1);
    const std::string mtele = prova::recordTele("mtele", "DC", 2017, 4, POSIZIONE, LAVORATORE);
    EXPECT_EQ(fnContributoAspiPeriodoPrecedente(p.data(), nullptr, mtele.data(), dipendente_.data(),
                                                nullptr, nullptr),
              0);
    EXPECT_EQ(postati(), std::vector<std::string>{"3:40.00"});
    EXPECT_NE(testoReport().find("(M400) non \xe8 stato riportato perche' gia' presente nella "
                                 "denuncia del mese di Marzo/2017"),
              std::string::npos)
        << testoReport();
}

TEST_F(PostaAspi, ControlloAziendaleDeiPrimiQuattroMesi) {
    // The employees must be in the archive because the company-wide call receives none, yet its
    // message names one.
    aggiungiDipendente(7, "ROSSI");
    aggiungiDipendente(8, "BIANCHI");
    aggiungiDipendente(9, "VERDI");
    aggiungiBusta(7, 1, 0, "80", 'S', core::numeroGiorno(2017, 1, 15));
    // Box selected but contribution zero: nothing is posted for employee 8, and the payslip is
    // named in the report instead.
    aggiungiBusta(8, 2, 0, "0", 'S', core::numeroGiorno(2017, 2, 10));
    aggiungiBusta(9, 4, 0, "60", 'S', core::numeroGiorno(2017, 4, 30));  // ends in April: no
    aggiungiBusta(9, 1, 0, "70", 'S', core::numeroGiorno(2017, 2, 28));  // January, ends later
    std::string p = prova::parametri(2017, 5);
    // The result is 1 although four payslips have the box selected: only employee 7, whose
    // employment ends within the payslip's own month of January, is posted.
    EXPECT_EQ(fnContributoAspiFineRapportoAzienda(p.data(), nullptr), 1);
    EXPECT_EQ(postati("M401"), std::vector<std::string>{"5:80.00"});
    EXPECT_NE(testoReport().find("Per il lav. 0008 BIANCHI MARIO nella busta del mese 02/2017 la "
                                 "casella \"ASpI/NASpI Fine Rapporto\" risulta selezionata, ma "
                                 "nessun contributo \xe8 stato calcolato."),
              std::string::npos)
        << testoReport();
    // The work integers of the run are given back.
    EXPECT_EQ(p, prova::parametri(2017, 5));
}

}  // namespace
}  // namespace kal::filing
