/*
 * Runs a print over the selected companies and links the company routines to the desk through
 * callbacks held as handles in the print record. For each company the loop changes folder, writes
 * the company number into the options, reads the company record and sets the currency flag, and
 * only then calls the routine. The options are part of the caller's print record, so routines and
 * callbacks see the current company there.
 */
#include "filing_engine/archives/cornice_stampa.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;
namespace os = pds::opzioni_stampa;
namespace par = pds::parametri;

constexpr int OPERAZIONE_DITTA_SELEZIONATA = 2;
constexpr int PARTE_CHIUSURA = 1;

}  // namespace

int fnChiamaCallbackStampa(char* stampa, int slot, int argomento) {
    const uint32_t handle = static_cast<uint32_t>(pds::intero(stampa, sp::SP_CALLBACK, slot));
    const CallbackStampa* callback = core::risolviHandle<CallbackStampa>(handle);
    // The handle leads to a variable that holds the function pointer, so either the variable or
    // its content may be missing.
    if (callback == nullptr || *callback == nullptr) return 0;
    // The callback gets the address of this local copy, so changing the pointer it holds does not
    // move the caller's record.
    char* indirizzo = stampa;
    return (*callback)(&indirizzo, argomento);
}

int fnImpostaRecordStampa(char* stampa, int tipo, bool svuota, int lunghezza) {
    const uint32_t handle =
        static_cast<uint32_t>(pds::intero(stampa, sp::SP_CALLBACK, SLOT_IMPOSTA_RECORD));
    const CallbackRecordStampa* callback = core::risolviHandle<CallbackRecordStampa>(handle);
    if (callback == nullptr || *callback == nullptr) return 0;
    char* indirizzo = stampa;
    // The null data pointer is what asks for clearing, so an empty text area must be handed over
    // as zeros or blanks, not as null.
    return (*callback)(&indirizzo, svuota ? nullptr : pds::posto(stampa, sp::SP_AREA_TESTO), tipo,
                       lunghezza);
}

int fnCicloStampaAziende(char* stampa, const RequisitiStampa& requisiti,
                         const RoutineStampaAzienda& routine, UsoRisultati uso) {
    const uint32_t finestra = static_cast<uint32_t>(pds::intero(stampa, sp::SP_FINESTRA));
    sbMostraProgresso(finestra, " ");
    const int numero = pds::intero(stampa, sp::SP_NUMERO_DITTE);
    if (numero < 1) return 0;
    // The company list is the record's zero-terminated field: a missing terminator ends it at the
    // field's end, before the worker list that follows it.
    const char* elenco = pds::posto(stampa, sp::SP_LISTA_DITTE);
    const std::string lista(elenco, strnlen(elenco, sp::SP_LISTA_DITTE.lunghezza));
    char* opzioni = pds::posto(stampa, sp::SP_OPZIONI);
    // The reader fills the archive's whole record: room for the longest catalogued record.
    std::vector<char> record(pds::MAX_LUNGHEZZA_RECORD);
    int risultato = 0;
    for (int i = 0; i < numero; ++i) {
        const int azienda =
            labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, lista.c_str());
        // A company without its folder is passed over before the options are touched, and it adds
        // nothing to the result.
        if (fnCambiaCartellaAzienda(azienda, requisiti.areaCartella) != 0) continue;
        pds::setIntero(opzioni, par::PAR_AZIENDA, azienda);
        // One buffer serves all companies, so it is cleared to keep the previous company's data
        // out of a shorter record.
        std::fill(record.begin(), record.end(), 0);
        if (fnLeggiAziendaArea(azienda, record.data(), requisiti.areaAzienda,
                               requisiti.archivioAzienda, 1) != 0)
            continue;
        // A currency year fixed by the print wins over the job's year, which is used only when
        // that is 0.
        const int anno =
            requisiti.annoValuta != 0 ? requisiti.annoValuta : pds::intero(opzioni, par::PAR_ANNO);
        int gestioneEuro = 1;
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, anno, &gestioneEuro);
        // Only the list's first company initialises the printer.
        if (i == 0) fnChiamaCallbackStampa(stampa, SLOT_INIZIALIZZA_STAMPANTE, 0);
        const int esito = routine(stampa, AziendaInStampa{azienda, record.data(), gestioneEuro});
        // Results 3, -1 and 2 give 4 when summed. In the other mode the loop stops at the second
        // company and returns -1, and without a negative result the last company's value is
        // returned.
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
    const char* opzioni = pds::posto(stampa, sp::SP_OPZIONI);
    // Any one of the three conditions is enough to leave out the closing part. The sum is tested
    // against zero only, so a negative one still prints it.
    if (somma == 0 || pds::posto(opzioni, os::OS_SENZA_CHIUSURA)[0] == 'S' ||
        pds::posto(opzioni, os::OS_TIPO_STAMPA)[0] != '3')
        return;
    fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA);
    fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
}

}  // namespace kal::filing
