/*
 * Counts the parental and paternity leave days of an employee for one child, and splits the leave
 * of the current item into age bands with their declaration codes. Days come either from the
 * attendance sheet, by turning event hours into days, or from the totals of family records,
 * maternity statements and earlier payslips. The preparation step at the end takes the period from
 * the work row, lets the sheet replace its quantity where it can, and passes both to the band
 * calculation. That calculation stores the codes in the work archive and may shorten the period
 * and the days, which then go back into the row. Quantities travel between these functions as
 * seven-byte decimals.
 */
#include "payslip_engine/eventi/giorni_congedo_parentale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bc = pds::buscausa;
namespace br = pds::busres30;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace df = pds::detrfam;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pm = pds::prospetto_malattia;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using core::Dec;
using labor::svc5::ClasseCongedo;

// The restitution item of October 2023 that settles again at 80 % the leave paid at 30 %.
constexpr int CAUSALE_RESTITUZIONE_80 = 10619;

bool paternita(int causale) {
    return labor::svc5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(causale) != 0;
}

// The event pays the item as its own or as one of its first three further items.
bool eventoPagaCausale(const char* evento, int causale) {
    if (pds::intero(evento, ev::EV_CAUSALE) == causale) return true;
    for (int k = 0; k < 3; ++k)
        if (pds::intero(evento, ev::EV_CAUSALI, k) == causale) return true;
    return false;
}

// A view over a fixed-length field that needs no terminator. The caller's buffer must hold the
// full length of the field and outlive the view.
std::string_view codiceFiscale16(const char* codice) {
    return std::string_view(codice, static_cast<std::size_t>(df::DF_CODICE_FISCALE.lunghezza));
}

// The length 2 is given on purpose: without it the set would end at the NUL and a field filled
// with zero bytes would not count as empty.
bool codiceVuoto(std::string_view codice) {
    return codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The days of the busres30 records of a payslip for the child, from the archive `percorso`.
Dec giorniRestituzione(const char* percorso, const char* busta, std::string_view figlio) {
    Dec totale;
    sbVisitaRecordBusRes30Busta(percorso, busta, [&totale, figlio](const char* r) {
        if (pds::testo(r, br::BR_CODICE) == figlio) totale += pds::dec(r, br::BR_GIORNI);
    });
    return totale;
}

// What the payslip reader's callback needs, passed through its untyped pointer. `giorni` grows
// from payslip to payslip, and `figlio` is a view into the caller's buffer, which must stay valid
// for the whole reading.
struct RaccoltaPagati {
    int azienda;
    std::string_view figlio;
    int modo;
    Dec giorni;
};

// Mode 0 counts the 80 % class alone; any other mode counts the four classes, 80 % included.
bool classeContata(int causale, int modo) {
    const ClasseCongedo c = labor::svc5::fnClasseCongedoCausale(causale);
    if (modo == 0) return c == ClasseCongedo::Perc80;
    return c == ClasseCongedo::Conore_L062 || c == ClasseCongedo::Anni_6_12 ||
           c == ClasseCongedo::Anni_8_12 || c == ClasseCongedo::Perc80;
}

// An earlier payslip of the year: the declaration slots of its leave rows that name the child.
int sommaBustaPrecedente(char* busta, void* dati) {
    RaccoltaPagati& raccolta = *static_cast<RaccoltaPagati*>(dati);
    // A payslip marked 'S' adds nothing. It answers 1 like the other paths of this callback, so a
    // skipped payslip looks the same to the reader as a counted one.
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), labor::files::MODO_LEGGI,
                                                 0) != 0)
        return 1;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    // Without a path the leave rows below are passed over, but the restitution item is still
    // examined because it has an archive of its own.
    const bool conBusCausa = fnPathArchivioBusCausa(raccolta.azienda, percorso) > 0;
    std::vector<char> record(static_cast<std::size_t>(bus_causa::LUNGHEZZA), '\0');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int causale = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (causale == 0) continue;
        // The order of the conditions matters: the work record is read just for a counted class,
        // and its child code is looked at after the read succeeded. All its day slots are then
        // added, so bands of 6 and 4 days give 10.
        if (conBusCausa && classeContata(causale, raccolta.modo) &&
            fnLeggiBusCausa(percorso, busta, causale, record.data()) == 1 &&
            pds::testo(record.data(), bc::BC_CODICE) == raccolta.figlio)
            for (int s = 0; s < bc::BC_GIORNI_CONGEDO.ripetizioni; ++s)
                raccolta.giorni += pds::dec(record.data(), bc::BC_GIORNI_CONGEDO, s);
        // The restitution days are kept per child in the busres30 records, so they are taken from
        // there and not from the item's row, and this applies to a payslip of October 2023 alone.
        if (causale == CAUSALE_RESTITUZIONE_80 &&
            fnIsOttobre2023(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO)) ==
                1) {
            char res30[LUNGHEZZA_PERCORSO] = {};
            if (fnPathArchivioBusRes30(raccolta.azienda, res30) > 0)
                raccolta.giorni += giorniRestituzione(res30, busta, raccolta.figlio);
        }
    }
    return 1;
}

