// The 13th and 14th month shares the INPS indemnity covers, from the month's sickness and
// maternity statements of a commerce clerk (2,150.00 a month, so 2 x 2,150.00 / 360 = 11.94444 a
// day of the two additional months), worked by hand.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/ratei_prospetto_maternita.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
using testing::dec;

class RateiProspettoMaternita : public ::testing::Test {
  protected:
    RateiProspettoMaternita() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_NUMERO, 0);
        pds::setLettera(b, bu::BU_MALATTIA, 'S');
        char* m = ctx->anagraficaDipendente;
        pds::setLettera(m, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(m, di::DIP_QUATTORDICESIMA, 'S');
        valoriModulo().flagValuta = 1;  // a company in euro
    }
    ~RateiProspettoMaternita() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // A statement of March: INPS at 50 % on 2 indemnified days, the employer's integration of
    // 35.83, the indemnity grossed up to 1,200.00 at a grossing-up percentage of 100.
    std::string prospetto(int numero, char genere = 'M') {
        std::string p(2048, '\0');
        pds::setLettera(p, pm::PM_TIPO, 'B');
        pds::setIntero(p, pm::PM_ANNO, 2024);
        pds::setIntero(p, pm::PM_DIPENDENTE, 12);
        pds::setIntero(p, pm::PM_MESE, 3);
        pds::setLettera(p, pm::PM_GENERE, genere);
        pds::setIntero(p, pm::PM_NUMERO, numero);
        pds::setDec(p, pm::PM_RATEO_MENSILITA, dec("11.94444"));
        pds::setDec(p, pm::PM_PERCENTUALE_INPS_PERIODO, dec("50"), 0);
        pds::setIntero(p, pm::PM_GIORNI_INDENNIZZABILI, 2, 0);
        pds::setDec(p, pm::PM_INTEGRAZIONE_EDILI, dec("35.83"));
        pds::setDec(p, pm::PM_PERCENTUALE_LORDIZZAZIONE, dec("100"));
        pds::setDec(p, pm::PM_INDENNITA_LORDIZZATA, dec("1200"));
        return p;
    }
    std::string calcola(const std::string& p) {
        isam::rilasciaArchivio("/usr/pag/0001/buste");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p), 0);
        char* a = ctx->altriDatiBusta;
        pds::setDec(a, ab::AB_DETRAZIONE_RATEI, dec("1"), 0);
        pds::setDec(a, ab::AB_DETRAZIONE_RATEI, dec("0"), 1);
        sbRateiDetrazioneProspettoMaternita(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                            ctx.busta(), a);
        return pds::dec(a, ab::AB_DETRAZIONE_RATEI, 0).testo(2) + " " +
               pds::dec(a, ab::AB_DETRAZIONE_RATEI, 1).testo(2);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(RateiProspettoMaternita, QuoteCoperteDallIndennita) {
    // Both months due: each base is 5.97222, each accrual 5.97222 x 50 % x 2 = 5.97222; together
    // X = 11.94444: (1,194.444 - (1,194.444 + 35.83 - 1,200.00)) / 100 = 11.6417, half to each
    // month (5.82), added to the 1.00 already there for the 13th.
    EXPECT_EQ(calcola(prospetto(1)), "6.82 5.82");

    struct Caso {
        const char* nome;
        std::function<void(std::string&, char*)> prepara;
        const char* atteso;
    };
    const Caso casi[] = {
        {"solo tredicesima: la quota intera",
         [](std::string&, char* m) { pds::setLettera(m, di::DIP_QUATTORDICESIMA, 'N'); },
         "12.64 0.00"},
        // 50 % as two fifths is 20 %: 11.94444 x 20 % x 2 = 4.77778; the grossed-up indemnity
        // exceeds it, so what is left to deduct is the accrual itself.
        {"due quinti",
         [](std::string& p, char* m) {
             pds::setLettera(m, di::DIP_QUATTORDICESIMA, 'N');
             pds::setLettera(p, pm::PM_DUE_QUINTI, 'S');
         },
         "5.78 0.00"},
        // A maternity period without a percentage at 80 % of the base times the 5 days.
        {"maternita' all'80 %",
         [](std::string& p, char* m) {
             pds::setLettera(m, di::DIP_QUATTORDICESIMA, 'N');
             pds::setLettera(m, di::DIP_LAVORATORE_DOMESTICO, 'S');
             pds::setLettera(p, pm::PM_GENERE, 'N');
             pds::setDec(p, pm::PM_PERCENTUALE_INPS_PERIODO, dec("0"), 0);
             pds::setDec(p, pm::PM_IMPORTO_PROSPETTO, dec("5"));
         },
         "12.64 0.00"},
        {"malattia senza percentuale: nulla",
         [](std::string& p, char* m) {
             pds::setLettera(m, di::DIP_LAVORATORE_DOMESTICO, 'S');
             pds::setDec(p, pm::PM_PERCENTUALE_INPS_PERIODO, dec("0"), 0);
         },
         "1.00 0.00"},
        {"prospetto escluso dall'importo a 574",
         [](std::string& p, char*) { pds::setDec(p, pm::PM_IMPORTO_INTEGRAZIONE, dec("10")); },
         "1.00 0.00"},
        {"dipendente escluso",
         [](std::string&, char* m) { pds::setLettera(m, di::DIP_MENSILITA_IMPORTO, 'S'); },
         "1.00 0.00"},
        {"busta edile",
         [this](std::string&, char*) { pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, 3); },
         "1.00 0.00"},
    };
    for (const Caso& c : casi) {
        char* m = ctx->anagraficaDipendente;
        for (const pds::Campo* f : {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA})
            pds::setLettera(m, *f, 'S');
        for (const pds::Campo* f : {&di::DIP_LAVORATORE_DOMESTICO, &di::DIP_MENSILITA_IMPORTO})
            pds::setLettera(m, *f, ' ');
        pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, 0);
        std::string p = prospetto(1);
        c.prepara(p, m);
        EXPECT_EQ(calcola(p), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::payslip
