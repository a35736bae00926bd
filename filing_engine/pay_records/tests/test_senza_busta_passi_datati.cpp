// The dated steps of the declaration of an employee without a payslip of the month: each step
// posts its code only in its own months, and a month with a posting is declared.

#include <string>
#include <vector>

#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/pay_records/senza_busta_mese.hpp"
#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;
namespace ab = pds::abuste;
namespace fs = pds::fonsol;
namespace lf = labor::files;

// A null code also means that the month is not declared at all, so the counter is expected to stay
// at 1. The text must match the form given by postati() to the character, amount with two decimals
// included.
struct Periodo {
    int anno, mese;
    const char* voce;  // the code posted, as "code month/year amount"; null none
};

// Employee 7 (category "PA", hired in January 2018) left with the base payslip of two months
// before the declaration month; his F data carry 100.00, his C data 250.00, his supplementary
// data the L810 flag and relief kind 1. His mtele record of August 2020 is in the archive.
class SenzaBustaPassiDatati : public prova::VociDatate,
                              public ::testing::WithParamInterface<Periodo> {
  protected:
    // The base fixture's SetUp is hidden by this one and has to be called first: the codes,
    // records and archives added here build on what it prepares.
    void SetUp() override {
        VociDatate::SetUp();
        // All four codes are present in every period. Where a period expects nothing, the reason
        // is therefore the month and not a code missing from the table.
        codici({"L602", "L810", "M903", "M904"});
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        for (const char* a : {"tele_p", "tele_r", "tele_r2", "tele_da", "tele_s", "tele_cig"})
            prova::creaDaModello(a);
        for (const char* a : {"cbuste", "sbuste", "acctfr", "rectfrso", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "tabco", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Gives position number 1, the one on the reference payslip, the code that the dated test
        // data use.
        kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                     testing::CostruttoreRecord("inps")
                                         .testo("IN_TIPO", "A")
                                         .intero("IN_DITTA", 1)
                                         .intero("IN_NUMERO", 1)
                                         .testo("IN_CODICE", prova::POSIZIONE_DATATA)
                                         .dati());
        // Same contract and level as the payslip written by riferimento().
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        // August 2020 is also the month of the reference payslip in the October 2020 period, which
        // lies two months later.
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", mtele(2020, 8)), 0);
        // The flag and the relief kind below are set for every test of the fixture, so the periods
        // that do not expect L810 also show that they are not enough without the right month.
        pds::setTesto(supplementari_.data(), pds::dipa::DA_FLAG_L810, "S");
        pds::setIntero(supplementari_.data(), pds::dipa::DA_TIPO_SGRAVIO, 1);
    }

    // Writes the employee's F and C data for one year, which must be that of the declaration. The
    // blank default leaves the fund flag off; only the solidarity fund test passes 'S'. Being
    // void, the helper can use ASSERT, but a failure there ends the helper and not the test that
    // called it.
    void datiDipendente(int anno, char flagFondo = ' ') {
        std::string f(2048, '\0');
        pds::setTesto(f.data(), pds::dipf::DF_TIPO, "A");
        pds::setIntero(f.data(), pds::dipf::DF_NUMERO, prova::DIPENDENTE_DATATO);
        pds::setIntero(f.data(), pds::dipf::DF_ANNO, anno);
        pds::setDec(f.data(), pds::dipf::DF_IMPORTO_M903, dec("100"));
        *pds::posto(f.data(), pds::dipf::DF_300) = flagFondo;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
        std::string c(4096, '\0');
        // The C data are written through the access function, which gets year and employee as
        // arguments, so only the amount is set in the buffer. The F record above goes straight
        // into its archive and needs its key fields filled in.
        pds::setDec(c.data(), pds::dipc::DC_IMPORTO_2022, dec("250"));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      c.data(), anno, prova::DIPENDENTE_DATATO, lf::MODO_SCRIVI_ESTESO, 0),
                  0);
    }

    // The base payslip that ends the relationship, with its companion records.
    static void riferimento(int anno, int mese, const char* contributoAspi = "0") {
        // The relationship ends on the 28th, a day that exists in every month, because the month
        // is computed by the caller and may be any. The hiring date repeats the one on the
        // employee records built by the tests.
        const std::string b = testing::CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", anno)
                                  .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
                                  .intero("BU_MESE", mese)
                                  .testo("BU_GENERE", "B")
                                  .intero("BU_NUMERO", 0)
                                  .intero("BU_POSIZIONE_INPS", 1)
                                  .testo("BU_CONTRATTO", "01")
                                  .testo("BU_LIVELLO", "A")
                                  .testo("BU_PART_TIME", "F")
                                  .intero("BU_QUALIFICA", prova::QUALIFICA_DATATA)
                                  .data("BU_DATA", anno, mese, 1)
                                  .data("BU_DATA_ASSUNZIONE", 2018, 1, 1)
                                  .data("BU_DATA_CESSAZIONE", anno, mese, 28)
                                  .dati();
        std::string r = b;
        // Set on a copy of the finished record; none of these fields belongs to the key, so the
        // companions below can still take their key from it.
        pds::setDec(r.data(), pds::buste::BU_ALIQUOTA_2, dec("20.84"));
        pds::setDec(r.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, dec("1000"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
        std::string altri(2048, ' ');
        // The same category "PA" that the tests write on the employee.
        pds::setTesto(altri.data(), ab::AB_CATEGORIA, "PA");
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(r.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string nc(2048, '\0');
        pds::setDec(nc.data(), ab::AB_NC_ALIQUOTA, dec("10"));
        // The amount expected for L810 is this same 40.
        pds::setDec(nc.data(), ab::AB_NC_IMPORTO_2, dec("40"));
        // Zero unless a test asks for more, so the parametrized periods carry no ASpI
        // contribution; the May 2024 case passes 61.20.
        pds::setDec(nc.data(), ab::AB_CONTRIBUTO_ASPI, dec(contributoAspi));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), nc.data(), lf::MODO_SCRIVI, 1),
                  0);
        // Only these two are built by hand. The other companion data were written just above
        // through the access functions, which receive the payslip itself.
        for (auto [archivio, lettera] : {std::pair{"cbuste", 'C'}, std::pair{"sbuste", 'S'}}) {
            std::string c = testing::CostruttoreRecord(archivio).dati();
            // The payslip's key after its letter, in the same bytes of each companion record.
            for (const pds::Campo* campo :
                 {&pds::buste::BU_ANNO, &pds::buste::BU_DIPENDENTE, &pds::buste::BU_MESE,
                  &pds::buste::BU_GENERE, &pds::buste::BU_NUMERO})
                pds::copia(c.data(), r.data(), *campo);
            *pds::posto(c.data(), pds::buste::BU_TIPO) = lettera;
            // Key and letter are complete at this point, and each record goes into the archive of
            // its own name.
            ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c), 0);
        }
    }

    // Blank at first and given its two values by SetUp. Each test has its own fixture object, so
    // no change passes from one test to another.
    std::string supplementari_ = std::string(2048, ' ');
};

