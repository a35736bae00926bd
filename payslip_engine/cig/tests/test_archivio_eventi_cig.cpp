// The company's CIG events kept in step with the payslips: a saved March 2024 payslip with 40
// hours of ordinary CIG puts its hours and amount on its event and the employee's share, a
// second save of the opened payslip replaces its figures, and its deletion takes them off; the
// payslip's links in the company's work archive follow the saved payslip and go with it.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/cig/evento_cig_dipendente.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace ed = pds::evcigdip;
using core::Dec;
using testing::dec;

constexpr int CIGOR = 601;
constexpr int CIGST = 602;
constexpr int POSIZIONE = 3;
constexpr int EVENTO = 7;

class ArchivioEventiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(CIGOR, "CIGOR "),
                                  prova::definizione(CIGST, "CIGST "),
                                  prova::definizione(701, "SOLID1")});
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, POSIZIONE);
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, 2024);
        e.setIntero(ec::EC_MESE, 3);
        e.setIntero(ec::EC_POSIZIONE, POSIZIONE);
        e.setIntero(ec::EC_EVENTO, EVENTO);
        e.setIntero(ec::EC_TIPO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
        testing::creaArchivio("evcigdip", "/usr/pag/0001/evcigdip");
        pds::Record d(ed::tracciato);
        d.setIntero(ed::ED_ANNO, 2024);
        d.setIntero(ed::ED_MESE, 3);
        d.setIntero(ed::ED_POSIZIONE, POSIZIONE);
        d.setIntero(ed::ED_EVENTO, EVENTO);
        d.setIntero(ed::ED_DIPENDENTE, 12);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcigdip", d.immagine()), 0);
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        ASSERT_GT(fnPathArchivioEvCigBs(1, aziendale_), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(aziendale_), 1);
        ASSERT_GT(fnPathArchivioEvCigBs(0, lavoro_), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(lavoro_), 1);
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        sbChiaveEvCigBs(ctx_.busta(), legame.data());
        pds::setIntero(legame.data(), eb::EB_TIPO_CIG, 1);
        pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, 1);
        pds::setIntero(legame.data(), eb::EB_EVENTO, EVENTO);
        pds::setIntero(legame.data(), eb::EB_CAUSALE, CIGOR);
        ASSERT_EQ(fnScriviRecordEvCigBs(lavoro_, legame.data()), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The payslip's stored pay items: the CIG item with its hours and amount.
    std::string voci(const char* ore, const char* importo, int codice = CIGOR) {
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        for (const pds::Campo* k :
             {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
            std::memcpy(pds::posto(c.dati(), *k), ctx_.busta() + k->offset, k->lunghezza);
        pds::setIntero(c.dati(), cb::CB_CODICE, codice, 0);
        pds::setDec(c.dati(), cb::CB_QUANTITA, dec(ore), 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec(importo), 0);
        return c.immagine();
    }
    void salvaVoci(const char* ore, const char* importo, int codice = CIGOR) {
        isam::rilasciaArchivio("/usr/pag/0001/cbuste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci(ore, importo, codice)), 0);
    }
    // The variation copy of the opened payslip's items (and of its RBuste record).
    void copiaVariazione(const char* ore, const char* importo, int codice = CIGOR,
                         const char* rbuste = nullptr) {
        isam::rilasciaArchivio(fnPercorsoVarbu().c_str());
        ASSERT_EQ(fnCreaArchivioVarbu(), 0);
        isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'u', 'm');
        ASSERT_TRUE(varbu);
        const std::string c = voci(ore, importo, codice);
        for (const auto& [lettera, dati] :
             {std::pair<char, const char*>{'C', c.data()}, {'R', rbuste}}) {
            if (dati == nullptr) continue;
            std::vector<char> immagine = fnRecordVarbu(lettera, ctx_.busta(), dati, 2048);
            immagine.resize(static_cast<std::size_t>(varbu.lunghezzaRecord()), '\0');
            ASSERT_EQ(varbu.aggiungi(std::span<const char>(immagine.data(), immagine.size())), 0);
        }
    }
    // Hours and amount of the event, and the employee's hours on it.
    std::string evento() {
        std::vector<char> e(DIMENSIONE_RECORD, '\0');
        isam::ArchivioAperto a("/usr/pag/0001/evcig", 'r', 'm');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, POSIZIONE);
        pds::setIntero(e.data(), ec::EC_EVENTO, EVENTO);
        EXPECT_EQ(
            a.leggiEsatto(std::span<char>(e.data(), static_cast<std::size_t>(a.lunghezzaRecord()))),
            0);
        std::vector<char> quota(1024, '\0');
        EXPECT_EQ(fnLeggiEventoCigDip(1, 12, e.data(), quota.data()), 1);
        return pds::dec(e.data(), ec::EC_IMPORTO).testo(2) + " " +
               pds::dec(e.data(), ec::EC_IMPORTO_BUSTE).testo(2) + " " +
               pds::dec(quota.data(), ed::ED_ORE_INTEGRATE).testo(2);
    }
    int legamiAziendali() {
        std::vector<char> l(DIMENSIONE_RECORD, '\0');
        return fnLeggiRecordEvCigBs(aziendale_, ctx_.busta(), CIGOR, l.data());
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    char aziendale_[LUNGHEZZA_PERCORSO] = {};
    char lavoro_[LUNGHEZZA_PERCORSO] = {};
};

TEST_F(ArchivioEventiCig, RegistrazioneECancellazione) {
    // A new payslip saved: its link goes to the company and its item on the event.
    salvaVoci("40", "331.64");
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(evento(), "40.00 331.64 40.00");
    EXPECT_EQ(legamiAziendali(), 1);

    // Opened again and saved with 32 hours: the 40 come off, the 32 go on.
    ctx_->modoCalcolo = 1;
    copiaVariazione("40", "331.64");
    salvaVoci("32", "265.31");
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(evento(), "32.00 265.31 32.00");

    // Deleted: the stored version comes off the event and the employee's share.
    copiaVariazione("32", "265.31");
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_CANCELLAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(evento(), "0.00 0.00 0.00");
    EXPECT_EQ(fnCancellaTuttiEvCigBsBusta(1, ctx_.busta()), 0);
    EXPECT_EQ(legamiAziendali(), 0);
}

// A batch run of an opened payslip puts the saved items on without taking the previous ones off;
// without the company's events the update is refused with the archive's message.
TEST_F(ArchivioEventiCig, ModiEArchivioMancante) {
    salvaVoci("40", "331.64");
    ctx_->modoCalcolo = 1;
    ctx_->modoHost = 2;
    copiaVariazione("40", "331.64");
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(evento(), "40.00 331.64 40.00");
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_APRI, ' ', nullptr),
              0);
    isam::rilasciaArchivio("/usr/pag/0001/evcig");
    std::filesystem::remove(env::percorsoReale("/usr/pag/0001/evcig.dat"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: evcig");
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              1);
    EXPECT_TRUE(prompt.esaurito());
}

// A solidarity-contract slot of the RBuste record: the saved SOLID1 item goes on the slot's
// event; the deleted payslip takes it off again.
TEST_F(ArchivioEventiCig, EventiSolidarieta) {
    constexpr int SOLID1 = 701;
    std::vector<char> rbuste(DIMENSIONE_RECORD, '\0');
    ctx_->recordRBuste = rbuste.data();
    pds::setIntero(rbuste.data(), pds::rbuste::RB_EVENTO_FONDO, EVENTO, 0);
    pds::setIntero(rbuste.data(), pds::rbuste::RB_CAUSALE_FONDO, SOLID1, 0);
    salvaVoci("24", "198.98", SOLID1);
    EXPECT_EQ(fnGestioneEventiSOLID(ctx_.get(), ctx_.busta(), 0), 0);
    EXPECT_EQ(evento(), "24.00 198.98 0.00");
    ctx_->modoCalcolo = 1;
    copiaVariazione("24", "198.98", SOLID1, rbuste.data());
    EXPECT_EQ(fnGestioneEventiSOLID(ctx_.get(), ctx_.busta(), 1), 0);
    EXPECT_EQ(evento(), "0.00 0.00 0.00");
}

// Hours and amount of event `numero` of the month.
std::string figureEvento(int numero) {
    std::vector<char> e(DIMENSIONE_RECORD, '\0');
    isam::ArchivioAperto a("/usr/pag/0001/evcig", 'r', 'm');
    pds::setIntero(e.data(), ec::EC_ANNO, 2024);
    pds::setIntero(e.data(), ec::EC_MESE, 3);
    pds::setIntero(e.data(), ec::EC_POSIZIONE, POSIZIONE);
    pds::setIntero(e.data(), ec::EC_EVENTO, numero);
    EXPECT_EQ(
        a.leggiEsatto(std::span<char>(e.data(), static_cast<std::size_t>(a.lunghezzaRecord()))), 0);
    return pds::dec(e.data(), ec::EC_IMPORTO).testo(2) + " " +
           pds::dec(e.data(), ec::EC_IMPORTO_BUSTE).testo(2);
}

// The month's payslip with 24 hours of SOLID1 (198.98 of integration) saved, then opened and
// saved again: each save takes the stored figures off before it puts the saved ones on, so the
// event keeps 24 hours, never 48; a change to 16 hours (132.65) replaces them; a slot moved to
// event 8 takes its stored figures off event 7 and puts the saved ones on event 8. Without the
// variation copy an opened payslip's solidarity events are not touched.
TEST_F(ArchivioEventiCig, SolidarietaSalvataDiNuovo) {
    constexpr int SOLID1 = 701;
    constexpr int ALTRO_EVENTO = 8;
    {
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, 2024);
        e.setIntero(ec::EC_MESE, 3);
        e.setIntero(ec::EC_POSIZIONE, POSIZIONE);
        e.setIntero(ec::EC_EVENTO, ALTRO_EVENTO);
        e.setIntero(ec::EC_TIPO, 13);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
    }
    std::vector<char> rbuste(DIMENSIONE_RECORD, '\0');
    ctx_->recordRBuste = rbuste.data();
    pds::setIntero(rbuste.data(), pds::rbuste::RB_EVENTO_FONDO, EVENTO, 0);
    pds::setIntero(rbuste.data(), pds::rbuste::RB_CAUSALE_FONDO, SOLID1, 0);
    salvaVoci("24", "198.98", SOLID1);
    ASSERT_EQ(fnGestioneEventiSOLID(ctx_.get(), ctx_.busta(), 0), 0);
    EXPECT_EQ(figureEvento(EVENTO), "24.00 198.98");

    ctx_->modoCalcolo = 1;
    struct Salvataggio {
        const char* orePrima;
        const char* importoPrima;
        int eventoPrima;
        const char* ore;
        const char* importo;
        int evento;
        const char* figure7;
        const char* figure8;
    };
    const Salvataggio salvataggi[] = {
        {"24", "198.98", EVENTO, "24", "198.98", EVENTO, "24.00 198.98", "0.00 0.00"},
        {"24", "198.98", EVENTO, "24", "198.98", EVENTO, "24.00 198.98", "0.00 0.00"},
        {"24", "198.98", EVENTO, "16", "132.65", EVENTO, "16.00 132.65", "0.00 0.00"},
        {"16", "132.65", EVENTO, "16", "132.65", ALTRO_EVENTO, "0.00 0.00", "16.00 132.65"},
    };
    for (const Salvataggio& v : salvataggi) {
        SCOPED_TRACE(std::string(v.ore) + " on event " + std::to_string(v.evento));
        std::vector<char> prima = rbuste;
        pds::setIntero(prima.data(), pds::rbuste::RB_EVENTO_FONDO, v.eventoPrima, 0);
        copiaVariazione(v.orePrima, v.importoPrima, SOLID1, prima.data());
        pds::setIntero(rbuste.data(), pds::rbuste::RB_EVENTO_FONDO, v.evento, 0);
        salvaVoci(v.ore, v.importo, SOLID1);
        ASSERT_EQ(fnGestioneEventiSOLID(ctx_.get(), ctx_.busta(), 0), 0);
        EXPECT_EQ(figureEvento(EVENTO), v.figure7);
        EXPECT_EQ(figureEvento(ALTRO_EVENTO), v.figure8);
    }

    isam::rilasciaArchivio(fnPercorsoVarbu().c_str());
    std::filesystem::remove(env::percorsoReale(fnPercorsoVarbu() + ".dat"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura file: varbu");
    EXPECT_EQ(fnGestioneEventiSOLID(ctx_.get(), ctx_.busta(), 0), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(figureEvento(ALTRO_EVENTO), "16.00 132.65");
}

// An extraordinary-CIG event of class "B", suspension kind "1": a worker's base payslip with 40
// hours counts him once with his hours, and the month's weekly hours of workers come from his
// contract (42 hours, stored as 40.00); a second payslip of the month with 8 hours of the same item
// adds its hours but not the worker again. Deleting it takes its 8 hours off and leaves the count.
TEST_F(ArchivioEventiCig, ContatoriDellEvento) {
    namespace tq = pds::tabqu;
    namespace tc = pds::tabco;
    {
        std::vector<char> e(DIMENSIONE_RECORD, '\0');
        isam::ArchivioAperto a("/usr/pag/0001/evcig", 'u', 'm');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, POSIZIONE);
        pds::setIntero(e.data(), ec::EC_EVENTO, EVENTO);
        const std::span<char> r(e.data(), static_cast<std::size_t>(a.lunghezzaRecord()));
        ASSERT_EQ(a.leggiEsatto(r), 0);
        pds::setIntero(e.data(), ec::EC_TIPO, 2);
        pds::setLettera(e.data(), ec::EC_LETTERA_TIPO, 'B');
        pds::setLettera(e.data(), ec::EC_SOSPENSIONE, '1');
        ASSERT_EQ(a.riscrivi(r), 0);
    }
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    std::string qualifica(2048, '\0');
    pds::setLettera(qualifica, tq::TQ_TIPO, '2');
    pds::setIntero(qualifica, tq::TQ_CODICE, 4);
    pds::setLettera(qualifica, tq::TQ_TIPO_LAVORATORE, 'O');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(2048, '\0');
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, 12);
    pds::setLettera(contratto, tc::TC_LIVELLO, 'C');
    pds::setDec(contratto.data(), tc::TC_ORE_SETTIMANALI, dec("42"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_QUALIFICA, 4);
    pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 12);
    pds::setLettera(b, bu::BU_LIVELLO, 'C');
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b, DIMENSIONE_RECORD)), 0);
    std::vector<char> legame(DIMENSIONE_RECORD, '\0');
    ASSERT_EQ(fnLeggiRecordEvCigBs(lavoro_, b, CIGOR, legame.data()), 1);
    pds::setIntero(legame.data(), eb::EB_CAUSALE, CIGST);
    isam::rilasciaArchivio(lavoro_);
    ASSERT_EQ(fnCreaArchivioEvCigBs(lavoro_), 1);
    ASSERT_EQ(fnScriviRecordEvCigBs(lavoro_, legame.data()), 0);

    auto contatori = [&] {
        std::vector<char> e(DIMENSIONE_RECORD, '\0');
        isam::ArchivioAperto a("/usr/pag/0001/evcig", 'r', 'm');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, POSIZIONE);
        pds::setIntero(e.data(), ec::EC_EVENTO, EVENTO);
        EXPECT_EQ(
            a.leggiEsatto(std::span<char>(e.data(), static_cast<std::size_t>(a.lunghezzaRecord()))),
            0);
        return std::to_string(pds::intero(e.data(), ec::EC_NUMERO_OPERAI_1)) + " " +
               pds::dec(e.data(), ec::EC_ORE_OPERAI_1).testo(2) + " " +
               pds::dec(e.data(), ec::EC_ORE_SETTIMANALI_OPERAI).testo(2) + " " +
               std::to_string(pds::intero(e.data(), ec::EC_NUMERO_IMPIEGATI_1));
    };
    salvaVoci("40", "331.64", CIGST);
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), b, ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(contatori(), "1 40.00 40.00 0");
    EXPECT_EQ(evento(), "40.00 331.64 40.00");

    // The second payslip of the month: its items stand beside the first one's.
    pds::setIntero(b, bu::BU_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b, DIMENSIONE_RECORD)), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci("8", "66.33", CIGST)), 0);
    sbChiaveEvCigBs(b, legame.data());
    ASSERT_EQ(fnScriviRecordEvCigBs(lavoro_, legame.data()), 0);
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), b, ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(contatori(), "1 48.00 40.00 0");
    EXPECT_EQ(evento(), "48.00 397.97 48.00");

    ctx_->modoCalcolo = 1;
    copiaVariazione("8", "66.33", CIGST);
    EXPECT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), b, ctx_->altriDatiBusta,
                                          EVENTI_CIG_CANCELLAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(contatori(), "1 40.00 40.00 0");
    EXPECT_EQ(evento(), "40.00 331.64 40.00");
}

