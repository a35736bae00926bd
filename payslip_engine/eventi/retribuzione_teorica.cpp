#include "payslip_engine/eventi/retribuzione_teorica.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/regime_cassa_edile.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cal = pds::calenda;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace par = pds::parametri;
namespace pr = pds::pres;
namespace tc = pds::tabco;
namespace tce = pds::tabcae;
namespace tq = pds::tabqu;
using core::Dec;
using valori::dividi;
using valori::leggi;
using valori::scrivi;

constexpr int DIMENSIONE = 2048;

bool lavorativo(char c) {
    return c == 'L' || c == 'X' || c == 'Y';
}

// The weekday of a day number: 1 Monday ... 7 Sunday (day 1 is Monday 1 January 1900).
int giornoSettimana(int32_t data) {
    return static_cast<int>((data - 1) % 7) + 1;
}

// A vertical part-timer ('3') who counts every calendar day ('S').
bool verticaleS(const char* anagrafica) {
    return pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO) == '3' &&
           pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S';
}

bool usaOrari(const char* ditta) {
    return pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'N';
}

// The first month of the strip that ends with (anno, mese).
void inizioStriscia(int anno, int mese, int* annoInizio, int* meseInizio) {
    if (mese == 12) {
        *annoInizio = anno - 5;
        *meseInizio = 1;
    } else {
        *annoInizio = anno - 6;
        *meseInizio = mese + 1;
    }
}

// The timetable of the month: the attendance summary's, else the master's.
bool leggiOrario(const char* anagrafica, int anno, int mese, std::vector<char>& orario) {
    int codice = fnCodiceOrarioRipres(pds::intero(anagrafica, di::DIP_NUMERO), anno, mese);
    if (codice == 0) codice = pds::intero(anagrafica, di::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) {
        sbErroreAperturaArchivio(ARCHIVIO_ORARI, orari.errore());
        return false;
    }
    orario.assign(static_cast<std::size_t>(orari.lunghezzaRecord()), '\0');
    pds::setLettera(orario.data(), orr::OR_TIPO, 'A');
    pds::setIntero(orario.data(), orr::OR_CODICE, codice);
    return orari.leggiEsatto(orario) == 0;
}

// The days and hours of the payslip's month and period by which a monthly amount is brought to
// what the month paid; nothing is brought for a payslip other than a base one, or one whose
// attendance was resumed with a date.
struct MeseBusta {
    bool daProporzionare = false;
    bool meseIntero = true;
    int giorni = 0, giorniPeriodo = 0;
    char ore[7] = {}, orePeriodo[7] = {};
};

// The stored items of row type `tipoRiga` whose definition can be read, each with its index.
template <typename F>
void perOgniVoce(const char* causali, char tipoRiga, F&& f) {
    if (causali == nullptr) return;
    std::vector<char> d(DIMENSIONE, '\0');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (pds::lettera(causali, cb::CB_SEGNO, i) != tipoRiga) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d.data(),
                                                1) != 1)
            continue;
        f(i, d.data());
    }
}

// The item's fund kind counts among the construction elements of kind `tipo`.
bool delTipoEdile(const char* definizione, char tipo) {
    const char c = pds::lettera(definizione, ca::CA_CLASSE_CASSA_EDILE);
    if (tipo == 'A') return c == '1' || c == '3' || c == '4';
    if (tipo == 'G') return c == '1' || c == '2';
    return false;
}

// Field `campo` of payment item `voce` of the fund table.
const char* campoVoce(const char* tabella, int voce, int campo) {
    return tabella + labor::svc5::getSpzVersamentiTabCE_W32(voce, campo);
}