// Runs once for each period listed at the end of the file, on the same amounts each time; only the
// dates move.
TEST_P(SenzaBustaPassiDatati, VoceDelPeriodo) {
    // The parameter exists only here. The plain TEST_F tests on this fixture run without one and
    // must not call GetParam().
    const Periodo& p = GetParam();
    // Counts months from zero, with January as 0, so that going back two months crosses the year
    // by itself. For January 2019: 2019 * 12 + 1 - 1 - 2 = 24226, which divided by 12 gives 2018
    // with remainder 10, that is month 11: November 2018.
    const int mesi = p.anno * 12 + p.mese - 1 - 2;
    datiDipendente(p.anno);
    riferimento(mesi / 12, mesi % 12 + 1);
    std::string dipendente = testing::CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "A")
                                 .intero("DIP_NUMERO", prova::DIPENDENTE_DATATO)
                                 .intero("DIP_ANNO", p.anno)
                                 .testo("DIP_COGNOME", "ROSSI")
                                 .testo("DIP_NOME", "MARIO")
                                 .testo("DIP_CODICE_LAVORATORE", prova::LAVORATORE_DATATO)
                                 .testo("DIP_CATEGORIA", "PA")
                                 .intero("DIP_QUALIFICA", prova::QUALIFICA_DATATA)
                                 .data("DIP_DATA_ASSUNZIONE", 2018, 1, 1)
                                 .dati();
    // The buffer is const here while the function takes a plain char pointer, hence the const_cast
    // in the call.
    const std::string parametri = prova::parametri(p.anno, p.mese);
    const std::string azienda =
        testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    int contatore = 1;
    {
        // The block closes mtele before the postings are read back.
        isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(archivio);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), archivio.handle(),
                      dipendente.data(), supplementari_.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
    }
    // The whole list is compared. In October 2020, for instance, the 100 and the 250 are on file
    // as well, yet only L810 may appear.
    EXPECT_EQ(postati(), p.voce ? std::vector<std::string>{p.voce} : std::vector<std::string>{});
    EXPECT_EQ(contatore, p.voce ? 2 : 1) << "the month's mtele record written only with a code";
}

