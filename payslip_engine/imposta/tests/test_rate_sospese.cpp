// Withholdings taken back in monthly instalments: the suspended taxes and contributions of the
// supplementary data and the tax amounts of the C data. Each calculation replaces the item's row
// by this month's instalment, a locked '-' row, and never goes past the last row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/rate_sospese.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
using testing::dec;

// Drives the instalment calculations against archives created under a temporary root. A test
// stores a plan in the supplementary or C data, and where needed earlier payslips, then runs the
// calculation on the context's payslip and looks at the rows, the other data or the record written
// back. Plans and the payslip's month must be in place before the calculation is called. The rows
// live in the context and stay there between calls of one test, so a second calculation meets the
// rows of the first. Some tests skip the archives and call the single-item functions directly.
constexpr int DIPENDENTE = 12;

// The starting state is a payslip of March 2024, an empty master and seven item definitions.
// GoogleTest builds a new fixture for every test, so rows and archives do not pass from one test
// to the next.
class RateSospese : public ::testing::Test {
  protected:
    void SetUp() override {
        // This flag and the current folder live outside the fixture, so TearDown has to put them
        // back or they would reach the tests that run later.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        // The codes tie stored payslips to names: an amount stored under 610 counts as IRPFOR
        // through its definition here. Changing a code means changing the bustaConRata calls and
        // the rows that use it.
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(600, "IRPSOS", '-', 'M'),
                                  prova::definizione(601, "REGSOS", '-', 'M'),
                                  prova::definizione(602, "INPSOS", '-', 'M'),
                                  prova::definizione(603, "ALTSOS", '-', 'M'),
                                  prova::definizione(610, "IRPFOR", '-', 'M'),
                                  prova::definizione(611, "COMFOR", '-', 'M')});
        // With an empty master neither of the two flags that ALTSOS needs for its reduction is
        // 'S'; a test that wants them sets them itself.
        pds::recordVuoto(pds::dip::tracciato, ctx_->anagraficaDipendente);
        // March 2024 falls inside the plans that start in January or February 2024 with 4, 5 or 10
        // instalments; the tests that do not call mese() again depend on it.
        mese(3);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // Moves the payslip in work to another month and leaves its other fields and the rows as they
    // are.
    void mese(int m, int anno = 2024) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, m);
    }
    // The supplementary data of 2024 with the fields given.
    // The desk that keeps the plans writes every amount of them (their bytes have other readings
    // in the record).
    pds::Record supplementari() {
        pds::Record d(da::tracciato);
        d.setTesto(da::DA_TIPO, "A");
        d.setIntero(da::DA_NUMERO, DIPENDENTE);
        d.setIntero(da::DA_ANNO, 2024);
        // Zeroes are written before the caller's own amounts, so a test must set its totals on the
        // record returned, not before.
        for (const pds::Campo* c :
             {&da::DA_IRPSOS_TOTALE, &da::DA_I10SOS_TOTALE, &da::DA_ITSSOS_TOTALE,
              &da::DA_REGSOS_TOTALE, &da::DA_COMSOS_TOTALE, &da::DA_ACCSOS_TOTALE,
              &da::DA_IALSOS_TOTALE, &da::DA_INPSOS_TOTALE, &da::DA_ALTSOS_TOTALE,
              &da::DA_IRPSOS_RATA, &da::DA_REGSOS_RATA, &da::DA_COMSOS_RATA,
              &da::DA_SOSPESI_PERCENTUALE_RIDUZIONE, &da::DA_INPSOS2_TOTALE, &da::DA_INPSOS2_RATA,
              &da::DA_INPSOS2_PAGATO})
            pds::setDec(d.dati(), *c, core::Dec{});
        return d;
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks.
    void scriviSupplementari(const pds::Record& d) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", d.immagine()), 0);
    }
    // Reads the record again from the archive, so what a test sees here was really written back.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    std::vector<char> supplementariLetti() {
        std::vector<char> d(2048, 0);
        EXPECT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), 2024,
                                                                           DIPENDENTE, 1, 0),
                  0);
        return d;
    }
    // The plan is a first month and a number of instalments: 10 and 3 cover October to December.
    // The amounts are left to the caller.
    pds::Record datiC(int primoMese, int rate) {
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, DIPENDENTE);
        c.setIntero(dc::DC_ANNO, 2024);
        pds::setIntero(c.dati(), dc::DC_RATE_FOR_MESE_INIZIO, primoMese);
        pds::setIntero(c.dati(), dc::DC_RATE_FOR_NUMERO, rate);
        return c;
    }
    // A stored base payslip of 2024 withholding `importo` on item `codice`.
    void bustaConRata(int m, int codice, const char* importo, int numero = 0,
                      char aggiornaScheda = ' ') {
        // The payslip and its items are two records in two archives, joined by the same year,
        // employee, month, kind and number; these fields must agree for the items to be found.
        // `numero` allows a second payslip in the same month.
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, m);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, numero);
        pds::setLettera(b.dati(), bu::BU_AGGIORNA_SCHEDA, aggiornaScheda);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record v(cb::tracciato);
        v.setTesto(cb::CB_TIPO, "C");
        v.setIntero(cb::CB_ANNO, 2024);
        v.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        v.setIntero(cb::CB_MESE, m);
        v.setTesto(cb::CB_GENERE, "B");
        v.setIntero(cb::CB_NUMERO, numero);
        pds::setIntero(v.dati(), cb::CB_CODICE, 1, 0);
        pds::setIntero(v.dati(), cb::CB_CODICE, codice, 1);
        // Withholdings are stored negative: "280.00" is kept as -280.00, and a caller passing
        // "-30.00" stores a positive 30.00, money given back.
        pds::setDec(v.dati(), cb::CB_IMPORTO, -dec(importo), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", v.immagine()), 0);
    }
    // The row of the personalisation, -1 when none.
    int rigaDi(const char* nome) { return fnTrovaRigaPersonalizzazione(ctx_.get(), nome); }
    // A missing row gives zero, the same as a row of zero, so the tests for absence ask rigaDi for
    // -1 instead.
    core::Dec importoDi(const char* nome) {
        const int n = rigaDi(nome);
        return n < 0 ? core::Dec{} : pds::dec(ctx_->righeCausali[n], f::RCB_IMPORTO);
    }
    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

