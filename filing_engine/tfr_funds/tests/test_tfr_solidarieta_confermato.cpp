// The confirmation of a solidarity-contract worker's TFR recovery for the payslip's month.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/tfr_solidarieta_confermato.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// The year of the fixtures.
constexpr struct { int anno; } PERIODO{2021};

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// The worker record handed to the function is of month 5 while the payslip is of month 4, so the
// result of 1 has to come from a stored mtele record of the payslip's month that carries 'S'. A
// month-4 record with 'N', a month-3 record with 'S' and an empty archive each give 0.
TEST(TfrSolidarietaGiaConfermato, ConfermaDelMeseDellaBusta) {
    struct Caso {
        const char* nome;
        int meseRecord;
        char conferma;
        int atteso;
    } casi[] = {{"confermato", 4, 'S', 1},
                {"rifiutato", 4, 'N', 0},
                {"altro mese", 3, 'S', 0},
                {"senza record", 0, ' ', 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Built inside the loop so that each case starts with an empty mtele. With a shared
        // archive the month-4 record of "confermato" would still be there when "senza record"
        // expects 0.
        testing::RadiceTemporanea radice{false};
        radice.cartellaDati("/usr/lav/0001");
        testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        const std::string mtele =
            prova::recordTele("mtele", "DC", 2021, 5, "1234567890", LAVORATORE, 2);
        // Month 0 stands for no stored record. The month-5 record above is passed as an argument
        // but is not added to the archive.
        if (c.meseRecord > 0) {
            std::string r =
                prova::recordTele("mtele", "DC", 2021, c.meseRecord, "1234567890", LAVORATORE, 2);
            *pds::posto(r.data(), pds::mtele::MT_CONFERMA_RECUPERO_TFR) = c.conferma;
            testing::aggiungiRecord("/usr/lav/0001/mtele", r);
        }
        const std::string busta = testing::CostruttoreRecord("buste")
                                      .testo("BU_TIPO", "B")
                                      .intero("BU_ANNO", PERIODO.anno)
                                      .intero("BU_MESE", 4)
                                      .dati();
        EXPECT_EQ(
            fnTfrSolidarietaGiaConfermato(busta.data(), prova::AZIENDA, mtele.data(), nullptr),
            c.atteso);
    }
}

}  // namespace
}  // namespace kal::filing
