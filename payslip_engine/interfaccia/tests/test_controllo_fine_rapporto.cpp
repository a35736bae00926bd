// The end-of-employment mark of the payslip header once left: set with or without a termination
// date, on a re-processed payslip, for a worker transferred away, with the numeric sheet behind,
// in a January that is the company's adjustment month, and cleared again; the marks, dates and
// days the payslip keeps afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "payslip_engine/interfaccia/controlli_testata_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
using base::GenereMessaggio;

constexpr const char* DOMANDA = "Si vogliono interamente ricalcolare i dati di Testata (S/N)?";
constexpr const char* SCHEDA_INDIETRO =
    "La scheda numerica del dipendente non risulta aggiornata con i progressivi di tutte le "
    "buste elaborate nell'anno.\nE' obbligatorio, prima d'affrontare la fase di conguaglio fine "
    "rapporto, compiere un controllo ed eventualmente eseguire l'aggiornamento ciclo mensile.";
constexpr const char* UNICO_CONGUAGLIO =
    "Selezionando la casella \"Fine rapporto\" verr\xe0 eseguito un unico conguaglio fiscale per "
    "il periodo di imposta attuale e per quello precedente.";
constexpr const char* PASSAGGIO = "risulta trasferito ad altra azienda e pertanto";

// Employee 12 of company 0001, hired on 7 January 2020, on his 2024 base payslip number 0.
class FineRapporto : public ::testing::Test {
  protected:
    void SetUp() override { prepara(radice_); }
    // A fresh data root made current, and the employee and the payslip as they start.
    void prepara(testing::RadiceTemporanea& radice) {
        ctx_ = prova::Contesto();
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_POSIZIONE, "1 ");
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 7));
        ctx_->datiSBuste = sbuste_.data();
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // An earlier payslip of the year, not yet carried onto the numeric sheet.
    static void bustaNonAggiornata(int mese) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setTesto(bu::BU_AGGIORNA_SCHEDA, "N");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

// The mark set (payslip 'S') or cleared (blank) on the payslip of `mese` 2024; `marca` and
// `digitata` the mark and the day of the termination date the field held before.
TEST_F(FineRapporto, MarcaImpostataERitirata) {
    struct Caso {
        const char* nome;
        int mese, meseDitta;
        char x;               // the payslip's mark as the user left it
        int cessazione;       // day of the payslip's month (0: no date)
        char marca;           // the mark before
        int digitata;         // day of the date before (0: none)
        int modo;             // 1 re-processed
        char classe;          // master class ('5' deceased)
        bool trasferito;      // direct transfer in the master
        bool schedaIndietro;  // a February payslip not on the numeric sheet
        const char* avviso;   // the notice shown first (nullptr: none)
        bool domanda;         // the header question asked (answered no)
        int esito;
        char xDopo, fiscaleDopo, decessoDopo;
        bool conData;
        int giorniDetrazioneDopo;
    };
    const Caso casi[] = {
        // A mark without a date ends nothing: it goes, with the adjustment letter.
        {"marca senza data", 3, 0, 'S', 0, ' ', 0, 0, '1', false, false, nullptr, true, 1, ' ', ' ',
         ' ', false, 0},
        // 15 March 2024 inside the month: accepted, the payslip carries the adjustment ('C').
        {"marca con data del mese", 3, 0, 'S', 15, ' ', 0, 0, '1', false, false, nullptr, true, 1,
         'S', 'C', ' ', true, 0},
        // Re-processed, same mark and date: no question, the adjustment letter set again.
        {"busta rielaborata", 3, 0, 'S', 15, 'S', 15, 1, '1', false, false, nullptr, false, 1, 'S',
         'C', ' ', true, 0},
        // Re-processed for a deceased worker: the death mark instead.
        {"decesso rielaborato", 3, 0, 'S', 15, 'S', 15, 1, '5', false, false, nullptr, false, 1,
         'S', 'C', 'S', true, 0},
        // The February payslip is not on the numeric sheet: told, the check goes on.
        {"scheda numerica indietro", 3, 0, 'S', 15, 'S', 15, 0, '1', false, true, SCHEDA_INDIETRO,
         false, 1, 'S', 'C', ' ', true, 0},
        // Transferred to another company: told, the mark goes, the answer is 0.
        {"passaggio diretto", 3, 0, 'S', 15, ' ', 0, 0, '1', true, false, PASSAGGIO, false, 0, ' ',
         ' ', ' ', true, 0},
        // 20 January 2024 with January the company's adjustment month: one adjustment for 2023
        // and 2024 together.
        {"gennaio mese di conguaglio", 1, 1, 'S', 20, ' ', 0, 0, '1', false, false,
         UNICO_CONGUAGLIO, true, 1, 'S', 'C', ' ', true, 0},
        // The date withdrawn: the deduction days become the month's, 31 in March 2024.
        {"data ritirata in marzo", 3, 0, ' ', 15, 'S', 0, 0, '1', false, false, nullptr, true, 1,
         ' ', ' ', ' ', false, 31},
        // February 2024 has 29 days.
        {"data ritirata in febbraio", 2, 0, ' ', 10, 'S', 0, 0, '1', false, false, nullptr, true, 1,
         ' ', ' ', ' ', false, 29},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        prepara(radice);
        if (c.schedaIndietro) bustaNonAggiornata(2);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, c.mese);
        ctx_->meseRiferimento = c.mese;
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseDitta);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, c.classe);
        if (c.trasferito) pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TRASFERIMENTO, 'S');
        ctx_->modoCalcolo = c.modo;
        pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, c.x);
        pds::setLettera(b, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, ' ');
        pds::setLettera(b, bu::BU_NON_ATTIVO, 'S');
        pds::setIntero(b, bu::BU_TIPO_CONGUAGLIO, 2);
        ctx_->tipoConguaglio = 2;
        const int32_t data = c.cessazione != 0 ? core::numeroGiorno(2024, c.mese, c.cessazione) : 0;
        pds::setData(b, bu::BU_DATA_CESSAZIONE, data);
        const int32_t digitata = c.digitata != 0 ? core::numeroGiorno(2024, c.mese, c.digitata) : 0;
        // The residual-tax row of an earlier calculation.
        prova::riga(ctx_.get(), 0, 'C', 1, "RESIMP");

        testing::PromptScriptato prompt;
        if (c.avviso != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.avviso);
        if (c.domanda) prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 1);
        EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 0, c.marca, digitata, ' ', ' ',
                                          ctx_->altriDatiBusta),
                  c.esito);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE), c.xDopo);
        EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE), c.fiscaleDopo);
        EXPECT_EQ(pds::lettera(b, bu::BU_DECESSO) == 'S', c.decessoDopo == 'S');
        EXPECT_EQ(pds::data(b, bu::BU_DATA_CESSAZIONE) != 0, c.conData);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_DETRAZIONE), c.giorniDetrazioneDopo);
        if (c.x == ' ') {
            EXPECT_EQ(pds::lettera(b, bu::BU_ASPI_FINE_RAPPORTO), 'N');
            EXPECT_EQ(pds::lettera(b, bu::BU_TIPO_FINE_RAPPORTO), ' ');
        }
        // An accepted termination drops the residual-tax row; otherwise it stays.
        const bool accettata = c.conData && c.esito == 1;
        EXPECT_EQ(pds::testo(ctx_->righeCausali[0], rcb::RCB_PERSONALIZZAZIONE) ==
                      std::string_view("RESIMP"),
                  !accettata);
        // The mark gone with the date, or never carried by one: the stored adjustment kind goes.
        if (c.x == 'S' && c.cessazione == 0) {
            EXPECT_EQ(ctx_->tipoConguaglio, 0);
            EXPECT_EQ(pds::intero(b, bu::BU_TIPO_CONGUAGLIO), 0);
        }
    }
}

