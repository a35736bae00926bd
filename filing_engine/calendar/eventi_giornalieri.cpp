#include "filing_engine/calendar/eventi_giornalieri.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/busta_collegata.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/certificato_medico.hpp"
#include "filing_engine/calendar/classi_evento_giorno.hpp"
#include "filing_engine/calendar/eventi_voci_busta.hpp"
#include "filing_engine/calendar/ratei_cassa_edile.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace as = pds::assenza;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CHIAVE = 10;
constexpr int SABATO = 6;
constexpr int DOMENICA = 7;
constexpr int VOCI = 40;
constexpr int CODICE_TABELLA_CAUSALI = 32;

constexpr int PERIODI_MATERNITA = 3;
constexpr int PERIODI_INFORTUNIO = 5;
// The building workers' fund options that decide whether the fund pays an injury.
constexpr int OPZIONI_INFORTUNIO = 3;

// Kinds and qualifiers.
constexpr uint32_t TIPO_MALATTIA = 1u << 14;
constexpr uint32_t TIPO_INFORTUNIO = 1u << 15;
constexpr uint32_t TIPO_SOTTOPERIODO = 1u << 30;
constexpr uint32_t QUALIFICATORE_CERTIFICATO = 1u << 19;
// Event-code qualifiers: bits 24-28 of the low word, 35, 36, 46, 47 of the 64.
constexpr uint32_t CODICE_BASSI = 0x1Fu << 24;
constexpr uint32_t CODICE_ALTI = (1u << 3) | (1u << 4) | (1u << 14) | (1u << 15);

bool fra(int32_t g, int32_t dal, int32_t al) {
    return dal > 0 && g >= dal && g <= al;
}

int32_t domenicaPrima(int32_t g) {
    while (core::giornoSettimana(g) != DOMENICA)
        --g;
    return g;
}

// Event-code qualifiers of a 3-letter code of a period of a statement.
void qualificatoreCodicePeriodo(std::string_view codice, uint32_t& bassi, uint32_t& alti) {
    struct Voce {
        const char* codice;
        int bit;
    };
    static constexpr Voce VOCI_CODICE[] = {{"MA2", 24}, {"PD1", 25}, {"PE1", 26}, {"PB1", 27},
                                           {"TB1", 28}, {"PG1", 46}, {"YA1", 35}, {"YA2", 36}};
    for (const Voce& v : VOCI_CODICE) {
        if (codice != v.codice) continue;
        if (v.bit < 32)
            bassi |= 1u << v.bit;
        else
            alti |= 1u << (v.bit - 32);
    }
}

// Working days from `dal` to `al` by the worker's calendar, with their hours when asked.
int giorniCalendario(const char* azienda, const char* parametri, const char* dipendente,
                     const char* busta, int32_t dal, int32_t al, int* flagClassi, char* classi) {
    if (al < dal) return 0;
    char d1[4], d2[4];
    core::salvaInt32(d1, dal);
    core::salvaInt32(d2, al);
    int giorni = 0;
    sbContaGiorniCalendario(azienda, parametri, dipendente, busta, &giorni, nullptr, d1, d2,
                            nullptr, flagClassi, classi);
    return giorni;
}

Dec leggiImportoClasse(const char* causali, const char* classe) {
    char v[LD] = {};
    lf::fnLAVLeggiImportoCausaleW32(causali, v, classe, 0);
    return Dec::carica(v, LD);
}

Dec leggiQuantitaClasse(const char* causali, const char* classe) {
    char v[LD] = {};
    lf::fnLAVLeggiOreCausaleW32(causali, v, classe, 0);
    return Dec::carica(v, LD);
}

// Days from the first to the last date of the relapse waiting-day items ("MCAREN", "CARRIM").
int giorniCarenzaRicaduta(const char* causali) {
    if (causali == nullptr) return 0;
    int giorni = 0;
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) != 1)
            continue;
        const std::string_view classe(pds::posto(causa.data(), pds::causa::CA_CLASSE), 6);
        if (classe != "MCAREN" && classe != "CARRIM") continue;
        giorni +=
            pds::data(causali, cb::CB_DATA_FINE, i) - pds::data(causali, cb::CB_DATA_INIZIO, i) + 1;
    }
    return giorni;
}

// What one event reads once.
struct Evento {
    const char* azienda;
    const char* parametri;
    const char* dipendente;
    const char* denuncia;
    const char* busta;
    const char* causali;
    int* flagClassi;
    char* classi;
    int fonte = FONTE_MALATTIA;
    int indice = 0;
    bool conOrari = false;
    bool orario = false;  // paid by the hour
    bool cinque = false;  // five-day calendar in the payslip's month
    bool sabatiLavorativi = false;
    bool tipo3 = false;
    bool conCassa = false;
    int carenza = 0;  // waiting days w
    int32_t inizioIndennita = 0;
    Dec oreGiornaliere{}, pagaOraria{}, pagaGiornaliera{};
};

// Hours of the first waiting day: with timetables, for an hourly worker, the attendance's.
Dec orePrimoGiornoCarenza(const Evento& ev) {
    if (ev.conOrari && pds::lettera(ev.dipendente, dp::DIP_CLASSE_ORARIO) == '1') {
        char d[4], ore[LD] = {};
        core::salvaInt32(d, ev.inizioIndennita);
        fnOreOrarioGiorno(ev.busta, ore, d, ev.parametri, ev.azienda, ev.dipendente);
        return Dec::carica(ore, LD);
    }
    return ev.oreGiornaliere;
}

