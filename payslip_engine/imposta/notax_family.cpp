#include "payslip_engine/imposta/notax_family.hpp"

#include <array>
#include <cstring>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_carico.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/riporto_scheda_numerica.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/familiari_no_tax.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
using valori::arrotonda;
namespace ab = pds::abuste;
namespace bl = pds::busta_lavoro;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace fa = pds::familiari_carico;
namespace nu = pds::numerica;
namespace rcb = pds::riga_causale_busta;
namespace rf = pds::ricalcolo_notax_family;

constexpr const char* ARCHIVIO_DETRAZ = "/usr/base/detraz";
constexpr int MESI = 12;
constexpr int LEGGI = 1;
constexpr int PRIMO_ANNO = 2005;

// The set of one kind, in its order: percentage, total, spouse, children "F", children "M",
// further flag, disabled children "H", other dependants "A".
enum Voce { PERCENTUALE, TOTALE, CONIUGE, FIGLI_F, FIGLI_M, ULTERIORE, FIGLI_H, ALTRI, VOCI };
using Insieme = std::array<const pds::Campo*, VOCI>;

constexpr Insieme INSIEME_ANNO = {
    &ab::AB_NC_NOTAX_FAMILY_PERCENTUALE,     &ab::AB_NC_NOTAX_FAMILY_TOTALE,
    &ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE, &ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE,
    &ab::AB_NC_NOTAX_FAMILY_FIGLI_M,         &ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_SPETTANTE,
    &ab::AB_NC_NOTAX_FAMILY_FIGLI_H,         &ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_SPETTANTE};
constexpr Insieme INSIEME_BUSTA = {
    &bl::BL_NTF_PERCENTUALE, &bl::BL_NTF_TOTALE,    &bl::BL_NTF_CONIUGE, &bl::BL_NTF_FIGLI_F,
    &bl::BL_NTF_FIGLI_M,     &bl::BL_NTF_ULTERIORE, &bl::BL_NTF_FIGLI_H, &bl::BL_NTF_ALTRI};
constexpr Insieme INSIEME_CONGUAGLIO = {
    &ab::AB_NC_NTF_CONGUAGLIO_PERCENTUALE, &ab::AB_NC_NTF_CONGUAGLIO_TOTALE,
    &ab::AB_NC_NTF_CONGUAGLIO_CONIUGE,     &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_F,
    &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_M,     &ab::AB_NC_NTF_CONGUAGLIO_ULTERIORE,
    &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_H,     &ab::AB_NC_NTF_CONGUAGLIO_ALTRI};
constexpr Insieme INSIEME_NUMERICA = {
    &nu::NU_NOTAX_FAMILY_PERCENTUALE, &nu::NU_NOTAX_FAMILY_TOTALE,  &nu::NU_NOTAX_FAMILY_CONIUGE,
    &nu::NU_NOTAX_FAMILY_FIGLI,       &nu::NU_NOTAX_FAMILY_FIGLI_M, &nu::NU_NOTAX_FAMILY_ULTERIORE,
    &nu::NU_NOTAX_FAMILY_FIGLI_H,     &nu::NU_NOTAX_FAMILY_ALTRI};

const Insieme& insieme(int tipo) {
    return tipo == 1 ? INSIEME_BUSTA : tipo == 2 ? INSIEME_CONGUAGLIO : INSIEME_ANNO;
}
// The record of the context that holds the set of a kind.
char* recordInsieme(CalcoloBustaContext* ctx, int tipo) {
    return tipo == 1 ? ctx->recordBusta : ctx->datiNuovoConguaglio;
}

using Buffer = std::vector<char>;
Buffer buffer(std::size_t n = DIMENSIONE_RECORD) {
    return Buffer(n, '\0');
}

int annoFiscale(const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO_FISCALE);
    return anno != 0 ? anno : pds::intero(busta, bu::BU_ANNO);
}
int dipendente(const char* busta) {
    return pds::intero(busta, bu::BU_DIPENDENTE);
}
bool cessazione(const char* busta) {
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}
Dec assoluto(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// The table of the year, in the currency of the company unless the payslip is posted: 1 read.
int leggiTabella(const char* busta, int anno, char* tabella) {
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', ARCHIVIO_DETRAZ, tabella,
                                               fnIsBustaAggiornata(busta) != 0 ? 0 : 1);
}

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

