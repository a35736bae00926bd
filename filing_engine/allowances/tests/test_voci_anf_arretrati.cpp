// The family-allowance items up to June 2021 by the payslip's release: the months of the mask,
// the arrears offset against the current allowance, L036/F110 with the other applicant's part,
// the "ANFCON" settlement, the busanfp arrears and the items of the pay-item definitions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/allowances/voci_anf_arretrati.hpp"
#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/dati_retributivi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* RICHIEDENTE = "BNCLCU75C41F205Z";
constexpr int DIPENDENTE = 12;
constexpr int VOCE_ANFCON = 601;

class VociANFArretrati : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_r", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        for (const char* a : {"busanfp", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "codm10"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* c : {"L036", "F110", "35  ", "0035", "L019", "H301"}) {
            std::string r(512, ' ');
            r.replace(0, 4, c);
            r[129] = 'D';
            r[131] = 'X';
            r[133] = 'X';
            r[134] = 'X';
            core::salvaInt16(r.data() + 191, 123);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        std::string c(2048, ' ');
        core::salvaInt16(c.data() + 1, VOCE_ANFCON);
        c.replace(133, 6, "ANFCON");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        core::salvaInt16(supplementari.data() + 2, DIPENDENTE);
        core::salvaInt16(supplementari.data() + 1821, 2020);
        supplementari.replace(2017, 16, RICHIEDENTE);
        busta(2020, 12);
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", mtele), 0);
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SCRIVI),
                  0);
        fnCreaArchivioCodiciPostati();
    }
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }
    void busta(int anno, int mese) {
        b.assign(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, static_cast<int16_t>(anno));
        core::salvaInt16(b.data() + 3, DIPENDENTE);
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        b[7] = 'B';
    }
    void assegno(const char* importo) { b.replace(440, 7, dec7(importo)); }
    // Arrears of calendar month `mese` in the S data, with the other applicant's part.
    void arretratoMese(int mese, const char* importo, const char* altro = "0") {
        sbuste.replace(565 + 7 * static_cast<std::size_t>(mese), 7, dec7(importo));
        sbuste.replace(754 + 7 * static_cast<std::size_t>(mese), 7, dec7(altro));
    }
    void maschera(int bit) {
        core::salvaInt16(nuovo.data() + 1447,
                         static_cast<int16_t>(core::caricaInt16(nuovo.data() + 1447) | (1 << bit)));
    }
    void anfcon(const char* importo) {
        core::salvaInt16(causali.data() + 10, VOCE_ANFCON);
        causali.replace(970, 7, dec7(importo));
    }
    void arretratoBusAnfp(int anno, int mese, const char* importo, const char* altro = "0") {
        std::string r(1024, '\0');
        r.replace(0, 10, b.substr(0, 10));
        core::salvaInt16(r.data() + 10, static_cast<int16_t>(anno));
        core::salvaInt16(r.data() + 12, static_cast<int16_t>(mese));
        r.replace(37, 7, dec7(importo));
        r.replace(65, 7, dec7(altro));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busanfp", r), 0);
    }
    std::string par(int anno = 2020, int mese = 12) const { return parametri(anno, mese); }
    // The information items as "code month/year amount identifier;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (r[0] == 'K')
                esito += r.substr(454, 4) + " " +
                         std::to_string(core::caricaInt16(r.data() + 231)) + "/" +
                         std::to_string(core::caricaInt16(r.data() + 270)) + " " +
                         Dec::carica(r.data() + 147, 7).testo(2) + " " +
                         (r.substr(458, 16) == LAVORATORE    ? "L"
                          : r.substr(458, 16) == RICHIEDENTE ? "R"
                                                             : r.substr(458, 16)) +
                         ";";
        return esito;
    }
    // The contribution items as "code amount;".
    static std::string contributi() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (r[0] == 'N')
                esito += r.substr(161, 4) + " " + Dec::carica(r.data() + 176, 7).testo(2) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string supplementari = std::string(2048, ' ');
    std::string b;
    std::string nuovo = std::string(2048, '\0');
    std::string sbuste = std::string(4096, '\0');
    std::string causali = std::string(2048, '\0');
    std::string mtele = recordTele("mtele", "DC", 2020, 12, POSIZIONE, LAVORATORE);
    std::vector<char> teleR = std::vector<char>(LUNGHEZZA_LAVORO_TELE_R, '\0');
};

// Bits 0 and 7 are July and February of the allowance year: of the payslip's year and the next
// for a December payslip, of the previous year and the payslip's for a March one. The arrears
// come off the current allowance and go to L036 and "35  " as contributions. An allowance year
// without supplementary master (2019) takes the worker code.
class MesiMaschera : public VociANFArretrati, public ::testing::WithParamInterface<int> {};

