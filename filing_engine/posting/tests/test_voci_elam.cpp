// The ELAM items from October 2022: the dedicated pay item of a payslip or the amount of a
// payslip of another kind, and the monthly amounts of the payslip's further data, each declared
// with the date of the employee's F data as identifier.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codice_busta_ottobre_2022.hpp"
#include "filing_engine/posting/voci_elam.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace vo = pds::tele_rv_voce;

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 12;

// Builds a payslip held only in memory: a zero-filled record with its type, year, employee, month
// and kind. Fields not set here, such as the ELAM amount, stay zero bytes until a test fills them
// in.
std::string busta(int anno, int mese, char genere) {
    std::string b(2048, '\0');
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b, bu::BU_GENERE, genere);
    return b;
}

// The lookup succeeds only when three conditions meet: the month is October 2022 or later, the
// payslip kind is accepted (A and B are, C is not), and the code is in the item list.
TEST(CodicePresenteInBustaDaOttobre2022, PeriodoGenereEVoce) {
    std::string causali(2048, '\0');
    // Rows 0, 1 and 3 are filled and row 2 keeps its zero code, which closes the list. So 10511 in
    // row 1 is found, while 10510 in row 3 is not.
    pds::setIntero(causali.data(), cb::CB_CODICE, 100, 0);
    pds::setIntero(causali.data(), cb::CB_CODICE, 10511, 1);
    pds::setIntero(causali.data(), cb::CB_CODICE, 10510, 3);  // after the end of the list
    struct Caso {
        int anno, mese;
        char genere;
        int voce, atteso;
    };
    // Each refusal changes one thing from the first case: September instead of October, kind C
    // instead of B, or the code beyond the end of the list.
    const Caso casi[] = {
        {2022, 10, 'B', 10511, 1}, {2023, 1, 'A', 10511, 1},  {2022, 9, 'B', 10511, 0},
        {2022, 10, 'C', 10511, 0}, {2022, 10, 'B', 10510, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnCodicePresenteInBustaDaOttobre2022(busta(c.anno, c.mese, c.genere).data(),
                                                       causali.data(), c.voce),
                  c.atteso)
            << c.anno << "/" << c.mese << " " << c.genere << " " << c.voce;
}

// Starts each test with empty item, F data and further data archives, and with an employee of
// 2022. F data are left out on purpose: a test that expects items must call datiF() first, because
// their date becomes the item's identifier.
class VociELAM : public ::testing::Test {
  protected:
    VociELAM() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"dipf", "sbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente.data(), pds::dip::DIP_ANNO, 2022);
    }
    // Adds the employee's F data for 2022 only. Number and year match those set on the employee in
    // the constructor, and the date 20220915 is what the tests expect back as identifier.
    void datiF() {
        std::string f(2048, '\0');
        namespace df = pds::dipf;
        pds::setTesto(f.data(), df::DF_TIPO, "A");
        pds::setIntero(f.data(), df::DF_NUMERO, DIPENDENTE);
        pds::setIntero(f.data(), df::DF_ANNO, 2022);
        isam::stdata("20220915", pds::posto(f.data(), df::DF_DATA_ELAM), 8);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
    }
    // Fills one row of the payslip's item list, code and amount under the same index. Rows must be
    // filled from 0 without gaps, since a zero code ends the list.
    void voce(int riga, int codice, const char* importo) {
        pds::setIntero(causali.data(), cb::CB_CODICE, codice, riga);
        pds::setDec(causali.data(), cb::CB_IMPORTO, testing::dec(importo), riga);
    }
    // The filed items as "code month/year amount identifier;".
    static std::string voci() {
        // An empty result means that no item was posted. The identifier is the first 8 characters
        // of the item's text, the length of a date such as 20220915.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), vo::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) + " " +
                     testing::importo(r.data(), vo::RVV_IMPORTO) + " " +
                     std::string(pds::testo(r.data(), vo::RVV_TESTO).substr(0, 8)) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2022, 11);
    std::string mtele = recordTele("mtele", "DC", 2022, 11, POSIZIONE, LAVORATORE);
    std::string dipendente = std::string(2048, '\0');
    std::string causali = std::string(2048, '\0');
};

// For kind B the total comes from the first row with the requested code, and the stored -30.00 is
// returned as 30.00. For kind C it comes from the payslip's own amount, so 12.00 is returned
// although the rows hold -30.00.
TEST_F(VociELAM, TotaleDallaVoceODallImportoDellaBusta) {
    voce(0, 100, "50.00");
    voce(1, 10510, "-30.00");
    voce(2, 10510, "99.00");  // only the first counts
    struct Caso {
        int anno, mese;
        char genere;
        const char* importo675;
        int atteso;
        const char* totale;
    };
    // The rows are the same in all cases, so only period, kind and payslip amount decide. Kind M
    // yields nothing even with 12.00 on the payslip.
    const Caso casi[] = {
        {2022, 10, 'B', "0", 1, "30.00"},     {2022, 9, 'B', "0", 0, "0.00"},
        {2022, 11, 'C', "12.00", 1, "12.00"}, {2022, 11, 'L', "0", 0, "0.00"},
        {2022, 11, 'M', "12.00", 0, "0.00"},
    };
    for (const Caso& c : casi) {
        std::string b = busta(c.anno, c.mese, c.genere);
        pds::setDec(b.data(), bu::BU_IMPORTO_ELAM_CIL, testing::dec(c.importo675));
        // Reset for each case, so that a total left by the previous one cannot pass for a result.
        std::string totale = dec7("0");
        EXPECT_EQ(fnTotaleVoceDaOttobre2022(b.data(), causali.data(), 10510, totale.data()),
                  c.atteso)
            << c.genere << c.mese;
        EXPECT_EQ(Dec::carica(totale.data(), 7).testo(2), c.totale) << c.genere << c.mese;
    }
    std::string totale = dec7("0");
    EXPECT_EQ(fnTotaleVoceDaOttobre2022(busta(2022, 11, 'B').data(), causali.data(), 10511,
                                        totale.data()),
              0)
        << "no such item";
}