// The daily amount of the waiting days paid through the "CAREN" item (sickness) or the
// "CAREIF" item (injury); 0 without the item.
Dec importoCarenza(const Evento& ev) {
    if (ev.causali == nullptr) return Dec{};
    if (ev.fonte == FONTE_MALATTIA) {
        const int esposizione = lf::fnLAVTrovaEsposizioneCausaleW32(ev.causali, "CAREN", 0);
        Dec a = leggiImportoClasse(ev.causali, "CAREN");
        Dec q = leggiQuantitaClasse(ev.causali, "CAREN");
        if (esposizione == 'G') {
            if (ev.cinque) q -= Dec::daIntero(pds::intero(ev.denuncia, as::AS_GIORNI_FEINF));
            for (const char* classe : {"GGLMAL", "GGLMRI"}) {
                a += leggiImportoClasse(ev.causali, classe);
                q += leggiQuantitaClasse(ev.causali, classe);
            }
            return q.zero() ? Dec{} : Dec::dividi(a, q);
        }
        if (esposizione == 'H') {
            for (const char* classe : {"HHLMAL", "HHLMRI"}) {
                a += leggiImportoClasse(ev.causali, classe);
                q += leggiQuantitaClasse(ev.causali, classe);
            }
            const int d = giorniCalendario(ev.azienda, ev.parametri, ev.dipendente, ev.busta,
                                           ev.inizioIndennita, ev.inizioIndennita + ev.carenza - 1,
                                           ev.flagClassi, ev.classi);
            const Dec h = orePrimoGiornoCarenza(ev);
            const Dec mancanti = Dec::daIntero(d) * h - q;
            if (mancanti.segno() > 0) a += mancanti * ev.pagaOraria;
            return q.zero() ? Dec{} : Dec::dividi(a, q) * h;
        }
        if (esposizione == 'M') return a;
        return Dec{};
    }
    if (lf::fnLAVTrovaEsposizioneCausaleW32(ev.causali, "CAREIF", 0) == 0) return Dec{};
    Dec a = leggiImportoClasse(ev.causali, "CAREIF");
    Dec q = leggiQuantitaClasse(ev.causali, "CAREIF");
    if (!ev.conCassa) {
        const char* classe =
            lf::fnLAVTrovaEsposizioneCausaleW32(ev.causali, "FEINFG", 0) != 0 ? "FEINFG" : "FEINFH";
        a += leggiImportoClasse(ev.causali, classe);
        q += leggiQuantitaClasse(ev.causali, classe);
    }
    if (q.zero()) return Dec{};
    Dec tariffa = Dec::dividi(a, q);
    if (pds::lettera(ev.dipendente, dp::DIP_CLASSE_ORARIO) == '1')
        tariffa = tariffa * orePrimoGiornoCarenza(ev);
    return tariffa;
}

// The seven-day rule: a short absence keeps only the single kinds of bits 1 to 7 and 9 to 13.
bool tipiBrevi(uint32_t bassi, uint32_t alti) {
    if (alti != 0) return false;
    return (bassi >= 2 && bassi <= 128) || (bassi >= 512 && bassi <= 8192);
}

// Identifier of an event day: the medical certificate, or the child's fiscal code or the
// expected birth date.
void identificativo(const Evento& ev, RigaEvento& r, int32_t g, uint32_t qb, uint32_t qa) {
    if (qb == QUALIFICATORE_CERTIFICATO && qa == 0) {
        r.tipoIdentificativo = 'M';
        CertificatoMedico certificato;
        if (fnCercaCertificatoMedico(g, ev.denuncia, &certificato) == 1)
            std::memcpy(r.identificativo, certificato.codice, LUNGHEZZA_IDENTIFICATIVO);
        sbQualificatoreCertificato(certificato, r, g);
        return;
    }
    if ((qb & CODICE_BASSI) == 0 && (qa & CODICE_ALTI) == 0) return;
    const char* cf = pds::posto(ev.denuncia, as::AS_CODICE_FISCALE_FIGLIO);
    const bool conCf = std::any_of(cf, cf + LUNGHEZZA_IDENTIFICATIVO,
                                   [](char c) { return c != ' ' && c != '\0'; });
    const int32_t parto = pds::data(ev.denuncia, as::AS_DATA_PARTO);
    bool conData = parto > 0;
    if (conData && conCf) {
        char nascita[4] = {};
        const int anno = core::dataDaNumero(g).anno;
        if (sbDataNascitaDaCodiceFiscale(anno, cf, nascita) == 0 && g >= core::caricaInt32(nascita))
            conData = false;
    }
    if (conData) {
        const core::DataCivile d = core::dataDaNumero(parto);
        char testo[LUNGHEZZA_IDENTIFICATIVO + 1] = {};
        std::snprintf(testo, sizeof testo, "%04d-%02d-%02d", d.anno, d.mese, d.giorno);
        r.tipoIdentificativo = 'D';
        std::memset(r.identificativo, 0, LUNGHEZZA_IDENTIFICATIVO);
        std::memcpy(r.identificativo, testo, 10);
    } else if (conCf) {
        r.tipoIdentificativo = 'C';
        std::memcpy(r.identificativo, cf, LUNGHEZZA_IDENTIFICATIVO);
    }
}

void rateiEvento(const Evento& ev, RigaEvento& r) {
    char primo[LD], secondo[LD];
    r.pagaGiorno.salva(primo, LD);
    r.pagaEvento.salva(secondo, LD);
    sbRateiEventoCassaEdile(ev.dipendente, ev.busta, ev.azienda, r.tipiBassi, r.tipiAlti, r.stato,
                            primo, secondo);
    r.pagaGiorno = Dec::carica(primo, LD);
    r.pagaEvento = Dec::carica(secondo, LD);
}

bool giornoSenzaPaga(char classe) {
    return classe == ' ' || classe == GIORNO_DOMENICA || classe == GIORNO_FESTIVO_DOMENICA ||
           classe == GIORNO_NESSUNO || classe == GIORNO_SENZA_ORE_TURNO;
}

}  // namespace

int fnCassaEdileCopreEvento(int codiceCassa, int fonte) {
    std::vector<char> r(static_cast<std::size_t>(pds::tabcae::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codiceCassa, 0, pds::tabcae::TIPO_PRINCIPALE,
                                            "/usr/pag/base/tabcae", r.data(), 1) != 1)
        return 1;
    const Dec uno = Dec::daIntero(1);
    if (fonte == FONTE_INFORTUNIO) {
        for (int i = 0; i < OPZIONI_INFORTUNIO; ++i)
            if (pds::dec(r.data(), pds::tabcae::TCE_OPZIONI, i) >= uno) return 0;
        return 1;
    }
    for (int i = 0; i < pds::tabcae::TCE_ALIQUOTE.ripetizioni; ++i)
        if (!pds::dec(r.data(), pds::tabcae::TCE_ALIQUOTE, i).zero() ||
            !pds::dec(r.data(), pds::tabcae::TCE_ALIQUOTE_2, i).zero())
            return 1;
    return 0;
}

