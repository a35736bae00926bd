#include "filing_engine/calendar/assenze_anno_precedente.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace as = pds::assenza;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int GIORNI_CARENZA_MALATTIA = 3;
// Building workers' fund table of the payslip (its code at BU_CODICE_CASSA_EDILE).
constexpr const char* TABCAE = "/usr/pag/base/tabcae";
constexpr int CODICE_LAYOUT_TABCAE = 50;
// Contract table entry: '1', contract, level.
constexpr const char* TABCO = "/usr/pag/base/tabco";
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int CODICE_LAYOUT_CAUSA = 32;
constexpr int NUMERO_VOCI = 40;

bool categoriaSpettacoloSY_SX_SZ(std::string_view c) {
    return c == "SY" || c == "SX" || c == "SZ";
}

// The last day of the month of a day number.
int32_t fineMese(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return core::numeroGiorno(d.anno, d.mese, core::giorniNelMese(d.anno, d.mese));
}

bool stessoMese(int32_t a, int32_t b) {
    const core::DataCivile x = core::dataDaNumero(a), y = core::dataDaNumero(b);
    return x.anno == y.anno && x.mese == y.mese;
}

// The worker's day classes over the history window; empty when they cannot be read.
std::string classiCalendario(const char* dipendente, const char* azienda, const char* parametri,
                             const char* busta) {
    if (dipendente == nullptr || azienda == nullptr || parametri == nullptr) return {};
    std::string classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                    nullptr) != 0)
        return {};
    return classi;
}

// Visits the class of each day from `inizio` to `fine`, within the start's month; false when the
// calendar cannot be read.
template <typename Visita>
bool visitaClassi(const char* dipendente, const char* azienda, const char* parametri,
                  const char* busta, int32_t inizio, int32_t fine, Visita visita) {
    if (inizio <= 0 || fine < inizio) return false;
    const std::string classi = classiCalendario(dipendente, azienda, parametri, busta);
    if (classi.empty()) return false;
    const core::DataCivile d = core::dataDaNumero(inizio);
    const int base = fnGiorniDaInizioPeriodo(parametri, d.mese, d.anno);
    if (base < 0) return false;
    const int32_t ultimo = std::min(fine, fineMese(inizio));
    for (int32_t g = inizio; g <= ultimo; ++g) {
        const int indice = base + d.giorno + (g - inizio);
        if (indice < 1 || indice > GIORNI_FINESTRA_CLASSI) break;
        visita(classi[static_cast<std::size_t>(indice)]);
    }
    return true;
}

// The flag of the payslip's building workers' fund table at `offset`; blank without a fund.
char flagFondoEdile(const char* busta, const pds::Campo& flag) {
    const int codice = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return ' ';
    std::vector<char> tabella(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_TABCAE, TABCAE, tabella.data(),
                                            1) != 1)
        return ' ';
    return *pds::posto(tabella.data(), flag);
}

bool testOrario(const char* dipendente, const char* azienda, const char* assenza) {
    return pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
           fnVerificaOrarioContratto(dipendente, assenza) == 1;
}

// The earliest and latest date of the absence's list of further holidays.
void periodoFEINT(const char* assenza, int32_t& inizio, int32_t& fine) {
    inizio = fine = 0;
    for (int k = 0; k < as::AS_DATE_FEINT.ripetizioni; ++k) {
        const int32_t g = pds::data(assenza, as::AS_DATE_FEINT, k);
        if (g <= 0) continue;
        if (inizio == 0 || g < inizio) inizio = g;
        if (g > fine) fine = g;
    }
}

}  // namespace

int fnCercaBustaAssenza(const char* busta, char tipo, int* mese, int* anno, int32_t* inizio,
                        int32_t* fine, char* record) {
    isam::ArchivioAperto buste(tipo == 'I' ? "infor" : "buste", 'r', 'm');
    if (!buste) return 0;
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    impostaChiaveBusta(b.data(), annoBusta, dipendente, meseBusta, tipo, 0);
    int trovato = 0;
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != annoBusta ||
            pds::intero(p, bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(p, bu::BU_MESE) != meseBusta || pds::lettera(p, bu::BU_GENERE) != tipo)
            break;
        const core::DataCivile d = core::dataDaNumero(pds::data(p, as::AS_INIZIO));
        *mese = d.mese;
        *anno = d.anno;
        *inizio = pds::data(p, as::AS_INIZIO);
        *fine = pds::data(p, as::AS_FINE);
        std::memcpy(record, p, LUNGHEZZA_RECORD);
        trovato = 1;
    }
    return trovato;
}

