// The event of a CIG item's window written into the company's "evcig" of a March 2024 payslip
// (INPS position 3): its key, type and description from the item, the reclaim mark, the operating
// unit's data and a caller's reference; the same event written again is rewritten in place with
// what the saved payslips put on it kept; and the entry prepared from the event that covers it.

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/cig/evento_cig_finestra.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int POSIZIONE = 3;

class EventoCigFinestra : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/base");
        radice_.cartellaDati("/usr/lav/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, POSIZIONE);
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        voce_ = pds::Record(ec::tracciato);
        voce_.setIntero(ec::EC_EVENTO, 7);
        voce_.setTesto(ec::EC_DESCRIZIONE, "12345/2024");
        pds::setData(voce_.dati(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 11));
        pds::setData(voce_.dati(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 15));
        voce_.setTesto(ec::EC_LETTERA_TIPO, " ");
        finestra("CIGST ");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The item whose window is open, in the grid's work row.
    void finestra(const char* personalizzazione) {
        prova::riga(ctx_.get(), riga_causale::NUMERO_RIGHE, 'C', 602, personalizzazione);
    }
    int scrivi(int flag = ' ', const int* riferimento = nullptr) {
        return fnAggiornaArchivioEventiCig(ctx_.get(), voce_.dati(), ctx_->altriDatiBusta,
                                           EVENTI_CIG_VOCE, flag, riferimento);
    }
    // The events of the month in the archive, in key order.
    std::vector<std::vector<char>> eventi() {
        std::vector<std::vector<char>> tutti;
        isam::ArchivioAperto a("/usr/pag/0001/evcig", 'r', 'm');
        std::vector<char> e(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(e); rc == 0; rc = a.leggiSuccessivo(e))
            tutti.push_back(e);
        return tutti;
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    pds::Record voce_{ec::tracciato};
};

TEST_F(EventoCigFinestra, NuovoEventoDallaFinestra) {
    ASSERT_EQ(scrivi(), 0);
    const auto tutti = eventi();
    ASSERT_EQ(tutti.size(), 1u);
    const char* e = tutti[0].data();
    EXPECT_EQ(pds::intero(e, ec::EC_ANNO), 2024);
    EXPECT_EQ(pds::intero(e, ec::EC_MESE), 3);
    EXPECT_EQ(pds::intero(e, ec::EC_POSIZIONE), POSIZIONE);
    EXPECT_EQ(pds::intero(e, ec::EC_EVENTO), 7);
    EXPECT_EQ(pds::intero(e, ec::EC_TIPO), 2);
    EXPECT_EQ(pds::testo(e, ec::EC_DESCRIZIONE_TIPO), "Indennita' CIG Straordinaria  ");
    EXPECT_EQ(pds::testo(e, ec::EC_DESCRIZIONE), "12345/2024     ");
    EXPECT_EQ(pds::lettera(e, ec::EC_LETTERA_TIPO), 'B');
    EXPECT_EQ(pds::lettera(e, ec::EC_DICHIARATO), 'N');
    EXPECT_EQ(pds::lettera(e, ec::EC_264), 'S');
    EXPECT_EQ(pds::lettera(e, ec::EC_436), 'S');
    EXPECT_EQ(pds::data(e, ec::EC_PERIODO_FINE), core::numeroGiorno(2024, 3, 15));
}

// The same event written twice is one record: the window's new authorisation replaces the old,
// and the 40 hours and 331.64 that a saved payslip put on it stay.
TEST_F(EventoCigFinestra, ScrittoDueVolteERiscritto) {
    ASSERT_EQ(scrivi(), 0);
    {
        isam::ArchivioAperto a("/usr/pag/0001/evcig", 'u', 'm');
        std::vector<char> e = eventi()[0];
        pds::setDec(e.data(), ec::EC_IMPORTO, dec("40"));
        pds::setDec(e.data(), ec::EC_IMPORTO_BUSTE, dec("331.64"));
        pds::setLettera(e.data(), ec::EC_DICHIARATO, 'S');
        ASSERT_EQ(a.riscrivi(e), 0);
    }
    voce_.setTesto(ec::EC_DESCRIZIONE, "12399/2024");
    ASSERT_EQ(scrivi(), 0);
    const auto tutti = eventi();
    ASSERT_EQ(tutti.size(), 1u);
    const char* e = tutti[0].data();
    EXPECT_EQ(pds::testo(e, ec::EC_DESCRIZIONE), "12399/2024     ");
    EXPECT_EQ(pds::dec(e, ec::EC_IMPORTO), dec("40"));
    EXPECT_EQ(pds::dec(e, ec::EC_IMPORTO_BUSTE), dec("331.64"));
    EXPECT_EQ(pds::lettera(e, ec::EC_DICHIARATO), 'S');
}

// The company reclaims what it advances on ordinary, extraordinary and derogation events (and the
// solidarity ones) unless INPS's event code is one the CIG checks leave out, the event gives its
// own counts, or the company's fund is 10011; a seasonal ordinary event (type 3) never.
TEST_F(EventoCigFinestra, RecuperoDellAnticipo) {
    testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
    pds::Record f(pds::fonsol::tracciato);
    f.setTesto(pds::fonsol::FS_TIPO, "F");
    f.setIntero(pds::fonsol::FS_CODICE, 10011);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    struct Caso {
        const char* item;
        int tipoVoce;
        const char* codiceInps;
        char propri;
        int fondo;
        int tipo;
        char recupero;
    } casi[] = {
        {"CIGOR ", 1, "  ", ' ', 0, 1, 'S'}, {"CIGST ", 0, "57", ' ', 0, 2, 'N'},
        {"CIGST ", 0, "54", ' ', 0, 2, 'S'}, {"CIGOS ", 0, "  ", ' ', 0, 3, 'N'},
        {"CIGOR ", 1, "  ", 'S', 0, 1, 'N'}, {"CIGOR ", 9, "  ", ' ', 10011, 9, 'N'},
        {"CIGOR ", 9, "  ", ' ', 0, 9, 'S'}, {"CIGOR ", 15, "  ", ' ', 0, 15, 'N'},
    };
    for (const Caso& c : casi) {
        finestra(c.item);
        voce_.setIntero(ec::EC_TIPO, c.tipoVoce);
        voce_.setTesto(ec::EC_TIPO_CONTRIBUZIONE, c.codiceInps);
        pds::setLettera(voce_.dati(), ec::EC_ORE_NON_AUTORIZZATE, c.propri);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, c.fondo);
        ASSERT_EQ(scrivi(), 0);
        const std::vector<char> letto = eventi()[0];
        const char* e = letto.data();
        EXPECT_EQ(pds::intero(e, ec::EC_TIPO), c.tipo) << c.item << c.tipoVoce;
        EXPECT_EQ(pds::lettera(e, ec::EC_264), c.recupero) << c.item << c.tipoVoce << c.codiceInps;
        // Types outside 1-14 have no description.
        if (c.tipo == 15) {
            EXPECT_EQ(pds::testo(e, ec::EC_DESCRIZIONE_TIPO), std::string(30, ' '));
        }
        EXPECT_EQ(pds::lettera(e, ec::EC_436), c.tipo == 3 ? 'N' : 'S');
    }
}

