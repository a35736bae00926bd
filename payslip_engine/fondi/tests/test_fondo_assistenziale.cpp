// The assistance fund on the payslip: the commerce health fund's fixed monthly contribution worked
// by hand with its 10 % solidarity contribution, a percentage fund with the employee's own rate and
// amount, the months each periodicity covers, the advance-periodicity refusal, the missing
// working copy of the income-tax base, the valued sickness attendance of the base, the month's own
// amounts of the table and the month of whole absence of a company that pays nothing for it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/fondo_assistenziale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace sb = pds::sbuste;
namespace ta = pds::tcoass;

class FondoAssistenziale : public ::testing::Test {
  protected:
    FondoAssistenziale() : sbuste(4096, '\0') {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;  // euro
        fondo = std::string(static_cast<std::size_t>(ta::tracciato.lunghezza), '\0');
        pds::setLettera(fondo, ta::TA_TIPO, 'A');
        pds::setIntero(fondo, ta::TA_CODICE, 1);
        pds::setTesto(fondo, ta::TA_DESCRIZIONE, "FONDO EST");
        pds::setLettera(fondo, ta::TA_PERIODICITA_UNICA, 'S');
        pds::setLettera(fondo, ta::TA_SU_BUSTE_BASE, 'S');
        ctx->datiSBuste = sbuste.data();
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_FONDO_ASSISTENZA, 1);
        pds::setLettera(a, di::DIP_CLASSE_LAVORATORE, '1');
        pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_IRPEF, testing::dec("1500"));
        // The income-tax step's working copy of the base, as payslip 838.
        testing::dec("1500").salva(ctx->imposta.imponibileIRPEFCalcolo, 7);
        // The 10 % solidarity contribution on the employer's health-fund payments.
        testing::creaArchivio("tcosol", "/usr/pag/base/tcosol");
        std::string s(static_cast<std::size_t>(pds::tcosol::tracciato.lunghezza), '\0');
        pds::setLettera(s, pds::tcosol::TS_TIPO, 'A');
        pds::setIntero(s, pds::tcosol::TS_CODICE, 3);
        pds::setDec(s, pds::tcosol::TS_ALIQUOTA, testing::dec("10"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tcosol", s), 0);
    }
    ~FondoAssistenziale() override { valoriModulo().flagValuta = 0; }
    void calcola() {
        testing::creaArchivio("tcoass", "/usr/pag/base/tcoass");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcoass", fondo), 0);
        sbCalcolaFondoAssistenziale(ctx.get());
    }
    std::string nc(const pds::Campo& c) { return testing::importo(ctx->datiNuovoConguaglio, c); }
    std::string sbu(const pds::Campo& c) { return testing::importo(sbuste.data(), c); }
    std::string irpef() { return testing::importo(ctx.busta(), bu::BU_IMPONIBILE_IRPEF); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string fondo;
    std::vector<char> sbuste;
};

// The commerce health fund in 2024: 12.00 a month, 10.00 paid by the company and 2.00 withheld from
// the employee; the company's 10.00 bears the 10 % solidarity contribution (1.00), and the 2.00
// come off the income-tax base and its working copy.
TEST_F(FondoAssistenziale, FondoCommercioMensileCalcolatoAMano) {
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'I');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'M');
    pds::setDec(fondo, ta::TA_AZIENDA, testing::dec("10"));
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("2"));
    pds::setIntero(fondo, ta::TA_ALIQUOTA, 3);
    calcola();
    EXPECT_EQ(pds::intero(ctx->datiNuovoConguaglio, ab::AB_CHIAVE_TCOASS), 1);
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "10.00");
    EXPECT_EQ(nc(ab::AB_CONTRIBUTO_ASSISTENZA), "1.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "2.00");
    EXPECT_EQ(sbu(sb::SB_FONDO_VERSAMENTO_DIPENDENTE), "2.00");
    EXPECT_EQ(irpef(), "1498.00");
    EXPECT_EQ(core::Dec::carica(ctx->imposta.imponibileIRPEFCalcolo, 7).testo(2), "1498.00");

    // Without a fund code nothing is due and the outputs are cleared.
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_FONDO_ASSISTENZA, 0);
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "0.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "0.00");
    EXPECT_EQ(irpef(), "1498.00");
}

