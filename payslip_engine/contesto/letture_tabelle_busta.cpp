/*
 * Reads single records of shared payroll tables by building the key inside a record buffer and
 * asking the base reader or the archive itself for it. The company read tries the reader's kept
 * copy first and falls back to a direct read that can explain a failure. The calendar routines
 * chain on one another: the employee's master gives a code, the timetable may replace it, and the
 * code with the year finds the calendar record. The INPS and declaration routines fill or use a
 * worker's key to find the monthly record. Apart from one routine pointer bound on first use, no
 * state is kept here.
 */
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_calendario.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libreria_denuncia.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace cal = pds::calenda;

}  // namespace

int leggiContrattoLivelloBusta(const char* busta, char* record) {
    namespace tc = pds::tabco;
    // The whole buffer is cleared before the key goes in, so no bytes of an earlier record remain
    // around the key fields when the reader receives it.
    std::memset(record, 0, DIMENSIONE_RECORD);
    pds::setLettera(record, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(record, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_CONTRATTO_NUMERO), 0, '1',
                                               "/usr/pag/base/tabco", record, 1);
}

int fnLeggiTabellaBusta(int chiave, int chiave2, int codice, const char* percorso, char* record,
                        int conversione) {
    const int rc =
        labor::svc4::LeggiArchivioLire_Euro(chiave, chiave2, codice, percorso, record, conversione);
    // Only negative answers are shown; 0 passes to the caller without a message. The error number
    // is fetched right after the read, before another archive call can replace it.
    if (rc < 0) sbErroreLetturaArchivio(percorso, isam::get_iserrno());
    return rc;
}

namespace {

// The company record of the shared company table within a payslip's reads: read once through the
// table reader, which hands it out again while this process has not changed the table (a payslip
// asks for it a few times). The table's key is the record kind and the company number, as the
// reader builds it. False when no scope is open, or the record was not read (the direct read
// then tells why).
bool aziendaTenuta(int azienda, std::string_view area, std::string_view tabella,
                   const char* percorso, char* record) {
    // The key fields set below must be the whole of the table's first key. If the descriptor gains
    // a key part, moves a field or changes the record length, the build stops here instead of a
    // read going out with an incomplete key.
    static_assert(std::size(dt::chiave0) == 2 && dt::chiave0[0].inizio == dt::DT_TIPO.offset &&
                  dt::chiave0[0].lunghezza == dt::DT_TIPO.lunghezza &&
                  dt::chiave0[1].tipo == pds::TipoCampo::Intero &&
                  dt::chiave0[1].inizio == dt::DT_DITTA.offset &&
                  dt::chiave0[1].lunghezza == dt::DT_DITTA.lunghezza &&
                  dt::tracciato.lunghezza == DIMENSIONE_RECORD);
    if (labor::numeroAmbitoLetture() == 0 || area != "pag" || tabella != "ditte") return false;
    // The key goes into the caller's buffer before the read, so a false answer from the read
    // leaves these two fields set. The direct read that follows writes the same values.
    pds::setLettera(record, dt::DT_TIPO, 'A');
    pds::setIntero(record, dt::DT_DITTA, azienda);
    return labor::svc4::LeggiArchivioLire_Euro(azienda, 0, 'A', percorso, record, 0) == 1;
}

}  // namespace

int fnLeggiArchivioBaseAzienda(int azienda, char* record, const char* area, const char* tabella,
                               int messaggi) {
    char percorso[160];
    // Area "pag" and table "ditte" give "/usr/pag/base/ditte".
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/{}/base/{}"), area, tabella);
    if (aziendaTenuta(azienda, area, tabella, percorso, record)) return 0;
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        if (messaggi != 0) sbErroreAperturaArchivio(percorso, archivio.errore());
        return 1;
    }
    // The read buffer takes its size from the archive, not from DIMENSIONE_RECORD, because the
    // path is chosen by the caller and its records may be longer than the caller's buffer.
    const auto lunghezza = static_cast<std::size_t>(archivio.lunghezzaRecord());
    std::vector<char> immagine(lunghezza, 0);
    pds::setLettera(immagine.data(), dt::DT_TIPO, 'A');
    pds::setIntero(immagine.data(), dt::DT_DITTA, azienda);
    // Only the key reaches the caller's buffer when the record is not read.
    pds::copia(record, immagine.data(), dt::DT_TIPO);
    pds::copia(record, immagine.data(), dt::DT_DITTA);
    const int rc = archivio.leggiEsatto(immagine);
    if (rc != 0) {
        if (messaggi != 0) {
            char testo[200];
            // A missing company gets its own message with the company number; other errors give
            // the code and the path.
            if (rc == isam::ENOREC)
                std::snprintf(testo, sizeof testo,
                              "Attenzione !! Azienda <%d> non presente in archivio", azienda);
            else
                std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: %s", rc,
                              percorso);
            sbErroreBusta(99, testo);
        }
        return 1;
    }
    // Copies no more than the caller's buffer holds. When the archive's records are shorter, the
    // rest of the caller's buffer keeps what it had.
    std::memcpy(record, immagine.data(), std::min<std::size_t>(lunghezza, DIMENSIONE_RECORD));
    return 0;
}

