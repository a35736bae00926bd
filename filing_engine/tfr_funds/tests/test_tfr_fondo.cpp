// Severance-pay fund items: the codes of a payslip, the quotas collected in the month after the
// worker's treasury-fund choice, their revaluation and the July 2013 halving.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/tfr_funds/quote_tesoreria_mesi.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/istat.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;
namespace lf = labor::files;

constexpr int DIPENDENTE = 7;
// The one qualification with a row in the table. A test that needs a payslip without a row uses
// another number, 9.
constexpr int QUALIFICA = 5;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

namespace dp = pds::dip;

using testing::impostaData;

// A record of the ISTAT table: the revaluation rate of a year.
std::string recordIstat(int anno, const char* aliquota) {
    // The type "5" and the year are what tell one row from another here. The rate is passed as
    // text so that a test can give more decimals than the computation uses.
    std::string istat(2048, '\0');
    pds::setTesto(istat.data(), pds::istat::IS_TIPO, "5");
    pds::setIntero(istat.data(), pds::istat::IS_ANNO, anno);
    pds::setDec(istat.data(), pds::istat::IS_ALIQUOTA, kal::testing::dec(aliquota));
    return istat;
}

// Sets up a company, an employee hired on 1 March 2007 who made the fund choice on 15 June 2007,
// and the tables the postings need. Tests file payslips with aggiungiBusta, then call
// quoteMesiPrecedenti for the quotas of earlier months and codiciBusta for the payslip's own
// codes. Both post to tele_da, which postati reads back as a map.
class FondoTFR : public ::testing::Test {
  protected:
    // The preparation stands in SetUp and not in a constructor because googletest's ASSERT macros
    // cannot be used in constructors.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_r", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The fondo and causa tables are created empty. FondoAlCentoPerCento adds the one fund row
        // that a test needs.
        for (const char* a : {"codm10", "tabqu", "istat", "fondo", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // A row for each code that the tests expect, plus "ZZ99", which stands for a code outside
        // the family.
        for (const char* c : {"CF01", "CF02", "CF03", "CF11", "TF01", "TF02", "TF12", "TF13",
                              "TF14", "TF16", "RF01", "ZZ99"})
            aggiungiCodice(c);
        namespace tq = pds::tabqu;
        std::string qualifica(2048, '\0');
        pds::setTesto(qualifica.data(), tq::TQ_TIPO, "2");
        pds::setIntero(qualifica.data(), tq::TQ_CODICE, QUALIFICA);
        // The 10 % rate is behind most expected amounts: a base of 1,000 gives 100.00 at a full
        // quota, and 50.00 on the further amount of 50 over a divisor of 100.
        pds::setDec(qualifica.data(), tq::TQ_ALIQUOTA_TFR, kal::testing::dec("10"));
        pds::setTesto(qualifica.data(), tq::TQ_ALIQUOTA_ANNUA, "S");
        // The row is kept as well as filed, because both functions under test take the
        // qualification as an argument.
        qualifica_ = qualifica;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        for (int anno : {2006, 2007, 2013, 2014})  // the rate is read as 3.00
            ASSERT_EQ(
                kal::testing::aggiungiRecord("/usr/pag/base/istat", recordIstat(anno, "3.009")), 0);
        azienda_.assign(2048, ' ');
        pds::setTesto(azienda_.data(), pds::ditte::DT_FONDO_TESORERIA, "S");
        pds::setTesto(azienda_.data(), pds::ditte::DT_QUOTE_TFR, "S");
        dipendente_.assign(2048, '\0');
        pds::setTesto(dipendente_.data(), dp::DIP_TIPO, "A");
        pds::setIntero(dipendente_.data(), dp::DIP_NUMERO, DIPENDENTE);
        // Hiring in March 2007 makes March the first month with a quota, and the choice in June
        // makes July the month in which the earlier quotas are collected. Tests of other periods
        // change these two dates.
        impostaData(dipendente_, dp::DIP_DATA_ASSUNZIONE, 2007, 3, 1);
        pds::setTesto(dipendente_.data(), dp::DIP_TESORERIA, "S");
        pds::setTesto(dipendente_.data(), dp::DIP_SCELTA_TFR, " ");
        impostaData(dipendente_, dp::DIP_DATA_SCELTA, 2007, 6, 15);
        // All zero bytes, so no July 2013 halving is granted unless a test sets the flag.
        supplementare_.assign(2048, '\0');
    }

    static void aggiungiCodice(const char* codice) {
        namespace cd = pds::codm10;
        std::string r(static_cast<std::size_t>(cd::tracciato.lunghezza), ' ');
        pds::setTesto(r.data(), cd::CDM_CODICE, codice);
        for (const pds::Campo* f :
             {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
            pds::setTesto(r.data(), *f, "X");
        pds::setIntero(r.data(), cd::CDM_SEZIONE, 5);
        // A failed ASSERT leaves this helper but not its caller, so the code is printed to show
        // which row could not be added.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
    }

    // A base payslip of the employee with its quota, divisor, base and further amount, and its
    // new-adjustment data.
    std::string aggiungiBusta(int anno, int mese, const char* quota = "100",
                              int qualifica = QUALIFICA) {
        // The quota over the divisor of 100 acts as a percentage: "100" charges the whole base of
        // 1,000 and "80" charges 80 % of it. Passing another qualification leaves the payslip
        // without a table row.
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_QUALIFICA", qualifica)
                            .decimale("BU_QUOTA_TFR_MESE", quota)
                            .decimale("BU_DIVISORE_QUOTE", "100")
                            .decimale("BU_IMPONIBILE_PREVIDENZIALE", "1000")
                            .decimale("BU_IMPONIBILE_TFR_MESE", "1")
                            .decimale("BU_TESORERIA_1", "50")
                            .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // The two companion records of the payslip are filed with zero amounts. Any amount found
        // there later was written by the code under test.
        std::vector<char> dati(2048, 0);
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), dati.data(),
                                                                     lf::MODO_SCRIVI, 1, 0),
                  0);
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), dati.data(),
                                                                lf::MODO_SCRIVI, 1, 0),
                  0);
        return b;
    }

    // The parameters and the worker's declaration record of one month. They are built together so
    // that year and month cannot differ between them.
    struct Run {
        std::string parametri, mtele;
    };
    static Run run(int anno, int mese) {
        Run r{prova::parametri(anno, mese),
              prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE)};
        pds::setIntero(r.parametri.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        // Position number 1 is the one the Covid test files in the inps table.
        pds::setIntero(r.parametri.data(), pds::parametri::PAR_NUMERO_POSIZIONE, 1);
        return r;
    }

    void codiciBusta(const Run& r, const std::string& busta) {
        // The same payslip is passed for both payslip arguments.
        sbPostaCodiciFondoTFR(r.parametri.data(), r.mtele.data(), azienda_.data(),
                              dipendente_.data(), supplementare_.data(), busta.data(), busta.data(),
                              qualifica_.data());
    }
    void quoteMesiPrecedenti(const Run& r) {
        sbPostaVociFondoTFRBusta(r.parametri.data(), r.mtele.data(), azienda_.data(),
                                 dipendente_.data(), supplementare_.data(), qualifica_.data());
    }

    // The amounts posted, by code.
    static std::map<std::string, std::string> postati() {
        // Records are stored by code and not added up: if a code occurs twice, the later record
        // replaces the earlier one. An archive that does not open gives an empty map, which equals
        // "nothing posted".
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        if (!a) return voci;
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
                pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT).testo(2);
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_, supplementare_, qualifica_;
};

