#include "payslip_engine/imposta/fonti_detassazione.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/ritenute_inps_importo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/busta_in_recupero.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/tassazione_produttivita.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/aliquota_detassazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace lf = labor::files;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr int DIMENSIONE_CAUSA = 32;
constexpr int NUMERO_VOCI = 40;
// The visitor's answers: go on, leave the payslip aside.
constexpr int PROSEGUI = 1, SALTA = 3;

bool cessazione(const char* b) {
    return pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}
bool conConguaglio(const char* b) {
    return pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE) == 'C';
}
char genere(const char* b) {
    return pds::lettera(b, bu::BU_GENERE);
}
char opzione(const char* b) {
    return pds::lettera(b, bu::BU_LETTERA_CONGUAGLIO_2);
}
// An additional payslip of option 'T' that carries the adjustment.
bool aggiuntivaTConConguaglio(const char* b) {
    return genere(b) == 'A' && pds::lettera(b, bu::BU_BASE_N) == 'T' && conConguaglio(b);
}

// The year of the substitute tax: the previous one for the deferred adjustment of January or
// February, or for a payslip of adjustment kind 5.
int annoRiferimento(const CalcoloBustaContext* ctx, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    return differito || pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5 ? anno - 1 : anno;
}

// --- The month's earlier payslips ----------------------------------------------------------

struct BusteMese {
    const char* busta;
    Dec imponibile, imposta;
};

int fnVisitaBustaAggiuntivaMese(char* v, void* dati) {
    auto* s = static_cast<BusteMese*>(dati);
    const char* c = s->busta;
    if (opzione(c) == '1' && genere(v) == 'A' && pds::lettera(v, bu::BU_BASE_N) == 'T' &&
        (!cessazione(c) || !conConguaglio(v)))
        return SALTA;
    if (!(opzione(c) == '3' || cessazione(c) || genere(v) != 'B')) return SALTA;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(v, altri.data(), 1, 0) != 0) return SALTA;
    s->imponibile += pds::dec(altri.data(), ab::AB_IMPONIBILE_IRPEF_L208);
    s->imposta += pds::dec(altri.data(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA);
    return PROSEGUI;
}

// --- The year's payslips within the room ---------------------------------------------------

struct TotaliAnno {
    CalcoloBustaContext* ctx;
    const char* busta;
    Dec spazio, imponibile, imposta;
    // The master of the employee whose payslips are counted: the context's, or that of his
    // position in another company while its payslips are visited.
    const char* anagrafica = nullptr;
    // The previous year's adjustment: its additional (A) and base (B) payslips of December count.
    bool aggiuntiveDicembre = false, baseDicembre = false;
};

// The personalisations whose amounts the year takes under the substitute tax.
bool voceContata(const char* definizione, char tipoRiga) {
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    if (p.substr(0, 6) == "PRESOS") return true;
    return (p.substr(0, 6) == "DETASS" || p.substr(0, 6) == "MAGDET") && tipoRiga == 'C';
}

