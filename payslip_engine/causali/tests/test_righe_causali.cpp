// The pay-item rows of a payslip: compaction, the cleared state, the fill from a definition, the
// insertions with a full grid, the searches and the removals by personalisation.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/libro_ferie_prova.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ca = pds::causa;
using prova::rcb::RCB_CODICE;
using testing::dec;

// The cleared row, by its fields.
void verificaRigaAzzerata(const char* r) {
    namespace f = prova::rcb;
    // A cleared row is not a run of equal bytes: the type is a zero byte, the period flag is 'N',
    // and the personalisation and the two markers are blanks. Code that looks for a free row or
    // compares grids depends on this exact mix.
    EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), '\0');
    EXPECT_EQ(leggiParola(r, RCB_CODICE), 0);
    EXPECT_EQ(pds::lettera(r, f::RCB_FLAG_PERIODO), 'N');
    EXPECT_EQ(pds::data(r, f::RCB_DATA_INIZIO), 0);
    EXPECT_EQ(pds::data(r, f::RCB_DATA_FINE), 0);
    EXPECT_EQ(pds::testo(r, f::RCB_PERSONALIZZAZIONE), "      ");
    EXPECT_EQ(pds::lettera(r, f::RCB_FORZATURA), ' ');
    EXPECT_EQ(pds::lettera(r, f::RCB_SEGNO_RECUPERO), ' ');
    // The loop takes pointers to the field descriptors, so the failure message can name the field
    // whose figure is not zero.
    for (const pds::Campo* c : {&f::RCB_ORE, &f::RCB_PERCENTUALE, &f::RCB_IMPORTO_UNITARIO,
                                &f::RCB_IMPORTO, &f::RCB_LIMITE_FISCALE, &f::RCB_LAVORO_360})
        EXPECT_EQ(pds::dec(r, *c), core::Dec{}) << c->nome;
}

TEST(RigheCausali, LaCompattazioneMetteLeTestateEPoiLeVociEAzzeraIlResto) {
    prova::Contesto ctx;
    // The grid starts with a gap at row 2 and a header row after the items. Compaction therefore
    // has to close the hole, bring 'T' rows ahead of 'C' rows and keep the order inside each
    // group: 101, 102, then 201, 202.
    prova::riga(ctx.get(), 0, 'T', 101);
    prova::riga(ctx.get(), 1, 'C', 201);
    prova::riga(ctx.get(), 3, 'C', 202);
    prova::riga(ctx.get(), 4, 'T', 102);
    prova::riga(ctx.get(), 5, 'X', 999);  // a type other than T or C disappears
    sbCompattaRigheCausali(ctx.get());

    const int attesi[] = {101, 102, 201, 202};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(codiceRiga(ctx.get(), n), attesi[n]) << "riga " << n;
    // Checking every row to the end of the table catches stale copies. Row 4 held item 102 before
    // the move and must not keep it.
    for (int n = 4; n < riga_causale::NUMERO_RIGHE; ++n) {
        SCOPED_TRACE(n);
        verificaRigaAzzerata(riga(ctx.get(), n));
    }
}

TEST(RigheCausali, TogliereLUltimaRigaLasciaQuarantaRigheAzzerate) {
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'C', 7);
    // With its only row removed the grid has nothing to move, and compaction must still leave the
    // whole table in the cleared state.
    fnEliminaRigaCausale(ctx.get(), 0);
    sbCompattaRigheCausali(ctx.get());
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        verificaRigaAzzerata(riga(ctx.get(), n));
}

