// The South-decontribution amounts of a worker's month: the contributions the relief covers and
// the parts it does not, whole or for the part of the month outside the thirteenth month, the
// conditions under which nothing is worked out, and the recomputation of an earlier month that
// gives the reversal "M317" and the July 2022 catch-up "DESU".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing_engine/reliefs/decontribuzione_sud_arretrati.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_mese.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_ricalcolo.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"
#include "filing_engine/reliefs/tests/test_decontribuzione_sud_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/mtele700.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_sud;

// These tests run the month builder and the recomputation of earlier months on real archives in a
// temporary root, and check the amounts and postings they leave. The first fixture keeps a company
// and an employee record in memory; its helper reads the stored tele_r and tele_r2 of a worker
// record, hands them to the builder with the current payslip and returns the changed tele_r2. The
// second fixture stores a month as already declared and calls the functions that recompute it. In
// both, the payslip must be written before the worker record, because the worker's codes are
// worked out from it.
class DecontribuzioneSudMese : public DecontribuzioneSud {
  protected:
    // The defaults let the relief through: the company has chosen it and starting month 0 sets no
    // lower limit, so a test that wants nothing worked out has to change one of these or the C
    // data.
    DecontribuzioneSudMese() {
        pds::setTesto(azienda.data(), pds::ditte::DT_DECONTRIBUZIONE, "S");
        pds::setIntero(azienda.data(), pds::ditte::DT_MESE_RECUPERO_2021, 0);
        pds::setIntero(anagrafica.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        // The rate reaches the payslip as BU_ALIQUOTA when the payslip is written, so it must be
        // set before dipendente() is called; a later change would not touch a payslip already
        // stored.
        aliquotaLavoratore = "9.19";
    }

    // The builder on the worker record `dc` of the month; its tele_r2 as it comes back.
    std::string costruisci(const std::string& par, const std::string& dc,
                           const char* tredicesima = "0", int ricalcolo = 0) {
        // The builder takes a writable parameter block, so it works on a copy and the caller's
        // parameters stay as they were.
        std::string p = par;
        std::string r(LUNGHEZZA_LAVORO_TELE_R, '\0');
        // The employer contribution and the taxable base come from the stored tele_r, so
        // lavoratore() must already have written it.
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, dc.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        std::string r2(4096, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
        // The relief is left alone when nothing is worked out.
        pds::setDec(r2.data(), pds::tele_r2::TR2_SGRAVIO, kal::testing::dec("1.00"));
        // Set after the read, which would otherwise overwrite it. This amount is an input: the
        // builder takes it off the month's base.
        pds::setDec(r2.data(), pds::tele_r2::TR2_TREDICESIMA, kal::testing::dec(tredicesima));
        // The result is looked at in memory; this helper does not write r2 back, so a second call
        // with the same `dc` starts again from the stored record and the 1.00 set above.
        sbDecontribuzioneSudMese(p.data(), azienda.data(), anagrafica.data(), nullptr, busta.data(),
                                 nullptr, nullptr, nullptr, nullptr, dc.data(), r.data(), r2.data(),
                                 ricalcolo);
        // A relief still at 1.00 in the returned record tells the caller that the builder worked
        // nothing out.
        return r2;
    }

    // Counts what the archive holds at that moment, so after several builder runs in one test it
    // gives their sum and not the markers of the last run.
    std::size_t marcatori() const { return tutti(radice.home() + "/mtele700").size(); }

    // Blank-filled, while the employee record below is zero-filled; the constructor writes the
    // company fields these tests depend on.
    std::string azienda = std::string(2048, ' ');
    std::string anagrafica = std::string(2048, '\0');
};

// The stored tele_r2 starts with contributions of 0, so the 1,500.00 found afterwards can only
// come from tele_r through the builder. The worker record is made without a marker for the same
// reason: the one found at the end is the builder's.
TEST_F(DecontribuzioneSudMese, MeseInteroContributiEQuotaDelLavoratore) {
    dipendente(2022, 6);
    const std::string dc = lavoratore(2022, 6, 1, "0", "1500.00", false);
    const std::string r2 = costruisci(parametri(2022, 6), dc);
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_BASE_SGRAVIO), "5000.00");
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_BASE_TREDICESIMA), "0.00");
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_CONTRIBUTI), "1500.00");
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_ESCLUSO),
              "459.50");  // 9.19 % of 5,000.00
    // 1,500.00 of contributions less the 459.50 of the worker's share. The 30 % is not applied at
    // this stage; tele_r2 holds the amount it will be taken on when the relief is declared.
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_SGRAVIO), "1040.50");
    const auto m = tutti(radice.home() + "/mtele700");
    // Fatal on purpose: the checks below index the first marker.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(pds::testo(m[0].data(), pds::mtele700::M7_TIPO), "DS");
    // The marker carries the first ten bytes of the payslip, which tie it to the payslip the month
    // was built from.
    EXPECT_EQ(pds::testo(m[0].data(), pds::mtele700::M7_BUSTA), busta.substr(0, 10));
}

