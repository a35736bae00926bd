#include "filing_engine/calendar/costruisci_settimane.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/scrivi_settimana.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/base/conteggio_messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace mt = pds::mtele;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int SABATO = 6;
constexpr int ANNO_GIORNI_SPORT_SPETTACOLO = 2015;
constexpr int ANNO_PRIME_SETTIMANE = 2005;
constexpr int SETTIMANA_53 = 53;
constexpr int TIPO_MA0 = 0;
constexpr int TIPO_MA2 = 2;
// Employee flags of a worker whose weeks of the previous month are declared in that month.

bool conTipi(const RigaEvento& r) {
    return r.tipiBassi != 0 || r.tipiAlti != 0;
}
bool conQualificatori(const RigaEvento& r) {
    return r.qualificatoriBassi != 0 || r.qualificatoriAlti != 0;
}
bool stessiQualificatori(const RigaEvento& a, const RigaEvento& b) {
    return a.qualificatoriBassi == b.qualificatoriBassi &&
           a.qualificatoriAlti == b.qualificatoriAlti;
}
bool malattiaA0oA2(const RigaEvento& r) {
    return (r.tipiBassi & ((1u << TIPO_MA0) | (1u << TIPO_MA2))) != 0;
}

bool nelMese(int32_t giorno, int mese, int anno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return d.mese == mese && d.anno == anno;
}
// Whether day numbers fall in one month, by the month's first and last day numbers (a month
// without them, not a calendar date, is asked day by day).
struct GiorniMese {
    int mese, anno;
    int32_t primo = 0, ultimo = 0;
    GiorniMese(int m, int a) : mese(m), anno(a) {
        primo = core::numeroGiorno(anno, mese, 1);
        if (primo != 0) ultimo = primo + core::giorniNelMese(anno, mese) - 1;
    }
    bool contiene(int32_t giorno) const {
        return primo != 0 ? giorno >= primo && giorno <= ultimo : nelMese(giorno, mese, anno);
    }
};
// The last day of the month of `giorno`.
int32_t fineDelMese(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return giorno + core::giorniNelMese(d.anno, d.mese) - d.giorno;
}
int settimanaDi(int32_t giorno) {
    char data[4];
    core::salvaInt32(data, giorno);
    return fnProgressivoSettimana(data);
}
// Whether the day number is a Saturday (day 1 was a Monday; no day before it is one).
bool eSabato(int32_t giorno) {
    return giorno > 0 && (giorno - 1) % 7 + 1 == SABATO;
}
// A day row that a walk only counts, unless its day closes the week: not out of service, no
// extension day, no event kind.
bool giornoSemplice(const RigaEvento& r) {
    return r.stato != GIORNO_NON_IN_FORZA && r.stato != GIORNO_ESTENSIONE && !conTipi(r);
}

// The company's attendance and event archives, open while the weeks are built.
struct ArchiviPresenze {
    std::optional<isam::ArchivioAperto> presenze, eventi;
    int handlePresenze() const { return presenze ? presenze->handle() : -1; }
    int handleEventi() const { return eventi ? eventi->handle() : -1; }
};

// The week being folded.
struct Settimana {
    std::array<RigaEvento, RIGHE_SETTIMANA> tabella{};
    uint32_t tipiBassi = 0, tipiAlti = 0;
    int32_t ultimoEvento = 0;
    int giorni = 0;

    // The rows the days folded so far may have changed, one bit a row: a day changes the rows
    // of its kinds, a day of the extension every row. Only those go back to their cleared
    // state for the next week (the table starts as cleared rows).
    uint64_t righeToccate = 0;
    // The kinds of every day folded into the table, extension days included (their kinds stay
    // out of tipiBassi/tipiAlti): a row takes only its own kind, from a day that carries it, so
    // no row of the table holds a kind missing here.
    uint32_t tipiTabellaBassi = 0;

