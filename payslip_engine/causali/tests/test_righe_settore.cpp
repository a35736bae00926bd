// The contribution rows of the sector's other bodies: the commerce bilateral body on pay base and
// cost-of-living allowance worked by hand, the month filter, fixed amounts, the INPS-base kind,
// the INADEL TFS row at 80 %, the proration by pay basis, and a sector record that cannot be read.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tb = pds::tabae;

constexpr int SETTORE_COMMERCIO = 5;

class RigheSettore : public ::testing::Test {
  protected:
    ~RigheSettore() override { valoriModulo().flagValuta = 0; }
    RigheSettore() : altri(host::DIMENSIONE_SLOT, '\0') {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;  // euro
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        settore = std::string(static_cast<std::size_t>(tb::tracciato.lunghezza), '\0');
        pds::setLettera(settore, tb::TB_TIPO, 'A');
        pds::setIntero(settore, tb::TB_SETTORE, SETTORE_COMMERCIO);
        // A full-time monthly clerk of the 4th commerce level: pay base 1,333.26 and
        // cost-of-living allowance 524.22, 26 days paid on a daily divisor of 26.
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_SETTORE, SETTORE_COMMERCIO);
        pds::setDec(b, bu::BU_PAGA_BASE, testing::dec("1333.26"));
        pds::setDec(b, bu::BU_CONTINGENZA, testing::dec("524.22"));
        pds::setIntero(b, bu::BU_GIORNI, 26);
        pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, testing::dec("26"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("1857"));
        pds::setDec(b, bu::BU_ALIQUOTA, testing::dec("9.19"));
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_TIPO_PAGA, '3');
        pds::setDec(a, di::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, testing::dec("168"));
        ctx->testata.indiceEnte = -1;
    }
    // Row i: description, body code, total and employee rate, rate kind.
    void rigaEnte(int i, const char* descrizione, const char* ente, const char* totale,
                  const char* dipendente, char tipo) {
        pds::setTesto(settore, tb::TB_DESCRIZIONE_ENTE, descrizione, i);
        pds::setTesto(settore, tb::TB_CODICE_ENTE_MAPPATO, ente, i);
        pds::setDec(settore, tb::TB_ALIQUOTA_ENTE, testing::dec(totale), i);
        pds::setDec(settore, tb::TB_ALIQUOTA_LAVORATORE, testing::dec(dipendente), i);
        pds::setLettera(settore, tb::TB_RIGA_TIPO_ALIQUOTA, tipo, i);
    }
    void calcola() {
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);
        sbCalcolaRigheContributiSettore(ctx.get(), altri.data());
    }
    std::string imponibile(int i) {
        return testing::importo(altri.data(), ab::AB_IMPONIBILI_ENTI, i);
    }
    std::string dipendente(int i) {
        return testing::importo(altri.data(), ab::AB_CONTRIBUTI_ENTI_1, i);
    }
    std::string azienda(int i) {
        return testing::importo(altri.data(), ab::AB_CONTRIBUTI_ENTI_2, i);
    }
    std::string ritenute() { return testing::importo(ctx.busta(), bu::BU_RITENUTE_ALTRI_ENTI); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string altri;
    std::string settore;
};

// The commerce bilateral body takes 0.15 % of pay base and cost-of-living allowance, 0.05 % from
// the employee and 0.10 % from the company: on 1,857.48 that is 0.92874 and 1.85748, rounded to
// the cent.
TEST_F(RigheSettore, EnteBilateraleCommercioCalcolatoAMano) {
    rigaEnte(0, "E.B.T.", "0700", "0.15", "0.05", 'P');
    pds::setLettera(settore, tb::TB_RIGA_PAGA_BASE, '1', 0);
    pds::setLettera(settore, tb::TB_RIGA_CONTINGENZA, '1', 0);
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_RIFERIMENTO_ENTE, 7, 0);
    calcola();
    EXPECT_EQ(imponibile(0), "1857.48");
    EXPECT_EQ(dipendente(0), "0.93");
    EXPECT_EQ(azienda(0), "1.86");
    EXPECT_EQ(ritenute(), "0.93");
    EXPECT_EQ(pds::intero(altri.data(), ab::AB_PROGRESSIVI_POSIZIONE, 0), 7);

    // Hired on the month's 14th: 13 days of 26 prorate the elements to 928.74.
    pds::setIntero(ctx.busta(), bu::BU_GIORNI, 13);
    calcola();
    EXPECT_EQ(imponibile(0), "928.74");
    EXPECT_EQ(dipendente(0), "0.46");
    EXPECT_EQ(azienda(0), "0.93");
}

