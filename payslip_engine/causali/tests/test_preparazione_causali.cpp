// The preparation of a payslip's pay items: the guard of the additional payslips of a direct
// transfer, the refill of the rows with their default quantities and reference year, the host's
// dates and quantities, and the automatic items that never go past the last row.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/preparazione_causali.hpp"
#include "payslip_engine/interfaccia/preparazione_causali.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/scambio_causale_host.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/teagcont.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace sch = pds::scambio_causale_host;
using testing::dec;
using testing::importo;

// Common ground of the preparation tests: employee 12 of company 1 with a March payslip and empty
// work archives on disk. Each test writes the definitions and tables it needs; an archive that a
// test does not create is really absent, and the case of the closed definitions relies on that.
class PreparazioneCausali : public ::testing::Test {
  protected:
    void SetUp() override {
        // This value belongs to the module and not to the context, so it survives the test;
        // TearDown puts it back to 0.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // Five bytes are the four characters of the right-aligned company number and the
        // terminator.
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        // A monthly salaried clerk's March: 26 days, 172 hours.
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 26);
        pds::setDec(ctx_.busta(), bu::BU_ORE_LAVORATE, dec("172"));
        // The payslip's work archives, as the operation creates them.
        char percorso[LUNGHEZZA_PERCORSO];
        // The one buffer serves all three paths, so each archive is created before the next path
        // overwrites it. A path function that answers 0 or less stops the set-up here.
        ASSERT_GT(fnPathArchivioBusCausa(0, percorso), 0);
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        testing::creaArchivio("buscausa", percorso);
        ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
        testing::creaArchivio("evcigbs", percorso);
        ASSERT_GT(fnNuovaCig_SetPathArc(0, percorso), 0);
        testing::creaArchivio("cigsol", percorso);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The 40 rows in use, each a 'C' row of its own code.
    void grigliaPiena() {
        // The codes run from 100 to 139, one for each row, so a row that is moved, lost or
        // overwritten shows up in a comparison.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            prova::riga(ctx_.get(), n, 'C', 100 + n);
    }

    // Declared before the context, so it is destroyed after it: the temporary root is still there
    // while the context is torn down.
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The two payslips differ in the variety alone. For 'N' the preparation answers 1 and ends at
// once; for 'T' it clears the rows and looks for the contract, which the empty table cannot give.
TEST_F(PreparazioneCausali, AggiuntivaDiPassaggioDirettoTieneLeSueRighe) {
    // Variety 'N' keeps its rows; variety 'T' loses them and goes on to the contract's items,
    // whose table here does not hold the employee's contract (answer 0).
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    struct Caso {
        char varieta;
        int esito;
        bool righeTenute;
    };
    // Both passes share one context, so the payslip fields and the two rows are written again each
    // time; otherwise the second case would start from what the first left.
    for (const Caso c : {Caso{'N', 1, true}, Caso{'T', 0, false}}) {
        SCOPED_TRACE(c.varieta);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx_.busta(), bu::BU_BASE_N, c.varieta);
        pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '5');
        prova::riga(ctx_.get(), 0, 'T', 10);
        prova::riga(ctx_.get(), 1, 'C', 11);
        const std::string prima = prova::griglia(ctx_.get());
        // Nothing is scripted here: both varieties are expected to finish without a message.
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr),
                  c.esito);
        // The result of the comparison is itself compared with the flag: 'N' demands an identical
        // grid, 'T' demands a changed one. The codes read below then show that the change is a
        // clearing of both rows.
        EXPECT_EQ(prova::griglia(ctx_.get()) == prima, c.righeTenute);
        if (!c.righeTenute) {
            EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
            EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0);
        }
        EXPECT_TRUE(prompt.esaurito());
    }
}

// No definitions are written in this test, so the archive named in the expected message does not
// exist when the preparation tries to open it.
TEST_F(PreparazioneCausali, DefinizioniChiuseDanoIlMessaggioEFermanoIlPasso) {
    // The main payslip of a direct transfer needs the definitions for its surcharges: without
    // the archive the error is shown and nothing is inserted.
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '5');
    prova::riga(ctx_.get(), 0, 'T', 10);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/causa");
    // The answer 0 is also that of a preparation that runs to its end, so it does not tell the
    // failure by itself; the message and the empty rows do.
    EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
    // Row 0 held code 10 before the call. Its zero here shows that the old rows are cleared even
    // though the step stops at the definitions.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) EXPECT_EQ(codiceRiga(ctx_.get(), n), 0);
}

