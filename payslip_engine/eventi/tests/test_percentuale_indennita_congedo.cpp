// The indemnity percentage of the leave items of a father on his 2024 payslip, from his INPS
// indemnity table: parental leave at 30 %, the first month at 80 %, compulsory paternity leave
// at 100 %; the leave without a wage-supplement event at half, on its days from the attendance.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/percentuale_indennita_congedo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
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

// A parental leave without a wage-supplement event (event code L072) from Monday 11 to Wednesday
// 20 March 2024, entered on the March summary as periodic event 31, which moves the 80 % item: the
// item goes at 50.00 % and its days are counted again from the summary. A clerk, indemnified by
// the month, has the 10 calendar days; a worker paid by the day the days of his calendar less
// Sunday 17: 11-16 and 18-20, 9 days. A second row of the item in days, entered for 12, keeps 10
// and 9; at 80.00 a day the worker's leave is 9 x 80.00 x 50 % = 360.00.
TEST_F(PercentualeIndennitaCongedo, SenzaEventoCigGiorniDalRiepilogo) {
    namespace bu = pds::buste;
    namespace rcb = pds::riga_causale_busta;
    namespace rp = pds::ripres;
    constexpr int EVENTO = 31;
    testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    testing::aggiungiEvento(EVENTO, "CON", 'A', CONGEDO_80);
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_MESE, 3);
    pds::setIntero(b, bu::BU_DIPENDENTE, 12);
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_NUMERO, 12);
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    ctx->gestionePresenze = 0;
    {
        // Before the month has its summary the 10 days entered stand, at 50.00 %.
        char giorni[7], percentuale[7];
        dec("10").salva(giorni, 7);
        EXPECT_EQ(fnImpostaPercentualeIndennitaCongedo(ctx.get(), ctx->anagraficaDipendente, giorni,
                                                       percentuale, "CONOR2", "L072", CONGEDO_80),
                  0);
        EXPECT_EQ(Dec::carica(percentuale, 7).testo(), dec("50").testo());
        EXPECT_EQ(Dec::carica(giorni, 7).testo(), dec("10").testo());
    }
    std::string r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(r, rp::RP_TIPO, 'R');
    pds::setIntero(r, rp::RP_ANNO, 2024);
    pds::setIntero(r, rp::RP_MESE, 3);
    pds::setIntero(r, rp::RP_DIPENDENTE, 12);
    pds::setIntero(r, rp::RP_EVP_INIZIO, 11, 0);
    pds::setData(r, rp::RP_EVP_FINE, core::numeroGiorno(2024, 3, 20), 0);
    pds::setIntero(r, rp::RP_EVP_CODICE, EVENTO, 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", r), 0);
    const struct {
        const char* qualifica;
        const char* giorni;
    } casi[] = {{"I1", "10"}, {"O1", "9"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.qualifica);
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, c.qualifica, 2);
        char* seconda = ctx->righeCausali[1];
        scriviParola(ctx->righeCausali[0], rcb::RCB_CODICE, CONGEDO_80);
        scriviParola(seconda, rcb::RCB_CODICE, CONGEDO_80);
        pds::setLettera(seconda, rcb::RCB_UNITA, 'G');
        pds::setDec(seconda, rcb::RCB_ORE, dec("12"));
        char* giorni = pds::posto(ctx->righeCausali[0], rcb::RCB_ORE);
        char percentuale[7];
        dec("10").salva(giorni, 7);
        dec("12").salva(percentuale, 7);
        EXPECT_EQ(fnImpostaPercentualeIndennitaCongedo(ctx.get(), ctx->anagraficaDipendente, giorni,
                                                       percentuale, "CONOR2", "L072", CONGEDO_80),
                  0);
        EXPECT_EQ(Dec::carica(percentuale, 7).testo(), dec("50").testo());
        EXPECT_EQ(Dec::carica(giorni, 7).testo(), dec(c.giorni).testo());
        EXPECT_EQ(pds::dec(seconda, rcb::RCB_ORE).testo(), dec(c.giorni).testo());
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
