// The NASpI additional contribution of a fixed-term payslip: the 1.40 % of the year's INPS data
// on the INPS base, the 0.50 % increment of each renewal from September 2019, the reductions of
// the supplementary master and of the qualification, the halving of the L.92/2012 incentive, and
// the payslips and employees that take none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
using testing::giorno;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace td = pds::diptpdet;
namespace tq = pds::tabqu;
namespace lf = labor::files;

// The same number keys the master, the payslip, the renewals and the supplementary records, which
// is how the calculation joins them.
constexpr int DIPENDENTE = 7;
// The payslip names this qualification in every fixture test, even where tabqu holds no record for
// it. The missing record is itself one of the cases.
constexpr int QUALIFICA = 1;

// The three outputs as text with two decimals, so the comparisons also fix the rounding to the
// cent.
struct Esito {
    std::string contributo, rimborso, incremento;
};

// The fixture holds the employee's records as raw buffers that the tests alter between
// calculations. The buffers keep their contents from one calcola() to the next within a test, so a
// loop has to set again each field that its cases vary.
class ContributoAddizionaleNaspi : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dinps", "tabqu"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dipa", "dipc", "diptpdet"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The INPS data of the years: the additional contribution at 1.40 %.
        for (int anno : {2019, 2024}) {
            pds::Record inps(pds::dinps::tracciato);
            inps.setTesto(pds::dinps::DI_TIPO, "A");
            inps.setIntero(pds::dinps::DI_ANNO, anno);
            inps.setDec(pds::dinps::DI_ALIQUOTA, dec("1.40"));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        }
        // Each buffer is blanked before its fields are set, because blanking afterwards would
        // erase them.
        pds::recordVuoto(di::tracciato, anagrafica_.data());
        pds::setLettera(anagrafica_.data(), di::DIP_TIPO, 'A');
        pds::setIntero(anagrafica_.data(), di::DIP_NUMERO, DIPENDENTE);
        pds::setLettera(anagrafica_.data(), di::DIP_TEMPO_DETERMINATO, 'S');
        pds::recordVuoto(da::tracciato, supplementari_.data());
        // Together with the fixed-term mark above, this makes the employee subject by default. The
        // tests of the exclusions clear these marks.
        pds::setLettera(supplementari_.data(), da::DA_ADDIZIONALE_NASPI, 'S');
        pds::recordVuoto(bu::tracciato, busta_.data());
        pds::setLettera(busta_.data(), bu::BU_GENERE, 'B');
        pds::setIntero(busta_.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(busta_.data(), bu::BU_QUALIFICA, QUALIFICA);
        pds::recordVuoto(ab::tracciato, nuovoConguaglio_.data());
        // This call comes last because it writes the year and the dates into records that the
        // lines above have just blanked.
        periodo(2024, 3);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The payslip of the month with the master of its year.
    void periodo(int anno, int mese) {
        // The year goes into both the payslip and the master. rinnovo() and calcola() read it back
        // from the master, so call this before them when the year changes.
        pds::setIntero(busta_.data(), bu::BU_ANNO, anno);
        pds::setIntero(busta_.data(), bu::BU_MESE, mese);
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, giorno(anno, mese, 1));
        // The end is the last day of the month, for example 31 March 2024, so the payslip always
        // covers a full month.
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE,
                     giorno(anno, mese, core::giorniNelMese(anno, mese)));
        pds::setIntero(anagrafica_.data(), di::DIP_ANNO, anno);
    }
    // The renewal of the fixed-term contract, with its own count and the 0.50 % increment.
    void rinnovo(int numero, int32_t dal, int32_t al) {
        // Adds one renewal to the archive and removes none. A test that wants a different renewal
        // has to create the archive again first.
        pds::Record r(td::tracciato);
        r.setIntero(td::TD_DIPENDENTE, DIPENDENTE);
        // The renewal is filed under the master's current year, not under the year of its start
        // date: one starting in September 2023 is filed under 2024 when the master is at 2024.
        r.setIntero(td::TD_ANNO, pds::intero(anagrafica_.data(), di::DIP_ANNO));
        r.setTesto(td::TD_LETTERA, "R");
        r.setIntero(td::TD_NUMERO, numero);
        r.setData(td::TD_DATA_INIZIO, dal);
        r.setData(td::TD_DATA_FINE, al);
        r.setDec(td::TD_ALIQUOTA, dec("0.50"));
        // An ASSERT inside a helper only leaves the helper. The test that called it goes on, with
        // the failure recorded.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/diptpdet", r.immagine()), 0);
    }
    void qualifica(const char* riduzione) {
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, QUALIFICA);
        // The reduction is a percentage of the contribution, not of the base: 40 takes 12.04 off
        // 30.10.
        q.setDec(tq::TQ_PERCENTUALE_RIDUZIONE, dec(riduzione));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    }
    // Saves the supplementary records, packs the base into its 7-byte field, runs the calculation
    // and unpacks the three outputs.
    Esito calcola(const char* base = "2150", int ricalcola = 0) {
        const int anno = pds::intero(anagrafica_.data(), di::DIP_ANNO);
        // The records are written before each calculation so that what a test has just changed in
        // the buffer is also in the archive. The year and the employee number form the key. If the
        // first write fails, the second is not tried.
        if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                supplementari_.data(), anno, DIPENDENTE, lf::MODO_SCRIVI, 1) != 0 ||
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc_.data(), anno, DIPENDENTE,
                                                               lf::MODO_SCRIVI, 1) != 0)
            ADD_FAILURE() << "employee records not written";
        char b[7], uscite[3][7];
        dec(base).salva(b, 7);
        // The outputs start from 9.99, a value that no case computes. A result of "0.00" therefore
        // proves that the field was written, and "9.99" that it was left alone.
        for (auto& u : uscite)
            dec("9.99").salva(u, 7);
        // The two notice variables are passed by address and belong to the fixture, so what one
        // call records in them is seen by the next.
        sbContributoAddizionaleNASpI(busta_.data(), anagrafica_.data(), nuovoConguaglio_.data(), b,
                                     uscite[0], uscite[1], uscite[2], ricalcola, 0, &avvisoGiovani_,
                                     1, &avvisoLettera_);
        return {Dec::carica(uscite[0], 7).testo(2), Dec::carica(uscite[1], 7).testo(2),
                Dec::carica(uscite[2], 7).testo(2)};
    }

    testing::RadiceTemporanea radice_;
    // The buffers start as zeros. SetUp gives four of them their blank record, while dipc_ is
    // passed on as it is.
    std::vector<char> anagrafica_ = std::vector<char>(2048, '\0');
    std::vector<char> supplementari_ = std::vector<char>(2048, '\0');
    std::vector<char> dipc_ = std::vector<char>(4096, '\0');
    std::vector<char> busta_ = std::vector<char>(2048, '\0');
    std::vector<char> nuovoConguaglio_ = std::vector<char>(2048, '\0');
    int avvisoGiovani_ = 0;
    // Goes from 0 to 1 when the notice about the relationship letter has been given.
    int avvisoLettera_ = 0;
};