using Voci = std::map<std::string, std::string>;

TEST_F(FondoTFR, MaggioGiugnoELuglio2007) {
    // The array is indexed by month number, so slots 3 to 6 are used and the others stay empty.
    std::string buste[13];
    for (int mese = 3; mese <= 6; ++mese)
        buste[mese] = aggiungiBusta(2007, mese);

    // May 2007: no TFR item at all.
    quoteMesiPrecedenti(run(2007, 5));
    // The March to June payslips are already filed, so the empty result comes from the declaration
    // month and not from a lack of data.
    codiciBusta(run(2007, 5), buste[5]);
    EXPECT_EQ(postati(), Voci{});

    // June 2007: the payslip's own codes (the choice of 15 June is not before the month, so no
    // quota of its own yet): TF01 = 1,000 x 10 % x 50 %; no collection of earlier quotas.
    quoteMesiPrecedenti(run(2007, 6));
    codiciBusta(run(2007, 6), buste[6]);
    EXPECT_EQ(postati(), (Voci{{"TF01", "50.00"}}));

    // July 2007, the month after the choice: the quotas of March to June are collected (CF02),
    // revalued at 3.00 % for 122 + 92 + 61 + 31 days (CF11) and charged 10 % of the base (TF12).
    quoteMesiPrecedenti(run(2007, 7));
    // CF11 is 100 x 3.00 % x 306 days / 365 = 2.515, rounded to 2.52. CF02 is four quotas of 100,
    // and TF12 is four times 1,000 x 10 %. The TF01 is the one posted in June: the archive is not
    // cleared between the runs, and codiciBusta is not called for July.
    EXPECT_EQ(postati(),
              (Voci{{"CF02", "400.00"}, {"CF11", "2.52"}, {"TF01", "50.00"}, {"TF12", "400.00"}}));
}

