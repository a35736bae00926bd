#include "filing_engine/tfr_funds/sezioni_fondo_fa95.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/employees/voci_busta.hpp"
#include "platform/core/decimale.hpp"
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
constexpr int CH_MESE = 2, CH_PROGRESSIVO_3 = 36;
// Sections 'E' and 'B'.
constexpr int SE_CODICE = 38, SE_PRIMO_IMPORTO = 55, SE_PRIMO_VALORE = 76, SE_SECONDO_VALORE = 78,
              SE_SECONDO_IMPORTO = 80;
// tele_p fields of the fund.
constexpr int TP_GIORNI_FONDO = 178;
// The payslip's other data.
constexpr int AD_CODICE_R = 473, AD_VALORE_R_1 = 475, AD_VALORE_R_2 = 477;
constexpr int AD_CODICE_T = 967, AD_VALORE_T_1 = 969, AD_VALORE_T_2 = 971;
constexpr int AD_CODICE_CS = 973;

struct Destinazione {
    std::string_view classe;
    int offset;
};
constexpr Destinazione importiTeleP[] = {
    {"FA95RP", 171}, {"FA95RT", 569}, {"FA95TR", 551}, {"FA95RA", 562}};

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

void somma(char* campo, const char* importo) {
    if (importo != nullptr) (decimale(campo) + decimale(importo)).salva(campo, LUNGHEZZA_DEC);
}

bool stessaChiave(const char* a, const char* b) {
    return a[0] == b[0] && a[1] == b[1] &&
           std::memcmp(a + CH_MESE, b + CH_MESE, CH_PROGRESSIVO_3 - CH_MESE) == 0;
}

// Widens the existing section's values by the new ones.
void allarga(char* r, int primoValore, int secondoValore) {
    const int primo = isam::ldint(r + SE_PRIMO_VALORE);
    if (primoValore != 0 && (primo == 0 || primoValore < primo))
        isam::stint(primoValore, r + SE_PRIMO_VALORE);
    if (secondoValore > isam::ldint(r + SE_SECONDO_VALORE))
        isam::stint(secondoValore, r + SE_SECONDO_VALORE);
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
    n[0] = lettera;
    n[1] = teleP[1];
    std::memcpy(n + CH_MESE, teleP + CH_MESE, CH_PROGRESSIVO_3 - CH_MESE);
    isam::stint(0, n + CH_PROGRESSIVO_3);
    // The record of the same key and code, when there is one, takes the amounts.
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    std::memcpy(letto.data(), n, CH_PROGRESSIVO_3 + 2);
    for (int rc = archivio.leggiDaChiave(letto); rc == 0 && stessaChiave(letto.data(), n);
         rc = archivio.leggiSuccessivo(letto)) {
        char* r = letto.data();
        if (isam::ldint(r + SE_CODICE) != codice) continue;
        somma(r + SE_PRIMO_IMPORTO, primoImporto);
        somma(r + SE_SECONDO_IMPORTO, secondoImporto);
        allarga(r, primoValore, secondoValore);
        return fnScriviRecord(archivio.handle(), r, percorso.c_str());
    }
    const int progressivo = fnProssimoProgressivoTele(n, percorso.c_str());
    if (progressivo < 0) return 1;
    isam::stint(progressivo, n + CH_PROGRESSIVO_3);
    isam::stint(codice, n + SE_CODICE);
    isam::stint(primoValore, n + SE_PRIMO_VALORE);
    isam::stint(secondoValore, n + SE_SECONDO_VALORE);
    Dec().salva(n + SE_PRIMO_IMPORTO, LUNGHEZZA_DEC);
    Dec().salva(n + SE_SECONDO_IMPORTO, LUNGHEZZA_DEC);
    somma(n + SE_PRIMO_IMPORTO, primoImporto);
    somma(n + SE_SECONDO_IMPORTO, secondoImporto);
    return fnScriviRecord(archivio.handle(), n, percorso.c_str());
}

void sbPostaCausaliFA95(char* teleP, const char* parametri, const char* /*dipendente*/,
                        const char* /*busta*/, const char* altriDati, const char* causali) {
    bool sezioneScritta = false;
    for (int i = 0; i < NUMERO_VOCI_BUSTA; ++i) {
        const int codice = isam::ldint(causali + cb::CB_CODICE.offsetDi(i));
        if (codice <= 0) break;
        char testo[6];
        if (fnClasseVoce(codice, testo) != 1) continue;
        const std::string_view classe(testo, sizeof testo);
        const Dec importo = decimale(causali + cb::CB_IMPORTO.offsetDi(i));
        char positivo[LUNGHEZZA_DEC];
        (importo.segno() < 0 ? -importo : importo).salva(positivo, LUNGHEZZA_DEC);
        for (const Destinazione& d : importiTeleP)
            if (classe == d.classe) somma(teleP + d.offset, positivo);
        int esito = 0;
        if (classe == "FA95GR") {
            const long long giorni = decimale(causali + cb::CB_QUANTITA.offsetDi(i)).parteIntera();
            isam::stint(isam::ldint(teleP + TP_GIORNI_FONDO) + static_cast<int>(giorni),
                        teleP + TP_GIORNI_FONDO);
        } else if (classe == "AFA95R") {
            esito = fnScriviRecordTeleS_FA95(
                teleP, parametri, 'E', isam::ldint(altriDati + AD_CODICE_R),
                isam::ldint(altriDati + AD_VALORE_R_1), isam::ldint(altriDati + AD_VALORE_R_2),
                positivo, nullptr);
            sezioneScritta = sezioneScritta || esito == 0;
        } else if (classe == "AFA95T") {
            esito = fnScriviRecordTeleS_FA95(
                teleP, parametri, 'E', isam::ldint(altriDati + AD_CODICE_T),
                isam::ldint(altriDati + AD_VALORE_T_1), isam::ldint(altriDati + AD_VALORE_T_2),
                nullptr, positivo);
            sezioneScritta = sezioneScritta || esito == 0;
        } else if (classe == "FA95CS") {
            esito = fnScriviRecordTeleS_FA95(teleP, parametri, 'B',
                                             isam::ldint(altriDati + AD_CODICE_CS), 0, 0, positivo,
                                             nullptr);
            sezioneScritta = sezioneScritta || esito == 0;
        }
        if (esito != 0) break;
    }
    bool importi = isam::ldint(teleP + TP_GIORNI_FONDO) != 0;
    for (const Destinazione& d : importiTeleP)
        importi = importi || !decimale(teleP + d.offset).zero();
    if (importi || sezioneScritta) MarcatoreCausaliFA95 = 'S';
}

}  // namespace kal::filing
