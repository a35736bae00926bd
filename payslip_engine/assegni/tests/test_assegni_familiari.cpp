// The family allowance of a base payslip from the allowance table: the full month, the month
// worked down to the allowance days, no days at all, the tables that stopped paying in March
// 2022, the members above the table's largest column, the excluded payslips and the hand-over to
// the tax deductions.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/assegni_familiari.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace ta = pds::tabass;
using testing::dec;
using testing::importo;

// gtest builds a new fixture object for each TEST_F, so the temporary root, the context and the
// statement record start fresh and no test sees another's tables. The defaults lead to 137.50 for
// a full month: three members pick the third column, and 20,000.00 lies above the 15,000 band and
// within the 25,000 one. A test writes its table with tabella, adjusts the payslip and then runs
// calcola.
class AssegniFamiliari : public ::testing::Test {
  protected:
    AssegniFamiliari() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        // The module values outlive the fixture, so the destructor sets this flag back to 0 for
        // whatever test runs next in the same process.
        valoriModulo().flagValuta = 1;
        // The context keeps a bare pointer into the string's buffer: sbuste must not be resized or
        // replaced while the context is in use, or the pointer would dangle.
        ctx->datiSBuste = sbuste.data();
        ctx->datiBusta.tipoBusta = 'B';
        // A married worker with one child: three members, family income 20,000.00, table 5.
        char* dip = ctx->anagraficaDipendente;
        pds::setIntero(dip, di::DIP_NUMERO, 12);
        pds::setIntero(dip, di::DIP_NUMERO_FAMILIARI, 3);
        // This is the number tabella writes by default and the link between worker and table. A
        // test that writes a table under another number has to change this field too.
        pds::setIntero(dip, di::DIP_CODICE_ASSICURATIVO, 5);
        pds::setDec(dip, di::DIP_REDDITO_FAMILIARE, dec("20000"));
        pds::setLettera(ctx.busta(), bu::BU_STATO_RAPPORTO, '1');
        testing::creaArchivio("tabass", "/usr/pag/base/tabass");
    }
    ~AssegniFamiliari() override { valoriModulo().flagValuta = 0; }

    // A stepped table of three bands: up to 15,000, 25,000 and 40,000 of family income.
    void tabella(const char* codice, int numero = 5) {
        pds::Record t(ta::tracciato);
        t.setTesto(ta::TA_TIPO, "4");
        t.setIntero(ta::TA_CODICE, numero);
        t.setTesto(ta::TA_CODICE_DENUNCIA, codice);
        const char* limiti[] = {"15000", "25000", "40000"};
        // Only the third column differs from band to band, so for the three-member worker the
        // amount paid tells which band was chosen.
        const char* tre[] = {"180.00", "137.50", "61.20"};
        for (int i = 0; i < 3; ++i) {
            pds::setDec(t.dati(), ta::TA_LIMITE_FASCIA, dec(limiti[i]), i);
            pds::setDec(t.dati(), ta::TA_IMPORTO_1, dec("40"), i);
            pds::setDec(t.dati(), ta::TA_IMPORTO_2, dec("90"), i);
            pds::setDec(t.dati(), ta::TA_IMPORTO_3, dec(tre[i]), i);
            pds::setDec(t.dati(), ta::TA_IMPORTO_4, dec("200"), i);
        }
        // What each member beyond the fourth adds: 10 % of the fourth column's 200 plus 5, that is
        // 25.00 a head.
        pds::setDec(t.dati(), ta::TA_PERCENTUALE_OLTRE, dec("10"));
        pds::setDec(t.dati(), ta::TA_IMPORTO_OLTRE, dec("5"));
        // A failed ASSERT_EQ leaves only this helper: the calling test is marked as failed but
        // goes on without the table.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabass", t.immagine()), 0);
    }
    // The allowance step with a marker in the payslip's work deduction, which the deductions
    // step clears before anything else.
    int calcola(int periodiPrecedenti = 0) {
        // The marker is planted on every call, so a field cleared by an earlier run cannot pass
        // for the work of this one.
        pds::setDec(ctx.busta(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec("99"));
        return sbCalcolaAssegniNucleoFamiliare(ctx.get(), ctx->altriDatiBusta, 0,
                                               periodiPrecedenti);
    }
    // Has a meaning only after calcola has planted the 99: 0.00 shows that the deductions step was
    // reached, 99.00 that it was not.
    bool detrazioniCalcolate() {
        return importo(ctx.busta(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE) == "0.00";
    }

    // Declared before the context, so the temporary root is there first and goes last, as members
    // are destroyed in reverse order.
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste = std::string(4096, '\0');
};

// The cases run on one payslip in this order, so each has to overwrite what the one before left:
// the last finds 105.80 and band 2 and must bring both to zero.
TEST_F(AssegniFamiliari, GiorniDiAssegno) {
    tabella("21 ");
    struct Caso {
        const char* perche;
        int giorni;
        const char* assegno;
        int fascia;
    };
    // The order of rounding shows in the 20-day case: 137.50 / 26 x 20 rounded only at the end
    // would give 105.77 instead of 105.80.
    const Caso casi[] = {
        {"26 days: the full month", 26, "137.50", 2},
        // round(137.50 / 26) = 5.29, x 20 days.
        {"20 days: worked down", 20, "105.80", 2},
        {"no days: nothing, band cleared", 0, "0.00", 0},
    };
    for (const Caso& c : casi) {
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, c.giorni);
        EXPECT_EQ(calcola(), 0) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_IMPORTO_CIG), c.assegno) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_TOTALE_IMPORTI_CIG), c.assegno) << c.perche;
        EXPECT_EQ(pds::intero(b, bu::BU_FASCIA_ANF), c.fascia) << c.perche;
        // The monthly amount stays the table's whatever the days, even when nothing is paid.
        EXPECT_EQ(importo(b, bu::BU_ANF_MENSILE), "137.50") << c.perche;
        // Having no days ends the allowance but not the calculation: the deductions still follow.
        EXPECT_TRUE(detrazioniCalcolate()) << c.perche;
    }
    // Read after the loop, so this is the state left by the case without days.
    EXPECT_EQ(importo(sbuste.data(), pds::sbuste::SB_ANF_GIORNALIERO), "0.00");
}

