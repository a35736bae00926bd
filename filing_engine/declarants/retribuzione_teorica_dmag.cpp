/*
 * Computes the theoretical pay, the lost pay and the figurative events of an agricultural worker's
 * declaration element. sbRetribuzioneTeoricaDmag comes first: it leaves amounts in the element and
 * a daily pay in a seven-byte buffer, and sbRetribuzionePersaDmag reads both to limit the lost
 * pay. fnElementoCisoaDmag completes an event with its authorisation and the pay and days of a
 * reference month, and fnAggiungiEventoFigurativoDmag stores an event under the element's key. The
 * period in the run parameters switches between rules that change in April and October 2019.
 * Results travel in the caller's buffers.
 */
#include "filing_engine/declarants/retribuzione_teorica_dmag.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/giorni_calendario_dipendente.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_inail.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
namespace ex = pds::exdmag;
namespace ev = pds::dmag_evf;
namespace lf = labor::files;

constexpr std::size_t LUNGHEZZA_RECORD = 2048;
// The day string is indexed by the day of the month itself, so day 31 stands at index 31 and index
// 0 is not counted as a day.
constexpr int LUNGHEZZA_GIORNI = 33;
constexpr int NUMERO_VOCI = 40;

// The kind of work of an element: fixed-term or open-ended worker.
constexpr char OTD = '1';
constexpr char OTI = '2';

// The theoretical daily pay handed between the pay and the lost pay: one decimal.
constexpr int LUNGHEZZA_DECIMALE = 7;
Dec dueDecimali(Dec v) {
    return v.arrotondato(2);
}
// The divisor that turns a monthly amount into a daily one in these rules: 1300 a month gives 50 a
// day.
Dec ventisei() {
    return Dec::daIntero(26);
}

// Dated rules: the declaration period after the first quarter of 2019, and from October 2019.
int periodo(const char* parametri) {
    // Months count from zero, so periods of different years compare as plain integers: April 2019
    // is 2019 * 12 + 3 = 24231 and January 2020 is 24240.
    return annoParametri(parametri) * 12 + meseParametri(parametri) - 1;
}
bool dalAprile2019(const char* parametri) {
    return periodo(parametri) >= 2019 * 12 + 3;
}
bool daOttobre2019(const char* parametri) {
    return periodo(parametri) >= 2019 * 12 + 9;
}

bool oti(const char* elemento) {
    return *pds::posto(elemento, ex::DMAGR_TIPO_LAVORO) == OTI;
}
bool otd(const char* elemento) {
    return *pds::posto(elemento, ex::DMAGR_TIPO_LAVORO) == OTD;
}
// Code '3' is not in this pair; sbRetribuzioneTeoricaDmag treats it apart when it chooses the
// floor of a part-time payslip.
bool partTimeAssistito(char codice) {
    return codice == '1' || codice == '2';
}
bool tipoTra(char tipo, std::string_view tipi) {
    return tipo != '\0' && tipi.find(tipo) != std::string_view::npos;
}

std::vector<char> recordVuoto() {
    return std::vector<char>(LUNGHEZZA_RECORD, '\0');
}

// The minimum table of the employee master: false without a code or a row.
struct Minimale {
    // Also false when the table does not open. Both amounts are then zero, so this flag has to be
    // tested before a zero is read as a row without minimums.
    bool trovato = false;
    Dec mensile;
    Dec giornaliero;
    // A row that holds neither minimum leaves the floor to the INAIL table.
    bool senzaMinimi() const { return mensile.zero() && giornaliero.zero(); }
};

// The INAIL table's daily minimum of the employee master's year into `giornaliero`; false when
// the table has no record of the year.
bool minimaleInail(const char* dipendente, Dec* giornaliero) {
    // When the year is not found `giornaliero` keeps its value, so a caller either starts from
    // zero or tests the result.
    std::vector<char> r(static_cast<std::size_t>(pds::tinail::tracciato.lunghezza), '\0');
    if (labor::svc5::fnLeggiTabellaTINAIL_W32(pds::intero(dipendente, pds::dip::DIP_ANNO),
                                              r.data()) != 1)
        return false;
    *giornaliero = pds::dec(r.data(), pds::tinail::TN_MINIMALE_GIORNALIERO);
    return true;
}

// The daily minimum of a row: its daily one, else its monthly one over 26 days, else (a row
// with neither) the INAIL table's, when it is read; zero otherwise.
Dec minimoGiornalieroOInail(const Minimale& minimo, const char* dipendente) {
    // With a daily minimum of 48 and a monthly one of 1300 the result is 48; with the monthly one
    // alone it is 1300 / 26 = 50.
    if (!minimo.giornaliero.zero()) return minimo.giornaliero;
    if (!minimo.mensile.zero()) return Dec::dividi(minimo.mensile, ventisei());
    Dec inail;
    if (minimaleInail(dipendente, &inail)) return inail;
    return Dec{};
}

// Reads the row of kind "4" and level "M" whose contract number is the employee's minimum table
// code. A missing code, an archive that does not open and a missing row all give the same result,
// `trovato` false.
Minimale leggiMinimale(const char* dipendente) {
    Minimale m;
    const int codice = pds::intero(dipendente, pds::dip::DIP_TABELLA_MINIMI);
    if (codice == 0) return m;
    isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'r', 'm');
    if (!tabco) return m;
    // The buffer has at least 2048 bytes even if the archive's records are shorter, while the read
    // gets a span of exactly the record length.
    std::vector<char> r(std::max<std::size_t>(tabco.lunghezzaRecord(), LUNGHEZZA_RECORD), '\0');
    pds::setTesto(r.data(), tc::TC_TIPO, "4");
    pds::setIntero(r.data(), tc::TC_CONTRATTO_NUMERO, codice);
    pds::setTesto(r.data(), tc::TC_LIVELLO, "M");
    if (tabco.leggiEsatto(std::span<char>(r.data(), tabco.lunghezzaRecord())) != 0) return m;
    m.trovato = true;
    m.mensile = pds::dec(r.data(), tc::TC_MINIMO_MENSILE);
    m.giornaliero = pds::dec(r.data(), tc::TC_MINIMO_GIORNALIERO);
    return m;
}

