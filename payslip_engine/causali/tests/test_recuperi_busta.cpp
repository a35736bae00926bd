// The numbered recovery rows of the month: names, log entries, the fifteen-row limit, and the
// rows set with their quantity, unit value, rounded amount and linked numbers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/causali/recuperi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;

// Row n of a family keeps its base name for n = 1. From 2 on, the last character gives way to one
// hexadecimal digit, so 9 gives RECCI9, 10 gives RECCIA and 15 gives RECCIF. Sixteen would need a
// second digit and is refused, which is where the fifteen-row limit comes from.
TEST(Recuperi, NomiNumeratiEVociDelRegistro) {
    struct Caso {
        const char* base;
        int n;
        const char* nome;  // empty: none
        int log;
    };
    // The log entry is the family's first entry plus n - 1. RECCIG starts at 254, so row 10 is 263
    // and row 15 is 268. RECASS follows directly at 269, so row 12 is 280 and row 15 is 283. The
    // two ranges touch without overlapping, so raising the row limit would make them collide.
    const Caso casi[] = {{"RECCIG", 1, "RECCIG", 254},  {"RECCIG", 2, "RECCI2", 255},
                         {"RECCIG", 9, "RECCI9", 262},  {"RECCIG", 10, "RECCIA", 263},
                         {"RECCIG", 15, "RECCIF", 268}, {"RECCIG", 16, "", 0},
                         {"RECASS", 1, "RECASS", 269},  {"RECASS", 12, "RECASC", 280},
                         {"RECASS", 15, "RECASF", 283}};
    for (const Caso& c : casi) {
        // Six characters and the terminator.
        char nome[7];
        // The buffer is not initialised, so it is read only when the function reports that it
        // built a name. A refusal is compared as an empty string.
        const bool fatto = sbNomeRecuperoNumerato(c.base, c.n, nome);
        EXPECT_EQ(fatto ? std::string(nome) : std::string(), c.nome) << c.base << " " << c.n;
        if (fatto) {
            EXPECT_EQ(fnCampoLogRecupero(nome), c.log) << nome;
        }
    }
    // A name outside the two recovery families has no log entry and gives 0.
    EXPECT_EQ(fnCampoLogRecupero("PAGBAS"), 0);
}

TEST(Recuperi, OgniEventoHaLeSueRigheELeOreTornanoAllaPagaOraria) {
    testing::RadiceTemporanea radice;
    // The flag belongs to the module, not to the context, so it outlives this test. It is put back
    // to 0 at the end to keep other tests in the same process unaffected.
    valoriModulo().flagValuta = 1;
    prova::scriviDefinizioni(
        {prova::definizione(71, "RECCIG", '-'), prova::definizione(72, "RECCI2", '-'),
         prova::definizione(73, "RECASS", '+'), prova::definizione(74, "RECAS2", '+')});
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
    // Packs a decimal text into the seven-byte form that the row setter takes. The returned string
    // is a temporary that lives until the end of the full call expression, so the pointer from
    // data() is valid during the call but must not be kept after it.
    auto d = [](const char* t) {
        std::string s(7, '\0');
        testing::dec(t).salva(s.data(), 7);
        return s;
    };
    // The amount is passed in with a third decimal, 100.004, and must be stored rounded to the
    // cent as 100.00. Hours and unit value agree with it: 8 x 12.5 = 100.
    sbImpostaRigaRecupero(ctx.get(), "RECCIG", 'C', '-', d("8").data(), d("12.5").data(),
                          d("100.004").data(), 1, 0, 0);
    // The same base with number 2 must go to RECCI2 (code 72) on a row of its own, and must not
    // overwrite the first recovery.
    sbImpostaRigaRecupero(ctx.get(), "RECCIG", 'C', '-', d("4").data(), d("10").data(),
                          d("40").data(), 2, 0, 0);
    // The last two arguments, 3 and 7, are the linked numbers read back below from the positions 1
    // and 2 of the row's triple.
    sbImpostaRigaRecupero(ctx.get(), "RECASS", 'C', '+', d("8").data(), d("11.25").data(),
                          d("90").data(), 1, 3, 7);
    sbImpostaRigaRecupero(ctx.get(), "RECASS", 'C', '+', d("8").data(), d("11.25").data(),
                          d("90").data(), 16, 3, 7);  // past the fifteenth: nothing
    // The rows follow the pay row in the order of the calls: PAGBAS, RECCIG, RECCI2, RECASS. Code
    // 74 is defined but must not appear, because no call asked for the second RECASS row.
    const int attesi[] = {1, 71, 72, 73};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(codiceRiga(ctx.get(), n), attesi[n]) << n;
    // The call with number 16 left no trace, so the row after the last valid recovery is still
    // empty.
    EXPECT_EQ(codiceRiga(ctx.get(), 4), 0);
    const char* reccig = riga(ctx.get(), 1);
    EXPECT_EQ(testing::importo(reccig, f::RCB_IMPORTO), "100.00");
    EXPECT_EQ(testing::importo(reccig, f::RCB_ORE), "8.00");
    // The locked mark is the byte value 1, not the character '1'.
    EXPECT_EQ(pds::lettera(reccig, f::RCB_BLOCCATA), 1);
    const char* recass = riga(ctx.get(), 3);
    EXPECT_EQ(leggiParola(recass, f::RCB_TERNA, 1), 3);
    EXPECT_EQ(leggiParola(recass, f::RCB_TERNA, 2), 7);
    valoriModulo().flagValuta = 0;
}

