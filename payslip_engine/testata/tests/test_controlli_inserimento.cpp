// The checks of a new payslip: each refusal shows its message and changes nothing, the questions
// about redoing the termination adjustment set the adjustment mode, and the payslip's number in
// the month comes with the host's confirmation and the user's yes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/testata/controlli_inserimento.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace nu = pds::numerica;
using base::GenereMessaggio;

const int32_t ASSUNZIONE = core::numeroGiorno(2020, 1, 7);

// What the host answers to action 0, and how often it was asked.
int rispostaHost = 1;
int chiamateHost = 0;
int32_t host(char*, int32_t azione) {
    if (azione == 0) ++chiamateHost;
    return rispostaHost;
}

std::string immagine(const char* percorso) {
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) return "assente";
    std::string tutto;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        tutto.append(r.data(), r.size());
    return tutto;
}

class ControlliInserimento : public ::testing::Test {
  public:
    void SetUp() override {
        ctx_ = prova::Contesto();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_TIPO, "A");
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setTesto(a, dip::DIP_POSIZIONE, "1 ");
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, ASSUNZIONE);
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        std::memcpy(ctx_->tipoOperazione, "IMM", 4);
        ctx_->segnoConguaglioFiscale = ' ';
        ctx_->segnoConguaglioPrevidenziale = ' ';
        rispostaHost = 1;
        chiamateHost = 0;
        callback_ = &host;
        if (handle_ == 0) handle_ = core::registraHandle(&callback_);
        ctx_->callbackHost = handle_;
    }
    void TearDown() override {
        if (handle_ != 0) core::rilasciaHandle(handle_);
        handle_ = 0;
        env::impostaCartellaCorrente("");
    }
    void posizione(const char* p) {
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, p);
    }
    void aggiuntivaN() {
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'N');
    }
    // A stored payslip of the employee (kind, month, number) of the same employment.
    void bustaEsistente(char genere, int mese, int numero, bool cessazione = false,
                        bool nonPagata = false) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        b.setIntero(bu::BU_NUMERO, numero);
        pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        if (cessazione)
            pds::setData(b.dati(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, mese, 10));
        if (nonPagata) pds::setLettera(b.dati(), bu::BU_NON_PAGATA, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    // The numeric card of 2024, carried up to month `mese`.
    void schedaAggiornata(int mese) {
        pds::Record n(nu::tracciato);
        n.setTesto(nu::NU_TIPO, "N");
        n.setIntero(nu::NU_NUMERO, 12);
        n.setIntero(nu::NU_ANNO, 2024);
        for (int m = 1; m <= mese; ++m)
            pds::setLettera(n.dati(), nu::NU_MESE_AGGIORNATO, 'S', m - 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

TEST_F(ControlliInserimento, OgniRifiutoMostraIlSuoMessaggioENonCambiaNulla) {
    struct Caso {
        const char* nome;
        void (*prepara)(ControlliInserimento*);
        const char* messaggio;
        // The deceased's payslip takes the termination data of the payslip that closed the
        // employment (10 February), refused or not.
        bool cessazioneRiportata = false;
    };
    const Caso casi[] = {
        {"non piu' in forza", [](ControlliInserimento* t) { t->posizione("3 "); },
         "Il dipendente selezionato risulta non pi\xf9 in forza in Azienda.\nSe dev'essere"},
        {"assunto dopo la data di retribuzione",
         [](ControlliInserimento* t) {
             pds::setData(t->ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                          core::numeroGiorno(2024, 4, 2));
         },
         "Il dipendente risulta assunto in data posteriore a quella di retribuzione."},
        {"deceduto con data di cessazione",
         [](ControlliInserimento* t) {
             t->posizione("5 ");
             pds::setData(t->ctx_->anagraficaDipendente, dip::DIP_DATA_CESSAZIONE,
                          core::numeroGiorno(2024, 2, 20));
         },
         "Il lavoratore risulta deceduto e risultano gi\xe0 elaborate la busta di conguaglio"},
        {"deceduto, busta aggiuntiva diversa da N dopo il conguaglio",
         [](ControlliInserimento* t) {
             t->posizione("5 ");
             t->bustaEsistente('B', 2, 0, true);
             pds::setLettera(t->ctx_.busta(), bu::BU_GENERE, 'A');
             pds::setLettera(t->ctx_.busta(), bu::BU_SOTTOGENERE, 'T');
         },
         "Il lavoratore risulta deceduto e la busta di conguaglio \xe8 gi\xe0 stata elaborata.",
         true},
        {"licenziamento gia' conguagliato",
         [](ControlliInserimento* t) { t->bustaEsistente('B', 2, 0, true); },
         "Per il dipendente prescelto \xe8 gi\xe0 stata elaborata una busta con conguaglio "
         "fiscale per licenziamento.In questa condizione"},
        {"scheda numerica aggiornata a marzo",
         [](ControlliInserimento* t) { t->schedaAggiornata(3); },
         "La scheda numerica risulta gi\xe0 aggiornata fino al mese di Marzo    \nPer "
         "salvaguardare la correttezza dei progressivi numerici occorre prima di procedere "
         "all\x92inserimento della busta eseguire la ricostruzione delle schede numeriche fino al "
         "mese di Febbraio \nSolo dopo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.prepara(this);
        const std::string busta(ctx_.busta(), host::DIMENSIONE_SLOT);
        const std::string anagrafica(ctx_->anagraficaDipendente, DIMENSIONE_RECORD);
        const std::string archivi = immagine("/usr/pag/0001/buste") + immagine("/usr/pag/0001/dip");
        {
            testing::PromptScriptato prompt;
            prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
            EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 1);
            EXPECT_TRUE(prompt.esaurito());
        }
        if (c.cessazioneRiportata)
            EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_CESSAZIONE),
                      core::numeroGiorno(2024, 2, 10));
        else
            EXPECT_EQ(std::string(ctx_.busta(), host::DIMENSIONE_SLOT), busta);
        EXPECT_EQ(std::string(ctx_->anagraficaDipendente, DIMENSIONE_RECORD), anagrafica);
        EXPECT_EQ(immagine("/usr/pag/0001/buste") + immagine("/usr/pag/0001/dip"), archivi);
        EXPECT_EQ(chiamateHost, 0);
        TearDown();
    }
}

TEST_F(ControlliInserimento, LaPrimaBustaDelMeseHaNumeroZeroSenzaDomande) {
    bustaEsistente('B', 2, 0);
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO), 0);
    EXPECT_EQ(chiamateHost, 0);
}