// A payslip whose qualification has no row in the table still brings its quota to the employees'
// collection, without the contribution the row would give; the agricultural scan of the same
// months passes it over.
TEST_F(FondoTFR, BustaSenzaRigaDiQualifica) {
    aggiungiBusta(2007, 5);
    // Qualification 9 has no row. The June quota of 60 still enters CF02 (100 + 60), but TF12
    // holds the contribution of May alone.
    aggiungiBusta(2007, 6, "60", 9);
    // CF11: 100 x 3 % x 61 days + 60 x 3 % x 31 days, over 365.
    quoteMesiPrecedenti(run(2007, 7));
    EXPECT_EQ(postati(), (Voci{{"CF02", "160.00"}, {"CF11", "0.65"}, {"TF12", "100.00"}}));

    // Richiesta skips a payslip without a row, so June stays at zero and one payslip is visited.
    // Facoltativa takes it too and hands the callback a null row.
    const struct {
        RigaQualificaTfr riga;
        int contatore;
        const char* giugno;
        int visitate, senzaRiga;
    } casi[] = {{RigaQualificaTfr::Richiesta, 1, "0.00", 1, 0},
                {RigaQualificaTfr::Facoltativa, 2, "60.00", 2, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.contatore);
        char mesi[LUNGHEZZA_DODICI_MESI];
        // The twelve amounts must be zeroed before the scan, since the buffer starts uninitialised
        // and the June slot is read even when no payslip fills it.
        sbAzzeraDodiciMesi(mesi);
        int contatore = 0, visitate = 0, senzaRiga = 0;
        ASSERT_EQ(fnTfrMesiRapporto(run(2007, 7).parametri.data(), nullptr, dipendente_.data(),
                                    2007, -4, 6, mesi, &contatore, c.riga,
                                    [&](const char*, const char* qualifica) {
                                        // The callback runs once for each payslip taken, so a
                                        // caller that asks for Facoltativa has to test the row for
                                        // null before using it.
                                        ++visitate;
                                        if (qualifica == nullptr) ++senzaRiga;
                                    }),
                  0);
        EXPECT_EQ(contatore, c.contatore);
        // Slots count from January at 0, so May is slot 4 and June slot 5.
        EXPECT_EQ(Dec::carica(mesi + 4 * LUNGHEZZA_DECIMALE_VOCE, 7).testo(2), "100.00");
        EXPECT_EQ(Dec::carica(mesi + 5 * LUNGHEZZA_DECIMALE_VOCE, 7).testo(2), c.giugno);
        EXPECT_EQ(visitate, c.visitate);
        EXPECT_EQ(senzaRiga, c.senzaRiga);
    }
}

TEST_F(FondoTFR, QuotaDelMeseDopoLaScelta) {
    // August 2007: the choice lies before the month, the payslip posts its quota as CF01 and the
    // contributions on it; the fund's earlier quotas are not collected again.
    const std::string agosto = aggiungiBusta(2007, 8, "80");
    // The order matches the other months: earlier quotas first, then the payslip. The first call
    // must add nothing in August, because a second collection would show up as CF02.
    quoteMesiPrecedenti(run(2007, 8));
    codiciBusta(run(2007, 8), agosto);
    // TF02 is 1,000 x 10 % x 80 / 100 = 80.00. TF01 does not depend on the quota and stays at
    // 50.00.
    EXPECT_EQ(postati(), (Voci{{"CF01", "80.00"}, {"TF01", "50.00"}, {"TF02", "80.00"}}));
    // The quota and its contribution are written back as the further fund amount.
    std::vector<char> dati(2048, 0);
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(agosto.data(), dati.data(), 1, 1, 0),
              0);
    EXPECT_EQ(kal::testing::importo(dati.data(), pds::abuste::AB_FONDO_TESORERIA_ULTERIORE),
              "80.00");
}

