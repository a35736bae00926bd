// The sickness gratuity base of a building worker on a fund that accrues the sickness gratuity on
// it: March 2024, hourly pay 11.50 on a 173-hour divisor, the fund's gratuity during sickness
// 8.50% (18.50% ordinary).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/effetti_causale.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/fondi/paga_oraria_eldis.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using testing::dec;
using testing::importo;
using testing::importoSalvato;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tce = pds::tabcae;
namespace rcb = pds::riga_causale_busta;

constexpr int TABELLA = 42;

// The fund table: `base` is the sickness gratuity option, `esclusa` the mark that no sickness
// gratuity is accrued.
std::string tabellaFondo(char base, char esclusa, const char* percentualeMalattia) {
    std::string t(2048, '\0');
    pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setIntero(t, tce::TCE_CODICE, TABELLA);
    pds::setDec(t, tce::TCE_PERC_GRATIFICA, dec("18.50"));
    pds::setDec(t, tce::TCE_PERC_ACCANTONAMENTO, dec("14.20"));
    pds::setDec(t, tce::TCE_PERCENTUALI_MALATTIA, dec(percentualeMalattia), 0);
    pds::setTesto(t, tce::TCE_MENSILITA_IN_BUSTA, "  ");
    pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI, std::string("N  ") + base);
    std::string opzioni(11, ' ');
    opzioni[9] = esclusa;
    pds::setTesto(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, opzioni);
    return t;
}

// The worker of the month: 8 hours a day, hourly divisor 173, hourly pay 11.50, on table `codice`.
void lavoratore(prova::Contesto& ctx, int codice) {
    char* a = ctx->anagraficaDipendente;
    pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
    pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, codice);
    pds::setDec(b, bu::BU_PAGA_ORARIA, dec("11.50"));
}
void rigaEldis(prova::Contesto& ctx, int n, const char* importo) {
    prova::riga(ctx.get(), n, 'C', 8, "ELDISA");
    pds::setDec(ctx->righeCausali[n], rcb::RCB_IMPORTO, dec(importo));
}

class PagaOrariaEldis : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        valoriModulo().flagValuta = 1;  // euro
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }

    void tabella(int codice, char base, char esclusa = ' ',
                 const char* percentualeMalattia = "8.50") {
        std::string t = tabellaFondo(base, esclusa, percentualeMalattia);
        pds::setIntero(t, tce::TCE_CODICE, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    }

    testing::RadiceTemporanea radice_;
};

TEST_F(PagaOrariaEldis, BaseEGratificaDiMalattia) {
    enum Paga { ORDINARIA, FISSA_SABATO_LIBERO, FISSA_SEI_GIORNI, FISSA_SENZA_QUANTITA, CODICE_O2 };
    const struct {
        const char* caso;
        char base, esclusa;
        const char* percentualeMalattia;
        const char* eldis;  // nullptr: no ELDIS row
        bool righePiene;    // all forty rows taken by other items
        Paga paga;
        const char *prospetti, *rimborso, *imponibile, *gratifica;
    } casi[] = {
        // 11.50 - 40.00 / 173 = 11.26879 an hour x 16 hours = 180.30; 8.50% = 15.33.
        {"ELDIS sul divisore orario", '2', ' ', "8.50", "40.00", false, ORDINARIA, "0", "16",
         "180.30", "15.33"},
        {"gratifica esclusa dalla tabella", '2', 'S', "8.50", "40.00", false, ORDINARIA, "0", "16",
         "180.30", "0.00"},
        // No sickness percentage: the ordinary 18.50% (180.30 x 18.50% = 33.3555).
        {"percentuale ordinaria", '2', ' ', "0", "40.00", false, ORDINARIA, "0", "16", "180.30",
         "33.36"},
        // Statement total 8 + sickness-refund 16 at the full hourly pay: 276.00; 8.50% = 23.46.
        {"senza ELDIS, ore dei prospetti", '2', ' ', "8.50", nullptr, false, ORDINARIA, "8", "16",
         "276.00", "23.46"},
        {"righe tutte occupate senza ELDIS", '2', ' ', "8.50", nullptr, true, ORDINARIA, "0", "16",
         "184.00", "15.64"},
        // Fixed amount, Saturdays off: 11.50 x 8 x 5 / 6 = 76.67 a day x 3 days = 230.00.
        {"importo fisso, sabato libero", '2', ' ', "8.50", nullptr, false, FISSA_SABATO_LIBERO, "0",
         "3", "230.00", "19.55"},
        // Six-day week: 11.50 x 8 = 92.00 a day x 2 days.
        {"importo fisso, sei giorni", '2', ' ', "8.50", nullptr, false, FISSA_SEI_GIORNI, "0", "2",
         "184.00", "15.64"},
        {"codice di paga O2", '2', ' ', "8.50", nullptr, false, CODICE_O2, "0", "2", "184.00",
         "15.64"},
        // Without a fixed monthly quantity the coefficient stays 1.
        {"importo fisso senza quantita'", '2', ' ', "8.50", nullptr, false, FISSA_SENZA_QUANTITA,
         "0", "3", "34.50", "2.93"},
        // A table that accrues the sickness gratuity on the sickness amount leaves both alone.
        {"gratifica sull'imponibile malattia", '1', ' ', "8.50", "40.00", false, ORDINARIA, "0",
         "16", "99.00", "7.00"},
    };
    int codice = TABELLA;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        tabella(++codice, c.base, c.esclusa, c.percentualeMalattia);
        prova::Contesto ctx;
        lavoratore(ctx, codice);
        if (c.righePiene)
            for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
                prova::riga(ctx.get(), n, 'T', 100 + n, "ORDIN ");
        if (c.eldis) rigaEldis(ctx, 0, c.eldis);
        char* a = ctx->anagraficaDipendente;
        if (c.paga != ORDINARIA && c.paga != CODICE_O2)
            pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
        if (c.paga == CODICE_O2) std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "O2", 2);
        if (c.paga != ORDINARIA && c.paga != FISSA_SENZA_QUANTITA)
            pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("173"));
        ctx->calendarioConGiorniS = c.paga == FISSA_SABATO_LIBERO ? 1 : 0;
        dec(c.prospetti).salva(ctx->malattiaFondi.totaleProspettiMalattia, 7);
        pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_GRATIFICA_MALATTIA, dec("99.00"));
        pds::setDec(ctx.busta(), bu::BU_GRATIFICA_MALATTIA_CE, dec("7.00"));
        dec(c.rimborso).salva(ctx->apertura.giorniRimborsoMalattia, 7);
        sbPagaOrariaNettaELDIS(ctx.get());
        EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_GRATIFICA_MALATTIA), c.imponibile);
        EXPECT_EQ(importo(ctx.busta(), bu::BU_GRATIFICA_MALATTIA_CE), c.gratifica);
    }
}

