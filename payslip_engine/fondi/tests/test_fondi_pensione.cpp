// The supplementary pension funds of a payslip, from fixture fund records: fund 1 by each base
// code for a daily and an hourly employee, within the annual ceiling and its further limit or the
// monthly share of the L.335/95 ceiling, at fixed amounts; fund 2 within its ceiling; fund 3 by
// base code; the item totals of the new adjustment; the holiday rows' unit value.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace fo = pds::fondo;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;
using testing::importo;

// The fund key 7/2 is shared by the fixture's fund record, the employee and the payslip. The item
// codes are those SetUp writes definitions for; the hourly holiday takes FERIE + 10 = 111, clear
// of the other codes.
constexpr int FONDO = 7;
constexpr int SEZIONE = 2;
constexpr int FERIE = 101;
constexpr int PREMIO = 102;
constexpr int STRAORDINARIO = 103;

// A fund record of the section: fund 1 at 1.55 % company and 1.20 % worker on base code
// `base1`, fund 3 at 1.00 % and 0.55 %; the conventional pay from pay base and contingenza with
// the marked items.
pds::Record fondo(char base1) {
    pds::Record f(fo::tracciato);
    char* d = f.dati();
    pds::setTesto(d, fo::FO_TIPO, "S");
    pds::setIntero(d, fo::FO_CODICE, FONDO);
    pds::setIntero(d, fo::FO_SOTTOCODICE, SEZIONE);
    // A blank code leaves fund 1 without a percentage base. The fixed-amount test and those of
    // funds 2 and 3 pass it, so that their figures do not depend on a fund 1 base.
    pds::setLettera(d, fo::FO_BASE_FONDO_1, base1);
    pds::setDec(d, fo::FO_AZIENDA_FONDO_1, dec("1.55"));
    pds::setDec(d, fo::FO_DIPENDENTE_FONDO_1, dec("1.20"));
    // These two fields hold fund 3's company and worker shares, whatever their names say. On a
    // base of 2,000.00 they give 20.00 and 11.00; when the record is at fixed amounts the same
    // fields hold euros instead of percentages.
    pds::setDec(d, fo::FO_IMPORTO_101, dec("1.00"));
    pds::setDec(d, fo::FO_ALIQUOTA, dec("0.55"));
    // The marks choose the parts of the conventional pay: 1,800.00 + 530.00 = 2,330.00, plus the
    // marked item's 100.00. The payslip's superminimo, also 100.00, gets no mark here; if it
    // slipped in, code '4' would give 2,530.00 instead of 2,430.00.
    pds::setLettera(d, fo::FO_CON_PAGA_BASE, '1');
    pds::setLettera(d, fo::FO_CON_CONTINGENZA, '1');
    pds::setLettera(d, fo::FO_CON_CAUSALI, '1');
    return f;
}

