#include "payslip_engine/contesto/detrfam_successivo.hpp"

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

}  // namespace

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