// The substitute-tax amounts of one stored payslip `v` added to the totals, item by item, net of
// the employee's INPS on them, until the room is full.
void sbContaVociBusta(TotaliAnno* s, char* v, char* altri, const char* voci) {
    const int anno = pds::intero(v, bu::BU_ANNO);
    const int mese = pds::intero(v, bu::BU_MESE);
    if (anno < 2008 || (anno == 2008 && mese < 7)) return;
    char aliquota[7];
    const bool conAliquota = labor::svc5::fnGetAliquotaDetassazioneW32(anno, aliquota) == 1;
    const Dec a100 = leggi(aliquota);
    const auto imposta = [&](Dec importo) {
        return conAliquota ? arrotonda(perc(importo, a100), 0) : importo;
    };
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, DIMENSIONE_CAUSA, ARCHIVIO_CAUSA,
                                                definizione, 1) != 1)
            continue;
        const char tipoRiga = pds::lettera(voci, cb::CB_SEGNO, i);
        if (!voceContata(definizione, tipoRiga)) continue;
        const std::string_view p = pds::testo(definizione, ca::CA_CLASSE).substr(0, 6);
        const Dec q = pds::dec(voci, cb::CB_QUANTITA, i);
        Dec a;
        if (p == "DETASS") {
            const char u = pds::lettera(definizione, ca::CA_UNITA);
            if (u == 'H')
                a = pds::dec(v, bu::BU_PAGA_ORARIA) * q;
            else if (u == 'G')
                a = pds::dec(v, bu::BU_PAGA_GIORNALIERA) * q;
        } else if (p == "MAGDET" && pds::lettera(definizione, ca::CA_MAGGIORAZIONE) != 'S') {
            const Dec base = pds::dec(voci, cb::CB_TARIFFA, i) * q;
            a = base + perc(base, pds::dec(voci, cb::CB_PERCENTUALE, i));
        } else {
            a = pds::dec(voci, cb::CB_IMPORTO, i);
        }
        char valore[7];
        scrivi(valore, a);
        if (tipoRiga == 'T') fnProporzionaGiorniLavorati(-1, s->ctx, v, valore, 1);
        sbRitenuteINPSImporto(-1, pds::lettera(definizione, ca::CA_ASSOGGETTATA), valore, nullptr,
                              pds::posto(v, bu::BU_ALIQUOTA), s->ctx, altri);
        a = leggi(valore);
        const char* anagrafica =
            s->anagrafica != nullptr ? s->anagrafica : s->ctx->anagraficaDipendente;
        if (pds::lettera(anagrafica, di::DIP_RIDUZIONE_28_PRODUTTIVITA) == 'S' &&
            pds::lettera(definizione, ca::CA_BYTE_127) == 'D' &&
            pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '1' && !a.zero())
            a -= perc(a, Dec::daIntero(28));
        if (s->imponibile + a > s->spazio) {
            a = s->spazio - s->imponibile;
            s->imponibile = s->spazio;
            s->imposta = conAliquota ? arrotonda(perc(s->imponibile, a100), 0) : a;
            return;
        }
        s->imponibile += a;
        s->imposta += imposta(a);
    }
}

// An unpaid payslip counts only while its pay is being reclaimed, which the recoveries archive
// of its company tells.
bool nonPagataFuoriRecupero(const char* v, int azienda) {
    return pds::lettera(v, bu::BU_NON_PAGATA) == 'S' && fnBustaInRecuperoRecbus(v, azienda) == 0;
}
bool nonPagataFuoriRecupero(const TotaliAnno* s, const char* v) {
    return nonPagataFuoriRecupero(v, pds::intero(s->ctx->recordDitta, dt::DT_DITTA));
}

// Reads the other data and the stored items of `v`; false when either does not read.
bool leggiBusta(const char* v, std::vector<char>& altri, std::vector<char>& voci) {
    altri.assign(DIMENSIONE_RECORD, '\0');
    voci.assign(DIMENSIONE_RECORD, '\0');
    return lf::fnLAVAccessoAltriDatiBustaW32(v, altri.data(), 1, 0) == 0 &&
           lf::fnLAVLeggiRecordCausaleW32(v, voci.data(), 1, 0) == 0;
}

