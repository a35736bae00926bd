#include "collab_payslip/causali/tests/preparazione_prova.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab::prova {

void PreparazioneVoci::SetUp() {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
    testing::creaArchivio("dip", "/usr/sub/0001/dip");
    testing::creaArchivio("dipd", "/usr/sub/0001/dipd");
    testing::creaArchivio("causa", "/usr/sub/base/causa");
    ctx_->busta = busta_.data();
    valoriModuloSub().flagValuta = 1;
}

void PreparazioneVoci::TearDown() {
    env::impostaCartellaCorrente("");
}

std::string PreparazioneVoci::primaRiga() const {
    namespace rcb = pds::riga_causale_busta;
    const char* r = ctx_->righe[0];
    const int codice = pds::host_busta::leggiParola(r, rcb::RCB_CODICE);
    if (codice == 0) return "";
    return std::to_string(codice) + " " + pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2);
}

void bustaRegistrata(int anno, int collaboratore, int mese, int numero, bool fine, int codice,
                     const char* importo, bool conguaglio) {
    namespace sb = pds::sub_buste;
    namespace scb = pds::sub_cbuste;
    pds::Record p(sb::tracciato);
    p.setTesto(sb::SB_TIPO, "B");
    p.setIntero(sb::SB_ANNO, anno);
    p.setIntero(sb::SB_COLLABORATORE, collaboratore);
    p.setIntero(sb::SB_MESE, mese);
    p.setTesto(sb::SB_GENERE, "B");
    p.setIntero(sb::SB_NUMERO, numero);
    p.setTesto(sb::SB_FINE_COLLABORAZIONE, fine ? "S" : "N");
    if (conguaglio) p.setTesto(sb::SB_CONGUAGLIO, "C");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    pds::Record c(scb::tracciato);
    c.setTesto(scb::SCB_TIPO, "C");
    c.setIntero(scb::SCB_ANNO, anno);
    c.setIntero(scb::SCB_COLLABORATORE, collaboratore);
    c.setIntero(scb::SCB_MESE, mese);
    c.setTesto(scb::SCB_GENERE, "B");
    c.setIntero(scb::SCB_NUMERO, numero);
    if (codice != 0) {
        c.setIntero(scb::SCB_CODICE, codice, 0);
        c.setTesto(scb::SCB_TIPO_RIGA, "C", 0);
        c.setDec(scb::SCB_IMPORTO, testing::dec(importo), 0);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/cbuste", c.immagine()), 0);
}

void recuperoBonusRegistrato(int anno, int collaboratore, int mese, const char* daRecuperare,
                             const char* recuperato, const char* rata) {
    namespace sb = pds::sub_buste;
    namespace sc = pds::sub_dati_conguaglio;
    std::string b(LUNGHEZZA_RECORD, '\0');
    pds::setTesto(b.data(), sb::SB_TIPO, "B");
    pds::setIntero(b.data(), sb::SB_ANNO, anno);
    pds::setIntero(b.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(b.data(), sb::SB_MESE, mese);
    pds::setTesto(b.data(), sb::SB_GENERE, "B");
    std::string e(LUNGHEZZA_RECORD, '\0');
    pds::setDec(e.data(), sc::SC_BONUS_DA_RECUPERARE, testing::dec(daRecuperare));
    pds::setDec(e.data(), sc::SC_BONUS_RECUPERATO_CONGUAGLIO, testing::dec(recuperato));
    pds::setDec(e.data(), sc::SC_BONUS_RECUPERO, testing::dec(rata));
    ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), 3, 1), 0);
}

}  // namespace kal::collab::prova
