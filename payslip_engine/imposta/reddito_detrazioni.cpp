#include "payslip_engine/imposta/reddito_detrazioni.hpp"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contributi/contratti_tempo_determinato.hpp"
#include "payslip_engine/fondi/totali_ente_bilaterale.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/giorni_notax.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace nu = pds::numerica;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// The taxable income the numeric sheet has carried so far.
constexpr const pds::Campo& NU_IMPONIBILE_FISCALE_RIPORTATO = nu::NU_PROGRESSIVI[4];

constexpr int CAUSALI_REGISTRATE = 40;
constexpr int PRIMO_ANNO_DETRAZIONI_MANUALI = 2023;

Dec importo(const char* p) {
    return Dec::carica(p, 7);
}
void salva(char* p, Dec v) {
    v.salva(p, 7);
}
Dec assoluto(Dec v) {
    return v < Dec{} ? -v : v;
}
Dec positivo(Dec v) {
    return v < Dec{} ? Dec{} : v;
}

// The four additional monthly pays: the master's flag that grants each, and the company's month
// in which it falls due.
struct Mensilita {
    const pds::Campo& spetta;
    const pds::Campo& mese;
};
const Mensilita MENSILITA[] = {{di::DIP_TREDICESIMA, dt::DT_FINE_MATURAZIONE_13},
                               {di::DIP_QUATTORDICESIMA, dt::DT_FINE_MATURAZIONE_14},
                               {di::DIP_QUINDICESIMA, dt::DT_FINE_MATURAZIONE_15},
                               {di::DIP_SEDICESIMA, dt::DT_FINE_MATURAZIONE_16}};
constexpr int NUMERO_MENSILITA = 4;

// What a pay item is to the estimate, by its personalisation.
enum class Gruppo { Altro, Anticipo, Mensilita, Ripresa, Deducibile };
struct Classe {
    Gruppo gruppo = Gruppo::Altro;
    int mensilita = -1;  // 0 the 13th ... 3 the 16th
};

Classe classifica(std::string_view p) {
    struct Voce {
        const char* codice;
        Gruppo gruppo;
        int mensilita;
    };
    static const Voce VOCI[] = {
        {"ANTTRE", Gruppo::Anticipo, 0},    {"ANTQUA", Gruppo::Anticipo, 1},
        {"ANTQUI", Gruppo::Anticipo, 2},    {"ANTSED", Gruppo::Anticipo, 3},
        {"IMP13", Gruppo::Mensilita, 0},    {"TREDI", Gruppo::Mensilita, 0},
        {"IMP14", Gruppo::Mensilita, 1},    {"QUATT", Gruppo::Mensilita, 1},
        {"QUIND", Gruppo::Mensilita, 2},    {"SEDIC", Gruppo::Mensilita, 3},
        {"DANT13", Gruppo::Ripresa, 0},     {"DAN13P", Gruppo::Ripresa, 0},
        {"DANT14", Gruppo::Ripresa, 1},     {"DAN14P", Gruppo::Ripresa, 1},
        {"DANT15", Gruppo::Ripresa, 2},     {"DAN15P", Gruppo::Ripresa, 2},
        {"DANT16", Gruppo::Ripresa, 3},     {"DAN16P", Gruppo::Ripresa, 3},
        {"QUIRCO", Gruppo::Deducibile, -1}, {"QUIRFI", Gruppo::Deducibile, -1}};
    for (const Voce& v : VOCI)
        if (p == v.codice) return {v.gruppo, v.mensilita};
    return {};
}

// A personalisation without its trailing blanks.
std::string_view senzaSpazi(std::string_view p) {
    while (!p.empty() && (p.back() == ' ' || p.back() == '\0'))
        p.remove_suffix(1);
    return p;
}

// An item of a payslip: its personalisation, code and amount.
struct Voce {
    std::string personalizzazione;
    int codice = 0;
    Dec importo;
};

// The personalisations of the item definitions, read once per estimate.
class Definizioni {
  public:
    const std::string& personalizzazione(int codice) {
        auto it = cache_.find(codice);
        if (it != cache_.end()) return it->second;
        std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
        std::string p;
        if (fnCausaleEsiste(codice, definizione.data()) == 1)
            p = std::string(senzaSpazi(pds::testo(definizione.data(), ca::CA_CLASSE)));
        return cache_.emplace(codice, std::move(p)).first->second;
    }

