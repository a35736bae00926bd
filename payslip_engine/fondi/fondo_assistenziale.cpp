#include "payslip_engine/fondi/fondo_assistenziale.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/assenza_mese_intero.hpp"
#include "payslip_engine/presenze/eventi_mese_presenze.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
using valori::arrotonda;
using valori::leggi;
using valori::perc;
using valori::scrivi;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace ta = pds::tcoass;
namespace rcb = pds::riga_causale_busta;

constexpr int DIMENSIONE_SBUSTE = 4096;

bool nessuna(char p) { return p == ' ' || p == 'N' || p == 0; }
bool anticipata(char p) { return p == 'A' || p == 'T' || p == 'S'; }

int meseDi(const char* data) { return base::getmmgg(data, 0); }
int giornoDi(const char* data) { return base::getmmgg(data, 1); }
bool dataImpostata(const char* data) { return core::caricaInt32(data) != 0; }

// The month's amount of one side, or zero when the month has none.
Dec importoMese(const char* fondo, int mese, bool dipendente) {
    int offset = 0;
    if (fnOffsetImportoMeseFondo(&offset, mese, dipendente ? 1 : 0) == 0) return Dec{};
    return Dec::carica(fondo + offset, ta::TA_AZIENDA_DICEMBRE.lunghezza);
}
Dec importoPiano(const char* fondo, bool dipendente) {
    return pds::dec(fondo, dipendente ? ta::TA_DIPENDENTE : ta::TA_AZIENDA);
}

// D of the periodic payments: the months' differences from the plain amount spread as the
// periodicity asks.
Dec differenzeMesi(CalcoloBustaContext* ctx, const char* fondo, char periodicita,
                   int meseVersamento, int mesi, bool dipendente) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (periodicita == 'A') {
        if (meseVersamento != 0 && meseVersamento != 1) return Dec{};
        const char* inizio = pds::posto(ctx->anagraficaDipendente, di::DIP_FONDO_DATA_INIZIO);
        int primo = 1;
        if (dataImpostata(inizio)) {
            const int annoInizio = base::getanno(inizio);
            if (annoInizio > anno) return Dec{};
            if (annoInizio == anno && mese != 1) primo = meseDi(inizio);
        }
        char dodici[7], totale[7];
        scrivi(dodici, Dec::daIntero(12));
        fnSommaImportiMensiliFondo(fondo, primo, 12, dodici, totale, dipendente ? 1 : 0);
        return leggi(totale);
    }
    if (mesi == 0) return Dec{};
    const Dec m = importoMese(fondo, mese, dipendente);
    if (m.zero()) return Dec{};
    return valori::dividi(m - importoPiano(fondo, dipendente), Dec::daIntero(mesi));
}

struct Pagamento {
    char periodicita;
    int mese;
};

int visitaPrecedente(char* busta, void* dati) {
    auto* cerca = static_cast<std::pair<const int*, int>*>(dati);
    const int* campi = cerca->first;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 1;
    if (campi[0] >= 0 || campi[1] >= 0) {
        char nc[DIMENSIONE_RECORD] = {};
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc, 1, 1) == 0) {
            if ((campi[0] >= 0 && !pds::dec(nc, ab::AB_IMPONIBILE_ASSISTENZA).zero()) ||
                (campi[1] >= 0 && !pds::dec(nc, ab::AB_ULTERIORE_ASSISTENZA).zero())) {
                cerca->second = 1;
                return 2;
            }
        }
    }
    if (campi[2] >= 0) {
        std::vector<char> s(DIMENSIONE_SBUSTE, '\0');
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, s.data(), 5, 1) == 0 &&
            !pds::dec(s.data(), sb::SB_FONDO_VERSAMENTO_DIPENDENTE).zero()) {
            cerca->second = 1;
            return 2;
        }
    }
    return 1;
}

// The parts of the 'T' and 'C' rows that enter the fund base and the ITMLDT total.
struct TotaliRigheFondo {
    Dec totaleT, totaleC, itmldt;
};
TotaliRigheFondo totaliRighe(CalcoloBustaContext* ctx, bool ordinario) {
    TotaliRigheFondo t;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (valori::personalizzazione(r, "ITMLDT")) t.itmldt += valori::importo(r);
        char definizione[DIMENSIONE_RECORD];
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', "/usr/pag/base/causa",
                                                definizione, 0) < 1)
            continue;
        const char a = pds::lettera(definizione, ca::CA_ASSOGGETTAMENTO_ENTI);
        if (a != '2' && a != '3') continue;
        const char tipo = pds::lettera(r, rcb::RCB_TIPO);
        if (tipo == 'T' && !ordinario) t.totaleT += valori::importo(r);
        if (tipo == 'C') t.totaleC += valori::importo(r);
    }
    return t;
}

void ridurreImponibileIrpef(CalcoloBustaContext* ctx, Dec importo, char* copia) {
    char* busta = ctx->recordBusta;
    pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, pds::dec(busta, bu::BU_IMPONIBILE_IRPEF) - importo);
    scrivi(copia, leggi(copia) - importo);
}

}  // namespace

int fnFondoAssistenzialeApplicabile(const char* fondo, char periodicita, char genere,
                                    char sottogenere) {
    if (genere != 'A' && genere != 'B') return 0;
    if (genere == 'A' && (sottogenere == 'D' || sottogenere == 'S')) return 0;
    if (periodicita != 'M' && periodicita != 'P') return genere == 'B' ? 1 : 0;
    if (genere == 'B') return pds::lettera(fondo, ta::TA_SU_BUSTE_BASE) == 'S' ? 1 : 0;
    switch (sottogenere) {
        case 'N': return pds::lettera(fondo, ta::TA_SU_AGGIUNTIVE, 0) == 'S' ? 1 : 0;
        case 'T': return pds::lettera(fondo, ta::TA_SU_AGGIUNTIVE, 1) == 'S' ? 1 : 0;
        case 'Q': return pds::lettera(fondo, ta::TA_SU_AGGIUNTIVE, 2) == 'S' ? 1 : 0;
        default: return 1;
    }
}

void fnMesiPeriodicitaFondo(int* mesi, char periodicita, int meseVersamento, const char* busta,
                            const char* anagrafica) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int distanza = ((mese - meseVersamento) % 12 + 12) % 12;
    switch (periodicita) {
        case 'M': *mesi = 1; break;
        case 'P':
        case 'T':
            if (distanza % 3 == 0) *mesi = 3;
            break;
        case 'S':
            if (distanza % 6 == 0) *mesi = 6;
            break;
        case 'A': {
            const int c = meseVersamento == 0 ? 1 : meseVersamento;
            if (mese == 1 && c == 1) {
                *mesi = 12;
                break;
            }
            const char* inizio = pds::posto(anagrafica, di::DIP_FONDO_DATA_INIZIO);
            if (!dataImpostata(inizio)) inizio = pds::posto(anagrafica, di::DIP_DATA_ASSUNZIONE);
            if (dataImpostata(inizio) && base::getanno(inizio) == anno && meseDi(inizio) == mese) {
                *mesi = c - mese + (mese >= c ? 12 : 0);
            } else if (mese == c) {
                *mesi = 12;
            }
            break;
        }
        default: break;
    }
}

int fnOffsetImportoMeseFondo(int* offset, int mese, int latoDipendente) {
    if (mese < 1 || mese > 12) return 0;
    if (mese == 12)
        *offset =
            (latoDipendente != 0 ? ta::TA_DIPENDENTE_DICEMBRE : ta::TA_AZIENDA_DICEMBRE).offset;
    else
        *offset =
            (latoDipendente != 0 ? ta::TA_DIPENDENTE_MESE : ta::TA_AZIENDA_MESE).offsetDi(mese - 1);
    return 1;
}

void fnSommaImportiMensiliFondo(const char* fondo, int primo, int ultimo, const char* divisore,
                                char* totale, int latoDipendente) {
    const bool dip = latoDipendente != 0;
    const Dec piano = importoPiano(fondo, dip);
    Dec somma;
    for (int m = primo; m <= ultimo; ++m) {
        const Dec a = importoMese(fondo, m, dip);
        if (a.zero()) continue;
        somma += valori::dividi(a - piano, leggi(divisore));
    }
    scrivi(totale, somma);
}

void sbRiproporzionaPartTime(CalcoloBustaContext* ctx, const char* busta, char* importo) {
    Dec percentuale = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
    if (percentuale.zero() && fnDipendenteConImportoFisso(ctx) != 0)
        percentuale = pds::dec(ctx->anagraficaDipendente, di::DIP_PERCENTUALE_PART_TIME);
    if (percentuale.zero()) return;
    scrivi(importo, perc(leggi(importo), percentuale));
}

int sbImponibileFondoAssistenziale(CalcoloBustaContext* ctx, const char* fondo, char periodicita) {
    const char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const bool opOrdinario = pds::lettera(fondo, ta::TA_BASE_ORDINARIO) == 'S';
    const bool opCausali = pds::lettera(fondo, ta::TA_BASE_CAUSALI) == 'S';
    const TotaliRigheFondo righe = totaliRighe(ctx, opOrdinario);
    Dec base;
    bool applicata = false;
    auto prendi = [&](const pds::Campo& opzione, Dec valore) {
        if (pds::lettera(fondo, opzione) != 'S') return;
        applicata = true;
        base += valore;
    };
    prendi(ta::TA_BASE_PAGA_BASE, pds::dec(busta, bu::BU_PAGA_BASE));
    prendi(ta::TA_BASE_CONTINGENZA, pds::dec(busta, bu::BU_CONTINGENZA));
    prendi(ta::TA_BASE_SUPERMINIMO, pds::dec(busta, bu::BU_SUPERMINIMO));
    prendi(ta::TA_BASE_SCATTI, pds::dec(busta, bu::BU_SCATTI));
    prendi(ta::TA_BASE_CAUSALI, righe.totaleT);
    const Dec nonRiproporzionata = base;
    if (genere == 'B') {
        char v[7];
        scrivi(v, base);
        if (pds::lettera(fondo, ta::TA_PART_TIME) == 'S') {
            sbRiproporzionaPartTime(ctx, busta, v);
            if (pds::intero(busta, bu::BU_NUMERO) > 0) scrivi(v, Dec{});
        } else {
            sbRiproporzionaImportoMensile(ctx, v);
        }
        base = leggi(v);
    }
    if (opCausali) base += righe.totaleC;
    Dec ordinario;
    if (opOrdinario) {
        applicata = true;
        const Dec effettivo = pds::dec(busta, bu::BU_IMPORTO_ORDINARIO_EFFETTIVO);
        if (effettivo > Dec{})
            ordinario = effettivo;
        else if (!(genere == 'A' && sottogenere == 'N'))
            ordinario = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
        base += ordinario;
    }
    const Dec fisso = pds::dec(fondo, ta::TA_IMPONIBILE_FISSO);
    Dec perQuote = nonRiproporzionata + ordinario;
    Dec quota13, quota14;
    sbBaseFissaEQuoteMensilita(ctx, fisso, base, perQuote, quota13, quota14);
    if (genere == 'A' && (sottogenere == 'T' || sottogenere == 'Q')) {
        base = quota13 + quota14 + (opCausali ? righe.totaleC : Dec{});
    } else if (genere == 'B') {
        if (!quota13.zero() && fnFondoAssistenzialeApplicabile(fondo, periodicita, 'A', 'T') != 0)
            base += quota13;
        if (!quota14.zero() && fnFondoAssistenzialeApplicabile(fondo, periodicita, 'A', 'Q') != 0)
            base += quota14;
    }
    if (!applicata && fisso.zero()) {
        base = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
        if (pds::lettera(fondo, ta::TA_BASE_SENZA_OPZIONI) == '1') {
            base -= righe.itmldt;
            if (ctx->gestionePresenze != 0) {
                // The sickness attendance of the payslip's period.
                char ore[7] = {}, giorni[7] = {};
                sbPresenzeEventiMese(ctx, giornoDi(pds::posto(busta, bu::BU_PERIODO_INIZIO)),
                                     giornoDi(pds::posto(busta, bu::BU_PERIODO_FINE)), "M ", ore,
                                     giorni);
                base += ctx->testata.tipoPaga == '1'
                            ? leggi(ore) * pds::dec(busta, bu::BU_PAGA_ORARIA)
                            : leggi(giorni) * pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
            }
        }
    }
    pds::setDec(nc, ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA, base);
    return 0;
}

