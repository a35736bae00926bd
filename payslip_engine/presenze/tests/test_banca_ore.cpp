// The hours-bank items of a clerk's March 2024 payslip (contract CM, level 4): which of them the
// payslip accepts without hours entered, with the refusal noted in the run log, and the attendance
// events whose item the check refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace tc = pds::tabco;
using testing::dec;

class BancaOre : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setLettera(a, dip::DIP_LIVELLO, '4');
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A contract with its compensatory-rest month and its hours-bank percentage and kind.
    void contratto(const std::string& codice, int meseRecupero, const char* percentuale,
                   char tipoPercentuale) {
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(c, tc::TC_TIPO, '1');
        pds::setTesto(c, tc::TC_CONTRATTO, codice);
        pds::setLettera(c, tc::TC_LIVELLO, '4');
        pds::setIntero(c, tc::TC_MESE_RIPOSO_COMPENSATIVO, meseRecupero);
        pds::setDec(c, tc::TC_PERCENTUALE_BANCA_ORE, dec(percentuale));
        pds::setLettera(c, tc::TC_TIPO_PERCENTUALE_BANCA_ORE, tipoPercentuale);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(BancaOre, AccettaORifiutaLeCausaliSenzaOre) {
    struct Caso {
        const char* personalizzazione;
        char unita;
        char banca;            // master: hours bank on ('S')
        int meseDipendente;    // master: recovery month, 0 = the contract's
        int meseContratto;     // contract: recovery month; -1 = no contract record
        const char* percentuale;
        char tipoPercentuale;
        char fineRapporto;     // payslip: the employment ends with it ('S')
        int esito;
        const char* testo;     // part of the note in the run log; empty when accepted
    };
    const std::vector<Caso> casi = {
        // Items outside the bank pass whatever the master says; "STFIG1" is not the accrued rest.
        {"PERGOD", 'H', 'N', 0, -1, "0", ' ', ' ', 0, ""},
        {"STFIG1", 'H', 'N', 0, -1, "0", ' ', ' ', 0, ""},
        {"GORIP", 'G', 'S', 0, -1, "0", ' ', ' ', -1, "sempre su base oraria"},
        {"STFIG", 'H', 'N', 0, -1, "0", ' ', ' ', -1, "Non \xe8 stata attivata la gestione"},
        {"MGORI1", 'H', 'N', 0, -1, "0", ' ', ' ', -1, "Non \xe8 stata attivata la gestione"},
        {"GORIP", 'H', 'S', 0, -1, "0", ' ', ' ', 0, ""},
        {"MGORI1", 'H', 'S', 0, -1, "0", ' ', ' ', 0, ""},
        // Paid out in the recovery month: the master's month, else the contract's.
        {"AGORI", 'H', 'S', 3, 6, "0", ' ', ' ', 0, ""},
        {"AGORI", 'H', 'S', 0, 3, "0", ' ', ' ', 0, ""},
        {"AGORI", 'H', 'S', 0, 6, "0", ' ', ' ', -1, "presenza del mese di recupero"},
        {"AGORI", 'H', 'S', 0, -1, "0", ' ', ' ', -1, "presenza del mese di recupero"},
        // Paid out at the end of employment only.
        {"NGORI", 'H', 'S', 0, -1, "0", ' ', 'S', 0, ""},
        {"NGORI", 'H', 'S', 0, -1, "0", ' ', ' ', -1, "presenza di un fine rapporto"},
        // A yearly bank of 20% sets the rest aside itself; a monthly one lets the row in.
        {"STFIG", 'H', 'S', 0, 3, "20", 'A', ' ', -1, "banca ore annuale in %, di conseguenza"},
        {"STFIG", 'H', 'S', 0, 3, "20", 'M', ' ', 0, ""},
        {"STFIG", 'H', 'S', 0, 3, "0", 'A', ' ', 0, ""},
        {"STFIG", 'H', 'S', 0, -1, "0", ' ', ' ', 0, ""},
    };
    char lettera = 'A';
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.personalizzazione) + " mese contratto " +
                     std::to_string(c.meseContratto) + " tipo " + c.tipoPercentuale);
        // Each case has a contract of its own (or none).
        const std::string codice{'K', lettera++};
        if (c.meseContratto >= 0)
            contratto(codice, c.meseContratto, c.percentuale, c.tipoPercentuale);
        char* a = ctx_->anagraficaDipendente;
        pds::setTesto(a, dip::DIP_CONTRATTO, codice);
        pds::setLettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, c.banca);
        pds::setIntero(a, dip::DIP_MESE_RIPOSO_COMPENSATIVO, c.meseDipendente);
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.fineRapporto);
        const pds::Record d = prova::definizione(500, c.personalizzazione, '+', c.unita);

        testing::PromptScriptato prompt;
        labor::commonsvc1::KalLog_Init();
        EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 0), c.esito);
        if (*c.testo != '\0') prompt.atteso(base::GenereMessaggio::Avviso, c.testo);
        EXPECT_EQ(labor::commonsvc1::KalLog_Show(0), *c.testo != '\0' ? 1 : 0);
        EXPECT_TRUE(prompt.esaurito());
        // Another mode than the log and the box refuses in silence.
        EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 2), c.esito);
    }
}

TEST_F(BancaOre, IlRifiutoSiMostraNelRiquadroDellaBusta) {
    const pds::Record d = prova::definizione(500, "NGORI", '+', 'H');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S');
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "presenza di un fine rapporto in busta paga.");
    EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 1), -1);
    EXPECT_TRUE(prompt.esaurito());
}

// An attendance event whose item is the accrued rest: unusable while the master has no hours
// bank, an ordinary entry once it has one.
TEST_F(BancaOre, LEventoConRiposoMaturatoSeguelaBancaDelDipendente) {
    constexpr int EVENTO = 7, VOCE = 540;
    prova::scriviDefinizioni({prova::definizione(VOCE, "STFIG", '+', 'H')});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, EVENTO);
    pds::setTesto(e, ev::EV_MARCA, "BOR");
    pds::setLettera(e, ev::EV_GENERE, 'A');
    pds::setIntero(e, ev::EV_CAUSALE, VOCE);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);

    std::vector<char> evento(ev::tracciato.lunghezza, '\0');
    for (const auto& [banca, classe] : {std::pair{'N', CLASSE_PRESENZA_INUTILIZZABILE},
                                        std::pair{'S', CLASSE_PRESENZA_ORDINARIA}}) {
        SCOPED_TRACE(banca);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, banca);
        int causale = 0;
        char unita = 'H';
        labor::commonsvc1::KalLog_Init();
        EXPECT_EQ(fnClassificaEventoCausale(ctx_.get(), EVENTO, &causale, 0, evento.data(), &unita,
                                            0),
                  classe);
    }
}

}  // namespace
}  // namespace kal::payslip