  private:
    std::map<int, std::string> cache_;
};

// The stored items of a payslip of company `ditta`; none when its item record cannot be read.
std::vector<Voce> vociRegistrate(int ditta, const char* busta, Definizioni& definizioni) {
    std::vector<Voce> voci;
    std::vector<char> causali(2 * DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, ditta, 0) !=
        0)
        return voci;
    for (int i = 0; i < CAUSALI_REGISTRATE; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        voci.push_back({definizioni.personalizzazione(codice), codice,
                        pds::dec(causali.data(), cb::CB_IMPORTO, i)});
    }
    return voci;
}

// The rows of the payslip in work up to the first without an item code.
std::vector<Voce> vociCorrenti(const TabellaRigheCausali* righe) {
    std::vector<Voce> voci;
    if (righe == nullptr) return voci;
    for (const auto& r : righe->righe) {
        const int codice = pds::intero(r, rcb::RCB_CODICE);
        if (codice == 0) break;
        voci.push_back({std::string(senzaSpazi(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE))), codice,
                        pds::dec(r, rcb::RCB_IMPORTO)});
    }
    return voci;
}

// The state of the estimate that the walks over the year's payslips share.
struct Stima {
    CalcoloBustaContext* ctx = nullptr;
    const char* busta = nullptr;  // the payslip in work
    const char* anagrafica = nullptr;
    const char* ditta = nullptr;
    int codiceDitta = 0;
    int mese = 0;
    Definizioni definizioni;

    // 1 when the master grants pay k and it falls due at month `m`.
    bool maturata(int k, int m) const {
        return pds::lettera(anagrafica, MENSILITA[k].spetta) == 'S' &&
               m >= pds::intero(ditta, MENSILITA[k].mese);
    }
    // 1 when the master grants pay k and it is still to come at the payslip in work.
    bool daMaturare(int k) const {
        return pds::lettera(anagrafica, MENSILITA[k].spetta) == 'S' &&
               mese < pds::intero(ditta, MENSILITA[k].mese);
    }
    // An additional-pay amount less the bilateral-body contributions the payslip bears on it.
    Dec netto(const char* bustaVoce, Dec v) {
        char base[7], azienda[7], dipendente[7];
        salva(base, v);
        sbTotaliEnteBilateraleBusta(ctx, bustaVoce, base, azienda, dipendente);
        return positivo(v - importo(dipendente));
    }
};

bool nonConsiderata(const char* busta) {
    return pds::lettera(busta, bu::BU_NON_PAGATA) == 'S';
}
bool esclusa(const char* busta) {
    return pds::lettera(busta, bu::BU_ESCLUSA_REDDITO_NOTAX) == 'S';
}
bool riportata(const char* busta) {
    return pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S';
}
bool aggiuntiva(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A';
}
bool comeBase(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' || pds::lettera(busta, bu::BU_BASE_N) == 'N';
}

// The earlier payslips of the year, before the payslip in work.
struct Precedenti {
    Stima* stima = nullptr;
    Dec imponibile;      // T of the earlier payslips
    Dec anticipi;        // their advances of the pays still to come, net
    Dec deducibili;      // D
    Dec deducibiliMese;  // Q: the same-month base payslips' deductible items
    Dec esclusi;         // O
};

int fnSommaImponibiliBustePrecedenti(char* busta, void* dati) {
    auto& p = *static_cast<Precedenti*>(dati);
    Stima& s = *p.stima;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altri.data(), 1,
                                                                s.codiceDitta, 0) != 0)
        return 3;
    const Dec quota = pds::dec(altri.data(), ab::AB_QUOTA_ESENTE_INCENTIVO);
    if (!riportata(busta)) {
        if (aggiuntiva(busta) || (pds::intero(busta, bu::BU_MESE) != s.mese && !esclusa(busta)))
            p.imponibile += pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
        if (!nonConsiderata(busta) && !esclusa(busta)) p.esclusi += quota;
    }
    if (nonConsiderata(busta)) return 1;
    const bool stessoMese = pds::intero(busta, bu::BU_MESE) == s.mese && comeBase(busta);
    for (const Voce& v : vociRegistrate(s.codiceDitta, busta, s.definizioni)) {
        const Classe c = classifica(v.personalizzazione);
        if (c.gruppo == Gruppo::Anticipo && s.daMaturare(c.mensilita))
            p.anticipi += s.netto(busta, assoluto(v.importo));
        if (c.gruppo == Gruppo::Deducibile) {
            if (!riportata(busta)) p.deducibili += v.importo;
            if (stessoMese) p.deducibiliMese += v.importo;
        }
    }
    return 1;
}

