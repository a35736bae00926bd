// The dated steps of the declaration of an employee without a payslip of the month: each step
// posts its code only in its own months, and a month with a posting is declared.

#include <string>
#include <vector>

#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/senza_busta_mese.hpp"
#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {
namespace {

using prova::dec7;
namespace lf = labor::files;

// One row of the parameterised test: a declaration period and the single posting it must produce.
// Rows with a null code check that a nearby month, with the same employee data, posts nothing.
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
    void SetUp() override {
        // The base fixture is set up first, since the steps below add to what it prepares.
        VociDatate::SetUp();
        // All four dated codes are registered for every row, so a row that expects one code also
        // proves that the other three stay out. The tests for M400 and FSBA register their own.
        codici({"L602", "L810", "M903", "M904"});
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        for (const char* a : {"tele_p", "tele_r", "tele_r2", "tele_da", "tele_s", "tele_cig"})
            prova::creaDaModello(a);
        for (const char* a : {"cbuste", "sbuste", "acctfr", "rectfrso", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "tabco", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The payslips name their position by number. Number 1 leads here to the position code, so
        // IN_NUMERO must agree with BU_POSIZIONE_INPS in riferimento.
        kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                     testing::CostruttoreRecord("inps")
                                         .testo("IN_TIPO", "A")
                                         .intero("IN_DITTA", 1)
                                         .intero("IN_NUMERO", 1)
                                         .testo("IN_CODICE", prova::POSIZIONE_DATATA)
                                         .dati());
        // Contract "01" and level "A" are the ones written on the reference payslip; the three
        // values must change together.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        // August 2020 is the reference month of the October 2020 row, two months earlier, so that
        // row finds the mtele record of the month of the last payslip.
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", mtele(2020, 8)), 0);
        // These values are placed by byte offset: the flag at 2036 and the relief kind as a 16-bit
        // integer at 1483. The buffer must therefore keep its 2048 bytes.
        supplementari_[2036] = 'S';
        core::salvaInt16(supplementari_.data() + 1483, 1);
    }

    // Writes the employee's F and C data for one year. The year must be that of the declaration,
    // which can differ from the year of the reference payslip.
    void datiDipendente(int anno, char flagFondo = ' ') {
        std::string f(2048, '\0');
        f[1] = 'A';
        core::salvaInt16(f.data() + 2, prova::DIPENDENTE_DATATO);
        core::salvaInt16(f.data() + 1821, static_cast<int16_t>(anno));
        // The packed amount is seven bytes and replaces seven, so the record keeps its length and
        // later offsets do not shift. This 100 is the amount expected of M903 in November 2021.
        f.replace(175, 7, dec7("100"));
        // Blank by default; the solidarity fund test passes 'S' here.
        f[300] = flagFondo;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
        std::string c(4096, '\0');
        // The source of the 250.00 that M904 posts in March 2022.
        c.replace(1738, 7, dec7("250"));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      c.data(), anno, prova::DIPENDENTE_DATATO, lf::MODO_SCRIVI_ESTESO, 0),
                  0);
    }

    // The base payslip that ends the relationship, with its companion records.
    static void riferimento(int anno, int mese, const char* contributoAspi = "0") {
        // The payslip is dated the 1st and the relationship ends on the 28th, a day that exists in
        // every month, so any month can be passed.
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
        // The builder sets the fields by name; the amounts are then written by offset on a copy.
        // All the companion records below are keyed from this copy.
        std::string r = b;
        r.replace(719, 7, dec7("20.84"));
        r.replace(698, 7, dec7("1000"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
        std::string altri(2048, ' ');
        altri.replace(508, 2, "PA");
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(r.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        // The adjustment data carry the 40 at 272, the amount the October 2020 row expects of
        // L810, and at 538 the ASpI contribution, zero unless a test passes one.
        std::string nc(2048, '\0');
        nc.replace(1626, 7, dec7("10"));
        nc.replace(272, 7, dec7("40"));
        nc.replace(538, 7, dec7(contributoAspi));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), nc.data(), lf::MODO_SCRIVI, 1),
                  0);
        for (auto [archivio, lettera] : {std::pair{"cbuste", 'C'}, std::pair{"sbuste", 'S'}}) {
            std::string c = testing::CostruttoreRecord(archivio).dati();
            // The first ten bytes of the payslip are copied as the shared key, and only then is
            // the type letter replaced: in the other order the copy would overwrite it with the
            // payslip's 'B'.
            c.replace(0, 10, r, 0, 10);
            c[0] = lettera;
            ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c), 0);
        }
    }

    // Filled with blanks rather than zero bytes; SetUp then sets the two values that matter for
    // the relief.
    std::string supplementari_ = std::string(2048, ' ');
};

