/*
 * Fills the rows of the event table handed in by the caller from two sources: the items of a
 * payslip and the absence rows kept in the company's "buste" archive. Both passes reduce what they
 * read to a two-letter event code, get a row from fnCercaVoceSpettacolo and add to its amount and
 * quantity, so the totals build up over successive calls on one table. Quantities end up in days:
 * hours are divided by the payslip's daily hours, and fnMalattiaInOre tells both passes how to
 * read sickness. An absence without a quantity has its days counted on a string of day kinds that
 * covers the event's month and the one before.
 */
#include "filing_engine/declarants/eventi_assenza_enpals.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/declarants/causale_contratto.hpp"
#include "filing_engine/declarants/percentuale_infortunio.hpp"
#include "filing_engine/declarants/righe_dettaglio_enpals.hpp"
#include "filing_engine/declarants/sport_spettacolo_tabella.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tabella_spettacolo.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::calenda;
namespace as = pds::assenza;
namespace cs = pds::causa;
namespace cb = pds::cbuste;
// A row of the event table holds its fields where the table's first entry holds them.
namespace vs = pds::tabella_spettacolo;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CODICE_TABELLA_SETTORE = 65;
constexpr const char* PERCORSO_CALENDARI = "/usr/pag/base/calenda";
// Serves two purposes: it marks the grid cells that are not days of the month and pads a short
// month string. Such a day is never counted.
constexpr char CELLA_FUORI_MESE = 'N';

// Upper bound of the item scan; a code below 1 ends it earlier.
constexpr int VOCI = 40;

// Compares the full width of CA_CLASSE, so a name must have at least that many characters; shorter
// names are padded with blanks, as in "PROVA ".
bool personalizzazione(const char* definizione, const char* nome) {
    return pds::inizia(definizione, cs::CA_CLASSE, std::string_view(nome, cs::CA_CLASSE.lunghezza));
}

bool unaDi(const char* definizione, std::initializer_list<const char*> nomi) {
    for (const char* n : nomi)
        if (personalizzazione(definizione, n)) return true;
    return false;
}

// The buffer is blanked on each call, so nothing of the previous item's definition survives a
// failed read. Any result other than 1 counts as not read.
bool leggiDefinizione(int codice, std::vector<char>& definizione) {
    definizione.assign(LUNGHEZZA_RECORD, ' ');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                               "/usr/pag/base/causa", definizione.data(), 1) == 1;
}

// Without daily hours there is nothing to divide by and the quantity passes through unchanged.
// Otherwise 20 hours at 8 a day give 2.5, and 10 hours at 6 a day give 1.667.
Dec inGiorni(Dec quantita, Dec oreGiorno) {
    if (oreGiorno.zero()) return quantita;
    return Dec::dividi(quantita, oreGiorno).arrotondato(3);
}

void aggiungi(char* riga, const pds::Campo& campo, Dec valore) {
    pds::setDec(riga, campo, pds::dec(riga, campo) + valore);
}

// The period of the row widens to the dates: the earlier start and the later end win.
void allargaPeriodo(char* riga, int32_t inizio, int32_t fine) {
    // Zero stands for no date: a zero start never replaces a stored one, while a stored zero gives
    // way to any real start. A row of 10 to 15 that meets an event of 5 to 12 becomes 5 to 15.
    const int32_t dal = pds::data(riga, vs::VS_INIZIO);
    if (inizio != 0 && (dal == 0 || inizio < dal)) pds::setData(riga, vs::VS_INIZIO, inizio);
    if (fine > pds::data(riga, vs::VS_FINE)) pds::setData(riga, vs::VS_FINE, fine);
}

// Copies exactly the field's width from `codice` without looking for a terminator, so the code
// passed in must be at least that long.
void segnaRiga(char* riga, const char* codice, int mese, const char* busta) {
    std::memcpy(pds::posto(riga, vs::VS_CODICE), codice, vs::VS_CODICE.lunghezza);
    pds::setIntero(riga, vs::VS_MESE, mese);
    pds::setIntero(riga, vs::VS_CODICE_TABQU, pds::intero(busta, bu::BU_QUALIFICA));
}

