// A generated company exactly as the generator writes it, with the payroll calendars of its year:
// the theoretical pay the UniEmens file declares for each monthly clerk of March 2024 is his
// contractual month (a part-timer's share of it), and a leaver's the share of the 26 days up to
// his last day. Without the calendars the six-day month counts no standard day and the figure
// falls to zero.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "testing/testi_prova.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;

using testing::senzaSpazi;

TEST(TeoricaAziendaGenerata, MeseContrattualeDiOgniImpiegato) {
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::RegistroReport registro;
    // Twelve clerks, the last two part time (50 % and 60 %); number 10 resigns on 15 March.
    const generatore::Azienda a = generatore::aziendaGenerata(12, 2);
    ASSERT_EQ(generatore::creaAzienda(a), 0);

    const std::string selezione = radice.home() + "/ditte.sel";
    std::ofstream(selezione) << "1\n";
    ParametriMensilizzazione par{};
    pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
    pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2024);
    pds::setIntero(par.dati, pds::parametri::PAR_MESE, 3);
    pds::setIntero(par.dati, pds::parametri::PAR_AZIENDA, 1);
    int32_t contatore = 0;
    ASSERT_EQ(esitoRisultato(fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0,
                                                      &contatore,
                                                      &kal::testing::RegistroReport::callback, 0)),
              0);
    for (const std::string& riga : registro.righe())
        ADD_FAILURE() << "riga del report: " << riga;

    std::map<std::string, core::Dec> teoriche;
    isam::ArchivioAperto teleR("/usr/lav/0001/tele_r", 'r', 'm');
    ASSERT_TRUE(teleR);
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()));
    for (int rc = teleR.leggiPrimo(r); rc == 0; rc = teleR.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), tr::TR_TIPO) != "RC" ||
            pds::intero(r.data(), tr::TR_ANNO) != 2024 || pds::intero(r.data(), tr::TR_MESE) != 3)
            continue;
        teoriche[senzaSpazi(pds::testo(r.data(), tr::TR_LAVORATORE))] =
            pds::dec(r.data(), tr::TRRRETRTEOR);
    }
    ASSERT_EQ(teoriche.size(), a.dipendenti.size());
    for (const auto& [codice, teorica] : teoriche)
        EXPECT_FALSE(teorica.zero()) << codice;

    const struct {
        int numero;
        const char* teorica;
    } casi[] = {
        // 1,900.00 plus 45.00 for each step of the worker's number.
        {1, "1945.00"},
        {9, "2305.00"},
        // 2,350.00 a month, 13 of 26 days up to Friday 15 March.
        {10, "1175.00"},
        // 2,395.00 at 50 % and 2,440.00 at 60 %.
        {11, "1197.50"},
        {12, "1464.00"},
    };
    for (const auto& c : casi) {
        const std::string codice = generatore::codiceFiscaleLavoratore(c.numero);
        ASSERT_TRUE(teoriche.count(codice)) << c.numero;
        EXPECT_EQ(teoriche[codice].testo(2), c.teorica) << c.numero;
    }
}

}  // namespace
}  // namespace kal::filing