TEST_P(SenzaBustaPassiDatati, VoceDelPeriodo) {
    const Periodo& p = GetParam();
    // Months are counted from year 0 so that going back two crosses the year end correctly. For
    // January 2019, 2019 * 12 + 1 - 1 - 2 = 24226; divided by 12 that is 2018 with remainder 10,
    // so the payslip is of November 2018.
    const int mesi = p.anno * 12 + p.mese - 1 - 2;
    // The data follow the declaration year, not the payslip's: the January 2019 row has F and C
    // data of 2019 and a payslip of 2018.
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
    const std::string parametri = prova::parametri(p.anno, p.mese);
    const std::string azienda =
        testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    // The counter is passed by address and moves from 1 to 2 when the month's mtele record is
    // written, so it doubles as proof of whether the month was declared.
    int contatore = 1;
    {
        // The archive is open for update only inside this block; its object is gone before the
        // postings are read back.
        isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(archivio);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), archivio.handle(),
                      dipendente.data(), supplementari_.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
    }
    // The whole list is compared, so a second or repeated posting fails the row just as a missing
    // one does.
    EXPECT_EQ(postati(), p.voce ? std::vector<std::string>{p.voce} : std::vector<std::string>{});
    EXPECT_EQ(contatore, p.voce ? 2 : 1) << "the month's mtele record written only with a code";
}

// A relationship that ended in May 2024 with an ASpI contribution on its payslip: the June
// declaration of a company that declares it (2 at 1459) posts it and is written.
TEST_F(SenzaBustaPassiDatati, ContributoAspiDellaCessazione) {
    codici({"M400"});
    // The payslip is of the month just before the June declaration, not two months before as in
    // the parameterised test. The 61.20 must come out unchanged as the M400 amount.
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
        // The value 0 must be tried before 2: both rounds use the same archives, and a posting
        // left by the round with 2 would still be there when the other expects none.
        core::salvaInt16(azienda.data() + 1459, static_cast<int16_t>(opzione));
        // The counter restarts in each round, so 2 after the second round means that this round
        // wrote the declaration.
        int contatore = 1;
        isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(archivio);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), archivio.handle(),
                      dipendente.data(), supplementari_.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
        // The posting bears the declaration month, June, although the contribution comes from the
        // May payslip.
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
    kal::testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
    std::string fondo(2048, ' ');
    fondo[0] = 'F';
    // The fund number 5 must equal the one written at 1189 of the company record below; that is
    // how the company is tied to this fund.
    core::salvaInt16(fondo.data() + 1, 5);
    fondo[605] = 'S';
    // Month 6 and year 2024 match the declaration period built by prova::parametri(2024, 6).
    core::salvaInt16(fondo.data() + 606, 6);
    core::salvaInt16(fondo.data() + 608, 2024);
    core::salvaInt16(fondo.data() + 610, 2024);
    // The month flags start at 620 with January, so the offset is the month less one: 3 is April
    // and 4 is May.
    fondo[620 + 3] = 'X';
    fondo[620 + 4] = 'X';
    // The code and the 7.25 stored here are the ones the information item must show.
    fondo.replace(680, 4, "FSBA");
    fondo.replace(688, 7, dec7("7.25"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo), 0);
    datiDipendente(2024, 'S');
    // Only April gets a payslip. May is flagged as well but has none, which is why a single item
    // is expected.
    riferimento(2024, 4);
    // This employee record also carries position number 1, which the other two tests leave out.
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
    core::salvaInt16(azienda.data() + 1189, 5);
    int contatore = 1;
    {
        isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(archivio);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), archivio.handle(),
                      dipendente.data(), supplementari_.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
    }
    std::vector<std::string> voci;
    // Information items are records of type "KC" in tele_rv. The text is put together from the
    // code at 454, the month at 231, the year at 270 and the seven-byte amount at 147, in the same
    // "code month/year amount" form as the other expectations.
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
        if (r.compare(0, 2, "KC") == 0)
            voci.push_back(r.substr(454, 4) + " " +
                           std::to_string(core::caricaInt16(r.data() + 231)) + "/" +
                           std::to_string(core::caricaInt16(r.data() + 270)) + " " +
                           core::Dec::carica(r.data() + 147, 7).testo(2));
    // The item bears the month it refers to, April, and not the June of the declaration.
    EXPECT_EQ(voci, (std::vector<std::string>{"FSBA 4/2024 7.25"}));
    // An information item alone is enough to have the month's mtele record written.
    EXPECT_EQ(contatore, 2);
}

// The rows pair months that post with months that do not: L602 posts in December 2018 and January
// 2019 but not in February, L810 in October 2020 but not in December, M903 in November 2021 but
// not in October, M904 in March 2022 but not in April. When a step's months change, both kinds of
// row need checking.
INSTANTIATE_TEST_SUITE_P(
    Periodi, SenzaBustaPassiDatati,
    ::testing::Values(Periodo{2018, 12, "L602 12/2018 35.00"},
                      Periodo{2019, 1, "L602 1/2019 35.00"}, Periodo{2019, 2, nullptr},
                      Periodo{2020, 10, "L810 10/2020 40.00"}, Periodo{2020, 12, nullptr},
                      Periodo{2021, 11, "M903 11/2021 100.00"}, Periodo{2021, 10, nullptr},
                      Periodo{2022, 3, "M904 3/2022 250.00"}, Periodo{2022, 4, nullptr}));

}  // namespace
}  // namespace kal::filing