// In a whole month at the company's rates the employer contributions take, besides tele_r's, the
// four contributions of the worker's tele_p record.
TEST_F(DecontribuzioneSudMese, MeseInteroConIContributiDelRecordTeleP) {
    dipendente(2022, 6);
    const std::string dc = lavoratore(2022, 6, 1, "0", "1500.00", false);
    // Position, tax code, month and progressive are those of the worker record, so that the
    // builder finds this tele_p for `dc`.
    std::string p = recordTele("tele_p", "PC", 2022, 6, POSIZIONE, LAVORATORE, 1, 1);
    namespace tp = pds::tele_p;
    // Four different amounts, so that leaving any one out changes the total: 1,500.00 + 10.00 +
    // 20.00 + 30.00 + 40.00 = 1,600.00.
    pds::setDec(p.data(), tp::TP_CONTRIBUTO, kal::testing::dec("10.00"));
    pds::setDec(p.data(), tp::TP_CONTRIBUTO_2, kal::testing::dec("20.00"));
    pds::setDec(p.data(), tp::TP_CONTRIBUTO_3, kal::testing::dec("30.00"));
    pds::setDec(p.data(), tp::TP_CONTRIBUTO_4, kal::testing::dec("40.00"));
    // The builder is not handed a tele_p record, so this one must be in the archive before
    // costruisci() runs.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_p", p), 0);
    const std::string r2 = costruisci(parametri(2022, 6), dc);
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_CONTRIBUTI), "1600.00");
}

// The proportion applies to the base and the contributions alike, and the excluded share follows
// from the reduced base. The stored tele_r2 starts with a base of 5,000.00, so 4,000.00 also shows
// that the builder writes the base anew.
TEST_F(DecontribuzioneSudMese, LaTredicesimaRiduceLaBaseInProporzione) {
    dipendente(2022, 6);
    const std::string dc = lavoratore(2022, 6, 1, "0", "1500.00", false);
    // 1,000.00 of the month's 5,000.00 are thirteenth month: four fifths count.
    const std::string r2 = costruisci(parametri(2022, 6), dc, "1000.00");
    // 5,000.00 less 1,000.00; the factor is 4,000.00 / 5,000.00 = 0.8.
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_BASE_SGRAVIO), "4000.00");
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_CONTRIBUTI), "1200.00");
    // 9.19 % of 4,000.00. With contributions of 1,500.00 x 0.8 = 1,200.00 the relief is 1,200.00 -
    // 367.60 = 832.40.
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_ESCLUSO), "367.60");
    EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_SGRAVIO), "832.40");
}

