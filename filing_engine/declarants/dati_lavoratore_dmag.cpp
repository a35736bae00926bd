#include "filing_engine/declarants/dati_lavoratore_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/declarants/busta_licenziamento.hpp"
#include "filing_engine/declarants/dma_alias.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

// Worker record "MC": the labour type.
constexpr int MC_TIPO_MANODOPERA = 139;

namespace ex = pds::exdmag;
namespace mt = pds::mtele;
namespace bu = pds::buste;
using core::Dec;

constexpr std::size_t LUNGHEZZA_BUFFER = 2048;

// Pay element row of exdmag: the fields read and written here.
constexpr int DMAGR_TIPRETR_R = 44;  // element type
constexpr int DMAGR_RETRIB = 47;     // pay
constexpr int DMAGR_DASS = 60;       // hiring date
constexpr int DMAGR_TIPRETR_T = 77;  // particular pay type of the special rows
constexpr int DMAGR_CODAGIO = 87;    // contribution code (2)
constexpr int DMAGR_GIORNI = 92;     // days
constexpr int DMAGR_SUDECCED = 186;  // excess of the month
constexpr int DMAGR_SUDECCOM = 193;  // total excess
constexpr int DMAGR_RETEGI12 = 201;  // theoretical pay
constexpr int DMAGR_NMC = 209;       // contractual monthly pays
constexpr int DMAGR_RETRPERS = 216;  // lost pay
// The key of the worker record inside a row: year, month, position, worker code, progressive.
constexpr int CHIAVE_RECORD_LAVORATORE = ex::EXD_PROGRESSIVO_2.offset;

// Worker record "MC" of mtele: the fields that show a section holds data.
constexpr int MC_TIPDIC = 126, MC_CIDA = 127, MC_INVIATO = 137, MC_SOMCIDA = 140, MC_RAGIONE = 150;
constexpr int MC_ACCANTONAMENTO_2 = 190, MC_ACCANTONAMENTO_1 = 197, MC_TIPOAZ2 = 215;
constexpr int MC_CF_UTILIZZATRICE = 271, MC_CIDACOD = 287, MC_UNILAVCOD = 297;

// Payslip amounts of the termination rewrite.
constexpr int BU_TFR_1 = 86, BU_TFR_2 = 900, BU_INDENNITA_1 = 1623, BU_INDENNITA_2 = 1428;
constexpr int BU_TFR_DOVUTO = 956, BU_TFR_CESSAZIONE = 1435, BU_ESCLUDI_LICENZIAMENTO = 780;

// Treasury-fund amounts of the payslip's other data and of the employee's numeric card.
constexpr int BU_AGGIORNA_SCHEDA = 120;
constexpr int AD_VERSATO = 1609, AD_ULTERIORE = 1602, AD_SUCCESSIVI = 1679, AD_ARRETRATI = 1651;
constexpr int SN_QUOTE_SUCCESSIVE = 1379, SN_TOTALE = 1386;

// Previous year's accruals: numeric-card amounts and the settled share of the "I" payslips.
constexpr int SN_ACCANTONATO = 300, SN_ACCANTONATO_2 = 945, SN_ANTICIPI = 321, SN_ANTICIPI_2 = 118;
constexpr int SN_RIVALUTAZIONE = 307;
constexpr int DIP_STATO = 194;
constexpr int BU_IMPONIBILE_TFR = 942, BU_IMPONIBILE_TFR_2 = 949;
constexpr int BU_QUOTE_TFR[] = {86, 900, 1581, 1623, 1637, 1981, 2006};
// The rounding of the accruals and of the element pay to the currency.
constexpr int ARROTONDAMENTO_DMAG = 13;

