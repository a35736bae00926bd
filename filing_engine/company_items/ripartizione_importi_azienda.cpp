#include "filing_engine/company_items/ripartizione_importi_azienda.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/exemptions/incentivo_dichiarato.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

constexpr const char* NOME_ARCHIVIO = "concvtmp";
constexpr int LUNGHEZZA_CONCVTMP = 128;
constexpr int CV_VOCE = 0;
constexpr int CV_DIPENDENTE = 2;
constexpr int CV_INTERO_233 = 4;
constexpr int CV_INTERO_235 = 6;
constexpr int CV_POSIZIONE = 8;

constexpr int VOCI = 5;
constexpr int DT_MATRICOLA = 1332;
constexpr int LUNGHEZZA_MATRICOLA_DITTA = 13;
constexpr int DT_CODICE = 1397;
constexpr int DT_IMPORTO = 1417;
constexpr int DT_MESE = 1452;
constexpr int DT_ANNO = 1462;
constexpr int LUNGHEZZA_MATRICOLA = 10;
constexpr int LD = 7;

constexpr int RP_POSIZIONE = 6;
constexpr int IN_MATRICOLA = 35;
constexpr int DIP_TIPO = 1;
constexpr int DIP_NUMERO = 2;
constexpr int DIP_LAVORATORE = 60;
constexpr int DIP_POS = 194;
constexpr int DIP_INTERO_233 = 233;
constexpr int DIP_INTERO_235 = 235;
constexpr int DIP_POSIZIONE_INPS = 1399;
constexpr int DIP_ANNO = 1821;
// The employee master's key on kind, year, tax code and number.
constexpr int CHIAVE_PERSONA = 1;

constexpr int PAR_DIPENDENTE = 109;
constexpr int PAR_INTERO_11 = 11;
constexpr int PAR_INTERO_13 = 13;
constexpr int PAR_INTERO_15 = 15;

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + NOME_ARCHIVIO;
}

bool impostato(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}

// One entry of the company master.
struct VoceAzienda {
    const char* matricola;
    const char* codice;
    Dec importo;
    int mese;
    int anno;
};

bool voceUsata(const char* ditta, int k, VoceAzienda& v) {
    v.matricola = ditta + DT_MATRICOLA + LUNGHEZZA_MATRICOLA_DITTA * k;
    v.codice = ditta + DT_CODICE + 4 * k;
    v.importo = Dec::carica(ditta + DT_IMPORTO + LD * k, LD);
    v.mese = intero(ditta, DT_MESE + 2 * k);
    v.anno = intero(ditta, DT_ANNO + 2 * k);
    return impostato(v.matricola, LUNGHEZZA_MATRICOLA_DITTA) && impostato(v.codice, 4) &&
           !v.importo.zero() && v.mese != 0 && v.anno != 0;
}

// Whether the employee master `d` takes part in the entries of the position `matricola`.
bool lavoratoreQualificato(const char* parametri, int azienda, const char* d, const char* matricola,
                           const char* codice) {
    if (d[DIP_POS] != '1' || intero(d, DIP_POSIZIONE_INPS) == 0) return false;
    std::vector<char> posizione(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
    if (fnLeggiPosizioneINPS_Dipendente(azienda, d, posizione.data()) != 1 ||
        std::memcmp(posizione.data() + IN_MATRICOLA, matricola, LUNGHEZZA_MATRICOLA) != 0)
        return false;
    std::vector<char> mtele(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
    if (fnCercaRecordMteleDC(azienda, annoParametri(parametri), meseParametri(parametri), matricola,
                             d + DIP_LAVORATORE, 1, mtele.data()) != 1)
        return false;
    const int anno = intero(d, DIP_ANNO), numero = intero(d, DIP_NUMERO);
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    std::vector<char> anagraficaSupplementare(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, numero,
                                                       lf::MODO_LEGGI, 1) != 0 ||
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(anagraficaSupplementare.data(), anno,
                                                             numero, lf::MODO_LEGGI, 0) != 0)
        return false;
    return fnTotaleVociTeleRVPerCodice(parametri, d + DIP_LAVORATORE, -1, supplementari.data(),
                                       codice) == 0;
}

}  // namespace