// The first five rows each break one condition and expect nothing; the last meets them all. It
// also fixes the lower limit as inclusive: starting month 6 lets June through, while 9 stops it.
TEST_F(DecontribuzioneSudMese, QuandoNonSiCalcolaNulla) {
    dipendente(2021, 6);
    // The worker record stays that of June 2021 for all rows; the row for 2022 changes only the
    // parameters.
    const std::string dc = lavoratore(2021, 6, 1, "0", "1500.00", false);
    // `nome` labels the row in a failure; a blank `esclusione` means the worker is not excluded,
    // and `calcola` says whether the builder should change the relief and add a marker.
    struct Caso {
        const char* nome;
        char decontribuzione;
        int meseAzienda;
        int anno, mese;
        char esclusione;
        int fineMese;  // last month of the relief period
        bool calcola;
    } casi[] = {
        {"relief not chosen", 'N', 0, 2021, 6, ' ', 12, false},
        {"before the company's starting month", 'S', 9, 2021, 6, ' ', 12, false},
        {"worker excluded", 'S', 0, 2021, 6, 'S', 12, false},
        {"month after the relief period", 'S', 0, 2021, 6, ' ', 3, false},
        {"no C data of the year", 'S', 0, 2022, 6, ' ', 12, false},
        {"from the company's starting month", 'S', 6, 2021, 6, ' ', 12, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A newly created marker archive for each row, so that the count at the end concerns this
        // row alone.
        ASSERT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
        pds::setTesto(azienda.data(), pds::ditte::DT_DECONTRIBUZIONE,
                      std::string(1, c.decontribuzione));
        pds::setIntero(azienda.data(), pds::ditte::DT_MESE_RECUPERO_2021, c.meseAzienda);
        // Built from zeros, so the row decides the exclusion and the period by itself and nothing
        // carries over from the row before.
        std::string dipc(4096, '\0');
        pds::setTesto(dipc.data(), pds::dipc::DC_ESCLUSO_DECONTRIBUZIONE,
                      std::string(1, c.esclusione));
        pds::setData(dipc.data(), pds::dipc::DC_INIZIO_DECONTRIBUZIONE,
                     core::numeroGiorno(2021, 1, 1));
        // The period ends on the last day of the month given: 3 becomes 31 March 2021, which
        // leaves June outside, and 12 becomes 31 December.
        pds::setData(dipc.data(), pds::dipc::DC_FINE_DECONTRIBUZIONE,
                     core::numeroGiorno(2021, c.fineMese, core::giorniNelMese(2021, c.fineMese)));
        // Written for 2021 whatever the row's year. That is what leaves 2022 without C data in the
        // row that needs it.
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), 2021, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
        const std::string r2 = costruisci(parametri(c.anno, c.mese), dc);
        // The helper sets the relief to 1.00 before the builder runs, so any other value means
        // that it was worked out; with these amounts it would be 1,040.50.
        EXPECT_EQ(kal::testing::importo(r2.data(), pds::tele_r2::TR2_SGRAVIO) != "1.00", c.calcola);
        EXPECT_EQ(marcatori(), c.calcola ? 1u : 0u);
    }
}

// January 2021 needs a mark of its own in the C data besides a relief period that covers it. The
// same call is made before and after setting the mark, so nothing else differs between the two
// results.
TEST_F(DecontribuzioneSudMese, Gennaio2021SoloConIlSegnoDeiDatiC) {
    dipendente(2021, 1);
    const std::string dc = lavoratore(2021, 1, 1, "0", "1500.00", false);
    // The C data have no January mark.
    EXPECT_EQ(
        kal::testing::importo(costruisci(parametri(2021, 1), dc).data(), pds::tele_r2::TR2_SGRAVIO),
        "1.00");
    std::string dipc(4096, '\0');
    // Read first and then written back with one field changed: writing a fresh record would lose
    // the relief period that dipendente() stored, and the month would then fail for another
    // reason.
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), 2021, DIPENDENTE,
                                                                 lf::MODO_LEGGI, 0),
              0);
    pds::setIntero(dipc.data(), pds::dipc::DC_GENNAIO_2021, 1);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), 2021, DIPENDENTE,
                                                                 lf::MODO_SCRIVI, 0),
              0);
    // The same amounts as in a whole month of 2022: 1,500.00 less 9.19 % of 5,000.00.
    EXPECT_EQ(
        kal::testing::importo(costruisci(parametri(2021, 1), dc).data(), pds::tele_r2::TR2_SGRAVIO),
        "1040.50");
}