// The two shares of a payment item: flag, rate, alternative rate, base kind and unit fields, and
// the base kinds that make the share a percentage.
struct QuotaVersamento {
    int flag, aliquota, alternativa, base, unita;
    std::string_view percentuali;
};
constexpr QuotaVersamento QUOTA_AZIENDA{17, 1, 29, 21, 23, "PCSO"};
constexpr QuotaVersamento QUOTA_LAVORATORE{18, 2, 30, 22, 24, "PS"};
// Under the new fund calculation the worker's share follows the company's flag and unit.
constexpr QuotaVersamento QUOTA_LAVORATORE_NUOVA{17, 2, 30, 22, 23, "PS"};
// Item field: the switch of the alternative rates ('0' never); the category label; the flag of
// the fixed or local items that apply to every category.
constexpr int CAMPO_SCELTA_ALIQUOTA = 25;
constexpr int CAMPO_CATEGORIE = 0;
constexpr int CAMPO_OGNI_CATEGORIA = 37;
constexpr int PERCENTUALE_CONTRIBUTI = 15;

}  // namespace

int fnIsGiornoRipresaConData(const char* ditta, int dipendente, int anno, int mese) {
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S') return 0;
    char riepilogo[512] = {};
    fnLeggiRipres(dipendente, anno, mese, riepilogo);
    return pds::data(riepilogo, pds::ripres::RP_DATA_358) != 0 ? 1 : 0;
}

int fnIsVerticaleOltre22(const char* anagrafica, const char* busta) {
    return verticaleS(anagrafica) &&
                   pds::dec(anagrafica, di::DIP_ORE_MENSILI) > Dec::daIntero(22) &&
                   !(pds::lettera(busta, bu::BU_PART_TIME) == 'P' &&
                     pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'R')
               ? 1
               : 0;
}

int fnIsPagaOrariaPart(const char* busta) {
    return pds::lettera(busta, bu::BU_PART_TIME) == 'P' ? 1 : 0;
}