// The previous month's length as the calendar strings count it.
int giorniMesePrecedente(int mese, int anno) {
    // January looks back to December; otherwise it is the month before in the same year. For March
    // 2024 the result is 29, for March 2023 it is 28.
    switch (mese == 1 ? 12 : mese - 1) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return anno % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

// Appends the month's day kinds without the grid's fillers, patron saint marked.
void accodaMese(std::vector<char>& calendario, int mese, const char* azienda, int lavoratore,
                int anno, std::string& giorni) {
    // Has to run before the grid is read, since the cells are copied from this same record.
    labor::svc5::sbSettaFestivitaSantoPatronoW32(calendario.data(), azienda, mese, nullptr,
                                                 lavoratore, anno);
    const char* griglia = pds::posto(calendario.data(), ca::CA_GRIGLIA, mese - 1);
    for (int cella = 0; cella < ca::CELLE_MESE; ++cella)
        if (griglia[cella] != CELLA_FUORI_MESE) giorni.push_back(griglia[cella]);
}

bool leggiCalendario(isam::ArchivioAperto& calenda, int codice, int anno, std::vector<char>& r) {
    // Sized for the longer of the archive's record and the layout, so both the read and the field
    // accesses stay inside the buffer. The zero fill leaves only code and year set in the key.
    r.assign(static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), ca::tracciato.lunghezza)),
             '\0');
    core::salvaInt16(pds::posto(r.data(), ca::CA_CODICE), static_cast<int16_t>(codice));
    core::salvaInt16(pds::posto(r.data(), ca::CA_ANNO), static_cast<int16_t>(anno));
    return calenda.leggiEsatto(r) == 0;
}

}  // namespace

// The contract's own "ITMLDT" item decides when it can be read: unit "H" means hours. Failing
// that, hours apply only to an employee with no DIP_TABELLA_CASSA_EDILE who is of class "1" or
// part-time on this payslip.
int fnMalattiaInOre(const char* dipendente, const char* busta) {
    const int partTime = fnIsBustaPartTime(dipendente, busta) != 0 ? 1 : 0;
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    int codice = 0;
    if (fnLeggiCausaleContratto("ITMLDT", &codice, definizione.data(), dipendente, partTime) == 1)
        return pds::inizia(definizione.data(), cs::CA_UNITA, "H") ? 1 : 0;
    return pds::intero(dipendente, pds::dip::DIP_TABELLA_CASSA_EDILE) == 0 &&
                   (pds::inizia(dipendente, pds::dip::DIP_CLASSE_ORARIO, "1") || partTime != 0)
               ? 1
               : 0;
}

