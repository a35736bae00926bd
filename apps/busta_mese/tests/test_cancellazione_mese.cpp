// The deletion of the month's payslips through the front, one employee after the other: each
// payslip's calculation log goes from both log archives, and the company panel drops the month
// once its last payslip is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
using app::prova::Esecuzione;
using app::prova::eseguiCatturando;

class CancellazioneMese : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
    }
    kal::testing::RadiceTemporanea radice_;
};

Esecuzione cancella(int dipendente) {
    return eseguiCatturando([dipendente] {
        app::RichiestaBusta r{1, dipendente, 2024, 3};
        return app::operaSuBustaMese(r, "CANCELLA", stdout);
    });
}

// The lines of a log archive of company 1 that belong to the employee's March 2024 base payslip
// number 0.
int righeLogBusta(const char* archivio, int dipendente) {
    namespace klb = pds::chiave_lavoro_busta;
    isam::ArchivioAperto log(std::string("/usr/pag/0001/") + archivio, 'r', 'm');
    if (!log) return 0;
    std::string r(static_cast<std::size_t>(log.lunghezzaRecord()), '\0');
    int righe = 0;
    for (int rc = log.leggiPrimo(r); rc == 0; rc = log.leggiSuccessivo(r))
        righe += pds::lettera(r.data(), klb::KLB_LETTERA) == 'B' &&
                 pds::intero(r.data(), klb::KLB_ANNO) == 2024 &&
                 pds::intero(r.data(), klb::KLB_DIPENDENTE) == dipendente &&
                 pds::intero(r.data(), klb::KLB_MESE) == 3 &&
                 pds::lettera(r.data(), klb::KLB_GENERE) == 'B' &&
                 pds::intero(r.data(), klb::KLB_NUMERO) == 0;
    return righe;
}

// Whether company 1's panel holds a calculation date for March 2024 of its employees.
bool meseCalcolatoSulPannello() {
    namespace pn = pds::pannello;
    isam::ArchivioAperto pannello("/usr/lav/0001/pannello", 'r', 'm');
    if (!pannello) return false;
    std::vector<char> r(static_cast<std::size_t>(pn::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), pn::PN_SEZIONE, 'A');
    pds::setIntero(r.data(), pn::PN_ANNO, 2024);
    pds::setIntero(r.data(), pn::PN_MESE, 3);
    return pannello.leggiEsatto(r) == 0 && pds::data(r.data(), pn::PN_DATA_CALCOLO) != 0;
}

TEST_F(CancellazioneMese, IlLogEIlPannelloSeguonoLeBusteCancellate) {
    // The clerk's payslip computed again and saved: its log is stored and the panel shows March.
    const Esecuzione salvata = app::prova::calcolaESalva(3, "DIP");
    ASSERT_EQ(salvata.esito, 0) << salvata.testo;
    ASSERT_GT(righeLogBusta("bustelog2024", 1), 0);
    ASSERT_TRUE(meseCalcolatoSulPannello());

    const std::vector<int> dipendenti = app::dipendentiConBustaMese(1, 2024, 3);
    ASSERT_GT(dipendenti.size(), 1u);
    for (std::size_t i = 0; i < dipendenti.size(); ++i) {
        const int dipendente = dipendenti[i];
        SCOPED_TRACE(dipendente);
        const Esecuzione e = cancella(dipendente);
        ASSERT_EQ(e.esito, 0) << e.testo;
        ASSERT_NE(e.testo.find("Esito: -1 (busta cancellata)"), std::string::npos) << e.testo;
        // Neither the year's log nor the copy the opening took keeps a line of the payslip.
        EXPECT_EQ(righeLogBusta("bustelog2024", dipendente), 0);
        EXPECT_EQ(righeLogBusta("bustelog", dipendente), 0);
        // The month stays computed while another employee's payslip of March is stored.
        EXPECT_EQ(meseCalcolatoSulPannello(), i + 1 < dipendenti.size());
    }
    EXPECT_TRUE(app::dipendentiConBustaMese(1, 2024, 3).empty());
}

}  // namespace
