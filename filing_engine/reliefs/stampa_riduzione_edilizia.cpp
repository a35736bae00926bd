/*
 * Prints the L207 arrears of the selected companies one after another. For each company it makes a
 * work archive, lets the arrears computation fill it through a ContestoStampaL207, prints it and
 * deletes it. The options and the global calculation state are set for the company before the
 * computation starts, so the order of the steps in the loop matters.
 */
#include "filing_engine/reliefs/stampa_riduzione_edilizia.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/reliefs/arretrati_sgravio_edilizia.hpp"
#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/identificativo_univoco.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;

constexpr int OPERAZIONE_DITTA_SELEZIONATA = 2;

}  // namespace

// The result is the count passed in, whether or not companies were skipped, so it does not tell
// how many were printed.
int fnStampaArretratiRiduzioneEdiliziaL207(char* stampa, char* opzioni, int numero,
                                           const char* lista, uint32_t finestra) {
    // Done ahead of the count check, so the options receive the print code even for an empty list.
    std::memcpy(pds::posto(opzioni, pds::parametri::PAR_CODICE_STAMPA_L207),
                pds::posto(stampa, sp::SP_CODICE_LAVORO),
                pds::parametri::PAR_CODICE_STAMPA_L207.lunghezza);
    sbMostraProgresso(finestra, " ");
    if (numero < 1) return numero;
    // One generated name serves the whole run and keeps its work archive apart from those of other
    // runs in the same user folder. The extra byte holds the terminator.
    char nome[labor::svc5::LUNGHEZZA_GUID + 1];
    if (labor::svc5::Create_Guid_W32(nome) != 0) return numero;
    const std::string percorso = percorsoArchivioHome(nome);
    std::vector<char> record(pds::MAX_LUNGHEZZA_RECORD);
    for (int i = 0; i < numero; ++i) {
        const int azienda = labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, lista);
        pds::setIntero(opzioni, pds::parametri::PAR_AZIENDA, azienda);
        // A company whose payroll folder or company record is not available is passed over, and
        // the loop goes on with the next.
        if (fnCambiaCartellaAzienda(azienda, "pag") != 0) continue;
        std::fill(record.begin(), record.end(), 0);
        if (fnLeggiAziendaArea(azienda, record.data(), "pag", "ditte", 1) != 0) continue;
        char nomeAzienda[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
        sbNomeAziendaStampa(record.data(), nomeAzienda);
        char testo[80];
        // The name is cut or padded to 35 characters, so the label keeps its width and fits the
        // buffer.
        std::snprintf(testo, sizeof testo, "Azienda    [%4d] [%-35.35s]|", azienda, nomeAzienda);
        sbMostraProgresso(finestra, testo);
        // Starts from 1 in case the call leaves it unchanged. The value goes into the shared
        // calculation state, so it must be set before the computation runs.
        int euro = 1;
        labor::svc4::fnSettaGestioneEuro_LireW32(
            azienda, pds::intero(opzioni, pds::parametri::PAR_ANNO), &euro);
        statoCalcolo().gestioneEuro = euro;
        ContestoStampaL207 contesto;
        contesto.stampa = stampa;
        contesto.finestra = finestra;
        contesto.nome = nome;
        contesto.accentramento = fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1;
        if (i == 0) fnChiamaCallbackStampa(stampa, SLOT_INIZIALIZZA_STAMPANTE, 0);
        if (fnCreaArchivioL207(nome, LUNGHEZZA_RECORD_L207) >= 0) {
            int risposta = 0;
            // The context passed last is what leads the computation to the line writer. It holds
            // pointers to `stampa` and `nome`, which outlive the call.
            sbRiportaArretratiSgravioEdilizia(opzioni, nullptr, record.data(), nullptr, 0, nullptr,
                                              &risposta, &contesto);
            fnStampaArchivioL207(stampa, nome, opzioni, record.data(), finestra);
        }
        // Stands outside the check above, so remains of a failed creation are removed too and the
        // next company can use the same name.
        sbCancellaFileArchivio(percorso.c_str());
    }
    return numero;
}

}  // namespace kal::filing