int fnVisitaBustaDetassazioneAnno(char* v, void* dati) {
    auto* s = static_cast<TotaliAnno*>(dati);
    if (nonPagataFuoriRecupero(s, v)) return SALTA;
    if (s->imponibile >= s->spazio) return SALTA;
    std::vector<char> altri, voci;
    if (!leggiBusta(v, altri, voci)) return SALTA;
    if (pds::lettera(v, bu::BU_AGGIORNA_SCHEDA) == 'N' &&
        !pds::dec(altri.data(), ab::AB_IMPONIBILE_IRPEF_L208).zero() &&
        !pds::dec(altri.data(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA).zero())
        return SALTA;
    // December's payslips belong to the year's adjustment as the company makes it.
    const char* ditta = s->ctx->recordDitta;
    const char* c = s->busta;
    const int mese = pds::intero(v, bu::BU_MESE);
    const char opzioneDitta = pds::lettera(ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE);
    if (pds::intero(ditta, dt::DT_MESE_CONGUAGLIO) == 11 ||
        (opzioneDitta == 'S' && opzione(c) == '1')) {
        if (mese > 11) return SALTA;
    } else if (opzioneDitta == 'S' && opzione(c) == '2') {
        if (mese == 12 && genere(v) != 'A') return SALTA;
    } else if (aggiuntivaTConConguaglio(c)) {
        if (mese == 12 && !aggiuntivaTConConguaglio(v)) return SALTA;
    }
    sbContaVociBusta(s, v, altri.data(), voci.data());
    return PROSEGUI;
}

// The previous year's November and December: which of December's payslips the adjustment of that
// year left to this one.
int fnVisitaBustaConguaglioPrecedente(char* v, void* dati) {
    auto* s = static_cast<TotaliAnno*>(dati);
    const auto segna = [&](bool a, bool b) {
        s->aggiuntiveDicembre = a;
        s->baseDicembre = b;
        return SALTA;
    };
    const int mese = pds::intero(v, bu::BU_MESE);
    if (cessazione(v) && mese == 12) return segna(false, false);
    if (!conConguaglio(v)) return PROSEGUI;
    if (genere(v) == 'A' && pds::lettera(v, bu::BU_BASE_N) == 'T') return segna(false, true);
    if (mese == 11) return segna(true, true);
    if (genere(v) == 'B' && opzione(v) == '1') return segna(true, true);
    if (opzione(v) == '2') return segna(false, true);
    return PROSEGUI;
}

int fnVisitaBustaDicembrePrecedente(char* v, void* dati) {
    auto* s = static_cast<TotaliAnno*>(dati);
    const bool ammessa =
        (genere(v) == 'A' && s->aggiuntiveDicembre) || (genere(v) == 'B' && s->baseDicembre);
    if (!ammessa) return SALTA;
    std::vector<char> altri, voci;
    if (!leggiBusta(v, altri, voci)) return SALTA;
    if (nonPagataFuoriRecupero(s, v)) return SALTA;
    sbContaVociBusta(s, v, altri.data(), voci.data());
    return PROSEGUI;
}

// The previous December's payslips that the 2010 adjustment left to 2011: their amounts kept in
// ordinary taxation, their substitute-tax taxable amounts and taxes.
struct Dicembre2010 {
    TotaliAnno* flag;
    Dec ulteriore, imponibile, imposta;
};

int fnVisitaBustaEmolumentiDicembre2010(char* v, void* dati) {
    auto* s = static_cast<Dicembre2010*>(dati);
    const bool ammessa = (genere(v) == 'A' && s->flag->aggiuntiveDicembre) ||
                         (genere(v) == 'B' && s->flag->baseDicembre);
    if (!ammessa) return SALTA;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(v, altri.data(), 1, 0) != 0) return SALTA;
    s->ulteriore += pds::dec(altri.data(), ab::AB_PRODUTTIVITA_ORDINARIA);
    s->imponibile += pds::dec(altri.data(), ab::AB_IMPONIBILE_IRPEF_L208);
    s->imposta += pds::dec(altri.data(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA);
    return PROSEGUI;
}

// The month's payslips whose unpaid amounts come off the total: the base payslip number 0 and
// the additional payslips not yet on the numeric sheet.
struct NonPagateMese {
    CalcoloBustaContext* ctx;
    const pds::Campo* campo;
    bool registra, baseZero, aggiuntive;
    int colonna;
    Dec totale;
};

std::string descrizioneNonPagata(const char* v) {
    static constexpr const char* MESI[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                             "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                             "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    const int mese = pds::intero(v, bu::BU_MESE);
    char testo[120];
    std::snprintf(testo, sizeof testo,
                  "Imponib. fisc. busta non pagata Anno %04d Mese %s  tipo %c %d",
                  pds::intero(v, bu::BU_ANNO), mese >= 1 && mese <= 12 ? MESI[mese - 1] : "",
                  genere(v), pds::intero(v, bu::BU_NUMERO));
    return testo;
}

void togliNonPagata(NonPagateMese* s, const char* v) {
    const Dec importo = pds::dec(v, *s->campo);
    if (s->registra && s->campo->offset == bu::BU_IMPONIBILE_IRPEF.offset)
        s->totale = fondo_log::meno({s->ctx, s->colonna}, s->totale, "", importo,
                                    descrizioneNonPagata(v).c_str());
    else
        s->totale -= importo;
}

int fnVisitaBustaNonPagataMese(char* v, void* dati) {
    auto* s = static_cast<NonPagateMese*>(dati);
    if (pds::lettera(v, bu::BU_NON_PAGATA) != 'S') return PROSEGUI;
    if (genere(v) == 'B' && pds::intero(v, bu::BU_NUMERO) == 0) {
        if (s->baseZero && s->campo->offset != bu::BU_IMPONIBILE_IRPEF.offset)
            s->totale -= pds::dec(v, *s->campo);
    } else if (genere(v) == 'A' && s->aggiuntive &&
               pds::lettera(v, bu::BU_AGGIORNA_SCHEDA) != 'S') {
        togliNonPagata(s, v);
    }
    return PROSEGUI;
}

// The payslips of the companies of the same payroll where the employee worked earlier in the
// year (his previous employments marked as direct transfers, up to the month of the transfer),
// counted like his own: the employee's master there stands for his during their visit.
struct AltraDitta {
    TotaliAnno* totali;
    int azienda;
};

std::string percorsoDitta(int azienda, const char* archivio) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/%s", azienda, archivio);
    return percorso;
}

}  // namespace