namespace {

// One event of a statement laid on the day rows: its kinds and qualifiers, the statement's dates
// and amounts, its own range and its weeks, as the steps work them out.
struct CostruzioneEvento {
    Evento& ev;
    RigaEvento* righe;
    uint32_t tipiBassi;
    uint32_t tipiAlti;
    uint32_t qualificatoriBassi;
    uint32_t qualificatoriAlti;
    bool brevi = false;
    bool scriviBrevi = false;
    int annoBusta = 0;
    int meseBusta = 0;
    int codiceDipendente = 0;
    int32_t inizioAssenza = 0;
    int32_t fineAssenza = 0;
    int32_t fineIndennita = 0;
    bool ricaduta = false;
    int durata = 0;
    int giorniIndennita = 0;
    bool periodo = false;
    int periodi = 0;
    int32_t s = 0;  // the event's own first and last day
    int32_t e = 0;
    Dec percentuale{};
    int32_t inizio = 0;  // the first and last day of its weeks
    int32_t fine = 0;
    bool carenza = false;
    Dec indennita{};
    Dec importoAttesa{};
    Dec primoGiorno{};
    int tipoAssenza = 0;
    int sottotipo = 0;
    int32_t sottoDal = 0;
    int32_t sottoAl = 0;

    int32_t inizioPeriodo(int k) const {
        return ev.fonte == FONTE_MALATTIA ? pds::data(ev.denuncia, as::AS_PERIODI_DAL, k)
                                          : pds::data(ev.denuncia, as::AS_INFORTUNIO_DAL, k);
    }
    int32_t finePeriodo(int k) const {
        return ev.fonte == FONTE_MALATTIA ? pds::data(ev.denuncia, as::AS_PERIODI_AL, k)
                                          : pds::data(ev.denuncia, as::AS_INFORTUNIO_AL, k);
    }
};

// The employee's options of the event: timetables, hourly pay, Saturdays, daily hours and pay,
// the five-day calendar of the payslip's month and the Cassa Edile's cover.
void sbOpzioniEvento(Evento& ev, CostruzioneEvento& c) {
    const char* azienda = ev.azienda;
    const char* dipendente = ev.dipendente;
    const char* busta = ev.busta;
    ev.conOrari = pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    ev.orario = pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO) == '1' ||
                fnIsPartTimeTipoR(dipendente, busta) != 0;
    ev.tipo3 = fnIsDipendenteTipo3ConOpzione(dipendente) != 0;
    ev.sabatiLavorativi = fnIsDipendenteTipo3OltreSoglia(dipendente, busta) != 0;
    ev.oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    ev.pagaOraria = pds::dec(busta, bu::BU_PAGA_ORARIA);
    ev.pagaGiornaliera = pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    c.annoBusta = pds::intero(busta, bu::BU_ANNO);
    c.meseBusta = pds::intero(busta, bu::BU_MESE);
    c.codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    ev.cinque =
        fnIsGiornoFestivoCalendario(
            azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, c.annoBusta, c.meseBusta),
            c.annoBusta, c.meseBusta, c.codiceDipendente) == 1;
    const int codiceCassa = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    ev.conCassa = codiceCassa != 0 && fnCassaEdileCopreEvento(codiceCassa, ev.fonte) == 1;
}

// The waiting days: a relapse's own, none (one for injury) when the statement waives them,
// else three (four for injury) less the days before the indemnity.
void sbGiorniCarenzaEvento(Evento& ev, const CostruzioneEvento& c) {
    const char* denuncia = ev.denuncia;
    int w;
    if (c.ricaduta)
        w = pds::intero(denuncia, as::AS_GIORNI_CARENZA);
    else if (pds::testo(denuncia, as::AS_CARENZA)[0] == 'N')
        w = ev.fonte == FONTE_MALATTIA ? 0 : 1;
    else
        w = (ev.fonte == FONTE_MALATTIA ? 3 : 4) - (ev.inizioIndennita - c.inizioAssenza);
    ev.carenza = std::max(w, 0);
}

// The length of the whole absence, with a relapse's waiting days and, for a short one, the
// days of the statements linked to it.
int fnDurataAssenzaEvento(const Evento& ev, const CostruzioneEvento& c) {
    int durata = c.fineAssenza - c.inizioAssenza + 1;
    if (ev.fonte == FONTE_MALATTIA && c.ricaduta) durata += giorniCarenzaRicaduta(ev.causali);
    if (durata < 7)
        durata += fnGiorniEventiCollegati(
            ev.denuncia, ev.parametri,
            ev.fonte == FONTE_INFORTUNIO ? ARCHIVIO_INFORTUNI : ARCHIVIO_BUSTE,
            c.ricaduta ? COLLEGATE_PRECEDENTI : COLLEGATE_SEGUENTI);
    return durata;
}

