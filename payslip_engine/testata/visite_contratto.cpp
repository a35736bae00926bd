#include "payslip_engine/testata/visite_contratto.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/regole_comuni/causali_fisse.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/date.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace tv = pds::tabco_voci;
namespace rcb = pds::riga_causale_busta;

constexpr int VAI_AVANTI = 3;
constexpr int FERMATI = 2;

// Where an item's frequency and validity sit in its record form.
struct Frequenza {
    const pds::Campo& intervallo;
    const pds::Campo& mese;
    const pds::Campo& anno;
};

bool leggiDefinizione(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) == 1;
}

bool aggiuntivaTredicesimaQuattordicesima(const char* busta) {
    const char opzione = pds::lettera(busta, bu::BU_SOTTOGENERE);
    return pds::lettera(busta, bu::BU_GENERE) == 'A' && (opzione == 'T' || opzione == 'Q');
}

// The disability element is not paid on the 13th and 14th month's additional payslips.
bool esclusoElementoDisabili(const char* busta, const char* definizione) {
    return pds::inizia(definizione, ca::CA_CLASSE, "ELDIS") &&
           aggiuntivaTredicesimaQuattordicesima(busta);
}

// On a further payslip of the month, a monthly ordinary item that is not a percentage was
// already paid on the first one.
bool esclusoMensileSuBustaSuccessiva(const char* busta, char tipoRiga, const char* definizione) {
    return pds::intero(busta, bu::BU_NUMERO) >= 1 && tipoRiga == 'C' &&
           pds::lettera(definizione, ca::CA_UNITA) == 'M' &&
           pds::lettera(definizione, ca::CA_TIPO_CALCOLO) != 'P';
}

// Company-welfare items only from 2020; the user is told once per calculation.
bool esclusoWelfare(CalcoloBustaContext* ctx, const char* definizione) {
    if (pds::intero(ctx->recordBusta, bu::BU_ANNO) >= 2020) return false;
    const std::string personalizzazione(pds::testo(definizione, ca::CA_CLASSE));
    if (fnIsCausaleWelfare(personalizzazione.c_str()) == 0) return false;
    if (ctx->segnalazioni.avvisoWelfareMostrato == 0) {
        ctx->segnalazioni.avvisoWelfareMostrato = 1;
        char testo[160];
        std::snprintf(testo, sizeof testo,
                      "Le causali relative alla gestione del welfare aziendale non possono essere "
                      "utilizzate prima di Gennaio  %4d",
                      2020);
        fnMessaggioBusta(6, 19, 0, 12, testo);
    }
    return true;
}

// The items of the fund the payslip names come from the fund itself.
bool esclusoDelFondo(const char* busta, int codice) {
    const int fondo = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int secondo = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    return fondo != 0 && secondo != 0 && fnEsisteCausaleDelFondo(codice, fondo, secondo) == 1;
}

bool esclusoTipoBustaORiga(StatoVisitaContratto& s, int codice, char tipoRiga) {
    return fnCausaleEsclusaTipoBusta(s.ctx, codice) != 0 || tipoRiga != s.tipoRiga;
}

// An item with a frequency goes on the months that are multiples of it; one without goes on the
// month (and year, when given) it names.
bool fuoriFrequenza(const char* busta, const char* record, const Frequenza& f) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int intervallo = pds::intero(record, f.intervallo);
    if (intervallo > 0) return mese % intervallo != 0;
    const int meseRecord = pds::intero(record, f.mese);
    if (meseRecord == 0 || meseRecord != mese) return true;
    const int annoRecord = pds::intero(record, f.anno);
    return annoRecord != 0 && annoRecord != pds::intero(busta, bu::BU_ANNO);
}

// An apprentice item bound to one interval goes only to the apprentice in that interval.
bool fuoriSelettore(const StatoVisitaContratto& s, const char* record, const pds::Campo& campo) {
    const int selettore = pds::intero(record, campo);
    if (selettore == 0 || s.filtro == 0 || s.recordFiltro == nullptr) return false;
    return selettore != pds::intero(s.recordFiltro, tv::TV_INT_NUMERO);
}

bool statoValido(const StatoVisitaContratto* s) {
    return s != nullptr && s->ctx != nullptr && s->ctx->recordBusta != nullptr;
}

// The row to fill, or null (and the walk stops) when the grid has no free row: the grid is the
// caller's and is never written past its last row.
char* rigaLibera(StatoVisitaContratto& s) {
    if (s.indice < 0 || s.indice >= riga_causale::NUMERO_RIGHE) {
        s.grigliaPiena = 1;
        return nullptr;
    }
    return riga(s.ctx, s.indice);
}

void scriviRiga(StatoVisitaContratto& s, char* r, int codice, char tipoRiga, core::Dec primo,
                core::Dec secondo) {
    pds::setLettera(r, rcb::RCB_TIPO, tipoRiga);
    pds::setDec(r, rcb::RCB_PERCENTUALE, primo);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, secondo);
    // On a new payslip an amount given by the contract is fixed: valuation leaves it alone.
    if (s.ctx->modoCalcolo == 0) pds::setLettera(r, rcb::RCB_BLOCCATA, secondo.zero() ? 0 : 1);
    scriviParola(r, rcb::RCB_CODICE, codice);
    ++s.indice;
}