int fnIsAssenzaDicembrePrecedente(const char* categoria, int anno, int mese, int annoEvento,
                                  int meseEvento) {
    if (annoEvento <= 0 || meseEvento <= 0 || annoEvento != anno - 1) return 0;
    if (categoriaSpettacoloSY_SX_SZ(std::string_view(categoria, 2))) {
        if (mese == 1) return meseEvento == 12 || meseEvento == 11 ? 1 : 0;
        if (mese == 2) return meseEvento == 12 ? 1 : 0;
        return 0;
    }
    return meseEvento == 12 ? 1 : 0;
}

int fnGiorniPeriodoNelMese(int mese, int32_t inizio, int32_t fine) {
    if (inizio <= 0 || fine < inizio) return 0;
    if (stessoMese(inizio, fine)) return fine - inizio + 1;
    if (core::dataDaNumero(inizio).mese == mese) return fineMese(inizio) - inizio + 1;
    if (core::dataDaNumero(fine).mese == mese) return core::dataDaNumero(fine).giorno;
    return fine - inizio + 1;
}

int fnGiorniCarenzaNelMese(const char* assenza) {
    const int32_t inizio = pds::data(assenza, as::AS_INIZIO);
    if (inizio <= 0) return 0;
    const int32_t fine = inizio + GIORNI_CARENZA_MALATTIA - 1;
    if (stessoMese(inizio, fine)) return pds::intero(assenza, as::AS_GIORNI_CARENZA);
    return fineMese(inizio) - inizio + 1;
}

namespace {

// 'P': the period lies in the absence's event month; 'I': only its start does; ' ': neither.
char posizioneNelMese(const char* assenza, int32_t inizio, int32_t fine) {
    const int32_t evento = pds::data(assenza, as::AS_INIZIO);
    if (inizio <= 0 || evento <= 0 || !stessoMese(inizio, evento)) return ' ';
    return fine > 0 && stessoMese(fine, evento) ? 'P' : 'I';
}

}  // namespace

int fnGiorniCarenzaNelMese(char tipo, const char* dipendente, const char* azienda,
                           const char* parametri, const char* busta, const char* assenza) {
    if (tipo != 'I') return fnGiorniCarenzaNelMese(assenza);
    const int32_t inizio = pds::data(assenza, as::AS_INIZIO_CARENZA);
    const int32_t fine = pds::data(assenza, as::AS_FINE_CARENZA);
    switch (posizioneNelMese(assenza, inizio, fine)) {
        case 'P':
            return pds::intero(assenza, as::AS_GIORNI_CARENZA);
        case 'I':
            return fnContaGiorniCarenzaInfortunio(dipendente, azienda, parametri, busta, assenza,
                                                  inizio, fine);
        default:
            return 0;
    }
}

int fnGiorniFEINFNelMese(const char* dipendente, const char* azienda, const char* parametri,
                         const char* busta, const char* assenza) {
    const int32_t inizio = pds::data(assenza, as::AS_INIZIO_CARENZA);
    const int32_t fine = pds::data(assenza, as::AS_FINE_CARENZA);
    switch (posizioneNelMese(assenza, inizio, fine)) {
        case 'P':
            return pds::intero(assenza, as::AS_GIORNI_FEINF);
        case 'I':
            return fnContaGiorniLavorativiCalendario(dipendente, azienda, parametri, busta, assenza,
                                                     inizio, fineMese(inizio));
        default:
            return 0;
    }
}

int fnGiorniFEINTNelMese(const char* dipendente, const char* azienda, const char* parametri,
                         const char* busta, const char* assenza) {
    int32_t inizio = 0, fine = 0;
    periodoFEINT(assenza, inizio, fine);
    switch (posizioneNelMese(assenza, inizio, fine)) {
        case 'P':
            return pds::intero(assenza, as::AS_GIORNI_FEINT);
        case 'I':
            return fnContaGiorniFEINT(dipendente, azienda, parametri, busta, inizio, fine);
        default:
            return 0;
    }
}

int fnContaGiorniLavorativiCalendario(const char* dipendente, const char* azienda,
                                      const char* parametri, const char* busta, const char* assenza,
                                      int32_t inizio, int32_t fine) {
    int giorni = 0;
    const bool contati =
        visitaClassi(dipendente, azienda, parametri, busta, inizio, fine, [&](char classe) {
            if (classe == GIORNO_FESTIVO_DOMENICA || classe == GIORNO_FESTIVO ||
                classe == GIORNO_FESTIVO_SENZA_ORE)
                ++giorni;
        });
    if (!contati) return 0;
    // On a rotation the holidays are working days of the rotation, except for type-3 workers.
    if (testOrario(dipendente, azienda, assenza) && fnIsDipendenteTipo3ConOpzione(dipendente) == 0)
        return 0;
    return giorni;
}

int fnContaGiorniCarenzaInfortunio(const char* dipendente, const char* azienda,
                                   const char* parametri, const char* busta, const char* assenza,
                                   int32_t inizio, int32_t fine) {
    if (inizio <= 0 || fine < inizio) return 0;
    const bool numeroZero = pds::intero(assenza, as::AS_NUMERO) == 0;
    const bool fondoS = flagFondoEdile(busta, pds::tabcae::TCE_CARENZA_INFORTUNIO) == 'S';
    const bool tipo3 = fnIsDipendenteTipo3ConOpzione(dipendente) != 0;
    const bool oltre22 = pds::dec(dipendente, pds::dip::DIP_ORE_MENSILI) > Dec::daIntero(22);
    const bool conFondo = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0;
    const bool orario = testOrario(dipendente, azienda, assenza);
    const bool mantieni = numeroZero || fondoS;
    int togliere = 0;
    const bool contati =
        visitaClassi(dipendente, azienda, parametri, busta, inizio, fine, [&](char c) {
            bool togli = false;
            if (tipo3) {
                if (c == GIORNO_DOMENICA)
                    togli = !mantieni;
                else if (c == GIORNO_SABATO_LIBERO)
                    togli = !mantieni && !oltre22;
                else
                    togli = c == GIORNO_FESTIVO_DOMENICA || c == GIORNO_FESTIVO ||
                            c == GIORNO_NESSUNO || c == GIORNO_FESTIVO_SENZA_ORE ||
                            c == GIORNO_SENZA_ORE_TURNO;
            } else if (c == GIORNO_FESTIVO_DOMENICA || c == GIORNO_FESTIVO ||
                       c == GIORNO_FESTIVO_SENZA_ORE) {
                togli = !orario && conFondo;
            } else if (c == GIORNO_LAVORATIVO || c == GIORNO_SABATO_TURNO ||
                       c == GIORNO_DOMENICA_TURNO) {
                togli = false;
            } else if (c == GIORNO_SABATO_LIBERO || c == GIORNO_DOMENICA) {
                togli = !mantieni;
            } else {
                togli = true;
            }
            if (togli) ++togliere;
        });
    if (!contati) return 0;
    // The days of the event's month only: a waiting period running into the next month counts
    // here just its days up to the month's end.
    const int giorni = std::min(fine, fineMese(inizio)) - inizio + 1;
    return std::max(0, giorni - togliere);
}

int fnContaGiorniFEINT(const char* dipendente, const char* azienda, const char* parametri,
                       const char* busta, int32_t inizio, int32_t fine) {
    const bool festiviEsclusi = flagFondoEdile(busta, pds::tabcae::TCE_FESTIVI_INFORTUNIO) == 'S';
    int giorni = 0;
    if (!visitaClassi(dipendente, azienda, parametri, busta, inizio, fine, [&](char c) {
            if (c == GIORNO_FESTIVO_DOMENICA || (c == GIORNO_FESTIVO && !festiviEsclusi)) ++giorni;
        }))
        return 0;
    return giorni;
}

int fnVerificaOrarioContratto(const char* dipendente, const char* assenza) {
    const core::DataCivile d = core::dataDaNumero(pds::data(assenza, as::AS_INIZIO));
    std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
    if (fnLeggiOrario(fnCodiceOrarioMese(dipendente, d.anno, d.mese), orario.data()) != 0 ||
        pds::intero(orario.data(), pds::orari::OR_LUNGHEZZA_TURNO) == 0)
        return 0;
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = CODICE_TABELLA_CONTRATTI;
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, pds::dip::DIP_CONTRATTO),
                pds::tabco::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) =
        *pds::posto(dipendente, pds::dip::DIP_LIVELLO);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, TABCO, contratto.data(),
                                            1) != 1)
        return 0;
    return *pds::posto(contratto.data(), pds::tabco::TC_ORARIO_CONTRATTO) == 'N' ? 1 : 0;
}

void sbImportoAssenzaMesePrecedente(const char* busta, const char* assenza, const char* causali,
                                    Dec* accumulatore, char tipo, int giorniPeriodo,
                                    int giorniNelMese) {
    sbImportoAssenzaMesePrecedente(nullptr, nullptr, nullptr, busta, assenza, causali, accumulatore,
                                   tipo, giorniPeriodo, giorniNelMese);
}

void sbImportoAssenzaMesePrecedente(const char* dipendente, const char* azienda,
                                    const char* parametri, const char* busta, const char* assenza,
                                    const char* causali, Dec* accumulatore, char tipo,
                                    int giorniPeriodo, int giorniNelMese) {
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice <= 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_CAUSA,
                                                "/usr/pag/base/causa", causa.data(), 1) < 1)
            continue;
        const std::string_view classe(pds::posto(causa.data(), pds::causa::CA_CLASSE),
                                      pds::causa::CA_CLASSE.lunghezza);
        Dec quota;
        const Dec oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        if ((tipo == 'M' && classe.substr(0, 5) == "CAREN") ||
            (tipo == 'I' && classe == "CAREIF")) {
            Dec quantita = pds::dec(causali, cb::CB_QUANTITA, i);
            if (*pds::posto(causa.data(), pds::causa::CA_UNITA) == 'H')
                quantita = Dec::dividi(quantita, pds::dec(busta, bu::BU_ORE_GIORNALIERE));
            const Dec giornaliero = Dec::dividi(pds::dec(causali, cb::CB_IMPORTO, i),
                                                Dec::daIntero(quantita.parteIntera()));
            quota = giornaliero * Dec::daIntero(fnGiorniCarenzaNelMese(tipo, dipendente, azienda,
                                                                       parametri, busta, assenza));
        } else if ((tipo == 'M' && classe == "ITMLDT") || (tipo == 'N' && classe == "ITMTDT") ||
                   (tipo == 'I' && classe == "ITIFDT")) {
            quota = Dec::dividi(pds::dec(assenza, as::AS_IMPORTO), Dec::daIntero(giorniPeriodo)) *
                    Dec::daIntero(giorniNelMese);
        } else if (tipo == 'I' && (classe == "FEINFG" || classe == "FEINFH" || classe == "FEINTG" ||
                                   classe == "FEINTH")) {
            const int giorni =
                classe.substr(0, 5) == "FEINF"
                    ? fnGiorniFEINFNelMese(dipendente, azienda, parametri, busta, assenza)
                    : fnGiorniFEINTNelMese(dipendente, azienda, parametri, busta, assenza);
            if (giorni != 0) {
                quota = Dec::daIntero(giorni) * pds::dec(causali, cb::CB_TARIFFA, i);
                if (classe[5] == 'H') quota = quota * oreGiornaliere;
            }
        } else if (tipo == 'I' &&
                   (classe == "CARINF" || classe == "HHLINF" || classe == "GGLINF")) {
            quota = pds::dec(causali, cb::CB_IMPORTO, i);
        }
        if (!quota.zero()) *accumulatore += quota.arrotondato(core::Dec::DECIMALI);
    }
}

QuoteAssenzeAnnoPrecedente fnQuoteAssenzeAnnoPrecedente(const char* parametri,
                                                        const char* dipendente, const char* busta,
                                                        const char* altriDati, const char* causali,
                                                        const char* azienda) {
    QuoteAssenzeAnnoPrecedente quote;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    if (mese != 1 && mese != 2) return quote;
    char categoria[2];
    const char* codice = pds::posto(altriDati, pds::abuste::AB_CATEGORIA);
    std::memcpy(categoria,
                codice[0] != ' ' && codice[0] != '\0'
                    ? codice
                    : pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                2);
    std::vector<char> assenza(LUNGHEZZA_RECORD, 0);
    bool primo = true;
    for (char tipo : {'M', 'N', 'I'}) {
        if (tipo == 'I' && azienda == nullptr) break;
        int meseEvento = 0, annoEvento = 0;
        int32_t inizio = 0, fine = 0;
        if (fnCercaBustaAssenza(busta, tipo, &meseEvento, &annoEvento, &inizio, &fine,
                                assenza.data()) != 1 ||
            meseEvento <= 0 || meseEvento == mese)
            continue;
        if (!primo && (meseEvento != quote.meseEvento || annoEvento != quote.annoEvento)) continue;
        if (fnIsAssenzaDicembrePrecedente(categoria, anno, mese, annoEvento, meseEvento) != 1 ||
            inizio <= 0 || fine <= 0)
            continue;
        primo = false;
        quote.meseEvento = meseEvento;
        quote.annoEvento = annoEvento;
        const int giorniPeriodo = fine - inizio + 1;
        const int giorniNelMese = fnGiorniPeriodoNelMese(meseEvento, inizio, fine);
        Dec* accumulatore = tipo == 'M'   ? &quote.malattia
                            : tipo == 'N' ? &quote.secondoTipo
                                          : &quote.infortunio;
        sbImportoAssenzaMesePrecedente(dipendente, azienda, parametri, busta, assenza.data(),
                                       causali, accumulatore, tipo, giorniPeriodo, giorniNelMese);
    }
    return quote;
}

Dec fnRestoAssenzaMesePrecedente(const QuoteAssenzeAnnoPrecedente& quote, Dec importo) {
    const Dec positivo = importo.segno() < 0 ? -importo : importo;
    return positivo - quote.malattia - quote.secondoTipo;
}

Dec fnRestoInfortunioMesePrecedente(const QuoteAssenzeAnnoPrecedente& quote, Dec importo) {
    const Dec positivo = importo.segno() < 0 ? -importo : importo;
    return positivo - quote.infortunio;
}

}  // namespace kal::filing
