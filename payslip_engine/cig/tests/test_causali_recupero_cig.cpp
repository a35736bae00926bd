// The reclaim rows of the fund events settled in March 2024 for company 0001: employee 12
// (fiscal code RSSMRA80A01H501U, also on the books as employee 14 after a re-hiring) was paid the
// fund's ordinary allowance ("ASSCI") in February for the event of 5 to 16 February, unit 3.
// The allowance is 80 per cent of the hourly pay: 64 hours x 11.00 x 80 % = 563.20 on employee
// 12's payslip; 10 hours x 12.50 x 80 % = 100.00 on employee 14's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/recupero_eventi_cig.hpp"
#include "payslip_engine/cig/recupero_eventi_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;
namespace f = prova::rcb;

// Code of the allowance paid in February: it stands in slot 1 of the stored pay items and in the
// link record, and SetUp defines it so that the code leads to "ASSCI".
constexpr int ASSCI = 80;
// The first reclaim of a payslip is expected on CIGOR1 and the second on CIGOR2, so two payslips
// to reclaim give codes 81 and 82 in that order.
constexpr int CIGOR1 = 81, CIGOR2 = 82;
// One code shared by employees 12 and 14 and by the open employee record: it is what ties the two
// numbers to the same worker.
constexpr const char* FISCALE = "RSSMRA80A01H501U";

