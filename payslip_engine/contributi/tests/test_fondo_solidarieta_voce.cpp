// The solidarity fund's settlement item 10452 in the pay-item computation: the settled totals and
// the item's rows of an earlier calculation go; only a payslip of the fund's item period settles
// the months, and the settlement payslip of codes 10018 and 10019 is left to the
// contribution step.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_confs.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_voce.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace dt = pds::ditte;
namespace fs = pds::fonsol;
using base::GenereMessaggio;
using testing::dec;

constexpr int VOCE_10452 = 10452;

class VoceFondoSolidarieta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(VOCE_10452, "      ", '-', 'M')});
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The company's fund `codice` with its item period and its settlement period.
    void fondo(int codice, int meseVoce, int meseRegolarizzazione) {
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsol").c_str());
        testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        pds::setIntero(ctx_->recordDitta, dt::DT_FONDO_SOLIDARIETA, codice);
        if (codice == 0) return;
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, codice);
        f.setIntero(fs::FS_ANNO_VOCE, 2024);
        f.setIntero(fs::FS_MESE_VOCE, meseVoce);
        f.setIntero(fs::FS_ANNO_REGOLARIZZAZIONE, 2024);
        f.setIntero(fs::FS_MESE_REGOLARIZZAZIONE, meseRegolarizzazione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

// A March 2024 payslip with a 10452 row of an earlier calculation and settled totals.
TEST_F(VoceFondoSolidarieta, RigheETotaliDellaVoce) {
    struct Caso {
        const char* nome;
        int codice, meseVoce, meseRegolarizzazione;
        int test;  // the fund test: 0 lets the item be computed
    } casi[] = {
        {"nessun fondo", 0, 0, 0, 0},
        {"fondo 10020 di febbraio", 10020, 2, 2, 0},
        // The payslip of the item period settles the fund's months: the fund lists none.
        {"fondo 10020 di marzo", 10020, 3, 3, 0},
        {"fondo 10018 nel mese di regolarizzazione", 10018, 3, 3, 1},
        {"fondo 10018, regolarizzazione in aprile", 10018, 3, 4, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fondo(c.codice, c.meseVoce, c.meseRegolarizzazione);
        prova::riga(ctx_.get(), 0, 'C', VOCE_10452, "      ");
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO, dec("48.60"));
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, dec("16.20"));
        ASSERT_EQ(
            fnIsMeseRegolarizzazioneFondo(ctx_->recordDitta, ctx_.busta(),
                                          pds::intero(ctx_->recordDitta, pds::ditte::DT_DITTA)),
            c.test);
        if (c.test != 0) continue;
        testing::PromptScriptato prompt;
        sbCausaleFondoSolidarieta10452(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
        EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO).zero());
        EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE).zero());
    }
}

// Only the payslip's 'C' detail records go; its 'A' records of the months' bases stay.
TEST_F(VoceFondoSolidarieta, CancellaSoloIDettagliDellaVoce) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioBusConfs(1, percorso), 0);
    testing::creaArchivio("busconfs", percorso);
    for (const char lettera : {'A', 'C', 'C'}) {
        std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
        sbChiaveBusConfs(ctx_.busta(), lettera, r.data());
        pds::setIntero(r.data(), pds::busconfs::BF_PROGRESSIVO,
                       fnScorriRecordBusConfs(percorso, ctx_.busta(), lettera));
        ASSERT_EQ(fnScriviRecordBusConfs(percorso, r.data()), 0);
    }
    sbCancellaDettaglioCausale10452(1, nullptr, ctx_.busta());
    EXPECT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'C'), 1);
    EXPECT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'A'), 2);
}

