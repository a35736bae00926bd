#include "filing_engine/posting/voce_dm10_periodo.hpp"

#include <cstring>
#include <memory>
#include <span>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

int fnEsisteVoceDM10Periodo(const VoceDM10* voce, int mese, int anno, const char* codice) {
    // The search works on a copy: the caller's posting may still be posted afterwards.
    auto lavoro = std::make_unique<VoceDM10>(*voce);
    std::memcpy(lavoro->Codice, codice, 4);
    lavoro->Mese = mese;
    lavoro->Anno = anno;
    if (fnLeggiTabellaCodiceDM10(lavoro.get(), lavoro->RecordCodice) == 0) return 0;
    lavoro->Sezione = pds::intero(lavoro->RecordCodice, pds::codm10::CDM_SEZIONE);
    if (lavoro->Sezione == 0) return 0;
    lavoro->Passo = 1;
    fnPathArchivioSezione(lavoro.get());
    if (lavoro->PathArchivio[0] == '\0') return 0;
    isam::ArchivioAperto archivio(lavoro->PathArchivio, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             lavoro->PathArchivio);
        return 0;
    }
    if (fnImpostaRecordSezione(lavoro.get()) == 0) return 0;
    const int lunghezza = archivio.lunghezzaRecord();
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return 0;
    char letto[LUNGHEZZA_RECORD_ARCHIVIO_VOCE];
    std::memcpy(letto, lavoro->RecordArchivio, sizeof letto);
    const std::span<char> record(letto, static_cast<std::size_t>(lunghezza));
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        const int confronto = fnConfrontaRecordSezione(lavoro.get(), letto, 0);
        if (confronto == 1) return 1;
        if (confronto == 2) break;
    }
    return 0;
}

}  // namespace kal::filing
