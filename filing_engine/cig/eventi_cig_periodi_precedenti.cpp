/*
 * Finds which authorised CIG events belong to a worker's payslips of one period and writes each,
 * with its three-letter code, to the temporary archive. Control narrows step by step: the payslip
 * walk picks usable payslips, the event walk picks events for each of them, and each event is then
 * matched against the payslips of its own month, through pay items or through direct payment. Both
 * routes end in scriviCodice, the one place that writes. Records travel as raw buffers read
 * through field descriptors, so each must have its archive's full length. The last two functions
 * stand apart and only read the attendance sheet and the daily calendar.
 */
#include "filing_engine/cig/eventi_cig_periodi_precedenti.hpp"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/contatori_periodo.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/eventi_cig_temporanei.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/presenze_cig.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/cig/evcigdip_dipendente.hpp"
#include "filing_engine/cig/eventi_cig_mese.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace cg = pds::tele_cg;
namespace eb = pds::evcigbs;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;
namespace pr = pds::pres;
namespace lf = labor::files;
using core::Dec;

constexpr const char* CAUSA = "/usr/pag/base/causa";
constexpr int CODICE_LAYOUT_CAUSA = 32;
// Upper limit of the pay-item slots read from one payslip; the loop normally ends sooner, at the
// first slot with code 0.
constexpr int NUMERO_VOCI = 40;
namespace cb = pds::cbuste;
namespace fs = pds::fonsol;
namespace tr = pds::tele_r;
constexpr int LUNGHEZZA_IMPORTO = 7;
// Leading bytes of a payslip record that tell one payslip from another in chiaveBustaUguale.
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
constexpr int LUNGHEZZA_CODICE = 3;
// Daily calendar: the days excluded from the week test.
constexpr char GIORNO_ESCLUSO = 'X';

// The pay-item classes of each event type: the classes of the payslip's items (first five
// letters) and the class that an item of the payroll must have for a directly paid event.
struct ClassiTipo {
    std::initializer_list<int> tipi;
    std::initializer_list<const char*> classiBusta;
    // Compared over the full width of the class field, unlike classiBusta, where five letters are
    // enough: "CIGOR" accepts a payslip item of class "CIGOR1" or "CIGOR2", while "CIGOR1" here
    // accepts only itself.
    const char* classeDiretta;
};

// A type missing from this table gets no code by either route, because both give up when
// classiDelTipo finds nothing. Types 10 and 14 take "CIGFI" items on the payslip but look for
// "CIGOR1" when paid directly, so the two columns cannot be derived from each other.
const ClassiTipo classiTipi[] = {
    {{1}, {"CIGOR", "CIGOS"}, "CIGOR1"},
    {{2}, {"CIGSS", "CIGST"}, "CIGST1"},
    {{3}, {"CIGOR", "CIGOS"}, "CIGOS1"},
    {{4}, {"CIGSS", "CIGST"}, "CIGSS1"},
    {{5}, {"CIGDE"}, "CIGDE1"},
    {{6}, {"CIGFI"}, "CIGFIG"},
    {{7}, {"CGSFI"}, "CGSFIG"},
    {{8}, {"CGDFI"}, "CGDFIG"},
    {{9, 13}, {"CIGOR", "CIGOS"}, "CIGOR1"},
    {{10, 14}, {"CIGFI"}, "CIGOR1"},
};

// The pointer refers to the static table, so it stays valid and must not be freed. Type 13 gives
// the row shared with 9; types 11 and 12 give null, which callers must test.
const ClassiTipo* classiDelTipo(int tipo) {
    for (const auto& c : classiTipi)
        for (int t : c.tipi)
            if (t == tipo) return &c;
    return nullptr;
}

bool tipoTra(int tipo, std::initializer_list<int> tipi) {
    for (int t : tipi)
        if (t == tipo) return true;
    return false;
}

// Zero bytes count as blanks, so a field that was never filled and one filled with spaces give the
// same answer.
bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