// The worker's missing-table message, once per worker through the shared flag.
void segnalaTabellaMancante(const char* dipendente, const char* parametri, bool persa,
                            int* messaggioDato) {
    // With a null flag the message is written at every call. Otherwise the flag is set before
    // writing, and the theoretical and the lost pay share one message if the caller passes them
    // the same flag.
    if (messaggioDato != nullptr) {
        if (*messaggioDato != 0) return;
        *messaggioDato = 1;
    }
    const int azienda = aziendaParametri(parametri);
    auto pulito = [](const char* p, int n) {
        std::string s(p, static_cast<std::size_t>(n));
        // On a field of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase
        // empties the whole string.
        s.erase(s.find_last_not_of(' ') + 1);
        s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
        return s;
    };
    std::string nome =
        pulito(pds::posto(dipendente, pds::dip::DIP_COGNOME), pds::dip::DIP_COGNOME.lunghezza);
    const std::string proprio =
        pulito(pds::posto(dipendente, pds::dip::DIP_NOME), pds::dip::DIP_NOME.lunghezza);
    // The separating blank is added only between two non-empty parts, so a missing surname does
    // not leave a leading blank.
    if (!proprio.empty()) nome += (nome.empty() ? "" : " ") + proprio;
    fnScriviRigaReport(
        azienda,
        fmt::format("Dip.{:04d} {}", pds::intero(dipendente, pds::dip::DIP_NUMERO), nome).c_str(),
        1);
    fnScriviRigaReport(azienda,
                       persa ? "Non \xe8 stato possibile valorizzare la retribuzione persa per "
                               "assenza della "
                             : "Non \xe8 stato possibile valorizzare la retribuzione teorica per "
                               "assenza della ",
                       0);
    fnScriviRigaReport(azienda, "tabella minimale nella scheda anagrafica dipendente", 0);
}

// The sum of the four amounts of the payslip's other data; false when they cannot be read.
bool sommaAltriDati(const char* busta, Dec* somma) {
    *somma = Dec{};
    std::vector<char> altri = recordVuoto();
    // The sum is already zero at this point, which lets fnElementoCisoaDmag ignore a failure and
    // go on without these amounts.
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) != 0)
        return false;
    for (int k = 0; k < pds::abuste::AB_IMPORTI_FSTA.ripetizioni; ++k)
        *somma += pds::dec(altri.data(), pds::abuste::AB_IMPORTI_FSTA, k);
    return true;
}

// The day string of the month under the employee's calendar; false without one.
bool giorniMese(const char* azienda, int dipendente, int codiceOrario, int anno, int mese,
                char* giorni) {
    const int calendario = fnLeggiCodiceCalendario(pds::intero(azienda, pds::ditte::DT_DITTA),
                                                   dipendente, codiceOrario, anno, mese);
    // Blanked first, because a day the calendar leaves unset must not carry one of the letters
    // that are counted later.
    std::fill(giorni, giorni + LUNGHEZZA_GIORNI, ' ');
    return fnGiorniCalendarioDipendente(giorni, calendario, dipendente, mese, anno, azienda) == 1;
}

// First and last day of the month within the period; false when the period has none of it.
bool giorniDelPeriodo(int anno, int mese, int32_t dal, int32_t al, int* primo, int* ultimo) {
    if (mese < 1 || mese > 12) return false;
    // A bound counts only if it falls in this very month; otherwise the month's own edge takes its
    // place. For a period from 10 March to 20 April, March gives 10 to 31 and April gives 1 to 20.
    const core::DataCivile inizio = core::dataDaNumero(dal);
    const core::DataCivile fine = core::dataDaNumero(al);
    *primo = dal > 0 && inizio.anno == anno && inizio.mese == mese ? inizio.giorno : 1;
    *ultimo = al > 0 && fine.anno == anno && fine.mese == mese ? fine.giorno
                                                               : core::giorniNelMese(anno, mese);
    return *ultimo >= *primo;
}

}  // namespace

// Tells whether the element's letter belongs to one of three sets: 1 for open-ended workers in
// assisted part-time, 2 for other open-ended workers, 3 for fixed-term ones. From April 2019 the
// sets no longer differ and only 'O' is admitted.
int fnTipoTeoricoAmmesso(int insieme, const char* elemento, const char* parametri) {
    const char tipo = *pds::posto(elemento, ex::EXD_LETTERA);
    // Checked before the period, so a set number out of range is refused under both rules and
    // cannot index outside the array below.
    if (insieme < 1 || insieme > 3) return 0;
    if (dalAprile2019(parametri)) return tipo == 'O' ? 1 : 0;
    static constexpr std::string_view insiemi[] = {"MOPQ", "0BCDMNOPQRST", "0MOPQ"};
    return tipoTra(tipo, insiemi[insieme - 1]) ? 1 : 0;
}

// Adds up the payslip's items marked "C" whose definition has "S" in CA_575. Both totals come back
// as positive numbers: items of 100 and -30 give 100 and 30, and the caller adds the first and
// subtracts the second. They are zero when the items cannot be read.
void sbVociClasseC(const char* busta, Dec* positivi, Dec* negativi) {
    *positivi = Dec{};
    *negativi = Dec{};
    std::vector<char> voci = recordVuoto();
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return;
    std::vector<char> causa = recordVuoto();
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        // The item slots are filled from the front, so the first one without a code ends the list.
        if (codice < 1) break;
        if (!pds::inizia(voci.data(), cb::CB_SEGNO, "C", i)) continue;
        std::fill(causa.begin(), causa.end(), '\0');
        if (fnLeggiCausa(codice, causa.data()) != 1 || !pds::inizia(causa.data(), ca::CA_575, "S"))
            continue;
        Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, i);
        // Kind "2" counts for half, and the half passes through a seven-byte field because the
        // rounding routine works on the stored form.
        if (pds::inizia(causa.data(), ca::CA_ASSOGGETTATA, "2")) {
            char campo[7];
            Dec::dividi(importo, Dec::daIntero(2)).salva(campo, 7);
            labor::svc4::fnArrotondLire_EuroW32(campo, 0, 1);
            importo = Dec::carica(campo, 7);
        } else if (pds::inizia(causa.data(), ca::CA_ASSOGGETTATA, "3")) {
            // Kind "3" counts only for the part above rate times quantity: 100 with a rate of 2
            // and a quantity of 30 leaves 40. With a quantity of 60 the result would be -20 and
            // becomes zero, so it does not reach the negative total.
            importo -= pds::dec(causa.data(), ca::CA_ALIQUOTA_QUANTITA) *
                       pds::dec(voci.data(), cb::CB_QUANTITA, i);
            if (importo.segno() < 0) importo = Dec{};
        }
        if (importo.segno() > 0)
            *positivi += importo;
        else
            *negativi -= importo;
    }
}

// Counts the days of the month within the period whose calendar letter is C, F, L or R; 0 when the
// day string cannot be built. A `regolaFestivi` other than 0 leaves Sundays out.
// sbRetribuzioneTeoricaDmag asks for that when it divides the pay of a hiring or termination
// month, and not when it counts the days lost to part-time.
int fnGiorniCalendarioPeriodo(const char* parametri, int anno, int32_t dal, int32_t al, int mese,
                              int codiceCalendario, const char* dipendente, const char* busta,
                              const char* azienda, int regolaFestivi) {
    (void)parametri;
    (void)busta;
    char giorni[LUNGHEZZA_GIORNI];
    if (!giorniMese(azienda, pds::intero(dipendente, pds::dip::DIP_NUMERO), codiceCalendario, anno,
                    mese, giorni))
        return 0;
    int primo = 0, ultimo = 0;
    if (!giorniDelPeriodo(anno, mese, dal, al, &primo, &ultimo)) return 0;
    int conta = 0;
    for (int g = primo; g <= ultimo; ++g) {
        if (!tipoTra(giorni[g], "CFLR")) continue;
        if (regolaFestivi != 0) {
            char data[4];
            // The weekday routine takes the day number in its four-byte stored form.
            core::salvaInt32(data, core::numeroGiorno(anno, mese, g));
            if (base::GetNomeGiorno(data) == 7) continue;
        }
        ++conta;
    }
    return conta;
}

// Counts attendance records of the employee in the payslip's period that are worked or carry a
// qualifying event. `modo` 0 looks at the event's class and serves the reference month of
// fnElementoCisoaDmag; any other value uses the event's kind and marks and serves the days lost to
// part-time. The result is 0 without a valid period or when the attendance archive does not open.
int fnGiorniLavoratiPresenze(const char* busta, const char* azienda, const char* dipendente,
                             const char* parametri, int modo) {
    (void)parametri;
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    // With both company flags set the calendar is taken from the month before the payslip's. The
    // attendance range below still comes from the payslip's own period.
    if (pds::inizia(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S") &&
        pds::inizia(azienda, dt::DT_ORARIO_CALCOLATO, "S"))
        sbMeseAnnoPrecedente(mese, anno, &mese, &anno);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int calendario = fnCodiceOrarioDipendente(azienda, dipendente, busta, anno, mese);
    char giorni[LUNGHEZZA_GIORNI];
    std::fill(std::begin(giorni), std::end(giorni), ' ');
    const bool conGiorni =
        fnGiorniCalendarioDipendente(giorni, calendario, numero, mese, anno, azienda) == 1;
    const bool cinqueGiorni =
        fnIsGiornoFestivoCalendario(azienda, calendario, anno, mese, numero) == 1;

    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    if (dal <= 0 || al < dal) return 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    namespace pr = pds::pres;
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    const core::DataCivile inizio = core::dataDaNumero(dal);
    // The key starts at the first day of the period, so the walk does not begin with older
    // attendance.
    pds::setTesto(r.data(), pr::PR_TIPO, "A");
    pds::setIntero(r.data(), pr::PR_ANNO, inizio.anno);
    pds::setIntero(r.data(), pr::PR_MESE, inizio.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, inizio.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, numero);
    int conta = 0;
    for (int rc = pres.leggiDaChiave(r); rc == 0; rc = pres.leggiSuccessivo(r)) {
        // Records come in order of date and then employee. Another employee's record is therefore
        // skipped further down, while another kind or a day after the period ends the walk.
        if (!pds::inizia(r.data(), pr::PR_TIPO, "A")) break;
        const int32_t giorno = core::numeroGiorno(pds::intero(r.data(), pr::PR_ANNO),
                                                  pds::intero(r.data(), pr::PR_MESE),
                                                  pds::intero(r.data(), pr::PR_GIORNO));
        if (giorno > al) break;
        if (pds::intero(r.data(), pr::PR_DIPENDENTE) != numero || giorno < dal) continue;

        // A day without hours can still count as worked: when the calendar test above holds, a
        // Saturday that the day string marks with GIORNO_SABATO_LIBERO is taken as worked.
        bool lavorato = !pds::dec(r.data(), pr::PR_ORE).zero();
        if (!lavorato && cinqueGiorni && conGiorni) {
            char data[4];
            core::salvaInt32(data, giorno);
            // The day string is the month's of the attendance, read by day of the month.
            lavorato = base::GetNomeGiorno(data) == 6 &&
                       giorni[core::dataDaNumero(giorno).giorno] == GIORNO_SABATO_LIBERO;
        }
        bool contato = false;
        // The search stops at the first event that qualifies, so a record with several of them
        // still adds one day.
        for (int s = 0; s < 5 && !contato; ++s) {
            const int codice = pds::intero(r.data(), pr::PR_EVENTO, s);
            std::fill(evento.begin(), evento.end(), '\0');
            if (fnLeggiEvento(codice, NESSUN_ARCHIVIO_EVENTI, evento.data()) != 1) continue;
            const std::string_view classe = pds::testo(evento.data(), pds::eventi::EV_MARCA);
            if (modo == 0) {
                contato = !lavorato && (classe == "FER" || classe == "PER" || classe == "FES" ||
                                        classe == "CAR" || classe == "RID" || classe == "ORD");
            } else {
                const std::string_view marca = pds::testo(r.data(), pr::PR_MARCA_EVENTO, s);
                // Any one of three signs is enough here: kind "A", the pair of EV_122 "S" and
                // EV_47 "T ", or the attendance's own mark "FES".
                contato = pds::inizia(evento.data(), pds::eventi::EV_GENERE, "A") ||
                          (pds::inizia(evento.data(), pds::eventi::EV_122, "S") &&
                           pds::testo(evento.data(), pds::eventi::EV_47) == "T ") ||
                          marca == "FES";
            }
        }
        if (contato || lavorato) ++conta;
    }
    return conta;
}

// Returns 1 as soon as one record of the payslip has a type from 1 to 4.
// fnContaGiorniBustaRiferimento uses it to reject a payslip as reference.
int fnBustaConEventiCigBase(const char* azienda, const char* busta) {
    char percorso[512];
    if (fnPathArchivioEvCigBs(pds::intero(azienda, pds::ditte::DT_DITTA), percorso,
                              sizeof percorso) == 0)
        return 0;
    std::vector<char> r = recordVuoto();
    // The reader gets this handle by address and reuses it from one call to the next. It starts at
    // -1 for not open, and has to be closed below whichever way the loop ends.
    int fd = -1;
    int trovato = 0;
    while (trovato == 0 && fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, r.data()) == 1) {
        const int tipo = pds::intero(r.data(), pds::evcigbs::EB_TIPO_CIG);
        if (tipo >= 1 && tipo <= 4) trovato = 1;
    }
    if (fd >= 0) isam::isamcl(fd);
    return trovato;
}

// Goes from a pay item to its authorised event in three steps: the item's definition must have one
// of four classes, the payslip must hold a record for that item, and that record's event code
// completes the key into "evcig". A failure at any step gives 0.
int fnEventoCigAutorizzato(int azienda, const char* busta, int codiceCausale, char* evento) {
    std::vector<char> causa = recordVuoto();
    if (fnLeggiCausa(codiceCausale, causa.data()) != 1) return 0;
    // The class is compared on exactly five characters, since the stored field need not end with a
    // terminator.
    const std::string_view classe(pds::posto(causa.data(), ca::CA_CLASSE), 5);
    if (classe != "CIGOR" && classe != "CIGOS" && classe != "CIGSS" && classe != "CIGST") return 0;
    char percorso[512];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return 0;
    std::vector<char> base = recordVuoto();
    if (fnLeggiEvCigBs(percorso, busta, codiceCausale, base.data()) != 1) return 0;
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", eventi.errore(), "evcig");
        return 0;
    }
    // `evento` must have room for a whole record of the archive; fnElementoCisoaDmag passes 2048
    // bytes. Clearing it first keeps old bytes out of the key parts that are not set below.
    std::span<char> r(evento, static_cast<std::size_t>(eventi.lunghezzaRecord()));
    std::fill(r.begin(), r.end(), '\0');
    namespace ec = pds::evcig;
    // Key fields are copied as stored bytes from payslip and base record, with no conversion in
    // between.
    std::memcpy(pds::posto(evento, ec::EC_ANNO), pds::posto(busta, bu::BU_ANNO),
                ec::EC_ANNO.lunghezza);
    std::memcpy(pds::posto(evento, ec::EC_MESE), pds::posto(busta, bu::BU_MESE),
                ec::EC_MESE.lunghezza);
    std::memcpy(pds::posto(evento, ec::EC_POSIZIONE), pds::posto(busta, bu::BU_POSIZIONE_INPS),
                ec::EC_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(evento, ec::EC_EVENTO), pds::posto(base.data(), pds::evcigbs::EB_EVENTO),
                ec::EC_EVENTO.lunghezza);
    return eventi.leggiEsatto(r) == 0 ? 1 : 0;
}

// Adds `evento` as a new record after those already stored for the same element: it fills the
// event's key from the element and gives it the next progressive number. Returns 0 when written, 1
// when the archive does not open or the write fails.
int fnAggiungiEventoFigurativoDmag(int azienda, const char* elemento, char* evento) {
    const std::string percorso = fmt::format("/usr/lav/{:04d}/dmag_evf", azienda);
    isam::ArchivioAperto evf(percorso, 'u', 'm');
    if (!evf) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", evf.errore(), percorso);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(evf.lunghezzaRecord()), '\0');
    // The key goes both into the event to be written and into the search record. There the
    // progressive stays zero, so the walk starts before the element's first event.
    for (const auto& [campoEvento, campoElemento] : ev::CHIAVE_EVENTO_ELEMENTO) {
        std::memcpy(pds::posto(evento, *campoEvento), pds::posto(elemento, *campoElemento),
                    campoEvento->lunghezza);
        std::memcpy(pds::posto(r.data(), *campoEvento), pds::posto(elemento, *campoElemento),
                    campoEvento->lunghezza);
    }
    auto dellElemento = [&elemento](const char* letto) {
        for (const auto& [campoEvento, campoElemento] : ev::CHIAVE_EVENTO_ELEMENTO)
            if (std::memcmp(pds::posto(letto, *campoEvento), pds::posto(elemento, *campoElemento),
                            campoEvento->lunghezza) != 0)
                return false;
        return true;
    };
    // The element's events are adjacent in key order and the last one read has the highest
    // progressive. Stored numbers 1 and 2 give 3 to the new event, and an element without events
    // starts at 1.
    int ultimo = 0;
    for (int rc = evf.leggiDaChiave(r); rc == 0; rc = evf.leggiSuccessivo(r)) {
        if (!dellElemento(r.data())) break;
        ultimo = pds::intero(r.data(), ev::EVF_PROGRESSIVO_3);
    }
    pds::setIntero(evento, ev::EVF_PROGRESSIVO_3, ultimo + 1);
    return fnScriviRecord(evf.handle(), evento, percorso.c_str()) == 0 ? 0 : 1;
}

// Fills the element's theoretical pay and saves the daily amount in `teoricaGiornaliera`, seven
// bytes that sbRetribuzionePersaDmag loads later. `paga` is the amount for the element and
// `uscita` the daily one; they differ only under the rules from April 2019. For an element in
// assisted part-time it then adds the lost pay, the lost days and the period.
void sbRetribuzioneTeoricaDmag(char* elemento, const char* busta, const char* dipendente,
                               const char* supplementare, const char* azienda,
                               const char* parametri, char codicePartTime, char* teoricaGiornaliera,
                               int* messaggioDato) {
    const bool nuovo = dalAprile2019(parametri);
    const Minimale minimo = leggiMinimale(dipendente);
    const char tipo = *pds::posto(elemento, ex::EXD_LETTERA);
    const Dec giorniElemento = pds::dec(elemento, ex::DMAGR_GIORNI);

    // Stays 0 when the element's letter is not admitted; from April 2019 that keeps the element's
    // theoretical pay from being written.
    int modalita = 0;
    if (oti(elemento) && partTimeAssistito(codicePartTime) &&
        fnTipoTeoricoAmmesso(1, elemento, parametri))
        modalita = 1;
    else if (oti(elemento) && fnTipoTeoricoAmmesso(2, elemento, parametri))
        modalita = 2;
    else if (otd(elemento) && fnTipoTeoricoAmmesso(3, elemento, parametri))
        modalita = 3;

    Dec paga, uscita;
    // Without a minimum table both amounts return to zero, even if a pay was already computed, and
    // the worker is reported.
    auto mancaTabella = [&] {
        segnalaTabellaMancante(dipendente, parametri, false, messaggioDato);
        paga = Dec{};
        uscita = Dec{};
    };
    if (oti(elemento) && tipoTra(tipo, "MOPQ") && partTimeAssistito(codicePartTime)) {
        // A monthly pay of 1300 gives 50 a day. With a daily minimum of 48 it stays 50, and from
        // April 2019 an element of 20 days gets 1000 while the daily amount handed on is still 50.
        paga = Dec::dividi(pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE), ventisei());
        if (!minimo.trovato) {
            mancaTabella();
        } else {
            // The floor is the daily minimum; a row with neither minimum takes the INAIL table's
            // daily amount instead, when the table is read.
            Dec inail;
            if (!minimo.giornaliero.zero())
                paga = std::max(paga, minimo.giornaliero);
            else if (minimo.senzaMinimi() && minimaleInail(dipendente, &inail))
                paga = std::max(paga, inail);
            uscita = paga;
            if (nuovo) paga = paga * giorniElemento;
        }
    } else if ((oti(elemento) && tipoTra(tipo, "0123BCDMNOPQRST")) ||
               (otd(elemento) && tipoTra(tipo, "0MOPQ"))) {
        std::vector<char> nc = recordVuoto();
        // If this record cannot be read both amounts stay zero, and no message is written.
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), lf::MODO_LEGGI, 0) == 0) {
            const Dec mensileRettificata = pds::dec(nc.data(), pds::abuste::AB_NC_RATEO);
            const bool otiNuovo = nuovo && oti(elemento);
            if (!pds::inizia(busta, bu::BU_PART_TIME, "P")) {
                const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
                const core::DataCivile da = core::dataDaNumero(assunzione);
                const int anno = pds::intero(busta, bu::BU_ANNO);
                const int mese = pds::intero(busta, bu::BU_MESE);
                // A month of hiring or termination is worked only in part, so its pay is spread
                // over the calendar days of the period instead of 26.
                const bool meseAssunzione = assunzione > 0 && da.anno == anno && da.mese == mese;
                if (!minimo.trovato) {
                    mancaTabella();
                } else if (meseAssunzione || pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0) {
                    const int giorni = fnGiorniCalendarioPeriodo(
                        parametri, anno, pds::data(busta, bu::BU_PERIODO_INIZIO),
                        pds::data(busta, bu::BU_PERIODO_FINE), mese,
                        pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO), dipendente, busta,
                        azienda, 1);
                    if (!otiNuovo) {
                        // Adjusted pay of 600 over 12 days gives 50 a day, and the daily minimum
                        // applies if it is higher. A row without a daily minimum uses its monthly
                        // one over 26.
                        paga = Dec::dividi(mensileRettificata, Dec::daIntero(giorni));
                        const Dec soglia = minimo.giornaliero.zero()
                                               ? Dec::dividi(minimo.mensile, ventisei())
                                               : minimo.giornaliero;
                        paga = std::max(paga, soglia);
                        uscita = paga;
                    } else {
                        // Here the floor is built for the whole period: a monthly minimum of 1300
                        // is 50 a day, which over 13 days makes 650. Adjusted pay of 600 is raised
                        // to 650, and the daily amount becomes 650 / 26 = 25.
                        uscita = minimo.mensile.zero() ? minimo.giornaliero
                                                       : Dec::dividi(minimo.mensile, ventisei());
                        const Dec minimoPeriodo = uscita * Dec::daIntero(giorni);
                        paga = std::max(mensileRettificata, minimoPeriodo);
                        uscita = Dec::dividi(paga, ventisei());
                    }
                } else {
                    Dec positivi, negativi;
                    sbVociClasseC(busta, &positivi, &negativi);
                    // A full month is compared including its class C items: 1200 with 100 positive
                    // and 30 negative gives 1270.
                    const Dec mensile =
                        pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE) + positivi - negativi;
                    if (!otiNuovo) {
                        paga = Dec::dividi(mensile, ventisei());
                        // The test is on the monthly amounts, but the replacement is daily: 1270
                        // against a minimum of 1300 gives the row's daily minimum, or 1300 / 26 =
                        // 50 if it has none.
                        if (mensile < minimo.mensile)
                            paga = minimo.giornaliero.zero()
                                       ? Dec::dividi(minimo.mensile, ventisei())
                                       : minimo.giornaliero;
                        uscita = paga;
                    } else {
                        // For open-ended workers from April 2019 the floor is monthly: 1270
                        // becomes 1300, and the daily amount is taken from the raised figure. A
                        // row with only a daily minimum of 50 gives the same 1300.
                        const Dec minimoPeriodo = minimo.mensile.zero()
                                                      ? minimo.giornaliero * ventisei()
                                                      : minimo.mensile;
                        paga = std::max(mensile, minimoPeriodo);
                        uscita = Dec::dividi(paga, ventisei());
                    }
                }
            } else {
                paga = Dec::dividi(mensileRettificata, ventisei());
                if (!minimo.trovato) {
                    mancaTabella();
                } else {
                    // Element code '3' and rows without a daily minimum take the INAIL table's
                    // daily amount; no floor when that table is not read.
                    Dec soglia;
                    if (codicePartTime != '3' && !minimo.giornaliero.zero())
                        paga = std::max(paga, minimo.giornaliero);
                    else if (minimaleInail(dipendente, &soglia))
                        paga = std::max(paga, soglia);
                    uscita = paga;
                    // From April 2019 the element holds the pay of its days, but not less than the
                    // adjusted monthly pay: 35 a day over 20 days is 700, so an adjusted pay of
                    // 780 prevails.
                    if (nuovo) paga = std::max(paga * giorniElemento, mensileRettificata);
                }
            }
        }
    }

    paga = dueDecimali(paga);
    uscita = dueDecimali(uscita);
    uscita.salva(teoricaGiornaliera, LUNGHEZZA_DECIMALE);
    // Before April 2019 the field is written in every case, also with zero. From then on it is
    // written only for an admitted letter, with the daily amount for a fixed-term worker and the
    // amount of the period for an open-ended one.
    if (!nuovo)
        pds::setDec(elemento, ex::DMAGR_RETEGI12, paga);
    else if (modalita != 0)
        pds::setDec(elemento, ex::DMAGR_RETEGI12, otd(elemento) ? uscita : paga);

    // Assisted part-time: the hours lost through the reduced hours, their pay and their days.
    if (!tipoTra(tipo, "OQ") || !partTimeAssistito(*pds::posto(elemento, ex::DMAGR_PARTTIME)))
        return;
    Dec base = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    Dec altri;
    if (sommaAltriDati(busta, &altri)) base += altri;
    const Dec oraria = Dec::dividi(base, pds::dec(dipendente, pds::dip::DIP_ORE_MENSILI));
    const Dec percentuale = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
    const Dec cento = Dec::daIntero(100);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Without a minimum table the lost pay and the lost days are not written, while the dates and
    // the reduction further down still are.
    if (minimo.trovato) {
        Dec minimoGiorno = minimoGiornalieroOInail(minimo, dipendente);
        // The share lost is what the part-time percentage leaves out: 10 at 60 per cent gives 10 -
        // 6 = 4.
        Dec persa = oraria - Dec::dividi(oraria * percentuale, cento);
        if (nuovo) {
            // Both sides are scaled by the same days, so the comparison that follows stays even.
            persa = persa * giorniElemento;
            minimoGiorno = minimoGiorno * giorniElemento;
        }
        // The floor comes before the cap, so the theoretical pay has the last word: 40 is raised
        // to a minimum of 48 and then lowered to 45 if `paga` is 45.
        persa = std::min(dueDecimali(std::max(persa, minimoGiorno)), paga);
        pds::setDec(elemento, ex::DMAGR_REPEGI12, persa);
        // Companies with the "S" flag count the days from the attendance archive, the others from
        // the calendar with Sundays left in.
        int giorni = 0;
        if (pds::inizia(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S"))
            giorni = fnGiorniLavoratiPresenze(busta, azienda, dipendente, parametri, 1);
        else
            giorni =
                fnGiorniCalendarioPeriodo(parametri, anno, pds::data(busta, bu::BU_PERIODO_INIZIO),
                                          pds::data(busta, bu::BU_PERIODO_FINE), mese,
                                          pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO),
                                          dipendente, busta, azienda, 0);
        // Lost days follow the same percentage and keep two decimals: 26 days at 60 per cent give
        // 10.40.
        const Dec g = Dec::daIntero(giorni);
        pds::setDec(elemento, ex::DMAGR_GGPERS12,
                    dueDecimali(g - Dec::dividi(g * percentuale, cento)));
    }
    const int meseSup = pds::intero(supplementare, pds::dipa::DA_MESE_VARIAZIONE);
    const int annoSup = pds::intero(supplementare, pds::dipa::DA_ANNO_VARIAZIONE);
    // Year and month become one number so that the variation and the payslip can be compared
    // across years. A variation in the payslip's month gives that whole month, an earlier one the
    // whole month in which the payslip's period begins. A later one leaves both dates zero, and
    // they are written as such.
    const int daSup = annoSup * 12 + meseSup;
    const int daBusta = anno * 12 + mese;
    int32_t dal = 0, al = 0;
    if (daSup == daBusta) {
        dal = core::numeroGiorno(anno, mese, 1);
        al = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    } else if (daSup < daBusta) {
        const core::DataCivile primo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
        dal = core::numeroGiorno(primo.anno, primo.mese, 1);
        al =
            core::numeroGiorno(primo.anno, primo.mese, core::giorniNelMese(primo.anno, primo.mese));
    }
    pds::setData(elemento, ex::DMAGR_PERDAL12, dal);
    pds::setData(elemento, ex::DMAGR_PERAL12, al);
    // The reduction is written only from 40 to 60, limits included: a part-time percentage of 55
    // gives 45, while 70 gives 30 and leaves the field as it was.
    const Dec riduzione = cento - percentuale;
    if (riduzione >= Dec::daIntero(40) && riduzione <= Dec::daIntero(60))
        pds::setDec(elemento, ex::DMAGR_PERPT12, riduzione);
}

// Puts the lost pay of one calendar cell in the event and returns it in `persa`. It needs the
// results of sbRetribuzioneTeoricaDmag: the daily amount in `teoricaGiornaliera` and the element's
// theoretical and lost pay. `daScrivere` is only ever set to true here, so the caller has to start
// it at false.
void sbRetribuzionePersaDmag(char* elemento, const CellaEventoFigurativo& cella,
                             const char* teoricaGiornaliera, const char* dipendente,
                             const char* azienda, const char* parametri, char* evento,
                             Dec importoPaga, Dec* persa, bool* daScrivere, int* messaggioDato) {
    (void)azienda;
    const Dec teorica = Dec::carica(teoricaGiornaliera, LUNGHEZZA_DECIMALE);
    const char tipo = *pds::posto(elemento, ex::EXD_LETTERA);
    Dec giornaliera;
    if (oti(elemento)) {
        giornaliera = Dec::dividi(cella.importo, cella.giorni);
        // The event's amount accumulates, so several cells handled with the same event add up
        // their daily pay, each rounded together with the sum so far.
        pds::setDec(evento, ev::EVF_RETRPERSGG,
                    dueDecimali(pds::dec(evento, ev::EVF_RETRPERSGG) + giornaliera));
        *daScrivere = true;
        // For the letter 'N' the daily minimum is a floor both for the event's accumulated amount
        // and for the value returned.
        if (tipo == 'N') {
            const Minimale minimo = leggiMinimale(dipendente);
            if (!minimo.trovato) {
                segnalaTabellaMancante(dipendente, parametri, true, messaggioDato);
            } else {
                const Dec soglia = minimoGiornalieroOInail(minimo, dipendente);
                pds::setDec(evento, ev::EVF_RETRPERSGG,
                            std::max(pds::dec(evento, ev::EVF_RETRPERSGG), soglia));
                giornaliera = std::max(giornaliera, soglia);
            }
        }
    }
    // From April 2019 the element's lost pay is limited to the theoretical daily pay and then
    // multiplied by the days: 45 against 50 over 3 days gives 135. From October 2019 the returned
    // value follows the same path, so 60 against 50 over 3 days gives 150, no longer a daily
    // amount.
    if (dalAprile2019(parametri) && !cella.giorni.zero()) {
        pds::setDec(elemento, ex::DMAGR_REPEGI12,
                    cella.giorni * std::min(pds::dec(elemento, ex::DMAGR_REPEGI12), teorica));
        if (daOttobre2019(parametri))
            giornaliera = dueDecimali(cella.giorni * std::min(giornaliera, teorica));
    }
    // Under the earlier rules the limit is the element's theoretical pay, which must therefore be
    // in the element before this call.
    if (!dalAprile2019(parametri))
        pds::setDec(
            evento, ev::EVF_RETRPERSGG,
            std::min(pds::dec(evento, ev::EVF_RETRPERSGG), pds::dec(elemento, ex::DMAGR_RETEGI12)));
    // Period, days, hours and amount of the event are filled for open-ended workers and for letter
    // 'J'. Missing dates and zero hours leave the event's fields as they are, while days and
    // amount are overwritten.
    if (oti(elemento) || tipo == 'J') {
        if (cella.dal > 0) {
            pds::setData(evento, ev::EVF_DAT_DAL, cella.dal);
            *daScrivere = true;
        }
        if (cella.al > 0) {
            pds::setData(evento, ev::EVF_DAT_AL, cella.al);
            *daScrivere = true;
        }
        std::memcpy(pds::posto(evento, ev::EVF_EVE_GG), pds::posto(elemento, ex::DMAGR_GIORNI),
                    ev::EVF_EVE_GG.lunghezza);
        if (!cella.ore.zero()) pds::setDec(evento, ev::EVF_EVE_HH, cella.ore);
        pds::setDec(evento, ev::EVF_IMPORTO, importoPaga);
        // Rounds the amount in place in the event, so it has to follow the store above.
        labor::svc4::fnArrotondLire_EuroW32(pds::posto(evento, ev::EVF_IMPORTO), 1, 1);
    }
    *persa = giornaliera;
}