// A relationship that ended in May 2024 with an ASpI contribution on its payslip: the June
// declaration of a company that declares it (2 at 1459) posts it and is written.
TEST_F(SenzaBustaPassiDatati, ContributoAspiDellaCessazione) {
    // The code this test posts is not among those of SetUp.
    codici({"M400"});
    // One month before the declaration, unlike the parametrized periods, where it is two.
    // datiDipendente() is not called, so no F or C amounts are on file.
    riferimento(2024, 5, "61.20");
    std::string dipendente = testing::CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "A")
                                 .intero("DIP_NUMERO", prova::DIPENDENTE_DATATO)
                                 .intero("DIP_ANNO", 2024)
                                 .testo("DIP_CODICE_LAVORATORE", prova::LAVORATORE_DATATO)
                                 .testo("DIP_CATEGORIA", "PA")
                                 .intero("DIP_QUALIFICA", prova::QUALIFICA_DATATA)
                                 .data("DIP_DATA_ASSUNZIONE", 2018, 1, 1)
                                 .dati();
    const std::string parametri = prova::parametri(2024, 6);
    std::string azienda =
        testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    // Another value at 1459 leaves the contribution out and the month without content.
    for (int opzione : {0, 2}) {
        SCOPED_TRACE(opzione);
        pds::setIntero(azienda.data(), pds::ditte::DT_OPZIONE_ASPI, opzione);
        // Starts again at 1 in each round, so that 2 means one record written in this round.
        int contatore = 1;
        // Opened inside the loop, so every round has its own handle, closed when the round ends.
        isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(archivio);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), archivio.handle(),
                      dipendente.data(), supplementari_.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
        EXPECT_EQ(postati(), opzione == 2 ? std::vector<std::string>{"M400 6/2024 61.20"}
                                          : std::vector<std::string>{});
        EXPECT_EQ(contatore, opzione == 2 ? 2 : 1);
    }
}