// The row takes the smaller of the instalment and what is still due. With 666.66 paid, 333.34 is
// due and 333.33 is withheld; with 700.00 paid only 300.00 is left; with 1,000.00 paid there is no
// row. February 2024 and October 2023 lie just outside the plan on either side.
TEST_F(RateSospese, PeriodoDelPianoEUltimaRata) {
    // Total 1,000.00 in 3 instalments from November 2023: November, December and January 2024.
    struct Caso {
        int anno, mese;
        const char* pagato;
        const char* atteso;  // "" no row
    } casi[] = {
        {2023, 11, "0", "333.33"},
        {2024, 1, "666.66", "333.33"},
        {2024, 1, "700.00", "300.00"},
        {2024, 1, "1000.00", ""},
        {2024, 2, "0", ""},
        {2023, 10, "0", ""},
    };
    for (const Caso& c : casi) {
        std::vector<char> d(2048, 0);
        pds::setIntero(d.data(), da::DA_SOSPESI1_RATE, 3);
        pds::setDec(d.data(), da::DA_IRPSOS_TOTALE, dec("1000.00"));
        pds::setDec(d.data(), da::DA_IRPSOS_PAGATO, dec(c.pagato));
        mese(c.mese, c.anno);
        // Row 0 is occupied, so the instalment is expected in the first free row, 1.
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        // The plan's ends are passed as the first days of its first and last month, both included.
        sbRataCausaleSospesa(ctx_.get(), "IRPSOS", core::numeroGiorno(2023, 11, 1),
                             core::numeroGiorno(2024, 1, 1), d.data(), da::DA_IRPSOS_RATA,
                             da::DA_SOSPESI1_RATE, da::DA_IRPSOS_TOTALE, da::DA_IRPSOS_PAGATO,
                             da::DA_IRPSOS_RIDOTTO);
        const std::string voce =
            std::to_string(c.anno) + "/" + std::to_string(c.mese) + " " + c.pagato;
        if (*c.atteso == '\0') {
            EXPECT_EQ(rigaDi("IRPSOS"), -1) << voce;
        } else {
            ASSERT_EQ(rigaDi("IRPSOS"), 1) << voce;
            const char* r = ctx_->righeCausali[1];
            EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO), dec(c.atteso)) << voce;
            EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO_UNITARIO), dec(c.atteso)) << voce;
            // The lock is the byte value 1, not the character '1'.
            EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1) << voce;
            EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C') << voce;
            // Removing the row gives the next case a grid with the base pay alone, so a row found
            // there is its own.
            fnEliminaRigaCausale(ctx_.get(), 1);
        }
        // The stored instalment is always worked out on the full total in the plan's months.
        if (c.mese != 2 && !(c.anno == 2023 && c.mese == 10)) {
            // This holds even when no row is made: with 1,000.00 already paid, the stored
            // instalment is still 333.33.
            EXPECT_EQ(pds::dec(d.data(), da::DA_IRPSOS_RATA), dec("333.33")) << voce;
        }
    }
}