    bool conEventi() const { return tipiBassi != 0 || tipiAlti != 0; }
    // Nothing folded into the table and no event kind of the week so far.
    bool senzaNulla() const {
        return ultimoEvento == 0 && tipiBassi == 0 && tipiAlti == 0 && righeToccate == 0 &&
               tipiTabellaBassi == 0;
    }
    // Whether a row of the table may hold a CIG or solidarity kind: without one the week is
    // no CIG week and its rows need not be read.
    bool conTipiCig() const { return (tipiTabellaBassi & TIPI_CIG_SETTIMANA) != 0; }
    void aggiungi(const RigaEvento& giorno, int32_t data, bool cinqueGiorni) {
        righeToccate |= giorno.stato == GIORNO_ESTENSIONE
                            ? ~uint64_t{0}
                            : giorno.tipiBassi | (uint64_t{giorno.tipiAlti} << 32);
        tipiTabellaBassi |= giorno.tipiBassi;
        sbAggiungiGiornoSettimana(tabella.data(), giorno, data, cinqueGiorni);
    }
    void azzera() {
        constexpr uint64_t tutte = (uint64_t{1} << RIGHE_SETTIMANA) - 1;
        if ((righeToccate & tutte) == tutte) {
            sbAzzeraRigheEventi(tabella.data(), RIGHE_SETTIMANA);
        } else {
            for (uint64_t r = righeToccate & tutte; r != 0; r &= r - 1)
                sbAzzeraRigheEventi(&tabella[static_cast<size_t>(std::countr_zero(r))], 1);
        }
        righeToccate = 0;
        tipiBassi = tipiAlti = 0;
        tipiTabellaBassi = 0;
        ultimoEvento = 0;
        giorni = 0;
    }
};

// One building of the worker's weeks: the records, the run's options, the range of days and
// what the previous month leaves, as the steps work them out.
struct CostruzioneSettimane {
    RigheEventi righe;
    const char* parametri;
    int fdMtele;
    const char* mtele;
    const char* busta;
    const char* dipendente;
    const char* dipendenteAggiuntivo;
    const char* azienda;
    const char* altriDati;
    const char* voci;
    const char* nuovoConguaglio;
    int modo;
    int codiceAzienda = 0;
    bool uniemensCig = false;
    bool sportSpettacolo = false;
    bool presenze = false;
    bool periodoAzienda = false;
    ArchiviPresenze archivi{};
    int annoBusta = 0;
    int meseBusta = 0;
    int numeroBusta = 0;
    int numeroDipendente = 0;
    int mesePrecedente = 0;
    int annoPrecedente = 0;
    int eventiCig = 0;
    std::vector<char> classiProprie{};
    std::vector<char>* classi = nullptr;
    bool cinqueGiorni = false;
    bool sabatoCorto = false;
    int32_t inizioFinestra = 0;
    int32_t cessazione = 0;
    int32_t fine = 0;
    int32_t inizio = 0;
    bool precedenteDichiarato = false;
    std::vector<GiornoLavorabile> lavorabili{};
    const GiornoLavorabile* giorniLavorabili = nullptr;
    bool dipendentePrecedente = false;
    int32_t assunzione = 0;
    bool assunzioneMesePrecedente = false;
    int32_t primaSenzaEventiScritta = 0;
    const char* tipoRC = "RC";
    const char* tipoRP = "RP";
    bool soloEventi = false;
    bool saltaNonInForza = false;

    GiorniMese giorniMesePrecedente() const { return GiorniMese(mesePrecedente, annoPrecedente); }
    char classe(int32_t giorno) const {
        const int k = fnIndiceGiornoFinestra(parametri, giorno);
        return k >= 1 && k < LUNGHEZZA_CLASSI_GIORNO ? (*classi)[static_cast<std::size_t>(k)] : ' ';
    }
    bool conOrePresenze(int32_t giorno) const {
        if (!presenze) return false;
        char data[4];
        core::salvaInt32(data, giorno);
        return fnPresenzaConOre(archivi.handlePresenze(), archivi.handleEventi(), codiceAzienda,
                                numeroDipendente, data) != 0;
    }
    void scrivi(const char* tipo, int settimana, RigaEvento* tabella, int32_t data) const {
        fnScriviSettimana(righe.lette(), parametri, fdMtele, mtele, busta, dipendente,
                          dipendenteAggiuntivo, tipo, settimana, tabella, data, azienda,
                          classi->data(), altriDati, voci, nuovoConguaglio, eventiCig,
                          giorniLavorabili);
    }
};

