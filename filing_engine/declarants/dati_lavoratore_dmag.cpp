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
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/quote_tesoreria_mesi.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/azcongiu.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ex = pds::exdmag;
namespace mt = pds::mtele;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace ac = pds::azcongiu;
using core::Dec;

// The severance quotas of an "I" payslip that make up its severance total with the taxable part.
constexpr const pds::Campo* BU_QUOTE_TFR[] = {
    &bu::BU_TFR_ACCANTONATO, &bu::BU_TFR_LIQUIDATO, &bu::BU_FONDO_1581, &bu::BU_FONDO_1623,
    &bu::BU_FONDO_1637,      &bu::BU_FONDO_1981,    &bu::BU_FONDO_2006};
// The rounding of the accruals and of the element pay to the currency.
constexpr int ARROTONDAMENTO_DMAG = 13;

// Joint-company record of "/usr/lav/base/azcongiu": kind "A" (joint company) or "B" (member).
constexpr const char* PERCORSO_AZCONGIU = "/usr/lav/base/azcongiu";

// The rows of one worker record: year, month, position, worker code and progressive of the "MC"
// record; the worker's rows of a month without the progressive.
constexpr const pds::Campo* CHIAVE_RECORD_LAVORATORE[] = {
    &ex::EXD_ANNO, &ex::EXD_MESE, &ex::EXD_POSIZIONE, &ex::EXD_LAVORATORE, &ex::EXD_PROGRESSIVO};
constexpr const pds::Campo* CHIAVE_LAVORATORE_MESE[] = {&ex::EXD_ANNO, &ex::EXD_MESE,
                                                        &ex::EXD_POSIZIONE, &ex::EXD_LAVORATORE};

constexpr const char* ERRORE_APERTURA = "Errore <%d> in apertura archivio: %s";

using Buffer = std::vector<char>;

// A record buffer of the archive, at least as long as the catalogue's record of its layout.
Buffer bufferRecord(const isam::ArchivioAperto& a, const pds::Tracciato& tracciato) {
    return Buffer(std::max(static_cast<std::size_t>(a.lunghezzaRecord()),
                           static_cast<std::size_t>(tracciato.lunghezza)),
                  '\0');
}

std::span<char> record(isam::ArchivioAperto& a, Buffer& b) {
    return {b.data(), static_cast<std::size_t>(a.lunghezzaRecord())};
}

bool impostato(std::string_view campo) {
    return std::any_of(campo.begin(), campo.end(), [](char c) { return c != ' ' && c != '\0'; });
}

bool impostato(const char* r, const pds::Campo& campo) {
    return impostato(pds::testo(r, campo));
}

bool decimaleImpostato(const char* r, const pds::Campo& campo) {
    return !pds::dec(r, campo).zero();
}

// True when the two records hold the same bytes in every field of `campi`.
bool stessiCampi(const char* a, const char* b, std::span<const pds::Campo* const> campi) {
    return std::all_of(campi.begin(), campi.end(),
                       [&](const pds::Campo* c) { return pds::testo(a, *c) == pds::testo(b, *c); });
}

// The start key of the rows of a worker record: year, month, position, worker code and
// progressive of the "MC" record, element number 0.
void chiaveRigheRecord(char* riga, const char* lavoratore) {
    pds::setIntero(riga, ex::EXD_ANNO, pds::intero(lavoratore, mt::MT_ANNO));
    pds::setIntero(riga, ex::EXD_MESE, pds::intero(lavoratore, mt::MT_MESE));
    std::memcpy(pds::posto(riga, ex::EXD_POSIZIONE), pds::posto(lavoratore, mt::MT_POSIZIONE),
                ex::EXD_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(riga, ex::EXD_LAVORATORE), pds::posto(lavoratore, mt::MT_LAVORATORE),
                ex::EXD_LAVORATORE.lunghezza);
    pds::setIntero(riga, ex::EXD_PROGRESSIVO, pds::intero(lavoratore, mt::MT_PROGRESSIVO));
    pds::setIntero(riga, ex::EXD_PROGRESSIVO_2, 0);
}

bool stessoRecordLavoratore(const char* riga, const char* chiave) {
    return stessiCampi(riga, chiave, CHIAVE_RECORD_LAVORATORE);
}