// The reimbursement and the recovery of the employee's C data: employee 12 of company 0001 in
// 2024, a tax-assistance reimbursement of 312.00 and a recovery of 148.50 still to be paid.
class RecuperiDatiC : public ::testing::Test {
  protected:
    // The employee number and the year set here are the same ones that datiC() and
    // bustaArchiviata() write in their records. If one side changes alone, the record is no longer
    // found and the tests that expect no rows would pass for the wrong reason.
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dipc", "buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(480, "RIMB10", '+', 'M'),
                                  prova::definizione(481, "RECTAS", '-', 'M')});
        char* m = ctx_->anagraficaDipendente;
        // The record is emptied first and filled afterwards; in the other order the number and the
        // year would be lost.
        pds::recordVuoto(pds::dip::tracciato, m);
        pds::setIntero(m, pds::dip::DIP_NUMERO, 12);
        pds::setIntero(m, pds::dip::DIP_ANNO, 2024);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // Stores the employee's C data with the to-be-paid sign and the two amounts as decimal texts.
    // It returns void because ASSERT_EQ needs that; a failed assertion leaves this helper only,
    // not the test that called it.
    void datiC(char segno, const char* rimborso, const char* recupero) {
        namespace dc = pds::dipc;
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, 12);
        c.setIntero(dc::DC_ANNO, 2024);
        pds::setLettera(c.dati(), dc::DC_RECUPERO_RIMBORSO_IN_BUSTA, segno);
        pds::setDec(c.dati(), dc::DC_RIMBORSO_RIMB10, testing::dec(rimborso));
        pds::setDec(c.dati(), dc::DC_RECUPERO_RECTAS, testing::dec(recupero));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    // A stored payslip of the year (kind, month) with its pay items.
    // With `cessazione` the payslip closes the employment on that date.
    static void bustaArchiviata(char genere, int mese, const std::vector<int>& codici,
                                int32_t cessazione = 0) {
        namespace bu = pds::buste;
        namespace cb = pds::cbuste;
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        pds::setLettera(b.dati(), bu::BU_GENERE, genere);
        pds::setData(b.dati(), bu::BU_DATA_CESSAZIONE, cessazione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2024);
        c.setIntero(cb::CB_DIPENDENTE, 12);
        c.setIntero(cb::CB_MESE, mese);
        pds::setLettera(c.dati(), cb::CB_GENERE, genere);
        // Code i goes to occurrence i of the table, so the order of the vector is the order of the
        // items on the stored payslip.
        for (std::size_t i = 0; i < codici.size(); ++i)
            pds::setIntero(c.dati(), cb::CB_CODICE, codici[i], static_cast<int>(i));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// With both amounts open, the reimbursement takes the first row after PAGBAS and the recovery the
// next one. The stored January payslip carries 480 but not 481, which is not enough to treat the
// pair as paid.
TEST_F(RecuperiDatiC, RimborsoERecuperoSulleLoroRighe) {
    datiC('N', "312.00", "148.50");
    // An earlier payslip with only one of the two does not count as paid.
    bustaArchiviata('B', 1, {1, 480});
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    sbRecuperiDatiC(ctx_.get(), ctx_.busta());
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 480);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 481);
    EXPECT_EQ(codiceRiga(ctx_.get(), 3), 0);
    // The amounts of the C data are expected in the unit amount of the rows, which is the field
    // the later valuation starts from.
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), f::RCB_IMPORTO_UNITARIO), testing::dec("312.00"));
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 2), f::RCB_IMPORTO_UNITARIO), testing::dec("148.50"));
    EXPECT_EQ(pds::lettera(riga(ctx_.get(), 2), f::RCB_BLOCCATA), 1);
    // Run again, the rows are rebuilt in place, not doubled.
    sbRecuperiDatiC(ctx_.get(), ctx_.busta());
    EXPECT_EQ(codiceRiga(ctx_.get(), 3), 0);
}