// A fund of code 10021 that settles January and February 2024 on the March payslip of its item
// period: January at 0.45 per cent of 2,150.00 (9.68, employee 3.23), February at 0.65 per cent
// (13.98, employee 4.66), an April payslip not flagged. The March payslip takes the totals
// (23.66, employee 7.89), item 10452 with the employee share and one detail record per month,
// declared "L029" and "L030" by the rate. A fund of code 10024 settles only for apprentices.
TEST_F(VoceFondoSolidarieta, RegolarizzazioneDeiMesi) {
    namespace bu = pds::buste;
    namespace bf = pds::busconfs;
    namespace rcb = pds::riga_causale_busta;
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    char percorso[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioBusConfs(1, percorso), 0);
    testing::creaArchivio("busconfs", percorso);
    struct Mese {
        int mese;
        const char *aliquota, *totale, *dipendente;
    };
    for (const Mese& m : {Mese{1, "0.45", "9.68", "3.23"}, Mese{2, "0.65", "13.98", "4.66"},
                          Mese{4, "0.45", "9.68", "3.23"}}) {
        std::vector<char> b(ctx_.busta(), ctx_.busta() + 2048);
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_MESE, m.mese);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2150"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), 2048)), 0);
        std::vector<char> nc(2048, '\0');
        pds::setDec(nc.data(), ab::AB_NC_ALIQUOTA, dec(m.aliquota));
        pds::setDec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA, dec(m.totale));
        pds::setDec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE, dec(m.dipendente));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(),
                                                                   labor::files::MODO_SCRIVI, 1),
                  0);
    }
    struct Caso {
        int codice;
        bool regola;
    };
    for (const Caso& c : {Caso{10021, true}, Caso{10024, false}}) {
        SCOPED_TRACE(c.codice);
        fondo(c.codice, 3, 3);
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsol").c_str());
        {
            isam::ArchivioAperto fonsol("/usr/pag/base/fonsol", 'u', 'm');
            ASSERT_TRUE(fonsol);
            pds::Record f(fs::tracciato);
            f.setTesto(fs::FS_TIPO, "F");
            f.setIntero(fs::FS_CODICE, c.codice);
            std::string r = f.immagine();
            ASSERT_EQ(fonsol.leggiEsatto(r), 0);
            pds::setIntero(r.data(), fs::FS_ANNI_MESI_VOCE, 2024, 0);
            pds::setTesto(r.data(), fs::FS_MESI_VOCE, "XXX         ", 0);
            ASSERT_EQ(fonsol.riscrivi(r), 0);
        }
        sbCausaleFondoSolidarieta10452(ctx_.get(), ctx_->altriDatiBusta);
        const char* nc = ctx_->datiNuovoConguaglio;
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO), dec(c.regola ? "23.66" : "0"));
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE), dec(c.regola ? "7.89" : "0"));
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), c.regola ? VOCE_10452 : 0);
        if (!c.regola) continue;
        EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_IMPORTO), dec("-7.89"));
        int handle = -1;
        std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
        std::vector<std::string> dichiarati;
        while (fnLeggiRecordBusConfsSuccessivo(percorso, ctx_.busta(), 'C', &handle, r.data()) == 1)
            dichiarati.push_back(std::to_string(pds::intero(r.data(), bf::BF_MESE_BASE)) + " " +
                                 std::string(pds::testo(r.data(), bf::BF_56)));
        if (handle >= 0) isam::isamcl(handle);
        EXPECT_EQ(dichiarati, (std::vector<std::string>{"1 L029", "2 L030"}));
        sbCancellaDettaglioCausale10452(1, nullptr, ctx_.busta());
    }
}