// The particular pay type of a row (blank on the ordinary rows).
char tipoParticolare(const char* riga) {
    return *pds::posto(riga, ex::DMAGR_TIPRETR_T);
}

bool rigaSpeciale(char tipo) {
    return tipo == RIGA_SPECIALE_ESONERO || tipo == RIGA_SPECIALE_RATEO ||
           tipo == RIGA_SPECIALE_TREDICESIMA;
}

// The taxable pay of the month on which the exemption of a pay item applies; 0 when it does not.
Dec importoEsonero(int azienda, const char* busta, int voce) {
    char imponibile[campi::LUNGHEZZA_DECIMALE_CAMPO] = {};
    char aliquota[campi::LUNGHEZZA_DECIMALE_CAMPO] = {};
    if (fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, voce, imponibile, nullptr, aliquota, 0, 0) ==
        0)
        return Dec{};
    return Dec::carica(imponibile, campi::LUNGHEZZA_DECIMALE_CAMPO);
}

}  // namespace

int fnEsisteElementoRecordMC(int azienda, const char* recordLavoratore) {
    const std::string percorso = percorsoArchivioLav(azienda, "exdmag");
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        mostraErroreArchivio(ERRORE_APERTURA, a.errore(), percorso);
        return -1;
    }
    Buffer b = bufferRecord(a, ex::tracciato);
    chiaveRigheRecord(b.data(), recordLavoratore);
    const Buffer chiave = b;
    if (a.leggiDaChiave(record(a, b)) != 0) return 0;
    return stessoRecordLavoratore(b.data(), chiave.data()) ? 1 : 0;
}

void sbSezioniCompilateMC(int azienda, const char* r, char* indicatori) {
    indicatori[0] = indicatori[1] = indicatori[2] = 'S';
    if (pds::inizia(r, mt::DMAGD_INVIATO_MC, "S") || impostato(r, mt::MT_LAVORATORE) ||
        impostato(r, mt::MT_COGNOME) || impostato(r, mt::MT_NOME) ||
        decimaleImpostato(r, mt::DMAGD_ACCANTONAMENTO_2) ||
        decimaleImpostato(r, mt::DMAGD_ACCANTONAMENTO_1) || impostato(r, mt::DMAGD_CIDACOD) ||
        impostato(r, mt::DMAGD_UNILAVCOD))
        indicatori[5] = 'S';
    if (impostato(r, mt::DMAGD_TIPDIC) || impostato(r, mt::DMAGD_CIDA) ||
        impostato(r, mt::DMAGD_TIPOAZ2) || impostato(r, mt::DMAGD_TIPMAN) ||
        impostato(r, mt::DMAGD_SOMCF) || impostato(r, mt::DMAGD_SOMRAG) ||
        impostato(r, mt::DMAGD_SOMCIDA))
        indicatori[4] = 'S';
    if (fnEsisteElementoRecordMC(azienda, r) == 1) indicatori[6] = 'S';
}

int fnTotaleEccedenzeMesePrecedente(const char* parametri, const char* riga, char* totale) {
    campi::salvaDecimale(totale, 0, Dec{});
    isam::ArchivioAperto a(percorsoArchivioLav(aziendaParametri(parametri), "exdmag"), 'r', 'm');
    if (!a) return 0;
    int anno = pds::intero(riga, ex::EXD_ANNO);
    int mese = pds::intero(riga, ex::EXD_MESE) - 1;
    if (mese < 1) mese = 12, --anno;
    Buffer b = bufferRecord(a, ex::tracciato);
    char* r = b.data();
    pds::setIntero(r, ex::EXD_ANNO, anno);
    pds::setIntero(r, ex::EXD_MESE, mese);
    pds::copia(r, riga, ex::EXD_POSIZIONE);
    pds::copia(r, riga, ex::EXD_LAVORATORE);
    const Buffer chiave = b;
    int trovato = 0;
    for (int rc = a.leggiDaChiave(record(a, b)); rc == 0; rc = a.leggiSuccessivo(record(a, b))) {
        if (!stessiCampi(r, chiave.data(), CHIAVE_LAVORATORE_MESE)) break;
        if (pds::testo(r, ex::DMAGR_CODAGIO) != pds::testo(riga, ex::DMAGR_CODAGIO)) continue;
        std::memcpy(totale, pds::posto(r, ex::DMAGR_SUDECCOM), ex::DMAGR_SUDECCOM.lunghezza);
        trovato = 1;
    }
    return trovato;
}

