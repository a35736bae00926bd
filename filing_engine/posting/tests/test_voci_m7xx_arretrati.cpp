// The October 2019 arrears of the renewal contribution: the payslips of a window within July
// 2018 to August 2019, the stored renewal entries of the employee, and the fixed-term contract
// details counted from the first renewal on or after 14 July 2018.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/posting/tests/test_voci_m7xx_supporto.hpp"
#include "filing_engine/posting/voci_m7xx_arretrati.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_m7xx;
using VociM7XXArretrati = RinnoviM7XX;
namespace bu = pds::buste;
namespace dc = pds::dipc;

using testing::giorno;

// A payslip of kind C of the month, dated in the month, with base 1,000.00 and count 1.
void bustaDatata(int anno, int mese, int g, int numero = 0) {
    // Starts from the fixture's payslip and moves year, month and date together, so that the
    // record's period and its date always agree.
    std::string b = RinnoviM7XX::bustaAltra('C', 1, "1000.00", "1.00", "0", numero);
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setData(b.data(), bu::BU_DATA_ALTRE_BUSTE, giorno(anno, mese, g));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
}

// A fixed-term contract detail of 2019 of the employee.
void dettaglio(char tipo, int numero, int32_t inizio, int32_t fine, const char* aliquota) {
    // The rate and the number come from the caller because the expected amount is built on them:
    // base x rate x number. TD_ANNO stays 2019 even for details that begin in 2018.
    std::string r = testing::CostruttoreRecord("diptpdet")
                        .intero("TD_DIPENDENTE", DIPENDENTE)
                        .intero("TD_ANNO", 2019)
                        .testo("TD_LETTERA", std::string(1, tipo))
                        .intero("TD_NUMERO", numero)
                        .decimale("TD_ALIQUOTA", aliquota)
                        .dati();
    pds::setData(r.data(), pds::diptpdet::TD_DATA_INIZIO, inizio);
    pds::setData(r.data(), pds::diptpdet::TD_DATA_FINE, fine);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/diptpdet", r), 0);
}

// The four payslips stand on both sides of the two limits: June 2018 and September 2019 outside,
// September 2018 and March 2019 inside.
TEST_F(VociM7XXArretrati, IlPeriodoSiLimitaADaLuglio2018AdAgosto2019) {
    bustaDatata(2018, 6, 15);
    bustaDatata(2018, 9, 15);
    bustaDatata(2019, 3, 10);
    bustaDatata(2019, 9, 10);
    const std::string dip = dipendente();
    const std::string aliquota = dec7("0.50");
    // Number of renewals (2) and rate (0.50) are fixed, so the calls differ only in the dates of
    // the window.
    auto periodo = [&](int32_t prima, int32_t ultima) {
        return fnVociM7XXPeriodo(par.data(), mtele.data(), dip.data(), nullptr, prima, ultima, 2,
                                 aliquota.data(), nullptr);
    };
    // The June 2018 payslip lies within the dates asked for, but the whole window ends before July
    // 2018, so nothing is filed.
    EXPECT_EQ(periodo(giorno(2017, 1, 1), giorno(2018, 6, 30)), 0);
    EXPECT_EQ(voci(), "");
    // Base 1,000.00 x 0.50 % x 2 renewals on each payslip of the window.
    EXPECT_EQ(periodo(giorno(2018, 1, 1), giorno(2019, 12, 31)), 1);
    EXPECT_EQ(voci(), "$002 2 0 2000.00 20.00 G;");
}