// The same call is made twice, before and after the F data exist. The first must leave the archive
// empty, or the second would show more than one item.
TEST_F(VociELAM, LaVoceDellaBustaConLaDataDeiDatiF) {
    voce(0, 10510, "-30.00");
    const std::string b = busta(2022, 11, 'B');
    fnPostaVociELAM(par.data(), dipendente.data(), b.data(), causali.data(), mtele.data(), 10510,
                    "ELAM");
    EXPECT_EQ(voci(), "") << "without F data nothing is declared";
    datiF();
    fnPostaVociELAM(par.data(), dipendente.data(), b.data(), causali.data(), mtele.data(), 10510,
                    "ELAM");
    EXPECT_EQ(voci(), "ELAM 11/2022 30.00 20220915;");
}

// Item 10511 only opens the way: its own 1.00 is not declared. Each month's amount sits at index
// month minus one, so index 2 gives 3/2022 and index 6 gives 7/2022, not the payslip's November.
TEST_F(VociELAM, GliImportiMensiliDeiDatiUlterioriUnaVoceAMese) {
    datiF();
    voce(0, 10511, "1.00");
    const std::string b = busta(2022, 11, 'B');
    std::string s(4096, '\0');
    pds::setTesto(s.data(), pds::sbuste::SB_TIPO, "S");
    // The further data carry the payslip's key, which ties this row to the payslip passed in the
    // call.
    prova::copiaChiaveBusta(s, pds::sbuste::SB_ANNO, b);
    namespace sb = pds::sbuste;
    pds::setDec(s.data(), sb::SB_ARRETRATI_MESE, testing::dec("40.00"), 2);  // March
    pds::setDec(s.data(), sb::SB_ARRETRATI_MESE, testing::dec("25.00"), 6);  // July
    // A negative month is left out.
    pds::setDec(s.data(), sb::SB_ARRETRATI_MESE, testing::dec("-10.00"), 8);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    fnPostaVociELAMMensili(par.data(), dipendente.data(), b.data(), causali.data(), mtele.data(),
                           10511, "ELAM");
    EXPECT_EQ(voci(), "ELAM 3/2022 40.00 20220915;ELAM 7/2022 25.00 20220915;");
}

// F data and a January amount are both present, so the empty result can only come from the missing
// item 10511.
TEST_F(VociELAM, SenzaLaVoceNellaBustaNienteImportiMensili) {
    datiF();
    const std::string b = busta(2022, 11, 'B');
    std::string s(4096, '\0');
    pds::setTesto(s.data(), pds::sbuste::SB_TIPO, "S");
    prova::copiaChiaveBusta(s, pds::sbuste::SB_ANNO, b);
    // The amount is already in its packed form and is copied as it stands into the first element,
    // January.
    pds::setTesto(s.data(), pds::sbuste::SB_ARRETRATI_MESE, dec7("40.00"));  // January
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    fnPostaVociELAMMensili(par.data(), dipendente.data(), b.data(), causali.data(), mtele.data(),
                           10511, "ELAM");
    EXPECT_EQ(voci(), "");
}

// The ELAM amount a builder hands over: the F data of the record's year (not the employee
// record's) identify it, and a zero amount declares nothing.
TEST_F(VociELAM, ImportoDelRecordDiDenuncia) {
    datiF();
    // Moves the employee to 2023 while the F data and the declaration record stay in 2022. A
    // search by the employee's year would find nothing.
    pds::setIntero(dipendente.data(), pds::dip::DIP_ANNO, 2023);
    struct Caso {
        const char* importo;
        const char* voci;
    };
    // The cases share one archive, so the zero amount must come first, while no item has been
    // posted yet.
    const Caso casi[] = {{"0", ""}, {"12.34", "ELAM 11/2022 12.34 20220915;"}};
    for (const Caso& c : casi) {
        const std::string importo = dec7(c.importo);
        EXPECT_EQ(fnPostaELAMImporto(par.data(), mtele.data(), dipendente.data(), importo.data()),
                  0);
        EXPECT_EQ(voci(), c.voci) << c.importo;
    }
    // Here the record's year is 2023 as well, and the F data of 2022 are not used in its place:
    // the archive still holds just the 12.34 item.
    const std::string anno2023 = recordTele("mtele", "DC", 2023, 1, POSIZIONE, LAVORATORE);
    const std::string importo = dec7("5.00");
    fnPostaELAMImporto(par.data(), anno2023.data(), dipendente.data(), importo.data());
    EXPECT_EQ(voci(), "ELAM 11/2022 12.34 20220915;") << "no F data of 2023";
}

}  // namespace
}  // namespace kal::filing
