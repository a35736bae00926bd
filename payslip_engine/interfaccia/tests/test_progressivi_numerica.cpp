// The check of the progressive figures: unposted payslips of the year added to the figures, the
// December base payslip refused while the card lags behind, the qualification change written on
// the payslip, and a payslip archive that cannot be opened.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/interfaccia/progressivi_numerica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;
using testing::dec;

constexpr int DIPENDENTE = 12;

std::string qualifica(int codice, const char* percentuale) {
    std::string r(tq::tracciato.lunghezza, '\0');
    pds::recordVuoto(tq::tracciato, r.data());
    pds::setLettera(r.data(), tq::TQ_TIPO, '2');
    pds::setIntero(r.data(), tq::TQ_CODICE, codice);
    pds::setDec(r.data(), tq::TQ_PERCENTUALE_RIDUZIONE, dec(percentuale));
    return r;
}

class ProgressiviNumerica : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        prova::scriviDefinizioni({});
        for (const std::string& q :
             {qualifica(12, "100"), qualifica(15, "80"), qualifica(16, "100")})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_QUALIFICA, 15);
        pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_CONTRATTO, "01");
        pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_LIVELLO, "A");
        std::string contratto(pds::tabco::tracciato.lunghezza, '\0');
        pds::recordVuoto(pds::tabco::tracciato, contratto.data());
        pds::setTesto(contratto.data(), pds::tabco::TC_TIPO, "1");
        pds::setTesto(contratto.data(), pds::tabco::TC_CONTRATTO, "01");
        pds::setTesto(contratto.data(), pds::tabco::TC_LIVELLO, "A");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
    }
    // A stored payslip of the year with its other-data record.
    void busta(int mese, char genere, int numero, int qualificaBusta, char registrata,
               const char* imponibile) {
        std::string r(bu::tracciato.lunghezza, '\0');
        pds::recordVuoto(bu::tracciato, r.data());
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        pds::setIntero(r.data(), bu::BU_NUMERO, numero);
        pds::setIntero(r.data(), bu::BU_QUALIFICA, qualificaBusta);
        pds::setLettera(r.data(), bu::BU_AGGIORNA_SCHEDA, registrata);
        pds::setDec(r.data(), bu::BU_QUOTA_DECONTRIBUIBILE, dec(imponibile));
        ASSERT_EQ(testing::aggiungiRecord("buste", r), 0);
        std::string d(pds::abuste::tracciato.lunghezza, '\0');
        std::memcpy(d.data(), r.data(), pds::abuste::tracciato.lunghezza);
        pds::setLettera(d.data(), pds::abuste::AB_TIPO, 'D');
        ASSERT_EQ(testing::aggiungiRecord("abuste", d), 0);
    }
    std::string figura(int i) {
        return core::Dec::carica(ctx_->progressivi.imponibiliAnno[i], 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ProgressiviNumerica, BusteNonRegistrateEntranoNeiProgressivi) {
    busta(1, 'B', 0, 15, 'S', "900");   // posted: adds nothing
    busta(2, 'B', 0, 15, 'N', "1000");  // not posted yet
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    EXPECT_EQ(fnControlloProgressiviNumerica(ctx_.get(), 2024), 0);
    EXPECT_EQ(figura(0), "1000.00");
    EXPECT_EQ(ctx_->progressivi.mesiElaborati, 1);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_CAMBIO_QUALIFICA), 0);
}

TEST_F(ProgressiviNumerica, DicembreConNovembreNonRegistratoRifiutato) {
    busta(11, 'B', 0, 15, 'N', "1000");
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "conguaglio di fine anno");
    EXPECT_EQ(fnControlloProgressiviNumerica(ctx_.get(), 2024), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ProgressiviNumerica, CambioDiQualificaConOSenzaCambioDiPercentuale) {
    struct Caso {
        int attuale;
        int precedente;
        int cambio;
    };
    // 15 is paid at 80 %, 12 and 16 at 100 %: the percentage before the change is the old one.
    for (const Caso& c : {Caso{15, 12, 1}, Caso{16, 12, 2}, Caso{16, 16, 0}}) {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        busta(2, 'B', 0, c.precedente, 'S', "0");
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_QUALIFICA, c.attuale);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
        pds::setDec(ctx_.busta(), bu::BU_PERCENTUALE_QUALIFICA_PRECEDENTE, core::Dec());
        EXPECT_EQ(fnControlloProgressiviNumerica(ctx_.get(), 2024), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_CAMBIO_QUALIFICA), c.cambio) << c.attuale;
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_PERCENTUALE_QUALIFICA_PRECEDENTE),
                  c.cambio == 0 ? "0.00" : "100.00");
    }
}

TEST_F(ProgressiviNumerica, ArchivioBusteMancante) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(fnControlloProgressiviNumerica(ctx_.get(), 2024), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(fnFlagUltimaBustaBase(ctx_.get()), 1);
}

// FERRARI GIULIA's 730 of 2024 gives her a refund of 300.00 of IRPEF and 25.00 of regional
// surcharge, paid by her July payslip. August computed before July is posted to the card finds
// the credits still on her data: what July refunded comes off, so August refunds only what is
// left (never below zero), as it would once July is posted.
TEST_F(ProgressiviNumerica, RimborsiDelMesePrecedenteNonRegistrato) {
    struct Caso {
        const char* nome;
        const char* irpef;    // July's IRPVER refund
        const char* regione;  // July's ADDREG refund
        const char* restoIrpef;
        const char* restoRegione;
    } casi[] = {
        {"rimborsati per intero", "300.00", "25.00", "0.00", "0.00"},
        {"rimborso in parte", "120.00", "40.00", "180.00", "0.00"},
        {"nessun rimborso a luglio", "0", "0", "300.00", "25.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        prova::scriviDefinizioni(
            {prova::definizione(851, "IRPVER", '+'), prova::definizione(861, "ADDREG", '+')});
        busta(7, 'B', 0, 15, 'N', "0");
        namespace cb = pds::cbuste;
        pds::Record voci(cb::tracciato);
        voci.setTesto(cb::CB_TIPO, "C");
        voci.setIntero(cb::CB_ANNO, 2024);
        voci.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        voci.setIntero(cb::CB_MESE, 7);
        voci.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(voci.dati(), cb::CB_CODICE, 851, 0);
        pds::setDec(voci.dati(), cb::CB_IMPORTO, dec(c.irpef), 0);
        pds::setIntero(voci.dati(), cb::CB_CODICE, 861, 1);
        pds::setDec(voci.dati(), cb::CB_IMPORTO, dec(c.regione), 1);
        ASSERT_EQ(testing::aggiungiRecord("cbuste", voci.immagine()), 0);
        // The credits the header load read from her other data.
        dec("300.00").salva(ctx_->assistenza730.crediti[0], 7);
        dec("25.00").salva(ctx_->assistenza730.crediti[2], 7);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 8);
        EXPECT_EQ(fnControlloProgressiviNumerica(ctx_.get(), 2024), 0);
        EXPECT_EQ(core::Dec::carica(ctx_->assistenza730.crediti[0], 7).testo(2), c.restoIrpef);
        EXPECT_EQ(core::Dec::carica(ctx_->assistenza730.crediti[2], 7).testo(2), c.restoRegione);
    }
}

}  // namespace
}  // namespace kal::payslip