// Several payslips can belong to one worker record, but the month must be worked out once. The
// test runs the builder with the 'A' payslip, the second 'B' and the first 'B' in turn, and only
// the last may give a relief and a marker.
TEST_F(DecontribuzioneSudMese, LaPrimaBustaBDelRecordPrendeIlMese) {
    dipendente(2022, 6, 0, 'A');
    const std::string dc = lavoratore(2022, 6, 1, "0", "1500.00", false);
    // Differs from the 'A' payslip in its kind alone, so both belong to the same worker record.
    std::string b = busta;
    pds::setTesto(b.data(), pds::buste::BU_GENERE, "B");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    std::string c(2048, '\0');
    // The added payslip gets its new-adjustment data as scriviBusta() gives them to the first.
    ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), c.data(), lf::MODO_SCRIVI, 1), 0);
    EXPECT_EQ(
        kal::testing::importo(costruisci(parametri(2022, 6), dc).data(), pds::tele_r2::TR2_SGRAVIO),
        "1.00");
    EXPECT_EQ(marcatori(), 0u);
    // Of two 'B' payslips the first takes the month.
    std::string b1 = b;
    // Number 1 against the 0 of the other 'B' payslip makes this one the second of the two.
    pds::setIntero(b1.data(), pds::buste::BU_NUMERO, 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b1), 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b1.data(), c.data(), lf::MODO_SCRIVI, 1), 0);
    // The helper passes the member `busta` to the builder, so assigning it chooses the payslip the
    // month is tried with.
    busta = b1;
    EXPECT_EQ(
        kal::testing::importo(costruisci(parametri(2022, 6), dc).data(), pds::tele_r2::TR2_SGRAVIO),
        "1.00");
    busta = b;
    EXPECT_EQ(
        kal::testing::importo(costruisci(parametri(2022, 6), dc).data(), pds::tele_r2::TR2_SGRAVIO),
        "1040.50");
    // The archive was not recreated between the runs, so one marker in all means that the two
    // refused payslips added none.
    EXPECT_EQ(marcatori(), 1u);
}

// The recomputation of a month from its payslips: 30 % of the employer contributions at 811
// (the payslip has no worker rate here).
class RicalcoloDecontribuzioneSud : public DecontribuzioneSudMese {
  protected:
    // Runs after the base constructor and replaces its 9.19. Without a worker share nothing is
    // excluded and the recomputed relief is plainly 30 %: 1,000.00 of contribution gives 300.00.
    RicalcoloDecontribuzioneSud() { aliquotaLavoratore = "0"; }

    // The month's worker record with `dichiarato` declared at 330 (and `saldato` at 442).
    std::string meseDichiarato(int anno, int mese, const char* dichiarato, const char* contributo,
                               const char* saldato = "0") {
        // Also makes this month's payslip the current `busta`, which the worker record is then
        // derived from.
        dipendente(anno, mese);
        // `dichiarato` goes to the relief of tele_r2 as what was declared, `contributo` to tele_r
        // as what the recomputation starts from. The two are independent, which lets a test make
        // them disagree.
        std::string dc = lavoratore(anno, mese, 1, dichiarato, contributo, false);
        std::string r2(4096, '\0');
        // The record is read back before the settled amount is set, so that rewriting it keeps the
        // declared amounts lavoratore() has just stored.
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
        // An amount other than zero in this field marks the month as settled; the reversal then
        // leaves it alone.
        pds::setDec(r2.data(), pds::tele_r2::TR2_BASE_TREDICESIMA, kal::testing::dec(saldato));
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
        return dc;
    }

    // The recomputation must not leave its working copies in the home folder; one of the two being
    // there is enough to answer true.
    bool archiviTemporaneiRimasti() const {
        for (const char* f : {"/tele_r2.dat", "/mtel7002.dat"})
            if (std::filesystem::exists(radice.home() + f)) return true;
        return false;
    }
};