// Returns 1 once the items have been scanned, even if no row was touched. It returns 0 when the
// slot is out of range, the sector cannot be read or its body in that slot is not "0001"; the
// table is then untouched, but `prove` has already been reset.
int fnRaccogliEventiDaVoci(const char* azienda, const char* dipendente, const char* busta,
                           const char* voci, int slot, ProveEnpals* prove, char* tabella,
                           const char* chiaveLavoratore) {
    if (prove != nullptr) *prove = ProveEnpals{};
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    std::vector<char> tabae(LUNGHEZZA_RECORD, 0);
    if (slot < 0 || slot >= pds::tabae::TB_CODICE_ENTE_MAPPATO.ripetizioni ||
        labor::svc4::LeggiArchivioLire_Euro(settore, 0, CODICE_TABELLA_SETTORE,
                                            "/usr/pag/base/tabae", tabae.data(), 1) != 1)
        return 0;
    // The sector keeps its bodies remapped: the entertainment body is "0001".
    if (!pds::inizia(tabae.data(), pds::tabae::TB_CODICE_ENTE_MAPPATO, "0001", slot)) return 0;
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const bool malattiaInOre = fnMalattiaInOre(dipendente, busta) == 1;
    int infortunioPieno = -1;  // the injury percentage of the month is 100: read once
    std::vector<char> definizione;
    for (int k = 0; k < VOCI; ++k) {
        const int codice = pds::intero(voci, cb::CB_CODICE, k);
        if (codice < 1) break;
        // An item whose definition cannot be read is passed over, and the scan goes on with the
        // next one.
        if (!leggiDefinizione(codice, definizione)) continue;
        const char* d = definizione.data();
        const Dec importo = pds::dec(voci, cb::CB_IMPORTO, k);
        const Dec quantitaVoce = pds::dec(voci, cb::CB_QUANTITA, k);
        if (personalizzazione(d, "PROVA ") || personalizzazione(d, "PROVA1")) {
            // The rehearsal days are worked out here, never written back into the items: the
            // scan runs once per slot and must find the quantities as the payslip has them.
            if (prove != nullptr) {
                prove->importo += importo;
                // Hours become days here without the three-decimal rounding of inGiorni. Only unit
                // "H" is converted; any other unit is taken as days already.
                prove->giorni += pds::inizia(d, cs::CA_UNITA, "H") && !oreGiorno.zero()
                                     ? Dec::dividi(quantitaVoce, oreGiorno)
                                     : quantitaVoce;
                // With several rehearsal items the category of the last one stays, while `contano`
                // remains true once a single "PROVA1" has been met.
                prove->classe = *pds::posto(d, cs::CA_CATEGORIA);
                if (personalizzazione(d, "PROVA1")) prove->contano = true;
            }
            continue;
        }
        const char* codiceEvento = nullptr;
        if (unaDi(d, {"ITMLDT", "ITIFDT", "CAREIF"})) {
            codiceEvento = "IM";
        } else if (unaDi(d, {"CAREN ", "MCAREN"})) {
            const Dec p = pds::dec(voci, cb::CB_PERCENTUALE, k);
            // Only a partial percentage makes the item an event: 50 gives "IM", while 0 or 100
            // leaves no code and the item is skipped.
            if (!p.zero() && p < Dec::daIntero(100)) codiceEvento = "IM";
        } else if (unaDi(d, {"DOSAN ", "DOSAH "})) {
            codiceEvento = "DS";
        } else if (unaDi(d, {"ALCIN ", "CP35C2", "FIHAN1", "FIOTT ", "FIMIN "})) {
            codiceEvento = "AC";
        } else if (unaDi(d, {"FAHAN2", "ASMIN ", "ASOTT ", "CON151"})) {
            codiceEvento = "AB";
        }
        if (codiceEvento == nullptr) continue;
        if (personalizzazione(d, "CAREIF")) {
            if (infortunioPieno < 0) {
                char percentuale[LD] = {};
                infortunioPieno = fnPercentualeInfortunio(azienda, busta, percentuale) == 1 &&
                                          Dec::carica(percentuale, LD) == Dec::daIntero(100)
                                      ? 1
                                      : 0;
            }
            // Dropped only when the percentage was read and is exactly 100. A failed lookup is
            // cached as 0, so the item stays an "IM" event.
            if (infortunioPieno == 1) continue;
        }
        const int32_t dal = pds::data(voci, cb::CB_DATA_INIZIO, k);
        const int32_t al = pds::data(voci, cb::CB_DATA_FINE, k);
        const int posto =
            fnCercaVoceSpettacolo(tabella, codiceEvento, mese, dal, al, ditta, chiaveLavoratore);
        // A negative position means no row is available for the event, and the item is left out.
        if (posto < 0) continue;
        char* riga = tabella + posto * LUNGHEZZA_VOCE_SPETTACOLO;
        segnaRiga(riga, codiceEvento, mese, busta);
        // Three tests can withhold the amount: the item is "DOSAN " or "DOSAH ", the amount is not
        // positive for some leave items, or CA_ASSOGGETTATA is "0" for others. The quantity is
        // added in every case.
        bool conImporto = !unaDi(d, {"DOSAN ", "DOSAH "});
        if (unaDi(d, {"FIMIN ", "FIOTT ", "CP35C2", "ASMIN ", "ASOTT "}) && importo.segno() <= 0)
            conImporto = false;
        if (unaDi(d, {"ALCIN ", "FIMIN ", "FIOTT ", "CON151", "FAHAN2", "CP35C2", "FIHAN1"}) &&
            pds::inizia(d, cs::CA_ASSOGGETTATA, "0"))
            conImporto = false;
        if (conImporto) aggiungi(riga, vs::VS_IMPORTO, importo);
        // Sickness follows the contract-level answer instead of the item's own unit. For the other
        // items anything but "G" is read as hours, which is wider than the "H" test of the
        // rehearsal items.
        const bool inOre =
            personalizzazione(d, "ITMLDT") ? malattiaInOre : !pds::inizia(d, cs::CA_UNITA, "G");
        aggiungi(riga, vs::VS_QUANTITA, inOre ? inGiorni(quantitaVoce, oreGiorno) : quantitaVoce);
        if (unaDi(d, {"ALCIN ", "FIMIN ", "FIOTT ", "FAHAN2", "CP35C2", "FIHAN1", "DOSAN ",
                      "DOSAH ", "ASMIN ", "ASOTT ", "CON151", "MCAREN"})) {
            // These items set the period outright from their own dates, whereas
            // sbRaccogliEventiMalattia only widens it. The remaining sickness and injury items
            // leave the row's dates alone.
            pds::setData(riga, vs::VS_INIZIO, dal);
            pds::setData(riga, vs::VS_FINE, al);
        }
    }
    return 1;
}