// A yearly amount by the months: whole for twelve, else its twelfth times the months.
Dec perMesi(Dec annuo, int mesi, bool dodicesimoArrotondato) {
    if (mesi >= MESI) return annuo;
    Dec dodicesimo = Dec::dividi(annuo, Dec::daIntero(MESI));
    if (dodicesimoArrotondato) dodicesimo = arrotonda(dodicesimo, 0);
    return arrotonda(dodicesimo * Dec::daIntero(mesi), 0);
}

// The early-year payslip belongs to the previous tax year.
int annoTabella(const CalcoloBustaContext* ctx, const char* busta) {
    return annoFiscale(busta) - (fnBustaInizioAnnoAnnoPrecedente(ctx, busta) ? 1 : 0);
}

void azzeraInsieme(char* record, int tipo, bool conComponenti) {
    const Insieme& s = insieme(tipo);
    pds::setDec(record, *s[PERCENTUALE], Dec{});
    pds::setDec(record, *s[TOTALE], Dec{});
    if (conComponenti)
        for (int v = CONIUGE; v < VOCI; ++v)
            pds::setDec(record, *s[v], Dec{});
}

Dec componente(const char* record, int tipo, int voce) {
    return pds::dec(record, *insieme(tipo)[voce]);
}

// The coefficient (threshold + total + charges - income) / threshold as a 7-byte decimal; 0 with
// no threshold.
void coefficiente(Dec soglia, Dec numeratore, char* campo) {
    valori::dividi(numeratore, soglia).salva(campo, 7);
}

LogCalcoliArg descrizione(const char* testo) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, testo);
}

struct TotaleFNOTAX {
    const char* busta;
    Dec totale;
    bool stessoMese;
};

// A payslip carried onto the numeric sheet counts through the sheet's deduction taken, so only
// the payslips not yet carried add their item.
int visitaFNOTAX(char* letta, void* dati) {
    auto* t = static_cast<TotaleFNOTAX*>(dati);
    const bool stessoMese = pds::intero(letta, bu::BU_MESE) == pds::intero(t->busta, bu::BU_MESE);
    if (stessoMese != t->stessoMese || fnIsBustaAggiornata(letta) != 0) return 3;
    char fnotax[7];
    if (fnImportiNoTaxBusta(letta, nullptr, fnotax, nullptr) == 0)
        t->totale += Dec::carica(fnotax, 7);
    return 1;
}

int totaleFNOTAX(CalcoloBustaContext* ctx, char* importo, bool stessoMese) {
    Dec{}.salva(importo, 7);
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    TotaleFNOTAX t{busta, Dec{}, stessoMese};
    int esito = 0;
    if (stessoMese)
        esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), mese, dipendente(busta), "AB", -1, mese,
            pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0, visitaFNOTAX,
            &t);
    else if (mese > 1)
        esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), 1, dipendente(busta), "AB", 0, mese - 1, ' ', 0, 0,
            visitaFNOTAX, &t);
    if (esito < 0) return -1;
    t.totale.salva(importo, 7);
    return 0;
}

int trovaRigaFNOTAX(const CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n)
        if (valori::personalizzazione(ctx->righeCausali[n], "FNOTAX")) return n;
    return -1;
}
// The row's description as the log shows it beside the taxable amount.
std::string descrizioneRiga(const char* riga) {
    std::string d(pds::posto(riga, rcb::RCB_DESCRIZIONE), rcb::RCB_DESCRIZIONE.lunghezza);
    const auto fine = d.find_last_not_of(" \0", std::string::npos, 2);
    d.erase(fine == std::string::npos ? 0 : fine + 1);
    return d;
}

// The monthly part of the year's deduction still due.
Dec deduzioneMese(CalcoloBustaContext* ctx, const char* numerica) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const Dec totale = pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_NOTAX_FAMILY_TOTALE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int ulteriori = pds::intero(anagrafica, di::DIP_MESI_DETRAZIONE_AGGIUNTIVI);
    if (mese == 12 && pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) == 11) {
        // The adjustment made in November leaves December its twelfth of the year (of the months
        // of employment for a worker hired in the year).
        int rate = MESI;
        const int assunzione = pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE);
        if (assunzione != 0) {
            const core::DataCivile d = core::dataDaNumero(assunzione);
            if (d.anno == annoFiscale(busta)) rate = ulteriori + 13 - d.mese;
        }
        return arrotonda(valori::dividi(totale, Dec::daIntero(rate)), 0);
    }
    Dec residuo = totale - pds::dec(numerica, di::DIP_N_NOTAX_FAMILY);
    labor::svc5::StrutturaArchDipPrec precedenti;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&precedenti);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &precedenti, "pag", pds::intero(ctx->recordDitta, dt::DT_DITTA), numerica) == 0 &&
        labor::svc5::fnSommaCampiArchivioDipPREC_W32(&precedenti) > 0)
        residuo -= Dec::carica(precedenti.DeduzioneNoTaxFamily, 7);
    char altriMesi[7];
    fnFNOTAXAltriMesi(ctx, altriMesi);
    residuo -= Dec::carica(altriMesi, 7);
    if (residuo.segno() < 0) residuo = Dec{};
    return arrotonda(valori::dividi(residuo, Dec::daIntero(13 - mese + ulteriori)), 0);
}

}  // namespace