int fnPosizioneMeseInStriscia(const char* periodo, int mese, int anno) {
    int a = 0, m = 0;
    inizioStriscia(pds::intero(periodo, par::PAR_ANNO), pds::intero(periodo, par::PAR_MESE), &a,
                   &m);
    if (anno < a || (anno == a && mese < m)) return -1;
    int posizione = 0;
    while (a < anno || (a == anno && m < mese)) {
        posizione += fnGiorniMese(m, a);
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    return posizione;
}

void sbApplicaOrarioStriscia(const char* anagrafica, const char* /*ditta*/, const char* busta,
                             char* celle, int anno, int mese) {
    std::vector<char> orario;
    if (!leggiOrario(anagrafica, anno, mese, orario)) return;
    const char* o = orario.data();
    const int lunghezza = pds::intero(o, orr::OR_LUNGHEZZA_TURNO);
    // Apprentices ("A1") and vertical part-timers counting every day work their Sunday holidays.
    std::vector<char> qualifica(DIMENSIONE, '\0');
    pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    const bool apprendista = fnLeggiTabellaBusta(pds::intero(anagrafica, di::DIP_QUALIFICA), 1, '2',
                                                 "/usr/pag/base/tabqu", qualifica.data(), 0) == 1 &&
                             pds::testo(qualifica.data(), tq::TQ_70) == "A1";
    const bool festiviLavorati = verticaleS(anagrafica) || apprendista;
    // The rotation's day the month begins on (1-based; a negative start counts from its end).
    int posizione = 0;
    if (lunghezza > 0) {
        int inizio = pds::intero(anagrafica, di::DIP_INIZIO_TURNO_MESE, mese - 1);
        if (inizio < 0) inizio = lunghezza + inizio + 1;
        while (inizio > lunghezza)
            inizio -= lunghezza;
        posizione = inizio > 0 ? inizio - 1 : 0;
    }
    int32_t giorno = core::numeroGiorno(anno, mese, 1);
    for (int c = 0; c < cal::CELLE_MESE; ++c) {
        char& cella = celle[c];
        if (cella == 'N') continue;
        // A weekly timetable gives the hours of each weekday, Monday first.
        const int n = lunghezza > 0 ? posizione : giornoSettimana(giorno) - 1;
        const bool conOre = !pds::dec(o, orr::OR_ORE_GIORNO, n).zero();
        if (conOre) {
            if (cella == 'S')
                cella = 'X';
            else if (cella == 'D' || (cella == 'E' && festiviLavorati))
                cella = 'Y';
        } else if (cella == 'C' || cella == 'L' || cella == 'R') {
            cella = pds::lettera(o, orr::OR_RIPOSO, n) == 'S' ? 'K' : 'Z';
        } else if (cella == 'F') {
            cella = 'W';
        }
        if (lunghezza > 0 && ++posizione >= lunghezza) posizione = 0;
        ++giorno;
    }
}

int fnStrisciaGiorniCalendario(const char* anagrafica, const char* ditta, const char* periodo,
                               const char* busta, char* striscia, int anno, int mese) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    char azienda[DIMENSIONE_RECORD] = {};
    const bool conAzienda = fnLeggiArchivioBaseAzienda(pds::intero(periodo, par::PAR_AZIENDA),
                                                       azienda, "pag", "ditte", 1) == 0;
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    int a = 0, m = 0;
    inizioStriscia(anno, mese, &a, &m);
    std::string celle;
    celle.reserve(CELLE_STRISCIA);
    int tipoStandard = 0;  // the kind of the standard calendar, found once when first needed
    for (int k = 0; k < MESI_STRISCIA; ++k) {
        const int codice = fnCodiceCalendarioDipendentePeriodo(busta, ditta, a, m);
        std::fill(record.begin(), record.end(), '\0');
        pds::setIntero(record.data(), cal::CA_CODICE, codice);
        pds::setIntero(record.data(), cal::CA_ANNO, a);
        if (calenda.leggiEsatto(record) != 0) {
            if (tipoStandard == 0) {
                const int delMese = fnCodiceCalendarioDipendentePeriodo(busta, ditta, anno, mese);
                tipoStandard =
                    fnCalendarioHaGiorniSPeriodo(periodo, delMese, anno, mese, anagrafica) == 1 ? 1
                                                                                                : 2;
            }
            fnCreaCalendarioStandard(a, tipoStandard, 0, 0, record.data());
        }
        if (conAzienda)
            labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), azienda, m, anagrafica, -1,
                                                         a);
        char mese42[cal::CELLE_MESE];
        std::memcpy(mese42, pds::posto(record.data(), cal::CA_GRIGLIA, m - 1), cal::CELLE_MESE);
        if (usaOrari(ditta)) sbApplicaOrarioStriscia(anagrafica, ditta, busta, mese42, a, m);
        for (char c : mese42)
            if (c != 'N') celle.push_back(c);
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    std::memset(striscia, ' ', CELLE_STRISCIA);
    std::memcpy(striscia, celle.data(), std::min<std::size_t>(celle.size(), CELLE_STRISCIA));
    return 0;
}

