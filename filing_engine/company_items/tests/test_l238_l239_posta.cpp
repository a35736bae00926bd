// The company items L238 and L239 of a position with a window, end to end: the workers of the
// month and of the months of arrears are added up, each item is capped, posted, recorded in the
// reconciliation and detailed in its company-section record; nothing is posted outside the
// window.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/voci_l238_l239.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using namespace prova;
namespace cdm = pds::codm10;
namespace da = pds::tele_da;
namespace tr = pds::tele_ril;

// These three constants are the defaults that tie the helpers together: the position row, the
// employee and the declaration records of a test meet through them.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

// Sets up the company, its tables and empty archives. A test picks from posizione, dipendente and
// mese to write its input, runs both items with calcola, then reads back with voce and
// riconciliazione the two places where an item is posted.
class CodiciL238L239 : public ::testing::Test {
  protected:
    CodiciL238L239() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_r", "tele_p", "tele_rv", "tele_s", "tele_ril",
                              "tsub_ril", "mtele", "tele_r2"})
            creaDaModello(a);
        for (const char* a : {"codm10", "inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"L238", "L239"}) {
            std::string r(static_cast<std::size_t>(cdm::tracciato.lunghezza), ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            pds::setTesto(r.data(), cdm::CDM_CLASSE, "A");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 10);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        registraAziendaLavoro(AZIENDA);
        // EXPECT_EQ and not ASSERT_EQ, as gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"dip", "dipa", "dipc", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        fnCreaArchivioCodiciPostati();
    }
    // The archive made at the end of the constructor goes away here, while the temporary root
    // still stands, because members are destroyed after this body.
    ~CodiciL238L239() override { sbCancellaArchivioCodiciPostati(); }

    // The position with its amount, arrears from January 2024 and a window from March to
    // December 2024: 12 months of arrears and window, so 1,500.00 gives 125.00 a month.
    void posizione(const char* importo, char limite) {
        // A blank limite leaves the share uncapped and 'S' caps it at 1 % of the base. Number 1 is
        // what the payslips carry in BU_POSIZIONE_INPS, so another number would detach them from
        // this position.
        std::string p = testing::CostruttoreRecord("inps")
                            .testo("IN_TIPO", "A")
                            .intero("IN_DITTA", AZIENDA)
                            .intero("IN_NUMERO", 1)
                            .testo("IN_CODICE", POSIZIONE)
                            .decimale("IN_26", importo)
                            .intero("IN_MESE_ARRETRATI", 1)
                            .intero("IN_ANNO_ARRETRATI", 2024)
                            .intero("IN_MESE_FINE_FINESTRA", 12)
                            .intero("IN_ANNO_FINE_FINESTRA", 2024)
                            .intero("IN_MESE_INIZIO_FINESTRA", 3)
                            .intero("IN_ANNO_INIZIO_FINESTRA", 2024)
                            .testo("IN_LIMITE_UNO_PER_CENTO", std::string(1, limite))
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }

    // The employee of 2024 with its supplementary records.
    void dipendente(int numero = DIPENDENTE, const char* lavoratore = LAVORATORE,
                    const char* incentivo = "    ") {
        using namespace labor::files;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                               testing::CostruttoreRecord("dip")
                                                   .testo("DIP_TIPO", "A")
                                                   .intero("DIP_NUMERO", numero)
                                                   .intero("DIP_ANNO", 2024)
                                                   .testo("DIP_COGNOME", "ROSSI")
                                                   .testo("DIP_NOME", "MARIO")
                                                   .testo("DIP_CODICE_LAVORATORE", lavoratore)
                                                   .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                                                   .dati()),
                  0);
        // One buffer serves both supplementary records. The incentive code is set for the first;
        // four blanks, the default, stand for a worker without one.
        std::string dati(2048, '\0');
        pds::setTesto(dati.data(), pds::dipa::DA_CODICE_ESONERO, incentivo);
        ASSERT_EQ(fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), 2024, numero,
                                                                   MODO_SCRIVI, 1),
                  0);
        ASSERT_EQ(fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2024, numero,
                                                                 MODO_SCRIVI, 0),
                  0);
    }

    // The worker's declaration record of a month with its contributions, and the base payslip.
    void mese(int mese, const char* contributi, int numero = DIPENDENTE,
              const char* lavoratore = LAVORATORE) {
        using namespace labor::files;
        const std::string mtele = recordTele("mtele", "DC", 2024, mese, POSIZIONE, lavoratore);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele), 0);
        std::string teleR(2252, '\0');
        // The key-only call puts the key, taken from the declaration record, into the zeroed
        // buffer; the contribution is set after it, and the second call stores the whole record.
        fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SOLO_CHIAVE);
        // This amount is what the items add up as their base: 400 in January and 600 in February
        // give the 1000.00 of L239.
        pds::setDec(teleR.data(), pds::tele_r::TR_CONTRIBUTO, dec(contributi));
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SCRIVI),
                  0);
        std::string teleP(2048, '\0');
        fnAccessoRecordTeleP(AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
        ASSERT_EQ(fnAccessoRecordTeleP(AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SCRIVI),
                  0);
        // The payslip names the position and the employee by number, while the declaration carries
        // the position's and the worker's codes; numero and lavoratore must therefore be those of
        // one dipendente call.
        const std::string busta = testing::CostruttoreRecord("buste")
                                      .testo("BU_TIPO", "B")
                                      .intero("BU_ANNO", 2024)
                                      .intero("BU_DIPENDENTE", numero)
                                      .intero("BU_MESE", mese)
                                      .testo("BU_GENERE", "B")
                                      .intero("BU_NUMERO", 0)
                                      .intero("BU_POSIZIONE_INPS", 1)
                                      .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string dati(2048, '\0');
        ASSERT_EQ(fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), dati.data(), MODO_SCRIVI, 1), 0);
    }

    // Runs both items for one month at company level and hands back the function's result. As it
    // returns int, the checks inside are EXPECT and not ASSERT, which needs a void function.
    int calcola(int anno, int meseRun) {
        par = parametri(anno, meseRun);
        // A company-level run: no worker and no reconciliation integers of a worker.
        for (const pds::Campo* f : {&pds::parametri::PAR_DIPENDENTE, &pds::parametri::PAR_LAVORO_1,
                                    &pds::parametri::PAR_LAVORO_2, &pds::parametri::PAR_LAVORO_3})
            pds::setIntero(par.data(), *f, 0);
        // The worker code is empty: the function gets a record of company and position only, and
        // has to find the workers itself.
        denuncia = recordTele("mtele", "DC", anno, meseRun, POSIZIONE, "", 0);
        std::string azienda(2048, '\0');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, AZIENDA);
        const int esito = fnCalcolaCodiciL238_L239(par.data(), azienda.data(), denuncia.data(), 0);
        // The record's period is given back as it was.
        EXPECT_EQ(pds::intero(denuncia.data(), pds::mtele::MT_MESE), meseRun);
        EXPECT_EQ(pds::intero(denuncia.data(), pds::mtele::MT_ANNO), anno);
        return esito;
    }

    // The amount posted and the base copied of the item's 'AC' record.
    std::string voce(int anno, int mese, const char* codice) {
        // Anything but 1 means the item was not found; the dash lets a test compare absence like
        // any other text. A found item reads as share/base, such as 125.00/1000.00.
        std::string r(2048, '\0');
        if (fnCercaTeleDA_AC(AZIENDA, anno, mese, POSIZIONE, codice, r.data()) != 1) return "-";
        return kal::testing::importo(r.data(), da::TDADETESOUTI) + "/" +
               kal::testing::importo(r.data(), da::TDADETCONTOT);
    }

    // The reconciliation amounts of the month by code, as "code amount;".
    static std::string riconciliazione() {
        // Codes and amounts are parallel repetitions of one record, so index i has to be the same
        // for both. Other codes, such as L990, are passed over, and an archive without the two
        // items yields an empty text.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
            for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
                const std::string codice(pds::testo(r.data(), tr::RIL_CODICE, i));
                if (codice != "L238" && codice != "L239") continue;
                esito += codice + " " + kal::testing::importo(r.data(), tr::RIL_IMPORTO, i) + ";";
            }
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par, denuncia;
};