// An additional payslip of March 2024 with option 'N' settles the fund only after the base
// payslip that closed the employment in an earlier month: the fund 10021 of the example above,
// with the employee (hired 2 September 2019) leaving on 29 February 2024, takes January at 0.45
// per cent of 2,150.00 (9.68, employee 3.23) and February at 0.65 per cent (13.98, employee 4.66):
// 23.66 and 7.89. Without a closing payslip, or with the closing payslip in March itself, it
// carries nothing, and nothing stops the calculation.
TEST_F(VoceFondoSolidarieta, AggiuntivaDopoLaBustaDiCessazione) {
    namespace bu = pds::buste;
    namespace rcb = pds::riga_causale_busta;
    const int32_t assunzione = core::numeroGiorno(2019, 9, 2);
    struct Caso {
        const char* nome;
        int meseCessazione;  // the base payslip that closed the employment (0: none)
        bool regola;
    } casi[] = {
        {"nessuna cessazione", 0, false},
        {"cessazione di febbraio", 2, true},
        {"cessazione nello stesso mese", 3, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        char percorso[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnPathArchivioBusConfs(1, percorso), 0);
        testing::creaArchivio("busconfs", percorso);
        pds::setData(ctx_->anagraficaDipendente, pds::dip::DIP_DATA_ASSUNZIONE, assunzione);
        struct Mese {
            int mese;
            const char *aliquota, *totale, *dipendente;
        };
        for (const Mese& m : {Mese{1, "0.45", "9.68", "3.23"}, Mese{2, "0.65", "13.98", "4.66"},
                              Mese{3, "0.45", "9.68", "3.23"}}) {
            if (m.mese == 3 && c.meseCessazione != 3) continue;
            std::vector<char> b(ctx_.busta(), ctx_.busta() + 2048);
            pds::setLettera(b.data(), bu::BU_TIPO, 'B');
            pds::setLettera(b.data(), bu::BU_GENERE, 'B');
            pds::setIntero(b.data(), bu::BU_MESE, m.mese);
            pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2150"));
            pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
            if (m.mese == c.meseCessazione)
                pds::setData(b.data(), bu::BU_DATA_CESSAZIONE,
                             core::numeroGiorno(2024, m.mese, m.mese == 2 ? 29 : 31));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), 2048)),
                      0);
            std::vector<char> nc(2048, '\0');
            pds::setDec(nc.data(), ab::AB_NC_ALIQUOTA, dec(m.aliquota));
            pds::setDec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA, dec(m.totale));
            pds::setDec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE, dec(m.dipendente));
            ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                          b.data(), nc.data(), labor::files::MODO_SCRIVI, 1),
                      0);
        }
        fondo(10021, 3, 3);
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsol").c_str());
        {
            isam::ArchivioAperto fonsol("/usr/pag/base/fonsol", 'u', 'm');
            ASSERT_TRUE(fonsol);
            pds::Record f(fs::tracciato);
            f.setTesto(fs::FS_TIPO, "F");
            f.setIntero(fs::FS_CODICE, 10021);
            std::string r = f.immagine();
            ASSERT_EQ(fonsol.leggiEsatto(r), 0);
            pds::setIntero(r.data(), fs::FS_ANNI_MESI_VOCE, 2024, 0);
            pds::setTesto(r.data(), fs::FS_MESI_VOCE, "XX          ", 0);
            ASSERT_EQ(fonsol.riscrivi(r), 0);
        }
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx_.busta(), bu::BU_BASE_N, 'N');
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        testing::PromptScriptato prompt;
        sbCausaleFondoSolidarieta10452(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_TRUE(prompt.esaurito());
        const char* nc = ctx_->datiNuovoConguaglio;
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO), dec(c.regola ? "23.66" : "0"));
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE), dec(c.regola ? "7.89" : "0"));
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), c.regola ? VOCE_10452 : 0);
        if (c.regola) {
            EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_IMPORTO), dec("-7.89"));
        }
        sbCancellaDettaglioCausale10452(1, nullptr, ctx_.busta());
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/0001/buste").c_str());
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/0001/abuste").c_str());
        isam::rilasciaArchivio(env::percorsoReale(percorso).c_str());
    }
}