// The event's own range by its index (the waiting days, the first or second waiting part, a
// period of the statement) and the percentage of the waiting days.
void sbIntervalloEvento(const Evento& ev, CostruzioneEvento& c) {
    const char* denuncia = ev.denuncia;
    const int indice = ev.indice;
    const int fonte = ev.fonte;
    const int w = ev.carenza;
    const int32_t inizioIndennita = ev.inizioIndennita;
    const int32_t fineAssenza = c.fineAssenza;
    const Dec percentualeSeconda = pds::dec(denuncia, as::AS_PERCENTUALE_CARENZA_SEGUENTI_2).zero()
                                       ? pds::dec(denuncia, as::AS_PERCENTUALE_CARENZA_SEGUENTI)
                                       : pds::dec(denuncia, as::AS_PERCENTUALE_CARENZA_SEGUENTI_2);
    if (indice == EVENTO_CARENZA && fonte == FONTE_MALATTIA) {
        c.s = std::min(inizioIndennita, fineAssenza);
        c.e = std::min(inizioIndennita + w - 1, fineAssenza);
        c.percentuale = pds::dec(denuncia, as::AS_PERCENTUALE_INTEGRAZIONE);
    } else if (indice == EVENTO_CARENZA) {
        c.s = c.e = inizioIndennita;
        c.percentuale = pds::dec(denuncia, as::AS_PERCENTUALE_CARENZA_PRIMO);
    } else if (indice == EVENTO_CARENZA_INTERA && fonte == FONTE_MALATTIA) {
        c.s = inizioIndennita +
              (pds::dec(denuncia, as::AS_IMPORTO_PRIMO_GIORNO_MALATTIA).zero() ? 0 : 1);
        c.e = inizioIndennita + w - 1;
        c.s = std::min(c.s, fineAssenza);
        c.e = std::min(c.e, fineAssenza);
    } else if (indice == EVENTO_CARENZA_INTERA) {
        c.s = inizioIndennita +
              (pds::dec(denuncia, as::AS_IMPORTO_PRIMO_GIORNO_INFORTUNIO).zero() ? 0 : 1);
        c.e = inizioIndennita;
    } else if (indice == EVENTO_CARENZA_SECONDA || indice == EVENTO_CARENZA_SECONDA_INTERA) {
        c.s = std::min(inizioIndennita + (inizioIndennita == c.inizioAssenza ? 1 : 0), fineAssenza);
        c.e = std::min(inizioIndennita + w - 1, fineAssenza);
        c.percentuale = percentualeSeconda;
    } else if (c.periodo && indice < c.periodi) {
        c.s = c.inizioPeriodo(indice);
        c.e = c.finePeriodo(indice);
    }
}

// Whole weeks: the event's range is extended back to the Sunday before (not before the hiring)
// and, for the last period, forward to its Saturday, once the rest days closing the indemnity
// are left out of the range.
void sbSettimaneIntereEvento(const Evento& ev, CostruzioneEvento& c) {
    const char* denuncia = ev.denuncia;
    const int indice = ev.indice;
    c.inizio = c.s;
    c.fine = c.e;
    const int32_t assunzione = pds::data(ev.dipendente, dp::DIP_DATA_ASSUNZIONE);
    bool estendiIndietro = true, estendiAvanti = true;
    if (c.periodo) {
        for (int k = 0; k < indice; ++k)
            if (c.inizioPeriodo(k) > 0) estendiIndietro = false;
        for (int k = indice + 1; k < c.periodi; ++k)
            if (c.inizioPeriodo(k) > 0) estendiAvanti = false;
    } else {
        estendiAvanti = false;
    }
    if (ev.fonte == FONTE_MALATTIA && pds::testo(denuncia, as::AS_MARCA_U)[0] == 'P') {
        const core::DataCivile a = core::dataDaNumero(c.inizioAssenza);
        const core::DataCivile i = core::dataDaNumero(ev.inizioIndennita);
        if (a.anno != i.anno || a.mese != i.mese) estendiIndietro = false;
    }
    if (estendiIndietro) c.inizio = std::max(domenicaPrima(c.s), std::min(assunzione, c.s));
    if (!estendiAvanti) return;
    if (!c.brevi) {
        for (int32_t g = c.fineIndennita; g > 0; --g) {
            const int k = fnIndiceGiornoFinestra(ev.parametri, g);
            if (k < 1 || k > GIORNI_FINESTRA) break;
            const char classe = ev.classi[k];
            if (classe != GIORNO_DOMENICA && classe != GIORNO_FESTIVO_DOMENICA &&
                classe != GIORNO_SENZA_ORE_TURNO)
                break;
            --c.e;
        }
    }
    c.fine = core::sabatoDaGiorno(c.e);
}

// The day indemnity (the Cassa Edile's when it covers the statement), the waiting days' amount,
// the first day's hours and the kind, subtype and sub-period of the absence.
void sbIndennitaGiornoEvento(const Evento& ev, CostruzioneEvento& c) {
    const char* denuncia = ev.denuncia;
    const int fonte = ev.fonte;
    const int indice = ev.indice;
    const bool cassaDenuncia = pds::intero(denuncia, as::AS_CASSA_EDILE) != 0 && ev.conCassa;
    const Dec indennitaTotale =
        cassaDenuncia
            ? pds::dec(denuncia, fonte == FONTE_MALATTIA ? as::AS_INDENNITA_MALATTIA_CASSA
                                                         : as::AS_INDENNITA_INFORTUNIO_CASSA)
            : pds::dec(denuncia, as::AS_IMPORTO);
    c.indennita = c.giorniIndennita > 0
                      ? Dec::dividi(indennitaTotale, Dec::daIntero(c.giorniIndennita))
                      : Dec{};
    c.carenza = indice == EVENTO_CARENZA || indice == EVENTO_CARENZA_SECONDA;
    c.importoAttesa =
        (indice == EVENTO_CARENZA && fonte == FONTE_MALATTIA) || (indice == EVENTO_CARENZA_SECONDA)
            ? importoCarenza(ev)
            : Dec{};
    c.primoGiorno =
        pds::dec(denuncia, fonte == FONTE_MALATTIA ? as::AS_IMPORTO_PRIMO_GIORNO_MALATTIA
                                                   : as::AS_IMPORTO_PRIMO_GIORNO_INFORTUNIO);
    c.tipoAssenza = pds::testo(denuncia, as::AS_TIPO_ASSENZA)[0];
    c.sottotipo = pds::testo(denuncia, as::AS_SOTTOTIPO_ASSENZA)[0];
    c.sottoDal = pds::data(denuncia, as::AS_SOTTOPERIODO_DAL);
    c.sottoAl = pds::data(denuncia, as::AS_SOTTOPERIODO_AL);
}

