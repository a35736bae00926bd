#include "filing_engine/tfr_funds/sezioni_fondo_fa95.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_DEC = 7;
namespace ts = pds::tele_s;
namespace tp = pds::tele_p;
namespace ab = pds::abuste;

// The key bytes after the record kind, up to the last progressive.
constexpr int INIZIO_CHIAVE = ts::TS_MESE.offset;
constexpr int LUNGHEZZA_CHIAVE = ts::TS_PROGRESSIVO_3.offset - ts::TS_MESE.offset;

struct Destinazione {
    std::string_view classe;
    const pds::Campo& campo;
};
constexpr Destinazione importiTeleP[] = {{"FA95RP", tp::TP_IMPORTO_FA95RP},
                                         {"FA95RT", tp::TP_IMPORTO_FA95RT},
                                         {"FA95TR", tp::TP_IMPORTO_FA95TR},
                                         {"FA95RA", tp::TP_IMPORTO_FA95RA}};

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

void somma(char* campo, const char* importo) {
    if (importo != nullptr) (decimale(campo) + decimale(importo)).salva(campo, LUNGHEZZA_DEC);
}

bool stessaChiave(const char* a, const char* b) {
    return pds::testo(a, ts::TS_TIPO) == pds::testo(b, ts::TS_TIPO) &&
           std::memcmp(a + INIZIO_CHIAVE, b + INIZIO_CHIAVE, LUNGHEZZA_CHIAVE) == 0;
}

// Widens the existing section's values by the new ones.
void allarga(char* r, int primoValore, int secondoValore) {
    const int primo = pds::intero(r, ts::TS_PRIMO_VALORE_FA95);
    if (primoValore != 0 && (primo == 0 || primoValore < primo))
        pds::setIntero(r, ts::TS_PRIMO_VALORE_FA95, primoValore);
    if (secondoValore > pds::intero(r, ts::TS_SECONDO_VALORE_FA95))
        pds::setIntero(r, ts::TS_SECONDO_VALORE_FA95, secondoValore);
}

}  // namespace

int fnScriviRecordTeleS_FA95(const char* teleP, const char* parametri, char lettera, int codice,
                             int primoValore, int secondoValore, const char* primoImporto,
                             const char* secondoImporto) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_s");
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    std::vector<char> nuovo(LUNGHEZZA_RECORD, '\0');
    char* n = nuovo.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(n, LUNGHEZZA_TELE_S, LAYOUT_TELE_S) != 0)
        return 1;
    char* tipo = pds::posto(n, ts::TS_TIPO);
    tipo[0] = lettera;
    tipo[1] = pds::testo(teleP, tp::TP_TIPO)[1];
    std::memcpy(n + INIZIO_CHIAVE, teleP + INIZIO_CHIAVE, LUNGHEZZA_CHIAVE);
    pds::setIntero(n, ts::TS_PROGRESSIVO_3, 0);
    // The record of the same key and code, when there is one, takes the amounts.
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    std::memcpy(letto.data(), n, static_cast<std::size_t>(ts::TS_PROGRESSIVO_3.fine()));
    for (int rc = archivio.leggiDaChiave(letto); rc == 0 && stessaChiave(letto.data(), n);
         rc = archivio.leggiSuccessivo(letto)) {
        char* r = letto.data();
        if (pds::intero(r, ts::TS_CODICE_FA95) != codice) continue;
        somma(pds::posto(r, ts::TS_PRIMO_IMPORTO_FA95), primoImporto);
        somma(pds::posto(r, ts::TS_SECONDO_IMPORTO_FA95), secondoImporto);
        allarga(r, primoValore, secondoValore);
        return fnScriviRecord(archivio.handle(), r, percorso.c_str());
    }
    const int progressivo = fnProssimoProgressivoTele(n, percorso.c_str());
    if (progressivo < 0) return 1;
    pds::setIntero(n, ts::TS_PROGRESSIVO_3, progressivo);
    pds::setIntero(n, ts::TS_CODICE_FA95, codice);
    pds::setIntero(n, ts::TS_PRIMO_VALORE_FA95, primoValore);
    pds::setIntero(n, ts::TS_SECONDO_VALORE_FA95, secondoValore);
    pds::setDec(n, ts::TS_PRIMO_IMPORTO_FA95, Dec());
    pds::setDec(n, ts::TS_SECONDO_IMPORTO_FA95, Dec());
    somma(pds::posto(n, ts::TS_PRIMO_IMPORTO_FA95), primoImporto);
    somma(pds::posto(n, ts::TS_SECONDO_IMPORTO_FA95), secondoImporto);
    return fnScriviRecord(archivio.handle(), n, percorso.c_str());
}

void sbPostaCausaliFA95(char* teleP, const char* parametri, const char* /*dipendente*/,
                        const char* /*busta*/, const char* altriDati, const char* causali) {
    bool sezioneScritta = false;
    for (int i = 0; i < NUMERO_VOCI_BUSTA; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice <= 0) break;
        char testo[6];
        if (fnClasseVoce(codice, testo) != 1) continue;
        const std::string_view classe(testo, sizeof testo);
        const Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
        char positivo[LUNGHEZZA_DEC];
        (importo.segno() < 0 ? -importo : importo).salva(positivo, LUNGHEZZA_DEC);
        for (const Destinazione& d : importiTeleP)
            if (classe == d.classe) somma(pds::posto(teleP, d.campo), positivo);
        int esito = 0;
        if (classe == "FA95GR") {
            const long long giorni = pds::dec(causali, cb::CB_QUANTITA, i).parteIntera();
            pds::setIntero(teleP, tp::TP_GIORNI_FA95,
                           pds::intero(teleP, tp::TP_GIORNI_FA95) + static_cast<int>(giorni));
        } else if (classe == "AFA95R") {
            esito = fnScriviRecordTeleS_FA95(
                teleP, parametri, 'E', pds::intero(altriDati, ab::AB_FA95_CODICE_R),
                pds::intero(altriDati, ab::AB_FA95_VALORE_R, 0),
                pds::intero(altriDati, ab::AB_FA95_VALORE_R, 1), positivo, nullptr);
            sezioneScritta = sezioneScritta || esito == 0;
        } else if (classe == "AFA95T") {
            esito = fnScriviRecordTeleS_FA95(
                teleP, parametri, 'E', pds::intero(altriDati, ab::AB_FA95_CODICE_T),
                pds::intero(altriDati, ab::AB_FA95_VALORE_T, 0),
                pds::intero(altriDati, ab::AB_FA95_VALORE_T, 1), nullptr, positivo);
            sezioneScritta = sezioneScritta || esito == 0;
        } else if (classe == "FA95CS") {
            esito = fnScriviRecordTeleS_FA95(teleP, parametri, 'B',
                                             pds::intero(altriDati, ab::AB_FA95_CODICE_CS), 0, 0,
                                             positivo, nullptr);
            sezioneScritta = sezioneScritta || esito == 0;
        }
        if (esito != 0) break;
    }
    bool importi = pds::intero(teleP, tp::TP_GIORNI_FA95) != 0;
    for (const Destinazione& d : importiTeleP)
        importi = importi || !pds::dec(teleP, d.campo).zero();
    if (importi || sezioneScritta) MarcatoreCausaliFA95 = 'S';
}

}  // namespace kal::filing