// The company's attendance and event archives, open while the weeks are built for a company
// keeping attendance sheets; false when one cannot be opened (told).
bool fnApriArchiviPresenze(CostruzioneSettimane& c) {
    if (!c.presenze) return true;
    ArchiviPresenze& archivi = c.archivi;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/pres", c.codiceAzienda);
    archivi.presenze.emplace(percorso, 'r', 'm');
    if (!*archivi.presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivi.presenze->errore(),
                             percorso);
        return false;
    }
    archivi.eventi.emplace("/usr/pag/base/eventi", 'r', 'm');
    if (!*archivi.eventi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivi.eventi->errore(),
                             "/usr/pag/base/eventi");
        return false;
    }
    return true;
}

// The day classes of the employee's calendar (read into the kept string itself when there is
// one), the five-day calendar and its short Saturdays; false when the calendar cannot be read.
bool fnClassiGiornoSettimane(CostruzioneSettimane& c, ClassiGiornoLette* classiLette) {
    const char* azienda = c.azienda;
    const char* dipendente = c.dipendente;
    const char* busta = c.busta;
    c.classi = classiLette != nullptr ? &classiLette->classi : &c.classiProprie;
    if (classiLette == nullptr || !classiLette->lette) {
        c.classi->assign(LUNGHEZZA_CLASSI_GIORNO, ' ');
        if (fnLeggiCalendarioDipendente(dipendente, azienda, c.parametri, busta, c.classi->data(),
                                        nullptr) != 0)
            return false;
        if (classiLette != nullptr) classiLette->lette = true;
    }
    const int codiceCalendario =
        fnCodiceOrarioDipendente(azienda, dipendente, busta, c.annoBusta, c.meseBusta);
    c.cinqueGiorni = fnIsGiornoFestivoCalendario(azienda, codiceCalendario, c.annoBusta,
                                                 c.meseBusta, c.numeroDipendente) != 0;
    c.sabatoCorto = c.cinqueGiorni && fnIsDipendenteTipo3OltreSoglia(dipendente, busta) == 0;
    c.inizioFinestra = fnInizioFinestraStorico(c.parametri);
    return true;
}

// The end of the range: the month's end, the payslip's period end (attendance by the sheet)
// or its date (after an earlier base payslip), less the closing rest days without hours.
void sbFineIntervalloSettimane(CostruzioneSettimane& c) {
    const char* busta = c.busta;
    const int32_t dataBusta = pds::data(busta, bu::BU_DATA);
    const int32_t fineBusta = pds::data(busta, bu::BU_PERIODO_FINE);
    c.cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    c.fine =
        core::numeroGiorno(c.annoBusta, c.meseBusta, core::giorniNelMese(c.annoBusta, c.meseBusta));
    if (c.presenze && !c.periodoAzienda && fineBusta != 0)
        c.fine = fineBusta;
    else if (dataBusta != 0 && dataBusta < c.fine &&
             fnEsisteBustaBasePrecedente(c.parametri, busta, c.codiceAzienda, nullptr) == 1)
        c.fine = dataBusta;
    if (c.sportSpettacolo || c.cessazione != 0) return;
    const int32_t inizioMese = core::numeroGiorno(c.annoBusta, c.meseBusta, 1);
    while (c.fine > inizioMese) {
        const char classe = c.classe(c.fine);
        if (classe != GIORNO_DOMENICA && classe != GIORNO_FESTIVO_DOMENICA &&
            classe != GIORNO_SENZA_ORE_TURNO)
            break;
        if (c.conOrePresenze(c.fine)) break;
        --c.fine;
    }
}

// The start of the current range: the run's month, the payslip's period start, else the month's
// first day or the day after an earlier payslip of the month.
void sbInizioIntervalloSettimane(CostruzioneSettimane& c) {
    const char* busta = c.busta;
    const int32_t inizioBusta = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (c.modo & SETTIMANE_DA_INIZIO_MESE) {
        c.inizio = core::numeroGiorno(annoParametri(c.parametri), meseParametri(c.parametri), 1);
    } else if (inizioBusta != 0 && ((c.presenze && !c.periodoAzienda) || !c.presenze ||
                                    pds::lettera(c.azienda, dt::DT_1024) == 'S')) {
        c.inizio = inizioBusta;
    } else {
        c.inizio = core::numeroGiorno(c.annoBusta, c.meseBusta, 1);
        if (c.numeroBusta > 0 && pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5') {
            std::vector<char> precedente(LUNGHEZZA_RECORD, 0);
            if (fnUltimoNumeroBusta(busta, precedente.data()) >= 0) {
                const int32_t finePrecedente = pds::data(precedente.data(), bu::BU_DATA);
                if (finePrecedente != 0) c.inizio = finePrecedente + 1;
            }
        }
    }
}