// A default quantity depends on the row's type, on the definition's unit and exposure, and on the
// quantity already present. All five rows go through one call, so the cases also show that one
// row's default does not leak into the next.
TEST_F(PreparazioneCausali, QuantitaPredefinitaDelleRigheRicaricate) {
    pds::Record ore = prova::definizione(501, "ORDIN ", '+', 'H');
    pds::Record giorni = prova::definizione(502, "GIORNI", '+', 'G');
    pds::Record esposta = prova::definizione(503, "ESPOST", '+', 'H');
    // This is the one definition with an exposure of its own. Rows 3 and 4 are both calculated and
    // hourly, so the exposure alone explains why one stays at 0.00 and the other takes 172.00.
    pds::setLettera(esposta.dati(), ca::CA_ESPOSIZIONE, '3');
    prova::scriviDefinizioni({ore, giorni, esposta});
    struct Caso {
        char tipo;
        int codice;
        const char* quantita;
        const char* attesa;
    };
    const Caso casi[] = {
        {'T', 501, "0", "172.00"},   // hours of the payslip
        {'T', 501, "40", "40.00"},   // a quantity already set stays
        {'T', 502, "0", "26.00"},    // days of the payslip
        {'C', 501, "0", "0.00"},     // a calculated row of exposure '0' takes nothing
        {'C', 503, "0", "172.00"},   // of another exposure the payslip's hours
    };
    // The position in the table of cases is also the row number, so the results can be checked
    // against the same index after the call.
    for (int n = 0; n < 5; ++n) {
        prova::riga(ctx_.get(), n, casi[n].tipo, casi[n].codice);
        pds::setDec(ctx_->righeCausali[n], f::RCB_ORE, dec(casi[n].quantita));
    }
    testing::PromptScriptato prompt;
    sbRicaricaRighePreparate(ctx_.get(), 5);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        const char* r = ctx_->righeCausali[n];
        EXPECT_EQ(importo(r, f::RCB_ORE), casi[n].attesa);
        // The unit comes from the definition: 'G' for 502, which therefore takes the 26 days, and
        // 'H' for 501 and 503, which look at the 172 hours.
        EXPECT_EQ(pds::lettera(r, f::RCB_UNITA), casi[n].codice == 502 ? 'G' : 'H');
        EXPECT_EQ(pds::testo(r, f::RCB_DESCRIZIONE).substr(0, 4), "Voce");
    }
    EXPECT_TRUE(prompt.esaurito());
}

// The year is written on the payslip and not on the row. It is set when a row's definition carries
// '2' in CA_CODICE_FISCALE, as 601 does; 602 lacks it and leaves the year at 0.
TEST_F(PreparazioneCausali, AnnoDiRiferimentoDegliArretrati) {
    pds::Record arretrati = prova::definizione(601, "ARRETR", '+', 'M');
    pds::setLettera(arretrati.dati(), ca::CA_CODICE_FISCALE, '2');
    pds::Record corrente = prova::definizione(602, "CORREN", '+', 'M');
    prova::scriviDefinizioni({arretrati, corrente});
    struct Caso {
        int anno;
        int codice;
        int giaImpostato;
        int atteso;
    };
    // The distance between the payslip's year and the reference year is not constant: one year for
    // 2003, two for 1999 and 2004, three for 2001 and none for 2024. A single subtraction cannot
    // replace the rule. The last case holds 2001 already and keeps it, where 2003 would otherwise
    // give 2002.
    const Caso casi[] = {{2003, 601, 0, 2002}, {1999, 601, 0, 1997}, {2001, 601, 0, 1998},
                         {2004, 601, 0, 2002}, {2024, 601, 0, 2024}, {2003, 602, 0, 0},
                         {2003, 601, 2001, 2001}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.codice));
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        // Written on every pass because a year already present is kept: without this the 2002 of
        // the first case would still be there in the second, which expects 1997.
        pds::setIntero(ctx_.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI, c.giaImpostato);
        prova::riga(ctx_.get(), 0, 'C', c.codice);
        sbRicaricaRighePreparate(ctx_.get(), 1);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI), c.atteso);
    }
}

// The host of the tests: counts the calls of action 28 and, when told to confirm, gives the
// item's dates and quantity.
struct HostPreparazione {
    // The callback is a plain function with no object behind it, so its answer and what it saw
    // live in static members. They last from one call to the next, and a test resets the counter
    // before it counts.
    static inline int chiamate = 0;
    static inline int risposta = 0;
    static inline int codiceVisto = 0;
    static int32_t chiama(char* record, int32_t azione) {
        // Another action is refused before the counter moves, so the count holds requests for an
        // item's dates and quantity and nothing else.
        if (azione != 28) return -1;
        ++chiamate;
        // The item travels in a buffer inside the operation record. The host reads the code from
        // it and writes its answer in the same place, where the caller finds it on return.
        char* scambio =
            pds::posto(host::operazione(record), pds::busta_host_operazione::BHO_BUFFER_1);
        codiceVisto = static_cast<int>(pds::intero(scambio, sch::SCH_CODICE));
        // With answer 0 the buffer is left as it came, so the case of the refusal checks that the
        // caller keeps the row's own dates and quantity.
        if (risposta > 0) {
            pds::setData(scambio, sch::SCH_DATA_INIZIO, core::numeroGiorno(2024, 3, 4));
            pds::setData(scambio, sch::SCH_DATA_FINE, core::numeroGiorno(2024, 3, 8));
            pds::setDec(scambio, sch::SCH_QUANTITA, dec("5"));
        }
        return risposta;
    }
};