// A termination on 15 March 2024 for a worker hired on the 20th: the date is refused (told), the
// answer is 0, the residual-tax row stays and the header question is still asked.
TEST_F(FineRapporto, CessazionePrimaDellAssunzione) {
    char* b = ctx_.busta();
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 3, 20));
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 15));
    prova::riga(ctx_.get(), 0, 'C', 1, "RESIMP");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "La data di licenziamento risulta essere antecedente alla data di assunzione.");
    prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 1);
    EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 0, ' ', 0, ' ', ' ', ctx_->altriDatiBusta), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_NE(pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE), 'C');
    EXPECT_EQ(pds::testo(ctx_->righeCausali[0], rcb::RCB_PERSONALIZZAZIONE),
              std::string_view("RESIMP"));
}

// The answers of a mark the check does not apply to, and a pass of the engine's own over a
// termination; nothing is shown.
TEST_F(FineRapporto, ChiamateNonApplicabili) {
    char* b = ctx_.busta();
    testing::PromptScriptato prompt;
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 1, 'S', 0, ' ', ' ', ctx_->altriDatiBusta), -1);
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'X');
    EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 0, 'S', 0, ' ', ' ', ctx_->altriDatiBusta), -2);
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
    EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 5, 'S', 0, ' ', ' ', ctx_->altriDatiBusta), -3);
    // The engine's own pass over a payslip ending on 15 March: nothing asked, nothing changed.
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 15));
    pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
    EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 2, ' ', 0, ' ', ' ', ctx_->altriDatiBusta), 1);
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE), 'S');
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE), 'C');
    EXPECT_EQ(pds::data(b, bu::BU_DATA_CESSAZIONE), core::numeroGiorno(2024, 3, 15));
    EXPECT_TRUE(prompt.mostrati().empty());
}

// The termination withdrawn from a January 2024 payslip, January being the company's adjustment
// month: the payslip carries the 2023 deferred adjustment alone. The 365 days of 2023 stay for
// it; the termination's tax kept beside it (1,250.00 of IRPEF) and the earlier 2023 gross tax
// (4,860.00) go, to be worked out afresh.
TEST_F(FineRapporto, RitiroInGennaioConConguaglioAnnoPrecedente) {
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_MESE, 1);
    ctx_->meseRiferimento = 1;
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 1);
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
    pds::setLettera(b, bu::BU_NON_ATTIVO, ' ');
    pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    ctx_->segnoConguaglioFiscale = 'C';
    char* conguaglio = ctx_->datiNuovoConguaglio;
    pds::setIntero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, 365);
    pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA, core::Dec::daIntero(4860));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_FISCALE_1377_CESSAZIONE, core::Dec::daIntero(1250));
    testing::PromptScriptato prompt;
    EXPECT_EQ(fnControlloFineRapporto(ctx_.get(), 0, 'S', 0, ' ', ' ', ctx_->altriDatiBusta), 1);
    EXPECT_TRUE(prompt.esaurito());
    // January is the adjustment month: the payslip keeps the adjustment letter.
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE), 'C');
    EXPECT_EQ(ctx_->segnoConguaglioFiscale, ' ');
    EXPECT_EQ(pds::intero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO), 365);
    EXPECT_TRUE(pds::dec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA).zero());
    EXPECT_TRUE(pds::dec(ctx_->altriDatiBusta, ab::AB_FISCALE_1377_CESSAZIONE).zero());
}

}  // namespace
}  // namespace kal::payslip