// The employee's record of an event: read, rewritten with new hours, missing for another
// employee, and the archive's absence told.
TEST_F(ArchivioEventiCig, QuotaDipendenteLettaERiscritta) {
    pds::Record e(ec::tracciato);
    e.setIntero(ec::EC_ANNO, 2024);
    e.setIntero(ec::EC_MESE, 3);
    e.setIntero(ec::EC_POSIZIONE, POSIZIONE);
    e.setIntero(ec::EC_EVENTO, EVENTO);
    std::vector<char> quota(1024, '\0');
    ASSERT_EQ(fnLeggiEventoCigDip(1, 12, e.dati(), quota.data()), 1);
    EXPECT_EQ(pds::intero(quota.data(), ed::ED_DIPENDENTE), 12);
    pds::setDec(quota.data(), ed::ED_ORE_INTEGRATE, dec("37.5"));
    EXPECT_EQ(fnRiscriviEventoCigDip(1, quota.data()), 0);
    std::vector<char> riletta(1024, '\0');
    ASSERT_EQ(fnLeggiEventoCigDip(1, 12, e.dati(), riletta.data()), 1);
    EXPECT_EQ(pds::dec(riletta.data(), ed::ED_ORE_INTEGRATE).testo(2), "37.50");
    EXPECT_EQ(fnLeggiEventoCigDip(1, 13, e.dati(), nullptr), 0);
    // Another employee's record is not there to rewrite.
    pds::setIntero(quota.data(), ed::ED_DIPENDENTE, 13);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in aggiornamento archivio: evcigdip");
    EXPECT_EQ(fnRiscriviEventoCigDip(1, quota.data()), 1);
    isam::rilasciaArchivio("/usr/pag/0001/evcigdip");
    std::filesystem::remove(env::percorsoReale("/usr/pag/0001/evcigdip.dat"));
    prompt.atteso(base::GenereMessaggio::Errore, "evcigdip");
    EXPECT_EQ(fnLeggiEventoCigDip(1, 12, e.dati(), nullptr), -1);
    EXPECT_EQ(fnRiscriviEventoCigDip(1, quota.data()), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The item's event link read from the work copy (archive 0) or the company's copy (its code):
// the company's copy holds it only once the payslip is saved; through the export too.
TEST_F(ArchivioEventiCig, EventoDellaCausaleDaArchivioDiLavoro) {
    using Esportata =
        int32_t (*)(int32_t, int32_t, const char*, int32_t, const char*, char*, int32_t);
    auto ext = reinterpret_cast<Esportata>(
        trovaEsportazione("fnLeggiEventoCIG_AssociatoAllaCausaleExtW32"));
    ASSERT_NE(ext, nullptr);
    std::vector<char> e(DIMENSIONE_RECORD, '\0');
    EXPECT_EQ(
        fnLeggiEventoCIG_AssociatoAllaCausaleExt(1, CIGOR, ctx_.busta(), 0, nullptr, e.data(), 0),
        1);
    EXPECT_EQ(pds::intero(e.data(), ec::EC_EVENTO), EVENTO);
    EXPECT_EQ(ext(1, CIGOR, ctx_.busta(), 0, nullptr, nullptr, 1), 0);
    salvaVoci("40", "331.64");
    ASSERT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), ctx_.busta(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_REGISTRAZIONE, ' ', nullptr),
              0);
    EXPECT_EQ(ext(1, CIGOR, ctx_.busta(), 0, nullptr, e.data(), 1), 1);
    // An item with no definition, and a link whose event is not in the archive.
    EXPECT_EQ(ext(1, 999, ctx_.busta(), 0, nullptr, nullptr, 0), -1);
    pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, POSIZIONE + 1);
    EXPECT_EQ(ext(1, CIGOR, ctx_.busta(), 0, nullptr, e.data(), 0), -1);
}