// Worker record data filled from the payroll.
constexpr int MC_CODICE_DIPENDENTE = 84;
constexpr int DIP_CODICE_203 = 203;
constexpr int POS_TIPO_AZIENDA = 27, POS_CIDA = 546;
constexpr int SUP_UNILAV = 588;
constexpr int AD_AZIENDA_CONGIUNTA = 496;
constexpr int PAR_AZIENDA_MEMBRO = 333, PAR_POSIZIONE_REFERENTE = 352;
// Joint-company record of "/usr/lav/base/azcongiu": kind "A" (joint company) or "B" (member),
// code at 1 and second code at 3, the referent company at 40, its position number at 42 and the
// co-employer's CIDA at 44.
constexpr const char* PERCORSO_AZCONGIU = "/usr/lav/base/azcongiu";
constexpr int AC_CODICE = 1, AC_SECONDO = 3, AC_REFERENTE = 40, AC_POSIZIONE = 42, AC_CIDA = 44;
constexpr int LUNGHEZZA_CIDA = 10;

constexpr const char* ERRORE_APERTURA = "Errore <%d> in apertura archivio: %s";

using Buffer = std::vector<char>;

Buffer bufferRecord(const isam::ArchivioAperto& a) {
    return Buffer(
        std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), LUNGHEZZA_BUFFER),
        '\0');
}

std::span<char> record(isam::ArchivioAperto& a, Buffer& b) {
    return {b.data(), static_cast<std::size_t>(a.lunghezzaRecord())};
}

bool impostato(const char* campo, int lunghezza) {
    return std::any_of(campo, campo + lunghezza, [](char c) { return c != ' ' && c != '\0'; });
}

bool decimaleImpostato(const char* r, int offset) {
    return !campi::decimale(r, offset).zero();
}

// The start key of the rows of a worker record: year, month, position, worker code and
// progressive of the "MC" record, element number 0.
void chiaveRigheRecord(char* riga, const char* lavoratore) {
    core::salvaInt16(riga + ex::EXD_ANNO.offset,
                     core::caricaInt16(lavoratore + mt::MT_ANNO.offset));
    core::salvaInt16(riga + ex::EXD_MESE.offset,
                     core::caricaInt16(lavoratore + mt::MT_MESE.offset));
    std::memcpy(riga + ex::EXD_POSIZIONE.offset, lavoratore + mt::MT_POSIZIONE.offset,
                ex::EXD_POSIZIONE.lunghezza);
    std::memcpy(riga + ex::EXD_LAVORATORE.offset, lavoratore + mt::MT_LAVORATORE.offset,
                ex::EXD_LAVORATORE.lunghezza);
    core::salvaInt16(riga + ex::EXD_PROGRESSIVO.offset,
                     core::caricaInt16(lavoratore + mt::MT_PROGRESSIVO.offset));
    core::salvaInt16(riga + ex::EXD_PROGRESSIVO_2.offset, 0);
}

bool stessoRecordLavoratore(const char* riga, const char* chiave) {
    return std::memcmp(riga, chiave, CHIAVE_RECORD_LAVORATORE) == 0;
}

bool rigaSpeciale(char tipo) {
    return tipo == RIGA_SPECIALE_ESONERO || tipo == RIGA_SPECIALE_RATEO ||
           tipo == RIGA_SPECIALE_TREDICESIMA;
}

// The taxable pay of the month on which the exemption of a pay item applies; 0 when it does not.
Dec importoEsonero(int azienda, const char* busta, int voce) {
    char imponibile[campi::LUNGHEZZA_DECIMALE_CAMPO] = {};
    char aliquota[campi::LUNGHEZZA_DECIMALE_CAMPO] = {};
    if (fnEsoneroContributivoVoce(azienda, busta, voce, imponibile, nullptr, aliquota, 0, 0) == 0)
        return Dec{};
    return campi::decimale(imponibile, 0);
}

}  // namespace

int fnEsisteElementoRecordMC(int azienda, const char* recordLavoratore) {
    const std::string percorso = percorsoArchivioLav(azienda, "exdmag");
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        mostraErroreArchivio(ERRORE_APERTURA, a.errore(), percorso);
        return -1;
    }
    Buffer b = bufferRecord(a);
    chiaveRigheRecord(b.data(), recordLavoratore);
    Buffer chiave(b.begin(), b.begin() + CHIAVE_RECORD_LAVORATORE);
    if (a.leggiDaChiave(record(a, b)) != 0) return 0;
    return stessoRecordLavoratore(b.data(), chiave.data()) ? 1 : 0;
}