// The recomputation adds to the total it is given and returns 1 when the month has a worker
// record, 0 when it has none. It must leave the caller's parameters and the declared tele_r2
// untouched.
TEST_F(RicalcoloDecontribuzioneSud, IlMeseRicalcolatoDaLoSgravioDelleBuste) {
    const std::string dc = meseDichiarato(2020, 10, "300.00", "833.33");
    std::string par = parametri(2021, 1);
    // Starts at 10.00 and not at zero, to tell adding from overwriting.
    std::string totale = dec7("10.00");
    EXPECT_EQ(fnRicalcolaTeleR2Mese(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                    dc.data(), 10, 2020, totale.data()),
              1);
    // 30 % of 833.33 is 249.999, rounded to 250.00, on top of the initial 10.00.
    EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), "260.00");
    // The parameters are those of January 2021 while the month recomputed is October 2020; they
    // must come back at January.
    EXPECT_EQ(par, parametri(2021, 1));
    EXPECT_FALSE(archiviTemporaneiRimasti());
    // The declared record stays as it was.
    EXPECT_EQ(sgravio(dc), "300.00");
    // No worker record in the month: nothing.
    EXPECT_EQ(fnRicalcolaTeleR2Mese(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                    dc.data(), 11, 2020, totale.data()),
              0);
    // November 2020 has no worker record, so the total keeps the value of the October call.
    EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), "260.00");
}

// A reversal is due only when more was declared than the recomputation gives and the month is not
// settled. Each row uses a month of its own, so the records of one do not meet those of another.
TEST_F(RicalcoloDecontribuzioneSud, StornoM317DelDichiaratoInPiu) {
    struct Caso {
        const char* nome;
        int mese;
        const char* dichiarato;
        // 30 % of this is the recomputed relief: 1,000.00 gives 300.00 and 833.33 gives 250.00.
        const char* contributo;
        const char* saldato;
        int atteso;
    } casi[] = {
        {"declared 250.00 against a recomputed 300.00", 9, "250.00", "1000.00", "0", 0},
        {"month already settled", 10, "300.00", "833.33", "10.00", 0},
        {"declared 300.00 against a recomputed 250.00", 11, "300.00", "833.33", "0", 1},
    };
    // The reversal is posted in January 2021, the month of these parameters, and not in the month
    // of 2020 it corrects.
    std::string par = parametri(2021, 1);
    const std::string gennaio = recordTele("mtele", "DC", 2021, 1, POSIZIONE, LAVORATORE, 1);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        meseDichiarato(2020, c.mese, c.dichiarato, c.contributo, c.saldato);
        EXPECT_EQ(fnRicalcoloDecontribuzioneMese2020(par.data(), azienda.data(), anagrafica.data(),
                                                     gennaio.data(), nullptr, c.mese, 2020),
                  c.atteso);
        // 300.00 declared less 250.00 recomputed. The row that posts comes last, since its posting
        // stays in the archive and the same lookup would find it in later rows.
        EXPECT_EQ(acas(par, gennaio, "M317"), c.atteso ? "50.00" : "none");
    }
    // Without the company's relief nothing is looked at.
    pds::setTesto(azienda.data(), pds::ditte::DT_DECONTRIBUZIONE, "N");
    EXPECT_EQ(fnRicalcoloDecontribuzioneMese2020(par.data(), azienda.data(), anagrafica.data(),
                                                 gennaio.data(), nullptr, 11, 2020),
              0);
}

// July was stored with no relief declared, so the whole recomputed amount is claimed in September:
// 30 % of 1,000.00 is 300.00.
TEST_F(RicalcoloDecontribuzioneSud, RecuperoDESUDiLuglio2022) {
    meseDichiarato(2022, 7, "0", "1000.00");
    std::string par = parametri(2022, 9);
    const std::string settembre = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaDESULuglio2022(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                    settembre.data(), settembre.data()),
              1);
    // The item refers to July although it is posted with the September parameters.
    EXPECT_EQ(vociDESU(), "7/2022 300.00 N;");
    EXPECT_EQ(par, parametri(2022, 9));
}