bool periodoProprio(const char* evento, int anno, int mese) {
    return pds::intero(evento, ec::EC_ANNO) == anno && pds::intero(evento, ec::EC_MESE) == mese;
}

// The payslip's or the company's solidarity fund record; false when there is none.
bool leggiFondo(const char* azienda, const char* parametri, const char* busta,
                std::vector<char>& fondo) {
    // The buffer is sized to the whole record before the read, since fnLeggiFondoSolidarieta gets
    // only a bare pointer and no length.
    fondo.assign(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    return fnLeggiFondoSolidarieta(
               aziendaParametri(parametri), pds::intero(azienda, pds::ditte::DT_CAMPO_FONDO),
               pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(), busta) == 1;
}

// Writes the event with its code into the period's temporary archive; true when a code applies.
bool scriviCodice(const char* azienda, const char* parametri, const char* busta,
                  const char* evento) {
    std::vector<char> fondo;
    // The buffer exists even when no fund was found, so the flag decides whether the code choice
    // sees it; null is what selects the general codes there.
    const bool conFondo = leggiFondo(azienda, parametri, busta, fondo);
    // Zeroed and one byte longer than the code, because fnCodiceEventoCigPeriodo copies three
    // characters without a terminator.
    char codice[LUNGHEZZA_CODICE + 1] = {};
    if (fnCodiceEventoCigPeriodo(parametri, evento, conFondo ? fondo.data() : nullptr, codice) == 0)
        return false;
    fnScriviEvCigTemporaneo(ARCHIVIO_EVENTI_PERIODO, evento, codice);
    return true;
}

// The definition of pay item `codice`; a missing one or a failed read is shown. True when read.
bool leggiCausa(int codice, char* causa) {
    const int letto =
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_CAUSA, CAUSA, causa, 1);
    // Zero means the item is not defined and a negative value means the read failed. Both are
    // shown, and the caller then skips that item and goes on with the others.
    if (letto == 0) {
        base::errdisp(
            99, fmt::format("Attenzione !! Cod. Causale <{}> non presente in archivio", codice)
                    .c_str());
    } else if (letto < 0) {
        base::errdisp(99, fmt::format("Errore {} in lettura archivio: /usr/pag/base/causa",
                                      isam::get_iserrno())
                              .c_str());
    }
    return letto > 0;
}

bool classeDiBusta(const ClassiTipo& c, const char* classe) {
    for (const char* k : c.classiBusta)
        if (std::strncmp(classe, k, 5) == 0) return true;
    return false;
}

// Whether some pay item of the payroll has class `classe` (6 letters).
bool esisteClasse(isam::ArchivioAperto& causa, const char* classe) {
    // Reads the archive from its first record until a match, so a class that is not there costs a
    // full pass.
    std::vector<char> r(static_cast<std::size_t>(causa.lunghezzaRecord()), ' ');
    for (int rc = causa.leggiPrimo(r); rc == 0; rc = causa.leggiSuccessivo(r))
        if (std::strncmp(pds::posto(r.data(), ca::CA_CLASSE), classe, ca::CA_CLASSE.lunghezza) == 0)
            return true;
    return false;
}

