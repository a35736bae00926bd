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
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int LAYOUT_VOCE = 36;
constexpr int LUNGHEZZA_CHIAVE = 38;
constexpr int VO_MESE = 2;
constexpr int VO_ANNO = 4;
constexpr int VO_PROGRESSIVO = 36;
constexpr int VO_BASE = 38;
constexpr int VO_TICKET = 45;
constexpr int VO_ULTERIORE = 61;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_PERSONALIZZAZIONE = 272;
constexpr int VO_BASE_ACCUMULATA = 278;
constexpr int VO_CODICE = 454;
constexpr int VO_IDENTIFICATIVO = 458;
constexpr int LUNGHEZZA_IDENTIFICATIVO = 50;
constexpr int LAV_TICKET = 39;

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
    return std::memcmp(r + VO_CODICE, atteso, 4) == 0;
}
core::Dec importo(const char* r, int offset) {
    return core::Dec::carica(r + offset, LD);
}
int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}

bool stessoIdentificativo(const char* a, const char* b) {
    char x[16], y[16];
    std::memcpy(x, a + VO_IDENTIFICATIVO, 16);
    std::memcpy(y, b + VO_IDENTIFICATIVO, 16);
    base::strconv(x, 0, 16, 1);
    base::strconv(y, 0, 16, 1);
    return std::memcmp(x, y, 16) == 0;
}

bool stessaVoce(const char* r, const char* nuova, bool cig) {
    if (std::memcmp(r + VO_CODICE, nuova + VO_CODICE, 4) != 0) return false;
    if (intero(r, VO_MESE_RIF) != intero(nuova, VO_MESE_RIF) ||
        intero(r, VO_ANNO_RIF) != intero(nuova, VO_ANNO_RIF))
        return false;
    if (!codiceBase(nuova + VO_CODICE) && !stessoIdentificativo(r, nuova)) return false;
    if ((codice(nuova, "L074") || codice(nuova, "L075")) &&
        std::memcmp(r + VO_PERSONALIZZAZIONE, nuova + VO_PERSONALIZZAZIONE, 6) != 0)
        return false;
    if (cig && std::memcmp(r + VO_TICKET, nuova + VO_TICKET, 16) != 0) return false;
    return true;
}

// A base code's identifier is the text of the accumulated base, without decimals.
void scriviBaseNellIdentificativo(char* r) {
    char testo[16] = {};
    base::cfload(testo, r, VO_BASE_ACCUMULATA, LD, 5, 12, 0);
    std::memset(r + VO_IDENTIFICATIVO, ' ', LUNGHEZZA_IDENTIFICATIVO);
    std::memcpy(r + VO_IDENTIFICATIVO, testo, std::strlen(testo));
}

}  // namespace

int fnAggiornaVoceTeleRV(const char* parametri, const char* voce, const char* chiaveLavoratore) {
    if (parametri == nullptr || voce == nullptr || chiaveLavoratore == nullptr) return 0;
    std::vector<char> nuova(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(nuova.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    const bool cig = chiaveLavoratore[0] == 'U';
    const int azienda = core::caricaInt16(parametri + 111);
    const char* archivio = cig ? "unicigrv" : "tele_rv";
    const int fd = fnApriArchivioLavAzienda(azienda, archivio, 'u', 'a');
    if (fd < 0) return -1;
    char* n = nuova.data();
    if (cig) {
        n[0] = 'K';
        n[1] = chiaveLavoratore[1];
    } else {
        std::memcpy(n, "KC", 2);
    }
    std::memcpy(n + 2, chiaveLavoratore + 2, 34);
    core::salvaInt16(n + VO_PROGRESSIVO, 0);
    std::memcpy(n + VO_CODICE, voce + VO_CODICE, 4);
    std::memcpy(n + VO_PERSONALIZZAZIONE, voce + VO_PERSONALIZZAZIONE, 6);
    std::memcpy(n + VO_IDENTIFICATIVO, voce + VO_IDENTIFICATIVO, LUNGHEZZA_IDENTIFICATIVO);
    std::memcpy(n + VO_MESE_RIF, voce + VO_MESE_RIF, 2);
    std::memcpy(n + VO_ANNO_RIF, voce + VO_ANNO_RIF, 2);
    std::memcpy(n + VO_IMPORTO, voce + VO_IMPORTO, LD);
    std::memcpy(n + VO_BASE, voce + VO_BASE, LD);
    if (codiceBase(n + VO_CODICE))
        std::memcpy(n + VO_BASE_ACCUMULATA, voce + VO_BASE_ACCUMULATA, LD);
    if (cig) std::memcpy(n + VO_TICKET, chiaveLavoratore + LAV_TICKET, 16);
    std::memcpy(n + VO_ULTERIORE, voce + VO_ULTERIORE, LD);

    const std::string nome = fmt::format("/usr/lav/{:04d}/{}", azienda, archivio);
    std::vector<char> r(nuova);
    int esito = 0;
    bool trovata = false;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), n, VO_PROGRESSIVO) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        if (!stessaVoce(r.data(), n, cig)) continue;
        trovata = true;
        if (codiceBase(n + VO_CODICE)) {
            (importo(r.data(), VO_BASE_ACCUMULATA) + importo(n, VO_BASE_ACCUMULATA))
                .salva(r.data() + VO_BASE_ACCUMULATA, LD);
            if (!codice(n, "L098") && !codice(n, "L099") && !codice(n, "L100"))
                scriviBaseNellIdentificativo(r.data());
        }
        (importo(r.data(), VO_IMPORTO) + importo(n, VO_IMPORTO)).salva(r.data() + VO_IMPORTO, LD);
        (importo(r.data(), VO_BASE) + importo(n, VO_BASE)).salva(r.data() + VO_BASE, LD);
        std::memcpy(r.data() + VO_ULTERIORE, n + VO_ULTERIORE, LD);
        esito = fnScriviRecord(fd, r.data(), nome.c_str()) == 0 ? 1 : 0;
        break;
    }
    if (!trovata) {
        // A new item takes the next progressive of the worker; without one nothing is written.
        const int progressivo = fnProssimoProgressivoTele(n, nome.c_str());
        if (progressivo > 0) {
            core::salvaInt16(n + VO_PROGRESSIVO, static_cast<int16_t>(progressivo));
            esito = fnScriviRecord(fd, n, nome.c_str()) == 0 ? 1 : 0;
        }
    }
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
    if (codiceVoce != nullptr) std::memcpy(v + VO_CODICE, codiceVoce, 4);
    std::memset(v + VO_IDENTIFICATIVO, ' ', 30);
    if (testo != nullptr)
        std::memcpy(v + VO_IDENTIFICATIVO, testo, strnlen(testo, LUNGHEZZA_IDENTIFICATIVO));
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    if (importoVoce != nullptr) std::memcpy(v + VO_IMPORTO, importoVoce, LD);
    return fnAggiornaVoceTeleRV(parametri, v, chiaveLavoratore);
}

}  // namespace kal::filing
