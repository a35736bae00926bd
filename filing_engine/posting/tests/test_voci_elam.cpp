// The ELAM items from October 2022: the dedicated pay item of a payslip or the amount of a
// payslip of another kind, and the monthly amounts of the payslip's further data, each declared
// with the date of the employee's F data as identifier.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codice_busta_ottobre_2022.hpp"
#include "filing_engine/posting/voci_elam.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 12;

std::string busta(int anno, int mese, char genere) {
    std::string b(2048, '\0');
    b[0] = 'B';
    core::salvaInt16(b.data() + 1, static_cast<int16_t>(anno));
    core::salvaInt16(b.data() + 3, DIPENDENTE);
    core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
    b[7] = genere;
    return b;
}

TEST(CodicePresenteInBustaDaOttobre2022, PeriodoGenereEVoce) {
    std::string causali(2048, '\0');
    core::salvaInt16(causali.data() + 10, 100);
    core::salvaInt16(causali.data() + 12, 10511);
    core::salvaInt16(causali.data() + 16, 10510);  // after the end of the list
    struct Caso {
        int anno, mese;
        char genere;
        int voce, atteso;
    };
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
        core::salvaInt16(dipendente.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente.data() + 1821, 2022);
    }
    void datiF() {
        std::string f(2048, '\0');
        f[1] = 'A';
        core::salvaInt16(f.data() + 2, DIPENDENTE);
        core::salvaInt16(f.data() + 1821, 2022);
        isam::stdata("20220915", f.data() + 249, 8);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
    }
    void voce(int riga, int codice, const char* importo) {
        core::salvaInt16(causali.data() + 10 + 2 * riga, static_cast<int16_t>(codice));
        causali.replace(970 + 7 * static_cast<std::size_t>(riga), 7, dec7(importo));
    }
    // The filed items as "code month/year amount identifier;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += r.substr(454, 4) + " " + std::to_string(core::caricaInt16(r.data() + 231)) +
                     "/" + std::to_string(core::caricaInt16(r.data() + 270)) + " " +
                     Dec::carica(r.data() + 147, 7).testo(2) + " " + r.substr(458, 8) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2022, 11);
    std::string mtele = recordTele("mtele", "DC", 2022, 11, POSIZIONE, LAVORATORE);
    std::string dipendente = std::string(2048, '\0');
    std::string causali = std::string(2048, '\0');
};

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
    const Caso casi[] = {
        {2022, 10, 'B', "0", 1, "30.00"},     {2022, 9, 'B', "0", 0, "0.00"},
        {2022, 11, 'C', "12.00", 1, "12.00"}, {2022, 11, 'L', "0", 0, "0.00"},
        {2022, 11, 'M', "12.00", 0, "0.00"},
    };
    for (const Caso& c : casi) {
        std::string b = busta(c.anno, c.mese, c.genere);
        b.replace(675, 7, dec7(c.importo675));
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

TEST_F(VociELAM, GliImportiMensiliDeiDatiUlterioriUnaVoceAMese) {
    datiF();
    voce(0, 10511, "1.00");
    const std::string b = busta(2022, 11, 'B');
    std::string s(4096, '\0');
    s[0] = 'S';
    s.replace(1, 9, b.substr(1, 9));
    s.replace(1034 + 7 * 2, 7, dec7("40.00"));   // March
    s.replace(1034 + 7 * 6, 7, dec7("25.00"));   // July
    s.replace(1034 + 7 * 8, 7, dec7("-10.00"));  // a negative month is left out
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    fnPostaVociELAMMensili(par.data(), dipendente.data(), b.data(), causali.data(), mtele.data(),
                           10511, "ELAM");
    EXPECT_EQ(voci(), "ELAM 3/2022 40.00 20220915;ELAM 7/2022 25.00 20220915;");
}

TEST_F(VociELAM, SenzaLaVoceNellaBustaNienteImportiMensili) {
    datiF();
    const std::string b = busta(2022, 11, 'B');
    std::string s(4096, '\0');
    s[0] = 'S';
    s.replace(1, 9, b.substr(1, 9));
    s.replace(1034, 7, dec7("40.00"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/sbuste", s), 0);
    fnPostaVociELAMMensili(par.data(), dipendente.data(), b.data(), causali.data(), mtele.data(),
                           10511, "ELAM");
    EXPECT_EQ(voci(), "");
}

// The ELAM amount a builder hands over: the F data of the record's year (not the employee
// record's) identify it, and a zero amount declares nothing.
TEST_F(VociELAM, ImportoDelRecordDiDenuncia) {
    datiF();
    core::salvaInt16(dipendente.data() + 1821, 2023);
    struct Caso {
        const char* importo;
        const char* voci;
    };
    const Caso casi[] = {{"0", ""}, {"12.34", "ELAM 11/2022 12.34 20220915;"}};
    for (const Caso& c : casi) {
        const std::string importo = dec7(c.importo);
        EXPECT_EQ(fnPostaELAMImporto(par.data(), mtele.data(), dipendente.data(), importo.data()),
                  0);
        EXPECT_EQ(voci(), c.voci) << c.importo;
    }
    const std::string anno2023 = recordTele("mtele", "DC", 2023, 1, POSIZIONE, LAVORATORE);
    const std::string importo = dec7("5.00");
    fnPostaELAMImporto(par.data(), anno2023.data(), dipendente.data(), importo.data());
    EXPECT_EQ(voci(), "ELAM 11/2022 12.34 20220915;") << "no F data of 2023";
}

}  // namespace
}  // namespace kal::filing