TEST_F(PreparazioneCausali, DateEQuantitaDallHost) {
    // Item 701 has no request flag and is asked for all the same, 702 is asked for because of its
    // flag, and 703 is never asked for. The two ways to reach the host are therefore tested apart.
    pds::Record chiesta = prova::definizione(701, "MCAREN", '+', 'G');
    pds::Record perFlag = prova::definizione(702, "PERMES", '+', 'G');
    pds::setLettera(perFlag.dati(), ca::CA_RICHIESTA_PREPARAZIONE, 'S');
    pds::Record nonChiesta = prova::definizione(703, "ORDIN ", '+', 'H');
    prova::scriviDefinizioni({chiesta, perFlag, nonChiesta});
    // The handle is registered with the address of this local variable, so the variable must stay
    // alive as long as the handle does. The handle is released at the end of the same test.
    BustaHostCallback callback = &HostPreparazione::chiama;
    const uint32_t handle = core::registraHandle(&callback);
    ctx_->callbackHost = handle;
    // First the host refuses, then it confirms. The rows are rewritten on each pass so that both
    // start from 1 and 2 March and a quantity of 2.
    for (const int risposta : {0, 1}) {
        SCOPED_TRACE(risposta);
        HostPreparazione::chiamate = 0;
        HostPreparazione::risposta = risposta;
        prova::riga(ctx_.get(), 0, 'C', 703);
        prova::riga(ctx_.get(), 1, 'C', 701);
        char* r = ctx_->righeCausali[1];
        pds::setData(r, f::RCB_DATA_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(r, f::RCB_DATA_FINE, core::numeroGiorno(2024, 3, 2));
        pds::setDec(r, f::RCB_ORE, dec("2"));
        // Taken after the dates and the quantity are set and before the host is asked, so after a
        // refusal the whole grid, and not just row 1, can be compared.
        const std::string prima = prova::griglia(ctx_.get());
        sbChiediCausaliHostPreparazione(ctx_.get());
        // Two rows are in the grid and one call is made: row 0, code 703, is passed over without
        // troubling the host.
        EXPECT_EQ(HostPreparazione::chiamate, 1);
        EXPECT_EQ(HostPreparazione::codiceVisto, 701);
        if (risposta == 0) {
            EXPECT_EQ(prova::griglia(ctx_.get()), prima);
        } else {
            // The confirmed values replace the row's own: 1 and 2 March become 4 and 8 March, and
            // the quantity 2 becomes 5.00.
            EXPECT_EQ(pds::data(r, f::RCB_DATA_INIZIO), core::numeroGiorno(2024, 3, 4));
            EXPECT_EQ(pds::data(r, f::RCB_DATA_FINE), core::numeroGiorno(2024, 3, 8));
            EXPECT_EQ(importo(r, f::RCB_ORE), "5.00");
        }
    }
    // A definition asking for the host by its own flag.
    HostPreparazione::chiamate = 0;
    HostPreparazione::risposta = 0;
    // Row 1 now carries the flagged item while row 0 still holds 703, so the count must again be
    // exactly one.
    prova::riga(ctx_.get(), 1, 'C', 702);
    sbChiediCausaliHostPreparazione(ctx_.get());
    EXPECT_EQ(HostPreparazione::chiamate, 1);
    EXPECT_EQ(HostPreparazione::codiceVisto, 702);
    core::rilasciaHandle(handle);
}

// The same two automatic items are offered twice, first to a full grid and then to one with two
// free rows. The first run shows that a lack of room is no error; the second shows that the items
// were really due, so the first did not pass for want of anything to insert.
TEST_F(PreparazioneCausali, VociAutomaticheMaiOltreLUltimaRiga) {
    pds::Record covel = prova::definizione(801, "COVEL ", '-', 'M');
    // COVEL needs two things: the 'S' on the employee and a definition, whose proposed percentage
    // of 10 ends up on the row. RECOM instead takes its amount, 125.40, from the context.
    pds::setDec(covel.dati(), ca::CA_PERCENTUALE_PROPOSTA, dec("10"));
    prova::scriviDefinizioni({covel, prova::definizione(802, "RECOM ", '+', 'M')});
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_COVEL, 'S');
    dec("125.40").salva(ctx_->preparazione.importoRecuperoCompenso, 7);
    // Hired in the payslip's month by a company computing a shifted month: the withholdings of
    // the month are left alone.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO, 'S');
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 3, 1));
    testing::PromptScriptato prompt;

    grigliaPiena();
    // The copy is made by size, so zero bytes do not cut it short, and it spans the whole array.
    // That includes row 40, which lies past the 40 rows in use, where an insertion without a limit
    // would land.
    const std::string piena(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    int conteggio = riga_causale::NUMERO_RIGHE;
    // The count goes in as 40 and the answer is again 40: with no free row, nothing is added and
    // nothing is written over.
    EXPECT_EQ(fnInserisciCausaliDopoRicarica(ctx_.get(), &conteggio), riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), piena);

    // With two rows free, COVEL and RECOM take them, in that order.
    sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 38);
    sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 39);
    // The row just past the last usable one is kept aside, because this time items are written
    // right up to the limit.
    const std::string riga40(ctx_->righeCausali[40], riga_causale::DIMENSIONE);
    // The count must agree with the rows just cleared: 38 rows are occupied, and 38 is also the
    // index of the first free one. The two insertions bring it to 40.
    conteggio = 38;
    EXPECT_EQ(fnInserisciCausaliDopoRicarica(ctx_.get(), &conteggio), 40);
    EXPECT_EQ(codiceRiga(ctx_.get(), 38), 801);
    EXPECT_EQ(importo(ctx_->righeCausali[38], f::RCB_PERCENTUALE), "10.00");
    EXPECT_EQ(codiceRiga(ctx_.get(), 39), 802);
    EXPECT_EQ(importo(ctx_->righeCausali[39], f::RCB_IMPORTO_UNITARIO), "125.40");
    // The lock is the number 1 and not the character '1', although it is read with the function
    // for letters.
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[39], f::RCB_BLOCCATA), 1);
    EXPECT_EQ(std::string(ctx_->righeCausali[40], riga_causale::DIMENSIONE), riga40);
    EXPECT_TRUE(prompt.esaurito());
}

