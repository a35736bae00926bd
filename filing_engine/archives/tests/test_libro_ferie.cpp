/*
 * Exercises the leave ledger kept in the feper archive: from which year it applies, which accrual
 * year expires in a month, how hours and days convert, and what residue is left once movements are
 * deducted. The fixture prepares a temporary root and makes the company's folder the current one.
 * Tests then append contract, residue and movement records to the archives and pass company,
 * employee and payslip records built in memory to the functions under test. Employee 5, family F,
 * contract AB and level M recur in the helpers, because those values tie the records to each
 * other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "filing_engine/archives/libro_ferie.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using core::Dec;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;

namespace fp = pds::feper;

// Sets or removes an environment variable for the life of the guard.
class VariabileAmbiente {
  public:
    VariabileAmbiente(const char* nome, const char* valore) : nome_(nome) {
        // The old value is copied into a string before setenv or unsetenv runs, since those calls
        // may change the storage that getenv's pointer refers to.
        if (const char* prima = std::getenv(nome)) prima_ = prima;
        // A null valore removes the variable, while an empty string leaves it defined but empty.
        // The switch test uses both states.
        if (valore)
            setenv(nome, valore, 1);
        else
            unsetenv(nome);
    }
    // Being a destructor, this also restores the variable when a failed ASSERT leaves the test
    // body early.
    ~VariabileAmbiente() {
        if (prima_)
            setenv(nome_, prima_->c_str(), 1);
        else
            unsetenv(nome_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char* nome_;
    // Holds no value when the variable did not exist, which differs from one that existed with an
    // empty value: the first is unset again, the second is set back to "".
    std::optional<std::string> prima_;
};

// From 2011 the new management is on whatever the variable holds. For earlier years it is on only
// if the value begins with '#': "#" gives 1 for 2010, while "S", an empty value and an unset
// variable give 0.
TEST(NuovaGestioneFerie, Interruttore) {
    struct Caso {
        const char* variabile;
        int anno, atteso;
    } casi[] = {
        {nullptr, 2010, 0}, {nullptr, 2011, 1}, {"#", 2010, 1}, {"#SI", 2009, 1},
        {"S", 2010, 0},     {"", 2010, 0},      {"S", 2011, 1},
    };
    for (const Caso& c : casi) {
        VariabileAmbiente v("NEW_FERIE_PERMESSI_ALTRI", c.variabile);
        EXPECT_EQ(fnNuovaGestioneFeriePermessi(c.anno), c.atteso)
            << (c.variabile ? c.variabile : "(unset)") << " " << c.anno;
    }
}

// The company's ledger with a contract table; the employee has contract "AB" level 'M'.
class LibroFerie : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a missing
    // archive. feper is copied into the company's folder, tabco and tabqu into the shared base
    // folder.
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        ASSERT_GT(base::MCopy("/usr/pag/idx/feper.*", "/usr/pag/0001"), 0);
        for (const char* nome : {"tabco", "tabqu"})
            ASSERT_GT(base::MCopy((std::string("/usr/pag/base/idx/") + nome + ".*").c_str(),
                                  "/usr/pag/base"),
                      0);
        // Tests and ledger functions name the archive simply "feper", so the current folder
        // decides whose ledger is opened. One test switches to folder 0002 to make the opening
        // fail.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }

    // Appends the contract row that matches the employee's AB and M. Its 6 daily hours differ from
    // the employee's usual 8, so a result shows which of the two was used. An ASSERT failing here
    // leaves only this helper, not the calling test, though the test is still marked as failed.
    void contratto(int termineFerie) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                               CostruttoreRecord("tabco")
                                                   .testo("TC_TIPO", "1")
                                                   .testo("TC_CONTRATTO", "AB")
                                                   .testo("TC_LIVELLO", "M")
                                                   .decimale("TC_ORE_GIORNALIERE", "6")
                                                   .intero("TC_SCADENZA_FERIE", termineFerie)
                                                   .dati()),
                  0);
    }

    std::string azienda(int meseInizio = 0) const {
        return CostruttoreRecord("ditte")
            .testo("DT_LEDGER_FERIE", "S")
            .testo("DT_LEDGER_PERMESSI", "S")
            .intero("DT_INIZIO_FERIE", meseInizio)
            .dati();
    }

    // The 50 % part time is present in each employee built here, yet it must not affect the plain
    // conversions; it counts only in the test that takes the contract's hours.
    std::string dipendente(const char* ore = "8") const {
        return CostruttoreRecord("dip")
            .intero("DIP_NUMERO", 5)
            .testo("DIP_CONTRATTO", "AB")
            .testo("DIP_LIVELLO", "M")
            .decimale("DIP_ORE_GIORNALIERE", ore)
            .decimale("DIP_PERCENTUALE_PART_TIME", "50")
            .dati();
    }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(LibroFerie, AnnoDiScadenza) {
    // The term is counted in months from the end of the accrual year: December 2022 plus 18 months
    // is June 2024. So June returns 2022 and July returns -1, meaning nothing expires in that
    // month.
    contratto(18);
    const std::string a = azienda(), d = dipendente();
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 6, 0, 'F'), 2022);
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 7, 0, 'F'), -1);
    // With the fifth argument at 1 the month is no longer compared, so July gives the same year as
    // June. The family is still checked, as the next case shows.
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 7, 1, 'F'), 2022) << "always";
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 6, 1, 'A'), -1)
        << "the ledger does not apply to the family";
    // Leave: no term in the table: June, two years back.
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 6, 0, 'P'), 2022);
}

TEST_F(LibroFerie, TermineDiDodiciMesi) {
    // December 2023 plus 12 months is December 2024, so only one year lies between accrual and
    // expiry here, against two with a term of 18.
    contratto(12);
    const std::string a = azienda(), d = dipendente();
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 12, 0, 'F'), 2023);
    EXPECT_EQ(fnAnnoScadenzaResiduiFeper(a.data(), d.data(), 2024, 6, 0, 'F'), -1);
}

// No contract row is added, so the employee's own daily hours apply and the part time is ignored:
// 16 / 8 = 2 days, not 4. Without the limit of 8, the row with 10 hours would give 1.6.
TEST_F(LibroFerie, ConversioneOreGiorni) {
    struct Caso {
        const char* ore;
        const char* quantita;
        char unita;
        const char* atteso;
    } casi[] = {
        {"8", "16", 'H', "2"},   // hours into days
        {"8", "2", 'G', "16"},   // days into hours
        {"10", "16", 'H', "2"},  // at most 8 hours a day
        {"0", "16", 'H', "0"},   // no hours per day: no days, never a trap
    };
    for (const Caso& c : casi) {
        const std::string d = dipendente(c.ore);
        // Quantities travel as decimals packed in 7 bytes, so both buffers and both lengths must
        // stay at 7.
        char q[7], r[7];
        dec(c.quantita).salva(q, 7);
        fnConvertiOreGiorniFeriePermessi(d.data(), nullptr, q, r, c.unita);
        EXPECT_EQ(Dec::carica(r, 7), dec(c.atteso)) << c.ore << " " << c.quantita << c.unita;
    }
}

TEST_F(LibroFerie, ConversioneConOrarioDelContratto) {
    contratto(0);
    // The employee below points to this row through DIP_QUALIFICA 3. Together with the monthly
    // hours of their own, it makes the conversion use the contract's 6 hours and the part-time
    // percentage.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                                                      .testo("TQ_TIPO", "2")
                                                                      .intero("TQ_CODICE", 3)
                                                                      .testo("TQ_70", "O2")
                                                                      .dati()),
              0);
    const std::string d = CostruttoreRecord("dip")
                              .testo("DIP_CONTRATTO", "AB")
                              .testo("DIP_LIVELLO", "M")
                              .intero("DIP_QUALIFICA", 3)
                              .decimale("DIP_ORE_MENSILI_PROPRIE", "1")
                              .decimale("DIP_ORE_GIORNALIERE", "8")
                              .decimale("DIP_PERCENTUALE_PART_TIME", "50")
                              .dati();
    char q[7], esito[7];
    dec("6").salva(q, 7);
    // 6 hours / 6 hours a day * 100 / 50 %.
    fnConvertiOreGiorniFeriePermessi(d.data(), nullptr, q, esito, 'H');
    // The employee's own 8 hours would give 1.5 here, and 24 in the opposite direction below.
    EXPECT_EQ(Dec::carica(esito, 7), dec("2"));
    // 6 days * 6 hours, 50 % of it.
    fnConvertiOreGiorniFeriePermessi(d.data(), nullptr, q, esito, 'G');
    EXPECT_EQ(Dec::carica(esito, 7), dec("18"));
}

// Ledger records of employee 5, family F.
struct Slot {
    // Accrual year of the slot, followed by its residue and by the year, month and number of the
    // payslip that last updated it.
    int anno;
    const char* residuo;
    int annoAgg, meseAgg, numeroAgg;
    char unita;
};
// Builds a record of type "1", placed in time by year, month and number. Both residue fields
// receive the same quantity, so a test can see that a deduction reaches the second one too.
std::string residui(int anno, int mese, int numero, const std::vector<Slot>& slot,
                    char lettera = 'A') {
    CostruttoreRecord c("feper");
    c.testo("FP_FAMIGLIA", "F")
        .intero("FP_ANNO", anno)
        .intero("FP_MESE", mese)
        .intero("FP_DIPENDENTE", 5)
        .intero("FP_NUMERO", numero)
        .testo("FP_TIPO_RECORD", "1")
        .testo("FP_LETTERA", std::string(1, lettera));
    // Slots are written in the order given, unsorted, so a test can pass 2023 before 2024 and
    // check the sorting. Positions past the vector are not set here.
    for (std::size_t i = 0; i < slot.size(); ++i) {
        const int k = static_cast<int>(i);
        c.intero("FP_ANNO_MATURAZIONE", slot[i].anno, k)
            .decimale("FP_RESIDUO", slot[i].residuo, k)
            .decimale("FP_RESIDUO_2", slot[i].residuo, k)
            .intero("FP_ANNO_AGGIORNAMENTO", slot[i].annoAgg, k)
            .intero("FP_MESE_AGGIORNAMENTO", slot[i].meseAgg, k)
            .intero("FP_NUMERO_AGGIORNAMENTO", slot[i].numeroAgg, k)
            .testo("FP_UNITA_SLOT", std::string(1, slot[i].unita), k);
    }
    return c.dati();
}
// Builds a record of type "8" carrying the quantity twice, in days and in hours, at 8 hours a day
// in each test: 5 and 40. A blank sottocodice is deducted, 'C' is not.
std::string movimento(int anno, int mese, int numero, const char* giorni, const char* ore,
                      char sottocodice = ' ') {
    return CostruttoreRecord("feper")
        .testo("FP_FAMIGLIA", "F")
        .intero("FP_ANNO", anno)
        .intero("FP_MESE", mese)
        .intero("FP_DIPENDENTE", 5)
        .intero("FP_NUMERO", numero)
        .testo("FP_TIPO_RECORD", "8")
        .testo("FP_SOTTOCODICE", std::string(1, sottocodice))
        .decimale("FP_QUANTITA", giorni)
        .testo("FP_UNITA", "G")
        .decimale("FP_QUANTITA_ALTRA_UNITA", ore)
        .dati();
}
// The payslip's year, month and number set the end of the window: ledger records are read up to
// it, and a movement with the very same position is left out.
std::string busta(int anno, int mese, int numero) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", anno)
        .intero("BU_DIPENDENTE", 5)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", "B")
        .intero("BU_NUMERO", numero)
        .dati();
}

TEST_F(LibroFerie, ResiduiDopoIMovimenti) {
    contratto(0);
    // The older year is used up first, then the newer one.
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  "feper", residui(2024, 1, 0,
                                   {{2023, "3", 2024, 1, 0, 'G'}, {2024, "10", 2024, 1, 0, 'G'}})),
              0);
    // Of these four movements only this one counts: its 5 days take the 3 left from 2023 down to 0
    // and the other 2 from 2024, so 10 becomes 8. Each wrongly counted one would lower that 8 by a
    // day.
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 2, 0, "5", "40")), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 3, 0, "1", "8", 'C')),
              0);  // not deducted
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 4, 0, "1", "8")),
              0);  // the payslip's own
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 5, 0, "1", "8")), 0);  // later
    const std::string a = azienda(), d = dipendente(), b = busta(2024, 4, 0);
    // Receives a whole feper record, which the checks read through the same field descriptors as
    // the archive.
    std::vector<char> r(256, 0);
    ASSERT_EQ(fnLeggiResiduiFeper(a.data(), d.data(), r.data(), 'F', b.data()), 1);
    // Sorted: 2024 first.
    EXPECT_EQ(pds::intero(r.data(), fp::FP_ANNO_MATURAZIONE, 0), 2024);
    EXPECT_EQ(pds::intero(r.data(), fp::FP_ANNO_MATURAZIONE, 1), 2023);
    EXPECT_EQ(pds::dec(r.data(), fp::FP_RESIDUO, 0), dec("8"));
    EXPECT_EQ(pds::dec(r.data(), fp::FP_RESIDUO, 1), dec("0"));
    EXPECT_EQ(pds::dec(r.data(), fp::FP_RESIDUO_2, 0), dec("8"));
}

TEST_F(LibroFerie, UltimoResiduoDellaFinestraEMovimentiDaLui) {
    contratto(0);
    // Three residue records: January and March inside the window, May after the payslip. The
    // March one is taken; only the movements from March on are deducted from it, though its
    // slot was last brought up to date in January.
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  "feper", residui(2024, 1, 0,
                                   {{2023, "3", 2024, 1, 0, 'G'}, {2024, "10", 2024, 1, 0, 'G'}})),
              0);
    // The slot's last update is deliberately January. If the deduction started from there,
    // February's 5 days would be taken as well, and 6 - 5 - 2 would not give the expected 4.
    ASSERT_EQ(
        kal::testing::aggiungiRecord("feper", residui(2024, 3, 0, {{2024, "6", 2024, 1, 0, 'G'}})),
        0);
    ASSERT_EQ(
        kal::testing::aggiungiRecord("feper", residui(2024, 5, 0, {{2024, "99", 2024, 5, 0, 'G'}})),
        0);
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 2, 0, "5", "40")), 0);
    // Same month and number as the March residue record, so the start of the window is included: 6
    // - 2 = 4.
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 3, 0, "2", "16")), 0);
    const std::string a = azienda(), d = dipendente(), b = busta(2024, 4, 1);
    std::vector<char> r(256, 0);
    ASSERT_EQ(fnLeggiResiduiFeper(a.data(), d.data(), r.data(), 'F', b.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), fp::FP_MESE), 3) << "the latest record of the window";
    EXPECT_EQ(pds::intero(r.data(), fp::FP_ANNO_MATURAZIONE, 0), 2024);
    EXPECT_EQ(pds::dec(r.data(), fp::FP_RESIDUO, 0), dec("4")) << "March's movement only";
    EXPECT_EQ(pds::intero(r.data(), fp::FP_ANNO_MATURAZIONE, 1), 0) << "January's slots gone";
}

TEST_F(LibroFerie, NessunResiduoOLedgerAssente) {
    const std::string a = azienda(), d = dipendente(), b = busta(2024, 4, 0);
    std::vector<char> r(256, 0);
    EXPECT_EQ(fnLeggiResiduiFeper(a.data(), d.data(), r.data(), 'F', b.data()), 0);
    {
        // Without the variable 2010 stays with the old management. A residue for that year is
        // stored below, so the 0 comes from the switch and not from an empty ledger.
        VariabileAmbiente v("NEW_FERIE_PERMESSI_ALTRI", nullptr);
        const std::string vecchia = busta(2010, 4, 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("feper",
                                               residui(2010, 1, 0, {{2010, "3", 2010, 1, 0, 'G'}})),
                  0);
        EXPECT_EQ(fnLeggiResiduiFeper(a.data(), d.data(), r.data(), 'F', vecchia.data()), 0)
            << "the old ledger of 2010";
    }
    kal::testing::PromptScriptato prompt;
    // Folder 0002 gets no feper, so the opening fails with a message and the function returns 0.
    // The final esaurito check proves that the message was really shown.
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: feper");
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    EXPECT_EQ(fnLeggiResiduiFeper(a.data(), d.data(), r.data(), 'F', b.data()), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(LibroFerie, AnnoCheScadeInBustaZero) {
    contratto(12);
    // December 2024: the residues of 2023 expire; the payslip numbered 0 keeps only accrual year
    // and residue of that slot, and no movement is deducted from it.
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  "feper", residui(2024, 1, 0,
                                   {{2023, "4", 2024, 1, 0, 'G'}, {2024, "10", 2024, 1, 0, 'G'}})),
              0);
    // With the usual order these 2 days would come out of 2023 first, leaving 2 and 10. Since 2023
    // is expiring they come out of 2024 instead, leaving 4 and 8.
    ASSERT_EQ(kal::testing::aggiungiRecord("feper", movimento(2024, 6, 0, "2", "16")), 0);
    const std::string a = azienda(), d = dipendente(), b = busta(2024, 12, 0);
    std::vector<char> r(256, 0);
    ASSERT_EQ(fnLeggiResiduiFeper(a.data(), d.data(), r.data(), 'F', b.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), fp::FP_ANNO_MATURAZIONE, 1), 2023);
    EXPECT_EQ(pds::intero(r.data(), fp::FP_ANNO_AGGIORNAMENTO, 1), 0) << "last update cleared";
    EXPECT_EQ(pds::dec(r.data(), fp::FP_RESIDUO, 1), dec("4"));
    EXPECT_EQ(*pds::posto(r.data(), fp::FP_UNITA_SLOT, 1), ' ');
    EXPECT_EQ(pds::dec(r.data(), fp::FP_RESIDUO, 0), dec("8")) << "deducted from 2024";
}

}  // namespace
