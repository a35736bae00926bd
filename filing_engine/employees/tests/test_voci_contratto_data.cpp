// The flagged contract amounts of a payslip's qualification at the payslip's date.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/employees/voci_contratto_data.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;

// Two dated contract records of sector 95, band 3: from 2024 and from July 2024, with amounts 10,
// 20, 40 ... in the first three and the last element; the qualification points at them.
class VociContrattoData : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        testing::creaArchivio("idsett", "/usr/pag/base/idsett");
        elemento(1, 1, "SSN", "SSSSSSSSSSSSSSSSS");
        elemento(2, 7, "NSS", "NNNNNNNNNNNNNNNNS");
        qualifica.assign(2048, '\0');
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_NC_SETTORE, 95);
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_NC_FASCIA, 3);
    }
    static void elemento(int numero, int mese, const char* primiFlag, const char* flag) {
        std::string r = CostruttoreRecord("idsett")
                            .testo("IS_TIPO", "D")
                            .intero("IS_SETTORE", 95)
                            .intero("IS_FASCIA", 3)
                            .intero("IS_ELEMENTO", numero)
                            .data("IS_DECORRENZA", 2024, mese, 1)
                            .dati();
        namespace is = pds::idsett;
        const char* importi[] = {"10", "20", "40"};
        for (int k = 0; k < is::IS_IMPORTO_ELEMENTO.ripetizioni; ++k) {
            const char* importo = k < 3 ? importi[k] : (k == 16 ? "1000" : "0");
            pds::setDec(r.data(), is::IS_IMPORTO_ELEMENTO, testing::dec(importo), k);
            *pds::posto(r.data(), is::IS_FLAG_ELEMENTO, k) = k < 3 ? primiFlag[k] : flag[k];
        }
        aggiungiRecord("/usr/pag/base/idsett", r);
    }
    std::string somma(char genere, int mese) {
        std::string b = busta(2024, 5, mese, genere)
                            .data("BU_DATA", 2024, mese, 15)
                            .data("BU_DATA_CIL", 2024, 12, 15)
                            .dati();
        char importo[7];
        prova::dec7("99").copy(importo, 7);
        sbSommaVociContrattoAllaData(b.data(), qualifica.data(), importo);
        return core::Dec::carica(importo, 7).testo(2);
    }

    std::string qualifica;
};

TEST_F(VociContrattoData, SommaDegliElementiSegnatiInVigore) {
    struct Caso {
        char genere;
        int mese;
        const char* atteso;
    };
    const Caso casi[] = {
        {'B', 3, "1030.00"},                    // January element: first, second and last flagged
        {'A', 8, "1060.00"},                    // July element: second, third and last flagged
        {'C', 3, "1060.00"},                    // kinds 'C', 'I', 'L' by the date at 121 (December)
        {'L', 3, "1060.00"}, {'N', 3, "0.00"},  // other kinds give nothing
    };
    for (const Caso& c : casi)
        EXPECT_EQ(somma(c.genere, c.mese), c.atteso) << c.genere;
}

TEST_F(VociContrattoData, SenzaRecordDatatoZero) {
    pds::setIntero(qualifica.data(), pds::tabqu::TQ_NC_SETTORE, 96);
    EXPECT_EQ(somma('B', 3), "0.00");
}

}  // namespace
}  // namespace kal::filing