// The day's hours and pay: the timetable's hours with timetables, the pay of the day's own
// month for a day of another month, else the payslip's hourly or daily pay.
Dec fnPagaGiornoEvento(const Evento& ev, int32_t g, bool altroMese, Dec altra, Dec& h) {
    const char* busta = ev.busta;
    const char* dipendente = ev.dipendente;
    h = ev.oreGiornaliere;
    Dec paga;
    if (ev.conOrari) {
        char d[4], ore[LD] = {};
        core::salvaInt32(d, g);
        fnOreOrarioGiorno(busta, ore, d, ev.parametri, ev.azienda, dipendente);
        h = Dec::carica(ore, LD);
        if (ev.orario)
            paga = altroMese && !altra.zero() && !ev.oreGiornaliere.zero()
                       ? Dec::dividi(altra, ev.oreGiornaliere) * h
                       : ev.pagaOraria * h;
        else if (altroMese && !altra.zero())
            paga = altra;
        else if (fnIsEventoAOre(busta, dipendente, 'H') == 0)
            paga = ev.pagaGiornaliera;
        else
            paga = ev.pagaOraria * (h.zero() ? ev.oreGiornaliere : h);
    } else if (altroMese && !altra.zero()) {
        paga = altra;
    } else if (pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO) == '1') {
        paga = ev.pagaOraria * ev.oreGiornaliere;
    } else if (fnIsEventoAOre(busta, dipendente, 'H') != 0) {
        paga = ev.pagaOraria * h;
    } else {
        paga = ev.pagaGiornaliera;
    }
    return paga;
}

// A day of the event's weeks outside its own dates: an extension day with the day's pay,
// unless an event already holds it.
void sbGiornoEstensioneEvento(const CostruzioneEvento& c, RigaEvento& r, int32_t g, char classe,
                              bool sabatoCorto, Dec paga) {
    if (r.stato == GIORNO_EVENTO || r.stato == GIORNO_EVENTO_FESTIVO) return;
    r.stato = GIORNO_ESTENSIONE;
    if (!giornoSenzaPaga(classe) && !sabatoCorto) {
        r.pagaGiorno = paga;
        r.pagaEvento = paga;
    }
    r.tipiBassi = c.tipiBassi;
    r.tipiAlti = c.tipiAlti;
    const uint32_t qb = c.qualificatoriBassi & ~CODICE_BASSI;
    const uint32_t qa = c.qualificatoriAlti & ~CODICE_ALTI;
    r.qualificatoriBassi |= qb;
    r.qualificatoriAlti |= qa;
    identificativo(c.ev, r, g, qb, qa);
}

// The kinds and qualifiers of a day of the event (a maternity or parental subtype, a sickness
// sub-period), and its identifier.
void sbTipiGiornoEvento(const CostruzioneEvento& c, RigaEvento& r, int32_t g) {
    r.tipiBassi = c.tipiBassi;
    r.tipiAlti = c.tipiAlti;
    if (c.tipoAssenza == '2' && c.sottotipo == '2' && c.tipiBassi == (1u << 1) && c.tipiAlti == 0) {
        r.qualificatoriBassi = 1u << 3;
        r.qualificatoriAlti = 0;
    } else if (c.tipoAssenza == '3' && c.sottotipo == '2' && c.tipiBassi == (1u << 2) &&
               c.tipiAlti == 0) {
        r.qualificatoriBassi = 1u << 4;
        r.qualificatoriAlti = 0;
    }
    if (c.ev.fonte == FONTE_MALATTIA && fra(g, c.sottoDal, c.sottoAl)) {
        r.tipiBassi = TIPO_SOTTOPERIODO;
        r.tipiAlti = 0;
        r.qualificatoriBassi = 1u << 7;
        r.qualificatoriAlti = 0;
    }
    r.qualificatoriBassi |= c.qualificatoriBassi;
    r.qualificatoriAlti |= c.qualificatoriAlti;
    identificativo(c.ev, r, g, c.qualificatoriBassi, c.qualificatoriAlti);
}

// A day of the event's own dates: its hours charged to the event, kinds and qualifiers, and
// state, pay and hours (the first event of the day keeps them).
void sbGiornoDellEvento(const CostruzioneEvento& c, RigaEvento& r, int32_t g, char classe,
                        bool sabatoCorto, Dec paga, Dec h) {
    const Evento& ev = c.ev;
    Dec oreEvento = ev.oreGiornaliere;
    if (ev.conOrari) {
        char d[4], ore[LD] = {};
        core::salvaInt32(d, g);
        fnGiornoHaClasseEvento(c.codiceDipendente, d, c.tipiBassi, c.tipiAlti, ore, nullptr);
        oreEvento = Dec::carica(ore, LD);
    } else if (c.carenza && g == ev.inizioIndennita) {
        oreEvento -= c.primoGiorno;
    }
    sbTipiGiornoEvento(c, r, g);
    if (classe == GIORNO_FESTIVO && !ev.tipo3) {
        r.stato = GIORNO_EVENTO_FESTIVO;
        r.pagaGiorno = paga;
        r.pagaEvento = paga;
        return;
    }
    if (r.stato == GIORNO_EVENTO || r.stato == GIORNO_EVENTO_FESTIVO) return;
    r.stato = GIORNO_EVENTO;
    r.oreEvento = oreEvento;
    if (classe == GIORNO_FESTIVO_DOMENICA) {
        r.stato = GIORNO_EVENTO_FESTIVO;
        r.pagaGiorno = paga;
        r.pagaEvento = paga;
        return;
    }
    if (giornoSenzaPaga(classe)) return;
    Dec pagaEvento;
    if (c.carenza) {
        if (c.percentuale.segno() > 0) {
            if (ev.fonte == FONTE_INFORTUNIO && ev.indice == EVENTO_CARENZA)
                pagaEvento = c.percentuale < Dec::daIntero(1)
                                 ? Dec{}
                                 : Dec::dividi(paga * c.percentuale, Dec::daIntero(100));
            else
                pagaEvento = c.importoAttesa;
        }
    } else {
        pagaEvento = c.indennita;
    }
    if (!sabatoCorto) {
        r.pagaGiorno = paga;
        r.oreGiorno = h;
    }
    r.pagaEvento = std::min(pagaEvento, r.pagaGiorno);
    rateiEvento(ev, r);
}

