// Hiring exemptions: the kind of a worker's exemption, the months each kind may be computed in,
// the two-part kinds, the period and code tests, and the incentive groups and event amounts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/posting/tipi_contribuzione_esonero.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;
namespace da = pds::dipa;

// Supplementary data of the year with the exemption's dates, type and code.
struct Supplementari {
    // Zero bytes stand for fields not set. The case without a hiring date relies on this, as it
    // sets the type alone.
    std::string dati = std::string(2048, '\0');
    // The setters return the object itself so that calls can be chained. A chain begun on a
    // temporary must be stored by value, as the tests do, or used within the same expression; a
    // reference kept to it would outlive the object.
    Supplementari& data(const pds::Campo& campo, int anno, int mese, int giorno) {
        pds::setData(dati.data(), campo, core::numeroGiorno(anno, mese, giorno));
        return *this;
    }
    // The day is fixed and the month defaults to May, since the table of kinds varies the year
    // alone.
    Supplementari& assunto(int anno, int mese = 5) {
        return data(da::DA_DATA_ASSUNZIONE, anno, mese, 10);
    }
    Supplementari& tipo(int t) {
        pds::setIntero(dati.data(), da::DA_TIPO_ESONERO, t);
        return *this;
    }
    // Copies the full width of the field without looking for the end of the string, so the text
    // must be at least that long. This is why the tables write an absent code as four blanks and
    // not as an empty string.
    Supplementari& codice(const char* c) {
        std::memcpy(pds::posto(dati.data(), da::DA_CODICE_ESONERO), c,
                    da::DA_CODICE_ESONERO.lunghezza);
        return *this;
    }
};

// Sets year and month and leaves the rest blank. A test that also needs the company number has to
// add it, as the last one does.
std::string parametri(int anno, int mese) {
    std::string p(LUNGHEZZA_PARAMETRI, ' ');
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, anno);
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, mese);
    return p;
}

// The same type leads to different kinds depending on the hiring year: type 7 gives 10 for 2018
// and 14 for 2019, while type 3 gives 5 for both 2017 and 2018. Type 12 gives 27 for 2021 but 19
// for 2020 and 2022, so a year cannot be handled as a simple "from then on". An expected 0 means
// no exemption.
TEST(TipoEsonero, DallAnnoDiAssunzioneEDalTipo) {
    struct Caso {
        int anno, tipo;
        const char* codice;
        int atteso;
    } casi[] = {
        {2014, 3, "    ", 0},   {2015, 9, "    ", 1},   {2016, 0, "    ", 2},
        {2017, 1, "    ", 3},   {2017, 3, "    ", 5},   {2017, 4, "    ", 0},
        {2018, 1, "    ", 0},   {2018, 3, "    ", 5},   {2018, 7, "    ", 10},
        {2019, 7, "    ", 14},  {2018, 8, "    ", 11},  {2020, 8, "    ", 15},
        {2018, 9, "    ", 12},  {2019, 9, "    ", 16},  {2019, 11, "    ", 18},
        {2022, 11, "RDCM", 36}, {2021, 12, "    ", 27}, {2020, 12, "    ", 19},
        {2022, 12, "    ", 19}, {2020, 17, "    ", 25}, {2021, 19, "    ", 28},
        {2022, 26, "    ", 35}, {2022, 27, "    ", 37}, {2023, 33, "    ", 43},
        {2023, 34, "    ", 0},
    };
    for (const Caso& c : casi) {
        const Supplementari s = Supplementari().assunto(c.anno).tipo(c.tipo).codice(c.codice);
        // The type is passed as an argument here, whereas the next call takes it from the record.
        // The record holds the same number, so both ways must give the same kind.
        EXPECT_EQ(fnTipoEsoneroAssunzione(s.dati.data(), c.tipo), c.atteso)
            << c.anno << " type " << c.tipo << " " << c.codice;
        EXPECT_EQ(fnTipoEsoneroDipendente(s.dati.data()), c.atteso) << "type read at 1359";
    }
    // Type 3 gives kind 5 for a hiring in 2017 or 2018, so the 0 here comes from the missing date
    // and not from the type.
    EXPECT_EQ(fnTipoEsoneroAssunzione(Supplementari().tipo(3).dati.data(), 3), 0)
        << "no hiring date";
}

