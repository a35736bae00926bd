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

}  // namespace

int fnCostruisciSettimane(RigaEvento* righe, const char* parametri, int fdMtele, const char* mtele,
                          const char* busta, const char* dipendente,
                          const char* dipendenteAggiuntivo, const char* azienda, int primaRiga,
                          int limiteRiga, const char* altriDati, const char* voci,
                          const char* nuovoConguaglio, int modo, ClassiGiornoLette* classiLette) {
    const int codiceAzienda = aziendaParametri(parametri);
    const bool uniemensCig = (modo & SETTIMANE_UNIEMENS_CIG) != 0;
    const bool sportSpettacolo = annoParametri(parametri) >= ANNO_GIORNI_SPORT_SPETTACOLO &&
                                 fnIsTipoLavoratoreSportSpettacolo(mtele) != 0;
    const bool presenze = pds::lettera(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    const bool periodoAzienda = pds::lettera(azienda, dt::DT_ORARIO_CALCOLATO) == 'S';
    ArchiviPresenze archivi;
    if (presenze) {
        const std::string percorso = fmt::format("/usr/pag/{:04d}/pres", codiceAzienda);
        archivi.presenze.emplace(percorso, 'r', 'm');
        if (!*archivi.presenze) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivi.presenze->errore(),
                                 percorso);
            return 1;
        }
        archivi.eventi.emplace("/usr/pag/base/eventi", 'r', 'm');
        if (!*archivi.eventi) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivi.eventi->errore(),
                                 "/usr/pag/base/eventi");
            return 1;
        }
    }
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int numeroBusta = pds::intero(busta, bu::BU_NUMERO);
    const int numeroDipendente = pds::intero(dipendente, dp::DIP_NUMERO);
    int mesePrecedente = 0, annoPrecedente = 0;
    sbMeseAnnoPrecedente(meseBusta, annoBusta, &mesePrecedente, &annoPrecedente);
    const int eventiCig = fnHaEventoCigBusta(azienda, busta);
    // The classes are read into the kept string itself when there is one.
    std::vector<char> classiProprie;
    std::vector<char>& classi = classiLette != nullptr ? classiLette->classi : classiProprie;
    if (classiLette == nullptr || !classiLette->lette) {
        classi.assign(LUNGHEZZA_CLASSI_GIORNO, ' ');
        if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                        nullptr) != 0)
            return 0;
        if (classiLette != nullptr) classiLette->lette = true;
    }
    const int codiceCalendario =
        fnCodiceOrarioDipendente(azienda, dipendente, busta, annoBusta, meseBusta);
    const bool cinqueGiorni = fnIsGiornoFestivoCalendario(azienda, codiceCalendario, annoBusta,
                                                          meseBusta, numeroDipendente) != 0;
    const bool sabatoCorto = cinqueGiorni && fnIsDipendenteTipo3OltreSoglia(dipendente, busta) == 0;
    const int32_t inizioFinestra = fnInizioFinestraStorico(parametri);
    const auto classe = [&](int32_t giorno) {
        const int k = fnIndiceGiornoFinestra(parametri, giorno);
        return k >= 1 && k < LUNGHEZZA_CLASSI_GIORNO ? classi[static_cast<std::size_t>(k)] : ' ';
    };
    const auto conOrePresenze = [&](int32_t giorno) {
        if (!presenze) return false;
        char data[4];
        core::salvaInt32(data, giorno);
        return fnPresenzaConOre(archivi.handlePresenze(), archivi.handleEventi(), codiceAzienda,
                                numeroDipendente, data) != 0;
    };

    // The end of the range.
    const int32_t dataBusta = pds::data(busta, bu::BU_DATA);
    const int32_t fineBusta = pds::data(busta, bu::BU_PERIODO_FINE);
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    int32_t fine =
        core::numeroGiorno(annoBusta, meseBusta, core::giorniNelMese(annoBusta, meseBusta));
    if (presenze && !periodoAzienda && fineBusta != 0)
        fine = fineBusta;
    else if (dataBusta != 0 && dataBusta < fine &&
             fnEsisteBustaBasePrecedente(parametri, busta, codiceAzienda, nullptr) == 1)
        fine = dataBusta;
    if (!sportSpettacolo && cessazione == 0) {
        const int32_t inizioMese = core::numeroGiorno(annoBusta, meseBusta, 1);
        while (fine > inizioMese) {
            const char c = classe(fine);
            if (c != GIORNO_DOMENICA && c != GIORNO_FESTIVO_DOMENICA && c != GIORNO_SENZA_ORE_TURNO)
                break;
            if (conOrePresenze(fine)) break;
            --fine;
        }
    }

    // The start of the current range.
    const int32_t inizioBusta = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int32_t inizio = 0;
    if (modo & SETTIMANE_DA_INIZIO_MESE) {
        inizio = core::numeroGiorno(annoParametri(parametri), meseParametri(parametri), 1);
    } else if (inizioBusta != 0 && ((presenze && !periodoAzienda) || !presenze ||
                                    pds::lettera(azienda, dt::DT_1024) == 'S')) {
        inizio = inizioBusta;
    } else {
        inizio = core::numeroGiorno(annoBusta, meseBusta, 1);
        if (numeroBusta > 0 && pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5') {
            std::vector<char> precedente(LUNGHEZZA_RECORD, 0);
            if (fnUltimoNumeroBusta(busta, precedente.data()) >= 0) {
                const int32_t finePrecedente = pds::data(precedente.data(), bu::BU_DATA);
                if (finePrecedente != 0) inizio = finePrecedente + 1;
            }
        }
    }

    // Whether the previous month counts as declared already.
    bool precedenteDichiarato = false;
    // The workable days are filled only for a company declaring by its own period whose worker
    // was declared in the previous month; the weeks of every other worker read cleared entries
    // (hours 0, both flags 'N'), built once.
    static const std::vector<GiornoLavorabile> senzaGiorniLavorabili(VOCI_GIORNI_LAVORABILI);
    std::vector<GiornoLavorabile> lavorabili;
    const GiornoLavorabile* giorniLavorabili = senzaGiorniLavorabili.data();
    if (periodoAzienda) {
        std::vector<char> dc(LUNGHEZZA_RECORD, 0);
        if (fnCercaRecordMtele(codiceAzienda, "DC", annoPrecedente, mesePrecedente, nullptr,
                               pds::posto(mtele, mt::MT_LAVORATORE), 1, dc.data()) == 1) {
            lavorabili.resize(VOCI_GIORNI_LAVORABILI);
            giorniLavorabili = lavorabili.data();
            fnCostruisciGiorniLavorabili(lavorabili.data(), parametri, azienda, dipendente, busta,
                                         altriDati);
            precedenteDichiarato =
                fnIsBustaAltroRapportoDenuncia(parametri, nullptr, dc.data(), busta,
                                               nuovoConguaglio, nullptr) == 1 ||
                fnCalendarioMesePrecedenteCambiato(righe, lavorabili.data(), parametri, mtele,
                                                   azienda, dipendenteAggiuntivo, busta) == 1;
        }
    }
    const bool dipendentePrecedente = *pds::posto(dipendente, dp::DIP_ORE_DICHIARATE) == 'S' ||
                                      *pds::posto(dipendente, dp::DIP_1831) == 'S';
    const int32_t assunzione = pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE);
    const GiorniMese giorniMesePrecedente(mesePrecedente, annoPrecedente);
    const bool assunzioneMesePrecedente = giorniMesePrecedente.contiene(assunzione);
    // The first day whose week, closed without events, may be written: a week without events
    // that closes earlier is written nowhere.
    int32_t primaSenzaEventiScritta = inizio;
    if (precedenteDichiarato || (dipendentePrecedente && periodoAzienda))
        primaSenzaEventiScritta =
            std::min(primaSenzaEventiScritta, giorniMesePrecedente.primo != 0
                                                  ? giorniMesePrecedente.primo
                                                  : std::numeric_limits<int32_t>::min());
    if (cessazione != 0) primaSenzaEventiScritta = std::min(primaSenzaEventiScritta, cessazione);
    if (periodoAzienda && assunzione != 0 && assunzioneMesePrecedente)
        primaSenzaEventiScritta = std::min(primaSenzaEventiScritta, assunzione);

    const auto scrivi = [&](const char* tipo, int settimana, RigaEvento* tabella, int32_t data) {
        fnScriviSettimana(righe, parametri, fdMtele, mtele, busta, dipendente, dipendenteAggiuntivo,
                          tipo, settimana, tabella, data, azienda, classi.data(), altriDati, voci,
                          nuovoConguaglio, eventiCig, giorniLavorabili);
    };
    const char* tipoRC = uniemensCig ? "UC" : "RC";
    const char* tipoRP = uniemensCig ? "UP" : "RP";

    Settimana s;
    const bool soloEventi = (modo & (SETTIMANE_SOLO_EVENTI | SETTIMANE_UNIEMENS_CIG)) != 0;
    const bool saltaNonInForza = (modo & SETTIMANE_SALTA_NON_IN_FORZA) != 0;
    // The days are walked forwards: the end of the month is known until the walk leaves it.
    int32_t fineMeseCorrente = 0;
    const int ultimaRiga = std::min(limiteRiga, GIORNI_FINESTRA);
    // The rows of the days before the current range of a later payslip, and past the end of the
    // range, are never folded.
    int primaUtile = std::max(primaRiga, 1);
    if (numeroBusta > 0 && inizio > inizioFinestra)
        primaUtile = static_cast<int>(
            std::min<int64_t>(std::max<int64_t>(primaUtile, int64_t{inizio} - inizioFinestra + 1),
                              int64_t{ultimaRiga} + 1));
    const int rigaFine = static_cast<int>(std::min<int64_t>(
        std::max<int64_t>(int64_t{fine} - inizioFinestra + 1, 0), int64_t{ultimaRiga}));
    for (int k = primaUtile; k <= ultimaRiga; ++k) {
        // While no week is waiting to close, the rows the walk passes over ('#' days, and days
        // without events when only events count) are skipped in one go: the day after them is
        // the first the checks below can take.
        if (s.ultimoEvento == 0) {
            if (soloEventi) {
                // Mostly rows without events: four at a time while all four are.
                while (k + 3 < rigaFine && !conTipi(righe[k]) && !conTipi(righe[k + 1]) &&
                       !conTipi(righe[k + 2]) && !conTipi(righe[k + 3]))
                    k += 4;
                while (k < rigaFine &&
                       (!conTipi(righe[k]) || righe[k].stato == GIORNO_NON_IN_FORZA))
                    ++k;
            } else {
                while (k < rigaFine && righe[k].stato == GIORNO_NON_IN_FORZA)
                    ++k;
            }
        } else if (saltaNonInForza) {
            while (k < rigaFine && righe[k].stato == GIORNO_NON_IN_FORZA)
                ++k;
        }
        // The days up to the next one that may close the week (a Saturday, the end of a month,
        // the end of the range), whose rows carry nothing, are only counted (when no event is
        // needed): the day the run stops at is the first one with more to do.
        if (!sportSpettacolo && k < rigaFine && giornoSemplice(righe[k])) {
            const int32_t primo = inizioFinestra + k - 1;
            if (primo > 0 && primo <= fine && (numeroBusta <= 0 || primo >= inizio)) {
                if (primo > fineMeseCorrente) fineMeseCorrente = fineDelMese(primo);
                const int32_t chiusura =
                    std::min({core::sabatoDaGiorno(primo), fineMeseCorrente, fine});
                const int limite =
                    static_cast<int>(std::min<int64_t>(int64_t{k} + (chiusura - primo), rigaFine));
                const int partenza = k;
                while (k < limite && giornoSemplice(righe[k]))
                    ++k;
                if (!soloEventi) s.giorni += k - partenza;
                // That day closes a week without events before any such week is written: it
                // only starts the next week. A Saturday alone in its week goes the whole way (it
                // may look at the attendance sheet).
                if (!soloEventi && k == limite && inizioFinestra + k - 1 == chiusura &&
                    chiusura < primaSenzaEventiScritta && s.senzaNulla() &&
                    giornoSemplice(righe[k]) &&
                    !(s.giorni == 0 && sabatoCorto && eSabato(chiusura))) {
                    s.azzera();
                    continue;
                }
            }
        }
        const int32_t giorno = inizioFinestra + k - 1;
        if (numeroBusta > 0 && giorno < inizio) continue;
        if (giorno > fine) break;
        RigaEvento& riga = righe[k];
        if (riga.stato == GIORNO_NON_IN_FORZA && (saltaNonInForza || s.ultimoEvento == 0))
            continue;
        // A day without events, while no event is waiting for its week to close, is passed over.
        if (soloEventi && !conTipi(riga) && s.ultimoEvento == 0) continue;
        if (giorno > fineMeseCorrente) fineMeseCorrente = fineDelMese(giorno);
        const bool sabato = eSabato(giorno);
        const bool fineMese = giorno == fineMeseCorrente;
        const bool chiude = sabato || giorno == fine || fineMese;
        if (soloEventi && !conTipi(riga) && !(chiude && s.ultimoEvento != 0)) continue;
        ++s.giorni;
        if (riga.stato != GIORNO_ESTENSIONE) {
            s.tipiBassi |= riga.tipiBassi;
            s.tipiAlti |= riga.tipiAlti;
        }
        bool taglio = false;
        if ((conTipi(riga) || riga.stato == GIORNO_ESTENSIONE) &&
            !(uniemensCig && fnEventoFondoEscluso(azienda, busta, riga) == 1)) {
            if (!sportSpettacolo && malattiaA0oA2(riga) && conQualificatori(riga) &&
                riga.oreGiorno.zero()) {
                riga.qualificatoriBassi = 0;
                riga.qualificatoriAlti = 0;
            }
            s.aggiungi(riga, giorno, cinqueGiorni);
            if (riga.stato != GIORNO_ESTENSIONE) s.ultimoEvento = giorno;
            if (!sabato && malattiaA0oA2(riga) && k < GIORNI_FINESTRA &&
                !stessiQualificatori(riga, righe[k + 1])) {
                for (int j = k + 1; j <= GIORNI_FINESTRA; ++j) {
                    if (conQualificatori(righe[j])) {
                        taglio = true;
                        break;
                    }
                    if (core::giornoSettimana(inizioFinestra + j - 1) == SABATO) break;
                }
            }
        }
        bool daScrivere =
            taglio || giorno == fine || fineMese ||
            (sportSpettacolo && core::dataDaNumero(giorno).anno >= ANNO_GIORNI_SPORT_SPETTACOLO);
        if (sabato && !(s.giorni == 1 && sabatoCorto && !conOrePresenze(giorno) &&
                        classe(giorno) != GIORNO_FESTIVO))
            daScrivere = true;
        if (!daScrivere) continue;

        const int32_t dataSettimana = s.ultimoEvento != 0 ? s.ultimoEvento : giorno;
        const bool domicilio = (s.tipiBassi & (1u << TIPO_LAVORO_DOMICILIO)) != 0;
        const char* tipo =
            s.conTipiCig() && fnIsSettimanaCigMesePrecedente(s.tabella.data(), parametri, azienda,
                                                             dipendente, busta, dataSettimana)
                ? "CC"
            : domicilio              ? "DC"
            : dataSettimana < inizio ? tipoRP
                                     : tipoRC;
        if (s.conEventi()) {
            const int settimana = settimanaDi(dataSettimana);
            if (core::dataDaNumero(dataSettimana).anno >= ANNO_PRIME_SETTIMANE)
                scrivi(tipo, settimana, s.tabella.data(), dataSettimana);
            const core::DataCivile d = core::dataDaNumero(giorno);
            if (s.ultimoEvento < giorno && s.ultimoEvento < inizio && giorno >= inizio) {
                scrivi(tipoRC, settimanaDi(giorno), nullptr, giorno);
            } else if (d.anno == ANNO_PRIME_SETTIMANE - 1 && d.mese == 12 &&
                       settimana == SETTIMANA_53) {
                const int32_t primoGennaio = core::numeroGiorno(ANNO_PRIME_SETTIMANE, 1, 1);
                const char* tipoGennaio =
                    s.conTipiCig() &&
                            fnIsSettimanaCigMesePrecedente(s.tabella.data(), parametri, azienda,
                                                           dipendente, busta, primoGennaio)
                        ? "CC"
                    : domicilio ? "DC"
                                : tipoRC;
                scrivi(tipoGennaio, settimanaDi(primoGennaio), s.tabella.data(), giorno);
            }
        } else if (!uniemensCig) {
            const bool mesePrec = giorniMesePrecedente.contiene(dataSettimana);
            if ((modo & SETTIMANE_SALTA_NON_IN_FORZA) && dataSettimana < inizio &&
                ((precedenteDichiarato && mesePrec) ||
                 (dipendentePrecedente && periodoAzienda && mesePrec) ||
                 (cessazione != 0 && cessazione <= dataSettimana) ||
                 (periodoAzienda && assunzione != 0 && assunzioneMesePrecedente &&
                  dataSettimana >= assunzione))) {
                scrivi(tipoRP, settimanaDi(dataSettimana), nullptr, dataSettimana);
            } else if (dataSettimana >= inizio && dataSettimana <= fine &&
                       !(dipendentePrecedente && periodoAzienda) &&
                       (cessazione == 0 || cessazione >= inizio)) {
                scrivi(tipo, settimanaDi(dataSettimana), nullptr, dataSettimana);
            }
        }
        s.azzera();
    }
    return 0;
}

}  // namespace kal::filing