TEST_F(RateSospese, RiduzioneSoloDoveSiApplica) {
    // 40 % of 1,000.00 in 4 instalments: 100.00, stored with the reduced total, written back.
    pds::Record d = supplementari();
    // Both plans run from January to April 2024, so the March payslip is inside them.
    d.setIntero(da::DA_SOSPESI1_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI1_MESE, 1);
    d.setIntero(da::DA_SOSPESI1_RATE, 4);
    d.setIntero(da::DA_SOSPESI3_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI3_MESE, 1);
    d.setIntero(da::DA_SOSPESI3_RATE, 4);
    // The percentage is the part that remains due, not the part taken off: 40 leaves 400.00 of
    // 1,000.00, and 400.00 / 4 = 100.00.
    pds::setDec(d.dati(), da::DA_SOSPESI_PERCENTUALE_RIDUZIONE, dec("40"));
    pds::setDec(d.dati(), da::DA_REGSOS_TOTALE, dec("1000.00"));
    pds::setDec(d.dati(), da::DA_ALTSOS_TOTALE, dec("1000.00"));
    scriviSupplementari(d);
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importoDi("REGSOS"), dec("100.00"));
    // ALTSOS takes the reduction only with both master flags: the full total is divided.
    EXPECT_EQ(importoDi("ALTSOS"), dec("250.00"));
    const std::vector<char> letti = supplementariLetti();
    EXPECT_EQ(pds::dec(letti.data(), da::DA_REGSOS_RIDOTTO), dec("400.00"));
    EXPECT_EQ(pds::dec(letti.data(), da::DA_REGSOS_RATA), dec("100.00"));
    EXPECT_EQ(pds::dec(letti.data(), da::DA_ALTSOS_RATA), dec("250.00"));

    pds::setLettera(ctx_->anagraficaDipendente, pds::dip::DIP_RITENUTE_SOSPESE, 'S');
    pds::setLettera(ctx_->anagraficaDipendente, pds::dip::DIP_SOSPENSIONE_COVID, 'S');
    EXPECT_EQ(fnRiduzioneSospesoApplicabile(ctx_.get(), "ALTSOS"), 1);
    // One flag missing is enough to refuse ALTSOS the reduction, while REGSOS has it whatever this
    // flag says.
    pds::setLettera(ctx_->anagraficaDipendente, pds::dip::DIP_SOSPENSIONE_COVID, 'N');
    EXPECT_EQ(fnRiduzioneSospesoApplicabile(ctx_.get(), "ALTSOS"), 0);
    EXPECT_EQ(fnRiduzioneSospesoApplicabile(ctx_.get(), "REGSOS"), 1);
}