TEST_F(FondoTFR, MeseDiSospensioneCovidDichiaratoSollevato) {
    // Employee suspended from August 2007; position 1 has the Covid code "CV01".
    std::string d = dipendente_;
    pds::setIntero(d.data(), dp::DIP_ANNO, 2007);
    pds::setTesto(d.data(), dp::DIP_SOSPENSIONE_COVID, "S");
    impostaData(d, dp::DIP_DATA_SOSPENSIONE, 2007, 8, 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    std::string posizione = testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", prova::AZIENDA)
                                .intero("IN_NUMERO", 1)
                                .testo("IN_CODICE", POSIZIONE)
                                .testo("IN_CODICE_COVID", "CV01")
                                .dati();
    namespace in = pds::inps;
    // The exemption runs from January to December 2007 and so covers the August declaration.
    for (auto [campo, valore] : {std::pair{&in::IN_ESENZIONE_ANNO_DAL, 2007},
                                 {&in::IN_ESENZIONE_MESE_DAL, 1},
                                 {&in::IN_ESENZIONE_ANNO_AL, 2007},
                                 {&in::IN_ESENZIONE_MESE_AL, 12}})
        pds::setIntero(posizione.data(), *campo, valore);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione), 0);
    aggiungiCodice("CV01");
    std::string agosto = aggiungiBusta(2007, 8, "80");
    // The position is set on the returned buffer, after the payslip was filed, so the archived
    // copy does not carry it. The call receives this buffer.
    pds::setIntero(agosto.data(), pds::buste::BU_POSIZIONE_INPS, 1);
    codiciBusta(run(2007, 8), agosto);
    // The contributions TF01 (50) and TF02 (80) are relieved, the quota collected (80) added.
    const Voci v = postati();
    EXPECT_EQ(v.at("CF01"), "80.00");
    // -(50 + 80) + 80 = -50.00. A missing code would make at() throw and fail the test, where
    // operator[] could not even be used on a const map.
    EXPECT_EQ(v.at("CV01"), "-50.00");
}

TEST_F(FondoTFR, DimezzamentoDaLuglio2013) {
    // TF12 of 101.00 is declared as 50.50 for a worker granted the July 2013 halving.
    impostaData(dipendente_, dp::DIP_DATA_SCELTA, 2013, 7, 10);
    pds::setTesto(supplementare_.data(), pds::dipa::DA_RECUPERO_FONDO, "S");
    for (int mese = 1; mese <= 7; ++mese)
        aggiungiBusta(2013, mese, mese == 1 ? "101" : "0");
    // The January payslip alone has a quota, 101 % of the divisor: TF12 = 1,000 x 10 % x 101 %,
    // TF16 = 1,000 x 0.27 % x 101 % = 2.73, both halved.
    quoteMesiPrecedenti(run(2013, 8));
    const Voci v = postati();
    EXPECT_EQ(v.at("CF02"), "101.00");
    EXPECT_EQ(v.at("TF12"), "50.50");
    // The order of rounding matters. 1,000 x 0.27 % x 101 % is 2.727, rounded to 2.73, and half of
    // that is 1.365, which becomes 1.37. Halving before rounding would give 1.36. CF02, the quota
    // itself, is not halved.
    EXPECT_EQ(v.at("TF16"), "1.37");
}