// Reads the worker's "B" rows of the payslip's month and adds each absence of kind "M" or "N" to
// the table. If the archive cannot be opened, the error is shown and the table stays as it was.
void sbRaccogliEventiMalattia(const char* azienda, const char* dipendente, const char* busta,
                              char* tabella, const char* chiaveLavoratore) {
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int lavoratore = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const bool inOre = fnMalattiaInOre(dipendente, busta) == 1;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
    pds::setTesto(r.data(), as::AS_TIPO, "B");
    pds::setIntero(r.data(), as::AS_ANNO, anno);
    pds::setIntero(r.data(), as::AS_DIPENDENTE, lavoratore);
    pds::setIntero(r.data(), as::AS_MESE, mese);
    // The key is filled only up to the month and the rest is zero, so reading starts at the first
    // row of that month and goes on in key order. The first row with another type, year, worker or
    // month ends the scan.
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* e = r.data();
        if (!pds::inizia(e, as::AS_TIPO, "B") || pds::intero(e, as::AS_ANNO) != anno ||
            pds::intero(e, as::AS_DIPENDENTE) != lavoratore || pds::intero(e, as::AS_MESE) != mese)
            break;
        const char genere = *pds::posto(e, as::AS_GENERE);
        if (genere != 'M' && genere != 'N') continue;
        const bool senzaImporto574 = pds::dec(e, as::AS_IMPORTO).zero();
        char somma[LD];
        Dec totale;
        // The three AS_IMPORTI cells are summed as a quantity: the total goes to VS_QUANTITA. A
        // row of kind "M" with its own AS_IMPORTO skips the sum and keeps a zero total.
        if (senzaImporto574 || genere == 'N')
            for (int j = 0; j < 3; ++j)
                totale += pds::dec(e, as::AS_IMPORTI, j);
        const char* codice = "IM";
        const char tipo = *pds::posto(e, as::AS_TIPO_ASSENZA);
        if (tipo == '2') {
            codice = "MT";
        } else if (tipo == '3') {
            const char sotto = *pds::posto(e, as::AS_SOTTOTIPO_ASSENZA);
            codice = sotto == '2' ? "AB" : sotto == '4' ? "AC" : "AF";
            // A leave of another sub-kind is kept as the personal leave "AF".
        }
        // Days counted on the calendar must not be divided by the daily hours again: 5 counted
        // days would become 0.625 at 8 hours a day.
        bool contatiDalCalendario = false;
        // Has to come before the counting, because fnContaGiorniEvento loads `somma` and adds to
        // it. This also lets the three periods build up: 3 days and then 2 leave 5.
        totale.salva(somma, LD);
        if (totale.zero()) {
            if (tipo == '2' || tipo == '3') {
                fnContaGiorniEvento(azienda, dipendente, busta, e, somma, as::AS_INIZIO,
                                    as::AS_FINE);
                contatiDalCalendario = true;
            } else if (senzaImporto574) {
                for (int j = 0; j < 3; ++j) {
                    // A period counts only when both of its ends are filled in.
                    if (pds::data(e, as::AS_PERIODI_DAL, j) != 0 &&
                        pds::data(e, as::AS_PERIODI_AL, j) != 0)
                        fnContaGiorniEvento(azienda, dipendente, busta, e, somma,
                                            as::AS_PERIODI_DAL, as::AS_PERIODI_AL, j);
                }
                contatiDalCalendario = true;
            }
            totale = Dec::carica(somma, LD);
        }
        const int posto =
            fnCercaVoceSpettacolo(tabella, codice, mese, 0, 0, ditta, chiaveLavoratore);
        if (posto < 0) continue;
        char* riga = tabella + posto * LUNGHEZZA_VOCE_SPETTACOLO;
        // An absence with no quantity may widen a row already in use, but it must not put dates
        // into a free row, which would then hold a period without a code.
        if (fnIsVoceSpettacoloLibera(riga) == 0 || !totale.zero())
            allargaPeriodo(riga, pds::data(e, as::AS_INIZIO), pds::data(e, as::AS_FINE));
        if (totale.zero()) continue;
        segnaRiga(riga, codice, mese, busta);
        // Only kind "N" brings an amount; kind "M" contributes days and dates.
        if (genere == 'N') aggiungi(riga, vs::VS_IMPORTO, pds::dec(e, as::AS_IMPORTO));
        if (inOre && !contatiDalCalendario) totale = inGiorni(totale, oreGiorno);
        aggiungi(riga, vs::VS_QUANTITA, totale);
    }
}

