// The solidarity-contract relief of a position kept within the employer's contributions of the
// month: the reconciliation credits of the relief reduced in proportion and the company item's
// detail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/company_items/ripartizione_sgravio_solidarieta.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::AZIENDA;
namespace lf = labor::files;
namespace ril = pds::tele_ril;
namespace da = pds::tele_da;

constexpr const char* POSIZIONE = "1234567890";
constexpr int NUMERO_POSIZIONE = 3;
constexpr int ALTRA_POSIZIONE = 5;
constexpr const char* LAVORATORE = "AAAAAA80A01H501R";

Dec dec(const char* testo) {
    return *Dec::daTesto(testo);
}

// Company 1, position "1234567890" (number 3) and another position (number 5); employee 7 of
// 2022 with his May 2022 base payslip (712 = 2,000.00) and his worker record, whose tele_r gives
// the employee rate 9.19 % and contributions 600.00 and whose tele_p adds 100.00.
// Employer's contributions of the month: 600.00 + 100.00 - 2,000.00 x 9.19 % (183.80) = 516.20.
class RipartizioneSgravioSolidarieta : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_da", "tele_rv", "tele_ril"})
            prova::creaDaModello(a);
        for (const char* a : {"buste", "abuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        for (auto [numero, codice] :
             {std::pair{NUMERO_POSIZIONE, POSIZIONE}, {ALTRA_POSIZIONE, "9999999999"}}) {
            std::string p(512, ' ');
            pds::setTesto(p.data(), pds::inps::IN_TIPO, "A");
            pds::setIntero(p.data(), pds::inps::IN_DITTA, AZIENDA);
            pds::setIntero(p.data(), pds::inps::IN_NUMERO, numero);
            pds::setTesto(p.data(), pds::inps::IN_CODICE, codice);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        }
        prova::registraAziendaLavoro(AZIENDA);

        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                               testing::CostruttoreRecord("dip")
                                                   .testo("DIP_TIPO", "A")
                                                   .intero("DIP_NUMERO", 7)
                                                   .intero("DIP_ANNO", 2022)
                                                   .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                                   .intero("DIP_POSIZIONE_INPS", NUMERO_POSIZIONE)
                                                   .dati()),
                  0);
        const std::string busta = testing::CostruttoreRecord("buste")
                                      .testo("BU_TIPO", "B")
                                      .intero("BU_ANNO", 2022)
                                      .intero("BU_DIPENDENTE", 7)
                                      .intero("BU_MESE", 5)
                                      .testo("BU_GENERE", "B")
                                      .intero("BU_POSIZIONE_INPS", NUMERO_POSIZIONE)
                                      .decimale("BU_ALIQUOTA", "2000")
                                      .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string altri(2048, '\0');
        pds::setDec(altri.data(), pds::abuste::AB_CONTRIBUTI_LAVORATORE, Dec{});
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(), lf::MODO_SCRIVI, 0),
                  0);
        const std::string dc = prova::recordTele("mtele", "DC", 2022, 5, POSIZIONE, LAVORATORE);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", dc), 0);
        std::vector<char> teleR(2048, '\0'), teleP(2048, '\0');
        pds::setDec(teleR.data(), pds::tele_r::TR_IMPONIBILE, dec("9.19"));
        pds::setDec(teleR.data(), pds::tele_r::TR_CONTRIBUTO, dec("600"));
        pds::setDec(teleP.data(), pds::tele_p::TP_CONTRIBUTO, dec("100"));
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, dc.data(), teleR.data(), 'C', ACCESSO_SCRIVI), 0);
        ASSERT_EQ(fnAccessoRecordTeleP(AZIENDA, dc.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);

        std::string ac = prova::recordTele("tele_da", "AC", 2022, 5, POSIZIONE, "", 0);
        pds::setTesto(ac.data(), da::DA_CODICE_AC, "L983");
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_da", ac), 0);
    }

    // A reconciliation record of May 2022 for the employee and position number with one "L983"
    // credit.
    static void credito(int dipendente, int posizione, const char* importo) {
        std::string r(static_cast<std::size_t>(ril::tracciato.lunghezza), '\0');
        pds::recordVuoto(ril::tracciato, r.data());
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, 2022);
        pds::setIntero(r.data(), ril::RIL_MESE, 5);
        pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, posizione);
        pds::setIntero(r.data(), ril::RIL_PARAMETRO_1, 0);
        pds::setIntero(r.data(), ril::RIL_PARAMETRO_2, 0);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, dipendente);
        pds::setTesto(r.data(), ril::RIL_CODICE, "L983", 0);
        pds::setDec(r.data(), ril::RIL_IMPORTO, dec(importo), 0);
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_ril", r), 0);
    }

    // The "L983" credits, as "employee:amount;".
    static std::string crediti() {
        std::string esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_ril"))
            for (int k = 0; k < ril::RIL_CODICE.ripetizioni; ++k)
                if (pds::testo(r.data(), ril::RIL_CODICE, k) == "L983")
                    esito += std::to_string(pds::intero(r.data(), ril::RIL_DIPENDENTE)) + ":" +
                             pds::dec(r.data(), ril::RIL_IMPORTO, k).testo(2) + ";";
        return esito;
    }

    static int ripartisci(const char* totale) {
        const std::string par = prova::parametri(2022, 5);
        std::string d(2048, ' ');
        sbCostruisciRecordDenunciaAziendale(par.data(), POSIZIONE, d.data());
        char importo[7];
        dec(totale).salva(importo, 7);
        return fnRipartisciSgravioSolidarieta(par.data(), d.data(), "L983", importo);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

// 900.00 of relief against a maximum of 516.20: each 300.00 becomes 300 x 516.20 / 900 =
// 172.0666... = 172.07; the third would bring the total to 516.21, within 1 of the maximum, so it
// takes the rest 516.20 - 344.14 = 172.06. The other position's credit stays.
TEST_F(RipartizioneSgravioSolidarieta, CreditiRidottiAlMassimoDellaPosizione) {
    credito(7, NUMERO_POSIZIONE, "300");
    credito(8, NUMERO_POSIZIONE, "300");
    credito(9, NUMERO_POSIZIONE, "300");
    credito(10, ALTRA_POSIZIONE, "100");
    EXPECT_EQ(ripartisci("900"), 0);
    EXPECT_EQ(crediti(), "7:172.07;8:172.07;9:172.06;10:100.00;");
    char ac[2048];
    ASSERT_EQ(fnCercaTeleDA_AC(AZIENDA, 2022, 5, POSIZIONE, "L983", ac), 1);
    EXPECT_EQ(pds::dec(ac, da::TDADETCONTOT).testo(2), "700.00");
    EXPECT_EQ(pds::dec(ac, da::TDADETCONDIP).testo(2), "183.80");
    EXPECT_EQ(pds::dec(ac, da::TDADETCONADD).testo(2), "0.00");
    EXPECT_EQ(pds::dec(ac, da::TDADETALTINC).testo(2), "0.00");
    EXPECT_EQ(pds::dec(ac, da::TDADETMISCOMP).testo(2), "516.20");
}

// A relief within the maximum leaves the reconciliation as it is; the detail is still written.
TEST_F(RipartizioneSgravioSolidarieta, SgravioEntroIlMassimoNonCambiaNulla) {
    credito(7, NUMERO_POSIZIONE, "500");
    EXPECT_EQ(ripartisci("500"), 0);
    EXPECT_EQ(crediti(), "7:500.00;");
    char ac[2048];
    ASSERT_EQ(fnCercaTeleDA_AC(AZIENDA, 2022, 5, POSIZIONE, "L983", ac), 1);
    EXPECT_EQ(pds::dec(ac, da::TDADETMISCOMP).testo(2), "516.20");
}

TEST(MassimoSgravio, ContributiDelDatoreNonSottoZero) {
    const struct {
        const char *contributi, *dipendente, *esclusi, *decontribuzione, *atteso;
    } casi[] = {{"700", "183.80", "0", "0", "516.20"},
                {"700", "183.80", "50", "20.50", "445.70"},
                {"100", "183.80", "0", "0", "0.00"}};
    for (const auto& c : casi) {
        std::string a(2048, '\0');
        pds::setDec(a.data(), da::TDADETCONTOT, dec(c.contributi));
        pds::setDec(a.data(), da::TDADETCONDIP, dec(c.dipendente));
        pds::setDec(a.data(), da::TDADETCONADD, dec(c.esclusi));
        pds::setDec(a.data(), da::TDADETALTINC, dec(c.decontribuzione));
        char massimo[7];
        fnCalcolaMassimoSgravio(a.data(), massimo);
        EXPECT_EQ(Dec::carica(massimo, 7).testo(2), c.atteso) << c.contributi;
    }
}

}  // namespace
}  // namespace kal::filing