// The tests share one context holding the employee, the payslip, its item rows and the loaded fund
// settings. Each test changes the fund record or the payslip, loads again with carica() when the
// record changed, runs the step and reads the results back from the payslip or its companion
// records. Tests with a table of cases call SetUp() again for each case, so that amounts written
// by one case do not reach the next.
class FondiPensione : public ::testing::Test {
  public:
    void SetUp() override {
        // The currency flag is global to the process and not part of the context, hence the reset
        // in TearDown.
        valoriModulo().flagValuta = 1;
        pds::Record premio = prova::definizione(PREMIO, "PREMIO", '+', 'G');
        // This mark on the item's definition, together with FO_CON_CAUSALI on the fund record,
        // brings the 100.00 into the conventional pay. The overtime item has no mark and its 30.00
        // stays out.
        pds::setLettera(premio.dati(), ca::CA_FONDO_PENSIONE, '1');
        prova::scriviDefinizioni({prova::definizione(FERIE, "FERETG", '+', 'G'),
                                  prova::definizione(FERIE + 10, "FERETH", '+', 'H'), premio,
                                  prova::definizione(STRAORDINARIO, "STRAOR", '+', 'H')});
        scriviFondo(fondo('2'));
        char* a = ctx_->anagraficaDipendente;
        // Emptying the record first matters because SetUp runs several times in one test: a
        // worker's own share set by an earlier case would otherwise still replace the fund's.
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_FONDO, FONDO);
        pds::setIntero(a, dip::DIP_SOTTOCODICE_FONDO, SEZIONE);
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '2');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        // For the daily employee this field is the divisor of the conventional pay, in days:
        // 2,330.00 / 26 x 21 = 1,881.92. The hourly employee divides by the 173 of the next field.
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        char* b = ctx_.busta();
        pds::recordVuoto(bu::tracciato, b);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        // Paid days for fund 1 are these 20, plus the 2 of the holiday row, less the 1 holiday of
        // the month set below: 21 days, which at 80.00 make 1,680.00.
        pds::setIntero(b, bu::BU_GIORNI, 20);
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("160"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("80"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12"));
        // The base of code '2' is this unrounded amount: 2,150.40 x 1.55 % = 33.3312, so 33.33 for
        // the company, and x 1.20 % = 25.8048, so 25.80 for the worker.
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("2150.40"));
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1800"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("530"));
        pds::setDec(b, bu::BU_SUPERMINIMO, dec("100"));
        // The two bases of fund 3 differ on purpose, 2,000.00 for code '1' and 1,900.00 for code
        // '2', so a mix-up of the codes shows in the result.
        pds::setDec(b, bu::BU_IMPONIBILE_TFR_MESE, dec("2000"));
        pds::setDec(b, bu::BU_DIVISORE_QUOTE, dec("1900"));
        pds::setIntero(b, bu::BU_FESTIVITA_MESE, 1);
        // The fund key stands on the payslip as well as on the employee. The load looks the fund
        // up by the employee's key, while the contributions driver runs the funds' step for a
        // payslip that carries one.
        pds::setIntero(b, bu::BU_CODICE_FONDO, FONDO);
        pds::setIntero(b, bu::BU_SOTTOCODICE_FONDO, SEZIONE);
        pds::recordVuoto(ab::tracciato, ctx_->altriDatiBusta);
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
        // A holiday day, the marked item of 100.00 and two overtime hours.
        riga(0, FERIE, "FERETG", 'G', "2", "160");
        riga(1, PREMIO, "PREMIO", 'G', "1", "100");
        riga(2, STRAORDINARIO, "STRAOR", 'H', "2", "30");
        carica();
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    void scriviFondo(const pds::Record& f) {
        // Creating the archive anew drops the record SetUp wrote under the same key, so the tests'
        // own record is the one found. Further records, such as the general one of type 'F', must
        // be added after this call.
        testing::creaArchivio("fondo", ARCHIVIO_FONDO_PENSIONE);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_FONDO_PENSIONE, f.immagine()), 0);
    }
    // The settings in the context are those of the last load, so a changed fund record needs
    // another call before the calculation. A result of 0 does not mean that the fund was found: a
    // missing one also returns 0 and shows only in `caricato`.
    void carica() { ASSERT_EQ(sbCaricaFondoPensione(ctx_.get()), 0); }
    // Fills row n of the payslip's items, replacing what the row held. RCB_ORE takes the quantity
    // in the row's unit, days for 'G' and hours for 'H': "2" with 'G' and "160" is two days worth
    // 160.00 in all.
    void riga(int n, int codice, const char* p, char unita, const char* quantita,
              const char* valore) {
        prova::riga(ctx_.get(), n, 'C', codice, p);
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_UNITA, unita);
        pds::setDec(r, rcb::RCB_ORE, dec(quantita));
        pds::setDec(r, rcb::RCB_IMPORTO, dec(valore));
    }
    // Turns the daily employee of SetUp into an hourly one. The holiday row must change with the
    // class: row 0 goes from 2 days to 8 hours, so the paid time is 160 + 8 - 8 = 160 hours, at
    // 12.00 an hour 1,920.00.
    void orario() {
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, '1');
        riga(0, FERIE + 10, "FERETH", 'H', "8", "96");
    }
    char* busta() { return ctx_.busta(); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Fund 1's results go into three payslip fields: the base, the company's share in BU_FONDO and the
// worker's share in BU_FP_RETRIBUZIONE_CONVENZIONALE, which does not hold a pay here. Shares round
// half up: 2,430.00 x 1.55 % = 37.665 becomes 37.67.
TEST_F(FondiPensione, IlFondoUnoPerCodiceDiBaseSuDipendenteAGiorniEAOre) {
    struct Caso {
        char codice;
        bool orario;
        const char* base;
        const char* azienda;
        const char* dipendente;
    } casi[] = {
        // Paid time: 20 worked days + 2 holiday days - 1 holiday of the month, at 80.00.
        {'1', false, "1680.00", "26.04", "20.16"},
        // 160 worked hours + 8 holiday hours - 8 for the holiday of the month, at 12.00.
        {'1', true, "1920.00", "29.76", "23.04"},
        {'2', false, "2150.40", "33.33", "25.80"},
        {'2', true, "2150.40", "33.33", "25.80"},
        // 2,330.00 / 26 x 21 days + the marked item of 100.00.
        {'3', false, "1981.92", "30.72", "23.78"},
        // 2,330.00 / 173 x 160 hours + the marked item.
        {'3', true, "2254.91", "34.95", "27.06"},
        // The whole conventional pay with the marked item, on the main payslip.
        {'4', false, "2430.00", "37.67", "29.16"},
        {'4', true, "2430.00", "37.67", "29.16"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.codice) + (c.orario ? " a ore" : " a giorni"));
        SetUp();
        // The case's record has to be on file before carica() below, because SetUp has already
        // loaded the settings of base code '2'.
        scriviFondo(fondo(c.codice));
        if (c.orario) orario();
        carica();
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(busta(), bu::BU_IMPONIBILE_FONDO_MESE), c.base);
        EXPECT_EQ(importo(busta(), bu::BU_FONDO), c.azienda);
        EXPECT_EQ(importo(busta(), bu::BU_FP_RETRIBUZIONE_CONVENZIONALE), c.dipendente);
    }
}

