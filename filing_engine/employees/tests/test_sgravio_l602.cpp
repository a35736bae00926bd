// The catch-up relief "L602": the difference between the relief due and the relief taken on
// each payslip of the first 24 months, summed and declared once at the end of 2018.

#include <string>
#include <vector>

#include "filing_engine/employees/sgravio_l602.hpp"
#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using prova::dec7;
namespace lf = labor::files;

class SgravioL602 : public prova::VociDatate {
  protected:
    void SetUp() override {
        VociDatate::SetUp();
        codici({"L602"});
        tipo(1);
    }
    void tipo(int t) { pds::setIntero(supplementari_.data(), pds::dipa::DA_TIPO_SGRAVIO, t); }

    // A base payslip of a worker hired on `assunzione` (year, month), with its category, rates
    // and contribution type in its other data and new adjustment data.
    static void busta(int anno, int mese, int annoAssunzione, int meseAssunzione,
                      const char* categoria, const char* aliquota, const char* aliquotaConguaglio,
                      const char* imponibile, const char* tipoContribuzione = "  ") {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_NUMERO", 0)
                            .intero("BU_QUALIFICA", prova::QUALIFICA_DATATA)
                            .data("BU_DATA", anno, mese, 28)
                            .data("BU_DATA_ASSUNZIONE", annoAssunzione, meseAssunzione, 1)
                            .dati();
        pds::setDec(b.data(), pds::buste::BU_ALIQUOTA_2, kal::testing::dec(aliquota));
        pds::setDec(b.data(), pds::buste::BU_ALIQUOTA, kal::testing::dec("2"));
        pds::setDec(b.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec(imponibile));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, ' ');
        pds::setTesto(altri.data(), pds::abuste::AB_CATEGORIA, categoria);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string nc(2048, '\0');
        pds::setDec(nc.data(), pds::abuste::AB_NC_ALIQUOTA, kal::testing::dec(aliquotaConguaglio));
        pds::setDec(nc.data(), pds::abuste::AB_NC_ALIQUOTA_LAVORATORE, kal::testing::dec("1"));
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, tipoContribuzione);
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), lf::MODO_SCRIVI, 1),
                  0);
    }
    // A termination payslip with its own base, hired in September 2015.
    static void cessazione(int anno, int mese, const char* imponibile) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "C")
                            .intero("BU_NUMERO", 0)
                            .intero("BU_QUALIFICA_CIL", prova::QUALIFICA_DATATA)
                            .data("BU_DATA_CIL", anno, mese, 28)
                            .dati();
        pds::setData(b.data(), pds::buste::BU_DATA_ASSUNZIONE_CIL, core::numeroGiorno(2015, 9, 1));
        pds::setDec(b.data(), pds::buste::BU_IMPORTO_CESSAZIONE, kal::testing::dec(imponibile));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }

    int posta(int anno, int mese) {
        const std::string p = prova::parametri(anno, mese);
        return fnPostaSgravioL602(p.data(), mtele(anno, mese).data(), dipendente_.data(),
                                  supplementari_.data());
    }

    std::string supplementari_ = std::string(2048, '\0');
};

// Kind 1, hired in September 2015, payslip base 1,000.00: 5 % due, 1.5 % taken in the first 12
// months and 3 % in months 13 to 24.
TEST_F(SgravioL602, DifferenzaDelleBuste) {
    struct Caso {
        const char* descrizione;
        int anno, mese;
        const char* categoria;
        const char* aliquota;
        const char* voce;  // null: nothing posted
    } casi[] = {
        {"month 2 of relief", 2015, 10, "PA", "20.84", "L602 12/2018 35.00"},
        {"month 24 of relief", 2017, 8, "M0", "20.84", "L602 12/2018 20.00"},
        {"month 25 of relief", 2017, 9, "PA", "20.84", nullptr},
        {"a rate difference of 10.83", 2015, 10, "PA", "20.83", nullptr},
        {"another category", 2015, 10, "M1", "20.84", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        azzeraPostati();
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        busta(c.anno, c.mese, 2015, 9, c.categoria, c.aliquota, "10", "1000");
        EXPECT_EQ(posta(2018, 12), c.voce ? 1 : 0);
        EXPECT_EQ(postati(),
                  c.voce ? std::vector<std::string>{c.voce} : std::vector<std::string>{});
    }
}

// A termination payslip takes the rate difference of the base payslip before it; December 2018
// is not in the window; January 2019 does not post again.
TEST_F(SgravioL602, CessazioneEUnaVolta) {
    busta(2015, 10, 2015, 9, "PA", "20.84", "10", "1000");
    cessazione(2015, 11, "500");
    busta(2018, 12, 2015, 9, "PA", "20.84", "10", "1000");
    EXPECT_EQ(posta(2018, 12), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"L602 12/2018 52.50"}));
    EXPECT_EQ(posta(2019, 1), 0);
    EXPECT_EQ(postati().size(), 1u);
}

// Kind 3: the payslip's rate difference less 1.5, 1.61 and no rate of a qualification in force.
TEST_F(SgravioL602, TipiDal2017) {
    tipo(3);
    busta(2017, 3, 2017, 2, "M1", "15", "5", "1000", "J3");
    busta(2017, 4, 2016, 12, "M1", "15", "5", "1000", "J3");
    busta(2017, 5, 2017, 2, "M1", "15", "5", "1000", "A0");
    EXPECT_EQ(posta(2018, 12), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"L602 12/2018 58.90"}));
}

TEST_F(SgravioL602, AltriTipiNonPostano) {
    busta(2015, 10, 2015, 9, "PA", "20.84", "10", "1000");
    for (int t : {0, 5}) {
        tipo(t);
        EXPECT_EQ(posta(2018, 12), 0) << t;
    }
    EXPECT_TRUE(postati().empty());
}

}  // namespace
}  // namespace kal::filing
