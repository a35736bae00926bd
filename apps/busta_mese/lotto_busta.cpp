#include "apps/busta_mese/lotto_busta.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/finestre_confermate.hpp"
#include "apps/busta_mese/registrazione_intera.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/giorni_notax.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/interfaccia/selezione_dipendenti.hpp"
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

template <const pds::Campo& campo>
core::Dec importoCampo(const char* busta) {
    return pds::dec(busta, campo);
}

// The social-security contributions withheld from the worker, whatever his fund: the INPS
// withholding and what the rows of the sector's other bodies withhold (the entertainment
// workers' fund, the public funds). The INPS withholding of a worker of another fund holds only
// what the INPS step leaves to it, such as the 2024 cut of his pension share as a negative amount,
// so the two together are what his net pay loses to contributions.
core::Dec ritenutePrevidenziali(const char* busta) {
    return pds::dec(busta, bu::BU_RITENUTE_INPS) + pds::dec(busta, bu::BU_RITENUTE_ALTRI_ENTI);
}

// The figures of the payslip table, one column each.
struct Colonna {
    const char* titolo;
    int larghezza;
    core::Dec (*importo)(const char* busta);
    std::string BustaRegistrata::*valore;
};
const Colonna COLONNE[] = {
    {"lordo", 10, &importoCampo<bu::BU_TOTALE_LORDO>, &BustaRegistrata::lordo},
    {"INPS", 9, &ritenutePrevidenziali, &BustaRegistrata::inps},
    {"imponibile IRPEF", 16, &importoCampo<bu::BU_IMPONIBILE_IRPEF>,
     &BustaRegistrata::imponibileIrpef},
    {"imposta netta", 13, &importoCampo<bu::BU_IMPOSTA_DOVUTA>, &BustaRegistrata::impostaNetta},
    {"netto", 10, &importoCampo<bu::BU_NETTO_EURO>, &BustaRegistrata::netto},
};
constexpr int NUMERO_COLONNE = sizeof COLONNE / sizeof COLONNE[0];

// The run being printed (one at a time in a process).
struct StampaLotto {
    std::FILE* uscita = nullptr;
    EsitoLotto* esito = nullptr;
    core::Dec totali[NUMERO_COLONNE] = {};
    // The employee being computed had a host action refused: what his payslip wrote goes.
    bool rifiutoInCorso = false;
    // The payslips the engine registered for the employee being computed, not yet committed,
    // each with its figures as the engine handed them.
    struct DaConsegnare {
        BustaRegistrata busta;
        core::Dec importi[NUMERO_COLONNE] = {};
    };
    std::vector<DaConsegnare> daConsegnare{};
};
StampaLotto stampa;

// The payslips of the employee just done are in the archives: each becomes a row of the table.
void confermaRegistrate() {
    for (const StampaLotto::DaConsegnare& d : stampa.daConsegnare) {
        const BustaRegistrata& b = d.busta;
        for (int c = 0; c < NUMERO_COLONNE; ++c)
            stampa.totali[c] += d.importi[c];
        if (stampa.uscita != nullptr)
            std::fprintf(stampa.uscita, "  registrata la busta del dipendente %d: netto %s\n",
                         b.dipendente, b.netto.c_str());
        if (stampa.esito != nullptr) stampa.esito->registrate.push_back(b);
    }
    stampa.daConsegnare.clear();
}

// The payslips of the employee just done did not reach the archives (their writes were dropped
// for a refusal, or their commit failed, `consegnaFallita`): each is named, none counts as
// registered; those of a failed commit are listed as computed and not stored.
void scartaRegistrate(const char* motivo, bool consegnaFallita) {
    for (const StampaLotto::DaConsegnare& d : stampa.daConsegnare) {
        const BustaRegistrata& b = d.busta;
        if (stampa.uscita != nullptr)
            std::fprintf(stampa.uscita, "  busta del dipendente %d non registrata: %s\n",
                         b.dipendente, motivo);
        if (stampa.esito != nullptr && consegnaFallita)
            stampa.esito->nonRegistrate.push_back(b.dipendente);
    }
    stampa.daConsegnare.clear();
}