int fnOreGiornoPresenzeProspetto(const char* busta, char* ore, int32_t data, const char* periodo,
                                 const char* ditta, const char* anagrafica) {
    scrivi(ore, Dec{});
    const core::DataCivile d = core::dataDaNumero(data);
    int trovato = 0;
    Dec totale;
    {
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (pres) {
            std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
            if (leggiGiornoFoglio(pres, r, pds::intero(busta, bu::BU_DIPENDENTE), d.anno, d.mese,
                                  d.giorno) == 0) {
                trovato = 1;
                totale = pds::dec(r.data(), pr::PR_ORE);
                std::vector<char> evento(DIMENSIONE, '\0'), definizione(DIMENSIONE, '\0');
                for (int i = 0; i < pr::PR_EVENTO.ripetizioni; ++i) {
                    const int codice = pds::intero(r.data(), pr::PR_EVENTO, i);
                    if (codice == 0) continue;
                    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', "/usr/pag/base/eventi",
                                                            evento.data(), 0) != 1)
                        continue;
                    // Absences, and the events that count like one; not a holiday slot whose
                    // item is of category '4', whose hours the month does not pay as worked.
                    if (pds::lettera(evento.data(), ev::EV_GENERE) != 'A' &&
                        !(pds::lettera(evento.data(), ev::EV_122) == 'S' &&
                          pds::testo(evento.data(), ev::EV_47) == "T "))
                        continue;
                    if (pds::testo(r.data(), pr::PR_MARCA_EVENTO, i) == "FES" &&
                        labor::svc4::LeggiArchivioLire_Euro(
                            pds::intero(evento.data(), ev::EV_CAUSALE), 0, ' ',
                            "/usr/pag/base/causa", definizione.data(), 1) == 1 &&
                        pds::lettera(definizione.data(), ca::CA_CATEGORIA) == '4')
                        continue;
                    totale += pds::dec(r.data(), pr::PR_ORE_EVENTO, i);
                }
            }
        }
    }
    // A Saturday without hours takes the timetable's Saturday hours, unless the calendar has its
    // Saturdays off for an employee who does not count every day.
    if (totale.zero() && giornoSettimana(data) == 6) {
        const int annoBusta = pds::intero(periodo, par::PAR_ANNO);
        const int meseBusta = pds::intero(periodo, par::PAR_MESE);
        const bool salta =
            fnIsVerticaleOltre22(anagrafica, busta) == 0 &&
            fnCalendarioHaGiorniSPeriodo(
                periodo, fnCodiceCalendarioDipendentePeriodo(busta, ditta, annoBusta, meseBusta),
                annoBusta, meseBusta, anagrafica) == 1;
        std::vector<char> orario;
        if (!salta && leggiOrario(anagrafica, d.anno, d.mese, orario) &&
            pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO) == 0)
            totale = pds::dec(orario.data(), orr::OR_ORE_EXTRA);
    }
    scrivi(ore, totale);
    return trovato;
}

void sbGiorniOreMeseCalendario(const char* periodo, const char* ditta, const char* anagrafica,
                               const char* busta, int* giorni, int* giorniPeriodo, char* ore,
                               char* orePeriodo) {
    *giorni = 0;
    *giorniPeriodo = 0;
    scrivi(ore, Dec{});
    scrivi(orePeriodo, Dec{});
    const int anno = pds::intero(periodo, par::PAR_ANNO);
    const int mese = pds::intero(periodo, par::PAR_MESE);
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    int primo = 1;
    int ultimo = core::dataDaNumero(pds::data(busta, bu::BU_DATA)).giorno;
    if (inizio != 0 && fine != 0) {
        primo = core::dataDaNumero(inizio).giorno;
        ultimo = core::dataDaNumero(fine).giorno;
    }
    std::vector<char> striscia(CELLE_STRISCIA, ' ');
    if (fnStrisciaGiorniCalendario(anagrafica, ditta, periodo, busta, striscia.data(), anno,
                                   mese) != 0)
        return;
    const int posizione = fnPosizioneMeseInStriscia(periodo, mese, anno);
    if (posizione < 0) return;
    const char tipo = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    const char modo = pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE);
    const bool conPresenze = usaOrari(ditta) && tipo == '1';
    bool oreLette = false;
    Dec oreMese, oreNelPeriodo;
    for (int g = 1; g <= fnGiorniMese(mese, anno); ++g) {
        const char cella = striscia[static_cast<std::size_t>(posizione + g - 1)];
        const bool nelPeriodo = g >= primo && g <= ultimo;
        bool conta = false;
        if (tipo != '3')
            conta = lavorativo(cella);
        else if (modo == 'S')
            conta = true;
        else if (modo == 'R')
            conta = lavorativo(cella) && nelPeriodo;
        else
            conta = lavorativo(cella);
        if (!conta) continue;
        ++*giorni;
        if (nelPeriodo) ++*giorniPeriodo;
        if (tipo != '3' && conPresenze) {
            char h[7];
            fnOreGiornoPresenzeProspetto(busta, h, core::numeroGiorno(anno, mese, g), periodo,
                                         ditta, anagrafica);
            if (!leggi(h).zero()) oreLette = true;
            oreMese += leggi(h);
            if (nelPeriodo) oreNelPeriodo += leggi(h);
        }
    }
    if (tipo == '3' && modo == 'R') {
        int valore = 0;
        fnLeggiValoreMeseCalendario(ditta, nullptr, busta, anno, mese, &valore);
        *giorni += valore;
    }
    if (!oreLette) {
        const Dec orePerGiorno = pds::dec(anagrafica, di::DIP_ORE_GIORNALIERE);
        oreMese = Dec::daIntero(*giorni) * orePerGiorno;
        oreNelPeriodo = Dec::daIntero(*giorniPeriodo) * orePerGiorno;
    }
    scrivi(ore, oreMese);
    scrivi(orePeriodo, oreNelPeriodo);
}