int fnVisitaBustaAltraDitta(char* v, void* dati) {
    auto* a = static_cast<AltraDitta*>(dati);
    TotaliAnno* s = a->totali;
    if (nonPagataFuoriRecupero(v, a->azienda)) return SALTA;
    if (s->imponibile >= s->spazio) return SALTA;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    std::vector<char> voci(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(v, altri.data(), 1, a->azienda, 0) != 0 ||
        lf::fnLAVLeggiRecordCausaleWithPathNameW32(v, voci.data(), 1, a->azienda, 0) != 0)
        return SALTA;
    sbContaVociBusta(s, v, altri.data(), voci.data());
    return PROSEGUI;
}

namespace {

void sbBustePrecedentiAltreDitte(CalcoloBustaContext* ctx, int anno, int daMese, int dipendente,
                                 TotaliAnno* totali) {
    namespace dp = pds::dipprec;
    isam::ArchivioAperto dipprec(
        percorsoDitta(pds::intero(ctx->recordDitta, dt::DT_DITTA), "dipprec"), 'r', 'm');
    if (!dipprec) return;
    std::vector<char> r(static_cast<std::size_t>(dipprec.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    for (int rc = dipprec.leggiDaChiave(r); rc == 0; rc = dipprec.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), dp::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dp::DPR_ANNO) != anno ||
            pds::intero(r.data(), dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int azienda = pds::intero(r.data(), dp::DPR_ALTRA_AZIENDA);
        const int codice = pds::intero(r.data(), dp::DPR_ALTRO_DIPENDENTE);
        if (pds::lettera(r.data(), dp::DPR_PASSAGGIO_DIRETTO) != 'S' || azienda == 0 || codice == 0)
            continue;
        std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
        if (lf::fnLAVAccessoAnagraficaDipendentiExW32(percorsoDitta(azienda, "dip").c_str(),
                                                      anagrafica.data(), anno, codice, 1, 0) != 0)
            continue;
        const int fine = pds::intero(r.data(), dp::DPR_MESE_PASSAGGIO);
        totali->anagrafica = anagrafica.data();
        AltraDitta a{totali, azienda};
        lf::fnLAVFunzioneStandardLetturaBusteExW32(
            percorsoDitta(azienda, "buste").c_str(), anno, daMese, codice, "AB", 0,
            fine >= 1 && fine <= 12 ? fine : 12, ' ', 0, 0, fnVisitaBustaAltraDitta, &a);
        totali->anagrafica = nullptr;
    }
}

// --- The AUTOTR item -------------------------------------------------------------------------

struct CausaliDetassabili {
    CalcoloBustaContext* ctx;
    int modo;
    Dec totale;
};

int fnVisitaBustaCausaliDetassabili(char* v, void* dati) {
    auto* s = static_cast<CausaliDetassabili*>(dati);
    std::vector<char> altri, voci;
    if (!leggiBusta(v, altri, voci)) return SALTA;
    if (s->modo == -1) {
        if (lf::fnLAVAccessoAltriDatiBustaW32(v, altri.data(), 1, 1) != 0) return SALTA;
        if (pds::lettera(altri.data(), ab::AB_TASSAZIONE_ORDINARIA) != 'N') return SALTA;
    }
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, DIMENSIONE_CAUSA, ARCHIVIO_CAUSA,
                                                definizione, 1) != 1)
            continue;
        if (pds::lettera(definizione, ca::CA_BYTE_127) != 'D' ||
            pds::lettera(definizione, ca::CA_CODICE_FISCALE) != '1')
            continue;
        char valore[7];
        pds::dec(voci.data(), cb::CB_IMPORTO, i).salva(valore, 7);
        if (s->modo == -1)
            sbRitenuteINPSImporto(-1, pds::lettera(definizione, ca::CA_ASSOGGETTATA), valore,
                                  nullptr, pds::posto(v, bu::BU_ALIQUOTA), s->ctx, altri.data());
        s->totale += leggi(valore);
    }
    return PROSEGUI;
}

}  // namespace

