// The fund-contribution codes of a payslip's busconfs records declared as worker items: only the
// codes to be reported, only records with an amount, each with its own reference period and its
// base as accumulated base and identifier.

#include <algorithm>
#include <string>
#include <vector>

#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "filing_engine/tfr_funds/voci_contributo_fondo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/busconfs.hpp"

namespace kal::filing {
namespace {

namespace bf = pds::busconfs;
namespace rvv = pds::tele_rv_voce;

// The year of the payslip and of the records' reference months.
constexpr struct { int anno; } PERIODO{2024};

void poni(std::string& r, const pds::Campo& campo, const char* valore) {
    pds::setDec(r.data(), campo, *core::Dec::daTesto(valore));
}

class VociContributoFondo : public prova::VociDatate {
  protected:
    void SetUp() override {
        VociDatate::SetUp();
        codici({"L029", "L030", "M051", "L221"});
        kal::testing::creaArchivio("busconfs", "/usr/pag/0001/busconfs");
        busta_ = testing::CostruttoreRecord("buste")
                     .testo("BU_TIPO", "B")
                     .intero("BU_ANNO", PERIODO.anno)
                     .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
                     .intero("BU_MESE", 3)
                     .testo("BU_GENERE", "B")
                     .dati();
    }
    // A busconfs record of the payslip: kind, progressive, reference month of 2024, code, base,
    // amount and second amount.
    void record(char genere, int progressivo, int mese, const char* codice, const char* base,
                const char* importo, const char* secondo) const {
        std::string r(bf::tracciato.lunghezza, '\0');
        pds::setTesto(r.data(), bf::BF_TIPO, std::string(1, genere));
        // The payslip's key after its letter.
        r.replace(1, 9, busta_.substr(1, 9));
        pds::setIntero(r.data(), bf::BF_PROGRESSIVO, progressivo);
        pds::setIntero(r.data(), bf::BF_ANNO_BASE, PERIODO.anno);
        pds::setIntero(r.data(), bf::BF_MESE_BASE, mese);
        poni(r, bf::BF_IMPORTO_PRIMO, base);
        poni(r, bf::BF_IMPORTO_SECONDO, importo);
        poni(r, bf::BF_IMPORTO_TERZO, secondo);
        pds::setTesto(r.data(), bf::BF_56, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busconfs", r), 0);
    }
    // The worker items filed, as "code month/year amount identifier".
    static std::vector<std::string> voci() {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv")) {
            if (r.compare(0, 2, "KC") != 0) continue;
            std::string id(pds::testo(r.data(), rvv::RVV_TESTO));
            id.erase(id.find_last_not_of(' ') + 1);
            id.erase(0, id.find_first_not_of(' '));
            esito.push_back(std::string(pds::testo(r.data(), rvv::RVV_CODICE)) + " " +
                            std::to_string(pds::intero(r.data(), rvv::RVV_MESE_RIFERIMENTO)) + "/" +
                            std::to_string(pds::intero(r.data(), rvv::RVV_ANNO_RIFERIMENTO)) + " " +
                            pds::dec(r.data(), rvv::RVV_IMPORTO).testo(2) + " " + id);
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