// The solidarity fund of the company, of the declaration period (June 2024), flags April 2024,
// the month of the reference payslip, and May 2024, a month without payslips: one information
// item for April, and the month is declared.
TEST_F(SenzaBustaPassiDatati, MesiDelFondoDiSolidarieta) {
    codici({"FSBA"});
    // Only this test needs the archive, so it is created here and not in SetUp.
    kal::testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
    std::string fondo(2048, ' ');
    pds::setTesto(fondo.data(), fs::FS_TIPO, "F");
    // The company points to the fund through this number: the same 5 is set on its record further
    // down.
    pds::setIntero(fondo.data(), fs::FS_CODICE, 5);
    pds::setTesto(fondo.data(), fs::FS_605, "S");
    // With the year on the next line this gives 6/2024, the period of the declaration below.
    pds::setIntero(fondo.data(), fs::FS_MESE_606, 6);
    pds::setIntero(fondo.data(), fs::FS_ANNO_608, 2024);
    // Fills the first of the years covered by the flags; the month flags that follow belong to it.
    pds::setIntero(fondo.data(), fs::FS_ANNI_FLAG, 2024);
    // April and May of the first year.
    pds::posto(fondo.data(), fs::FS_MESI_FLAG)[3] = 'X';
    // The flags start from January at index 0, so 3 is April and 4 is May. May is flagged on
    // purpose without a payslip, to show that the flag alone yields no item.
    pds::posto(fondo.data(), fs::FS_MESI_FLAG)[4] = 'X';
    pds::setTesto(fondo.data(), fs::FS_CODICE_VOCE_FLAG, "FSBA");
    // Expected unchanged on the item, as 7.25.
    pds::setDec(fondo.data(), fs::FS_IMPORTO_VOCE_FLAG, dec("7.25"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo), 0);
    // The 'S' switches on the employee's fund flag, which the other tests leave blank.
    datiDipendente(2024, 'S');
    // April is the only month with a payslip, and so the only flagged month that can produce an
    // item.
    riferimento(2024, 4);
    std::string dipendente = testing::CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "A")
                                 .intero("DIP_NUMERO", prova::DIPENDENTE_DATATO)
                                 .intero("DIP_ANNO", 2024)
                                 .testo("DIP_CODICE_LAVORATORE", prova::LAVORATORE_DATATO)
                                 .testo("DIP_CATEGORIA", "PA")
                                 .intero("DIP_QUALIFICA", prova::QUALIFICA_DATATA)
                                 .intero("DIP_POSIZIONE_INPS", 1)
                                 .data("DIP_DATA_ASSUNZIONE", 2018, 1, 1)
                                 .dati();
    const std::string parametri = prova::parametri(2024, 6);
    std::string azienda =
        testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    // Without this number the company would have no link to the fund record stored above.
    pds::setIntero(azienda.data(), pds::ditte::DT_FONDO_SOLIDARIETA, 5);
    int contatore = 1;
    {
        isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(archivio);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), archivio.handle(),
                      dipendente.data(), supplementari_.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
    }
    namespace rv = pds::tele_rv_voce;
    // Reads the archive directly and keeps only the "KC" records. The text has the same form as
    // the codes in Periodo, but month and year are those of reference: an item declared in June
    // reads 4/2024.
    std::vector<std::string> voci;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
        if (pds::testo(r.data(), rv::RVV_TIPO) == "KC")
            voci.push_back(std::string(pds::testo(r.data(), rv::RVV_CODICE)) + " " +
                           std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + "/" +
                           std::to_string(pds::intero(r.data(), rv::RVV_ANNO_RIFERIMENTO)) + " " +
                           kal::testing::importo(r.data(), rv::RVV_IMPORTO));
    // One entry exactly: a second one for May would make the comparison fail.
    EXPECT_EQ(voci, (std::vector<std::string>{"FSBA 4/2024 7.25"}));
    // The information item alone is enough for the month to be declared.
    EXPECT_EQ(contatore, 2);
}

// Each code has at least one month that posts it and one close by that does not: L602 is expected
// in December 2018 and January 2019 but not in February 2019, M903 in November 2021 but not in
// October. A new dated step should bring both kinds of period, because a posting month alone would
// not show that the step stops.
INSTANTIATE_TEST_SUITE_P(
    Periodi, SenzaBustaPassiDatati,
    ::testing::Values(Periodo{2018, 12, "L602 12/2018 35.00"},
                      Periodo{2019, 1, "L602 1/2019 35.00"}, Periodo{2019, 2, nullptr},
                      Periodo{2020, 10, "L810 10/2020 40.00"}, Periodo{2020, 12, nullptr},
                      Periodo{2021, 11, "M903 11/2021 100.00"}, Periodo{2021, 10, nullptr},
                      Periodo{2022, 3, "M904 3/2022 250.00"}, Periodo{2022, 4, nullptr}));

}  // namespace
}  // namespace kal::filing