// The maternity statements of the year before the payslip that paid optional leave for the
// child: the days at 80 % (mode 0) or all their days (mode 1).
Dec giorniProspettiMaternita(int azienda, const char* busta, std::string_view figlio, int modo) {
    Dec totale;
    char percorso[LUNGHEZZA_PERCORSO];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    // The statements share the "buste" archive with other records and are told apart by the type
    // 'N'. An archive that cannot be opened counts as zero days.
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) return totale;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    // Type, year and employee are set and the rest of the key stays zero, so the reading starts at
    // the employee's first statement of the year.
    pds::setLettera(r.data(), pm::PM_TIPO, 'N');
    pds::setIntero(r.data(), pm::PM_ANNO, anno);
    pds::setIntero(r.data(), pm::PM_DIPENDENTE, dipendente);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        // The breaks rely on the records coming in order of type, year, employee and month: the
        // first one outside the group, or past the payslip's month, ends the reading.
        if (pds::lettera(x, pm::PM_TIPO) != 'N' || pds::intero(x, pm::PM_ANNO) != anno ||
            pds::intero(x, pm::PM_DIPENDENTE) != dipendente)
            break;
        const int m = pds::intero(x, pm::PM_MESE);
        if (m > mese) break;
        // Within the payslip's own month, statements of the same kind with a lower number count.
        // For payslip number 2, statement 1 is added, while statement 2 and those of another kind
        // are left out.
        if (m == mese && (pds::lettera(x, pm::PM_GENERE) != genere ||
                          pds::intero(x, pm::PM_NUMERO) >= numero))
            continue;
        if (pds::lettera(x, pm::PM_TIPO_EVENTO) != '3' ||
            pds::lettera(x, pm::PM_MATERNITA_L061) != '1' || pds::lettera(x, pm::PM_71) == 'S' ||
            pds::testo(x, pm::PM_CODICE_FISCALE_FIGLIO) != figlio)
            continue;
        totale += modo == 0 ? Dec::daIntero(pds::intero(x, pm::PM_GIORNI_80))
                            : pds::dec(x, pm::PM_IMPORTO_PROSPETTO);
    }
    return totale;
}

}  // namespace

// Adds up, day by day, the event hours that pay `causale`, as days when the item's unit is 'G' and
// as hours otherwise. It answers 0 when a precondition or a needed record is missing, and 1 once
// the sheet stage is reached, even if nothing was found there. A caller that needs real days must
// therefore also test `giorni` for zero.
int fnGiorniCongedoFoglioPresenze(CalcoloBustaContext* ctx, int azienda, int causale, int32_t da,
                                  int32_t a, char* giorni, const char* busta,
                                  const char* nuovoConguaglio) {
    // Zero is stored before the checks, so that an early return leaves a valid decimal in the
    // caller's buffer.
    if (giorni != nullptr) Dec{}.salva(giorni, 7);
    if (giorni == nullptr || busta == nullptr || da == 0 || a < da) return 0;
    std::vector<char> ditta(DIMENSIONE_RECORD, '\0');
    if (fnLeggiArchivioBaseAzienda(azienda, ditta.data(), "pag", "ditte", 0) != 0 ||
        pds::lettera(ditta.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S')
        return 0;
    const core::DataCivile inizio = core::dataDaNumero(da);
    const core::DataCivile fine = core::dataDaNumero(a);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), inizio.anno,
                                                          dipendente, labor::files::MODO_LEGGI,
                                                          0) != 0)
        return 0;
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, inizio.anno, inizio.mese, riepilogo.data());
    // Whether the month has a summary is judged from the record type in the buffer, not from the
    // result of the read.
    if (pds::lettera(riepilogo.data(), rp::RP_TIPO) != 'R') return 0;
    int codiceOrario = pds::intero(riepilogo.data(), rp::RP_CODICE_ORARIO);
    // The month's summary may name its own timetable, and that one has precedence; the employee's
    // record fills in when the summary has none.
    if (codiceOrario == 0) codiceOrario = pds::intero(anagrafica.data(), dip::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari("/usr/pag/base/orari", 'r', 'm');
    if (!orari) return 0;
    std::vector<char> orario(static_cast<std::size_t>(orari.lunghezzaRecord()), '\0');
    pds::setLettera(orario.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(orario.data(), pds::orari::OR_CODICE, codiceOrario);
    if (orari.leggiEsatto(orario) != 0) return 0;
    // The timetable's hours of a day: the field the six-day Saturday also takes.
    const Dec oreOrario = pds::dec(orario.data(), pds::orari::OR_ORE_EXTRA);
    // An amount entered in this record later replaces the daily hours for all items except the
    // paternity ones.
    const Dec oreConor = nuovoConguaglio != nullptr
                             ? pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_CONOR)
                             : Dec{};
    const bool perPaternita = paternita(causale);

    char percorso[LUNGHEZZA_PERCORSO];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/pres", azienda);
    isam::ArchivioAperto pres(percorso, 'r', 'm');
    if (!pres) return 1;
    std::vector<char> definizione;
    const bool definita = leggiDefinizioneCausale(causale, definizione);
    const bool aGiorni = definita && pds::lettera(definizione.data(), ca::CA_UNITA) == 'G';
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    Dec totale;
    // Only the month of `da` is read, and `a` gives just its day of the month, so both dates must
    // lie in the same month.
    for (int g = inizio.giorno; g <= fine.giorno; ++g) {
        char* r = giorno.data();
        if (leggiGiornoFoglio(pres, giorno, dipendente, inizio.anno, inizio.mese, g) != 0) continue;
        // The hours that make up one day: the day's own hours plus those of its events of kind
        // 'A'. This sum must be complete before quantities are divided by it, which is why the
        // event slots are gone through twice.
        Dec ore = pds::dec(r, pr::PR_ORE);
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k)
            if (fnLeggiTabellaEventi(pds::intero(r, pr::PR_EVENTO, k), evento.data()) == 1 &&
                pds::lettera(evento.data(), ev::EV_GENERE) == 'A')
                ore += pds::dec(r, pr::PR_ORE_EVENTO, k);
        // No hours, or more than the timetable's, fall back on the timetable. With 8 timetable
        // hours, a sum of 0 or 10 becomes 8 and a sum of 6 stays 6.
        if (ore.zero() || ore > oreOrario) ore = oreOrario;
        if (!oreConor.zero() && !perPaternita) ore = oreConor;
        if (!definita) continue;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            if (fnLeggiTabellaEventi(pds::intero(r, pr::PR_EVENTO, k), evento.data()) != 1 ||
                !eventoPagaCausale(evento.data(), causale))
                continue;
            Dec q = pds::dec(r, pr::PR_ORE_EVENTO, k);
            // Hours become a share of the day: 4 event hours on an 8-hour day give 0.5. For an
            // item in another unit the hours are added as they are.
            if (aGiorni) q = Dec::dividi(q, ore);
            // The Saturday increase needs the context for its calendar checks and is left out when
            // `ctx` is null. It multiplies by 12/10, so five full days count as 6.
            if (ctx != nullptr && pds::lettera(evento.data(), ev::EV_MAGGIORAZIONE_SABATO) == 'S' &&
                fnCalendarioHaGiorniS(
                    ctx, pds::intero(anagrafica.data(), dip::DIP_CODICE_ORARIO)) == 1 &&
                fnSabatoSettimanaFestivo(ctx, r) == 0)
                q = Dec::dividi(q * Dec::daIntero(12), Dec::daIntero(10));
            totale += q;
        }
    }
    // Rounded once on the total. Rounding day by day would turn three shares of one third into
    // 0.999.
    totale.arrotondato(3).salva(giorni, 7);
    return 1;
}

// Sums the leave already taken for the child from separate sources: `modo` 0 takes the days at 80
// %, another value the wider set of classes. The result comes back through `giorni` and
// `giorniInteri`, either of which may be null, while the return value is 0 in all cases and tells
// nothing.
int fnGiorniCongedoIndennizzatiFruiti(int azienda, const char* busta, const char* codiceFiscale,
                                      char* giorni, int* giorniInteri, int modo) {
    if (giorni != nullptr) Dec{}.salva(giorni, 7);
    if (giorniInteri != nullptr) *giorniInteri = 0;
    if (busta == nullptr || codiceFiscale == nullptr) return 0;
    const std::string_view figlio = codiceFiscale16(codiceFiscale);
    if (codiceVuoto(figlio)) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    Dec totale;

    // 1. The totals the child's family records keep.
    {
        char percorso[LUNGHEZZA_PERCORSO] = {};
        std::vector<char> membro(DIMENSIONE_RECORD, '\0');
        // The reader keeps its position in `handle` between calls, starting from -1. The handle
        // belongs to this block, which closes it after the loop if one was opened.
        int handle = -1;
        if (fnPathArchivioDetrfam(azienda, percorso, 0) > 0)
            while (fnLeggiDetrfamSuccessivo(percorso, &handle, anno, dipendente, membro.data()) ==
                   1) {
                if (pds::testo(membro.data(), df::DF_CODICE_FISCALE) != figlio) continue;
                // The mode selects the pair of totals, and both slots of the pair are added for
                // each record that carries the child's code.
                const pds::Campo& campo = modo == 0 ? df::DF_GIORNI_80 : df::DF_GIORNI_CONGEDO;
                totale += pds::dec(membro.data(), campo, 0) + pds::dec(membro.data(), campo, 1);
            }
        if (handle >= 0) isam::isamcl(handle);
    }

    // 2. The maternity statements that paid optional leave for the child.
    totale += giorniProspettiMaternita(azienda, busta, figlio, modo);

    // 3. The leave rows of the earlier payslips of the year.
    RaccoltaPagati raccolta{azienda, figlio, modo, Dec{}};
    // Runs the callback on the payslips selected by the year, employee, month, kind and number
    // given here. The days gather in `raccolta`, which is added to the total once the reading is
    // over.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, dipendente, "AB", -1, mese,
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 0, sommaBustaPrecedente, &raccolta);
    totale += raccolta.giorni;

    // 4. October 2023 settles again the leave paid at 30 % in the first half of the year.
    if (fnIsOttobre2023(mese, anno) == 1) {
        char percorso[LUNGHEZZA_PERCORSO] = {};
        if (fnPathArchivioBusRes30(0, percorso) > 0)
            totale += giorniRestituzione(percorso, busta, figlio);
    }

    // 5. Three decimals; the whole days rounded up.
    totale = totale.arrotondato(3);
    if (giorni != nullptr) totale.salva(giorni, 7);
    // Rounding up means that a started day counts as a whole one: 4.001 gives 5, while 4.000 stays
    // 4.
    if (giorniInteri != nullptr)
        *giorniInteri = static_cast<int>(
            totale.arrotondato(0, core::ModoArrotondamento::Eccesso).parteIntera());
    return 0;
}

namespace {

// The paternity counterpart of the collector above, without a mode because the items are chosen by
// the paternity test.
struct RaccoltaPaternita {
    std::string_view figlio;
    Dec giorni;
};

// A payslip of the year: the quantities of its paternity items entered for the child.
int sommaPaternitaBusta(char* busta, void* dati) {
    RaccoltaPaternita& raccolta = *static_cast<RaccoltaPaternita*>(dati);
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), labor::files::MODO_LEGGI,
                                                 0) != 0)
        return 1;
    // The records that hold the children's tax codes of the leave items; one that is missing
    // gives no code.
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0');
    // Success is remembered and not required: a record that could not be read is passed on as
    // null, and the other one may still give the child's code.
    const bool conConguaglio = labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                                   busta, conguaglio.data(), labor::files::MODO_LEGGI, 0) == 0;
    // The extended read mode is given a buffer of two records' length.
    std::vector<char> sbuste(2 * DIMENSIONE_RECORD, '\0');
    const bool conSbuste = labor::files::fnLAVAccessoDatiArchivioSBusteW32(
                               busta, sbuste.data(), labor::files::MODO_LEGGI_ESTESO, 0) == 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int causale = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (causale == 0) continue;
        if (labor::svc5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(causale) == 0) continue;
        char codice[16];
        // The code is compared only after the function reported one, since `codice` is not
        // initialised. It has no terminator, hence the explicit length of 16.
        if (labor::svc5::NuovoCongedoPaternita_fnCodiceFiscaleDaCausaleConoreW32(
                causale, conConguaglio ? conguaglio.data() : nullptr,
                conSbuste ? sbuste.data() : nullptr, codice) != 0 &&
            std::string_view(codice, sizeof codice) == raccolta.figlio)
            raccolta.giorni += pds::dec(causali.data(), cb::CB_QUANTITA, i);
    }
    return 1;
}

}  // namespace

// Adds the paternity days kept in the child's family records to the quantities of the paternity
// items in the payslips read. An empty child code leaves `giorni` at zero, and the return value is
// 0 whether or not days were found.
int NuovoCongedoPaternitaObbligatorio_fnTotGiorniFruiti(int azienda, const char* busta,
                                                        const char* codiceFiscale, char* giorni) {
    if (giorni != nullptr) Dec{}.salva(giorni, 7);
    if (busta == nullptr || codiceFiscale == nullptr) return 0;
    const std::string_view figlio = codiceFiscale16(codiceFiscale);
    if (codiceVuoto(figlio)) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    RaccoltaPaternita raccolta{figlio, Dec{}};
    {
        char percorso[LUNGHEZZA_PERCORSO] = {};
        std::vector<char> membro(DIMENSIONE_RECORD, '\0');
        int handle = -1;
        if (fnPathArchivioDetrfam(azienda, percorso, 0) > 0)
            while (fnLeggiDetrfamSuccessivo(percorso, &handle, anno, dipendente, membro.data()) ==
                   1) {
                if (pds::testo(membro.data(), df::DF_CODICE_FISCALE) != figlio) continue;
                // Both day slots of the record are added, and a child with several records has
                // them all summed.
                raccolta.giorni += pds::dec(membro.data(), df::DF_GIORNI_PATERNITA, 0) +
                                   pds::dec(membro.data(), df::DF_GIORNI_PATERNITA, 1);
            }
        if (handle >= 0) isam::isamcl(handle);
    }
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, dipendente, "AB", 1, pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 1, sommaPaternitaBusta, &raccolta);
    // Stored without rounding, unlike the parental leave total.
    if (giorni != nullptr) raccolta.giorni.salva(giorni, 7);
    return 0;
}

// The count of leave taken restricted to mode 0, the days at 80 %.
int Giorni80RMG_fnConteggiaUsufruiti(int azienda, const char* busta, const char* codiceFiscale,
                                     char* giorni, int* giorniInteri) {
    return fnGiorniCongedoIndennizzatiFruiti(azienda, busta, codiceFiscale, giorni, giorniInteri,
                                             0);
}