void sbSezioniCompilateMC(int azienda, const char* r, char* indicatori) {
    indicatori[0] = indicatori[1] = indicatori[2] = 'S';
    if (r[MC_INVIATO] == 'S' || impostato(r + mt::MT_LAVORATORE.offset, 16) ||
        impostato(r + mt::MT_COGNOME.offset, 30) || impostato(r + mt::MT_NOME.offset, 20) ||
        decimaleImpostato(r, MC_ACCANTONAMENTO_2) || decimaleImpostato(r, MC_ACCANTONAMENTO_1) ||
        impostato(r + MC_CIDACOD, 10) || impostato(r + MC_UNILAVCOD, 16))
        indicatori[5] = 'S';
    if (impostato(r + MC_TIPDIC, 1) || impostato(r + MC_CIDA, 10) || impostato(r + MC_TIPOAZ2, 2) ||
        impostato(r + mt::DMAGD_TIPMAN.offset, 1) || impostato(r + MC_CF_UTILIZZATRICE, 16) ||
        impostato(r + MC_RAGIONE, 40) || impostato(r + MC_SOMCIDA, 10))
        indicatori[4] = 'S';
    if (fnEsisteElementoRecordMC(azienda, r) == 1) indicatori[6] = 'S';
}

int fnTotaleEccedenzeMesePrecedente(const char* parametri, const char* riga, char* totale) {
    campi::salvaDecimale(totale, 0, Dec{});
    isam::ArchivioAperto a(percorsoArchivioLav(aziendaParametri(parametri), "exdmag"), 'r', 'm');
    if (!a) return 0;
    int anno = campi::intero(riga, ex::EXD_ANNO.offset);
    int mese = campi::intero(riga, ex::EXD_MESE.offset) - 1;
    if (mese < 1) mese = 12, --anno;
    Buffer b = bufferRecord(a);
    char* r = b.data();
    core::salvaInt16(r + ex::EXD_ANNO.offset, static_cast<int16_t>(anno));
    core::salvaInt16(r + ex::EXD_MESE.offset, static_cast<int16_t>(mese));
    std::memcpy(r + ex::EXD_POSIZIONE.offset, riga + ex::EXD_POSIZIONE.offset,
                ex::EXD_POSIZIONE.lunghezza + ex::EXD_LAVORATORE.lunghezza);
    const Buffer chiave(b.begin(), b.begin() + ex::EXD_PROGRESSIVO.offset);
    int trovato = 0;
    for (int rc = a.leggiDaChiave(record(a, b)); rc == 0; rc = a.leggiSuccessivo(record(a, b))) {
        if (std::memcmp(r, chiave.data(), chiave.size()) != 0) break;
        if (std::memcmp(r + DMAGR_CODAGIO, riga + DMAGR_CODAGIO, 2) != 0) continue;
        std::memcpy(totale, r + DMAGR_SUDECCOM, campi::LUNGHEZZA_DECIMALE_CAMPO);
        trovato = 1;
    }
    return trovato;
}

void sbRipassoElementiRecordMC(const char* parametri, const char* recordLavoratore,
                               const char* /*azienda*/, const char* /*dipendente*/) {
    isam::ArchivioAperto a(percorsoArchivioLav(aziendaParametri(parametri), "exdmag"), 'u', 'm');
    if (!a) return;
    Buffer b = bufferRecord(a);
    char* r = b.data();
    chiaveRigheRecord(r, recordLavoratore);
    const Buffer chiave(b.begin(), b.begin() + CHIAVE_RECORD_LAVORATORE);
    for (int rc = a.leggiDaChiave(record(a, b)); rc == 0; rc = a.leggiSuccessivo(record(a, b))) {
        if (!stessoRecordLavoratore(r, chiave.data())) break;
        const std::string_view codice(r + DMAGR_CODAGIO, 2);
        if (codice != "G1" && codice != "G2" && codice != "BS") {
            char precedente[campi::LUNGHEZZA_DECIMALE_CAMPO];
            fnTotaleEccedenzeMesePrecedente(parametri, r, precedente);
            campi::salvaDecimale(
                r, DMAGR_SUDECCOM,
                campi::decimale(precedente, 0) + campi::decimale(r, DMAGR_SUDECCED));
        }
        campi::salvaDecimale(
            r, DMAGR_RETRIB,
            arrotondatoValuta(campi::decimale(r, DMAGR_RETRIB), ARROTONDAMENTO_DMAG));
        if (a.riscrivi(record(a, b)) != 0)
            mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", a.errore(),
                                 percorsoArchivioLav(aziendaParametri(parametri), "exdmag"));
    }
}