// The ledger follows the rows: a removed holiday row takes its movements away, compaction books
// again every used row with an absence class (its kind's stale takings go, the row's taking is
// written).
TEST(RigheCausali, RimozioneECompattazioneTengonoAllineatoIlRegistroFerie) {
    testing::RadiceTemporanea radice;
    prova::libroFerieVuoto(radice);
    prova::Contesto ctx;
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    // The employee number is 12 both in the payslip and in the master record, so that the two
    // agree whichever one the ledger code reads.
    pds::setIntero(ctx.busta(), pds::buste::BU_DIPENDENTE, 12);
    pds::setIntero(ctx.busta(), pds::buste::BU_MESE, 3);
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, 12);
    // Items 300 to 303 get classes '1', '0', '2' and '3'. The ledger strings below show the kinds
    // that go with them: 'F' for class '1', 'P' for '2' and 'A' for '3', while '0' books nothing.
    const char classi[] = {'1', '0', '2', '3'};
    for (int n = 0; n < 4; ++n) {
        prova::riga(ctx.get(), n, 'C', 300 + n);
        pds::setLettera(riga(ctx.get(), n), prova::rcb::RCB_CLASSE_ASSENZA, classi[n]);
    }
    // Only item 303 is given a quantity. It is the row whose movement is expected to be written
    // when the rows are compacted.
    pds::setDec(riga(ctx.get(), 3), prova::rcb::RCB_ORE, dec("1"));
    // The first and third movements belong to rows about to be removed. F310 belongs to an item
    // with no row and must survive, while A999 is a stale taking of the kind that item 303 books
    // again.
    for (const auto& [tipo, causale] :
         {std::pair{'F', 300}, std::pair{'F', 310}, std::pair{'P', 302}, std::pair{'A', 999}})
        prova::movimentoFerie(ctx.busta(), tipo, '8', causale);
    // Removing a row leaves its place empty and shifts nothing, so index 2 still means item 302
    // after row 0 has gone. The rows move only in the compaction that follows.
    fnEliminaRigaCausale(ctx.get(), 0);
    fnEliminaRigaCausale(ctx.get(), 2);
    sbCompattaRigheCausali(ctx.get());
    // 303 (class '3') is now row 1 and is booked again; 301 has no class; the holiday movement of
    // another item stays.
    EXPECT_EQ(prova::movimentiFerie(), (std::vector<std::string>{"A8303", "F8310"}));

    // An existing payslip being varied leaves its ledger alone on removal.
    ctx->modoCalcolo = 1;
    // Both this flag and the calculation mode are set before the removal. Row 1 is item 303, whose
    // movement A8303 would otherwise leave the ledger with it.
    ctx->flagVariazione = 1;
    prova::movimentoFerie(ctx.busta(), 'A', '8', 998);
    fnEliminaRigaCausale(ctx.get(), 1);
    EXPECT_EQ(prova::movimentiFerie(), (std::vector<std::string>{"A8303", "A8998", "F8310"}));
    // This test has no fixture to clean up after it, so it resets the current folder itself before
    // the temporary root disappears.
    env::impostaCartellaCorrente("");
}

// Fixture for the tests that read pay-item definitions: it owns the temporary root where they are
// written and sets the shared currency flag to euro. It does not choose a current folder, so a
// test that needs the company's archives sets one and resets it at its end.
class RigheConDefinizioni : public ::testing::Test {
  protected:
    void SetUp() override { valoriModulo().flagValuta = 1; }
    // The flag belongs to the module and not to the context, so a value left behind would reach
    // the tests that run later.
    void TearDown() override { valoriModulo().flagValuta = 0; }
    testing::RadiceTemporanea radice_;
};

