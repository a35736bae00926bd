// The employee's INPS withholding takes in the pay items of contribution subjection '7': the
// 2024 reduction of the IVS rate (item 10465, paid to the employee) lowers it, a contribution
// item charged to him raises it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/riduzione_ivs_prova.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tq = pds::tabqu;
using core::Dec;
using testing::dec;

constexpr int QUALIFICA = 1;
constexpr int DIPENDENTE = 12;

// A row of subjection and totals kind '7' as the pay items hold it.
void scriviRiga7(char* r, int codice, const char* importo) {
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    scriviParola(r, rcb::RCB_CODICE, codice);
    pds::setLettera(r, rcb::RCB_SEGNO, '+');
    pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '7');
    pds::setLettera(r, rcb::RCB_CATEGORIA, '7');
    pds::setDec(r, rcb::RCB_IMPORTO, dec(importo));
}

// A clerk of the industry on 2,150.00 a month, 9.19 % of it his IVS share (2024).
class RitenuteRiduzioneIVS : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabco", "tabqu", "dinps", "tabe", "idsett"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        pds::Record inps(pds::dinps::tracciato);
        inps.setTesto(pds::dinps::DI_TIPO, "A");
        inps.setIntero(pds::dinps::DI_ANNO, 2024);
        inps.setDec(pds::dinps::DI_MASSIMALE_L335, dec("119650"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_ANNUA, dec("55008"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_MENSILE, dec("4584"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, QUALIFICA);
        q.setIntero(tq::TQ_CLASSE_INPS, 99);
        q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec("37.43"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, 'N');
        pds::setLettera(a, dip::DIP_REGIME_COOPERATIVA, 'N');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        dec("37.43").salva(ctx_->tabelle.aliquotaQualifica, 7);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_ALIQUOTA_2, dec("37.43"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2150"));
        pds::setDec(b, bu::BU_TOTALE_LORDO, dec("2150"));
    }
    void TearDown() override {
        env::impostaCartellaCorrente("");
    }

    // A calculated row of subjection and totals kind '7', valued as the pay items value it.
    void riga(int codice, char segno, const char* importo) {
        char* r = ctx_->righeCausali[0];
        pds::setLettera(r, rcb::RCB_TIPO, 'C');
        scriviParola(r, rcb::RCB_CODICE, codice);
        pds::setLettera(r, rcb::RCB_SEGNO, segno);
        pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '7');
        pds::setLettera(r, rcb::RCB_CATEGORIA, '7');
        pds::setDec(r, rcb::RCB_IMPORTO, dec(importo));
        sbImponibilePrevidenzialeCausale(ctx_.get(), 0);
    }

    // The employee's C data of 2024 with his choice of the reduction.
    void opzione(char flag) { prova::opzioneRiduzioneIvs(DIPENDENTE, flag); }
    // An earlier additional payslip of March with its INPS base and the reduction it took.
    void aggiuntivaPrecedente(const char* imponibile, const char* riduzione) {
        prova::aggiuntivaRiduzioneIvs(imponibile, riduzione, DIPENDENTE);
    }
    // The amount of the item's row, blank when the payslip has none.
    std::string voce(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            if (codiceRiga(ctx_.get(), n) == codice)
                return pds::dec(ctx_->righeCausali[n], rcb::RCB_IMPORTO).testo(2);
        return "";
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RitenuteRiduzioneIVS, LeVociDiAssoggettamento7EntranoNelleRitenute) {
    struct Caso {
        const char* nome;
        int codice;  // 0: no row
        char segno;
        const char* importo;
        const char* ritenute;
    } casi[] = {
        // 2,150 x 9.19 % = 197.585.
        {"senza voci", 0, '+', "0", "197.59"},
        // Six points of 2,150.00 (above 1,923, within 2,692): 129.00 less, 68.59 withheld.
        {"riduzione IVS del mese", 10465, '+', "129", "68.59"},
        // An earlier month's reduction recalculated on this payslip.
        {"riduzione di mesi precedenti", 10468, '+', "50", "147.59"},
        // A contribution item of subjection '7' that the employee bears adds to the withholding.
        {"contributo a carico", 9001, '+', "12.40", "209.99"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Dec{}.salva(ctx_->valutazione.totaleAssoggettamento7, 7);
        if (c.codice != 0) riga(c.codice, c.segno, c.importo);
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RITENUTE_INPS).testo(2), c.ritenute);
    }
}

// The month's reduction is set by the driver's own reduction step, after the pay items were
// valued: the withholding follows item 10465 as that step leaves it, on a first calculation as
// on a second one, where the item of the earlier calculation was valued with the pay items.
TEST_F(RitenuteRiduzioneIVS, LaRiduzioneDelPassoContributiviEntraNelleRitenuteUnaVolta) {
    struct Caso {
        const char* nome;
        const char* altraVoce;  // a charged item of subjection '7' before it, or null
        const char* valutata;   // item 10465 when the pay items were valued, or null
        char opzione;           // the employee takes the reduction
        bool precedente;        // an earlier payslip of March took 70.00 on 1,000.00
        const char* voce;       // item 10465 as the step leaves it ("" none)
        const char* ritenute;
    } casi[] = {
        // 197.59 less 6 points of 2,150.00 (129.00).
        {"prima busta del mese", nullptr, nullptr, 'S', false, "-129.00", "68.59"},
        {"busta calcolata di nuovo", nullptr, "129", 'S', false, "-129.00", "68.59"},
        {"riduzione cambiata", nullptr, "100", 'S', false, "-129.00", "68.59"},
        // The employee no longer takes the reduction on the second calculation: no item.
        {"riduzione venuta meno", nullptr, "129", ' ', false, "", "197.59"},
        // With the earlier payslip the month's pay is 1,000 + 2,150 = 3,150, above 2,692: no
        // reduction for the month, and this payslip takes back the 70.00 (7 points of 1,000):
        // 197.59 + 70.00.
        {"riduzione del mese ripresa", nullptr, nullptr, 'S', true, "70.00", "267.59"},
        // 197.59 + 12.40 - 129.00.
        {"con un contributo a carico", "12.40", nullptr, 'S', false, "-129.00", "80.99"},
        {"con un contributo a carico, di nuovo", "12.40", "129", 'S', false, "-129.00", "80.99"},
    };
    // Item 10465 is of subjection and totals kind '7', as the valued rows above.
    pds::Record riduzione = prova::definizione(10465, "      ", '-', 'M');
    pds::setLettera(riduzione.dati(), pds::causa::CA_ASSOGGETTAMENTO, '7');
    pds::setLettera(riduzione.dati(), pds::causa::CA_CATEGORIA, '7');
    prova::scriviDefinizioni({riduzione});
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 1));
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2020, 1, 1));
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    std::vector<char> sBuste(4096, '\0');
    ctx_->datiSBuste = sBuste.data();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"buste", "abuste", "cbuste", "dipc"}) {
            isam::rilasciaArchivio(env::percorsoReale(std::string("/usr/pag/0001/") + a).c_str());
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        }
        opzione(c.opzione);
        if (c.precedente) aggiuntivaPrecedente("1000", "70");
        Dec{}.salva(ctx_->valutazione.totaleAssoggettamento7, 7);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        int n = 0;
        if (c.altraVoce != nullptr) {
            scriviRiga7(ctx_->righeCausali[n], 9001, c.altraVoce);
            sbImponibilePrevidenzialeCausale(ctx_.get(), n++);
        }
        if (c.valutata != nullptr) {
            scriviRiga7(ctx_->righeCausali[n], 10465, c.valutata);
            sbImponibilePrevidenzialeCausale(ctx_.get(), n);
        }
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2150"));
        pds::setDec(b, bu::BU_TOTALE_LORDO, dec("2150"));
        testing::PromptScriptato prompt;
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(voce(10465), c.voce);
        EXPECT_EQ(pds::dec(b, bu::BU_RITENUTE_INPS).testo(2), c.ritenute);
        // The items' total of the valuation is left as it was.
        const Dec attesa = (c.altraVoce != nullptr ? dec(c.altraVoce) : Dec{}) -
                           (c.valutata != nullptr ? dec(c.valutata) : Dec{});
        EXPECT_EQ(Dec::carica(ctx_->valutazione.totaleAssoggettamento7, 7).testo(2),
                  attesa.testo(2));
    }
    ctx_->datiSBuste = nullptr;
}

// The rate the contributions of amounts taxed apart are worked at: the employee's 9.19 % less the
// relief rate of the period.
TEST_F(RitenuteRiduzioneIVS, AliquotaDipendenteNettaDelloSgravio) {
    for (const auto& [sgravio, netta] : {std::pair{"0", "9.19"}, std::pair{"1.50", "7.69"}}) {
        SCOPED_TRACE(sgravio);
        ctx_->contributiInps.valoriCaricati = 0;
        dec(sgravio).salva(ctx_->tabelle.aliquotaSgravio[0], 7);
        char aliquota[7] = {};
        fnAliquotaDipendenteNetta(ctx_.get(), aliquota);
        EXPECT_EQ(Dec::carica(aliquota, 7).testo(2), netta);
    }
}

}  // namespace
}  // namespace kal::payslip