void sbImponibileDetassazioneBusteAggiuntiveMese(const char* busta, char* imponibile,
                                                 char* imposta) {
    BusteMese s{busta, {}, {}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        mese, genere(busta), pds::intero(busta, bu::BU_NUMERO), 0, fnVisitaBustaAggiuntivaMese, &s);
    scrivi(imponibile, s.imponibile);
    scrivi(imposta, s.imposta);
}

int fnImponibileDetassazioneBusteAnno(CalcoloBustaContext* ctx, const char* busta, char* imponibile,
                                      char* imposta, const char* spazio) {
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    int anno = annoRiferimento(ctx, busta);
    int daMese = 1;
    const int primoMeseDitta = pds::intero(ctx->recordDitta, dt::DT_PRIMO_MESE_DETASSAZIONE);
    const bool daMeseDitta = primoMeseDitta != 0 && (anno == 2011 || anno == 2013);
    if (daMeseDitta) {
        daMese = primoMeseDitta;
        anno = annoBusta;
    }
    const bool annoBustaStesso = anno == annoBusta;
    TotaliAnno s{ctx, busta, leggi(spazio), {}, {}};
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        anno, daMese, dipendente, "AB", annoBustaStesso ? -1 : 0, annoBustaStesso ? meseBusta : 12,
        annoBustaStesso ? genere(busta) : ' ',
        annoBustaStesso ? pds::intero(busta, bu::BU_NUMERO) : 0, 0, fnVisitaBustaDetassazioneAnno,
        &s);
    // The payslips of the other companies of the same payroll where he worked earlier in the
    // year count too.
    sbBustePrecedentiAltreDitte(ctx, anno, daMese, dipendente, &s);
    if (!daMeseDitta) {
        lf::fnLAVFunzioneStandardLetturaBusteW32(annoBusta - 1, 11, dipendente, "AB", 0, 12, ' ', 0,
                                                 0, fnVisitaBustaConguaglioPrecedente, &s);
        lf::fnLAVFunzioneStandardLetturaBusteW32(annoBusta - 1, 12, dipendente, "AB", 0, 12, ' ', 0,
                                                 0, fnVisitaBustaDicembrePrecedente, &s);
    }
    scrivi(imponibile, s.imponibile);
    if (imposta != nullptr) scrivi(imposta, s.imposta);
    return 0;
}

