// The managers' funds of a payslip: fixed amounts within their band and in their months, band
// percentages and their yearly settlement, yearly bands with a minimum, the funds left to the
// pension-fund step from 2014, and the solidarity contribution on the company's amount.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/fondi_dirigenti.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tb = pds::tabae;
using core::Dec;
using testing::dec;

enum { INF, SUP, DIP, AZI, DIP1, AZI1, MIN };

class FondiDirigenti : public ::testing::Test {
  protected:
    FondiDirigenti() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;  // euro
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("6000"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("6000"));
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_RIFERIMENTO_FONDO_DIRIGENTI, 4711,
                       0);
    }
    // Fund k as the context holds it from the sector's rate record 'B'.
    void fondo(int k, char tipo, std::initializer_list<const char*> importi, int periodicita,
               const char* solidarieta = "0") {
        TabellePeriodo::VoceAliquota& v = ctx->tabelle.aliquote[k];
        int i = 0;
        for (const char* x : importi) dec(x).salva(v.importi[i++], 7);
        v.carattere = tipo;
        v.intero = periodicita;
        dec(solidarieta).salva(v.aliquotaSolidarieta, 7);
    }
    ~FondiDirigenti() override { valoriModulo().flagValuta = 0; }
    void annui(int mesi, const char* progressivo) {
        ctx->malattiaFondi.progressiviDirigenteCaricati = 1;
        ctx->malattiaFondi.mesiDirigente = mesi;
        dec(progressivo).salva(ctx->malattiaFondi.imponibileProgressivoDirigente, 7);
    }
    void gia(int k, const char* base, const char* dipendente, const char* azienda) {
        dec(base).salva(ctx->malattiaFondi.giaAddebitatoFondo[k][0], 7);
        dec(dipendente).salva(ctx->malattiaFondi.giaAddebitatoFondo[k][1], 7);
        dec(azienda).salva(ctx->malattiaFondi.giaAddebitatoFondo[k][2], 7);
    }
    std::string esito(int k) {
        const char* a = altri.data();
        return testing::importo(a, ab::AB_BASE_FONDO_DIRIGENTI, k) + " " +
               testing::importo(a, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, k) + " " +
               testing::importo(a, ab::AB_IMPONIBILE_ALIQUOTA, k) + " " +
               testing::importo(a, ab::AB_CONTRIBUTO_ALIQUOTA, k);
    }
    void calcola() { sbCalcolaFondiDirigenti(ctx.get(), altri.data()); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string altri = std::string(2048, '\0');
};

TEST_F(FondiDirigenti, ImportiFissiNellaFasciaENeiMesiDelFondo) {
    // A health fund of fixed monthly amounts for pays up to 3,000.00, and the same fund without
    // an upper limit; a quarterly one charged in March, a half-yearly one not.
    fondo(0, 'F', {"0", "3000", "30", "121"}, 1, "10");
    fondo(1, 'F', {"0", "0", "30", "121"}, 1, "10");
    fondo(2, 'F', {"1000", "0", "15", "60"}, 3);
    fondo(3, 'F', {"0", "0", "15", "60"}, 6);
    calcola();
    EXPECT_EQ(esito(0), "0.00 0.00 0.00 0.00");
    EXPECT_EQ(esito(1), "6000.00 30.00 121.00 12.10");
    EXPECT_EQ(esito(2), "5000.00 15.00 60.00 0.00");
    EXPECT_EQ(esito(3), "0.00 0.00 0.00 0.00");
    EXPECT_EQ(pds::intero(altri.data(), ab::AB_RIFERIMENTO_FONDO_DIRIGENTI, 1), 0);
    // Fixed amounts go only on the main base payslip.
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 1);
    calcola();
    EXPECT_EQ(esito(1), "0.00 0.00 0.00 0.00");
}

TEST_F(FondiDirigenti, PercentualiDellaFasciaMensile) {
    // 4 % each on the pay up to 15,000.00 a month, from 1,000.00.
    fondo(0, 'L', {"1000", "15000", "4", "4"}, 12, "10");
    calcola();
    EXPECT_EQ(esito(0), "5000.00 200.00 200.00 20.00");
    EXPECT_EQ(pds::intero(altri.data(), ab::AB_RIFERIMENTO_FONDO_DIRIGENTI, 0), 4711);
    // Above the upper limit the band stops there; at or below the lower limit nothing is due.
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("16000"));
    calcola();
    EXPECT_EQ(esito(0), "14000.00 560.00 560.00 56.00");
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("1000"));
    calcola();
    EXPECT_EQ(esito(0), "0.00 0.00 0.00 0.00");
    // No contribution base on the payslip: no base for the funds either.
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("0"));
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("16000"));
    calcola();
    EXPECT_EQ(esito(0), "0.00 0.00 0.00 0.00");
}