// Code '4' charges the whole month's pay at once, so it must not be charged twice in a month. A
// further base payslip gets a base of zero, and a 14th-pay payslip takes the fund when its switch
// is on.
TEST_F(FondiPensione, IlCodiceQuattroSoloSullaBustaPrincipaleOSulleMensilitaDelFondo) {
    struct Caso {
        const char* nome;
        char genere;
        int numero;
        char variante;
        char mensilita;  // fund 1's 14th-pay switch
        const char* base;
    } casi[] = {
        {"principale", 'B', 0, 'N', ' ', "2430.00"},
        {"seconda busta del mese", 'B', 1, 'N', ' ', "0.00"},
        {"quattordicesima senza il fondo", 'A', 0, 'Q', ' ', "0.00"},
        {"quattordicesima col fondo", 'A', 0, 'Q', 'S', "2430.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::Record f = fondo('4');
        pds::setLettera(f.dati(), fo::FO_MENSILITA, c.mensilita, 2);
        scriviFondo(f);
        carica();
        pds::setLettera(busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(busta(), bu::BU_NUMERO, c.numero);
        pds::setLettera(busta(), bu::BU_SOTTOGENERE, c.variante);
        // A starting value that no case computes tells two outcomes apart: the second base payslip
        // is cleared to 0.00, while the 14th pay left out by the fund still shows 999.00.
        pds::setDec(busta(), bu::BU_IMPONIBILE_FONDO_MESE, dec("999"));
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        // A 14th-pay payslip the fund leaves out keeps what it had.
        const bool escluso = c.genere == 'A' && c.mensilita != 'S';
        EXPECT_EQ(importo(busta(), bu::BU_IMPONIBILE_FONDO_MESE), escluso ? "999.00" : c.base);
    }
}

// Both the ceiling of 20,000.00 and the further limit are yearly totals measured against the base
// already used, and the limit is not a width above the ceiling. With 24,000.00 used, the limit of
// 25,000.00 leaves 1,000.00 at the further percentages. With 19,000.00 used, the company pays
// 1,000.00 x 1.55 % + 1,150.40 x 1.00 % = 15.50 + 11.504, so 27.00.
TEST_F(FondiPensione, IlMassimaleAnnuoEIlLimiteUlterioreDividonoLaBase) {
    struct Caso {
        const char* usata;
        const char* limite;
        const char* base;
        const char* azienda;
        const char* dipendente;
    } casi[] = {
        {"10000", "25000", "2150.40", "33.33", "25.80"},
        // 1,000.00 within the ceiling at 1.55/1.20 %, 1,150.40 up to the limit at 1.00/0.50 %.
        {"19000", "25000", "2150.40", "27.00", "17.75"},
        // Already over the ceiling: only the band up to the limit.
        {"24000", "25000", "1000.00", "10.00", "5.00"},
        {"26000", "25000", "0.00", "0.00", "0.00"},
        // Without a further limit only the ceiling's remainder.
        {"19000", "0", "1000.00", "15.50", "12.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.usata) + " / " + c.limite);
        SetUp();
        pds::Record f = fondo('2');
        pds::setLettera(f.dati(), fo::FO_CON_MASSIMALE_1, 'S');
        pds::setDec(f.dati(), fo::FO_MASSIMALE_1, dec("20000"));
        // A limit of zero means there is none: the part over the ceiling is then not charged, even
        // though the record still carries the further percentages.
        pds::setDec(f.dati(), fo::FO_LIMITE_1, dec(c.limite));
        pds::setDec(f.dati(), fo::FO_AZIENDA_ULTERIORE_1, dec("1.00"));
        pds::setDec(f.dati(), fo::FO_DIPENDENTE_ULTERIORE_1, dec("0.50"));
        scriviFondo(f);
        carica();
        // The base used so far is set after the load, which works on this same structure.
        dec(c.usata).salva(ctx_->fondiPensione.baseUsataFondo1, 7);
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(busta(), bu::BU_IMPONIBILE_FONDO_MESE), c.base);
        EXPECT_EQ(importo(busta(), bu::BU_FONDO), c.azienda);
        EXPECT_EQ(importo(busta(), bu::BU_FP_RETRIBUZIONE_CONVENZIONALE), c.dipendente);
    }
}

// The fund asks for a ceiling but gives no amount, so the ceiling comes from the year's INPS data:
// 119,650.00 / 12 = 9,970.83, and 1.55 % of it is 154.55. When the year's record is missing the
// ceiling stays at zero and so does the base; the base is not left uncapped.
TEST_F(FondiPensione, IlMassimaleL335MensilePerIlFondoCheLoSegue) {
    struct Caso {
        const char* nome;
        bool conInps;
        const char* categoria;
        const char* base;
        const char* azienda;
    } casi[] = {
        // 119,650.00 / 12 of 2024 against a base of 12,000.00.
        {"anno con i dati INPS", true, "ST", "9970.83", "154.55"},
        {"anno senza i dati INPS", false, "ST", "0.00", "0.00"},
        // Not the employee the rule is for: the flag asks for a ceiling the fund leaves at
        // zero, so nothing is within it.
        {"altra categoria", true, "OR", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::Record f = fondo('2');
        pds::setLettera(f.dati(), fo::FO_CON_MASSIMALE_1, 'S');
        // The general record of the fund has type 'F' and the fund's code, with no section, and
        // stands beside the section's own record of type 'S'.
        pds::Record generale(fo::tracciato);
        pds::setTesto(generale.dati(), fo::FO_TIPO, "F");
        pds::setIntero(generale.dati(), fo::FO_CODICE, FONDO);
        scriviFondo(f);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_FONDO_PENSIONE, generale.immagine()), 0);
        // The archive is created in every case, so the second one tests a year that is missing
        // from it and not an archive that cannot be opened.
        testing::creaArchivio("dinps", "/usr/pag/base/dinps");
        if (c.conInps) {
            pds::Record inps(pds::dinps::tracciato);
            pds::setTesto(inps.dati(), pds::dinps::DI_TIPO, "A");
            pds::setIntero(inps.dati(), pds::dinps::DI_ANNO, 2024);
            pds::setDec(inps.dati(), pds::dinps::DI_MASSIMALE_L335, dec("119650"));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        }
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CATEGORIA, c.categoria);
        // The base has to exceed the monthly share of 9,970.83; with the 2,150.40 of SetUp the
        // ceiling would not show.
        pds::setDec(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("12000"));
        carica();
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(busta(), bu::BU_IMPONIBILE_FONDO_MESE), c.base);
        EXPECT_EQ(importo(busta(), bu::BU_FONDO), c.azienda);
    }
}