int fnScriviRigaSpeciale(int fd, const char* percorso, const char* rigaBase, char codice,
                         Dec importo, int* numero) {
    if (codice != RIGA_SPECIALE_ESONERO && importo.zero()) return 0;
    std::vector<char> riga(rigaBase, rigaBase + LUNGHEZZA_BUFFER);
    *numero += 1;
    core::salvaInt16(riga.data() + ex::EXD_PROGRESSIVO_2.offset, static_cast<int16_t>(*numero));
    riga[DMAGR_TIPRETR_T] = codice;
    for (int campo : {DMAGR_GIORNI, DMAGR_RETEGI12, DMAGR_RETRPERS, DMAGR_NMC})
        campi::salvaDecimale(riga.data(), campo, Dec{});
    campi::salvaDecimale(riga.data(), DMAGR_RETRIB,
                         codice == RIGA_SPECIALE_ESONERO ? Dec{} : importo);
    return fnScriviRecord(fd, riga.data(), percorso) == 0 ? 1 : -1;
}

int fnRigheSpecialiCodici(const char* parametri, const char* recordLavoratore, const char* busta,
                          Dec totale10465, Dec totale10466, Dec totale10467) {
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "exdmag");
    isam::ArchivioAperto a(percorso, 'u', 'm');
    if (!a) {
        mostraErroreArchivio(ERRORE_APERTURA, a.errore(), percorso);
        return -1;
    }
    const int32_t assunzione = core::caricaInt32(busta + bu::BU_DATA_ASSUNZIONE.offset);
    Buffer b = bufferRecord(a);
    char* r = b.data();
    chiaveRigheRecord(r, recordLavoratore);
    const Buffer chiave(b.begin(), b.begin() + CHIAVE_RECORD_LAVORATORE);

    // The rows of the worker record that remain, in element-number order; a stale row "7" goes.
    std::vector<Buffer> righe;
    bool speciali = false;
    int ultimo = 0;
    for (int rc = a.leggiDaChiave(record(a, b)); rc == 0;) {
        if (!stessoRecordLavoratore(r, chiave.data())) break;
        bool cancellata = false;
        if (r[DMAGR_TIPRETR_T] == RIGA_SPECIALE_ESONERO && !totale10465.zero() &&
            assunzione > core::caricaInt32(r + DMAGR_DASS)) {
            if (isam::isamdr(a.handle(), r) == 0)
                cancellata = true;
            else
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s",
                                     isam::get_iserrno(), percorso);
        }
        if (!cancellata) {
            if (rigaSpeciale(r[DMAGR_TIPRETR_T])) speciali = true;
            ultimo = std::max(ultimo, campi::intero(r, ex::EXD_PROGRESSIVO_2.offset));
            righe.push_back(b);
        }
        // After a delete the walk resumes at the first row at or after the deleted key.
        rc = cancellata ? a.leggiDaChiave(record(a, b)) : a.leggiSuccessivo(record(a, b));
    }

    // The base row: the first ordinary row of type "O", else "P", "M" or "W" of the payslip's
    // hiring. The special rows copy their base row and are never a base themselves.
    const char* base = nullptr;
    for (char tipo : {'O', 'P', 'M', 'W'}) {
        for (const Buffer& riga : righe)
            if (riga[DMAGR_TIPRETR_R] == tipo && !rigaSpeciale(riga[DMAGR_TIPRETR_T]) &&
                core::caricaInt32(riga.data() + DMAGR_DASS) == assunzione) {
                base = riga.data();
                break;
            }
        if (base != nullptr) break;
    }
    if (base == nullptr) return 0;

    // The next free element number is one more than the highest of the rows that remain; the
    // special row takes the one after it.
    int numero = ultimo + 1;
    int esito = 1;
    if (!totale10465.zero() && totale10466.zero() && totale10467.zero() && !speciali) {
        esito = fnScriviRigaSpeciale(a.handle(), percorso.c_str(), base, RIGA_SPECIALE_ESONERO,
                                     Dec{}, &numero);
    } else if (!totale10466.zero()) {
        esito = fnScriviRigaSpeciale(a.handle(), percorso.c_str(), base, RIGA_SPECIALE_RATEO,
                                     importoEsonero(azienda, busta, 10466), &numero);
    } else if (!totale10467.zero()) {
        Dec importo = importoEsonero(azienda, busta, 10467);
        if (importo.zero()) {
            std::vector<char> copia(busta, busta + LUNGHEZZA_BUFFER);
            copia[bu::BU_GENERE.offset] = 'A';
            importo = importoEsonero(azienda, copia.data(), 10467);
        }
        esito = fnScriviRigaSpeciale(a.handle(), percorso.c_str(), base, RIGA_SPECIALE_TREDICESIMA,
                                     importo, &numero);
    }
    return esito < 0 ? -1 : 1;
}

