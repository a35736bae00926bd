// The employee without a payslip of the month: the week date taken from the reference payslip.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/employees/senza_busta_data_settimana.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using testing::giorno;

// March 2024: the 1st is a Friday, the 9th a Saturday, the 13th a Wednesday.
TEST(DataSettimanaSenzaBusta, RisaleAlSabatoEUnaDataVuotaRestaVuota) {
    testing::RadiceTemporanea radice{false};
    radice.cartellaDati("/usr/pag/0001");
    kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
    testing::PromptScriptato prompt;
    // Payslips 0 of kind 'A' (dated the 14th) and of kind 'B' (no date) of employee 7.
    for (const auto& [genere, data] : {std::pair{"A", 14}, std::pair{"B", 0}}) {
        testing::CostruttoreRecord b("buste");
        b.testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", 7)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", genere)
            .intero("BU_NUMERO", 0);
        if (data) b.data("BU_DATA", 2024, 3, data);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.dati());
    }

    struct Caso {
        const char* descrizione;
        int inizioPeriodo;  // day of March 2024, 0 none
        bool presenzeConDate;
        const char* genere;
        int numero;
        char stato;
        int32_t attesa;
    };
    const Caso casi[] = {
        {"mercoledi'", 13, false, "A", 0, ' ', giorno(2024, 3, 9)},
        {"sabato", 9, false, "A", 0, ' ', giorno(2024, 3, 9)},
        {"senza inizio periodo: il primo del mese", 0, false, "A", 0, ' ', giorno(2024, 2, 24)},
        {"presenze con date: il primo del mese", 13, true, "A", 0, ' ', giorno(2024, 2, 24)},
        // The day after the previous payslip's date (Thursday the 14th).
        {"busta successiva", 0, false, "A", 1, ' ', giorno(2024, 3, 9)},
        {"busta successiva, stato 5", 0, false, "A", 1, '5', giorno(2024, 2, 24)},
        {"busta precedente senza data", 0, false, "B", 1, ' ', 0},
        {"nessuna busta precedente", 0, false, "C", 1, ' ', giorno(2024, 2, 24)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        std::string azienda(2048, ' ');
        if (c.presenzeConDate) {
            pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
            pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO, "S");
        }
        testing::CostruttoreRecord b("buste");
        b.testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", 7)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", c.genere)
            .intero("BU_NUMERO", c.numero)
            .testo("BU_STATO_RAPPORTO", std::string(1, c.stato));
        if (c.inizioPeriodo) b.data("BU_PERIODO_INIZIO", 2024, 3, c.inizioPeriodo);
        EXPECT_EQ(fnDataSettimanaSenzaBusta(azienda.data(), b.dati().data()), c.attesa);
    }
}

}  // namespace
}  // namespace kal::filing