TEST_F(ControlliInserimento, UnaSecondaBustaChiedeAllHostEPoiAllUtente) {
    bustaEsistente('B', 3, 0);
    const char* domanda = "Proseguendo con l'inserimento, le buste gi\xe0 elaborate saranno";
    {
        // The host refuses: nothing is asked and the payslip is not inserted.
        rispostaHost = 0;
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 1);
        EXPECT_EQ(chiamateHost, 1);
    }
    {
        rispostaHost = 1;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 1);
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 0);
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO), 1);
    }
    {
        // The batch mode 3 does not ask the host.
        ctx_->modoHost = 3;
        chiamateHost = 0;
        rispostaHost = 0;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 0);
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
        EXPECT_EQ(chiamateHost, 0);
    }
    {
        // "DIP1" numbers the payslip without any question.
        ctx_->modoHost = 0;
        std::memcpy(ctx_->tipoOperazione, "DIP1", 4);
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO), 1);
    }
}

TEST_F(ControlliInserimento, LaBustaDopoUnaNonPagataLoEreditaEIlMeseHaUnLimite) {
    bustaEsistente('B', 3, 0);
    bustaEsistente('B', 3, 1, false, true);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "Proseguendo con l'inserimento", 0);
        prompt.atteso(GenereMessaggio::Avviso,
                      "La presente busta sar\xe0 considerata 'non pagata' come la precedente");
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO), 2);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_NON_PAGATA), 'S');
    }
    bustaEsistente('B', 3, 98);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "NON SI POSSONO INSERIRE PIU' BUSTE");
    EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 1);
}

TEST_F(ControlliInserimento, IlConguaglioDiFineRapportoSiRieffettuaSeSiRisponde) {
    struct Caso {
        const char* nome;
        int mese;
        int risposta;
        int modo;
        char lettera;
    };
    const Caso casi[] = {
        {"si, licenziamento nel mese", 3, 0, 4, 'C'},
        {"si, licenziamento in un mese precedente", 1, 0, 1, 'C'},
        {"no", 1, 1, 2, ' '},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        bustaEsistente('B', c.mese, 0, true);
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_INIZIO_RAPPORTO,
                     core::numeroGiorno(2024, 3, 1));
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, "Si vuole rieffettuare il conguaglio fiscale?",
                      c.risposta);
        // The stored termination payslip of this month: the payslips already computed become
        // not recalculable, and the user goes on.
        if (c.mese == 3)
            prompt.atteso(GenereMessaggio::Domanda,
                          "Proseguendo con l'inserimento, le buste gi\xe0 elaborate", 0);
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
        EXPECT_EQ(ctx_->tipoConguaglio, c.modo);
        EXPECT_EQ(ctx_->segnoConguaglioFiscale, c.lettera);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE),
                  c.risposta == 0 ? 'S' : ' ');
        TearDown();
    }
}

TEST_F(ControlliInserimento, LaBustaAggiuntivaNDiUnDecedutoPrendeLaDataDiCessazione) {
    posizione("5 ");
    aggiuntivaN();
    const int32_t decesso = core::numeroGiorno(2024, 2, 20);
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_CESSAZIONE, decesso);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso,
                      "Per il lavoratore selezionato risulta gi\xe0 elaborata la busta di "
                      "conguaglio");
        EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 0);
    }
    EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_CESSAZIONE), decesso);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_TIPO_FINE_RAPPORTO), '4');
    // The end-of-employment code of the type letter 4.
    EXPECT_EQ(pds::testo(ctx_.busta(), bu::BU_MOTIVO_CESSAZIONE), "4 ");
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_ASPI_FINE_RAPPORTO), 'N');
    // A base payslip of the same worker is refused.
    SetUp();
    posizione("5 ");
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_CESSAZIONE, decesso);
    testing::PromptScriptato rifiuto;
    rifiuto.atteso(GenereMessaggio::Avviso, "Il lavoratore risulta deceduto e risultano");
    EXPECT_EQ(fnControlliInserimentoBusta(ctx_.get()), 1);
}

}  // namespace
}  // namespace kal::payslip