// Whether the previous month counts as declared already, and the first day whose week, closed
// without events, may be written: a week without events that closes earlier is written
// nowhere.
void sbMesePrecedenteSettimane(CostruzioneSettimane& c) {
    const char* dipendente = c.dipendente;
    // The workable days are filled only for a company declaring by its own period whose worker
    // was declared in the previous month; the weeks of every other worker read cleared entries
    // (hours 0, both flags 'N'), built once.
    static const std::vector<GiornoLavorabile> senzaGiorniLavorabili(VOCI_GIORNI_LAVORABILI);
    c.giorniLavorabili = senzaGiorniLavorabili.data();
    if (c.periodoAzienda) {
        std::vector<char> dc(LUNGHEZZA_RECORD, 0);
        if (fnCercaRecordMtele(c.codiceAzienda, "DC", c.annoPrecedente, c.mesePrecedente, nullptr,
                               pds::posto(c.mtele, mt::MT_LAVORATORE), 1, dc.data()) == 1) {
            c.lavorabili.resize(VOCI_GIORNI_LAVORABILI);
            c.giorniLavorabili = c.lavorabili.data();
            fnCostruisciGiorniLavorabili(c.lavorabili.data(), c.parametri, c.azienda, dipendente,
                                         c.busta, c.altriDati);
            c.precedenteDichiarato =
                fnIsBustaAltroRapportoDenuncia(c.parametri, nullptr, dc.data(), c.busta,
                                               c.nuovoConguaglio, nullptr) == 1 ||
                fnCalendarioMesePrecedenteCambiato(c.righe.lette(), c.lavorabili.data(),
                                                   c.parametri, c.mtele, c.azienda,
                                                   c.dipendenteAggiuntivo, c.busta) == 1;
        }
    }
    c.dipendentePrecedente = *pds::posto(dipendente, dp::DIP_ORE_DICHIARATE) == 'S' ||
                             *pds::posto(dipendente, dp::DIP_1831) == 'S';
    c.assunzione = pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE);
    const GiorniMese giorniMesePrecedente = c.giorniMesePrecedente();
    c.assunzioneMesePrecedente = giorniMesePrecedente.contiene(c.assunzione);
    c.primaSenzaEventiScritta = c.inizio;
    if (c.precedenteDichiarato || (c.dipendentePrecedente && c.periodoAzienda))
        c.primaSenzaEventiScritta =
            std::min(c.primaSenzaEventiScritta, giorniMesePrecedente.primo != 0
                                                    ? giorniMesePrecedente.primo
                                                    : std::numeric_limits<int32_t>::min());
    if (c.cessazione != 0)
        c.primaSenzaEventiScritta = std::min(c.primaSenzaEventiScritta, c.cessazione);
    if (c.periodoAzienda && c.assunzione != 0 && c.assunzioneMesePrecedente)
        c.primaSenzaEventiScritta = std::min(c.primaSenzaEventiScritta, c.assunzione);
}

// The walk over the day rows from `primaUtile` to `ultimaRiga`, with the end of the month it
// has reached.
struct CamminoSettimane {
    int rigaFine = 0;
    int32_t fineMeseCorrente = 0;
};

// While no week is waiting to close, the rows the walk passes over ('#' days, and days without
// events when only events count) are skipped in one go: the day after them is the first the
// checks below can take.
void sbSaltaRigheSenzaEventi(const CostruzioneSettimane& c, const Settimana& s,
                             const CamminoSettimane& w, int& k) {
    const RigaEvento* righe = c.righe.lette();
    const int rigaFine = w.rigaFine;
    if (s.ultimoEvento == 0) {
        if (c.soloEventi) {
            // Mostly rows without events: four at a time while all four are.
            while (k + 3 < rigaFine && !conTipi(righe[k]) && !conTipi(righe[k + 1]) &&
                   !conTipi(righe[k + 2]) && !conTipi(righe[k + 3]))
                k += 4;
            while (k < rigaFine && (!conTipi(righe[k]) || righe[k].stato == GIORNO_NON_IN_FORZA))
                ++k;
        } else {
            while (k < rigaFine && righe[k].stato == GIORNO_NON_IN_FORZA)
                ++k;
        }
    } else if (c.saltaNonInForza) {
        while (k < rigaFine && righe[k].stato == GIORNO_NON_IN_FORZA)
            ++k;
    }
}