// Only the amounts and the definitions decide the refunds here. Definition 859 has the name of the
// tax but the sign '-', so the search by name must pass over it and reach 860.
TEST_F(PreparazioneCausali, RimborsiDeiCreditiDa730) {
    // The 730-4 of March: 231.40 of income tax and 18.00 of municipal surcharge to refund on the
    // main payslip. Each refund takes the '+' item of its name, in the order of the refunds.
    prova::scriviDefinizioni({prova::definizione(859, "IRPVER", '-', 'M'),
                              prova::definizione(860, "IRPVER", '+', 'M'),
                              prova::definizione(862, "ADDCOM", '+', 'M')});
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    // The first month of the instalments is set to 3, the month of this March payslip, so that the
    // refunds fall due on it.
    ctx_->progressivi.primoMeseRate = 3;
    // The amounts are stored in the reverse of the expected order: ADDCOM first, IRPVER second.
    // The rows still come out as 860 and then 862, so their order does not depend on which amount
    // was stored first.
    dec("18.00").salva(fnImportoCredito730(ctx_.get(), "ADDCOM"), 7);
    dec("231.40").salva(fnImportoCredito730(ctx_.get(), "IRPVER"), 7);
    // Hired in the month by a company computing a shifted month: the month's withholdings are
    // left alone, the refunds are not.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO, 'S');
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 3, 1));
    testing::PromptScriptato prompt;
    // One row is already occupied, so the refunds must start at row 1 and leave row 0 alone. The
    // count goes from 1 to 3.
    prova::riga(ctx_.get(), 0, 'T', 1);
    int conteggio = 1;
    EXPECT_EQ(fnInserisciCausaliDopoRicarica(ctx_.get(), &conteggio), 3);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 860);
    EXPECT_EQ(importo(ctx_->righeCausali[1], f::RCB_IMPORTO_UNITARIO), "231.40");
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[1], f::RCB_BLOCCATA), 1);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 862);
    EXPECT_EQ(importo(ctx_->righeCausali[2], f::RCB_IMPORTO_UNITARIO), "18.00");
    // An empty row 3 shows that the two refunds are all that was added, with no withholding of the
    // month after them.
    EXPECT_EQ(codiceRiga(ctx_.get(), 3), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The preparation is run twice on the same context, with the stop word set and then cleared. The
// second answer, 0, shows that the 7 came from the word and from nothing else in the set-up.
TEST_F(PreparazioneCausali, LaParolaDiFermoDelleVociUlterioriChiudeLaPreparazione) {
    // The employee's contract is in the table, so the preparation runs to its last items; one of
    // them has set the stop word, which the preparation answers.
    for (const char* tabella : {"tabco", "tabcoliv", "tcontazp"})
        testing::creaArchivio(tabella, std::string("/usr/pag/base/") + tabella);
    // The company's employees, payslips and wage-supplement events, as every company has them.
    for (const char* a : {"dip", "buste", "evcig"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    // The table and the employee must hold the same contract, "CM" with level '3'. If it were not
    // found the preparation would end early with 0, and the stop word would not be reached.
    std::string contratto(pds::tabco::tracciato.lunghezza, '\0');
    pds::setLettera(contratto.data(), pds::tabco::TC_TIPO, '1');
    pds::setTesto(contratto.data(), pds::tabco::TC_CONTRATTO, "CM");
    pds::setLettera(contratto.data(), pds::tabco::TC_LIVELLO, '3');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CONTRATTO, "CM");
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LIVELLO, '3');
    prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M')});
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    testing::PromptScriptato prompt;
    // The word is set before the call, and still comes back: the preparation does not clear it on
    // entry. The value 7 is answered as it stands, not turned into a plain yes or no.
    ctx_->preparazioneCausali.parolaErrore = 7;
    EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 7);
    // Cleared by hand, since the word stays in the context after the call and would stop the next
    // run too.
    ctx_->preparazioneCausali.parolaErrore = 0;
    EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The conversion needs the employee's unit, his timetable and a record of the period. The test
// supplies the first two, checks that nothing moves, and then adds the third.
TEST_F(PreparazioneCausali, RigaDiAssenzaNellUnitaDelDipendente) {
    // Two days of holiday for an employee whose absences are kept in hours, on an eight-hour
    // timetable: the row becomes the first holiday item in hours, with 16 hours.
    pds::Record giorni = prova::definizione(901, "FERGG ", '+', 'G');
    // The group ties the item in days to its counterpart in hours. Definition 903 is hourly and
    // comes before 905, but it belongs to group '2', so it must be skipped and 901 must become
    // 905.
    pds::setLettera(giorni.dati(), ca::CA_GRUPPO, '1');
    pds::Record permessi = prova::definizione(903, "PERMHH", '+', 'H');
    pds::setLettera(permessi.dati(), ca::CA_GRUPPO, '2');
    pds::Record ore = prova::definizione(905, "FERHH ", '+', 'H');
    pds::setLettera(ore.dati(), ca::CA_GRUPPO, '1');
    prova::scriviDefinizioni({giorni, permessi, ore});
    testing::creaArchivio("orari", "/usr/pag/base/orari");
    pds::Record orario(pds::orari::tracciato);
    orario.setTesto(pds::orari::OR_TIPO, "A");
    orario.setIntero(pds::orari::OR_CODICE, 4);
    // Five entries of 8 hours, at indexes 0 to 4, make a day worth 8 hours; the 2 days of the row
    // therefore become 2 x 8 = 16 hours.
    for (int g = 0; g < 5; ++g) pds::setDec(orario.dati(), pds::orari::OR_ORE_GIORNO, dec("8"), g);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario.immagine()), 0);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_UNITA_ASSENZE, 'H');
    // Code 4 is the link to the timetable just written; without the match there would be no hours
    // per day to convert with.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_ORARIO, 4);
    // The archive is created empty, so the first call finds it but no record in it. That is the
    // case of a missing record and not of a missing archive.
    testing::creaArchivio("ripres", "/usr/pag/0001/ripres");

    testing::PromptScriptato prompt;
    prova::riga(ctx_.get(), 0, 'C', 901);
    pds::setLettera(ctx_->righeCausali[0], f::RCB_UNITA, 'G');
    pds::setDec(ctx_->righeCausali[0], f::RCB_ORE, dec("2"));
    const std::string prima = prova::griglia(ctx_.get());
    // Without the period's timetable-resumption record nothing changes.
    EXPECT_EQ(sbConvertiUnitaRigaAssenza(ctx_.get(), 0), 0);
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);

    pds::Record ripresa(pds::ripres::tracciato);
    // Type, year, month and employee number together identify the record: they match the March
    // 2024 payslip of employee 12 set up by the fixture.
    ripresa.setTesto(pds::ripres::RP_TIPO, "R");
    ripresa.setIntero(pds::ripres::RP_ANNO, 2024);
    ripresa.setIntero(pds::ripres::RP_MESE, 3);
    ripresa.setIntero(pds::ripres::RP_DIPENDENTE, 12);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", ripresa.immagine()), 0);
    EXPECT_EQ(sbConvertiUnitaRigaAssenza(ctx_.get(), 0), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 905);
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[0], f::RCB_UNITA), 'H');
    EXPECT_EQ(importo(ctx_->righeCausali[0], f::RCB_ORE), "16.00");

    // A code the definitions no longer hold is told.
    prova::riga(ctx_.get(), 1, 'C', 950);
    prompt.atteso(base::GenereMessaggio::Errore, "Cod. Causale <950> non e' piu' presente");
    EXPECT_EQ(sbConvertiUnitaRigaAssenza(ctx_.get(), 1), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The guard reads just the payslip record it is given, so this test needs neither the fixture nor
// any archive. Both letters count: 'A' with 'T' and 'B' with 'N' each have one of them right and
// still answer 0.
TEST(PreparazioneCausaliGuardia, BustaSenzaPreparazione) {
    struct Caso {
        char genere;
        char varieta;
        int attesa;
    };
    // One zeroed record serves the three cases, which is enough because each pass rewrites both
    // letters.
    std::vector<char> busta(DIMENSIONE_RECORD, 0);
    for (const Caso c : {Caso{'A', 'N', 1}, Caso{'A', 'T', 0}, Caso{'B', 'N', 0}}) {
        pds::setLettera(busta.data(), bu::BU_GENERE, c.genere);
        pds::setLettera(busta.data(), bu::BU_BASE_N, c.varieta);
        EXPECT_EQ(fnBustaSenzaPreparazioneCausali(busta.data()), c.attesa) << c.genere << c.varieta;
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

namespace td = pds::tabco_dettaglio;
namespace tl = pds::tabcoliv;
namespace tv = pds::tabco_voci;

// An apprentice of level 3S of contract 37 'C', hired on 1 September 2023: his March 2024
// payslip takes the apprentices' items of the contract, the one of his first year's interval
// and not the ordinary level's.
TEST_F(PreparazioneCausali, ApprendistaPrendeLeVociDelContrattoDegliApprendisti) {
    namespace tc = pds::tabco;
    // The company's employees, payslips and wage-supplement events, as every company has them.
    for (const char* archivio : {"dip", "buste", "evcig"})
        testing::creaArchivio(archivio, std::string("/usr/pag/0001/") + archivio);
    // All three items have a definition, 9 included. Its absence from the payslip is then due to
    // the interval it belongs to and not to an unknown code.
    prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                              prova::definizione(7, "APPR1 ", '+', 'M'),
                              prova::definizione(9, "APPR2 ", '+', 'M')});
    char* a = ctx_->anagraficaDipendente;
    // The buffer is longer than a contract record, so the call that stores it passes the record's
    // own length to cut it to size.
    char contratto[pds::tabco_voci::LUNGHEZZA] = {};
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, 37);
    pds::setLettera(contratto, tc::TC_LIVELLO, 'C');
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    testing::aggiungiRecord("/usr/pag/base/tabco", std::string(contratto, tc::tracciato.lunghezza));
    // The contract was written as the number 37 and is read back here as text, through a field
    // over the same bytes. Copying it from the record makes the employee's value match the
    // table's.
    pds::setTesto(a, dip::DIP_CONTRATTO, pds::testo(contratto, tc::TC_CONTRATTO));
    pds::setLettera(a, dip::DIP_LIVELLO, 'C');
    pds::setTesto(a, dip::DIP_LIVELLO_QUALIFICA, "3S");
    // From 1 September 2023 to 31 March 2024 seven months have run, well inside the first interval
    // of 12.
    pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2023, 9, 1));
    std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "A1", 2);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));

    // Builds the start of a record that the contract's detail tables have in common. The kind and
    // the progressive number bind a level to its own intervals and items: 'N' with 4 for the
    // ordinary level, 'A' with 6 for the apprentices.
    auto chiave = [](char genere, int progressivo) {
        std::string r(tv::LUNGHEZZA, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, 37);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, genere);
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, progressivo);
        return r;
    };
    testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
    for (const char genere : {'N', 'A'}) {
        // Both levels are called "3S", so the level's text alone does not choose between them; the
        // kind in the key does.
        std::string livello = chiave(genere, genere == 'N' ? 4 : 6);
        pds::setLettera(livello.data(), tl::TL_TIPO, '2');
        pds::setTesto(livello.data(), tl::TL_LIVELLO, "3S");
        testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello);
    }
    testing::creaArchivio("tcontazp", "/usr/pag/base/tcontazp");  // no company table
    testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
    // Two intervals of 12 months each, with percentages 60 + 10 x 1 = 70 and 60 + 10 x 2 = 80. The
    // second exists so that there is a wrong interval to choose.
    for (const int numero : {1, 2}) {
        std::string r = chiave('A', 6);
        pds::setIntero(r.data(), td::TD_NUMERO, numero);
        pds::setIntero(r.data(), tv::TV_INT_NUMERO, numero);
        pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
        pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(60 + 10 * numero));
        testing::aggiungiRecord("/usr/pag/base/tabcoint", r);
    }
    testing::creaArchivio("tabcocau", "/usr/pag/base/tabcocau");
    // The ordinary level has the same item, code 1, as the apprentices but at 1850 instead of
    // 1300. The code on the row would be the same either way, so it is the amount that tells which
    // level was used.
    std::string ordinaria = chiave('N', 4);
    pds::setIntero(ordinaria.data(), td::TD_NUMERO, 1);
    pds::setIntero(ordinaria.data(), tv::TV_CAU_CAUSALE, 1);
    pds::setLettera(ordinaria.data(), tv::TV_CAU_TIPO_RIGA, 'T');
    pds::setDec(ordinaria.data(), tv::TV_CAU_SECONDO_IMPORTO, dec("1850"));
    pds::setIntero(ordinaria.data(), tv::TV_CAU_INTERVALLO, 1);
    testing::aggiungiRecord("/usr/pag/base/tabcocau", ordinaria);
    // The selector names the interval an item is for: 1 and 2 are the numbers of the two intervals
    // above, while an item with 0 is tied to neither and is due in this payslip too.
    struct VoceApprendista {
        int codice;
        int selettore;
        const char* importo;
    };
    for (const VoceApprendista v : {VoceApprendista{1, 0, "1300"}, VoceApprendista{7, 1, "60"},
                                    VoceApprendista{9, 2, "80"}}) {
        std::string r = chiave('A', 6);
        // The item's code doubles as the record's number, which gives each of the three records a
        // key of its own.
        pds::setIntero(r.data(), td::TD_NUMERO, v.codice);
        pds::setIntero(r.data(), tv::TV_CAA_CAUSALE, v.codice);
        pds::setLettera(r.data(), tv::TV_CAA_TIPO_RIGA, 'T');
        pds::setDec(r.data(), tv::TV_CAA_IMPORTO, dec(v.importo));
        pds::setIntero(r.data(), tv::TV_CAA_SELETTORE, v.selettore);
        testing::aggiungiRecord("/usr/pag/base/tabcocau", r);
    }

    testing::PromptScriptato prompt;
    EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());  // and no word that apprentices get nothing
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    // 1300.00 and not 1850.00: the row comes from the apprentices' level.
    EXPECT_EQ(importo(ctx_->righeCausali[0], f::RCB_IMPORTO_UNITARIO), "1300.00");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 7);
    // Code 9, with selector 2, would have come next. The empty row shows that the items of the
    // second interval are left out.
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