// March opens the window, so both items fall due. L238 rests on March alone and L239 on January
// and February, 400 + 600. Each is one monthly share, 1500 / 12 = 125.00: two months of arrears do
// not double it.
TEST_F(CodiciL238L239, PrimoMeseConArretrati) {
    posizione("1500", ' ');
    dipendente();
    mese(1, "400");
    mese(2, "600");
    mese(3, "1000");
    calcola(2024, 3);
    EXPECT_EQ(voce(2024, 3, "L238"), "125.00/1000.00");
    // January and February together bring 1,000.00.
    EXPECT_EQ(voce(2024, 3, "L239"), "125.00/1000.00");
    EXPECT_EQ(riconciliazione(), "L238 125.00;L239 125.00;");
}

// January's 400 drops out of the arrears because that month already holds an item with the
// worker's incentive code, leaving the 600 of February. L239 keeps its share of 125.00, which is
// below that base, and March is not affected.
TEST_F(CodiciL238L239, ArretratiGiaCopertiDaIncentivo) {
    posizione("1500", ' ');
    dipendente(DIPENDENTE, LAVORATORE, "RIOC");
    mese(1, "400");
    mese(2, "600");
    mese(3, "1000");
    // January already carries the worker's incentive among the coded items.
    std::string kc = recordTele("tele_rv", "KC", 2024, 1, POSIZIONE, LAVORATORE, 0, 0, 0);
    // The same code as the one passed to dipendente: the match between the two is what this case
    // is about.
    pds::setTesto(kc.data(), pds::tele_rv_voce::RVV_CODICE, "RIOC");
    pds::setDec(kc.data(), pds::tele_rv_voce::RVV_IMPORTO, dec("10"));
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", kc), 0);
    calcola(2024, 3);
    EXPECT_EQ(voce(2024, 3, "L238"), "125.00/1000.00");
    EXPECT_EQ(voce(2024, 3, "L239"), "125.00/600.00");
}

