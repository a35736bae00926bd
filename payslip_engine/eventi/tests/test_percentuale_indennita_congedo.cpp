// The indemnity percentage of the leave items of a father on his 2024 payslip, from his INPS
// indemnity table: parental leave at 30 %, the first month at 80 %, compulsory paternity leave
// at 100 %.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/eventi/percentuale_indennita_congedo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace di = pds::dip;
namespace tc = pds::tabco;
using core::Dec;
using testing::dec;

constexpr int TABELLA = 7;
constexpr int CONGEDO_30 = 601;  // parental leave, 6 to 12 years (L322)
constexpr int CONGEDO_80 = 602;  // the month at 80 % (L328)
constexpr int PATERNITA = 603;   // compulsory paternity leave (L327)
constexpr int VIOLENZA = 604;    // leave of a victim of gender violence

class PercentualeIndennitaCongedo : public ::testing::Test {
  protected:
    PercentualeIndennitaCongedo() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        const auto voce = [](int codice, const char* p, const char* dm10) {
            pds::Record d = prova::definizione(codice, p, '+', 'G');
            pds::setTesto(d.dati(), pds::causa::CA_CODICE_DM10, dm10);
            return d;
        };
        prova::scriviDefinizioni(
            {voce(CONGEDO_30, "CONOR2", "L322"), voce(CONGEDO_80, "CONOR2", "L328"),
             voce(PATERNITA, "CONOR2", "L327"), voce(VIOLENZA, "CDVVGG", "    ")});
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string t(2048, ' ');
        pds::setLettera(t, tc::TC_TIPO, '3');
        pds::setIntero(t, tc::TC_CONTRATTO_NUMERO, TABELLA);
        pds::setLettera(t, tc::TC_LIVELLO, 'I');
        pds::setDec(t.data(), tc::TC_PERCENTUALE_INDENNITA_CONGEDO, dec("30"));
        pds::setDec(t.data(), tc::TC_PERCENTUALE_INDENNITA_PATERNITA, dec("100"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA, TABELLA);
    }
    ~PercentualeIndennitaCongedo() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(PercentualeIndennitaCongedo, PercentualeDallaTabella) {
    struct Caso {
        int causale;
        const char* personalizzazione;
        const char* evento;
        int esito;
        const char* percentuale;  // from 12.00 before the call
    };
    const Caso casi[] = {
        {CONGEDO_30, "CONOR2", "L322", 0, "30"},
        {CONGEDO_80, "CONOR2", "L328", 0, "80"},
        // The paternity percentage of the table replaces the ordinary one.
        {PATERNITA, "CONOR2", "L327", 0, "100"},
        // The violence-victim leave keeps its own percentage.
        {VIOLENZA, "CDVVGG", "    ", 0, "12"},
        // A leave without a wage-supplement event needs its days recounted from the attendance:
        // refused, nothing changed.
        {CONGEDO_80, "CONOR2", "L072", -1, "12"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.causale);
        SCOPED_TRACE(c.evento);
        char giorni[7], percentuale[7];
        dec("10").salva(giorni, 7);
        dec("12").salva(percentuale, 7);
        EXPECT_EQ(fnImpostaPercentualeIndennitaCongedo(ctx.get(), ctx->anagraficaDipendente, giorni,
                                                       percentuale, c.personalizzazione, c.evento,
                                                       c.causale),
                  c.esito);
        EXPECT_EQ(Dec::carica(percentuale, 7).testo(), dec(c.percentuale).testo());
        EXPECT_EQ(Dec::carica(giorni, 7).testo(), dec("10").testo());
    }
}

TEST_F(PercentualeIndennitaCongedo, SenzaTabellaUsabile) {
    char giorni[7], percentuale[7];
    dec("12").salva(percentuale, 7);
    // A table code without its record; then no code and no host to choose one.
    for (const int codice : {8, 0}) {
        SCOPED_TRACE(codice);
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA, codice);
        EXPECT_EQ(fnImpostaPercentualeIndennitaCongedo(ctx.get(), ctx->anagraficaDipendente, giorni,
                                                       percentuale, "CONOR2", "L322", CONGEDO_30),
                  -1);
        EXPECT_EQ(Dec::carica(percentuale, 7).testo(), dec("12").testo());
        EXPECT_EQ(pds::intero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA), codice);
    }
}

}  // namespace
}  // namespace kal::payslip