TEST_F(RigheConDefinizioni, IlRiempimentoPrendeLaDefinizioneSecondoMarcatoreEValuta) {
    struct Caso {
        const char* nome;
        char forzatura;
        int valuta;
        char esposizione;
        char fiscaleAtteso, previdenzialeAtteso, tfrAtteso, esposizioneAttesa;
        const char* limiteFiscaleAtteso;
        const char* limitePrevidenzialeAtteso;
    };
    // The definition has '0' in the three liability codes, so any '1' comes from the row's marker:
    // 'Y' raises the tax and contribution codes, 'X' only the TFR code. An exposure of '3' is not
    // recognised and becomes '0'.
    const Caso casi[] = {
        {"euro", ' ', 1, '1', '0', '0', '0', '1', "50.00", "60.00"},
        {"lire", ' ', 0, '2', '0', '0', '0', '2', "100000.00", "120000.00"},
        {"esposizione sconosciuta", ' ', 1, '3', '0', '0', '0', '0', "50.00", "60.00"},
        {"marcata Y", 'Y', 1, '0', '1', '1', '0', '0', "50.00", "60.00"},
        {"marcata X", 'X', 1, '0', '0', '0', '1', '0', "50.00", "60.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The case overrides the flag set by the fixture. With 0 the row takes the lire limits,
        // 100000 and 120000, and with 1 the euro ones, 50 and 60.
        valoriModulo().flagValuta = c.valuta;
        prova::Contesto ctx;
        pds::Record d = prova::definizione(40, "STRAOR");
        pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, '0');
        pds::setLettera(d.dati(), ca::CA_ASSOGGETTAMENTO, '0');
        pds::setLettera(d.dati(), ca::CA_CODICE_TFR, '0');
        pds::setLettera(d.dati(), ca::CA_ESPOSIZIONE, c.esposizione);
        pds::setDec(d.dati(), ca::CA_LIMITE_FISCALE_LIRE, dec("100000"));
        pds::setDec(d.dati(), ca::CA_LIMITE_PREVIDENZIALE_LIRE, dec("120000"));
        pds::setDec(d.dati(), ca::CA_LIMITE_FISCALE_EURO, dec("50"));
        // The euro contribution limit is read from this field, whose name does not say so: the 60
        // stored here is what the euro cases expect in RCB_LIMITE_PREVIDENZIALE.
        pds::setDec(d.dati(), ca::CA_ALIQUOTA_QUANTITA, dec("60"));
        pds::setDec(d.dati(), ca::CA_PERCENTUALE, dec("100"), 0);
        pds::setLettera(ctx->anagraficaDipendente, pds::dip::DIP_FLAG_PART_TIME, 'N');
        pds::setDec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(ctx.busta(), pds::buste::BU_ORE_LAVORATE, dec("150.5"));
        char* r = riga(ctx.get(), 0);
        // The marker and the unit go into the row before the fill, because the fill takes the
        // marker from the row itself and not from the definition.
        pds::setLettera(r, prova::rcb::RCB_FORZATURA, c.forzatura);
        pds::setLettera(r, prova::rcb::RCB_UNITA, 'H');

        EXPECT_EQ(fnCaricaRigaCausale(ctx.get(), 0, d.dati()), 0);
        EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_CODICE_FISCALE), c.fiscaleAtteso);
        EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_CODICE_PREVIDENZIALE), c.previdenzialeAtteso);
        EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_CODICE_TFR), c.tfrAtteso);
        EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_ESPOSIZIONE), c.esposizioneAttesa);
        EXPECT_EQ(testing::importo(r, prova::rcb::RCB_LIMITE_FISCALE), c.limiteFiscaleAtteso);
        EXPECT_EQ(testing::importo(r, prova::rcb::RCB_LIMITE_PREVIDENZIALE),
                  c.limitePrevidenzialeAtteso);
        EXPECT_EQ(testing::importo(r, prova::rcb::RCB_PERCENTUALI_PAGA, 0), "100.00");
        EXPECT_EQ(pds::testo(r, prova::rcb::RCB_PERSONALIZZAZIONE), "STRAOR");
        // The exposure also decides the proposed hours: '1' takes the 173 full-time hours of the
        // employee, '2' the 150.5 hours worked in the payslip, and the other values leave zero.
        const char* oreAttese = c.esposizione == '1'   ? "173.00"
                                : c.esposizione == '2' ? "150.50"
                                                       : "0.00";
        EXPECT_EQ(testing::importo(r, prova::rcb::RCB_ORE), oreAttese);
    }
}

TEST_F(RigheConDefinizioni, UnaGrigliaPienaNonCambiaEdAnnunciaZero) {
    // The definition exists, so the insertions below can fail only for lack of a row and not
    // because the item is unknown.
    prova::scriviDefinizioni({prova::definizione(50, "FERIE ")});
    prova::Contesto ctx;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx.get(), n, 'C', 1000 + n, "ALTRA ");
    const std::string prima = prova::griglia(ctx.get());
    // The start value of -7 is no row index and no usual "not found" result, so any write to the
    // output position would show.
    int dove = -7;
    EXPECT_EQ(fnInserisciCausalePersonalizzazione(ctx.get(), "FERIE", &dove, 5), 0);
    // Dates are passed as four raw bytes. The leading zero bytes are part of the value, so these
    // arguments must not be treated as ordinary strings that end at the first zero.
    EXPECT_EQ(
        fnInserisciCausalePeriodo(ctx.get(), 50, "FERIE", 5, "\0\0\0\1", "\0\0\0\2", &dove, 2), 0);
    // This variant returns the item's code and not a yes or no. A caller cannot tell from a result
    // other than zero that a row was written.
    EXPECT_EQ(fnInserisciCausalePersonalizzazioneCampo(ctx.get(), "FERIE", &dove, 5,
                                                       ca::CA_SEGNO.offset, '+'),
              50);  // the code found, though no row was free
    EXPECT_EQ(dove, -7);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
    // The work row past the table is never touched.
    EXPECT_EQ(codiceRiga(ctx.get(), riga_causale::NUMERO_RIGHE), 0);
}