// The days of the event's weeks up to the end of the payslip's month; 1 when the seven-day rule
// left a day out.
int fnGiorniEvento(const CostruzioneEvento& c) {
    const Evento& ev = c.ev;
    const int annoBusta = c.annoBusta, meseBusta = c.meseBusta;
    const int32_t dopoMese = core::numeroGiorno(meseBusta == 12 ? annoBusta + 1 : annoBusta,
                                                meseBusta == 12 ? 1 : meseBusta + 1, 1);
    int saltato = 0;
    int meseAltra = 0, annoAltra = 0;
    Dec altra;
    for (int32_t g = c.inizio; g <= c.fine; ++g) {
        if (g >= dopoMese) break;
        const int k = fnIndiceGiornoFinestra(ev.parametri, g);
        if (k < 1) continue;
        if (k > GIORNI_FINESTRA) break;
        RigaEvento& r = c.righe[k];
        if (r.stato == GIORNO_NON_IN_FORZA) continue;
        const char classe = ev.classi[k];
        const core::DataCivile dc = core::dataDaNumero(g);
        const bool altroMese = dc.anno != annoBusta || dc.mese != meseBusta;
        if (!altroMese) {
            altra = Dec{};
        } else if (dc.anno != annoAltra || dc.mese != meseAltra) {
            annoAltra = dc.anno;
            meseAltra = dc.mese;
            char paga[LD] = {};
            altra = fnPagaGiornalieraMese(ev.dipendente, ev.busta, dc.anno, dc.mese, paga, ' ',
                                          nullptr) == 0
                        ? Dec::carica(paga, LD)
                        : Dec{};
        }
        Dec h;
        const Dec paga = fnPagaGiornoEvento(ev, g, altroMese, altra, h);
        const bool sabatoCorto = ev.cinque && core::giornoSettimana(g) == SABATO &&
                                 classe != GIORNO_SABATO_TURNO && !ev.sabatiLavorativi;
        const bool dentro = g >= c.s && g <= c.e;
        // The seven-day rule: a short absence is not written.
        if (c.durata < 7 && !c.scriviBrevi && !tipiBrevi(c.tipiBassi, c.tipiAlti)) {
            if (dentro || (r.stato != GIORNO_EVENTO && r.stato != GIORNO_EVENTO_FESTIVO))
                saltato = 1;
            continue;
        }
        if (!dentro)
            sbGiornoEstensioneEvento(c, r, g, classe, sabatoCorto, paga);
        else
            sbGiornoDellEvento(c, r, g, classe, sabatoCorto, paga, h);
    }
    return saltato;
}

}  // namespace

int fnCostruisciEventiGiornalieri(RigaEvento* righe, const char* azienda, const char* parametri,
                                  const char* dipendente, const char* denuncia, const char* busta,
                                  const char* altriDati, int indice, int fonte, uint32_t tipiBassi,
                                  uint32_t tipiAlti, uint32_t qualificatoriBassi,
                                  uint32_t qualificatoriAlti, const char* causali, int* flagClassi,
                                  char* classi) {
    // The options of short events.
    const bool brevi = (tipiBassi & OPZIONE_EVENTI_BREVI) != 0;
    tipiBassi &= ~OPZIONE_EVENTI_BREVI;
    char categoria[2];
    sbCodiceOPredefinito(
        pds::posto(dipendente, dp::DIP_CATEGORIA),
        altriDati != nullptr ? pds::posto(altriDati, pds::abuste::AB_CATEGORIA) : "  ", categoria);
    const bool spettacolo = fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1 &&
                            annoParametri(parametri) >= 2015;
    if (*flagClassi == 0) {
        if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi, nullptr) !=
            0)
            return 0;
        *flagClassi = 1;
    }

    Evento ev{azienda, parametri, dipendente, denuncia, busta, causali, flagClassi, classi};
    ev.fonte = fonte;
    ev.indice = indice;
    CostruzioneEvento c{ev, righe, tipiBassi, tipiAlti, qualificatoriBassi, qualificatoriAlti};
    c.brevi = brevi;
    sbOpzioniEvento(ev, c);
    c.inizioAssenza = pds::data(denuncia, as::AS_INIZIO_EVENTO);
    c.fineAssenza = pds::data(denuncia, as::AS_FINE_EVENTO);
    ev.inizioIndennita = pds::data(denuncia, as::AS_INIZIO);
    c.fineIndennita = pds::data(denuncia, as::AS_FINE);
    c.ricaduta = pds::testo(denuncia, as::AS_RICADUTA)[0] == 'R';
    sbGiorniCarenzaEvento(ev, c);
    c.durata = fnDurataAssenzaEvento(ev, c);
    c.scriviBrevi = brevi || spettacolo;
    // The working days of the indemnity.
    c.giorniIndennita =
        giorniCalendario(azienda, parametri, dipendente, busta, ev.inizioIndennita + ev.carenza,
                         c.fineIndennita, flagClassi, classi);
    c.periodo = indice >= 0;
    c.periodi = fonte == FONTE_MALATTIA ? PERIODI_MATERNITA : PERIODI_INFORTUNIO;
    sbIntervalloEvento(ev, c);
    if (c.s <= 0 || c.e < c.s) return 0;
    if (indice == EVENTO_CARENZA_INTERA || indice == EVENTO_CARENZA_SECONDA_INTERA) {
        // Waiting days paid in full: only the hours charged to the event.
        for (int32_t g = c.s; g <= c.e; ++g) {
            const int k = fnIndiceGiornoFinestra(parametri, g);
            if (k >= 1 && k <= GIORNI_FINESTRA) righe[k].oreEvento = ev.oreGiornaliere;
        }
        return 0;
    }
    sbSettimaneIntereEvento(ev, c);
    if (c.e < c.s) return 0;
    sbIndennitaGiornoEvento(ev, c);
    return fnGiorniEvento(c);
}