// A "DESU" for July already posted in August stops the catch-up altogether: the recomputation
// would give 300.00, yet the 180.00 above the 120.00 declared is not claimed either.
TEST_F(RicalcoloDecontribuzioneSud, DESUGiaDichiaratoInAgosto) {
    meseDichiarato(2022, 7, "0", "1000.00");
    std::string agosto = parametri(2022, 8);
    const std::string dcAgosto = recordTele("mtele", "DC", 2022, 8, POSIZIONE, LAVORATORE, 1);
    // Posted with August's parameters but with July 2022 as the month of reference, which is what
    // the catch-up has to recognise.
    ASSERT_EQ(fnPostaVoceTeleRVConNota(agosto.data(), dcAgosto.data(), "DESU", "N", 2022, 7,
                                       nullptr, dec7("120.00").data()),
              1);
    std::string par = parametri(2022, 9);
    const std::string settembre = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaDESULuglio2022(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                    settembre.data(), settembre.data()),
              0);
    EXPECT_EQ(vociDESU(), "7/2022 120.00 N;");
}

// The arrears of January are worked out with the February parameters and reduced by what January
// already declared.
TEST_F(RicalcoloDecontribuzioneSud, ArretratiDiGennaio2021DichiaratiAFebbraio) {
    meseDichiarato(2021, 1, "0", "1000.00");
    // 100.00 of January's relief already declared under "ACAS".
    std::string v = recordTele("tele_rv", "VC", 2021, 1, POSIZIONE, LAVORATORE, 1, 0, 1);
    pds::setTesto(v.data(), pds::tele_rv::RV_CODICE_V, "ACAS");
    pds::setDec(v.data(), pds::tele_rv::RV_IMPORTO_V, kal::testing::dec("100.00"));
    pds::setDec(v.data(), pds::tele_rv::RV_IMPORTO_V_2, kal::testing::dec("0"));
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", v), 0);
    // The employee of 2021 exists already, so this adds the February payslip and makes it the
    // current one; January's payslip stays in the archive for the recomputation.
    dipendente(2021, 2);
    std::string par = parametri(2021, 2);
    const std::string febbraio = recordTele("mtele", "DC", 2021, 2, POSIZIONE, LAVORATORE, 1);
    sbArretratiDecontribuzioneSud(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                  busta.data(), nullptr, febbraio.data(), febbraio.data(), true);
    // 300.00 due less 100.00 declared, recovered as a debit.
    EXPECT_EQ(acas(par, febbraio), "-200.00");
    // In April nothing more is claimed.
    std::string aprile = parametri(2021, 4);
    // Everything but the parameters is as in the February call, so the month of the declaration is
    // what decides.
    sbArretratiDecontribuzioneSud(aprile.data(), azienda.data(), anagrafica.data(), nullptr,
                                  busta.data(), nullptr, febbraio.data(), febbraio.data(), true);
    EXPECT_EQ(acas(aprile, febbraio), "none");
}

// Both calls are alike except for the last argument. The one with false comes first because the
// other leaves a posting behind, which would hide whether false had posted anything.
TEST_F(RicalcoloDecontribuzioneSud, RecuperoDESUSoloSenzaImponibileDato) {
    meseDichiarato(2022, 7, "0", "1000.00");
    dipendente(2022, 9);
    std::string par = parametri(2022, 9);
    const std::string settembre = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE, 1);
    sbArretratiDecontribuzioneSud(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                  busta.data(), nullptr, settembre.data(), settembre.data(), false);
    EXPECT_EQ(vociDESU(), "");
    sbArretratiDecontribuzioneSud(par.data(), azienda.data(), anagrafica.data(), nullptr,
                                  busta.data(), nullptr, settembre.data(), settembre.data(), true);
    EXPECT_EQ(vociDESU(), "7/2022 300.00 N;");
}

}  // namespace
}  // namespace kal::filing