// March 2024 on a base of 2,150.00: the contribution is 1.40 % = 30.10; each renewal counted
// from 14 July 2018 adds 0.50 % (10.75), two of them 1.00 % (21.50). The count goes into the
// new-adjustment data.
TEST_F(ContributoAddizionaleNaspi, ContributoEIncrementoDeiRinnovi) {
    // The contract used by the cases runs from 1 September 2023 to 31 August 2024, so it covers
    // the March 2024 payslip.
    struct Caso {
        const char* perche;
        int numero;  // the renewal's own count, 0 none
        const char* incremento;
        int contatore;
    } casi[] = {
        {"no renewal", 0, "0.00", 0},
        {"first renewal", 1, "10.75", 1},
        {"second renewal: 2 x 0.50 % = 1.00 % of 2,150.00", 2, "21.50", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // The archive is created anew so that the renewal of the previous case does not count in
        // this one.
        testing::creaArchivio("diptpdet", "/usr/pag/0001/diptpdet");
        // The counter lives in a buffer that outlasts the case. Clearing it keeps an old count
        // from passing for a new one.
        pds::setIntero(nuovoConguaglio_.data(), ab::AB_NUMERO_DETTAGLIO, 0);
        // A single record is written even for the second renewal. The 21.50 therefore comes from
        // the count stored in the record, 2 x 0.50 %, and not from the number of records found.
        if (c.numero > 0) rinnovo(c.numero, giorno(2023, 9, 1), giorno(2024, 8, 31));
        const Esito e = calcola();
        EXPECT_EQ(e.contributo, "30.10");
        EXPECT_EQ(e.rimborso, "0.00");
        EXPECT_EQ(e.incremento, c.incremento);
        EXPECT_EQ(pds::intero(nuovoConguaglio_.data(), ab::AB_NUMERO_DETTAGLIO), c.contatore);
    }
}

// The reductions, with one renewal (increment 10.75 before them).
TEST_F(ContributoAddizionaleNaspi, RiduzioniEDimezzamento) {
    // Each case names one payslip of March 2024 on 2,150.00. A null qualification writes no tabqu
    // record, while "0" writes one with a reduction of zero; the exemption cases need the latter.
    // The exemption type is the number stored in the field, which is not the kind number named in
    // the text: 4 is stored for kind 7, and 13 for kind 20.
    struct Caso {
        const char* perche;
        const char* riduzioneQualifica;  // nullptr: no qualification record
        const char* esente;              // supplementary percentage exempt from March 2019
        char incentivoL92;
        int meseFine, annoFine;  // last month of the L.92/2012 halving
        int tipoEsonero;         // exemption type covering the payslip, 0 none
        const char* categoria;
        const char* contributo;
        const char* incremento;
    } casi[] = {
        {"qualification reduces by 40 %: 30.10 - 12.04, 10.75 - 4.30", "40", "0", ' ', 0, 0, 0,
         "  ", "18.06", "6.45"},
        {"an apprentice's qualification takes it all", "100", "0", ' ', 0, 0, 0, "  ", "0.00",
         "0.00"},
        {"category SP keeps the whole contribution", "100", "0", ' ', 0, 0, 0, "SP", "30.10",
         "10.75"},
        {"exempt 50 %: 0.70 % of 2,150.00 = 15.05 off each; 0.25 % = 5.38 off", nullptr, "50", ' ',
         0, 0, 0, "  ", "15.05", "5.37"},
        {"L.92/2012 halving without end: 15.05, 10.75 / 2 = 5.375 to 5.38", nullptr, "0", 'S', 0, 0,
         0, "  ", "15.05", "5.38"},
        {"halving up to March 2024 still halves March", nullptr, "0", 'S', 3, 2024, 0, "  ",
         "15.05", "5.38"},
        {"halving up to February 2024 is over in March", nullptr, "0", 'S', 2, 2024, 0, "  ",
         "30.10", "10.75"},
        {"exemption of kind 7 forces the table to 100 %", "0", "0", ' ', 0, 0, 4, "  ", "0.00",
         "0.00"},
        {"exemption of kind 20 keeps the table's own 0 %", "0", "0", ' ', 0, 0, 13, "  ", "30.10",
         "10.75"},
        {"category SP: no table reduction even when forced", "0", "0", ' ', 0, 0, 4, "SP", "30.10",
         "10.75"},
    };
    // Written once, outside the loop, because the loop creates only tabqu again and this renewal
    // has to serve all the cases.
    rinnovo(1, giorno(2024, 1, 1), giorno(2024, 12, 31));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // Starting from an empty table keeps the qualification of the previous case from reducing
        // this one, and gives the null cases a table without the record.
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        if (c.riduzioneQualifica != nullptr) qualifica(c.riduzioneQualifica);
        char* s = supplementari_.data();
        const bool esente = std::string(c.esente) != "0";
        pds::setLettera(s, da::DA_RIDUZIONE_CONTRIBUTI, esente ? 'S' : ' ');
        // Order of rounding matters here. The exempt half of the increment, 5.375, is rounded to
        // 5.38 and then subtracted, leaving 5.37. The L.92/2012 halving rounds the half itself and
        // gives 5.38.
        pds::setDec(s, da::DA_PERCENTUALE_RIDUZIONE, dec(c.esente));
        pds::setLettera(s, da::DA_INCENTIVO_L92, c.incentivoL92);
        // Month and year both at 0 mean a halving without end. Otherwise the named month is still
        // included: 3/2024 halves the March payslip, 2/2024 does not.
        pds::setIntero(s, da::DA_MESE_FINE_LUGLIO_2013, c.meseFine);
        pds::setIntero(s, da::DA_ANNO_FINE_LUGLIO_2013, c.annoFine);
        pds::setLettera(s, da::DA_ESONERO_PRESENTE, c.tipoEsonero != 0 ? 'S' : ' ');
        pds::setIntero(s, da::DA_TIPO_ESONERO, c.tipoEsonero);
        // The dates enclose the whole of March 2024, so the exemption covers the payslip and only
        // its type decides the result. Without an exemption the dates go back to zero, which
        // clears those of an earlier case.
        pds::setData(s, da::DA_DATA_ASSUNZIONE, c.tipoEsonero != 0 ? giorno(2024, 1, 1) : 0);
        pds::setData(s, da::DA_FINE_ESONERO, c.tipoEsonero != 0 ? giorno(2025, 12, 31) : 0);
        pds::setTesto(anagrafica_.data(), di::DIP_CATEGORIA, c.categoria);
        const Esito e = calcola();
        EXPECT_EQ(e.contributo, c.contributo);
        EXPECT_EQ(e.incremento, c.incremento);
    }
}

// Payslips and employees that take nothing: an open-ended employee, a payslip before 2013, the
// increment before September 2019, and a "G", "B" or "X" relationship from September 2020, told
// once.
TEST_F(ContributoAddizionaleNaspi, SenzaContributo) {
    // The period is set before the renewal so that the renewal is filed under 2019, the year of
    // the two cases that test the start of the increment.
    periodo(2019, 1);
    rinnovo(1, giorno(2019, 1, 1), giorno(2019, 12, 31));
    struct Caso {
        const char* perche;
        int anno, mese;
        char soggetto, tempoDeterminato;
        const char* contributo;
        const char* incremento;
    } casi[] = {
        {"open-ended: not subject, no fixed term", 2024, 3, ' ', ' ', "0.00", "0.00"},
        {"December 2012", 2012, 12, 'S', 'S', "0.00", "0.00"},
        {"August 2019: the contribution, no increment", 2019, 8, 'S', 'S', "30.10", "0.00"},
        {"September 2019: the increment applies", 2019, 9, 'S', 'S', "30.10", "10.75"},
    };
    // August and September 2019 share the same contract, marks and INPS record. Only the month
    // differs, so the step from 0.00 to 10.75 shows where the increment begins. The December 2012
    // case keeps both marks, so its zeros do not come from the employee's status.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        periodo(c.anno, c.mese);
        pds::setLettera(supplementari_.data(), da::DA_ADDIZIONALE_NASPI, c.soggetto);
        pds::setLettera(anagrafica_.data(), di::DIP_TEMPO_DETERMINATO, c.tempoDeterminato);
        const Esito e = calcola();
        EXPECT_EQ(e.contributo, c.contributo);
        EXPECT_EQ(e.rimborso, "0.00");
        EXPECT_EQ(e.incremento, c.incremento);
    }

    // The loop ended on September 2019, so the period is brought back to March 2024. The two marks
    // are set again as well, so that the letter below is the only reason for a zero.
    periodo(2024, 3);
    pds::setLettera(supplementari_.data(), da::DA_ADDIZIONALE_NASPI, 'S');
    pds::setLettera(anagrafica_.data(), di::DIP_TEMPO_DETERMINATO, 'S');
    pds::setLettera(supplementari_.data(), da::DA_LETTERA_RAPPORTO, 'G');
    testing::PromptScriptato prompt;
    // The message is scripted once although two calculations follow, and it has to be scripted
    // before the first of them.
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "\"Qualifica3\" della scheda anagrafica con i "
                  "valori G / B / X risulta incompatibile");
    // The second round gives the same zero amounts but has to stay silent, because avvisoLettera_
    // already holds 1 from the first.
    for (int volta = 0; volta < 2; ++volta) {
        const Esito e = calcola();
        EXPECT_EQ(e.contributo, "0.00");
        EXPECT_EQ(e.incremento, "0.00");
    }
    // Confirms that the scripted notice was really shown and is not still waiting.
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(avvisoLettera_, 1);
}