TEST_F(FondiDirigenti, ConguaglioAnnualeDellaFascia) {
    fondo(0, 'L', {"3000", "15000", "4", "5"}, 3);
    // March settles the year: three months, lower 9,000.00, upper 45,000.00.
    annui(3, "12000");
    gia(0, "6000", "240", "300");
    calcola();
    // Year's base 18,000.00: (18,000 - 9,000) x 4 % = 360 less 240, x 5 % = 450 less 300.
    EXPECT_EQ(esito(0), "3000.00 120.00 150.00 0.00");
    // A year that stayed below the yearly lower limit gives back what was charged.
    annui(3, "1000");
    calcola();
    EXPECT_EQ(esito(0), "3000.00 -240.00 -300.00 0.00");
}

TEST_F(FondiDirigenti, FasceAnnualiConMinimale) {
    // Yearly bands over three months: minimum 1,500.00, first tier 900.00, upper 3,000.00 each.
    fondo(0, 'M', {"300", "1000", "1", "2", "2", "3", "500"}, 0, "10");
    annui(3, "0");
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("1000"));
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1000"));
    calcola();
    // T = 1,000.00 below the minimum: base 1,500.00; 900 x 2 % + 600 x 1 %, 900 x 3 % + 600 x 2 %.
    EXPECT_EQ(esito(0), "1500.00 24.00 39.00 3.90");
    // The progressive base already above the yearly upper limit and the year fully charged:
    // the base is what is left up to the limit and the amounts come to zero.
    annui(3, "50000");
    gia(0, "3000", "39", "69");
    calcola();
    EXPECT_EQ(esito(0), "0.00 0.00 0.00 0.00");
}

// March's payslip of a manager settles his band fund on the year's figures it gathers itself:
// January is on the numeric card and in the other data of the year, February's payslip is not
// posted yet. The same year as above: three months, a base of 18,000.00 with March's 6,000.00.
TEST_F(FondiDirigenti, ConguaglioSuiProgressiviDellAnno) {
    for (const char* a : {"buste", "abuste", "dip", "dipd"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    char* an = ctx->anagraficaDipendente;
    pds::setIntero(an, pds::dip::DIP_ANNO, 2024);
    pds::setIntero(an, pds::dip::DIP_NUMERO, 12);
    char* b = ctx.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_DIPENDENTE, 12);
    pds::setIntero(b, bu::BU_MESE, 3);
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setIntero(b, bu::BU_NUMERO, 0);
    std::string scheda(2048, '\0');
    pds::setIntero(scheda.data(), pds::numerica::NU_MESI, 1);
    pds::setDec(scheda.data(), pds::numerica::NU_IMPONIBILE_INPS, dec("6000"));
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 12,
                                                              labor::files::MODO_SCRIVI, 1),
              0);
    std::string anno(2048, '\0');
    pds::setDec(anno.data(), pds::dipd::DD_BASE_FONDO_DIRIGENTI, dec("3000"), 0);
    pds::setDec(anno.data(), pds::dipd::DD_DIPENDENTE_FONDO_DIRIGENTI, dec("120"), 0);
    pds::setDec(anno.data(), pds::dipd::DD_AZIENDA_FONDO_DIRIGENTI, dec("150"), 0);
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(anno.data(), 2024, 12,
                                                               labor::files::MODO_SCRIVI, 1),
              0);
    // February: 6,000.00 of base, 3,000.00 in the band at 4 % and 5 %.
    pds::Record febbraio(bu::tracciato);
    std::memcpy(febbraio.dati(), b, static_cast<std::size_t>(febbraio.lunghezza()));
    pds::setIntero(febbraio.dati(), bu::BU_MESE, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
    std::string altriFebbraio(2048, '\0');
    pds::setDec(altriFebbraio.data(), ab::AB_BASE_FONDO_DIRIGENTI, dec("3000"), 0);
    pds::setDec(altriFebbraio.data(), ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, dec("120"), 0);
    pds::setDec(altriFebbraio.data(), ab::AB_IMPONIBILE_ALIQUOTA, dec("150"), 0);
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(febbraio.dati(), altriFebbraio.data(),
                                                          labor::files::MODO_SCRIVI, 1),
              0);
    fondo(0, 'L', {"3000", "15000", "4", "5"}, 3);
    calcola();
    const MalattiaFondiDirigenti& m = ctx->malattiaFondi;
    EXPECT_EQ(m.mesiDirigente, 3);
    EXPECT_EQ(Dec::carica(m.imponibileProgressivoDirigente, 7).testo(2), "12000.00");
    // (18,000 - 9,000) x 4 % = 360 less 240 charged, x 5 % = 450 less 300.
    EXPECT_EQ(esito(0), "3000.00 120.00 150.00 0.00");
}