// The stop depends on the table's code and on year and month together: code 11 pays in February
// 2022 and not in March, 16 and 19 are still stopped in 2024, while 21 and 17 go on paying.
TEST_F(AssegniFamiliari, TabelleCessateDaMarzo2022) {
    struct Caso {
        const char* codice;
        int anno, mese;
        const char* assegno;
    };
    const Caso casi[] = {
        {"11 ", 2022, 2, "137.50"}, {"11 ", 2022, 3, "0.00"},   {"16 ", 2024, 3, "0.00"},
        {"19 ", 2024, 3, "0.00"},   {"21 ", 2024, 3, "137.50"}, {"17 ", 2024, 3, "137.50"},
    };
    // Every case adds a table to the same archive, so each gets a number of its own, 1 to 6. Under
    // a shared number the lookup could meet the code of an earlier case.
    int numero = 1;
    for (const Caso& c : casi) {
        tabella(c.codice, numero);
        // The increment takes effect after the value is used, so the worker points at the table
        // just written.
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_CODICE_ASSICURATIVO, numero++);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        // 26 days leave the table's amount whole, so a 0.00 is not due to the days.
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
        EXPECT_EQ(calcola(), 0) << c.codice << " " << c.mese << "/" << c.anno;
        EXPECT_EQ(importo(b, bu::BU_IMPORTO_CIG), c.assegno)
            << c.codice << " " << c.mese << "/" << c.anno;
    }
}

TEST_F(AssegniFamiliari, ComponentiOltreLaColonnaMassimaERedditoFuoriTabella) {
    tabella("21 ");
    char* dip = ctx->anagraficaDipendente;
    // Six members on a table of four columns: 200 plus twice (10 % of 200 + 5).
    pds::setIntero(dip, di::DIP_NUMERO_FAMILIARI, 6);
    pds::setIntero(ctx.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    EXPECT_EQ(calcola(), 0);
    // The income band plays no part in this amount, as the fourth column holds 200 in all three
    // bands.
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPORTO_CIG), "250.00");
    // Income above every band: no table amount.
    pds::setDec(dip, di::DIP_REDDITO_FAMILIARE, dec("50000"));
    // This run starts with 250.00 in the payslip, so the 0.00 shows that an income without a band
    // clears the old amount. The result is still 0: income above 40,000 is not an error.
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPORTO_CIG), "0.00");
}