void sbProporzionaRetribuzione(const char* anagrafica, const char* busta, char* importo,
                               const char* unitaPiene, const char* unitaLavorate,
                               const char* divisore, const char* ore, const char* ore1237) {
    const char tipo = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    const Dec piene = leggi(unitaPiene);
    const Dec lavorate = leggi(unitaLavorate);
    Dec w = leggi(importo);
    // Multiplied before dividing, so that a whole month keeps its amount to the cent.
    if (tipo == '1' || tipo == '2') {
        w = dividi(w * lavorate, piene);
    } else if (ore1237 != nullptr && !leggi(ore1237).zero() &&
               pds::lettera(busta, bu::BU_PART_TIME) == 'P') {
        w = dividi(w * (pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I' ? leggi(ore1237)
                                                                                : leggi(ore)),
                   leggi(divisore));
    } else if (piene <= lavorate && pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S') {
        return;
    } else {
        w = dividi(w * lavorate, piene);
    }
    scrivi(importo, w);
}

namespace {

MeseBusta giorniDelMese(const char* periodo, const char* ditta, const char* anagrafica,
                        const char* busta) {
    MeseBusta m;
    const int anno = pds::intero(periodo, par::PAR_ANNO);
    const int mese = pds::intero(periodo, par::PAR_MESE);
    if (fnIsGiornoRipresaConData(ditta, pds::intero(busta, bu::BU_DIPENDENTE), anno, mese) != 0 ||
        pds::lettera(busta, bu::BU_GENERE) != 'B')
        return m;
    m.daProporzionare = true;
    sbGiorniOreMeseCalendario(periodo, ditta, anagrafica, busta, &m.giorni, &m.giorniPeriodo, m.ore,
                              m.orePeriodo);
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    m.meseIntero = inizio == core::numeroGiorno(anno, mese, 1) &&
                   fine == core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
    return m;
}

// A monthly amount (7-byte decimal, in and out) brought to the month's working days and hours and,
// for a period that does not cover the calendar month, to its share of the month.
void proporzionaAlMese(const MeseBusta& m, const char* anagrafica, const char* busta,
                       char* importo) {
    if (!m.daProporzionare) return;
    char piene[7], lavorate[7], nelPeriodo[7];
    scrivi(piene, pds::dec(anagrafica, di::DIP_ORE_MENSILI));
    scrivi(lavorate, Dec::daIntero(m.giorni));
    scrivi(nelPeriodo, Dec::daIntero(m.giorniPeriodo));
    sbProporzionaRetribuzione(anagrafica, busta, importo, piene, lavorate,
                              pds::posto(anagrafica, di::DIP_ORE_TEMPO_PIENO), m.ore,
                              pds::posto(busta, bu::BU_ORE));
    if (!verticaleS(anagrafica) && !m.meseIntero)
        sbProporzionaRetribuzione(anagrafica, busta, importo, lavorate, nelPeriodo,
                                  pds::posto(anagrafica, di::DIP_ORE_TEMPO_PIENO), m.orePeriodo,
                                  nullptr);
}

Dec sommaVociEdili(const MeseBusta& m, const char* anagrafica, const char* busta,
                   const char* causali, char tipo) {
    Dec somma;
    for (int k = 0; k < bu::BU_IMPORTI_RETRIBUZIONE.ripetizioni; ++k)
        somma += pds::dec(busta, bu::BU_IMPORTI_RETRIBUZIONE, k);
    perOgniVoce(causali, 'T', [&](int i, const char* d) {
        if (delTipoEdile(d, tipo)) somma += pds::dec(causali, cb::CB_IMPORTO, i);
    });
    char s[7];
    scrivi(s, somma);
    proporzionaAlMese(m, anagrafica, busta, s);
    somma = leggi(s);
    // The body items that count for the reference pay, as they stand.
    perOgniVoce(causali, 'C', [&](int i, const char* d) {
        if (pds::lettera(d, ca::CA_575) == 'S' && delTipoEdile(d, tipo))
            somma += pds::dec(causali, cb::CB_IMPORTO, i);
    });
    return somma;
}

Dec supplementiEdili(const MeseBusta& m, const char* periodo, const char* ditta,
                     const char* anagrafica, const char* busta, const char* causali) {
    const int codice = pds::intero(anagrafica, di::DIP_FONDO_EDILE);
    if (codice == 0) return Dec{};
    std::vector<char> tabella(DIMENSIONE, '\0'), seconda(DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, tce::TIPO_PRINCIPALE, "/usr/pag/base/tabcae",
                                            tabella.data(), 1) != 1 ||
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, tce::TIPO_SECONDO, "/usr/pag/base/tabcae",
                                            seconda.data(), 1) != 1)
        return Dec{};
    const Dec elementiG = sommaVociEdili(m, anagrafica, busta, causali, 'G');
    const Dec elementiA = sommaVociEdili(m, anagrafica, busta, causali, 'A');
    Dec totale;
    if (pds::lettera(tabella.data(), tce::TCE_MAGGIORAZIONE) == 'S') {
        char paga[7], contributi[7];
        scrivi(paga, elementiA);
        sbContributiEdiliTeorici(periodo, ditta, anagrafica, busta, causali, tabella.data(), paga,
                                 contributi, 'P');
        totale += valori::perc(leggi(contributi), Dec::daIntero(PERCENTUALE_CONTRIBUTI));
    }
    const Dec propria = pds::dec(seconda.data(), tce::TCE3_PERC_AGGIUNTIVA);
    totale += valori::perc(
        elementiG, propria.zero() ? pds::dec(tabella.data(), tce::TCE_PERC_AGGIUNTIVA) : propria);
    // The items the fund raises by a percentage of their own.
    for (const char tipoRiga : {'T', 'C'})
        perOgniVoce(causali, tipoRiga, [&](int i, const char* d) {
            const char fondo = pds::lettera(d, ca::CA_CLASSE_CASSA_EDILE);
            const Dec percentuale = pds::dec(d, ca::CA_ALIQUOTA_CASSA_EDILE);
            if ((fondo != '4' && fondo != '5') || percentuale.zero()) return;
            if (tipoRiga == 'C' && pds::lettera(d, ca::CA_575) != 'S') return;
            totale += valori::perc(pds::dec(causali, cb::CB_IMPORTO, i), percentuale);
        });
    return totale;
}

}  // namespace