// The events of the period that the walk takes, by its two keys.
bool pagatoNelPeriodo(const char* parametri, const char* e, int anno, int mese) {
    // A directly paid event of its own period is left to the second walk of
    // fnScorriEventiCigPeriodo, which takes those marked 'S'. Without this test, an event whose
    // two periods are the same month would be handled twice.
    if (*pds::posto(e, ec::EC_PAGAMENTO_DIRETTO) != 'N' && periodoProprio(e, anno, mese))
        return false;
    // These three types are accepted ahead of the description and closing tests, so neither can
    // reject them.
    if (tipoTra(pds::intero(e, ec::EC_TIPO), {6, 7, 8})) return true;
    if (bianco(pds::posto(e, ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza)) return false;
    // From March 2017 the 'X' mark is enough even if the event is not closed; before that only 'S'
    // in the closing field counts.
    if (fnIsPeriodoDaMarzo2017(parametri) == 1)
        return *pds::posto(e, ec::EC_SISTEMA_MARZO_2017) == 'X' ||
               *pds::posto(e, ec::EC_CHIUSO) == 'S';
    return *pds::posto(e, ec::EC_CHIUSO) == 'S';
}

bool chiaveBustaUguale(const char* a, const char* b) {
    return std::memcmp(a, b, LUNGHEZZA_CHIAVE_BUSTA) == 0;
}

bool esisteBase(const char* busta, const char* parametri) {
    return fnEsisteBustaBaseAzienda(busta, aziendaParametri(parametri)) == 1;
}

}  // namespace

int fnCodiceEventoCigPeriodo(const char* parametri, const char* evento, const char* fondo,
                             char* codice) {
    // Both conditions are needed: a period from March 2017 on and an event marked 'X'. When either
    // fails, `codice` is left untouched.
    if (fnIsPeriodoDaMarzo2017(parametri) != 1 ||
        *pds::posto(evento, ec::EC_SISTEMA_MARZO_2017) != 'X')
        return 0;
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    const bool diretto = *pds::posto(evento, ec::EC_PAGAMENTO_DIRETTO) == 'S';
    const bool massimale = fnTestCigMassimaleUnico2022(evento) == 1;
    // Stays null for types without a branch below, which gives the result 0. It may point to a
    // literal or into the fund record, so it must not outlive `fondo`.
    const char* scelto = nullptr;
    // An event not paid directly gets CGO, CGS or CGD by its group; direct payment picks another
    // code. Type 3 gives CGO, or COR when direct; type 4 gives CGS, or CSR when direct.
    if (tipoTra(tipo, {1, 3, 6})) {
        scelto = diretto ? "COR" : "CGO";
    } else if (tipoTra(tipo, {9, 10})) {
        if (!diretto)
            scelto = "CGO";
        else if (fondo != nullptr)
            scelto = pds::posto(fondo, massimale ? fs::FS_CODICE_AOR_MASSIMALE : fs::FS_CODICE_AOR);
        else
            scelto = "AOR";
    } else if (tipoTra(tipo, {13, 14})) {
        if (!diretto)
            scelto = "CGO";
        else if (fondo != nullptr)
            scelto = pds::posto(fondo, massimale ? fs::FS_CODICE_ASR_MASSIMALE : fs::FS_CODICE_ASR);
        else
            scelto = "ASR";
    } else if (tipoTra(tipo, {2, 4, 7})) {
        scelto = diretto ? "CSR" : "CGS";
    } else if (tipoTra(tipo, {5, 8})) {
        if (!diretto)
            scelto = "CGD";
        else
            scelto = fnIsTipoContribuzione82_87(evento) == 1 ? "FDR" : "CDR";
    }
    if (scelto == nullptr) return 0;
    // Exactly three bytes are copied, since a code taken from the fund record is followed by the
    // next field and not by a terminator.
    std::memcpy(codice, scelto, LUNGHEZZA_CODICE);
    return 1;
}