// The two exclusions act differently. Position 2 leaves the amount as it was and does not reach
// the deductions; the documentation mark N takes the allowance away but still goes on to them.
TEST_F(AssegniFamiliari, BusteEscluseDalleDetrazioni) {
    tabella("21 ");
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    // 9.99 is neither zero nor an amount of the table, so both a clearing and a calculation would
    // show.
    pds::setDec(b, bu::BU_IMPORTO_CIG, dec("9.99"));
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE, '2');
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(importo(b, bu::BU_IMPORTO_CIG), "9.99");
    EXPECT_FALSE(detrazioniCalcolate());

    // The position goes back to blank so that the documentation mark is the only reason left for
    // the exclusion.
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE, ' ');
    pds::setLettera(b, bu::BU_DOCUMENTAZIONE_ANF, 'N');
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(importo(b, bu::BU_IMPORTO_CIG), "0.00");
    EXPECT_TRUE(detrazioniCalcolate());
}

// The allowance of earlier periods and the arrears of its increase are steps of the base
// payslip's calculation, taken when the caller asks for them: the first clears the statement
// record's two totals before it looks for earlier periods.
TEST_F(AssegniFamiliari, PeriodiPrecedentiSonoPassiDelCalcolo) {
    tabella("21 ");
    pds::setIntero(ctx.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    // The statement record starts as zero bytes, where a cleared total would look like an
    // untouched one, so the totals need a value before each check.
    const auto totali = [&](const char* valore) {
        pds::setDec(sbuste.data(), pds::sbuste::SB_TOTALE_TIPO_1, dec(valore));
        pds::setDec(sbuste.data(), pds::sbuste::SB_TOTALE_TIPO_2, dec(valore));
    };
    const auto azzerati = [&] {
        return importo(sbuste.data(), pds::sbuste::SB_TOTALE_TIPO_1) == "0.00" &&
               importo(sbuste.data(), pds::sbuste::SB_TOTALE_TIPO_2) == "0.00";
    };
    totali("25");
    // With 0 the totals keep their 25, so they need no refill before the next call, which asks for
    // the step with 1.
    EXPECT_EQ(calcola(0), 0);
    EXPECT_FALSE(azzerati());
    EXPECT_EQ(calcola(1), 0);
    EXPECT_TRUE(azzerati());

    // The same steps alone, as a new payslip runs them: a payslip excluded from the allowance or
    // taking none needs no step.
    totali("25");
    EXPECT_EQ(sbAssegniPeriodiPrecedentiEArretrati(ctx.get()), 0);
    EXPECT_TRUE(azzerati());
    totali("25");
    pds::setLettera(ctx.busta(), bu::BU_DOCUMENTAZIONE_ANF, 'N');
    EXPECT_EQ(sbAssegniPeriodiPrecedentiEArretrati(ctx.get()), 0);
    EXPECT_FALSE(azzerati());
    // The first exclusion is undone here; otherwise the position would be tried with the mark N
    // still in force.
    pds::setLettera(ctx.busta(), bu::BU_DOCUMENTAZIONE_ANF, ' ');
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE, '2');
    EXPECT_EQ(sbAssegniPeriodiPrecedentiEArretrati(ctx.get()), 0);
    EXPECT_FALSE(azzerati());
}

