// The deduction days of the first half of 2020: the sheet's count capped for a full year, the
// correction of the payslips not yet carried onto the sheet, and a previous employment across
// 1 July counted up to 30 June.

#include <gtest/gtest.h>

#include "payslip_engine/imposta/giorni_primo_semestre.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dp = pds::dipprec;
namespace dt = pds::ditte;

class GiorniPrimoSemestre : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
        pds::setIntero(ditta_.dati(), dt::DT_DITTA, 1);
        numerica_.setTesto(di::DIP_TIPO, "N");
        numerica_.setIntero(di::DIP_NUMERO, 12);
        numerica_.setIntero(di::DIP_ANNO, 2020);
        busta_.setTesto(bu::BU_TIPO, "B");
        busta_.setIntero(bu::BU_ANNO, 2020);
        busta_.setIntero(bu::BU_DIPENDENTE, 12);
        busta_.setIntero(bu::BU_MESE, 12);
        busta_.setTesto(bu::BU_GENERE, "B");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A base payslip of 2020 with its deduction days over its period.
    void busta(int mese, int giorni, int primo, int ultimo, char riportata) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2020);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, 0);
        b.setIntero(bu::BU_GIORNI_DETRAZIONE, giorni);
        pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2020, mese, primo));
        pds::setData(b.dati(), bu::BU_PERIODO_FINE, core::numeroGiorno(2020, mese, ultimo));
        pds::setLettera(b.dati(), bu::BU_AGGIORNA_SCHEDA, riportata);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    int giorni(int giorniDetrazione, int conPrecedenti) {
        return fnGiorniDetrazionePrimoSemestre(nullptr, numerica_.dati(), ditta_.dati(),
                                               busta_.dati(), giorniDetrazione, conPrecedenti, 0);
    }

    testing::RadiceTemporanea radice_;
    pds::Record ditta_{dt::tracciato};
    pds::Record numerica_{di::tracciato};
    pds::Record busta_{bu::tracciato};
};

TEST_F(GiorniPrimoSemestre, SchedaEBuste) {
    numerica_.setIntero(di::DIP_N_GIORNI_PRIMO_SEMESTRE, 182);
    EXPECT_EQ(giorni(365, 0), 181);
    EXPECT_EQ(giorni(300, 0), 182);
    // March carried onto the sheet is ignored; April not carried, 20 days over 30, takes 10 off;
    // a July payslip ends the walk.
    busta(3, 20, 1, 31, 'S');
    busta(4, 20, 1, 30, ' ');
    busta(7, 5, 1, 31, ' ');
    EXPECT_EQ(giorni(300, 0), 172);
}

TEST_F(GiorniPrimoSemestre, RapportoPrecedenteACavallo) {
    // 1 March to 31 August 2020 with another employer: 184 days, of which 122 up to 30 June.
    pds::Record p(dp::tracciato);
    p.setTesto(dp::DPR_TIPO, "N");
    p.setIntero(dp::DPR_ANNO, 2020);
    p.setIntero(dp::DPR_DIPENDENTE, 12);
    p.setIntero(dp::DPR_PROGRESSIVO, 1);
    p.setIntero(dp::DPR_GIORNI_DETRAZIONE, 184);
    pds::setData(p.dati(), dp::DPR_DATA_INIZIO, core::numeroGiorno(2020, 3, 1));
    pds::setData(p.dati(), dp::DPR_DATA_FINE, core::numeroGiorno(2020, 8, 31));
    p.setIntero(dp::DPR_ALTRA_AZIENDA, 77);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    EXPECT_EQ(giorni(300, 1), 122);
    EXPECT_EQ(giorni(300, 0), 0);
}

}  // namespace
}  // namespace kal::payslip