// Two INPS amounts share one plan, February to June 2024. The first, 500.00 / 5 = 100.00, becomes
// a row; the second goes to a field of the payslip's other data.
TEST_F(RateSospese, SecondoImportoInpsNegliAltriDati) {
    pds::Record d = supplementari();
    d.setIntero(da::DA_SOSPESI2_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI2_MESE, 2);
    d.setIntero(da::DA_SOSPESI2_RATE, 5);
    pds::setDec(d.dati(), da::DA_INPSOS_TOTALE, dec("500.00"));
    pds::setDec(d.dati(), da::DA_INPSOS2_TOTALE, dec("250.00"));
    pds::setDec(d.dati(), da::DA_INPSOS2_PAGATO, dec("220.00"));
    scriviSupplementari(d);
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importoDi("INPSOS"), dec("100.00"));
    // 250.00 / 5 = 50.00, but only 30.00 is still due.
    EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, pds::abuste::AB_RATA_INPS_SOSPESA), dec("30.00"));
    // The cap at what is still due touches the amount withheld, not the stored instalment, which
    // stays at the full fifth.
    EXPECT_EQ(pds::dec(supplementariLetti().data(), da::DA_INPSOS2_RATA), dec("50.00"));
}

TEST_F(RateSospese, PianoCheNonEUnMeseNonSiApplica) {
    // A part-time change kept in the same bytes ('S', month 6, year 2024) is no plan.
    pds::Record d = supplementari();
    pds::setLettera(d.dati(), da::DA_VARIAZIONE_PART_TIME, 'S');
    pds::setIntero(d.dati(), da::DA_MESE_VARIAZIONE, 6);
    pds::setIntero(d.dati(), da::DA_ANNO_VARIAZIONE, 2024);
    // A total is present, so there is an amount to divide; the row must be missing because of the
    // period, not for want of money.
    pds::setDec(d.dati(), da::DA_IRPSOS_TOTALE, dec("1000.00"));
    scriviSupplementari(d);
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(rigaDi("IRPSOS"), -1);
}

TEST_F(RateSospese, TestiVuotiNonSonoImporti) {
    // An empty record holds the bonus and benefit texts blank over the plan's amounts and its
    // reduction percentage: only the amounts written count.
    pds::Record d(da::tracciato);
    // The record is built here and not by supplementari(), whose zeroes would cover the blank
    // texts this test is about.
    d.setTesto(da::DA_TIPO, "A");
    d.setIntero(da::DA_NUMERO, DIPENDENTE);
    d.setIntero(da::DA_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI1_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI1_MESE, 1);
    d.setIntero(da::DA_SOSPESI1_RATE, 10);
    pds::setDec(d.dati(), da::DA_IRPSOS_TOTALE, dec("1000.00"));
    scriviSupplementari(d);
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importoDi("IRPSOS"), dec("100.00"));
    EXPECT_EQ(rigaDi("REGSOS"), -1);
    // The grid started empty, so IRPSOS is in row 0; code 0 in row 1 shows that no other item was
    // added.
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0);
}

TEST_F(RateSospese, SoloLaBustaBasePrincipale) {
    pds::Record d = supplementari();
    d.setIntero(da::DA_SOSPESI1_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI1_MESE, 1);
    d.setIntero(da::DA_SOSPESI1_RATE, 10);
    pds::setDec(d.dati(), da::DA_IRPSOS_TOTALE, dec("1000.00"));
    scriviSupplementari(d);
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    const std::string prima = prova::griglia(ctx_.get());
    // The plan is valid throughout. First the kind 'A' and then the number 1 must each be enough
    // to leave the grid as it was.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    // With kind 'B' and number 0 the same plan gives its row, which shows that the payslip, not
    // the plan, stopped the two earlier runs.
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    sbRateTributiSospesi(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importoDi("IRPSOS"), dec("100.00"));
}

TEST_F(RateSospese, GrigliaPienaNienteInserito) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    // The copy takes the whole array by size, zero bytes included, so a write past the last usable
    // row would show up in the comparison.
    const std::string prima(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    char importo[7];
    // The function takes the amount in its stored form of 7 bytes, not as a Dec.
    dec("50.00").salva(importo, 7);
    EXPECT_EQ(fnImpostaRigaRataBloccata(ctx_.get(), "IRPSOS", importo, false), 0);
    // Neither the 40 rows nor the work row past them changed.
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), prima);
}