void sbRipassoElementiRecordMC(const char* parametri, const char* recordLavoratore,
                               const char* /*azienda*/, const char* /*dipendente*/) {
    isam::ArchivioAperto a(percorsoArchivioLav(aziendaParametri(parametri), "exdmag"), 'u', 'm');
    if (!a) return;
    Buffer b = bufferRecord(a, ex::tracciato);
    char* r = b.data();
    chiaveRigheRecord(r, recordLavoratore);
    const Buffer chiave = b;
    for (int rc = a.leggiDaChiave(record(a, b)); rc == 0; rc = a.leggiSuccessivo(record(a, b))) {
        if (!stessoRecordLavoratore(r, chiave.data())) break;
        const std::string_view codice = pds::testo(r, ex::DMAGR_CODAGIO);
        if (codice != "G1" && codice != "G2" && codice != "BS") {
            char precedente[campi::LUNGHEZZA_DECIMALE_CAMPO];
            fnTotaleEccedenzeMesePrecedente(parametri, r, precedente);
            pds::setDec(r, ex::DMAGR_SUDECCOM,
                        Dec::carica(precedente, campi::LUNGHEZZA_DECIMALE_CAMPO) +
                            pds::dec(r, ex::DMAGR_SUDECCED));
        }
        pds::setDec(r, ex::DMAGR_RETRIB,
                    arrotondatoValuta(pds::dec(r, ex::DMAGR_RETRIB), ARROTONDAMENTO_DMAG));
        if (a.riscrivi(record(a, b)) != 0)
            mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", a.errore(),
                                 percorsoArchivioLav(aziendaParametri(parametri), "exdmag"));
    }
}

int fnScriviRigaSpeciale(int fd, const char* percorso, const char* rigaBase, char codice,
                         Dec importo, int* numero) {
    if (codice != RIGA_SPECIALE_ESONERO && importo.zero()) return 0;
    std::vector<char> riga(rigaBase, rigaBase + ex::tracciato.lunghezza);
    *numero += 1;
    pds::setIntero(riga.data(), ex::EXD_PROGRESSIVO_2, *numero);
    pds::setTesto(riga.data(), ex::DMAGR_TIPRETR_T, std::string_view(&codice, 1));
    for (const pds::Campo* campo :
         {&ex::DMAGR_GIORNI, &ex::DMAGR_RETEGI12, &ex::DMAGR_RETRPERS, &ex::DMAGR_NMC})
        pds::setDec(riga.data(), *campo, Dec{});
    pds::setDec(riga.data(), ex::DMAGR_RETRIB, codice == RIGA_SPECIALE_ESONERO ? Dec{} : importo);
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
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    Buffer b = bufferRecord(a, ex::tracciato);
    char* r = b.data();
    chiaveRigheRecord(r, recordLavoratore);
    const Buffer chiave = b;

    // The rows of the worker record that remain, in element-number order; a stale row "7" goes.
    std::vector<Buffer> righe;
    bool speciali = false;
    int ultimo = 0;
    for (int rc = a.leggiDaChiave(record(a, b)); rc == 0;) {
        if (!stessoRecordLavoratore(r, chiave.data())) break;
        bool cancellata = false;
        if (tipoParticolare(r) == RIGA_SPECIALE_ESONERO && !totale10465.zero() &&
            assunzione > pds::data(r, ex::DMAGR_DASS)) {
            if (isam::isamdr(a.handle(), r) == 0)
                cancellata = true;
            else
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s",
                                     isam::get_iserrno(), percorso);
        }
        if (!cancellata) {
            if (rigaSpeciale(tipoParticolare(r))) speciali = true;
            ultimo = std::max(ultimo, pds::intero(r, ex::EXD_PROGRESSIVO_2));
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
            if (pds::inizia(riga.data(), ex::EXD_LETTERA, std::string_view(&tipo, 1)) &&
                !rigaSpeciale(tipoParticolare(riga.data())) &&
                pds::data(riga.data(), ex::DMAGR_DASS) == assunzione) {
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
            std::vector<char> copia(busta, busta + bu::tracciato.lunghezza);
            pds::setTesto(copia.data(), bu::BU_GENERE, "A");
            importo = importoEsonero(azienda, copia.data(), 10467);
        }
        esito = fnScriviRigaSpeciale(a.handle(), percorso.c_str(), base, RIGA_SPECIALE_TREDICESIMA,
                                     importo, &numero);
    }
    return esito < 0 ? -1 : 1;
}