namespace {

// Kinds and qualifiers of period k of a sickness, maternity or parental-leave statement.
void tipiPeriodoMaternita(const char* denuncia, int k, int32_t dal, int32_t al, uint32_t& tb,
                          uint32_t& qb, uint32_t& qa) {
    tb = qb = qa = 0;
    const char tipo = pds::testo(denuncia, as::AS_TIPO_ASSENZA)[0];
    const char sottotipo = pds::testo(denuncia, as::AS_SOTTOTIPO_ASSENZA)[0];
    if (tipo == '2') {
        tb = 1u << 1;
        const int32_t agosto2023 = core::numeroGiorno(2023, 8, 1);
        if (dal >= agosto2023 || al >= agosto2023) qa |= 1u << (47 - 32);
    } else if (tipo == '3') {
        if (sottotipo == '1' || sottotipo == '2')
            tb = 1u << 2;
        else if (sottotipo == '3')
            tb = 1u << 4;
        else if (sottotipo == '4')
            tb = 1u << 10;
        else
            tb = TIPO_MALATTIA;
        qualificatoreCodicePeriodo(pds::testo(denuncia, as::AS_CODICE_EVENTO_PERIODO, k), qb, qa);
    } else {
        tb = TIPO_MALATTIA;
    }
}

// Whether the event payslip `altra` of the month before is a short part of the same absence as
// `denuncia`: the same start and another end, or a first event before a relapse; under 7 days.
bool collegataBreve(const char* denuncia, const char* altra) {
    const int32_t dal = pds::data(altra, as::AS_INIZIO_EVENTO);
    const int32_t al = pds::data(altra, as::AS_FINE_EVENTO);
    if (al - dal + 1 >= 7) return false;
    if (dal == pds::data(denuncia, as::AS_INIZIO_EVENTO) &&
        al != pds::data(denuncia, as::AS_FINE_EVENTO))
        return true;
    return pds::testo(denuncia, as::AS_RICADUTA)[0] == 'R' &&
           pds::testo(altra, as::AS_RICADUTA)[0] != 'R';
}

// The events of a short linked payslip `d` of the month before (its base payslip `base`).
void eventiCollegata(RigaEvento* righe, const char* azienda, const char* parametri,
                     const char* dipendente, const char* d, const char* base, const char* altriDati,
                     const char* causali, int* flagClassi, char* classi) {
    const Dec cento = Dec::daIntero(100);
    auto evento = [&](int indice, int fonte, uint32_t tipi) {
        fnCostruisciEventiGiornalieri(righe, azienda, parametri, dipendente, d, base, altriDati,
                                      indice, fonte, tipi, 0, 0, 0, causali, flagClassi, classi);
    };
    if (pds::lettera(d, bu::BU_GENERE) == 'I') {
        if (pds::dec(d, as::AS_PERCENTUALE_CARENZA_PRIMO) != cento)
            evento(EVENTO_CARENZA, FONTE_INFORTUNIO, TIPO_INFORTUNIO);
        const Dec p2 = pds::dec(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI_2).zero()
                           ? pds::dec(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI)
                           : pds::dec(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI_2);
        if (pds::testo(d, as::AS_CARENZA)[0] == 'S' && p2 != cento &&
            (pds::testo(d, as::AS_MARCA_U)[0] == 'U' ||
             pds::data(d, as::AS_INIZIO_EVENTO) == pds::data(d, as::AS_INIZIO)))
            evento(EVENTO_CARENZA_SECONDA, FONTE_INFORTUNIO, TIPO_INFORTUNIO);
        for (int k = 0; k < PERIODI_INFORTUNIO; ++k)
            if (pds::data(d, as::AS_INFORTUNIO_DAL, k) > 0)
                evento(k, FONTE_INFORTUNIO, TIPO_INFORTUNIO);
        return;
    }
    if ((pds::testo(d, as::AS_CARENZA)[0] == 'S' &&
         pds::dec(d, as::AS_PERCENTUALE_INTEGRAZIONE) != cento) ||
        pds::testo(d, as::AS_CARENZA)[0] == 'C')
        evento(EVENTO_CARENZA, FONTE_MALATTIA, TIPO_MALATTIA);
    for (int k = 0; k < PERIODI_MATERNITA; ++k) {
        const int32_t dal = pds::data(d, as::AS_PERIODI_DAL, k);
        if (dal <= 0) continue;
        uint32_t tb, qb, qa;
        tipiPeriodoMaternita(d, k, dal, dal, tb, qb, qa);
        evento(k, FONTE_MALATTIA, tb);
    }
}

struct Passeggiata {
    RigaEvento* righe;
    const char* azienda;
    const char* parametri;
    const char* dipendente;
    const char* busta;
    const char* altriDati;
    const char* causali;
    int* flagClassi;
    char* classi;
    int saltato = 0;

    int evento(const char* denuncia, int indice, int fonte, uint32_t tb, uint32_t ta, uint32_t qb,
               uint32_t qa) {
        return fnCostruisciEventiGiornalieri(righe, azienda, parametri, dipendente, denuncia, busta,
                                             altriDati, indice, fonte, tb, ta, qb, qa, causali,
                                             flagClassi, classi);
    }

    void malattia(const char* d) {
        int flag = 0;
        const Dec cento = Dec::daIntero(100);
        const Dec perc = pds::dec(d, as::AS_PERCENTUALE_INTEGRAZIONE);
        if (pds::testo(d, as::AS_CARENZA)[0] == 'C' ||
            (pds::testo(d, as::AS_CARENZA)[0] == 'S' && perc != cento))
            flag |= evento(d, EVENTO_CARENZA, FONTE_MALATTIA, TIPO_MALATTIA, 0, 0, 0);
        else if (pds::testo(d, as::AS_CARENZA)[0] == 'S')
            flag |= evento(d, EVENTO_CARENZA_INTERA, FONTE_MALATTIA, TIPO_MALATTIA, 0, 0, 0);
        for (int k = 0; k < PERIODI_MATERNITA; ++k) {
            const int32_t dal = pds::data(d, as::AS_PERIODI_DAL, k);
            if (dal <= 0) continue;
            const int32_t al = pds::data(d, as::AS_PERIODI_AL, k);
            uint32_t tb, qb, qa;
            tipiPeriodoMaternita(d, k, dal, al, tb, qb, qa);
            flag |= evento(d, k, FONTE_MALATTIA, tb, 0, qb, qa);
        }
        saltato |= flag;
    }

