// The leave not taken that the contract settles once a year: the PERSOS item of the settlement
// month from the holiday and leave ledger, by contract option and company month, and the STPERM
// item of 2017 to 2019.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/ferie/permessi_sospesi.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;

// Written both in the employee record and in each ledger row; the two must agree, or the rows
// would belong to somebody other than the payslip's employee.
constexpr int DIPENDENTE = 12;
constexpr const char* LIBRO = "/usr/pag/0001/feper";

// Builds one leave row of the ledger, in hours and with origin 'A', ready for libro(). The
// quantity is passed without a sign, which goes in its own field: five hours owed are '-' with
// "5".
std::string rigaPermessi(int anno, int mese, char codice, char sotto, char segno,
                         const char* quantita, int annoSlot = 0) {
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    // Has to come before the setters, which fill only some of the fields; the others keep the
    // state of an empty record.
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, 'P');
    pds::setIntero(r.data(), fp::FP_ANNO, anno);
    pds::setIntero(r.data(), fp::FP_MESE, mese);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, sotto);
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setLettera(r.data(), fp::FP_SEGNO, segno);
    pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec(quantita));
    pds::setLettera(r.data(), fp::FP_UNITA, 'H');
    // Year 0 leaves the slots empty. With 2023 and "10.5", slot 0 holds accrual year 2023 and a
    // residue of 10.5, the same figure as the row's quantity.
    if (annoSlot != 0) {
        pds::setIntero(r.data(), fp::FP_ANNO_MATURAZIONE, annoSlot, 0);
        pds::setDec(r.data(), fp::FP_RESIDUO, testing::dec(quantita), 0);
    }
    return r;
}