namespace {

// What the payslip reader carries through its untyped argument from one payslip to the next.
// `giorni` and `conBuste` start again at each month; `trovata` stays set once a payslip has been
// accepted.
struct RicercaRiferimento {
    const char* azienda;
    const char* dipendente;
    const char* parametri;
    char* riferimento;
    int giorni = 0;
    bool conBuste = false;
    bool trovata = false;
};

}  // namespace

// Examines one payslip of a candidate month. One without other data is passed over, one with
// events of types 1 to 4 is refused with result 2, and the others become the reference and add
// their days. With several accepted in a month the days add up and the last one remains as
// reference.
int fnContaGiorniBustaRiferimento(char* busta, void* dati) {
    auto* ricerca = static_cast<RicercaRiferimento*>(dati);
    // Set before the tests, so that a month with only unsuitable payslips still lets the search go
    // further back.
    ricerca->conBuste = true;
    std::vector<char> altri = recordVuoto();
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) != 0) return 1;
    if (fnBustaConEventiCigBase(ricerca->azienda, busta) == 1) return 2;
    // Copies 2048 bytes, so both the payslip buffer and the caller's `riferimento` must be at
    // least that long.
    std::memcpy(ricerca->riferimento, busta, LUNGHEZZA_RECORD);
    ricerca->giorni += fnGiorniLavoratiPresenze(busta, ricerca->azienda, ricerca->dipendente,
                                                ricerca->parametri, 0);
    ricerca->trovata = true;
    return 1;
}

// Goes back month by month from the one before the payslip until a suitable payslip turns up. If
// February has only refused payslips, a March payslip gets its reference from January.
int fnBustaRiferimentoMesePrecedente(const char* parametri, const char* azienda,
                                     const char* dipendente, const char* busta, char* riferimento,
                                     int* giorni) {
    RicercaRiferimento ricerca{azienda, dipendente, parametri, riferimento};
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    for (;;) {
        sbMeseAnnoPrecedente(mese, anno, &mese, &anno);
        ricerca.giorni = 0;
        ricerca.conBuste = false;
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "B", 0, mese, ' ', 0, 0,
                                                 fnContaGiorniBustaRiferimento, &ricerca);
        // A month without payslips ends the search, which also keeps the loop from running back
        // without limit.
        if (!ricerca.conBuste || ricerca.trovata) break;
    }
    *giorni = ricerca.giorni;
    return ricerca.trovata ? 1 : 0;
}