void sbImportiFondoAssistenziale(CalcoloBustaContext* ctx, const char* fondo, char periodicita,
                                 int mesi, char* trattenuta, char* parteAliquota, char* parteFissa,
                                 int meseVersamento) {
    const char* dip = ctx->anagraficaDipendente;
    const Dec propria = pds::dec(dip, di::DIP_FONDO_ALIQUOTA_PROPRIA);
    const Dec fissa = pds::dec(dip, di::DIP_FONDO_QUOTA_PROPRIA);
    const Dec piano = pds::dec(fondo, ta::TA_DIPENDENTE);
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    const Dec m = Dec::daIntero(mesi);
    if (periodicita == 'M' && pds::lettera(fondo, ta::TA_TIPO_CONTRIBUTO) != 'P') {
        const Dec delMese = importoMese(fondo, mese, true);
        scrivi(trattenuta, (delMese.zero() ? piano : delMese) + propria + fissa);
        scrivi(parteAliquota, propria);
        scrivi(parteFissa, fissa);
    } else if (periodicita == 'M') {
        const Dec base = pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA);
        scrivi(trattenuta, arrotonda(perc(base, piano + propria), 0) + fissa);
        scrivi(parteAliquota, arrotonda(perc(base, propria), 0));
        scrivi(parteFissa, fissa);
    } else {
        const Dec d = differenzeMesi(ctx, fondo, periodicita, meseVersamento, mesi, true);
        scrivi(trattenuta, m * (piano + propria + fissa) + arrotonda(m * d, 0));
        scrivi(parteAliquota, m * propria);
        scrivi(parteFissa, m * fissa);
    }
}

int fnEsisteBustaPrecedenteConValori(const char* busta, int c656, int c677, int c159) {
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || numero <= 0) return 0;
    const int campi[3] = {c656, c677, c159};
    std::pair<const int*, int> cerca{campi, 0};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, mese,
        'B', numero, 0, visitaPrecedente, &cerca);
    if (letti < 0) {
        sbErroreBusta(
            99,
            fmt::format("Errore <{}> in apertura archivio: buste", isam::get_iserrno()).c_str());
        return 0;
    }
    return cerca.second;
}

namespace {

// One calculation of the assistance fund: the records it reads and fills, the fund's record,
// the payments it makes and what each step leaves for the later ones.
struct CalcoloFondoAssistenziale {
    CalcoloBustaContext* ctx;
    char* busta;
    char* nc;
    char* sbuste;
    const char* dip;
    const char* ditta;
    int codice = 0;
    char genere = ' ';
    char sottogenere = ' ';
    int anno = 0;
    int mese = 0;
    int numero = 0;
    char fondo[DIMENSIONE_RECORD] = {};
    Pagamento azienda{' ', 0};
    Pagamento trattenuta{' ', 0};
    Pagamento versamento{' ', 0};
    bool unica = false;
    bool faiAzienda = false;
    bool faiTrattenuta = false;
    bool faiVersamento = false;
    bool percentuale = false;
    bool mensile = false;
    int mesiAzienda = 0;
    bool aziendaFatta = false;

    // Only the fund's code, on a contribution payslip.
    void soloCodice() const {
        if (pds::lettera(busta, bu::BU_CONTRIBUTIVA) == 'C')
            pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, codice);
    }
};

// The fund's amounts of the payslip, cleared.
void sbAzzeraFondoAssistenziale(const CalcoloFondoAssistenziale& x) {
    for (const pds::Campo* c :
         {&ab::AB_NC_STORNO_ASSBEN, &ab::AB_NC_STORNO_ASSPRE, &ab::AB_IMPONIBILE_ASSISTENZA,
          &ab::AB_CONTRIBUTO_ASSISTENZA, &ab::AB_ULTERIORE_ASSISTENZA,
          &ab::AB_NC_FONDO_ALIQUOTA_PROPRIA, &ab::AB_NC_FONDO_QUOTA_PROPRIA,
          &ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA})
        pds::setDec(x.nc, *c, Dec{});
    pds::setIntero(x.nc, ab::AB_CHIAVE_TCOASS, 0);
    if (x.sbuste != nullptr)
        for (const pds::Campo* c :
             {&sb::SB_FONDO_VERSAMENTO_DIPENDENTE, &sb::SB_FONDO_VERSAMENTO_ALIQUOTA_PROPRIA,
              &sb::SB_FONDO_VERSAMENTO_QUOTA_PROPRIA, &sb::SB_FONDO_SECONDA_QUOTA_AZIENDA})
            pds::setDec(x.sbuste, *c, Dec{});
}

// The employee's fund, when the payslip's month is in it: false for no fund, an adjustment
// payslip of kind 5 and a month before the fund's start.
bool fnFondoDelMese(CalcoloFondoAssistenziale& x) {
    char* busta = x.busta;
    x.codice = pds::intero(x.dip, di::DIP_FONDO_ASSISTENZA);
    x.genere = pds::lettera(busta, bu::BU_GENERE);
    x.sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    x.anno = pds::intero(busta, bu::BU_ANNO);
    x.mese = pds::intero(busta, bu::BU_MESE);
    x.numero = pds::intero(busta, bu::BU_NUMERO);
    if (x.codice == 0) return false;
    if (x.genere == 'A' && x.sottogenere == 'N' && pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5)
        return false;
    const char* inizio = pds::posto(x.dip, di::DIP_FONDO_DATA_INIZIO);
    const int annoInizio = base::getanno(inizio);
    return !(dataImpostata(inizio) &&
             (x.anno < annoInizio || (x.anno == annoInizio && x.mese < meseDi(inizio))));
}

// The fund's record and the periodicities of the company payment, the deduction and the
// employee's payment: one for all when the fund or the company says so. False when the fund
// cannot be read, has no periodicity or the worker's position takes none.
bool fnPeriodicitaFondo(CalcoloFondoAssistenziale& x) {
    const char* fondo = x.fondo;
    const bool letto = labor::svc4::LeggiArchivioLire_Euro(x.codice, 0, 'A', "/usr/pag/base/tcoass",
                                                           x.fondo, 1) >= 1;
    x.azienda = {letto ? pds::lettera(fondo, ta::TA_PERIODICITA_AZIENDA) : ' ',
                 letto ? pds::intero(fondo, ta::TA_MESE_AZIENDA) : 0};
    if (nessuna(x.azienda.periodicita)) {
        const char predefinita = pds::lettera(x.ditta, dt::DT_PERIODICITA_FONDO_ASSISTENZA);
        if (!nessuna(predefinita)) {
            x.azienda = {predefinita, pds::intero(x.ditta, dt::DT_MESE_FONDO_ASSISTENZA)};
            x.unica = true;
        }
    } else if (pds::lettera(fondo, ta::TA_PERIODICITA_UNICA) == 'S') {
        x.unica = true;
    } else {
        x.trattenuta = {pds::lettera(fondo, ta::TA_PERIODICITA_TRATTENUTA),
                        pds::intero(fondo, ta::TA_MESE_TRATTENUTA)};
        x.versamento = {pds::lettera(fondo, ta::TA_PERIODICITA_VERSAMENTO_DIPENDENTE),
                        pds::intero(fondo, ta::TA_MESE_VERSAMENTO_DIPENDENTE)};
        const bool conDipendente = !pds::dec(fondo, ta::TA_DIPENDENTE).zero();
        if ((x.trattenuta.periodicita == ' ' || x.trattenuta.periodicita == 0) && conDipendente)
            x.trattenuta = x.azienda;
        if ((x.versamento.periodicita == ' ' || x.versamento.periodicita == 0) && conDipendente)
            x.versamento = x.azienda;
    }
    if (x.unica) x.trattenuta = x.versamento = x.azienda;
    if (nessuna(x.azienda.periodicita) || !letto) return false;
    const char stato = pds::lettera(x.dip, di::DIP_CLASSE_LAVORATORE);
    return (stato == '1' || stato == '6') && fnOpzioneDittaDataDipendenteMese(x.ctx) == 0;
}