TEST_F(RigheConDefinizioni, LInserimentoPrendeLaRigaDellaPersonalizzazioneOLaPrimaLibera) {
    // Both definitions begin with "CIG", so asking for CIGSTR must bring item 61 and not stop at
    // 60, the first that shares the prefix.
    prova::scriviDefinizioni({prova::definizione(60, "CIGORD"), prova::definizione(61, "CIGSTR")});
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
    int dove = -1;
    // The return value 1 means that a row was set, and the row's index comes back through the
    // pointer. Here both happen to be 1, since row 0 is occupied by the header row.
    ASSERT_EQ(fnInserisciCausalePersonalizzazione(ctx.get(), "CIGSTR", &dove, 6), 1);
    EXPECT_EQ(dove, 1);
    const char* r = riga(ctx.get(), 1);
    EXPECT_EQ(leggiParola(r, RCB_CODICE), 61);
    EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_TIPO), 'C');
    // The description comes back padded with blanks to the width of its field, so the expected
    // text has to carry the same trailing blanks.
    EXPECT_EQ(pds::testo(r, prova::rcb::RCB_DESCRIZIONE), "Voce CIGSTR              ");
    // "CIG" finds the first row of any personalisation that begins with it.
    EXPECT_EQ(fnTrovaRigaPersonalizzazione(ctx.get(), "CIG"), 1);
    EXPECT_EQ(fnTrovaRigaPersonalizzazione(ctx.get(), "MALATT"), -1);
    // A second insertion of the same personalisation reuses its row.
    ASSERT_EQ(fnInserisciCausalePersonalizzazione(ctx.get(), "CIGSTR", &dove, 6), 1);
    EXPECT_EQ(dove, 1);
}

TEST_F(RigheConDefinizioni, PeriodoEMarcaturaScelgonoLaRigaEsistente) {
    prova::scriviDefinizioni({prova::definizione(70, "MALATT")});
    prova::Contesto ctx;
    const int32_t inizio = core::numeroGiorno(2024, 3, 4);
    const int32_t fine = core::numeroGiorno(2024, 3, 8);
    prova::riga(ctx.get(), 0, 'C', 70, "MALATT");
    pds::setData(riga(ctx.get(), 0), prova::rcb::RCB_DATA_INIZIO, inizio);
    pds::setData(riga(ctx.get(), 0), prova::rcb::RCB_DATA_FINE, fine);
    // The insertion takes its dates in the four-byte stored form, while the row is set through the
    // date accessor. Both come from the same day numbers, so a match depends only on the mode.
    char di[4], df[4], altra[4];
    core::salvaInt32(di, inizio);
    core::salvaInt32(df, fine);
    core::salvaInt32(altra, fine + 1);
    struct Caso {
        const char* nome;
        const char* fine;
        int modo;
        int rigaAttesa;
    };
    // Row 0 runs from 4 to 8 March. Mode 0 reuses it only if both dates agree, so an end of 9
    // March opens row 1. Mode 1 accepts only rows marked 'X' and passes over row 0 even with equal
    // dates, and mode 2 takes it without such conditions.
    const Caso casi[] = {
        {"stesse date", df, 0, 0},
        {"fine diversa", altra, 0, 1},
        {"solo marcate X", df, 1, 1},
        {"qualsiasi", df, 2, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int dove = -1;
        // The personalisation is null with length 0, so the item is identified by its code, 70,
        // alone.
        EXPECT_EQ(fnInserisciCausalePeriodo(ctx.get(), 70, nullptr, 0, di, c.fine, &dove, c.modo),
                  1);
        EXPECT_EQ(dove, c.rigaAttesa);
        // The context is shared by the cases. Without this clearing, the row added by one case
        // would still be there for the next, which expects row 1 to be free.
        if (dove == 1) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], 1);
    }
}

