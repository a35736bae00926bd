// The 2023 adjustment of the 13th and 14th month's pay: a clerk's parental leave of February 2023
// (10 days) was indemnified at 30 %, then restituted at 80 % in his October 2023 payslip. His
// daily accrual base of the additional pays is 6.89 (2,150.00 / 12 / 26): 30 % = 2.07 a day,
// 80 % = 5.51 a day, so the December 2023 payslip pays (5.51 - 2.07) x 10 = 34.40 as item 10622.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_res30.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/adeguamento_mensilita_2023.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace br = pds::busres30;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace lf = labor::files;
namespace rcb = pds::riga_causale_busta;
namespace sb = pds::sbuste;
namespace tc = pds::tabco;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

// Builds a base payslip with number 0. Its first bytes are the key that the linked records of the
// fixture are built from.
pds::Record bustaDi(int anno, int mese) {
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, anno);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_MESE, mese);
    b.setTesto(bu::BU_GENERE, "B");
    b.setIntero(bu::BU_NUMERO, 0);
    return b;
}

// The fixture lays out the chain the calculation follows: the October payslip holds the
// restitution item, its busres30 record names the February payslip, and the records linked to
// February hold the accruals deducted and their daily base.
class AdeguamentoMensilita : public ::testing::Test {
  protected:
    void SetUp() override {
        // A value shared by the whole module; TearDown puts it back to 0 so that other tests do
        // not inherit it.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        // The two adjustment items have a blank customisation and are recognised by their code;
        // the rows of the additional pays are recognised by TREDI and QUATT.
        prova::scriviDefinizioni({prova::definizione(10622, "      ", '+', 'M'),
                                  prova::definizione(10623, "      ", '+', 'M'),
                                  prova::definizione(300, "TREDI ", '+', 'M'),
                                  prova::definizione(301, "QUATT ", '+', 'M')});
        // Five bytes, so that the terminator is copied along with the four characters of the code.
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        // The 14th month accrues until June, which is why June 2024 is the last month in which its
        // adjustment is due.
        pds::setIntero(ctx_->recordDitta, dt::DT_FINE_MATURAZIONE_14, 6);
        pds::setTesto(ctx_->anagraficaDipendente, di::DIP_CONTRATTO_TABCO, "CO");
        // The October 2023 payslip with the 80 % restitution item.
        pds::Record ottobre = bustaDi(2023, 10);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", ottobre.immagine()), 0);
        pds::Record c(cb::tracciato);
        // The items record shares the key of its payslip and differs in the type letter, here 'C'.
        prova::copiaChiave(c.dati(), ottobre.dati(), 'C');
        pds::setIntero(c.dati(), cb::CB_CODICE, 10619, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        // The February 2023 payslip of the leave: its accruals and their daily base.
        pds::Record febbraio = bustaDi(2023, 2);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
        std::vector<char> d(2048, '\0');
        // The accruals already held back at 30 %: 6.89 x 30 % x 10 days = 20.67. The same amount
        // is stored in both entries, so the tests of the two modes can expect the same result.
        pds::setDec(d.data(), ab::AB_DETRAZIONE_RATEI, dec("20.67"), 0);
        pds::setDec(d.data(), ab::AB_DETRAZIONE_RATEI, dec("20.67"), 1);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(febbraio.dati(), d.data(), lf::MODO_SCRIVI, 0),
                  0);
        std::vector<char> s(4096, '\0');
        pds::setDec(s.data(), sb::SB_CONGEDO_MENSILITA, dec("6.89"));
        ASSERT_EQ(lf::fnLAVAccessoDatiArchivioSBusteW32(febbraio.dati(), s.data(),
                                                        lf::MODO_SCRIVI_ESTESO, 0),
                  0);
        // The restitution record of the October payslip naming the February one.
        char percorso[260] = {};
        // The path is asked from the module itself, so the archive is created exactly where the
        // calculation will look for it.
        ASSERT_GT(fnPathArchivioBusRes30(1, percorso), 0);
        testing::creaArchivio("busres30", percorso);
        std::vector<char> r(2048, '\0');
        // Clearing comes first, since it would wipe out the keys and days set after it.
        fnAzzeraRecordBusRes30(r.data());
        sbChiaveBusta(ottobre.dati(), r.data());
        pds::setIntero(r.data(), br::BR_PROGRESSIVO, 1);
        // The source key is the raw beginning of the February payslip record, copied for the full
        // length of the field. This is the only link from October back to the month of the leave.
        std::memcpy(pds::posto(r.data(), br::BR_CHIAVE_SORGENTE), febbraio.dati(),
                    br::BR_CHIAVE_SORGENTE.lunghezza);
        pds::setDec(r.data(), br::BR_GIORNI, dec("10"));
        ASSERT_EQ(fnScriviRecordLavoro(percorso, r.data()), 0);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // Replaces the contract table with a single record whose flag `mensilita` switches the rule on
    // ('S') or off ('N').
    void tabella(char mensilita) {
        // Released before being created again, as the calculation of the case before may still
        // hold the archive open.
        isam::rilasciaArchivio("/usr/pag/base/tabco");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        // Filled with blanks, so the fields not set below read as empty text.
        std::string t(2048, ' ');
        pds::setLettera(t, tc::TC_TIPO, '3');
        pds::setTesto(t, tc::TC_CONTRATTO, "CO");
        pds::setLettera(t, tc::TC_LIVELLO, 'I');
        pds::setLettera(t, tc::TC_MENSILITA_IN_DETRAZIONE, mensilita);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
    }
    // The item of `codice` on the grid, "" when none.
    std::string voce(int codice) {
        for (int n = 0; n < 40; ++n)
            if (leggiParola(ctx_->righeCausali[n], rcb::RCB_CODICE) == codice)
                return pds::dec(ctx_->righeCausali[n], rcb::RCB_IMPORTO).testo(2);
        return "";
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Both modes begin in November 2023. Mode 0 ends with December 2023, while mode 1 runs on to the
// June in which the 14th month stops accruing, so 6/2024 gives 1 and 7/2024 gives 0.
TEST_F(AdeguamentoMensilita, PeriodiDelleDueMensilita) {
    const struct {
        int mese, anno, modo, atteso;
    } casi[] = {{10, 2023, 0, 0}, {11, 2023, 0, 1}, {12, 2023, 0, 1}, {1, 2024, 0, 0},
                {10, 2023, 1, 0}, {11, 2023, 1, 1}, {6, 2024, 1, 1},  {7, 2024, 1, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(fnPeriodoAdeguamentoMensilita(ctx_->recordDitta, c.mese, c.anno, c.modo),
                  c.atteso)
            << c.mese << "/" << c.anno << " modo " << c.modo;
}

// The amount depends on rounding the daily figures first: 6.89 x 80 % = 5.512 becomes 5.51 and
// 20.67 / 10 = 2.067 becomes 2.07, so the item is 3.44 x 10 = 34.40. Without that rounding it
// would be 34.45.
TEST_F(AdeguamentoMensilita, VoceDellaDifferenzaTraTrentaEOttanta) {
    struct Caso {
        const char* perche;
        int mese, anno, modo;
        char tabella;
        const char* personalizzazione;  // of the additional-pay row on the payslip
        const char* atteso;             // amount of the mode's item, "" none
    };
    // In the second case the row has code 300 but the customisation QUATT, and no item is
    // expected: the customisation identifies the additional pay, not the code. The last case falls
    // one month after the end of the 14th month's period.
    const Caso casi[] = {
        {"tredicesima di dicembre", 12, 2023, 0, 'S', "TREDI ", "34.40"},
        {"senza la riga della tredicesima", 12, 2023, 0, 'S', "QUATT ", ""},
        {"contratto senza la regola", 12, 2023, 0, 'N', "TREDI ", ""},
        {"quattordicesima di giugno 2024", 6, 2024, 1, 'S', "QUATT ", "34.40"},
        {"quattordicesima di luglio 2024", 7, 2024, 1, 'S', "QUATT ", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        tabella(c.tabella);
        // The grid is shared by all the cases, so the item added by one must be cleared before the
        // next.
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'C', c.modo == 0 ? 300 : 301, c.personalizzazione);
        // An unlocked adjustment row of an earlier calculation, which goes first.
        const int codice = fnCodiceCausaleAdeguamentoMensilita(c.modo);
        prova::riga(ctx_.get(), 1, 'C', codice, "      ");
        // An amount no case expects: if the old row survived, `voce` would find it first and
        // return 99.00.
        pds::setDec(ctx_->righeCausali[1], rcb::RCB_IMPORTO, dec("99.00"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        // The check comes first and the calculation runs only when an adjustment is due, with the
        // same arguments passed to both.
        if (fnAdeguamentoMensilitaDovuto(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                         b, c.modo) != 0)
            sbCalcolaAdeguamentoMensilita(ctx_.get(), ctx_->recordDitta, ctx_->anagraficaDipendente,
                                          b, c.modo);
        // The empty results prove two things at once: no new item was added, and the old row of
        // 99.00 is gone even where nothing is due.
        EXPECT_EQ(voce(codice), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
