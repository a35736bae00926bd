/*
 * Finds, for a January or February payslip, how much of its absence pay belongs to the end of the
 * previous year. For each absence kind the driver looks up the absence record, tests the month of
 * its start, counts the days in that month and lets the payslip's items add their share to that
 * kind's accumulator. The remainder function then takes both accumulators off an item's amount.
 * Periods are held as day numbers with both ends included, hence the + 1 in the day counts.
 */
#include "filing_engine/monthly/assenze_anno_precedente.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
// Fields of an absence record.
constexpr int AS_INIZIO = 31;
constexpr int AS_FINE = 35;
constexpr int AS_GIORNI_CARENZA = 211;
constexpr int AS_IMPORTO = 574;
constexpr int GIORNI_CARENZA_MALATTIA = 3;
// Worker category of the payslip's other data; the employee's own one.
constexpr int AD_CATEGORIA = 508;
constexpr int DIP_CATEGORIA = 618;
// Unit of a pay item's definition: 'H' hours.
constexpr int CA_UNITA = 77;
constexpr int CODICE_LAYOUT_CAUSA = 32;
constexpr int NUMERO_VOCI = 40;

int32_t data(const char* record, int offset) {
    return core::caricaInt32(record + offset);
}

bool categoriaSpettacoloSY_SX_SZ(std::string_view c) {
    return c == "SY" || c == "SX" || c == "SZ";
}

// The last day of the month of a day number.
int32_t fineMese(int32_t giorno) {
    // Goes through the calendar date so that leap years count: a day in February 2024 gives 29
    // February.
    const core::DataCivile d = core::dataDaNumero(giorno);
    return core::numeroGiorno(d.anno, d.mese, core::giorniNelMese(d.anno, d.mese));
}

bool stessoMese(int32_t a, int32_t b) {
    const core::DataCivile x = core::dataDaNumero(a), y = core::dataDaNumero(b);
    // The year is compared too, so December of two different years is not the same month.
    return x.anno == y.anno && x.mese == y.mese;
}

}  // namespace

// Scans the payslip's year, employee, month and absence kind. The output arguments are written
// only on a match, so they keep the caller's values when 0 is returned.
int fnCercaBustaAssenza(const char* busta, char tipo, int* mese, int* anno, int32_t* inizio,
                        int32_t* fine, char* record) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    const int annoBusta = isam::ldint(busta + bu::BU_ANNO.offset);
    const int dipendente = isam::ldint(busta + bu::BU_DIPENDENTE.offset);
    const int meseBusta = isam::ldint(busta + bu::BU_MESE.offset);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    b[bu::BU_TIPO.offset] = 'B';
    isam::stint(annoBusta, b.data() + bu::BU_ANNO.offset);
    isam::stint(dipendente, b.data() + bu::BU_DIPENDENTE.offset);
    isam::stint(meseBusta, b.data() + bu::BU_MESE.offset);
    b[bu::BU_GENERE.offset] = tipo;
    // Number 0 starts the scan ahead of the first absence of this kind.
    isam::stint(0, b.data() + bu::BU_NUMERO.offset);
    int trovato = 0;
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (p[bu::BU_TIPO.offset] != 'B' || isam::ldint(p + bu::BU_ANNO.offset) != annoBusta ||
            isam::ldint(p + bu::BU_DIPENDENTE.offset) != dipendente ||
            isam::ldint(p + bu::BU_MESE.offset) != meseBusta || p[bu::BU_GENERE.offset] != tipo)
            break;
        // The event's month is that of the start date, even when the absence ends in a later
        // month. Each further match overwrites the outputs.
        const core::DataCivile d = core::dataDaNumero(data(p, AS_INIZIO));
        *mese = d.mese;
        *anno = d.anno;
        *inizio = data(p, AS_INIZIO);
        *fine = data(p, AS_FINE);
        std::memcpy(record, p, LUNGHEZZA_RECORD);
        trovato = 1;
    }
    return trovato;
}

int fnIsAssenzaDicembrePrecedente(const char* categoria, int anno, int mese, int annoEvento,
                                  int meseEvento) {
    // Rejects missing dates and anything but the year just before: for a 2024 payslip only events
    // of 2023 go on.
    if (annoEvento <= 0 || meseEvento <= 0 || annoEvento != anno - 1) return 0;
    // The view is cut to two characters, so `categoria` needs no terminator.
    if (categoriaSpettacoloSY_SX_SZ(std::string_view(categoria, 2))) {
        if (mese == 1) return meseEvento == 12 || meseEvento == 11 ? 1 : 0;
        if (mese == 2) return meseEvento == 12 ? 1 : 0;
        return 0;
    }
    // The payslip's month is not tested for the other categories; the caller lets only January and
    // February through.
    return meseEvento == 12 ? 1 : 0;
}

// For 20 December to 10 January, month 12 gives 31 - 20 + 1 = 12 days, month 1 gives 10, and any
// other month gives the whole 22.
int fnGiorniPeriodoNelMese(int mese, int32_t inizio, int32_t fine) {
    if (inizio <= 0 || fine < inizio) return 0;
    // A period inside one month returns all its days without looking at `mese`.
    if (stessoMese(inizio, fine)) return fine - inizio + 1;
    if (core::dataDaNumero(inizio).mese == mese) return fineMese(inizio) - inizio + 1;
    if (core::dataDaNumero(fine).mese == mese) return core::dataDaNumero(fine).giorno;
    return fine - inizio + 1;
}