int fnCodiceCalendarioDipendentePeriodo(const char* busta, const char* ditta, int anno, int mese) {
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char anagrafica[DIMENSIONE_RECORD] = {};
    // The master is asked for the requested year first and, only if that fails, for the payslip's
    // own year. When both fail there is no code to fall back on, hence 0.
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, dipendente, 1, 0) !=
            0 &&
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica, pds::intero(busta, bu::BU_ANNO), dipendente, 1, 1) != 0)
        return 0;
    const int codice = pds::intero(anagrafica, pds::dip::DIP_CODICE_ORARIO);
    if (codice == 0 || pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'N')
        return codice;
    // From here the master's code serves twice: as the timetable when the month has none of its
    // own, and as the answer whenever the timetable cannot be read. With master code 12 and
    // timetable 30 for the month, the answer is the calendar held in record 30, or 12 if that
    // record is missing.
    int orario = fnCodiceOrarioRipres(dipendente, anno, mese);
    if (orario == 0) orario = codice;
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) {
        sbErroreAperturaArchivio(ARCHIVIO_ORARI, orari.errore());
        return codice;
    }
    std::vector<char> record(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(record.data(), pds::orari::OR_CODICE, orario);
    if (orari.leggiEsatto(record) != 0) return codice;
    return pds::intero(record.data(), pds::orari::OR_CALENDARIO);
}

int fnLeggiValoreMeseCalendario(const char* ditta, const char* /*riservato*/, const char* busta,
                                int anno, int mese, int* valore) {
    *valore = 0;
    const int codice = fnCodiceCalendarioDipendentePeriodo(busta, ditta, anno, mese);
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    // The month is tested before it is used as an index. As `valore` is already 0, month 0 or 13
    // gives a count of 0 and the answer 0, like a calendar without a record.
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    if (calenda.leggiEsatto(record) == 0)
        *valore = pds::intero(record.data(), cal::CA_GIORNI_STANDARD, mese - 1);
    return 0;
}

}  // namespace kal::payslip

namespace kal::payslip {

namespace {

// One buffer of this size serves both ways of reading a position, the declaration engine's routine
// and the base reader.
constexpr int LUNGHEZZA_POSIZIONE = 512;
constexpr const char* ARCHIVIO_POSIZIONI_INPS = "/usr/pag/base/inps";

// The company's main INPS position, through the declaration engine that keeps the positions.
int posizioneAccentrata(int azienda, char* posizione) {
    using Lettura = int32_t (*)(int32_t, char*);
    // The routine is looked up once for the process. A failed lookup is kept as well, so later
    // calls get null and answer 0 without trying again. The pointer type must match the signature
    // the library exports, as nothing checks the cast.
    static const auto leggi = reinterpret_cast<Lettura>(
        fnRoutineMotoreDenuncia("fnLeggiPosizioneINPS_ConAccentramentoW32"));
    return leggi != nullptr ? leggi(azienda, posizione) : 0;
}

}  // namespace

int fnImpostaMatricolaInps(const char* ditta, int numero, char* chiave) {
    const int azienda = pds::intero(ditta, dt::DT_DITTA);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE, '\0');
    int esito = posizioneAccentrata(azienda, posizione.data());
    // Any answer other than 1 from the declaration engine leads to the numbered position, whose
    // read then decides the result.
    if (esito != 1)
        esito = labor::svc4::LeggiArchivioLire_Euro(numero, azienda, 'A', ARCHIVIO_POSIZIONI_INPS,
                                                    posizione.data(), 1);
    // The key is touched only after a successful read; otherwise the caller's position stays as it
    // was.
    if (esito == 1)
        std::memcpy(pds::posto(chiave, pds::mtele::MT_POSIZIONE),
                    pds::posto(posizione.data(), pds::inps::IN_CODICE),
                    pds::mtele::MT_POSIZIONE.lunghezza);
    return esito;
}

