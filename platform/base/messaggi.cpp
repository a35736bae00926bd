#include "platform/base/messaggi.hpp"
#include "platform/base/conteggio_messaggi.hpp"

#include <atomic>
#include <cstdio>
#include <string_view>

#include "platform/core/cp1252.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::base {

namespace {

class ServizioConsole : public ServizioMessaggi {
  public:
    int mostra(const Messaggio& m) override {
        const char* genere = "AVVISO";
        switch (m.genere) {
            case GenereMessaggio::Errore:
                genere = "ERRORE";
                break;
            case GenereMessaggio::Avviso:
                genere = "AVVISO";
                break;
            case GenereMessaggio::Domanda:
                genere = "DOMANDA (risposta: si')";
                break;
            case GenereMessaggio::Stato:
                genere = "STATO";
                break;
            case GenereMessaggio::Diagnostica:
                genere = "DIAGNOSTICA";
                break;
        }
        std::string riga = core::cp1252AUtf8(m.testo);
        std::fprintf(stderr, "%s: %s\n", genere, riga.c_str());
        std::fflush(stderr);
        return 0;
    }
};

ServizioConsole& console() {
    static ServizioConsole servizio;
    return servizio;
}

ServizioMessaggi* installato = nullptr;
std::atomic<long> mostrati{0};

std::string testoDi(const char* testo) {
    return testo != nullptr ? std::string(testo) : std::string();
}

int mostra(GenereMessaggio genere, int stile, int codice, std::string testo) {
    Messaggio m;
    m.genere = genere;
    m.stile = stile;
    m.codice = codice;
    m.testo = std::move(testo);
    mostrati.fetch_add(1, std::memory_order_relaxed);
    return servizioMessaggi().mostra(m);
}

bool stileDomanda(int stile) {
    // The payslip engine asks its yes/no questions with style 68.
    if (stile == 68) return true;
    return stile == 72 || stile == 76 || stile == 136 || stile == 140;
}

}  // namespace

void impostaServizioMessaggi(ServizioMessaggi* servizio) {
    installato = servizio;
}

long messaggiMostrati() {
    return mostrati.load(std::memory_order_relaxed);
}

ServizioMessaggi& servizioMessaggi() {
    return installato != nullptr ? *installato : console();
}

int segnalaDiagnostica(const std::string& testo) {
    return mostra(GenereMessaggio::Diagnostica, 0, 0, testo);
}

int errdisp(int codice, const char* testo) {
    return mostra(GenereMessaggio::Errore, 0, codice, testoDi(testo));
}

int KalMessaggio(int riga, int colonna, int riservato, int stile, const char* testo) {
    if (stileDomanda(stile)) {
        // While the user thinks, the other programs see what a running computation wrote so far.
        isam::consegnaAmbitoCalcolo();
        return mostra(GenereMessaggio::Domanda, stile, 0, testoDi(testo));
    }
    mostra(GenereMessaggio::Avviso, stile, 0, testoDi(testo));
    return 0;
}

int MessDisp(int riga, int colonna, int larghezza, int stile, int riservato, const char* testo) {
    mostra(GenereMessaggio::Avviso, stile, 0, testoDi(testo));
    return 0;
}

int DispErr(const char* testo) {
    if (env::KalGetEnv32("KAL") != "KAL") return 0;
    mostra(GenereMessaggio::Diagnostica, 0, 0, testoDi(testo));
    return 0;
}

int KalStato(const char* testo, int riservato) {
    mostra(GenereMessaggio::Stato, 0, 0, testoDi(testo));
    return 0;
}

int DisplayErrorMessage(int codice, const char* etichetta, int riservato) {
    std::string operazione;
    switch (codice) {
        case 5:
            operazione = "scrittura";
            break;
        case 12:
            operazione = "cancellazione";
            break;
        default:
            operazione = "operazione " + std::to_string(codice);
            break;
    }
    int errore = isam::get_iserrno();
    std::string testo = "Errore <" + std::to_string(errore) + "> in " + operazione + ": " +
                        testoDi(etichetta) + "\n" + isam::testoErrore(errore);
    mostra(GenereMessaggio::Errore, 0, codice, std::move(testo));
    return 0;
}

}  // namespace kal::base