TEST_F(RigheConDefinizioni, UnaPersonalizzazioneSenzaDefinizioneLoDiceConLeParoleDiPerca) {
    // The second argument gives BONUSP a description but no pay item. ZZZZZZ has neither, and the
    // two notices expected below differ for that reason.
    prova::scriviDefinizioni({prova::definizione(80, "PAGBAS")},
                             {{"BONUSP", "Bonus produttivita'"}});
    prova::Contesto ctx;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "personalizzazione \"BONUSP\" per la gestione di \"Bonus produttivita'");
    prompt.atteso(base::GenereMessaggio::Avviso, "La personalizzazione \"ZZZZZZ\" non esiste.");
    int dove = -1;
    EXPECT_EQ(fnInserisciCausalePersonalizzazione(ctx.get(), "BONUSP", &dove, 6), 0);
    EXPECT_EQ(fnInserisciCausalePersonalizzazione(ctx.get(), "ZZZZZZ", &dove, 6), 0);
    EXPECT_TRUE(prompt.esaurito());
    // After two failed insertions the position is still -1, so a caller that starts from -1 can
    // recognise that nothing was set.
    EXPECT_EQ(dove, -1);
}

TEST_F(RigheConDefinizioni, UnaPersonalizzazioneConImportoNulloNonCambiaNulla) {
    prova::scriviDefinizioni({prova::definizione(90, "RIMBOR")});
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'C', 5, "ALTRA ");
    const std::string prima = prova::griglia(ctx.get());
    // Seven zero bytes are the stored form of a zero amount. The definition of RIMBOR exists, so
    // it is the amount alone that keeps the row from being created.
    char zero[7] = {};
    fnImpostaRigaPersonalizzazione(ctx.get(), "RIMBOR", 'C', zero);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);

    char importo[7];
    dec("123.456").salva(importo, 7);
    fnImpostaRigaPersonalizzazione(ctx.get(), "RIMBOR", 'C', importo);
    const char* r = riga(ctx.get(), 1);
    EXPECT_EQ(leggiParola(r, RCB_CODICE), 90);
    // The amount of 123.456 is rounded to the two decimals of the row, 123.46. The row is also
    // marked as set, so that a later refill can tell it from a proposed one.
    EXPECT_EQ(testing::importo(r, prova::rcb::RCB_IMPORTO), "123.46");
    EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_BLOCCATA), 1);
}

