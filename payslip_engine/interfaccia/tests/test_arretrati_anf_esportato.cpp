// The family-allowance arrears of the months a user chooses for an open payslip: one working
// record per month marked "S", a month an earlier payslip made final copied as it stands, the
// payslip's earlier records of this kind replaced.
//
// The employee: Giulia Ferri (FRRGLI85M41F205V), clerk, married without children: INPS
// communicated 46.48 a month and 1.79 a day for the allowance year from July 2024.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace lf = labor::files;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;

pds::Record bustaBase(int anno, int mese, int giorni, const char* assegno) {
    pds::Record r(bu::tracciato);
    r.setTesto(bu::BU_TIPO, "B");
    r.setIntero(bu::BU_ANNO, anno);
    r.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    r.setIntero(bu::BU_MESE, mese);
    r.setTesto(bu::BU_GENERE, "B");
    r.setIntero(bu::BU_NUMERO, 0);
    pds::setIntero(r.dati(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
    pds::setDec(r.dati(), bu::BU_IMPORTO_CIG, dec(assegno));
    return r;
}

class ArretratiAnfEsportato : public ::testing::Test {
  protected:
    ArretratiAnfEsportato() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, 1);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
        for (const char* a : {"buste", "cbuste", "dipc", "busanfp"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        EXPECT_GT(fnPathArchivioBusAnfp(0, lavoro), 0);
        testing::creaArchivio("busanfp", lavoro);
        std::vector<char> c(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        for (int k = 0; k < 12; ++k) {
            pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_MENSILE, dec("46.48"), k);
            pds::setDec(c.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, dec("1.79"), k);
        }
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }
    ~ArretratiAnfEsportato() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A record of `busta` for the period, with its letter and first difference.
    static std::vector<char> record(const char* busta, int mese, char lettera,
                                    const char* differenza) {
        std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
        fnAzzeraRecordBusAnfp(r.data());
        sbChiaveBusAnfp(busta, r.data());
        pds::setIntero(r.data(), ba::BA_ANNO_PERIODO, 2024);
        pds::setIntero(r.data(), ba::BA_MESE_PERIODO, mese);
        pds::setLettera(r.data(), ba::BA_LETTERA, lettera);
        pds::setDec(r.data(), ba::BA_IMPORTO_37, dec(differenza));
        return r;
    }
    // The working record of the payslip for the month: "letter flag72 difference", or "none".
    std::string lavorato(const char* busta, int mese) {
        std::vector<char> r(bus_anfp::LUNGHEZZA, '\0');
        if (fnLeggiRecordBusAnfp(lavoro, busta, 2024, mese, r.data()) != 1) return "none";
        return std::string(1, pds::lettera(r.data(), ba::BA_LETTERA)) + " " +
               pds::lettera(r.data(), ba::BA_FLAG_72) + " " + importo(r.data(), ba::BA_IMPORTO_37);
    }

    testing::RadiceTemporanea radice;
    char lavoro[LUNGHEZZA_PERCORSO] = {};
};

TEST_F(ArretratiAnfEsportato, UnRecordPerMeseScelto) {
    // July paid nothing for a whole month; September too, but an earlier payslip's own scan left
    // a record of it (not final) in the company copy; August an earlier payslip made final.
    for (int mese : {7, 8, 9})
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste",
                                          bustaBase(2024, mese, 26, "0").immagine()),
                  0);
    const pds::Record settembre = bustaBase(2024, 9, 26, "0");
    char aziendale[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioBusAnfp(1, aziendale), 0);
    ASSERT_EQ(fnScriviRecordLavoro(aziendale, record(settembre.dati(), 8, 'S', "10.00").data()), 0);
    ASSERT_EQ(fnScriviRecordLavoro(aziendale, record(settembre.dati(), 9, 'N', "5.00").data()), 0);

    const pds::Record ottobre = bustaBase(2024, 10, 26, "46.48");
    // A month recomputed before and now out of the range goes.
    ASSERT_EQ(fnScriviRecordLavoro(lavoro, record(ottobre.dati(), 6, 'S', "3.00").data()), 0);
    std::vector<char> busta(ottobre.dati(), ottobre.dati() + bu::tracciato.lunghezza);
    EXPECT_EQ(fnCalcoloANFArretratoPeriodiPrecedentiW32(1, busta.data(), nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, 7, 2024, 9, 2024),
              0);
    EXPECT_EQ(lavorato(busta.data(), 6), "none");
    EXPECT_EQ(lavorato(busta.data(), 7), "S N 46.48");
    EXPECT_EQ(lavorato(busta.data(), 8), "S S 10.00");
    EXPECT_EQ(lavorato(busta.data(), 9), "none");

    // A month out of 1-12 is refused before anything is touched.
    EXPECT_EQ(fnCalcoloANFArretratoPeriodiPrecedentiW32(1, busta.data(), nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, 0, 2024, 13, 2024),
              0);
    EXPECT_EQ(lavorato(busta.data(), 7), "S N 46.48");
}

}  // namespace
}  // namespace kal::payslip
