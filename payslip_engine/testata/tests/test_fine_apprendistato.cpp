// The end of an apprenticeship: the qualification kept for after it becomes the current one,
// the old one goes into the history (five slots, the oldest place reused), and at entry the user
// may refuse a payslip of an apprentice whose apprenticeship ended months before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/qualifiche_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tq = pds::tabqu;
namespace tc = pds::tabco;
namespace tl = pds::tabcoliv;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;
using base::GenereMessaggio;

constexpr int CONTRATTO = 37;
constexpr int PROGRESSIVO_APPRENDISTI = 5;
constexpr int APPRENDISTA = 110;
constexpr int IMPIEGATO = 120;

using testing::qualifica;

std::string intervallo(int numero) {
    std::string r(2048, '\0');
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
    pds::setLettera(r.data(), td::TD_GENERE, 'A');
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, PROGRESSIVO_APPRENDISTI);
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_INT_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
    pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(70 + 10 * numero));
    return r;
}

class FineApprendistato : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica(APPRENDISTA, "A3", "IM"));
        testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica(IMPIEGATO, "I1", "IM"));
        // Three years of apprenticeship from 1 March 2021: it ends on 29 February 2024.
        testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
        for (int n = 1; n <= 3; ++n)
            testing::aggiungiRecord("/usr/pag/base/tabcoint", intervallo(n));
        pds::Record a(dip::tracciato);
        a.setTesto(dip::DIP_TIPO, "A");
        a.setIntero(dip::DIP_NUMERO, 12);
        a.setIntero(dip::DIP_ANNO, 2024);
        a.setTesto(dip::DIP_POSIZIONE, "1 ");
        a.setTesto(dip::DIP_COGNOME, "ROSSI");
        a.setTesto(dip::DIP_NOME, "LUCA");
        pds::setData(a.dati(), dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2021, 3, 1));
        std::string contratto(2048, '\0');
        pds::setIntero(contratto.data(), tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        a.setTesto(dip::DIP_CONTRATTO, std::string(pds::testo(contratto.data(), tc::TC_CONTRATTO)));
        a.setTesto(dip::DIP_LIVELLO, "C");
        a.setIntero(dip::DIP_QUALIFICA, APPRENDISTA);
        a.setIntero(dip::DIP_PROGRESSIVO_LIVELLO, PROGRESSIVO_APPRENDISTI);
        a.setIntero(dip::DIP_QUALIFICA_POST_APPRENDISTATO, IMPIEGATO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 5);
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 5, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    std::vector<char> anagrafica() {
        std::vector<char> a(2048, 0);
        EXPECT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), 2024, 12, 1, 1), 0);
        return a;
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

const char* const DOMANDA =
    "Sebbene sia stato ultimato il periodo di apprendistato, sulla scheda anagrafica risulta "
    "ancora presente la qualifica di apprendista.\nSi vuole elaborare ugualmente la busta paga?";

TEST_F(FineApprendistato, ConclusoAllaDataDellaBusta) {
    int32_t fine = 0;
    std::vector<char> intervalloLetto(256, 0);
    EXPECT_EQ(fnApprendistatoConcluso(ctx_.get(), ctx_.busta(), 1, &fine, intervalloLetto.data(),
                                      nullptr),
              1);
    EXPECT_EQ(fine, core::numeroGiorno(2024, 2, 29));
    EXPECT_EQ(pds::intero(intervalloLetto.data(), tv::TV_INT_NUMERO), tv::TV_INT_CONCLUSO);
    // In February 2023 the second year is running.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2023);
    pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2023, 2, 28));
    EXPECT_EQ(fnApprendistatoConcluso(ctx_.get(), ctx_.busta(), 1, &fine, nullptr, nullptr), 0);
}

TEST_F(FineApprendistato, RispondendoNoLaBustaNonSiInserisce) {
    const std::vector<char> prima = anagrafica();
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 1);
    int prosegui = -1;
    fnCambioQualificaFineApprendistato(ctx_.get(), ctx_.busta(), 1, nullptr, 0, &prosegui,
                                       FASE_INSERIMENTO);
    EXPECT_EQ(prosegui, 0);
    EXPECT_EQ(anagrafica(), prima);
}

TEST_F(FineApprendistato, RispondendoSiLaQualificaCambiaELoStoricoLaRicorda) {
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 0);
    prompt.atteso(GenereMessaggio::Avviso,
                  "E' stata cambiata la qualifica sulla scheda anagrafica del dipendente");
    int prosegui = -1;
    fnCambioQualificaFineApprendistato(ctx_.get(), ctx_.busta(), 1, nullptr, 0, &prosegui,
                                       FASE_INSERIMENTO);
    EXPECT_EQ(prosegui, 1);
    const std::vector<char> a = anagrafica();
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_QUALIFICA), IMPIEGATO);
    EXPECT_EQ(pds::testo(a.data(), dip::DIP_TIPO_QUALIFICA), "I1");
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_QUALIFICA_POST_APPRENDISTATO), 0);
    EXPECT_EQ(pds::lettera(a.data(), dip::DIP_STORICO_PRESENTE), 'S');
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_STORICO_QUALIFICA, 0), APPRENDISTA);
    EXPECT_EQ(pds::data(a.data(), dip::DIP_STORICO_DATA, 0), core::numeroGiorno(2024, 2, 29));
    EXPECT_TRUE(prompt.esaurito());
    // Nothing is left to change at the next payslip.
    testing::PromptScriptato nessuno;
    fnCambioQualificaFineApprendistato(ctx_.get(), ctx_.busta(), 1, nullptr, 0, &prosegui,
                                       FASE_INSERIMENTO);
    EXPECT_EQ(prosegui, 1);
}

