// The family-allowance items from July 2021: the allowance of pay items 10445 and 10446 split
// between worker and applicant, the items of the pay-item definitions, the arrears of busanfp
// ("L035", "F111") with the other applicant's part, and the identifier of the 2021 master.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/allowances/identificativo_anf.hpp"
#include "filing_engine/allowances/voci_anf_dl79.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace lf = labor::files;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* RICHIEDENTE = "BNCLCU75C41F205Z";
constexpr int DIPENDENTE = 12;

class VociANF_DL79 : public ::testing::Test {
  protected:
    VociANF_DL79() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"busanfp", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "codm10"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"0036", "L035", "F111"}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            core::salvaInt16(r.data() + 191, 12);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        core::salvaInt16(supplementari.data() + 2, DIPENDENTE);
        core::salvaInt16(supplementari.data() + 1821, 2021);
        supplementari.replace(2017, 16, RICHIEDENTE);
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2021);
        core::salvaInt16(b.data() + 3, DIPENDENTE);
        core::salvaInt16(b.data() + 5, 9);
        b[7] = 'B';
    }
    void riga(int r, int codice, const char* importo) {
        core::salvaInt16(causali.data() + 10 + 2 * r, static_cast<int16_t>(codice));
        causali.replace(970 + 7 * static_cast<std::size_t>(r), 7, dec7(importo));
    }
    void arretrato(int anno, int mese, const char* importo, const char* secondo = "0",
                   char nonDichiarare = 'N') {
        std::string r(1024, '\0');
        r.replace(0, 10, b.substr(0, 10));
        core::salvaInt16(r.data() + 10, static_cast<int16_t>(anno));
        core::salvaInt16(r.data() + 12, static_cast<int16_t>(mese));
        r.replace(96, 7, dec7(importo));
        r.replace(124, 7, dec7(secondo));
        r[72] = nonDichiarare;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busanfp", r), 0);
    }
    int posta(int anno = 2021, int mese = 9) {
        const std::string par = parametri(anno, mese);
        const std::string mtele = recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
        return fnPostaVociANF_DL79(par.data(), azienda.data(), supplementari.data(), b.data(),
                                   causali.data(), mtele.data());
    }
    // The filed items as "code month/year amount identifier;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += r.substr(454, 4) + " " + std::to_string(core::caricaInt16(r.data() + 231)) +
                     "/" + std::to_string(core::caricaInt16(r.data() + 270)) + " " +
                     Dec::carica(r.data() + 147, 7).testo(2) + " " + r.substr(458, 16) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string b = std::string(2048, '\0');
    std::string causali = std::string(2048, '\0');
};

TEST_F(VociANF_DL79, Voci10445E10446TraLavoratoreERichiedente) {
    riga(0, 10445, "120.00");
    riga(1, 10446, "-20.00");
    EXPECT_EQ(posta(), 1);
    EXPECT_EQ(voci(), std::string("0036 9/2021 100.00 ") + LAVORATORE + ";0036 9/2021 20.00 " +
                          RICHIEDENTE + ";");
    // Each item has its line in the reconciliation.
    EXPECT_FALSE(tutti("/usr/lav/0001/tele_ril").empty());
}

TEST_F(VociANF_DL79, SoloLaVoce10445VaAlRichiedente) {
    riga(0, 10445, "-80.00");
    EXPECT_EQ(posta(), 1);
    EXPECT_EQ(voci(), std::string("0036 9/2021 80.00 ") + RICHIEDENTE + ";");
}

TEST_F(VociANF_DL79, PrimaDiLuglio2021NessunaVoce) {
    riga(0, 10445, "120.00");
    arretrato(2021, 3, "50.00");
    EXPECT_EQ(posta(2021, 6), 0);
    EXPECT_EQ(voci(), "");
}

// An arrear of -35.00 is an "F111" of 35.00 for its month; one with a part of the other
// applicant gives that part first, then the rest with the worker code; a record not to declare
// or without amount gives nothing.
TEST_F(VociANF_DL79, ArretratiDelleBusteAnfp) {
    arretrato(2021, 3, "-35.00");
    arretrato(2021, 4, "100.00", "30.00");
    arretrato(2021, 5, "40.00", "0", 'S');
    arretrato(2021, 6, "0");
    arretrato(2021, 7, "20.00", "50.00");
    EXPECT_EQ(posta(), 1);
    EXPECT_EQ(voci(), std::string("F111 3/2021 35.00 ") + RICHIEDENTE + ";L035 4/2021 30.00 " +
                          RICHIEDENTE + ";L035 4/2021 70.00 " + LAVORATORE + ";L035 7/2021 20.00 " +
                          RICHIEDENTE + ";");
}

TEST_F(VociANF_DL79, VociDalleDefinizioniDelleCausali) {
    std::string c(2048, ' ');
    core::salvaInt16(c.data() + 1, 501);
    c.replace(57, 4, "L035");
    core::salvaInt16(c.data() + 261, 5);
    core::salvaInt16(c.data() + 263, 2021);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    core::salvaInt16(c.data() + 1, 502);
    c.replace(57, 4, "L036");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    riga(0, 501, "-15.00");
    riga(1, 502, "99.00");
    supplementari.replace(2017, 16, std::string(16, ' '));
    EXPECT_EQ(posta(), 1);
    EXPECT_EQ(voci(), std::string("L035 5/2021 15.00 ") + LAVORATORE + ";");
}

// The identifier: the held 2021 master, else the 2021 master read, else the held one; the
// worker code when blank.
TEST_F(VociANF_DL79, IdentificativoDalDatoSupplementare2021) {
    const std::string mtele = recordTele("mtele", "DC", 2022, 1, POSIZIONE, LAVORATORE);
    std::string voce(512, ' ');
    std::string del2022 = supplementari;
    core::salvaInt16(del2022.data() + 1821, 2022);
    del2022.replace(2017, 16, "ALTRORICHIED0001");
    sbImpostaIdentificativoANF_DL79(del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(voce.substr(458, 16), "ALTRORICHIED0001");
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), 2021,
                                                                   DIPENDENTE, lf::MODO_SCRIVI, 0),
              0);
    sbImpostaIdentificativoANF_DL79(del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(voce.substr(458, 16), RICHIEDENTE);
    // The allowance year of March 2022 is 2021: the 2021 master read gives the applicant.
    sbImpostaIdentificativoANF(3, 2022, del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(voce.substr(458, 16), RICHIEDENTE);
    sbImpostaIdentificativoANF(9, 2022, del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(voce.substr(458, 16), "ALTRORICHIED0001");
    // A year without master gives the worker code.
    sbImpostaIdentificativoANF(9, 2019, del2022.data(), mtele.data(), voce.data());
    EXPECT_EQ(voce.substr(458, 16), LAVORATORE);
}

}  // namespace
}  // namespace kal::filing