TEST_F(RateSospese, RataCheSparisceNonLasciaBuchi) {
    // An earlier instalment row between two rows: with nothing due it goes, and the rows close up.
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', 600, "IRPSOS");
    pds::setLettera(ctx_->righeCausali[1], f::RCB_SEGNO, '-');
    prova::riga(ctx_.get(), 2, 'C', 1, "PAGBAS");
    char zero[7] = {};
    EXPECT_EQ(fnImpostaRigaRataBloccata(ctx_.get(), "IRPSOS", zero, false), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    // This is the base pay row that stood at 2, moved up by one. The gap matters because code 0
    // marks the end of the rows: a hole at 1 would hide what follows it.
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 1);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

// December, the last month, takes the remainder instead of the instalment: 900.00 - 20.00 already
// paid - 280.00 of October - 280.00 of November = 320.00. Counting the marked November payslip
// would give 270.00.
TEST_F(RateSospese, RateDeiDatiCConSaldoNellUltimoMese) {
    pds::Record c = datiC(10, 3);
    pds::setDec(c.dati(), dc::DC_IRPFOR_TOTALE, dec("900.00"));
    pds::setDec(c.dati(), dc::DC_IRPFOR_RATA, dec("280.00"));
    pds::setDec(c.dati(), dc::DC_IRPFOR_PAGATO, dec("20.00"));
    // Paid and total share their whole part: nothing is withheld.
    pds::setDec(c.dati(), dc::DC_COMFOR_TOTALE, dec("500.40"));
    pds::setDec(c.dati(), dc::DC_COMFOR_RATA, dec("100.00"));
    pds::setDec(c.dati(), dc::DC_COMFOR_PAGATO, dec("500.10"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    bustaConRata(10, 610, "280.00");
    bustaConRata(11, 610, "280.00");
    bustaConRata(11, 610, "50.00", 1, 'S');  // marked payslips do not count

    struct Caso {
        int mese;
        const char* atteso;
    } casi[] = {{9, ""}, {10, "280.00"}, {11, "280.00"}, {12, "320.00"}};
    // The rows are not cleared between months, so from November on the calculation has to replace
    // the previous month's row. September comes first, while there is no IRPFOR row yet.
    for (const Caso& k : casi) {
        mese(k.mese);
        sbRateCausaliFor(ctx_.get(), ctx_.busta());
        if (*k.atteso == '\0') {
            EXPECT_EQ(rigaDi("IRPFOR"), -1) << k.mese;
        } else {
            EXPECT_EQ(importoDi("IRPFOR"), dec(k.atteso)) << k.mese;
        }
        EXPECT_EQ(rigaDi("COMFOR"), -1) << k.mese;
    }
    // A termination payslip takes the whole remainder at once.
    mese(5);
    // May is before the plan's first month, yet the remainder is taken: 900.00 - 20.00 = 880.00.
    // The withholdings stored for October and November are later than this payslip and are not
    // subtracted.
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    sbRateCausaliFor(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importoDi("IRPFOR"), dec("880.00"));
}

TEST_F(RateSospese, VisitatoreDelSaldoContaSoloLeTrattenute) {
    // October withheld 280.00 of IRPFOR; November gave 30.00 back (stored positive), which is no
    // withholding; the block's 5.00 is kept: 5.00 + 280.00 = 285.00.
    bustaConRata(10, 610, "280.00");
    bustaConRata(11, 610, "-30.00");
    // The payslip handed to the visitor carries its key and no amounts, so the withholdings can
    // only come from the stored items.
    auto chiave = [](int m) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, m);
        b.setTesto(bu::BU_GENERE, "B");
        return b;
    };
    // The sum starts at 5.00 to show that the visitor adds to it rather than setting it.
    SommaRataCausale somma{"IRPFOR", dec("5")};
    // The visitor returns 1 for November too, although that payslip adds nothing to the sum.
    for (const int m : {10, 11})
        EXPECT_EQ(fnVisitaBustaRataCausale(chiave(m).dati(), &somma), 1);
    EXPECT_EQ(somma.somma, dec("285"));
    // Another item's withholdings are not this one's.
    SommaRataCausale altra{"COMFOR", {}};
    // October's payslip holds item 610, which is IRPFOR by its definition, so a sum for COMFOR
    // stays at zero.
    fnVisitaBustaRataCausale(chiave(10).dati(), &altra);
    EXPECT_TRUE(altra.somma.zero());
}

}  // namespace
}  // namespace kal::payslip