core::Dec percentualeDi(core::Dec importo, core::Dec percentuale) {
    return core::Dec::dividi(importo * percentuale, core::Dec::daIntero(100));
}

// The filter's percentage applies to an apprentice amount marked 'P' bound to an interval.
bool conPercentualeApprendista(const StatoVisitaContratto& s, const char* record) {
    return pds::lettera(record, tv::TV_CAA_PERCENTUALE) == 'P' &&
           pds::intero(record, tv::TV_CAA_SELETTORE) != 0 && s.recordFiltro != nullptr &&
           !pds::dec(s.recordFiltro, tv::TV_INT_PERCENTUALE).zero();
}

// The contract item's filter steps; true when the item passes.
bool causaleContrattoAmmessa(StatoVisitaContratto& s, const char* record, char* definizione,
                             bool conWelfare) {
    const char* busta = s.ctx->recordBusta;
    const int codice = pds::intero(record, tv::TV_CAU_CAUSALE);
    const char tipoRiga = pds::lettera(record, tv::TV_CAU_TIPO_RIGA);
    if (!leggiDefinizione(codice, definizione)) return false;
    if (esclusoElementoDisabili(busta, definizione)) return false;
    if (esclusoMensileSuBustaSuccessiva(busta, tipoRiga, definizione)) return false;
    if (conWelfare && esclusoWelfare(s.ctx, definizione)) return false;
    if (esclusoDelFondo(busta, codice)) return false;
    if (esclusoTipoBustaORiga(s, codice, tipoRiga)) return false;
    return !fuoriFrequenza(busta, record,
                           {tv::TV_CAU_INTERVALLO, tv::TV_CAU_MESE, tv::TV_CAU_ANNO});
}

bool causaleContrattoApprendistaAmmessa(StatoVisitaContratto& s, const char* record,
                                        char* definizione) {
    const char* busta = s.ctx->recordBusta;
    const int codice = pds::intero(record, tv::TV_CAA_CAUSALE);
    const char tipoRiga = pds::lettera(record, tv::TV_CAA_TIPO_RIGA);
    if (fuoriSelettore(s, record, tv::TV_CAA_SELETTORE)) return false;
    if (!leggiDefinizione(codice, definizione)) return false;
    if (esclusoMensileSuBustaSuccessiva(busta, tipoRiga, definizione)) return false;
    if (esclusoDelFondo(busta, codice)) return false;
    return !esclusoTipoBustaORiga(s, codice, tipoRiga);
}

// The period group of the first record seen; a record of another group ends the walk.
bool altroGruppo(StatoVisitaPeriodo& s, const char* record) {
    const int gruppo = pds::intero(record, tv::TV_PER_GRUPPO);
    if (s.gruppo < 0) s.gruppo = gruppo;
    return gruppo != s.gruppo;
}

}  // namespace

int fnVisitaCausaleContratto(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (!statoValido(s)) return FERMATI;
    char definizione[DIMENSIONE_RECORD] = {};
    if (!causaleContrattoAmmessa(*s, record, definizione, true)) return VAI_AVANTI;
    char* r = rigaLibera(*s);
    if (r == nullptr) return FERMATI;
    const char tipoRiga = pds::lettera(record, tv::TV_CAU_TIPO_RIGA);
    core::Dec primo = pds::dec(record, tv::TV_CAU_PRIMO_IMPORTO);
    const core::Dec secondo = pds::dec(record, tv::TV_CAU_SECONDO_IMPORTO);
    // A header item without amounts of the contract takes the definition's default.
    if (tipoRiga == 'T' && primo.zero() && secondo.zero())
        primo = pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA);
    scriviRiga(*s, r, pds::intero(record, tv::TV_CAU_CAUSALE), tipoRiga, primo, secondo);
    return VAI_AVANTI;
}

int fnVisitaCausaleContrattoApprendista(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (!statoValido(s)) return FERMATI;
    char definizione[DIMENSIONE_RECORD] = {};
    if (!causaleContrattoApprendistaAmmessa(*s, record, definizione)) return VAI_AVANTI;
    char* r = rigaLibera(*s);
    if (r == nullptr) return FERMATI;
    const char tipoRiga = pds::lettera(record, tv::TV_CAA_TIPO_RIGA);
    core::Dec secondo = pds::dec(record, tv::TV_CAA_IMPORTO);
    core::Dec primo;
    if (tipoRiga == 'T' && secondo.zero())
        primo = pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA);
    if (conPercentualeApprendista(*s, record))
        secondo = percentualeDi(secondo, pds::dec(s->recordFiltro, tv::TV_INT_PERCENTUALE));
    scriviRiga(*s, r, pds::intero(record, tv::TV_CAA_CAUSALE), tipoRiga, primo, secondo);
    return VAI_AVANTI;
}