// Writes the day kinds of the previous month followed by those of the event's month, up to 62
// characters with no terminator, so `giorni` must have room for them. Returns the length of the
// first part, which is also the index of the event month's first day; 0 means the archive did not
// open, -2 a bad month or a missing calendar.
int fnGiorniCalendarioMese(const char* azienda, const char* evento, int codiceCalendario,
                           char* giorni, int lavoratore) {
    const int mese = pds::intero(evento, as::AS_MESE_EVENTO);
    const int anno = pds::intero(evento, as::AS_ANNO_EVENTO);
    if (mese < 1 || mese > 12) return -2;
    isam::ArchivioAperto calenda(PERCORSO_CALENDARI, 'r', 'm');
    if (!calenda) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", calenda.errore(),
                             PERCORSO_CALENDARI);
        return 0;
    }
    std::vector<char> calendario;
    if (!leggiCalendario(calenda, codiceCalendario, anno, calendario)) return -2;
    std::string stringa;
    if (mese == 1) {
        // December comes from the calendar the worker had the year before.
        const int codicePrecedente = fnLeggiCodiceCalendario(
            pds::intero(azienda, pds::ditte::DT_DITTA), lavoratore, 0, anno - 1, 12);
        std::vector<char> precedente;
        if (!leggiCalendario(calenda, codicePrecedente, anno - 1, precedente)) return -2;
        accodaMese(precedente, 12, azienda, lavoratore, anno - 1, stringa);
    } else {
        accodaMese(calendario, mese - 1, azienda, lavoratore, anno, stringa);
    }
    const int lunghezzaPrecedente = giorniMesePrecedente(mese, anno);
    // A grid with fewer fillers than its month never shifts the event's month.
    stringa.resize(static_cast<std::size_t>(lunghezzaPrecedente), 'N');
    accodaMese(calendario, mese, azienda, lavoratore, anno, stringa);
    // Pads or cuts the second part as well, so the string has exactly the length that
    // fnContaGiorniEvento works out for itself.
    stringa.resize(static_cast<std::size_t>(lunghezzaPrecedente + core::giorniNelMese(anno, mese)),
                   'N');
    std::memcpy(giorni, stringa.data(), stringa.size());
    return lunghezzaPrecedente;
}

// Adds the counted days to the decimal already stored in `totale`, which must therefore hold a
// valid value on entry. When the calendar is unavailable it returns 0 and leaves the total alone.
int fnContaGiorniEvento(const char* azienda, const char* dipendente, const char* busta,
                        const char* evento, char* totale, const pds::Campo& dataInizio,
                        const pds::Campo& dataFine, int periodo) {
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const int lavoratore = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int mese = pds::intero(evento, as::AS_MESE_EVENTO);
    const int anno = pds::intero(evento, as::AS_ANNO_EVENTO);
    const int codice = fnLeggiCodiceCalendario(
        ditta, lavoratore, pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO), anno, mese);
    char giorni[64];
    const int precedente = fnGiorniCalendarioMese(azienda, evento, codice, giorni, lavoratore);
    if (precedente <= 0) return 0;
    const int lunghezza = precedente + core::giorniNelMese(anno, mese);
    const bool festiviLavorati = fnIsGiornalieroTempoPieno(dipendente, busta) == 1 ||
                                 fnIsPartTimeTipoI(dipendente, busta) == 1;
    // Day numbers of the first day of the month before and of the event's month's last day.
    const int32_t primo =
        core::numeroGiorno(mese == 1 ? anno - 1 : anno, mese == 1 ? 12 : mese - 1, 1);
    // Days before the first of the previous month have no place in the string, so an absence that
    // began earlier, or has a zero start, is counted from there.
    const int32_t inizio = std::max(pds::data(evento, dataInizio, periodo), primo);
    const int32_t fine = pds::data(evento, dataFine, periodo);
    int conteggio = 0;
    for (int32_t g = inizio; g <= fine; ++g) {
        const core::DataCivile d = core::dataDaNumero(g);
        // Days of the event's month lie after the previous month's part. With an event in March
        // 2023 the offset is 28: 5 March is index 32, and 5 February is index 4.
        const int indice =
            d.mese == mese && d.anno == anno ? precedente + d.giorno - 1 : d.giorno - 1;
        // Stops at the first day after the event's month, whose day number would otherwise be
        // looked up in the previous month's part.
        if ((d.mese != mese || d.anno != anno) && g >= primo + precedente) break;
        if (indice < 0 || indice >= lunghezza) break;
        const char tipo = giorni[indice];
        // Seven days holding one "S", one "D" and one "F" count as 4, or as 5 for a worker whose
        // "F" days are included.
        if (tipo == 'D' || tipo == 'E' || tipo == 'S' || tipo == CELLA_FUORI_MESE) continue;
        if (tipo == 'F' && !festiviLavorati) continue;
        ++conteggio;
    }
    (Dec::carica(totale, LD) + Dec::daIntero(conteggio)).salva(totale, LD);
    return conteggio;
}

}  // namespace kal::filing
