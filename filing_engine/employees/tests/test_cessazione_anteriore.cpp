// The end of an employee's relationship before the declaration month: from his employee record,
// else from the last payslip of his current relationship.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

// Tests whether an employment ended before the declaration month, March 2024. An end date on the
// employee record settles the question; with 0 there, the stored payslips are consulted. Each case
// builds its own temporary tree with a company, an INPS position and its payslips, then passes the
// function the run parameters and an employee record held in memory.
struct Busta {
    int mese;
    char genere;
    int meseCessazione;  // of 2024; 0 none
};

// cessazioneDipendente is a day number, with 0 for no date. The cases that set it have no
// payslips, so their result can come from the employee record alone.
struct Caso {
    const char* descrizione;
    int32_t cessazioneDipendente;
    std::vector<Busta> buste;
    int esito;
};

TEST(CessazioneAnteriorePeriodo, DalDipendenteOppureDalleBuste) {
    // Payslips and employee record carry the same hiring date, which makes the payslips part of
    // the current relationship.
    const int32_t assunzione = core::numeroGiorno(2020, 5, 4);
    // An end on 10 March gives 0 because it falls inside the month. Among the payslips the last
    // one of kind B decides: January's end on the 28th gives 1, a March payslip without an end
    // date turns that into 0, and a March payslip of kind A is passed over, so January's answer
    // stands.
    const Caso casi[] = {
        {"employee record: February", core::numeroGiorno(2024, 2, 15), {}, 1},
        {"employee record: last year", core::numeroGiorno(2023, 12, 31), {}, 1},
        {"employee record: the month itself", core::numeroGiorno(2024, 3, 10), {}, 0},
        {"January's payslip ends the relationship", 0, {{1, 'B', 1}}, 1},
        {"March's payslip still running", 0, {{1, 'B', 1}, {3, 'B', 0}}, 0},
        {"March's additional payslip does not say running", 0, {{1, 'B', 1}, {3, 'A', 0}}, 1},
        {"no date anywhere", 0, {{2, 'B', 0}}, 0},
        {"no payslip", 0, {}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Created inside the loop, so the payslips of one case are gone before the next one
        // starts.
        kal::testing::RadiceTemporanea radice{true};
        kal::testing::PromptScriptato prompt;
        for (const char* d : {"/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice.cartellaDati(d);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        // This is position 1 of company 1, the number the payslips below carry in
        // BU_POSIZIONE_INPS.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", "1234567890")
                                                               .dati());
        // A failure here leaves the whole test, so the remaining cases are not run either.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const Busta& b : c.buste) {
            std::string r = CostruttoreRecord("buste")
                                .testo("BU_TIPO", "B")
                                .intero("BU_ANNO", 2024)
                                .intero("BU_DIPENDENTE", 1)
                                .intero("BU_MESE", b.mese)
                                .testo("BU_GENERE", std::string(1, b.genere))
                                .intero("BU_NUMERO", 0)
                                .intero("BU_POSIZIONE_INPS", 1)
                                .dati();
            pds::setData(r.data(), pds::buste::BU_DATA_ASSUNZIONE, assunzione);
            // Month 0 leaves the end date unset. Otherwise the 28th is used, a day that exists in
            // every month.
            if (b.meseCessazione != 0)
                pds::setData(r.data(), pds::buste::BU_DATA_CESSAZIONE,
                             core::numeroGiorno(2024, b.meseCessazione, 28));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
        }
        std::string dipendente = CostruttoreRecord("dip")
                                     .testo("DIP_TIPO", "A")
                                     .intero("DIP_NUMERO", 1)
                                     .intero("DIP_ANNO", 2024)
                                     .dati();
        pds::setData(dipendente.data(), pds::dip::DIP_DATA_ASSUNZIONE, assunzione);
        // Written in every case, 0 included, since that zero is what sends the function on to the
        // payslips.
        pds::setData(dipendente.data(), pds::dip::DIP_DATA_CESSAZIONE, c.cessazioneDipendente);
        const std::string parametri = prova::parametri(2024, 3);
        EXPECT_EQ(fnIsDataCessazioneAnteriorePeriodo(parametri.data(), dipendente.data()), c.esito);
    }
}

}  // namespace
}  // namespace kal::filing
