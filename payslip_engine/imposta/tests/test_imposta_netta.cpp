// The payslip's net tax from the gross tax and the deductions of the month (an excess of
// deductions kept in the other data), the deductions for the charges the employee declared in his
// supplementary data and data C, and the deductions step of the adjustment.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/imposta_netta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace sb = pds::sbuste;
using testing::dec;

constexpr int DIPENDENTE = 12;

class ImpostaNetta : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        ctx_->datiSBuste = sbuste_.data();
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, '1');
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    char* busta(int anno, int mese) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        return ctx_.busta();
    }
    // The charges declared for the tax year: 1,200.00 of medical expenses in the supplementary
    // data, 350.00 and 500.00 in the data C.
    void oneriDichiarati(int anno) {
        pds::Record a(da::tracciato);
        a.setTesto(da::DA_TIPO, "A");
        a.setIntero(da::DA_NUMERO, DIPENDENTE);
        a.setIntero(da::DA_ANNO, anno);
        pds::setDec(a.dati(), da::DA_ONERI_DETRAIBILI, dec("1200"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", a.immagine()), 0);
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, DIPENDENTE);
        c.setIntero(dc::DC_ANNO, anno);
        pds::setDec(c.dati(), dc::DC_ONERI_DETRAIBILI, dec("350"));
        pds::setDec(c.dati(), dc::DC_ONERI_DETRAIBILI_2, dec("500"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    // The rates of the deductions for charges: 19 % and 19 %, 30 % for the second charge of the
    // data C.
    void aliquote(int anno) {
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "O");
        t.setIntero(dz::DZ_ANNO, anno);
        pds::setDec(t.dati(), dz::DZ_DETRAZIONE_10, dec("19"));
        pds::setDec(t.dati(), dz::DZ_DETRAZIONE_17, dec("19"));
        pds::setDec(t.dati(), dz::DZ_ALIQUOTA_ONERI_DATI_C_2, dec("30"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::string sbuste_ = std::string(4096, '\0');
};

TEST_F(ImpostaNetta, ImpostaLordaMenoDetrazioniDelMese) {
    struct Caso {
        const char* nome;
        const char* lorda;
        const char* lavoro;
        const char* figli;
        const char* netta;
        const char* eccedenza;
    };
    const Caso casi[] = {
        // March 2024, IRPEF base 1,952.41 at 23 %: 449.05, less the employee deduction of the
        // month: 2,214.71 a year on 25,381.33 (1,910.00 + 1,190.00 x 2,618.67 / 13,000 + 65.00)
        // for 31 of 366 days.
        {"impiegato", "449.05", "187.58", "0", "261.47", "0.00"},
        {"detrazioni oltre l'imposta", "100", "90", "40", "0.00", "30.00"},
        {"pari", "120", "120", "0", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = busta(2024, 3);
        pds::setDec(b, bu::BU_IMPOSTA_LORDA, dec(c.lorda));
        pds::setDec(b, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec(c.lavoro));
        pds::setDec(b, bu::BU_DETRAZIONE_FIGLI, dec(c.figli));
        EXPECT_EQ(sbCalcolaImpostaNetta(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_DOVUTA).testo(2), c.netta);
        EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_IMPOSTA_NEGATIVA).testo(2), c.eccedenza);
    }
}

TEST_F(ImpostaNetta, DetrazioniPerOneriDichiarati) {
    oneriDichiarati(2015);
    oneriDichiarati(2013);
    oneriDichiarati(2024);
    aliquote(2015);
    aliquote(2024);
    struct Caso {
        const char* nome;
        int anno, mese, meseConguaglio;
        const char* detrazione;  // 19 % of 1,200.00 taken once
    };
    const Caso casi[] = {
        // January and February settle the year before: February 2016 reads the charges of 2015.
        {"febbraio 2016", 2016, 2, 2, "228.00"},
        // The charges of 2013 at the rate of the table of 2015.
        {"anno 2013", 2014, 3, 0, "228.00"},
        {"dicembre 2024", 2024, 12, 0, "228.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = busta(c.anno, c.mese);
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, c.meseConguaglio);
        pds::setDec(b, bu::BU_ONERI_DATI_SUPPLEMENTARI, dec("0"));
        EXPECT_EQ(sbDetrazioneOneriDatiSupplementari(ctx_.get(), 0, b), 0);
        EXPECT_EQ(pds::dec(b, bu::BU_ONERI_DATI_SUPPLEMENTARI).testo(2), "1200.00");
        EXPECT_EQ(pds::dec(b, bu::BU_503).testo(2), c.detrazione);
    }

    // A second call without clearing adds the charges again; the deduction follows.
    EXPECT_EQ(sbDetrazioneOneriDatiSupplementari(ctx_.get(), 0, ctx_.busta()), 0);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_ONERI_DATI_SUPPLEMENTARI).testo(2), "2400.00");
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_503).testo(2), "456.00");

    // The data C's two charges into the SBuste record.
    for (int k = 0; k < 4; ++k)
        pds::setDec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, dec("0"), k);
    EXPECT_EQ(sbDetrazioneOneriDatiC(ctx_.get(), 0, sbuste_.data()), 0);
    EXPECT_EQ(sbDetrazioneOneriDatiCSecondaVoce(ctx_.get(), 0, sbuste_.data()), 0);
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 0).testo(2), "350.00");
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 1).testo(2), "66.50");
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 2).testo(2), "500.00");
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 3).testo(2), "150.00");

    // The host's third adjustment mark leaves the deduction out in the adjustment's cases.
    ctx_->terzoSegnoConguaglio = 'S';
    EXPECT_EQ(sbDetrazioneOneriDatiC(ctx_.get(), 3, sbuste_.data()), 0);
    EXPECT_TRUE(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 1).zero());
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 0).testo(2), "350.00");

    // No data for the tax year: the reader's code, nothing computed.
    EXPECT_NE(sbDetrazioneOneriDatiSupplementari(ctx_.get(), 0, busta(2020, 12)), 0);
}