// The payments that apply to the payslip: false when none does, when an earlier payslip of the
// month already holds the fund's amounts (it only keeps the code) or when the company takes no
// contribution in a month of whole absence (by the absence period or the sickness statements).
bool fnPagamentiApplicabili(CalcoloFondoAssistenziale& x) {
    const char* fondo = x.fondo;
    x.faiAzienda =
        fnFondoAssistenzialeApplicabile(fondo, x.azienda.periodicita, x.genere, x.sottogenere) != 0;
    x.faiTrattenuta = !nessuna(x.trattenuta.periodicita) &&
                      fnFondoAssistenzialeApplicabile(fondo, x.trattenuta.periodicita, x.genere,
                                                      x.sottogenere) != 0;
    x.faiVersamento = !nessuna(x.versamento.periodicita) &&
                      fnFondoAssistenzialeApplicabile(fondo, x.versamento.periodicita, x.genere,
                                                      x.sottogenere) != 0;
    if (x.unica) {
        if (!x.faiAzienda) return false;
        if (x.numero > 0 && fnEsisteBustaPrecedenteConValori(x.busta, 0, -1, -1) != 0) {
            x.soloCodice();
            return false;
        }
    } else {
        if (!x.faiAzienda && !x.faiTrattenuta && !x.faiVersamento) return false;
        if (x.numero > 0 && fnEsisteBustaPrecedenteConValori(x.busta, 0, 0, 0) != 0) {
            x.soloCodice();
            return false;
        }
    }
    return !(pds::lettera(x.ditta, dt::DT_FONDO_ESCLUSO_ASSENZE) == 'S' &&
             (fnAssenzaPeriodoMeseIntero(x.ctx) != 0 ||
              fnProspettoMalattiaMeseIntero(x.ctx, nullptr, 0) != 0));
}

// A contribution in percent cannot be paid in advance: the payments in advance are left out,
// with a notice once; false when none is left.
bool fnPercentualeSenzaAnticipati(CalcoloFondoAssistenziale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    x.percentuale = pds::lettera(x.fondo, ta::TA_TIPO_CONTRIBUTO) == 'P';
    if (!x.percentuale) return true;
    if (x.unica && anticipata(x.azienda.periodicita)) {
        if (ctx->fondiSettore.avvisoFondoAnticipato == 0) {
            ctx->fondiSettore.avvisoFondoAnticipato = 1;
            fnMessaggioBusta(13, 18, 0, 12,
                             "E' stata selezionata una periodicit\xe0 di versamento Anticipata, "
                             "mentre nella Tabella fondi assistenziali la \"Tipologia "
                             "contributo\" ha il valore \"P\" a percentuale, per cui non \xe8 "
                             "possibile effettuare il calcolo dei contributi");
        }
        return false;
    }
    if (x.unica) return true;
    std::string nomi;
    int esclusi = 0;
    auto escludi = [&](const Pagamento& p, bool& fai, const char* nome) {
        if (!anticipata(p.periodicita)) return;
        if (!nomi.empty()) nomi += ", ";
        nomi += nome;
        fai = false;
        ++esclusi;
    };
    escludi(x.azienda, x.faiAzienda, "versamento c/azienda");
    escludi(x.trattenuta, x.faiTrattenuta, "trattenuta c/dipendente");
    escludi(x.versamento, x.faiVersamento, "versamento c/dipendente");
    if (esclusi > 0 && ctx->fondiSettore.avvisoFondoAnticipato == 0) {
        ctx->fondiSettore.avvisoFondoAnticipato = 1;
        fnMessaggioBusta(13, 18, 0, 12,
                         fmt::format("E' stata selezionata una periodicit\xe0 di {} Anticipata, "
                                     "mentre nella Tabella fondi assistenziali la "
                                     "\"Tipologia contributo\" ha il valore \"P\" a "
                                     "percentuale, per cui non \xe8 possibile effettuare il "
                                     "calcolo dei contributi",
                                     nomi)
                             .c_str());
    }
    return esclusi != 3;
}