TEST_F(FondiDirigenti, FondiDelSettoreETipoBusta) {
    testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    std::string b(2048, '\0');
    pds::setLettera(b, tb::TB_TIPO, 'B');
    pds::setIntero(b, tb::TB_SETTORE, 7);
    pds::setTesto(b, tb::TB_B_DESCRIZIONE_RITENUTA, "Fondo Negri", 0);
    pds::setTesto(b, tb::TB_B_DESCRIZIONE_RITENUTA, "Fasi", 1);
    for (int k = 0; k < 2; ++k) pds::setLettera(b, tb::TB_B_APPLICAZIONE_FONDO, 'S', 4 * k);
    pds::setLettera(b, tb::TB_B_APPLICAZIONE_FONDO, 'S', 4 * 1 + 2);  // sub-kind 'T'
    // Listed months of the quarterly health fund: January, April, July, October.
    for (int n = 0; n < 4; ++n) pds::setIntero(b, tb::TB_B_MESI_FONDO, 1 + 3 * n, 4 * 1 + n);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", b), 0);
    pds::setIntero(ctx.busta(), bu::BU_SETTORE, 7);
    fondo(0, 'L', {"0", "15000", "4", "4"}, 0);
    fondo(1, 'F', {"0", "0", "30", "121"}, 13);

    pds::setIntero(ctx.busta(), bu::BU_ANNO, 2013);
    pds::setIntero(ctx.busta(), bu::BU_MESE, 4);
    calcola();
    EXPECT_EQ(esito(0), "6000.00 240.00 240.00 0.00");
    EXPECT_EQ(esito(1), "6000.00 30.00 121.00 0.00");
    // From 2014 that fund is the pension-fund step's; March is not a listed month.
    pds::setIntero(ctx.busta(), bu::BU_ANNO, 2014);
    pds::setIntero(ctx.busta(), bu::BU_MESE, 3);
    calcola();
    EXPECT_EQ(esito(0), "0.00 0.00 0.00 0.00");
    EXPECT_EQ(esito(1), "0.00 0.00 0.00 0.00");
    // An additional payslip of sub-kind 'T' takes only the fund marked for it.
    pds::setIntero(ctx.busta(), bu::BU_ANNO, 2013);
    pds::setLettera(ctx.busta(), bu::BU_GENERE, 'A');
    pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, 'T');
    pds::setIntero(ctx.busta(), bu::BU_MESE, 7);
    calcola();
    EXPECT_EQ(esito(0), "0.00 0.00 0.00 0.00");
    EXPECT_EQ(esito(1), "6000.00 30.00 121.00 0.00");
    // A sector whose record 'B' is missing leaves the funds as they were.
    pds::setIntero(ctx.busta(), bu::BU_SETTORE, 8);
    calcola();
    EXPECT_EQ(esito(1), "6000.00 30.00 121.00 0.00");
}

TEST_F(FondiDirigenti, ContributoDiSolidarieta) {
    char importo[7], risultato[7], percentuale[7];
    dec("1234.55").salva(importo, 7);
    dec("10").salva(percentuale, 7);
    dec("-1").salva(risultato, 7);
    fnContributoSolidarietaFondo(ctx.get(), importo, risultato, percentuale);
    EXPECT_EQ(core::Dec::carica(risultato, 7).testo(2), "123.46");
    // A zero or negative amount leaves the result alone.
    dec("-5").salva(importo, 7);
    fnContributoSolidarietaFondo(ctx.get(), importo, risultato, percentuale);
    EXPECT_EQ(core::Dec::carica(risultato, 7).testo(2), "123.46");

    // Through the qualification: its solidarity record, second percentage when it applies to
    // the base (selector 1), none otherwise.
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    testing::creaArchivio("tcosol", "/usr/pag/base/tcosol");
    std::string q(2048, '\0');
    pds::setLettera(q, pds::tabqu::TQ_TIPO, '2');
    pds::setIntero(q, pds::tabqu::TQ_CODICE, 41);
    pds::setIntero(q, pds::tabqu::TQ_CHIAVE_TCOSOL, 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    std::string s(2048, '\0');
    pds::setLettera(s, pds::tcosol::TS_TIPO, 'A');
    pds::setIntero(s, pds::tcosol::TS_CODICE, 3);
    pds::setIntero(s, pds::tcosol::TS_SU_IMPONIBILE, 1);
    pds::setDec(s, pds::tcosol::TS_ALIQUOTA, dec("10"));
    pds::setDec(s, pds::tcosol::TS_ALIQUOTA_2, dec("5"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcosol", s), 0);
    pds::setIntero(ctx.busta(), bu::BU_QUALIFICA, 41);
    dec("200").salva(importo, 7);
    fnContributoSolidarietaFondo(ctx.get(), importo, risultato, nullptr);
    EXPECT_EQ(core::Dec::carica(risultato, 7).testo(2), "10.00");
}

}  // namespace
}  // namespace kal::payslip