// The step takes the declared charges, then the employee and family deductions of the adjustment
// (a February adjustment up to 2007 keeps the deductions as they are); an employee of class 7
// takes neither. The step's own fields are cleared in every case.
TEST_F(ImpostaNetta, PassoDetrazioniDelConguaglio) {
    oneriDichiarati(2008);
    oneriDichiarati(2007);
    oneriDichiarati(2006);
    aliquote(2015);
    for (const char* a : {"dip", "detra"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    struct Caso {
        const char* nome;
        int anno, mese;
        char stato;
        bool oneri;
    };
    const Caso casi[] = {
        {"dicembre 2008", 2008, 12, '1', true},
        {"febbraio 2007", 2007, 2, '1', true},
        {"febbraio 2008", 2008, 2, '1', true},
        {"stato 7", 2008, 12, '7', false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = busta(c.anno, c.mese);
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, c.mese);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, c.stato);
        pds::setDec(b, bu::BU_TOTALE_DETRAZIONI_ANNUE, dec("12.34"));
        pds::setDec(b, bu::BU_DETRAZIONE_LAVORO_ANNUA, dec("55"));
        pds::setDec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, dec("99"), 3);
        EXPECT_EQ(sbDetrazioniEOneriConguaglio(ctx_.get(), 365, 3, b, nullptr, nullptr, 0), 0);
        // The 1,200.00 of charges of the supplementary data accumulated by the charges.
        EXPECT_EQ(pds::dec(b, bu::BU_ONERI_DATI_SUPPLEMENTARI).testo(2),
                  c.oneri ? "1200.00" : "0.00");
        EXPECT_TRUE(pds::dec(b, bu::BU_TOTALE_DETRAZIONI_ANNUE).zero());
        EXPECT_TRUE(pds::dec(b, bu::BU_DETRAZIONE_LAVORO_ANNUA).zero());
        EXPECT_TRUE(pds::dec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 3).zero());
    }
}

}  // namespace
}  // namespace kal::payslip