// The settlement month of a fund of code 10018 (item and settlement period March 2024): the
// March payslip's months under the fund, January and February 2024 on 2,150.00 at the FIS rates up
// to five workers (0.50 per cent, 10.75; employee 0.1667 per cent, 3.58), become its item detail
// declared under the fund's second declaration code, the settled totals 21.50 and 7.16 and item
// 10452 of 7.16. The employee amount of the months (7.16) and "Ritenute INPS" (68.59 + 7.16 =
// 75.75) lose both months' shares when the company averaged 4 workers, nothing at exactly 3 or 5.
// A second calculation rebuilds the detail rather than doubling it.
TEST_F(VoceFondoSolidarieta, RiportoDeiMesiNelMeseDiRegolarizzazione) {
    namespace bu = pds::buste;
    namespace bf = pds::busconfs;
    namespace rcb = pds::riga_causale_busta;
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    char percorso[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioBusConfs(1, percorso), 0);
    testing::creaArchivio("busconfs", percorso);
    fondo(10018, 3, 3);
    isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsol").c_str());
    {
        isam::ArchivioAperto fonsol("/usr/pag/base/fonsol", 'u', 'm');
        ASSERT_TRUE(fonsol);
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, 10018);
        std::string r = f.immagine();
        ASSERT_EQ(fonsol.leggiEsatto(r), 0);
        pds::setTesto(r.data(), fs::FS_CODICE_DM10_2, "L029");
        ASSERT_EQ(fonsol.riscrivi(r), 0);
    }
    for (const int mese : {1, 2}) {
        std::vector<char> b(ctx_.busta(), ctx_.busta() + 2048);
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setLettera(b.data(), bu::BU_GENERE, 'B');
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2150"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), 2048)), 0);
        std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
        ASSERT_EQ(fnAzzeraRecordBusConfs(r.data()), 0);
        sbChiaveBusConfs(ctx_.busta(), 'A', r.data());
        pds::setIntero(r.data(), bf::BF_PROGRESSIVO, mese);
        pds::setIntero(r.data(), bf::BF_ANNO_BASE, 2024);
        pds::setIntero(r.data(), bf::BF_MESE_BASE, mese);
        pds::setLettera(r.data(), bf::BF_GENERE_BASE, 'B');
        pds::setDec(r.data(), bf::BF_IMPORTO_PRIMO, dec("2150"));
        pds::setDec(r.data(), bf::BF_IMPORTO_SECONDO, dec("10.75"));
        pds::setDec(r.data(), bf::BF_IMPORTO_TERZO, dec("3.58"));
        pds::setIntero(r.data(), bf::BF_CODICE_FONDO, 10018);
        pds::setTesto(r.data(), bf::BF_56, "M029");
        ASSERT_EQ(fnScriviRecordBusConfs(percorso, r.data()), 0);
    }
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    struct Caso {
        const char* forza;                      // the company's average workforce
        const char *dipendenteMesi, *ritenute;  // after the settlement
    } casi[] = {{"4", "0", "68.59"}, {"3", "7.16", "75.75"}, {"5", "7.16", "75.75"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.forza);
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(dt::DT_TIPO, "A");
        ditta.setIntero(dt::DT_DITTA, 1);
        ditta.setDec(dt::DT_SOGLIA_PREDEFINITA, dec(c.forza));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
        for (int giro = 0; giro < 2; ++giro) {
            char* nc = ctx_->datiNuovoConguaglio;
            pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE, dec("7.16"));
            pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("75.75"));
            testing::PromptScriptato prompt;
            EXPECT_EQ(sbRigheFondoSolidarieta(ctx_.get()), 0);
            EXPECT_TRUE(prompt.esaurito());
            EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO), dec("21.50"));
            EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE), dec("7.16"));
            EXPECT_EQ(pds::dec(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE), dec(c.dipendenteMesi));
            EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RITENUTE_INPS), dec(c.ritenute));
            EXPECT_EQ(codiceRiga(ctx_.get(), 0), VOCE_10452);
            EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_IMPORTO), dec("-7.16"));
            int handle = -1;
            std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
            std::vector<std::string> dettaglio;
            while (fnLeggiRecordBusConfsSuccessivo(percorso, ctx_.busta(), 'C', &handle,
                                                   r.data()) == 1)
                dettaglio.push_back(std::to_string(pds::intero(r.data(), bf::BF_PROGRESSIVO)) +
                                    " " +
                                    std::to_string(pds::intero(r.data(), bf::BF_MESE_BASE)) + " " +
                                    std::string(pds::testo(r.data(), bf::BF_56)) + " " +
                                    pds::dec(r.data(), bf::BF_IMPORTO_TERZO).testo(2));
            if (handle >= 0) isam::isamcl(handle);
            EXPECT_EQ(dettaglio,
                      (std::vector<std::string>{"1 1 L029 3.58", "2 2 L029 3.58"}));
            EXPECT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'A'), 3);
        }
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/ditte").c_str());
    }
}

// Without the company's fund record nothing is settled and nothing stops.
TEST_F(VoceFondoSolidarieta, RiportoSenzaFondo) {
    fondo(0, 0, 0);
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO, dec("21.50"));
    sbRiportaDettaglioCausale10452(ctx_.get(), ctx_->recordDitta, ctx_.busta(),
                                   ctx_->datiNuovoConguaglio);
    EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO).zero());
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
}

}  // namespace
}  // namespace kal::payslip