// At fixed amounts the month's base stays at zero and the shares are the record's own figures,
// charged once a month on the main payslip. The company's amounts do not change when the worker
// has amounts of their own.
TEST_F(FondiPensione, GliImportiFissiDeiFondiUnoETre) {
    struct Caso {
        const char* nome;
        int numero;
        const char* proprio;
        const char* azienda1;
        const char* dipendente1;
        const char* dipendente3;
    } casi[] = {
        {"busta principale", 0, "0", "25.00", "10.00", "6.00"},
        // The worker's own amounts replace the fund's, even when lower.
        {"importi propri", 0, "4", "25.00", "4.00", "4.00"},
        // A further base payslip of the month is cleared and charged nothing.
        {"seconda busta del mese", 1, "0", "0.00", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::Record f = fondo(' ');
        // These two 'F' marks turn the shares of funds 1 and 3 from percentages into euros, so the
        // 25 below means 25.00 and not 25 %.
        pds::setLettera(f.dati(), fo::FO_MODO_FONDO_1, 'F');
        pds::setLettera(f.dati(), fo::FO_ESCLUSO, 'F');
        pds::setDec(f.dati(), fo::FO_AZIENDA_FONDO_1, dec("25"));
        pds::setDec(f.dati(), fo::FO_DIPENDENTE_FONDO_1, dec("10"));
        pds::setDec(f.dati(), fo::FO_IMPORTO_101, dec("12"));
        pds::setDec(f.dati(), fo::FO_ALIQUOTA, dec("6"));
        scriviFondo(f);
        carica();
        // One value fills the worker's own amount for both funds. Zero stands for no own amount,
        // so the first case keeps the fund's 10.00 and 6.00.
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_DIPENDENTE_FONDO_1, dec(c.proprio));
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ALIQUOTA_FONDO, dec(c.proprio));
        pds::setIntero(busta(), bu::BU_NUMERO, c.numero);
        // The fields start at 77.00 so that a 0.00 at the end proves the step cleared them, and
        // did not merely skip a payslip that was already empty.
        for (const pds::Campo* campo :
             {&bu::BU_IMPONIBILE_FONDO_MESE, &bu::BU_FONDO, &bu::BU_TESORERIA_1})
            pds::setDec(busta(), *campo, dec("77"));
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(busta(), bu::BU_IMPONIBILE_FONDO_MESE), "0.00");
        EXPECT_EQ(importo(busta(), bu::BU_FONDO), c.azienda1);
        EXPECT_EQ(importo(busta(), bu::BU_FP_RETRIBUZIONE_CONVENZIONALE), c.dipendente1);
        EXPECT_EQ(importo(busta(), bu::BU_TESORERIA_1), c.numero == 0 ? "12.00" : "0.00");
        EXPECT_EQ(importo(busta(), bu::BU_TESORERIA_2), c.dipendente3);
    }
}

