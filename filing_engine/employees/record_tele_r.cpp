/*
 * Assembles a worker record in a local buffer and hands it to the archive writer. The order
 * matters: the buffer is cleared first, because clearing it later would erase the flags and the
 * category set on it. The parameters supply only the company number, and the employee record only
 * the category.
 */
#include "filing_engine/employees/record_tele_r.hpp"

#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_TELE_R = 2048;
constexpr int LAYOUT_TELE_R = 5;

}  // namespace

int fnPreparaRecordTeleR(const char* parametri, const char* dipendente, const char* chiaveOrigine) {
    if (parametri == nullptr || dipendente == nullptr || chiaveOrigine == nullptr) return 1;
    std::vector<char> record(LUNGHEZZA_TELE_R);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_R,
                                                   LAYOUT_TELE_R) != 0)
        return 1;
    sbAzzeraIndicatoriDatiAggiuntivi(record.data());
    pds::setTesto(record, pds::tele_r::TR_CATEGORIA,
                  pds::testo(dipendente, pds::dip::DIP_CATEGORIA));
    // The second character of the source key picks the record kind, so the key must hold at least
    // two characters.
    const int esito = fnAccessoRecordTeleR(aziendaParametri(parametri), chiaveOrigine,
                                           record.data(), chiaveOrigine[1], ACCESSO_SCRIVI);
    IndicatoriSezioniLavoratore[INDICATORE_TELE_R_SCRITTO] = 'S';
    return esito;
}

}  // namespace kal::filing