int fnRegoleDeduzioniAnte2007(const CalcoloBustaContext* ctx, const char* busta,
                              const char* ditta) {
    if (ctx == nullptr || busta == nullptr) return 0;
    const int anno = annoFiscale(busta);
    if (anno < 2007 && pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C' &&
        ctx->tipoConguaglio == 0)
        return 1;
    const char opzione = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    if (ditta != nullptr && pds::lettera(ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'S' &&
        (opzione == '1' || opzione == '2') && anno < 2007)
        return 1;
    if (fnBustaInizioAnnoAnnoPrecedente(ctx, busta) && anno - 1 < 2007) return 1;
    return 0;
}

void sbMesiFamiliariCessazione(const CalcoloBustaContext* ctx, char* familiari) {
    if (ctx == nullptr) return;
    labor::sbMesiFamiliariFinoAl(familiari, pds::data(ctx->recordBusta, bu::BU_DATA_CESSAZIONE));
}

void sbDeduzioneConiuge(const CalcoloBustaContext* /*ctx*/, const char* anagrafica,
                        const char* familiari, const char* tabella, char* importo) {
    Dec{}.salva(importo, 7);
    const int mesi = pds::intero(familiari, fa::FA_NUMERO_MESI_CONIUGE);
    if (pds::lettera(anagrafica, di::DIP_CONIUGE_A_CARICO) != 'S' || mesi < 1) return;
    perMesi(pds::dec(tabella, dz::DZ_NOTAX_FAMILY_CONIUGE), mesi, true).salva(importo, 7);
}

char fnImportoMeseFamiliare(const char* familiari, const char* tabella, int membro, int mese,
                            char* importo) {
    const char codice = labor::fnCodiceMeseFamiliare(familiari, membro, mese < 0 ? 0 : mese);
    Dec annuo;
    switch (codice) {
        case 'A':
            annuo = pds::dec(tabella, dz::DZ_NOTAX_FAMILY_ALTRI);
            break;
        case 'F':
            annuo = pds::dec(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO);
            break;
        case 'H':
            annuo = pds::dec(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO_HANDICAP);
            break;
        case 'M':
            annuo = pds::dec(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO_MINORE);
            break;
        default:
            break;
    }
    annuo.salva(importo, 7);
    return codice;
}

void sbDeduzioneFigliAltri(const CalcoloBustaContext* ctx, const char* anagrafica,
                           const char* familiari, const char* tabella, char* figliF, char* figliM,
                           char* figliH, char* altri, char* ulteriore) {
    Dec f, m, h, a;
    auto aggiungi = [&](char codice, Dec importo) {
        switch (codice) {
            case 'A':
                a += importo;
                break;
            case 'F':
                f += importo;
                break;
            case 'H':
                h += importo;
                break;
            case 'M':
                m += importo;
                break;
            default:
                break;
        }
    };
    for (int i = 0; i < labor::fnMembriFamiliari(familiari); ++i) {
        const char parentela = fnParentelaFamiliare(anagrafica, familiari, i);
        if (parentela != 'A' && parentela != 'F') continue;
        char annuo[7];
        if (labor::fnMesiUguali(familiari, i) == 1 &&
            labor::fnPercentualiUguali(familiari, i) == 1) {
            const char codice = fnImportoMeseFamiliare(familiari, tabella, i, -1, annuo);
            aggiungi(codice,
                     arrotonda(valori::perc(Dec::carica(annuo, 7),
                                            labor::fnPercentualeMeseFamiliare(familiari, i, 0)),
                               0));
            continue;
        }
        for (int mese = 0; mese < MESI; ++mese) {
            const char codice = fnImportoMeseFamiliare(familiari, tabella, i, mese, annuo);
            const Dec dodicesimo = Dec::dividi(Dec::carica(annuo, 7), Dec::daIntero(MESI));
            aggiungi(codice, arrotonda(valori::perc(dodicesimo, labor::fnPercentualeMeseFamiliare(
                                                                    familiari, i, mese)),
                                       0));
        }
    }
    Dec u;
    if (pds::lettera(anagrafica, di::DIP_FIGLIO_AL_POSTO_CONIUGE) == 'S')
        u = perMesi(pds::dec(tabella, dz::DZ_NOTAX_FAMILY_FIGLIO_CONIUGE),
                    pds::intero(familiari, fa::FA_NUMERO_MESI_FIGLIO_CONIUGE), false);
    (void)ctx;
    f.salva(figliF, 7);
    m.salva(figliM, 7);
    h.salva(figliH, 7);
    a.salva(altri, 7);
    u.salva(ulteriore, 7);
}

int sbDeduzioneFamiliariNoTax(CalcoloBustaContext* ctx, char* anagrafica, int tipo) {
    if (ctx == nullptr || anagrafica == nullptr) return 1;
    const char* busta = ctx->recordBusta;
    if (pds::lettera(anagrafica, di::DIP_DETRAZIONI_FAMILIARI) != 'S') return 1;
    Buffer familiari = buffer(static_cast<std::size_t>(fa::tracciato.lunghezza));
    const int modo = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' ? 3 : 1;
    if (fnLeggiFamiliariACarico(anagrafica, busta, dipendente(busta),
                                pds::intero(anagrafica, di::DIP_ANNO_FAMILIARI), familiari.data(),
                                modo) != 0)
        return 1;
    Buffer tabella = buffer();
    if (leggiTabella(busta, annoTabella(ctx, busta), tabella.data()) != 1) return 1;

    if (cessazione(busta) && ctx->tipoConguaglio == 0) {
        sbMesiFamiliariCessazione(ctx, familiari.data());
        const int fine = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        if (fine != 0 && core::dataDaNumero(fine).anno < pds::intero(busta, bu::BU_ANNO)) {
            azzeraInsieme(ctx->datiNuovoConguaglio, 2, true);
            return 1;
        }
    }

    std::array<char[7], VOCI> importi{};
    sbDeduzioneConiuge(ctx, anagrafica, familiari.data(), tabella.data(), importi[CONIUGE]);
    labor::sbCodiciMeseFamiliari(anagrafica, familiari.data());
    sbDeduzioneFigliAltri(ctx, anagrafica, familiari.data(), tabella.data(), importi[FIGLI_F],
                          importi[FIGLI_M], importi[FIGLI_H], importi[ALTRI], importi[ULTERIORE]);
    char* record = recordInsieme(ctx, tipo);
    const Insieme& s = insieme(tipo);
    Dec totale;
    for (int v = CONIUGE; v < VOCI; ++v) {
        const Dec importo = Dec::carica(importi[v], 7);
        pds::setDec(record, *s[v], importo);
        totale += importo;
    }
    pds::setDec(record, *s[TOTALE], totale);
    return 0;
}

void sbProporzionaDeduzioneNoTax(CalcoloBustaContext* /*ctx*/, char* record,
                                 const char* coefficiente, int tipo) {
    if (record == nullptr || coefficiente == nullptr) return;
    const Dec c = Dec::carica(coefficiente, 7);
    const Insieme& s = insieme(tipo);
    if (c.segno() <= 0) {
        azzeraInsieme(record, tipo, tipo != 2);
        return;
    }
    if (c >= Dec::daIntero(1)) {
        pds::setDec(record, *s[PERCENTUALE], valori::cento());
        return;
    }
    char percentuale[7];
    (c * valori::cento()).salva(percentuale, 7);
    sbTroncaDecimali(percentuale, "100", 5);
    pds::setDec(record, *s[PERCENTUALE], Dec::carica(percentuale, 7));
    if (tipo == 2) {
        pds::setDec(record, *s[TOTALE], arrotonda(pds::dec(record, *s[TOTALE]) * c, 0));
        return;
    }
    Dec totale;
    for (int v = CONIUGE; v < VOCI; ++v) {
        const Dec importo = arrotonda(pds::dec(record, *s[v]) * c, 0);
        pds::setDec(record, *s[v], importo);
        totale += importo;
    }
    pds::setDec(record, *s[TOTALE], totale);
}

int sbCaricaDeduzioneNoTaxFamily(CalcoloBustaContext* ctx, char* /*altriDati*/) {
    if (ctx == nullptr) return 1;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    Buffer anagrafica = buffer(), numerica = buffer();
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno,
                                                          dipendente(busta), LEGGI, 0) != 0 ||
        labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente(busta),
                                                        LEGGI, 0) != 0)
        return 1;
    char* conguaglio = ctx->datiNuovoConguaglio;
    if (!pds::dec(numerica.data(), nu::NU_NOTAX_FAMILY_TOTALE).zero()) {
        for (int v = 0; v < VOCI; ++v)
            pds::setDec(conguaglio, *INSIEME_ANNO[v],
                        pds::dec(numerica.data(), *INSIEME_NUMERICA[v]));
        return 0;
    }
    Buffer tabella = buffer();
    if (leggiTabella(busta, annoFiscale(busta), tabella.data()) != 1) return 1;
    if (sbDeduzioneFamiliariNoTax(ctx, anagrafica.data(), 0) != 0) return 1;
    const Dec totale = pds::dec(conguaglio, ab::AB_NC_NOTAX_FAMILY_TOTALE);
    if (totale.zero()) return 0;
    const Dec soglia = pds::dec(tabella.data(), dz::DZ_NOTAX_FAMILY_SOGLIA);
    char c[7];
    coefficiente(soglia, soglia + totale - pds::dec(anagrafica.data(), di::DIP_REDDITO_PRESUNTO),
                 c);
    sbProporzionaDeduzioneNoTax(ctx, conguaglio, c, 0);
    return 0;
}