// The additional pays already due that the earlier payslips paid: additional payslips of a due
// pay (G) and the due pays' items of the base payslips (H).
struct AggiuntivePrecedenti {
    Stima* stima = nullptr;
    Dec bustePagate;  // G
    Dec vociPagate;   // H
};

int indiceMensilitaBusta(char lettera) {
    switch (lettera) {
        case 'T':
            return 0;
        case 'Q':
            return 1;
        case 'D':
            return 2;
        case 'S':
            return 3;
        default:
            return -1;
    }
}

int fnSommaAggiuntiveBustePrecedenti(char* busta, void* dati) {
    auto& a = *static_cast<AggiuntivePrecedenti*>(dati);
    Stima& s = *a.stima;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (aggiuntiva(busta)) {
        const int k = indiceMensilitaBusta(pds::lettera(busta, bu::BU_BASE_N));
        if (k >= 0 && s.maturata(k, mese))
            a.bustePagate += pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
        return 1;
    }
    for (const Voce& v : vociRegistrate(s.codiceDitta, busta, s.definizioni)) {
        const Classe c = classifica(v.personalizzazione);
        if ((c.gruppo == Gruppo::Anticipo || c.gruppo == Gruppo::Mensilita) &&
            s.maturata(c.mensilita, mese))
            a.vociPagate += s.netto(busta, assoluto(v.importo));
    }
    return 1;
}

// The payslips of the year left out of the estimate (1567 'S', not 108 'S').
struct NonConsiderate {
    Stima* stima = nullptr;
    Dec imponibile, deducibili, esclusi;
};

int fnSottraiBustaNonConsiderata(char* busta, void* dati) {
    auto& n = *static_cast<NonConsiderate*>(dati);
    if (!nonConsiderata(busta) || esclusa(busta)) return 3;
    Stima& s = *n.stima;
    n.imponibile += pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    for (const Voce& v : vociRegistrate(s.codiceDitta, busta, s.definizioni))
        if (classifica(v.personalizzazione).gruppo == Gruppo::Deducibile) n.deducibili += v.importo;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altri.data(), 1,
                                                                s.codiceDitta, 0) == 0)
        n.esclusi += pds::dec(altri.data(), ab::AB_QUOTA_ESENTE_INCENTIVO);
    return 1;
}

// The manual deductions of the year's payslips not left out of the estimate.
struct DetrazioniManuali {
    Stima* stima = nullptr;
    Dec totale;
};

int fnSommaDetrazioniManualiBusta(char* busta, void* dati) {
    auto& d = *static_cast<DetrazioniManuali*>(dati);
    if (nonConsiderata(busta)) return 3;
    for (const Voce& v : vociRegistrate(d.stima->codiceDitta, busta, d.stima->definizioni))
        if (fnIsCausaleDetrazioneManuale(v.personalizzazione, v.codice) != 0)
            d.totale += assoluto(v.importo);
    return 1;
}

// Walks the employee's payslips of the year ("AB") before the payslip in work.
void scorriBusteAnno(const Stima& s, labor::files::VisitatoreBusta visitatore, void* dati) {
    const char* b = s.busta;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, bu::BU_ANNO), 1, pds::intero(b, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(b, bu::BU_MESE), *pds::posto(b, bu::BU_GENERE), pds::intero(b, bu::BU_NUMERO),
        0, visitatore, dati);
}

// The payslips of the year left out of the estimate take their taxable income off the taxable
// so far, their deductible items off the deductible and their exempt share off the excluded;
// the current payslip, when left out, its taxable income.
void sbEscludiBusteNonConsiderate(Stima& stima, const char* busta, Dec& imponibile, Dec& deducibili,
                                  Dec& esclusi) {
    NonConsiderate fuori;
    fuori.stima = &stima;
    scorriBusteAnno(stima, fnSottraiBustaNonConsiderata, &fuori);
    imponibile -= fuori.imponibile;
    deducibili -= fuori.deducibili;
    esclusi -= fuori.esclusi;
    if (nonConsiderata(busta) && !esclusa(busta))
        imponibile -= pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
}