void sbEmolumentiDicembrePrecedente2011(CalcoloBustaContext* ctx, char* sd) {
    namespace da = pds::dipa;
    const char* busta = ctx->recordBusta;
    if (pds::intero(busta, bu::BU_ANNO) != 2011 || !conConguaglio(busta) ||
        !pds::dec(sd, da::DA_PRODUTTIVITA_ULTERIORE_DIC_PREC).zero() ||
        !pds::dec(sd, da::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC).zero() ||
        !pds::dec(sd, da::DA_IMPOSTA_SOSTITUTIVA_DIC_PREC).zero())
        return;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    TotaliAnno flag{ctx, busta, {}, {}, {}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(2010, 11, dipendente, "AB", 0, 12, ' ', 0, 0,
                                             fnVisitaBustaConguaglioPrecedente, &flag);
    Dicembre2010 s{&flag, {}, {}, {}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(2010, 12, dipendente, "AB", 0, 12, ' ', 0, 0,
                                             fnVisitaBustaEmolumentiDicembre2010, &s);
    pds::setDec(sd, da::DA_PRODUTTIVITA_ULTERIORE_DIC_PREC, s.ulteriore);
    pds::setDec(sd, da::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC, s.imponibile);
    pds::setDec(sd, da::DA_IMPOSTA_SOSTITUTIVA_DIC_PREC, s.imposta);
    lf::fnLAVAccessoDatiSupplementariDipendentiW32(
        sd, pds::intero(sd, da::DA_ANNO), pds::intero(sd, da::DA_NUMERO), lf::MODO_SCRIVI, 0);
    // The record of 2010 keeps the same figures as the ones its December left to the next year.
    std::vector<char> precedente(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(precedente.data(), 2010, dipendente,
                                                       lf::MODO_LEGGI, 0) != 0)
        return;
    pds::setDec(precedente.data(), da::DA_PRODUTTIVITA_ULTERIORE_DIC_ANNO, s.ulteriore);
    pds::setDec(precedente.data(), da::DA_IMPONIBILE_SOSTITUTIVA_DIC_ANNO, s.imponibile);
    pds::setDec(precedente.data(), da::DA_IMPOSTA_SOSTITUTIVA_DIC_ANNO, s.imposta);
    lf::fnLAVAccessoDatiSupplementariDipendentiW32(precedente.data(), 2010, dipendente,
                                                   lf::MODO_SCRIVI, 0);
}

void sbDetraiBusteNonPagate(CalcoloBustaContext* ctx, const char* busta, const char* ditta,
                            char* totale, const pds::Campo& campo, int registra) {
    char colonna = 'Q';
    fnColonnaProgressiviPerCessazione(ctx, &colonna);
    const char o = pds::lettera(ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE);
    const char op = opzione(busta);
    const bool base = genere(busta) == 'B';
    const bool irpef = campo.offset == bu::BU_IMPONIBILE_IRPEF.offset;
    NonPagateMese s{ctx,          &campo, registra != 0,
                    false,        false,  static_cast<unsigned char>(colonna),
                    leggi(totale)};
    if ((o == 'N' || (base && o == 'S' && op == '3') || (!base && o == 'S') || cessazione(busta)) &&
        pds::lettera(busta, bu::BU_NON_PAGATA) == 'S' && irpef)
        togliNonPagata(&s, busta);
    if (base) {
        s.baseZero = (o == 'N' || (o == 'S' && op == '3') || cessazione(busta)) &&
                     pds::intero(busta, bu::BU_NUMERO) > 0;
        s.aggiuntive = o == 'N' || (o == 'S' && (op == '3' || op == '2')) || cessazione(busta);
        if (s.baseZero || s.aggiuntive) {
            const int mese = pds::intero(busta, bu::BU_MESE);
            lf::fnLAVFunzioneStandardLetturaBusteW32(
                pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB",
                0, mese, ' ', 0, 0, fnVisitaBustaNonPagataMese, &s);
        }
    }
    scrivi(totale, s.totale);
}

void sbTotaleCausaliDetassabili(CalcoloBustaContext* ctx, char* totale, int modo) {
    const char* busta = ctx->recordBusta;
    const int anno = annoRiferimento(ctx, busta);
    const bool annoBustaStesso = anno == pds::intero(busta, bu::BU_ANNO);
    CausaliDetassabili s{ctx, modo, {}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        anno, modo == -1 ? 7 : 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB",
        annoBustaStesso ? -1 : 0, annoBustaStesso ? pds::intero(busta, bu::BU_MESE) : 12,
        annoBustaStesso ? genere(busta) : ' ',
        annoBustaStesso ? pds::intero(busta, bu::BU_NUMERO) : 0, 0, fnVisitaBustaCausaliDetassabili,
        &s);
    scrivi(totale, s.totale);
}

void sbRigaCausaleAUTOTR(CalcoloBustaContext* ctx, const char* importo) {
    const Dec valore = leggi(importo);
    if (valore.zero()) return;
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, "AUTOTR", &n, 6) != 1 || n < 0) return;
    char* r = riga(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    Dec percentuale;
    if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, DIMENSIONE_CAUSA, ARCHIVIO_CAUSA,
                                            definizione, 1) == 1)
        percentuale = pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    pds::setDec(r, rcb::RCB_PERCENTUALE, percentuale);
    Dec a = arrotonda(percentuale.zero() ? valore : perc(valore, percentuale), 0);
    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') a = -a;
    pds::setDec(r, rcb::RCB_IMPORTO, a);
}

int fnCausaleAUTOTR2008(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    if (pds::lettera(ctx->anagraficaDipendente, di::DIP_RIDUZIONE_28_PRODUTTIVITA) != 'S' ||
        annoRiferimento(ctx, busta) != 2008)
        return 1;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (personalizzazione(riga(ctx, n), "AUTOTR") &&
            pds::lettera(riga(ctx, n), rcb::RCB_BLOCCATA) == 1)
            return 0;
    char totale[7];
    sbTotaleCausaliDetassabili(ctx, totale, 0);
    Dec t = leggi(totale);
    if (pds::intero(busta, bu::BU_ANNO) == 2008)
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            if (pds::lettera(r, rcb::RCB_BYTE_213) == 'D' &&
                pds::lettera(r, rcb::RCB_CODICE_FISCALE) == '1')
                t += importo(r);
        }
    scrivi(totale, t);
    sbRigaCausaleAUTOTR(ctx, totale);
    return -1;
}

}  // namespace kal::payslip