TEST_P(MesiMaschera, MesiDellaMascheraEArretratiDalCorrente) {
    busta(2020, GetParam());
    assegno("100.00");
    maschera(0);
    maschera(7);
    arretratoMese(7, "10.00");
    arretratoMese(2, "20.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiMese(p.data(), azienda.data(), supplementari.data(), b.data(),
                                     mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                     causali.data()),
              1);
    EXPECT_EQ(voci(), GetParam() == 12
                          ? "L036 7/2020 10.00 R;L036 2/2021 20.00 R;0035 12/2020 70.00 R;"
                          : "L036 7/2019 10.00 L;L036 2/2020 20.00 L;0035 12/2020 70.00 R;");
    EXPECT_EQ(contributi(), "L036 30.00;35   -30.00;");
}

INSTANTIATE_TEST_SUITE_P(DicembreEMarzo, MesiMaschera, ::testing::Values(12, 3));

// Release 14260: a negative arrear is F110 with a positive amount; 100 with 30 to another
// applicant gives 30 for the applicant and 70 for the worker; a part of 100 or more leaves one
// item for the applicant.
TEST_F(VociANFArretrati, Release14260AltroRichiedenteEF110) {
    maschera(0);
    maschera(1);
    maschera(2);
    arretratoMese(7, "100.00", "30.00");
    arretratoMese(8, "100.00", "100.00");
    arretratoMese(9, "-25.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(), b.data(),
                                         mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                         causali.data()),
              1);
    EXPECT_EQ(voci(),
              "L036 7/2020 30.00 R;L036 7/2020 70.00 L;L036 8/2020 100.00 R;F110 9/2020 25.00 R;");
    EXPECT_EQ(contributi(), "L036 200.00;F110 25.00;");
}

// An allowance settled entirely through the "ANFCON" item gives one "0035" item of that amount.
TEST_F(VociANFArretrati, AssegnoRegolatoConANFCON) {
    const std::string p = par();
    auto esegui = [&] {
        return fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(), b.data(),
                                          mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                          causali.data());
    };
    EXPECT_EQ(esegui(), 0);  // nothing at all to declare
    assegno("50.00");
    anfcon("-50.00");
    EXPECT_EQ(esegui(), 1);
    EXPECT_EQ(voci(), "0035 12/2020 50.00 R;");
}

TEST_F(VociANFArretrati, ParteDellAssegnoConANFCON) {
    assegno("80.00");
    anfcon("50.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiMeseDM10(p.data(), azienda.data(), supplementari.data(), b.data(),
                                         mtele.data(), teleR.data(), nuovo.data(), sbuste.data(),
                                         causali.data()),
              1);
    // The current item (the worker's rest) first, then the settled part.
    EXPECT_EQ(voci(), "0035 12/2020 30.00 L;0035 12/2020 50.00 R;");
}

TEST_F(VociANFArretrati, Release14270DalleBusteAnfp) {
    arretratoBusAnfp(2020, 9, "100.00", "30.00");
    arretratoBusAnfp(2020, 10, "-15.00");
    arretratoBusAnfp(2020, 11, "0");
    assegno("60.00");
    const std::string p = par();
    EXPECT_EQ(fnVociANFArretratiBusAnfp(p.data(), azienda.data(), supplementari.data(), b.data(),
                                        mtele.data(), teleR.data(), causali.data()),
              1);
    EXPECT_EQ(voci(),
              "L036 9/2020 30.00 R;L036 9/2020 70.00 L;F110 10/2020 15.00 R;"
              "0035 12/2020 60.00 R;");
    EXPECT_EQ(contributi(), "L036 100.00;F110 15.00;");
}

// From July 2019 the pay items whose definition carries an allowance code and a period give an
// item of their own; L019 and L020 are identified by "N".
TEST_F(VociANFArretrati, VociDalleDefinizioni) {
    auto definizione = [](int codice, const char* dm10) {
        std::string c(2048, ' ');
        core::salvaInt16(c.data() + 1, static_cast<int16_t>(codice));
        c.replace(57, 4, dm10);
        core::salvaInt16(c.data() + 261, 5);
        core::salvaInt16(c.data() + 263, 2020);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    };
    definizione(701, "H301");
    definizione(702, "L019");
    definizione(703, "X999");
    for (int i = 0; i < 3; ++i) {
        core::salvaInt16(causali.data() + 10 + 2 * i, static_cast<int16_t>(701 + i));
        causali.replace(690 + 7 * static_cast<std::size_t>(i), 7, dec7("1"));
        causali.replace(970 + 7 * static_cast<std::size_t>(i), 7, dec7("-12.00"));
    }
    EXPECT_EQ(fnVociANFDaCausali(par(2019, 6).data(), supplementari.data(), b.data(),
                                 causali.data(), mtele.data()),
              0);
    EXPECT_EQ(voci(), "");
    EXPECT_EQ(fnVociANFDaCausali(par().data(), supplementari.data(), b.data(), causali.data(),
                                 mtele.data()),
              1);
    EXPECT_EQ(voci(), "H301 5/2020 12.00 L;L019 5/2020 12.00 N               ;");
}

}  // namespace
}  // namespace kal::filing
