// A sickness of employee 12 begun on Tuesday 27 February 2024 and going on in March: the three
// waiting days its February payslip paid (MCAREN 27-29 February, 3 days at 60.00 a day, 50 %)
// are carried into the March payslip's STRCAR item when the continuation moves the event into
// another band of the indemnity record's waiting-day scale (up to 2 days, up to 3, up to 3).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/str_evento_continuato.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/str_evento_continuato.hpp"
#include "payslip_engine/fondi/str_evento_continuato.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace rcb = pds::riga_causale_busta;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
using testing::dec;
using testing::giorno;

constexpr int DIPENDENTE = 12;
constexpr int TABELLA = 7;
constexpr int MALATTIA = 2;
constexpr int MCAREN = 50, STRCAR = 61, STRIND = 62, STRINT = 63;
constexpr int MALATT = 40, INMLRP = 41, ITMLDT = 42;
constexpr int QUALIFICA = 2;

class StrEventoContinuato : public ::testing::Test {
  protected:
    StrEventoContinuato() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(MCAREN, "MCAREN", '+', 'G'),
                                  prova::definizione(STRCAR, "STRCAR", '-', 'G'),
                                  prova::definizione(STRIND, "STRIND", '-', 'G'),
                                  prova::definizione(STRINT, "STRINT", '-', 'G'),
                                  prova::definizione(MALATT, "MALATT", '+', 'G'),
                                  prova::definizione(INMLRP, "INMLRP", '+', 'G'),
                                  prova::definizione(ITMLDT, "ITMLDT", '+', 'G')});
        for (const char* a : {"buste", "cbuste", "ripres", "dip", "abuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::recordVuoto(pds::dip::tracciato, ctx->anagraficaDipendente);
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_TABELLA_INDENNITA, TABELLA);
        pds::setLettera(ctx.busta(), bu::BU_TIPO, 'B');
        pds::setIntero(ctx.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
        bustaFebbraio("50");
        // March's summary: the sickness goes on from the 1st to the 10th.
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, 3);
        pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
        pds::setIntero(s, rp::RP_EVP_INIZIO, 1, 0);
        pds::setData(s, rp::RP_EVP_FINE, giorno(2024, 3, 10), 0);
        pds::setIntero(s, rp::RP_EVP_CODICE, MALATTIA, 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        // February's summary, handed to the check.
        febbraio.assign(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(febbraio.data(), rp::RP_TIPO, 'R');
        pds::setIntero(febbraio.data(), rp::RP_ANNO, 2024);
        pds::setIntero(febbraio.data(), rp::RP_MESE, 2);
    }
    ~StrEventoContinuato() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // The indemnity record with its band rules.
    // With `fasceGiorni` 'S' the day bands of the carry-over: up to 7 days, 8 to 20, above 20.
    // With `primoGiorno` 'S' the agreement leaves the first waiting day of a sickness unpaid.
    void indennita(char cambioFascia, char conteggio, int soglia, char fasceGiorni = ' ',
                   char primoGiorno = ' ') {
        std::string c(2048, ' ');
        pds::setLettera(c, tc::TC_TIPO, '3');
        pds::setIntero(c, tc::TC_CONTRATTO_NUMERO, TABELLA);
        pds::setLettera(c, tc::TC_LIVELLO, 'I');
        const int giorni[] = {2, 3, 3};
        const char* percentuali[] = {"50", "100", "100"};
        for (int i = 0; i < 3; ++i) {
            pds::setIntero(c, tc::TC_CARENZA_LIMITE_GIORNI, giorni[i], i);
            pds::setDec(c, tc::TC_CARENZA_PERCENTUALE_GIORNI, dec(percentuali[i]), i);
        }
        pds::setLettera(c, tc::TC_STR_CAMBIO_FASCIA, cambioFascia);
        pds::setLettera(c, tc::TC_CARENZA_CONTEGGIO, conteggio);
        pds::setIntero(c, tc::TC_STR_SOGLIA_GIORNI, soglia);
        pds::setIntero(c, tc::TC_SEZIONE_I_453, MALATT);
        pds::setLettera(c, tc::TC_STR_FASCIA_GIORNI, fasceGiorni);
        pds::setIntero(c, tc::TC_STR_LIMITE_PRIMA, 7);
        pds::setIntero(c, tc::TC_STR_SECONDA_DA, 8);
        pds::setIntero(c, tc::TC_STR_SECONDA_A, 20);
        pds::setIntero(c, tc::TC_STR_TERZA_OLTRE, 20);
        pds::setLettera(c, tc::TC_CARENZA_PRIMO_GIORNO_NON_PAGATO, primoGiorno);
        for (const pds::Campo* f : {&tc::TC_STR_INTEGRAZIONE_GIORNI, &tc::TC_STR_UNITA_PROPRIA_ORE,
                                    &tc::TC_STR_UNITA_PROPRIA_DIFFERENZA,
                                    &tc::TC_STR_INTEGRAZIONE_GIORNI_PT, &tc::TC_SEZIONE_I_DIVISORE})
            pds::setIntero(c, *f, 0);
        isam::rilasciaArchivio("/usr/pag/base/tabco");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    // February's base payslip with its waiting-day item.
    void bustaFebbraio(const char* percentuale) {
        for (const char* a : {"buste", "cbuste"}) {
            const std::string percorso = std::string("/usr/pag/0001/") + a;
            isam::rilasciaArchivio(percorso.c_str());
            testing::creaArchivio(a, percorso);
        }
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, 2);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), b.dati(), 'C');
        pds::setIntero(c.dati(), cb::CB_CODICE, MCAREN, 0);
        pds::setDec(c.dati(), cb::CB_QUANTITA, dec("3"), 0);
        pds::setDec(c.dati(), cb::CB_TARIFFA, dec("60"), 0);
        pds::setDec(c.dati(), cb::CB_PERCENTUALE, dec(percentuale), 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec("90"), 0);
        pds::setData(c.dati(), cb::CB_DATA_INIZIO, giorno(2024, 2, 27), 0);
        pds::setData(c.dati(), cb::CB_DATA_FINE, giorno(2024, 2, 29), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    // February's payslip of a sickness begun on Monday 26 February: its statement (period 26-29,
    // certificate to 8 March, 3 waiting days paid by the employer at 100 %, 1 INPS day) and the
    // items that paid it at a daily pay of 71.67 (in hours, 24 hours at 8.95875); the employee's
    // master and qualification. With `soloIntegrazione` the employer integrates the INPS
    // indemnity only: no paid waiting day and no sickness item.
    void malattiaFebbraio(bool inOre = false, bool soloIntegrazione = false) {
        for (const char* a : {"buste", "cbuste", "dip"}) {
            const std::string percorso = std::string("/usr/pag/0001/") + a;
            isam::rilasciaArchivio(percorso.c_str());
            testing::creaArchivio(a, percorso);
        }
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        std::string qu(2048, '\0');
        pds::setLettera(qu, pds::tabqu::TQ_TIPO, '2');
        pds::setIntero(qu, pds::tabqu::TQ_CODICE, QUALIFICA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qu), 0);
        pds::Record m(pds::dip::tracciato);
        m.setTesto(pds::dip::DIP_TIPO, "A");
        m.setIntero(pds::dip::DIP_NUMERO, DIPENDENTE);
        m.setIntero(pds::dip::DIP_ANNO, 2024);
        m.setIntero(pds::dip::DIP_TABELLA_INDENNITA, TABELLA);
        pds::setDec(m.dati(), pds::dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setLettera(m.dati(), pds::dip::DIP_CLASSE_ORARIO, '2');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", m.immagine()), 0);
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, 2);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, 0);
        b.setIntero(bu::BU_QUALIFICA, QUALIFICA);
        pds::setData(b.dati(), bu::BU_DATA, giorno(2024, 2, 29));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        namespace pm = pds::prospetto_malattia;
        std::string p(2048, '\0');
        pds::setLettera(p, pm::PM_TIPO, 'B');
        pds::setIntero(p, pm::PM_ANNO, 2024);
        pds::setIntero(p, pm::PM_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p, pm::PM_MESE, 2);
        pds::setLettera(p, pm::PM_GENERE, 'M');
        pds::setIntero(p, pm::PM_NUMERO, 0);
        std::memcpy(pds::posto(p.data(), pm::PM_BUSTA_COLLEGATA), b.dati() + 1,
                    pm::PM_BUSTA_COLLEGATA.lunghezza);
        pds::setData(p, pm::PM_INIZIO_EVENTO, giorno(2024, 2, 26));
        pds::setData(p, pm::PM_DATA_EVENTO_27, giorno(2024, 3, 8));
        pds::setData(p, pm::PM_INIZIO_PERIODO, giorno(2024, 2, 26));
        pds::setData(p, pm::PM_FINE_PERIODO, giorno(2024, 2, 29));
        pds::setLettera(p, pm::PM_TIPO_EVENTO, '1');
        pds::setLettera(p, pm::PM_INTEGRAZIONE, soloIntegrazione ? 'C' : 'S');
        pds::setIntero(p, pm::PM_GIORNI_INTEGRAZIONE, soloIntegrazione ? 0 : 3);
        pds::setDec(p, pm::PM_PERCENTUALE_INTEGRAZIONE, dec("100"));
        pds::setIntero(p, pm::PM_GIORNI_INPS, 1);
        pds::setDec(p, pm::PM_INDENNITA_INPS, dec("35.84"));
        pds::setDec(p, pm::PM_QUANTITA_INTEGRAZIONE, dec("1"), 0);
        pds::setDec(p, pm::PM_IMPORTO_INTEGRAZIONE, dec("35.83"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), b.dati(), 'C');
        const struct {
            int codice;
            const char *quantita, *tariffa, *percentuale;
        } voci[] = {{MALATT, inOre ? "24" : "3", inOre ? "8.95875" : "71.67", "100"},
                    {INMLRP, "1", "0", "0"},
                    {ITMLDT, "1", "0", "0"}};
        for (int i = soloIntegrazione ? 1 : 0, k = 0; i < 3; ++i, ++k) {
            pds::setIntero(c.dati(), cb::CB_CODICE, voci[i].codice, k);
            pds::setDec(c.dati(), cb::CB_QUANTITA, dec(voci[i].quantita), k);
            pds::setDec(c.dati(), cb::CB_TARIFFA, dec(voci[i].tariffa), k);
            pds::setDec(c.dati(), cb::CB_PERCENTUALE, dec(voci[i].percentuale), k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    // "personalisation unit value" of the used rows.
    std::vector<std::string> righe() {
        std::vector<std::string> v;
        for (int n = 0; n < 40 && codiceRiga(ctx.get(), n) >= 1; ++n) {
            const char* r = riga(ctx.get(), n);
            v.push_back(std::string(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)) + " " +
                        testing::importo(r, rcb::RCB_IMPORTO_UNITARIO));
        }
        return v;
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::vector<char> febbraio;
};

TEST_F(StrEventoContinuato, LaCarenzaPagataAFebbraioPassaInStrcar) {
    // Days before 29-27+1 = 3 (second band), in total 3 + 10 = 13 (above the third limit).
    struct Caso {
        const char* nome;
        char cambioFascia, conteggio;
        int soglia;
        const char* percentualePagata;
        int esito;
        std::vector<std::string> righe;
    };
    const Caso casi[] = {
        // 3 days x 60.00 at 50 % = 90.00.
        {"cambio di fascia", 'S', ' ', 0, "50", 1, {"STRCAR 90.00"}},
        {"nessuna regola", ' ', ' ', 0, "50", 0, {}},
        // The threshold of 5 days crossed (3 before, 13 in total): the new band pays 0 %.
        {"soglia superata", ' ', 'S', 5, "50", 1, {"STRCAR 90.00"}},
        // The same, the paid item already at the new band's percentage: nothing to carry.
        {"soglia a percentuale uguale", ' ', 'S', 5, "0", 0, {}},
        // A threshold the days before already reach is not crossed.
        {"soglia non superata", ' ', 'S', 3, "50", 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        indennita(c.cambioFascia, c.conteggio, c.soglia);
        bustaFebbraio(c.percentualePagata);
        EXPECT_EQ(fnCausaleStrcarDaCarenza(ctx.get(), giorno(2024, 2, 27), giorno(2024, 2, 29),
                                           2024, 2, febbraio.data(), MALATTIA, nullptr),
                  c.esito);
        EXPECT_EQ(righe(), c.righe);
    }
}

TEST_F(StrEventoContinuato, SenzaSeguitoNelMeseNonSiFaNulla) {
    indennita('S', ' ', 0);
    EXPECT_EQ(fnCausaleStrcarDaCarenza(ctx.get(), giorno(2024, 2, 27), giorno(2024, 2, 29), 2024, 2,
                                       febbraio.data(), 9, nullptr),
              0);
    EXPECT_TRUE(righe().empty());
}

TEST_F(StrEventoContinuato, LaMalattiaDaFebbraioPortaInMarzoQuantoPagato) {
    // The sickness of 26-29 February goes on from 1 to 10 March: 4 days before, 4 + 10 = 14 in
    // total. February paid 3 waiting days at 71.67 (215.01), the INPS indemnity of 29 February
    // (35.84) and the employer's top-up of that day (35.83).
    malattiaFebbraio();
    pds::setIntero(febbraio.data(), rp::RP_EVP_INIZIO, 26, 0);
    pds::setData(febbraio.data(), rp::RP_EVP_FINE, giorno(2024, 3, 10), 0);
    pds::setIntero(febbraio.data(), rp::RP_EVP_CODICE, MALATTIA, 0);
    const std::vector<std::string> pagato = {"STRCAR 215.01", "STRIND 35.84", "STRINT 35.83"};
    struct Caso {
        const char* nome;
        char fasceGiorni, conteggio;
        int esito;
        std::vector<std::string> righe;
        const char *giorniCarenza, *giorniIntegrazione;
    };
    const Caso casi[] = {
        // 4 days in the first day band (up to 7), 14 in the second (8 to 20).
        {"fascia di giorni", 'S', ' ', 1, pagato, "3.00", "1.00"},
        // The threshold of 7 days crossed: the new band (above the third limit) pays 0 %.
        {"soglia", ' ', 'S', 1, pagato, "3.00", "1.00"},
        {"nessuna regola", ' ', ' ', 0, {}, "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setDec(ctx->datiNuovoConguaglio, pds::abuste::AB_TOTALE_PRIMI_GIORNI, core::Dec{});
        pds::setDec(ctx->datiNuovoConguaglio, pds::abuste::AB_TOTALE_TERZI_GIORNI, core::Dec{});
        indennita(' ', c.conteggio, c.conteggio == 'S' ? 7 : 0, c.fasceGiorni);
        EXPECT_EQ(fnCausaliStrDaEventoContinuato(ctx.get(), giorno(2024, 2, 26),
                                                 giorno(2024, 3, 10), giorno(2024, 2, 29), 2024, 2,
                                                 febbraio.data(), 0, MALATTIA, nullptr),
                  c.esito);
        EXPECT_EQ(righe(), c.righe);
        EXPECT_EQ(testing::importo(ctx->datiNuovoConguaglio, pds::abuste::AB_TOTALE_PRIMI_GIORNI),
                  c.giorniCarenza);
        EXPECT_EQ(testing::importo(ctx->datiNuovoConguaglio, pds::abuste::AB_TOTALE_TERZI_GIORNI),
                  c.giorniIntegrazione);
    }
}

TEST_F(StrEventoContinuato, LeOreDiCarenzaVengonoDalFoglioPresenze) {
    // The same sickness paid in hours: the waiting days' hours come from February's attendance
    // sheet (Monday 26 to Thursday 29 booked as 8 hours of "MAL"), the three waiting days 26-28,
    // 24 hours x 8.95875 = 215.01 and 3.00 days. When the agreement leaves the first waiting day
    // unpaid, 27-28 only: 16 hours x 8.95875 = 143.34 and 2.00 days.
    isam::rilasciaArchivio("/usr/pag/base/causa");
    isam::rilasciaArchivio("/usr/pag/base/perca");
    prova::scriviDefinizioni({prova::definizione(STRCAR, "STRCAR", '-', 'G'),
                              prova::definizione(STRIND, "STRIND", '-', 'G'),
                              prova::definizione(STRINT, "STRINT", '-', 'G'),
                              prova::definizione(MALATT, "MALATT", '+', 'H'),
                              prova::definizione(INMLRP, "INMLRP", '+', 'G'),
                              prova::definizione(ITMLDT, "ITMLDT", '+', 'G')});
    malattiaFebbraio(true);
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (int g = 26; g <= 29; ++g) {
        std::string r = testing::giornoPresenze(2024, 2, g, DIPENDENTE);
        pds::setLettera(r, pds::pres::PR_FESTIVO, 'N');
        pds::setIntero(r, pds::pres::PR_EVENTO, MALATTIA, 0);
        pds::setDec(r, pds::pres::PR_ORE_EVENTO, dec("8"), 0);
        pds::setTesto(r, pds::pres::PR_MARCA_EVENTO, "MAL", 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    pds::setIntero(febbraio.data(), rp::RP_EVP_INIZIO, 26, 0);
    pds::setData(febbraio.data(), rp::RP_EVP_FINE, giorno(2024, 3, 10), 0);
    pds::setIntero(febbraio.data(), rp::RP_EVP_CODICE, MALATTIA, 0);
    const struct {
        char primoGiorno;
        const char *carenza, *giorniCarenza;
    } casi[] = {{' ', "STRCAR 215.01", "3.00"}, {'S', "STRCAR 143.34", "2.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.primoGiorno);
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        indennita(' ', ' ', 0, 'S', c.primoGiorno);
        EXPECT_EQ(fnCausaliStrDaEventoContinuato(ctx.get(), giorno(2024, 2, 26),
                                                 giorno(2024, 3, 10), giorno(2024, 2, 29), 2024, 2,
                                                 febbraio.data(), 0, MALATTIA, nullptr),
                  1);
        EXPECT_EQ(righe(), (std::vector<std::string>{c.carenza, "STRIND 35.84", "STRINT 35.83"}));
        EXPECT_EQ(testing::importo(ctx->datiNuovoConguaglio, pds::abuste::AB_TOTALE_PRIMI_GIORNI),
                  c.giorniCarenza);
    }
}

TEST(FasciaImportoContratto, IGiorniScelgonoLaFascia) {
    std::string c(2048, ' ');
    const int limiti[] = {3, 180, 365};
    const char* percentuali[] = {"100", "50", "66.66"};
    for (int i = 0; i < 3; ++i) {
        pds::setIntero(c, tc::TC_CARENZA_LIMITE_GIORNI, limiti[i], i);
        pds::setDec(c, tc::TC_CARENZA_PERCENTUALE_GIORNI, dec(percentuali[i]), i);
    }
    const struct {
        int giorni, fascia;
        const char* percentuale;
    } casi[] = {{1, 1, "100.00"},  {3, 1, "100.00"},  {4, 2, "50.00"},
                {180, 2, "50.00"}, {365, 3, "66.66"}, {366, 0, "0.00"}};
    for (const auto& k : casi) {
        core::Dec p;
        EXPECT_EQ(fnFasciaImportoContratto(k.giorni, &p, c.data()), k.fascia) << k.giorni;
        EXPECT_EQ(p.testo(2), k.percentuale) << k.giorni;
    }
}

TEST(ValoreQuantitaCausale, LaTariffaOLImportoPerUnita) {
    std::string c(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    // Item 0: 60.00 a day at 50 %; item 1: 60.00 a day; item 2: 120.00 for 3 days.
    pds::setDec(c, cb::CB_TARIFFA, dec("60"), 0);
    pds::setDec(c, cb::CB_PERCENTUALE, dec("50"), 0);
    pds::setDec(c, cb::CB_TARIFFA, dec("60"), 1);
    pds::setDec(c, cb::CB_QUANTITA, dec("3"), 2);
    pds::setDec(c, cb::CB_IMPORTO, dec("120"), 2);
    const struct {
        int indice;
        const char* quantita;
        const char* valore;
    } casi[] = {{0, "2", "60.00"}, {1, "2", "120.00"}, {2, "2", "80.00"}, {2, "0", "0.00"}};
    for (const auto& k : casi) {
        core::Dec v = dec("1");
        sbValoreQuantitaCausale(dec(k.quantita), c.data(), k.indice, &v);
        EXPECT_EQ(v.testo(2), k.valore) << k.indice;
    }
}

TEST_F(StrEventoContinuato, LaSolaIntegrazioneContaLaCarenzaDalCalendario) {
    // The employer only tops up the INPS indemnity: no waiting day was paid in February, so the
    // waiting days are the working days of the calendar from the event's first day, Monday 26
    // February, to two days later: 26, 27 and 28 February, 3.00 days. The INPS indemnity of 29
    // February (35.84) and the top-up (35.83) are carried as before.
    malattiaFebbraio(false, true);
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    testing::creaArchivio("orari", "/usr/pag/base/orari");
    char r[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
    pds::setIntero(r, pds::calenda::CA_CODICE, 5);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_CODICE_ORARIO, 5);
    pds::setIntero(febbraio.data(), rp::RP_EVP_INIZIO, 26, 0);
    pds::setData(febbraio.data(), rp::RP_EVP_FINE, giorno(2024, 3, 10), 0);
    pds::setIntero(febbraio.data(), rp::RP_EVP_CODICE, MALATTIA, 0);
    indennita(' ', ' ', 0, 'S');
    EXPECT_EQ(fnCausaliStrDaEventoContinuato(ctx.get(), giorno(2024, 2, 26), giorno(2024, 3, 10),
                                             giorno(2024, 2, 29), 2024, 2, febbraio.data(), 0,
                                             MALATTIA, nullptr),
              1);
    EXPECT_EQ(righe(), (std::vector<std::string>{"STRIND 35.84", "STRINT 35.83"}));
    EXPECT_EQ(testing::importo(ctx->datiNuovoConguaglio, pds::abuste::AB_TOTALE_PRIMI_GIORNI),
              "3.00");

    // Without a calendar for the employee the count cannot be made: the payslip stops, told.
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_CODICE_ORARIO, 9);
    ctx->codiceCalendario = -1;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Cod.Calendario <9> Anno <2024>");
    EXPECT_EQ(fnCausaliStrDaEventoContinuato(ctx.get(), giorno(2024, 2, 26), giorno(2024, 3, 10),
                                             giorno(2024, 2, 29), 2024, 2, febbraio.data(), 0,
                                             MALATTIA, nullptr),
              -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