int fnFNOTAXAltriMesi(CalcoloBustaContext* ctx, char* importo) {
    if (importo == nullptr) return -1;
    if (ctx == nullptr) {
        Dec{}.salva(importo, 7);
        return -1;
    }
    return totaleFNOTAX(ctx, importo, false);
}

int fnFNOTAXStessoMese(CalcoloBustaContext* ctx, char* importo) {
    if (importo == nullptr) return -1;
    if (ctx == nullptr) {
        Dec{}.salva(importo, 7);
        return -1;
    }
    return totaleFNOTAX(ctx, importo, true);
}

int sbCausaleFNOTAX(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr) return 0;
    char* busta = ctx->recordBusta;
    if (vuoto(pds::lettera(busta, bu::BU_MODO_FNOTAX)))
        pds::setLettera(busta, bu::BU_MODO_FNOTAX, 'N');
    if (annoFiscale(busta) < PRIMO_ANNO) return 0;

    int riga = trovaRigaFNOTAX(ctx);
    const Dec importoRiga =
        riga >= 0 ? assoluto(pds::dec(ctx->righeCausali[riga], rcb::RCB_IMPORTO)) : Dec{};
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, di::DIP_DETRAZIONI_FAMILIARI) != 'S') return 0;
    Buffer numerica = buffer();
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), annoFiscale(busta),
                                                        dipendente(busta), LEGGI, 0) != 0)
        return 1;

    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') {
        // A payslip typed by hand keeps its row, whose amount moves the taxable income.
        if (riga >= 0) {
            const char* r = ctx->righeCausali[riga];
            const Dec importo = pds::dec(r, rcb::RCB_IMPORTO);
            const std::string etichetta = descrizioneRiga(r);
            if (pds::lettera(r, rcb::RCB_SEGNO) == '-')
                sbPiuImponibileIRPEF(ctx, importo, etichetta);
            else
                sbMenoImponibileIRPEF(ctx, importo, etichetta);
        }
        sbCompattaRigheCausali(ctx);
        return 0;
    }

    const char stato = pds::lettera(busta, bu::BU_MODO_FNOTAX);
    if (stato != 'R' && pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_NOTAX_FAMILY_TOTALE).zero())
        sbCaricaDeduzioneNoTaxFamily(ctx, altriDati);
    Dec deduzione = deduzioneMese(ctx, numerica.data());
    char stessoMese[7];
    fnFNOTAXStessoMese(ctx, stessoMese);
    deduzione -= Dec::carica(stessoMese, 7);
    if (deduzione.segno() < 0) deduzione = Dec{};
    if (stato == 'M') deduzione = importoRiga;
    const Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (deduzione > imponibile) deduzione = imponibile.segno() > 0 ? imponibile : Dec{};

    if (riga >= 0 && imponibile.segno() <= 0) {
        fnEliminaRigaCausale(ctx, riga);
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    const bool rinnova = (riga < 0 && (stato == 'S' || stato == 'N')) || importoRiga > imponibile ||
                         stato == 'G' || stato == 'R' || deduzione > importoRiga;
    if (rinnova && imponibile.segno() > 0) {
        if (deduzione.segno() > 0) {
            char definizione[DIMENSIONE_RECORD] = {};
            const int n = riga >= 0 ? riga : fnPrimaRigaLibera(ctx);
            if (n >= 0 && fnLeggiCausalePersonalizzazione("FNOTAX", definizione) == 1 &&
                fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) == 0) {
                const Dec firmata = fnImpostaRigaDeduzioneNoTax(ctx, n, definizione, deduzione);
                sbPiuImponibileIRPEF(ctx, firmata, descrizioneRiga(ctx->righeCausali[n]));
                pds::setLettera(busta, bu::BU_MODO_FNOTAX, 'S');
            }
        } else if (riga >= 0) {
            fnEliminaRigaCausale(ctx, riga);
        }
    } else if (riga >= 0) {
        // The row stands as it is.
        if (deduzione.segno() <= 0) {
            fnEliminaRigaCausale(ctx, riga);
        } else {
            const char* r = ctx->righeCausali[riga];
            const Dec firmata = pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -importoRiga : importoRiga;
            sbPiuImponibileIRPEF(ctx, firmata, descrizioneRiga(r));
        }
    }
    sbCompattaRigheCausali(ctx);
    return 0;
}

