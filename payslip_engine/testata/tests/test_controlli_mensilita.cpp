// The checks of the additional-pay settings: an item of an additional pay entered by hand, and
// the creation of an additional payslip of one of the four pays.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/controlli_mensilita.hpp"
#include "payslip_engine/testata/controlli_mensilita.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
using base::GenereMessaggio;

constexpr int RIGA_INSERIMENTO = riga_causale::NUMERO_RIGHE;

// A company that pays the 13th in the December base payslip and the 14th in an additional
// payslip of June; a March base payslip of employee 12 with an earlier February payslip.
class ControlliMensilita : public ::testing::Test {
  protected:
    ControlliMensilita() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        char* d = ctx->recordDitta;
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setLettera(d, dt::DT_TREDICESIMA_IN_BUSTA, 'B');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_13, 12);
        pds::setLettera(d, dt::DT_QUATTORDICESIMA, 'S');
        pds::setLettera(d, dt::DT_QUATTORDICESIMA_IN_BUSTA, 'A');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_14, 6);
        pds::setLettera(d, dt::DT_QUINDICESIMA, 'S');
        pds::setLettera(d, dt::DT_QUINDICESIMA_IN_BUSTA, 'A');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_15, 3);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA, 'S');
        bustaFebbraio('S');
    }
    void bustaFebbraio(char aggiornata) {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 2);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setLettera(b.dati(), bu::BU_AGGIORNA_SCHEDA, aggiornata);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    void inserita(const char* personalizzazione) {
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], RIGA_INSERIMENTO);
        prova::riga(ctx.get(), RIGA_INSERIMENTO, 'C', 50, personalizzazione);
    }
    bool rimasta() { return codiceRiga(ctx.get(), RIGA_INSERIMENTO) == 50; }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(ControlliMensilita, VoceInseritaAMano) {
    struct Caso {
        const char* nome;
        const char* voce;
        char flag13;  // company's 13th flag
        bool cessazione;
        char aggiornata;  // the February payslip carried onto the numeric sheet
        const char* messaggio;
        GenereMessaggio genere;
        int risposta;
        bool resta;
    };
    for (const Caso& c : {Caso{"13^ a dicembre non selezionata ma non 'N'", "TREDIP", ' ', false,
                               'S', nullptr, GenereMessaggio::Avviso, 0, true},
                          Caso{"13^ rifiutata dall'azienda", "TREDI ", 'N', false, 'S',
                               "ratei di 13^ mensilit", GenereMessaggio::Avviso, 0, false},
                          Caso{"13^ in un altro mese", "TREDI ", 'S', false, 'S',
                               "13^ nel mese di : DICEMBRE ", GenereMessaggio::Avviso, 0, false},
                          Caso{"15^ di cessazione in busta base", "QUIND ", 'S', true, 'S',
                               "15^ nella Busta Aggiuntiva.", GenereMessaggio::Avviso, 0, false},
                          Caso{"14^ con buste non aggiornate", "QUATT ", 'S', false, 'N',
                               "Per un corretto sviluppo", GenereMessaggio::Avviso, 0, false},
                          Caso{"14^ in un altro mese, si'", "QUATTP", 'S', false, 'S',
                               "14^ nel mese di GIUGNO", GenereMessaggio::Domanda, 0, true},
                          Caso{"14^ in un altro mese, no", "QUATT ", 'S', false, 'S',
                               "14^ nel mese di GIUGNO", GenereMessaggio::Domanda, 1, false}}) {
        SCOPED_TRACE(c.nome);
        bustaFebbraio(c.aggiornata);
        pds::setLettera(ctx->recordDitta, dt::DT_TREDICESIMA, c.flag13);
        pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione ? 'S' : 'N');
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.flag13 == ' ' ? 12 : 3);
        // The 14th's kind is the payslip's, so only the month differs.
        pds::setLettera(ctx->recordDitta, dt::DT_QUATTORDICESIMA_IN_BUSTA, 'B');
        inserita(c.voce);
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(c.genere, c.messaggio, c.risposta);
        EXPECT_EQ(sbControllaCausaleMensilitaAggiuntiva(ctx.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(rimasta(), c.resta);
    }
}

TEST_F(ControlliMensilita, CreazioneDellaBustaAggiuntiva) {
    struct Caso {
        const char* nome;
        char lettera;
        int chiedi;
        const char* messaggio;
        GenereMessaggio genere;
        int risposta;
        int esito;
    };
    pds::setLettera(ctx.busta(), bu::BU_GENERE, 'A');
    for (const Caso& c :
         {Caso{"14^ in marzo senza domanda", 'Q', 0, nullptr, GenereMessaggio::Avviso, 0, 1},
          Caso{"14^ in marzo, no", 'Q', 1, "14^ nel mese di GIUGNO", GenereMessaggio::Domanda, 1,
               0},
          Caso{"15^ nel suo mese", 'D', 1, nullptr, GenereMessaggio::Avviso, 0, 1},
          Caso{"13^ pagata in busta base", 'T', 1, "13^ nella Busta Base.", GenereMessaggio::Avviso,
               0, 0},
          Caso{"busta che non paga mensilita'", 'N', 1, nullptr, GenereMessaggio::Avviso, 0, 1}}) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, c.lettera);
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(c.genere, c.messaggio, c.risposta);
        EXPECT_EQ(fnControllaBustaMensilitaAggiuntiva(ctx.get(), c.chiedi), c.esito);
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip
