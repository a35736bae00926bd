// The family-allowance arrears that the close of the pay-item computation carries from the
// payslip's busanfp working records: the months recomputed on request into the previous-period
// totals, the second pair's differences into the ANFCOA item, the increase's arrears into items
// 10447 and 10448 set from their codes, and a payslip without records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/anf_arretrati_busta.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

// The March 2024 base payslip of employee 12, flagged for the allowance in the C data of the
// allowance year 2023-24 and for the increase's second item in those of 2021.
class ArretratiAnfBusta : public ::testing::Test {
  protected:
    ArretratiAnfBusta() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        pds::setLettera(ctx.busta(), bu::BU_TIPO, 'B');
        pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'S');
        prova::scriviDefinizioni({prova::definizione(70, "ANFCOA", '+', 'M'),
                                  prova::definizione(71, "ANFCOA", '-', 'M'),
                                  prova::definizione(10447, "      ", '+', 'M'),
                                  prova::definizione(10448, "      ", '-', 'M')});
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        for (int anno : {2021, 2023}) {
            std::string r(labor::files::LUNGHEZZA_RECORD_DIPC, ' ');
            pds::setLettera(r, pds::dipc::DC_TIPO, 'A');
            pds::setIntero(r, pds::dipc::DC_NUMERO, 12);
            pds::setIntero(r, pds::dipc::DC_ANNO, anno);
            pds::setLettera(r, pds::dipc::DC_1540, 'S');
            EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", r), 0);
        }
        EXPECT_GT(fnPathArchivioBusAnfp(0, percorso), 0);
        EXPECT_EQ(fnCreaArchivioBusAnfp(percorso), 1);
    }
    ~ArretratiAnfBusta() override { valoriModulo().flagValuta = 0; }

    // A working record of the payslip for an earlier month.
    void arretrato(int mese, char lettera, const char* prima, const char* seconda,
                   const char* secondaIncremento = "0", char daAzienda = 'N',
                   const char* primaIncremento = "0") {
        std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
        ASSERT_EQ(fnAzzeraRecordBusAnfp(r.data()), 0);
        sbChiaveBusAnfp(ctx.busta(), r.data());
        pds::setIntero(r.data(), ba::BA_ANNO_PERIODO, mese >= 7 ? 2023 : 2024);
        pds::setIntero(r.data(), ba::BA_MESE_PERIODO, mese);
        pds::setLettera(r.data(), ba::BA_LETTERA, lettera);
        pds::setLettera(r.data(), ba::BA_FLAG_72, daAzienda);
        pds::setDec(r.data(), ba::BA_IMPORTO_37, dec(prima));
        pds::setDec(r.data(), ba::BA_IMPORTO_65, dec(seconda));
        pds::setDec(r.data(), ba::BA_SECONDO_IMPORTO, dec(secondaIncremento));
        pds::setDec(r.data(), ba::BA_IMPORTO_RECUPERATO, dec(primaIncremento));
        ASSERT_EQ(fnScriviRecordLavoro(percorso, r.data()), 0);
    }
    // The amount of the row of the code, or "none".
    std::string voce(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx.get(), n) == codice)
                return importo(riga(ctx.get(), n), f::RCB_IMPORTO);
        return "none";
    }

    testing::RadiceTemporanea radice{true};
    prova::Contesto ctx;
    char percorso[LUNGHEZZA_PERCORSO] = {};
};

TEST_F(ArretratiAnfBusta, DifferenzeDeiRecordDellaBusta) {
    // Months recomputed on request ("S"); the one taken from the company copy is not counted.
    arretrato(10, 'S', "40", "0");
    arretrato(11, 'S', "-10", "0");
    arretrato(12, 'S', "99", "0", "0", 'S');
    // The payslip's own scan ("N"): the allowance's differences go to the statement record,
    // the second pair's (-12.50 and -7.30) to ANFCOA, the increase's to item 10448.
    arretrato(12, 'N', "25", "-12.50", "-15");
    arretrato(1, 'N', "0", "-7.30");

    sbArretratiAnfPeriodiRicalcolati(ctx.get());
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TOTALE_TIPO_2), "40.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TOTALE_TIPO_1), "-10.00");

    sbArretratiAnfChiusura(ctx.get());
    EXPECT_EQ(voce(70), "19.80");
    EXPECT_EQ(voce(71), "none");
    EXPECT_EQ(voce(10447), "none");
    EXPECT_EQ(voce(10448), "-15.00");

    // Without records the payslip gets no ANFCOA amount and no item 10447 or 10448.
    ASSERT_EQ(fnCreaArchivioBusAnfp(percorso), 1);
    sbArretratiAnfChiusura(ctx.get());
    EXPECT_EQ(voce(70), "none");
}

// After the user recomputed earlier months: the ANFAPP item from the second pair of those months
// (-5.00 and -3.20; the month taken from the company copy left out), and the first differences of
// the payslip's own scan, allowance and increase, added into the totals by sign.
TEST_F(ArretratiAnfBusta, VoceAnfappETotaliDellaScansione) {
    prova::scriviDefinizioni(
        {prova::definizione(72, "ANFAPP", '-', 'M'), prova::definizione(73, "ANFAPP", '+', 'M')});
    arretrato(10, 'S', "40", "-5");
    arretrato(11, 'S', "-10", "-3.20");
    arretrato(12, 'S', "99", "-50", "0", 'S');
    arretrato(12, 'N', "25", "-12.50", "0", 'N', "7.50");
    arretrato(1, 'N', "-4", "0", "0", 'N', "-2");
    // The ANFAPP rows of an earlier recomputation give way to the new one.
    prova::riga(ctx.get(), 0, 'C', 72, "ANFAPP");
    prova::riga(ctx.get(), 1, 'C', 80, "VOCE  ");
    prova::riga(ctx.get(), 2, 'C', 73, "ANFAPP");

    sbImpostaCausaleAnfapp(ctx.get());
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 80);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 73);
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "8.20");
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 0);

    std::string positivo(7, '\0'), negativo(7, '\0');
    dec("1").salva(positivo.data(), 7);
    EXPECT_EQ(fnTotaliArretratiAnfBusAnfp(ctx.busta(), positivo.data(), negativo.data()), 1);
    EXPECT_EQ(fnTotaliArretratiIncrementoBusAnfp(ctx.busta(), positivo.data(), negativo.data()), 1);
    EXPECT_EQ(core::Dec::carica(positivo.data(), 7).testo(2), "33.50");
    EXPECT_EQ(core::Dec::carica(negativo.data(), 7).testo(2), "-6.00");
}

TEST_F(ArretratiAnfBusta, VoceDaCodiceSostituisceLaRigaDelCodice) {
    prova::riga(ctx.get(), 0, 'T', 70, "ANFCOA");
    for (const char* importoVoce : {"20", "32.40"}) {
        std::string a(7, '\0');
        dec(importoVoce).salva(a.data(), 7);
        sbImpostaRigaCausaleCodice(ctx.get(), ctx.busta(), 10447, nullptr, a.data(), a.data());
    }
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 70);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 10447);
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 1), f::RCB_TIPO), 'C');
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO), "32.40");
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "32.40");
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 0);
}

}  // namespace
}  // namespace kal::payslip
