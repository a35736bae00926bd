#include "filing_engine/driver/stampe.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/company_items/stampa_dm10_virtuale.hpp"
#include "filing_engine/declarants/stampa_dmag_virtuale.hpp"
#include "filing_engine/driver/avanzamento_stampa.hpp"
#include "filing_engine/driver/righe_stampa_arretrati.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/exemptions/stampa_esonero_190.hpp"
#include "filing_engine/reconciliation/file_quadratura_lavoratori.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_azienda.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_dipendenti.hpp"
#include "filing_engine/reliefs/stampa_arretrati_r668.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/stampa_cf03.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"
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
    if (callback == nullptr || *callback == nullptr) return 0;
    char* indirizzo = stampa;
    return (*callback)(&indirizzo, argomento);
}

int fnImpostaRecordStampa(char* stampa, int tipo, bool svuota, int lunghezza) {
    const uint32_t handle =
        static_cast<uint32_t>(pds::intero(stampa, sp::SP_CALLBACK, SLOT_IMPOSTA_RECORD));
    const CallbackRecordStampa* callback = core::risolviHandle<CallbackRecordStampa>(handle);
    if (callback == nullptr || *callback == nullptr) return 0;
    char* indirizzo = stampa;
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
        if (fnCambiaCartellaAzienda(azienda, requisiti.areaCartella) != 0) continue;
        pds::setIntero(opzioni, par::PAR_AZIENDA, azienda);
        std::fill(record.begin(), record.end(), 0);
        if (fnLeggiAziendaArea(azienda, record.data(), requisiti.areaAzienda,
                               requisiti.archivioAzienda, 1) != 0)
            continue;
        const int anno =
            requisiti.annoValuta != 0 ? requisiti.annoValuta : pds::intero(opzioni, par::PAR_ANNO);
        int gestioneEuro = 1;
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, anno, &gestioneEuro);
        // Only the list's first company initialises the printer.
        if (i == 0) fnChiamaCallbackStampa(stampa, SLOT_INIZIALIZZA_STAMPANTE, 0);
        const int esito = routine(stampa, AziendaInStampa{azienda, record.data(), gestioneEuro});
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
    if (somma == 0 || pds::posto(opzioni, os::OS_SENZA_CHIUSURA)[0] == 'S' ||
        pds::posto(opzioni, os::OS_TIPO_STAMPA)[0] != '3')
        return;
    fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA);
    fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
}

}  // namespace kal::filing

extern "C" int32_t sbStampaDmagVirtualeW32(char* stampa) {
    using namespace kal::filing;
    const RequisitiStampa requisiti{"lav", "lav", "lavditte"};
    const uint32_t finestra =
        static_cast<uint32_t>(kal::pds::intero(stampa, kal::pds::stampa_parametri::SP_FINESTRA));
    return fnCicloStampaAziende(
        stampa, requisiti,
        [finestra](char* s, const AziendaInStampa& azienda) {
            char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
            sbNomeAziendaStampa(azienda.record, nome);
            char testo[80];
            std::snprintf(testo, sizeof testo, "Azienda    [%4d] [%-35.35s]|", azienda.azienda,
                          nome);
            sbMostraProgresso(finestra, testo);
            const int stampati = fnStampaDmagVirtualeAzienda(s, azienda.record);
            if (stampati > 0) fnChiamaCallbackStampa(s, SLOT_AVANZA_STAMPA, 0);
            return stampati;
        },
        UsoRisultati::FermaSeNegativo);
}

extern "C" void sbStampaQuadraturaAziW32(char* stampa) {
    using namespace kal::filing;
    const int somma = fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaQuadraturaAziAzienda(s, azienda.record, 1);
        },
        UsoRisultati::Somma);
    sbChiusuraStampaQuadratura(stampa, somma);
}

extern "C" void sbStampaQuadraturaAziCauW32(char* stampa) {
    using namespace kal::filing;
    const int somma = fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaQuadraturaAziAzienda(s, azienda.record, 2);
        },
        UsoRisultati::Somma);
    sbChiusuraStampaQuadratura(stampa, somma);
}

extern "C" void sbStampaDettaglioVersamentoCF03W32(char* stampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"pag", "pag", "ditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaDettaglioVersamentoCF03Azienda(s, azienda.record);
        },
        UsoRisultati::FermaSeNegativo);
}

extern "C" void sbStampaQuadraturaDipW32(char* stampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaQuadraturaDipAzienda(s, azienda.record);
        },
        UsoRisultati::Somma);
}

extern "C" void sbStampaDm10Virtuale(char* stampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "pag", "ditte"},
        [](char* s, const AziendaInStampa& azienda) {
            return fnStampaDm10VirtualeAzienda(s, azienda.record);
        },
        UsoRisultati::Somma);
}

extern "C" void sbStampaArretratiR668W32(char* stampa) {
    using namespace kal::filing;
    // With no company selected the loop makes nothing and nothing is deleted.
    const bool conAziende =
        kal::pds::intero(stampa, kal::pds::stampa_parametri::SP_NUMERO_DITTE) >= 1;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"pag", "pag", "ditte", 2017},
        [](char* s, const AziendaInStampa& azienda) {
            // The amounts are rounded in the company's currency of 2017.
            statoCalcolo().gestioneEuro = azienda.gestioneEuro;
            const int fd = fnCreaArchivioArretratiR668();
            if (fd < 0) return fd;
            kal::isam::isamcl(fd);
            return fnStampaArretratiR668Azienda(s, azienda.record);
        },
        UsoRisultati::FermaSeNegativo);
    if (conAziende) sbCancellaFileArchivio(percorsoArchivioHome("arr668st").c_str());
}

extern "C" void sbStampaEsoneroLegge190_2014W32(char* stampa, int32_t prospetto) {
    using namespace kal::filing;
    const bool conAziende =
        kal::pds::intero(stampa, kal::pds::stampa_parametri::SP_NUMERO_DITTE) >= 1;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"pag", "pag", "ditte"},
        [prospetto](char* s, const AziendaInStampa& azienda) {
            statoCalcolo().gestioneEuro = azienda.gestioneEuro;
            const int fd = fnCreaArchivioEsonero190();
            if (fd < 0) return fd;
            kal::isam::isamcl(fd);
            return fnStampaEsonero190Azienda(s, azienda.record, prospetto);
        },
        UsoRisultati::FermaSeNegativo);
    if (conAziende) sbCancellaFileArchivio(percorsoArchivioHome("eso190st").c_str());
}