// The last month of the employment in the payslip's year: 12, or with fixed-term contracts the
// end month of the contract that runs at the payslip (12 when it ends in a later year).
struct PeriodiTempoDeterminato {
    int32_t inizioMese = 0;
    int32_t fineMese = 0;
    int anno = 0;
    int meseFine = 0;
};

int fnFinePeriodoInCorso(const char* record, void* dati) {
    auto& p = *static_cast<PeriodiTempoDeterminato*>(dati);
    ElencoPeriodi::Periodo periodo{};
    ElencoPeriodi elenco;
    elenco.periodi = &periodo;
    elenco.capienza = 1;
    fnAccodaPeriodoDiptpdet(record, &elenco);
    if (elenco.numero == 0) return 3;
    if (periodo.inizio > p.fineMese || periodo.fine < p.inizioMese) return 1;
    const core::DataCivile fine = core::dataDaNumero(periodo.fine);
    p.meseFine = fine.anno > p.anno ? 12 : fine.mese;
    return 2;
}

int meseFineRapporto(const Stima& s) {
    if (pds::lettera(s.anagrafica, di::DIP_TEMPO_DETERMINATO) != 'S') return 12;
    const int anno = pds::intero(s.busta, bu::BU_ANNO);
    PeriodiTempoDeterminato p;
    p.anno = anno;
    p.inizioMese = core::numeroGiorno(anno, s.mese, 1);
    p.fineMese = core::numeroGiorno(anno, s.mese, core::giorniNelMese(anno, s.mese));
    fnScorriDiptpdet(s.codiceDitta, anno, pds::intero(s.busta, bu::BU_DIPENDENTE),
                     fnFinePeriodoInCorso, &p);
    if (p.meseFine == 0) {
        // The open contract ends at the master's date.
        const int32_t fine = pds::intero(s.anagrafica, di::DIP_FINE_TEMPO_DETERMINATO);
        const core::DataCivile d = core::dataDaNumero(fine);
        if (d.anno > anno)
            p.meseFine = 12;
        else if (d.anno == anno && d.mese >= s.mese)
            p.meseFine = d.mese;
    }
    return p.meseFine != 0 ? p.meseFine : 12;
}

void azzera(StrutturaCalcoloDetrazioni* s) {
    for (char* v : {s->reddito, s->daSottrarre, s->daAggiungere, s->redditoBonus})
        salva(v, Dec{});
}

}  // namespace

int fnIsCausaleDetrazioneManuale(std::string_view personalizzazione, int codice) {
    return senzaSpazi(personalizzazione) == "DETMAN" || (codice >= 10608 && codice <= 10612) ? 1
                                                                                             : 0;
}

core::Dec fnDetrazioniManualiAnno(CalcoloBustaContext* ctx, const char* busta) {
    if (ctx == nullptr || busta == nullptr ||
        pds::intero(busta, bu::BU_ANNO) < PRIMO_ANNO_DETRAZIONI_MANUALI)
        return {};
    Stima stima;
    stima.ctx = ctx;
    stima.busta = busta;
    stima.codiceDitta = std::atoi(ctx->codiceDittaTesto);
    DetrazioniManuali d;
    d.stima = &stima;
    scorriBusteAnno(stima, fnSommaDetrazioniManualiBusta, &d);
    return d.totale;
}

void sbRedditoPresuntoDetrazioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s) {
    if (ctx == nullptr || s == nullptr || s->busta == nullptr || s->anagrafica == nullptr ||
        s->numerica == nullptr || s->ditta == nullptr)
        return;
    const char* an = s->anagrafica;
    const char* busta = s->busta;
    const int annoScheda = pds::intero(s->numerica, nu::NU_ANNO);
    const int dipendente = pds::intero(s->numerica, nu::NU_NUMERO);

    // 1. The supplementary master of the sheet's year, and the earlier employments.
    std::vector<char> supplementare(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare.data(), annoScheda, dipendente, 1, 1) != 0)
        return;
    const int codiceDitta = std::atoi(ctx->codiceDittaTesto);
    labor::svc5::StrutturaArchDipPrec prec;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&prec);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&prec, "pag", codiceDitta, s->numerica) == 0)
        labor::svc5::fnSommaCampiArchivioDipPREC_W32(&prec);

    // 2. No income, or the income recorded on the master.
    const char codice = s->byteAnagrafica;
    if (codice == 'N') {
        azzera(s);
        return;
    }
    if (codice == 'F') {
        const Dec registrato = pds::dec(an, di::DIP_REDDITO_PRESUNTO);
        salva(s->reddito, registrato);
        salva(s->daSottrarre, Dec{});
        salva(s->daAggiungere, Dec{});
        salva(s->redditoBonus, registrato);
        return;
    }

    // 3. What the sheet and the supplementary data hold so far.
    for (char* v : {s->reddito, s->daSottrarre, s->daAggiungere})
        salva(v, Dec{});
    Dec t = positivo(pds::dec(s->numerica, NU_IMPONIBILE_FISCALE_RIPORTATO));
    std::vector<char> datiSupplementari(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(datiSupplementari.data(),
                                                                 annoScheda, dipendente, 1, 1) != 0)
        return;
    const char* sd = datiSupplementari.data();
    Dec d = pds::dec(sd, da::DA_QUIR_RIPORTATO);
    Dec o = pds::dec(sd, da::DA_RIDUZIONE_NUMERICA) +
            pds::dec(sd, da::DA_RIDUZIONE_DICEMBRE_PRECEDENTE);
    // The earlier employments' taxable income.
    const Dec altriRapporti = Dec::carica(prec.ImponibileFiscale, 7);

    Stima stima;
    stima.ctx = ctx;
    stima.busta = busta;
    stima.anagrafica = an;
    stima.ditta = s->ditta;
    stima.codiceDitta = codiceDitta;
    stima.mese = pds::intero(busta, bu::BU_MESE);

    // 4-5. The year's earlier payslips not yet carried, then the payslip in work. The earlier
    // payslips' advances of pays still to come are taken out of their taxable income, as this
    // payslip's are below: the pays to come enter the estimate by their accrual.
    Precedenti precedenti;
    precedenti.stima = &stima;
    scorriBusteAnno(stima, fnSommaImponibiliBustePrecedenti, &precedenti);
    t += precedenti.imponibile - precedenti.anticipi;
    d += precedenti.deducibili;
    o += precedenti.esclusi;
    const Dec q = precedenti.deducibiliMese;
    Dec c, x;
    const Dec quotaCorrente = ctx->altriDatiBusta != nullptr
                                  ? pds::dec(ctx->altriDatiBusta, ab::AB_QUOTA_ESENTE_INCENTIVO)
                                  : Dec{};
    if (!esclusa(busta)) {
        t += pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
        c = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
        if (!nonConsiderata(busta)) o += quotaCorrente;
        x = quotaCorrente;
    }

    // 6. What the supplementary data sets apart.
    t -= pds::dec(sd, da::DA_IMPONIBILE_BUSTE_NON_PAGATE);
    o -= pds::dec(sd, da::DA_RIDUZIONE_BUSTE_NON_PAGATE);

    // 7. The payslips left out of the estimate.
    sbEscludiBusteNonConsiderate(stima, busta, t, d, o);

    // 8. The manual deductions of the year.
    const std::vector<Voce> righe = vociCorrenti(s->righe);
    Dec manualiCorrenti;
    if (pds::intero(busta, bu::BU_ANNO) >= PRIMO_ANNO_DETRAZIONI_MANUALI) {
        for (const Voce& v : righe)
            if (fnIsCausaleDetrazioneManuale(v.personalizzazione, v.codice) != 0)
                manualiCorrenti += assoluto(v.importo);
        t += fnDetrazioniManualiAnno(ctx, busta) + manualiCorrenti;
    }

    // 9. The rows of the payslip in work.
    bool matura[NUMERO_MENSILITA];
    for (int k = 0; k < NUMERO_MENSILITA; ++k)
        matura[k] = stima.maturata(k, stima.mese);
    Dec a, e, qc, f;
    for (const Voce& v : righe) {
        const Classe cl = classifica(v.personalizzazione);
        if (cl.gruppo == Gruppo::Anticipo && stima.daMaturare(cl.mensilita)) {
            a += stima.netto(busta, v.importo);
            continue;
        }
        if (cl.gruppo == Gruppo::Mensilita || cl.gruppo == Gruppo::Ripresa) {
            const Dec n = stima.netto(busta, assoluto(v.importo));
            e += cl.gruppo == Gruppo::Ripresa ? -n : n;
            // The pay this row pays no longer counts as falling due in this payslip.
            if (cl.gruppo == Gruppo::Mensilita) matura[cl.mensilita] = false;
            continue;
        }
        if (cl.gruppo == Gruppo::Deducibile) {
            if (!nonConsiderata(busta) || esclusa(busta)) qc += v.importo;
            continue;
        }
        if (cl.gruppo == Gruppo::Anticipo && matura[cl.mensilita])
            f += stima.netto(busta, v.importo);
    }

    // 10.
    if (!esclusa(busta)) d += qc;
    t -= a;
    c -= e;
    c -= a;

    // 11. The months.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mr = meseFineRapporto(stima) - stima.mese;
    const bool conPrecedente = prec.RapportiPrecedenti == 'S';
    const core::DataCivile inizio = core::dataDaNumero(
        pds::intero(an, conPrecedente ? di::DIP_DATA_INIZIO_RAPPORTO : di::DIP_DATA_ASSUNZIONE));
    const int mw = inizio.anno == anno ? stima.mese - inizio.mese + 1 : stima.mese;
    const int mt = mw + mr;

    // 12. The pays to come and the pays due.
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::intero(an, di::DIP_DATA_ASSUNZIONE));
    int piu = 0, meno = 0;
    for (int k = 0; k < NUMERO_MENSILITA; ++k) {
        if (pds::lettera(an, MENSILITA[k].spetta) != 'S') continue;
        const int meseDitta = pds::intero(s->ditta, MENSILITA[k].mese);
        if (stima.mese < meseDitta)
            ++piu;
        else if (assunzione.anno < anno || assunzione.mese <= meseDitta)
            ++meno;
    }

    // 13. The pays already due that earlier payslips paid.
    AggiuntivePrecedenti pagate;
    pagate.stima = &stima;
    scorriBusteAnno(stima, fnSommaAggiuntiveBustePrecedenti, &pagate);
    const Dec g = pagate.bustePagate;
    const Dec h = pagate.vociPagate;

    // 14. The accrual of the pays to come.
    Dec k;
    if (codice == 'A' || codice == 'R') {
        Dec mensile = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
        std::vector<char> qualifica(DIMENSIONE_RECORD, '\0');
        if (fnLeggiTabellaBusta(pds::intero(an, di::DIP_QUALIFICA), 1, '2', "/usr/pag/base/tabqu",
                                qualifica.data(), 0) == 1 &&
            fnIsPartTime(an, qualifica.data()) != 0)
            mensile = Dec::dividi(mensile * pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME),
                                  Dec::daIntero(100));
        mensile = stima.netto(busta, mensile);
        k = fnArrotondaValutaDetrazioni(Dec::dividi(mensile + q + qc, Dec::daIntero(12)) *
                                        Dec::daIntero(piu));
    }

    // 15-16. The total income, the deductible charges and the exclusions of the year.
    Dec totale, deducibili, esclusioni;
    if (codice == 'A') {
        t -= g + f + h + e;
        const Dec mensile = (mw > 0 ? Dec::dividi(t, Dec::daIntero(mw)) : Dec{}) + k;
        totale = mensile * Dec::daIntero(mt) + altriRapporti + g + f + h + e;
        const int divisoreOneri = mw + meno;
        deducibili = divisoreOneri > 0 ? Dec::dividi(d, Dec::daIntero(divisoreOneri)) *
                                             Dec::daIntero(mt + piu + meno)
                                       : Dec{};
        esclusioni = mw > 0 ? Dec::dividi(o, Dec::daIntero(mw)) * Dec::daIntero(mt) : Dec{};
    } else if (codice == 'R') {
        k = k * Dec::daIntero(mt);
        c -= f;
        if (anno >= PRIMO_ANNO_DETRAZIONI_MANUALI) c += manualiCorrenti;
        totale = t + Dec::daIntero(mr) * c + k + altriRapporti;
        deducibili = Dec::daIntero(mr + piu) * (qc + q) + d;
        esclusioni = Dec::daIntero(mr) * x + o;
    }

    // 17. Every other code: the master's other income, less the exclusions.
    totale += pds::dec(an, di::DIP_REDDITO_ABITAZIONE);
    totale -= esclusioni;
    salva(s->reddito, positivo(totale));
    salva(s->daSottrarre, deducibili);
    salva(s->daAggiungere, esclusioni);
}

void sbRedditoPerDetrazioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, int flag,
                            TabellaRigheCausali* righe, int valore) {
    if (s == nullptr) return;
    sbRedditoPresuntoDetrazioni(ctx, s);
    if (flag == 0 && s->busta != nullptr) {
        salva(s->reddito, pds::dec(s->busta, bu::BU_REDDITO_NOTAX));
        salva(s->daAggiungere, pds::dec(s->busta, bu::BU_REDDITO_AGGIUNTO));
    }
    Dec perDetrazioni = importo(s->reddito) - importo(s->daSottrarre) + importo(s->daAggiungere);
    // In 2020 the wage-supplement amounts of the year raise a low income.
    if (s->busta != nullptr && pds::intero(s->busta, bu::BU_ANNO) == 2020 &&
        perDetrazioni <= Dec::daIntero(8100) && righe != nullptr && valore != 0 &&
        s->anagrafica != nullptr) {
        char cig[7];
        salva(cig, Dec{});
        if (fnImportiCigAnno2020(ctx, s->busta, s->ditta, s->anagrafica, cig, 0) != 0)
            perDetrazioni += importo(cig);
    }
    salva(s->redditoBonus, positivo(perDetrazioni));
}

void sbImponibileLordoDeduzioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s) {
    if (ctx == nullptr || s == nullptr || s->busta == nullptr) return;
    const char* busta = s->busta;
    // 1. The progressive column of the year's figures (the termination column on a termination
    // payslip); the proportioning on the gross income logs without one.
    int campo = -1;
    if (s->tipo != DETRAZIONI_RIPROPORZIONAMENTO_LORDO) {
        char colonna = static_cast<char>(COLONNA_IMPONIBILE_LORDO_DEDUZIONI);
        fnColonnaProgressiviPerCessazione(ctx, &colonna);
        campo = static_cast<unsigned char>(colonna);
    }
    PassiDetrazioni p(s->log, campo);
    p.azzeraSezione();
    // 2. The general table and the employee master of the adjustment's year.
    std::vector<char> tabe(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1) != 1)
        return;
    int anno = pds::intero(busta, bu::BU_ANNO);
    if ((s->stessoMese != 0 && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') ||
        pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5)
        anno -= 1;
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return;
    const Dec altriRedditi = pds::dec(anagrafica.data(), di::DIP_REDDITO_ABITAZIONE);
    // 3. The adjustment's taxable income gross of the deductions, less what the year deducts.
    Dec totale;
    if (s->flagChiamante == 0) {
        const char* nc = s->secondaBusta != nullptr ? s->secondaBusta : ctx->datiNuovoConguaglio;
        if (nc == nullptr) return;
        totale = p.sposta("", pds::dec(nc, ab::AB_NC_REDDITO_COMPLESSIVO),
                          "Imponibile fiscale al lordo delle deduzioni", "");
        totale = p.piu("", totale, "", altriRedditi, "Di cui altri redditi", "");
        totale = p.meno("", totale, "", pds::dec(nc, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI),
                        "Oneri deducibili", "");
        totale = p.meno("", totale, "", pds::dec(nc, ab::AB_NC_CONTRIBUTI_ASSISTENZA),
                        "Contributi assistenziali", "");
        totale = p.meno("", totale, "", pds::dec(nc, ab::AB_NC_ESENTE_CONGUAGLIO),
                        "Esente fondo pensioni", "");
        totale = p.meno("", totale, "", pds::dec(nc, ab::AB_NC_ULTERIORE_DEDUZIONE),
                        "Contr.sol.L.148/2011", "");
    } else {
        const char* altro = s->recordChiamante;
        if (altro == nullptr) return;
        totale = p.sposta("", pds::dec(altro, ab::AB_IMPONIBILE_LORDO_DEDUZIONI),
                          "Imponibile fiscale al lordo delle deduzioni", "");
        totale = p.piu("", totale, "", altriRedditi, "Di cui altri redditi", "");
        for (const pds::Campo* c :
             {&ab::AB_ONERI_DEDUCIBILI_PREC, &ab::AB_CONTRIBUTI_ASSISTENZA_PREC,
              &ab::AB_ESENTE_CONGUAGLIO_PREC})
            totale = p.meno("", totale, "", pds::dec(altro, *c), "", "");
    }
    // 4. Never below zero.
    if (totale < Dec{}) totale = p.sposta("", Dec{}, "", "");
    salva(s->reddito, totale);
}

}  // namespace kal::payslip
