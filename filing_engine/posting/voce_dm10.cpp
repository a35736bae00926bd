#include "filing_engine/posting/voce_dm10.hpp"

#include <cstring>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"

namespace kal::filing {

void sbInizializzaVoceDM10(VoceDM10* voce, const char* parametri, const char* chiaveLavoratore) {
    std::memset(voce->Codice, ' ', sizeof voce->Codice);
    std::memset(voce->Testo, ' ', sizeof voce->Testo);
    std::memset(voce->Riferimento, ' ', sizeof voce->Riferimento);
    voce->Giorni = 0;
    voce->Settimane = 0;
    voce->NumeroLavoratori = 0;
    for (char* d : {voce->Ore, voce->Imponibile, voce->Importo, voce->ImportoAggiuntivo,
                    voce->ImportoRiferimento})
        std::memset(d, 0, LUNGHEZZA_DECIMALE_VOCE);
    std::memset(voce->ValoreRiferimento, 0, sizeof voce->ValoreRiferimento);
    voce->Qualificatore = ' ';
    voce->RecordQualifica = nullptr;
    voce->Sezione = 0;
    voce->Passo = 0;
    voce->PathArchivio[0] = '\0';
    voce->AggiornaQuadratura = 1;
    voce->Collaboratore = 0;
    voce->Valore1 = 0;
    voce->Valore2 = 0;
    voce->NumeroRecord = 0;
    voce->RecordCategoria = nullptr;
    voce->RecordCategoriaPredefinita = nullptr;
    voce->Conteggio = 0;

    if (parametri) {
        voce->Azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
        voce->Dipendente = pds::intero(parametri, pds::parametri::PAR_DIPENDENTE);
        voce->Anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
        voce->Mese = pds::intero(parametri, pds::parametri::PAR_MESE);
        voce->ParametroRil1 = pds::intero(parametri, pds::parametri::PAR_LAVORO_1);
        voce->ParametroRil2 = pds::intero(parametri, pds::parametri::PAR_LAVORO_2);
        voce->NumeroPosizioneInps = pds::intero(parametri, pds::parametri::PAR_LAVORO_3);
    } else {
        voce->Azienda = voce->Dipendente = voce->Anno = voce->Mese = 0;
        voce->ParametroRil1 = voce->ParametroRil2 = voce->NumeroPosizioneInps = 0;
    }
    if (chiaveLavoratore) {
        voce->TipoChiave = pds::posto(chiaveLavoratore, pds::mtele::MT_TIPO)[1];
        std::memcpy(voce->PosizioneInps, pds::posto(chiaveLavoratore, pds::mtele::MT_POSIZIONE),
                    sizeof voce->PosizioneInps);
        std::memcpy(voce->CodiceLavoratore, pds::posto(chiaveLavoratore, pds::mtele::MT_LAVORATORE),
                    sizeof voce->CodiceLavoratore);
        voce->Progressivo = pds::intero(chiaveLavoratore, pds::mtele::MT_PROGRESSIVO);
    } else {
        voce->TipoChiave = ' ';
        std::memset(voce->PosizioneInps, ' ', sizeof voce->PosizioneInps);
        std::memset(voce->CodiceLavoratore, ' ', sizeof voce->CodiceLavoratore);
        voce->Progressivo = 0;
    }
}

}  // namespace kal::filing