void sbRiportaNoTaxFamilyRicalcolata(CalcoloBustaContext* ctx) {
    for (int v = PERCENTUALE; v < VOCI; ++v)
        pds::setDec(ctx->datiNuovoConguaglio, *INSIEME_ANNO[v],
                    pds::dec(ctx->recordBusta, *INSIEME_BUSTA[v]));
}

int sbCalcolaDeduzioneNoTaxFamily(CalcoloBustaContext* ctx, char* /*altriDati*/,
                                  int ricalcolaReddito) {
    if (ctx == nullptr) return 1;
    char* busta = ctx->recordBusta;
    if (annoFiscale(busta) < PRIMO_ANNO) return 1;
    Buffer tabella = buffer(), anagrafica = buffer(), numerica = buffer();
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (leggiTabella(busta, annoFiscale(busta), tabella.data()) != 1 ||
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno,
                                                          dipendente(busta), LEGGI, 0) != 0 ||
        labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente(busta),
                                                        LEGGI, 0) != 0)
        return 1;
    if (sbDeduzioneFamiliariNoTax(ctx, anagrafica.data(), 1) != 0) return 1;
    const Dec totale = pds::dec(busta, bl::BL_NTF_TOTALE);
    if (totale.zero()) return 1;

    char* blocco = ctx->ricalcoloNoTax.blocco;
    const Dec soglia = pds::dec(tabella.data(), dz::DZ_NOTAX_FAMILY_SOGLIA);
    pds::setDec(blocco, rf::RF_SOGLIA, soglia);
    const pds::Campo* quote[] = {&rf::RF_CONIUGE,   &rf::RF_FIGLI_F, &rf::RF_FIGLI_M,
                                 &rf::RF_ULTERIORE, &rf::RF_FIGLI_H, &rf::RF_ALTRI};
    for (int v = CONIUGE; v < VOCI; ++v)
        pds::setDec(blocco, *quote[v - CONIUGE], componente(busta, 1, v));
    if (ricalcolaReddito != 0) {
        Dec reddito = pds::dec(anagrafica.data(), di::DIP_REDDITO_PRESUNTO);
        if (pds::lettera(anagrafica.data(), di::DIP_LAVORATORE_STAGIONALE) != 'S') {
            char calcolato[7];
            fnRedditoComplessivoNoTax(ctx, busta, calcolato, numerica.data());
            reddito =
                Dec::carica(calcolato, 7) + pds::dec(anagrafica.data(), di::DIP_REDDITO_ABITAZIONE);
        }
        pds::setDec(busta, bu::BU_REDDITO_NOTAX, reddito);
    }
    const Dec reddito = pds::dec(busta, bu::BU_REDDITO_NOTAX);
    pds::setDec(blocco, rf::RF_REDDITO, reddito);
    pds::setDec(blocco, rf::RF_NUMERATORE, soglia + totale - reddito);
    pds::setDec(blocco, rf::RF_CENTO, valori::cento());
    char c[7];
    coefficiente(soglia, soglia + totale - reddito, c);
    sbProporzionaDeduzioneNoTax(ctx, busta, c, 1);
    pds::setDec(blocco, rf::RF_PERCENTUALE, pds::dec(busta, bl::BL_NTF_PERCENTUALE));
    pds::setDec(blocco, rf::RF_TOTALE_PRIMA, totale);
    pds::setDec(blocco, rf::RF_TOTALE_DOPO, pds::dec(busta, bl::BL_NTF_TOTALE));
    pds::setDec(blocco, rf::RF_REDDITO_ANAGRAFICA,
                pds::dec(anagrafica.data(), di::DIP_REDDITO_PRESUNTO));
    pds::setDec(blocco, rf::RF_PERCENTUALE_NUMERICA,
                pds::dec(numerica.data(), nu::NU_NOTAX_FAMILY_PERCENTUALE));
    pds::setDec(blocco, rf::RF_TOTALE_NUMERICA,
                pds::dec(numerica.data(), nu::NU_NOTAX_FAMILY_TOTALE));
    return 0;
}