// An employee of the run is done. Under a change of the company's payslips made whole, what he
// wrote is committed, or dropped when his payslip was refused for a host action the front cannot
// carry out (the engine stopped it after writing part of it), so that nothing of it is left; his
// payslip is told registered only once its commit succeeded. Without such a change the engine
// commits each employee's writes itself.
void chiudiDipendente() {
    RegistrazioneIntera* registrazione = registrazioneInCorso();
    if (registrazione == nullptr) {
        confermaRegistrate();
    } else if (stampa.rifiutoInCorso) {
        registrazione->annulla();
        scartaRegistrate("la busta e' stata rifiutata", false);
    } else if (registrazione->consegna() != 0) {
        if (stampa.esito != nullptr) stampa.esito->consegnaFallita = true;
        scartaRegistrate(
            "la registrazione negli archivi non e' riuscita, nulla di essa e' stato "
            "memorizzato",
            true);
    } else {
        confermaRegistrate();
    }
    stampa.rifiutoInCorso = false;
}

// The host's answers: a registered payslip becomes a row of the table; an action the front
// cannot carry out is refused, and the payslip with it; every other request is answered as the
// single-payslip front answers it (yes).
int32_t rispondiAlLotto(char* record, int32_t azione) {
    if (finestraConfermata(record, azione)) {
        stampaRichiestaDelMotore(stampa.uscita, azione, "confermata con quanto proposto");
        return 1;
    }
    if (azioneNonDisponibile(azione) != nullptr) {
        stampaRichiestaDelMotore(stampa.uscita, azione, "non eseguita");
        if (stampa.esito != nullptr && record != nullptr) {
            const char* busta = pds::posto(host::parte(record, bh::tracciato), bh::BH_SLOT_BUSTA);
            const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
            auto& rifiutate = stampa.esito->rifiutate;
            // The first action refused names the payslip's refusal.
            if (std::none_of(rifiutate.begin(), rifiutate.end(),
                             [&](const BustaRifiutata& b) { return b.dipendente == dipendente; }))
                rifiutate.push_back({dipendente, azione});
        }
        stampa.rifiutoInCorso = true;
        return rifiutaAzione(record, azione, stampa.uscita);
    }
    if (azione == payslip::AZIONE_BUSTA_REGISTRATA && record != nullptr) {
        const char* busta = pds::posto(host::parte(record, bh::tracciato), bh::BH_SLOT_BUSTA);
        // Told registered once the employee's writes are committed (chiudiDipendente).
        StampaLotto::DaConsegnare d;
        d.busta.dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
        for (int c = 0; c < NUMERO_COLONNE; ++c) {
            d.importi[c] = COLONNE[c].importo(busta);
            d.busta.*COLONNE[c].valore = d.importi[c].testo(2);
        }
        stampa.daConsegnare.push_back(std::move(d));
        return 0;
    }
    // The proposed deduction days are kept, as the single-payslip front keeps them (an answer out
    // of range would have the engine ask again).
    if (azione == payslip::AZIONE_GIORNI_DEDUZIONE && record != nullptr)
        return payslip::leggiParola(host::parte(record, bh::tracciato), bh::BH_ARGOMENTO_1);
    // A run makes the month's payslip of each employee once: a further payslip of a month that
    // already holds one (action 0) is declined, so that a run done again adds nothing.
    if (azione == 0) {
        stampaRichiestaDelMotore(stampa.uscita, azione, "no");
        if (stampa.uscita != nullptr)
            std::fprintf(stampa.uscita, "  il mese ha gia' la busta del dipendente: saltato\n");
        return 0;
    }
    if (azione == payslip::AZIONE_DATI_CASSA_EDILE) {
        stampaRichiestaDelMotore(stampa.uscita, azione, "confermati i dati proposti");
        return 1;
    }
    stampaRichiestaDelMotore(stampa.uscita, azione, "si'");
    return 0;
}