// The pair is due when the sign is 'N', the payslip is the base one with number 0, and no stored
// payslip of the year holds both items. An additional payslip gets it only with letter 'N' and
// after a stored payslip that closed the employment. A recovery of zero drops its own row and
// leaves the reimbursement in place.
TEST_F(RecuperiDatiC, SoloUnaVoltaNellAnnoESoloSullaBustaBase) {
    struct Caso {
        const char* nome;
        char segno;
        char genere;
        int numero;
        bool giaPagati;
        const char* recupero;
        bool rimborsoAtteso, recuperoAtteso;
        char opzione = ' ';
        bool cessatoAGennaio = false;
    } casi[] = {
        {"non da pagare", 'S', 'B', 0, false, "148.50", false, false},
        {"busta aggiuntiva", 'N', 'A', 0, false, "148.50", false, false},
        {"aggiuntiva N senza cessazione", 'N', 'A', 0, false, "148.50", false, false, 'N'},
        {"aggiuntiva N dopo la cessazione", 'N', 'A', 0, false, "148.50", true, true, 'N', true},
        {"aggiuntiva T dopo la cessazione", 'N', 'A', 0, false, "148.50", false, false, 'T', true},
        {"seconda busta base", 'N', 'B', 1, false, "148.50", false, false},
        {"gia pagati a febbraio", 'N', 'B', 0, true, "148.50", false, false},
        {"recupero a zero", 'N', 'B', 0, false, "0", true, false},
    };
    for (const Caso& c : casi) {
        // The archives are created anew for each case; otherwise a payslip stored as paid or as
        // closing the employment would decide the cases after it.
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        datiC(c.segno, "312.00", c.recupero);
        // Here the pair was paid on an additional payslip of another month, with code 1 between
        // the two items. It must count as paid whatever the kind of that payslip and wherever the
        // codes stand in its table.
        if (c.giaPagati) bustaArchiviata('A', 2, {480, 1, 481});
        if (c.cessatoAGennaio) bustaArchiviata('B', 1, {1}, core::numeroGiorno(2024, 1, 31));
        // The context is shared by the cases, so rows inserted by one case are cleared before the
        // next, or they would be counted again.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        pds::setLettera(ctx_.busta(), pds::buste::BU_GENERE, c.genere);
        pds::setLettera(ctx_.busta(), pds::buste::BU_SOTTOGENERE, c.opzione);
        pds::setIntero(ctx_.busta(), pds::buste::BU_NUMERO, c.numero);
        sbRecuperiDatiC(ctx_.get(), ctx_.busta());
        // Counting over the whole grid makes the check independent of the row chosen, and a
        // doubled row would show as 2.
        int rimborso = 0, recupero = 0;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            rimborso += codiceRiga(ctx_.get(), n) == 480;
            recupero += codiceRiga(ctx_.get(), n) == 481;
        }
        EXPECT_EQ(rimborso, c.rimborsoAtteso ? 1 : 0) << c.nome;
        EXPECT_EQ(recupero, c.recuperoAtteso ? 1 : 0) << c.nome;
    }
}