int sbConguaglioNoTaxFamily(CalcoloBustaContext* ctx, char* conguaglio) {
    if (ctx == nullptr || conguaglio == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    char colonnaLog = 'Q';
    fnColonnaProgressiviPerCessazione(ctx, &colonnaLog);
    const int anno = annoFiscale(busta);
    const bool inizioAnno = fnBustaInizioAnnoAnnoPrecedente(ctx, busta);
    if (anno < PRIMO_ANNO || (anno == PRIMO_ANNO && inizioAnno)) return 0;
    if (fnIsBustaAggiornata(busta) != 0)
        return pds::dec(conguaglio, ab::AB_NC_NTF_CONGUAGLIO_TOTALE).segno();

    Buffer anagrafica = buffer(), tabella = buffer();
    const int annoAnagrafica = pds::intero(busta, bu::BU_ANNO) - (inizioAnno ? 1 : 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), annoAnagrafica,
                                                          dipendente(busta), LEGGI, 0) != 0)
        return 0;
    if (leggiTabella(busta, annoTabella(ctx, busta), tabella.data()) != 1) return 0;
    if (sbDeduzioneFamiliariNoTax(ctx, anagrafica.data(), 2) != 0) return 0;
    // The set was computed in the context's new-adjustment record; the step works on the one given.
    if (conguaglio != ctx->datiNuovoConguaglio)
        for (int v = 0; v < VOCI; ++v)
            pds::setDec(conguaglio, *INSIEME_CONGUAGLIO[v],
                        pds::dec(ctx->datiNuovoConguaglio, *INSIEME_CONGUAGLIO[v]));
    const Dec totale = pds::dec(conguaglio, ab::AB_NC_NTF_CONGUAGLIO_TOTALE);
    if (totale.zero()) return 0;

    const Dec soglia = pds::dec(tabella.data(), dz::DZ_NOTAX_FAMILY_SOGLIA);
    pds::setDec(conguaglio, ab::AB_NC_NTF_CONGUAGLIO_SOGLIA, soglia);
    const Dec oneri = pds::dec(conguaglio, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI) +
                      pds::dec(conguaglio, ab::AB_NC_ESENTE_CONGUAGLIO) +
                      pds::dec(conguaglio, ab::AB_NC_CONTRIBUTI_ASSISTENZA);
    pds::setDec(conguaglio, ab::AB_NC_ONERI_DEDUCIBILI_NOTAX, oneri);
    const Dec altriRedditi = pds::dec(anagrafica.data(), di::DIP_REDDITO_ABITAZIONE);
    const Dec reddito = pds::dec(conguaglio, ab::AB_NC_REDDITO_COMPLESSIVO) + altriRedditi;
    pds::setDec(conguaglio, ab::AB_NC_REDDITO_ABITAZIONE_NOTAX, reddito);
    char c[7];
    coefficiente(soglia, soglia + totale + oneri - reddito, c);
    sbProporzionaDeduzioneNoTax(ctx, conguaglio, c, 2);

    // Never more than the income it is taken from, nor than the cap.
    Dec deduzione = pds::dec(conguaglio, ab::AB_NC_NTF_CONGUAGLIO_TOTALE);
    const Dec netto = reddito - altriRedditi - pds::dec(conguaglio, ab::AB_NC_DEDUZIONE_NOTAX);
    if (deduzione > netto) deduzione = netto - oneri;
    if (deduzione.segno() < 0) deduzione = Dec{};
    if (const Dec tetto = pds::dec(conguaglio, ab::AB_NC_REDDITO_NETTO_ONERI); deduzione > tetto)
        deduzione = tetto;
    pds::setDec(conguaglio, ab::AB_NC_NTF_CONGUAGLIO_TOTALE, deduzione);

    char* imponibile = pds::posto(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO);
    meno_dec_log(ctx, colonnaLog, "&", imponibile, descrizione("Imponibile annuo"),
                 pds::posto(conguaglio, ab::AB_NC_NTF_CONGUAGLIO_TOTALE),
                 descrizione("NTF Cong. - Deduz. spettante"), imponibile,
                 descrizione("Imponibile annuo"));
    labor::svc4::fnArrotondLire_EuroW32(imponibile, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
    if (pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO).segno() < 0)
        cfinit_log(ctx, colonnaLog, "&", imponibile, descrizione("Azzerato perch\xe8 negativo"),
                   ab::AB_NC_IMPONIBILE_CONGUAGLIO.lunghezza, 5);
    return 0;
}

}  // namespace kal::payslip
