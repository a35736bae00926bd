/*
 * Files a worker's coded information item in the company archive, adding it to a record of the
 * same identity or writing a new one. fnScriviVoceTeleRV builds a 512-byte item from loose values
 * and passes it to fnAggiornaVoceTeleRV, which sets the worker key, scans that worker's records
 * and merges or appends. stessaVoce decides the identity, and the codes in CODICI_BASE follow
 * rules of their own for identity and for the accumulated base. Since merging adds amounts, filing
 * the same item twice doubles it.
 */
#include "filing_engine/posting/voci_informative_tele_rv.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int LAYOUT_VOCE = 36;
namespace vo = pds::tele_rv_voce;

// For these codes the identifier is no part of the identity, and the accumulated base is carried
// and summed. A code added here changes both behaviours at once.
constexpr std::string_view CODICI_BASE[] = {"L024", "L025", "L026", "L094", "L095", "L096",
                                            "L097", "L098", "L099", "L100", "M026", "M032",
                                            "L027", "L028", "L029", "M027", "M042", "M043"};

bool codiceBase(const char* codice) {
    const std::string_view c(codice, 4);
    for (std::string_view b : CODICI_BASE)
        if (b == c) return true;
    return false;
}
bool codice(const char* r, const char* atteso) {
    return std::memcmp(pds::posto(r, vo::RVV_CODICE), atteso, 4) == 0;
}

bool stessoIdentificativo(const char* a, const char* b) {
    // Works on copies because strconv converts in place and the records must stay as read. The
    // first 16 bytes of the identifier decide; what follows them is not compared.
    char x[16], y[16];
    std::memcpy(x, pds::posto(a, vo::TRVKINFOID), 16);
    std::memcpy(y, pds::posto(b, vo::TRVKINFOID), 16);
    base::strconv(x, 0, 16, 1);
    base::strconv(y, 0, 16, 1);
    return std::memcmp(x, y, 16) == 0;
}

bool stessaVoce(const char* r, const char* nuova, bool cig) {
    if (std::memcmp(pds::posto(r, vo::RVV_CODICE), pds::posto(nuova, vo::RVV_CODICE), 4) != 0)
        return false;
    if (pds::intero(r, vo::RVV_MESE_RIFERIMENTO) != pds::intero(nuova, vo::RVV_MESE_RIFERIMENTO) ||
        pds::intero(r, vo::RVV_ANNO_RIFERIMENTO) != pds::intero(nuova, vo::RVV_ANNO_RIFERIMENTO))
        return false;
    // Two "L024" items of the same reference month merge whatever their identifiers, since merging
    // may rewrite that field. For a code outside the list a different identifier means a separate
    // record.
    if (!codiceBase(pds::posto(nuova, vo::RVV_CODICE)) && !stessoIdentificativo(r, nuova))
        return false;
    // These two codes are kept apart by personalisation as well, so amounts of different pay-item
    // classes do not run together.
    if ((codice(nuova, "L074") || codice(nuova, "L075")) &&
        std::memcmp(pds::posto(r, vo::RVV_PERSONALIZZAZIONE),
                    pds::posto(nuova, vo::RVV_PERSONALIZZAZIONE), 6) != 0)
        return false;
    // In unicigrv two events with different tickets stay separate even when code, period and
    // identifier agree.
    if (cig &&
        std::memcmp(pds::posto(r, vo::RVV_TICKET), pds::posto(nuova, vo::RVV_TICKET), 16) != 0)
        return false;
    return true;
}

// A base code's identifier is the text of the accumulated base, without decimals.
void scriviBaseNellIdentificativo(char* r) {
    char testo[16] = {};
    base::cfload(testo, r, vo::RVV_BASE_ACCUMULATA.offset, LD, 5, 12, 0);
    // The whole field is blanked first: "950" written over "1200" would otherwise read "9500".
    std::memset(pds::posto(r, vo::TRVKINFOID), ' ', vo::TRVKINFOID.lunghezza);
    std::memcpy(pds::posto(r, vo::TRVKINFOID), testo, std::strlen(testo));
}

}  // namespace