namespace {

// The slots of a class: the credit and event codes of its two bands (slot numbers from 0) and
// the birthday that closes the first band.
struct BandeClasse {
    ClasseCongedo classe;
    int slot1;
    const char* codice1;
    const char* evento1;
    int slot2;  // -1: no second band
    const char* codice2;
    const char* evento2;
    int anniPrimaBanda;
};

// One row for each class that declares codes; a class without a row gets a work record with no
// bands. The two bands of a row need different slots even where their codes are equal, as for
// Anni_6_12, or the second would overwrite the first.
constexpr BandeClasse BANDE[] = {
    {ClasseCongedo::Conore_L062, 0, "L062", "MA0", 1, "L320", "PD0", 6},
    {ClasseCongedo::Anni_6_12, 0, "L322", "PE0", 1, "L322", "PE0", 6},
    {ClasseCongedo::Anni_8_12, 2, "L324", "PB0", 3, "L326", "TB0", 8},
    {ClasseCongedo::Perc80, 0, "L328", "PG0", -1, "", "", 6},
};

// The birthday `anni` years after a date, by day and month (the 29th of February of a year that
// has none becomes the 28th).
int32_t compleanno(int32_t data, int anni) {
    const core::DataCivile c = core::dataDaNumero(data);
    const int anno = c.anno + anni;
    // Clamping the day keeps the date valid: 29 February 2016 plus 6 years gives 28 February 2022,
    // plus 12 years 29 February 2028.
    return core::numeroGiorno(anno, c.mese, std::min(c.giorno, core::giorniNelMese(anno, c.mese)));
}

// Code, event and days are parallel fields tied together by the slot number, so they are written
// together.
void banda(char* record, int slot, const char* codice, const char* evento, Dec giorni) {
    pds::setTesto(record, bc::BC_CODICE_CONGEDO, codice, slot);
    pds::setTesto(record, bc::BC_EVENTO_CONGEDO, evento, slot);
    pds::setDec(record, bc::BC_GIORNI_CONGEDO, giorni, slot);
}

}  // namespace

