#include "filing_engine/declarants/collaboratori_busta_mese.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/collaboratori_tracciati.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

namespace co = collaboratori;

// Payments up to this day of January belong to the December before.
constexpr const char* LIMITE_GENNAIO = "{:04d}0112";

bool importo(const char* busta, int offset) {
    return !core::Dec::carica(busta + offset, co::LUNGHEZZA_DECIMALE).zero();
}

}  // namespace

int fnBustaCollaboratoreDelMese(const char* parametri, const char* busta) {
    char testo[9] = {};
    isam::lddata(busta + co::BUSTA_DATA_PAGAMENTO, testo, 8);
    const std::string data(testo, 8);
    if (data == "00000000") return 0;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int annoPagamento = std::stoi(data.substr(0, 4));
    const int mesePagamento = std::stoi(data.substr(4, 2));
    if (annoPagamento == anno && mesePagamento == mese)
        return mese != 1 || data > fmt::format(LIMITE_GENNAIO, anno) ? 1 : 0;
    if (mese == 12 && annoPagamento == anno + 1)
        return data <= fmt::format(LIMITE_GENNAIO, anno + 1) ? 1 : 0;
    return 0;
}

int fnHaPosizioneINPSCollaboratore(const char* busta) {
    return isam::ldint(busta + co::BUSTA_NUMERO_POSIZIONE) != 0 ? 1 : 0;
}

int fnHaImportiCollaboratore(const char* busta, int secondo) {
    const int k = secondo != 0 ? 1 : 0;
    const int imponibile = k == 1 ? co::BUSTA_IMPONIBILE_SECONDO : co::BUSTA_IMPONIBILE;
    return importo(busta, imponibile) ||
                   importo(busta, co::BUSTA_IMPORTO_A + co::PASSO_CONTRIBUTO * k) ||
                   importo(busta, co::BUSTA_IMPORTO_B + co::PASSO_CONTRIBUTO * k)
               ? 1
               : 0;
}

int fnLeggiPosizioneINPSCollaboratore(const char* parametri, const char* busta, char* record) {
    isam::ArchivioAperto posizioni("/usr/sub/base/inps", 'r', 'm');
    if (!posizioni) return -1;
    std::vector<char> letto(static_cast<std::size_t>(posizioni.lunghezzaRecord()), '\0');
    if (letto.size() < static_cast<std::size_t>(co::POS_NUMERO + 2)) return 0;
    letto[co::POS_TIPO] = 'A';
    isam::stint(aziendaParametri(parametri), letto.data() + co::POS_AZIENDA);
    isam::stint(isam::ldint(busta + co::BUSTA_NUMERO_POSIZIONE), letto.data() + co::POS_NUMERO);
    if (posizioni.leggiEsatto(letto) != 0) return 0;
    const std::size_t n =
        std::min(letto.size(), static_cast<std::size_t>(co::LUNGHEZZA_POSIZIONE_COLLABORATORE));
    std::memcpy(record, letto.data(), n);
    std::memset(record + n, 0, co::LUNGHEZZA_POSIZIONE_COLLABORATORE - n);
    return 1;
}

}  // namespace kal::filing