// At a new payslip's entry the check runs before the operation's context is loaded: the master
// written back still sees the payslip's year (an employee hired in the payslip's year is stored
// with the position's second character alone).
TEST_F(FineApprendistato, AllIngressoSenzaContestoLaScritturaVedeLAnnoDellaBusta) {
    std::vector<char> a = anagrafica();
    pds::setTesto(a.data(), dip::DIP_POSIZIONE, "12");
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), 2024, 12, 3, 1), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 0);
    prompt.atteso(GenereMessaggio::Avviso,
                  "E' stata cambiata la qualifica sulla scheda anagrafica del dipendente");
    int prosegui = -1;
    fnCambioQualificaFineApprendistato(nullptr, ctx_.busta(), 1, nullptr, 0, &prosegui,
                                       FASE_INSERIMENTO);
    EXPECT_EQ(prosegui, 1);
    a = anagrafica();
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_QUALIFICA), IMPIEGATO);
    EXPECT_EQ(pds::testo(a.data(), dip::DIP_POSIZIONE).substr(0, 1), "2");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(FineApprendistato, AllaRegistrazioneDelMeseDiFineSiRicordaLaSecondaBusta) {
    // The apprenticeship ends on 29 February, the last day of the month: no reminder; a
    // payslip of March does not change anything at registration.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 2, 29));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "attribuendo come qualifica attuale, quella "
                  "specificata sul campo \"Qualifica post "
                  "apprendistato\".\n");
    int prosegui = -1;
    fnCambioQualificaFineApprendistato(ctx_.get(), ctx_.busta(), 1, nullptr, 0, &prosegui,
                                       FASE_REGISTRAZIONE);
    ASSERT_EQ(prompt.mostrati().size(), 1u);
    EXPECT_EQ(prompt.mostrati()[0].testo.find("Ricordarsi"), std::string::npos);
    EXPECT_EQ(pds::intero(anagrafica().data(), dip::DIP_QUALIFICA), IMPIEGATO);
}

TEST_F(FineApprendistato, LoStoricoRiusaLoSlotZeroETogliereLoSlotZeroLoSvuota) {
    std::vector<char> a(2048, 0);
    pds::recordVuoto(dip::tracciato, a.data());
    const std::string q = qualifica(APPRENDISTA, "A3", "IM");
    for (int i = 0; i < 5; ++i) {
        pds::setIntero(a.data(), dip::DIP_QUALIFICA, 200 + i);
        sbAggiornaStoricoQualifiche(a.data(), q.data(), core::numeroGiorno(2020, 1 + i, 1), nullptr,
                                    0, 0);
    }
    pds::setIntero(a.data(), dip::DIP_QUALIFICA, 300);
    sbAggiornaStoricoQualifiche(a.data(), q.data(), core::numeroGiorno(2021, 1, 1), nullptr, 0, 0);
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_STORICO_QUALIFICA, 0), 300);
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_STORICO_QUALIFICA, 1), 201);
    const std::string q300 = qualifica(300, "I1", "IM");
    sbAggiornaStoricoQualifiche(a.data(), q300.data(), core::numeroGiorno(2021, 1, 1), nullptr, 0,
                                1);
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_STORICO_QUALIFICA, 0), 0);
    EXPECT_EQ(pds::lettera(a.data(), dip::DIP_STORICO_PRESENTE), 'N');
    EXPECT_EQ(pds::intero(a.data(), dip::DIP_STORICO_QUALIFICA, 1), 201);
}

TEST_F(FineApprendistato, IVecchiTipiContribuzioneDegliApprendistiSonoRifiutatiDal2013) {
    testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica(130, "A1", "IM"));
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA, 130);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_COGNOME, "ROSSI");
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_NOME, "LUCA");
    pds::setTesto(ctx_->datiNuovoConguaglio, pds::abuste::AB_TIPO_CONTRIBUZIONE, "A1");
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso,
                      "Al dipendente ROSSI LUCA \xe8 stata associata la qualifica 130 - "
                      "Apprendista con codice \"Tipo contribuzione\" uguale a A1.");
        EXPECT_EQ(fnControlliQualificaApprendista(ctx_.get()), 1);
    }
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2012);
    testing::PromptScriptato nessuno;
    EXPECT_EQ(fnControlliQualificaApprendista(ctx_.get()), 0);
}

}  // namespace
}  // namespace kal::payslip
