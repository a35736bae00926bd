// The fund-contribution codes of a payslip's busconfs records declared as worker items: only the
// codes to be reported, only records with an amount, each with its own reference period and its
// base as accumulated base and identifier.

#include <algorithm>
#include <string>
#include <vector>

#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "filing_engine/tfr_funds/voci_contributo_fondo.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

class VociContributoFondo : public prova::VociDatate {
  protected:
    void SetUp() override {
        VociDatate::SetUp();
        codici({"L029", "L030", "M051", "L221"});
        kal::testing::creaArchivio("busconfs", "/usr/pag/0001/busconfs");
        busta_ = testing::CostruttoreRecord("buste")
                     .testo("BU_TIPO", "B")
                     .intero("BU_ANNO", 2024)
                     .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
                     .intero("BU_MESE", 3)
                     .testo("BU_GENERE", "B")
                     .dati();
    }
    // A busconfs record of the payslip: kind, progressive, reference month of 2024, code, base,
    // amount and second amount.
    void record(char genere, int progressivo, int mese, const char* codice, const char* base,
                const char* importo, const char* secondo) const {
        std::string r(1024, '\0');
        r[0] = genere;
        r.replace(1, 9, busta_.substr(1, 9));
        core::salvaInt16(r.data() + 10, static_cast<int16_t>(progressivo));
        core::salvaInt16(r.data() + 12, 2024);
        core::salvaInt16(r.data() + 14, static_cast<int16_t>(mese));
        r.replace(19, 7, dec7(base));
        r.replace(33, 7, dec7(importo));
        r.replace(47, 7, dec7(secondo));
        r.replace(56, 4, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busconfs", r), 0);
    }
    // The worker items filed, as "code month/year amount identifier".
    static std::vector<std::string> voci() {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv")) {
            if (r.compare(0, 2, "KC") != 0) continue;
            std::string id = r.substr(458, 30);
            id.erase(id.find_last_not_of(' ') + 1);
            id.erase(0, id.find_first_not_of(' '));
            esito.push_back(r.substr(454, 4) + " " +
                            std::to_string(core::caricaInt16(r.data() + 231)) + "/" +
                            std::to_string(core::caricaInt16(r.data() + 270)) + " " +
                            core::Dec::carica(r.data() + 147, 7).testo(2) + " " + id);
        }
        return esito;
    }
    void esegui() const {
        const std::string par = prova::parametri(2024, 3);
        EXPECT_EQ(
            fnPostaVociContributoFondo(par.data(), nullptr, busta_.data(), mtele(2024, 3).data()),
            0);
    }
    std::string busta_;
};

TEST_F(VociContributoFondo, SoloICodiciDaRiportareConImporto) {
    record('A', 1, 1, "L029", "1000.004", "10.00", "0");
    record('B', 1, 2, "L221", "500", "5.00", "0");  // not a code to report
    record('B', 2, 2, "L030", "500", "0", "0");     // no amount
    record('C', 1, 3, "M051", "300", "0", "3.00");  // second amount only
    record('C', 2, 3, "    ", "300", "7.00", "0");  // no code
    esegui();
    // The base is brought to the currency's decimals and written as the identifier.
    const std::vector<std::string> attese = {"L029 1/2024 10.00 1000", "M051 3/2024 0.00 300"};
    std::vector<std::string> trovate = voci();
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, attese);
}

}  // namespace
}  // namespace kal::filing
