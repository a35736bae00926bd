// The INPS figures a worker on leave takes from the person's other relationships in the company,
// and the position-2 passes of the 2022 exemption recovery.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/inps_altri_rapporti.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;

constexpr const char* LAURA = "BNCLRA85C41F205P";
constexpr const char* GIUSEPPE = "VRDGPP79H12L219P";

void dipendente(int numero, int anno, const char* codice) {
    pds::Record d(dip::tracciato);
    d.setTesto(dip::DIP_TIPO, "A");
    d.setIntero(dip::DIP_NUMERO, numero);
    d.setIntero(dip::DIP_ANNO, anno);
    d.setTesto(dip::DIP_CODICE_LAVORATORE, codice);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
}

void busta(int dipendente, int mese, char genere, const char* imponibile, const char* ritenute) {
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, dipendente);
    b.setIntero(bu::BU_MESE, mese);
    b.setTesto(bu::BU_GENERE, std::string(1, genere));
    pds::setDec(
        b.dati(),
        genere == 'A' || genere == 'B' ? bu::BU_IMPONIBILE_CONTRIBUTI : bu::BU_IMPORTO_CESSAZIONE,
        testing::dec(imponibile));
    pds::setDec(b.dati(), bu::BU_RITENUTE_INPS, testing::dec(ritenute));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
}

// Laura Bianchi, employee 12 of company 0001, on leave in March 2024, also works under employee
// code 13; Giuseppe Verdi (14) is someone else, and code 15 was hers in 2023 only.
class InpsAltriRapporti : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        dipendente(12, 2024, LAURA);
        dipendente(13, 2024, LAURA);
        dipendente(14, 2024, GIUSEPPE);
        dipendente(15, 2023, LAURA);
        busta(13, 3, 'B', "1000.00", "91.90");  // 9.19 % of the base
        busta(13, 3, 'A', "200.00", "18.38");
        busta(13, 3, 'L', "300.00", "27.57");
        busta(13, 2, 'B', "999.00", "91.81");    // February
        busta(14, 3, 'B', "5000.00", "459.50");  // another person
        busta(15, 3, 'B', "400.00", "36.76");    // a code of another year
        busta(12, 3, 'B', "777.00", "71.41");    // her own payslip
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 12);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2024);
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE, LAURA);
        pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '2');
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("55.00"));
        pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, testing::dec("5.06"));
    }
    void TearDown() override {
        isam::rilasciaArchivio("/usr/pag/0001/dip");
        isam::rilasciaArchivio("/usr/pag/0001/buste");
        env::impostaCartellaCorrente("");
    }
    void calcola() {
        sbImponibileINPSAltriRapporti(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                      ctx_.busta(), ctx_->altriDatiBusta,
                                      ctx_->datiNuovoConguaglio);
        sbContributoINPSAltriRapporti(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                      ctx_.busta(), ctx_->altriDatiBusta,
                                      ctx_->datiNuovoConguaglio);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Only the March payslips of her other code of 2024 count: the base, the additional payslip and
// the severance payslip (its base at 437); what the payslip held before is replaced.
TEST_F(InpsAltriRapporti, TotaliDelMeseDegliAltriRapporti) {
    struct Caso {
        const char* nome;
        const char* codice;
        int mese;
        const char* imponibile;
        const char* contributo;
    };
    const Caso casi[] = {
        {"marzo", LAURA, 3, "1500.00", "137.85"},
        {"febbraio", LAURA, 2, "999.00", "91.81"},
        {"aprile, nessuna busta", LAURA, 4, "0.00", "0.00"},
        {"senza codice fiscale", "                ", 3, "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE, c.codice);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        calcola();
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), c.imponibile);
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_RITENUTE_INPS), c.contributo);
    }
}

TEST_F(InpsAltriRapporti, SenzaArchivioDipendentiNienteDaSommare) {
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 2);
    calcola();
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "0.00");
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_RITENUTE_INPS), "0.00");
}

// The recovery rows go outside September and October 2022; within them, with no other company in
// the installation, nothing is recovered and the payslip goes on.
TEST_F(InpsAltriRapporti, RecuperoEsonero2022Posizione2) {
    struct Caso {
        int anno;
        int mese;
    };
    const Caso casi[] = {{2024, 3}, {2022, 8}, {2022, 9}, {2022, 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese));
        prova::riga(ctx_.get(), 0, 'C', 10500);
        prova::riga(ctx_.get(), 1, 'C', 10505);
        prova::riga(ctx_.get(), 2, 'C', 1);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        EXPECT_EQ(sbCalcoloPosizione2AltreAziendeA(ctx_.get(), ctx_->recordDitta,
                                                   ctx_->anagraficaDipendente, ctx_.busta(),
                                                   ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio),
                  0);
        EXPECT_EQ(sbCalcoloPosizione2AltreAziendeB(ctx_.get(), ctx_->recordDitta,
                                                   ctx_->anagraficaDipendente, ctx_.busta(),
                                                   ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio),
                  0);
        EXPECT_EQ(leggiParola(ctx_->righeCausali[0], rcb::RCB_CODICE), 1);
        EXPECT_EQ(leggiParola(ctx_->righeCausali[1], rcb::RCB_CODICE), 0);
    }
}

}  // namespace
}  // namespace kal::payslip
