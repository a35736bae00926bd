// The employee's fixed pay items on a payslip being prepared: validity by month and year, the
// rules that leave an item out (welfare before 2020, APAST from 2014, an advance whose pay was
// already paid in the month, the row type being loaded, a full grid) and the row an admitted item
// fills; and the tests on welfare items and excluded additional payslips.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/regole_comuni/causali_fisse.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dc = pds::dipcau;
namespace f = prova::rcb;

std::string causaleFissa(int codice, char tipoRiga, const char* unitario = "0",
                         char tipoValidita = ' ', int mese = 0, int anno = 0) {
    std::string r(static_cast<std::size_t>(dc::tracciato.lunghezza), '\0');
    pds::setIntero(r, dc::DC_CAUSALE, codice);
    pds::setLettera(r, dc::DC_TIPO_RIGA, tipoRiga);
    pds::setDec(r, dc::DC_PERCENTUALE, testing::dec("100"));
    pds::setDec(r, dc::DC_IMPORTO_UNITARIO, testing::dec(unitario));
    pds::setDec(r, dc::DC_QUANTITA, testing::dec("1"));
    pds::setLettera(r, dc::DC_TIPO_VALIDITA, tipoValidita);
    pds::setIntero(r, dc::DC_MESE_VALIDITA, mese);
    pds::setIntero(r, dc::DC_ANNO_VALIDITA, anno);
    return r;
}

TEST(CausaliFisse, ValiditaPerMeseEAnno) {
    struct Caso {
        char tipo;
        int meseRecord, annoRecord, mese, anno, valida;
    };
    const Caso casi[] = {
        {'2', 6, 2023, 5, 2023, 1}, {'2', 6, 2023, 6, 2023, 1}, {'2', 6, 2023, 7, 2023, 0},
        {'2', 6, 2023, 11, 2022, 1}, {'2', 6, 2023, 1, 2024, 0}, {'1', 6, 2023, 6, 2023, 1},
        {'1', 6, 2023, 6, 2024, 0}, {'3', 6, 2023, 6, 2030, 1}, {'3', 6, 2023, 5, 2023, 0},
        {' ', 6, 2023, 1, 1999, 1},
    };
    for (const Caso& c : casi) {
        const std::string r = causaleFissa(1, 'T', "0", c.tipo, c.meseRecord, c.annoRecord);
        EXPECT_EQ(fnCausaleFissaValida(c.mese, c.anno, r.data()), c.valida)
            << c.tipo << " " << c.meseRecord << "/" << c.annoRecord << " at " << c.mese << "/"
            << c.anno;
    }
}

TEST(CausaliFisse, WelfareEBusteAggiuntiveEscluse) {
    EXPECT_EQ(fnIsCausaleWelfare("FRIPRE"), 1);
    EXPECT_EQ(fnIsCausaleWelfare("BENPRE"), 1);
    EXPECT_EQ(fnIsCausaleWelfare("FRIPRX"), 0);
    EXPECT_EQ(fnIsCausaleWelfare("PAGBAS"), 0);
    struct Caso {
        char posizione, genere, opzione;
        int esclusa;
    };
    for (const Caso c : {Caso{'2', 'A', 'N', 1}, Caso{'1', 'A', 'N', 0}, Caso{'2', 'B', 'N', 0},
                         Caso{'2', 'A', 'Q', 0}}) {
        char anagrafica[2048] = {}, busta[2048] = {};
        pds::setLettera(anagrafica, pds::dip::DIP_CLASSE_LAVORATORE, c.posizione);
        pds::setLettera(busta, pds::buste::BU_GENERE, c.genere);
        pds::setLettera(busta, pds::buste::BU_SOTTOGENERE, c.opzione);
        EXPECT_EQ(fnIsBustaAggiuntivaEsclusa(anagrafica, busta), c.esclusa)
            << c.posizione << c.genere << c.opzione;
    }
}