int fnAggiornaBustaCessazione(const char* /*azienda*/, char* busta, char* totale) {
    const char genere = busta[bu::BU_GENERE.offset];
    Dec aggiunto;
    if (genere == 'C' || genere == 'I') {
        const Dec a = campi::decimale(busta, BU_TFR_1) + campi::decimale(busta, BU_TFR_2);
        const Dec b =
            campi::decimale(busta, BU_INDENNITA_1) + campi::decimale(busta, BU_INDENNITA_2);
        const Dec c = campi::decimale(busta, BU_TFR_DOVUTO);
        if (c > a) aggiunto = std::min(c - a, b);
        campi::salvaDecimale(busta, BU_TFR_CESSAZIONE, aggiunto);
    } else if (genere == 'L') {
        if (busta[BU_ESCLUDI_LICENZIAMENTO] != 'S')
            aggiunto =
                campi::decimale(busta, BU_INDENNITA_1) + campi::decimale(busta, BU_INDENNITA_2);
        campi::salvaDecimale(busta, BU_TFR_CESSAZIONE, aggiunto);
    } else {
        return 0;
    }
    campi::salvaDecimale(totale, 0, campi::decimale(totale, 0) + aggiunto);
    if (aggiunto.zero()) return 0;

    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (buste) {
        Buffer b = bufferRecord(buste);
        std::memcpy(b.data(), busta, LUNGHEZZA_BUFFER);
        if (buste.riscrivi(record(buste, b)) != 0)
            mostraErroreArchivio("Errore <%d> in aggiornamento archivio: buste", buste.errore(),
                                 "buste");
    }
    return 1;
}