void sbSommaVociEdili(const char* periodo, const char* ditta, const char* anagrafica,
                      const char* busta, const char* causali, char* importo, char tipo) {
    scrivi(importo, sommaVociEdili(giorniDelMese(periodo, ditta, anagrafica, busta), anagrafica,
                                   busta, causali, tipo));
}

void sbSupplementiEdili(const char* periodo, const char* ditta, const char* anagrafica,
                        const char* busta, const char* causali, char* importo, char* /*secondo*/) {
    scrivi(importo, Dec{});
    if (pds::intero(anagrafica, di::DIP_FONDO_EDILE) == 0) return;
    scrivi(importo, supplementiEdili(giorniDelMese(periodo, ditta, anagrafica, busta), periodo,
                                     ditta, anagrafica, busta, causali));
}

int sbOreMeseRetribuite(const char* periodo, const char* ditta, const char* anagrafica,
                        const char* busta, const char* causali, char* ore) {
    scrivi(ore, Dec{});
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    const int anno = pds::intero(periodo, par::PAR_ANNO);
    const int mese = pds::intero(periodo, par::PAR_MESE);
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), '\0');
    pds::setIntero(record.data(), cal::CA_CODICE,
                   fnCodiceCalendarioDipendentePeriodo(busta, ditta, anno, mese));
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    if (calenda.leggiEsatto(record) != 0) return 0;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ditta, mese, anagrafica, -1, anno);
    const int m = mese - 1;
    const int giorni = pds::intero(record.data(), cal::CA_LAVORATIVI, m) +
                       pds::intero(record.data(), cal::CA_FESTIVI, m) +
                       pds::intero(record.data(), cal::CA_4_NOVEMBRE, m) +
                       pds::intero(record.data(), cal::CA_GIORNI_R, m);
    const Dec oreGiorno = pds::dec(anagrafica, di::DIP_ORE_GIORNALIERE);
    Dec totale = Dec::daIntero(giorni) * oreGiorno;
    if (causali != nullptr) {
        char retfig[7] = {};
        if (labor::files::fnLAVLeggiOreCausaleW32(causali, retfig, "RETFIG", 0) == 0 &&
            !leggi(retfig).zero())
            totale -= labor::files::fnLAVTrovaEsposizioneCausaleW32(causali, "RETFIG", 0) == 'H'
                          ? leggi(retfig)
                          : leggi(retfig) * oreGiorno;
    }
    scrivi(ore, totale);
    return 0;
}

void sbContributiEdiliTeorici(const char* periodo, const char* ditta, const char* anagrafica,
                              const char* busta, const char* causali, const char* tabella,
                              const char* paga, char* importo, char modo) {
    char h[7];
    sbOreMeseRetribuite(periodo, ditta, anagrafica, busta, causali, h);
    const Dec oreMese = leggi(h);
    const Dec giorniMese = dividi(oreMese, pds::dec(anagrafica, di::DIP_ORE_GIORNALIERE));
    const bool nuovo = labor::svc5::fnIsNewCalcoloContributiCassaEdile_W32(
                           busta, pds::intero(ditta, dt::DT_DITTA)) != 0;
    const char scelta = pds::lettera(busta, bu::BU_MODO_CASSA_EDILE);
    const std::string_view categorie = pds::testo(anagrafica, di::DIP_CATEGORIE_CASSA_EDILE);
    Dec totale;
    for (int v = 0; v < tce::VOCI_VERSAMENTO; ++v) {
        const auto carattere = [&](int campo) { return *campoVoce(tabella, v, campo); };
        const auto valore = [&](int campo) { return Dec::carica(campoVoce(tabella, v, campo), 7); };
        for (const QuotaVersamento& q :
             {QUOTA_AZIENDA, nuovo ? QUOTA_LAVORATORE_NUOVA : QUOTA_LAVORATORE}) {
            const Dec propria = valore(q.aliquota);
            const Dec alternativa = valore(q.alternativa);
            if (carattere(q.flag) != '1' || (propria.zero() && alternativa.zero())) continue;
            // The alternative rate by the payslip's choice: '2' always, '3' when the month's
            // hours do not pass the table's threshold.
            Dec aliquota = propria;
            if (carattere(CAMPO_SCELTA_ALIQUOTA) != '0' && !alternativa.zero() &&
                (scelta == '2' ||
                 (scelta == '3' && !(oreMese > pds::dec(tabella, tce::TCE_SOGLIA_ORE)))))
                aliquota = alternativa;
            const char base = carattere(q.base);
            if (base != '\0' && q.percentuali.find(base) != std::string_view::npos) {
                totale += valori::perc(leggi(paga), aliquota);
                continue;
            }
            const bool categoria =
                std::string_view(campoVoce(tabella, v, CAMPO_CATEGORIE),
                                 di::DIP_CATEGORIE_CASSA_EDILE.lunghezza) == categorie ||
                ((carattere(21) == 'F' || carattere(21) == 'L') &&
                 carattere(CAMPO_OGNI_CATEGORIA) == '1');
            if (!categoria) continue;
            Dec perUnita;
            if (carattere(q.unita) == 'H')
                perUnita = aliquota * oreMese;
            else if (carattere(q.unita) == 'G')
                perUnita = aliquota * giorniMese;
            totale += modo == 'P' ? perUnita + perUnita : perUnita;
        }
    }
    scrivi(importo, totale);
}

void sbRetribuzioneTeoricaMensile(const char* periodo, const char* ditta, const char* anagrafica,
                                  const char* busta, char* uscita, const char* causali) {
    namespace trr = pds::tele_r;
    // The entertainment workers' monthly amount of the contract table.
    if (pds::lettera(anagrafica, di::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(anagrafica, di::DIP_REGIME_COOPERATIVA) != 'S' &&
        pds::intero(anagrafica, di::DIP_CODICE_CONTRATTO_SPETTACOLO) != 0) {
        const int codice = pds::intero(anagrafica, di::DIP_CODICE_CONTRATTO_SPETTACOLO);
        std::vector<char> contratto(DIMENSIONE, '\0');
        pds::setLettera(contratto.data(), tc::TC_TIPO, '4');
        pds::setIntero(contratto.data(), tc::TC_CONTRATTO_NUMERO, codice);
        pds::setLettera(contratto.data(), tc::TC_LIVELLO, 'M');
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '4', "/usr/pag/base/tabco",
                                                contratto.data(), 1) == 1 &&
            !pds::dec(contratto.data(), tc::TC_IMPORTO).zero()) {
            valori::aggiungi(uscita, trr::TR_RETRIBUZIONE_TEORICA,
                             pds::dec(contratto.data(), tc::TC_IMPORTO));
            return;
        }
    }
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) == 'S' ||
        pds::lettera(anagrafica, di::DIP_1831) == 'S') {
        valori::aggiungi(uscita, trr::TR_RETRIBUZIONE_TEORICA,
                         pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI));
        return;
    }
    char ordinaria[7];
    scrivi(ordinaria, pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE));
    const MeseBusta m = giorniDelMese(periodo, ditta, anagrafica, busta);
    proporzionaAlMese(m, anagrafica, busta, ordinaria);
    const Dec supplementi = supplementiEdili(m, periodo, ditta, anagrafica, busta, causali);
    // The body items that belong to the month's pay (marked 'S' in their definition), the only
    // ones a full month would pay again: overtime and other occasional items stay out. Those
    // liable for a half count for half, those liable less their rate count net of it.
    Dec voci;
    std::vector<char> d(DIMENSIONE, '\0');
    for (int i = 0; causali != nullptr && i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (pds::lettera(causali, cb::CB_SEGNO, i) != 'C') continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d.data(),
                                                1) != 1 ||
            pds::lettera(d.data(), ca::CA_575) != 'S')
            continue;
        const char regola = pds::lettera(d.data(), ca::CA_ASSOGGETTAMENTO);
        Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
        if (regola == '2') {
            importo = valori::arrotonda(dividi(importo, Dec::daIntero(2)), 0);
        } else if (regola == '3') {
            importo -= pds::dec(causali, cb::CB_TARIFFA, i) * pds::dec(causali, cb::CB_QUANTITA, i);
            if (importo < Dec{}) importo = Dec{};
        }
        voci += importo;
    }
    Dec totale = leggi(ordinaria) + voci + supplementi;
    if (totale < Dec{}) totale = Dec{};
    valori::aggiungi(uscita, trr::TR_RETRIBUZIONE_TEORICA, totale);
}

}  // namespace kal::payslip