class SelezioneCausaliFisse : public ::testing::Test {
  protected:
    SelezioneCausaliFisse() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(7, "SUPERM", '+', 'M'),
                                  prova::definizione(13, "TREDIC", '+', 'M'),
                                  prova::definizione(20, "ANTTRE", '+', 'M'),
                                  prova::definizione(31, "FRIPRE", '+', 'M'),
                                  prova::definizione(32, "BENWEL", '+', 'M'),
                                  prova::definizione(33, "PRVBEN", '+', 'M'),
                                  prova::definizione(40, "APAST1", '+', 'M')});
    }
    int seleziona(const std::string& record, char tipo, int indice = 0) {
        std::string r = record;
        BloccoCausaliFisse blocco{tipo, indice, ctx.get()};
        EXPECT_EQ(fnSelezionaCausaleFissa(r.data(), &blocco), 3);
        return blocco.indice;
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(SelezioneCausaliFisse, LaRigaDellaCausaleAmmessa) {
    EXPECT_EQ(seleziona(causaleFissa(1, 'T', "1500"), 'T'), 1);
    const char* r = riga(ctx.get(), 0);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 1);
    EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'T');
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), "1500.00");
    EXPECT_EQ(testing::importo(r, f::RCB_PERCENTUALE), "100.00");
    EXPECT_EQ(testing::importo(r, f::RCB_ORE), "1.00");
    EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);  // an amount of the employee's own
    // Without an amount the row stays free to be valued.
    EXPECT_EQ(seleziona(causaleFissa(7, 'T'), 'T', 1), 2);
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 1), f::RCB_BLOCCATA), 0);

    // Left out: another row type than the one being loaded, an item no longer valid, a grid
    // without a free row (nothing written past the last row).
    const std::string prima = prova::griglia(ctx.get());
    EXPECT_EQ(seleziona(causaleFissa(7, 'C'), 'T', 2), 2);
    EXPECT_EQ(seleziona(causaleFissa(7, 'T', "0", '1', 2, 2024), 'T', 2), 2);
    EXPECT_EQ(seleziona(causaleFissa(7, 'T'), 'T', riga_causale::NUMERO_RIGHE),
              riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(seleziona(causaleFissa(99, 'T'), 'T', 2), 2);  // no definition
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

TEST_F(SelezioneCausaliFisse, WelfarePrimaDel2020EApastDal2014ConUnSoloAvviso) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "prima di Gennaio  2020")
        .atteso(base::GenereMessaggio::Avviso, "APAST1/APAST2, a partire dal 2014");
    pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, 2019);
    for (int codice : {31, 32, 33})
        EXPECT_EQ(seleziona(causaleFissa(codice, 'C'), 'C'), 0) << codice;
    pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, 2024);
    EXPECT_EQ(seleziona(causaleFissa(40, 'C'), 'C'), 0);
    EXPECT_EQ(seleziona(causaleFissa(40, 'C'), 'C'), 0);
    EXPECT_EQ(seleziona(causaleFissa(31, 'C'), 'C'), 1);  // from 2020 the welfare item goes on
    EXPECT_TRUE(prompt.esaurito());

    // When the payslip is registered the APAST notice is repeated for a row that carries one.
    prova::riga(ctx.get(), 1, 'C', 40, "APAST1");
    testing::PromptScriptato ancora;
    ancora.atteso(base::GenereMessaggio::Avviso, "APAST1/APAST2");
    sbAvvisoCausaliApast(ctx.get());
    EXPECT_TRUE(ancora.esaurito());
}

TEST_F(SelezioneCausaliFisse, AnticipoDellaTredicesimaGiaPagataNelMese) {
    pds::setIntero(ctx.busta(), pds::buste::BU_MESE, 12);
    // Without an earlier payslip of December the advance goes on the base payslip.
    EXPECT_EQ(seleziona(causaleFissa(20, 'C'), 'C'), 1);
    fnEliminaRigaCausale(ctx.get(), 0);

    // The December additional payslip already paid the 13th month's pay.
    namespace b = pds::buste;
    namespace c = pds::cbuste;
    std::string aggiuntiva(2048, '\0');
    pds::setLettera(aggiuntiva, b::BU_TIPO, 'B');
    pds::setIntero(aggiuntiva, b::BU_ANNO, 2024);
    pds::setIntero(aggiuntiva, b::BU_DIPENDENTE, 12);
    pds::setIntero(aggiuntiva, b::BU_MESE, 12);
    pds::setLettera(aggiuntiva, b::BU_GENERE, 'A');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", aggiuntiva), 0);
    std::string voci(2048, '\0');
    pds::setLettera(voci, c::CB_TIPO, 'C');
    pds::setIntero(voci, c::CB_ANNO, 2024);
    pds::setIntero(voci, c::CB_DIPENDENTE, 12);
    pds::setIntero(voci, c::CB_MESE, 12);
    pds::setLettera(voci, c::CB_GENERE, 'A');
    pds::setIntero(voci, c::CB_CODICE, 13, 0);
    pds::setDec(voci, c::CB_IMPORTO, testing::dec("1500"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    EXPECT_EQ(seleziona(causaleFissa(20, 'C'), 'C'), 0);
}

}  // namespace
}  // namespace kal::payslip