// The expected shares work out on a base of 2,000.00. With 14,000.00 used, the ceiling of
// 15,000.00 splits it in two: the company pays 20.00 + 5.00 = 25.00 and the worker 10.00 + 2.50 =
// 12.50. An own percentage replaces the worker's one alone: 2,000.00 x 0.50 % = 10.00, with the
// company still at 40.00.
TEST_F(FondiPensione, IlFondoDueEntroIlSuoMassimale) {
    struct Caso {
        const char* nome;
        bool conRecord;
        const char* usata;
        const char* proprio;
        const char* azienda;
        const char* dipendente;
    } casi[] = {
        {"entro il massimale", true, "5000", "0", "40.00", "20.00"},
        // 1,000.00 within the ceiling at 2.00/1.00 %, 1,000.00 up to the limit at 0.50/0.25 %.
        {"a cavallo del massimale", true, "14000", "0", "25.00", "12.50"},
        {"percentuale propria", true, "5000", "0.50", "40.00", "10.00"},
        // Without the fund record the shares are only rounded.
        {"record assente", false, "5000", "0", "12.35", "3.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        pds::Record f = fondo(' ');
        // Fund 3's shares are set to zero, so that fund 2 is the one at work in this record.
        pds::setDec(f.dati(), fo::FO_IMPORTO_101, Dec{});
        pds::setDec(f.dati(), fo::FO_ALIQUOTA, Dec{});
        pds::setLettera(f.dati(), fo::FO_CON_PAGA_BASE, ' ');
        pds::setDec(f.dati(), fo::FO_AZIENDA_FONDO_2, dec("2"));
        pds::setDec(f.dati(), fo::FO_DIPENDENTE_FONDO_2, dec("1"));
        pds::setLettera(f.dati(), fo::FO_CON_MASSIMALE_2, 'S');
        pds::setDec(f.dati(), fo::FO_MASSIMALE_2, dec("15000"));
        pds::setDec(f.dati(), fo::FO_LIMITE_2, dec("18000"));
        pds::setDec(f.dati(), fo::FO_AZIENDA_ULTERIORE_2, dec("0.50"));
        pds::setDec(f.dati(), fo::FO_DIPENDENTE_ULTERIORE_2, dec("0.25"));
        scriviFondo(f);
        carica();
        // This comes after the load, so the context still holds valid settings and what is missing
        // is the record itself: the employee is moved to section 9 while the archive holds section
        // 2.
        if (!c.conRecord) scriviFondo(fondo('9'));
        pds::setIntero(busta(), bu::BU_SOTTOCODICE_FONDO, SEZIONE);
        if (!c.conRecord) pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_SOTTOCODICE_FONDO, 9);
        dec(c.usata).salva(ctx_->fondiPensione.baseUsataFondo2, 7);
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_DIPENDENTE_FONDO_2, dec(c.proprio));
        // Three decimals make the rounding visible: without the record 12.345 becomes 12.35. In
        // the other cases the computed shares replace both starting values.
        pds::setDec(busta(), bu::BU_FONDO_2, dec("12.345"));
        pds::setDec(busta(), bu::BU_FP_RETRIBUZIONE_UTILE_TFR, dec("3"));
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(busta(), bu::BU_FONDO_2), c.azienda);
        EXPECT_EQ(importo(busta(), bu::BU_FP_RETRIBUZIONE_UTILE_TFR), c.dipendente);
    }
}