void sbAggiornaAltriDatiBustaTfr(const char* busta, Dec versato, Dec ulteriore) {
    namespace lf = labor::files;
    std::vector<char> dati(LUNGHEZZA_BUFFER, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, dati.data(), lf::MODO_LEGGI, 1) != 0) return;
    const int anno = campi::intero(busta, bu::BU_ANNO.offset);
    const int numero = campi::intero(busta, bu::BU_DIPENDENTE.offset);
    std::vector<char> scheda(LUNGHEZZA_BUFFER, '\0');
    // The card is rewritten only when it was read: a blank card written over the ledger would
    // lose the employee's severance-pay history.
    const bool conScheda =
        busta[BU_AGGIORNA_SCHEDA] == 'S' &&
        lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, lf::MODO_LEGGI, 1) == 0;
    const char* d = dati.data();
    char* s = scheda.data();
    if (conScheda) {
        campi::salvaDecimale(
            s, SN_QUOTE_SUCCESSIVE,
            campi::decimale(s, SN_QUOTE_SUCCESSIVE) - campi::decimale(d, AD_SUCCESSIVI));
        campi::salvaDecimale(s, SN_TOTALE,
                             campi::decimale(s, SN_TOTALE) - campi::decimale(d, AD_VERSATO) -
                                 campi::decimale(d, AD_ULTERIORE) +
                                 campi::decimale(d, AD_SUCCESSIVI) +
                                 campi::decimale(d, AD_ARRETRATI));
        lf::fnLAVAccessoNumericaDipendentiW32(s, anno, numero, lf::MODO_SCRIVI, 1);
    }
    campi::salvaDecimale(dati.data(), AD_SUCCESSIVI, Dec{});
    campi::salvaDecimale(dati.data(), AD_ARRETRATI, Dec{});
    campi::salvaDecimale(dati.data(), AD_VERSATO, versato);
    campi::salvaDecimale(dati.data(), AD_ULTERIORE, ulteriore);
    if (conScheda) {
        campi::salvaDecimale(s, SN_TOTALE, campi::decimale(s, SN_TOTALE) + versato + ulteriore);
        lf::fnLAVAccessoNumericaDipendentiW32(s, anno, numero, lf::MODO_SCRIVI, 1);
    }
    lf::fnLAVAccessoAltriDatiBustaW32(busta, dati.data(), lf::MODO_SCRIVI, 1);
}

namespace {

// The co-employer's CIDA of a joint company: the joint-company record's own, else that of its
// referent's position in posagr. False when there is no record (or the archive does not open).
bool cidaCongiunta(const char* parametri, const char* azienda, int congiunta, char* cida) {
    isam::ArchivioAperto a(PERCORSO_AZCONGIU, 'r', 'm');
    if (!a) return false;
    Buffer b = bufferRecord(a);
    char* r = b.data();
    const int membro = campi::intero(parametri, PAR_AZIENDA_MEMBRO);
    r[0] = membro == 0 ? 'A' : 'B';
    core::salvaInt16(r + AC_CODICE, static_cast<int16_t>(congiunta));
    if (membro != 0) core::salvaInt16(r + AC_SECONDO, static_cast<int16_t>(membro));
    if (a.leggiEsatto(record(a, b)) != 0) return false;
    const int posizioneReferente = campi::intero(parametri, PAR_POSIZIONE_REFERENTE);
    if (membro == 0 && posizioneReferente != 0)
        core::salvaInt16(r + AC_POSIZIONE, static_cast<int16_t>(posizioneReferente));
    if (impostato(r + AC_CIDA, LUNGHEZZA_CIDA)) {
        std::memcpy(cida, r + AC_CIDA, LUNGHEZZA_CIDA);
        return true;
    }
    const int posizione = campi::intero(r, AC_POSIZIONE);
    if (posizione == 0) return true;
    const int referente = campi::intero(r, AC_REFERENTE);
    isam::ArchivioAperto posagr("/usr/pag/base/posagr", 'r', 'm');
    if (!posagr) return true;
    Buffer p = bufferRecord(posagr);
    p[pds::posagr::PA_TIPO.offset] = 'A';
    core::salvaInt16(
        p.data() + pds::posagr::PA_DITTA.offset,
        static_cast<int16_t>(referente != 0 ? referente
                                            : campi::intero(azienda, pds::ditte::DT_DITTA.offset)));
    core::salvaInt16(p.data() + pds::posagr::PA_POSIZIONE.offset, static_cast<int16_t>(posizione));
    if (posagr.leggiEsatto(record(posagr, p)) == 0)
        std::memcpy(cida, p.data() + POS_CIDA, LUNGHEZZA_CIDA);
    return true;
}

}  // namespace

