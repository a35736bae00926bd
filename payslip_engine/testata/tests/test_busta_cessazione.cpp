// The visitor that finds, among an employee's payslips, the one that terminated his employment.

#include <gtest/gtest.h>

#include <vector>

#include "payslip_engine/testata/busta_cessazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

std::vector<char> busta(char genere, char opzione, int mese, char cessazione, int32_t assunzione) {
    std::vector<char> b(DIMENSIONE_RECORD, '\0');
    pds::recordVuoto(bu::tracciato, b.data());
    pds::setLettera(b.data(), bu::BU_GENERE, genere);
    pds::setLettera(b.data(), bu::BU_BASE_N, opzione);
    pds::setIntero(b.data(), bu::BU_ANNO, 2024);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b.data(), bu::BU_TIPO_CESSAZIONE, cessazione);
    pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
    pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, mese, 15));
    return b;
}

TEST(BustaCessazione, VisitaDelleBusteDellAnno) {
    const int32_t assunzione = core::numeroGiorno(2019, 9, 2);
    struct Caso {
        const char* nome;
        char genere, opzione;  // the payslip in work, of March
        int mese;              // the payslip visited
        char cessazione;
        int32_t assunzione;
        int risposta, trovata;
    };
    const Caso casi[] = {
        {"aggiuntiva 'N', cessazione di marzo", 'A', 'N', 3, 'C', assunzione, 2, 1},
        {"aggiuntiva 'T': marzo saltato", 'A', 'T', 3, 'C', assunzione, 3, 0},
        {"aggiuntiva 'T', cessazione di febbraio", 'A', 'T', 2, 'C', assunzione, 2, 1},
        {"busta base: marzo non saltato", 'B', ' ', 3, 'C', assunzione, 2, 1},
        {"non di cessazione", 'A', 'N', 2, ' ', assunzione, 1, 0},
        {"altro rapporto", 'A', 'N', 2, 'C', core::numeroGiorno(2022, 1, 10), 1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<char> inLavoro = busta(c.genere, c.opzione, 3, ' ', assunzione);
        std::vector<char> visitata = busta('B', ' ', c.mese, c.cessazione, c.assunzione);
        RicercaBustaCessazione ricerca;
        ricerca.bustaRiferimento = inLavoro.data();
        ricerca.dataAssunzione = assunzione;
        EXPECT_EQ(fnCercaBustaCessazione(visitata.data(), &ricerca), c.risposta);
        EXPECT_EQ(ricerca.trovata, c.trovata);
        if (c.trovata != 0) {
            EXPECT_EQ(pds::data(ricerca.busta, bu::BU_DATA_CESSAZIONE),
                      core::numeroGiorno(2024, c.mese, 15));
        }
    }
}

}  // namespace
}  // namespace kal::payslip
