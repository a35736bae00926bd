// The batch run's payslip of an employee whose relationship is suspended: the sample's clerk
// (metalworking, level 5, 2,150.00 a month) recalled to military service (position 4) and on
// leave for the whole of March 2024. The run asks the host for his leave period; the payslip
// that follows pays nothing and computes no contributions and no income tax, but keeps the
// solidarity-fund base, the tax adjustment's steps and the month's 31 leave days.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/lotto_busta.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace host = payslip::host;

// What the host saw of the run: the leave window's dates and the registered payslip with its
// new-adjustment data.
struct Osservato {
    int finestreAspettativa = 0;
    int32_t inizioProposto = 0;
    int32_t fineProposta = 0;
    std::string busta;
    std::string nuovoConguaglio;
};
Osservato osservato;

// The operator confirms the proposed leave period as personal leave ('B') and answers yes to
// every other question.
int32_t ospite(char* record, int32_t azione) {
    char* busta =
        pds::posto(host::parte(record, pds::busta_host::tracciato), pds::busta_host::BH_SLOT_BUSTA);
    if (azione == payslip::AZIONE_PERIODO_RETRIBUITO) {
        ++osservato.finestreAspettativa;
        osservato.inizioProposto = pds::data(busta, bu::BU_DATA_EVENTO);
        osservato.fineProposta = pds::data(busta, bu::BU_DATA_EVENTO_2);
        pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'B');
        return 1;
    }
    if (azione == payslip::AZIONE_BUSTA_REGISTRATA) {
        osservato.busta.assign(busta, static_cast<std::size_t>(bu::tracciato.lunghezza));
        const char* nc = pds::posto(host::operazione(record),
                                    pds::busta_host_operazione::BHO_SLOT_NUOVO_CONGUAGLIO);
        osservato.nuovoConguaglio.assign(nc, static_cast<std::size_t>(ab::tracciato.lunghezza));
        return 0;
    }
    return app::prova::rispondiSi(record, azione);
}

int32_t giorno(int mese, int g) {
    return core::numeroGiorno(2024, mese, g);
}

class LottoPosizioneSospesa : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        ASSERT_NO_FATAL_FAILURE(app::prova::senzaBustaDiMarzoNeDetrazioni());
        ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaAnagraficaImpiegato(
            [](char* a) { pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '4'); }));
        ASSERT_NO_FATAL_FAILURE(aspettativa(giorno(2, 15), giorno(6, 30)));
        osservato = Osservato{};
    }
    // The clerk's leave in his supplementary data of 2024.
    static void aspettativa(int32_t dal, int32_t al) {
        isam::ArchivioAperto dipa("/usr/pag/0001/dipa", 'u', 'm');
        ASSERT_TRUE(dipa);
        std::string r(static_cast<std::size_t>(dipa.lunghezzaRecord()), '\0');
        pds::setLettera(r.data(), da::DA_TIPO, 'A');
        pds::setIntero(r.data(), da::DA_NUMERO, 1);
        pds::setIntero(r.data(), da::DA_ANNO, 2024);
        ASSERT_EQ(dipa.leggiEsatto(r), 0);
        pds::setData(r.data(), da::DA_INIZIO_ASPETTATIVA, dal);
        pds::setData(r.data(), da::DA_FINE_ASPETTATIVA, al);
        ASSERT_EQ(dipa.riscrivi(r), 0);
    }
    // Mode 3 for the clerk alone.
    app::prova::Esecuzione esegui() {
        const std::string selezione = env::KalGetEnv32("HOME") + "/calccc_seldip";
        std::FILE* f = std::fopen(selezione.c_str(), "wb");
        const unsigned char codice[4] = {1, 0, 0, 0};
        std::fwrite(codice, 1, 4, f);
        std::fclose(f);
        app::OspiteBusta ospiteBusta(&ospite, true);
        std::vector<char> record =
            app::richiestaLotto({1, 2024, 3, 3}, ospiteBusta.handleCallback, 0);
        return app::prova::eseguiCatturando(
            [&] { return fnGestioneBusta(&ospiteBusta.puntatoreAmbiente, record.data()); });
    }
    kal::testing::RadiceTemporanea radice_;
};

TEST_F(LottoPosizioneSospesa, BustaSenzaRetribuzioneConGiorniDiAspettativa) {
    const app::prova::Esecuzione e = esegui();
    EXPECT_EQ(e.esito, 0) << e.testo;
    // The leave from 15 February to 30 June, cut to the month.
    EXPECT_EQ(osservato.finestreAspettativa, 1) << e.testo;
    EXPECT_EQ(osservato.inizioProposto, giorno(3, 1));
    EXPECT_EQ(osservato.fineProposta, giorno(3, 31));
    ASSERT_FALSE(osservato.busta.empty()) << e.testo;
    const char* b = osservato.busta.data();
    EXPECT_EQ(pds::lettera(b, bu::BU_STATO_RAPPORTO), '4');
    EXPECT_EQ(pds::lettera(b, bu::BU_LETTERA_EVENTO), 'B');
    for (const pds::Campo* c :
         {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_IMPONIBILE_CONTRIBUTI,
          &bu::BU_RITENUTE_INPS, &bu::BU_IMPONIBILE_IRPEF, &bu::BU_IMPOSTA_LORDA,
          &bu::BU_NETTO_EURO})
        EXPECT_EQ(pds::dec(b, *c).testo(2), "0.00") << c->nome << "\n" << e.testo;
    // 1 to 31 March on leave, out of 31 days of employment in the month.
    EXPECT_EQ(pds::intero(osservato.nuovoConguaglio.data(), ab::AB_ASPI_GIORNI_MESE_CESSAZIONE),
              31);
    // The stored payslip is the registered one.
    EXPECT_TRUE(app::prova::bustaMemorizzata(1, 3) == osservato.busta);
}

}  // namespace