// Holds one context and one temporary root for a whole test. A test sets the contract, the ledger
// and the month, then calls registra() and reads the grid with voce(); rows already in the grid
// stay there between calls.
class PermessiSospesi : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("feper", LIBRO);
        prova::scriviDefinizioni({prova::definizione(701, "PERSOS", '+', 'H'),
                                  prova::definizione(702, "STPERM", '+', 'H')});
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        // Contract and level must match the key of the record that contratto() writes.
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, testing::dec("8"));
    }
    // The current folder is set outside the fixture object, so it is reset before radice_ is
    // destroyed.
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // Creates the table again on each call because the cases reuse the key "07", "A" with another
    // option. A failed ASSERT leaves this helper only, not the test that called it.
    void contratto(char opzione) {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setDec(c.data(), tc::TC_ORE_GIORNALIERE, testing::dec("8"));
        pds::setLettera(c.data(), tc::TC_OPZIONE_PERMESSI_SOSPESI, opzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    // Starts from a new ledger each time, so the rows of an earlier case do not add to the totals
    // of the next.
    void libro(const std::vector<std::string>& righe) {
        testing::creaArchivio("feper", LIBRO);
        for (const std::string& r : righe)
            ASSERT_EQ(testing::aggiungiRecord(LIBRO, r), 0);
    }
    void busta(int anno, int mese) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
    }
    // The hours of the item's row, "-" when there is none.
    std::string voce(const char* personalizzazione) {
        // Three decimals are kept, so a row with zero hours would read "0.000" and stay distinct
        // from a missing row.
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        return n < 0 ? "-" : pds::dec(riga(ctx_.get(), n), rcb::RCB_ORE).testo(3);
    }
    // -1 stands for no row given, the path that settles PERSOS; an index from 0 up names the grid
    // row whose hours go to STPERM.
    void registra(int rigaData = -1) {
        sbRegistraPermessiSospesiFeper(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente,
                                       ctx_->datiSupplementariDipendente, ctx_->recordDitta,
                                       rigaData);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Option '1' without a company month settles in December what the year accrued less what it
// took, with a negative opening residue taken off; option '2' settles in January the opening
// residue of the year before.
TEST_F(PermessiSospesi, LaVoceDelMeseDiLiquidazione) {
    struct Caso {
        const char* nome;
        char opzione;
        int mese;
        std::vector<std::string> righe;
        // First case: 40 accrued less 12 taken gives 28, and the positive opening of 10 is not
        // added. Second case: the opening of -5 does count, 40 - 12 - 5 = 23.
        std::string atteso;
    } casi[] = {
        {"dicembre, opzione 1",
         '1',
         12,
         {rigaPermessi(2024, 1, '1', ' ', '+', "10"), rigaPermessi(2024, 1, '5', ' ', '+', "40"),
          rigaPermessi(2024, 6, '8', 'C', '-', "12")},
         "28.000"},
        {"residuo iniziale negativo",
         '1',
         12,
         {rigaPermessi(2024, 1, '1', ' ', '-', "5"), rigaPermessi(2024, 1, '5', ' ', '+', "40"),
          rigaPermessi(2024, 6, '8', 'C', '-', "12")},
         "23.000"},
        {"novembre, opzione 1", '1', 11, {rigaPermessi(2024, 1, '5', ' ', '+', "40")}, "-"},
        {"gennaio, opzione 2",
         '2',
         1,
         {rigaPermessi(2024, 1, '1', ' ', '+', "10.5", 2023)},
         "10.500"},
        {"febbraio, opzione 2", '2', 2, {rigaPermessi(2024, 1, '1', ' ', '+', "10.5", 2023)}, "-"},
        {"nessuna opzione", 'N', 12, {rigaPermessi(2024, 1, '5', ' ', '+', "40")}, "-"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        contratto(c.opzione);
        libro(c.righe);
        busta(2024, c.mese);
        // The cases share one grid: without this, the December row could still be there when a
        // later case expects "-".
        sbEliminaRighePersonalizzazione(ctx_.get(), "PERSOS");
        registra();
        EXPECT_EQ(voce("PERSOS"), c.atteso);
        EXPECT_EQ(voce("STPERM"), "-");
    }
}

// With a row given only STPERM is written, in its years and period; when nothing is left to
// settle the item goes.
TEST_F(PermessiSospesi, StpermNeiSoliAnniPrevisti) {
    contratto('1');
    char* s = ctx_->datiSupplementariDipendente;
    // December 2018 falls inside this period; December 2020 is past both its end and the last year
    // of the item.
    pds::setData(s, pds::dipa::DA_INIZIO_PERMESSI_SOSPESI, core::numeroGiorno(2018, 3, 10));
    pds::setData(s, pds::dipa::DA_FINE_PERMESSI_SOSPESI, core::numeroGiorno(2019, 2, 1));
    prova::riga(ctx_.get(), 0, 'C', 703, "NGOPER");
    pds::setDec(riga(ctx_.get(), 0), rcb::RCB_ORE, testing::dec("16"));

    // The ledger is still the empty one made by SetUp, so the 16 hours can come only from row 0.
    busta(2018, 12);
    registra(0);
    EXPECT_EQ(voce("STPERM"), "16.000");
    EXPECT_EQ(voce("PERSOS"), "-");

    busta(2020, 12);
    // Removes the row written for 2018, so that "-" shows nothing was written for 2020.
    sbEliminaRighePersonalizzazione(ctx_.get(), "STPERM");
    registra(0);
    EXPECT_EQ(voce("STPERM"), "-");

    // 40 accrued less 40 taken leaves 0 to settle.
    libro({rigaPermessi(2024, 1, '5', ' ', '+', "40"), rigaPermessi(2024, 5, '8', 'C', '-', "40")});
    busta(2024, 12);
    // Puts the item in the grid beforehand, after the NGOPER row at 0, so that "-" proves it was
    // removed and not merely never written.
    prova::riga(ctx_.get(), 1, 'C', 701, "PERSOS");
    registra();
    EXPECT_EQ(voce("PERSOS"), "-");
}

}  // namespace
}  // namespace kal::payslip