// 2,000.00 x (1.50 % + the employee's own 0.50 %) = 40.00, plus his fixed 3.00: 43.00.
TEST_F(FondoAssistenziale, FondoPercentualeConAliquotaEQuotaProprie) {
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'P');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'M');
    pds::setLettera(fondo, ta::TA_BASE_SENZA_OPZIONI, '0');
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("1.50"));
    pds::setDec(ctx->anagraficaDipendente, di::DIP_FONDO_ALIQUOTA_PROPRIA, testing::dec("0.50"));
    pds::setDec(ctx->anagraficaDipendente, di::DIP_FONDO_QUOTA_PROPRIA, testing::dec("3"));
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("2000"));
    calcola();
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA), "2000.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "43.00");
    EXPECT_EQ(nc(ab::AB_NC_FONDO_ALIQUOTA_PROPRIA), "10.00");
    EXPECT_EQ(nc(ab::AB_NC_FONDO_QUOTA_PROPRIA), "3.00");
    EXPECT_EQ(irpef(), "1457.00");
}

TEST_F(FondoAssistenziale, MesiCopertiPerPeriodicita) {
    char data[4];
    struct Caso {
        char periodicita;
        int meseVersamento;
        int mese;
        int assuntoMese;  // 0 = hired in an earlier year
        int atteso;       // -1 = unchanged
    } casi[] = {
        {'M', 0, 5, 0, 1},  {'T', 2, 2, 0, 3},  {'T', 2, 5, 0, 3},  {'T', 2, 11, 0, 3},
        {'T', 2, 3, 0, -1}, {'S', 1, 7, 0, 6},  {'S', 1, 4, 0, -1}, {'A', 1, 1, 0, 12},
        {'A', 1, 4, 4, 9},  {'A', 0, 4, 0, -1}, {'A', 6, 6, 0, 12}, {'N', 0, 6, 0, -1},
    };
    for (const Caso& c : casi) {
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.mese);
        const std::string assunzione =
            c.assuntoMese == 0 ? std::string("20200101")
                               : "2024" + std::string(c.assuntoMese < 10 ? "0" : "") +
                                     std::to_string(c.assuntoMese) + "10";
        isam::stdata(assunzione.c_str(), data, 8);
        std::memcpy(pds::posto(ctx->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE), data, 4);
        int mesi = -1;
        fnMesiPeriodicitaFondo(&mesi, c.periodicita, c.meseVersamento, ctx.busta(),
                               ctx->anagraficaDipendente);
        EXPECT_EQ(mesi, c.atteso) << c.periodicita << " " << c.meseVersamento << " " << c.mese;
    }
}

TEST_F(FondoAssistenziale, PercentualeAnticipataRifiutataUnaVolta) {
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'P');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'A');
    pds::setIntero(fondo, ta::TA_MESE_AZIENDA, 3);
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("1"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "periodicit\xe0 di versamento Anticipata");
    calcola();
    calcola();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "0.00");
    EXPECT_EQ(irpef(), "1500.00");
}

// A fund whose base adds the valued sickness attendance: a monthly clerk's March 2024 sheet has
// two sick days of 8 hours (category "M ") and a day of leave (category "P "); the two sick days at
// the daily pay of 82.69 raise the base of 2,000.00 to 2,165.38, and 1 % of it is 21.65.
TEST_F(FondoAssistenziale, BaseConPresenzeDiMalattia) {
    namespace ev = pds::eventi;
    namespace pr = pds::pres;
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (auto [codice, categoria] : {std::pair{2, "M "}, std::pair{7, "P "}}) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, codice);
        pds::setTesto(e, ev::EV_47, categoria);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (auto [giorno, evento] :
         {std::pair{4, 0}, std::pair{5, 2}, std::pair{6, 2}, std::pair{7, 7}}) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, giorno);
        pds::setIntero(r, pr::PR_DIPENDENTE, 12);
        pds::setDec(r, pr::PR_ORE, testing::dec(evento == 0 ? "8" : "0"));
        pds::setIntero(r, pr::PR_EVENTO, evento, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, testing::dec(evento == 0 ? "0" : "8"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'P');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'M');
    pds::setLettera(fondo, ta::TA_BASE_SENZA_OPZIONI, '1');
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("1"));
    char* b = ctx.busta();
    pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("2000"));
    pds::setDec(b, bu::BU_PAGA_GIORNALIERA, testing::dec("82.69"));
    pds::setDec(b, bu::BU_PAGA_ORARIA, testing::dec("12.72"));
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    ctx->gestionePresenze = 1;
    calcola();
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA), "2165.38");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "21.65");
    EXPECT_EQ(irpef(), "1478.35");

    // Paid by the hour, the 16 sick hours at 12.72: 2,000.00 + 203.52.
    ctx->testata.tipoPaga = '1';
    calcola();
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA), "2203.52");
}

