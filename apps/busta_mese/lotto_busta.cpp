#include "apps/busta_mese/lotto_busta.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/os/finestra_testo.hpp"

namespace kal::app {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace host = payslip::host;

// The run being printed (one at a time in a process).
struct StampaLotto {
    std::FILE* uscita = nullptr;
    EsitoLotto* esito = nullptr;
};
StampaLotto stampa;

std::string importo(const char* record, const pds::Campo& campo) {
    return pds::dec(record, campo).testo(2);
}

// The host's answers: a registered payslip becomes a row of the table; every other request is
// answered as the single-payslip front answers it (yes).
int32_t rispondiAlLotto(char* record, int32_t azione) {
    if (azione == payslip::AZIONE_BUSTA_REGISTRATA && record != nullptr) {
        const char* busta = pds::posto(host::parte(record, bh::tracciato), bh::BH_SLOT_BUSTA);
        BustaRegistrata b;
        b.dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
        b.netto = importo(busta, bu::BU_NETTO_EURO);
        if (stampa.esito != nullptr) stampa.esito->registrate.push_back(b);
        if (stampa.uscita != nullptr)
            std::fprintf(stampa.uscita,
                         "  registrata: dipendente %4d  lordo %10s  INPS %8s  "
                         "imponibile IRPEF %10s  imposta netta %8s  netto %10s\n",
                         b.dipendente, importo(busta, bu::BU_TOTALE_LORDO).c_str(),
                         importo(busta, bu::BU_RITENUTE_INPS).c_str(),
                         importo(busta, bu::BU_IMPONIBILE_IRPEF).c_str(),
                         importo(busta, bu::BU_IMPOSTA_DOVUTA).c_str(), b.netto.c_str());
        return 0;
    }
    if (stampa.uscita != nullptr)
        std::fprintf(stampa.uscita, "Richiesta del motore: azione %d\n", azione);
    // A run makes the month's payslip of each employee once: a further payslip of a month that
    // already holds one (action 0) is declined, so that a run done again adds nothing.
    if (azione == 0) {
        if (stampa.uscita != nullptr)
            std::fprintf(stampa.uscita, "  il mese ha gia' la busta del dipendente: saltato\n");
        return 0;
    }
    return azione == payslip::AZIONE_DATI_CASSA_EDILE ? 1 : 0;
}

// The progress window of the command line: one line per text, the text's parts joined.
class FinestraAvanzamento : public os::FinestraTesto {
  public:
    void impostaTesto(const std::string& testo) override {
        std::string riga = core::cp1252AUtf8(testo);
        for (char& c : riga)
            if (c == '|') c = ' ';
        // The employee's code follows "Dipendente [".
        const std::size_t p = testo.find("Dipendente [");
        if (p != std::string::npos && stampa.esito != nullptr)
            stampa.esito->dipendentiAvviati.push_back(std::atoi(testo.c_str() + p + 12));
        if (stampa.uscita != nullptr) {
            std::fprintf(stampa.uscita, "Avanzamento: %s\n", riga.c_str());
            std::fflush(stampa.uscita);
        }
    }
};

}  // namespace

std::vector<char> richiestaLotto(const RichiestaLotto& r, uint32_t handleCallback,
                                 uint32_t handleFinestra) {
    RichiestaBusta busta;
    busta.ditta = r.ditta;
    busta.anno = r.anno;
    busta.mese = r.mese;
    busta.operazione = "IMM";
    std::vector<char> record = richiestaNuovaBusta(busta, handleCallback);
    payslip::scriviParola(record.data(), bh::BH_MODO, r.modo);
    payslip::scriviParola(record.data(), bh::BH_ARGOMENTO_1, static_cast<int32_t>(handleFinestra));
    char* slot = pds::posto(record.data(), bh::BH_SLOT_BUSTA);
    // New payslips for the whole run, for the period that ends on the month's last day (mode 2
    // writes it again itself).
    pds::setLettera(slot, bu::BU_FLAG_CALCOLO, 'N');
    pds::setData(slot, bu::BU_PERIODO_FINE,
                 core::numeroGiorno(r.anno, r.mese, core::giorniNelMese(r.anno, r.mese)));
    return record;
}

EsitoLotto elaboraLottoMese(const RichiestaLotto& r, std::FILE* uscita) {
    EsitoLotto esito;
    char cartella[32];
    std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d", r.ditta);
    env::impostaCartellaCorrente(env::percorsoReale(cartella));

    OspiteBusta ospite(&rispondiAlLotto);
    FinestraAvanzamento finestra;
    const uint32_t handleFinestra = os::fnRegistraFinestraTesto(&finestra);
    stampa = {uscita, &esito};
    std::vector<char> record = richiestaLotto(r, ospite.handleCallback, handleFinestra);
    std::fprintf(uscita, "Elaborazione collettiva %02d/%04d della ditta %04d, %s\n", r.mese, r.anno,
                 r.ditta, r.modo == 3 ? "dipendenti del file di selezione" : "tutti i dipendenti");
    std::fflush(uscita);
    esito.risposta = fnGestioneBusta(&ospite.puntatoreAmbiente, record.data());
    std::fflush(stdout);
    std::fprintf(uscita, "Esito: %d; dipendenti elaborati %zu, buste registrate %zu\n",
                 esito.risposta, esito.dipendentiAvviati.size(), esito.registrate.size());
    stampa = {};
    os::sbRilasciaFinestraTesto(handleFinestra);
    return esito;
}

}  // namespace kal::app