// The days up to the next one that may close the week (a Saturday, the end of a month, the end
// of the range), whose rows carry nothing, are only counted (when no event is needed): the day
// the run stops at is the first one with more to do. True when that day closes a week without
// events before any such week is written: it only starts the next week.
bool fnContaGiorniSemplici(const CostruzioneSettimane& c, Settimana& s, CamminoSettimane& w,
                           int& k) {
    const RigaEvento* righe = c.righe.lette();
    if (c.sportSpettacolo || k >= w.rigaFine || !giornoSemplice(righe[k])) return false;
    const int32_t primo = c.inizioFinestra + k - 1;
    if (primo <= 0 || primo > c.fine || (c.numeroBusta > 0 && primo < c.inizio)) return false;
    if (primo > w.fineMeseCorrente) w.fineMeseCorrente = fineDelMese(primo);
    const int32_t chiusura = std::min({core::sabatoDaGiorno(primo), w.fineMeseCorrente, c.fine});
    const int limite =
        static_cast<int>(std::min<int64_t>(int64_t{k} + (chiusura - primo), w.rigaFine));
    const int partenza = k;
    while (k < limite && giornoSemplice(righe[k]))
        ++k;
    if (!c.soloEventi) s.giorni += k - partenza;
    // A Saturday alone in its week goes the whole way (it may look at the attendance sheet).
    if (!c.soloEventi && k == limite && c.inizioFinestra + k - 1 == chiusura &&
        chiusura < c.primaSenzaEventiScritta && s.senzaNulla() && giornoSemplice(righe[k]) &&
        !(s.giorni == 0 && c.sabatoCorto && eSabato(chiusura))) {
        s.azzera();
        return true;
    }
    return false;
}

// Folds the day's row into the week's table; true when a sickness row whose qualifiers change
// before the week's Saturday cuts the week there.
bool fnPiegaGiornoSettimana(const CostruzioneSettimane& c, Settimana& s, const RigaEvento& riga,
                            int32_t giorno, int k, bool sabato) {
    const RigaEvento* righe = c.righe.lette();
    if (riga.stato != GIORNO_ESTENSIONE) {
        s.tipiBassi |= riga.tipiBassi;
        s.tipiAlti |= riga.tipiAlti;
    }
    if (!(conTipi(riga) || riga.stato == GIORNO_ESTENSIONE) ||
        (c.uniemensCig && fnEventoFondoEscluso(c.azienda, c.busta, riga) == 1))
        return false;
    if (!c.sportSpettacolo && malattiaA0oA2(riga) && conQualificatori(riga) &&
        riga.oreGiorno.zero()) {
        RigaEvento& scritta = c.righe.scrittura().righe()[k];
        scritta.qualificatoriBassi = 0;
        scritta.qualificatoriAlti = 0;
    }
    s.aggiungi(riga, giorno, c.cinqueGiorni);
    if (riga.stato != GIORNO_ESTENSIONE) s.ultimoEvento = giorno;
    if (sabato || !malattiaA0oA2(riga) || k >= GIORNI_FINESTRA ||
        stessiQualificatori(riga, righe[k + 1]))
        return false;
    for (int j = k + 1; j <= GIORNI_FINESTRA; ++j) {
        if (conQualificatori(righe[j])) return true;
        if (core::giornoSettimana(c.inizioFinestra + j - 1) == SABATO) break;
    }
    return false;
}

// The week's kind: a CIG week of the previous month, a homeworking week, a week before the
// range or one of the range.
const char* fnTipoSettimana(const CostruzioneSettimane& c, const Settimana& s, int32_t data,
                            const char* tipoPrima, const char* tipoDopo, bool domicilio) {
    return s.conTipiCig() && fnIsSettimanaCigMesePrecedente(s.tabella.data(), c.parametri,
                                                            c.azienda, c.dipendente, c.busta, data)
               ? "CC"
           : domicilio       ? "DC"
           : data < c.inizio ? tipoPrima
                             : tipoDopo;
}

