// The CF03 total of the year before, kept in the employee's supplementary data during a company's
// run: what a program working beside the run finds of the supplementary data archive.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova_anagrafica;
namespace lf = labor::files;

constexpr int ANNO = 2024, MESE = 3, DIPENDENTE = 7, ALTRO_DIPENDENTE = 8;

// What another process's write of a supplementary data record answers, while this one runs.
int scritturaAltrui() {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char> dati(2048, 0);
        pds::setDec(dati.data(), pds::dipa::DA_TOTALE_CF03_2010_2011, Dec::daIntero(5));
        _exit(lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), ANNO, ALTRO_DIPENDENTE,
                                                             lf::MODO_SCRIVI, 0));
    }
    int stato = 0;
    if (pid < 0 || waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato)) return -1;
    return WEXITSTATUS(stato);
}

// The run keeps the total in the employee's supplementary data even when the record holds it
// already: from then on the run holds the archive, and another program's write is refused at
// once until the run ends.
TEST_F(FixturePaghe, TotaleCF03DellaCorsaTieneLArchivioDeiDatiSupplementari) {
    radice.cartellaDati("/usr/lav/0001");
    for (const char* a : {"buste", "abuste", "dip", "dipa"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    const std::string dipendente = kal::testing::CostruttoreRecord("dip")
                                       .testo("DIP_TIPO", "A")
                                       .intero("DIP_ANNO", ANNO)
                                       .intero("DIP_NUMERO", DIPENDENTE)
                                       .dati();
    // The record already holds the total the run computes (none, without a ceiling).
    std::vector<char> dati(2048, 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), ANNO, DIPENDENTE,
                                                             lf::MODO_SCRIVI, 0),
              0);
    const std::string p = parametri(ANNO, MESE);
    const std::string ditta = kal::testing::CostruttoreRecord("ditte").dati();
    const std::string b = busta(ANNO, DIPENDENTE, MESE, 'B').dati();
    std::vector<char> teleP(2048, 0), record(2048, 0);
    {
        isam::AmbitoCalcoloAzienda corsa(AZIENDA);
        EXPECT_EQ(fnPostaCF03AnnoPrecedente(p.data(), ditta.data(), dipendente.data(), b.data(),
                                            teleP.data(), nullptr, record.data()),
                  0);
        EXPECT_EQ(scritturaAltrui(), isam::EFLOCKED);
        EXPECT_EQ(corsa.chiudi(), 0);
    }
    EXPECT_EQ(scritturaAltrui(), 0);
    std::vector<char> letti(2048, 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(letti.data(), ANNO, DIPENDENTE,
                                                             lf::MODO_LEGGI, 0),
              0);
    EXPECT_TRUE(pds::dec(letti.data(), pds::dipa::DA_TOTALE_CF03_ANNO_PRECEDENTE).zero());
}

}  // namespace
}  // namespace kal::filing