int fnAggiornaBustaCessazione(const char* /*azienda*/, char* busta, char* totale) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    Dec aggiunto;
    const Dec indennita = pds::dec(busta, bu::BU_FONDO_1623) + pds::dec(busta, bu::BU_FONDO_1428);
    if (genere == 'C' || genere == 'I') {
        const Dec a =
            pds::dec(busta, bu::BU_TFR_ACCANTONATO) + pds::dec(busta, bu::BU_TFR_LIQUIDATO);
        const Dec c = pds::dec(busta, bu::BU_TFR_LORDO);
        if (c > a) aggiunto = std::min(c - a, indennita);
        pds::setDec(busta, bu::BU_IMPORTO_FONDO_TESORERIA, aggiunto);
    } else if (genere == 'L') {
        if (!pds::inizia(busta, bu::BU_FLAG_780, "S")) aggiunto = indennita;
        pds::setDec(busta, bu::BU_IMPORTO_FONDO_TESORERIA, aggiunto);
    } else {
        return 0;
    }
    campi::salvaDecimale(totale, 0, campi::decimale(totale, 0) + aggiunto);
    if (aggiunto.zero()) return 0;

    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (buste) {
        Buffer b = bufferRecord(buste, bu::tracciato);
        std::memcpy(b.data(), busta, static_cast<std::size_t>(bu::tracciato.lunghezza));
        if (buste.riscrivi(record(buste, b)) != 0)
            mostraErroreArchivio("Errore <%d> in aggiornamento archivio: buste", buste.errore(),
                                 "buste");
    }
    return 1;
}

void sbAggiornaAltriDatiBustaTfr(const char* busta, Dec versato, Dec ulteriore) {
    namespace lf = labor::files;
    namespace dp = pds::dip;
    std::vector<char> dati(static_cast<std::size_t>(ab::tracciato.lunghezza), '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, dati.data(), lf::MODO_LEGGI, 1) != 0) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> scheda(static_cast<std::size_t>(dp::tracciato.lunghezza), '\0');
    // The card is rewritten only when it was read: a blank card written over the ledger would
    // lose the employee's severance-pay history.
    const bool conScheda =
        pds::inizia(busta, bu::BU_AGGIORNA_SCHEDA, "S") &&
        lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, lf::MODO_LEGGI, 1) == 0;
    char* d = dati.data();
    char* s = scheda.data();
    if (conScheda) {
        pds::setDec(s, dp::DIP_SCHEDA_QUOTE_SUCCESSIVE,
                    pds::dec(s, dp::DIP_SCHEDA_QUOTE_SUCCESSIVE) -
                        pds::dec(d, ab::AB_FONDO_TESORERIA_SUCCESSIVI));
        pds::setDec(s, dp::DIP_SCHEDA_SALDO_FONDO,
                    pds::dec(s, dp::DIP_SCHEDA_SALDO_FONDO) -
                        pds::dec(d, ab::AB_FONDO_TESORERIA_VERSATO) -
                        pds::dec(d, ab::AB_FONDO_TESORERIA_ULTERIORE) +
                        pds::dec(d, ab::AB_FONDO_TESORERIA_SUCCESSIVI) +
                        pds::dec(d, ab::AB_FONDO_TESORERIA_ARRETRATI));
        lf::fnLAVAccessoNumericaDipendentiW32(s, anno, numero, lf::MODO_SCRIVI, 1);
    }
    pds::setDec(d, ab::AB_FONDO_TESORERIA_SUCCESSIVI, Dec{});
    pds::setDec(d, ab::AB_FONDO_TESORERIA_ARRETRATI, Dec{});
    pds::setDec(d, ab::AB_FONDO_TESORERIA_VERSATO, versato);
    pds::setDec(d, ab::AB_FONDO_TESORERIA_ULTERIORE, ulteriore);
    if (conScheda) {
        pds::setDec(s, dp::DIP_SCHEDA_SALDO_FONDO,
                    pds::dec(s, dp::DIP_SCHEDA_SALDO_FONDO) + versato + ulteriore);
        lf::fnLAVAccessoNumericaDipendentiW32(s, anno, numero, lf::MODO_SCRIVI, 1);
    }
    lf::fnLAVAccessoAltriDatiBustaW32(busta, dati.data(), lf::MODO_SCRIVI, 1);
}

