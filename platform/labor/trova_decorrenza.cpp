#include "platform/labor/trova_decorrenza.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor::files {

namespace {

namespace is = pds::idsett;

constexpr char TIPO_ELEMENTO = 'D';

// Copies the element image into the caller's buffer, cut or zero-filled to its length.
void copiaElemento(const std::vector<char>& immagine, char* elemento) {
    if (elemento == nullptr) return;
    const std::size_t copiati = std::min<std::size_t>(immagine.size(), LUNGHEZZA_ELEMENTO_SETTORE);
    std::memcpy(elemento, immagine.data(), copiati);
    std::memset(elemento + copiati, 0, LUNGHEZZA_ELEMENTO_SETTORE - copiati);
}

}  // namespace

int fnLAVTrovaDecorrenzaW32(int settore, int fascia, const char* data, char* elemento) {
    if (data == nullptr) return -1;
    const int32_t giorno = core::caricaInt32(data);
    isam::ArchivioAperto tabella("/usr/pag/base/idsett", 'r', 'm');
    if (!tabella) return -1;
    std::vector<char> record(static_cast<std::size_t>(tabella.lunghezzaRecord()), 0);
    if (record.size() < static_cast<std::size_t>(is::IS_REQUISITO_MASSIMO.offset +
                                                 is::IS_REQUISITO_MASSIMO.lunghezza))
        return -1;
    record[is::IS_TIPO.offset] = TIPO_ELEMENTO;
    isam::stint(settore, record.data() + is::IS_SETTORE.offset);
    isam::stint(fascia, record.data() + is::IS_FASCIA.offset);
    isam::stint(-32768, record.data() + is::IS_ELEMENTO.offset);

    std::vector<int32_t> decorrenze;
    std::vector<char> inVigore, successivo;
    int32_t inizioInVigore = 0, inizioSuccessivo = 0;
    for (int rc = tabella.leggiDaChiave(record); rc == 0; rc = tabella.leggiSuccessivo(record)) {
        if (record[is::IS_TIPO.offset] != TIPO_ELEMENTO ||
            isam::ldint(record.data() + is::IS_SETTORE.offset) != settore ||
            isam::ldint(record.data() + is::IS_FASCIA.offset) != fascia)
            break;
        const int32_t inizio = core::caricaInt32(record.data() + is::IS_DECORRENZA.offset);
        decorrenze.push_back(inizio);
        if (inizio <= giorno) {
            if (inVigore.empty() || inizio > inizioInVigore) {
                inVigore = record;
                inizioInVigore = inizio;
            }
        } else if (successivo.empty() || inizio < inizioSuccessivo) {
            successivo = record;
            inizioSuccessivo = inizio;
        }
    }
    if (!inVigore.empty()) {
        copiaElemento(inVigore, elemento);
        // Its place in order of start: one after every element that starts earlier.
        return 1 + static_cast<int>(std::count_if(decorrenze.begin(), decorrenze.end(),
                                                  [&](int32_t d) { return d < inizioInVigore; }));
    }
    if (!successivo.empty()) {
        copiaElemento(successivo, elemento);
        return 0;
    }
    return -1;
}

}  // namespace kal::labor::files