// The recoveries need a free row. With the grid full they must be dropped without moving or
// overwriting an existing row, which the comparison of the whole grid before and after shows.
TEST_F(RecuperiDatiC, GrigliaPienaNienteInserito) {
    datiC('N', "312.00", "148.50");
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    const std::string prima = prova::griglia(ctx_.get());
    sbRecuperiDatiC(ctx_.get(), ctx_.busta());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    // Nothing spills into the spare row past the fortieth.
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);
}

// The CIG events of company 0001 settled with the authority in March 2024 for INPS position 5, and
// the payslips of employee 12 that advanced their integration.
class RecuperiCig : public ::testing::Test {
  protected:
    // Company 1, INPS position 5 and employee 12 are what tie the events to the current payslip.
    // The pay row in row 0 makes the recoveries start at row 1, and the tests count on that.
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"evcig", "evcigdip", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::scriviDefinizioni(
            {prova::definizione(1, "PAGBAS", '+', 'M'), prova::definizione(71, "RECCIG", '-'),
             prova::definizione(72, "RECCI2", '-'), prova::definizione(73, "RECASS", '+'),
             prova::definizione(74, "RECAS2", '+')});
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_.busta(), pds::buste::BU_POSIZIONE_INPS, 5);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The fields are filled by position in the tests, so their order matters: swapping the
    // integrated and authorised values would compile and turn the difference round.
    struct Evento {
        int mese;  // of the payslip that advanced it (January or February 2024)
        int numero;
        int tipo;
        int posizione;
        int meseConguaglio;
        const char *oreIntegrate, *oreAutorizzate, *importoIntegrato, *importoAutorizzato;
    };
    // Writes the event and the employee's share of it under the same year, month, position and
    // event number, which is how the two are matched. The share also names the payslip that
    // advanced the money, by kind 'B' and number 0.
    static void evento(const Evento& v) {
        namespace ec = pds::evcig;
        namespace ed = pds::evcigdip;
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, 2024);
        e.setIntero(ec::EC_MESE, v.mese);
        e.setIntero(ec::EC_POSIZIONE, v.posizione);
        e.setIntero(ec::EC_EVENTO, v.numero);
        e.setIntero(ec::EC_TIPO, v.tipo);
        // The settlement month is separate from the month of the event: an event of January
        // settled in March is recovered on the March payslip.
        pds::setIntero(e.dati(), ec::EC_MESE_CONGUAGLIO, v.meseConguaglio);
        pds::setIntero(e.dati(), ec::EC_ANNO_CONGUAGLIO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
        pds::Record d(ed::tracciato);
        d.setIntero(ed::ED_ANNO, 2024);
        d.setIntero(ed::ED_MESE, v.mese);
        d.setIntero(ed::ED_POSIZIONE, v.posizione);
        d.setIntero(ed::ED_EVENTO, v.numero);
        d.setIntero(ed::ED_DIPENDENTE, 12);
        pds::setLettera(d.dati(), ed::ED_GENERE_BUSTA, 'B');
        pds::setIntero(d.dati(), ed::ED_NUMERO_BUSTA, 0);
        pds::setDec(d.dati(), ed::ED_ORE_INTEGRATE, testing::dec(v.oreIntegrate));
        pds::setDec(d.dati(), ed::ED_ORE_AUTORIZZATE, testing::dec(v.oreAutorizzate));
        pds::setDec(d.dati(), ed::ED_IMPORTO_INTEGRATO, testing::dec(v.importoIntegrato));
        pds::setDec(d.dati(), ed::ED_IMPORTO_AUTORIZZATO, testing::dec(v.importoAutorizzato));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcigdip", d.immagine()), 0);
    }
    // Stores the payslip that advanced the integration. Its hourly pay is the one used to give the
    // hours back, not that of the current payslip.
    static void bustaPrecedente(int mese, const char* pagaOraria) {
        namespace bu = pds::buste;
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        pds::setLettera(b.dati(), bu::BU_GENERE, 'B');
        pds::setDec(b.dati(), bu::BU_PAGA_ORARIA, testing::dec(pagaOraria));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// For January the hours to recover are 40 - 24 = 16. RECCIG takes back 16 x 12.50 = 200.00, which
// is also 500.00 - 300.00, and RECASS pays the same 16 hours at January's 11.25, so 180.00.
TEST_F(RecuperiCig, OgniEventoLeSueRigheDiImportoEDiOre) {
    bustaPrecedente(1, "11.25");
    bustaPrecedente(2, "11.50");
    // January: 40 hours advanced for 500.00, the authority granted 24 hours for 300.00.
    evento({1, 3, 1, 5, 3, "40", "24", "500.00", "300.00"});
    // February, an event the authority settles directly: only the hours come back.
    evento({2, 4, 10, 5, 3, "8", "4", "100.00", "60.00"});
    sbRecuperiIntegrazioneCig(ctx_.get(), ctx_.busta());
    // February's event is of type 10 and gives no amount row, so 72 is absent, yet its hours row
    // is the second of its family, 74. The hours rows follow the events and are not paired with
    // the amount rows.
    const int attesi[] = {1, 71, 73, 74};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attesi[n]) << n;
    EXPECT_EQ(codiceRiga(ctx_.get(), 4), 0);
    const char* reccig = riga(ctx_.get(), 1);
    EXPECT_EQ(testing::importo(reccig, f::RCB_ORE), "16.00");
    EXPECT_EQ(pds::dec(reccig, f::RCB_IMPORTO_UNITARIO), testing::dec("12.50"));
    EXPECT_EQ(testing::importo(reccig, f::RCB_IMPORTO), "200.00");
    const char* recass = riga(ctx_.get(), 2);
    EXPECT_EQ(testing::importo(recass, f::RCB_ORE), "16.00");
    EXPECT_EQ(pds::dec(recass, f::RCB_IMPORTO_UNITARIO), testing::dec("11.25"));
    EXPECT_EQ(testing::importo(recass, f::RCB_IMPORTO), "180.00");
    // The linked numbers of an hours row are the year and month of the event, so that the row can
    // be traced to the payslip it comes from.
    EXPECT_EQ(leggiParola(recass, f::RCB_TERNA, 1), 2024);
    EXPECT_EQ(leggiParola(recass, f::RCB_TERNA, 2), 1);
    const char* recas2 = riga(ctx_.get(), 3);
    // February gives back 8 - 4 = 4 hours at that month's own 11.50, so 46.00; with January's
    // 11.25 it would be 45.00.
    EXPECT_EQ(testing::importo(recas2, f::RCB_ORE), "4.00");
    EXPECT_EQ(testing::importo(recas2, f::RCB_IMPORTO), "46.00");
    EXPECT_EQ(leggiParola(recas2, f::RCB_TERNA, 2), 2);
}

