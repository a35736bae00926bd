/*
 * Decides by payment date whether a collaborator's payslip falls in the run month, tells whether
 * it carries a position number or contribution values, and fetches the INPS position it names. The
 * functions share no state: each reads the payslip buffer passed in, and the last one also opens
 * the positions archive for the length of the call.
 */
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

namespace sb = pds::sub_buste;
// The collaborators' INPS positions share the layout of the employees' ones.
namespace in = pds::inps;

// Payments up to this day of January belong to the December before.
constexpr const char* LIMITE_GENNAIO = "{:04d}0112";

bool importo(const char* busta, const pds::Campo& campo, int ripetizione = 0) {
    return !pds::dec(busta, campo, ripetizione).zero();
}

}  // namespace

// The date is compared as eight digits, so text order is date order. An unset date gives 0. For a
// payment of 10 January 2024 the January 2024 run answers 0 and the December 2023 run answers 1;
// for 13 January it is the other way round.
int fnBustaCollaboratoreDelMese(const char* parametri, const char* busta) {
    char testo[9] = {};
    isam::lddata(pds::posto(busta, sb::SB_DATA_PAGAMENTO), testo, 8);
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
    return pds::intero(busta, sb::SB_NUMERO_POSIZIONE) != 0 ? 1 : 0;
}

int fnHaImportiCollaboratore(const char* busta, int secondo) {
    const int k = secondo != 0 ? 1 : 0;
    const pds::Campo& imponibile = k == 1 ? sb::SB_IMPONIBILE_SECONDO : sb::SB_IMPONIBILE;
    return importo(busta, imponibile) || importo(busta, sb::SB_IMPORTO_A, k) ||
                   importo(busta, sb::SB_IMPORTO_B, k)
               ? 1
               : 0;
}

int fnLeggiPosizioneINPSCollaboratore(const char* parametri, const char* busta, char* record) {
    isam::ArchivioAperto posizioni("/usr/sub/base/inps", 'r', 'm');
    if (!posizioni) return -1;
    std::vector<char> letto(static_cast<std::size_t>(posizioni.lunghezzaRecord()), '\0');
    // The key is written up to the end of IN_NUMERO, so a shorter archive record cannot hold it.
    if (letto.size() < static_cast<std::size_t>(in::IN_NUMERO.fine())) return 0;
    *pds::posto(letto.data(), in::IN_TIPO) = 'A';
    pds::setIntero(letto.data(), in::IN_DITTA, aziendaParametri(parametri));
    pds::setIntero(letto.data(), in::IN_NUMERO, pds::intero(busta, sb::SB_NUMERO_POSIZIONE));
    if (posizioni.leggiEsatto(letto) != 0) return 0;
    const std::size_t n = std::min(letto.size(), static_cast<std::size_t>(in::tracciato.lunghezza));
    std::memcpy(record, letto.data(), n);
    // The tail beyond a shorter archive record is zeroed, so `record` has to hold the full layout
    // length.
    std::memset(record + n, 0, in::tracciato.lunghezza - n);
    return 1;
}

}  // namespace kal::filing
