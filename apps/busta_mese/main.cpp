// Computes one new payslip of an installation through the payslip engine and prints what it
// holds:
//   kal_busta_mese --radice DIR --ditta N --dipendente N --anno AAAA --mese MM
//                  [--operazione IMM|DIP|DIP1|DIP2|DIP3|BIM] [--azione
//                  SALVA|RIAPRI|ANNULLA|CANCELLA]
//   kal_busta_mese --radice DIR --ditta N --dipendente N --anno AAAA --mese MM
//                  --azione INSERISCI|MODIFICA|ELIMINA --causale N [--quantita Q]
//   kal_busta_mese --radice DIR --ditta N --anno AAAA --mese MM --lotto 2|3
// DIR is the installation folder (program root DIR, data root DIR/dati, work folder DIR/home).
// The engine's messages are printed as time-stamped lines and its questions are answered yes;
// the payslip is computed as far as the engine's steps go. A payslip that needs a window, a
// statement program or an attendance sheet of the payroll program, which this front has not, is
// refused with the host action named, and nothing of it is registered. "IMM" (the default) makes
// a payslip the month does not hold yet; the "DIP" kinds compute the month's stored payslip
// again, and only "DIP2" registers the result. "BIM" processes the stored payslip again from the
// archive and saves it; without --dipendente it does so for every stored base payslip of the
// company's month.
// "INSERISCI", "MODIFICA" and "ELIMINA" correct one pay item of the month's stored payslip as the
// payroll program's grid does: the item added with its quantity, its quantity changed, or its row
// removed; the payslip is computed again and saved.
// "--lotto" makes the month's payslips of the company in one run of the engine: 2 every employee
// of the year, 3 the employees of the selection file "calccc_seldip" in the work folder.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/lotto_busta.hpp"
#include "apps/busta_mese/registrazione_intera.hpp"
#include "apps/calcolo_mensile/installazione.hpp"
#include "platform/base/testi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/env/ambiente.hpp"

namespace {

int uso(const char* programma) {
    std::fprintf(
        stderr,
        "uso: %s --radice CARTELLA --ditta N --dipendente N --anno AAAA --mese MM "
        "[--operazione IMM|DIP|DIP1|DIP2|DIP3|BIM] [--azione SALVA|RIAPRI|ANNULLA|CANCELLA]\n"
        "     %s --radice CARTELLA --ditta N --dipendente N --anno AAAA --mese MM "
        "--azione INSERISCI|MODIFICA|ELIMINA --causale N [--quantita Q]\n"
        "     %s --radice CARTELLA --ditta N --anno AAAA --mese MM --lotto 2|3\n",
        programma, programma, programma);
    return 2;
}

bool numero(const char* testo, int minimo, int massimo, int& valore) {
    char* fine = nullptr;
    const long v = std::strtol(testo, &fine, 10);
    if (fine == testo || *fine != '\0' || v < minimo || v > massimo) return false;
    valore = static_cast<int>(v);
    return true;
}

}  // namespace

// The help of --help, one line of meaning for each option.
constexpr const char* AIUTO =
    "kal_busta_mese: calcola con il motore delle buste le buste paga del mese di una ditta.\n"
    "uso: kal_busta_mese --radice CARTELLA --ditta N --dipendente N --anno AAAA --mese MM "
    "[--operazione TIPO] [--azione AZIONE]\n"
    "     kal_busta_mese --radice CARTELLA --ditta N --dipendente N --anno AAAA --mese MM --azione "
    "INSERISCI|MODIFICA|ELIMINA --causale N [--quantita Q]\n"
    "     kal_busta_mese --radice CARTELLA --ditta N --anno AAAA --mese MM --lotto 2|3\n"
    "  --radice CARTELLA  cartella dell'installazione (dati in CARTELLA/dati, lavoro in "
    "CARTELLA/home)\n"
    "  --ditta N          codice della ditta, da 1 a 9999\n"
    "  --dipendente N     codice del dipendente, da 1 a 32767\n"
    "  --anno AAAA        anno della busta\n"
    "  --mese MM          mese della busta, da 1 a 12\n"
    "  --operazione TIPO  IMM nuova busta del mese (predefinita); DIP, DIP1, DIP3 ricalcolo della "
    "busta memorizzata senza registrarlo; DIP2 ricalcolo registrato; BIM rielaborazione della "
    "busta memorizzata, salvata (senza --dipendente tutte le buste base del mese)\n"
    "  --azione AZIONE    SALVA registra la busta calcolata; RIAPRI mostra la busta memorizzata "
    "aperta in variazione; ANNULLA annulla la sua variazione; CANCELLA la cancella con quanto ne "
    "dipende; INSERISCI, MODIFICA, ELIMINA correggono una voce della busta memorizzata\n"
    "  --causale N        codice della voce da correggere\n"
    "  --quantita Q       quantit\xe0 della voce da inserire o modificare\n"
    "  --lotto 2|3        tutte le buste del mese della ditta in una elaborazione: 2 ogni "
    "dipendente, 3 i dipendenti del file di selezione \"calccc_seldip\" della cartella di lavoro\n"
    "  --help, -h         mostra questo aiuto\n";

