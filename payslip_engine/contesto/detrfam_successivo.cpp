#include "payslip_engine/contesto/detrfam_successivo.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace df = pds::detrfam;

constexpr int LETTURA_SEMPLICE = 0;

}  // namespace

void sbChiaveDetrfam(char* chiave, int anno, int dipendente, int progressivo) {
    pds::setLettera(chiave, df::DF_TIPO, 'A');
    pds::setIntero(chiave, df::DF_ANNO, anno);
    pds::setIntero(chiave, df::DF_DIPENDENTE, dipendente);
    pds::setIntero(chiave, df::DF_PROGRESSIVO, progressivo);
}

int fnLeggiDetrfamSuccessivo(const char* percorso, int* handle, int anno, int dipendente,
                             char* record) {
    if (percorso == nullptr || handle == nullptr || record == nullptr) return -1;
    const bool primo = *handle < 0;
    if (primo) {
        *handle = isam::isamoo(percorso, 'r', 'm');
        if (*handle < 0) return -1;
    }
    const int lunghezza = isam::GetRecSize(*handle);
    if (lunghezza <= 0) return 0;
    std::vector<char> r(static_cast<std::size_t>(lunghezza), '\0');
    int rc;
    if (primo) {
        sbChiaveDetrfam(r.data(), anno, dipendente, 0);
        rc = isam::isamrg(*handle, r.data(), LETTURA_SEMPLICE);
    } else {
        // The read goes on from the member the caller was given last.
        std::memcpy(r.data(), record, std::min<std::size_t>(r.size(), DIMENSIONE_RECORD));
        rc = isam::isamrg(*handle, r.data(), LETTURA_SEMPLICE);
        if (rc == 0) rc = isam::isamrn(*handle, r.data(), LETTURA_SEMPLICE);
    }
    // Members stand in key order: the first record that is not of the employee's year ends them.
    if (rc != 0 || pds::lettera(r.data(), df::DF_TIPO) != 'A' ||
        pds::intero(r.data(), df::DF_ANNO) != anno ||
        pds::intero(r.data(), df::DF_DIPENDENTE) != dipendente)
        return 0;
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), DIMENSIONE_RECORD));
    return 1;
}

int fnCercaFamiliareDetrfam(int azienda, int anno, int dipendente, const char* codiceFiscale,
                            int area, char* record) {
    if (codiceFiscale == nullptr) return 0;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioDetrfam(azienda, percorso, area) <= 0) return 0;
    const std::string_view cercato(codiceFiscale,
                                   static_cast<std::size_t>(df::DF_CODICE_FISCALE.lunghezza));
    std::vector<char> membro(DIMENSIONE_RECORD, '\0');
    int handle = -1;
    int trovato = 0;
    while (fnLeggiDetrfamSuccessivo(percorso, &handle, anno, dipendente, membro.data()) == 1) {
        if (std::string_view(pds::posto(membro.data(), df::DF_CODICE_FISCALE), cercato.size()) !=
            cercato)
            continue;
        if (record != nullptr) std::memcpy(record, membro.data(), DIMENSIONE_RECORD);
        trovato = 1;
        break;
    }
    if (handle >= 0) isam::isamcl(handle);
    return trovato;
}

int fnFamiliareAssenteDetrfam(int azienda, int anno, int dipendente, const char* codiceFiscale,
                              int area) {
    std::vector<char> membro(DIMENSIONE_RECORD, '\0');
    if (fnCercaFamiliareDetrfam(azienda, anno, dipendente, codiceFiscale, area, membro.data()) != 1)
        return 1;
    return pds::lettera(membro.data(), df::DF_FAMILIARE_ESCLUSO) == 'S' ? 1 : 0;
}

int fnCercaFiglioDetrfam(int azienda, int anno, int dipendente, const char* codiceFiscale,
                         int area) {
    std::vector<char> membro(DIMENSIONE_RECORD, '\0');
    if (fnCercaFamiliareDetrfam(azienda, anno, dipendente, codiceFiscale, area, membro.data()) != 1)
        return 0;
    return pds::lettera(membro.data(), df::DF_FIGLIO_80) == 'S' ? 1 : 0;
}

}  // namespace kal::payslip