void sbDatiRecordMC(const char* parametri, const char* azienda, const char* dipendente,
                    const char* supplementare, const char* busta, const char* posizione, char* r) {
    namespace lf = labor::files;
    std::vector<char> altri(LUNGHEZZA_BUFFER, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) != 0) return;
    std::memcpy(r + mt::MT_COGNOME.offset, dipendente + pds::dip::DIP_COGNOME.offset, 25);
    std::memcpy(r + mt::MT_NOME.offset, dipendente + pds::dip::DIP_NOME.offset, 20);
    std::memcpy(r + MC_CODICE_DIPENDENTE, dipendente + DIP_CODICE_203, 2);
    std::memcpy(r + MC_TIPOAZ2, posizione + POS_TIPO_AZIENDA, 2);
    r[MC_TIPDIC] = 'P';
    std::memcpy(r + MC_CIDA, posizione + POS_CIDA, LUNGHEZZA_CIDA);
    r[MC_INVIATO] = 'N';
    // The labour type: '1' fixed-term (OTD), '2' open-ended (OTI).
    r[MC_TIPO_MANODOPERA] = fnTipoManodoperaDmag(parametri, dipendente, supplementare, busta);

    const int congiunta = campi::intero(altri.data(), AD_AZIENDA_CONGIUNTA);
    if (congiunta != 0) cidaCongiunta(parametri, azienda, congiunta, r + MC_CIDACOD);
    std::memcpy(r + MC_UNILAVCOD, supplementare + SUP_UNILAV, 16);

    if (meseParametri(parametri) != 1) return;
    // The previous year's accruals go on the worker's first record of the month only.
    const int proprio = campi::intero(r, mt::MT_PROGRESSIVO.offset);
    std::vector<char> altro(LUNGHEZZA_BUFFER, '\0');
    for (int p = 1; p < proprio; ++p) {
        if (fnCercaRecordMtele(aziendaParametri(parametri), "MC",
                               campi::intero(r, mt::MT_ANNO.offset),
                               campi::intero(r, mt::MT_MESE.offset), r + mt::MT_POSIZIONE.offset,
                               r + mt::MT_LAVORATORE.offset, p, altro.data()) != 1)
            continue;
        if (decimaleImpostato(altro.data(), MC_ACCANTONAMENTO_2) ||
            decimaleImpostato(altro.data(), MC_ACCANTONAMENTO_1))
            return;
    }
    sbAccantonamentiAnnoPrecedente(parametri, azienda,
                                   campi::intero(dipendente, pds::dip::DIP_NUMERO.offset),
                                   r + MC_ACCANTONAMENTO_1, r + MC_ACCANTONAMENTO_2, dipendente);
}