// A month's own amounts replace the plain ones: in March 2024 the fund asks 15.00 of the company
// (solidarity 10 %: 1.50) and 3.00 of the employee; in December 20.00 and 4.00.
TEST_F(FondoAssistenziale, ImportiDelMeseDellaTabella) {
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'I');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'M');
    pds::setDec(fondo, ta::TA_AZIENDA, testing::dec("10"));
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("2"));
    pds::setIntero(fondo, ta::TA_ALIQUOTA, 3);
    pds::setDec(fondo, ta::TA_AZIENDA_MESE, testing::dec("15"), 2);
    pds::setDec(fondo, ta::TA_DIPENDENTE_MESE, testing::dec("3"), 2);
    pds::setDec(fondo, ta::TA_AZIENDA_DICEMBRE, testing::dec("20"));
    pds::setDec(fondo, ta::TA_DIPENDENTE_DICEMBRE, testing::dec("4"));
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "15.00");
    EXPECT_EQ(nc(ab::AB_CONTRIBUTO_ASSISTENZA), "1.50");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "3.00");
    EXPECT_EQ(irpef(), "1497.00");
    pds::setIntero(ctx.busta(), bu::BU_MESE, 12);
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "20.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "4.00");
    // April has no amount of its own: the plain 10.00 and 2.00.
    pds::setIntero(ctx.busta(), bu::BU_MESE, 4);
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "10.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "2.00");
}

// A company that pays no fund for a month of whole absence: the absence period of the March 2024
// payslip from the 1st to the 15th takes 15 days of the month, nothing is due; to the 14th it
// takes 14 days and the month pays its 10.00 and 2.00. Without the company's option the absent
// month pays too.
TEST_F(FondoAssistenziale, MeseDiAssenzaInteraSenzaContributo) {
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'I');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'M');
    pds::setDec(fondo, ta::TA_AZIENDA, testing::dec("10"));
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("2"));
    pds::setLettera(ctx->recordDitta, pds::ditte::DT_FONDO_ESCLUSO_ASSENZE, 'S');
    char* b = ctx.busta();
    pds::setData(b, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 1));
    pds::setData(b, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 3, 15));
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "0.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "0.00");
    EXPECT_EQ(irpef(), "1500.00");
    pds::setData(b, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 3, 14));
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "10.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "2.00");
    EXPECT_EQ(irpef(), "1498.00");
    pds::setData(b, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 3, 31));
    pds::setLettera(ctx->recordDitta, pds::ditte::DT_FONDO_ESCLUSO_ASSENZE, 'N');
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "10.00");
}

// A second base payslip of March 2024 (number 1) whose first payslip already holds the month's
// company payment of 10.00 takes only the fund's code (on a contribution payslip), no amount;
// when the first payslip holds nothing the second one pays the month.
TEST_F(FondoAssistenziale, SecondaBustaDelMeseTieneSoloIlCodice) {
    pds::setLettera(fondo, ta::TA_TIPO_CONTRIBUTO, 'I');
    pds::setLettera(fondo, ta::TA_PERIODICITA_AZIENDA, 'M');
    pds::setDec(fondo, ta::TA_AZIENDA, testing::dec("10"));
    pds::setDec(fondo, ta::TA_DIPENDENTE, testing::dec("2"));
    auto primaBusta = [&](const char* azienda) {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        std::string b(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_NUMERO, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string e(2048, '\0');
        prova::copiaChiave(e.data(), b.data(), 'E');
        pds::setDec(e, ab::AB_IMPONIBILE_ASSISTENZA, testing::dec(azienda));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", e), 0);
    };
    char* b = ctx.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_NUMERO, 1);
    pds::setLettera(b, bu::BU_CONTRIBUTIVA, 'C');
    primaBusta("10");
    calcola();
    EXPECT_EQ(pds::intero(ctx->datiNuovoConguaglio, ab::AB_CHIAVE_TCOASS), 1);
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "0.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "0.00");
    EXPECT_EQ(irpef(), "1500.00");
    // Not a contribution payslip: not even the code.
    pds::setLettera(b, bu::BU_CONTRIBUTIVA, ' ');
    calcola();
    EXPECT_EQ(pds::intero(ctx->datiNuovoConguaglio, ab::AB_CHIAVE_TCOASS), 0);
    primaBusta("0");
    calcola();
    EXPECT_EQ(nc(ab::AB_IMPONIBILE_ASSISTENZA), "10.00");
    EXPECT_EQ(nc(ab::AB_ULTERIORE_ASSISTENZA), "2.00");
    EXPECT_EQ(irpef(), "1498.00");
}

}  // namespace
}  // namespace kal::payslip
