#include "payslip_engine/imposta/totali_fsbao_sanice.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/totale_sanice_cassa_edile.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {
namespace {

namespace bl = pds::bustelog;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;
namespace lf = labor::files;
using core::Dec;

constexpr int PROSEGUI = 1, FERMA = 2, SALTA = 3;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_TESTO_LOG = 178;
constexpr char FISCALE_FSBAO = '6';
constexpr char FISCALE_SANICE = '0';

enum class Famiglia { Fsbao, Sanice };

bool personalizzazione(std::string_view p, std::string_view cercata) {
    return p.substr(0, cercata.size()) == cercata;
}

// Record 1 of the general table must be there before any FSBAO total is worked out.
int fnTabellaGenerale() {
    std::vector<char> tabe(DIMENSIONE_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 0);
}

bool definizione(int codice, std::vector<char>& d) {
    d.assign(DIMENSIONE_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d.data(),
                                               0) == 1;
}

struct RicercaLog {
    std::string_view testo;
    bool trovata = false;
};

int fnVisitaLogRiga(const char* record, void* dati) {
    auto* r = static_cast<RicercaLog*>(dati);
    const std::string_view riga(pds::posto(record, bl::BL_TESTO), LUNGHEZZA_TESTO_LOG);
    if (riga.find(r->testo) == std::string_view::npos) return PROSEGUI;
    r->trovata = true;
    return FERMA;
}

// Whether the payslip's calculation log holds, under one of the columns, a line with the text.
bool fnLogContiene(int azienda, const char* busta, std::initializer_list<char> colonne,
                   std::string_view testo) {
    RicercaLog r{testo};
    for (char colonna : colonne) {
        fnScorriLogBusta(azienda, busta, colonna, fnVisitaLogRiga, &r);
        if (r.trovata) return true;
    }
    return false;
}

std::string percorsoDitta(int azienda, const char* archivio) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/%s", azienda, archivio);
    return percorso;
}

struct Visita {
    Famiglia famiglia;
    const char* corrente;  // the payslip being calculated
    int azienda;
    Dec primo, secondo;  // FSBAO amounts and tax; SANICE first and second total
    bool fermata = false;
};

// One earlier payslip of the year: its FSBAO or SANICE items join the totals, unless an earlier
// adjustment already took them in.
int fnVisitaBustaFsbaoSanice(char* v, void* dati) {
    auto* s = static_cast<Visita*>(dati);
    const bool conConguaglio = pds::lettera(v, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    // An additional payslip that carried the adjustment closed what came before it.
    if (pds::lettera(v, bu::BU_GENERE) == 'A' && conConguaglio) {
        s->fermata = true;
        return FERMA;
    }
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiExW32(percorsoDitta(s->azienda, "dip").c_str(),
                                                  anagrafica.data(), pds::intero(v, bu::BU_ANNO),
                                                  pds::intero(v, bu::BU_DIPENDENTE), 1, 0) != 0) {
        s->fermata = true;
        return FERMA;
    }
    // A payslip of another employment relation of the same code.
    if (pds::data(anagrafica.data(), dip::DIP_DATA_ASSUNZIONE) !=
        pds::data(v, bu::BU_DATA_ASSUNZIONE))
        return SALTA;
    std::vector<char> voci(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(v, voci.data(), 1, s->azienda, 0) != 0)
        return SALTA;
    if (s->famiglia == Famiglia::Fsbao) {
        // The amount of a payslip that made an adjustment, or whose adjustment logged its own
        // FSBAO amounts, is already in an adjustment; its tax is the year's all the same.
        const bool importoContato =
            conConguaglio ||
            fnLogContiene(s->azienda, v, {'Q'}, "Totale importi FSBAO busta corrente");
        std::vector<char> d;
        for (int i = 0; i < NUMERO_VOCI; ++i) {
            const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
            if (codice == 0) break;
            if (!definizione(codice, d) ||
                !personalizzazione(pds::testo(d.data(), ca::CA_CLASSE), "FSBAO") ||
                pds::lettera(d.data(), ca::CA_CODICE_FISCALE) != FISCALE_FSBAO)
                continue;
            const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, i);
            s->secondo += valori::arrotonda(
                valori::perc(importo, pds::dec(d.data(), ca::CA_PERCENTUALE_FISCALE)), 0);
            if (!importoContato) s->primo += importo;
        }
    } else {
        char primo[7], secondo[7];
        s->primo.salva(primo, 7);
        s->secondo.salva(secondo, 7);
        fnTotaleSaniceCassaEdile(anagrafica.data(), v, voci.data(), primo, secondo);
        s->primo = Dec::carica(primo, 7);
        s->secondo = Dec::carica(secondo, 7);
    }
    // An additional payslip of the previous tax year's adjustment: a payslip whose adjustment
    // already took in the earlier months' items leaves nothing to add.
    const char* c = s->corrente;
    if (pds::lettera(c, bu::BU_GENERE) == 'A' && pds::lettera(c, bu::BU_BASE_N) == 'N' &&
        pds::intero(c, bu::BU_TIPO_CONGUAGLIO) > 0) {
        const bool giaPresi =
            s->famiglia == Famiglia::Fsbao
                ? fnLogContiene(s->azienda, v, {'Q', 'W'}, "Totale importi FSBAO")
                : fnLogContiene(s->azienda, v, {'Z', '['},
                                "SANICE - Contr.F.do Sanit.Naz.C.E. buste mesi precedenti");
        if (giaPresi) {
            s->primo = Dec{};
            s->secondo = Dec{};
            s->fermata = true;
            return FERMA;
        }
    }
    return PROSEGUI;
}