namespace {

// The co-employer's CIDA of a joint company: the joint-company record's own, else that of its
// referent's position in posagr. False when there is no record (or the archive does not open).
bool cidaCongiunta(const char* parametri, const char* azienda, int congiunta, char* cida) {
    namespace pa = pds::posagr;
    isam::ArchivioAperto a(PERCORSO_AZCONGIU, 'r', 'm');
    if (!a) return false;
    Buffer b = bufferRecord(a, ac::tracciato);
    char* r = b.data();
    const int membro = pds::intero(parametri, pds::parametri::PAR_AZIENDA_MEMBRO);
    pds::setTesto(r, ac::AC_TIPO, membro == 0 ? "A" : "B");
    pds::setIntero(r, ac::AC_CODICE, congiunta);
    if (membro != 0) pds::setIntero(r, ac::AC_SECONDO, membro);
    if (a.leggiEsatto(record(a, b)) != 0) return false;
    const int posizioneReferente = pds::intero(parametri, pds::parametri::PAR_POSIZIONE_REFERENTE);
    if (membro == 0 && posizioneReferente != 0)
        pds::setIntero(r, ac::AC_POSIZIONE, posizioneReferente);
    if (impostato(r, ac::AC_CIDA)) {
        std::memcpy(cida, pds::posto(r, ac::AC_CIDA), ac::AC_CIDA.lunghezza);
        return true;
    }
    const int posizione = pds::intero(r, ac::AC_POSIZIONE);
    if (posizione == 0) return true;
    const int referente = pds::intero(r, ac::AC_REFERENTE);
    isam::ArchivioAperto posagr("/usr/pag/base/posagr", 'r', 'm');
    if (!posagr) return true;
    Buffer p = bufferRecord(posagr, pa::tracciato);
    pds::setTesto(p.data(), pa::PA_TIPO, "A");
    pds::setIntero(p.data(), pa::PA_DITTA,
                   referente != 0 ? referente : pds::intero(azienda, pds::ditte::DT_DITTA));
    pds::setIntero(p.data(), pa::PA_POSIZIONE, posizione);
    if (posagr.leggiEsatto(record(posagr, p)) == 0)
        std::memcpy(cida, pds::posto(p.data(), pa::PA_POSIZIONE_INPS), ac::AC_CIDA.lunghezza);
    return true;
}

}  // namespace

