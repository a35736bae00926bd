// The items of the month's earlier base payslips that count for the wage-supplement reference pay:
// a second March 2024 payslip of the clerk sees the shift allowance, the days of the ASTFR item
// and the halved ex-holiday item of the first one, not its header row nor the items that do not
// count, nor a later payslip.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
using core::Dec;
using testing::dec;

constexpr int TURNO = 801, ASTFR = 802, AUMENTO = 803, RIMBORSO = 804, EX_FESTIVITA = 805;

pds::Record voce(int codice, const char* personalizzazione, bool conta, char dimezza = ' ') {
    pds::Record d = prova::definizione(codice, personalizzazione, '+', 'G');
    if (conta) d.setTesto(ca::CA_575, "S");
    if (dimezza != ' ') pds::setLettera(d.dati(), ca::CA_ASSOGGETTATA, dimezza);
    return d;
}

class VociPeriodoPrecedente : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({voce(TURNO, "INDTUR", true), voce(ASTFR, "ASTFRG", true),
                                  voce(AUMENTO, "AUMTES", true), voce(RIMBORSO, "RIMSPE", false),
                                  voce(EX_FESTIVITA, "FERET ", false, '2')});
        for (const char* a : {"buste", "abuste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::recordVuoto(pds::dip::tracciato, ctx_->anagraficaDipendente);
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        // The first payslip of the month, and a later one the walk must not reach.
        registra(0, {{'C', TURNO, "0", "85"},
                     {'C', ASTFR, "12.50", "0"},
                     {'T', AUMENTO, "0", "500"},
                     {'C', RIMBORSO, "0", "30"},
                     {'C', EX_FESTIVITA, "0", "40"}});
        registra(2, {{'C', TURNO, "0", "99"}});
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    struct Voce {
        char tipo;
        int codice;
        const char* tariffa;
        const char* importo;
    };
    void registra(int numero, std::initializer_list<Voce> voci) {
        std::string b(ctx_.busta(), DIMENSIONE_RECORD);
        pds::setIntero(b, bu::BU_NUMERO, numero);
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // Three scheduled working days of the month fell outside the employment.
        std::string nc(DIMENSIONE_RECORD, '\0');
        pds::setIntero(nc, pds::abuste::AB_NC_GIORNI_FUORI_RAPPORTO, 3);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(),
                                                                   labor::files::MODO_SCRIVI, 0),
                  0);
        pds::Record c(cb::tracciato);
        sbChiaveBusta(b.data(), c.dati(), 'C');
        int i = 0;
        for (const Voce& v : voci) {
            c.setIntero(cb::CB_CODICE, v.codice, i);
            pds::setLettera(c.dati(), cb::CB_SEGNO, v.tipo, i);
            pds::setDec(c.dati(), cb::CB_TARIFFA, dec(v.tariffa), i);
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(v.importo), i);
            ++i;
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(VociPeriodoPrecedente, VociDelleBusteGiaRegistrate) {
    // 85.00 + 12.50 x 3 days + 40.00 / 2, added to what the total held.
    char totale[7];
    dec("10").salva(totale, 7);
    EXPECT_EQ(fnSommaVociPeriodoPrecedente(ctx_->anagraficaDipendente, ctx_.busta(), 0, totale, 1),
              1);
    EXPECT_EQ(Dec::carica(totale, 7), dec("152.50"));
    // The first payslip of the month has none before it.
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    dec("0").salva(totale, 7);
    EXPECT_EQ(fnSommaVociPeriodoPrecedente(ctx_->anagraficaDipendente, ctx_.busta(), 0, totale, 1),
              0);
    EXPECT_EQ(Dec::carica(totale, 7), dec("0"));
}

}  // namespace
}  // namespace kal::payslip