// One walk of the payslips of a year from month `da` to month `a`; `finoAllaBusta` stops the walk
// of month `a` before the current payslip.
struct Tratto {
    int anno, da, a;
    bool finoAllaBusta;
};

void sbScorriTratto(Visita& s, int dipendente, const Tratto& t) {
    if (s.fermata || t.da > t.a) return;
    const char* c = s.corrente;
    lf::fnLAVFunzioneStandardLetturaBusteExW32(
        percorsoDitta(s.azienda, "buste").c_str(), t.anno, t.da, dipendente, "AB",
        t.finoAllaBusta ? -1 : 0, t.a, t.finoAllaBusta ? pds::lettera(c, bu::BU_GENERE) : ' ',
        t.finoAllaBusta ? pds::intero(c, bu::BU_NUMERO) : 0, 0, fnVisitaBustaFsbaoSanice, &s);
}

// The months whose payslips the adjustment of the current payslip takes the items of.
std::vector<Tratto> fnTrattiConguaglio(const CalcoloBustaContext* ctx, Famiglia famiglia) {
    const char* b = ctx->recordBusta;
    const int anno = pds::intero(b, bu::BU_ANNO);
    const int mese = pds::intero(b, bu::BU_MESE);
    const bool cessazione = pds::lettera(b, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool opzioneDitta = pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'S';
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (differito) {
        if (famiglia == Famiglia::Sanice) return {{anno - 1, 1, 12, false}};
        return {{anno - 1, mese + 1, 12, false}, {anno, 1, mese, true}};
    }
    if (pds::intero(b, bu::BU_TIPO_CONGUAGLIO) == 5) return {{anno - 1, 1, 12, false}};
    if (!cessazione && opzioneDitta && pds::lettera(b, bu::BU_LETTERA_CONGUAGLIO_2) == '1')
        return {{anno - 1, 12, 12, false}, {anno, 1, 11, mese == 11}};
    const Tratto annoCorrente{anno, 1, mese, true};
    if (cessazione && opzioneDitta) return {{anno - 1, 12, 12, false}, annoCorrente};
    return {annoCorrente};
}

Visita fnBustePrecedenti(CalcoloBustaContext* ctx, Famiglia famiglia) {
    Visita s{famiglia, ctx->recordBusta, pds::intero(ctx->recordDitta, dt::DT_DITTA), {}, {}};
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    for (const Tratto& t : fnTrattiConguaglio(ctx, famiglia))
        sbScorriTratto(s, dipendente, t);
    return s;
}

// The payslips of the positions in other companies of the payroll, reached through the
// previous employments of the year marked as direct transfers, up to the month of the transfer.
Visita fnAltrePosizioni(CalcoloBustaContext* ctx, Famiglia famiglia) {
    const char* b = ctx->recordBusta;
    const int anno = pds::intero(b, bu::BU_ANNO);
    Visita totale{famiglia, b, 0, {}, {}};
    isam::ArchivioAperto dipprec(
        percorsoDitta(pds::intero(ctx->recordDitta, dt::DT_DITTA), "dipprec"), 'r', 'm');
    if (!dipprec) return totale;
    std::vector<char> r(static_cast<std::size_t>(dipprec.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, pds::intero(b, bu::BU_DIPENDENTE));
    const int dipendente = pds::intero(b, bu::BU_DIPENDENTE);
    for (int rc = dipprec.leggiDaChiave(r); rc == 0; rc = dipprec.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), dp::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dp::DPR_ANNO) != anno ||
            pds::intero(r.data(), dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int azienda = pds::intero(r.data(), dp::DPR_ALTRA_AZIENDA);
        const int codice = pds::intero(r.data(), dp::DPR_ALTRO_DIPENDENTE);
        if (pds::lettera(r.data(), dp::DPR_PASSAGGIO_DIRETTO) != 'S' || azienda == 0 || codice == 0)
            continue;
        const int fine = pds::intero(r.data(), dp::DPR_MESE_PASSAGGIO);
        Visita s{famiglia, b, azienda, {}, {}};
        sbScorriTratto(s, codice, {anno, 1, fine > 0 && fine <= 12 ? fine : 12, false});
        totale.primo += s.primo;
        totale.secondo += s.secondo;
    }
    return totale;
}

void salva(const Visita& s, char* primo, char* secondo) {
    s.primo.salva(primo, 7);
    s.secondo.salva(secondo, 7);
}

}  // namespace