// Splits the leave from `da` to `*a` at the child's birthdays and writes the days of each band to
// the item's work record. `a` and `giorni` are both input and output: they are cut when the leave
// goes past the last indemnified day. It answers 1 in that case, after warning the user, and 0
// otherwise, also when nothing could be worked out.
int NuovoCongedoPaternitaObbligatorio_fnCalcolaCodiciUniemens(
    CalcoloBustaContext* ctx, int azienda, int causale, int32_t da, int32_t* a, char* giorni,
    const char* busta, const char* nuovoConguaglio, const char* sbuste) {
    if (a == nullptr || giorni == nullptr || busta == nullptr || da == 0) return 0;
    // 1. The leave rules of August 2022 and the payslip's work archive.
    const core::DataCivile inizio = core::dataDaNumero(da);
    if (labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(inizio.mese, inizio.anno) == 0)
        return 0;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return 0;
    // 2. The item's record, its codes cleared.
    std::vector<char> record(static_cast<std::size_t>(bus_causa::LUNGHEZZA), '\0');
    if (fnLeggiBusCausa(percorso, busta, causale, record.data()) == 1) {
        // An existing record loses everything from the child's code to the last day slot, so that
        // a new run leaves no band of an earlier period behind. The rest of the record is kept. A
        // field placed between these two would be cleared as well.
        std::fill(pds::posto(record.data(), bc::BC_CODICE),
                  pds::posto(record.data(), bc::BC_GIORNI_CONGEDO) +
                      bc::BC_GIORNI_CONGEDO.fine() - bc::BC_GIORNI_CONGEDO.offset,
                  '\0');
    } else {
        // A record that does not exist yet gets its key from the payslip and the item, so that the
        // next read finds it.
        fnAzzeraRecordArchivioLavoro(record.data());
        sbChiaveBusCausa(busta, record.data());
        pds::setIntero(record.data(), bc::BC_RIGA, causale);
    }
    pds::setLettera(record.data(), bc::BC_STATO, 'N');
    // 3-4. The child; without a tax code only the record is kept.
    char figlio[16];
    // The result is not looked at: an empty code in `figlio` is what makes the bands be skipped
    // below.
    labor::svc5::NuovoCongedoPaternita_fnCodiceFiscaleDaCausaleConoreW32(causale, nuovoConguaglio,
                                                                        sbuste, figlio);
    int esito = 0;
    const ClasseCongedo classe = labor::svc5::fnClasseCongedoCausale(causale);
    const BandeClasse* b = nullptr;
    for (const BandeClasse& x : BANDE)
        if (x.classe == classe) b = &x;
    if (!codiceVuoto(codiceFiscale16(figlio)) && b != nullptr) {
        // 5. The birthdays: from the entry into the family for an adopted or fostered child,
        // the 18th always from the birth.
        char data[4] = {};
        // A tax code carries just two digits of the birth year, so the year of the leave goes
        // along with it.
        sbDataNascitaDaCodiceFiscale(inizio.anno, figlio, data);
        const int32_t nascita = core::caricaInt32(data);
        std::vector<char> familiare(DIMENSIONE_RECORD, '\0');
        int32_t ingresso = 0;
        if (fnCercaFamiliareDetrfam(azienda, pds::intero(busta, bu::BU_ANNO),
                                    pds::intero(busta, bu::BU_DIPENDENTE), figlio, 0,
                                    familiare.data()) > 0)
            ingresso = pds::data(familiare.data(), df::DF_DATA_INGRESSO);
        // Without a birth date there is nothing to measure the bands from: the period and days
        // stay as they came in, and the record is still written.
        if (nascita != 0) {
            const bool adozione = ingresso != 0;
            const int32_t base = adozione ? ingresso : nascita;
            // Measured from the birth even for an adopted child, whereas the two band limits start
            // from `base`.
            const int32_t maggiore = compleanno(nascita, 18);
            const int32_t b1 = compleanno(base, b->anniPrimaBanda);
            const int32_t b2 = compleanno(base, 12);
            // A class without a second slot is the 80 % one. It takes neither the limit at 18 nor
            // the warning.
            const bool perc80 = b->slot2 < 0;
            const int32_t d = da;
            const int32_t e = *a;
            Dec p = Dec::carica(giorni, 7);
            // Counts the days again from the sheet, from the start of the leave to a limit,
            // because a quantity for the whole period cannot be split by dates. It gives zero when
            // the sheet function finds nothing to count.
            auto giorniFino = [&](int32_t limite) {
                char g[7] = {};
                fnGiorniCongedoFoglioPresenze(ctx, azienda, causale, d, limite, g, busta,
                                              nuovoConguaglio);
                return Dec::carica(g, 7);
            };
            bool avviso = false;
            bool fatto = false;
            // 6. The bands; an adoption first meets the 18th birthday.
            if (adozione && !perc80) {
                // The leave starts after the 18th birthday: no band is written and the days become
                // zero.
                if (d > maggiore) {
                    p = Dec{};
                    avviso = fatto = true;
                } else if (d <= b1 && e > maggiore) {
                    p = giorniFino(maggiore);
                    banda(record.data(), b->slot1, b->codice1, b->evento1, p);
                    // The same cut for leave that starts after the first band has closed. The days
                    // up to the 18th birthday go into the second slot.
                    avviso = fatto = true;
                } else if (d <= b2 && e > maggiore) {
                    p = giorniFino(maggiore);
                    banda(record.data(), b->slot2, b->codice2, b->evento2, p);
                    avviso = fatto = true;
                }
            }
            // Also takes adoptions whose leave ends by the 18th birthday. The comparisons include
            // the birthday itself, which still belongs to the band it closes.
            if (!fatto) {
                if (e <= b1) {
                    banda(record.data(), b->slot1, b->codice1, b->evento1, p);
                } else if (d <= b1) {
                    // Example for L062: a child born on 15 April 2018 closes the first band on 15
                    // April 2024. Ten working days from 8 to 19 April give 6 days up to the 15th
                    // under L062 and 10 - 6 = 4 under L320. Taking the second part by subtraction
                    // keeps the sum of the two equal to the quantity paid.
                    const Dec prima = giorniFino(b1);
                    banda(record.data(), b->slot1, b->codice1, b->evento1, prima);
                    // At 80 % the days after the birthday are declared nowhere, but `p` is
                    // unchanged, so the quantity handed back remains the full one.
                    if (!perc80) banda(record.data(), b->slot2, b->codice2, b->evento2, p - prima);
                } else if (perc80) {
                    // Past the 6th birthday the month at 80 % declares nothing.
                } else if (e <= b2) {
                    banda(record.data(), b->slot2, b->codice2, b->evento2, p);
                } else if (d <= b2) {
                    // The leave crosses the 12-year limit: the days are counted again up to it,
                    // and that shorter count is both declared and handed back.
                    p = giorniFino(b2);
                    banda(record.data(), b->slot2, b->codice2, b->evento2, p);
                    avviso = true;
                } else {
                    // The whole leave lies past the limit, so no band is written and the quantity
                    // becomes zero.
                    p = Dec{};
                    avviso = true;
                }
            }
            // The new end is the earlier of the 12-year limit and the 18th birthday for an
            // adoption, otherwise the 12-year limit. If the leave began after it, `*a` ends up
            // before `da`, together with zero days.
            if (avviso) {
                // 8. The days after the limit are not indemnified.
                const int32_t limite = adozione ? std::min(b2, maggiore) : b2;
                *a = limite;
                const core::DataCivile l = core::dataDaNumero(limite);
                char testo[512];
                std::snprintf(
                    testo, sizeof testo, "%s\nPer il codice fiscale inserito, tutti i giorni "
                    "successivi al %02d/%02d/%04d non saranno indennizzati.",
                    adozione ? "E' possibile fruire del congedo parentale indennizzato fino ai 12 "
                               "anni di vita del bambino o dall'ingresso in famiglia in caso di "
                               "adozione o affidamento e comunque non oltre il compimento della "
                               "maggiore et\xe0."
                             : "E' possibile fruire del congedo parentale indennizzato fino ai 12 "
                               "anni di vita del bambino.",
                    l.giorno, l.mese, l.anno);
                fnMessaggioBusta(0, 0, 0, 12, testo);
                esito = 1;
            }
            // Stores the quantity in all cases with a known birth date: cut by a limit, or the
            // same that came in.
            p.salva(giorni, 7);
        }
    }
    // 7, 9. The child's code and the record written.
    pds::setTesto(record.data(), bc::BC_CODICE, codiceFiscale16(figlio));
    pds::setLettera(record.data(), bc::BC_STATO, 'N');
    fnScriviRecordBusCausa(percorso, record.data());
    return esito;
}