TEST_F(CodiciL238L239, QuotaLimitataAllUnoPerCento) {
    posizione("1500", 'S');
    dipendente();
    mese(3, "1000");
    mese(4, "1234.56");
    calcola(2024, 4);
    // 1 % of 1,234.56, never above it; no arrears after the window's first month.
    EXPECT_EQ(voce(2024, 4, "L238"), "12.34/1234.56");
    EXPECT_EQ(voce(2024, 4, "L239"), "-");
}

// Both workers have April contributions, 1000 and 700. The one with L990 in the same month is left
// out, so the base is 1000.00 and not 1700.00.
TEST_F(CodiciL238L239, LavoratoreConSgravioL990Escluso) {
    posizione("1500", ' ');
    dipendente();
    dipendente(8, "VRDGPP80A01H501U");
    mese(4, "1000");
    mese(4, "700", 8, "VRDGPP80A01H501U");
    // Employee 8 already has the relief L990 in the month's reconciliation.
    std::string ril(static_cast<std::size_t>(tr::tracciato.lunghezza), '\0');
    for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
        pds::setTesto(ril.data(), tr::RIL_CODICE_DEBITO, "", i);
        pds::setTesto(ril.data(), tr::RIL_CODICE, "", i);
    }
    pds::setTesto(ril.data(), tr::RIL_TIPO, "A");
    // Year, month, position number and employee are those of the payslip written above for
    // employee 8, which makes the relief belong to that worker and month.
    pds::setIntero(ril.data(), tr::RIL_ANNO, 2024);
    pds::setIntero(ril.data(), tr::RIL_MESE, 4);
    pds::setIntero(ril.data(), tr::RIL_NUMERO_POSIZIONE, 1);
    pds::setIntero(ril.data(), tr::RIL_DIPENDENTE, 8);
    // Written after the loop, which sets this same field in each repetition and would replace it.
    pds::setTesto(ril.data(), tr::RIL_CODICE, "L990");
    pds::setDec(ril.data(), tr::RIL_IMPORTO, dec("30"));
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril), 0);
    calcola(2024, 4);
    EXPECT_EQ(voce(2024, 4, "L238"), "125.00/1000.00");
}

// Two employee records, 3 and 7, carry the same worker code, but the month has one declaration.
// The base must stay 1000.00; adding it once per employment would give 2000.00.
TEST_F(CodiciL238L239, DueRapportiContatiUnaVolta) {
    posizione("1500", ' ');
    dipendente();
    // An earlier employment of the same worker in the year's records.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                           testing::CostruttoreRecord("dip")
                                               .testo("DIP_TIPO", "A")
                                               .intero("DIP_NUMERO", 3)
                                               .intero("DIP_ANNO", 2024)
                                               .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                               .data("DIP_DATA_ASSUNZIONE", 2018, 1, 1)
                                               .dati()),
              0);
    mese(4, "1000");
    calcola(2024, 4);
    EXPECT_EQ(voce(2024, 4, "L238"), "125.00/1000.00");
}

// February has contributions and belongs to the arrears, yet it lies before the window: the result
// is 0 and neither item is posted. Arrears are taken up by L239 in March, when the window opens.
TEST_F(CodiciL238L239, FuoriDallaFinestraNienteVoci) {
    posizione("1500", ' ');
    dipendente();
    mese(2, "600");
    EXPECT_EQ(calcola(2024, 2), 0);
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_da").empty());
    EXPECT_EQ(riconciliazione(), "");
}

// May is inside the window and the position has an amount, but without workers there is no base to
// take a share of, so the result is 0 and nothing is posted.
TEST_F(CodiciL238L239, SenzaLavoratoriNienteVoci) {
    posizione("1500", ' ');
    EXPECT_EQ(calcola(2024, 5), 0);
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_da").empty());
    EXPECT_EQ(riconciliazione(), "");
}

}  // namespace
}  // namespace kal::filing