// Completes a figurative event from its authorisation and from the pay and days of a reference
// month. Returns 1 when done, 0 when the item has no authorised event, and -1 when ticket or
// authorisation number is blank.
int fnElementoCisoaDmag(char* evento, const char* busta, const char* dipendente,
                        const char* azienda, const char* parametri, int codiceCausale) {
    std::vector<char> autorizzato = recordVuoto();
    if (fnEventoCigAutorizzato(pds::intero(azienda, pds::ditte::DT_DITTA), busta, codiceCausale,
                               autorizzato.data()) != 1)
        return 0;
    const std::string_view ticket(pds::posto(autorizzato.data(), pds::evcig::EC_TICKET_CISOA),
                                  pds::evcig::EC_TICKET_CISOA.lunghezza);
    const std::string_view autorizzazione(
        pds::posto(autorizzato.data(), pds::evcig::EC_AUTORIZZAZIONE_CISOA),
        pds::evcig::EC_AUTORIZZAZIONE_CISOA.lunghezza);
    auto vuoto = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\0'; });
    };
    // Tested before the first write, so on -1 the event is still as the caller gave it.
    if (vuoto(ticket) || vuoto(autorizzazione)) return -1;
    std::memcpy(pds::posto(evento, ev::EVF_TICKCISOA), ticket.data(), ticket.size());
    std::memcpy(pds::posto(evento, ev::EVF_NAUTCISOA), autorizzazione.data(),
                autorizzazione.size());

    std::vector<char> riferimento = recordVuoto();
    int giorni = 0;
    if (fnBustaRiferimentoMesePrecedente(parametri, azienda, dipendente, busta, riferimento.data(),
                                         &giorni) != 1) {
        // Without a usable earlier month the payslip itself is the reference, and its own days are
        // counted.
        std::memcpy(riferimento.data(), busta, LUNGHEZZA_RECORD);
        giorni = fnGiorniLavoratiPresenze(busta, azienda, dipendente, parametri, 0);
    }
    const char* rif = riferimento.data();
    Dec somma;
    sommaAltriDati(rif, &somma);
    Dec giornaliera;
    const char cadenza = *pds::posto(dipendente, pds::dip::DIP_CLASSE_ORARIO);
    // A part-time reference is valued by the hour: extra amounts of 160 over 80 hours give 2, plus
    // an hourly pay of 8 is 10, and 4 hours a day make 40. Otherwise the employee's code '1' works
    // from hourly pay, '2' from daily pay and '3' from monthly pay over 26. Any other code leaves
    // zero.
    if (pds::inizia(rif, bu::BU_PART_TIME, "P"))
        giornaliera =
            (Dec::dividi(somma, pds::dec(rif, bu::BU_ORE)) + pds::dec(rif, bu::BU_PAGA_ORARIA)) *
            pds::dec(rif, bu::BU_ORE_GIORNALIERE);
    else if (cadenza == '1')
        giornaliera = (Dec::dividi(somma, pds::dec(dipendente, pds::dip::DIP_ORE_TEMPO_PIENO)) +
                       pds::dec(rif, bu::BU_PAGA_ORARIA)) *
                      pds::dec(rif, bu::BU_ORE_GIORNALIERE);
    else if (cadenza == '2')
        giornaliera = Dec::dividi(somma, ventisei()) + pds::dec(rif, bu::BU_PAGA_GIORNALIERA);
    else if (cadenza == '3')
        giornaliera = Dec::dividi(pds::dec(rif, bu::BU_RETRIBUZIONE_MENSILE) + somma, ventisei());
    // Added to what the event already holds, so a second call on the same event would count the
    // pay twice; the days below are replaced instead.
    pds::setDec(evento, ev::EVF_RETGGMPREC, pds::dec(evento, ev::EVF_RETGGMPREC) + giornaliera);

    isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'r', 'm');
    if (tabco) {
        std::vector<char> r(std::max<std::size_t>(tabco.lunghezzaRecord(), LUNGHEZZA_RECORD), '\0');
        pds::setTesto(r.data(), tc::TC_TIPO, "2");
        // Contract and level come from the payslip being declared, not from the reference one.
        std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                    tc::TC_CONTRATTO.lunghezza);
        *pds::posto(r.data(), tc::TC_LIVELLO) = *pds::posto(busta, bu::BU_LIVELLO);
        if (tabco.leggiEsatto(std::span<char>(r.data(), tabco.lunghezzaRecord())) == 0) {
            const Dec massimo = pds::dec(r.data(), tc::TC_GIORNI_MASSIMI);
            // The table's maximum limits the days, so 28 with a maximum of 26 becomes 26. A zero
            // maximum, a missing row or a table that does not open leaves them unlimited.
            if (!massimo.zero())
                giorni = static_cast<int>(std::min<long long>(giorni, massimo.parteIntera()));
        }
    }
    pds::setIntero(evento, ev::EVF_GGLAVMPREC, giorni);

    std::vector<char> nc = recordVuoto();
    // Pay types "H" and "G" are both declared as 'G' and the rest as 'M'. If the record cannot be
    // read the field keeps its value, and the result is still 1.
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), lf::MODO_LEGGI, 0) == 0)
        *pds::posto(evento, ev::EVF_CADRETR) =
            pds::inizia(nc.data(), pds::abuste::AB_NC_TIPO_RETRIBUZIONE, "H") ||
                    pds::inizia(nc.data(), pds::abuste::AB_NC_TIPO_RETRIBUZIONE, "G")
                ? 'G'
                : 'M';
    return 1;
}

}  // namespace kal::filing