void sbDatiRecordMC(const char* parametri, const char* azienda, const char* dipendente,
                    const char* supplementare, const char* busta, const char* posizione, char* r) {
    namespace lf = labor::files;
    namespace dp = pds::dip;
    std::vector<char> altri(static_cast<std::size_t>(ab::tracciato.lunghezza), '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) != 0) return;
    std::memcpy(pds::posto(r, mt::MT_COGNOME), pds::posto(dipendente, dp::DIP_COGNOME),
                dp::DIP_COGNOME.lunghezza);
    std::memcpy(pds::posto(r, mt::MT_NOME), pds::posto(dipendente, dp::DIP_NOME),
                mt::MT_NOME.lunghezza);
    pds::setIntero(r, mt::DMAGD_CODICE_DIPENDENTE,
                   pds::intero(dipendente, dp::DIP_DETRAZIONI_RIPARTITE));
    std::memcpy(pds::posto(r, mt::DMAGD_TIPOAZ2),
                pds::posto(posizione, pds::posagr::PA_TIPO_AZIENDA), mt::DMAGD_TIPOAZ2.lunghezza);
    pds::setTesto(r, mt::DMAGD_TIPDIC, "P");
    std::memcpy(pds::posto(r, mt::DMAGD_CIDA),
                pds::posto(posizione, pds::posagr::PA_POSIZIONE_INPS), mt::DMAGD_CIDA.lunghezza);
    pds::setTesto(r, mt::DMAGD_INVIATO_MC, "N");
    // The labour type: '1' fixed-term (OTD), '2' open-ended (OTI).
    *pds::posto(r, mt::DMAGD_TIPMAN) =
        fnTipoManodoperaDmag(parametri, dipendente, supplementare, busta);

    const int congiunta = pds::intero(altri.data(), ab::AB_AZIENDA_CONGIUNTA);
    if (congiunta != 0)
        cidaCongiunta(parametri, azienda, congiunta, pds::posto(r, mt::DMAGD_CIDACOD));
    std::memcpy(pds::posto(r, mt::DMAGD_UNILAVCOD), pds::posto(supplementare, pds::dipa::DA_UNILAV),
                mt::DMAGD_UNILAVCOD.lunghezza);

    if (meseParametri(parametri) != 1) return;
    // The previous year's accruals go on the worker's first record of the month only.
    const int proprio = pds::intero(r, mt::MT_PROGRESSIVO);
    std::vector<char> altro(static_cast<std::size_t>(mt::tracciatoM.lunghezza), '\0');
    for (int p = 1; p < proprio; ++p) {
        if (fnCercaRecordMtele(aziendaParametri(parametri), "MC", pds::intero(r, mt::MT_ANNO),
                               pds::intero(r, mt::MT_MESE), pds::posto(r, mt::MT_POSIZIONE),
                               pds::posto(r, mt::MT_LAVORATORE), p, altro.data()) != 1)
            continue;
        if (decimaleImpostato(altro.data(), mt::DMAGD_ACCANTONAMENTO_2) ||
            decimaleImpostato(altro.data(), mt::DMAGD_ACCANTONAMENTO_1))
            return;
    }
    sbAccantonamentiAnnoPrecedente(parametri, azienda, pds::intero(dipendente, dp::DIP_NUMERO),
                                   pds::posto(r, mt::DMAGD_ACCANTONAMENTO_1),
                                   pds::posto(r, mt::DMAGD_ACCANTONAMENTO_2), dipendente);
}

void sbAccantonamentiAnnoPrecedente(const char* parametri, const char* azienda, int numero,
                                    char* primo, char* secondo, const char* /*dipendente*/) {
    namespace lf = labor::files;
    namespace dp = pds::dip;
    campi::salvaDecimale(primo, 0, Dec{});
    campi::salvaDecimale(secondo, 0, Dec{});
    const int anno = annoParametri(parametri) - 1;
    std::vector<char> scheda(static_cast<std::size_t>(dp::tracciato.lunghezza), '\0');
    std::vector<char> precedente(static_cast<std::size_t>(dp::tracciato.lunghezza), '\0');
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, lf::MODO_LEGGI, 1) !=
            0 ||
        lf::fnLAVAccessoAnagraficaDipendentiW32(precedente.data(), anno, numero, lf::MODO_LEGGI,
                                                1) != 0)
        return;
    const char* s = scheda.data();
    Dec uno = pds::dec(s, dp::DIP_SCHEDA_ACCANTONATO) + pds::dec(s, dp::DIP_SCHEDA_ACCANTONATO_2) +
              pds::dec(s, dp::DIP_SCHEDA_QUOTE_SUCCESSIVE);
    if (!pds::inizia(precedente.data(), dp::DIP_CLASSE_LAVORATORE, "3")) {
        uno -= pds::dec(s, dp::DIP_SCHEDA_ANTICIPI) + pds::dec(s, dp::DIP_SCHEDA_ANTICIPI_2);
        if (uno.segno() < 0) uno = Dec{};
    }

    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste",
                  pds::intero(azienda, pds::ditte::DT_DITTA));
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio(ERRORE_APERTURA, buste.errore(), percorso);
        return;
    }
    Dec due = pds::dec(s, dp::DIP_SCHEDA_RIVALUTAZIONE);
    Buffer b = bufferRecord(buste, bu::tracciato);
    char* r = b.data();
    pds::setTesto(r, bu::BU_TIPO, "B");
    pds::setIntero(r, bu::BU_ANNO, anno);
    pds::setIntero(r, bu::BU_DIPENDENTE, numero);
    pds::setIntero(r, bu::BU_MESE, 1);
    for (int rc = buste.leggiDaChiave(record(buste, b)); rc == 0;
         rc = buste.leggiSuccessivo(record(buste, b))) {
        if (!pds::inizia(r, bu::BU_TIPO, "B") || pds::intero(r, bu::BU_ANNO) != anno ||
            pds::intero(r, bu::BU_DIPENDENTE) != numero)
            break;
        if (!pds::inizia(r, bu::BU_GENERE, "I")) continue;
        const Dec imponibile =
            pds::dec(r, bu::BU_IMPONIBILE_TFR) - pds::dec(r, bu::BU_IMPONIBILE_TFR_2);
        Dec totale = imponibile;
        for (const pds::Campo* quota : BU_QUOTE_TFR)
            totale += pds::dec(r, *quota);
        // A payslip without severance amounts settles nothing.
        if (totale.zero()) continue;
        const Dec quota = Dec::dividi(imponibile * Dec::daIntero(100), totale);
        due -= Dec::dividi(pds::dec(r, bu::BU_TFR_LORDO) * quota, Dec::daIntero(100));
        if (due.segno() < 0) due = Dec{};
    }
    campi::salvaDecimale(primo, 0, arrotondatoValuta(uno, ARROTONDAMENTO_DMAG));
    campi::salvaDecimale(secondo, 0, arrotondatoValuta(due, ARROTONDAMENTO_DMAG));
}

namespace {

constexpr int PRIMO_PERIODO_TESORERIA_CORRENTE = 200706;
constexpr int PRIMO_PERIODO_TESORERIA_MESI = 200707;

int periodoTesoreria(int anno, int mese) {
    return anno * 100 + mese;
}
int periodoDataTesoreria(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return periodoTesoreria(d.anno, d.mese);
}
bool assuntoPrima2007(const char* dipendente) {
    return pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE) < core::numeroGiorno(2007, 1, 1);
}

// A worker hired before 2007 whose fund takes the whole severance pay: a fund of kind "1" at
// 7.41 % or of kind "2" at 100 % (his own rate, else the fund table's).
bool fondoIntegrale(const char* dipendente) {
    namespace fo = pds::fondo;
    const int codice = pds::intero(dipendente, pds::dip::DIP_CODICE_FONDO);
    const int sottocodice = pds::intero(dipendente, pds::dip::DIP_SOTTOCODICE_FONDO);
    if (!assuntoPrima2007(dipendente) || (codice == 0 && sottocodice == 0)) return false;
    std::vector<char> fondo(2048, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(sottocodice, codice, 83, "/usr/pag/base/fondo",
                                            fondo.data(), 1) != 1 ||
        pds::lettera(fondo.data(), fo::FO_ESCLUSO) == 'F')
        return false;
    const Dec propria = pds::dec(dipendente, pds::dip::DIP_ALIQUOTA_FONDO);
    const Dec aliquota = propria.zero() ? pds::dec(fondo.data(), fo::FO_ALIQUOTA) : propria;
    const char tipo = pds::lettera(fondo.data(), fo::FO_TIPO_FONDO);
    return (tipo == '1' && aliquota == Dec::daTesto("7.41").value()) ||
           (tipo == '2' && aliquota == Dec::daIntero(100));
}

}  // namespace

Dec sbTfrFondoTesoreriaMese(const char* parametri, const char* azienda, const char* dipendente) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (periodoTesoreria(anno, mese) < PRIMO_PERIODO_TESORERIA_MESI ||
        pds::lettera(azienda, pds::ditte::DT_FONDO_TESORERIA) != 'S' ||
        fondoIntegrale(dipendente) || pds::lettera(dipendente, pds::dip::DIP_TESORERIA) != 'S')
        return Dec();
    int32_t scelta = pds::data(dipendente, pds::dip::DIP_DATA_SCELTA);
    const int32_t seconda = pds::data(dipendente, pds::dip::DIP_DATA_SCELTA_2);
    if (seconda > 0 &&
        fnEsisteCausaleClasseBuste(parametri, aziendaParametri(parametri), anno, mese,
                                   pds::intero(dipendente, pds::dip::DIP_NUMERO), "COTFRM") == 1)
        scelta = seconda;
    const int precedente =
        mese == 1 ? periodoTesoreria(anno - 1, 12) : periodoTesoreria(anno, mese - 1);
    if (scelta <= 0 || periodoDataTesoreria(scelta) != precedente ||
        pds::lettera(dipendente, pds::dip::DIP_SCELTA_TFR) == '2')
        return Dec();
    if (fnEsisteBustaRapportoCorrente(dipendente, anno, mese, mese) == 1) return Dec();
    char mesi[LUNGHEZZA_DODICI_MESI];
    sbAzzeraDodiciMesi(mesi);
    int contatore = 0;
    if (fnTfrMesiRapporto(parametri, nullptr, dipendente, anno, mese - 11, mese - 1, mesi,
                          &contatore) != 0 ||
        contatore == 0)
        return Dec();
    char totale[LUNGHEZZA_DECIMALE_VOCE];
    sbTotaleDodiciMesi(mesi, totale);
    return Dec::carica(totale, LUNGHEZZA_DECIMALE_VOCE);
}

Dec sbTfrFondoTesoreriaCorrente(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (periodoTesoreria(anno, mese) < PRIMO_PERIODO_TESORERIA_CORRENTE) return Dec();
    const int32_t scelta = pds::data(dipendente, pds::dip::DIP_DATA_SCELTA);
    const char sceltaTfr = pds::lettera(dipendente, pds::dip::DIP_SCELTA_TFR);
    if (scelta <= 0 && (assuntoPrima2007(dipendente) || sceltaTfr == '1')) return Dec();
    if (pds::lettera(azienda, pds::ditte::DT_FONDO_TESORERIA) != 'S' ||
        pds::lettera(dipendente, pds::dip::DIP_TESORERIA) != 'S')
        return Dec();
    if (!(sceltaTfr == '2' || scelta <= 0 ||
          periodoDataTesoreria(scelta) < periodoTesoreria(anno, mese)))
        return Dec();
    char mesi[LUNGHEZZA_DODICI_MESI];
    sbAzzeraDodiciMesi(mesi);
    int contatore = 0;
    fnTfrMeseCorrente(parametri, dipendente, busta, mesi, &contatore);
    if (contatore == 0) return Dec();
    char totale[LUNGHEZZA_DECIMALE_VOCE];
    sbTotaleDodiciMesi(mesi, totale);
    return Dec::carica(totale, LUNGHEZZA_DECIMALE_VOCE);
}

int fnCodiceDipendentePiuRecente(const char* parametri, const char* dipendente) {
    namespace dp = pds::dip;
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", aziendaParametri(parametri));
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip || dip.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return 0;
    Buffer b = bufferRecord(dip, dp::tracciato);
    char* r = b.data();
    const int anno = pds::intero(dipendente, dp::DIP_ANNO);
    const std::string_view codice = pds::testo(dipendente, dp::DIP_CODICE_LAVORATORE);
    pds::setTesto(r, dp::DIP_TIPO, "A");
    pds::setIntero(r, dp::DIP_ANNO, anno);
    pds::copia(r, dipendente, dp::DIP_CODICE_LAVORATORE);
    pds::setIntero(r, dp::DIP_NUMERO, 0);
    int numero = 0;
    int32_t assunzione = 0;
    for (int rc = dip.leggiDaChiave(record(dip, b)); rc == 0;
         rc = dip.leggiSuccessivo(record(dip, b))) {
        if (!pds::inizia(r, dp::DIP_TIPO, "A") || pds::intero(r, dp::DIP_ANNO) != anno ||
            pds::testo(r, dp::DIP_CODICE_LAVORATORE) != codice)
            break;
        const int32_t data = pds::data(r, dp::DIP_DATA_ASSUNZIONE);
        if (numero == 0 || data > assunzione) {
            numero = pds::intero(r, dp::DIP_NUMERO);
            assunzione = data;
        }
    }
    return numero;
}

int fnBustaLicenziamentoRapporto(const char* parametri, const char* azienda, const char* dipendente,
                                 char* busta) {
    // The payslip search takes the year from a worker-record key.
    char chiave[mt::MT_PROGRESSIVO.fine()] = {};
    pds::setIntero(chiave, mt::MT_ANNO, annoParametri(parametri));
    return fnCercaBustaLicenziamento(chiave, azienda, dipendente, busta);
}

}  // namespace kal::filing