    void infortunio(const char* d) {
        int flag = 0;
        const Dec cento = Dec::daIntero(100);
        flag |=
            evento(d,
                   pds::dec(d, as::AS_PERCENTUALE_CARENZA_PRIMO) != cento ? EVENTO_CARENZA
                                                                          : EVENTO_CARENZA_INTERA,
                   FONTE_INFORTUNIO, TIPO_INFORTUNIO, 0, 0, 0);
        const Dec p2 = pds::dec(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI_2).zero()
                           ? pds::dec(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI)
                           : pds::dec(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI_2);
        if (pds::testo(d, as::AS_CARENZA)[0] == 'C' ||
            (pds::testo(d, as::AS_CARENZA)[0] == 'S' && p2 != cento))
            flag |= evento(d, EVENTO_CARENZA_SECONDA, FONTE_INFORTUNIO, TIPO_INFORTUNIO, 0, 0, 0);
        else if (pds::testo(d, as::AS_CARENZA)[0] == 'S')
            flag |= evento(d, EVENTO_CARENZA_SECONDA_INTERA, FONTE_INFORTUNIO, TIPO_INFORTUNIO, 0,
                           0, 0);
        for (int k = 0; k < PERIODI_INFORTUNIO; ++k)
            if (pds::data(d, as::AS_INFORTUNIO_DAL, k) > 0)
                flag |= evento(d, k, FONTE_INFORTUNIO, TIPO_INFORTUNIO, 0, 0, 0);
        saltato |= flag;
    }

    // The statements of `archivio` of kinds `generi` tied to the payslip, read in key order while
    // they are.
    template <typename Visita>
    void denunce(const char* archivio, const char* generi, Visita visita) {
        isam::ArchivioAperto a(archivio, 'r', 'm');
        if (!a) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), archivio);
            return;
        }
        std::vector<char> r(
            std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), LUNGHEZZA_RECORD),
            0);
        std::memcpy(r.data(), pds::posto(busta, bu::BU_CHIAVE_BUSTE_M),
                    bu::BU_CHIAVE_BUSTE_M.lunghezza);
        pds::setLettera(r, bu::BU_GENERE, generi[0]);
        pds::setIntero(r.data(), bu::BU_NUMERO, 0);
        const int anno = pds::intero(busta, bu::BU_ANNO);
        const int dip = pds::intero(busta, bu::BU_DIPENDENTE);
        const int mese = pds::intero(busta, bu::BU_MESE);
        for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != anno ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != dip ||
                pds::intero(r.data(), bu::BU_MESE) != mese ||
                std::strchr(generi, pds::lettera(r, bu::BU_GENERE)) == nullptr)
                break;
            if (pds::intero(r.data(), as::AS_LEGAME_1) != pds::intero(busta, bu::BU_CENTRO_COSTO) ||
                pds::intero(r.data(), as::AS_LEGAME_2) !=
                    pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) ||
                std::memcmp(pds::posto(r.data(), as::AS_CHIAVE_COLLEGATA), busta,
                            LUNGHEZZA_CHIAVE) != 0)
                break;
            visita(r.data());
        }
    }
};

}  // namespace

int sbEventiGiornalieriBusta(RigheEventi righe, const char* azienda, const char* parametri,
                             const char* dipendente, const char* busta, const char* altriDati,
                             char* causali, int* flagClassi, char* classi) {
    int saltato = 0;
    const bool malattia = pds::testo(busta, bu::BU_MALATTIA)[0] == 'S';
    const bool infortunio = pds::testo(busta, bu::BU_INFORTUNIO)[0] == 'S';
    // Only a payslip with statements writes their events.
    if (malattia || infortunio) {
        const ScritturaRighe scrittura = righe.scrittura();
        RigaEvento* const scritte = scrittura.righe();
        Passeggiata p{scritte,   azienda, parametri,  dipendente, busta,
                      altriDati, causali, flagClassi, classi};
        if (malattia)
            p.denunce("buste", "MN", [&](const char* d) {
                if (pds::lettera(d, bu::BU_GENERE) == 'M')
                    sbEventiGiornalieriBusteCollegate(scritte, d, azienda, parametri, dipendente,
                                                      flagClassi, classi);
                p.malattia(d);
            });
        if (infortunio)
            p.denunce("infor", "I", [&](const char* d) {
                sbEventiGiornalieriBusteCollegate(scritte, d, azienda, parametri, dipendente,
                                                  flagClassi, classi);
                p.infortunio(d);
            });
        saltato = p.saltato;
    }
    sbEventiDaVociBusta(righe, azienda, parametri, dipendente, busta, causali, flagClassi, classi);
    return saltato;
}

int sbEventiGiornalieriBusteCollegate(RigaEvento* righe, const char* denuncia, const char* azienda,
                                      const char* parametri, const char* dipendente,
                                      int* flagClassi, char* classi) {
    const char genere = pds::lettera(denuncia, bu::BU_GENERE);
    const char* nome = genere == 'I' ? "infor" : "buste";
    isam::ArchivioAperto a(nome, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), nome);
        return -1;
    }
    int anno = pds::intero(denuncia, bu::BU_ANNO);
    int mese = pds::intero(denuncia, bu::BU_MESE) - 1;
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    const int codice = pds::intero(denuncia, bu::BU_DIPENDENTE);
    // The linked payslips met, copied before their events are written.
    std::vector<std::vector<char>> collegate;
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), LUNGHEZZA_RECORD), 0);
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, codice);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r, bu::BU_GENERE, genere);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != codice ||
            pds::intero(r.data(), bu::BU_MESE) != mese || pds::lettera(r, bu::BU_GENERE) != genere)
            break;
        if (collegataBreve(denuncia, r.data())) collegate.push_back(r);
    }
    std::vector<char> base(LUNGHEZZA_RECORD, 0), causali(LUNGHEZZA_RECORD, 0),
        altriDati(LUNGHEZZA_RECORD, 0);
    for (const std::vector<char>& d : collegate) {
        if (fnLeggiBustaCollegata(d.data(), base.data()) != 0 ||
            lf::fnLAVLeggiRecordCausaleW32(base.data(), causali.data(), lf::MODO_LEGGI, 0) != 0 ||
            lf::fnLAVAccessoAltriDatiBustaW32(base.data(), altriDati.data(), lf::MODO_LEGGI, 0) !=
                0)
            continue;
        eventiCollegata(righe, azienda, parametri, dipendente, d.data(), base.data(),
                        altriDati.data(), causali.data(), flagClassi, classi);
    }
    return 0;
}

}  // namespace kal::filing