// A caller's reference (2024, February, 5) marks the entry and the event "X"; the operating unit
// 4 of the company on position 3 gives its data to the event.
TEST_F(EventoCigFinestra, RiferimentoEUnitaOperativa) {
    namespace uo = pds::unitop;
    testing::creaArchivio("unitop2", "/usr/lav/base/unitop2");
    pds::Record u(uo::tracciato2);
    u.setTesto(uo::UOP_TR, "A");
    u.setIntero(uo::UOP_CODAZI, 1);
    u.setIntero(uo::UOP_PROGR, 4);
    u.setIntero(uo::UOP2_POSINPS, POSIZIONE);
    const std::string dati = std::string("0123456789010Via Roma 12") + std::string(63, ' ');
    u.setTesto(uo::UOP_DATI_EVENTO_CIG, dati);
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/unitop2", u.immagine()), 0);
    voce_.setIntero(ec::EC_DIPENDENTE, 4);
    const int riferimento[3] = {2024, 2, 5};
    ASSERT_EQ(scrivi('X', riferimento), 0);
    const std::vector<char> letto = eventi()[0];
    const char* e = letto.data();
    EXPECT_EQ(pds::lettera(voce_.dati(), ec::EC_CREATO_CON_RIFERIMENTO), 'X');
    EXPECT_EQ(pds::lettera(e, ec::EC_CREATO_CON_RIFERIMENTO), 'X');
    EXPECT_EQ(pds::intero(e, ec::EC_MESE_RIFERIMENTO_CIG), 2);
    EXPECT_EQ(pds::intero(e, ec::EC_ANNO_RIFERIMENTO_CIG), 2024);
    EXPECT_EQ(pds::intero(e, ec::EC_TERZO_RIFERIMENTO), 5);
    EXPECT_EQ(pds::testo(e, ec::EC_DATI_UNITA_OPERATIVA), dati);
    EXPECT_EQ(pds::intero(e, ec::EC_DIPENDENTE), 4);
}