// The hours and amount of an item from the stored pay items and from the previous version: a
// missing previous version is told, except at the save where a new payslip has none.
TEST_F(ArchivioEventiCig, OreEImportoDellaCausale) {
    salvaVoci("40", "331.64");
    Dec ore, importo;
    EXPECT_EQ(fnLeggiOreImportoCausaleBusta(ctx_.get(), ctx_.busta(), CIGOR, ore, importo, 0,
                                            EVENTI_CIG_REGISTRAZIONE),
              0);
    EXPECT_EQ(ore.testo(2) + " " + importo.testo(2), "40.00 331.64");
    // An item without its definition, or not on the payslip.
    EXPECT_EQ(fnLeggiOreImportoCausaleBusta(ctx_.get(), ctx_.busta(), 999, ore, importo, 0,
                                            EVENTI_CIG_REGISTRAZIONE),
              1);
    EXPECT_EQ(fnLeggiOreImportoCausaleBusta(ctx_.get(), ctx_.busta(), CIGST, ore, importo, 0,
                                            EVENTI_CIG_REGISTRAZIONE),
              1);
    isam::rilasciaArchivio(fnPercorsoVarbu().c_str());
    std::filesystem::remove(env::percorsoReale(fnPercorsoVarbu() + ".dat"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in lettura Record Causali archivio: varbu");
    EXPECT_EQ(fnLeggiOreImportoCausaleBusta(ctx_.get(), ctx_.busta(), CIGOR, ore, importo, 1,
                                            EVENTI_CIG_REGISTRAZIONE),
              1);
    EXPECT_EQ(fnLeggiOreImportoCausaleBusta(ctx_.get(), ctx_.busta(), CIGOR, ore, importo, 1,
                                            EVENTI_CIG_CANCELLAZIONE),
              1);
    EXPECT_TRUE(prompt.esaurito());
    copiaVariazione("32", "265.31");
    EXPECT_EQ(fnLeggiOreImportoCausaleBusta(ctx_.get(), ctx_.busta(), CIGOR, ore, importo, 1,
                                            EVENTI_CIG_CANCELLAZIONE),
              0);
    EXPECT_EQ(ore.testo(2) + " " + importo.testo(2), "32.00 265.31");
}

// The operating unit of the company on its INPS position.
TEST_F(ArchivioEventiCig, UnitaOperativa) {
    namespace uo = pds::unitop;
    radice_.cartellaDati("/usr/lav/base");
    testing::creaArchivio("unitop2", "/usr/lav/base/unitop2");
    pds::Record u(uo::tracciato2);
    u.setTesto(uo::UOP_TR, "A");
    u.setIntero(uo::UOP_CODAZI, 1);
    u.setIntero(uo::UOP_PROGR, 2);
    u.setTesto(uo::UOP_DESCR, "Stabilimento di Pomezia");
    u.setIntero(uo::UOP2_POSINPS, POSIZIONE);
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/unitop2", u.immagine()), 0);
    std::vector<char> r(2048, '\0');
    EXPECT_EQ(fnLeggiUnitaOperativa(1, 2, POSIZIONE, r.data()), 1);
    EXPECT_EQ(pds::testo(r.data(), uo::UOP_DESCR).substr(0, 23), "Stabilimento di Pomezia");
    EXPECT_EQ(fnLeggiUnitaOperativa(1, 2, POSIZIONE + 1, r.data()), 0);
    EXPECT_EQ(fnLeggiUnitaOperativa(2, 2, POSIZIONE, r.data()), 0);
}

// The description of each event type, blank-padded to 30 characters, through the export too.
TEST(DescrizioneTipologiaEventoCig, Tabella) {
    const struct {
        int tipo;
        const char* atteso;
    } casi[] = {{1, "Indennita' CIG Ordinaria      "},  {4, "CIG Straordinaria (Int. Stag.)"},
                {12, "CIG Straord.fig.(contr.solid.)"}, {14, "Assegno solidarieta' fig.     "},
                {0, "                              "},  {15, "                              "}};
    using Esportata = void (*)(char*, int32_t);
    auto esportata =
        reinterpret_cast<Esportata>(trovaEsportazione("sbRiportaDescrizioneTipologiaEventoCigW32"));
    ASSERT_NE(esportata, nullptr);
    for (const auto& c : casi) {
        std::string campo(32, 'x');
        sbRiportaDescrizioneTipologiaEventoCig(campo.data(), c.tipo);
        EXPECT_EQ(campo, std::string(c.atteso) + "xx") << c.tipo;
        std::string viaEsportazione(30, 'x');
        esportata(viaEsportazione.data(), c.tipo);
        EXPECT_EQ(viaEsportazione, c.atteso) << c.tipo;
    }
}

}  // namespace
}  // namespace kal::payslip