int fnAggiornaVoceTeleRV(const char* parametri, const char* voce, const char* chiaveLavoratore) {
    if (parametri == nullptr || voce == nullptr || chiaveLavoratore == nullptr) return 0;
    std::vector<char> nuova(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(nuova.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    // The first letter of the worker's type picks the archive, the record type and whether the
    // ticket counts.
    const bool cig = pds::posto(chiaveLavoratore, pds::mtele::MT_TIPO)[0] == 'U';
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const char* archivio = cig ? "unicigrv" : "tele_rv";
    const int fd = fnApriArchivioLavAzienda(azienda, archivio, 'u', 'a');
    if (fd < 0) return -1;
    char* n = nuova.data();
    if (cig) {
        pds::posto(n, vo::RVV_TIPO)[0] = 'K';
        pds::posto(n, vo::RVV_TIPO)[1] = pds::posto(chiaveLavoratore, pds::mtele::MT_TIPO)[1];
    } else {
        pds::setTesto(n, vo::RVV_TIPO, "KC");
    }
    // The worker key after the type: month, year, position, worker and the first two progressives.
    std::memcpy(pds::posto(n, vo::RVV_MESE), pds::posto(chiaveLavoratore, pds::mtele::MT_MESE),
                vo::RVV_PROGRESSIVO_2.fine() - vo::RVV_MESE.offset);
    // The search starts from progressive 0, below the positive numbers given to new items, so that
    // the scan meets the worker's records from the first.
    pds::setIntero(n, vo::RVV_PROGRESSIVO_3, 0);
    // Just the fields named here are taken from the caller's item; the key comes from the worker
    // and the rest stays as cleared.
    pds::copia(n, voce, vo::RVV_CODICE);
    pds::copia(n, voce, vo::RVV_PERSONALIZZAZIONE);
    pds::copia(n, voce, vo::TRVKINFOID);
    pds::copia(n, voce, vo::RVV_MESE_RIFERIMENTO);
    pds::copia(n, voce, vo::RVV_ANNO_RIFERIMENTO);
    pds::copia(n, voce, vo::RVV_IMPORTO);
    pds::copia(n, voce, vo::RVV_IMPORTO_1);
    // For other codes a base given by the caller is dropped and the field stays as cleared.
    if (codiceBase(pds::posto(n, vo::RVV_CODICE))) pds::copia(n, voce, vo::RVV_BASE_ACCUMULATA);
    // A UniEmens-CIG item carries the ticket of its event, which the caller puts in the item:
    // the worker key may be a pay record under the family 'U', with no ticket of its own.
    if (cig) pds::copia(n, voce, vo::RVV_TICKET);
    pds::copia(n, voce, vo::RVV_61);

    const std::string nome = fmt::format("/usr/lav/{:04d}/{}", azienda, archivio);
    // The read buffer starts as the new item because it must carry the search key. `nuova` itself
    // stays unchanged for the comparisons and for a possible new record.
    std::vector<char> r(nuova);
    int esito = 0;
    bool trovata = false;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), n, vo::RVV_PROGRESSIVO_3.offset) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        if (!stessaVoce(r.data(), n, cig)) continue;
        // Set before the write, so a failed rewrite returns 0 and does not fall through to adding
        // a second record.
        trovata = true;
        if (codiceBase(pds::posto(n, vo::RVV_CODICE))) {
            // A stored base of 1000.00 and a new one of 250.00 give 1250.00, and the identifier is
            // then rewritten from the sum.
            pds::setDec(
                r.data(), vo::RVV_BASE_ACCUMULATA,
                pds::dec(r.data(), vo::RVV_BASE_ACCUMULATA) + pds::dec(n, vo::RVV_BASE_ACCUMULATA));
            // These three codes sum the base too, but the record keeps the identifier it was first
            // filed with.
            if (!codice(n, "L098") && !codice(n, "L099") && !codice(n, "L100"))
                scriviBaseNellIdentificativo(r.data());
        }
        pds::setDec(r.data(), vo::RVV_IMPORTO,
                    pds::dec(r.data(), vo::RVV_IMPORTO) + pds::dec(n, vo::RVV_IMPORTO));
        pds::setDec(r.data(), vo::RVV_IMPORTO_1,
                    pds::dec(r.data(), vo::RVV_IMPORTO_1) + pds::dec(n, vo::RVV_IMPORTO_1));
        // This field is replaced by the latest value, while the amounts above are summed.
        pds::copia(r.data(), n, vo::RVV_61);
        esito = fnScriviRecord(fd, r.data(), nome.c_str()) == 0 ? 1 : 0;
        // The first matching record takes the item; going on would add the amount to another match
        // too.
        break;
    }
    if (!trovata) {
        // A new item takes the next progressive of the worker; without one nothing is written.
        const int progressivo = fnProssimoProgressivoTele(n, nome.c_str());
        if (progressivo > 0) {
            pds::setIntero(n, vo::RVV_PROGRESSIVO_3, progressivo);
            esito = fnScriviRecord(fd, n, nome.c_str()) == 0 ? 1 : 0;
        }
    }
    // Reached by every path after a successful opening, so the archive is closed whether the item
    // was merged, added or refused.
    isam::isamcl(fd);
    return esito;
}

int fnScriviVoceTeleRV(const char* parametri, const char* chiaveLavoratore, const char* codiceVoce,
                       const char* testo, int mese, int anno, const char* importoVoce) {
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    // Copies four bytes without looking for a terminator, so the code must have at least four
    // characters.
    if (codiceVoce != nullptr) std::memcpy(pds::posto(v, vo::RVV_CODICE), codiceVoce, 4);
    pds::setTesto(v, vo::RVV_TESTO, "");
    // A longer text is cut to the field's length, and a shorter one leaves the rest of the field
    // as cleared.
    if (testo != nullptr)
        std::memcpy(pds::posto(v, vo::TRVKINFOID), testo, strnlen(testo, vo::TRVKINFOID.lunghezza));
    pds::setIntero(v, vo::RVV_MESE_RIFERIMENTO, mese);
    pds::setIntero(v, vo::RVV_ANNO_RIFERIMENTO, anno);
    // Seven raw bytes of a stored decimal; with a null amount the field keeps its cleared state.
    if (importoVoce != nullptr) std::memcpy(pds::posto(v, vo::RVV_IMPORTO), importoVoce, LD);
    return fnAggiornaVoceTeleRV(parametri, v, chiaveLavoratore);
}

}  // namespace kal::filing