// An entry without an event number takes the March event that covers its period (1 to 31 March)
// with a compatible type: an ordinary entry of solidarity class "S" finds the fund's event (9),
// an extraordinary entry finds none. With its number the entry is filled from the event, and the
// window's changes go back into the event.
TEST_F(EventoCigFinestra, VoceDallEventoCheLaCopre) {
    finestra("CIGOR ");
    voce_.setIntero(ec::EC_TIPO, 9);
    pds::setData(voce_.dati(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(voce_.dati(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    ASSERT_EQ(scrivi(), 0);
    struct Caso {
        int tipo;
        char classe;
        int evento;
    } casi[] = {{0, ' ', 7}, {1, 'S', 7}, {1, ' ', 0}, {2, ' ', 0}, {9, ' ', 7}};
    for (const Caso& c : casi) {
        pds::Record voce(ec::tracciato);
        voce.setIntero(ec::EC_TIPO, c.tipo);
        pds::setLettera(voce.dati(), ec::EC_LETTERA_TIPO, c.classe);
        pds::setData(voce.dati(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 11));
        pds::setData(voce.dati(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 15));
        sbSincronizzaEventoCig(ctx_.get(), voce.dati(), ctx_.busta(), ctx_->altriDatiBusta, ' ',
                               nullptr, SINCRONIZZA_DA_EVENTO, nullptr);
        EXPECT_EQ(pds::intero(voce.dati(), ec::EC_EVENTO), c.evento) << c.tipo << c.classe;
    }
    // A period past the event's end is not covered.
    pds::Record fuori(ec::tracciato);
    pds::setData(fuori.dati(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 25));
    pds::setData(fuori.dati(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 4, 5));
    sbSincronizzaEventoCig(ctx_.get(), fuori.dati(), ctx_.busta(), nullptr, ' ', nullptr,
                           SINCRONIZZA_DA_EVENTO, nullptr);
    EXPECT_EQ(pds::intero(fuori.dati(), ec::EC_EVENTO), 0);

    pds::Record voce(ec::tracciato);
    voce.setIntero(ec::EC_EVENTO, 7);
    sbSincronizzaEventoCig(ctx_.get(), voce.dati(), ctx_.busta(), nullptr, ' ', nullptr,
                           SINCRONIZZA_DA_EVENTO, nullptr);
    EXPECT_EQ(pds::testo(voce.dati(), ec::EC_DESCRIZIONE), "12345/2024     ");
    voce.setTesto(ec::EC_AUTORIZZAZIONE, "TK-2024-000123");
    sbSincronizzaEventoCig(ctx_.get(), voce.dati(), ctx_.busta(), nullptr, ' ', nullptr,
                           SINCRONIZZA_IN_EVENTO, nullptr);
    EXPECT_EQ(pds::testo(eventi()[0].data(), ec::EC_AUTORIZZAZIONE), "TK-2024-000123  ");
}

}  // namespace
}  // namespace kal::payslip
