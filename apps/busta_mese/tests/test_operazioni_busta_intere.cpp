// The host's operations on an unsaved new payslip other than its save (a pay item handled, its
// statements deleted, the exit from its window) write the company's archives whole or not at all:
// with the storage failing half way through the operation's points (every point from there on an
// input/output error), every record of every archive of the company is as it was before the
// operation and the user is told, and the payslip is still held for its save; without the failure
// the operation writes what it always wrote.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/guasti_prova.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
using app::prova::diversi;
using app::prova::Esecuzione;
using app::prova::RecordArchivi;
using app::prova::recordAzienda;

namespace bh = pds::busta_host;

struct Operazione {
    const char* nome;
    int32_t (*esporta)(void**, char*);
    int esitoRiuscito;  // the answer of the operation done
    int esitoFallito;   // the answer when its writes were dropped
};

const Operazione OPERAZIONI[] = {
    {"fnGestioneCausale", &fnGestioneCausale, 1, 1},
    {"fnCancellaProspetti", &fnCancellaProspetti, 0, 0},
    {"fnGestioneEsc", &fnGestioneEsc, 0, 1},
};

// The holiday ledger's movements of employee 1 in April 2024 ("F 13.33333"), the records that
// the new April payslip's calculation holds for its save.
std::multiset<std::string> movimentiAprile() {
    namespace fp = pds::feper;
    std::multiset<std::string> m;
    const RecordArchivi tutti = recordAzienda();
    if (tutti.count("feper"))
        for (const std::string& r : tutti.at("feper"))
            if (pds::intero(r.data(), fp::FP_DIPENDENTE) == 1 &&
                pds::intero(r.data(), fp::FP_MESE) == 4 &&
                pds::intero(r.data(), fp::FP_ANNO) == 2024)
                m.insert(std::string(1, pds::lettera(r.data(), fp::FP_FAMIGLIA)) + " " +
                         pds::dec(r.data(), fp::FP_QUANTITA).testo(5));
    return m;
}

// The sample installation in a fresh root with the clerk's April 2024 computed as a new payslip
// and left unsaved. `eseguiConGuasto` runs an operation on it with the storage failing from the
// `guasto`-th point of the operation on (0: no failure): the answer and what was printed, the
// points the operation passed into `punti`.
class SuBustaNonSalvata {
  public:
    SuBustaNonSalvata() : ospite_(&app::prova::rispondiConfermando, true) {
        EXPECT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
        record_ =
            app::richiestaNuovaBusta(app::RichiestaBusta{1, 1, 2024, 4}, ospite_.handleCallback);
        const Esecuzione calcolata = esegui(&fnGestioneBusta);
        EXPECT_EQ(calcolata.esito, 0) << calcolata.testo;
    }
    Esecuzione esegui(int32_t (*operazione)(void**, char*)) {
        return app::prova::eseguiCatturando(
            [&] { return operazione(&ospite_.puntatoreAmbiente, record_.data()); });
    }
    // The save of the payslip (its arguments as the host passes them for a save).
    Esecuzione salva() {
        payslip::scriviParola(record_.data(), bh::BH_ARGOMENTO_1, 0);
        payslip::scriviParola(record_.data(), bh::BH_ARGOMENTO_2, 0);
        return esegui(&fnSalvaBustaPaga);
    }
    Esecuzione eseguiConGuasto(const Operazione& o, long guasto, long& punti) {
        // No row of the grid: the item handling loads the payslip and writes its log only.
        payslip::scriviParola(record_.data(), bh::BH_ARGOMENTO_1, -1);
        payslip::scriviParola(record_.data(), bh::BH_ARGOMENTO_2, 0);
        isam::armaGuastiProva(guasto > 0 ? guasto : std::numeric_limits<long>::max() / 2);
        const long prima = isam::puntiGuastoProva();
        Esecuzione e = esegui(o.esporta);
        punti = isam::puntiGuastoProva() - prima;
        isam::disarmaGuastiProva();
        return e;
    }

  private:
    kal::testing::RadiceTemporanea radice_;
    app::OspiteBusta ospite_;
    std::vector<char> record_;
};

TEST(OperazioniBustaIntere, UnGuastoAMetaLasciaGliArchiviComeErano) {
    if (!isam::armaGuastiProva(std::numeric_limits<long>::max() / 2))
        GTEST_SKIP() << "build without injected storage faults";
    isam::disarmaGuastiProva();
    for (const Operazione& o : OPERAZIONI) {
        SCOPED_TRACE(o.nome);
        long punti = 0;
        {
            // Done whole: the held April accruals (160 / 12 = 13.33333 hours of holidays and
            // 104 / 12 = 8.66667 of leave) reach the ledger, except after the exit from the new
            // payslip, which takes back what it wrote.
            SuBustaNonSalvata s;
            const Esecuzione e = s.eseguiConGuasto(o, 0, punti);
            EXPECT_EQ(e.esito, o.esitoRiuscito) << e.testo;
            EXPECT_EQ(e.testo.find("operazione non riuscita"), std::string::npos) << e.testo;
            const std::multiset<std::string> attese =
                o.esporta == &fnGestioneEsc ? std::multiset<std::string>{}
                                            : std::multiset<std::string>{"F 13.33333", "P 8.66667"};
            EXPECT_EQ(movimentiAprile(), attese);
        }
        ASSERT_GT(punti, 2);
        {
            SuBustaNonSalvata s;
            const RecordArchivi prima = recordAzienda();
            const long guasti = isam::guastiArchivi();
            long passati = 0;
            const Esecuzione e = s.eseguiConGuasto(o, punti / 2, passati);
            EXPECT_GT(isam::guastiArchivi(), guasti);
            EXPECT_EQ(e.esito, o.esitoFallito) << e.testo;
            EXPECT_NE(e.testo.find("operazione non riuscita"), std::string::npos) << e.testo;
            EXPECT_EQ(diversi(recordAzienda(), prima), "");
            // The payslip is still held: its save brings the April accruals.
            const Esecuzione salvata = s.salva();
            EXPECT_EQ(salvata.esito, -1) << salvata.testo;
            EXPECT_EQ(movimentiAprile(), (std::multiset<std::string>{"F 13.33333", "P 8.66667"}));
        }
    }
}

}  // namespace

namespace {

// Undoing the variation of a new payslip that was never opened from the archive finds no
// variation copy and fails: what its load wrote of the held payslip is dropped with it, and the
// payslip stays held, so that its save still brings the April accruals (160 / 12 = 13.33333
// hours of holidays, 104 / 12 = 8.66667 of leave) instead of registering it without them.
TEST(OperazioniBustaIntere, UnAnnullamentoFallitoLasciaLaBustaTrattenuta) {
    SuBustaNonSalvata s;
    const RecordArchivi prima = recordAzienda();
    const Esecuzione annullata = s.esegui(&fnAnnullaVariazione);
    EXPECT_EQ(annullata.esito, 0) << annullata.testo;
    EXPECT_EQ(diversi(recordAzienda(), prima), "");
    const Esecuzione salvata = s.salva();
    EXPECT_EQ(salvata.esito, -1) << salvata.testo;
    EXPECT_EQ(movimentiAprile(), (std::multiset<std::string>{"F 13.33333", "P 8.66667"}));
}

}  // namespace