void sbAccantonamentiAnnoPrecedente(const char* parametri, const char* azienda, int numero,
                                    char* primo, char* secondo, const char* /*dipendente*/) {
    namespace lf = labor::files;
    campi::salvaDecimale(primo, 0, Dec{});
    campi::salvaDecimale(secondo, 0, Dec{});
    const int anno = annoParametri(parametri) - 1;
    std::vector<char> scheda(LUNGHEZZA_BUFFER, '\0'), precedente(LUNGHEZZA_BUFFER, '\0');
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, lf::MODO_LEGGI, 1) !=
            0 ||
        lf::fnLAVAccessoAnagraficaDipendentiW32(precedente.data(), anno, numero, lf::MODO_LEGGI,
                                                1) != 0)
        return;
    const char* s = scheda.data();
    Dec uno = campi::decimale(s, SN_ACCANTONATO) + campi::decimale(s, SN_ACCANTONATO_2) +
              campi::decimale(s, SN_QUOTE_SUCCESSIVE);
    if (precedente[DIP_STATO] != '3') {
        uno -= campi::decimale(s, SN_ANTICIPI) + campi::decimale(s, SN_ANTICIPI_2);
        if (uno.segno() < 0) uno = Dec{};
    }

    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste",
                  campi::intero(azienda, pds::ditte::DT_DITTA.offset));
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio(ERRORE_APERTURA, buste.errore(), percorso);
        return;
    }
    Dec due = campi::decimale(s, SN_RIVALUTAZIONE);
    Buffer b = bufferRecord(buste);
    char* r = b.data();
    r[bu::BU_TIPO.offset] = 'B';
    core::salvaInt16(r + bu::BU_ANNO.offset, static_cast<int16_t>(anno));
    core::salvaInt16(r + bu::BU_DIPENDENTE.offset, static_cast<int16_t>(numero));
    core::salvaInt16(r + bu::BU_MESE.offset, 1);
    for (int rc = buste.leggiDaChiave(record(buste, b)); rc == 0;
         rc = buste.leggiSuccessivo(record(buste, b))) {
        if (r[bu::BU_TIPO.offset] != 'B' || campi::intero(r, bu::BU_ANNO.offset) != anno ||
            campi::intero(r, bu::BU_DIPENDENTE.offset) != numero)
            break;
        if (r[bu::BU_GENERE.offset] != 'I') continue;
        const Dec imponibile =
            campi::decimale(r, BU_IMPONIBILE_TFR) - campi::decimale(r, BU_IMPONIBILE_TFR_2);
        Dec totale = imponibile;
        for (int o : BU_QUOTE_TFR)
            totale += campi::decimale(r, o);
        // A payslip without severance amounts settles nothing.
        if (totale.zero()) continue;
        const Dec quota = Dec::dividi(imponibile * Dec::daIntero(100), totale);
        due -= Dec::dividi(campi::decimale(r, BU_TFR_DOVUTO) * quota, Dec::daIntero(100));
        if (due.segno() < 0) due = Dec{};
    }
    campi::salvaDecimale(primo, 0, arrotondatoValuta(uno, ARROTONDAMENTO_DMAG));
    campi::salvaDecimale(secondo, 0, arrotondatoValuta(due, ARROTONDAMENTO_DMAG));
}

int fnCodiceDipendentePiuRecente(const char* parametri, const char* dipendente) {
    namespace dp = pds::dip;
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", aziendaParametri(parametri));
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip || dip.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return 0;
    Buffer b = bufferRecord(dip);
    char* r = b.data();
    const int anno = campi::intero(dipendente, dp::DIP_ANNO.offset);
    const char* codice = dipendente + dp::DIP_CODICE_LAVORATORE.offset;
    r[dp::DIP_TIPO.offset] = 'A';
    core::salvaInt16(r + dp::DIP_ANNO.offset, static_cast<int16_t>(anno));
    std::memcpy(r + dp::DIP_CODICE_LAVORATORE.offset, codice, dp::DIP_CODICE_LAVORATORE.lunghezza);
    core::salvaInt16(r + dp::DIP_NUMERO.offset, 0);
    int numero = 0;
    int32_t assunzione = 0;
    for (int rc = dip.leggiDaChiave(record(dip, b)); rc == 0;
         rc = dip.leggiSuccessivo(record(dip, b))) {
        if (r[dp::DIP_TIPO.offset] != 'A' || campi::intero(r, dp::DIP_ANNO.offset) != anno ||
            std::memcmp(r + dp::DIP_CODICE_LAVORATORE.offset, codice,
                        dp::DIP_CODICE_LAVORATORE.lunghezza) != 0)
            break;
        const int32_t data = core::caricaInt32(r + dp::DIP_DATA_ASSUNZIONE.offset);
        if (numero == 0 || data > assunzione) {
            numero = campi::intero(r, dp::DIP_NUMERO.offset);
            assunzione = data;
        }
    }
    return numero;
}

int fnBustaLicenziamentoRapporto(const char* parametri, const char* azienda, const char* dipendente,
                                 char* busta) {
    // The payslip search takes the year from a worker-record key (year at 4).
    char chiave[mt::MT_PROGRESSIVO.offset + 2] = {};
    core::salvaInt16(chiave + mt::MT_ANNO.offset, static_cast<int16_t>(annoParametri(parametri)));
    return fnCercaBustaLicenziamento(chiave, azienda, dipendente, busta);
}

}  // namespace kal::filing