int fnCreaArchivioConcvtmp() {
    sbCancellaArchivioTemp(NOME_ARCHIVIO);
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 5;
    for (int i = 0; i < 5; ++i)
        chiave.parti[i] = {isam::PARTE_INTERO, static_cast<int16_t>(2 * i), 2};
    return isam::ais_build(percorso().c_str(), LUNGHEZZA_CONCVTMP, 0, &chiave, 1, 'C');
}

int fnScriviConcvtmp(int voce, int dipendente, int intero233, int intero235, int posizione) {
    isam::ArchivioAperto archivio(percorso(), 'u', 'm');
    if (!archivio) return archivio.errore() != 0 ? archivio.errore() : -1;
    std::vector<char> r(LUNGHEZZA_CONCVTMP, '\0');
    core::salvaInt16(r.data() + CV_VOCE, static_cast<int16_t>(voce));
    core::salvaInt16(r.data() + CV_DIPENDENTE, static_cast<int16_t>(dipendente));
    core::salvaInt16(r.data() + CV_INTERO_233, static_cast<int16_t>(intero233));
    core::salvaInt16(r.data() + CV_INTERO_235, static_cast<int16_t>(intero235));
    core::salvaInt16(r.data() + CV_POSIZIONE, static_cast<int16_t>(posizione));
    return archivio.aggiungi(std::span<const char>(r));
}

namespace {

// Calls `visita` for each worker record of entry `voce`.
template <typename Visita>
void scorriVoce(int voce, Visita visita) {
    isam::ArchivioAperto archivio(percorso(), 'r', 'm');
    if (!archivio) return;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(CV_POSIZIONE + 2)) return;
    core::salvaInt16(r.data() + CV_VOCE, static_cast<int16_t>(voce));
    const std::span<char> record(r);
    for (int rc = archivio.leggiDaChiave(record); rc == 0 && intero(r.data(), CV_VOCE) == voce;
         rc = archivio.leggiSuccessivo(record))
        if (intero(r.data(), CV_DIPENDENTE) != 0 && intero(r.data(), CV_POSIZIONE) != 0)
            visita(r.data());
}

}  // namespace

int fnContaConcvtmp(int voce) {
    int numero = 0;
    scorriVoce(voce, [&](const char*) { ++numero; });
    return numero;
}

void fnPostaQuoteConcvtmp(int voce, const char* recordPosizione, char* parametri,
                          const char* codice, const char* quota, const char* resto,
                          int dipendenteResto) {
    scorriVoce(voce, [&](const char* r) {
        const int salvati[] = {intero(parametri, PAR_DIPENDENTE), intero(parametri, PAR_INTERO_11),
                               intero(parametri, PAR_INTERO_13), intero(parametri, PAR_INTERO_15)};
        const int dipendente = intero(r, CV_DIPENDENTE);
        core::salvaInt16(parametri + PAR_DIPENDENTE, static_cast<int16_t>(dipendente));
        core::salvaInt16(parametri + PAR_INTERO_11, static_cast<int16_t>(intero(r, CV_INTERO_233)));
        core::salvaInt16(parametri + PAR_INTERO_13, static_cast<int16_t>(intero(r, CV_INTERO_235)));
        core::salvaInt16(parametri + PAR_INTERO_15, static_cast<int16_t>(intero(r, CV_POSIZIONE)));
        auto posta = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(posta.get(), parametri, recordPosizione);
        std::memcpy(posta->Codice, codice, 4);
        std::memcpy(posta->Importo, dipendente == dipendenteResto ? resto : quota,
                    LUNGHEZZA_DECIMALE_VOCE);
        fnPostaVoceDM10(posta.get());
        core::salvaInt16(parametri + PAR_DIPENDENTE, static_cast<int16_t>(salvati[0]));
        core::salvaInt16(parametri + PAR_INTERO_11, static_cast<int16_t>(salvati[1]));
        core::salvaInt16(parametri + PAR_INTERO_13, static_cast<int16_t>(salvati[2]));
        core::salvaInt16(parametri + PAR_INTERO_15, static_cast<int16_t>(salvati[3]));
    });
}