// Writes the week closed on `giorno`: with events its table (and the week of the range's first
// day, or the first week of 2005, when the week runs into them); without events a week of the
// previous month declared already, or of the range.
void sbScriviSettimanaChiusa(const CostruzioneSettimane& c, Settimana& s, int32_t giorno) {
    const int32_t dataSettimana = s.ultimoEvento != 0 ? s.ultimoEvento : giorno;
    const bool domicilio = (s.tipiBassi & (1u << TIPO_LAVORO_DOMICILIO)) != 0;
    const char* tipo = fnTipoSettimana(c, s, dataSettimana, c.tipoRP, c.tipoRC, domicilio);
    const int32_t inizio = c.inizio;
    if (s.conEventi()) {
        const int settimana = settimanaDi(dataSettimana);
        if (core::dataDaNumero(dataSettimana).anno >= ANNO_PRIME_SETTIMANE)
            c.scrivi(tipo, settimana, s.tabella.data(), dataSettimana);
        const core::DataCivile d = core::dataDaNumero(giorno);
        if (s.ultimoEvento < giorno && s.ultimoEvento < inizio && giorno >= inizio) {
            c.scrivi(c.tipoRC, settimanaDi(giorno), nullptr, giorno);
        } else if (d.anno == ANNO_PRIME_SETTIMANE - 1 && d.mese == 12 &&
                   settimana == SETTIMANA_53) {
            const int32_t primoGennaio = core::numeroGiorno(ANNO_PRIME_SETTIMANE, 1, 1);
            const char* tipoGennaio =
                fnTipoSettimana(c, s, primoGennaio, c.tipoRC, c.tipoRC, domicilio);
            c.scrivi(tipoGennaio, settimanaDi(primoGennaio), s.tabella.data(), giorno);
        }
    } else if (!c.uniemensCig) {
        const bool mesePrec = c.giorniMesePrecedente().contiene(dataSettimana);
        if ((c.modo & SETTIMANE_SALTA_NON_IN_FORZA) && dataSettimana < inizio &&
            ((c.precedenteDichiarato && mesePrec) ||
             (c.dipendentePrecedente && c.periodoAzienda && mesePrec) ||
             (c.cessazione != 0 && c.cessazione <= dataSettimana) ||
             (c.periodoAzienda && c.assunzione != 0 && c.assunzioneMesePrecedente &&
              dataSettimana >= c.assunzione))) {
            c.scrivi(c.tipoRP, settimanaDi(dataSettimana), nullptr, dataSettimana);
        } else if (dataSettimana >= inizio && dataSettimana <= c.fine &&
                   !(c.dipendentePrecedente && c.periodoAzienda) &&
                   (c.cessazione == 0 || c.cessazione >= inizio)) {
            c.scrivi(tipo, settimanaDi(dataSettimana), nullptr, dataSettimana);
        }
    }
}