TEST_F(RigheSettore, MesiTipiDiAliquotaEImponibileInps) {
    // Row 0 only in June and December; row 1 every month with fixed amounts; row 2 on the INPS
    // base at the employee INPS rate; row 3 an INADEL TFS row on a fixed base of 1,000.00.
    rigaEnte(0, "SEMESTRALE", "0800", "1", "0.5", 'P');
    pds::setIntero(settore, tb::TB_RIGA_MESI, 6, 0);
    pds::setIntero(settore, tb::TB_RIGA_MESI, 12, 1);
    rigaEnte(1, "QUOTA FISSA", "0801", "12", "2", 'I');
    rigaEnte(2, "SU INPS", "0802", "1", "1", 'P');
    pds::setLettera(settore, tb::TB_RIGA_TIPO_IMPONIBILE, '1', 2);
    rigaEnte(3, "Inadel tfs", "0003", "2", "1", 'P');
    pds::setDec(settore, tb::TB_RIGA_IMPONIBILE_FISSO, testing::dec("1000"), 3);
    pds::setDec(ctx.busta(), bu::BU_GG_ORE_MINIMALE, testing::dec("26"));
    calcola();
    EXPECT_EQ(dipendente(0), "0.00");
    EXPECT_EQ(imponibile(0), "0.00");
    EXPECT_EQ(dipendente(1), "2.00");
    EXPECT_EQ(azienda(1), "10.00");
    // 1,857 x 9.19 % = 170.6583 -> 170.66; 1 % of it is 1.7066.
    EXPECT_EQ(imponibile(2), "170.66");
    EXPECT_EQ(dipendente(2), "1.71");
    EXPECT_EQ(azienda(2), "0.00");
    EXPECT_EQ(imponibile(3), "800.00");
    EXPECT_EQ(dipendente(3), "8.00");
    EXPECT_EQ(azienda(3), "8.00");
    EXPECT_EQ(ritenute(), "11.71");
    EXPECT_EQ(fnRigaINADELTFR(settore.data(), 3), 1);
    EXPECT_EQ(fnRigaINADELTFR(settore.data(), 1), 0);
    EXPECT_EQ(fnRigaEnteINADEL(ctx.busta()), 3);

    pds::setIntero(ctx.busta(), bu::BU_MESE, 6);
    calcola();
    EXPECT_EQ(dipendente(0), "9.29");  // the option-less percentage row takes the 1,857 base
}

TEST_F(RigheSettore, SettoreIllegibileLasciaLeRighe) {
    pds::setDec(altri.data(), ab::AB_CONTRIBUTI_ENTI_1, testing::dec("5"), 0);
    pds::setDec(ctx.busta(), bu::BU_RITENUTE_ALTRI_ENTI, testing::dec("5"));
    pds::setIntero(ctx.busta(), bu::BU_SETTORE, 99);  // no such sector record
    calcola();
    EXPECT_EQ(dipendente(0), "5.00");
    EXPECT_EQ(ritenute(), "5.00");
}

// Proration of a monthly 2,600.00 by the employee's pay basis and option.
TEST_F(RigheSettore, RiproporzionePerTipoPaga) {
    struct Caso {
        char tipoPaga;
        char opzione;
        int giorni;
        const char* retribuiti;
        const char* atteso;
    } casi[] = {
        {'1', ' ', 26, "26", "1547.62"},   // 2,600 / 168 x 100 hours worked
        {'2', ' ', 20, "20", "2000.00"},   // / 26 x 20 days
        {'3', 'N', 13, "26", "1300.00"},   // / 26 x the day count
        {'3', 'R', 26, "20", "2000.00"},   // / 26 x the paid days
        {'3', 'S', 26, "20", "2000.00"},   // 20 paid days of 26 prorate
        {'3', 'S', 26, "26", "2600.00"},   // 26 or more leave it whole
        {'3', 'X', 13, "13", "2600.00"},   // another option leaves it whole
        {'4', ' ', 13, "13", "2600.00"},   // another pay basis leaves it whole
    };
    pds::setDec(ctx.busta(), bu::BU_ORE_LAVORATE, testing::dec("100"));
    for (const Caso& c : casi) {
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TIPO_PAGA, c.tipoPaga);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_MODO_RIPROPORZIONE, c.opzione);
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, c.giorni);
        pds::setDec(ctx.busta(), bu::BU_GG_ORE_RETRIBUITE, testing::dec(c.retribuiti));
        char importo[7];
        testing::dec("2600").salva(importo, 7);
        sbRiproporzionaImportoMensile(ctx.get(), importo);
        EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), c.atteso)
            << c.tipoPaga << " " << c.opzione << " " << c.giorni;
    }
}

TEST_F(RigheSettore, RetribuzioneConvenzionaleSenzaTabella) {
    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'S');
    pds::setIntero(ctx.busta(), bu::BU_CODICE_RETRIBUZIONE_CONVENZIONALE, 1);
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_CODICE_RETRIBUZIONE_CONVENZIONALE, 4);
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, testing::dec("1857"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/qureconv");
    sbRetribuzioneConvenzionaleRighe(ctx.get(), altri.data());
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(testing::importo(altri.data(), ab::AB_RETRIBUZIONE_MEDIA), "1857.00");
}

}  // namespace
}  // namespace kal::payslip
