// The setters of the items the calculation puts on the payslip by itself: the row they choose,
// the amounts and signs they write, locked rows, a full grid, the C data that admit the employee,
// the removal by code and the message of a missing personalisation.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;

using testing::decimaleSalvato;

// Drives the row setters on one payslip context and reads the grid back field by field. Row 0 is
// taken by a 'T' row of code 1, so the first item a test sets is expected in row 1 and the next in
// row 2. Calls within a test share that grid, so their order decides the row numbers and the state
// each later check starts from.
class ImpostazioneRighe : public ::testing::Test {
  protected:
    ImpostazioneRighe() {
        // Codes 31 and 32 share the personalisation "BONUS " and differ in sign, so a setter that
        // starts from the personalisation must use the sign to choose between them. The names are
        // padded to six characters here, while the tests pass "BONUS" with five and still expect a
        // match.
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS"),
                                  prova::definizione(30, "TRATT ", '-', 'M'),
                                  prova::definizione(31, "BONUS ", '+', 'M'),
                                  prova::definizione(32, "BONUS ", '-', 'M'),
                                  prova::definizione(10618, "RESTIT", '-', 'M'),
                                  prova::definizione(40, "CONMAR", '+', 'H')},
                                 {{"BONUS ", "Bonus del mese"}});
        prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
    }
    // Declared before ctx, so the temporary root is built first and destroyed last; the context
    // never outlives it.
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(ImpostazioneRighe, PerCodiceImportiSegnoEBlocco) {
    // A deduction of 50.00: unit amount 50.00, amount -50.00, unlocked, after the 'T' row.
    EXPECT_EQ(
        fnImpostaRigaCausaleDaCodice(ctx.get(), nullptr, 30, 'C', nullptr,
                                     decimaleSalvato("50").data(), decimaleSalvato("50").data(), 0),
        0);
    const char* r = riga(ctx.get(), 1);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 30);
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), "50.00");
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), "-50.00");
    EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 0);
    EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C');

    // The restitution item ends locked, and a locked row is replaced only when forced.
    EXPECT_EQ(
        fnImpostaRigaCausaleDaCodice(ctx.get(), nullptr, 10618, 'C', nullptr,
                                     decimaleSalvato("20").data(), decimaleSalvato("20").data(), 0),
        0);
    // Code 30 came out unlocked from a call that differed just in code and amounts, so the lock
    // follows from the item's code and not from an argument.
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 2), f::RCB_BLOCCATA), 1);
    EXPECT_EQ(
        fnImpostaRigaCausaleDaCodice(ctx.get(), nullptr, 10618, 'C', nullptr,
                                     decimaleSalvato("25").data(), decimaleSalvato("25").data(), 0),
        0);
    // The refused write also returned 0: the return value does not tell a caller that the row was
    // kept, the amount does.
    EXPECT_EQ(testing::importo(riga(ctx.get(), 2), f::RCB_IMPORTO), "-20.00");
    EXPECT_EQ(
        fnImpostaRigaCausaleDaCodice(ctx.get(), nullptr, 10618, 'C', nullptr,
                                     decimaleSalvato("25").data(), decimaleSalvato("25").data(), 1),
        0);
    // The last argument, now 1, is the force switch. The new amount lands in the same row 2, still
    // locked from before.
    EXPECT_EQ(testing::importo(riga(ctx.get(), 2), f::RCB_IMPORTO), "-25.00");

    // Zero amounts leave the row of the code as it was.
    const std::string prima = prova::griglia(ctx.get());
    EXPECT_EQ(
        fnImpostaRigaCausaleDaCodice(ctx.get(), nullptr, 30, 'C', nullptr,
                                     decimaleSalvato("0").data(), decimaleSalvato("0").data(), 0),
        0);
    // The whole grid is compared, so a zero that cleared row 1 or touched the restitution in row 2
    // would show as well.
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

TEST_F(ImpostazioneRighe, GrigliaPienaNonCambiaNulla) {
    // Starts at 1 because the fixture has filled row 0. The codes begin at 101, so no row carries
    // code 30 and the setter finds neither a row to reuse nor a free one.
    for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx.get(), n, 'C', 100 + n);
    const std::string prima = prova::griglia(ctx.get());
    EXPECT_EQ(
        fnImpostaRigaCausaleDaCodice(ctx.get(), nullptr, 30, 'C', nullptr,
                                     decimaleSalvato("5").data(), decimaleSalvato("5").data(), 0),
        40);
    // The two setters report a full grid differently: fnImpostaRigaCausaleDaCodice gives 40, this
    // one 0, a value that from the other function goes with a normal end.
    EXPECT_EQ(sbImpostaRigaCausaleCodice(ctx.get(), ctx.busta(), 30, nullptr,
                                         decimaleSalvato("5").data(), decimaleSalvato("5").data()),
              0);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

TEST_F(ImpostazioneRighe, RimozionePerCodiceRispettaLeRigheBloccate) {
    // The first of the three decimals goes to the hours field; the tests pass nullptr there for an
    // item without hours.
    sbImpostaRigaCausaleCodice(ctx.get(), ctx.busta(), 30, decimaleSalvato("2").data(),
                               decimaleSalvato("10").data(), decimaleSalvato("20").data());
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_ORE), "2.00");
    EXPECT_EQ(fnRimuoviRigheCodiceCausale(ctx.get(), 30), 1);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
    // With no row of the code left the result is 0, the same as for the locked row further down,
    // so 0 does not prove that the code is absent.
    EXPECT_EQ(fnRimuoviRigheCodiceCausale(ctx.get(), 30), 0);

    // A locked row of the code survives the removal and blocks the setter.
    sbImpostaRigaCausaleCodice(ctx.get(), ctx.busta(), 30, nullptr, decimaleSalvato("10").data(),
                               decimaleSalvato("10").data());
    // riga gives access to the grid row itself, so the lock is written in place and the checks
    // below do not depend on which codes a setter locks by itself.
    pds::setLettera(riga(ctx.get(), 1), f::RCB_BLOCCATA, 1);
    EXPECT_EQ(fnRimuoviRigheCodiceCausale(ctx.get(), 30), 0);
    sbImpostaRigaCausaleCodice(ctx.get(), ctx.busta(), 30, nullptr, decimaleSalvato("99").data(),
                               decimaleSalvato("99").data());
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 30);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "-10.00");
}

// Adds C data to the base fixture. The two records differ in year and flag alone, so the outcome
// of a setter call reveals which year was read.
class ImpostazionePersonalizzazione : public ImpostazioneRighe {
  protected:
    // The base constructor has already run, so the root and the definitions exist. The archive
    // must be created before datiC can append to it.
    ImpostazionePersonalizzazione() {
        radice.cartellaDati("/usr/pag/0001");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        // Flagged in the C data of 2023 only.
        datiC(2023, 'S');
        datiC(2024, 'N');
    }
    // ASSERT_EQ needs a function that returns void and cannot stand in a constructor, hence this
    // helper.
    static void datiC(int anno, char flag) {
        std::string r(labor::files::LUNGHEZZA_RECORD_DIPC, ' ');
        pds::setLettera(r, pds::dipc::DC_TIPO, 'A');
        pds::setIntero(r, pds::dipc::DC_NUMERO, 12);
        pds::setIntero(r, pds::dipc::DC_ANNO, anno);
        pds::setLettera(r, pds::dipc::DC_1540, flag);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", r), 0);
    }
};

TEST_F(ImpostazionePersonalizzazione, SegnoDallImportoEDatiCDelSemestre) {
    // A negative amount takes the '+' definition, and both amounts are made positive.
    std::string importo = decimaleSalvato("-30");
    EXPECT_EQ(fnImpostaRigaCausaleDaPersonalizzazione(ctx.get(), ctx.busta(), "BONUS",
                                                      importo.data(), 0),
              0);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 31);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO), "30.00");
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "30.00");
    // The setter also rewrites the caller's buffer, -30 in and 30 out, so the amount must be
    // passed in a writable string that is still alive here.
    EXPECT_EQ(testing::dec("30"), core::Dec::carica(importo.data(), 7));

    // A zero amount only takes the item away.
    std::string zero = decimaleSalvato("0");
    EXPECT_EQ(fnImpostaRigaCausaleDaPersonalizzazione(ctx.get(), ctx.busta(), "BONUS",
                                                      zero.data(), 0),
              0);
    // Depends on the row of code 31 set just above. Zero works differently in
    // fnImpostaRigaCausaleDaCodice, which leaves the existing row alone.
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);

    // For flagged employees only: a July payslip reads the C data of its own year (not flagged:
    // nothing set), a March payslip those of the year before (flagged).
    struct Caso {
        int mese;
        int esito;
        int codice;
    };
    // July runs first, while row 1 is still empty. After March the row of code 32 would already
    // stand, and the expected code 0 would no longer show simply that nothing was set.
    for (const Caso c : {Caso{7, 1, 0}, Caso{3, 0, 32}}) {
        pds::setIntero(ctx.busta(), pds::buste::BU_MESE, c.mese);
        // Made anew in each pass because the setter may change the buffer it is given.
        std::string positivo = decimaleSalvato("12");
        EXPECT_EQ(fnImpostaRigaCausaleDaPersonalizzazione(ctx.get(), ctx.busta(), "BONUS",
                                                          positivo.data(), 1),
                  c.esito)
            << c.mese;
        EXPECT_EQ(codiceRiga(ctx.get(), 1), c.codice) << c.mese;
        if (c.codice != 0) {
            // The mirror of the first case: a positive 12 takes the '-' definition 32 and is
            // stored as -12.00, where -30 took definition 31 and became 30.00.
            EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "-12.00");
        }
    }
    // A payslip that leaves the employee out (byte 106 'N') changes nothing.
    const std::string prima = prova::griglia(ctx.get());
    pds::setLettera(ctx.busta(), pds::buste::BU_FLAG_CALCOLO, 'N');
    std::string altro = decimaleSalvato("5");
    // The last argument is 0, so the C data condition is not what stops this call. The March row
    // of -12.00 must survive, although the call returns 0 as after a normal write.
    EXPECT_EQ(fnImpostaRigaCausaleDaPersonalizzazione(ctx.get(), ctx.busta(), "BONUS",
                                                      altro.data(), 0),
              0);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

TEST_F(ImpostazioneRighe, PersonalizzazioneSegnoEConmarBloccateEArrotondate) {
    // A module-wide value that outlives the test, so it is put back to 0 at the end. The checks in
    // between are EXPECT and not ASSERT, so a failed one still reaches the reset.
    valoriModulo().flagValuta = 1;
    std::string importo = decimaleSalvato("10.004");
    EXPECT_EQ(fnImpostaRigaCausalePersonalizzazioneSegno(ctx.get(), "BONUS", '-', importo.data()),
              0);
    // The sign argument alone picks the definition: '-' gives 32 although the amount is positive.
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 32);
    // The rounding reaches the caller's buffer too: 10.004 comes back as 10.
    EXPECT_EQ(core::Dec::carica(importo.data(), 7), testing::dec("10"));
    // No sign change: the amount goes in as given.
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "10.00");
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 1), f::RCB_BLOCCATA), 1);

    std::string conmar = decimaleSalvato("80.006");
    EXPECT_EQ(fnImpostaRigaCausaleConmar(ctx.get(), decimaleSalvato("8").data(),
                                         decimaleSalvato("10").data(), conmar.data()),
              0);
    // Row 2, because the BONUS row set above still holds row 1.
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 40);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 2), f::RCB_ORE), "8.00");
    EXPECT_EQ(testing::importo(riga(ctx.get(), 2), f::RCB_IMPORTO_UNITARIO), "10.00");
    // The amount is the one passed in, rounded, and not hours times unit amount: 8 x 10 would give
    // 80.00, while 80.006 gives 80.01.
    EXPECT_EQ(testing::importo(riga(ctx.get(), 2), f::RCB_IMPORTO), "80.01");
    valoriModulo().flagValuta = 0;
}

TEST_F(ImpostazioneRighe, MessaggioDellaPersonalizzazioneMancante) {
    testing::PromptScriptato prompt;
    // The description "Bonus del mese" comes from the second list given to scriviDefinizioni in
    // the fixture. "ALTRO" has no entry there and no definition, so it gets the other message,
    // which mentions no sign.
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "personalizzazione \"BONUS \" con segno '-' per la gestione di \"Bonus del "
                  "mese")
        .atteso(base::GenereMessaggio::Avviso, "La personalizzazione \"ALTRO \" non esiste.");
    sbMessaggioPersonalizzazioneMancante("BONUS", "segno", '-');
    sbMessaggioPersonalizzazioneMancante("ALTRO", "segno", '-');
    // Without this check a message that was never shown would go unnoticed.
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