// The same payslips and the same July 2007 run give 400.00 of CF02 in the first test. Here the
// employee was hired in 2005 and has a fund with a rate of 100, and nothing at all is posted.
TEST_F(FondoTFR, FondoAlCentoPerCentoPerUnAssuntoPrimaDel2007) {
    impostaData(dipendente_, dp::DIP_DATA_ASSUNZIONE, 2005, 1, 10);
    pds::setIntero(dipendente_.data(), dp::DIP_CODICE_FONDO, 3);
    pds::setIntero(dipendente_.data(), dp::DIP_SOTTOCODICE_FONDO, 1);
    namespace fo = pds::fondo;
    std::string fondo(2048, '\0');
    pds::setTesto(fondo.data(), fo::FO_TIPO, "S");
    // Code 3 and subcode 1 must equal those set on the employee above, or the fund row would not
    // belong to him.
    pds::setIntero(fondo.data(), fo::FO_CODICE, 3);
    pds::setIntero(fondo.data(), fo::FO_SOTTOCODICE, 1);
    pds::setTesto(fondo.data(), fo::FO_TIPO_FONDO, "2");
    pds::setDec(fondo.data(), fo::FO_ALIQUOTA, kal::testing::dec("100"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fondo", fondo), 0);
    for (int mese = 3; mese <= 6; ++mese)
        aggiungiBusta(2007, mese);
    quoteMesiPrecedenti(run(2007, 7));
    EXPECT_EQ(postati(), Voci{});
}

TEST_F(FondoTFR, PostaVociFondo) {
    const Run r = run(2024, 3);
    const std::string importo = dec7("12.34");
    // A code outside the family is posted without amount.
    EXPECT_EQ(fnPostaVociFondoTFR(r.parametri.data(), r.mtele.data(), "ZZ99", importo.data(), 0),
              1);
    EXPECT_EQ(fnPostaVociFondoTFR(r.parametri.data(), r.mtele.data(), "CF03", importo.data(), 2011),
              1);
    EXPECT_EQ(postati(), (Voci{{"CF03", "12.34"}, {"ZZ99", "0.00"}}));
}

TEST(FondoTFRCalcoli, RivalutazioneEAliquotaAnnua) {
    testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("istat", "/usr/pag/base/istat");
    // Only 2023 has a rate here, which is what lets the second computation below fail.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/istat", recordIstat(2023, "3.65")), 0);

    // A December quota revalued in a February declaration runs from 16 January to 16 March:
    // 1,000 x 3.65 % x 60 / 365 = 6.00.
    char mesi[LUNGHEZZA_DODICI_MESI];
    sbAzzeraDodiciMesi(mesi);
    // Slot 11 is December. In a February 2024 declaration that is December 2023, so the 2023 rate
    // applies.
    Dec::daIntero(1000).salva(mesi + 7 * 11, 7);
    char importo[7];
    const std::string febbraio = prova::parametri(2024, 2);
    EXPECT_EQ(fnRivalutazioneQuoteTFR(febbraio.data(), mesi, importo), 0);
    EXPECT_EQ(Dec::carica(importo, 7).testo(2), "6.00");
    // A January 2024 quota needs the 2024 rate, which is missing: the revaluation stops there.
    Dec::daIntero(1000).salva(mesi, 7);
    // The December quota is still in the buffer and the previous call left 6.00 in importo, yet
    // the amount must come back as zero: a failed revaluation gives neither a partial nor an old
    // result.
    EXPECT_EQ(fnRivalutazioneQuoteTFR(febbraio.data(), mesi, importo), 1);
    EXPECT_EQ(Dec::carica(importo, 7), Dec{});

    const std::string marzo = prova::parametri(2024, 3);
    char totale[7];
    // The months hold 1 to 12, which add up to 78. For a March declaration the first three months
    // (1 + 2 + 3 = 6) are left out, giving 72, so an error of one month either way would change
    // the sum.
    for (int k = 0; k < 12; ++k)
        Dec::daIntero(k + 1).salva(mesi + 7 * k, 7);
    sbTotaleDodiciMesi(mesi, totale);
    EXPECT_EQ(Dec::carica(totale, 7), Dec::daIntero(78));
    sbTotaleMesiSuccessivi(marzo.data(), mesi, totale);
    EXPECT_EQ(Dec::carica(totale, 7), Dec::daIntero(78 - 6));

    // The rate depends on the year: zero for 2007, 0.19 for 2008, 0.27 for 2013 and 0.28 for 2030.
    // The 0.27 is the rate behind TF16 in the halving test.
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2007), Dec{});
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2008).testo(2), "0.19");
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2013).testo(2), "0.27");
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2030).testo(2), "0.28");
}

}  // namespace
}  // namespace kal::filing