int fnEventoCigDaVociBusta(const char* azienda, const char* parametri, const char* /*dipendente*/,
                           const char* busta, const char* evento, int anno, int mese) {
    // The answer counts the rows written, not events: two matching rows of one pay item write the
    // event twice and give 2. Callers test only for a value above 0.
    const ClassiTipo* classi = classiDelTipo(pds::intero(evento, ec::EC_TIPO));
    if (classi == nullptr) return 0;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 0;
    {
        // Opened only to check that the pay-item archive is available, so the loop below does not
        // show a read error for each item; leggiCausa does its own reading.
        isam::ArchivioAperto causa(CAUSA, 'r', 'm');
        if (!causa) return 0;
    }
    char percorso[256];
    if (fnPathArchivioEvCigBs(aziendaParametri(parametri), percorso, sizeof percorso) == 0)
        return 0;
    {
        // Without the CIG rows the step ends quietly.
        isam::ArchivioAperto righe(percorso, 'r', 'm');
        if (!righe) return 0;
    }
    const int numeroEvento = pds::intero(evento, ec::EC_EVENTO);
    const bool diretto = *pds::posto(evento, ec::EC_PAGAMENTO_DIRETTO) == 'S';
    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
    std::vector<char> riga(static_cast<std::size_t>(eb::tracciato.lunghezza), 0);
    int scritti = 0;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        // Pay items fill the slots from the front, so the first zero code ends the list. A zero
        // quantity, tested next, only skips its own slot.
        if (codice == 0) break;
        if (pds::dec(causali.data(), cb::CB_QUANTITA, i).zero()) continue;
        if (!leggiCausa(codice, causa.data())) continue;
        if (!classeDiBusta(*classi, pds::posto(causa.data(), ca::CA_CLASSE))) continue;
        // Starts at -1 for each pay item, so the reader begins the payslip's rows afresh; the
        // handle it leaves here is closed after the loop. Reusing the old value would carry on
        // from where the previous item stopped.
        int fd = -1;
        int rc = 0;
        while ((rc = fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, riga.data())) == 1) {
            // A row must match both the event number and the pay item, since one payslip can hold
            // rows of several events and items.
            if (pds::intero(riga.data(), eb::EB_EVENTO) != numeroEvento ||
                pds::intero(riga.data(), eb::EB_CAUSALE) != codice)
                continue;
            // A directly paid event counts only in its own month. An event of March met while
            // handling April is passed over here, and fnEventoCigDaPagamentoDiretto applies the
            // same rule.
            if (diretto && !periodoProprio(evento, anno, mese)) continue;
            if (pds::intero(riga.data(), eb::EB_DATA_INIZIO) == 0) continue;
            if (scriviCodice(azienda, parametri, busta, evento)) ++scritti;
        }
        if (fd >= 0) isam::isamcl(fd);
        // A read error ends the whole search, but the codes already written stay counted.
        if (rc < 0) break;
    }
    return scritti;
}

int fnEventoCigDaPagamentoDiretto(const char* azienda, const char* parametri,
                                  const char* /*dipendente*/, const char* busta, const char* evento,
                                  int anno, int mese) {
    const ClassiTipo* classi = classiDelTipo(pds::intero(evento, ec::EC_TIPO));
    if (classi == nullptr) return 0;
    std::vector<char> record(static_cast<std::size_t>(ed::tracciato.lunghezza), 0);
    // Three things must hold together on this route: the employee has a record for the event, its
    // direct amount is not zero, and some pay item carries the type's direct class. The payroll's
    // item archive is searched here, not the payslip's items.
    if (fnEsisteEvCigDip(aziendaParametri(parametri), evento, pds::intero(busta, bu::BU_DIPENDENTE),
                         record.data()) != 1)
        return 0;
    if (Dec::carica(pds::posto(record.data(), ed::ED_IMPORTO_DIRETTO),
                    ed::ED_IMPORTO_DIRETTO.lunghezza)
            .zero())
        return 0;
    {
        isam::ArchivioAperto causa(CAUSA, 'r', 'm');
        if (!causa || !esisteClasse(causa, classi->classeDiretta)) return 0;
    }
    if (*pds::posto(evento, ec::EC_PAGAMENTO_DIRETTO) == 'S' && !periodoProprio(evento, anno, mese))
        return 0;
    return scriviCodice(azienda, parametri, busta, evento) ? 1 : 0;
}

int fnEventoCigBusteDipendente(const char* parametri, const char* azienda, const char* dipendente,
                               int fdBuste, const char* busta, const char* evento, int* scritto,
                               int anno, int mese, int /*modo*/) {
    const int annoEvento = pds::intero(evento, ec::EC_ANNO);
    const int meseEvento = pds::intero(evento, ec::EC_MESE);
    const int numeroDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // Events with letter 'B' or 'I' are tied to an INPS position and are compared with the
    // payslip's position below; for other letters the position is not looked at.
    const char segno = *pds::posto(evento, ec::EC_LETTERA_TIPO);
    const bool perPosizione = segno == 'B' || segno == 'I';
    // Chooses the route and is not the event's direct-payment field. Letters other than 'B' and
    // 'I' go by direct payment; those two do so only with 'S' in EC_440, and otherwise go through
    // the pay items.
    const bool diretto = !perPosizione || *pds::posto(evento, ec::EC_440) == 'S';
    const bool stessoPeriodo = pds::intero(busta, bu::BU_ANNO) == annoEvento &&
                               pds::intero(busta, bu::BU_MESE) == meseEvento;
    if (!stessoPeriodo) {
        // A payslip of another period carries the event only as the month's main payslip.
        const char genere = *pds::posto(busta, bu::BU_GENERE);
        const int numero = pds::intero(busta, bu::BU_NUMERO);
        // Number 0 of kind 'A' passes only if no base payslip exists, and number 0 of kind 'B'
        // passes as it is. Without this test, an event of another month would be noted again for
        // each further payslip of the worker.
        if ((genere == 'A' && (numero != 0 || esisteBase(busta, parametri))) ||
            (genere == 'B' && numero != 0))
            return 0;
    }
    // The walk below moves the current key and position of `fdBuste`, so the handle must not be
    // one on which the caller is walking payslips.
    if (isam::isamkey(fdBuste, 0) < 0) return 1;
    std::vector<char> b(static_cast<std::size_t>(bu::tracciato.lunghezza), 0);
    // Search key for the worker's payslips of the event's month. The kind is set to a blank, which
    // sorts before 'A' and 'B', so the walk starts ahead of both.
    b[0] = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, annoEvento);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, numeroDipendente);
    pds::setIntero(b.data(), bu::BU_MESE, meseEvento);
    *pds::posto(b.data(), bu::BU_GENERE) = ' ';
    // Working copy whose dates may be narrowed; the caller's event must stay whole because it is
    // the record its own walk continues from.
    std::vector<char> copia(evento, evento + ec::tracciato.lunghezza);
    for (int rc = isam::isamrg(fdBuste, b.data(), 0); rc == 0;
         rc = isam::isamrn(fdBuste, b.data(), 0)) {
        if (b[0] != 'B' || pds::intero(b.data(), bu::BU_ANNO) != annoEvento ||
            pds::intero(b.data(), bu::BU_MESE) != meseEvento ||
            pds::intero(b.data(), bu::BU_DIPENDENTE) != numeroDipendente)
            break;
        const char genere = *pds::posto(b.data(), bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        // The worker may have payslips under several INPS positions in one month; only those of
        // the event's position are taken.
        if (perPosizione &&
            pds::intero(b.data(), bu::BU_POSIZIONE_INPS) != pds::intero(evento, ec::EC_POSIZIONE))
            continue;
        // Restored for each payslip, so that dates narrowed for one do not carry over to the next.
        std::memcpy(copia.data(), evento, copia.size());
        if (stessoPeriodo) {
            // When payslip and event share the month, only the payslip being handled is taken.
            // When the months differ, the payslips of the event's month are examined in its place.
            if (!chiaveBustaUguale(b.data(), busta)) continue;
            // The payslip's own period bounds the event.
            const int32_t inizio = pds::intero(busta, bu::BU_PERIODO_INIZIO);
            const int32_t fine = pds::intero(busta, bu::BU_PERIODO_FINE);
            char* dal = pds::posto(copia.data(), ec::EC_PERIODO_INIZIO);
            char* al = pds::posto(copia.data(), ec::EC_PERIODO_FINE);
            // Cuts the event to the payslip. With event days 100 to 130 and payslip days 110 to
            // 120, number 2 gives 110 to 120, while number 0 gives 100 to 120 because its start is
            // left alone. A zero payslip date sets no bound.
            if (fine > 0 && core::caricaInt32(al) > fine) core::salvaInt32(al, fine);
            if (pds::intero(busta, bu::BU_NUMERO) != 0 && inizio > 0 &&
                core::caricaInt32(dal) < inizio)
                core::salvaInt32(dal, inizio);
        }
        int esito = 0;
        if (diretto) {
            // A direct payment belongs to the worker and not to a single payslip, so it is tried
            // only on a main one: number 0, and for kind 'A' only when there is no base payslip.
            const bool principale = pds::intero(b.data(), bu::BU_NUMERO) == 0 &&
                                    (genere != 'A' || !esisteBase(b.data(), parametri));
            if (principale)
                esito = fnEventoCigDaPagamentoDiretto(azienda, parametri, dipendente, b.data(),
                                                      copia.data(), anno, mese);
        } else {
            esito = fnEventoCigDaVociBusta(azienda, parametri, dipendente, b.data(), copia.data(),
                                           anno, mese);
        }
        // Only ever raised, never lowered, so one success among many payslips and events is enough
        // for the caller's final answer.
        if (esito > 0) *scritto = 1;
    }
    return 0;
}

int fnScorriEventiCigPeriodo(const char* parametri, const char* busta, const char* azienda,
                             const char* dipendente, int anno, int mese, int modo) {
    // Opened separately from the handle that fnEventiCigBustePeriodo walks with, so the searches
    // made for each event do not move that outer walk.
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return -1;
    }
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) return 0;
    std::vector<char> e(static_cast<std::size_t>(evcig.lunghezzaRecord()), 0);
    int scritto = 0;
    // Always answers true, so the two walks run through the whole month even after a code was
    // written. It works on `e`, which fnScorriEventiCigMese refills before each call.
    auto evento = [&]() {
        fnEventoCigBusteDipendente(parametri, azienda, dipendente, buste.handle(), busta, e.data(),
                                   &scritto, anno, mese, modo);
        return true;
    };
    // Key 1 goes by the second year and month, which finds events of earlier months that fall in
    // this period; those pagatoNelPeriodo refuses are skipped without stopping the walk.
    fnScorriEventiCigMese(evcig, e, 1, ec::EC_ANNO_2, ec::EC_MESE_2, anno, mese, [&]() {
        return !pagatoNelPeriodo(parametri, e.data(), anno, mese) || evento();
    });
    // Key 0 goes by the event's own month and takes only direct payments, the ones the first walk
    // left out.
    fnScorriEventiCigMese(evcig, e, 0, ec::EC_ANNO, ec::EC_MESE, anno, mese, [&]() {
        return pds::lettera(e, ec::EC_PAGAMENTO_DIRETTO) != 'S' || evento();
    });
    return scritto;
}

int fnEventiCigBustaPosizione(const char* parametri, const char* azienda, const char* dipendente,
                              const char* busta, const char* /*mtele*/, int mese, int anno,
                              int modo) {
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, ' ');
    // The result 1 makes the caller stop its payslip walk, so a missing position record ends it
    // just as a written code does.
    if (fnLeggiPosizioneINPS_Busta(aziendaParametri(parametri), busta, posizione.data()) <= 0)
        return 1;
    return fnScorriEventiCigPeriodo(parametri, busta, azienda, dipendente, anno, mese, modo) == 1
               ? 1
               : 0;
}

int fnEventiCigBustePeriodo(const char* parametri, const char* azienda, const char* dipendente,
                            const char* mtele, char* recordRP, const char* contatoreGiorni) {
    const bool ricalcola = !Dec::carica(contatoreGiorni, LUNGHEZZA_IMPORTO).zero() &&
                           fnContatoriPeriodoRicalcolabili(mtele) == 1;
    // Done once ahead of the payslip walk, so the counters are zero even when no payslip turns out
    // to be usable. When the condition fails they keep the values they came with.
    if (ricalcola)
        for (const pds::Campo* contatore :
             {&tr::TR_GIORNI_RETRIBUITI, &tr::TR_SETTIMANE, &tr::TR_SETTIMANE_SPETTACOLO})
            pds::setIntero(recordRP, *contatore, 0);
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return -1;
    }
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const int numeroDipendente = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    // Start of the key for the worker's month. Kind 'A' is the first one wanted, and the loop
    // leaves as soon as year, employee or month changes.
    b[0] = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, numeroDipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    *pds::posto(b.data(), bu::BU_GENERE) = 'A';
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), 0);
    // Holds the outcome of the last payslip that set it. Excluded then used gives 1, used then
    // excluded gives 2, and payslips skipped for other reasons leave it as it was.
    int esito = BUSTE_PERIODO_NESSUNA;
    if (buste.selezionaChiave(0) != 0) return esito;
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        if (b[0] != 'B' || pds::intero(b.data(), bu::BU_ANNO) != anno ||
            pds::intero(b.data(), bu::BU_DIPENDENTE) != numeroDipendente ||
            pds::intero(b.data(), bu::BU_MESE) != mese)
            break;
        const char genere = *pds::posto(b.data(), bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        if (lf::fnLAVLeggiRecordCausaleW32(b.data(), causali.data(), lf::MODO_LEGGI, 0) != 0)
            continue;
        if (fnVerificaCampiBustaOpzioneN(dipendente, causali.data()) == 1 ||
            fnVerificaCampiBustaOpzioneS(dipendente, causali.data()) == 1) {
            esito = BUSTE_PERIODO_ESCLUSA;
            continue;
        }
        // A payslip without an INPS position is passed over without counting as excluded, unlike
        // the tests before and after it.
        if (fnHaPosizioneINPSBusta(b.data()) != 1) continue;
        if (fnIsPosizioneINPSBustaDiversa(parametri, b.data()) == 1) {
            esito = BUSTE_PERIODO_ESCLUSA;
            continue;
        }
        esito = BUSTE_PERIODO_USATA;
        // Must come before the event step, because that step can end the walk and this payslip's
        // days would then be missing from the counters.
        if (ricalcola)
            sbContatoriRecordPeriodo(mtele, dipendente, recordRP, parametri, azienda, b.data(),
                                     contatoreGiorni);
        // The first payslip that yields a code ends the walk, so later payslips add neither events
        // nor counters.
        if (fnEventiCigBustaPosizione(parametri, azienda, dipendente, b.data(), mtele, mese, anno,
                                      0) != 0)
            break;
    }
    return esito;
}

int fnGiorniOreCigPresenze(int dipendente, int32_t dal, int32_t al, int* giorni, char* ore) {
    *giorni = 0;
    Dec totale;
    // Writes a zero total at once, so `ore` is a valid decimal also on the early return below.
    totale.salva(ore, LUNGHEZZA_IMPORTO);
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    // The events archive is optional: without it the marker value is passed on and the days are
    // still examined.
    const int fdEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
    std::vector<char> presenza(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    // Set at the first CIG day and never cleared. With day 1 'X' without CIG, day 2 'X' with 8 CIG
    // hours, day 3 unmarked and day 4 'X' without CIG, the result is 2 days (2 and 4) and 8 hours.
    bool conCig = false;
    char data[4];
    // Both ends are included; if `dal` is after `al` no day is read and both results stay zero.
    for (int32_t giorno = dal; giorno <= al; ++giorno) {
        core::salvaInt32(data, giorno);
        if (fnLeggiRecordPerData(pres.handle(), presenza.data(), dipendente, data) != 1) continue;
        if (!pds::inizia(presenza.data(), pr::PR_MARCA_GIORNO, "X")) continue;
        const int slot = fnSlotCigPresenza(presenza.data(), fdEventi);
        if (slot >= 0) {
            totale += Dec::carica(pds::posto(presenza.data(), pr::PR_ORE_EVENTO, slot),
                                  pr::PR_ORE_EVENTO.lunghezza);
            ++*giorni;
            conCig = true;
        } else if (conCig) {
            ++*giorni;
        }
    }
    totale.salva(ore, LUNGHEZZA_IMPORTO);
    return 0;
}

int fnEventoCigInSettimaneCalendario(const char* codice, const char* recordLavoratore,
                                     const char* evento, const char* parametri) {
    isam::ArchivioAperto teleCg(percorsoArchivioLav(aziendaParametri(parametri), "tele_cg"), 'r',
                                'm');
    if (!teleCg) return 0;
    std::vector<char> giorno(static_cast<std::size_t>(teleCg.lunghezzaRecord()), 0);
    // The day number is left at zero, so the read starts ahead of the worker's first day of the
    // month.
    std::memcpy(giorno.data(), "AC", 2);
    pds::setIntero(giorno.data(), cg::TCGMESE, meseParametri(parametri));
    pds::setIntero(giorno.data(), cg::TCGANNO, annoParametri(parametri));
    // Copies in one block the fields from the INPS position up to the day number, which requires
    // `recordLavoratore` to hold them at the same offsets as the calendar record.
    std::memcpy(pds::posto(giorno.data(), cg::TCGMATRINPS),
                pds::posto(recordLavoratore, cg::TCGMATRINPS),
                cg::TCGGIORNO.offset - cg::TCGMATRINPS.offset);
    // The key of the worker's days: everything before the day number.
    const std::vector<char> chiave(giorno.data(), pds::posto(giorno, cg::TCGGIORNO));
    const int32_t inizioEvento = pds::intero(evento, ec::EC_PERIODO_INIZIO);
    const int32_t fineEvento = pds::intero(evento, ec::EC_PERIODO_FINE);
    if (teleCg.selezionaChiave(0) != 0) return 0;
    for (int rc = teleCg.leggiDaChiave(giorno); rc == 0; rc = teleCg.leggiSuccessivo(giorno)) {
        // Compares only the part before the day, so the walk crosses the month's days and ends at
        // the next worker or month.
        if (std::memcmp(giorno.data(), chiave.data(), chiave.size()) != 0) break;
        if (*pds::posto(giorno.data(), cg::TCGTIPCOP) == GIORNO_ESCLUSO) continue;
        for (int k = 0; k < cg::TCGEVECOD.ripetizioni; ++k) {
            // The length is given explicitly because `codice` need not end with a zero byte.
            if (pds::testo(giorno, cg::TCGEVECOD, k) != std::string_view(codice, LUNGHEZZA_CODICE))
                continue;
            char data[4], domenica[4], sabato[4];
            sbComponiData(pds::intero(giorno.data(), cg::TCGGIORNO),
                          pds::intero(giorno.data(), cg::TCGMESE),
                          pds::intero(giorno.data(), cg::TCGANNO), data);
            // The day is turned into its week, since the code may sit on a day outside the event
            // while their week is shared.
            sbDateSettimana(fnProgressivoSettimana(data), pds::intero(giorno.data(), cg::TCGANNO),
                            domenica, sabato);
            const int32_t inizio = core::caricaInt32(domenica);
            const int32_t fine = core::caricaInt32(sabato);
            // Ends count as inside. For a week of days 100 to 106, an event from 104 to 110 holds
            // the Saturday and one from 90 to 100 holds the Sunday, so both match; one from 107 on
            // does not.
            const bool tocca = (inizioEvento <= inizio && inizio <= fineEvento) ||
                               (inizioEvento <= fine && fine <= fineEvento);
            if (tocca) return 1;
        }
    }
    return 0;
}

}  // namespace kal::filing
