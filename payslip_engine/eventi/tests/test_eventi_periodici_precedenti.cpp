// A periodic event of March 2024 changed after employee 12's April sheet was prepared: the user
// is told how the change reaches April and, when asked and agreeing, April's sheet (thirty days)
// and its summary go so that the sheet is computed again; March's summary stays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/eventi/eventi_periodici_precedenti.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using base::GenereMessaggio;

using testing::contaRecord;
using testing::giorno;

// The summary of a month of employee 12 with one periodic event from the 25th (code 5) ending on
// `fine` (0: no event).
std::string riepilogo(int mese, int32_t fine) {
    std::string r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(r, rp::RP_TIPO, 'R');
    pds::setIntero(r, rp::RP_ANNO, 2024);
    pds::setIntero(r, rp::RP_MESE, mese);
    pds::setIntero(r, rp::RP_DIPENDENTE, 12);
    if (fine != 0) {
        pds::setIntero(r, rp::RP_EVP_INIZIO, 25);
        pds::setData(r, rp::RP_EVP_FINE, fine);
        pds::setIntero(r, rp::RP_EVP_CODICE, 5);
    }
    return r;
}

class EventiPeriodiciPrecedenti : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        for (int g = 1; g <= 30; ++g) {
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 4);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, 12);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", riepilogo(4, 0)), 0);
        ctx_->meseRiferimento = 4;
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, giorno(2024, 4, 1));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, giorno(2024, 4, 30));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void memorizzaMarzo(int32_t fine) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", riepilogo(3, fine)), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(EventiPeriodiciPrecedenti, ComeIlCambiamentoArrivaAlMeseDellaBusta) {
    struct Caso {
        int32_t prima, ora;
        const char* formulazione;  // empty: nothing reaches April, nothing is shown
    } casi[] = {
        {giorno(2024, 4, 10), giorno(2024, 4, 10), ""},
        {giorno(2024, 4, 10), giorno(2024, 4, 20),
         "modificato un evento periodico nel mese di Marzo     che "
         "continua nel mese di Aprile   \n"},
        {giorno(2024, 4, 10), giorno(2024, 3, 28),
         "modificato un evento periodico nel mese di Marzo     che "
         "continuava nel mese di Aprile   \n"},
        {giorno(2024, 4, 10), 0,
         "eliminato un evento periodico nel mese di Marzo     che continuava"},
        {0, giorno(2024, 4, 15), "inserito un evento periodico nel mese di Marzo     che continua"},
        {giorno(2024, 3, 27), giorno(2024, 3, 29), ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.formulazione);
        {
            isam::ArchivioAperto ripres("ripres", 'u', 'm');
            std::string r = riepilogo(3, 0);
            ripres.cancella(r);
        }
        memorizzaMarzo(c.ora);
        testing::PromptScriptato prompt;
        if (*c.formulazione != '\0')
            prompt.atteso(GenereMessaggio::Avviso, std::string("E' stato ") + c.formulazione);
        EXPECT_EQ(fnConfrontaEventiPeriodiciPrecedenti(ctx_.get(), riepilogo(3, c.prima).data(), 0),
                  0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // Told, never cleared.
    EXPECT_EQ(contaRecord("pres"), 30);
    EXPECT_EQ(contaRecord("ripres"), 2);
}

TEST_F(EventiPeriodiciPrecedenti, ConLaDomandaIlFoglioDelMeseVieneRifatto) {
    memorizzaMarzo(giorno(2024, 4, 20));
    const std::string prima = riepilogo(3, giorno(2024, 4, 10));
    const char* domanda = "Si vuole riportare l'evento nel foglio presenze del mese di Aprile   ?";
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 1);
        EXPECT_EQ(fnConfrontaEventiPeriodiciPrecedenti(ctx_.get(), prima.data(), 1), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(contaRecord("pres"), 30);
    EXPECT_EQ(contaRecord("ripres"), 2);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, domanda, 0);
        EXPECT_EQ(fnConfrontaEventiPeriodiciPrecedenti(ctx_.get(), prima.data(), 1), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(contaRecord("pres"), 0);
    EXPECT_EQ(contaRecord("ripres"), 1);
}

// Without a stored summary of the month there is nothing to compare with: told, -1, and the
// operation for callers without a host record answers the same.
TEST_F(EventiPeriodiciPrecedenti, SenzaRiepilogoMemorizzato) {
    const std::string prima = riepilogo(3, giorno(2024, 4, 10));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: ripres");
        EXPECT_EQ(fnConfrontaEventiPeriodiciPrecedenti(ctx_.get(), prima.data(), 1), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
    std::vector<char> altri(DIMENSIONE_RECORD, '\0'), rbuste(DIMENSIONE_RECORD, '\0');
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: ripres");
    const int esito = fnResetPresenzePerEventoPeriodicoPrecW32(prima.data(), 1, ctx_.busta(),
                                                               altri.data(), rbuste.data(), 1, 1);
    EXPECT_EQ(esito, -1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(contaRecord("pres"), 30);
}

}  // namespace
}  // namespace kal::payslip