TEST_F(RigheConDefinizioni, LaRimozionePerPersonalizzazioneTogliePerSegnoECompatta) {
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'C', 1, "RICODE");
    prova::riga(ctx.get(), 1, 'C', 2, "PAGBAS");
    prova::riga(ctx.get(), 2, 'C', 3, "RICODE");
    prova::riga(ctx.get(), 3, 'C', 4, "RICODE");
    // The RICODE rows carry '-', '+' and '-'. Removing by '-' takes items 1 and 4, and compaction
    // then leaves item 2 in row 0 and item 3 in row 1.
    pds::setLettera(riga(ctx.get(), 0), prova::rcb::RCB_SEGNO, '-');
    pds::setLettera(riga(ctx.get(), 2), prova::rcb::RCB_SEGNO, '+');
    pds::setLettera(riga(ctx.get(), 3), prova::rcb::RCB_SEGNO, '-');
    sbEliminaRighePersonalizzazioneTipo(ctx.get(), "RICODE", '-');
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 2);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 3);
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 0);
    // Three letters are enough: the name is matched as a prefix, and this variant does not look at
    // the sign, so the remaining '+' row goes as well.
    sbEliminaRighePersonalizzazione(ctx.get(), "RIC");
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 2);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// Board and lodging of a domestic worker: VITALL takes the days of board of the domestic-work
// table of the payslip's year; INDSOS the month's attendance days and, on the payslip that ends
// the employment, the holidays not taken in days and in hours over the daily hours.
TEST_F(RigheConDefinizioni, VittoEAlloggioDellaColfPrendonoIGiorni) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("tcolf", "/usr/pag/base/tcolf");
    pds::Record tabella(pds::tcolf::tracciato);
    tabella.setTesto(pds::tcolf::TCF_TIPO, "A");
    // The table holds 2024 only, which is what lets the case of 2023 end with no days.
    tabella.setIntero(pds::tcolf::TCF_ANNO, 2024);
    tabella.setIntero(pds::tcolf::TCF_GIORNI_VITTO_ALLOGGIO, 26);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcolf", tabella.immagine()), 0);
    // Two days of March 2024 on the attendance sheets with an event that counts for the board.
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    // The event is built as a block of zero bytes as long as its descriptor, so the fields not set
    // here are binary zeros and not blanks.
    std::string evento(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
    pds::setLettera(evento.data(), pds::eventi::EV_TIPO, 'A');
    pds::setIntero(evento.data(), pds::eventi::EV_CODICE, 1);
    pds::setTesto(evento.data(), pds::eventi::EV_MARCA, "ORD");
    pds::setLettera(evento.data(), pds::eventi::EV_PRESENZA_VITTO, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", evento), 0);
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    // Only 4 and 5 March have a sheet with the event, so the month yields two days of attendance.
    for (int giorno : {4, 5}) {
        namespace pr = pds::pres;
        std::string g(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(g.data(), pr::PR_TIPO, 'A');
        pds::setIntero(g.data(), pr::PR_ANNO, 2024);
        pds::setIntero(g.data(), pr::PR_MESE, 3);
        pds::setIntero(g.data(), pr::PR_GIORNO, giorno);
        pds::setIntero(g.data(), pr::PR_DIPENDENTE, 12);
        pds::setIntero(g.data(), pr::PR_EVENTO, 1, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", g), 0);
    }

    struct Caso {
        const char* nome;
        const char* personalizzazione;
        int anno;
        char fineRapporto;
        const char* oreGiornaliere;
        const char* vittoAlloggio;
        char bloccata;
        const char* atteso;
    };
    // At the end of employment the quantity is 2 days of attendance plus 3 days of holidays plus
    // 12 / 8 = 1.5, that is 6.50. With daily hours of 0 the hours cannot be turned into days and
    // are left out, which gives 5.00. A row already marked as set keeps its own quantity, here
    // zero.
    const Caso casi[] = {
        {"vitto dell'anno", "VITALL", 2024, 'N', "8", "SNN", ' ', "26.00"},
        {"anno senza tabella", "VITALL", 2023, 'N', "8", "SNN", ' ', "0.00"},
        {"senza vitto ne alloggio", "VITALL", 2024, 'N', "8", "NNN", ' ', "0.00"},
        {"riga impostata", "VITALL", 2024, 'N', "8", "SNN", '\1', "0.00"},
        {"giorni di presenza", "INDSOS", 2024, 'N', "8", "NNS", ' ', "2.00"},
        // 2 days of attendance, 3 days of holidays and 12 hours of 8 a day.
        {"fine rapporto", "INDSOS", 2024, 'S', "8", "SNN", ' ', "6.50"},
        {"fine rapporto senza ore giornaliere", "INDSOS", 2024, 'S', "0", "SNN", ' ', "5.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, pds::dip::DIP_LAVORATORE_DOMESTICO, 'S');
        for (int i = 0; i < 3; ++i)
            pds::setLettera(a, pds::dip::DIP_VITTO_ALLOGGIO, c.vittoAlloggio[i], i);
        pds::setDec(a, pds::dip::DIP_ORE_GIORNALIERE, dec(c.oreGiornaliere));
        pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, c.anno);
        pds::setLettera(ctx.busta(), pds::buste::BU_CONGUAGLIO_CESSAZIONE, c.fineRapporto);
        // The period remains March 2024 in every case, also when the payslip's year is 2023. The
        // table is therefore chosen by BU_ANNO and not by these dates.
        pds::setData(ctx.busta(), pds::buste::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(ctx.busta(), pds::buste::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        prova::riga(ctx.get(), 0, 'C', 70, c.personalizzazione);
        pds::setLettera(riga(ctx.get(), 0), prova::rcb::RCB_BLOCCATA, c.bloccata);
        // The holidays not taken are read from other rows of the same grid, NGOFEG in days and
        // NGOFEH in hours. They are present in all the cases but count only for INDSOS with the
        // end-of-employment flag.
        prova::riga(ctx.get(), 1, 'C', 80, "NGOFEG");
        pds::setDec(riga(ctx.get(), 1), prova::rcb::RCB_ORE, dec("3"));
        prova::riga(ctx.get(), 2, 'C', 81, "NGOFEH");
        pds::setDec(riga(ctx.get(), 2), prova::rcb::RCB_ORE, dec("12"));

        // Nothing is scripted, since a missing table or a worker without benefits is an ordinary
        // situation and simply leaves the quantity at zero.
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnCaricaRigaCausale(ctx.get(), 0,
                                      prova::definizione(70, c.personalizzazione, '+', 'G').dati()),
                  0);
        EXPECT_EQ(testing::importo(riga(ctx.get(), 0), prova::rcb::RCB_ORE), c.atteso);
        EXPECT_TRUE(prompt.esaurito());
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// Parental-leave rows: a row that the attendance sheet set, or that the month's new-adjustment
// data already value, keeps what it has; one still to be valued from the tables needs the
// employee's INPS indemnity table, and without one (and no host to choose it) is refused and told.
TEST_F(RigheConDefinizioni, LeRigheDiCongedoParentaleSiFermanoOVengonoSegnalate) {
    namespace ab = pds::abuste;
    struct Caso {
        const char* nome;
        const char* personalizzazione;
        int codice;
        const char* dm10;
        char categoria;
        int presenze;
        char bloccata;
        const pds::Campo* giaValorizzato;  // a new-adjustment figure of the month, or none
        int esito;
    };
    // An outcome of 0 means that the row is accepted, -1 that it is refused with the message. The
    // two refused CONOR rows set by the sheet each change one thing in the accepted one: the DM10
    // code L072, or item 10440. Category '4' is accepted although its other values equal those of
    // the refused case just before it.
    const Caso casi[] = {
        {"giornaliera da valorizzare", "CDVVGG", 10600, "M012", '1', 0, '\0', nullptr, -1},
        {"oraria gia' valorizzata nel mese", "CDVVHH", 10601, "M012", '1', 0, '\0',
         &ab::AB_NC_CONGEDO_1677, 0},
        {"giorni gia' valorizzati nel mese", "CDVVGG", 10600, "M012", '1', 0, '\0',
         &ab::AB_NC_CONGEDO_1712, 0},
        {"impostata dal foglio presenze", "CDVVGG", 10600, "M012", '1', 1, '\1', nullptr, 0},
        {"da foglio presenze non impostata", "CDVVGG", 10600, "M012", '1', 1, '\0', nullptr, -1},
        {"CONOR impostata dal foglio presenze", "CONOR1", 10500, "M012", '1', 1, '\1', nullptr, 0},
        {"CONOR con evento senza CIG", "CONOR1", 10500, "L072", '1', 1, '\1', nullptr, -1},
        {"CONOR con voce senza evento CIG", "CONOR2", 10440, "M012", '1', 1, '\1', nullptr, -1},
        // a CONOR row takes its percentage from the table before the month's figures are
        // looked at
        {"CONOR gia' valorizzata nel mese", "CONOR1", 10500, "M012", '1', 0, '\0',
         &ab::AB_NC_CONGEDO_PARENTALE, -1},
        {"CONOR da valorizzare", "CONOR1", 10500, "M012", '1', 0, '\0', nullptr, -1},
        {"categoria 4", "CONOR1", 10500, "M012", '4', 0, '\0', nullptr, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        ctx->gestionePresenze = c.presenze;
        if (c.giaValorizzato != nullptr) {
            // The month's figures are integers or decimals depending on the field, so the setter
            // follows the descriptor's type. The value goes into the last occurrence, where a
            // search that looked only at the first would miss it whenever the field repeats.
            if (c.giaValorizzato->tipo == pds::TipoCampo::Intero)
                pds::setIntero(ctx->datiNuovoConguaglio, *c.giaValorizzato, 3,
                               c.giaValorizzato->ripetizioni - 1);
            else
                pds::setDec(ctx->datiNuovoConguaglio, *c.giaValorizzato, dec("62.35"),
                            c.giaValorizzato->ripetizioni - 1);
        }
        pds::Record d = prova::definizione(c.codice, c.personalizzazione, '+', 'G');
        pds::setTesto(d.dati(), ca::CA_CODICE_DM10, c.dm10);
        pds::setLettera(d.dati(), ca::CA_CATEGORIA, c.categoria);
        prova::riga(ctx.get(), 0, 'C', c.codice, c.personalizzazione);
        pds::setLettera(riga(ctx.get(), 0), prova::rcb::RCB_BLOCCATA, c.bloccata);

        testing::PromptScriptato prompt;
        // The accented letter is the single byte \xe0 of a Latin-1 text. The blank after it also
        // ends the escape: a hexadecimal escape takes as many digits as it finds, and the 'c' that
        // follows would count as one.
        if (c.esito != 0)
            prompt.atteso(
                base::GenereMessaggio::Diagnostica,
                std::string("Congedo ") + c.personalizzazione +
                    ": il dipendente non ha una Tabella indennit\xe0 c/INPS utilizzabile");
        EXPECT_EQ(fnCaricaRigaCausale(ctx.get(), 0, d.dati()), c.esito);
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// A refilled row takes its definition's description again; the building fund's sickness
// supplement (ITMLDT) takes the one the fund's table of the payslip gives it.
TEST_F(RigheConDefinizioni, LaRicaricaRiprendeLaDescrizioneEQuellaDellaCassaEdile) {
    prova::scriviDefinizioni({prova::definizione(95, "ITMLDT"), prova::definizione(96, "STRAOR")});
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    pds::Record fondo(pds::tabcae::tracciato);
    // The archive holds records of several kinds under one descriptor, so the type is set together
    // with the code. The description field used below belongs to this kind.
    fondo.setTesto(pds::tabcae::TCE_TIPO, std::string(1, pds::tabcae::TIPO_SECONDO));
    fondo.setIntero(pds::tabcae::TCE_CODICE, 21);
    pds::setTesto(fondo.dati(), pds::tabcae::TCE3_DESCRIZIONE_ITMLDT, "Integr. malattia CE");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", fondo.immagine()), 0);
    struct Caso {
        const char* nome;
        int codice;
        int tabellaCassa;
        const char* attesa;
    };
    // The fund's text replaces the definition's only when the item is ITMLDT and the table exists.
    // Code 0 and the absent table 22 both fall back to the definition's text, and STRAOR keeps its
    // own even with table 21 present.
    const Caso casi[] = {
        {"integrazione con tabella della cassa", 95, 21, "Integr. malattia CE      "},
        {"integrazione senza tabella", 95, 0, "Voce ITMLDT              "},
        {"tabella della cassa mancante", 95, 22, "Voce ITMLDT              "},
        {"altra voce", 96, 21, "Voce STRAOR              "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        pds::setIntero(ctx.busta(), pds::buste::BU_CODICE_CASSA_EDILE, c.tabellaCassa);
        prova::riga(ctx.get(), 0, 'C', c.codice);
        // The old description must be overwritten and the amount of 80.25 kept. With both set
        // beforehand, a refill that did nothing and one that cleared the whole row would each fail
        // a check.
        pds::setTesto(riga(ctx.get(), 0), prova::rcb::RCB_DESCRIZIONE, "Vecchia descrizione");
        pds::setDec(riga(ctx.get(), 0), prova::rcb::RCB_IMPORTO, dec("80.25"));
        // A successful refill returns 1, whereas fnCaricaRigaCausale returns 0 when it succeeds,
        // so the two results must not be tested in the same way.
        EXPECT_EQ(fnRicaricaRigaCausale(ctx.get(), 0), 1);
        EXPECT_EQ(pds::testo(riga(ctx.get(), 0), prova::rcb::RCB_DESCRIZIONE), c.attesa);
        EXPECT_EQ(testing::importo(riga(ctx.get(), 0), prova::rcb::RCB_IMPORTO), "80.25");
    }
}

}  // namespace
}  // namespace kal::payslip
