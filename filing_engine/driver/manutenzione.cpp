#include "filing_engine/driver/manutenzione.hpp"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "filing_engine/archives/adeguamento_tele_rv.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indici.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc1.hpp"

#include "platform/descriptors/campi.hpp"
using namespace kal::filing;

namespace {

constexpr int OPERAZIONE_DITTA_SELEZIONATA = 2;
constexpr int STILE_INFORMAZIONE = 12;
constexpr int CHIAVE_TELE_RV_NAVIGAZIONE = 2;
constexpr int LUNGHEZZA_NOME_AZIENDA = 66;

// The labour-area company record, read without message; false when the company has none.
bool leggiAziendaLavoro(int azienda, std::vector<char>& record) {
    record.assign(kal::pds::MAX_LUNGHEZZA_RECORD, 0);
    return fnLeggiAziendaArea(azienda, record.data(), "lav", "lavditte", 0) == 0;
}

// The notice of damaged indexes, with the two name parts joined into 66 characters.
void avvisaIndiciErrati(int azienda, const std::vector<char>& lavditte) {
    namespace ld = kal::pds::lavditte;
    std::string nome(LUNGHEZZA_NOME_AZIENDA, ' ');
    kal::base::FieldCat(kal::pds::posto(lavditte, ld::LD_RAGIONE_SOCIALE),
                        ld::LD_RAGIONE_SOCIALE.lunghezza,
                        kal::pds::posto(lavditte, ld::LD_RAGIONE_SOCIALE_2),
                        ld::LD_RAGIONE_SOCIALE_2.lunghezza, nome.data(), LUNGHEZZA_NOME_AZIENDA);
    nome.erase(nome.find_last_not_of(' ') + 1);
    const std::string testo = fmt::format(
        "Per l'azienda [{:04d}] [{}], sono stati riscontrati alcuni archivi con indici "
        "errati.\nEffettuare la ricostruzione archivi dai lavori di servizio.",
        azienda, nome);
    kal::base::KalMessaggio(0, 0, 0, STILE_INFORMAZIONE, testo.c_str());
}

}  // namespace

extern "C" {

int32_t fnAdeguaArchivioTele_RVW32(int32_t numeroDitte, const char* pathListaDitte, char* parametri,
                                   uint32_t) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    for (int i = 0; i < numeroDitte; ++i) {
        const int azienda =
            kal::labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, pathListaDitte);
        sbImpostaAziendaParametri(parametri, azienda);
        if (fnAdeguaArchivioTele_RV(azienda, anno, mese) != 0) break;
    }
    return 0;
}

int32_t fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32(int32_t numeroDitte,
                                                           const char* pathListaDitte) {
    int somma = 0;
    std::vector<char> lavditte;
    for (int i = 0; i < numeroDitte; ++i) {
        const int azienda =
            kal::labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, pathListaDitte);
        if (!leggiAziendaLavoro(azienda, lavditte)) continue;
        // mtele from 2 keys and tele_r from 1 gain their missing keys in order, up to mtele key 4
        // (the navigation key) and tele_r key 2; archives with more keys are left alone.
        int ultimo = 0;
        const int chiaviMtele = fnNumeroChiaviArchivio(azienda, "mtele");
        if (chiaviMtele >= 2 && chiaviMtele <= 4) {
            ultimo = fnAggiungiIndiceMteleTeleR(azienda, "mtele");
            somma += ultimo;
        }
        const int chiaviTeleR = fnNumeroChiaviArchivio(azienda, "tele_r");
        if (chiaviTeleR == 1 || chiaviTeleR == 2) {
            ultimo = fnAggiungiIndiceMteleTeleR(azienda, "tele_r");
            somma += ultimo;
        }
        if (ultimo < 0) avvisaIndiciErrati(azienda, lavditte);
    }
    return somma;
}

int32_t fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32(int32_t azienda, int32_t indice) {
    const std::string percorso = percorsoArchivioLav(azienda, "tele_rv");
    {
        kal::isam::ArchivioAperto lettura(percorso, 'r', 'm');
        if (!lettura) return 0;
        if (lettura.selezionaChiave(indice) == 0 || indice != CHIAVE_TELE_RV_NAVIGAZIONE) return 0;
    }
    // Only a missing navigation key needs the archive to itself.
    kal::isam::ArchivioAperto esclusivo(percorso, 'u', 'x');
    if (!esclusivo) return 0;
    const auto descrizioni = kal::pds::descrizioniChiavi(kal::pds::tele_rv::tracciato);
    if (kal::isam::ais_addindex(esclusivo.handle(), &descrizioni[CHIAVE_TELE_RV_NAVIGAZIONE]) >= 0)
        return 0;
    kal::base::errdisp(99, fmt::format("Errore in aggiunta nuova chiave: {}", percorso).c_str());
    std::vector<char> lavditte;
    if (leggiAziendaLavoro(azienda, lavditte)) avvisaIndiciErrati(azienda, lavditte);
    return 1;
}

}  // extern "C"