// A domestic worker's contribution comes with his hourly contributions: the outputs keep what
// they held and only the increment is worked out. With the recompute flag a payslip whose
// new-adjustment data already hold a contribution gets it computed even when the master no longer
// marks the employee as subject.
TEST_F(ContributoAddizionaleNaspi, DomesticoERicalcoloMemorizzato) {
    rinnovo(1, giorno(2024, 1, 1), giorno(2024, 12, 31));
    // With this mark the contribution and the refund keep the 9.99 that calcola() put there, while
    // the increment is still overwritten with 0.50 % of 2,150.00 = 10.75.
    pds::setLettera(anagrafica_.data(), di::DIP_LAVORATORE_DOMESTICO, 'S');
    Esito e = calcola();
    EXPECT_EQ(e.contributo, "9.99");
    EXPECT_EQ(e.rimborso, "9.99");
    EXPECT_EQ(e.incremento, "10.75");

    // The employee becomes an ordinary one again, still on a fixed term, but no longer marked as
    // subject.
    pds::setLettera(anagrafica_.data(), di::DIP_LAVORATORE_DOMESTICO, ' ');
    pds::setLettera(supplementari_.data(), da::DA_ADDIZIONALE_NASPI, ' ');
    // Only the presence of a stored contribution counts, not its amount: the recomputed result
    // below is 1.40 % of the new base, 14.00, and not 30.10.
    pds::setDec(nuovoConguaglio_.data(), ab::AB_NC_IMPORTO_1, dec("30.10"));
    // The same data without the flag give zero, so the flag alone makes the difference. This call
    // must also leave the stored amount in place, since the next one depends on it.
    EXPECT_EQ(calcola("1000", 0).contributo, "0.00");
    EXPECT_EQ(calcola("1000", 1).contributo, "14.00");
}

// The exemption covers a payslip when its period lies within the exemption's dates; an
// additional payslip is covered by the whole months of those dates.
TEST(EsoneroCopreBusta, PeriodoDellaBusta) {
    // The last two cases have the same dates and differ only in the kind of payslip. An end on 10
    // March falls short of the base payslip's 31 March, but for the additional payslip March
    // counts as a whole month.
    struct Caso {
        const char* perche;
        char genere;
        int32_t fineEsonero;
        int atteso;
    } casi[] = {
        {"base payslip, exemption to 31 March", 'B', giorno(2024, 3, 31), 1},
        {"base payslip, exemption ends on the 10th", 'B', giorno(2024, 3, 10), 0},
        {"additional payslip, exemption ends on the 10th", 'A', giorno(2024, 3, 10), 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // New zeroed buffers for each case, so nothing carries over. The function needs only these
        // two records, hence a plain TEST without the fixture.
        std::vector<char> s(2048, '\0'), b(2048, '\0');
        pds::setLettera(s.data(), da::DA_ESONERO_PRESENTE, 'S');
        // The start lies well before March 2024 in every case, so only the end date and the kind
        // of payslip can change the answer.
        pds::setData(s.data(), da::DA_DATA_ASSUNZIONE, giorno(2023, 6, 15));
        pds::setData(s.data(), da::DA_FINE_ESONERO, c.fineEsonero);
        pds::setLettera(b.data(), bu::BU_GENERE, c.genere);
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(b.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        EXPECT_EQ(fnEsoneroCopreBusta(s.data(), b.data()), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