// Whether the month's exemption of a kind is computed at all, and as which kinds: the window of
// the kind, then the split of a two-part kind.
TEST(FinestraEsonero, MesiDiCalcoloEPartiDelTipo) {
    // The window and the split are independent answers: kind 10 in February 2020 is outside its
    // window, yet its main kind is still 10. For the second part, 0 means that the kind has none,
    // -1 that it has one which is over, and a positive number is the kind to compute it as.
    struct Caso {
        int tipo, anno, mese;
        int inFinestra;
        int principale, secondo;
    } casi[] = {
        {10, 2020, 1, 1, 10, 0},
        {10, 2020, 2, 0, 10, 0},  // kind 10 ends with January 2020
        {11, 2020, 1, 1, 7, 11},
        {11, 2020, 2, 1, 7, -1},  // computed as 7 once its second part
                                  // ends
        {19, 2020, 4, 1, 19, 0},
        {19, 2020, 12, 0, 19, 0},  // kind 19 ends with November 2020
        {19, 2020, 3, 0, 19, 0},
        {2, 2016, 3, 0, 2, 0},
        {2, 2016, 4, 1, 2, 0},
        {1, 2015, 1, 1, 1, 0},
        {24, 2030, 1, 1, 24, 0},  // kinds without a window
        {15, 2021, 1, 1, 7, 15},
        {15, 2021, 2, 1, 7, -1},
        {23, 2022, 1, 1, 7, 23},
        {23, 2022, 2, 1, 7, -1},
        {42, 2023, 8, 0, 42, 0},
        {42, 2023, 9, 1, 42, 0},
    };
    // The second part would run to December 2022 by its own end date.
    const Supplementari s = Supplementari().data(da::DA_FINE_SECONDA_PARTE, 2022, 12, 31);
    // The end date in the record lies later than each month tested for a two-part kind, so a -1 in
    // the table comes from the kind's own limit. Kind 23 loses its second part in February 2022
    // although the record's date runs to December.
    for (const Caso& c : casi) {
        SCOPED_TRACE("kind " + std::to_string(c.tipo) + " " + std::to_string(c.mese) + "/" +
                     std::to_string(c.anno));
        EXPECT_EQ(fnIsMeseInFinestraEsonero(c.tipo, c.anno, c.mese), c.inFinestra);
        // Starts from a value that no case expects, so a call that leaves the output untouched
        // fails the comparison.
        int secondo = 99;
        EXPECT_EQ(fnTipiParteEsonero(c.tipo, s.dati.data(), c.anno, c.mese, &secondo),
                  c.principale);
        EXPECT_EQ(secondo, c.secondo);
    }
    // Besides its months, a window carries a condition letter. One kind is checked for each of the
    // letters A, B and C.
    EXPECT_EQ(fnFinestraEsonero(31).condizione, 'B');
    EXPECT_EQ(fnFinestraEsonero(43).condizione, 'C');
    EXPECT_EQ(fnFinestraEsonero(27).condizione, 'A');

    // The second part also ends with the month of its own end date.
    int secondo = 0;
    // The date counts by its month: with an end on 15 June 2019 the whole of June still has second
    // part 11, and July answers -1. Kind 11's own limit comes later, as it still has its second
    // part in January 2020, so it does not interfere here.
    const Supplementari breve = Supplementari().data(da::DA_FINE_SECONDA_PARTE, 2019, 6, 15);
    fnTipiParteEsonero(11, breve.dati.data(), 2019, 6, &secondo);
    EXPECT_EQ(secondo, 11);
    fnTipiParteEsonero(11, breve.dati.data(), 2019, 7, &secondo);
    EXPECT_EQ(secondo, -1);
}