int fnCercaRecordMteleDipendente(int azienda, int anno, int mese, const char* posizione,
                                 const char* lavoratore, int progressivo, char* record) {
    namespace mt = pds::mtele;
    char percorso[40];
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/lav/{:04d}/mtele"), azienda);
    isam::ArchivioAperto mtele(percorso, 'r', 'm');
    if (!mtele) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: mtele",
                      mtele.errore());
        sbErroreBusta(99, testo);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    std::memcpy(pds::posto(r.data(), mt::MT_TIPO), "DC", 2);
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    // Without a position the search starts from blanks, and the filter in the loop below is then
    // skipped, so rows of different positions are accepted.
    if (posizione != nullptr)
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), posizione, mt::MT_POSIZIONE.lunghezza);
    else
        std::memset(pds::posto(r.data(), mt::MT_POSIZIONE), ' ', mt::MT_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r.data(), mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, progressivo);
    // The worker code is taken by its field length, so it needs no terminating zero but must have
    // that many readable bytes.
    const std::string_view codice(lavoratore, mt::MT_LAVORATORE.lunghezza);
    // Starts at the first row at or after the key and walks on. Leaving the kind, year or month
    // ends the search, while another position or worker is only skipped. The progressive number
    // sets the starting point but is not compared, so the row found may carry a different one.
    for (int rc = mtele.leggiDaChiave(r); rc == 0; rc = mtele.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), mt::MT_TIPO) != "DC" ||
            pds::intero(r.data(), mt::MT_ANNO) != anno ||
            pds::intero(r.data(), mt::MT_MESE) != mese)
            break;
        if (posizione != nullptr && pds::testo(r.data(), mt::MT_POSIZIONE) !=
                                        std::string_view(posizione, mt::MT_POSIZIONE.lunghezza))
            continue;
        if (pds::testo(r.data(), mt::MT_LAVORATORE) != codice) continue;
        std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), DIMENSIONE_RECORD));
        return 1;
    }
    return 0;
}

int fnIsMeseDenunciaUtile(int anno, int mese, const char* chiave, const CalcoloBustaContext* ctx) {
    namespace mt = pds::mtele;
    std::vector<char> record(DIMENSIONE_RECORD, '\0');
    // The search answers 1, 0 or -1; comparing with 1 makes an archive that cannot be opened count
    // as a month that does not qualify.
    if (fnCercaRecordMteleDipendente(pds::intero(ctx->recordDitta, dt::DT_DITTA), anno, mese,
                                     pds::posto(chiave, mt::MT_POSIZIONE),
                                     pds::posto(chiave, mt::MT_LAVORATORE), 1, record.data()) != 1)
        return 0;
    const char tipo = pds::lettera(record.data(), mt::MT_PART_TIME);
    return tipo == 'V' || tipo == 'M' ? 1 : 0;
}

int fnCalendarioHaGiorniSPeriodo(const char* periodo, int codice, int anno, int mese,
                                 const char* dipendente) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 0;
    }
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    if (calenda.leggiEsatto(record) != 0 || mese < 1 || mese > 12) return 0;
    char ditta[DIMENSIONE_RECORD] = {};
    // The patron-saint holiday is set in the calendar record held in memory, and this must come
    // before the grid is read below. When the company record cannot be read, the message is shown
    // and the grid is judged without that holiday.
    if (fnLeggiArchivioBaseAzienda(pds::intero(periodo, pds::parametri::PAR_AZIENDA), ditta, "pag",
                                   "ditte", 1) == 0)
        labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ditta, mese, dipendente, -1,
                                                     anno);
    const std::string_view griglia = pds::testo(record.data(), cal::CA_GRIGLIA, mese - 1);
    return griglia.find('S') != std::string_view::npos ? 1 : 0;
}

}  // namespace kal::payslip
