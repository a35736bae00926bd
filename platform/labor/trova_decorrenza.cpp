#include "platform/labor/trova_decorrenza.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

#include "platform/descriptors/campi.hpp"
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
    if (record.size() < static_cast<std::size_t>(is::IS_REQUISITO_MASSIMO.fine())) return -1;
    pds::setLettera(record, is::IS_TIPO, TIPO_ELEMENTO);
    pds::setIntero(record.data(), is::IS_SETTORE, settore);
    pds::setIntero(record.data(), is::IS_FASCIA, fascia);
    pds::setIntero(record.data(), is::IS_ELEMENTO, -32768);

    std::vector<int32_t> decorrenze;
    std::vector<char> inVigore, successivo;
    int32_t inizioInVigore = 0, inizioSuccessivo = 0;
    for (int rc = tabella.leggiDaChiave(record); rc == 0; rc = tabella.leggiSuccessivo(record)) {
        if (pds::lettera(record, is::IS_TIPO) != TIPO_ELEMENTO ||
            pds::intero(record.data(), is::IS_SETTORE) != settore ||
            pds::intero(record.data(), is::IS_FASCIA) != fascia)
            break;
        const int32_t inizio = pds::data(record.data(), is::IS_DECORRENZA);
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