// Both ends are included and compared by month, not by day. A hiring on 15 March 2021 makes March
// count, and an end on 10 February 2022 makes February count; the months just outside answer 0.
TEST(FinestraEsonero, MesiDelPeriodoDelDipendente) {
    const Supplementari s = Supplementari()
                                .data(da::DA_DATA_ASSUNZIONE, 2021, 3, 15)
                                .data(da::DA_FINE_ESONERO, 2022, 2, 10);
    struct Caso {
        int anno, mese, atteso;
    } casi[] = {{2021, 2, 0}, {2021, 3, 1}, {2022, 2, 1}, {2022, 3, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsMeseNelPeriodoEsonero(s.dati.data(), c.anno, c.mese), c.atteso)
            << c.mese << "/" << c.anno;
    // April 2021 follows the hiring month and would fall inside the period above, so the missing
    // end date alone makes the answer 0. An open end is not read as an unlimited period.
    const Supplementari senzaFine = Supplementari().data(da::DA_DATA_ASSUNZIONE, 2021, 3, 15);
    EXPECT_EQ(fnIsMeseNelPeriodoEsonero(senzaFine.dati.data(), 2021, 4), 0)
        << "an end date not set gives no exemption";
}

// Each function must accept both the kind and the month. Kind 29 passes in September 2023 and
// fails in November; kind 31 fails in September when asked of the function for 29 and 30. Kind 32
// passes in October 2023 and fails in October 2022, so the year counts too.
TEST(PeriodiEsonero, MesiDel2023) {
    struct Caso {
        int anno, mese, tipo;
        // The functions share one signature, parameters record and kind, so the function under
        // test can be a column of the table.
        int (*prova)(const char*, int);
        int atteso;
    } casi[] = {
        {2023, 9, 29, fnEsonero29_30Set2023, 1},  {2023, 10, 30, fnEsonero29_30Set2023, 1},
        {2023, 11, 29, fnEsonero29_30Set2023, 0}, {2023, 9, 31, fnEsonero29_30Set2023, 0},
        {2023, 10, 32, fnEsonero31_32Set2023, 1}, {2022, 10, 32, fnEsonero31_32Set2023, 0},
        {2023, 9, 39, fnEsonero38_39Set2023, 1},  {2023, 10, 41, fnEsonero40_41Set2023, 1},
        {2023, 11, 40, fnEsonero40_41Set2023, 0}, {2023, 11, 42, fnEsonero42_43Set2023, 1},
        {2023, 12, 43, fnEsonero42_43Set2023, 0},
    };
    for (const Caso& c : casi) {
        const std::string p = parametri(c.anno, c.mese);
        EXPECT_EQ(c.prova(p.data(), c.tipo), c.atteso) << c.tipo << " " << c.mese << "/" << c.anno;
    }
    // This function takes the month first and then the year, the reverse of the parametri helper
    // above.
    EXPECT_EQ(fnNovembre2023(11, 2023), 1);
    EXPECT_EQ(fnNovembre2023(11, 2022), 0);
}

// The record holds two periods, and each function uses its own pair of fields. The first must
// equal the month being processed; the second is a starting month that the payslip has to reach.
TEST(PeriodiEsonero, MeseDelRecord) {
    std::string record(2048, '\0');
    const std::string p = parametri(2023, 4);
    EXPECT_EQ(fnPeriodoRecordCorrente(record.data(), p.data()), 0) << "period not set";
    pds::setIntero(record.data(), pds::fonsol::FS_MESE_606, 4);
    pds::setIntero(record.data(), pds::fonsol::FS_ANNO_608, 2023);
    EXPECT_EQ(fnPeriodoRecordCorrente(record.data(), p.data()), 1);
    EXPECT_EQ(fnPeriodoRecordCorrente(record.data(), parametri(2023, 5).data()), 0);

    std::string busta(2048, '\0');
    EXPECT_EQ(fnPeriodoRecordRaggiunto(record.data(), busta.data()), 0) << "period not set";
    // Set after the check on an empty period, because a period of zeros must answer 0 rather than
    // count as reached long ago.
    pds::setIntero(record.data(), pds::fonsol::FS_MESE_684, 11);
    pds::setIntero(record.data(), pds::fonsol::FS_ANNO_686, 2022);
    // January 2023 has a lower month number than November 2022 and must still count as reached, so
    // the year has to weigh before the month.
    struct Caso {
        int anno, mese, atteso;
    } casi[] = {{2022, 10, 0}, {2022, 11, 1}, {2023, 1, 1}};
    for (const Caso& c : casi) {
        pds::setIntero(busta.data(), pds::buste::BU_ANNO, c.anno);
        pds::setIntero(busta.data(), pds::buste::BU_MESE, c.mese);
        EXPECT_EQ(fnPeriodoRecordRaggiunto(record.data(), busta.data()), c.atteso)
            << c.mese << "/" << c.anno;
    }
}

// Covers codes of digits and codes with a letter; the refused ones include 55, close to the
// accepted 53, and a blank code.
TEST(CodiciEsonero, TipiDiContribuzioneEQualifiche) {
    for (const char* c : {"53", "B3", "17", "V5"})
        EXPECT_EQ(fnTipoContribuzioneEsonero(c), 1) << c;
    for (const char* c : {"55", "10", "  "})
        EXPECT_EQ(fnTipoContribuzioneEsonero(c), 0) << c;

    // The qualification is blank, so the first two answers depend on the code alone: B2 passes and
    // B3 does not. Category 5 then turns the accepted B2 into a refusal.
    std::string qualifica(2048, ' ');
    EXPECT_EQ(fnQualificaTipoD(qualifica.data(), "B2"), 1);
    EXPECT_EQ(fnQualificaTipoD(qualifica.data(), "B3"), 0);
    pds::setLettera(qualifica, pds::tabqu::TQ_TIPO_QUALIFICA, '5');
    EXPECT_EQ(fnQualificaTipoD(qualifica.data(), "B2"), 0) << "category 5 never passes";
}

// The November 2023 step reads the supplementary F data of the employee.
class DatiSupplementariF : public ::testing::Test {
  protected:
    // The functions under test receive the employee but no company number, so the company's folder
    // is made the current one for them to find dipf.
    void SetUp() override {
        kal::testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // Type, number and year are the same as in the F record written by scriviDatiF, which ties
        // the two together.
        dipendente_ = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", 12)
                          .intero("DIP_ANNO", 2023)
                          .dati();
        pds::setLettera(dipendente_, pds::dip::DIP_SPETTACOLO, 'S');
        // Group 2 is one of the conditions of the November step; the test later changes it to 1
        // and expects 0.
        pds::setLettera(dipendente_, pds::dip::DIP_GRUPPO_LAVORATORE, '2');
    }
    // Kept out of SetUp so that a test can first check the employee without F data. The code is
    // copied at the full width of its field and must be given that long, blanks included.
    void scriviDatiF(const char* codice, char flag) {
        std::string f = CostruttoreRecord("dipf")
                            .testo("DF_TIPO", "A")
                            .intero("DF_NUMERO", 12)
                            .intero("DF_ANNO", 2023)
                            .dati();
        std::memcpy(pds::posto(f.data(), pds::dipf::DF_CODICE), codice,
                    pds::dipf::DF_CODICE.lunghezza);
        pds::setLettera(f, pds::dipf::DF_300, flag);
        // A fatal check leaves this helper only, not the test that called it; the test would go on
        // and fail on its own expectations.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
    }

    // The test framework builds a new fixture object for each test, so each one starts with its
    // own root and an empty dipf.
    kal::testing::RadiceTemporanea radice_{true};
    std::string dipendente_;
};

// Brings all conditions together to get a 1, then breaks one at a time: the month, the payslip's
// kind letter, the employee's group. Each 0 can thus be traced to a single condition.
TEST_F(DatiSupplementariF, PassoDiNovembre2023) {
    std::string busta(2048, '\0');
    pds::setTesto(busta.data(), pds::buste::BU_GENERE, "B");
    const std::string novembre = parametri(2023, 11);
    EXPECT_EQ(fnPassoNovembre2023(novembre.data(), dipendente_.data(), busta.data()), 0)
        << "no F data";
    EXPECT_EQ(fnFlagDatiSupplementariF(dipendente_.data()), 0);
    scriviDatiF("AB12", 'S');
    // Four characters with no room for a terminator, so the comparison below has to give the
    // length explicitly.
    char codice[4] = {};
    EXPECT_EQ(fnCodiceDatiSupplementariF(dipendente_.data(), codice), 1);
    EXPECT_EQ(std::string(codice, 4), "AB12");
    EXPECT_EQ(fnFlagDatiSupplementariF(dipendente_.data()), 1);
    EXPECT_EQ(fnPassoNovembre2023(novembre.data(), dipendente_.data(), busta.data()), 1);
    EXPECT_EQ(fnPassoNovembre2023(parametri(2023, 10).data(), dipendente_.data(), busta.data()), 0);
    pds::setTesto(busta.data(), pds::buste::BU_GENERE, "A");
    EXPECT_EQ(fnPassoNovembre2023(novembre.data(), dipendente_.data(), busta.data()), 0);
    // Puts the accepted letter back; otherwise the last 0 could still come from the A and would
    // say nothing about the group.
    pds::setTesto(busta.data(), pds::buste::BU_GENERE, "B");
    pds::setTesto(dipendente_.data(), pds::dip::DIP_GRUPPO_LAVORATORE, "1");
    EXPECT_EQ(fnPassoNovembre2023(novembre.data(), dipendente_.data(), busta.data()), 0);
}

// The F record exists here, unlike at the start of the previous test, but its code is blank and
// its flag is N. The answers must be the same as with no record at all.
TEST_F(DatiSupplementariF, UnCodiceVuotoNonConta) {
    scriviDatiF("    ", 'N');
    // The output pointer is null because just the yes or no matters here.
    EXPECT_EQ(fnCodiceDatiSupplementariF(dipendente_.data(), nullptr), 0);
    EXPECT_EQ(fnDipendenteConCodiceF2(dipendente_.data()), 0);
    EXPECT_EQ(fnFlagDatiSupplementariF(dipendente_.data()), 0);
}

// The sizes catch a code added to or dropped from a list by mistake, so a deliberate change of
// group 0 or 4 has to update them too. Groups run from 0 to 5; 6 gives an empty list instead of
// failing.
TEST(GruppiIncentivi, ListeDeiCodici) {
    EXPECT_EQ(fnListaGruppoIncentivi(0).size(), 36u);
    EXPECT_EQ(fnListaGruppoIncentivi(4).size(), 34u);
    EXPECT_TRUE(fnListaGruppoIncentivi(6).empty());
    // Codes are tested both in a group that has them and in one that does not: GECO is in 0 and
    // not in 4, ACAS in 3 and not in 4, DI45 in 1 and not in 0.
    struct Caso {
        const char* codice;
        int gruppo, atteso;
    } casi[] = {{"GECO", 0, 1}, {"GECO", 4, 0}, {"ACAS", 4, 0}, {"ACAS", 3, 1}, {"IRST", 4, 1},
                {"DI45", 1, 1}, {"DI45", 0, 0}, {"GALT", 5, 1}, {"GAPP", 2, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnCodiceInLista(c.codice, fnListaGruppoIncentivi(c.gruppo)), c.atteso)
            << c.codice << " group " << c.gruppo;
}

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class VociIncentivo : public ::testing::Test {
  protected:
    // GECO and TRIE belong to group 0 and DI79 to group 1. The amounts of the other worker and of
    // April are large, so an item taken in by mistake shows at once in a total.
    void SetUp() override {
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        voce(LAVORATORE, 1, "GECO", "100", "10");
        voce(LAVORATORE, 2, "TRIE", "50", "5");
        voce(LAVORATORE, 1, "DI79", "70", "7");
        voce("VRDLGU80A01H501Q", 1, "GECO", "1000", "1000");
        voce(LAVORATORE, 1, "GECO", "900", "900", 4);  // another month
    }
    void voce(const char* lavoratore, int progressivo, const char* codice, const char* importo1,
              const char* importo2, int mese = 3) {
        // Static, so the number keeps growing across the tests of the run and no two items share
        // it. Items equal in worker, month and progressive, such as GECO and DI79 under
        // progressive 1, remain distinct records.
        static int numero = 0;
        const std::string r = CostruttoreRecord("tele_rv")
                                  .testo("RV_TIPO", "VC")
                                  .intero("RV_ANNO", 2023)
                                  .intero("RV_MESE", mese)
                                  .testo("RV_POSIZIONE", "1234567890")
                                  .testo("RV_LAVORATORE", lavoratore)
                                  .intero("RV_PROGRESSIVO", progressivo)
                                  .intero("RV_PROGRESSIVO_2", ++numero)
                                  .testo("RV_CODICE_V", codice)
                                  .decimale("RV_IMPORTO_V", importo1)
                                  .decimale("RV_IMPORTO_V_2", importo2)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    }
    // Unpacks a seven-byte amount and prints it with two decimals, so totals can be compared as
    // text.
    static std::string testo(const char* importo) { return Dec::carica(importo, 7).testo(2); }

    kal::testing::RadiceTemporanea radice_{true};
};

// Progressive -1 takes the items of all progressives: group 0 gives 100 + 50 = 150 and 10 + 5 =
// 15, against 100 and 10 for progressive 1 alone. With nothing found the answer is 0, while an
// invalid group is answered with a value of its own, 6, and not with 0.
TEST_F(VociIncentivo, TotaliPerGruppoEProgressivo) {
    struct Caso {
        int progressivo, gruppo;
        int esito;
        const char *totale1, *totale2;
    } casi[] = {
        {1, 0, 1, "100.00", "10.00"}, {-1, 0, 1, "150.00", "15.00"},
        {2, 5, 0, "0.00", "0.00"},    {-1, 1, 1, "70.00", "7.00"},
        {3, 0, 0, "0.00", "0.00"},    {1, 6, 6, "0.00", "0.00"},  // a group outside 0-5
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("progressive " + std::to_string(c.progressivo) + " group " +
                     std::to_string(c.gruppo));
        char uno[7], due[7];
        // Both outputs start as a packed zero, so they can be read back as 0.00 in the cases where
        // no item is added.
        Dec().salva(uno, 7);
        Dec().salva(due, 7);
        EXPECT_EQ(
            fnCercaCodiceIncentivoGruppo(1, 2023, 3, LAVORATORE, c.progressivo, uno, due, c.gruppo),
            c.esito);
        EXPECT_EQ(testo(uno), c.totale1);
        EXPECT_EQ(testo(due), c.totale2);
    }
}

// One buffer serves as both totals. It starts at 999 and must end at (100 + 10) + (50 + 5) = 165,
// so all clearing has to come before the first addition; clearing the second total later would
// wipe out part of the first.
TEST_F(VociIncentivo, GruppoPrincipaleAzzeraESommaNellaStessaUscita) {
    char somma[7];
    Dec::daTesto("999")->salva(somma, 7);
    EXPECT_EQ(fnTotaleIncentiviGruppoPrincipale(1, 2023, 3, LAVORATORE, -1, somma, somma), 1);
    EXPECT_EQ(testo(somma), "165.00") << "both amounts of the items, the old value cleared";
    // Left uninitialised on purpose of the check: the function has to clear it by itself. With a
    // null second total, April's other amount of 900 is left out and the result is 900, not 1800.
    char solo[7];
    EXPECT_EQ(fnTotaleIncentiviGruppoPrincipale(1, 2023, 4, LAVORATORE, -1, solo, nullptr), 1);
    EXPECT_EQ(testo(solo), "900.00");
}

// Uses company 2, for which no tele_rv is created, so opening the archive fails. The caller gets
// 0, the same answer as when no item is found, and the message is what tells the two apart.
TEST(VociIncentivoSenzaArchivio, ErroreMostratoERisposta0) {
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    // The message has to be announced before the call that shows it; the last line of the test
    // then verifies that it really appeared.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_rv");
    char uno[7];
    Dec().salva(uno, 7);
    EXPECT_EQ(fnTotaleVociCodiceTeleRV(2, 2023, 3, LAVORATORE, -1, uno, nullptr,
                                       fnListaGruppoIncentivi(0)),
              0);
    EXPECT_TRUE(prompt.esaurito());
}

// In the mask, group n is the bit of value 2 to the power n - 1. Group 3 is therefore 4, the mask
// 3 covers groups 1 and 2, and group 12 is 2048.
TEST(ImportiEventi, GruppiDellaMascheraEMeseProprio) {
    std::string record(4096, '\0');
    // Writes an amount at a byte offset, as the functions for the event amounts return offsets;
    // the next helper writes through a field descriptor instead.
    auto imposta = [&](int offset, const char* valore) {
        Dec::daTesto(valore)->salva(record.data() + offset, 7);
    };
    auto importo = [&](const pds::Campo& campo, const char* valore) {
        pds::setDec(record.data(), campo, *Dec::daTesto(valore));
    };
    EXPECT_EQ(fnHaImportiEventi(record.data(), MASCHERA_TUTTI_GRUPPI_EVENTI, 1), 0);
    imposta(fnOffsetImportoEvento5(3), "1");  // the fifth amount of group 3
    EXPECT_EQ(fnHaImportiEventi(record.data(), 4, 0), 1);
    EXPECT_EQ(fnHaImportiEventi(record.data(), 3, 0), 0);
    importo(pds::tele_r::TR_QUOTA_ESONERO, "2");
    // The amount of group 3 is still in the record, but mask 0 selects no group, and the last
    // argument, 0, leaves out the month's own figures as well.
    EXPECT_EQ(fnHaImportiEventi(record.data(), 0, 0), 0);
    EXPECT_EQ(fnHaImportiEventi(record.data(), 0, 1), 1) << "only the month's own figures";
    // Back to zero, so that the next 1 can come only from the other figure.
    importo(pds::tele_r::TR_QUOTA_ESONERO, "0");
    importo(pds::tele_r::TR_DESTINAZIONE_ESONERO, "3");
    EXPECT_EQ(fnHaImportiEventi(record.data(), 0, 1), 1);
    imposta(fnOffsetImportoEvento6(12), "4");  // further amount of group 12
    // The mask selects group 12 alone, so the amount left in group 3 cannot produce this 1.
    EXPECT_EQ(fnHaImportiEventi(record.data(), 2048, 0), 1);
}

// The exemption needs class 5 and a suitable category. Both characters of the category count: in
// the stored record below "3 " passes with class 5, while "3A" does not. With letter 3, category
// "1 " is read as "3 " and passes.
TEST(QualificaAgricola, ClasseECategoria) {
    std::string qualifica(2048, ' ');
    pds::setIntero(qualifica.data(), pds::tabqu::TQ_CLASSE_INPS, 5);
    struct Caso {
        const char* categoria;
        char lettera;
        int classe, atteso;
    } casi[] = {
        {"2 ", ' ', 5, 1}, {"9 ", ' ', 5, 1}, {"1 ", ' ', 5, 0},
        {"1 ", '3', 5, 1},  // the worker-type letter replaces the category's first character
        {"3 ", ' ', 4, 0}, {"3A", ' ', 5, 0},
    };
    for (const Caso& c : casi) {
        // Writes both characters, since a blank in the second one is part of what is compared.
        std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO_QUALIFICA), c.categoria, 2);
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_CLASSE_INPS, c.classe);
        EXPECT_EQ(fnEsoneroBiennaleTriennale_CodQualAgricoltura(0, qualifica.data(), c.lettera),
                  c.atteso)
            << c.categoria << " " << c.lettera << " class " << c.classe;
    }
    // From here on no qualification record is passed, so the function has to read it from tabqu by
    // its code. In the table above it was the other way round: code 0 and a record at hand.
    kal::testing::RadiceTemporanea radice(true);
    kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    std::string registrata =
        CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 40).dati();
    std::memcpy(pds::posto(registrata.data(), pds::tabqu::TQ_TIPO_QUALIFICA), "3 ", 2);
    pds::setIntero(registrata.data(), pds::tabqu::TQ_CLASSE_INPS, 5);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", registrata), 0);
    EXPECT_EQ(fnEsoneroBiennaleTriennale_CodQualAgricoltura(40, nullptr, ' '), 1);
    EXPECT_EQ(fnEsoneroBiennaleTriennale_CodQualAgricoltura(41, nullptr, ' '), 0) << "missing";
    // Neither a code nor a record: the answer is 0, as for a code that is not in the archive.
    EXPECT_EQ(fnEsoneroBiennaleTriennale_CodQualAgricoltura(0, nullptr, ' '), 0);
}