// The fund's sickness step computes the sickness gratuity base on the statements' total of the
// run, neither on the workable hours it has counted nor on the sickness hours it was handed (the
// statements' hours already), and the payslip goes on.
// 8 statement hours at 11.26879 = 90.15; 8.50% = 7.66.
TEST_F(PagaOrariaEldis, IlPassoMalattiaDellaCassaEdileCalcolaLaBase) {
    tabella(TABELLA, '2');
    prova::Contesto ctx;
    lavoratore(ctx, TABELLA);
    rigaEldis(ctx, 0, "40.00");
    dec("8").salva(ctx->malattiaFondi.totaleProspettiMalattia, 7);
    pds::setDec(ctx.busta(), bu::BU_ORE_LAVORATE, dec("152"));
    pds::setDec(ctx.busta(), bu::BU_IMPORTO_ORDINARIO_EFFETTIVO, dec("1748.00"));
    char ore[7];
    dec("16").salva(ore, 7);
    ASSERT_EQ(sbCalcolaDifferenzaMalattiaCassaEdile(ctx.get(), ore), 0);
    EXPECT_EQ(importoSalvato(ore), "168.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_GRATIFICA_MALATTIA), "90.15");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_GRATIFICA_MALATTIA_CE), "7.66");
}

// A sickness-refund item (CARRIM) valued on a building worker's payslip sets the sickness
// gratuity base on the refund days its period gave when the pay items were loaded, 10 to 14
// March: 5 days. 11.50 - 40.00 / 173 = 11.26879 x 5 = 56.34; 8.50% = 4.79. Without a fund table
// on the payslip the item leaves the base alone.
TEST_F(PagaOrariaEldis, LaCausaleCARRIMCalcolaLaBaseSuiGiorniDiRimborso) {
    const struct {
        const char* caso;
        bool fondo;
        const char *imponibile, *gratifica;
    } casi[] = {
        {"operaio della cassa edile", true, "56.34", "4.79"},
        {"senza tabella cassa edile", false, "99.00", "7.00"},
    };
    tabella(TABELLA, '2');
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        prova::Contesto ctx;
        lavoratore(ctx, c.fondo ? TABELLA : 0);
        rigaEldis(ctx, 0, "40.00");
        prova::riga(ctx.get(), 1, 'C', 9, "CARRIM");
        pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_GRATIFICA_MALATTIA, dec("99.00"));
        pds::setDec(ctx.busta(), bu::BU_GRATIFICA_MALATTIA_CE, dec("7.00"));
        dec("5").salva(ctx->apertura.giorniRimborsoMalattia, 7);
        sbEffettiCausaleValorizzata(ctx.get(), ctx->altriDatiBusta, 1);
        EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_GRATIFICA_MALATTIA), c.imponibile);
        EXPECT_EQ(importo(ctx.busta(), bu::BU_GRATIFICA_MALATTIA_CE), c.gratifica);
    }
}

}  // namespace
}  // namespace kal::payslip
