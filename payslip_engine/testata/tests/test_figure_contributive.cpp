// The contribution figures a new payslip takes from the period's qualification (loaded with the
// base tables), and the halving of the company's share for a worker hired with the July 2013
// incentive.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/quota_meta_2013.hpp"
#include "payslip_engine/fondi/tabelle_base.hpp"
#include "payslip_engine/testata/figure_contributive.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace da = pds::dipa;
namespace tq = pds::tabqu;
using testing::dec;
using testing::importo;

constexpr int QUALIFICA = 10;

// An industry clerk's qualification of 2024: 37.43 % in all, of which the worker's 9.19 %.
pds::Record qualifica(const char* codice) {
    pds::Record q(tq::tracciato);
    pds::setTesto(q.dati(), tq::TQ_TIPO, "2");
    pds::setIntero(q.dati(), tq::TQ_CODICE, QUALIFICA);
    pds::setTesto(q.dati(), tq::TQ_70, codice);
    pds::setDec(q.dati(), tq::TQ_RIFERIMENTO_PRIMO, dec("37.43"));
    pds::setDec(q.dati(), tq::TQ_ALIQUOTA_LAVORATORE, dec("9.19"));
    pds::setTesto(q.dati(), tq::TQ_TIPO_CONTRIBUZIONE_BUSTA, "00");
    return q;
}

class FigureContributive : public ::testing::Test {
  public:
    void SetUp() override {
        for (const char* a : {"costo", "sgravi", "tabae", "tabco", "tabina", "idsett"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        pds::Record generale(pds::tabe::tracciato);
        pds::setTesto(generale.dati(), pds::tabe::TE_TIPO, "6");
        pds::setIntero(generale.dati(), pds::tabe::TE_NUMERO, 1);
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_QUALIFICA, QUALIFICA);
        pds::recordVuoto(pds::abuste::tracciato, ctx_->datiNuovoConguaglio);
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_SETTORE, 1);
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA, 1);
    }
    void caricaQualifica(const char* codice) {
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica(codice).immagine()), 0);
        testing::PromptScriptato prompt;
        ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The rates reach the payslip from the loaded qualification: the total at 719, the relief rate
// (none here) at 726, the worker's rate at 712 whatever the pay code; the part-time code by the
// master's timetable or the additional contribution.
TEST_F(FigureContributive, LeAliquoteDellaQualificaEIlCodicePartTime) {
    struct Caso {
        const char* codice;
        char partTime;
        char orario;
        const char* aggiuntivo;
        char atteso;
    } casi[] = {
        {"I1", 'F', ' ', "0", ' '}, {"A1", 'F', ' ', "0", ' '},  {"I1", 'P', 'O', "0", '3'},
        {"I1", 'P', 'V', "0", '5'}, {"I1", 'P', 'M', "12", ' '}, {"I1", 'F', ' ', "12", '6'},
    };
    for (const Caso& c : casi) {
        caricaQualifica(c.codice);
        char* busta = ctx_.busta();
        pds::setLettera(busta, bu::BU_PART_TIME, c.partTime);
        pds::setLettera(busta, bu::BU_CODICE_PART_TIME_CONTRIBUTI, ' ');
        pds::setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, dec(c.aggiuntivo));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO, c.orario);
        sbFigureContributiveBusta(ctx_.get());
        const std::string caso = std::string(c.codice) + " " + c.partTime + c.orario;
        EXPECT_EQ(importo(busta, bu::BU_ALIQUOTA_2), "37.43") << caso;
        EXPECT_EQ(importo(busta, bu::BU_ALIQUOTA_SGRAVIO), "0.00") << caso;
        EXPECT_EQ(importo(busta, bu::BU_ALIQUOTA), "9.19") << caso;
        EXPECT_EQ(pds::lettera(busta, bu::BU_CODICE_PART_TIME_CONTRIBUTI), c.atteso) << caso;
    }
}

// Without the qualification record the figures stay cleared: no rate reaches the payslip.
TEST_F(FigureContributive, SenzaQualificaNessunaAliquota) {
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnCaricaTabelleBase(ctx_.get(), nullptr), 0);
    pds::setDec(ctx_.busta(), bu::BU_ALIQUOTA, dec("5"));
    sbFigureContributiveBusta(ctx_.get());
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_ALIQUOTA), "0.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_ALIQUOTA_2), "0.00");
}

// From July 2013, within the incentive's end: 719 = 712 + R + (719 - 712 - R) / 2, with R the
// rate the relief leaves out (0.20 here): 9.19 + 0.20 + 14.02 = 23.41.
TEST_F(FigureContributive, LaQuotaDellIncentivoDimezzaLaParteAziendale) {
    pds::Record q = qualifica("I1");
    pds::setDec(q.dati(), tq::TQ_ALIQUOTA_ESCLUSA, dec("0.20"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    struct Caso {
        int anno, mese;
        char flag;
        int meseFine, annoFine;
        const char* totale;
        char segno;
    } casi[] = {
        {2013, 6, 'S', 0, 0, "37.43", 'N'},    {2013, 7, 'S', 0, 0, "23.41", 'S'},
        {2024, 3, 'S', 3, 2024, "23.41", 'S'}, {2024, 4, 'S', 3, 2024, "37.43", 'N'},
        {2024, 3, 'N', 0, 0, "37.43", 'N'},
    };
    char supplementari[DIMENSIONE_RECORD];
    for (const Caso& c : casi) {
        char* busta = ctx_.busta();
        pds::setIntero(busta, bu::BU_ANNO, c.anno);
        pds::setIntero(busta, bu::BU_MESE, c.mese);
        pds::setIntero(busta, bu::BU_QUALIFICA, QUALIFICA);
        pds::setData(busta, bu::BU_DATA, core::numeroGiorno(c.anno, c.mese, 28));
        pds::setDec(busta, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(busta, bu::BU_ALIQUOTA_2, dec("37.43"));
        pds::recordVuoto(da::tracciato, supplementari);
        pds::setLettera(supplementari, da::DA_RECUPERO_FONDO, c.flag);
        pds::setIntero(supplementari, da::DA_MESE_FINE_LUGLIO_2013, c.meseFine);
        pds::setIntero(supplementari, da::DA_ANNO_FINE_LUGLIO_2013, c.annoFine);
        EXPECT_EQ(fnQuotaMetaDifferenzaDal2013(ctx_->recordDitta, ctx_->anagraficaDipendente,
                                               supplementari, busta, ctx_->datiNuovoConguaglio),
                  0);
        const std::string caso = std::to_string(c.mese) + "/" + std::to_string(c.anno);
        EXPECT_EQ(importo(busta, bu::BU_ALIQUOTA_2), c.totale) << caso;
        EXPECT_EQ(pds::lettera(busta, bu::BU_MEZZO_SGRAVIO), c.segno) << caso;
    }
}

}  // namespace
}  // namespace kal::payslip