int fnTotaleFsbaoBustaCorrente(CalcoloBustaContext* ctx, char* importi, char* contributi) {
    Dec totale, imposta;
    const int tabella = fnTabellaGenerale();
    for (int n = 0; tabella == 1 && n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* riga = ctx->righeCausali[n];
        if (leggiParola(riga, rcb::RCB_CODICE) == 0) break;
        if (!personalizzazione(pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE), "FSBAO") ||
            pds::lettera(riga, rcb::RCB_CODICE_FISCALE) != FISCALE_FSBAO)
            continue;
        const Dec importo = pds::dec(riga, rcb::RCB_IMPORTO);
        totale += importo;
        imposta += valori::arrotonda(
            valori::perc(importo, pds::dec(riga, rcb::RCB_PERCENTUALE_FISCALE)), 0);
    }
    totale.salva(importi, 7);
    imposta.salva(contributi, 7);
    return tabella;
}

int fnTotaleFsbaoBustePrecedenti(CalcoloBustaContext* ctx, char* importi, char* contributi) {
    const int tabella = fnTabellaGenerale();
    salva(tabella == 1 ? fnBustePrecedenti(ctx, Famiglia::Fsbao) : Visita{}, importi, contributi);
    return tabella;
}

int fnTotaleFsbaoAltrePosizioni(CalcoloBustaContext* ctx, char* importi, char* contributi) {
    const int tabella = fnTabellaGenerale();
    salva(tabella == 1 ? fnAltrePosizioni(ctx, Famiglia::Fsbao) : Visita{}, importi, contributi);
    return tabella;
}

int fnTotaleSaniceBustePrecedenti(CalcoloBustaContext* ctx, char* primo, char* secondo) {
    salva(fnBustePrecedenti(ctx, Famiglia::Sanice), primo, secondo);
    return 0;
}

int fnTotaleSaniceAltrePosizioni(CalcoloBustaContext* ctx, char* primo, char* secondo) {
    salva(fnAltrePosizioni(ctx, Famiglia::Sanice), primo, secondo);
    return 0;
}

}  // namespace kal::payslip