// A clerk of level 3S of contract 37 'C' whose contract names elements table 3: his March 2024
// payslip takes the contract's pay and, after it, the element of March as an ordinary row.
TEST_F(PreparazioneCausali, ElementoAggiuntivoDopoLeVociDelContratto) {
    namespace tc = pds::tabco;
    namespace tea = pds::teagcont;
    for (const char* archivio : {"dip", "buste", "evcig"})
        testing::creaArchivio(archivio, std::string("/usr/pag/0001/") + archivio);
    pds::Record una = prova::definizione(700, "UNATAN", '+', 'M');
    // This mark distinguishes the definition of an additional element from that of the ordinary
    // pay item, which does not have it.
    pds::setLettera(una.dati(), pds::causa::CA_ELEMENTO_AGGIUNTIVO, 'X');
    prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'), una});
    char* a = ctx_->anagraficaDipendente;
    char contratto[pds::tabco_voci::LUNGHEZZA] = {};
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, 37);
    pds::setLettera(contratto, tc::TC_LIVELLO, 'C');
    // Table 3 is the thread of the test: the contract names it here, the teagcont record carries
    // it as its code, and the element itself repeats it in its key. All three must agree for the
    // element to be found.
    pds::setIntero(contratto, tc::TC_TABELLA_ELEMENTI_AGGIUNTIVI, 3);
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    testing::aggiungiRecord("/usr/pag/base/tabco", std::string(contratto, tc::tracciato.lunghezza));
    testing::creaArchivio("teagcont", "/usr/pag/base/teagcont");
    std::string tabella(static_cast<std::size_t>(tea::tracciato.lunghezza), '\0');
    pds::setLettera(tabella.data(), tea::TEA_TIPO, 'A');
    pds::setIntero(tabella.data(), tea::TEA_CODICE, 3);
    pds::setIntero(tabella.data(), tea::TEA_CONTRATTO_NUMERO, 37);
    pds::setLettera(tabella.data(), tea::TEA_VARIANTE, 'C');
    testing::aggiungiRecord("/usr/pag/base/teagcont", tabella);
    // The company has its own switch for the additional elements, apart from what the contract
    // says.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ELEMENTI_AGGIUNTIVI, 'S');
    pds::setTesto(a, dip::DIP_CONTRATTO, pds::testo(contratto, tc::TC_CONTRATTO));
    pds::setLettera(a, dip::DIP_LIVELLO, 'C');
    pds::setTesto(a, dip::DIP_LIVELLO_QUALIFICA, "3S");
    // The employee carries the progressive number of his level, the same 4 used in the keys of the
    // items below. The tabcoliv archive is not created in this test, so the number has to come
    // from him.
    pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, 4);
    // The payslip keeps its own copy of the contract beside the employee's. The two bytes are
    // copied raw because the contract was stored as a number.
    std::memcpy(pds::posto(ctx_.busta(), bu::BU_CONTRATTO), pds::posto(contratto, tc::TC_CONTRATTO),
                2);
    pds::setLettera(ctx_.busta(), bu::BU_LIVELLO, 'C');
    // Here the level is fixed at 'N' with 4, and what varies is the record's number.
    auto chiave = [](int numero) {
        std::string r(tv::LUNGHEZZA, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, 37);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, 'N');
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, 4);
        pds::setIntero(r.data(), td::TD_NUMERO, numero);
        return r;
    };
    testing::creaArchivio("tcontazp", "/usr/pag/base/tcontazp");  // no company table
    testing::creaArchivio("tabcocau", "/usr/pag/base/tabcocau");
    std::string paga = chiave(1);
    pds::setIntero(paga.data(), tv::TV_CAU_CAUSALE, 1);
    pds::setLettera(paga.data(), tv::TV_CAU_TIPO_RIGA, 'T');
    pds::setDec(paga.data(), tv::TV_CAU_SECONDO_IMPORTO, dec("1993.04"));
    pds::setIntero(paga.data(), tv::TV_CAU_INTERVALLO, 1);
    testing::aggiungiRecord("/usr/pag/base/tabcocau", paga);
    testing::creaArchivio("tabcoela", "/usr/pag/base/tabcoela");
    std::string elemento = chiave(0);
    // Besides the level, the key of an element holds the table and the number within it, so one
    // level can have elements in several tables.
    pds::setIntero(elemento.data(), td::TD_TABELLA, 3);
    pds::setIntero(elemento.data(), td::TD_NUMERO_TABELLA, 1);
    pds::setIntero(elemento.data(), tv::TV_ELA_CAUSALE, 700);
    pds::setDec(elemento.data(), tv::TV_ELA_IMPORTO, dec("250"));
    // The row's type comes from the element's record: 'C' here, against the 'T' of the pay item,
    // and the check on row 1 looks for it.
    pds::setLettera(elemento.data(), tv::TV_ELA_TIPO_RIGA, 'C');
    // The element is due in a single month. March 2024 is the payslip's own period, which is why
    // the 250 appears.
    pds::setIntero(elemento.data(), tv::TV_ELA_MESE, 3);
    pds::setIntero(elemento.data(), tv::TV_ELA_ANNO, 2024);
    testing::aggiungiRecord("/usr/pag/base/tabcoela", elemento);

    testing::PromptScriptato prompt;
    EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
    // The order is part of what is tested: the contract's pay takes row 0, and the element goes to
    // the first row free after it.
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    EXPECT_EQ(importo(ctx_->righeCausali[0], f::RCB_IMPORTO_UNITARIO), "1993.04");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 700);
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[1], f::RCB_TIPO), 'C');
    EXPECT_EQ(importo(ctx_->righeCausali[1], f::RCB_IMPORTO_UNITARIO), "250.00");
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// A company that keeps attendance: the month's sheet brought in left one day of holidays and, in
// the second case, 8 hours of weekday overtime; the holiday becomes its row, and the overtime
// goes to its transfer, which tells that the employee has no overtime code in his supplementary
// master and writes no row; the preparation goes on.
TEST_F(PreparazioneCausali, LeRigheDelFoglioPresenze) {
    namespace ev = pds::eventi;
    // The contract's tables are there because the preparation goes through the contract as well;
    // the events table is what gives a meaning to the entries of the sheet.
    for (const char* tabella : {"tabco", "tabcoliv", "tcontazp", "eventi"})
        testing::creaArchivio(tabella, std::string("/usr/pag/base/") + tabella);
    for (const char* a : {"dip", "buste", "evcig"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    std::string contratto(pds::tabco::tracciato.lunghezza, '\0');
    pds::setLettera(contratto.data(), pds::tabco::TC_TIPO, '1');
    pds::setTesto(contratto.data(), pds::tabco::TC_CONTRATTO, "CM");
    pds::setLettera(contratto.data(), pds::tabco::TC_LIVELLO, '3');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CONTRATTO, "CM");
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LIVELLO, '3');
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_POSIZIONE, "1");
    prova::scriviDefinizioni(
        {prova::definizione(310, "FERGOD", '+', 'G'), prova::definizione(350, "COPVOC", '+', 'H')});
    // The last argument is the pay item of the event. Zero means that it has none, as for the
    // overtime below, which then depends on its class to be handled.
    auto evento = [](int codice, const char* classe, int causale) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, codice);
        pds::setTesto(e, ev::EV_MARCA, classe);
        pds::setLettera(e, ev::EV_GENERE, 'A');
        pds::setIntero(e, ev::EV_CAUSALE, causale);
        return e;
    };
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", evento(1, "FER", 310)), 0);
    // Daytime overtime without an item of its own.
    std::string straordinario = evento(5, "STR", 0);
    pds::setTesto(straordinario, ev::EV_CLASSE_STRAORDINARIO, "STD");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", straordinario), 0);
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    // Turns on the attendance for this payslip; the entries of the month are written in the same
    // context, with no sheet read from disk.
    ctx_->gestionePresenze = 1;
    struct Caso {
        bool conStraordinario;
        int esito;
    };
    for (const Caso c : {Caso{false, 0}, Caso{true, 0}}) {
        SCOPED_TRACE(c.conStraordinario);
        // The context is shared by the two cases, so all the entries are emptied first and each
        // case holds just what it sets.
        for (VoceEventoMese& v : ctx_->presenzeMese.voci)
            v = VoceEventoMese{};
        // The entry refers to event 1 and repeats its item, 310. With a quantity of 1 in an item
        // counted in days, the row must show 1.00.
        ctx_->presenzeMese.voci[0].evento = 1;
        ctx_->presenzeMese.voci[0].causale = 310;
        dec("1").salva(ctx_->presenzeMese.voci[0].quantita, 7);
        if (c.conStraordinario) {
            ctx_->presenzeMese.voci[1].evento = 5;
            ctx_->presenzeMese.voci[1].causale = -100;
            ctx_->presenzeMese.voci[1].primaData = core::numeroGiorno(2024, 3, 6);
            dec("8").salva(ctx_->presenzeMese.voci[1].quantita, 7);
        }
        testing::PromptScriptato prompt;
        // The message is scripted in the second case alone. In the first none is expected, so a
        // notice without any overtime would be noticed. Just the opening words of the text are
        // given.
        if (c.conStraordinario)
            prompt.atteso(base::GenereMessaggio::Avviso,
                          "Per gestire automaticamente gli straordinari e le maggiorazioni");
        EXPECT_EQ(fnPreparaCausaliBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr),
                  c.esito);
        // The second pass begins with the holiday row left by the first and still ends with 310 in
        // row 0 and a quantity of 1.00, not 2.00: the rows are rebuilt at each preparation and not
        // added to.
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), 310);
        EXPECT_EQ(importo(ctx_->righeCausali[0], f::RCB_ORE), "1.00");
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip
