/*
 * Fills gaps in a worker's daily records for one month: a day inside a CONOR leave whose first
 * event slot is empty gets the event of a nearby day of that leave. The leaves come from the
 * month's ripres record, and each entry is turned into a daily code through its event and pay
 * item. The worker's calendar and the qualification's rules then decide which days count. Calendar
 * and rules are loaded once, at the first CONOR leave, and must be ready before the day loop uses
 * them. Days are read through one archive handle and written through another.
 */
#include "filing_engine/calendar/eventi_periodici_conor.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/ripresa_orario.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/eventi_periodici.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;

// Daily codes are three bare characters with no terminator, so they are copied and compared by
// length and not as C strings.
constexpr int LUNGHEZZA_CODICE = 3;
constexpr int TABELLA_CAUSALI = 32;
// Serves twice for the contract: as the table argument of the read and as the type character
// written into the record's key.
constexpr char TABELLA_CONTRATTI = '3';
constexpr char TABELLA_QUALIFICHE = '2';
// How far the search for a neighbouring day goes, in each direction.
constexpr int GIORNI_VICINI = 5;

// Views on literals: riferimento is the four-character reference matched against the pay item,
// codice the three characters copied out.
struct CodiceConor {
    std::string_view riferimento, codice;
};
constexpr CodiceConor CODICI_CONOR[] = {
    {"L072", "MV2"}, {"L073", "MV3"}, {"S119", "MV9"}, {"S121", "MZ0"},
    {"S122", "MZ1"}, {"S123", "MZ2"}, {"S124", "MZ3"}, {"S125", "MZ5"},
    {"S126", "MZ6"}, {"L076", "MV0"}, {"L077", "MV1"},
};

// Which non-working days of a leave count for the worker.
struct RegoleGiorni {
    bool sabati = false;
    bool festivi = false;  // Saturdays, Sundays and holidays
    // Days of class GIORNO_SENZA_ORE_TURNO; turned off only when the qualification falls into the
    // last case of regoleGiorni.
    bool giorniZ = true;
};

// Derives the rules from the qualification type q: 'O', 'D' and 'I' decide alone, while 'A' and
// 'L' depend on a flag of the contract table and 'C' on one of the qualification table. In those
// flags '2' adds Saturdays and '1' adds Saturdays and holidays.
RegoleGiorni regoleGiorni(const char* dipendente, const char* busta, char q) {
    std::vector<char> contratto(static_cast<std::size_t>(pds::tabco::tracciato.lunghezza), ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = TABELLA_CONTRATTI;
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, pds::dip::DIP_TABELLA_INDENNITA),
                pds::tabco::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) = 'I';
    // A failed read blanks the whole record, key included, so the flags below read as spaces and
    // match no case.
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 0) != 1)
        std::fill(contratto.begin(), contratto.end(), ' ');
    std::vector<char> qualifica(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, pds::buste::BU_QUALIFICA), 0,
                                            TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 0) != 1)
        std::fill(qualifica.begin(), qualifica.end(), ' ');
    const char a = *pds::posto(contratto.data(), pds::tabco::TC_GIORNI_CONTATI_QUALIFICA_A);
    const char l = *pds::posto(contratto.data(), pds::tabco::TC_GIORNI_CONTATI_QUALIFICA_L);
    const char c = *pds::posto(qualifica.data(), pds::tabqu::TQ_538);
    RegoleGiorni r;
    if (q == 'O' || (q == 'C' && c == '2') || (q == 'A' && a == '2') || (q == 'L' && l == '2')) {
        r.sabati = true;
    } else if (q == 'D' || q == 'I' || (q == 'C' && c == '1') || (q == 'A' && a == '1') ||
               (q == 'L' && l == '1')) {
        // Example: q 'C' with flag '1' lands here, so Saturdays, Sundays and holidays count; with
        // flag '2' it stops at the branch above and only Saturdays are added.
        r.sabati = r.festivi = true;
    } else {
        // Also reached by 'C', 'A' or 'L' when their flag is neither '1' nor '2', as after a
        // failed read. The contract's A flag is the one tested for 'X', whatever q is.
        r.sabati = a == 'X';
        r.giorniZ = false;
    }
    return r;
}

// Whether a day of the leave, of class `classe`, counts. A Sunday (also a holiday on a Sunday)
// counts only with the holidays, and never on the leave's or the month's last day.
bool giornoConta(const RegoleGiorni& r, char classe, bool ultimo) {
    switch (classe) {
        case GIORNO_SABATO_LIBERO:
            return r.sabati;
        case GIORNO_DOMENICA:
        case GIORNO_FESTIVO_DOMENICA:
            // Example: with holidays counted, a leave from Monday 3 to Sunday 16 includes Sunday 9
            // but not Sunday 16.
            return r.festivi && !ultimo;
        case GIORNO_FESTIVO:
        case GIORNO_4_NOVEMBRE:
        case GIORNO_R:
            return r.festivi;
        case GIORNO_SENZA_ORE_TURNO:
            return r.giorniZ;
        case GIORNO_NESSUNO:
            return false;
        default:
            // Classes not named above count under every rule.
            return true;
    }
}

// Both spaces and zero bytes count as empty; one other character in the event code makes the slot
// taken.
bool slotVuoto(const char* giorno, int n) {
    for (char c : pds::testo(giorno, cg::TCGEVECOD, n))
        if (c != ' ' && c != '\0') return false;
    return true;
}

// The CONOR daily code of a periodic event: its pay item must be a CONOR leave of the table.
bool codiceEvento(int codice, int archivioEventi, char* giornaliero) {
    // The chain is event code, event record, pay item, pay-item record, daily code. A break at any
    // link returns false, and the caller passes over that entry without an error.
    if (codice == 0) return false;
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    if (fnLeggiEvento(codice, archivioEventi, evento.data()) != 1) return false;
    const int causale = pds::intero(evento.data(), pds::eventi::EV_CAUSALE);
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    if (causale == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(causale, 0, TABELLA_CAUSALI, "/usr/pag/base/causa",
                                            causa.data(), 0) != 1)
        return false;
    // Only the first five characters of the class are compared, so whatever follows them in the
    // field is ignored.
    if (std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), "CONOR", 5) != 0) return false;
    return fnCodiceGiornalieroConor(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10),
                                    giornaliero) == 1;
}

}  // namespace

// Compares exactly four characters, so riferimento must have at least four readable bytes, and
// codice room for three. When the reference is not in the table it returns 0 and leaves codice
// untouched.
int fnCodiceGiornalieroConor(const char* riferimento, char* codice) {
    if (riferimento == nullptr || codice == nullptr) return 0;
    for (const CodiceConor& c : CODICI_CONOR)
        if (std::string_view(riferimento, 4) == c.riferimento) {
            std::memcpy(codice, c.codice.data(), LUNGHEZZA_CODICE);
            return 1;
        }
    return 0;
}

// Returns 0 when done or when there is nothing to do, -1 when the daily archive cannot be opened
// (shown), and 1 when the calendar cannot be built or a day cannot be written.
int fnEventiPeriodiciConor(const char* parametri, const char* azienda, const char* dipendente,
                           const char* busta, char tipoQualifica, const char* datiRetributivi,
                           char tipo) {
    namespace rp = pds::ripres;
    namespace svc5 = labor::svc5;
    if (pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S') return 0;
    namespace tr = pds::tele_r;
    // For type 'P' the month worked on is the reference month of the pay data, otherwise its own
    // month. The same type goes into the key of the day records below, so the two must agree.
    const int mese =
        pds::intero(datiRetributivi, tipo == 'P' ? tr::TR_MESE_RIFERIMENTO : tr::TR_MESE);
    const int anno =
        pds::intero(datiRetributivi, tipo == 'P' ? tr::TR_ANNO_RIFERIMENTO : tr::TR_ANNO);
    std::vector<char> ripresa(static_cast<std::size_t>(rp::tracciato.lunghezza), 0);
    if (fnLeggiRipres(pds::intero(dipendente, pds::dip::DIP_NUMERO), anno, mese, ripresa.data()) <=
        0)
        return 0;
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_cg");
    isam::ArchivioAperto lettura(percorso, 'r', 'm');
    if (!lettura) {
        mostraErroreArchivio("Errore <%d> in apertura archivio [r]: %s", lettura.errore(),
                             percorso);
        return -1;
    }
    isam::ArchivioAperto scrittura(percorso, 'u', 'a');
    if (!scrittura) {
        mostraErroreArchivio("Errore <%d> in apertura archivio [w]: %s", scrittura.errore(),
                             percorso);
        return -1;
    }
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    // A failed opening of the event archive does not stop the run: the lookups get
    // NESSUN_ARCHIVIO_EVENTI in place of a handle.
    const int archivioEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
    // The key of the day records: the pay data's key with the kind of month.
    std::string chiave(datiRetributivi, cg::LUNGHEZZA_RECORD);
    chiave[1] = tipo;
    const int giorniMese = fnGiorniMese(mese, anno);
    const int32_t ultimoMese = core::numeroGiorno(anno, mese, giorniMese);
    std::vector<char> classi;
    RegoleGiorni regole;
    std::vector<char> giorno(cg::LUNGHEZZA_RECORD, 0), vicino(cg::LUNGHEZZA_RECORD, 0);
    const auto leggiGiorno = [&](char* buffer, int g) {
        return fnLeggiRecordGiornoTeleCg(lettura.handle(), buffer, chiave.data(), g, 'A') == 0;
    };
    for (int i = 0; i < svc5::MAX_NUM_EV_PERIOD; ++i) {
        const int inizio = campi::intero(ripresa.data(), svc5::getSpzEventiPerW32(i, 0));
        // The first entry without a start day ends the list, so entries after a gap are not looked
        // at.
        if (inizio == 0) break;
        char codice[LUNGHEZZA_CODICE];
        if (!codiceEvento(campi::intero(ripresa.data(), svc5::getSpzEventiPerW32(i, 2)),
                          archivioEventi, codice))
            continue;
        // Loaded only when a CONOR leave turns up, so other months need no calendar. A failure
        // here comes before the first write, so no day has been changed.
        if (classi.empty()) {
            regole = regoleGiorni(dipendente, busta, tipoQualifica);
            classi.assign(LUNGHEZZA_CLASSI_GIORNO, ' ');
            if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                            nullptr) != 0)
                return 1;
        }
        const int32_t primo = core::numeroGiorno(anno, mese, inizio);
        // The start is a day of the month but the end is a day number, because a leave may end in
        // a later month.
        const int32_t fine = core::caricaInt32(ripresa.data() + svc5::getSpzEventiPerW32(i, 1));
        // An entry without a last day, or ending before it starts, has no days.
        if (fine < primo) continue;
        // Example: in a 31-day month, a leave from the 28th to the 3rd of the next month stops at
        // 31, while one ending on the 20th stops at 20.
        const int ultimoGiorno = fine >= ultimoMese ? giorniMese : core::dataDaNumero(fine).giorno;
        for (int g = inizio; g <= ultimoGiorno && g <= giorniMese; ++g) {
            const int32_t data = core::numeroGiorno(anno, mese, g);
            const int k = fnIndiceGiornoFinestra(parametri, data);
            // Usable positions start at 1; a day outside the calendar window gets a blank class.
            const char classe =
                k >= 1 && k < LUNGHEZZA_CLASSI_GIORNO ? classi[static_cast<std::size_t>(k)] : ' ';
            if (!giornoConta(regole, classe, data == fine || data == ultimoMese)) continue;
            // Only the first slot is tested because it is the only one written below, so an event
            // already there is never overwritten.
            if (!leggiGiorno(giorno.data(), g) || pds::lettera(giorno, cg::TCGLAV) == 'S' ||
                !slotVuoto(giorno.data(), 0))
                continue;
            // The nearest day of the same leave: back up to five days, then forward.
            bool trovato = false;
            // Earlier days win even when a later one is closer: for the 15th, with records only on
            // the 10th and the 16th, the 10th is taken. The search stops at the first record that
            // can be read, which stays in vicino, and never leaves the month or the leave.
            for (int d = 1; d <= GIORNI_VICINI && !trovato; ++d)
                trovato = g - d >= 1 && data - d >= primo && leggiGiorno(vicino.data(), g - d);
            for (int d = 1; d <= GIORNI_VICINI && !trovato; ++d)
                trovato =
                    g + d <= giorniMese && data + d <= fine && leggiGiorno(vicino.data(), g + d);
            if (!trovato) continue;
            const int n = fnPosizioneEventoGiorno(vicino.data(), codice);
            // A neighbour whose three slots hold other leaves gives nothing to copy.
            if (n >= cg::NUMERO_EVENTI) continue;
            // The source slot n may differ from the destination, which is always the first: an
            // event in the neighbour's slot 1 goes to slot 0 here. Code, type and identifier must
            // come from the same n to stay together.
            std::memcpy(pds::posto(giorno.data(), cg::TCGEVECOD, 0),
                        pds::posto(vicino.data(), cg::TCGEVECOD, n), cg::TCGEVECOD.lunghezza);
            *pds::posto(giorno.data(), cg::TCGEVETIP, 0) =
                *pds::posto(vicino.data(), cg::TCGEVETIP, n);
            std::memcpy(pds::posto(giorno.data(), cg::TCGEVEID, 0),
                        pds::posto(vicino.data(), cg::TCGEVEID, n), cg::TCGEVEID.lunghezza);
            // This field belongs to the day and not to a slot, so it is copied without an index.
            pds::setLettera(giorno, cg::TCGTIPCOP, pds::lettera(vicino, cg::TCGTIPCOP));
            // A failed write ends the whole run; days written before it are not undone here.
            if (fnScriviRecord(scrittura.handle(), giorno.data(), percorso.c_str()) != 0) return 1;
        }
    }
    return 0;
}

}  // namespace kal::filing