// Fund 3 splits its results over two records: the base goes into the payslip's other data, the
// company's and worker's shares into BU_TESORERIA_1 and BU_TESORERIA_2 of the payslip.
TEST_F(FondiPensione, IlFondoTrePerCodiceDiBase) {
    struct Caso {
        char codice;
        const char* base;
        const char* azienda;
        const char* dipendente;
    } casi[] = {
        {'1', "2000.00", "20.00", "11.00"},
        {'2', "1900.00", "19.00", "10.45"},
        // The conventional pay as fund 1's code '3' of a daily employee.
        {'3', "1981.92", "19.82", "10.90"},
        {' ', "0.00", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.codice));
        SetUp();
        pds::Record f = fondo(' ');
        // FO_TIPO_FONDO holds fund 3's base code, as FO_BASE_FONDO_1 does for fund 1; the blank
        // code charges nothing, though the percentages are on the record.
        pds::setLettera(f.dati(), fo::FO_TIPO_FONDO, c.codice);
        scriviFondo(f);
        carica();
        sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_EQ(importo(ctx_->altriDatiBusta, ab::AB_IMPONIBILE_FONDO_3), c.base);
        EXPECT_EQ(importo(busta(), bu::BU_TESORERIA_1), c.azienda);
        EXPECT_EQ(importo(busta(), bu::BU_TESORERIA_2), c.dipendente);
    }
}