int fnRipartisciImportiAziendaLavoratori(char* parametri, const char* recordPosizione,
                                         const char* recordAzienda) {
    if (parametri == nullptr || recordPosizione == nullptr || recordAzienda == nullptr) return 0;
    fnCreaArchivioConcvtmp();
    const int azienda = intero(recordAzienda, 1);
    const int fdDitte = isam::isamoo("/usr/pag/base/ditte", 'r', 'm');
    if (fdDitte < 0) return fdDitte;
    std::vector<char> ditta(static_cast<std::size_t>(isam::GetRecSize(fdDitte)), ' ');
    if (ditta.size() < static_cast<std::size_t>(DT_ANNO + 2 * VOCI)) return isam::isamcl(fdDitte);
    ditta[0] = 'B';
    core::salvaInt16(ditta.data() + 1, static_cast<int16_t>(azienda));
    if (isam::isamrk(fdDitte, ditta.data(), 0) != 0) return isam::isamcl(fdDitte);

    const char* matricola = recordPosizione + RP_POSIZIONE;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    int ultimo[VOCI] = {0, 0, 0, 0, 0};
    {
        char percorsoDip[64];
        std::snprintf(percorsoDip, sizeof percorsoDip, "/usr/pag/%04d/dip", azienda);
        isam::ArchivioAperto dipendenti(percorsoDip, 'r', 'm');
        for (int k = 0; k < VOCI && dipendenti; ++k) {
            VoceAzienda v{};
            if (!voceUsata(ditta.data(), k, v)) continue;
            if (std::memcmp(v.matricola, matricola, LUNGHEZZA_MATRICOLA) != 0 || v.anno != anno ||
                v.mese != mese)
                continue;
            if (dipendenti.selezionaChiave(CHIAVE_PERSONA) != 0) break;
            std::vector<char> d(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
            if (d.size() < static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_DIPENDENTE)) break;
            d[DIP_TIPO] = 'A';
            core::salvaInt16(d.data() + DIP_ANNO, static_cast<int16_t>(anno));
            std::memset(d.data() + DIP_LAVORATORE, ' ', 16);
            core::salvaInt16(d.data() + DIP_NUMERO, 0);
            const std::span<char> record(d);
            for (int rc = dipendenti.leggiDaChiave(record);
                 rc == 0 && d[DIP_TIPO] == 'A' && intero(d.data(), DIP_ANNO) == anno;
                 rc = dipendenti.leggiSuccessivo(record)) {
                if (!lavoratoreQualificato(parametri, azienda, d.data(), matricola, v.codice))
                    continue;
                const int numero = intero(d.data(), DIP_NUMERO);
                if (fnScriviConcvtmp(k + 1, numero, intero(d.data(), DIP_INTERO_233),
                                     intero(d.data(), DIP_INTERO_235),
                                     intero(d.data(), DIP_POSIZIONE_INPS)) == 0)
                    ultimo[k] = numero;
            }
        }
    }
    for (int k = 0; k < VOCI; ++k) {
        const int numero = fnContaConcvtmp(k + 1);
        if (numero == 0) continue;
        VoceAzienda v{};
        voceUsata(ditta.data(), k, v);
        // Shares to the cent; the last worker's remainder makes up the amount exactly.
        const Dec quota = arrotondatoValuta(Dec::dividi(v.importo, Dec::daIntero(numero)));
        const Dec resto = v.importo - quota * Dec::daIntero(numero - 1);
        char campoQuota[LD], campoResto[LD];
        quota.salva(campoQuota, LD);
        resto.salva(campoResto, LD);
        fnPostaQuoteConcvtmp(k + 1, recordPosizione, parametri, v.codice, campoQuota, campoResto,
                             ultimo[k]);
    }
    return isam::isamcl(fdDitte);
}

}  // namespace kal::filing