int main(int argc, char** argv) {
    // What the front prints reaches the terminal, or its file, in UTF-8.
    kal::base::usciteStandardUtf8();
    if (kal::base::aiutoRichiesto(argc, argv, AIUTO)) return 0;
    std::string radice;
    kal::app::RichiestaBusta r;
    const char* azione = nullptr;
    kal::app::CorrezioneCausale correzione;
    bool conQuantita = false;
    int lotto = 0;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) return uso(argv[0]);
        const char* opzione = argv[i];
        const char* valore = argv[++i];
        bool valido = true;
        if (std::strcmp(opzione, "--radice") == 0) {
            radice = valore;
        } else if (std::strcmp(opzione, "--ditta") == 0) {
            valido = numero(valore, 1, 9999, r.ditta);
        } else if (std::strcmp(opzione, "--dipendente") == 0) {
            valido = numero(valore, 1, 32767, r.dipendente);
        } else if (std::strcmp(opzione, "--anno") == 0) {
            valido = numero(valore, 1900, 2999, r.anno);
        } else if (std::strcmp(opzione, "--mese") == 0) {
            valido = numero(valore, 1, 12, r.mese);
        } else if (std::strcmp(opzione, "--lotto") == 0) {
            valido = numero(valore, 2, 3, lotto);
        } else if (std::strcmp(opzione, "--operazione") == 0) {
            valido = false;
            for (const char* tipo : {"IMM", "DIP", "DIP1", "DIP2", "DIP3", "BIM"})
                if (std::strcmp(valore, tipo) == 0) {
                    r.operazione = tipo;
                    valido = true;
                }
        } else if (std::strcmp(opzione, "--azione") == 0) {
            valido = false;
            for (const char* a :
                 {"SALVA", "RIAPRI", "ANNULLA", "CANCELLA", "INSERISCI", "MODIFICA", "ELIMINA"})
                if (std::strcmp(valore, a) == 0) {
                    azione = a;
                    valido = true;
                }
        } else if (std::strcmp(opzione, "--causale") == 0) {
            valido = numero(valore, 1, 32767, correzione.causale);
        } else if (std::strcmp(opzione, "--quantita") == 0) {
            const auto q = kal::core::Dec::daTesto(valore);
            valido = q.has_value() && *q >= kal::core::Dec();
            // A quantity the pay item's field cannot hold is refused here, with the field named.
            if (const std::string e =
                    valido ? kal::pds::fuoriCapacita(kal::pds::cbuste::CB_QUANTITA, *q) : "";
                !e.empty()) {
                std::fprintf(stderr, "--quantita %s rifiutata: %s\n", valore, e.c_str());
                return 2;
            }
            if (valido) correzione.quantita = *q;
            conQuantita = true;
        } else {
            valido = false;
        }
        if (!valido) return uso(argv[0]);
    }
    const bool bim = std::strcmp(r.operazione, "BIM") == 0;
    // A correction names its item, and its quantity unless it removes the item.
    const bool corregge = azione != nullptr && (std::strcmp(azione, "INSERISCI") == 0 ||
                                                std::strcmp(azione, "MODIFICA") == 0 ||
                                                std::strcmp(azione, "ELIMINA") == 0);
    if (corregge != (correzione.causale != 0) ||
        (corregge && conQuantita != (std::strcmp(azione, "ELIMINA") != 0)) ||
        (!corregge && conQuantita) || (corregge && std::strcmp(r.operazione, "IMM") != 0))
        return uso(argv[0]);
    if (bim && azione != nullptr && std::strcmp(azione, "SALVA") != 0) return uso(argv[0]);
    if (lotto != 0 && (r.dipendente != 0 || azione != nullptr)) return uso(argv[0]);
    if (radice.empty() || r.ditta == 0 || (r.dipendente == 0 && !bim && lotto == 0) ||
        r.anno == 0 || r.mese == 0)
        return uso(argv[0]);
    if (std::string errore; !kal::app::apriInstallazione(radice, errore)) {
        std::fprintf(stderr, "impossibile preparare l'installazione in %s: %s\n", radice.c_str(),
                     errore.c_str());
        return 1;
    }
    if (const std::string errore = kal::env::erroreRadici(); !errore.empty()) {
        std::fprintf(stderr, "%s\n", errore.c_str());
        return 1;
    }
    // The installation's data, which a copied installation's settings may name elsewhere.
    std::printf("Radice dei dati: %s\n", kal::env::radiceDati().c_str());
    // Messages become lines on the standard output and questions answer yes.
    setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    // The company's payslips change whole or not at all, one change of the company at a time.
    kal::app::RegistrazioneIntera registrazione(r.ditta, stdout);
    if (!registrazione.avviata()) return 1;
    if (lotto != 0) {
        // The engine's batch keeps every payslip it reported registered, also when it stops
        // later.
        const kal::app::EsitoLotto esito =
            kal::app::elaboraLottoMese({r.ditta, r.anno, r.mese, lotto}, stdout);
        return registrazione.consegna() != 0 || esito.consegnaFallita || esito.risposta != 0 ? 1
                                                                                             : 0;
    }
    // The month's batch immission commits each payslip on its own.
    if (bim && r.dipendente == 0) return kal::app::immettiMeseAzienda(r, stdout) != 0 ? 1 : 0;
    int esito = 0;
    if (corregge) {
        correzione.azione = azione;
        esito = kal::app::correggiCausaleBustaMese(r, correzione, stdout);
    } else if (azione != nullptr && std::strcmp(azione, "SALVA") != 0) {
        esito = kal::app::operaSuBustaMese(r, azione, stdout);
    } else {
        r.salva = azione != nullptr || bim;
        esito = kal::app::calcolaBustaMese(r, stdout) != 0 ? 1 : 0;
    }
    // A change that failed half way leaves the archives as they were.
    if (esito != 0) {
        registrazione.annulla();
        return 1;
    }
    return registrazione.consegna() != 0 ? 1 : 0;
}