// The company's total for 2024 is its four shares, 30 + 20 + 10 + 5 = 65.00, plus the items 50 +
// 20 + 100 + 40 = 275.00. For 2019 both bonus items, 100 and 40, drop out and leave 135.00. The
// worker's is 15 + 8 + 4 + 2 = 29.00 plus 30.00 in either year.
TEST_F(FondiPensione, ITotaliDelleVociEDeiFondiNelNuovoConguaglio) {
    struct Caso {
        int anno;
        const char* premio;
        const char* azienda;
        const char* dipendente;
        const char* totale;
    } casi[] = {
        {2024, "100.00", "275.00", "59.00", "334.00"},
        // The productivity bonus paid into the fund counts from 2020.
        {2019, "0.00", "135.00", "59.00", "194.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno);
        SetUp();
        pds::setIntero(busta(), bu::BU_ANNO, c.anno);
        riga(0, 201, "VOLAZI", 'G', "1", "50");
        // The worker's voluntary amount is a deduction, so its row is negative; the total expects
        // it as a positive 30.00.
        riga(1, 202, "VOLDIP", 'G', "1", "-30");
        riga(2, 203, "COAGFO", 'G', "1", "20");
        riga(3, 204, "PRVBEN", 'G', "1", "100");
        riga(4, 205, "PRVPRE", 'G', "1", "40");
        // The first four amounts are the company's shares of the four funds and the last four the
        // worker's, in the same order as the fields below. Each fund's total pairs them: 30 + 15 =
        // 45.00 for the first, 5 + 2 = 7.00 for the fourth.
        const char* quote[] = {"30", "20", "10", "5", "15", "8", "4", "2"};
        const pds::Campo* campi[] = {&bu::BU_FONDO,
                                     &bu::BU_FONDO_2,
                                     &bu::BU_TESORERIA_1,
                                     &bu::BU_FONDO_AZIENDA,
                                     &bu::BU_FP_RETRIBUZIONE_CONVENZIONALE,
                                     &bu::BU_FP_RETRIBUZIONE_UTILE_TFR,
                                     &bu::BU_TESORERIA_2,
                                     &bu::BU_FONDO_DIPENDENTE};
        // This step must come first: it sums the item rows of the context into the new-adjustment
        // data. The recalculation below receives just the payslip and those data, so it can add
        // the shares but cannot see the rows.
        sbTotalizzaCausaliFondoPensione(ctx_.get());
        for (int i = 0; i < 8; ++i)
            pds::setDec(busta(), *campi[i], dec(quote[i]));
        sbFondoPensione_RicalcoloTotaliW32(busta(), ctx_->datiNuovoConguaglio);
        const char* nc = ctx_->datiNuovoConguaglio;
        EXPECT_EQ(importo(nc, ab::AB_NC_VOLONTARIO_AZIENDA), "50.00");
        EXPECT_EQ(importo(nc, ab::AB_NC_VOLONTARIO_DIPENDENTE), "30.00");
        EXPECT_EQ(importo(nc, ab::AB_NC_VOLONTARIO_TOTALE), "80.00");
        EXPECT_EQ(importo(nc, ab::AB_NC_CONTRIBUTO_AGGIUNTIVO_FONDO), "20.00");
        EXPECT_EQ(importo(nc, ab::AB_NC_PREMIO_FONDO_PRVBEN), c.premio);
        EXPECT_EQ(importo(nc, ab::AB_NC_TOTALE_FONDO, 0), "45.00");
        EXPECT_EQ(importo(nc, ab::AB_NC_TOTALE_FONDO, 3), "7.00");
        EXPECT_EQ(importo(nc, ab::AB_NC_TOTALE_FONDI_AZIENDA), c.azienda);
        EXPECT_EQ(importo(nc, ab::AB_NC_TOTALE_FONDI_DIPENDENTE), c.dipendente);
        EXPECT_EQ(importo(nc, ab::AB_NC_TOTALE_FONDI), c.totale);
    }
}

// The result is 1 when the unit value was worked out and 0 when the contract has no divisor; the
// row then keeps the value it had. The hourly value is the daily one over the 8 daily hours:
// 88.46154 / 8 = 11.05769.
TEST_F(FondiPensione, LaTariffaDelleFerieDalDivisoreDelContratto) {
    struct Caso {
        const char* nome;
        int divisore;
        const char* codice;
        char unita;
        int risultato;
        const char* tariffa;
    } casi[] = {
        {"a giorni", 26, "I1", 'G', 1, "88.46154"},
        {"a ore", 26, "I1", 'H', 1, "11.05769"},
        // 2,300.00 / 173 x 120 hours of the fixed quantity, over 26 days.
        {"quantita' fissa", 26, "O2", 'G', 1, "61.36062"},
        {"contratto senza divisore", 0, "I1", 'G', 0, "5.00000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        ctx_->tabelle.interoContratto = c.divisore;
        // The code "O2" selects the fixed quantity. The hourly pay is rounded to five decimals
        // before it is multiplied: 2,300.00 / 173 = 13.29480, x 120 = 1,595.376, / 26 = 61.36062.
        // Without that rounding the result would be 61.36060.
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        // The 120 hours are set in every case but count only with the code "O2": the daily case
        // with "I1" divides the whole 2,300.00 by 26.
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE, dec("120"));
        pds::setDec(busta(), bu::BU_RETRIBUZIONE_MENSILE, dec("2300"));
        riga(5, FERIE, "FERSOG", c.unita, "1", "0");
        // The starting value of 5.00000 shows whether the function wrote to the row.
        pds::setDec(ctx_->righeCausali[5], rcb::RCB_IMPORTO_UNITARIO, dec("5"));
        EXPECT_EQ(fnTariffaCausaleFerie(ctx_.get(), 5), c.risultato);
        EXPECT_EQ(pds::dec(ctx_->righeCausali[5], rcb::RCB_IMPORTO_UNITARIO).testo(5), c.tariffa);
    }
}

// The funds' step is not called here directly, so the share in BU_FONDO shows that the driver
// reached it. The fund settings are those loaded by SetUp.
TEST_F(FondiPensione, IlPassoDelCalcoloContributiLeQuoteDeiFondi) {
    // The INPS driver runs the funds' step for a payslip that carries the fund key: it computes
    // the shares. The clerk is no cooperative's member, and the INPS tables are there.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    for (const char* a : {"tabco", "tabqu", "dinps", "tabe"})
        testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    for (const char* a : {"buste", "busconfs"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_DIPENDENTE, 'N');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_REGIME_COOPERATIVA, 'N');
    // The driver takes the unrounded base from the social-security base of the gross pay, which
    // it keeps for a payslip with contribution rates (IVS 33 %, 9.19 % of it the clerk's).
    pds::setDec(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2150.40"));
    pds::setDec(busta(), bu::BU_TOTALE_LORDO, dec("2150.40"));
    // The driver keeps the contribution base for a payslip that has rates; without them fund 1
    // would lose the unrounded base that its code '2' charges.
    pds::setDec(busta(), bu::BU_ALIQUOTA, dec("9.19"));
    pds::setDec(busta(), bu::BU_ALIQUOTA_2, dec("33"));
    testing::PromptScriptato prompt;
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    // Fund 1 at 1.55 % of the unrounded base: 2,150.40 x 1.55 % = 33.3312.
    EXPECT_EQ(importo(busta(), bu::BU_FONDO), "33.33");
}

// The load writes to two places: the settings in the context, with 'S' in `caricato` as the sign
// that the fund was found, and two codes copied from the fund record to the payslip.
TEST_F(FondiPensione, IlCaricamentoDelFondoDellAnagrafica) {
    pds::Record f = fondo('2');
    pds::setIntero(f.dati(), fo::FO_CODICE_473, 3);
    pds::setIntero(f.dati(), fo::FO_ALTRO_FONDO, 4);
    scriviFondo(f);
    carica();
    EXPECT_EQ(ctx_->fondiPensione.caricato, 'S');
    EXPECT_EQ(pds::intero(busta(), bu::BU_FONDO_CODICE_1712), 3);
    EXPECT_EQ(pds::intero(busta(), bu::BU_ALTRO_FONDO), 4);
    // A fund the table does not hold leaves the settings cleared: no share is charged.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_SOTTOCODICE_FONDO, 9);
    // The archive holds section 2 alone and the employee now points to section 9, so this load
    // finds nothing. It still returns 0, as carica() requires, and clears the settings left by the
    // load before; otherwise the employee would be charged for the previous fund.
    carica();
    EXPECT_EQ(ctx_->fondiPensione.caricato, '\0');
    sbCalcolaContributiFondiPensione(ctx_.get(), ctx_->altriDatiBusta);
    EXPECT_EQ(importo(busta(), bu::BU_FONDO), "0.00");
    EXPECT_EQ(importo(busta(), bu::BU_IMPONIBILE_FONDO_MESE), "0.00");
}

}  // namespace
}  // namespace kal::payslip