// Prepares the leave on the work row before it is used further: it settles the quantity, has the
// codes computed, and writes the resulting end date and quantity back to the same row.
void sbPreparaCongedoParentale(CalcoloBustaContext* ctx, char* busta, int /*modo*/) {
    namespace rcb = pds::riga_causale_busta;
    // The work row has the index just after the NUMERO_RIGHE numbered ones.
    constexpr int LAVORO = riga_causale::NUMERO_RIGHE;
    char* w = riga(ctx, LAVORO);
    const int causale = codiceRiga(ctx, LAVORO);
    // Only rows whose customisation text starts with "CONOR" go on; the rest are left as they are.
    if (causale <= 0 || !pds::inizia(w, rcb::RCB_PERSONALIZZAZIONE, "CONOR")) return;
    const int32_t da = pds::data(w, rcb::RCB_DATA_INIZIO);
    int32_t a = pds::data(w, rcb::RCB_DATA_FINE);
    if (da == 0 || a == 0 || a < da) return;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    char giorni[7];
    // The quantity entered on the row is the starting value, and it stays in force when the sheet
    // gives none.
    pds::dec(w, rcb::RCB_ORE).salva(giorni, 7);
    if (ctx->gestionePresenze != 0 && pds::lettera(w, rcb::RCB_UNITA) == 'G') {
        char foglio[7];
        Dec{}.salva(foglio, 7);
        // The sheet replaces the entered quantity only with a result of 1 and days other than
        // zero, since 1 alone may also mean that no day was found.
        if (fnGiorniCongedoFoglioPresenze(ctx, azienda, causale, da, a, foglio, busta,
                                          ctx->datiNuovoConguaglio) == 1 &&
            !Dec::carica(foglio, 7).zero())
            std::memcpy(giorni, foglio, 7);
    }
    NuovoCongedoPaternitaObbligatorio_fnCalcolaCodiciUniemens(
        ctx, azienda, causale, da, &a, giorni, busta, ctx->datiNuovoConguaglio, ctx->datiSBuste);
    // `a` and `giorni` may have been cut by the call above, so both are written back; otherwise
    // the row would go on with days past the limit.
    pds::setData(w, rcb::RCB_DATA_FINE, a);
    pds::setDec(w, rcb::RCB_ORE, Dec::carica(giorni, 7));
}

}  // namespace kal::payslip