// The company payment: the months it covers, the items that cancel or take its amount, the
// contribution by percent, by month or by period with its solidarity contribution.
void sbVersamentoAziendaFondo(CalcoloFondoAssistenziale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* nc = x.nc;
    const char* fondo = x.fondo;
    const Dec base = pds::dec(nc, ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA);
    const Dec az = pds::dec(fondo, ta::TA_AZIENDA);
    const Dec az2 = pds::dec(fondo, ta::TA_AZIENDA_SECONDA);
    if (x.faiAzienda)
        fnMesiPeriodicitaFondo(&x.mesiAzienda, x.azienda.periodicita, x.azienda.mese, x.busta,
                               x.dip);
    Dec totale;
    Dec stornoAssben, stornoAsspre;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        const bool assben = x.anno >= 2020 && valori::personalizzazione(r, "ASSBEN");
        const bool asspre = x.anno >= 2020 && valori::personalizzazione(r, "ASSPRE");
        if (!assben && !asspre && !valori::unaDelle(r, {"FDEAZI", "ARREST"})) continue;
        totale -= valori::importo(r);
        if (assben) stornoAssben -= valori::importo(r);
        if (asspre) stornoAsspre -= valori::importo(r);
    }
    pds::setDec(nc, ab::AB_NC_STORNO_ASSBEN, stornoAssben);
    pds::setDec(nc, ab::AB_NC_STORNO_ASSPRE, stornoAsspre);
    x.mensile = x.azienda.periodicita == 'M';
    if (!x.faiAzienda || (x.mesiAzienda <= 0 && totale.zero())) {
        pds::setDec(nc, ab::AB_IMPONIBILE_ASSISTENZA, totale);
        return;
    }
    x.aziendaFatta = true;
    pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, x.codice);
    Dec c, seconda;
    const Dec m = Dec::daIntero(x.mesiAzienda);
    if (x.mensile && x.percentuale) {
        c = arrotonda(perc(base, az + az2), 0);
        seconda = arrotonda(perc(base, az2), 0);
    } else if (x.mensile) {
        const Dec delMese = importoMese(fondo, x.mese, false);
        c = (delMese.zero() ? az : delMese) + az2;
        seconda = m * az2;
    } else if (!x.percentuale) {
        const Dec d =
            differenzeMesi(ctx, fondo, x.azienda.periodicita, x.azienda.mese, x.mesiAzienda, false);
        c = m * (az + az2) + arrotonda(m * d, 0);
        seconda = m * az2;
    }
    if (x.sbuste != nullptr) pds::setDec(x.sbuste, sb::SB_FONDO_SECONDA_QUOTA_AZIENDA, seconda);
    totale += c;
    pds::setDec(nc, ab::AB_IMPONIBILE_ASSISTENZA, totale);
    const int solidarieta = pds::intero(fondo, ta::TA_ALIQUOTA);
    char tcosol[DIMENSIONE_RECORD];
    if (!totale.zero() && solidarieta != 0 &&
        labor::svc4::LeggiArchivioLire_Euro(solidarieta, 0, 'A', "/usr/pag/base/tcosol", tcosol,
                                            1) >= 1)
        pds::setDec(nc, ab::AB_CONTRIBUTO_ASSISTENZA,
                    arrotonda(perc(totale, pds::dec(tcosol, pds::tcosol::TS_ALIQUOTA)), 0));
}