// Starting from an event that does give rows, these cases change one condition at a time. In the
// first the hours still differ by 16 but the amounts are equal, so nothing is recovered: it is the
// amount that decides, not the hours.
TEST_F(RecuperiCig, SenzaRecuperoNienteRighe) {
    struct Caso {
        const char* nome;
        Evento evento;
        char genere;
        int numero;
        bool busta;  // the payslip that advanced the integration is stored
    } casi[] = {
        {"autorizzato quanto integrato",
         {1, 3, 1, 5, 3, "40", "24", "300.00", "300.00"},
         'B',
         0,
         true},
        {"altra posizione", {1, 3, 1, 6, 3, "40", "24", "500.00", "300.00"}, 'B', 0, true},
        {"conguagliato in un altro mese",
         {1, 3, 1, 5, 4, "40", "24", "500.00", "300.00"},
         'B',
         0,
         true},
        {"busta dell'evento assente",
         {1, 3, 1, 5, 3, "40", "24", "500.00", "300.00"},
         'B',
         0,
         false},
        {"seconda busta base", {1, 3, 1, 5, 3, "40", "24", "500.00", "300.00"}, 'B', 1, true},
        {"busta aggiuntiva", {1, 3, 1, 5, 3, "40", "24", "500.00", "300.00"}, 'A', 0, true},
    };
    for (const Caso& c : casi) {
        for (const char* a : {"evcig", "evcigdip", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        if (c.busta) bustaPrecedente(1, "11.25");
        evento(c.evento);
        pds::setLettera(ctx_.busta(), pds::buste::BU_GENERE, c.genere);
        pds::setIntero(ctx_.busta(), pds::buste::BU_NUMERO, c.numero);
        sbRecuperiIntegrazioneCig(ctx_.get(), ctx_.busta());
        // Row 1 is the first one a recovery would take after PAGBAS, so it is enough to look
        // there. The rows are not cleared between cases, so a row inserted by one case would also
        // fail those after it.
        EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0) << c.nome;
    }
}

// With one of the three archives missing the function must report that archive and insert nothing.
// The expected texts differ on purpose: evcigdip is reported with its full path, the other two by
// name.
TEST_F(RecuperiCig, ArchiviMancantiDettiENienteRighe) {
    struct Caso {
        const char* manca;
        const char* messaggio;
    } casi[] = {{"buste", "Errore <2> in apertura archivio: buste"},
                {"evcig", "Errore <2> in apertura archivio: evcig"},
                {"evcigdip", "Errore <2> in apertura archivio: /usr/pag/0001/evcigdip"}};
    for (const Caso& c : casi) {
        // The previous case removed an archive, so the set is rebuilt before the next one is taken
        // away.
        for (const char* a : {"evcig", "evcigdip", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        bustaPrecedente(1, "11.25");
        evento({1, 3, 1, 5, 3, "40", "24", "500.00", "300.00"});
        // An archive is a data file and an index file; both are removed so that it is missing as a
        // whole.
        std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + "/" + c.manca + ".dat");
        std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + "/" + c.manca + ".idx");
        testing::PromptScriptato prompt;
        // The message has to be scripted before the call. The check with esaurito() afterwards
        // proves that it was really shown.
        prompt.atteso(base::GenereMessaggio::Errore, c.messaggio);
        sbRecuperiIntegrazioneCig(ctx_.get(), ctx_.busta());
        EXPECT_TRUE(prompt.esaurito()) << c.manca;
        EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0) << c.manca;
    }
}

TEST(NomeMese, NomiItalianiEMeseFuoriDallAnno) {
    const std::pair<int, const char*> casi[] = {{1, "Gennaio"},   {2, "Febbraio"}, {9, "Settembre"},
                                                {12, "Dicembre"}, {0, ""},         {13, ""}};
    for (const auto& [mese, nome] : casi) {
        // "Settembre" has nine letters, so with the terminator it fills the ten bytes exactly. The
        // initial "x" shows that months 0 and 13 write an empty string instead of leaving the
        // buffer as it was.
        char testo[10] = "x";
        sbNomeMese(mese, testo);
        EXPECT_STREQ(testo, nome) << mese;
    }
}

// The event is one that would give both an amount row and an hours row, so an unchanged grid can
// only come from the lack of room.
TEST_F(RecuperiCig, GrigliaPienaNienteInserito) {
    bustaPrecedente(1, "11.25");
    evento({1, 3, 1, 5, 3, "40", "24", "500.00", "300.00"});
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    const std::string prima = prova::griglia(ctx_.get());
    sbRecuperiIntegrazioneCig(ctx_.get(), ctx_.busta());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);
}

}  // namespace
}  // namespace kal::payslip