// The table of the registered payslips with their totals, then the employees taken up who got
// none.
void stampaTabella(const RichiestaLotto& r, const EsitoLotto& esito, std::FILE* uscita) {
    std::fprintf(uscita, "Buste registrate dal motore, %02d/%04d della ditta %04d:\n", r.mese,
                 r.anno, r.ditta);
    std::fprintf(uscita, "%10s", "dipendente");
    for (const Colonna& c : COLONNE)
        std::fprintf(uscita, "  %*s", c.larghezza, c.titolo);
    std::fprintf(uscita, "\n");
    const auto riga = [&](const char* intestazione, const std::string* valori) {
        std::fprintf(uscita, "%10s", intestazione);
        for (int c = 0; c < NUMERO_COLONNE; ++c)
            std::fprintf(uscita, "  %*s", COLONNE[c].larghezza, valori[c].c_str());
        std::fprintf(uscita, "\n");
    };
    for (const BustaRegistrata& b : esito.registrate) {
        std::string valori[NUMERO_COLONNE];
        for (int c = 0; c < NUMERO_COLONNE; ++c)
            valori[c] = b.*COLONNE[c].valore;
        riga(std::to_string(b.dipendente).c_str(), valori);
    }
    std::string totali[NUMERO_COLONNE];
    for (int c = 0; c < NUMERO_COLONNE; ++c)
        totali[c] = stampa.totali[c].testo(2);
    riga("totale", totali);
    if (!esito.senzaBusta.empty()) {
        std::fprintf(uscita,
                     "Dipendenti senza busta registrata (il motivo nei messaggi del motore "
                     "sopra):");
        for (const int d : esito.senzaBusta)
            std::fprintf(uscita, " %d", d);
        std::fprintf(uscita, "\n");
    }
    if (!esito.nonRegistrate.empty()) {
        std::fprintf(uscita,
                     "Buste calcolate e non memorizzate (la registrazione negli archivi non e' "
                     "riuscita):");
        for (const int d : esito.nonRegistrate)
            std::fprintf(uscita, " %d", d);
        std::fprintf(uscita, "\n");
    }
    for (const BustaRifiutata& b : esito.rifiutate)
        std::fprintf(uscita,
                     "Busta rifiutata: dipendente %d, %s (azione %d dell'host) non e' disponibile "
                     "in questo front\n",
                     b.dipendente, azioneNonDisponibile(b.azione), b.azione);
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
        if (p != std::string::npos) chiudiDipendente();
        if (p != std::string::npos && stampa.esito != nullptr)
            stampa.esito->dipendentiAvviati.push_back(std::atoi(testo.c_str() + p + 12));
        if (stampa.uscita != nullptr) {
            std::fprintf(stampa.uscita, "Avanzamento: %s\n", riga.c_str());
            std::fflush(stampa.uscita);
        }
    }
};

}  // namespace

std::string erroreSelezioneDipendenti(const std::string& percorso) {
    // Looked at without opening it, so that a pipe in its place cannot hold the run.
    struct stat st {};
    if (stat(percorso.c_str(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode))
        return "Il file di selezione dei dipendenti " + percorso +
               " non e' un file regolare: nessuna busta elaborata";
    if (static_cast<std::uint64_t>(st.st_size) > payslip::DIMENSIONE_MASSIMA_SELEZIONE)
        return "Il file di selezione dei dipendenti " + percorso + " supera i " +
               std::to_string(payslip::DIMENSIONE_MASSIMA_SELEZIONE) +
               " byte di una selezione: nessuna busta elaborata";
    return {};
}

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
    // New payslips for the whole run, or the stored ones computed again, for the period that ends
    // on the month's last day (mode 2 writes it again itself).
    pds::setLettera(slot, bu::BU_FLAG_CALCOLO, r.ricalcolo ? 'S' : 'N');
    pds::setData(slot, bu::BU_PERIODO_FINE,
                 core::numeroGiorno(r.anno, r.mese, core::giorniNelMese(r.anno, r.mese)));
    return record;
}

EsitoLotto elaboraLottoMese(const RichiestaLotto& r, std::FILE* uscita) {
    EsitoLotto esito;
    if (r.modo == 3) {
        const std::string errore = erroreSelezioneDipendenti(env::KalGetEnv32("HOME") + "/" +
                                                             payslip::FILE_SELEZIONE_DIPENDENTI);
        if (!errore.empty()) {
            std::fprintf(uscita, "%s\n", errore.c_str());
            esito.risposta = 1;
            return esito;
        }
    }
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
    // The last employee is done: his payslip committed, or dropped when it was refused, before
    // the table tells what was registered.
    chiudiDipendente();
    for (const int d : esito.dipendentiAvviati) {
        const bool registrato =
            std::any_of(esito.registrate.begin(), esito.registrate.end(),
                        [d](const BustaRegistrata& b) { return b.dipendente == d; });
        if (!registrato) esito.senzaBusta.push_back(d);
    }
    stampaTabella(r, esito, uscita);
    // A payslip that did not reach the archives fails the run, whatever the engine answered.
    const int risultato = esito.risposta != 0 ? esito.risposta : esito.consegnaFallita ? 1 : 0;
    std::fprintf(uscita,
                 "Esito: %d; dipendenti elaborati %zu, buste registrate %zu, senza busta %zu\n",
                 risultato, esito.dipendentiAvviati.size(), esito.registrate.size(),
                 esito.senzaBusta.size());
    stampa = {};
    os::sbRilasciaFinestraTesto(handleFinestra);
    return esito;
}

}  // namespace kal::app