// A hiring exemption already declared in tele_rv under its code, for a DM10 code that does not
// go together with it: only the codes of the list, only for a non-cumulable code, only with
// items of the month that do not total zero.
TEST(CodiceEsoneroConVoci, CodiceDellElencoNonCumulabileConVoci) {
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    // Two DM10 codes alike but for the X in the cumulation field of L239. Their different answers
    // for the same month can therefore come from that field alone.
    for (const char* codice : {"L238", "L239"}) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 5);
        if (codice[3] == '9') pds::setLettera(r, pds::codm10::CDM_CUMULO_INCENTIVO, 'X');
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    int numero = 0;
    // Writes to tele_rv through the field layout for items, with type KC, whereas the incentive
    // items above have type VC. The rising number keeps the two April items, equal but for their
    // amount, as separate records.
    auto voce = [&](int mese, const char* codice, const char* importo) {
        namespace vv = pds::tele_rv_voce;
        std::string r(512, '\0');
        pds::setTesto(r.data(), vv::RVV_TIPO, "KC");
        pds::setIntero(r.data(), vv::RVV_MESE, mese);
        pds::setIntero(r.data(), vv::RVV_ANNO, 2022);
        pds::setTesto(r.data(), vv::RVV_POSIZIONE, "1234567890");
        pds::setTesto(r.data(), vv::RVV_LAVORATORE, LAVORATORE);
        pds::setIntero(r.data(), vv::RVV_PROGRESSIVO, 1);
        pds::setIntero(r.data(), vv::RVV_PROGRESSIVO_3, ++numero);
        pds::setDec(r.data(), vv::RVV_IMPORTO, *Dec::daTesto(importo));
        pds::setTesto(r.data(), vv::RVV_CODICE, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    };
    // Each month stands for one case: March has a total of 120, April has items but 50 - 50 = 0,
    // and May has an item under a code other than the one asked for.
    voce(3, "GI36", "120");
    voce(4, "GI36", "50");
    voce(4, "GI36", "-50");  // a month whose items cancel out
    voce(5, "RIOC", "10");   // another code
    std::string lavoratore(512, '\0');
    pds::setTesto(lavoratore.data(), pds::mtele::MT_LAVORATORE, LAVORATORE);
    // The parameters say June while the cases ask for March to May, so the month must come from
    // the separate argument. The year 2022, the one the items carry, is given nowhere else in the
    // call.
    std::string p = parametri(2022, 6);
    // Company 1 leads to folder 0001, where the items were written.
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 1);
    struct Caso {
        const char* esonero;
        const char* codice;
        int mese, atteso;
    } casi[] = {
        {"GI36", "L238", 3, 1}, {"GI36", "L239", 3, 0},  // cumulable
        {"GI36", "L240", 3, 0},                          // no such DM10 code
        {"GI36", "L238", 4, 0}, {"GI36", "L238", 5, 0},  // zero total, no item
        {"INDO", "L238", 3, 0},                          // not in the list
    };
    // One message is announced for the whole table: L240 alone is missing from codm10. The other
    // zeros are ordinary answers for which no message is scripted.
    prompt.atteso(base::GenereMessaggio::Errore, "Cod. DM/10 <L240> non presente in archivio");
    for (const Caso& c : casi) {
        Supplementari s = Supplementari().codice(c.esonero);
        EXPECT_EQ(fnCodiceEsoneroConVociTeleRV(p.data(), c.mese, lavoratore.data(), s.dati.data(),
                                               c.codice),
                  c.atteso)
            << c.esonero << " " << c.codice << " " << c.mese;
    }
}

}  // namespace
}  // namespace kal::filing