// The open payslip is employee 12's. SetUp prepares the tables, the empty archives and the base
// pay row; each test then adds the February event, payslips, ceiling or link it needs through the
// helpers.
class CausaliRecuperoCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // These five archives must start empty at every SetUp, as one test runs it again for each
        // case. The link archive is not among them: only legame() creates it.
        for (const char* a : {"dip", "buste", "cbuste", "evcig", "evcigdip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The reclaim items carry the event's dates.
        pds::Record primo = prova::definizione(CIGOR1, "CIGOR1", '+', 'H');
        pds::setLettera(primo.dati(), pds::causa::CA_RICHIESTA_PREPARAZIONE, 'S');
        pds::Record secondo = prova::definizione(CIGOR2, "CIGOR2", '+', 'H');
        pds::setLettera(secondo.dati(), pds::causa::CA_RICHIESTA_PREPARAZIONE, 'S');
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(ASSCI, "ASSCI ", '+', 'H'), primo, secondo});
        // The general table: the allowance's 80 per cent.
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        // Both general rates are set to 80, the percentage expected later on the reclaim row.
        pds::Record t(pds::tabe::tracciato);
        pds::setTesto(t.dati(), pds::tabe::TE_TIPO, "6");
        pds::setIntero(t.dati(), pds::tabe::TE_NUMERO, 1);
        pds::setDec(t.dati(), pds::tabe::TE_ALIQUOTA_GENERALE, testing::dec("80"));
        pds::setDec(t.dati(), pds::tabe::TE_ALIQUOTA_GENERALE_A, testing::dec("80"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);

        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        // Unit 3 is also the unit of the event and of employee 12's February payslip; the three
        // must agree for a reclaim to be found.
        pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, 3);
        // Row 0 is taken by the base pay, so the reclaims are expected from row 1 on.
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, m);
        dipendente(12);
        dipendente(14);
        pds::setLettera(m, di::DIP_TIPO, 'A');
        // The open record names only number 12. A row for employee 14's payslip can therefore come
        // only through the fiscal code.
        pds::setIntero(m, di::DIP_NUMERO, 12);
        pds::setIntero(m, di::DIP_ANNO, 2024);
        pds::setTesto(m, di::DIP_CODICE_LAVORATORE, FISCALE);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    static void dipendente(int numero) {
        pds::Record d(di::tracciato);
        pds::setLettera(d.dati(), di::DIP_TIPO, 'A');
        pds::setIntero(d.dati(), di::DIP_NUMERO, numero);
        pds::setIntero(d.dati(), di::DIP_ANNO, 2024);
        pds::setTesto(d.dati(), di::DIP_CODICE_LAVORATORE, FISCALE);
        // A failed ASSERT ends this helper alone: the test is marked failed but its caller carries
        // on.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
    }
    // The February event of unit 3, settled in March; `fondo` its 'S' mark.
    static void evento(char fondo) {
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, 2024);
        e.setIntero(ec::EC_MESE, 2);
        e.setIntero(ec::EC_POSIZIONE, 3);
        e.setIntero(ec::EC_EVENTO, 1);
        e.setIntero(ec::EC_TIPO, 1);
        // The event is filed under February, the month of its hours, while the second year and
        // month hold March 2024, when it is settled.
        pds::setIntero(e.dati(), ec::EC_ANNO_2, 2024);
        pds::setIntero(e.dati(), ec::EC_MESE_2, 3);
        // Despite the field's name, this letter decides the outcome here: 'S' gives reclaim rows
        // and 'N' gives none.
        pds::setLettera(e.dati(), ec::EC_ORE_NON_AUTORIZZATE, fondo);
        pds::setData(e.dati(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 2, 5));
        pds::setData(e.dati(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 2, 16));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
    }
    // Gives the employee a share in the event with a ceiling on the reclaim. Year, month, unit and
    // event number repeat those of evento(), so that the share belongs to that event.
    static void massimale(int dipendente, const char* importo) {
        pds::Record d(ed::tracciato);
        d.setIntero(ed::ED_ANNO, 2024);
        d.setIntero(ed::ED_MESE, 2);
        d.setIntero(ed::ED_POSIZIONE, 3);
        d.setIntero(ed::ED_EVENTO, 1);
        d.setIntero(ed::ED_DIPENDENTE, dipendente);
        pds::setDec(d.dati(), ed::ED_MASSIMALE_RECUPERO, testing::dec(importo));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcigdip", d.immagine()), 0);
    }
    // The February base payslip of the employee in `posizione`, with its ASSCI amount.
    static void bustaFebbraio(int dipendente, int posizione, const char* assegno) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, 2);
        pds::setLettera(b.dati(), bu::BU_GENERE, 'B');
        // The unit is written on the payslip, not on its items: with 4 instead of 3 the payslip
        // falls outside the event and its 100.00 is not reclaimed.
        pds::setIntero(b.dati(), bu::BU_POSIZIONE_INPS, posizione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2024);
        c.setIntero(cb::CB_DIPENDENTE, dipendente);
        c.setIntero(cb::CB_MESE, 2);
        pds::setLettera(c.dati(), cb::CB_GENERE, 'B');
        pds::setIntero(c.dati(), cb::CB_CODICE, 1, 0);
        pds::setIntero(c.dati(), cb::CB_CODICE, ASSCI, 1);
        // The base pay in slot 0 must stay out of the reclaim: only the allowance in slot 1
        // appears in the expected amounts.
        pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec("1850.00"), 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec(assegno), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    // The company's link of the employee's February payslip's ASSCI item to the event.
    static void legame(int dipendente) {
        testing::creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        // Only the payslip's key fields are filled in, enough to build the link's key; they must
        // match those written by bustaFebbraio().
        std::vector<char> b(2048, '\0');
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, 2);
        pds::setLettera(b.data(), bu::BU_GENERE, 'B');
        std::vector<char> l(2048, '\0');
        // Clearing comes before the key is set, otherwise it would wipe the key out.
        ASSERT_EQ(fnAzzeraRecordEvCigBs(l.data()), 0);
        sbChiaveEvCigBs(b.data(), l.data());
        pds::setIntero(l.data(), pds::evcigbs::EB_CAUSALE, ASSCI);
        pds::setIntero(l.data(), pds::evcigbs::EB_EVENTO, 1);
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(fnPathArchivioEvCigBs(1, percorso), 0);
        ASSERT_EQ(fnScriviRecordEvCigBs(percorso, l.data()), 0);
    }
    // The reclaim rows after the base pay row: item code and amount of each.
    std::vector<std::pair<int, std::string>> recuperi() {
        // Reading stops at the first row with code 0, so a reclaim placed after a gap would not be
        // seen. The order of the pairs is the order of the rows.
        std::vector<std::pair<int, std::string>> r;
        for (int n = 1; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            r.emplace_back(codiceRiga(ctx_.get(), n),
                           testing::importo(riga(ctx_.get(), n), f::RCB_IMPORTO));
        return r;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaliRecuperoCig, UnaRigaPerOgniBustaCheHaPagatoLAssegno) {
    struct Caso {
        const char* perche;
        char fondo;
        const char* massimale12;  // null: no share of employee 12 in the event
        int posizione14;          // the unit of employee 14's payslip
        std::vector<std::pair<int, std::string>> attese;
        bool legami = false;  // the company keeps its payslips' event links
    };
    const Caso casi[] = {
        {"both codes of the worker", 'S', nullptr, 3, {{CIGOR1, "563.20"}, {CIGOR2, "100.00"}}},
        {"capped by the worker's ceiling",
         'S',
         "500.00",
         3,
         {{CIGOR1, "500.00"}, {CIGOR2, "100.00"}}},
        {"a payslip of another unit", 'S', nullptr, 4, {{CIGOR1, "563.20"}}},
        {"not a fund event: nothing to reclaim", 'N', nullptr, 3, {}},
        // Kept last: the link archive stays for the cases after it.
        {"only the allowance linked to an event", 'S', nullptr, 3, {{CIGOR1, "563.20"}}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // The framework has already run SetUp once; running it again empties the archives.
        // Otherwise the 'N' case would still find the 'S' events of the cases before it, and the
        // 500.00 ceiling would go on capping.
        SetUp();
        evento(c.fondo);
        if (c.massimale12 != nullptr) massimale(12, c.massimale12);
        bustaFebbraio(12, 3, "563.20");
        bustaFebbraio(14, c.posizione14, "100.00");
        if (c.legami) legame(12);
        sbCausaliRecuperoEventiCig(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                   ctx_->altriDatiBusta);
        EXPECT_EQ(recuperi(), c.attese);
        // With no reclaim expected, row 1 is empty and has nothing to compare. Otherwise it
        // carries the 80 per cent and the event's dates, 5 to 16 February, even when the ceiling
        // lowered the amount.
        if (!c.attese.empty()) {
            const char* r = riga(ctx_.get(), 1);
            EXPECT_EQ(pds::testo(r, f::RCB_PERSONALIZZAZIONE), "CIGOR1");
            EXPECT_EQ(testing::importo(r, f::RCB_PERCENTUALE), "80.00");
            EXPECT_EQ(pds::data(r, f::RCB_DATA_INIZIO), core::numeroGiorno(2024, 2, 5));
            EXPECT_EQ(pds::data(r, f::RCB_DATA_FINE), core::numeroGiorno(2024, 2, 16));
        }
        // The context lives through all the cases and SetUp writes only row 0 again, so rows left
        // here would be read as the next case's reclaims.
        for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    }
}

// With the fifteen ordinary reclaims of the code already on the payslip a sixteenth is refused
// with the limit; the rows stay as they were.
TEST_F(CausaliRecuperoCig, OltreIlQuindicesimoRecupero) {
    // One character per reclaim: the rows run from CIGOR1 to CIGOR9 and then from CIGORA to
    // CIGORF, fifteen in all, in grid rows 1 to 15 after the base pay.
    const std::string contatori = "123456789ABCDEF";
    for (int k = 0; k < 15; ++k)
        prova::riga(ctx_.get(), k + 1, 'C', 100 + k, std::string("CIGOR") + contatori[k]);
    // Taken after the fifteen rows are in place, to show that the refusal changes nothing in the
    // grid.
    const std::string prima = prova::griglia(ctx_.get());
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "numero massimo di CIG recuperabili (15).");
    pds::Record e(ec::tracciato);
    // Type 1 is the one evento() uses, whose reclaims go on the CIGOR items.
    e.setIntero(ec::EC_TIPO, 1);
    // The amount is passed as a 7-byte stored decimal, not as text or a Dec.
    char importo[7];
    testing::dec("100").salva(importo, 7);
    EXPECT_EQ(
        fnInserisciCausaleRecuperoCig(ctx_.get(), e.dati(), ctx_->altriDatiBusta, importo, 0, 0),
        1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
}

}  // namespace
}  // namespace kal::payslip