TEST_F(VociM7XXArretrati, LaDataDelRapportoLegaIlPeriodoAUnaSolaAssunzione) {
    // Two payslips of the same employee, March with hiring on 10 January and April with hiring on
    // 20 January, both inside the window requested below.
    for (auto [mese, assunzione] : {std::pair{3, 10}, std::pair{4, 20}}) {
        std::string b = bustaAltra('C', 1, "1000.00", "1.00");
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setIntero(b.data(), bu::BU_ANNO, 2019);
        pds::setData(b.data(), bu::BU_DATA_ALTRE_BUSTE, giorno(2019, mese, 28));
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE_CIL, giorno(2019, 1, assunzione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    const std::string dip = dipendente();
    // Zero on entry means that no employment has been chosen yet; the call hands back the hiring
    // date it settled on.
    int data = 0;
    EXPECT_EQ(fnVociM7XXPeriodo(par.data(), mtele.data(), dip.data(), nullptr, giorno(2019, 1, 1),
                                giorno(2019, 8, 31), 3, nullptr, &data),
              1);
    EXPECT_EQ(data, giorno(2019, 1, 10));
    // The base is 1,000.00 and not 2,000.00, because April's payslip belongs to the other hiring
    // date. No rate is passed, and the amount is 1.00, the figure given to bustaAltra, instead of
    // a percentage of the base.
    EXPECT_EQ(voci(), "$003 3 0 1000.00 1.00 G;");
}

TEST_F(VociM7XXArretrati, LeVociMemorizzateNeiDatiC) {
    // Only entries 0, 1 and 4 are filled. Entries 2 and 3 stay zeroed, so the reading must go on
    // past empty entries to reach the last one.
    std::string dipc(dc::tracciato.lunghezza, '\0');
    auto voce = [&](int f, int conteggio, const char* imponibile, const char* aliquota, int giorni,
                    const char* ore) {
        pds::setIntero(dipc.data(), dc::DC_RINNOVO_CONTEGGIO, conteggio, f);
        pds::setDec(dipc.data(), dc::DC_RINNOVO_IMPONIBILE, kal::testing::dec(imponibile), f);
        pds::setDec(dipc.data(), dc::DC_RINNOVO_ALIQUOTA, kal::testing::dec(aliquota), f);
        pds::setIntero(dipc.data(), dc::DC_RINNOVO_GIORNI, giorni, f);
        pds::setDec(dipc.data(), dc::DC_RINNOVO_ORE, kal::testing::dec(ore), f);
    };
    voce(0, 3, "1000.00", "0.50", 20, "0");  // 1,000.00 x (3 x 0.50) %
    voce(1, 2, "1000.00", "0", 20, "0");     // no rate: no amount
    // 100.00 x (1 x 1.00) % = 1.00. With hours in place of days, the item ends in H where the
    // others end in G.
    voce(4, 1, "100.00", "1.00", 0, "8.00");
    using namespace labor::files;
    // The posting function is not given this block, so it has to be stored for the employee and
    // the year 2019 before the call.
    ASSERT_EQ(fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                  "/usr/pag/0001/dipc", dipc.data(), 2019, DIPENDENTE, MODO_SCRIVI_ESTESO, 0),
              0);
    const std::string dip = dipendente();
    // Two items are filed and the result is still 1: it tells that something was written, not how
    // many items.
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
    EXPECT_EQ(voci(), "$003 3 20 1000.00 15.00 G;$001 1 0 100.00 1.00 H;");
}

TEST_F(VociM7XXArretrati, DipendentiEDatiEsclusi) {
    // One stored entry that would be enough for an item, 100.00 x (1 x 1.00) % = 1.00, so each 0
    // below comes from the exclusion and not from a lack of data.
    std::string dipc(dc::tracciato.lunghezza, '\0');
    pds::setIntero(dipc.data(), dc::DC_RINNOVO_CONTEGGIO, 1);
    pds::setDec(dipc.data(), dc::DC_RINNOVO_IMPONIBILE, kal::testing::dec("100.00"));
    pds::setDec(dipc.data(), dc::DC_RINNOVO_ALIQUOTA, kal::testing::dec("1.00"));
    using namespace labor::files;
    ASSERT_EQ(fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                  "/usr/pag/0001/dipc", dipc.data(), 2019, DIPENDENTE, MODO_SCRIVI_ESTESO, 0),
              0);
    // A case names one field, either of the employee record or of the supplementary one, and
    // leaves the other pointer null.
    struct Caso {
        const pds::Campo* campoDipendente;
        const pds::Campo* campoSupplementare;
        const char* valore;
    };
    const Caso casi[] = {{&pds::dip::DIP_LAVORATORE_DOMESTICO, nullptr, "S"},
                         {&pds::dip::DIP_CLASSE_LAVORATORE, nullptr, "6"},
                         {nullptr, &pds::dipa::DA_LETTERA_RAPPORTO, "T"},
                         {nullptr, &pds::dipa::DA_TIPO_LAVORATORE, "5"}};
    for (const Caso& c : casi) {
        // Both records are rebuilt for every case, so that an excluding value does not stay on for
        // the next.
        std::string dip = dipendente();
        std::string supplementare(pds::dipa::tracciato.lunghezza, ' ');
        if (c.campoDipendente) pds::setTesto(dip.data(), *c.campoDipendente, c.valore);
        if (c.campoSupplementare)
            pds::setTesto(supplementare.data(), *c.campoSupplementare, c.valore);
        EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), supplementare.data()),
                  0)
            << c.valore;
    }
    EXPECT_EQ(voci(), "");
    const std::string dip = dipendente();
    // The counter-check: the same stored entry and an employee without excluding values do give an
    // item. It comes after the check on voci(), which would no longer be empty.
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
}

