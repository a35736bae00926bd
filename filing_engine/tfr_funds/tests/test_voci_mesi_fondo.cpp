// The information items of the months a solidarity-fund record flags: only months with a base
// or additional payslip, or the payslip's own month.

#include <string>
#include <vector>

#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "filing_engine/tfr_funds/voci_mesi_fondo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"

namespace kal::filing {
namespace {

namespace rvv = pds::tele_rv_voce;

// The year of the fund's flagged months.
constexpr struct { int anno; } FONDO{2023};

class VociMesiFondo : public prova::VociDatate {
  protected:
    void SetUp() override {
        VociDatate::SetUp();
        codici({"FSBA"});
        // The second year is 2023, with March, May and June flagged (June blank).
        fondo_ = testing::CostruttoreRecord("fonsol")
                     .testo("FS_CODICE_VOCE_FLAG", "FSBA")
                     .decimale("FS_IMPORTO_VOCE_FLAG", "12.50")
                     .intero("FS_ANNI_FLAG", FONDO.anno, 1)
                     .testo("FS_MESI_FLAG", "  X X ", 1)
                     .dati();
    }
    static std::string busta(int mese, char genere) {
        return testing::CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", FONDO.anno)
            .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
            .intero("BU_MESE", mese)
            .testo("BU_GENERE", std::string(1, genere))
            .dati();
    }
    // The items, as "code month/year amount".
    static std::vector<std::string> voci() {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            if (r.compare(0, 2, "KC") == 0)
                esito.push_back(std::string(pds::testo(r.data(), rvv::RVV_CODICE)) + " " +
                                std::to_string(pds::intero(r.data(), rvv::RVV_MESE_RIFERIMENTO)) +
                                "/" +
                                std::to_string(pds::intero(r.data(), rvv::RVV_ANNO_RIFERIMENTO)) +
                                " " + pds::dec(r.data(), rvv::RVV_IMPORTO).testo(2));
        return esito;
    }
    int voci(const char* b) {
        const std::string p = prova::parametri(2024, 2);
        return fnVociTeleRVDaFlagMese(p.data(), nullptr, dipendente_.data(), b,
                                      mtele(2024, 2).data(), fondo_.data());
    }

    std::string fondo_;
};

// March has a base payslip, May only a termination payslip, June a base payslip but no flag.
TEST_F(VociMesiFondo, MesiSegnatiConBusta) {
    for (auto [mese, genere] : {std::pair{3, 'B'}, std::pair{5, 'C'}, std::pair{6, 'A'}})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(mese, genere)), 0);
    EXPECT_EQ(voci(nullptr), 1);
    EXPECT_EQ(voci(), (std::vector<std::string>{"FSBA 3/2023 12.50"}));
}

TEST_F(VociMesiFondo, NessunMeseConBusta) {
    EXPECT_EQ(voci(nullptr), 0);
    EXPECT_TRUE(voci().empty());
}

TEST_F(VociMesiFondo, MeseDellaBusta) {
    const std::string b = busta(9, 'B');
    EXPECT_EQ(voci(b.data()), 1);
    EXPECT_EQ(voci(), (std::vector<std::string>{"FSBA 9/2023 12.50"}));
}

}  // namespace
}  // namespace kal::filing