// The deduction from the employee: its amounts, off the income-tax base and off the income-tax
// step's working copy of it, which follows the payslip's base.
void sbRegistraTrattenutaFondo(const CalcoloFondoAssistenziale& x, const char* t, const char* a,
                               const char* f) {
    char* nc = x.nc;
    pds::setDec(nc, ab::AB_ULTERIORE_ASSISTENZA, leggi(t));
    pds::setDec(nc, ab::AB_NC_FONDO_ALIQUOTA_PROPRIA, leggi(a));
    pds::setDec(nc, ab::AB_NC_FONDO_QUOTA_PROPRIA, leggi(f));
    ridurreImponibileIrpef(x.ctx, leggi(t), x.ctx->imposta.imponibileIRPEFCalcolo);
}

// The employee's payment: its amounts in the S data, when the payslip has them.
void sbRegistraVersamentoFondo(const CalcoloFondoAssistenziale& x, const char* t, const char* a,
                               const char* f) {
    char* sbuste = x.sbuste;
    if (sbuste == nullptr) return;
    pds::setDec(sbuste, sb::SB_FONDO_VERSAMENTO_DIPENDENTE, leggi(t));
    pds::setDec(sbuste, sb::SB_FONDO_VERSAMENTO_ALIQUOTA_PROPRIA, leggi(a));
    pds::setDec(sbuste, sb::SB_FONDO_VERSAMENTO_QUOTA_PROPRIA, leggi(f));
}

// The employee's share: with one periodicity for all, the company payment's months once made;
// otherwise the deduction and the employee's payment, each over its own months.
void sbQuotaDipendenteFondo(CalcoloFondoAssistenziale& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char t[7], a[7], f[7];
    if (x.unica) {
        if (!x.aziendaFatta) return;
        sbImportiFondoAssistenziale(ctx, x.fondo, x.azienda.periodicita, x.mesiAzienda, t, a, f,
                                    x.azienda.mese);
        sbRegistraTrattenutaFondo(x, t, a, f);
        if (!x.percentuale || x.mensile) sbRegistraVersamentoFondo(x, t, a, f);
        return;
    }
    if (x.faiTrattenuta) {
        int mesi = 0;
        fnMesiPeriodicitaFondo(&mesi, x.trattenuta.periodicita, x.trattenuta.mese, x.busta, x.dip);
        if (mesi > 0) {
            pds::setIntero(x.nc, ab::AB_CHIAVE_TCOASS, x.codice);
            sbImportiFondoAssistenziale(ctx, x.fondo, x.trattenuta.periodicita, mesi, t, a, f,
                                        x.trattenuta.mese);
            sbRegistraTrattenutaFondo(x, t, a, f);
        }
    }
    if (x.faiVersamento) {
        int mesi = 0;
        fnMesiPeriodicitaFondo(&mesi, x.versamento.periodicita, x.versamento.mese, x.busta, x.dip);
        if (mesi > 0) {
            pds::setIntero(x.nc, ab::AB_CHIAVE_TCOASS, x.codice);
            sbImportiFondoAssistenziale(ctx, x.fondo, x.versamento.periodicita, mesi, t, a, f,
                                        x.versamento.mese);
            sbRegistraVersamentoFondo(x, t, a, f);
        }
    }
}

}  // namespace

void sbCalcolaFondoAssistenziale(CalcoloBustaContext* ctx) {
    CalcoloFondoAssistenziale x{ctx,
                                ctx->recordBusta,
                                ctx->datiNuovoConguaglio,
                                ctx->datiSBuste,
                                ctx->anagraficaDipendente,
                                ctx->recordDitta};
    sbAzzeraFondoAssistenziale(x);
    if (!fnFondoDelMese(x) || !fnPeriodicitaFondo(x) || !fnPagamentiApplicabili(x) ||
        !fnPercentualeSenzaAnticipati(x))
        return;
    if (sbImponibileFondoAssistenziale(ctx, x.fondo, x.azienda.periodicita) != 0) return;
    sbVersamentoAziendaFondo(x);
    sbQuotaDipendenteFondo(x);
}

}  // namespace kal::payslip