int fnGiorniCarenzaNelMese(const char* assenza) {
    const int32_t inizio = data(assenza, AS_INIZIO);
    if (inizio <= 0) return 0;
    // The start counts as the first of the three days, so a start on the 29th ends on the 31st.
    const int32_t fine = inizio + GIORNI_CARENZA_MALATTIA - 1;
    if (stessoMese(inizio, fine)) return isam::ldint(assenza + AS_GIORNI_CARENZA);
    // With a start on 30 December the third day falls in January, so 31 - 30 + 1 = 2 days are
    // returned.
    return fineMese(inizio) - inizio + 1;
}

void sbImportoAssenzaMesePrecedente(const char* busta, const char* assenza, const char* causali,
                                    Dec* accumulatore, char tipo, int giorniPeriodo,
                                    int giorniNelMese) {
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = isam::ldint(causali + cb::CB_CODICE.offsetDi(i));
        // The first code that is zero or negative ends the list; later slots are not looked at.
        if (codice <= 0) break;
        // An item whose definition cannot be read adds nothing, and the following items are still
        // examined.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_CAUSA,
                                                "/usr/pag/base/causa", causa.data(), 1) < 1)
            continue;
        // CAREN is matched on the first five characters, whatever follows, while the two allowance
        // classes must equal the whole field.
        const std::string_view classe(causa.data() + pds::causa::CA_CLASSE.offset,
                                      pds::causa::CA_CLASSE.lunghezza);
        Dec quota;
        if (tipo == 'M' && classe.substr(0, 5) == "CAREN") {
            Dec quantita = decimale(causali, cb::CB_QUANTITA.offsetDi(i));
            // Hours become days through the payslip's daily hours: 24 hours at 8 a day are 3 days.
            if (causa[CA_UNITA] == 'H')
                quantita = Dec::dividi(quantita, decimale(busta, bu::BU_ORE_GIORNALIERE.offset));
            // Only whole days count in the divisor. An amount of 90 over 3 days gives 30 a day,
            // and with 2 waiting days in the event's month the share is 60.
            const Dec giornaliero = Dec::dividi(decimale(causali, cb::CB_IMPORTO.offsetDi(i)),
                                                Dec::daIntero(quantita.parteIntera()));
            quota = giornaliero * Dec::daIntero(fnGiorniCarenzaNelMese(assenza));
        } else if ((tipo == 'M' && classe == "ITMLDT") || (tipo == 'N' && classe == "ITMTDT")) {
            // The amount comes from the absence record, not from the pay item, whose class only
            // decides that the share applies. For 220 over 22 days with 12 in December the share
            // is 120.
            quota = Dec::dividi(decimale(assenza, AS_IMPORTO), Dec::daIntero(giorniPeriodo)) *
                    Dec::daIntero(giorniNelMese);
        }
        // Each share is rounded before it is added, so the accumulator is a sum of rounded
        // amounts. Items of other classes leave the share at zero.
        if (!quota.zero()) *accumulatore += quota.arrotondato(core::Dec::DECIMALI);
    }
}

QuoteAssenzeAnnoPrecedente fnQuoteAssenzeAnnoPrecedente(const char* parametri,
                                                        const char* dipendente, const char* busta,
                                                        const char* altriDati,
                                                        const char* causali) {
    QuoteAssenzeAnnoPrecedente quote;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (mese != 1 && mese != 2) return quote;
    char categoria[2];
    // The payslip's own category wins; the employee's is used when its first character is a blank
    // or NUL.
    const char* codice = altriDati + AD_CATEGORIA;
    std::memcpy(categoria,
                codice[0] != ' ' && codice[0] != '\0' ? codice : dipendente + DIP_CATEGORIA, 2);
    std::vector<char> assenza(LUNGHEZZA_RECORD, 0);
    bool primo = true;
    // 'M' goes first, so when both kinds qualify it is the sickness absence that fixes the event's
    // month and year.
    for (char tipo : {'M', 'N'}) {
        int meseEvento = 0, annoEvento = 0;
        int32_t inizio = 0, fine = 0;
        if (fnCercaBustaAssenza(busta, tipo, &meseEvento, &annoEvento, &inizio, &fine,
                                assenza.data()) != 1 ||
            meseEvento <= 0 || meseEvento == mese)
            continue;
        // The result holds a single month and year, so a second kind starting in another month is
        // left out rather than mixed in.
        if (!primo && (meseEvento != quote.meseEvento || annoEvento != quote.annoEvento)) continue;
        if (fnIsAssenzaDicembrePrecedente(categoria, anno, mese, annoEvento, meseEvento) != 1 ||
            inizio <= 0 || fine <= 0)
            continue;
        // Cleared only after all the tests, so a rejected 'M' absence does not stop 'N' from
        // setting the event's month.
        primo = false;
        quote.meseEvento = meseEvento;
        quote.annoEvento = annoEvento;
        const int giorniPeriodo = fine - inizio + 1;
        // `meseEvento` is the start's month, so a period running into the next month is counted
        // from its start to the month's end.
        const int giorniNelMese = fnGiorniPeriodoNelMese(meseEvento, inizio, fine);
        sbImportoAssenzaMesePrecedente(busta, assenza.data(), causali,
                                       tipo == 'M' ? &quote.malattia : &quote.secondoTipo, tipo,
                                       giorniPeriodo, giorniNelMese);
    }
    return quote;
}

Dec fnRestoAssenzaMesePrecedente(const QuoteAssenzeAnnoPrecedente& quote, Dec importo) {
    // The sign is dropped first because the shares are subtracted: -300 with shares of 120 and 0
    // leaves 180.
    const Dec positivo = importo.segno() < 0 ? -importo : importo;
    return positivo - quote.malattia - quote.secondoTipo;
}

}  // namespace kal::filing