int fnVisitaCausaleAzienda(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (!statoValido(s)) return FERMATI;
    const char* busta = s->ctx->recordBusta;
    const int codice = pds::intero(record, tv::TV_AZI_CAUSALE);
    const char tipoRiga = pds::lettera(record, tv::TV_AZI_TIPO_RIGA);
    char definizione[DIMENSIONE_RECORD] = {};
    if (!leggiDefinizione(codice, definizione)) return VAI_AVANTI;
    if (esclusoElementoDisabili(busta, definizione)) return VAI_AVANTI;
    if (esclusoMensileSuBustaSuccessiva(busta, tipoRiga, definizione)) return VAI_AVANTI;
    if (esclusoDelFondo(busta, codice)) return VAI_AVANTI;
    if (esclusoTipoBustaORiga(*s, codice, tipoRiga)) return VAI_AVANTI;
    if (fuoriFrequenza(busta, record, {tv::TV_AZI_INTERVALLO, tv::TV_AZI_MESE, tv::TV_AZI_ANNO}))
        return VAI_AVANTI;
    char* r = rigaLibera(*s);
    if (r == nullptr) return FERMATI;
    scriviRiga(*s, r, codice, tipoRiga, pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA),
               pds::dec(record, tv::TV_AZI_IMPORTO));
    return VAI_AVANTI;
}

int fnVisitaCausaleAziendaApprendista(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (!statoValido(s)) return FERMATI;
    const char* busta = s->ctx->recordBusta;
    const int codice = pds::intero(record, tv::TV_AZA_CAUSALE);
    const char tipoRiga = pds::lettera(record, tv::TV_AZA_TIPO_RIGA);
    if (fuoriSelettore(*s, record, tv::TV_AZA_SELETTORE)) return VAI_AVANTI;
    char definizione[DIMENSIONE_RECORD] = {};
    if (!leggiDefinizione(codice, definizione)) return VAI_AVANTI;
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return VAI_AVANTI;
    if (esclusoDelFondo(busta, codice)) return VAI_AVANTI;
    if (esclusoTipoBustaORiga(*s, codice, tipoRiga)) return VAI_AVANTI;
    if (fuoriFrequenza(busta, record, {tv::TV_AZA_INTERVALLO, tv::TV_AZA_MESE, tv::TV_AZA_ANNO}))
        return VAI_AVANTI;
    char* r = rigaLibera(*s);
    if (r == nullptr) return FERMATI;
    scriviRiga(*s, r, codice, tipoRiga, pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA),
               pds::dec(record, tv::TV_AZA_IMPORTO));
    return VAI_AVANTI;
}

int fnVisitaTotaleCausaleContratto(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (!statoValido(s) || s->totale == nullptr) return FERMATI;
    char definizione[DIMENSIONE_RECORD] = {};
    if (!causaleContrattoAmmessa(*s, record, definizione, false)) return VAI_AVANTI;
    const core::Dec totale =
        core::Dec::carica(s->totale, 7) + pds::dec(record, tv::TV_CAU_SECONDO_IMPORTO);
    totale.salva(s->totale, 7);
    return VAI_AVANTI;
}

int fnVisitaTotaleCausaleContrattoApprendista(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (!statoValido(s) || s->totale == nullptr) return FERMATI;
    char definizione[DIMENSIONE_RECORD] = {};
    if (!causaleContrattoApprendistaAmmessa(*s, record, definizione)) return VAI_AVANTI;
    core::Dec importo = pds::dec(record, tv::TV_CAA_IMPORTO);
    if (conPercentualeApprendista(*s, record))
        importo = percentualeDi(importo, pds::dec(s->recordFiltro, tv::TV_INT_PERCENTUALE));
    (core::Dec::carica(s->totale, 7) + importo).salva(s->totale, 7);
    return VAI_AVANTI;
}

int fnVisitaPeriodoContrattoMese(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaPeriodo*>(dati);
    if (s == nullptr || altroGruppo(*s, record)) return FERMATI;
    const char* data = pds::posto(record, tv::TV_PER_DATA);
    if (base::getanno(data) == s->anno && base::getmmgg(data, 0) == s->mese) {
        s->trovato = 1;
        return FERMATI;
    }
    return VAI_AVANTI;
}

int fnVisitaScadenzaMinimiRetributivi(char* record, void* dati) {
    auto* s = static_cast<StatoVisitaPeriodo*>(dati);
    if (s == nullptr || altroGruppo(*s, record)) return FERMATI;
    if (s->numeroScadenze >= MASSIMO_SCADENZE) return FERMATI;
    const char* data = pds::posto(record, tv::TV_PER_DATA);
    // A walk for a month lists only the expiries that fall in it.
    if (s->anno > 0 && (base::getanno(data) != s->anno || base::getmmgg(data, 0) != s->mese))
        return VAI_AVANTI;
    MessaggioScadenza& m = s->scadenze[s->numeroScadenze++];
    std::snprintf(m.testo, sizeof m.testo, " Scadenza minimi retributivi il %d/%d/%d.",
                  base::getmmgg(data, 1), base::getmmgg(data, 0), base::getanno(data));
    m.primoFlag = 1;
    m.secondoFlag = 1;
    return s->numeroScadenze >= MASSIMO_SCADENZE ? FERMATI : VAI_AVANTI;
}

}  // namespace kal::payslip