TEST_F(VociM7XXArretrati, IlConteggioParteDalPrimoRinnovoDal14Luglio2018) {
    struct Caso {
        int giornoRinnovo;
        const char* attese;
    };
    // The loop recreates diptpdet but not the archive of the filed items, so the case that expects
    // nothing goes before the one that files an item.
    const Caso casi[] = {{1, ""}, {14, "$002 2 0 1000.00 10.00 G;"}};
    // Stored once for both cases: 15 September 2018 falls within the contract detail whether it
    // begins on 1 or 14 July.
    bustaDatata(2018, 9, 15);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giornoRinnovo);
        // Removes the previous case's detail, which would otherwise count together with the new
        // one.
        kal::testing::creaArchivio("diptpdet", "/usr/pag/0001/diptpdet");
        dettaglio('R', 2, giorno(2018, 7, c.giornoRinnovo), giorno(2018, 12, 31), "0.50");
        const std::string dip = dipendente();
        // A renewal on 1 July does not open the count. One on the 14th does, and gives 1,000.00 x
        // 0.50 % x 2 = 10.00. The expected text doubles as the expected result: empty means 0.
        EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr),
                  c.attese[0] ? 1 : 0);
        EXPECT_EQ(voci(), c.attese);
    }
}

TEST_F(VociM7XXArretrati, LaProrogaDaMetaMeseContaDalMeseSeguente) {
    // This renewal opens the count on its first admissible day. It ends in December 2018, before
    // either payslip, so the amount filed comes from the extension alone.
    dettaglio('R', 1, giorno(2018, 7, 14), giorno(2018, 12, 31), "0.50");
    dettaglio('P', 1, giorno(2019, 3, 15), giorno(2019, 6, 30), "0.50");
    // This payslip is dated after the extension's start on 15 March and is left out all the same,
    // since its month is the one in which the extension began.
    bustaDatata(2019, 3, 20);
    bustaDatata(2019, 4, 10);
    const std::string dip = dipendente();
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
    // Only the April payslip: 1,000.00 x 0.50 % x 1.
    EXPECT_EQ(voci(), "$001 1 0 1000.00 5.00 G;");
}

// The worker's earlier fixed-term employment of 2019, stored from 1 January to 31 March with two
// renewals, is charged 0.5 % for each renewal on the payslips of its period and, as it runs on
// from the year before, on those of July to December 2018: 1,000.00 x 0.5 % x 2 = 10.00 on the
// March 2019 payslip and 10.00 on the September 2018 one. An earlier employment without renewals
// adds nothing; the payslip of June 2018 lies before the arrears.
TEST_F(VociM7XXArretrati, IRinnoviDeiRapportiPrecedenti) {
    kal::testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
    std::string scheda = testing::CostruttoreRecord("dip")
                             .testo("DIP_TIPO", "N")
                             .intero("DIP_NUMERO", DIPENDENTE)
                             .intero("DIP_ANNO", 2019)
                             .dati();
    // The employee's 2019 record is written to the archive, separately from the one that
    // dipendente() builds in memory for the call.
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2019, DIPENDENTE,
                                                              labor::files::MODO_SCRIVI, 0),
              0);
    // The progressive number keeps the two earlier employments of the same employee and year
    // apart.
    auto rapporto = [](int progressivo, int32_t inizio, int32_t fine, int rinnovi) {
        std::string r = testing::CostruttoreRecord("dipprec")
                            .testo("DPR_TIPO", "N")
                            .intero("DPR_ANNO", 2019)
                            .intero("DPR_DIPENDENTE", DIPENDENTE)
                            .intero("DPR_PROGRESSIVO", progressivo)
                            .dati();
        pds::setData(r.data(), pds::dipprec::DPR_DATA_INIZIO, inizio);
        pds::setData(r.data(), pds::dipprec::DPR_DATA_FINE, fine);
        pds::setIntero(r.data(), pds::dipprec::DPR_RINNOVI_TEMPO_DETERMINATO, rinnovi);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipprec", r), 0);
    };
    rapporto(1, giorno(2019, 1, 1), giorno(2019, 3, 31), 2);
    // The payslip of May 2019 falls in this employment, so it would show up in the base if an
    // employment with 0 renewals were counted.
    rapporto(2, giorno(2019, 4, 1), giorno(2019, 6, 30), 0);
    bustaDatata(2018, 6, 15);
    bustaDatata(2018, 9, 15);
    bustaDatata(2019, 3, 10);
    bustaDatata(2019, 5, 10);
    const std::string dip = dipendente();
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
    // The base holds the two charged payslips, 1,000.00 + 1,000.00, and the code and count follow
    // the 2 renewals of the first employment.
    EXPECT_EQ(voci(), "$002 2 0 2000.00 20.00 G;");
}

}  // namespace
}  // namespace kal::filing
