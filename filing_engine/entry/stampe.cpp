/*
 * Runs a print routine over the companies selected in a print request and calls back into the
 * program that made the request. The request is one flat byte record: fnCicloStampaAziende reads
 * the company count, the list path and the options from it and writes the current company back
 * into the options before calling the routine. The callbacks sit in the same record as numbered
 * handles, which fnChiamaCallbackStampa resolves.
 */
#include "filing_engine/entry/stampe.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int OPERAZIONE_DITTA_SELEZIONATA = 2;
constexpr int LUNGHEZZA_LISTA_DITTE = 512;
constexpr int PARTE_CHIUSURA = 1;

}  // namespace

int fnChiamaCallbackStampa(char* stampa, int slot, int argomento) {
    // Handles take 4 bytes each, one after another, so slot 2 lies 8 bytes past STP_CALLBACK.
    const uint32_t handle =
        static_cast<uint32_t>(core::caricaInt32(stampa + STP_CALLBACK + 4 * slot));
    const CallbackStampa* callback = core::risolviHandle<CallbackStampa>(handle);
    // An unknown handle and an empty callback both give 0, which callers cannot tell from a
    // callback that returned 0.
    if (callback == nullptr || *callback == nullptr) return 0;
    // The callback receives the address of this local pointer, so changing it there does not move
    // the caller's `stampa`.
    char* indirizzo = stampa;
    return (*callback)(&indirizzo, argomento);
}

int fnCicloStampaAziende(char* stampa, const RequisitiStampa& requisiti,
                         const RoutineStampaAzienda& routine, UsoRisultati uso) {
    const uint32_t finestra = static_cast<uint32_t>(core::caricaInt32(stampa + STP_FINESTRA));
    sbMostraProgresso(finestra, " ");
    const int numero = core::caricaInt32(stampa + STP_NUMERO_DITTE);
    if (numero < 1) return 0;
    // The selection path is the record's zero-terminated field: a missing terminator ends it at
    // the field's end.
    const std::string lista(stampa + STP_LISTA_DITTE,
                            strnlen(stampa + STP_LISTA_DITTE, LUNGHEZZA_LISTA_DITTE));
    char* opzioni = stampa + STP_OPZIONI;
    // The reader fills the archive's whole record: room for the longest catalogued record.
    std::vector<char> record(pds::MAX_LUNGHEZZA_RECORD);
    int risultato = 0;
    for (int i = 0; i < numero; ++i) {
        const int azienda =
            labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, lista.c_str());
        // A company whose folder or record cannot be reached is passed over and leaves `risultato`
        // as it was.
        if (fnCambiaCartellaAzienda(azienda, requisiti.areaCartella) != 0) continue;
        core::salvaInt16(opzioni + OPZ_AZIENDA, static_cast<int16_t>(azienda));
        // Cleared for each company so that nothing of the preceding one remains in the buffer.
        std::fill(record.begin(), record.end(), 0);
        if (fnLeggiAziendaArea(azienda, record.data(), requisiti.areaAzienda,
                               requisiti.archivioAzienda, 1) != 0)
            continue;
        const int anno = requisiti.annoValuta != 0 ? requisiti.annoValuta
                                                   : core::caricaInt16(opzioni + OPZ_ANNO);
        // Preset to 1, the value the routine receives if the call below leaves it alone.
        int gestioneEuro = 1;
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, anno, &gestioneEuro);
        // Only the list's first company initialises the printer.
        if (i == 0) fnChiamaCallbackStampa(stampa, SLOT_INIZIALIZZA_STAMPANTE, 0);
        const int esito = routine(stampa, AziendaInStampa{azienda, record.data(), gestioneEuro});
        // Results 2, 0 and 3 give 5 with Somma and 3 otherwise. A negative result is simply added
        // with Somma, but ends the loop and becomes the result in the other case.
        if (uso == UsoRisultati::Somma) {
            risultato += esito;
        } else {
            risultato = esito;
            if (esito < 0) break;
        }
    }
    return risultato;
}

void sbChiusuraStampaQuadratura(char* stampa, int somma) {
    const char* opzioni = stampa + STP_OPZIONI;
    if (somma == 0 || opzioni[OPZ_SENZA_CHIUSURA] == 'S' || opzioni[OPZ_TIPO_STAMPA] != '3') return;
    // The closing part is requested before the advance, so that it belongs to the page being
    // finished.
    fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA);
    fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
}

}  // namespace kal::filing