// The walk over the day rows, folding each day into its week and writing the week when it
// closes (a Saturday, the end of a month or of the range, a cut).
void sbCamminoSettimane(const CostruzioneSettimane& c, int primaRiga, int limiteRiga) {
    // A walk of the days with events alone passes every row over in a kept table that stands as
    // its calendar was made: no row there carries an event.
    if (c.soloEventi && c.righe.soloCalendario()) return;
    const RigaEvento* righe = c.righe.lette();
    Settimana s;
    CamminoSettimane w;
    const int ultimaRiga = std::min(limiteRiga, GIORNI_FINESTRA);
    // The rows of the days before the current range of a later payslip, and past the end of the
    // range, are never folded.
    int primaUtile = std::max(primaRiga, 1);
    if (c.numeroBusta > 0 && c.inizio > c.inizioFinestra)
        primaUtile = static_cast<int>(std::min<int64_t>(
            std::max<int64_t>(primaUtile, int64_t{c.inizio} - c.inizioFinestra + 1),
            int64_t{ultimaRiga} + 1));
    w.rigaFine = static_cast<int>(std::min<int64_t>(
        std::max<int64_t>(int64_t{c.fine} - c.inizioFinestra + 1, 0), int64_t{ultimaRiga}));
    for (int k = primaUtile; k <= ultimaRiga; ++k) {
        sbSaltaRigheSenzaEventi(c, s, w, k);
        if (fnContaGiorniSemplici(c, s, w, k)) continue;
        const int32_t giorno = c.inizioFinestra + k - 1;
        if (c.numeroBusta > 0 && giorno < c.inizio) continue;
        if (giorno > c.fine) break;
        const RigaEvento& riga = righe[k];
        if (riga.stato == GIORNO_NON_IN_FORZA && (c.saltaNonInForza || s.ultimoEvento == 0))
            continue;
        // A day without events, while no event is waiting for its week to close, is passed over.
        if (c.soloEventi && !conTipi(riga) && s.ultimoEvento == 0) continue;
        if (giorno > w.fineMeseCorrente) w.fineMeseCorrente = fineDelMese(giorno);
        const bool sabato = eSabato(giorno);
        const bool fineMese = giorno == w.fineMeseCorrente;
        const bool chiude = sabato || giorno == c.fine || fineMese;
        if (c.soloEventi && !conTipi(riga) && !(chiude && s.ultimoEvento != 0)) continue;
        ++s.giorni;
        const bool taglio = fnPiegaGiornoSettimana(c, s, riga, giorno, k, sabato);
        bool daScrivere =
            taglio || giorno == c.fine || fineMese ||
            (c.sportSpettacolo && core::dataDaNumero(giorno).anno >= ANNO_GIORNI_SPORT_SPETTACOLO);
        if (sabato && !(s.giorni == 1 && c.sabatoCorto && !c.conOrePresenze(giorno) &&
                        c.classe(giorno) != GIORNO_FESTIVO))
            daScrivere = true;
        if (!daScrivere) continue;
        sbScriviSettimanaChiusa(c, s, giorno);
        s.azzera();
    }
}

}  // namespace

int fnCostruisciSettimane(RigheEventi righe, const char* parametri, int fdMtele, const char* mtele,
                          const char* busta, const char* dipendente,
                          const char* dipendenteAggiuntivo, const char* azienda, int primaRiga,
                          int limiteRiga, const char* altriDati, const char* voci,
                          const char* nuovoConguaglio, int modo, ClassiGiornoLette* classiLette) {
    CostruzioneSettimane c{
        righe,   parametri, fdMtele, mtele,           busta, dipendente, dipendenteAggiuntivo,
        azienda, altriDati, voci,    nuovoConguaglio, modo};
    c.codiceAzienda = aziendaParametri(parametri);
    c.uniemensCig = (modo & SETTIMANE_UNIEMENS_CIG) != 0;
    c.sportSpettacolo = annoParametri(parametri) >= ANNO_GIORNI_SPORT_SPETTACOLO &&
                        fnIsTipoLavoratoreSportSpettacolo(mtele) != 0;
    c.presenze = pds::lettera(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    c.periodoAzienda = pds::lettera(azienda, dt::DT_ORARIO_CALCOLATO) == 'S';
    if (!fnApriArchiviPresenze(c)) return 1;
    c.annoBusta = pds::intero(busta, bu::BU_ANNO);
    c.meseBusta = pds::intero(busta, bu::BU_MESE);
    c.numeroBusta = pds::intero(busta, bu::BU_NUMERO);
    c.numeroDipendente = pds::intero(dipendente, dp::DIP_NUMERO);
    sbMeseAnnoPrecedente(c.meseBusta, c.annoBusta, &c.mesePrecedente, &c.annoPrecedente);
    c.eventiCig = fnHaEventoCigBusta(azienda, busta);
    if (!fnClassiGiornoSettimane(c, classiLette)) return 0;
    sbFineIntervalloSettimane(c);
    sbInizioIntervalloSettimane(c);
    sbMesePrecedenteSettimane(c);
    c.tipoRC = c.uniemensCig ? "UC" : "RC";
    c.tipoRP = c.uniemensCig ? "UP" : "RP";
    c.soloEventi = (modo & (SETTIMANE_SOLO_EVENTI | SETTIMANE_UNIEMENS_CIG)) != 0;
    c.saltaNonInForza = (modo & SETTIMANE_SALTA_NON_IN_FORZA) != 0;
    sbCamminoSettimane(c, primaRiga, limiteRiga);
    return 0;
}

}  // namespace kal::filing