// The amount is not computed by the allowance step itself but by the deductions step it hands over
// to, so calcola is enough to produce it.
TEST_F(AssegniFamiliari, UlterioreDetrazioneDelMeseSullaPrimaBusta) {
    // January 2021: four children dependent all year, the employee's share 50 % of the yearly
    // 1,200.00, an income of 30,000.00.
    testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
    testing::creaArchivio("detraz", "/usr/base/detraz");
    pds::Record t(pds::detraz::tracciato);
    t.setTesto(pds::detraz::DZ_TIPO, "I");
    t.setIntero(pds::detraz::DZ_ANNO, 2021);
    pds::setDec(t.dati(), pds::detraz::DZ_FIGLI_LIMITE, dec("95000"));
    pds::setDec(t.dati(), pds::detraz::DZ_FIGLI_AUMENTO_LIMITE, dec("15000"));
    pds::setDec(t.dati(), pds::detraz::DZ_CONIUGE_LIMITE, dec("80000"), 2);
    pds::setDec(t.dati(), pds::detraz::DZ_ULTERIORE_FAMIGLIE_NUMEROSE, dec("1200"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    // The progressive number k keeps the four records apart, while employee 12 and year 2021 tie
    // them to the worker's master and the payslip set up below.
    for (int k = 1; k <= 4; ++k) {
        namespace df = pds::detrfam;
        std::string r(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
        pds::setLettera(r, df::DF_TIPO, 'A');
        pds::setIntero(r, df::DF_ANNO, 2021);
        pds::setIntero(r, df::DF_DIPENDENTE, 12);
        pds::setIntero(r, df::DF_PROGRESSIVO, k);
        pds::setLettera(r, df::DF_PARENTELA, 'F');
        pds::setLettera(r, df::DF_STATO, ' ');
        pds::setDec(r, df::DF_PERCENTUALE, dec("100"));
        for (int m = 0; m < 12; ++m)
            pds::setLettera(r, df::DF_MESI, 'S', m);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", r), 0);
    }
    char* dip = ctx->anagraficaDipendente;
    pds::setIntero(dip, di::DIP_ANNO, 2021);
    pds::setIntero(dip, di::DIP_ANNO_FAMILIARI, 2021);
    pds::setLettera(dip, di::DIP_DETRAZIONI_FAMILIARI, 'S');
    pds::setLettera(dip, di::DIP_DETRAZIONI_IN_USO, 'S');
    pds::setDec(dip, di::DIP_QUOTA_ULTERIORE_DETRAZIONE, dec("50"));
    tabella("21 ");
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_ANNO, 2021);
    pds::setIntero(b, bu::BU_ANNO_FISCALE, 2021);
    pds::setIntero(b, bu::BU_MESE, 1);
    pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    pds::setDec(b, bu::BU_REDDITO_NOTAX, dec("30000"));
    namespace ab = pds::abuste;
    EXPECT_EQ(calcola(), 0);
    // 1,200.00 x 50 % = 600.00 for the year, and 600.00 / 12 = 50.00 for the month.
    EXPECT_EQ(importo(ctx->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA), "50.00");
    EXPECT_EQ(importo(ctx->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA_2), "0.00");

    // A further payslip of the month takes none of it.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::setIntero(b, bu::BU_NUMERO, 1);
    EXPECT_EQ(calcola(), 0);
    // The context still held 50.00 from the first run, so 0.00 shows that a further payslip resets
    // the field and does not just skip it.
    EXPECT_EQ(importo(ctx->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA), "0.00");
}

// The allowance items stand on both sides of another item, so the test sees the removal as well as
// the closing up of the rows.
TEST_F(AssegniFamiliari, RigheDiAssegnoTolteAPrimaDelCalcolo) {
    prova::riga(ctx.get(), 0, 'C', 20, "ANFCON");
    prova::riga(ctx.get(), 1, 'C', 21, "STRAOR");
    prova::riga(ctx.get(), 2, 'C', 22, "ANFCOA");
    char* b = ctx.busta();
    pds::setDec(b, bu::BU_IMPORTO_CIG, dec("137.50"));
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE, '4');
    // In position 4 the rows stay, and the third argument comes back as the result: 7 goes in and
    // 7 comes out.
    EXPECT_EQ(fnAzzeraRigheAssegniFamiliari(ctx.get(), ctx->altriDatiBusta, 7, 1), 7);
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 22);
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE, ' ');
    EXPECT_EQ(fnAzzeraRigheAssegniFamiliari(ctx.get(), ctx->altriDatiBusta, 0, 1), 0);
    EXPECT_EQ(fnTrovaRigaPersonalizzazione(ctx.get(), "ANFCO"), -1);
    // The remaining item moves from row 1 to row 0, and the payslip's 137.50 is cleared together
    // with the rows.
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 21);
    EXPECT_EQ(importo(b, bu::BU_IMPORTO_CIG), "0.00");
}

// There is no fixture here, so the test sets the module's flag itself and puts it back at the end.
TEST(RiproporzioneAssegno, ArrotondaLaQuotaGiornalieraEIlTotale) {
    valoriModulo().flagValuta = 1;
    char importoMese[7] = {};
    testing::dec("137.50").salva(importoMese, 7);
    // The stored 7-byte amount is changed in place: 137.50 / 26 rounds to 5.29, and 5.29 x 13 =
    // 68.77. Taking half the month directly would give 68.75.
    ANF_sbRiproporzionaImportoPerGiorni(importoMese, 13);
    EXPECT_EQ(core::Dec::carica(importoMese, 7).testo(2), "68.77");
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip
